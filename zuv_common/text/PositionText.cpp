#include "zuv_common/text/PositionText.h"

CString MemberPositionText(int numberI, int numberJ, std::initializer_list<FrameSpan> spans)
{
    CString s = CString::Formatted(L"%i-%i(", numberI, numberJ);
    const wchar_t* separator = L"";
    for (const FrameSpan& span : spans) {
        s += separator;
        s += span.first;
        if (span.differs) {
            s += L"-";
            s += span.second;
        }
        separator = L"/";
    }
    return s + L")";
}

CString NodePositionText(const CString& word, int number, std::initializer_list<CString> frames)
{
    CString s = CString::Formatted(L"%s:%i(", word, number);
    const wchar_t* separator = L"";
    for (const CString& frame : frames) {
        s += separator;
        s += frame;
        separator = L"/";
    }
    return s + L")";
}
