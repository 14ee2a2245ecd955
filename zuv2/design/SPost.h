// CSPost: the check object of a general steel member of the plane frame
// (section kind "その他", or the check group it stands for) on the
// general-member sheet: built from the document and the run for one drawing
// pass, it checks the member at its i end, centre and j end in the frame's
// plane and across it and draws its sheet column (the shared general steel
// member check).
#pragma once

#include "zuv_common/design/SteelPostCheck.h"

namespace zuv2 {

class CZUV2Doc;

class CSPost : public SteelPostObject {
public:
    CSPost(CZUV2Doc& doc, const DesignRunState& run, int member);
};

} // namespace zuv2
