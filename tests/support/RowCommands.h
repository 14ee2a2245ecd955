// The commands that make many members from a row of beams 6 m long (a
// parallel copy, arcs, a division), and a program's dialogs (its
// CommandDialogs, the copy, arc and division dialogs named alike in both
// programs) answering one of them so that it makes perBeam members from
// each beam: copies 3.5 m above, arcs of 6 m radius, equal pieces. The
// growth tests and the benchmarks of both programs use them.
#pragma once

enum class RowCommand { kCopy, kArc, kDivision };

template <class Dialogs>
Dialogs RowCommandDialogs(RowCommand command, int perBeam)
{
    Dialogs dialogs;
    switch (command) {
    case RowCommand::kCopy:
        dialogs.askCopy = [perBeam](int, auto& in) {
            in.increment[2] = 350;
            in.count = perBeam;
            return true;
        };
        break;
    case RowCommand::kArc:
        dialogs.askArc = [perBeam](auto& in) {
            in.radius = 600;
            in.count = perBeam + 1;
            in.mode = 0;
            return true;
        };
        break;
    case RowCommand::kDivision:
        dialogs.askDivision = [perBeam](auto& in) {
            in.mode = 0;
            in.count = perBeam + 1;
            return true;
        };
        break;
    }
    return dialogs;
}
