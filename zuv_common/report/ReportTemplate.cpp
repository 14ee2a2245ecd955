#include "zuv_common/report/ReportTemplate.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/messages/SharedMessageIds.h"

#include <string>

namespace {

// One piece of a parsed line: literal text, or a placeholder with its
// conversion ('s', 'i', 'd', 'f', 'e' or 'g') and the printf conversion rebuilt from its
// parsed parts.
struct Piece {
    bool placeholder = false;
    wchar_t conversion = 0;
    CString text; // the literal, or the conversion with its flags ("%-10s")
};

// Parses a line into pieces; false when a "%" starts no usable placeholder.
bool Parse(const CString& line, std::vector<Piece>& pieces)
{
    pieces.clear();
    const std::wstring& s = line.str();
    std::wstring literal;
    for (size_t i = 0; i < s.size();) {
        if (s[i] != L'%') {
            literal += s[i++];
            continue;
        }
        if (i + 1 < s.size() && s[i + 1] == L'%') {
            literal += L'%';
            i += 2;
            continue;
        }
        std::wstring spec = L"%";
        size_t k = i + 1;
        while (k < s.size() && std::wstring_view(L"-+ #0").find(s[k]) != std::wstring_view::npos)
            spec += s[k++];
        for (int digits = 0; k < s.size() && s[k] >= L'0' && s[k] <= L'9'; ++digits) {
            if (digits == 3)
                return false;
            spec += s[k++];
        }
        bool precision = false;
        if (k < s.size() && s[k] == L'.') {
            precision = true;
            spec += s[k++];
            for (int digits = 0; k < s.size() && s[k] >= L'0' && s[k] <= L'9'; ++digits) {
                if (digits == 3)
                    return false;
                spec += s[k++];
            }
        }
        if (k >= s.size())
            return false;
        const wchar_t c = s[k];
        const bool real = c == L'f' || c == L'e' || c == L'g';
        if (c != L's' && c != L'i' && c != L'd' && !real)
            return false;
        if (precision && c != L's' && !real)
            return false;
        spec += c;
        if (!literal.empty())
            pieces.push_back({false, 0, CString(literal)});
        literal.clear();
        pieces.push_back({true, c, CString(spec)});
        i = k + 1;
    }
    if (!literal.empty())
        pieces.push_back({false, 0, CString(literal)});
    return true;
}

bool IsReal(wchar_t conversion)
{
    return conversion == L'f' || conversion == L'e' || conversion == L'g';
}

void CountPlaceholders(const std::vector<Piece>& pieces, int& texts, int& integers, int& reals)
{
    texts = integers = reals = 0;
    for (const Piece& p : pieces) {
        if (p.placeholder)
            ++(p.conversion == L's' ? texts : IsReal(p.conversion) ? reals : integers);
    }
}

} // namespace

bool CReportTemplate::Read(const CString& path, CStdioFile::Encoding encoding, CFileException& error)
{
    m_strPath = path;
    m_Lines.clear();
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText, encoding, &error))
        return false;
    CString line;
    while (file.ReadString(line))
        m_Lines.push_back(line);
    return true;
}

CString CReportTemplate::GetLine(int index) const
{
    return index >= 0 && index < GetLineCount() ? m_Lines[static_cast<size_t>(index)] : CString();
}

int CReportTemplate::FindLine(const wchar_t* text, int start) const
{
    for (int i = start < 0 ? 0 : start; i < GetLineCount(); ++i)
        if (m_Lines[static_cast<size_t>(i)].Find(text) >= 0)
            return i;
    return -1;
}

unsigned CReportTemplate::CheckLine(const CString& line, const TemplateRole& role) const
{
    std::vector<Piece> pieces;
    if (!Parse(line, pieces))
        return strid::kTemplateBadPlaceholder;
    int texts, integers, reals;
    CountPlaceholders(pieces, texts, integers, reals);
    if (texts > role.texts || integers > role.integers || reals > role.reals)
        return strid::kTemplateTooManyPlaceholders;
    // The version line's integers stand together as the program's version.
    if (role.version && integers > 0) {
        CString rest = line;
        if (rest.Replace(VersionText(), L"") != 1)
            return strid::kTemplateBadVersionLine;
        Parse(rest, pieces);
        CountPlaceholders(pieces, texts, integers, reals);
        if (integers != 0)
            return strid::kTemplateBadVersionLine;
    }
    return 0;
}

bool CReportTemplate::CheckRoles(const std::vector<TemplateRole>& roles, int first) const
{
    for (const TemplateRole& role : roles) {
        const int index = first + role.line - 1;
        if (const unsigned fault = CheckLine(GetLine(index), role)) {
            ShowRefusal(index, fault, role);
            return false;
        }
    }
    return true;
}

void CReportTemplate::ShowRefusal(int index, unsigned fault, const TemplateRole& role) const
{
    CString detail;
    if (fault == strid::kTemplateTooManyPlaceholders)
        detail.Format(LoadResString(fault), index + 1, role.texts, role.integers);
    else if (fault == strid::kTemplateBadVersionLine)
        detail.Format(LoadResString(fault), index + 1, VersionText());
    else if (fault == strid::kTemplateBadPlaceholder)
        detail.Format(LoadResString(fault), index + 1);
    else
        detail = LoadResString(fault);
    AfxMessageBox(CString::Formatted(LoadResString(strid::kTemplateRefused), m_strPath, detail),
                  MB_OK | MB_ICONEXCLAMATION);
}

CString CReportTemplate::Fill(const CString& line, const std::vector<TemplateValue>& values)
{
    std::vector<Piece> pieces;
    if (!Parse(line, pieces))
        return line;
    size_t nextText = 0, nextInteger = 0, nextReal = 0;
    auto next = [&](TemplateValue::Kind kind, size_t& from) -> const TemplateValue* {
        while (from < values.size() && values[from].kind != kind)
            ++from;
        return from < values.size() ? &values[from++] : nullptr;
    };
    CString out;
    for (const Piece& p : pieces) {
        if (!p.placeholder) {
            out += p.text;
        } else if (p.conversion == L's') {
            if (const TemplateValue* v = next(TemplateValue::Text, nextText))
                out += CString::Formatted(p.text, v->text);
        } else if (IsReal(p.conversion)) {
            if (const TemplateValue* v = next(TemplateValue::Real, nextReal))
                out += CString::Formatted(p.text, v->real);
        } else if (const TemplateValue* v = next(TemplateValue::Integer, nextInteger)) {
            out += CString::Formatted(p.text, v->number);
        }
    }
    return out;
}

CString CReportTemplate::FillVersion(const CString& line, int version) const
{
    if (version != 0)
        return Fill(line, {version / 100, version / 10 % 10, version % 10});
    CString text = line;
    text.Replace(VersionText(), L"%s");
    return Fill(text, {LoadResString(strid::kUnknown)});
}
