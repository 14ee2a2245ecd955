// What the result sections of both programs' output load cases share: the
// member loop that polls the user's cancel after every member, the walls
// that take part in the analysis with their running positions, and the
// progress line of the member being written.
#pragma once

#include "framework/base/String.h"
#include "zuv_common/messages/CancelQuestion.h"

// Calls write(member, index) for the members 0 .. count - 1 and polls the
// user's cancel after each; false when the user confirmed it.
template <class Model, class F>
bool ForEachMemberPolled(Model& model, int count, F&& write)
{
    for (int m = 0; m < count; ++m) {
        const auto* memb = model.GetMemb(m);
        if (!memb)
            break;
        write(*memb, m);
        if (ConfirmCancelRequest())
            return false;
    }
    return true;
}

// Calls f(wall, position) for every effective wall, position counting the
// effective walls from 0.
template <class Wall, class Model, class F>
void ForEachEffectiveWall(Model& model, F&& f)
{
    int position = 0;
    model.template ForEachRecord<Wall>([&](Wall& wall, int) {
        if (wall.IsEffective())
            f(wall, position++);
    });
}

// "部材応力出力 <case> <member>/<count>" in the progress line.
void ShowMemberProgress(const CString& caseName, int member, int count);
