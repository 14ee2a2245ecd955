// CSPanel: the check object of a steel beam-column joint on the column-to-
// beam strength ratio sheet, built from the document and the run for one
// drawing pass at a node where steel columns and beams meet: it gathers the
// columns (the lower first), the beams, the columns' axial forces and moment
// flags and the directions of every member against the first column, and
// checks (the shared steel joint check object) and draws its sheet column.
#pragma once

#include "zuv_common/design/SteelJointCheck.h"

class CZUV3Doc;

class CSPanel : public SteelJointObject {
public:
    CSPanel(CZUV3Doc& doc, const DesignRunState& run, int node);

private:
    void Gather() override;

    CZUV3Doc& m_doc;
};
