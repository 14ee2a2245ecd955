// What the report tests of both programs read back: a written file as bytes,
// as CP932 or UTF-8 text, split into lines; and the outside programs and the
// save dialog of the report commands, replaced by a recorder.
#pragma once

#include "framework/base/Services.h"
#include "framework/base/String.h"

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

inline std::string ReadBytes(const CString& path)
{
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The text of a CP932 file, or of a UTF-8 file after its byte-order mark.
inline CString ReadCp932File(const CString& path)
{
    return CString::FromCp932(ReadBytes(path));
}
inline CString ReadUtf8File(const CString& path)
{
    std::string bytes = ReadBytes(path);
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        bytes.erase(0, 3);
    return CString::FromUtf8(bytes);
}

// The lines of a text (CRLF or LF ends), without their ends.
inline std::vector<CString> SplitLines(const CString& text)
{
    std::vector<CString> lines;
    std::wstring current;
    for (wchar_t c : text.str()) {
        if (c == L'\n') {
            if (!current.empty() && current.back() == L'\r')
                current.pop_back();
            lines.emplace_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        lines.emplace_back(current);
    return lines;
}

// Records every program start (answered with startSucceeds) and every save
// dialog (answered with saveAnswer; empty: Cancel) for its lifetime.
class RecordedOutsidePrograms {
public:
    RecordedOutsidePrograms()
    {
        m_previousStart = SetProgramStartHandler([this](const CString& program, const std::vector<CString>& args) {
            started.emplace_back(program, args);
            return startSucceeds;
        });
        m_previousSave = SetSaveFileHandler([this](const SaveFileRequest& r, CString& chosen) {
            requests.push_back(r);
            chosen = saveAnswer;
            return !saveAnswer.IsEmpty();
        });
    }
    ~RecordedOutsidePrograms()
    {
        SetProgramStartHandler(std::move(m_previousStart));
        SetSaveFileHandler(std::move(m_previousSave));
    }
    RecordedOutsidePrograms(const RecordedOutsidePrograms&) = delete;
    RecordedOutsidePrograms& operator=(const RecordedOutsidePrograms&) = delete;

    std::vector<std::pair<CString, std::vector<CString>>> started;
    bool startSucceeds = true;
    std::vector<SaveFileRequest> requests;
    CString saveAnswer;

private:
    ProgramStartHandler m_previousStart;
    SaveFileHandler m_previousSave;
};
