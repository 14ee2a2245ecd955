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
        request.value = typed;
    }
}

void NothingChanged() { AfxMessageBox(strid::kMsgNoDataChanged, MB_OK | MB_ICONINFORMATION); }

int TruncatedCoordinate(double cm)
{
    const double units = std::trunc(cm * 100.0);
    return static_cast<int>(std::clamp(units, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

std::optional<int> CoordinateInRange(double cm)
{
    const double units = std::trunc(cm * 100.0);
    if (!std::isfinite(units) || units < static_cast<double>(INT32_MIN) || units > static_cast<double>(INT32_MAX))
        return std::nullopt;
    return static_cast<int>(units);
}

} // namespace editkit
