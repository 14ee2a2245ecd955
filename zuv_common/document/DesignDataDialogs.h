// The dialogs of the design-data commands of either document (check groups,
// faces, splices, lateral bracing, design conditions, buckling lengths),
// which belong to the window layer: each program installs them at start
// with its editing commands' dialogs and takes them away at exit; tests
// drive the same dialogs headless or answer for them. A command whose dialog
// is not installed ends as if it had been cancelled.
#pragma once

#include "framework/base/String.h"

#include <functional>
#include <vector>

class CDLenb;
class CSetting;

// Two optional values of the joint dialog: splice positions (cm) from the i
// end and from the j end, or the buckling factors about y and about z.
struct OptionalValuePair {
    bool use[2] = {};
    double value[2] = {};
};

template <class Doc>
struct BasicDesignDataDialogs {
    // The selection dialog of the face command: 0 the selected members, 1
    // all; -1 when cancelled.
    std::function<int()> askFaceScope;
    // The selection dialog of the automatic buckling command: 0 the selected
    // steel columns, 1 all; -1 when cancelled.
    std::function<int()> askBucklingScope;
    // The joint dialog for the splice positions and for the buckling
    // factors: false when cancelled.
    std::function<bool(OptionalValuePair& input)> askSplicePositions;
    std::function<bool(OptionalValuePair& input)> askBucklingFactors;
    // A lateral-bracing record's dialog on a record outside the document:
    // true on OK with the values in the record.
    std::function<bool(CDLenb& record)> editNewBracing;
    // The dialog of the lateral-bracing record at the index, which records
    // its own undo level on OK: true on OK.
    std::function<bool(Doc& doc, int index)> editBracing;
    // The list of the lateral-bracing records: the line chosen on OK (-1
    // when none is); false when cancelled.
    std::function<bool(const std::vector<CString>& lines, int& chosen)> chooseBracing;
    // A design-condition record's dialog: true on OK with the values stored
    // in the record.
    std::function<bool(CSetting& record)> editSetting;
};
