/*
 * Supplies the batch dialog's steel grades and turns the typed span lists of a frame into
 * grid-line coordinates. The first axis that fails stops the whole result with its message, before
 * anything is built.
 */
#include "zuv_common/document/GenerateTools.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/document/EditCommandKit.h"
#include "zuv_common/messages/SharedMessageIds.h"

namespace bulk {

namespace {

// check is the grade's index in MaterialSectionInput::steel, so this order, the order of making,
// differs from the dialog's order.
constexpr SteelGrade kBatchSteelGrades[] = {
    {0, L"SS400", 235},  {3, L"SN400", 235},  {5, L"SM400", 235},    {1, L"STK400", 235},
    {7, L"BCP235", 235}, {4, L"SN490", 325},  {6, L"SM490", 325},    {2, L"STK490", 325},
    {8, L"BCP325", 325}, {9, L"BCR295", 295}, {10, L"STKR400", 235},
};

} // namespace

std::span<const SteelGrade> SteelGrades() { return kBatchSteelGrades; }

std::optional<std::vector<std::vector<int>>> FrameGridLines(std::span<const FrameAxisInput> axes)
{
    std::vector<std::vector<int>> lines;
    for (const FrameAxisInput& axis : axes) {
        const SpanList list = ParseSpanList(axis.spans);
        if (list.fault == SpanList::kTooMany) {
            AfxMessageBox(LoadResItem(strid::kTooManySpans, axis.messageItem), MB_OK | MB_ICONEXCLAMATION);
            return std::nullopt;
        }
        if (list.fault == SpanList::kNotANumber) {
            AfxMessageBox(CString::Formatted(LoadResString(strid::kSpanNotANumber), axis.name, list.token),
                          MB_OK | MB_ICONEXCLAMATION);
            return std::nullopt;
        }
        // The lines are summed in cm, as typed, and each is truncated.
        std::vector<int> axisLines;
        // The running sum stays in cm and only each line is truncated. Spans 0.005 and 0.005 give
        // a last line of 0.01 cm, which is 1; truncating each span would give 0.
        double at = axis.base;
        // The count k runs to size inclusive, so n spans give n + 1 lines, the base first.
        for (size_t k = 0; k <= list.spans.size(); ++k) {
            if (k > 0)
                at += list.spans[k - 1];
            const std::optional<int> line = editkit::CoordinateInRange(at);
            // One line out of range discards the lines of every axis, including those already
            // made.
            if (!line) {
                editkit::CoordinateOutOfRange();
                return std::nullopt;
            }
            axisLines.push_back(*line);
        }
        lines.push_back(std::move(axisLines));
    }
    return lines;
}

} // namespace bulk
