// The numbers a program registered a shared dialog's template with, kept
// for the dialog: one set per kind of numbers, for the run of the program.
#pragma once

namespace zuvui {

template <class Ids>
Ids& RegisteredIds()
{
    static Ids ids;
    return ids;
}

} // namespace zuvui
