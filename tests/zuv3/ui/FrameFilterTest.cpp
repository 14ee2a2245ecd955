// The frame filter and the combo boxes the document fills: which nodes,
// members and walls a filter text shows, how the frame combo box lists the
// frames in use, the section list, registered views, the current table and
// the Readme command.
#include "tests/zuv3/ui/UiFixture.h"

#include "framework/ui/Controls.h"
#include "framework/ui/Frame.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Wall.h"
#include "zuv3/ui/FrameFilter.h"
#include "zuv3/ui/ToolbarCombos.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/ui/ZUV3DocTarget.h"
#include "tests/support/TestFolder.h"

#include <vector>

using namespace zuv3ui;

namespace {

// Each test starts from a new, empty document, with a frame window loaded first so that the frame
// combo box (ID_COMBO_FRAME) has a parent; tests fill that combo through FillFrameCombo or add
// items to it directly.
class FrameFilterTest : public Zuv3UiTest {
protected:
    void SetUp() override
    {
        Zuv3UiTest::SetUp();
        doc.OnNewDocument();
        parent.LoadFrame(0);
        combo.Create(CBS_DROPDOWNLIST | WS_VSCROLL, CRect(0, 0, 100, 200), &parent, ID_COMBO_FRAME);
    }
    // A node on the frames (x, y, z); its index.
    int Node(int fx, int fy, int fz)
    {
        // Frame numbers are stored as BYTE, so callers pass 0 to 255; the returned index relies on
        // AddNode appending the node at the end of the node list.
        CNode n;
        n.m_byFrame[0] = static_cast<BYTE>(fx);
        n.m_byFrame[1] = static_cast<BYTE>(fy);
        n.m_byFrame[2] = static_cast<BYTE>(fz);
        doc.AddNode(n);
        return doc.m_ZUV.m_nNode - 1;
    }
    std::vector<CString> Items() const
    {
        // Items are read in list order, so comparing against a vector also checks the order
        // FillFrameCombo produces.
        std::vector<CString> items;
        for (int i = 0; i < combo.GetCount(); ++i)
            items.push_back(combo.GetLBTextValue(i));
        return items;
    }
    bool Shown(int node) { return doc.PeekRecord<CNode>(node)->IsDisplayed(); }

    CZUV3Doc doc;
    CFrameWnd parent;
    CComboBox combo;
};

// Axis 5 stands for the whole model, and so do lower-case letters. Leading blanks and the
// bracketed name are ignored. A bare letter gives frame 0. "X1234" reads only three digits, giving
// 123.
TEST_F(FrameFilterTest, FilterTextsNameAnAxisAndAFrameNumber)
{
    struct Case {
        const wchar_t* text;
        int axis, number;
    };
    const Case cases[] = {
        {L"全体", 5, 0},     {L"X", 0, 0},        {L"X1234", 0, 123}, {L"  Y2 <Y2>", 1, 2},
        {L"Z12 <3F>", 2, 12}, {L"x3 <x3>", 5, 0}, {L"y1", 5, 0},      {L"X999", 0, 999},
    };
    for (const Case& c : cases) {
        const FrameKey key = ParseFrameKey(c.text);
        EXPECT_EQ(key.axis, c.axis) << CString(c.text).ToUtf8();
        EXPECT_EQ(key.number, c.number) << CString(c.text).ToUtf8();
    }
}

// Nodes sit on X frames 0 and 3, Y frame 0 and Z frames 0 to 2, so the combo lists exactly those
// frames. The Y entries carry one leading blank and the Z entries two.
TEST_F(FrameFilterTest, TheFrameComboListsTheFramesInUseWithTheirNames)
{
    for (int z = 0; z < 3; ++z) {
        Node(0, 0, z);
        Node(3, 0, z);
    }
    // A name set in m_FrameNames[axis][number] replaces the default name inside the brackets: Z
    // frame 1 is listed as "<2FL>".
    doc.m_FrameNames[2][1] = L"2FL";
    FillFrameCombo(doc, combo, -1);
    EXPECT_EQ(Items(), (std::vector<CString>{L"全体", L"X0 <X0>", L"X3 <X3>", L" Y0 <Y0>", L"  Z0 <Z0>", L"  Z1 <2FL>",
                                              L"  Z2 <Z2>"}));
    // With -1 passed, the first item (the whole model) ends up selected.
    EXPECT_EQ(combo.GetCurSel(), 0);
}

// Nodes a to d lie on Y frame 2 and e lies on Y frame 1. The member b-e and the wall with corner e
// cross between frames, so the Y2 filter hides them, while the member a-b and the wall a-b-c-d
// stay shown.
TEST_F(FrameFilterTest, AFilterShowsTheNodesOfItsFrameAndWhatLiesBetweenThem)
{
    // Two Y frames; node 4 alone on Y frame 2 in a corner of Y frame 1.
    const int a = Node(0, 2, 0), b = Node(1, 2, 0), c = Node(0, 2, 1), d = Node(1, 2, 1), e = Node(2, 1, 0);
    doc.AddMemb(CMemb(a, b, 0, 0.0));
    doc.AddMemb(CMemb(b, e, 0, 0.0));
    CWall inFrame, across;
    const int inCorners[4] = {a, b, c, d}, acrossCorners[4] = {a, b, c, e};
    std::copy(std::begin(inCorners), std::end(inCorners), inFrame.m_nCorner);
    std::copy(std::begin(acrossCorners), std::end(acrossCorners), across.m_nCorner);
    doc.AddWall(inFrame);
    doc.AddWall(across);
    FillFrameCombo(doc, combo, -1);

    // Bit 0 of m_nFlags is the display flag for members and walls.
    auto memberShown = [&](int m) { return (doc.PeekRecord<CMemb>(m)->m_nFlags & 1) != 0; };
    auto wallShown = [&](int w) { return (doc.PeekRecord<CWall>(w)->m_nFlags & 1u) != 0; };

    ASSERT_TRUE(SetFrameFilter(doc, L" Y2 <Y2>", &combo));
    EXPECT_EQ(combo.GetWindowTextValue(), CString(L" Y2 <Y2>"));
    EXPECT_EQ(doc.m_nFrameAxis, 1);
    EXPECT_EQ(doc.m_nFrameNo, 2);
    EXPECT_TRUE(Shown(a) && Shown(b) && Shown(c) && Shown(d));
    EXPECT_FALSE(Shown(e));
    EXPECT_TRUE(memberShown(0));
    EXPECT_FALSE(memberShown(1));
    EXPECT_TRUE(wallShown(0));
    EXPECT_FALSE(wallShown(1));

    ASSERT_TRUE(SetFrameFilter(doc, L"全体", &combo));
    EXPECT_EQ(doc.m_nFrameAxis, 5);
    EXPECT_TRUE(Shown(e) && memberShown(1) && wallShown(1));

    // A text that no item holds shows the whole model.
    SetFrameFilter(doc, L" Y2 <Y2>", &combo);
    // "X7" appears in no combo item because no node uses that frame. The filter therefore falls
    // back to the whole model, the first item is selected, and node e is shown again.
    ASSERT_TRUE(SetFrameFilter(doc, L"X7 <X7>", &combo));
    EXPECT_EQ(doc.m_ViewPos.m_strFrame, CString(L"全体"));
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_TRUE(Shown(e));
}

// With no combo to check against, "X999" still sets axis 0 but leaves the frame number at 0, so
// node a on X0 stays shown. A lower-case letter gives axis 5, the whole model.
TEST_F(FrameFilterTest, WithoutTheComboNumbersAbove255AndLowerCaseLettersFilterNothing)
{
    const int a = Node(0, 0, 0);
    SetFrameFilter(doc, L"X999", nullptr);
    EXPECT_EQ(doc.m_nFrameAxis, 0);
    EXPECT_EQ(doc.m_nFrameNo, 0);
    EXPECT_TRUE(Shown(a));
    SetFrameFilter(doc, L"x0", nullptr);
    EXPECT_EQ(doc.m_nFrameAxis, 5);
    EXPECT_TRUE(Shown(a));
}

// SelectDisplayFrame searches the items for the text's frame key and returns the first matching
// index. "  Y2 <A>" yields the key "Y2 ", which is found inside item 1's name "X2 <Y2 >". "<A>"
// matches item 2 before it reaches item 3. A miss returns -1 and leaves item 0 selected.
TEST_F(FrameFilterTest, SelectDisplayFrameLooksForTheTextsFrameKey)
{
    combo.AddString(L"全体");
    combo.AddString(L"X2 <Y2 >");
    combo.AddString(L" Y2 <A>");
    combo.AddString(L"  Z1 <<A>>");
    // "  Y2 <A>" looks for "Y2 " (the blank after it included).
    EXPECT_EQ(SelectDisplayFrame(combo, L"  Y2 <A>"), 1);
    EXPECT_EQ(SelectDisplayFrame(combo, L" Y2 <B>"), 1);
    // A "<" in front is kept: "<A>" is looked for whole.
    EXPECT_EQ(SelectDisplayFrame(combo, L"<A>"), 2);
    EXPECT_EQ(SelectDisplayFrame(combo, L"Z9"), -1);
    EXPECT_EQ(combo.GetCurSel(), 0);
    CComboBox empty;
    empty.Create(CBS_DROPDOWNLIST, CRect(0, 0, 10, 10), &parent, 1);
    EXPECT_EQ(SelectDisplayFrame(empty, L"X1"), -1);
}

// Deleting the only node on X frame 4 removes that frame from the refilled list, so the active
// filter resets to the whole model in the document, the view position and the combo text.
TEST_F(FrameFilterTest, RefillingAfterTheFramesLastNodeWentShowsTheWholeModel)
{
    Node(0, 0, 0);
    const int last = Node(4, 0, 0);
    FillFrameCombo(doc, combo, -1);
    SetFrameFilter(doc, L"X4 <X4>", &combo);
    EXPECT_EQ(doc.m_nFrameAxis, 0);
    doc.DeleteNode(last);
    FillFrameCombo(doc, combo, -1);
    EXPECT_EQ(doc.m_nFrameAxis, 5);
    EXPECT_EQ(doc.m_ViewPos.m_strFrame, CString(L"全体"));
    EXPECT_EQ(combo.GetWindowTextValue(), CString(L"全体"));
}

// The registered view stores the scale, origin, tilt, plan, group and the filter text.
// SelectViewPos restores all of these and applies the filter again, which hides node other on X
// frame 1.
TEST_F(FrameFilterTest, ARegisteredViewBringsBackItsSettingsAndItsFilter)
{
    Node(0, 0, 0);
    const int other = Node(1, 0, 0);
    FillFrameCombo(doc, combo, -1);
    doc.m_ViewPos.m_nScale = 250;
    doc.m_ViewPos.m_ptOrigin = CPoint(120, -40);
    doc.m_ViewPos.m_nTilt = 10;
    doc.m_ViewPos.m_nPlan = -30;
    doc.m_ViewPos.m_nGroup[0] = 3;
    SetFrameFilter(doc, L"X0 <X0>", &combo);
    doc.AddViewPos(L"南面");
    const CViewPos registered = *doc.m_ViewPosArray[0];

    // The settings are reset and the filter cleared first, so the checks below can only pass if
    // SelectViewPos brings them back.
    doc.m_ViewPos.SetDefaults();
    SetFrameFilter(doc, L"全体", &combo);
    EXPECT_TRUE(Shown(other));

    ASSERT_TRUE(SelectViewPos(doc, 0, &combo));
    EXPECT_EQ(doc.m_ViewPos, registered);
    EXPECT_EQ(combo.GetWindowTextValue(), CString(L"X0 <X0>"));
    EXPECT_FALSE(Shown(other));
}

// ---- the other combo boxes of the toolbar ----

TEST_F(FrameFilterTest, TheSectionComboListsTheSectionsOrSaysThereIsNone)
{
    // With no sections, the combo shows a single placeholder and m_nCurSect is forced from 3 to 0.
    // With sections, each item is "number;name", numbered from 1. The last argument selects the
    // item and also becomes m_nCurSect.
    CComboBox sections;
    sections.Create(CBS_DROPDOWNLIST, CRect(0, 0, 100, 200), &parent, ID_COMBO_SECTION);
    doc.m_nCurSect = 3;
    FillSectionCombo(doc, sections, 0);
    ASSERT_EQ(sections.GetCount(), 1);
    EXPECT_EQ(sections.GetLBTextValue(0), CString(L"1:未定義"));
    EXPECT_EQ(doc.m_nCurSect, 0);

    doc.AddSect(CSect(L"C1", 0, 100, 50, 50, 10, 1000, 1000));
    doc.AddSect(CSect(L"G1", 0, 100, 50, 50, 10, 1000, 1000));
    FillSectionCombo(doc, sections, 1);
    EXPECT_EQ(sections.GetLBTextValue(0), CString(L"1;C1"));
    EXPECT_EQ(sections.GetLBTextValue(1), CString(L"2;G1"));
    EXPECT_EQ(doc.m_nCurSect, 1);
    // A negative index keeps what was selected.
    FillSectionCombo(doc, sections, -1);
    EXPECT_EQ(sections.GetCurSel(), 1);
}

TEST_F(FrameFilterTest, TheViewpointComboListsTheRegisteredViewsWithoutASelection)
{
    // Filling the combo drops the stale entry and lists each view as "number:name", numbered from
    // 1, leaving nothing selected.
    CComboBox views;
    views.Create(CBS_DROPDOWNLIST, CRect(0, 0, 100, 200), &parent, ID_COMBO_VIEWPOINT);
    doc.AddViewPos(L"南面");
    doc.AddViewPos(L"俯瞰");
    views.AddString(L"stale");
    FillViewPosCombo(doc, views);
    ASSERT_EQ(views.GetCount(), 2);
    EXPECT_EQ(views.GetLBTextValue(1), CString(L"2:俯瞰"));
    EXPECT_EQ(views.GetCurSel(), -1);
}

TEST_F(FrameFilterTest, TablesOutsideTheRangeShowTheNodeTable)
{
    // The values 23, -1 and 99 fall back to the node table (0), while 22 is kept, so 22 is the
    // highest kind accepted in these cases.
    CZUV3DocTarget target(doc);
    for (int kind : {23, -1, 99}) {
        doc.m_GridKind = 5;
        target.SetGridKind(kind);
        EXPECT_EQ(doc.m_GridKind, 0) << kind;
    }
    target.SetGridKind(22);
    EXPECT_EQ(doc.m_GridKind, 22);
}

TEST_F(FrameFilterTest, ReadmeOpensTheFileBesideTheProgramOrSaysItIsMissing)
{
    CZUV3DocTarget target(doc);
    std::vector<std::vector<CString>> started;
    // The handler records the program and its arguments for each start and returns true, reporting
    // that the start succeeded; the previous handler is restored once the test is done.
    ProgramStartHandler previous = SetProgramStartHandler([&](const CString& program, const std::vector<CString>& args) {
        std::vector<CString> call{program};
        call.insert(call.end(), args.begin(), args.end());
        started.push_back(call);
        return true;
    });
    target.OnReadme();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (std::vector<CString>{L"xdg-open", ResourceFolder() + L"Readme.txt"}));
    EXPECT_TRUE(boxes.Texts().empty());

    TestFolder empty;
    // Pointing the program folder at an empty folder makes Readme.txt missing. No program is
    // started, and exactly one message box names the missing file.
    SetProgramFolder(empty.Path());
    target.OnReadme();
    // The handler is restored before the assertions below, so a failing assertion does not leave
    // the recording handler installed.
    SetProgramStartHandler(previous);
    EXPECT_EQ(started.size(), 1u);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"File not found!  Readme.txt"));
}

TEST_F(FrameFilterTest, ReadmeOnAMachineWithoutTheDesktopOpenerNamesTheOpenerAndTheFile)
{
    CZUV3DocTarget target(doc);
    // Returning false makes the start fail as if xdg-open were absent. OnReadme then shows one
    // message naming the opener and the full path of the file.
    ProgramStartHandler previous =
        SetProgramStartHandler([](const CString&, const std::vector<CString>&) { return false; });
    target.OnReadme();
    SetProgramStartHandler(previous);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], L"プログラム「xdg-open」が見つからないため、ファイル\n" + ResourceFolder() + L"Readme.txt" + L"\nを開けませんでした。このファイルを開くアプリケーションがありません。");
}

} // namespace
