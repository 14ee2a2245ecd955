#include "zuv_common/document/GridTable.h"

namespace {

// The edits one by one: a new undo level until one is taken, then joining it.
class LevelJoiningBatch final : public GridEditBatch {
public:
    explicit LevelJoiningBatch(GridTable& table) : m_table(table) {}
    int AppendRow() override { return Taken(m_table.AppendGridRow(m_bOpened ? 0 : 1)); }
    int SetCellText(int row, int column, const CString& text) override
    {
        return Taken(m_table.SetGridCellText(row, column, text, m_bOpened ? 0 : 1));
    }
    void Commit() override {}

private:
    int Taken(int answer)
    {
        if (answer != 0)
            m_bOpened = true;
        return answer;
    }
    GridTable& m_table;
    bool m_bOpened = false;
};

} // namespace

std::unique_ptr<GridEditBatch> GridTable::BeginGridEditBatch() { return std::make_unique<LevelJoiningBatch>(*this); }
