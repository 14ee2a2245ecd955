// CDMemb: the head of one sheet column of the design-check window, the base
// of every check object (steel column, beam, brace, ...) and of the
// check-group record: the position and name texts it shows, the member it
// stands for, the length and the floors of its two ends. Check objects are
// transient: built from the document for one drawing pass and destroyed.
#pragma once

#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "framework/base/Types.h"

class CDMemb : public CObject {
public:
    CDMemb() = default;
    ~CDMemb() override = default;

    // "i-j(X/Y/Z)" of a single member, the group's own text for a check
    // group.
    CString m_position;
    // The section's name (or the group's).
    CString m_sectionName;
    int32_t m_memberIndex = -1;
    // The member's or the whole group's length, cm.
    double m_length = 0.0;
    // Z frame numbers of the i-end and j-end nodes.
    BYTE m_floorI = 0, m_floorJ = 0;
};
