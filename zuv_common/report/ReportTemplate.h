// CReportTemplate: the lines of a report template beside the program and the
// filling of its placeholders. A template line is never handed to a printf
// formatter: its placeholders are parsed here, counted and typed against the
// values of the line's role, and each one is filled from its own value. "%s"
// (with flags, width and precision) takes text, "%i" and "%d" (with flags and
// width) take integers, "%%" is a percent sign; any other "%" makes the line
// unusable. A template whose formatted line does not suit its role is
// refused with a message that names the file, the line and the fault.
#pragma once

#include "framework/base/Exception.h"
#include "framework/base/File.h"
#include "framework/base/String.h"

#include <vector>

// A value filled into a template line.
struct TemplateValue {
    enum Kind { Text, Integer, Real } kind = Text;
    CString text;
    long long number = 0;
    double real = 0;

    TemplateValue(const CString& t) : kind(Text), text(t) {}
    TemplateValue(const wchar_t* t) : kind(Text), text(t) {}
    TemplateValue(int n) : kind(Integer), number(n) {}
    TemplateValue(double x) : kind(Real), real(x) {}
};

// What a formatted line of a template takes: its number (from 1 within the
// checked part), how many texts and integers, whether it is the version
// line, whose integers must stand as "<program> %i.%i.%i", and how many
// real numbers.
struct TemplateRole {
    int line = 0;
    int texts = 0;
    int integers = 0;
    bool version = false;
    int reals = 0;
};

class CReportTemplate {
public:
    // The program's name, which stands before the version in the version line
    // ("ZUV3").
    explicit CReportTemplate(const CString& program) : m_strProgram(program) {}

    // Reads every line of the file (without line ends); false with the cause
    // in error when it cannot be opened.
    bool Read(const CString& path, CStdioFile::Encoding encoding, CFileException& error);
    const CString& GetPath() const { return m_strPath; }
    int GetLineCount() const { return static_cast<int>(m_Lines.size()); }
    // Line i (from 0); an empty text beyond the end of the file.
    CString GetLine(int index) const;
    // The index of the first line at or after start that contains the text,
    // -1 when none does.
    int FindLine(const wchar_t* text, int start = 0) const;

    // Checks the formatted lines of a part that begins at line index first;
    // true when all suit their roles, else shows the refusal and gives false.
    bool CheckRoles(const std::vector<TemplateRole>& roles, int first) const;
    // Checks one line: 0 when it suits the role, else the id of the text
    // that says what is wrong.
    unsigned CheckLine(const CString& line, const TemplateRole& role) const;
    // Shows the refusal of the template for the fault at a line (index from 0).
    void ShowRefusal(int index, unsigned fault, const TemplateRole& role) const;

    // The line with its placeholders filled: each text placeholder takes the
    // next text value, each integer placeholder the next integer value, each
    // real placeholder the next real value.
    // Placeholders without a value are left out. Only for checked lines.
    static CString Fill(const CString& line, const std::vector<TemplateValue>& values);
    // The version line filled with a recorded data version (major x 100 +
    // minor x 10 + build), or with "不明" in place of "<program> %i.%i.%i"
    // when none is recorded (0).
    CString FillVersion(const CString& line, int version) const;

private:
    // "<program> %i.%i.%i".
    CString VersionText() const { return m_strProgram + L" %i.%i.%i"; }

    CString m_strProgram;
    CString m_strPath;
    std::vector<CString> m_Lines;
};
