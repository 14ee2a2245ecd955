// The frame filter: the graphic view limited to one frame line of the
// building (the nodes with a given frame number along X, Y or Z, the members
// between two of them and the walls with four), chosen in the frame combo
// box of the toolbar. The filter text is part of the current display
// settings, so selecting a registered view brings its filter back.
#pragma once

#include "framework/base/String.h"
#include "framework/base/Types.h"

class CComboBox;
class CZUV3Doc;

// The axis (0 X, 1 Y, 2 Z, 5 none) and frame number a filter text names:
// leading blanks are skipped, the first character gives the axis (upper case
// only), the number is read from the next three characters.
struct FrameKey {
    int axis = 5;
    int number = 0;
};
FrameKey ParseFrameKey(const CString& text);

// Selects in the frame combo box the first item that holds the text's frame
// key (the trimmed text up to a "<" after its first character); the item's
// index, or -1 with item 0 selected when none holds it.
int SelectDisplayFrame(CComboBox& combo, const CString& text);

// Applies a filter text: the combo box (when there is one) selects its item,
// a text that names no item becomes "全体"; the text is kept in the current
// display, the axis and number in the document (a number above 255 is 0),
// and every node, member and wall is marked displayed or hidden.
BOOL SetFrameFilter(CZUV3Doc& doc, const CString& text, CComboBox* frameCombo);

// The axis of the combo box's text through the argument, its frame number
// (8 bits, 0 without an axis) as the result.
int ReadFrameFilterCombo(const CComboBox& combo, int& axis);

// Makes registered view n the current display settings (-1 keeps them) and
// applies its output load case, frame filter and display switches.
BOOL SelectViewPos(CZUV3Doc& doc, int n, CComboBox* frameCombo);
