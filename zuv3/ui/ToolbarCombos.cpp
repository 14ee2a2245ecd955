/*
 * Fills the view toolbar's combo boxes. The view, section and stress combos pass straight to the
 * shared document-combo helpers. The frame combo is built here from the frames that the nodes use,
 * and it either re-applies the filter of the text shown before or selects the given index.
 */
#include "zuv3/ui/ToolbarCombos.h"

#include "framework/base/TextUtil.h"
#include "framework/ui/Controls.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/ui/FrameFilter.h"
#include "zuv3/resources/strings/FrameIds.h"
#include "zuv3/resources/strings/ViewsIds.h"
#include "zuv_ui/DocumentCombos.h"

namespace {} // namespace

void FillViewPosCombo(const CZUV3Doc& doc, CComboBox& combo) { doccombos::FillViewPositions(doc, combo); }

void FillSectionCombo(CZUV3Doc& doc, CComboBox& combo, int index)
{
    doccombos::FillSections<CSect>(doc, combo, index, strid::kNoSectionChoice);
}

void SelectStressCombos(const CZUV3Doc& doc, CComboBox* const combos[5]) { doccombos::SelectStressChoices(doc, combos); }

void FillFrameCombo(CZUV3Doc& doc, CComboBox& combo, int index)
{
    // The text is read before ResetContent, which clears the list.
    const CString remembered = combo.GetWindowTextValue();
    combo.ResetContent();
    combo.AddString(LoadResString(strid::kWholeModel));
    combo.SetCurSel(0);

    // Each axis gets a flag per frame that any node belongs to. Every node's m_byFrame values must
    // lie below kFrameCount because they index this array.
    bool used[3][CZUV3Doc::kFrameCount] = {};
    doc.ForEachRecord<CNode>([&](const CNode& node, int) {
        for (int a = 0; a < 3; ++a)
            used[a][node.m_byFrame[a]] = true;
    });
    // The leading spaces indent the Y and Z items under X. A node in Y frame 2 yields " Y2
    // <name>".
    static const wchar_t* const kItem[3] = {L"X%i <%s>", L" Y%i <%s>", L"  Z%i <%s>"};
    for (int a = 0; a < 3; ++a)
        for (int f = 0; f < CZUV3Doc::kFrameCount; ++f)
            if (used[a][f])
                combo.AddString(CString::Formatted(kItem[a], f, doc.m_FrameNames[a][f]));

    if (index == -1) {
        // An exact match is needed. If the old text, such as "X2 <A>", is still listed, its filter
        // is set again; otherwise the whole model is shown.
        const int again = combo.FindStringExact(-1, remembered);
        if (again >= 0)
            SetFrameFilter(doc, remembered, &combo);
        else
            SetFrameFilter(doc, LoadResString(strid::kWholeModel), &combo);
    } else {
        // An explicit index only selects the item and applies no filter.
        combo.SetCurSel(index);
    }
}
