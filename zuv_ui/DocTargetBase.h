// CDocTargetBase: the document as both programs' windows see it. It is the
// framework document the panes are attached to, so that commands go from the
// active view to it before the frame. It runs the file commands (new, open,
// save, save as, the recent files), asks about unsaved changes, shows what the
// document asks to show (the text viewer, the save-as question) and answers
// the printer-paper calls.
//
// BasicDocTarget<D> puts it over a program's document (CZUV3Doc, CZUV2Doc:
// the same names for the same operations) and adds the commands both
// documents run alike: undo and redo, F5 under a progress window, F6, the
// eigenvalues with the mode count asked in the one-value dialog, the reports,
// the stress table and the largest stresses. A program's target derives from
// it with its own commands.
#pragma once

#include "framework/ui/View.h"
#include "framework/ui/WinApp.h"
#include "zuv_common/document/DocumentObserver.h"
#include "zuv_ui/InputDlg.h"
#include "zuv_ui/ProgressDlg.h"
#include "zuv_ui/RecentFileList.h"
#include "zuv_ui/WindowIds.h"

#include <functional>

class CDocTargetBase : public CDocument, public DocumentObserver {
public:
    // The document files of the program: the extension without its point,
    // the open dialog's filter and the save dialog's.
    struct FileTypes {
        const wchar_t* extension = L"";
        const wchar_t* openFilter = L"";
        const wchar_t* saveFilter = L"";
    };

    explicit CDocTargetBase(FileTypes types);
    ~CDocTargetBase() override;

    // ---- files ----
    const CString& GetPathName() const override { return DocPath(); }
    CRecentFileList& RecentFiles() { return m_recent; }
    // Asks whether unsaved changes are to be saved first: false when the
    // user cancelled or the save failed.
    bool SaveModified();
    // Opens a document file (after SaveModified); the recent files and the
    // windows follow. TRUE when it was opened. A print preview that runs
    // ends first.
    BOOL OpenDocumentFile(const CString& path);
    // A new empty document (a print preview that runs ends first).
    BOOL NewDocument();
    BOOL DoFileSave();
    BOOL DoFileSaveAs();
    // The frame's view of the document after it changed as a whole (new,
    // open, import): its combo boxes and title.
    std::function<void()> onDocumentReplaced;
    void OnFileNew();
    void OnFileOpen();
    void OnRecentFile(UINT id);

    // ---- what the document asks of its windows ----
    bool SaveDocumentAs() override;
    void OnShowTextList(const CString& text, const CString& saveStem) override;
    void OnShowTextViewer(const CString& text, const CString& saveStem, int width, int height,
                          unsigned helpContext) override;
    void GetPrinterPaper(WORD& orientation, WORD& paperSize) override;
    void SetPrinterPaper(WORD orientation, WORD paperSize) override;

    // The printer's orientation and paper size; FALSE (and the values
    // untouched) when there is no printer.
    static BOOL GetDefaultPrinterPaper(short& orientation, short& paperSize);

protected:
    void DeclareCommands(CommandMap& map) override;

    // ---- the program's document ----
    virtual BOOL DocNew() = 0;
    virtual BOOL DocOpen(const CString& path) = 0;
    virtual BOOL DocSave(const CString& path) = 0;
    virtual const CString& DocPath() const = 0;
    virtual CString DocTitle() const = 0;
    virtual bool DocModified() const = 0;
    // Closes the document's design-check window (its sheets are those of
    // the document that went).
    virtual void DocCloseDesignWindow() = 0;
    // What the program adds around the files: after a document was opened
    // (an empty path: a new one) or saved; whether a save to the document's
    // own path is to ask for a name instead.
    virtual void OnDocumentOpened(const CString& /*path*/) {}
    virtual void OnDocumentSaved() {}
    virtual bool SaveNeedsNewName(const CString& /*path*/) { return false; }
    // The frame and the panes follow a replaced document; a print preview
    // that still runs ends and the design-check window closes. Every command
    // that replaces the document (new, open, the recent files, an import or
    // a frame generation that empties it) goes through here.
    void NotifyDocumentReplaced();

private:
    // Saves under the path; the path becomes the first recent file.
    BOOL SaveTo(const CString& path);

    FileTypes m_types;
    CRecentFileList m_recent;
};

template <class D>
class BasicDocTarget : public CDocTargetBase {
public:
    BasicDocTarget(D& doc, FileTypes types) : CDocTargetBase(types), m_doc(doc) { m_doc.AddObserver(this); }
    ~BasicDocTarget() override { m_doc.RemoveObserver(this); }

    D& Doc() const { return m_doc; }

    // Makes a table current (a kind outside the tables shows table 0): the
    // tree selects its item and the grids refresh with the hint.
    void SetGridKind(int kind, int hint = 0)
    {
        if (kind < 0 || kind >= D::kGridKindCount)
            kind = 0;
        m_doc.m_GridKind = kind;
        m_doc.SelectTableItem(kind);
        m_doc.RefreshGrids(hint);
    }

    void SetModifiedFlag(BOOL modified = TRUE) override { m_doc.SetModifiedFlag(modified); }

    // ---- the analysis and its lists ----
    void OnStressCalc()
    {
        ProgressWindow progress(AfxGetMainWnd());
        m_doc.OnStressCalc();
    }
    void OnDataCheck() { m_doc.OnDataCheck(); }
    void OnEigenvalues()
    {
        ProgressWindow progress(AfxGetMainWnd());
        m_doc.OnEigenvalues(AskValueWithDialog);
    }
    void OnReportFile()
    {
        ProgressWindow progress(AfxGetMainWnd());
        m_doc.OnReportFile();
    }

protected:
    void DeclareCommands(CommandMap& map) override
    {
        using namespace zuvui;
        CDocTargetBase::DeclareCommands(map);
        D* d = &m_doc;
        map.On(ID_EDIT_UNDO, [d] { d->OnEditUndo(); });
        map.OnUpdate(ID_EDIT_UNDO, [d](CCmdUI* ui) { ui->Enable(d->CanUndo()); });
        map.On(ID_EDIT_REDO, [d] { d->OnEditRedo(); });
        map.OnUpdate(ID_EDIT_REDO, [d](CCmdUI* ui) { ui->Enable(d->CanRedo()); });
        map.On(ID_CALC_STRESS, [this] { OnStressCalc(); });
        map.On(ID_CALC_DATA_CHECK, [this] { OnDataCheck(); });
        map.On(ID_CALC_EIGEN, [this] { OnEigenvalues(); });
        auto withResults = [d](CCmdUI* ui) { ui->Enable(d->m_bResults != FALSE); };
        map.On(ID_FILE_REPORT, [this] { OnReportFile(); });
        map.OnUpdate(ID_FILE_REPORT, withResults);
        map.On(ID_FILE_STRESS_TABLE, [d] { d->OnStressTableFile(); });
        map.OnUpdate(ID_FILE_STRESS_TABLE, withResults);
        map.On(ID_CALC_MAX_STRESS, [d] { d->OnMaxStressMembers(); });
        map.OnUpdate(ID_CALC_MAX_STRESS, withResults);
    }

    BOOL DocNew() override { return m_doc.OnNewDocument(); }
    BOOL DocOpen(const CString& path) override { return m_doc.OnOpenDocument(path); }
    BOOL DocSave(const CString& path) override { return m_doc.OnSaveDocument(path); }
    const CString& DocPath() const override { return m_doc.GetPathName(); }
    CString DocTitle() const override { return m_doc.GetTitle(); }
    bool DocModified() const override { return m_doc.IsModified() != FALSE; }
    void DocCloseDesignWindow() override { m_doc.CloseDesignWindow(); }

    D& m_doc;
};
