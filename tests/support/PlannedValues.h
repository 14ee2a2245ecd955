// A command's one-value question answered from a plan: the texts in turn,
// then Cancel; every request is recorded.
#pragma once

#include "zuv_common/messages/ValueQuestion.h"

#include <vector>

inline ValueQuestion PlannedValues(std::vector<ValueRequest>& requests, std::vector<CString> typed)
{
    return [&requests, typed = std::move(typed)](const ValueRequest& r, CString& out) {
        requests.push_back(r);
        if (requests.size() > typed.size())
            return false;
        out = typed[requests.size() - 1];
        return true;
    };
}
