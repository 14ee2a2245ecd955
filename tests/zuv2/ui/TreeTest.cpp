// The plane program's tree pane over a new plane document, driven headless:
// its groups and tables, the display switches and diagram kinds writing the
// document's display values, the table icons following the rows, the table
// items handing their table to the grid, and the output load cases (in the
// running program also through undo and redo of their changes).
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/View.h"
#include "tests/framework/ui/TreeItemQueries.h"
#include "tests/support/TestFolder.h"
#include "tests/zuv2/ui/HeadlessPlaneProgram.h"
#include "tests/zuv_ui/OutputLoadTreeUndo.h"
#include "zuv2/model/Comb.h"
#include "zuv2/ui/PlaneDialogTemplates.h"
#include "zuv2/model/ViewPos.h"
#include "zuv2/ui/TView.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using zuv2::CTView;
using zuv2::CZUV2Doc;

// What the document asks of its windows besides the tree.
struct TreeCallCounter : DocumentObserver {
    int redraws = 0;
    std::vector<int> gridRefreshes;
    void OnRedrawViews() override { ++redraws; }
    void OnRefreshGrids(int hint) override { gridRefreshes.push_back(hint); }
};

class PlaneTreeTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        ASSERT_TRUE(parent.Create(L"", 0, CRect(0, 0, 240, 900), nullptr, 0));
        // The grid's side of a table chosen, as the program's document
        // target does it.
        owned = std::make_unique<CTView>(doc, [this](int kind, int hint) {
            chosen.emplace_back(kind, hint);
            doc.m_GridKind = kind;
            doc.SelectTableItem(kind);
            doc.RefreshGrids(hint);
        });
        tree = owned.get();
        CCreateContext context;
        context.m_pCurrentDoc = &target;
        ASSERT_TRUE(tree->Create(&parent, 1, CRect(0, 0, 240, 900), &context));
        doc.AddObserver(&calls);
        doc.UpdateTreeItemStates();
    }
    void TearDown() override
    {
        doc.RemoveObserver(&calls);
        parent.DestroyWindow();
        DocumentFixture::TearDown();
    }
    HTREEITEM Item(const wchar_t* text) const { return VisibleTreeItem(*tree, text); }
    int Image(HTREEITEM item) const { return TreeItemImage(*tree, item); }
    std::vector<int> ChildImages(HTREEITEM parent) const { return TreeChildImages(*tree, parent); }
    std::vector<std::string> ChildTexts(HTREEITEM parent) const { return TreeChildTexts(*tree, parent); }
    void Click(HTREEITEM item) { ASSERT_TRUE(ui.ClickTreeItem(*tree, item)); }
    // A row appended to a table through the grid's command.
    void AppendRow(int table)
    {
        doc.m_GridKind = table;
        ASSERT_NE(doc.AppendGridRow(1), 0) << table;
    }

    HeadlessBackend ui;
    CDocument target;
    CWnd parent;
    std::unique_ptr<CTView> owned; // destroyed after its parent window
    CTView* tree = nullptr;
    TreeCallCounter calls;
    std::vector<std::pair<int, int>> chosen; // setGridKind's calls
};

TEST_F(PlaneTreeTest, HoldsThePlaneTablesNumberedThroughTheirGroups)
{
    std::vector<std::string> roots;
    for (HTREEITEM r = tree->GetRootItem(); r; r = tree->GetNextSiblingItem(r)) {
        roots.push_back(tree->GetItemText(r).ToUtf8());
        EXPECT_EQ(Image(r), CTView::kGroup);
        EXPECT_EQ(static_cast<intptr_t>(tree->GetItemData(r)), -1);
        EXPECT_TRUE(tree->GetItemState(r, TVIS_EXPANDED));
    }
    EXPECT_EQ(roots, (std::vector<std::string>{"出力荷重", "フレーム画面", "架構データ", "計算結果", "設計データ"}));
    EXPECT_EQ(ChildTexts(Item(L"フレーム画面")),
              (std::vector<std::string>{"架構図", "荷重図", "変位図", "応力図", "反力図", "断面検定情報"}));
    EXPECT_EQ(ChildTexts(Item(L"応力図")),
              (std::vector<std::string>{"Ｎ値", "Ｑ値", "Ｍ値", "Ｎ図", "Ｑ図", "Ｍ図", "なし"}));

    EXPECT_EQ(ChildTexts(Item(L"架構データ")),
              (std::vector<std::string>{"節点", "部材", "材料", "断面", "バネ", "壁", "同一変位", "拘束変更",
                                        "節点荷重", "部材荷重", "温度荷重", "強制変位", "出力荷重"}));
    EXPECT_EQ(ChildTexts(Item(L"計算結果")), (std::vector<std::string>{"節点変位", "部材応力", "支点反力"}));
    EXPECT_EQ(ChildTexts(Item(L"設計データ")),
              (std::vector<std::string>{"部材定義", "断面定義", "横つなぎ", "直行応力", "部材耐力"}));
    int expected = CTView::kTableData;
    for (const wchar_t* group : {L"架構データ", L"計算結果", L"設計データ"})
        for (HTREEITEM t = tree->GetChildItem(Item(group)); t; t = tree->GetNextSiblingItem(t))
            EXPECT_EQ(tree->GetItemData(t), static_cast<DWORD_PTR>(expected++));
    EXPECT_EQ(expected, CTView::kTableData + 21);
}

TEST_F(PlaneTreeTest, DisplaySwitchesTurnTheirBitOverAndBackKeepingTheOthers)
{
    struct Case {
        const wchar_t* text;
        int word;
        int bit;
    };
    const Case cases[] = {
        {L"架構図", 0, 0}, {L"荷重図", 1, 0}, {L"変位図", 2, 0}, {L"応力図", 3, 0},       {L"Ｎ値", 3, 1},
        {L"Ｑ値", 3, 2},   {L"Ｍ値", 3, 3},   {L"反力図", 4, 0}, {L"断面検定情報", 5, 0},
    };
    for (const Case& k : cases) {
        const std::string name = CString(k.text).ToUtf8();
        int32_t& word = doc.m_ViewPos.m_nGroup[k.word];
        // The other bits of the word belong to the display settings sheet.
        const int32_t start = word | 0x100;
        word = start;
        doc.UpdateTreeItemStates();
        HTREEITEM item = Item(k.text);
        const bool on = (start >> k.bit) & 1;
        ASSERT_EQ(Image(item), on ? CTView::kSwitchOn : CTView::kSwitchOff) << name;
        const int redraws = calls.redraws;
        Click(item);
        EXPECT_EQ(word, start ^ (1 << k.bit)) << name;
        EXPECT_EQ(Image(item), on ? CTView::kSwitchOff : CTView::kSwitchOn) << name;
        EXPECT_GT(calls.redraws, redraws) << name;
        Click(item);
        EXPECT_EQ(word, start) << name;
        EXPECT_EQ(Image(item), on ? CTView::kSwitchOn : CTView::kSwitchOff) << name;
    }
    // "荷重図" of a new document: on, off after a click, on after the next.
    EXPECT_EQ(doc.m_ViewPos.m_nGroup[1] & 1, 1);
    // Space on the caret item acts as a click.
    tree->SelectItem(Item(L"荷重図"));
    tree->SetFocus();
    ui.PressKey(VK_SPACE);
    EXPECT_EQ(doc.m_ViewPos.m_nGroup[1] & 1, 0);
}

TEST_F(PlaneTreeTest, TheDiagramKindsActAsOneGroupOfRadioButtons)
{
    const wchar_t* kinds[] = {L"Ｎ図", L"Ｑ図", L"Ｍ図", L"なし"};
    for (int choice : {1, 3, 0, 2}) {
        Click(Item(kinds[choice]));
        EXPECT_EQ(doc.m_ViewPos.m_nStressComponent, choice);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Image(Item(kinds[k])), k == choice ? CTView::kDiagramOn : CTView::kDiagramOff)
                << "chosen " << choice << " item " << k;
    }
    // The document's value reaches the items.
    doc.m_ViewPos.m_nStressComponent = 3;
    doc.UpdateTreeItemStates();
    EXPECT_EQ(ChildImages(Item(L"応力図")),
              (std::vector<int>{Image(Item(L"Ｎ値")), Image(Item(L"Ｑ値")), Image(Item(L"Ｍ値")), CTView::kDiagramOff,
                                CTView::kDiagramOff, CTView::kDiagramOff, CTView::kDiagramOn}));
}

TEST_F(PlaneTreeTest, ATableItemHandsItsTableToTheGrid)
{
    struct Case {
        DWORD_PTR data;
        int table;
    };
    const Case cases[] = {{1001, 1}, {1012, 12}, {1015, 15}, {1020, 20}, {1000, 0}};
    for (const Case& k : cases) {
        chosen.clear();
        calls.gridRefreshes.clear();
        Click(tree->FindItemByData(k.data));
        EXPECT_EQ(chosen, (std::vector<std::pair<int, int>>{{k.table, 0}})) << k.data;
        EXPECT_EQ(doc.m_GridKind, k.table) << k.data;
        EXPECT_EQ(tree->GetSelectedItem(), tree->FindItemByData(k.data)) << k.data;
        EXPECT_EQ(calls.gridRefreshes, std::vector<int>{0}) << k.data;
    }
    // A table item whose number is no table shows table 0.
    doc.m_GridKind = 5;
    HTREEITEM stray = tree->InsertItem(L"?", CTView::kTableEmpty, CTView::kTableEmpty, Item(L"設計データ"));
    tree->SetItemData(stray, 1030);
    chosen.clear();
    Click(stray);
    ASSERT_FALSE(chosen.empty());
    for (const auto& call : chosen)
        EXPECT_EQ(call, (std::pair<int, int>{0, 0}));
    EXPECT_EQ(tree->GetSelectedItem(), tree->FindItemByData(1000));
    // The document's current table is selected when the tree is brought in
    // line.
    doc.m_GridKind = 19;
    doc.UpdateTreeItemStates();
    EXPECT_EQ(tree->GetSelectedItem(), tree->FindItemByData(1019));
}

TEST_F(PlaneTreeTest, ATableIconShowsRowsFromTheFirstRowAdded)
{
    struct Case {
        int table;
        DWORD_PTR item;
    };
    const Case cases[] = {
        {CZUV2Doc::kGridNodes, 1000}, {CZUV2Doc::kGridNodalLoads, 1008}, {CZUV2Doc::kGridOutputLoads, 1012}};
    for (const Case& k : cases) {
        ASSERT_EQ(doc.GetGridRowCount(k.table), 0) << k.table;
        EXPECT_EQ(Image(tree->FindItemByData(k.item)), CTView::kTableEmpty) << k.table;
        AppendRow(k.table);
        EXPECT_EQ(Image(tree->FindItemByData(k.item)), CTView::kTableFilled) << k.table;
    }
    // The member definitions are the members: still none.
    EXPECT_EQ(Image(tree->FindItemByData(1016)), CTView::kTableEmpty);
    // A collapsed group's tables are neither refreshed nor found.
    HTREEITEM model = Item(L"架構データ");
    tree->Expand(model, TVE_COLLAPSE);
    doc.DeleteContents();
    doc.RefreshGrids(0);
    EXPECT_EQ(tree->GetItemState(model, TVIS_EXPANDED), 0u);
    EXPECT_EQ(Image(tree->GetChildItem(model)), CTView::kTableFilled);
    EXPECT_FALSE(tree->SelectTableItem(CZUV2Doc::kGridNodes));
    EXPECT_TRUE(tree->SelectTableItem(CZUV2Doc::kGridMemberStrengths));
    // Neither Right nor Left opens or closes a group.
    tree->SelectItem(model);
    tree->SetFocus();
    ui.PressKey(VK_RIGHT);
    EXPECT_EQ(tree->GetItemState(model, TVIS_EXPANDED), 0u);
    tree->Expand(model, TVE_EXPAND);
    ui.PressKey(VK_LEFT);
    EXPECT_NE(tree->GetItemState(model, TVIS_EXPANDED), 0u);
}

TEST_F(PlaneTreeTest, OutputLoadCasesFollowTheTableAndOneIsTheCurrentCase)
{
    HTREEITEM loads = Item(L"出力荷重");
    for (int i = 0; i < 3; ++i)
        AppendRow(CZUV2Doc::kGridOutputLoads);
    EXPECT_EQ(ChildTexts(loads), (std::vector<std::string>{"LoadCase", "LoadCase", "LoadCase"}));
    // A name typed into the table reaches its item.
    ASSERT_NE(doc.SetGridCellText(1, 1, L"G+E", 1), 0);
    EXPECT_EQ(ChildTexts(loads), (std::vector<std::string>{"LoadCase", "G+E", "LoadCase"}));

    const int redraws = calls.redraws;
    Click(tree->GetNextSiblingItem(tree->GetChildItem(loads)));
    EXPECT_EQ(doc.m_ViewPos.m_nOutputLoad, 1);
    EXPECT_EQ(ChildImages(loads), (std::vector<int>{0, 1, 0}));
    EXPECT_GT(calls.redraws, redraws);
    // Marking writes nothing; an index without a case marks none.
    EXPECT_TRUE(tree->MarkOutputLoad(2));
    EXPECT_EQ(doc.m_ViewPos.m_nOutputLoad, 1);
    EXPECT_FALSE(tree->MarkOutputLoad(7));
    EXPECT_EQ(ChildImages(loads), (std::vector<int>{0, 0, 0}));
    // The document's value reaches the items.
    doc.m_ViewPos.m_nOutputLoad = 2;
    doc.UpdateTreeItemStates();
    EXPECT_EQ(ChildImages(loads), (std::vector<int>{0, 0, 1}));
}

TEST_F(PlaneTreeTest, ANewDocumentShowsNoCaseAndTheEmptyNodeTable)
{
    Node(0, 0);
    AppendRow(CZUV2Doc::kGridOutputLoads);
    tree->SelectItem(tree->FindItemByData(1012));
    ASSERT_NE(tree->GetChildItem(Item(L"出力荷重")), nullptr);
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(tree->GetChildItem(Item(L"出力荷重")), nullptr);
    EXPECT_EQ(tree->GetSelectedItem(), tree->FindItemByData(1000));
    for (DWORD_PTR table : {1000, 1012})
        EXPECT_EQ(Image(tree->FindItemByData(table)), CTView::kTableEmpty) << table;
    EXPECT_EQ(Image(Item(L"荷重図")), CTView::kSwitchOn);
}

// The program's own tree over the output-load table in its grid: undo and
// redo of every change to the cases leave it listing the names of the
// table, as the changes themselves do.
class PlaneProgramTreeTest : public HeadlessPlaneProgram {};

TEST_F(PlaneProgramTreeTest, TheOutputLoadItemsFollowTheTableThroughUndoAndRedo)
{
    auto* grid = dynamic_cast<CGridView*>(frame->GridPane());
    auto* tree = dynamic_cast<CTView*>(frame->TreePane());
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(tree, nullptr);
    ExpectOutputLoadTreeFollowsTheTable<zuv2::CComb>(*doc, {ui, *grid, *tree, CZUV2Doc::kGridOutputLoads,
                                                            zuv2::smalldlg::IDD_COMB, zuv2::smalldlg::IDC_COMB_NAME});
}

// F6 and a refused F5 on a new document (saved once, so that F5 asks for no
// file name) each add their output load case, which the tree lists at once.
TEST_F(PlaneProgramTreeTest, TheCaseTheAnalysisCommandsAddIsListedAtOnce)
{
    TestFolder folder;
    doc->SetPathName(folder.Path() + L"empty.zu2");
    auto* tree = dynamic_cast<CTView*>(frame->TreePane());
    auto* grid = dynamic_cast<CGridView*>(frame->GridPane());
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(grid, nullptr);
    ExpectTheAnalysisCommandsListTheirCase<zuv2::CComb>(ui, *frame, *doc, *tree, *grid, CZUV2Doc::kGridOutputLoads,
                                                        "LoadCase0");
}

} // namespace
