// What both documents put into the combo boxes of the "ビュー" toolbar, as
// templates over the document (its registered views m_ViewPosArray with
// GetName, its sections through ForEachRecord and GetRecordCount, the
// current section m_nCurSect and the current display's stress components).
#pragma once

#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "framework/ui/Controls.h"

namespace doccombos {

// Empties the registered-view combo box and lists "%i:%s" of every view;
// nothing is selected; the combo box notifies its selection.
template <class Doc>
void FillViewPositions(const Doc& doc, CComboBox& combo)
{
    combo.ResetContent();
    for (int i = 0; i < doc.m_ViewPosArray.GetSize(); ++i)
        if (const auto* view = doc.m_ViewPosArray[i])
            combo.AddString(CString::Formatted(L"%i:%s", i + 1, view->GetName()));
    combo.SetCurSel(-1);
    combo.NotifyParent(CBN_SELCHANGE);
}

// Lists the sections as "%i;%s" (the text noSections without any), selects
// the item at the index (a negative index: the item selected before),
// notifies the selection and makes it the document's current section.
template <class Sect, class Doc>
void FillSections(Doc& doc, CComboBox& combo, int index, unsigned noSections)
{
    const int previous = combo.GetCurSel();
    combo.ResetContent();
    if (doc.template GetRecordCount<Sect>() == 0) {
        combo.AddString(LoadResString(noSections));
    } else {
        doc.template ForEachRecord<Sect>([&](const Sect& sect, int i) {
            combo.AddString(CString::Formatted(L"%i;%s", i + 1, sect.GetName()));
        });
    }
    combo.SetCurSel(index < 0 ? previous : index);
    combo.NotifyParent(CBN_SELCHANGE);
    doc.m_nCurSect = combo.GetCurSel() < 0 ? 0 : combo.GetCurSel();
}

// Combo boxes 40003 to 40007 select the stress components of the current
// display settings.
template <class Doc>
void SelectStressChoices(const Doc& doc, CComboBox* const combos[5])
{
    for (int i = 0; i < 5; ++i)
        if (combos[i])
            combos[i]->SetCurSel(doc.m_ViewPos.m_nStressShown[i]);
}

} // namespace doccombos
