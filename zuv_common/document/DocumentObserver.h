// The document's view of the windows attached to it, for both programs. The
// graphic view, the grid, the tree, the toolbar and the design-check window
// implement the calls they care about; a document without attached windows
// (tests, batch use) simply has nobody to tell. Every call has a harmless
// default. ObservedDocument is the list of attached windows a document keeps.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/Types.h"
#include "framework/base/String.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

class DocumentObserver {
public:
    virtual ~DocumentObserver() = default;

    // Every view is brought up to date (an update without hint).
    virtual void OnUpdateAllViews() {}
    // Graphic views redraw.
    virtual void OnRedrawViews() {}
    // Grid views refresh their rows; the hint is the grid's integer argument.
    virtual void OnRefreshGrids(int /*hint*/) {}
    // The tree refreshes the icons of its table items.
    virtual void OnRefreshTableIcons() {}
    // The tree selects the item of a data table; true when it found it.
    virtual bool OnSelectTableItem(int /*gridKind*/) { return false; }
    // The tree brings its check, radio and output-load items into line.
    virtual void OnRefreshTreeItemStates() {}
    // The tree rebuilds its output-load items and marks the current one (-1 none).
    virtual void OnRefreshOutputLoads(int /*current*/) {}
    // Design-check views redraw; the design-check window closes.
    virtual void OnRefreshDesignViews() {}
    virtual void OnCloseDesignWindow() {}
    // The open design-check window builds its lists and records anew from
    // the model as it stands (what a check group's column names and reads,
    // the bracing points of its members and groups).
    virtual void OnRebuildDesignLists() {}
    // The frame-filter combo box is refilled (item to select, -1 none).
    virtual void OnRefreshFrameCombo(int /*select*/) {}
    // The standard-section combo box is refilled from the sections and
    // selects the index (negative: its previous selection).
    virtual void OnRefreshSectionCombo(int /*index*/) {}
    // The toolbar combo boxes' selections (and the working height's items)
    // go into the document's saved state, and are rebuilt from it.
    virtual void OnSaveToolbarCombos() {}
    virtual void OnRestoreToolbarCombos() {}
    // The print settings changed (the page setup): a print preview of the
    // graphic view or of the grid that runs takes its pages anew.
    virtual void OnPrintSettingsChanged() {}
    // The unit system changed: column titles that show unit labels reload.
    virtual void OnUnitSystemChanged() {}
    // The frame's save-as command: asks for a file name and saves the
    // document there; true when it was saved.
    virtual bool SaveDocumentAs() { return false; }
    // The printer's orientation and paper size, saved with a document; the
    // values stay as they are when there is no printer.
    virtual void GetPrinterPaper(WORD& /*orientation*/, WORD& /*paperSize*/) {}
    // A document read makes its orientation and paper size the printer's.
    virtual void SetPrinterPaper(WORD /*orientation*/, WORD /*paperSize*/) {}
    // The frame shows a list text in the text viewer; its save command
    // proposes the stem with the extension "txt".
    virtual void OnShowTextList(const CString& /*text*/, const CString& /*saveStem*/) {}
    // The same with the viewer's size in pixels and the help context of its
    // help button; an observer that does not size its viewer shows the list.
    virtual void OnShowTextViewer(const CString& text, const CString& saveStem, int /*width*/, int /*height*/,
                                  unsigned /*helpContext*/)
    {
        OnShowTextList(text, saveStem);
    }

    // The screen's resolution in dots per inch; false when unknown.
    virtual bool GetScreenResolution(int& /*dpiX*/, int& /*dpiY*/) const { return false; }
};

// The windows attached to a document.
class ObservedDocument {
public:
    void AddObserver(DocumentObserver* observer)
    {
        if (observer && std::find(m_Observers.begin(), m_Observers.end(), observer) == m_Observers.end())
            m_Observers.push_back(observer);
    }
    void RemoveObserver(DocumentObserver* observer)
    {
        m_Observers.erase(std::remove(m_Observers.begin(), m_Observers.end(), observer), m_Observers.end());
    }
    // Makes the call on every attached window.
    template <class... P, class... A>
    void NotifyAll(void (DocumentObserver::*call)(P...), A&&... args)
    {
        for (DocumentObserver* o : m_Observers)
            (o->*call)(args...);
    }
    const std::vector<DocumentObserver*>& Observers() const { return m_Observers; }

    // The calls both documents make on their windows, by name.
    void UpdateAllViews() { NotifyAll(&DocumentObserver::OnUpdateAllViews); }
    void RedrawViews() { NotifyAll(&DocumentObserver::OnRedrawViews); }
    // The grid views are updated (the hint is passed on), then the tree's
    // table icons.
    void RefreshGrids(int hint)
    {
        NotifyAll(&DocumentObserver::OnRefreshGrids, hint);
        NotifyAll(&DocumentObserver::OnRefreshTableIcons);
    }
    void RefreshDesignViews() { NotifyAll(&DocumentObserver::OnRefreshDesignViews); }
    void CloseDesignWindow() { NotifyAll(&DocumentObserver::OnCloseDesignWindow); }
    void RebuildDesignLists() { NotifyAll(&DocumentObserver::OnRebuildDesignLists); }
    // The tree rebuilds its output-load items and marks the current one.
    void RefreshOutputLoadTree(int current) { NotifyAll(&DocumentObserver::OnRefreshOutputLoads, current); }
    void UpdateTreeItemStates() { NotifyAll(&DocumentObserver::OnRefreshTreeItemStates); }
    void FillFrameCombo(int select) { NotifyAll(&DocumentObserver::OnRefreshFrameCombo, select); }
    // The toolbar's section box lists the sections again with the item of
    // the index selected (negative: its previous selection). While a
    // SectionBoxBatch is open the refills asked for become one, made when
    // the last batch ends, with the last index asked for that was not
    // negative (or -1): a command that adds or removes sections one by one
    // lists them once, not once a section.
    void RefillSectionBox(int index)
    {
        if (m_nSectionBoxHolds == 0) {
            NotifyAll(&DocumentObserver::OnRefreshSectionCombo, index);
            return;
        }
        m_bSectionBoxPending = true;
        if (index >= 0)
            m_nSectionBoxIndex = index;
    }
    // The tree selects the item of a data table; TRUE when a window found it.
    BOOL SelectTableItem(int gridKind)
    {
        BOOL found = FALSE;
        for (DocumentObserver* o : m_Observers)
            found = o->OnSelectTableItem(gridKind) || found;
        return found;
    }
    // The frame's save-as (the first window that answers); true when the
    // document was saved under a new name.
    bool AskSaveAs()
    {
        for (DocumentObserver* o : m_Observers)
            if (o->SaveDocumentAs())
                return true;
        return false;
    }

private:
    friend class SectionBoxBatch;
    void HoldSectionBox() { ++m_nSectionBoxHolds; }
    void ReleaseSectionBox()
    {
        if (--m_nSectionBoxHolds > 0 || !m_bSectionBoxPending)
            return;
        const int index = m_nSectionBoxIndex;
        m_bSectionBoxPending = false;
        m_nSectionBoxIndex = -1;
        NotifyAll(&DocumentObserver::OnRefreshSectionCombo, index);
    }

    std::vector<DocumentObserver*> m_Observers;
    int m_nSectionBoxHolds = 0;
    bool m_bSectionBoxPending = false;
    int m_nSectionBoxIndex = -1;
};

// The attached windows of a document that keeps them (ObservedDocument),
// null for one that does not.
template <class Doc>
ObservedDocument* ObserversOf(Doc& doc)
{
    if constexpr (std::is_base_of_v<ObservedDocument, Doc>)
        return &doc;
    else
        return nullptr;
}

// Holds the document's section box from its making until End (or its end):
// the refills asked for meanwhile become one (ObservedDocument::RefillSectionBox).
// Batches nest. A null document holds nothing.
class SectionBoxBatch {
public:
    explicit SectionBoxBatch(ObservedDocument* doc) : m_doc(doc)
    {
        if (m_doc)
            m_doc->HoldSectionBox();
    }
    explicit SectionBoxBatch(ObservedDocument& doc) : SectionBoxBatch(&doc) {}
    ~SectionBoxBatch() { End(); }
    SectionBoxBatch(const SectionBoxBatch&) = delete;
    SectionBoxBatch& operator=(const SectionBoxBatch&) = delete;
    void End()
    {
        if (ObservedDocument* doc = std::exchange(m_doc, nullptr))
            doc->ReleaseSectionBox();
    }

private:
    ObservedDocument* m_doc;
};
