// A batch of grid edits (a paste) as one edit of the document.
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/ZUV3Doc.h"

namespace {

class DocumentGridBatch final : public GridEditBatch {
public:
    explicit DocumentGridBatch(CZUV3Doc& doc) : m_doc(doc), m_edit(doc) {}
    // What was done stays, as one step, also when the caller stopped early.
    ~DocumentGridBatch() override { DocumentGridBatch::Commit(); }
    DocumentGridBatch(const DocumentGridBatch&) = delete;
    DocumentGridBatch& operator=(const DocumentGridBatch&) = delete;

    int AppendRow() override
    {
        if (!m_doc.AppendGridRow(m_edit))
            return 0;
        m_bChanged = true;
        return 1;
    }
    int SetCellText(int row, int column, const CString& text) override
    {
        const std::optional<CellChange> change = m_doc.SetGridCellText(m_edit, row, column, text);
        if (!change)
            return 0;
        if (*change != CellChange::Unchanged)
            m_bChanged = true;
        return 1;
    }
    // A batch that changed nothing leaves no undo step (its level is closed
    // again when the edit goes).
    void Commit() override
    {
        if (!m_bChanged)
            return;
        m_edit.Refresh(kRefreshMemberGraph | kRefreshAllViews);
        m_edit.Commit();
    }

private:
    CZUV3Doc& m_doc;
    DocumentEdit m_edit;
    bool m_bChanged = false;
};

} // namespace

std::unique_ptr<GridEditBatch> CZUV3Doc::BeginGridEditBatch() { return std::make_unique<DocumentGridBatch>(*this); }
