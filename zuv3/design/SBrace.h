// CSBrace: the check object of a steel brace (or of the check group it
// stands for) on the steel brace sheet: built from the document and the run
// for one drawing pass, it checks the axial force at both ends and draws
// its sheet column (the shared steel brace check object).
#pragma once

#include "zuv_common/design/SteelBraceCheck.h"

class CZUV3Doc;

class CSBrace : public SteelBraceObject {
public:
    // length: 0 for the member's (or its group's) own length; a positive
    // length stands for the whole brace, without texts and forces.
    CSBrace(CZUV3Doc& doc, const DesignRunState& run, int member, double length = 0.0);
};
