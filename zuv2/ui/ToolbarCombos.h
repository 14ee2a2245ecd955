// What the plane document puts into the combo boxes of the "ビュー" toolbar:
// the registered views (40001), the sections (40002) and the stress
// components shown per member kind (40003 to 40007); and the choice of a
// registered view.
#pragma once

class CComboBox;

namespace zuv2 {

class CZUV2Doc;

// Empties the registered-view combo box and lists "%i:%s" of every view;
// nothing is selected; the combo box notifies its selection.
void FillViewPosCombo(const CZUV2Doc& doc, CComboBox& combo);
// Lists the sections as "%i;%s" ("1:未定義" without any), selects the item
// at the index (negative: the item selected before), notifies the selection
// and makes it the document's current section.
void FillSectionCombo(CZUV2Doc& doc, CComboBox& combo, int index);
// With an index of a registered view its settings become the current
// display and the extents are computed again; in any case the tree marks the
// shown output load case and brings its items into line, and the views
// redraw.
void SelectViewPos(CZUV2Doc& doc, int index);

} // namespace zuv2
