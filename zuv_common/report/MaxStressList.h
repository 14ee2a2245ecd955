// The list of the members with the largest stresses: for every section and
// every output load case that takes part, the member of the section with the
// largest value of each searched quantity, printed with its end forces. Both
// programs write it; they differ in the quantities searched, the printed
// columns and the heading, which a MaxStressLayout describes.
#pragma once

#include "framework/base/String.h"

#include <functional>
#include <vector>

// One value of a member's end forces (display units), by its slot in the
// program's end-force vector, taken with a sign.
struct SignedSlot {
    int slot = 0;
    double sign = 1.0;
};

// A printed column: its heading label (the unit label of the current system
// is added in parentheses), right-aligned in a field of width bytes, and the
// value printed under it.
struct MaxStressColumn {
    const wchar_t* label;
    bool moment; // the moment unit, else the force unit
    int width;
    SignedSlot value;
};

// A searched quantity and its line: the member whose candidate values reach
// furthest (the largest absolute value, the largest or the smallest value),
// the first member in order on a tie. The line is written when a member was
// found and the absolute value of its extreme is at least 0.01.
struct MaxStressLine {
    enum Rule { kLargestAbs, kLargest, kSmallest };
    const wchar_t* label;
    Rule rule;
    std::vector<SignedSlot> candidates;
};

struct MaxStressLayout {
    // After the case name's field.
    const wchar_t* nodesHeading;
    std::vector<MaxStressColumn> columns;
    std::vector<MaxStressLine> lines;
    // Values of the program's end-force vector.
    int valueCount;
};

// A section by its index, and a member with its section and node indices
// (from 0); the lists are in table order.
struct MaxStressSection {
    int index;
    CString name, designation;
};
struct MaxStressMember {
    int member, section, nodeI, nodeJ;
};
// An output load case that takes part and its end forces of a member in
// display units (layout.valueCount values).
struct MaxStressCase {
    CString name;
    std::function<void(int member, double* forces)> endForces;
};

// The case heading: the name centred in its field (CenterToWidth of 11: a
// name of up to ten bytes whole, a longer one cut to ten unless cutName is
// false, when it stands whole), a blank where the name would touch the
// nodes' heading, the nodes' heading and the columns' labels with the units
// of the current unit system.
CString MaxStressCaseHeading(const MaxStressLayout& layout, const CString& name, bool cutName = true);

// The whole list, lines ending in CR LF: the title, then per section its
// name and designation, per case its heading and the lines of the section's
// members, and an empty line. A case name is cut in its heading only where
// no other case's name is cut to the same text.
CString BuildMaxStressList(const MaxStressLayout& layout, const CString& title,
                           const std::vector<MaxStressSection>& sections, const std::vector<MaxStressMember>& members,
                           const std::vector<MaxStressCase>& cases);
