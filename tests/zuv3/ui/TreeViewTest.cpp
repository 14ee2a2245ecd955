// The tree pane of the running program, driven headless: the items it is
// built with, clicks and keys writing the document's display values, the
// output load cases (also through undo and redo of their changes), the
// tables it switches the grid to, and its states following the document.
#include "tests/zuv3/ui/UiFixture.h"

#include "tests/support/TestFolder.h"
#include "tests/zuv3/support/ModelBuilder.h"
#include "tests/zuv_ui/OutputLoadTreeUndo.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/ui/TView.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/ui/ZUV3DocTarget.h"

#include <string>
#include <vector>

namespace {

// Counts what the document asks of its windows.
struct CallCounter : DocumentObserver {
    int redraws = 0;
    std::vector<int> gridRefreshes;
    void OnRedrawViews() override { ++redraws; }
    void OnRefreshGrids(int hint) override { gridRefreshes.push_back(hint); }
};

class TreeViewTest : public Zuv3ProgramTest {
protected:
    void SetUp() override
    {
        Zuv3ProgramTest::SetUp();
        Start();
        ASSERT_NE(frame, nullptr);
        tree = dynamic_cast<CTView*>(frame->TreePane());
        ASSERT_NE(tree, nullptr);
        doc->AddObserver(&calls);
    }
    void TearDown() override
    {
        if (doc)
            doc->RemoveObserver(&calls);
        Zuv3ProgramTest::TearDown();
    }
    // The first visible item with the text.
    HTREEITEM Item(const wchar_t* text) const
    {
        for (HTREEITEM i = tree->GetRootItem(); i; i = tree->GetNextVisibleItem(i))
            if (tree->GetItemText(i) == text)
                return i;
        ADD_FAILURE() << "no item " << CString(text).ToUtf8();
        return nullptr;
    }
    int Image(HTREEITEM item) const
    {
        int image = -1, selected = -1;
        tree->GetItemImage(item, image, selected);
        return image;
    }
    std::vector<int> ChildImages(HTREEITEM parent) const
    {
        std::vector<int> images;
        for (HTREEITEM c = tree->GetChildItem(parent); c; c = tree->GetNextSiblingItem(c))
            images.push_back(Image(c));
        return images;
    }
    std::vector<std::string> ChildTexts(HTREEITEM parent) const
    {
        std::vector<std::string> texts;
        for (HTREEITEM c = tree->GetChildItem(parent); c; c = tree->GetNextSiblingItem(c))
            texts.push_back(tree->GetItemText(c).ToUtf8());
        return texts;
    }
    void Click(HTREEITEM item) { ASSERT_TRUE(ui.ClickTreeItem(*tree, item)); }

    CTView* tree = nullptr;
    CallCounter calls;
};

TEST_F(TreeViewTest, TheTreeHoldsTheGroupsSwitchesDiagramKindsAndTablesExpanded)
{
    std::vector<std::string> roots;
    for (HTREEITEM r = tree->GetRootItem(); r; r = tree->GetNextSiblingItem(r)) {
        roots.push_back(tree->GetItemText(r).ToUtf8());
        EXPECT_EQ(Image(r), CTView::kGroup);
        EXPECT_EQ(static_cast<intptr_t>(tree->GetItemData(r)), -1);
        EXPECT_TRUE(tree->GetItemState(r, TVIS_EXPANDED));
    }
    EXPECT_EQ(roots, (std::vector<std::string>{"出力荷重", "フレーム画面", "架構データ", "計算結果", "設計データ"}));

    struct Case {
        const wchar_t* text;
        const wchar_t* parent;
        int data;
        bool diagram;
    };
    const Case switches[] = {
        {L"架構図", L"フレーム画面", 0, false}, {L"荷重図", L"フレーム画面", 10, false},
        {L"変位図", L"フレーム画面", 20, false}, {L"応力図", L"フレーム画面", 30, false},
        {L"Ｎ値", L"応力図", 31, false},        {L"Ｑ値", L"応力図", 32, false},
        {L"Ｍ値", L"応力図", 33, false},        {L"Ｎ図", L"応力図", 35, true},
        {L"Ｑ図", L"応力図", 36, true},         {L"Ｍ図", L"応力図", 37, true},
        {L"なし", L"応力図", 38, true},         {L"反力図", L"フレーム画面", 40, false},
        {L"断面検定情報", L"フレーム画面", 50, false},
    };
    for (const Case& k : switches) {
        HTREEITEM item = Item(k.text);
        EXPECT_EQ(tree->GetItemData(item), static_cast<DWORD_PTR>(k.data)) << CString(k.text).ToUtf8();
        EXPECT_EQ(tree->GetItemText(tree->GetParentItem(item)), CString(k.parent)) << CString(k.text).ToUtf8();
        const int image = Image(item);
        if (k.diagram)
            EXPECT_TRUE(image == CTView::kDiagramOff || image == CTView::kDiagramOn) << CString(k.text).ToUtf8();
        else
            EXPECT_TRUE(image == CTView::kSwitchOff || image == CTView::kSwitchOn) << CString(k.text).ToUtf8();
    }
    EXPECT_TRUE(tree->GetItemState(Item(L"応力図"), TVIS_EXPANDED));

    // The tables, numbered through the three groups.
    const std::vector<std::string> model{"節点",     "部材",     "材料",     "断面",     "バネ",     "壁",
                                         "剛床・同一変位", "拘束変更", "節点荷重", "部材荷重", "温度荷重", "強制変位",
                                         "床　荷重", "床組荷重", "剛床荷重", "出力荷重"};
    EXPECT_EQ(ChildTexts(Item(L"架構データ")), model);
    EXPECT_EQ(ChildTexts(Item(L"計算結果")), (std::vector<std::string>{"節点変位", "部材応力", "支点反力"}));
    EXPECT_EQ(ChildTexts(Item(L"設計データ")), (std::vector<std::string>{"部材定義", "断面定義", "横つなぎ"}));
    int expected = CTView::kTableData;
    for (const wchar_t* group : {L"架構データ", L"計算結果", L"設計データ"})
        for (HTREEITEM t = tree->GetChildItem(Item(group)); t; t = tree->GetNextSiblingItem(t))
            EXPECT_EQ(tree->GetItemData(t), static_cast<DWORD_PTR>(expected++));
    EXPECT_EQ(expected, CTView::kTableData + 22);
    // The first row shows the top.
    EXPECT_EQ(tree->GetFirstVisibleItem(), tree->GetRootItem());
}

TEST_F(TreeViewTest, AClickTurnsADisplaySwitchAndItsBitOverAndBack)
{
    struct Case {
        const wchar_t* text;
        int word;
        int bit;
    };
    const Case cases[] = {
        {L"架構図", 0, 0}, {L"荷重図", 1, 0}, {L"変位図", 2, 0}, {L"応力図", 3, 0}, {L"Ｎ値", 3, 1},
        {L"Ｑ値", 3, 2},   {L"Ｍ値", 3, 3},   {L"反力図", 4, 0}, {L"断面検定情報", 5, 0},
    };
    for (const Case& k : cases) {
        const std::string name = CString(k.text).ToUtf8();
        int32_t& word = doc->m_ViewPos.m_nGroup[k.word];
        // The other bits of the word belong to the display settings sheet.
        word = 0x100;
        doc->UpdateTreeItemStates();
        HTREEITEM item = Item(k.text);
        ASSERT_EQ(Image(item), CTView::kSwitchOff) << name;
        const int redraws = calls.redraws;
        Click(item);
        EXPECT_EQ(word, 0x100 | (1 << k.bit)) << name;
        EXPECT_EQ(Image(item), CTView::kSwitchOn) << name;
        EXPECT_GT(calls.redraws, redraws) << name;
        EXPECT_EQ(frame->GetActiveView(), frame->GraphicPane()) << name;
        Click(item);
        EXPECT_EQ(word, 0x100) << name;
        EXPECT_EQ(Image(item), CTView::kSwitchOff) << name;
    }
}

TEST_F(TreeViewTest, TheDiagramKindsActAsOneGroupOfRadioButtons)
{
    const wchar_t* kinds[] = {L"Ｎ図", L"Ｑ図", L"Ｍ図", L"なし"};
    for (int chosen : {1, 3, 0, 2}) {
        Click(Item(kinds[chosen]));
        EXPECT_EQ(doc->m_ViewPos.m_nStressComponent, chosen);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Image(Item(kinds[k])), k == chosen ? CTView::kDiagramOn : CTView::kDiagramOff)
                << "chosen " << chosen << " item " << k;
    }
    // Space on the caret item acts as a click.
    tree->SelectItem(Item(L"Ｑ図"));
    tree->SetFocus();
    ui.PressKey(VK_SPACE);
    EXPECT_EQ(doc->m_ViewPos.m_nStressComponent, 1);
    EXPECT_EQ(Image(Item(L"Ｑ図")), CTView::kDiagramOn);
}

TEST_F(TreeViewTest, OutputLoadCasesAreListedAndOneIsMarkedAsTheCurrentCase)
{
    {
        DocumentEdit edit(*doc);
        for (const wchar_t* name : {L"G+P", L"G+P+K", L"G+P-K"})
            doc->AddComb(name, 1, 1.0);
        edit.Commit();
    }
    HTREEITEM loads = Item(L"出力荷重");
    EXPECT_EQ(ChildTexts(loads), (std::vector<std::string>{"G+P", "G+P+K", "G+P-K"}));
    // An index past the cases marks none.
    doc->m_ViewPos.m_nOutputLoad = 5;
    doc->UpdateTreeItemStates();
    EXPECT_EQ(ChildImages(loads), (std::vector<int>{0, 0, 0}));

    Click(tree->GetNextSiblingItem(tree->GetChildItem(loads)));
    EXPECT_EQ(doc->m_ViewPos.m_nOutputLoad, 1);
    EXPECT_EQ(ChildImages(loads), (std::vector<int>{0, 1, 0}));

    struct Case {
        const char* call;
        int index;
        bool result; // MarkOutputLoad's answer
        std::vector<int> images;
        int current;
    };
    const Case cases[] = {
        // Marking writes nothing; children after the marked one keep theirs.
        {"mark", 0, true, {1, 1, 0}, 1},
        {"mark", 7, false, {0, 0, 0}, 1},
        {"select", 2, true, {0, 0, 1}, 2},
        // An index without a case unmarks all and leaves the current one.
        {"select", 9, true, {0, 0, 0}, 1},
        {"select", -1, true, {0, 0, 0}, 1},
    };
    for (const Case& k : cases) {
        doc->m_ViewPos.m_nOutputLoad = 1;
        doc->UpdateTreeItemStates();
        const int redraws = calls.redraws;
        if (std::string(k.call) == "mark") {
            EXPECT_EQ(tree->MarkOutputLoad(k.index) != FALSE, k.result) << k.index;
        } else {
            tree->SelectOutputLoad(k.index);
            EXPECT_GT(calls.redraws, redraws) << k.index;
        }
        EXPECT_EQ(ChildImages(loads), k.images) << k.call << " " << k.index;
        EXPECT_EQ(doc->m_ViewPos.m_nOutputLoad, k.current) << k.call << " " << k.index;
    }
    // The document's rebuild keeps the current case marked.
    doc->m_ViewPos.m_nOutputLoad = 0;
    doc->RefreshOutputLoadTree(0);
    EXPECT_EQ(ChildImages(loads), (std::vector<int>{1, 0, 0}));
}

TEST_F(TreeViewTest, ATableItemSwitchesTheGridAndLeavesTheGraphicViewActive)
{
    struct Case {
        DWORD_PTR data;
        int table;
    };
    const Case cases[] = {{1001, 1}, {1015, 15}, {1016, 16}, {1021, 21}, {1000, 0}};
    for (const Case& k : cases) {
        calls.gridRefreshes.clear();
        Click(tree->FindItemByData(k.data));
        EXPECT_EQ(doc->m_GridKind, k.table) << k.data;
        EXPECT_EQ(tree->GetSelectedItem(), tree->FindItemByData(k.data)) << k.data;
        EXPECT_FALSE(calls.gridRefreshes.empty()) << k.data;
        for (int hint : calls.gridRefreshes)
            EXPECT_EQ(hint, 0) << k.data;
        EXPECT_EQ(frame->GetActiveView(), frame->GraphicPane()) << k.data;
    }
    // A table item whose number is no table shows table 0.
    doc->m_GridKind = 5;
    HTREEITEM stray = tree->InsertItem(L"?", CTView::kTableEmpty, CTView::kTableEmpty, Item(L"設計データ"));
    tree->SetItemData(stray, 1030);
    Click(stray);
    EXPECT_EQ(doc->m_GridKind, 0);
    EXPECT_EQ(tree->GetSelectedItem(), tree->FindItemByData(1000));
}

TEST_F(TreeViewTest, SelectTableItemFindsOnlyTheTablesThatHaveAnItem)
{
    struct Case {
        int table;
        bool found;
    };
    const Case cases[] = {{0, true}, {17, true}, {21, true}, {22, false}, {-1, false}, {-1001, false}, {1000, false}};
    for (const Case& k : cases) {
        tree->SelectItem(Item(L"フレーム画面"));
        EXPECT_EQ(tree->SelectTableItem(k.table) != FALSE, k.found) << k.table;
        if (k.found)
            EXPECT_EQ(tree->GetSelectedItem(), tree->FindItemByData(static_cast<DWORD_PTR>(1000 + k.table)));
        else
            EXPECT_EQ(tree->GetSelectedItem(), Item(L"フレーム画面")) << k.table;
    }
    // The document's own call reaches the tree.
    EXPECT_FALSE(doc->SelectTableItem(22));
    EXPECT_TRUE(doc->SelectTableItem(3));
    EXPECT_EQ(tree->GetSelectedItem(), tree->FindItemByData(1003));
}

TEST_F(TreeViewTest, KeysAndDoubleClicksNeitherOpenNorCloseItems)
{
    tree->SetFocus();
    // Space on a table item only redraws.
    tree->SelectItem(tree->FindItemByData(1002));
    const int kind = doc->m_GridKind;
    const int32_t words[2] = {doc->m_ViewPos.m_nGroup[0], doc->m_ViewPos.m_nGroup[3]};
    int redraws = calls.redraws;
    calls.gridRefreshes.clear();
    ui.PressKey(VK_SPACE);
    EXPECT_GT(calls.redraws, redraws);
    EXPECT_EQ(doc->m_GridKind, kind);
    EXPECT_TRUE(calls.gridRefreshes.empty());
    EXPECT_EQ(doc->m_ViewPos.m_nGroup[0], words[0]);
    EXPECT_EQ(doc->m_ViewPos.m_nGroup[3], words[1]);

    // Left and Right never reach the tree: a group stays open, the caret stays.
    for (UINT key : {VK_RIGHT, VK_LEFT}) {
        HTREEITEM group = Item(L"架構データ");
        tree->SelectItem(group);
        ui.PressKey(key);
        EXPECT_TRUE(tree->GetItemState(group, TVIS_EXPANDED)) << key;
        EXPECT_EQ(tree->GetSelectedItem(), group) << key;
    }
    HTREEITEM stress = Item(L"応力図");
    ASSERT_TRUE(ui.ClickTreeItem(*tree, stress, true));
    EXPECT_TRUE(tree->GetItemState(stress, TVIS_EXPANDED));
    ASSERT_TRUE(ui.ClickTreeItem(*tree, Item(L"計算結果"), true));
    EXPECT_TRUE(tree->GetItemState(Item(L"計算結果"), TVIS_EXPANDED));
    // Up and Down still move the caret (onto a table: the grid follows).
    tree->SelectItem(Item(L"計算結果"));
    ui.PressKey(VK_DOWN);
    EXPECT_EQ(doc->m_GridKind, 16);
}

TEST_F(TreeViewTest, TheTreeFollowsTheDocumentThroughChangesAndANewDocument)
{
    // Table icons follow the rows of the tables.
    ModelBuilder model(*doc);
    model.Node(0);
    model.Node(100);
    doc->RefreshGrids(0);
    EXPECT_EQ(Image(tree->FindItemByData(1000)), CTView::kTableFilled);
    EXPECT_EQ(Image(tree->FindItemByData(1001)), CTView::kTableEmpty);
    EXPECT_EQ(Image(tree->FindItemByData(1016)), CTView::kTableEmpty);

    // The document's values reach every item.
    CViewPos& view = doc->m_ViewPos;
    view.m_nGroup[3] = 0b1010; // "Ｎ値" and "Ｍ値", not the stress group
    view.m_nGroup[4] = 1;
    view.m_nStressComponent = 3;
    doc->m_GridKind = 9;
    doc->UpdateTreeItemStates();
    struct Case {
        const wchar_t* text;
        int image;
    };
    const Case after[] = {
        {L"応力図", CTView::kSwitchOff}, {L"Ｎ値", CTView::kSwitchOn},   {L"Ｑ値", CTView::kSwitchOff},
        {L"Ｍ値", CTView::kSwitchOn},    {L"反力図", CTView::kSwitchOn}, {L"なし", CTView::kDiagramOn},
        {L"Ｎ図", CTView::kDiagramOff},
    };
    for (const Case& k : after)
        EXPECT_EQ(Image(Item(k.text)), k.image) << CString(k.text).ToUtf8();
    EXPECT_EQ(tree->GetSelectedItem(), tree->FindItemByData(1009));
    // A click acts on the state it shows: "Ｍ値" goes off.
    Click(Item(L"Ｍ値"));
    EXPECT_EQ(view.m_nGroup[3], 0b0010);

    // A new document: its defaults in the tree, the node table chosen, no
    // output load case left.
    doc->AddComb(L"G", 1, 1.0);
    ASSERT_TRUE(app->GetDocTarget()->NewDocument());
    EXPECT_EQ(doc->m_GridKind, 0);
    EXPECT_EQ(tree->GetSelectedItem(), tree->FindItemByData(1000));
    EXPECT_EQ(tree->GetChildItem(Item(L"出力荷重")), nullptr);
    EXPECT_EQ(Image(tree->FindItemByData(1000)), CTView::kTableEmpty);
    for (const wchar_t* text : {L"架構図", L"荷重図", L"変位図", L"応力図", L"Ｎ値", L"Ｑ値", L"Ｍ値", L"反力図", L"断面検定情報"}) {
        const int data = static_cast<int>(tree->GetItemData(Item(text)));
        const bool on = (doc->m_ViewPos.m_nGroup[data / 10] >> (data % 10)) & 1;
        EXPECT_EQ(Image(Item(text)), on ? CTView::kSwitchOn : CTView::kSwitchOff) << CString(text).ToUtf8();
        EXPECT_EQ(tree->GetCheck(Item(text)) != FALSE, on) << CString(text).ToUtf8();
    }
}

// Undo and redo of every change to the output load cases leave the tree
// listing the names of the table, as the changes themselves do.
TEST_F(TreeViewTest, TheOutputLoadItemsFollowTheTableThroughUndoAndRedo)
{
    auto* grid = dynamic_cast<CGridView*>(frame->GridPane());
    ASSERT_NE(grid, nullptr);
    ExpectOutputLoadTreeFollowsTheTable<CComb>(
        *doc, {ui, *grid, *tree, CZUV3Doc::kGridOutputLoads, zuv3ui::IDD_COMB, zuv3ui::IDC_LOAD_NAME});
}

// F6 and a refused F5 on a new document (saved once, so that F5 asks for no
// file name) each add their output load case, which the tree lists at once.
TEST_F(TreeViewTest, TheCaseTheAnalysisCommandsAddIsListedAtOnce)
{
    TestFolder folder;
    doc->m_bBackup = FALSE;
    doc->SetPathName(folder.Path() + L"empty.zu3");
    auto* grid = dynamic_cast<CGridView*>(frame->GridPane());
    ASSERT_NE(grid, nullptr);
    ExpectTheAnalysisCommandsListTheirCase<CComb>(ui, *frame, *doc, *tree, *grid, CZUV3Doc::kGridOutputLoads,
                                                  "LoadCase1");
}

TEST_F(TreeViewTest, PrintingIsGreyedWhileTheTreeIsTheActiveView)
{
    frame->SetActiveView(tree, FALSE);
    CMenu* file = ui.OpenMenu(*frame, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->GetMenuState(ID_FILE_PRINT, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(ui.ChooseMenuCommand(*frame, ID_FILE_PRINT));
    EXPECT_TRUE(ui.PrintedJobs().empty());
    frame->SetActiveView(static_cast<CView*>(frame->GraphicPane()), FALSE);
    file = ui.OpenMenu(*frame, 0);
    EXPECT_FALSE(file->GetMenuState(ID_FILE_PRINT, MF_BYCOMMAND) & MF_GRAYED);
}

TEST(TreeImagesTest, NineImagesOfSixteenByFifteenTellTheirStatesApart)
{
    CImageList images;
    MakeTreeImages(images);
    ASSERT_EQ(images.GetImageCount(), CTView::kImageCount);
    EXPECT_EQ(images.GetImageSize(), CSize(16, 15));
    EXPECT_EQ(images.GetMaskColor(), RGB(255, 0, 255));
    // Every image draws something, leaves its corner transparent and
    // differs from every other.
    for (int i = 0; i < images.GetImageCount(); ++i) {
        const std::vector<COLORREF>& pixels = *images.GetPixels(i);
        EXPECT_EQ(pixels.front(), RGB(255, 0, 255)) << i;
        EXPECT_GT(std::count_if(pixels.begin(), pixels.end(), [](COLORREF c) { return c != RGB(255, 0, 255); }), 20) << i;
        for (int j = 0; j < i; ++j)
            EXPECT_NE(pixels, *images.GetPixels(j)) << i << " " << j;
    }
}

} // namespace
