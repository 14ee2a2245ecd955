// The document's display commands: they change only what the graphic view
// shows (render mode, result values per element, the display settings and
// the registered views, a drawing limited to the selection) and open the
// detailed stress window. None of them changes the model or its results.
//
// Each takes the document and the controls of the "ビュー" toolbar it must
// bring up to date (null where there is none); DeclareDisplayCommands wires
// them to the menu commands of the document target.
#pragma once

#include "framework/ui/CmdTarget.h"

#include <vector>

class CComb;
class CComboBox;
class CWnd;
class CZUV3Doc;

// The toolbar controls the commands update.
struct DisplayCombos {
    CComboBox* views = nullptr;     // registered views (40001)
    CComboBox* frame = nullptr;     // frame filter (40008)
    CComboBox* stress[5] = {};      // stress components (40003 .. 40007)
};

// Bit 1 (displacement values) or 2 (reaction values) of every shown and
// selected node set or cleared; each change one step of one undo level (no
// level when nothing is selected); all views updated.
void ShowNodeValues(CZUV3Doc& doc, int bit, bool show);
// Every shown and selected member: display flags 7 (shown, values at both
// ends) or bits 1 to 3 cleared; undo and views as for the nodes.
void ShowMemberValues(CZUV3Doc& doc, bool show);
// The scale asked in the one-value input: the typed whole number's
// magnitude (text that is no number: 0, made 1) about the window centre; the
// graphic views redraw.
void AskViewScale(CZUV3Doc& doc, CWnd* parent);
// Render mode on / off; the graphic views redraw.
void ToggleRenderMode(CZUV3Doc& doc);
// After message 3145: only the selected shown members (with their end
// nodes) and the selected walls (with their corners) stay shown; the
// graphic views redraw.
void ShowSelectedMembersOnly(CZUV3Doc& doc);
// Every node, member and wall shown; the graphic views redraw.
void ShowAllMembers(CZUV3Doc& doc);

// Picks a registered view from the list of their names: its index, or -1
// (message 3169 when there is none, or the user cancelled).
int ChooseViewPos(CZUV3Doc& doc, CWnd* parent);
// Edits a picked registered view in the display settings sheet.
void EditViewPos(CZUV3Doc& doc, CWnd* parent, const DisplayCombos& combos);
// A picked registered view becomes a copy of the current display, keeping
// its name.
void ReplaceViewPos(CZUV3Doc& doc, CWnd* parent, const DisplayCombos& combos);
// Reorders the registered views in the sort dialog; views whose lines were
// removed are deleted.
void SortViewPos(CZUV3Doc& doc, CWnd* parent, const DisplayCombos& combos);
// Edits the current display settings in the display settings sheet.
void EditCurrentDisplay(CZUV3Doc& doc, CWnd* parent, const DisplayCombos& combos);
// After message 3174: the current display gets its defaults, keeping the
// origin, the scale and the print range, and the whole model is shown.
void ResetDisplay(CZUV3Doc& doc, const DisplayCombos& combos);

// The output load cases the detailed stress window offers: all of them
// without results, else those whose basic loads all have results.
std::vector<const CComb*> DetailStressCases(CZUV3Doc& doc);
// The first shown and selected member, -1 when none.
int FirstSelectedShownMember(CZUV3Doc& doc);
// Opens the detailed stress window for the first shown and selected member;
// nothing without one.
void OpenDetailStress(CZUV3Doc& doc, CWnd* parent);

// The display commands of the document (combos: where the frame keeps its
// toolbar controls, asked at each command).
void DeclareDisplayCommands(CommandMap& map, CZUV3Doc& doc, DisplayCombos (*combos)());
