// The templates of the shared dialogs that name no record (progress window,
// text viewer and its menu, one-value input, the selection, selection-list
// and sort dialogs, the DXF file dialog, the toolbar customisation, the about
// box) and each program's numbering of their controls.
//
// The two programs lay these dialogs out alike but number some of their
// controls differently. A program registers the templates once at start with
// its numbers; the dialogs find their controls through DialogIds(), as they
// find their templates by id.
#pragma once

#include "framework/ui/UiTypes.h"

namespace zuvui {

struct SharedDialogIds {
    // the text viewer's edit
    UINT viewerText = 0;
    // the one-value input: prompt, value, unit and the help button
    UINT inputPrompt = 0;
    UINT inputValue = 0;
    UINT inputUnit = 0;
    UINT inputHelp = 0;
    // the selection dialog's radios "選択された部材のみ" and "全ての部材"
    UINT selectSelected = 0;
    UINT selectAll = 0;
    // the lists of the selection-list and sort dialogs
    UINT selListList = 0;
    UINT sortList = 0;
    // the DXF file dialog: file, its "参照", "指定アプリで開く", the program and
    // its "参照"
    UINT dxfFile = 0;
    UINT dxfBrowse = 0;
    UINT dxfOpen = 0;
    UINT dxfProgram = 0;
    UINT dxfBrowseProgram = 0;
    // the template of the toolbar customisation
    UINT customizeTemplate = 0;
};

// Registers the templates with the program's numbers (and the text viewer's
// menu) and keeps the numbers for the dialogs.
void RegisterSharedDialogs(const SharedDialogIds& ids);
// The numbers registered last.
const SharedDialogIds& DialogIds();

// Registers the about box: its first line names the program, the second
// describes it.
void RegisterAboutBox(const wchar_t* programName, const wchar_t* description);

} // namespace zuvui
