// The commands of the seismic aids: the eigenvalue analysis, the node-weight
// take-off and the stiffness ratio and eccentricity list, each shown in the
// text viewer with the name its save command proposes.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Services.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv_common/eigen/EigenModes.h"
#include "zuv3/model/Group.h"
#include "zuv3/resources/strings/SeismicIds.h"

namespace {

struct ViewerLayout {
    int width;
    int height;
    unsigned helpContext;
};
constexpr ViewerLayout kEigenViewer = {1050, 600, 0x1801B};
constexpr ViewerLayout kEccentricityViewer = {800, 600, 0x1801C};
constexpr ViewerLayout kNodeWeightViewer = {800, 700, 0x1801D};

} // namespace

// Returns without showing anything when ComputeEigenModes fails; otherwise the natural-period list
// goes to the viewer under the output file stem plus "-eig", so a stem of "frame" proposes
// "frame-eig".
void CZUV3Doc::OnEigenvalues(const ValueQuestion& askModeCount)
{
    EigenModes modes;
    if (!ComputeEigenModes(askModeCount, modes))
        return;
    const CString text = GetNaturalPeriodListText(modes);
    CurrentProgress().SetPos(100);
    NotifyAll(&DocumentObserver::OnShowTextViewer, text, GetOutputFileStem() + L"-eig", kEigenViewer.width,
              kEigenViewer.height, kEigenViewer.helpContext);
}

// The grid switches to nodes and refreshes only after WriteNodeWeightReport returns 1, so a
// declined question or a failed take-off leaves the grid as it was.
void CZUV3Doc::OnNodeWeights()
{
    if (!WriteNodeWeightReport())
        return;
    m_GridKind = kGridNodes;
    SelectTableItem(kGridNodes);
    RefreshGrids(0);
}

// Returns 0 when the user declines or TakeOffNodeWeights fails, in which case its text holds the
// message shown; returns 1 once the report went to the viewer.
int CZUV3Doc::WriteNodeWeightReport()
{
    if (AfxMessageBox(strid::kMsgRecomputeWeights, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return 0;
    CString text;
    if (!TakeOffNodeWeights(text)) {
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    NotifyAll(&DocumentObserver::OnShowTextViewer, text, GetOutputFileStem() + L"-nw", kNodeWeightViewer.width,
              kNodeWeightViewer.height, kNodeWeightViewer.helpContext);
    return 1;
}

// Does nothing until results exist.
void CZUV3Doc::OnEccentricity(const EccentricityChoices& choices)
{
    if (!m_bResults)
        return;
    // c[0] nonzero asks for a second pass with the other pair of seismic cases. c[1] is the
    // vertical case, c[2] and c[3] the seismic pair, and c[4] and c[5] the second pair; each must
    // be an index below m_nComb.
    const int32_t* c = choices.value;
    const bool negative = c[0] != 0;
    auto isCase = [&](int32_t index) { return index >= 0 && index < m_ZUV.m_nComb; };
    if (!isCase(c[1]) || !isCase(c[2]) || !isCase(c[3]) || (negative && (!isCase(c[4]) || !isCase(c[5])))) {
        AfxMessageBox(strid::kMsgMissingCase, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    bool floors = false;
    // Per-floor lists are written only when at least one group is a rigid floor.
    ForEachRecord<CGroup>([&](CGroup& g, int) { floors = floors || g.IsRigidFloor(); });
    CString text;
    WriteStoreyEccentricity(text, c[1], c[2], c[3]);
    if (floors)
        WriteFloorEccentricity(text, c[1], c[2], c[3]);
    if (negative) {
        WriteStoreyEccentricity(text, c[1], c[4], c[5]);
        if (floors)
            WriteFloorEccentricity(text, c[1], c[4], c[5]);
    }
    // The choices are kept, with slots 4 and 5 stored as -1 when no second pass was asked. The
    // document is marked modified only if a slot changed.
    for (int i = 0; i < 6; ++i) {
        const int32_t stored = i >= 4 && !negative ? -1 : c[i];
        if (m_EccChoices[i] != stored)
            SetModifiedFlag(TRUE);
        m_EccChoices[i] = stored;
    }
    NotifyAll(&DocumentObserver::OnShowTextViewer, text, GetOutputFileStem() + L"-Re", kEccentricityViewer.width,
              kEccentricityViewer.height, kEccentricityViewer.helpContext);
}
