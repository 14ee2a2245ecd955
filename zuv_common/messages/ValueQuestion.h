// A one-value question of a command, as the one-value input dialog shows
// it: the prompt, the unit text, the value proposed and the help context.
// The window layer answers it; tests answer it from a plan.
#pragma once

#include "framework/base/String.h"

#include <functional>

struct ValueRequest {
    CString prompt;
    CString unit;
    CString value;
    unsigned helpContext = 0;
};
// Asks the question: false when the user cancelled, else true with the text
// typed.
using ValueQuestion = std::function<bool(const ValueRequest& request, CString& typed)>;
