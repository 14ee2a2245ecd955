// What the graphic view's commands do to the document's text labels and to
// the sizes the drawing is made with: aligning, sizing, shrinking, copying
// and restyling the selected labels (each change one undo level; the shared
// label commands of zuv_view/LabelCommands.h on this document), the texts of
// the legends and of the section list, the ladder of the diagram scales (the
// font ladder is the shared one).
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "framework/gdi/GdiTypes.h"
#include "zuv_view/LabelCommands.h"

#include <vector>

class CZUV3Doc;

// The indexes of the selected labels, in order.
std::vector<int> SelectedLabels(const CZUV3Doc& doc);
bool HasSelectedLabel(const CZUV3Doc& doc);

// Moves the selected labels so that their left (top) edges stand at the
// smallest one, each keeping its size. With fewer than two selected: message
// 3149, nothing changes and no undo level is opened (false). invalid: the
// old and new rectangles, grown by 30.
bool AlignSelectedLabels(CZUV3Doc& doc, LabelEdge edge, CRect& invalid);
// Grows the selected labels about their centres to the largest width and
// height among them; message 3149 as above.
bool SizeSelectedLabelsAlike(CZUV3Doc& doc, CRect& invalid);
// The selected labels are fitted to their texts at the next drawing; false
// when none is selected.
bool MinimizeSelectedLabels(CZUV3Doc& doc);
// A copy of every selected label, moved right by twice its width; false when
// none is selected.
bool CopySelectedLabels(CZUV3Doc& doc);
// The font (height in tenths of a point) and the text colour of the
// selected labels; false when none is selected.
bool SetSelectedLabelsFont(CZUV3Doc& doc, const LOGFONT& font, COLORREF colour);

// The legends with the unit labels of the current unit system.
CString DisplacementLegendText();
CString StressLegendText();
CString ReactionLegendText();
// "断面リスト" and one line " name:designation(material)" per section. False
// after message 3106 (no section) or 3107 (a section whose material index is
// outside the materials: no list at all).
bool SectionListText(CZUV3Doc& doc, CString& text);

// One step of a diagram scale: + 5 below 300, - 5 above 5.
int DiagramScaleLarger(int scale);
int DiagramScaleSmaller(int scale);
