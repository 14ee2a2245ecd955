// What the document puts into the combo boxes of the "ビュー" toolbar: the
// registered views (40001), the sections (40002), the stress components
// shown per member kind (40003 to 40007) and the frames used by the nodes
// (40008).
#pragma once

#include "framework/base/String.h"
#include "zuv_ui/FrameResources.h" // FillComboFromList

class CComboBox;
class CZUV3Doc;

// Empties the registered-view combo box and lists "%i:%s" of every view;
// nothing is selected; the combo box notifies its selection.
void FillViewPosCombo(const CZUV3Doc& doc, CComboBox& combo);

// Lists the sections as "%i;%s" ("1:未定義" without any), selects the item
// at the index (a negative index: the item selected before), notifies the
// selection and makes it the document's current section.
void FillSectionCombo(CZUV3Doc& doc, CComboBox& combo, int index);

// Combo boxes 40003 to 40007 select the stress components of the current
// display settings.
void SelectStressCombos(const CZUV3Doc& doc, CComboBox* const combos[5]);

// Lists "全体" and one item per frame used by a node: "X%i <%s>" for X frames,
// " Y%i <%s>" for Y and "  Z%i <%s>" for Z, with the frame's name. With the
// index -1 the item of the text shown before is selected again and its
// filter applied, or, when it is gone, the whole model is shown; another
// index selects that item.
void FillFrameCombo(CZUV3Doc& doc, CComboBox& combo, int index);
