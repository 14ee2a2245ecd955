// The default name of an element appended after another of its table.
#pragma once

#include "framework/base/String.h"

// The part before the first digit and the number there plus one (C12 -> C13,
// 2F -> 3), or the name and "-1" when it holds no digit.
CString NextElementName(const CString& name);
