// The steel member check list of the plane frame ("鉄骨断面検定", command
// 32804): every steel member checked by CSMemb for one long-term and one
// seismic output load case and written as a plain-text list (CP932, CRLF)
// beside the document, "<output stem>-sd.txt", which the command opens in
// the editor of the setting Editor\Section. The members' selected flags then
// show the failing steel members.
#pragma once

#include "framework/base/String.h"

namespace zuv2 {

class CZUV2Doc;

// The two rows a member is described by: the name row (material, section
// and designation in slots of 10, 10 and 21) and the value row (numbers,
// kinds, F, lengths, rigid zones and the seven section values in cm units).
struct SteelCheckRows {
    CString names, values;
};
// The rows of a member whose section and material exist; false otherwise.
bool BuildSteelCheckRows(CZUV2Doc& doc, int member, SteelCheckRows& rows);

// Asks the cases (CommandDialogs::askSteelCheckCases), then writes the list
// to the path through a working file that replaces the file at the path
// only when complete, and sets the selected flag of every member that
// fails (others, and members that are not steel, deselected). A member whose
// rows cannot be read gets a line saying it was not checked. False when
// cancelled, when no case was chosen or the list could not be written
// (after the file error's message); the selection is then as it was.
bool WriteSteelCheckList(CZUV2Doc& doc, const CString& path);

// The command: nothing without results; the path is the output stem +
// "-sd.txt" (an existing file is replaced, or another chosen, after the
// question), the list written and opened in the section editor (the path
// as the program's one argument).
void OnSteelCheckList(CZUV2Doc& doc);

} // namespace zuv2
