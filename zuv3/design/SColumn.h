// CSColumn: the check object of a steel column (or of the check group it
// stands for) on the steel column sheet: built from the document and the
// run for one drawing pass, it checks the column and draws its sheet column
// (the shared steel column check).
#pragma once

#include "zuv_common/design/SteelColumnCheck.h"

class CZUV3Doc;

class CSColumn : public SteelColumnObject {
public:
    CSColumn(CZUV3Doc& doc, const DesignRunState& run, int member);
};
