// What each member-load type enables in the member-load dialog of either
// program: how many of P1..P6, the direction, the directly given end forces.
#pragma once

struct MemberLoadTypeFieldsCase {
    int type;
    int parameters; // P1..Pn enabled
    bool direction, direct;
};

inline constexpr MemberLoadTypeFieldsCase kMemberLoadTypeFields[10] = {
    {0, 0, false, true}, {1, 4, true, false}, {2, 4, true, false}, {3, 1, true, false}, {4, 4, true, false},
    {5, 4, true, false}, {6, 2, true, false}, {7, 4, true, false}, {8, 4, true, false}, {9, 6, true, false},
};
