// CCataloguePicker: what the material and the steel-shape pickers share:
// the list of catalogue files beside the program (their titles), the list of
// the entries of the chosen file, the chosen file's text in the text viewer
// on a double click of its title, and OK on a double click of an entry.
// With no first catalogue both lists stay empty and OK is disabled.
#pragma once

#include "framework/ui/Dialog.h"

class CCataloguePicker : public CDialog {
public:
    // The catalogue file the picker opens on and its entry (from 0).
    int m_nFile = 0;
    int m_nEntry = 0;

protected:
    CCataloguePicker(UINT templateId, const wchar_t* stem, UINT viewerHelp, CWnd* parent);

    BOOL OnInitDialog() override;
    void DeclareCommands(CommandMap& map) override;

    // The chosen file and entry with the entry's own line and its name (the
    // text of the entry list); false (after a message) when the entry cannot
    // be read.
    bool ReadChosen(int& file, int& entry, CString& line, CString& name);

private:
    void FillEntries(int file);
    void ShowFile(int file);
    void EnableOK();

    const wchar_t* m_stem;
    UINT m_nViewerHelp;
    CString m_strFolder;
};
