// The label edits of the plane program on the shared editor
// (zuv_ui/LabelDlg.h, numbered by PlaneDialogTemplates): one label, the
// selected labels (command 34044) and the first selected element (command
// 34008, the double click). The application installs the last two in the
// graphic view.
#pragma once

#include "framework/ui/UiTypes.h"

class CWnd;

namespace zuv2 {

class CZUV2Doc;

// The label at the index in its dialog: on OK one undo level (the results
// kept) with the label's display block and text as they were. TRUE on OK.
BOOL EditLabel(CZUV2Doc& doc, int index, CWnd* parent);

// Every selected label in its dialog in turn, each OK its own undo level;
// TRUE when any was changed.
BOOL EditSelectedLabels(CZUV2Doc& doc, CWnd* parent);

// The first selected node, else member, else wall, in its table's row
// editor (a kind without one changes nothing); with none of them selected,
// the selected labels are offered in turn until one is changed. TRUE when
// something changed.
BOOL EditPickedElement(CZUV2Doc& doc, CWnd* parent);

// Installs the two view commands' editors in the graphic view, and takes
// them away.
void InstallPlaneElementEditors();
void RemovePlaneElementEditors();

} // namespace zuv2
