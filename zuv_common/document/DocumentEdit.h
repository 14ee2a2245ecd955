// BasicDocumentEdit: one editing command's transaction on a document. It
// opens one undo level when it is made; the command's changes go through it
// (Modify snapshots a record before it changes, Add and Remove use the
// table's add and delete operations, Record keeps a field's value) or
// through the document's own operations, which record into the open level.
// It collects what must be brought up to date and whether the results are
// discarded; Commit does that once. An edit destroyed without Commit (the
// command failed, was cancelled or threw) takes everything back: the
// records of its level are undone newest first and deleted, the level is
// closed again with the redo history and the oldest level it dropped, and
// the modified flag is as before. The toolbar's section box that the
// edit's changes ask to be refilled is refilled once, when the edit is
// committed or taken back (SectionBoxBatch).
//
// What an edit brings up to date follows from the records it changes: every
// step made on the document while the edit lasts, recorded or not
// (recording suspended), asks for what the same step asks for when it is
// undone or redone, and the commit does that with what the command asked
// for itself (StepRefreshScope). So no command leaves a window that shows a
// table beyond the grid behind that table.
//
// The document (EditableDocument) is an UndoDocument with its tables in
// DocumentTables and
//   ClearResults()                 discards the results (marks the document
//                                  modified, closes the design window); TRUE
//                                  when there were any
//   SetModifiedFlag(BOOL), IsModified()
//   RefreshAfterEdit(refresh, resultsDiscarded)
//                                  does what a committed edit asked for, in
//                                  the document's order (EditRefresh bits)
//   RefreshOfUndoStep(code, index) the EditRefresh bits that a step with
//                                  the code and index asks for, made, undone
//                                  or redone, by what it changes
//                                  (RecordTraits' kUndoRefresh)
//   RefreshAfterTakeBack(refresh)  brings the windows and the derived data up
//                                  to date after an edit was taken back, with
//                                  what its records asked for
#pragma once

#include "zuv_common/document/EditRefresh.h"
#include "zuv_common/document/RecordTable.h"
#include "zuv_common/document/Undo.h"
#include "zuv_common/text/CellText.h"

#include <cstddef>
#include <utility>

// Whether the change makes the analysis results invalid.
enum class EditResults { Kept, Discarded };

template <class Doc>
concept EditableDocument =
    UndoDocument<Doc> && requires(Doc& doc, unsigned refresh, bool discarded, int code, int index) {
        doc.ClearResults();
        doc.SetModifiedFlag(TRUE);
        doc.IsModified();
        doc.RefreshAfterEdit(refresh, discarded);
        { doc.RefreshOfUndoStep(code, index) } -> std::convertible_to<unsigned>;
        doc.RefreshAfterTakeBack(refresh);
    };

// Discards the results (all views are updated when there were any) or
// marks the document modified, then brings up to date what was asked for.
template <class Doc>
void CommitChange(Doc& doc, unsigned refresh, bool discard)
{
    if (discard) {
        if (doc.ClearResults())
            refresh |= kRefreshAllViews;
    } else {
        doc.SetModifiedFlag(TRUE);
    }
    doc.RefreshAfterEdit(refresh, discard);
}

template <class Doc>
class BasicDocumentEdit {
public:
    // Records into the level its caller opened instead of a new one; taken
    // back, it undoes only its own records.
    struct InOpenLevel {};
    // Opens its level and records also while the document's recording is
    // suspended (a run that prepares the model records what the user may
    // want to take back).
    struct RecordingAlways {};

    // Opens a new undo level (none while the document's recording is
    // suspended: the edit then records nothing).
    explicit BasicDocumentEdit(Doc& doc, EditResults results = EditResults::Kept)
        : m_doc(doc), m_bDiscard(results == EditResults::Discarded), m_bWasModified(doc.IsModified() != FALSE)
    {
        m_opened = undo::OpenLevel(doc);
        m_first = doc.UndoRecords().size();
    }
    BasicDocumentEdit(Doc& doc, InOpenLevel)
        : m_doc(doc), m_bWasModified(doc.IsModified() != FALSE), m_first(doc.UndoRecords().size())
    {
    }
    BasicDocumentEdit(Doc& doc, EditResults results, RecordingAlways)
        : m_doc(doc), m_bDiscard(results == EditResults::Discarded), m_bWasModified(doc.IsModified() != FALSE),
          m_bAlways(true)
    {
        Recording on(*this);
        m_opened = undo::OpenLevel(doc);
        m_first = doc.UndoRecords().size();
    }
    ~BasicDocumentEdit()
    {
        if (!m_bDone)
            TakeBack();
    }
    BasicDocumentEdit(const BasicDocumentEdit&) = delete;
    BasicDocumentEdit& operator=(const BasicDocumentEdit&) = delete;

    // Records the record of a counted table as it is now (its change code)
    // and gives it for the change; null when there is no such record.
    template <class T>
    T* Modify(int index)
    {
        Recording on(*this);
        m_doc.template RecordChange<T>(index);
        return m_doc.template PeekRecord<T>(index);
    }
    // Inserts a copy of the template with the table's add operation (a
    // negative index appends).
    template <class T>
    T* Add(const T& tmpl, int index = -1)
    {
        Recording on(*this);
        return RecordTraits<T>::Add(m_doc, tmpl, index);
    }
    // Deletes the record with the table's delete operation, with what goes
    // with it; 0 when nothing was deleted.
    template <class T>
    int Remove(int index)
    {
        Recording on(*this);
        return RecordTraits<T>::Delete(m_doc, index);
    }
    // The place of the next record. A change recorded with RecordChangeAt
    // and this place is taken back after everything recorded since.
    size_t Mark() const { return m_doc.UndoRecords().size(); }
    // Records the record of a counted table as it was before a change (its
    // change code) at a place from Mark: a record that is changed first and
    // recorded only when it did change.
    template <class T>
    void RecordChangeAt(size_t mark, const T& before, int index)
    {
        RecordAt(mark, RecordTraits<T>::kUndoKind + kUndoChangeOffset, before, index);
    }
    // Records a value with the code of its undo step at a place from Mark.
    template <class V>
    void RecordAt(size_t mark, int code, const V& before, int index)
    {
        Recording on(*this);
        undo::InsertValue(m_doc, mark, code, before, index);
    }
    // Records a field's value before its change with the code of its undo step.
    template <class V>
    void Record(int code, const V& before, int index)
    {
        Recording on(*this);
        undo::AppendValue(m_doc, code, before, index);
    }

    // Asks for EditRefresh bits to be brought up to date at the commit.
    void Refresh(unsigned what) { m_nRefresh |= what; }
    // The results are discarded at the commit.
    void DiscardResults() { m_bDiscard = true; }
    bool DiscardsResults() const { return m_bDiscard; }
    unsigned GetRefresh() const { return m_nRefresh; }

    // Discards the results (all views are updated when there were any) or
    // marks the document modified, then brings up to date what was asked
    // for. Once; the edit is then kept.
    void Commit()
    {
        if (m_bDone)
            return;
        m_bDone = true;
        m_sectionBox.End();
        CommitChange(m_doc, m_nRefresh | m_steps.End(), m_bDiscard);
    }

    // The level the edit opened; -1 when it opened none (recording was
    // suspended, or it records into its caller's level).
    int Level() const { return m_opened.level; }

private:
    // Lifts the suspension of recording for one operation of an edit that
    // records always.
    class Recording {
    public:
        explicit Recording(BasicDocumentEdit& edit) : m_doc(edit.m_doc), m_bActive(edit.m_bAlways)
        {
            if (m_bActive) {
                m_previous = m_doc.m_bUndoSuspended;
                m_doc.m_bUndoSuspended = FALSE;
            }
        }
        ~Recording()
        {
            if (m_bActive)
                m_doc.m_bUndoSuspended = m_previous;
        }
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;

    private:
        Doc& m_doc;
        bool m_bActive;
        BOOL m_previous = FALSE;
    };

    void TakeBack()
    {
        m_bDone = true;
        unsigned refresh = kRefreshNothing;
        const size_t undone = undo::TakeBackRecords(m_doc, m_first, [&](const undo::RecordOf<Doc>& u) {
            refresh |= m_doc.RefreshOfUndoStep(u.m_nCode, u.m_nIndex);
        });
        undo::CloseOpenedLevel(m_doc, std::move(m_opened));
        m_doc.SetModifiedFlag(m_bWasModified ? TRUE : FALSE);
        m_sectionBox.End();
        // Steps made while recording was suspended stay; what they ask for
        // is done all the same.
        refresh |= m_steps.End();
        if (undone > 0 || refresh != kRefreshNothing)
            m_doc.RefreshAfterTakeBack(refresh);
    }

    Doc& m_doc;
    bool m_bDiscard = false;
    bool m_bWasModified = false;
    bool m_bAlways = false;
    bool m_bDone = false;
    unsigned m_nRefresh = kRefreshNothing;
    undo::OpenedLevel<Doc> m_opened;
    size_t m_first = 0;
    SectionBoxBatch m_sectionBox{ObserversOf(m_doc)};
    StepRefreshScope<Doc> m_steps{m_doc};
};

// A change of the document's settings that are kept outside the undo
// history (the options sheet, the page setup, the data title, the frame
// names, the design conditions): it opens no undo level and records
// nothing, so that Undo and Redo keep the steps they had. Commit discards
// the results when asked (a calculation option changed) or marks the
// document modified, and brings up to date what was asked for. Such a
// setting changes what the windows show or print, so Commit always updates
// every view and the design-check views: the screen and a print preview
// that runs show it as a print job made now prints it.
template <class Doc>
class BasicSettingsEdit {
public:
    explicit BasicSettingsEdit(Doc& doc) : m_doc(doc) {}

    void Refresh(unsigned what) { m_nRefresh |= what; }
    void DiscardResults() { m_bDiscard = true; }
    bool DiscardsResults() const { return m_bDiscard; }
    void Commit() { CommitChange(m_doc, m_nRefresh | kRefreshAllViews | kRefreshDesignViews, m_bDiscard); }

private:
    Doc& m_doc;
    bool m_bDiscard = false;
    unsigned m_nRefresh = kRefreshNothing;
};

// The undo command (the newest level taken back) and the redo command (the
// next level done again): the results are discarded before each record is
// applied, and once the level is applied the document brings up to date
// what its records ask for, as the forward edits of the same steps do
// (RefreshOfUndoStep), through RefreshAfterUndoRedo(refresh). Nothing
// happens without such a level.
enum class UndoCommand { Undo, Redo };

template <class Doc>
void RunUndoCommand(Doc& doc, UndoCommand command)
{
    unsigned refresh = kRefreshNothing;
    const auto each = [&](const undo::RecordOf<Doc>& u) {
        doc.ClearResults();
        refresh |= doc.RefreshOfUndoStep(u.m_nCode, u.m_nIndex);
    };
    StepRefreshScope<Doc> steps(doc);
    const bool applied = command == UndoCommand::Redo ? undo::RedoLevel(doc, each) : undo::UndoLevel(doc, each);
    // Records put back into their tables or taken out ask for the same.
    refresh |= steps.End();
    if (applied)
        doc.RefreshAfterUndoRedo(refresh);
}

// Does what a committed edit asked for, in the order both documents keep:
// the design window closed (discarding the results has closed it already),
// the storey share factors of the results kept, the extents
// (updateExtents), the member-length graph, the frame combo, the
// output-load items of the tree, the tree's item states, the grids with the
// tree's table icons, all views, a redraw, and the design window's lists
// with its views. The
// document has the calls of ObservedDocument, RefreshGrids(int),
// BuildMemberLengthGraph(), RecomputeStoreyShareFactors(), m_bResults and
// m_ViewPos.m_nOutputLoad.
template <class Doc, class UpdateExtents>
void RefreshAfterCommit(Doc& doc, unsigned refresh, bool resultsDiscarded, UpdateExtents&& updateExtents)
{
    if ((refresh & kRefreshCloseDesignWindow) != 0 && !resultsDiscarded)
        doc.CloseDesignWindow();
    // The committed edit's level is still the current one: the factors
    // that change are recorded into it.
    if ((refresh & kRefreshStoreys) != 0 && !resultsDiscarded && doc.m_bResults)
        doc.RecomputeStoreyShareFactors();
    if ((refresh & kRefreshExtents) != 0)
        updateExtents();
    if ((refresh & kRefreshMemberGraph) != 0)
        doc.BuildMemberLengthGraph();
    if ((refresh & kRefreshFrameCombo) != 0)
        doc.FillFrameCombo(-1);
    if ((refresh & kRefreshOutputLoadTree) != 0)
        doc.RefreshOutputLoadTree(doc.m_ViewPos.m_nOutputLoad);
    if ((refresh & kRefreshTreeItems) != 0)
        doc.UpdateTreeItemStates();
    // Rows put into a table or taken out: the grids and the tree's table
    // icons show them, once (updating every view updates them too).
    if ((refresh & kRefreshGrids) != 0 ||
        ((refresh & kRefreshTableRows) != 0 && (refresh & kRefreshAllViews) == 0))
        doc.RefreshGrids(0);
    if ((refresh & kRefreshAllViews) != 0)
        doc.UpdateAllViews();
    if ((refresh & kRefreshRedraw) != 0)
        doc.RedrawViews();
    // The lists first, so that the refreshed sheets show what they hold.
    if ((refresh & kRefreshDesignViews) != 0) {
        doc.RebuildDesignLists();
        doc.RefreshDesignViews();
    }
}

// What a record's answer to a cell edit asks of the edit: the results
// discarded (all views updated when there are any, else a redraw), a redraw
// with the design-check views, or the design window closed and a redraw.
template <class Doc>
void ReactToCellChange(BasicDocumentEdit<Doc>& edit, CellChange change, bool hasResults)
{
    switch (change) {
    case CellChange::ResultsDiscarded:
        edit.DiscardResults();
        if (!hasResults)
            edit.Refresh(kRefreshRedraw);
        break;
    case CellChange::ResultsKept: edit.Refresh(kRefreshRedraw | kRefreshDesignViews); break;
    case CellChange::CloseDesignWindow: edit.Refresh(kRefreshCloseDesignWindow | kRefreshRedraw); break;
    case CellChange::Unchanged: break;
    }
}

// Opens an undo level outside an edit: with discardResults the results are
// discarded (all views updated when there were any), else the document is
// marked modified. The level; -1 while recording is suspended (nothing
// happens then).
template <class Doc>
int OpenUndoLevel(Doc& doc, int discardResults)
{
    if (doc.m_bUndoSuspended)
        return -1;
    if (discardResults) {
        if (doc.ClearResults())
            doc.UpdateAllViews();
    } else {
        doc.SetModifiedFlag(TRUE);
    }
    // The records the opening drops (the redo history, or the oldest level
    // when there would be one too many) are deleted with it.
    return undo::OpenLevel(doc).level;
}
