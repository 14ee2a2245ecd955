// The data-title question of the command "タイトル": the four header texts,
// the structure kind and whether the dialog opens at start and for a new
// document. The window layer answers it with its dialog.
#pragma once

#include "framework/base/String.h"

struct DataTitleInput {
    CString project, frame, date, person;
    int kind = 0; // 0 S, 1 RC, 2 SRC, 3 wood, 4 other
    bool showAtStart = true;
};
