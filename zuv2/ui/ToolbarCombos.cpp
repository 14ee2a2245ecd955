/*
 * Thin wrappers fill the view toolbar's combo boxes from the plane document through the shared
 * doccombos helpers, and apply a chosen registered view.
 */
#include "zuv2/ui/ToolbarCombos.h"

#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Sect.h"
#include "zuv2/ui/PlaneViewZoom.h"
#include "zuv2/resources/strings/FrameIds.h"
#include "zuv_ui/DocumentCombos.h"

namespace zuv2 {

void FillViewPosCombo(const CZUV2Doc& doc, CComboBox& combo) { doccombos::FillViewPositions(doc, combo); }

void FillSectionCombo(CZUV2Doc& doc, CComboBox& combo, int index)
{
    doccombos::FillSections<CSect>(doc, combo, index, strid::kNoSectionChoice);
}

void SelectViewPos(CZUV2Doc& doc, int index)
{
    // A negative index, or one with no view, skips the copy. The tree and views are still
    // refreshed.
    if (const CViewPos* view = index >= 0 ? doc.GetViewPos(index) : nullptr) {
        doc.m_ViewPos = *view;
        RecomputePlaneExtents(doc);
    }
    doc.RefreshOutputLoadTree(doc.m_ViewPos.m_nOutputLoad);
    doc.UpdateTreeItemStates();
    doc.RedrawViews();
}

} // namespace zuv2
