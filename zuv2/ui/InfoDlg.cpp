/*
 * Shows the plane program's frame information. Fill hands the shared dialog thirteen counts from
 * the document's header, followed by the sizes of its displacement, stress and support arrays.
 * ShowFrameInfo then runs the dialog modally on one document.
 */
#include "zuv2/ui/InfoDlg.h"

#include "zuv2/document/ZUV2Doc.h"

namespace zuv2 {

void CInfoDlg::Fill(const CZUV2Doc& doc)
{
    using H = PlaneHeaderFields;
    const int32_t* c = doc.m_ZUV.count;
    SetCounts({
        c[H::kNodes],
        c[H::kMembers],
        c[H::kMaterials],
        c[H::kSections],
        c[H::kSprings],
        c[H::kWalls],
        c[H::kGroups],
        c[H::kOutputLoads],
        c[H::kNodalLoads],
        c[H::kMemberLoads],
        c[H::kTemperatureLoads],
        c[H::kForcedDisplacements],
        c[H::kRestraintChanges],
        static_cast<int>(doc.m_DispArray.GetSize()),
        static_cast<int>(doc.m_StrsArray.GetSize()),
        static_cast<int>(doc.m_SprtArray.GetSize()),
    });
}

void ShowFrameInfo(const CZUV2Doc& doc, CWnd* parent)
{
    CInfoDlg dlg(parent);
    dlg.Fill(doc);
    // The dialog's result is not used, and nothing in the document changes.
    dlg.DoModal();
}

} // namespace zuv2
