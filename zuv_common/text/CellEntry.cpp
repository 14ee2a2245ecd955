/*
 * Turns raw grid text into a CellEntry whose status says whether the record gets the text. A
 * refused expression also carries the message to show, and an empty entry keeps the default Empty
 * status with no message.
 */
#include "zuv_common/text/CellEntry.h"

#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv_common/text/CellText.h"
#include "zuv_common/text/Expression.h"

#include <string>

namespace {

// The search resumes after the inserted text, so a replacement is never scanned again.
void ReplaceAll(std::wstring& s, std::wstring_view from, std::wstring_view to)
{
    for (size_t at = s.find(from); at != std::wstring::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

} // namespace

CellEntry PrepareCellEntry(const CString& entry)
{
    CellEntry result;
    if (entry.IsEmpty())
        return result;
    std::wstring text = entry.str();
    // The carriage return is cut before the tab: "x\t\r" loses both, while "x\r\t" loses only its
    // tab.
    if (!text.empty() && text.back() == L'\r')
        text.pop_back();
    if (!text.empty() && text.back() == L'\t')
        text.pop_back();

    // The leading "=" stays with the expression: Evaluate's check of the character after it relies
    // on it, and the tokenizer skips it.
    if (!text.empty() && text.front() == L'=') {
        std::wstring expression;
        for (wchar_t c : text)
            if (c != L' ')
                expression += c;
        // The tokenizer refuses an operator right after "(", so "=(-2)*3" evaluates only as
        // "=(0-2)*3".
        ReplaceAll(expression, L"(-", L"(0-");
        ReplaceAll(expression, L"(+", L"(0+");
        // The length is counted after the zeros are inserted, with the "=" included.
        if (expression.size() > static_cast<size_t>(kCellExpressionLength)) {
            result.status = CellEntryStatus::ExpressionTooLong;
            result.messageId = strid::kMsgExpressionTooLong;
            return result;
        }
        double value = 0.0;
        if (!EvalExpression(expression, value)) {
            result.status = CellEntryStatus::ExpressionInvalid;
            result.messageId = strid::kMsgExpressionInvalid;
            return result;
        }
        CString printed = CString::Formatted(L"%g", value);
        FinishCellText(printed);
        text = printed.str();
    }
    result.status = CellEntryStatus::Ready;
    result.text = CString(std::move(text));
    return result;
}
