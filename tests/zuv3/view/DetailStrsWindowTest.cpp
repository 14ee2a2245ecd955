// The window of detailed member stresses: the stacked diagrams drawn by
// DetailStrsDrawer::DrawDiagrams, and the window driven headless (its case
// list, its eight switches, its copy).
#include "ViewTestSupport.h"

#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/CommonDialogs.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/DetailStrs.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/view/DetailStrsDlg.h"
#include "zuv3/view/DetailStrsDrawer.h"

#include <algorithm>
#include <cstdlib>

using namespace detailstrs;

namespace {

using S = DetailStrsDrawer::Switch;

constexpr double kLength = 500;  // cm
constexpr double kLoadAt = 225.4; // cm from end i
const CRect kArea(0, 0, 800, 600);
const COLORREF kMyColour = RGB(0, 200, 0);

// One beam of 500 cm with a point load at 225.4 cm across it (member z) in
// basic load 0, and an output load case of it; no analysis results.
class DetailStrsWindowTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        const int s = Section();
        const int i = Node(0, 0, 0), j = Node(kLength, 0, 0);
        member = Member(i, j, s);
        CMLoad load(doc, member, 0, CMLoad::kPoint);
        load.m_nDirection = CMLoad::kMemberZ;
        load.m_dP[0] = -10;
        load.m_dP[1] = kLoadAt;
        doc.AddMLoad(load)->m_nMember = member;
        comb = doc.InsertComb(CComb(L"D", 0, 1.0));
        detail.SetMember(member);
        detail.BuildPositions(doc, 8);
        detail.SetComb(comb);
    }
    void Draw(CRecordingDC& dc, std::initializer_list<int> on, bool maximum = true, bool position = true)
    {
        BYTE switches[S::kSwitchCount] = {};
        for (int s : on)
            switches[s] = 1;
        switches[S::kSwitchMaximum] = maximum ? 1 : 0;
        switches[S::kSwitchPosition] = position ? 1 : 0;
        DetailStrsDrawer::DrawDiagrams(dc, doc, detail, switches, kArea);
    }
    // The axis of band b for n bands in the area.
    static int Axis(int b, int n)
    {
        const int h = static_cast<int>(kArea.Height() / (n + 0.5));
        return -(h / 4) + (b + 1) * h;
    }
    int member = 0;
    CComb* comb = nullptr;
    CDetailStrs detail;
};

} // namespace

TEST_F(DetailStrsWindowTest, DefaultFontGivesTheMarginAndTheLargestValueLiesAtTheAmplitude)
{
    CRecordingDC dc;
    Draw(dc, {S::kSwitchN, S::kSwitchQy, S::kSwitchQz, S::kSwitchT, S::kSwitchMy, S::kSwitchMz});
    // Six axes, each from the margin of 40 to the width less 40.
    std::vector<int> axes;
    for (const Record* r : Calls(dc, Op::Line))
        if (r->state.pen.color == RGB(0, 0, 0) && r->points[0].y == r->points[1].y && r->points[0].x == 40) {
            axes.push_back(r->points[0].y);
            EXPECT_EQ(r->points[1].x, 760);
        }
    std::vector<int> expected;
    for (int b = 0; b < 6; ++b)
        expected.push_back(Axis(b, 6));
    EXPECT_EQ(axes, expected);

    // The moment curve (band 4) starts and ends on its axis at the margins
    // and reaches 30 units from the axis at its largest value.
    const int y = Axis(4, 6);
    int farthest = 0;
    std::vector<const Record*> curve;
    for (const Record* r : Calls(dc, Op::Line))
        if (r->state.pen.color == kMyColour)
            curve.push_back(r);
    ASSERT_FALSE(curve.empty());
    EXPECT_EQ(curve.front()->points[0], CPoint(40, y));
    EXPECT_EQ(curve.back()->points[1], CPoint(760, y));
    for (const Record* r : curve)
        farthest = std::max(farthest, std::abs(r->points[1].y - y));
    EXPECT_EQ(farthest, 30);
    // The pen is half a point wide at the device's resolution.
    EXPECT_EQ(curve.front()->state.pen.width, MulDiv(5, 96, 720));
    // Only My and Qz carry forces under a load across member z.
    const std::vector<const Record*> lines = Calls(dc, Op::Line);
    for (COLORREF c : {RGB(200, 0, 0), RGB(0, 0, 200), RGB(120, 0, 0), RGB(0, 120, 0)})
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const Record* r) { return r->state.pen.color == c; }),
                  0);
}

TEST_F(DetailStrsWindowTest, TitlesShowTheMaximumAndItsPositionInWholeCentimetres)
{
    // The largest moment, at the load: P a (L - a) / L = 10 x 225.4 x 274.6
    // / 500 kN cm = 12.379 kN m.
    struct Case {
        bool maximum, position;
        const wchar_t* title;
    } cases[] = {
        {true, true, L"【Ｍy図】max=12.38 x=225"},
        {true, false, L"【Ｍy図】max=12.38"},
        {false, true, L"【Ｍy図】 x=225"},
        {false, false, L"【Ｍy図】"},
    };
    for (const Case& c : cases) {
        CRecordingDC dc;
        Draw(dc, {S::kSwitchMy}, c.maximum, c.position);
        EXPECT_NE(FindText(dc, c.title), nullptr) << CString(c.title).ToUtf8();
    }
    // The stress decimals of the display (digit 1) replace the 2 of the format.
    doc.m_ViewPos.m_strDecimals = L"040";
    CDetailStrs fourDigits;
    fourDigits.SetMember(member);
    fourDigits.BuildPositions(doc, 8);
    fourDigits.SetComb(comb);
    CRecordingDC dc;
    BYTE switches[S::kSwitchCount] = {0, 0, 0, 0, 1, 0, 1, 0};
    DetailStrsDrawer::DrawDiagrams(dc, doc, fourDigits, switches, kArea);
    EXPECT_NE(FindText(dc, L"【Ｍy図】max=12.3790"), nullptr);
}

TEST_F(DetailStrsWindowTest, NodeNumbersOnlyInTheTopBandAndBandsKeepTheirOrder)
{
    struct Case {
        std::vector<int> on;
        std::vector<CString> titles;
    } cases[] = {
        {{S::kSwitchMz, S::kSwitchQz}, {L"【Ｑz図】", L"【Ｍz図】"}},
        {{S::kSwitchT}, {L"【T図】"}},
        {{S::kSwitchMy, S::kSwitchN, S::kSwitchQy}, {L"【Ｎ図】", L"【Ｑy図】", L"【Ｍy図】"}},
    };
    for (const Case& c : cases) {
        CRecordingDC dc;
        BYTE switches[S::kSwitchCount] = {};
        for (int s : c.on)
            switches[s] = 1;
        DetailStrsDrawer::DrawDiagrams(dc, doc, detail, switches, kArea);
        const int n = static_cast<int>(c.on.size());
        std::vector<CString> titles;
        for (const Record* r : Calls(dc, Op::TextOut))
            if (r->text.Left(1) == L"【") {
                titles.push_back(r->text);
                const int band = static_cast<int>(titles.size()) - 1;
                EXPECT_EQ(r->points[0].y, Axis(band, n) + static_cast<int>(0.4 * static_cast<int>(600 / (n + 0.5))));
            }
        EXPECT_EQ(titles, c.titles);
        // End nodes 1 and 2, once each, on the top axis at the margins.
        for (const auto& [text, x] : {std::pair{L"1", 40}, std::pair{L"2", 760}}) {
            int count = 0;
            for (const Record* r : Calls(dc, Op::TextOut))
                if (r->text == text) {
                    ++count;
                    EXPECT_EQ(r->points[0], CPoint(x, Axis(0, n)));
                }
            EXPECT_EQ(count, 1) << text;
        }
    }
    // Every diagram off: nothing at all.
    CRecordingDC none;
    Draw(none, {});
    EXPECT_TRUE(none.GetRecords().empty());
}

TEST_F(DetailStrsWindowTest, EqualDivisionPointsBendTheCurveWithoutLabels)
{
    CRecordingDC dc;
    Draw(dc, {S::kSwitchMy});
    int points = 0;
    for (const Record* r : Calls(dc, Op::Line))
        points += r->state.pen.color == kMyColour ? 1 : 0;
    // One segment per position and the closing one to the far margin.
    EXPECT_EQ(points, detail.GetPositionCount() + 1);
    // Labels stand only where a position is not a division point; the load
    // point and the point just past it read the same and are labelled once;
    // both ends are labelled although they read alike.
    std::vector<int> labelX;
    for (int k = 0; k < detail.GetPositionCount(); ++k)
        if (detail.GetPosition(k) >= 0)
            labelX.push_back(static_cast<int>(40 + 720 * (detail.GetPosition(k) / 100.0) / kLength));
    std::vector<CString> labels;
    for (const Record* r : Calls(dc, Op::TextOut))
        if (r->state.font.lfEscapement == 900) {
            labels.push_back(r->text);
            EXPECT_NE(std::find(labelX.begin(), labelX.end(), r->points[0].x), labelX.end()) << r->points[0].x;
        }
    ASSERT_GE(labels.size(), 3u);
    EXPECT_EQ(std::count(labels.begin(), labels.end(), CString(L"12.38")), 1);
    EXPECT_EQ(labels.front(), CString(L"0.00"));
    EXPECT_EQ(labels.back(), CString(L"0.00"));
    EXPECT_LT(labels.size(), labelX.size());
}

// ---- the window ----

class DetailStrsDialogTest : public DetailStrsWindowTest {
protected:
    void SetUp() override
    {
        DetailStrsWindowTest::SetUp();
        RegisterResources();
        second = doc.InsertComb(CComb(L"E", 0, 2.0));
    }
    HeadlessBackend ui;
    CComb* second = nullptr;
};

TEST_F(DetailStrsDialogTest, SwitchesAreMenuChecksAndTheRowsGiveTheCase)
{
    CDetailStrsDlg dlg(doc);
    dlg.m_cases = {comb, second};
    dlg.m_nMember = member;
    dlg.m_nInitialRow = 1;
    ui.ExpectDialog(IDD_DETAIL_STRESS, [&](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_CASE_LIST), (std::vector<CString>{L"D", L"E"}));
        EXPECT_EQ(d.Selection(IDC_CASE_LIST), 1);
        EXPECT_EQ(dlg.SelectedCase(), second);
        // Every switch starts on and shows as a check; each command turns its
        // own switch only.
        for (int i = 0; i < S::kSwitchCount; ++i) {
            CMenu* view = ui.OpenMenu(dlg, 1);
            ASSERT_NE(view, nullptr);
            const MenuSnapshot before = SnapshotMenu(*view);
            ASSERT_NE(before.Find(kSwitchCommands[i]), nullptr);
            EXPECT_TRUE(before.Find(kSwitchCommands[i])->checked);
            EXPECT_TRUE(ui.ChooseMenuCommand(dlg, kSwitchCommands[i]));
            for (int k = 0; k < S::kSwitchCount; ++k)
                EXPECT_EQ(dlg.m_bySwitch[k], k <= i ? 0 : 1) << i << " " << k;
            const MenuSnapshot after = SnapshotMenu(*ui.OpenMenu(dlg, 1));
            EXPECT_FALSE(after.Find(kSwitchCommands[i])->checked);
        }
        // All off: the area is white only.
        auto white = ui.Paint(dlg.Area());
        ASSERT_NE(white, nullptr);
        EXPECT_EQ(Calls(*white, Op::TextOut).size(), 0u);
        EXPECT_EQ(Calls(*white, Op::FillSolidRect).size(), 1u);
        ui.ChooseMenuCommand(dlg, ID_DETAIL_SHOW_MY);
        // The first row's case is drawn after the list's selection changes.
        d.Select(IDC_CASE_LIST, 0);
        EXPECT_EQ(dlg.SelectedCase(), comb);
        auto one = ui.Paint(dlg.Area());
        EXPECT_NE(FindText(*one, L"【Ｍy図】"), nullptr);
        d.Close();
    });
    dlg.DoModal();
    EXPECT_TRUE(dlg.m_cases.empty()) << "the offered cases are let go with the window";
}

TEST_F(DetailStrsDialogTest, CopyPutsThePictureOnTheClipboardAndNothingWithoutACase)
{
    struct Case {
        std::vector<const CComb*> cases;
        bool copied;
    } cases[] = {{{comb}, true}, {{}, false}};
    for (const Case& c : cases) {
        ui.GetClipboard().Clear();
        ui.GetClipboard().SetText(L"before");
        CDetailStrsDlg dlg(doc);
        dlg.m_cases = c.cases;
        dlg.m_nMember = member;
        ui.ExpectDialog(IDD_DETAIL_STRESS, [&](DialogDriver& d) {
            auto painted = ui.Paint(dlg.Area());
            EXPECT_TRUE(ui.ChooseMenuCommand(dlg, ID_DETAIL_COPY));
            const InMemoryClipboard& clip = ui.GetClipboard();
            if (c.copied) {
                ASSERT_NE(clip.picture, nullptr);
                CRect area;
                dlg.Area().GetClientRect(&area);
                EXPECT_EQ(clip.frame, area);
                // The painted picture less its white ground and the paint's clip.
                std::vector<CString> lines;
                for (const CString& line : painted->GetLines())
                    lines.push_back(line.Find(L" clip[") >= 0 ? line.Left(line.Find(L" clip[")) : line);
                ASSERT_FALSE(lines.empty());
                lines.erase(lines.begin());
                EXPECT_EQ(clip.picture->GetLines(), lines);
                EXPECT_FALSE(clip.hasText);
            } else {
                EXPECT_EQ(clip.picture, nullptr);
                EXPECT_TRUE(clip.hasText) << "nothing to copy leaves the clipboard as it was";
                EXPECT_EQ(Calls(*painted, Op::TextOut).size(), 0u);
            }
            d.Close();
        });
        dlg.DoModal();
    }
}

TEST_F(DetailStrsDialogTest, AChosenFontSetsTheMarginAndCancelKeepsIt)
{
    struct Case {
        bool ok;
        int pointSize; // tenths of a point
        int margin;
    } cases[] = {{true, 120, 60}, {false, 120, 40}, {true, 90, 45}};
    for (const Case& c : cases) {
        FontDialogRequest asked;
        FontDialogHandler previous = SetFontDialogHandler([&](FontDialogRequest& r) {
            asked = r;
            r.pointSize = c.pointSize;
            return c.ok;
        });
        CDetailStrsDlg dlg(doc);
        dlg.m_cases = {comb};
        dlg.m_nMember = member;
        ui.ExpectDialog(IDD_DETAIL_STRESS, [&](DialogDriver& d) {
            EXPECT_TRUE(ui.ChooseMenuCommand(dlg, ID_DETAIL_FONT));
            // Printer fonts, TrueType only, started from the window font.
            EXPECT_EQ(asked.flags, 0x40042u);
            EXPECT_EQ(dlg.Detail().GetWindowFont().lfHeight, c.ok ? c.pointSize : 80);
            auto painted = ui.Paint(dlg.Area());
            bool found = false;
            for (const Record* r : Calls(*painted, Op::Line))
                found = found || (r->state.pen.color == RGB(0, 0, 0) && r->points[0].x == c.margin &&
                                  r->points[0].y == r->points[1].y);
            EXPECT_TRUE(found) << c.margin;
            d.Close();
        });
        dlg.DoModal();
        SetFontDialogHandler(previous);
    }
}
