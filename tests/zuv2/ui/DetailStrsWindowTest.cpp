// The plane program's window of detailed member stresses: its three
// diagrams of a simple beam (DrawDiagrams), and the window driven headless
// (the cases it offers and the row it opens on, its switches, its copy).
#include "tests/zuv2/view/PlaneLoadModel.h"

#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Controls.h"
#include "tests/support/RecordedCalls.h"
#include "zuv2/ui/DetailStrsDlg.h"
#include "zuv_common/records/GdiRecords.h"

#include <algorithm>
#include <cstdlib>

using namespace zuv2;
using namespace zuv2::detailstrs;

namespace {

using Op = CRecordingDC::Op;
using Record = CRecordingDC::Record;

// An 800 by 600 area: with three diagrams each band is 600 / 3 = 200 high, so the axes lie at 100,
// 300 and 500, running from x 40 to 760.
const CRect kArea(0, 0, 800, 600);
constexpr int kBeam = 4; // the simple beam 5-6 of 6 m under -10 kN/m in load 0
// The tests read index 0 as the N curve's pen (no lines under zero axial force) and index 2 as the
// moment curve's pen; index 1 is not checked.
constexpr COLORREF kColours[3] = {RGB(200, 0, 0), RGB(0, 0, 200), RGB(0, 200, 0)};

std::vector<const Record*> Calls(const CRecordingDC& dc, Op op) { return RecordedCalls(dc, op); }
// Returns the first TextOut whose whole text equals the given one, or nullptr; a search for "6"
// therefore never matches "16" or a title holding a 6.
const Record* FindText(const CRecordingDC& dc, const CString& text)
{
    for (const Record& r : dc.GetRecords())
        if (r.op == Op::TextOut && r.text == text)
            return &r;
    return nullptr;
}
// Collects the diagram titles, told apart from value labels and node numbers by their leading 【,
// in the order the recording holds them.
std::vector<CString> Titles(const CRecordingDC& dc)
{
    std::vector<CString> titles;
    for (const Record* r : Calls(dc, Op::TextOut))
        if (r->text.Left(1) == L"【")
            titles.push_back(r->text);
    return titles;
}
// Counts Line calls drawn with one pen colour, so two drawings of the same curve compare equal
// whatever their labels say.
int CountLines(const CRecordingDC& dc, COLORREF colour)
{
    const std::vector<const Record*> lines = Calls(dc, Op::Line);
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const Record* r) { return r->state.pen.color == colour; }));
}

// Builds and analyses the plane load model once per test, then keeps its first output case for the
// drawings.
class PlaneDetailStrsTest : public PlaneLoadModel {
protected:
    void SetUp() override
    {
        PlaneLoadModel::SetUp();
        Build();
        // A failed analysis ends SetUp here, and gtest then skips the test body.
        ASSERT_TRUE(Analyse());
        lc0 = doc.PeekRecord<CComb>(0);
    }
    // The diagrams of the beam for the case with the switches on.
    void Draw(CRecordingDC& dc, std::initializer_list<int> on, const CComb* comb)
    {
        // Zero-initialised, so each switch left out of the list is off. The Maximum and Position
        // switches decide whether a title carries "max=" and "x=": with both on it reads
        // "【Ｍ図】max=45.00 x=300", with Maximum alone "【Ｍ図】max=45.00", with neither "【Ｍ図】".
        BYTE switches[kSwitchCount] = {};
        for (int s : on)
            switches[s] = 1;
        // The positions along the member are laid first and the case's values taken at them after,
        // so another case reuses the same positions.
        CDetailStrs detail(kBeam);
        detail.BuildPositions(doc, kDivisions);
        detail.SetComb(doc, comb);
        // The 30 is the amplitude the largest value reaches: the moment curve's farthest point
        // lies 30 from its axis.
        DrawDiagrams(dc, doc, detail, switches, MakeDefaultFont(80), 30, kArea);
    }
    const CComb* lc0 = nullptr;
};

TEST_F(PlaneDetailStrsTest, ASimpleBeamShowsItsLargestValuesWhereTheyLie)
{
    CRecordingDC dc;
    Draw(dc, {kSwitchN, kSwitchQ, kSwitchM, kSwitchMaximum, kSwitchPosition}, lc0);
    // wL/2 = 30 kN at the support, wL²/8 = 45 kN·m at mid-span; no axial
    // force, so the N band has its title and axis and no curve.
    EXPECT_EQ(Titles(dc),
              (std::vector<CString>{L"【Ｎ図】 max=0.00 x=0", L"【Ｑ図】max=30.00 x=0", L"【Ｍ図】max=45.00 x=300"}));
    EXPECT_EQ(CountLines(dc, kColours[0]), 0);
    // Three equal bands of 200 with the axes in their middles, from the
    // margin of 40 to the width less 40, each title 0.4 band below its axis.
    std::vector<int> axes;
    for (const Record* r : Calls(dc, Op::Line))
        if (r->state.pen.color == RGB(0, 0, 0) && r->points[0].y == r->points[1].y && r->points[0].x == 40 &&
            r->points[1].x == 760)
            axes.push_back(r->points[0].y);
    EXPECT_EQ(axes, (std::vector<int>{100, 300, 500}));
    // x 400 is the middle of 40 and 760; y is 500 + 0.4 × 200 = 580.
    EXPECT_EQ(FindText(dc, L"【Ｍ図】max=45.00 x=300")->points[0], CPoint(400, 580));
    // The moment curve leaves and returns to its axis at the margins and
    // reaches the amplitude of 30 at mid-span, labelled there.
    std::vector<const Record*> curve;
    for (const Record* r : Calls(dc, Op::Line))
        if (r->state.pen.color == kColours[2])
            curve.push_back(r);
    ASSERT_FALSE(curve.empty());
    // The curve starts at the left margin on the M axis (y 500) and ends at the right margin on
    // it, as a simple beam has no end moment.
    EXPECT_EQ(curve.front()->points[0], CPoint(40, 500));
    EXPECT_EQ(curve.back()->points[1], CPoint(760, 500));
    int farthest = 0;
    for (const Record* r : curve)
        farthest = std::max(farthest, std::abs(r->points[1].y - 500));
    EXPECT_EQ(farthest, 30);
    const Record* peak = FindText(dc, L"45.00");
    ASSERT_NE(peak, nullptr);
    // Mid-span maps to 40 + 300/600 × 720 = 400. An escapement of 900 (tenths of a degree) turns
    // the label upright.
    EXPECT_EQ(peak->points[0].x, 400);
    EXPECT_EQ(peak->state.font.lfEscapement, 900);
}

TEST_F(PlaneDetailStrsTest, HiddenDiagramsGiveTheirPlaceAndNodeNumbersStandOnTheNBandOnly)
{
    struct Case {
        std::vector<int> on;
        std::vector<int> axes;
        // Whether node numbers are expected, which holds only when the N band is on.
        bool nodeNumbers;
    } cases[] = {
        {{kSwitchN, kSwitchQ, kSwitchM}, {100, 300, 500}, true},
        {{kSwitchQ, kSwitchM}, {150, 450}, false},
        {{kSwitchN, kSwitchM}, {150, 450}, true},
        {{kSwitchM}, {300}, false},
        {{kSwitchN}, {300}, true},
    };
    for (const Case& c : cases) {
        CRecordingDC dc;
        BYTE switches[kSwitchCount] = {};
        for (int s : c.on)
            switches[s] = 1;
        CDetailStrs detail(kBeam);
        detail.BuildPositions(doc, kDivisions);
        detail.SetComb(doc, lc0);
        DrawDiagrams(dc, doc, detail, switches, MakeDefaultFont(80), 30, kArea);
        EXPECT_EQ(Titles(dc).size(), c.on.size());
        std::vector<int> axes;
        // Unlike the first test this filter does not require the line to be horizontal; it still
        // matches only the black axes spanning the margins.
        for (const Record* r : Calls(dc, Op::Line))
            if (r->state.pen.color == RGB(0, 0, 0) && r->points[0].x == 40 && r->points[1].x == 760)
                axes.push_back(r->points[0].y);
        EXPECT_EQ(axes, c.axes);
        // Nodes 6 and 7 at the ends of the first axis when N is shown.
        const Record* i = FindText(dc, L"6");
        const Record* j = FindText(dc, L"7");
        EXPECT_EQ(i != nullptr && j != nullptr, c.nodeNumbers);
        if (i && j) {
            EXPECT_EQ(i->points[0], CPoint(40, c.axes[0]));
            EXPECT_EQ(j->points[0], CPoint(760, c.axes[0]));
        }
    }
    // Every diagram hidden: nothing at all.
    CRecordingDC none;
    Draw(none, {kSwitchMaximum, kSwitchPosition}, lc0);
    // With no diagram switched on, the Maximum and Position switches alone draw nothing, not even
    // a background.
    EXPECT_TRUE(none.GetRecords().empty());
}

TEST_F(PlaneDetailStrsTest, AnotherCaseWeightsTheLoadsOfTheSamePositions)
{
    // A case on load 0 with factor 2.0 doubles every value: 2 × 45 = 90 kN·m at mid-span.
    CComb* twice = doc.AddComb(L"2D", 0, 2.0);
    CRecordingDC once, doubled;
    Draw(once, {kSwitchM, kSwitchMaximum}, lc0);
    Draw(doubled, {kSwitchM, kSwitchMaximum}, twice);
    EXPECT_NE(FindText(once, L"【Ｍ図】max=45.00"), nullptr);
    EXPECT_NE(FindText(doubled, L"【Ｍ図】max=90.00"), nullptr);
    // The same curve: only its labels differ.
    EXPECT_EQ(CountLines(once, kColours[2]), CountLines(doubled, kColours[2]));
}

// ---- the window ----

class PlaneDetailStrsDialogTest : public PlaneDetailStrsTest {
protected:
    void SetUp() override
    {
        PlaneDetailStrsTest::SetUp();
        RegisterResources();
    }
    void TearDown() override
    {
        // Driver errors become failures, and any ExpectDialog script still waiting fails the test.
        for (const CString& e : ui.DriverErrors())
            ADD_FAILURE() << "driver: " << e.ToUtf8();
        EXPECT_EQ(ui.PendingScripts(), 0u) << "a scripted window never came";
        PlaneDetailStrsTest::TearDown();
    }
    HeadlessBackend ui;
};

TEST_F(PlaneDetailStrsDialogTest, TheWindowOpensOnTheViewsCaseInItsOwnList)
{
    // LC0, LC01, then a case of a load without results, then 2D: the list
    // offers three of the four.
    doc.AddComb(L"NoRes", 5, 1.0);
    doc.AddComb(L"2D", 0, 2.0);
    struct Case {
        int viewCase;
        int row;
        const wchar_t* name;
    } cases[] = {{3, 2, L"2D"}, {1, 1, L"LC01"}, {2, 0, L"LC0"}, {-1, 0, L"LC0"}, {9, 0, L"LC0"}};
    for (const Case& c : cases) {
        doc.m_ViewPos.m_nOutputLoad = c.viewCase;
        CDetailStrsDlg dlg(doc);
        dlg.OfferCases();
        dlg.m_nMember = kBeam;
        // The initial row is read before DoModal, so OfferCases sets it from the view's output
        // load.
        EXPECT_EQ(dlg.m_nInitialRow, c.row) << c.viewCase;
        ui.ExpectDialog(IDD_DETAIL_STRESS, [&](DialogDriver& d) {
            EXPECT_EQ(d.Items(IDC_CASE_LIST), (std::vector<CString>{L"LC0", L"LC01", L"2D"}));
            EXPECT_EQ(d.Selection(IDC_CASE_LIST), c.row);
            ASSERT_NE(dlg.SelectedCase(), nullptr);
            EXPECT_EQ(dlg.SelectedCase()->GetName(), CString(c.name));
            d.Close();
        });
        // DoModal runs the scripted callback while the dialog is open; afterwards the offered
        // cases are expected released.
        dlg.DoModal();
        EXPECT_TRUE(dlg.m_cases.empty()) << "the offered cases are let go with the window";
    }
}

TEST_F(PlaneDetailStrsDialogTest, SwitchesHideTheDiagramsOneByOneWithTheirChecks)
{
    doc.AddComb(L"2D", 0, 2.0);
    CDetailStrsDlg dlg(doc);
    dlg.OfferCases();
    dlg.m_nMember = kBeam;
    ui.ExpectDialog(IDD_DETAIL_STRESS, [&](DialogDriver& d) {
        auto all = ui.Paint(dlg.Area());
        ASSERT_NE(all, nullptr);
        EXPECT_EQ(Titles(*all).size(), 3u);
        EXPECT_NE(FindText(*all, L"6"), nullptr);
        const std::vector<CString> left[3] = {
            {L"【Ｑ図】max=30.00 x=0", L"【Ｍ図】max=45.00 x=300"}, {L"【Ｍ図】max=45.00 x=300"}, {}};
        // Each pass turns one switch off from the menu; the first three turn off N, Q and M in
        // turn, leaving the titles in left[i]. Later passes turn off the remaining switches, and
        // their drawing is not checked.
        for (int i = 0; i < kSwitchCount; ++i) {
            CMenu* view = ui.OpenMenu(dlg, 1);
            ASSERT_NE(view, nullptr);
            ASSERT_NE(SnapshotMenu(*view).Find(kSwitchCommands[i]), nullptr);
            EXPECT_TRUE(SnapshotMenu(*view).Find(kSwitchCommands[i])->checked);
            EXPECT_TRUE(ui.ChooseMenuCommand(dlg, kSwitchCommands[i]));
            for (int k = 0; k < kSwitchCount; ++k)
                EXPECT_EQ(dlg.m_bySwitch[k], k <= i ? 0 : 1) << i << " " << k;
            EXPECT_FALSE(SnapshotMenu(*ui.OpenMenu(dlg, 1)).Find(kSwitchCommands[i])->checked);
            if (i < 3) {
                auto painted = ui.Paint(dlg.Area());
                EXPECT_EQ(Titles(*painted), left[i]) << i;
                EXPECT_EQ(FindText(*painted, L"6"), nullptr) << "node numbers go with the N band";
                if (i == 2) {
                    // With all three diagrams off, the area is only filled white and carries no
                    // text.
                    EXPECT_EQ(Calls(*painted, Op::TextOut).size(), 0u);
                    EXPECT_EQ(Calls(*painted, Op::FillSolidRect).size(), 1u) << "the area is white";
                }
            }
        }
        // The moment again, without the title texts, for the third row.
        ui.ChooseMenuCommand(dlg, ID_DETAIL_SHOW_M);
        d.Select(IDC_CASE_LIST, 2);
        auto doubled = ui.Paint(dlg.Area());
        EXPECT_EQ(Titles(*doubled), std::vector<CString>{L"【Ｍ図】"});
        EXPECT_NE(FindText(*doubled, L"90.00"), nullptr);
        d.Close();
    });
    dlg.DoModal();
}

TEST_F(PlaneDetailStrsDialogTest, CopyPutsThePictureOnTheClipboardAndNothingWithAnEmptyList)
{
    for (bool offered : {true, false}) {
        ui.GetClipboard().Clear();
        // The clipboard starts with text, so the case without a picture can show that it was left
        // untouched.
        ui.GetClipboard().SetText(L"before");
        CDetailStrsDlg dlg(doc);
        if (offered)
            dlg.OfferCases();
        dlg.m_nMember = kBeam;
        ui.ExpectDialog(IDD_DETAIL_STRESS, [&](DialogDriver& d) {
            auto painted = ui.Paint(dlg.Area());
            EXPECT_TRUE(ui.ChooseMenuCommand(dlg, ID_DETAIL_COPY));
            const InMemoryClipboard& clip = ui.GetClipboard();
            if (offered) {
                ASSERT_NE(clip.picture, nullptr);
                CRect area;
                dlg.Area().GetClientRect(&area);
                // The picture's frame is the area's client rectangle.
                EXPECT_EQ(clip.frame, area);
                // The painted picture less its white ground and the paint's clip.
                std::vector<CString> lines;
                for (const CString& line : painted->GetLines())
                    lines.push_back(line.Find(L" clip[") >= 0 ? line.Left(line.Find(L" clip[")) : line);
                ASSERT_FALSE(lines.empty());
                // The painted recording's first line, the white ground, is not part of the copied
                // picture.
                lines.erase(lines.begin());
                EXPECT_EQ(clip.picture->GetLines(), lines);
                EXPECT_FALSE(clip.hasText);
            } else {
                // Without OfferCases the list is empty, no case is selected, and the area is only
                // filled white.
                EXPECT_EQ(dlg.SelectedCase(), nullptr);
                EXPECT_EQ(clip.picture, nullptr);
                EXPECT_TRUE(clip.hasText) << "nothing to copy leaves the clipboard as it was";
                EXPECT_EQ(Calls(*painted, Op::TextOut).size(), 0u);
                EXPECT_EQ(Calls(*painted, Op::FillSolidRect).size(), 1u);
            }
            d.Close();
        });
        dlg.DoModal();
    }
}

TEST_F(PlaneDetailStrsDialogTest, TheCommandOpensOnTheFirstSelectedMemberOnly)
{
    // Nothing selected: no window.
    OpenDetailStress(doc, nullptr);
    doc.PeekRecord<CMemb>(kBeam)->m_bSelected = true;
    bool shown = false;
    ui.ExpectDialog(IDD_DETAIL_STRESS, [&](DialogDriver& d) {
        shown = true;
        // Only the model's own two cases are offered, as this test adds none.
        EXPECT_EQ(d.Items(IDC_CASE_LIST), (std::vector<CString>{L"LC0", L"LC01"}));
        d.Close();
    });
    OpenDetailStress(doc, nullptr);
    EXPECT_TRUE(shown);
}

} // namespace
