// The grid services that open a record's dialog through the hooks the
// program installs: the row edit of each table and the "0:新規" choice of the
// member, section and wall tables. The dialogs here are stand-ins that record
// their calls and answer as told.
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv2/document/RecordDialogs.h"

#include <utility>
#include <vector>

using namespace zuv2;

namespace {

class RecordDialogHooks : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        RecordDialogs dialogs;
        dialogs.editRow = [this](CZUV2Doc&, int kind, int row) {
            if (kind != CZUV2Doc::kGridNodes && kind != CZUV2Doc::kGridSections)
                return -1;
            rowEdits.emplace_back(kind, row);
            return rowAnswer;
        };
        dialogs.hasRowEditor = [](int kind) { return kind == CZUV2Doc::kGridNodes || kind == CZUV2Doc::kGridSections; };
        dialogs.addMate = [this](CZUV2Doc& d, DocumentEdit& edit) {
            if (!confirmNew)
                return -1;
            CMate m(L"新材料", 0, 0, 0.0);
            edit.Add(m, -1);
            return d.GetRecordCount<CMate>() - 1;
        };
        dialogs.addSect = [this](CZUV2Doc& d, DocumentEdit& edit) {
            if (!confirmNew)
                return -1;
            CSect s;
            s.SetName(L"新断面");
            edit.Add(s, -1);
            return d.GetRecordCount<CSect>() - 1;
        };
        SetRecordDialogs(std::move(dialogs));
    }
    void TearDown() override { SetRecordDialogs(RecordDialogs()); }

    std::vector<std::pair<int, int>> rowEdits;
    int rowAnswer = 1;
    bool confirmNew = true;
    ScriptedMessageBoxes boxes;
};

} // namespace

TEST_F(RecordDialogHooks, RowEditOpensTheTablesDialogOrSaysItHasNone)
{
    Frame(2);
    struct Case {
        int kind;
        int row;
        bool can;
        bool opens;
        bool refused;
    } cases[] = {
        {CZUV2Doc::kGridNodes, 1, true, true, false},
        {CZUV2Doc::kGridNodes, 2, true, false, false},  // past the table
        {CZUV2Doc::kGridNodes, -1, true, false, false}, // no row
        {CZUV2Doc::kGridMembers, 0, false, false, false},
        {CZUV2Doc::kGridHinjis, 0, true, false, true},
        {CZUV2Doc::kGridStresses, 0, true, false, true},
        {CZUV2Doc::kGridMemberDesign, 0, true, false, true},
        {CZUV2Doc::kGridNone, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " row " << c.row);
        rowEdits.clear();
        boxes.Clear();
        doc.m_GridKind = c.kind;
        EXPECT_EQ(doc.CanEditGridRow(), c.can);
        EXPECT_EQ(doc.EditGridRow(c.row), c.opens);
        EXPECT_EQ(rowEdits.size(), c.opens ? 1u : 0u);
        if (c.opens)
            EXPECT_EQ(rowEdits[0], std::make_pair(c.kind, c.row));
        ASSERT_EQ(boxes.Texts().size(), c.refused ? 1u : 0u);
        if (c.refused)
            EXPECT_EQ(boxes.Texts()[0], CString(L"このデータはダイアログ編集できません。"));
    }
    // Without the program's dialogs nothing opens and the edit stays grey.
    SetRecordDialogs(RecordDialogs());
    doc.m_GridKind = CZUV2Doc::kGridNodes;
    EXPECT_FALSE(doc.CanEditGridRow());
    EXPECT_FALSE(doc.EditGridRow(0));
}

TEST_F(RecordDialogHooks, SectionRowEditMakesTheFirstSectionCurrentWhateverTheAnswer)
{
    Sect(L"C1");
    Sect(L"G1");
    doc.m_nCurSect = 1;
    doc.m_GridKind = CZUV2Doc::kGridSections;
    rowAnswer = 0;
    EXPECT_FALSE(doc.EditGridRow(1));
    EXPECT_EQ(doc.m_nCurSect, 0);
}

// "0:新規" confirmed adds the record and chooses it in one undo level that
// discards the results; cancelled, it is no change: no level, results kept.
TEST_F(RecordDialogHooks, NewChoiceAddsTheRecordAndChoosesItOrChangesNothing)
{
    struct Case {
        int kind;
        int column;
        bool section; // a new section, else a new material
    } cases[] = {
        {CZUV2Doc::kGridMembers, 3, true},
        {CZUV2Doc::kGridSections, CSect::kColMaterial, false},
        {CZUV2Doc::kGridWalls, CWall::kColMaterial, false},
    };
    const CString choice = LoadResString(strid::kNewMaterialChoice);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        doc.OnNewDocument();
        Frame(3);
        Node(0, 300);
        Node(100, 300);
        Sect(L"C1");
        doc.m_GridKind = c.kind;
        if (c.kind == CZUV2Doc::kGridWalls)
            ASSERT_EQ(doc.AppendGridRow(1), 1);
        const UINT levels = doc.m_nUndoLevel;
        const std::vector<uint8_t> before = TableBytes();
        const int sects = doc.GetRecordCount<CSect>(), mates = doc.GetRecordCount<CMate>();

        confirmNew = false;
        doc.m_bResults = TRUE;
        // Taken as no change: the cell keeps its value.
        EXPECT_EQ(doc.SetGridCellText(0, c.column, choice, 1), 1);
        EXPECT_EQ(doc.m_nUndoLevel, levels);
        EXPECT_TRUE(doc.m_bResults);
        EXPECT_EQ(TableBytes(), before);

        confirmNew = true;
        EXPECT_EQ(doc.SetGridCellText(0, c.column, choice, 1), 1);
        EXPECT_FALSE(doc.m_bResults);
        EXPECT_EQ(doc.GetRecordCount<CSect>(), sects + (c.section ? 1 : 0));
        EXPECT_EQ(doc.GetRecordCount<CMate>(), mates + (c.section ? 0 : 1));
        CString cell;
        doc.GetGridCellText(0, c.column, cell);
        EXPECT_TRUE(cell.Left(2) == CString::Formatted(L"%i:", c.section ? sects + 1 : mates + 1)) << cell.ToUtf8();
        // One level takes the record and the choice back.
        doc.OnEditUndo();
        EXPECT_EQ(TableBytes(), before);
        EXPECT_EQ(doc.m_nUndoLevel, levels);
    }
}
