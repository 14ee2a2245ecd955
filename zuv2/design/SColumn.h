// CSColumn: the check object of a steel column of the plane frame (or of
// the check group it stands for) on the steel column sheet: built from the
// document and the run for one drawing pass, it checks the column at its
// ends in the frame's plane (X) and across it (Y, the orthogonal-direction
// stresses) and draws its sheet column (the shared steel column check).
#pragma once

#include "zuv_common/design/SteelColumnCheck.h"

namespace zuv2 {

class CZUV2Doc;

class CSColumn : public SteelColumnObject {
public:
    CSColumn(CZUV2Doc& doc, const DesignRunState& run, int member);
};

} // namespace zuv2
