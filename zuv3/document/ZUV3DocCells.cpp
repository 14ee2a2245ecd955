// The document's side of a cell edit: the record parses and stores the text
// and reports what changed; the document places loads and keeps undo steps,
// and the edit refreshes the windows when it is committed.
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Services.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/TLoad.h"
#include "zuv_common/records/DLenb.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Hinji.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv3/resources/strings/LoadsIds.h"

#include <algorithm>

namespace {

// The record's SetCellText, with the model for the records that look up
// other records.
template <class T>
CellChange SetRecordCellText(T& record, CZUV3Doc& doc, int column, const CString& text)
{
    // The overload is picked at compile time. Records whose SetCellText takes the document get it,
    // and the others get only column and text.
    if constexpr (requires { record.SetCellText(doc, column, text); })
        return record.SetCellText(doc, column, text);
    else
        return record.SetCellText(column, text);
}

} // namespace

template <class T>
CellChange CZUV3Doc::EditRecordCell(DocumentEdit& edit, int index, int column, const CString& text)
{
    // An index with no record reports Unchanged without recording anything.
    T* record = GetRecord<T>(index);
    if (!record)
        return CellChange::Unchanged;
    // The record as it was, recorded before anything the change records so
    // that undo restores it exactly (no text parsed again) and last.
    const size_t mark = edit.Mark();
    T before;
    CopyForUndo(before, *record);

    // What the kind keeps before the change.
    [[maybe_unused]] MemberLoadParameters previous;
    // Only member loads capture their parameters before the change; for every other kind this
    // branch is compiled out.
    if constexpr (std::is_same_v<T, CMLoad>)
        previous = ParametersOf(*record);

    const CellChange change = SetRecordCellText(*record, *this, column, text);
    // On Unchanged the mark is discarded unused, and no undo or reaction follows.
    if (change == CellChange::Unchanged)
        return change;
    edit.RecordChangeAt(mark, before, index);

    // What the kind's change asks for.
    if constexpr (std::is_same_v<T, CNode>) {
        // For a node, columns 1 to 3 re-resolve load paths, and columns 14 to 16 change the frame
        // of one axis.
        if (column >= 1 && column <= 3) {
            ResolveLoadPaths();
        } else if (column >= 14 && column <= 16) {
            // The axis is column - 14, so column 16 gives axis 2.
            const int axis = column - 14;
            // The highest frame of an axis only grows here; an edit that lowers a frame leaves
            // m_MaxFrame as it was.
            m_MaxFrame[axis] = std::max(m_MaxFrame[axis], record->m_byFrame[axis]);
            edit.Refresh(kRefreshFrameCombo);
            // The Z frames are the storeys.
            if (axis == 2)
                edit.Refresh(kRefreshStoreys);
        }
    } else if constexpr (std::is_same_v<T, CMLoad>) {
        // Column 4 also records the member load's previous parameters as a separate undo step.
        if (column == 4)
            edit.Record(kUndoMemberLoadParameters, previous, index);
        // A load that cannot be placed shows a message, but the cell change stays recorded.
        if (column >= 1 && column <= 11 && !record->PlaceAfterEdit(*this))
            AfxMessageBox(strid::kMemberLoadUnplaced, MB_OK);
    } else if constexpr (std::is_same_v<T, CSlab>) {
        if (column == 1)
            edit.Refresh(kRefreshAllViews);
    }

    ReactToCellChange(edit, change);
    return change;
}

void CZUV3Doc::ReactToCellChange(DocumentEdit& edit, CellChange change)
{
    ::ReactToCellChange(edit, change, m_bResults != FALSE);
}

template <class T>
CellChange CZUV3Doc::EditRecordCell(int index, int column, const CString& text)
{
    // The edit joins the undo level already open and is committed only when the cell changed.
    DocumentEdit edit(*this, DocumentEdit::InOpenLevel{});
    const CellChange change = EditRecordCell<T>(edit, index, column, text);
    if (change != CellChange::Unchanged)
        edit.Commit();
    return change;
}

// Every counted table takes cell edits.
template CellChange CZUV3Doc::EditRecordCell<CNode>(DocumentEdit&, int, int, const CString&);
// The template is defined only in this file, so each kind must be instantiated here for both
// overloads. A call with any other kind from another file would fail to link.
template CellChange CZUV3Doc::EditRecordCell<CNode>(int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CMemb>(DocumentEdit&, int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CMemb>(int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CSect>(DocumentEdit&, int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CSect>(int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CMate>(DocumentEdit&, int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CMate>(int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CSprg>(DocumentEdit&, int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CSprg>(int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CWall>(DocumentEdit&, int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CWall>(int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CComb>(DocumentEdit&, int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CComb>(int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CSlab>(DocumentEdit&, int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CSlab>(int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CGroup>(DocumentEdit&, int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CGroup>(int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CNDisp>(DocumentEdit&, int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CNDisp>(int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CHinji>(DocumentEdit&, int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CHinji>(int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CDLenb>(DocumentEdit&, int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CDLenb>(int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CNLoad>(DocumentEdit&, int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CNLoad>(int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CMLoad>(DocumentEdit&, int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CMLoad>(int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CTLoad>(DocumentEdit&, int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CTLoad>(int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CGLoad>(DocumentEdit&, int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CGLoad>(int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CSLoad>(DocumentEdit&, int, int, const CString&);
template CellChange CZUV3Doc::EditRecordCell<CSLoad>(int, int, const CString&);
