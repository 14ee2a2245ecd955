// What the dialogs of the editing commands collect for either program: the
// document command gets the values the user confirmed. Lengths are in cm;
// the plane program uses the X and Z entries (index 0 and 2) of the
// three-axis values and leaves Y at 0.
#pragma once

#include "framework/base/String.h"

#include <vector>

// The focus-point dialog: the positions L1..L6 (cm) to set.
struct FocusPointInput {
    bool use[6] = {};
    double position[6] = {};
};

// The cantilever dialog: the section names to choose from and the section
// chosen, the length (cm) and the direction (0..5: -X, +X, -Y, +Y, -Z, +Z).
// The plane program's dialog offers +X, -X, +Z and -Z (its radios 0..3 give
// the directions 1, 0, 5 and 4); it opens on the input's direction, on +X
// for -Y or +Y. Its command sets 1 (+X), the preset of its dialog.
struct CantileverInput {
    std::vector<CString> sections;
    int section = 0;
    double length = 100;
    int direction = 0;
};

// The self-weight factors of columns, beams, braces, other members and walls.
struct SelfWeightFactors {
    double factor[5] = {1.2, 1.1, 1.0, 1.0, 1.0};
};

// The division dialog: equal pieces (mode 0, their count) or the pieces
// listed in the text (mode 1: lengths in cm, or fractions when they sum to
// less than 1).
struct DivisionInput {
    int mode = 0;
    int count = 2;
    CString text = L"0.25,0.5";
};

// The arc dialog: the radius (cm), the number of pieces and the mode (0..3:
// the short arc above or below the chord, the long arc above or below).
struct ArcInput {
    double radius = 600;
    int count = 10;
    int mode = 0;
};

// The frame generation dialog: the base point (cm), the span lists of X, Y
// and Z, whether the document is emptied first and whether members are made.
struct FrameGenerationInput {
    double base[3] = {0, 0, 0};
    CString spans[3];
    bool eraseExisting = true;
    bool makeMembers = true;
};

// The batch dialog of materials and sections: the Fc list, the eleven steel
// grades in the dialog's order (SS400, STK400, STK490, SN400, SN490, SM400,
// SM490, BCP235, BCP325, BCR295, STKR400), the suffix lists of C, G, V, B
// and P, a prefix of the user's own with its list, and what is deleted first.
struct MaterialSectionInput {
    CString concrete;
    bool steel[11] = {};
    CString sections[5];
    CString prefix, prefixSections;
    bool eraseMaterials = false;
    bool eraseSections = false;
};

// The copy dialog of the node copy (kind 0) or the member copy (kind 1): the
// increments (cm), the repeat count, whether loads are copied and whether
// the support state (nodes) or the section (members) is kept.
struct CopyInput {
    double increment[3] = {0, 0, 0};
    int count = 1;
    bool copyLoads = false;
    bool keepSame = false;
};

// The mirror dialog: the axis (0 X, 1 Y, 2 Z) and the plane's position (cm);
// the plane program's dialog offers X and Z (0 or 2).
struct MirrorInput {
    int direction = 0;
    double position = 0;
};

// The rotation dialog: the centre (cm), the axis (0 X, 1 Y, 2 Z), the angle
// (degrees), the count of copies and whether the members stay. The plane
// program's dialog has no axis to choose: the axis stays as the command set
// it.
struct RotationInput {
    double centre[3] = {0, 0, 0};
    int axis = 2;
    double angle = 45;
    int count = 1;
    bool keep = true;
};

// The data sort dialog: nodes (0 keep, 1 coordinates, 2 frame numbers),
// members (0 keep, 1 node numbers, 2 frame numbers) and whether the
// sections are sorted.
struct SortDataInput {
    int nodeOrder = 2;
    int memberOrder = 2;
    bool sections = true;
};
