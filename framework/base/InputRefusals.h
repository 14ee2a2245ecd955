// The framework's refusal of a typed value that is not a number, shown by
// dialog data exchange and by commands that read a typed text themselves.
#pragma once

inline constexpr const wchar_t* kNotANumberText = L"数字を入力してください。";
