/*
 * Shares the one-value input and coordinate conversions of the editing commands. AskNumber repeats
 * AskText until the typed text parses as a whole number. The coordinate helpers multiply cm by
 * 100, then either clamp into the int32 range (TruncatedCoordinate) or return nullopt through
 * WithinCoordinates when the value is out of range or not finite. The messages go through
 * AfxMessageBox.
 */
#include "zuv_common/document/EditCommandKit.h"

#include "framework/base/InputRefusals.h"
#include "framework/base/Services.h"
#include "zuv_common/messages/SharedMessageIds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace editkit {

bool AskText(const ValueQuestion& ask, const ValueRequest& request, CString& typed)
{
    // An empty question object counts as a cancel, so no dialog is needed for a false result.
    return ask && ask(request, typed);
}

bool AskNumber(const ValueQuestion& ask, ValueRequest request, double& value)
{
    for (;;) {
        CString typed;
        if (!AskText(ask, request, typed))
            return false;
        if (ParseWholeDouble(typed, value))
            return true;
        AfxMessageBox(kNotANumberText, MB_OK | MB_ICONEXCLAMATION);
        // The request is taken by value, so the retry proposes the refused text without touching
        // the caller's request.
        request.value = typed;
    }
}

ValueRequest CentimetreRequest(const CString& prompt, const CString& value, unsigned helpContext)
{
    ValueRequest request;
    request.prompt = prompt;
    request.unit = L"cm";
    request.value = value;
    request.helpContext = helpContext;
    return request;
}

CString CommonCoordinateText(const std::vector<int32_t>& values)
{
    if (values.empty())
        return CString();
    // For example, {1250, 1250} gives "12.50" and {1250, 1300} gives "0".
    if (std::any_of(values.begin(), values.end(), [&](int32_t v) { return v != values.front(); }))
        return L"0";
    // Left-justified width 10 pads with trailing spaces, which Trim removes.
    CString shown = CString::Formatted(L"%-10.2f", values.front() / 100.0);
    shown.Trim();
    return shown;
}

void NothingChanged() { AfxMessageBox(strid::kMsgNoDataChanged, MB_OK | MB_ICONINFORMATION); }

int TruncatedCoordinate(double cm)
{
    const double units = std::trunc(cm * 100.0);
    // Clamping before the cast keeps the conversion in range; 12.345 cm gives trunc(1234.5) =
    // 1234.
    return static_cast<int>(std::clamp(units, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

std::optional<int> CoordinateInRange(double cm) { return TruncatedInRange(cm * 100.0); }

namespace {
std::optional<int> WithinCoordinates(double units)
{
    // The range is checked before the cast because converting an out-of-range double to int is
    // undefined.
    if (!std::isfinite(units) || units < static_cast<double>(INT32_MIN) || units > static_cast<double>(INT32_MAX))
        return std::nullopt;
    return static_cast<int>(units);
}
} // namespace

std::optional<int> TruncatedInRange(double units) { return WithinCoordinates(std::trunc(units)); }

std::optional<int> RoundedInRange(double units)
{
    // For example, 2.5 gives 3 and -2.5 gives -3; 0 takes the second branch and still yields 0.
    return WithinCoordinates(units > 0 ? std::trunc(units + 0.5) : std::trunc(units - 0.5));
}

void CoordinateOutOfRange() { AfxMessageBox(strid::kMsgCoordinateOutOfRange, MB_OK | MB_ICONEXCLAMATION); }

} // namespace editkit
