// CSPanel: the check object of a steel beam-column joint of the plane frame
// on the column-to-beam strength ratio sheet, built from the document and
// the run for one drawing pass at a node where a steel tube column meets a
// steel beam: it finds the columns (the lower first) and the beams not
// pinned there, gathers their sections at the joint and the columns' axial
// forces and moment flags when checked, and checks and draws its sheet
// column (the shared steel joint check object). Every member lies in the
// frame's plane: the beams bend in the X direction alone and nothing acts
// in Y.
#pragma once

#include "zuv_common/design/SteelJointCheck.h"

namespace zuv2 {

class CZUV2Doc;

class CSPanel : public SteelJointObject {
public:
    CSPanel(CZUV2Doc& doc, const DesignRunState& run, int node);

private:
    void Gather() override;

    CZUV2Doc& m_doc;
};

} // namespace zuv2
