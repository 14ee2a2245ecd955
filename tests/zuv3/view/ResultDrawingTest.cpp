// The result drawings of an output load case: wall diagrams of two walls,
// and the deformed shape and reactions of a cantilever whose answers are
// known: 300 cm along X, fixed at node 0, 10 kN down at the tip. The tip
// deflects P L³ / 3 E I = 1.0976 cm (bending alone: the engine tests'
// document leaves shear deformation out); the support carries 10 kN up and a
// moment of P L = 30 kN m.
#include "ViewTestSupport.h"

#include "zuv3/loads/Comb.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Wall.h"
#include "zuv3/view/CombDrawer.h"

#include <cmath>

namespace {

class ResultDrawing : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        FrontView();
        Cantilever({0});
        doc.ForEachRecord<CNode>([](CNode& n, int) { n.UpdateReactionBits(); });
        ASSERT_TRUE(Run());
        boxes.Clear();
        doc.m_ViewPos.m_strDecimals = L"222222222";
    }

    void Draw(void (CombDrawer::*what)(const CComb&), CRecordingDC& dc)
    {
        DrawingPass ctx(doc, dc, visible);
        (CombDrawer(ctx).*what)(comb);
        lpx = MulDiv(ctx.DpiX(), doc.m_ViewPos.m_nSetting[CViewPos::DispLength], 254);
    }
    CPoint Screen(int node) const { return doc.m_NodeArray[node]->m_ptScreen; }
    // The DrawText calls whose rectangle starts at the point.
    static std::vector<CString> TextsAt(const CRecordingDC& dc, CPoint at)
    {
        std::vector<CString> t;
        for (const Record* r : Calls(dc, Op::DrawText))
            if (r->rect.TopLeft() == at)
                t.push_back(r->text);
        return t;
    }

    static constexpr double kTipDeflection = 10 * kL * kL * kL / (3 * kE * kIy);
    CComb comb{L"C", 0, 1.0};
    int lpx = 0;
};

} // namespace

TEST_F(ResultDrawing, DeformedShapeDrawsTheLargestDisplacementAtTheDrawnLength)
{
    ASSERT_NEAR(doc.m_ZUV.m_dMaxDisp[2], kTipDeflection, 1e-3);
    struct Case {
        int rotationFactor;
        size_t lines, curves;
    };
    // Below 1 the member is straight; otherwise one cubic curve that leaves
    // the fixed end along the member.
    const Case cases[] = {{0, 1, 0}, {1, 0, 1}, {3, 0, 1}};
    for (const Case& c : cases) {
        doc.m_ViewPos.m_nSetting[CViewPos::RotationFactor] = c.rotationFactor;
        CRecordingDC dc;
        Draw(&CombDrawer::DrawDisp, dc);
        ASSERT_EQ(Calls(dc, Op::Line).size(), c.lines) << c.rotationFactor;
        ASSERT_EQ(Calls(dc, Op::PolyBezier).size(), c.curves) << c.rotationFactor;
        const std::vector<CPoint>& p =
            (c.curves ? Calls(dc, Op::PolyBezier) : Calls(dc, Op::Line))[0]->points;
        // The fixed end stays; the tip, the largest displacement, moves
        // down the screen by the drawn length.
        EXPECT_EQ(p.front(), Screen(0)) << c.rotationFactor;
        EXPECT_EQ(p.back().x, Screen(1).x) << c.rotationFactor;
        EXPECT_NEAR(p.back().y - Screen(1).y, lpx, 1) << c.rotationFactor;
        if (c.curves) {
            EXPECT_EQ(p[1].y, Screen(0).y) << c.rotationFactor; // no rotation at the fixed end
            EXPECT_GT(p[2].y, Screen(1).y) << c.rotationFactor;  // below the straight member
        }
    }
}

TEST_F(ResultDrawing, DisplacementValues)
{
    struct Case {
        const char* what;
        double smallestZ;
        bool noTranslation; // the analysis' largest translation is 0
        CString text; // the tip's
    };
    const CString value = CString::Formatted(L" %+.2f\n\r", -kTipDeflection);
    const Case cases[] = {
        {"the Z value", 0, false, value},
        {"below its smallest", 2, false, L"*\n\r"},
        {"nothing to scale by", 0, true, value},
    };
    for (const Case& c : cases) {
        doc.m_ViewPos.m_nGroup[CViewPos::DispGroup] = 1 | (1 << 3); // dZ only
        doc.m_ViewPos.m_dMinDisp[2] = c.smallestZ;
        const double saved[3] = {doc.m_ZUV.m_dMaxDisp[0], doc.m_ZUV.m_dMaxDisp[1], doc.m_ZUV.m_dMaxDisp[2]};
        if (c.noTranslation)
            std::fill(doc.m_ZUV.m_dMaxDisp, doc.m_ZUV.m_dMaxDisp + 3, 0.0);
        CRecordingDC dc;
        Draw(&CombDrawer::DrawDisp, dc);
        std::copy(saved, saved + 3, doc.m_ZUV.m_dMaxDisp);
        // The fixed support has nothing to show.
        ASSERT_EQ(Calls(dc, Op::DrawText).size(), 1u) << c.what;
        const CPoint tip = Calls(dc, Op::DrawText)[0]->rect.TopLeft();
        EXPECT_EQ(Calls(dc, Op::DrawText)[0]->text, c.text) << c.what;
        if (c.noTranslation) {
            // At the undisplaced tip, and no member.
            EXPECT_EQ(tip, Screen(1)) << c.what;
            EXPECT_TRUE(Calls(dc, Op::Line).empty() && Calls(dc, Op::PolyBezier).empty()) << c.what;
        } else {
            EXPECT_NEAR(tip.y - Screen(1).y, lpx, 1) << c.what;
        }
    }
    // A fully fixed node that moves shows its values; only one that stays
    // put has none.
    doc.m_ViewPos.m_nGroup[CViewPos::DispGroup] = 1 | (1 << 3);
    doc.m_NodeArray[1]->m_nRestraint = 63;
    CRecordingDC dc;
    Draw(&CombDrawer::DrawDisp, dc);
    ASSERT_EQ(Calls(dc, Op::DrawText).size(), 1u);
    EXPECT_NEAR(Calls(dc, Op::DrawText)[0]->rect.top - Screen(1).y, lpx, 1);
}

TEST_F(ResultDrawing, ReactionTextsAndArrows)
{
    constexpr int kZAndMy = (1 << 3) | (1 << 5);
    struct Case {
        const char* what;
        int shown;
        double smallestZ;
        CString text; // at the support
    };
    const Case cases[] = {
        {"texts", kZAndMy, 0, L" +10.00 \n\r +30.00 \n\r"},
        {"Z below its smallest", kZAndMy, 20, L" - \n\r +30.00 \n\r"},
        {"Z only", 1 << 3, 0, L" +10.00 \n\r"},
    };
    for (const Case& c : cases) {
        doc.m_ViewPos.m_nGroup[CViewPos::ReactionGroup] = c.shown;
        doc.m_ViewPos.m_dMinReact[2] = c.smallestZ;
        CRecordingDC dc;
        Draw(&CombDrawer::DrawReactions, dc);
        const std::vector<CString> at = TextsAt(dc, Screen(0));
        ASSERT_EQ(at.size(), 1u) << c.what;
        // The moment's sign follows the member axes; its size is P L.
        CString text = at[0];
        text.Replace(L"-30.00", L"+30.00");
        EXPECT_EQ(text, c.text) << c.what;
        // Right-aligned on the support, unclipped.
        EXPECT_EQ(Calls(dc, Op::DrawText)[0]->flags, static_cast<UINT>(DT_RIGHT | DT_TOP | DT_NOCLIP)) << c.what;
    }

    // Arrows: the Z force pushes up into the support from below, its label
    // the magnitude, blank below the smallest shown; the moment a text.
    for (double smallest : {0.0, 20.0}) {
        doc.m_ViewPos.m_nGroup[CViewPos::ReactionGroup] = kZAndMy | (1 << 7);
        doc.m_ViewPos.m_dMinReact[2] = smallest;
        CRecordingDC dc;
        Draw(&CombDrawer::DrawReactions, dc);
        const int d1 = MulDiv(15, 96, 254), d2 = MulDiv(doc.m_ViewPos.m_nSetting[CViewPos::ReactionOffsetZ], 96, 254);
        const std::vector<CString> label = Texts(dc);
        ASSERT_FALSE(label.empty());
        EXPECT_EQ(label[0], smallest == 0 ? CString(L"10.00  ") : CString(L" ")) << smallest;
        // The head's point one unit short of the anchor below the support,
        // the shaft hanging below it.
        const auto arrows = Calls(dc, Op::Polyline);
        ASSERT_EQ(arrows.size(), 1u) << smallest;
        const std::vector<CPoint>& a = arrows[0]->points;
        EXPECT_EQ(a[3].x, Screen(0).x) << smallest;
        EXPECT_NEAR(a[3].y, Screen(0).y + d2 + d1, 1) << smallest;
        EXPECT_GT(a[0].y, a[3].y) << smallest;
        EXPECT_EQ(TextsAt(dc, CPoint(Screen(0).x - d1, Screen(0).y + d2 + d1)).size(), 1u) << smallest;
    }
}

namespace {

// Two bays of walls side by side in a portal frame, pushed along X at the
// top, seen from the front.
class WallResults : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        FrontView();
        const int column = Section(L"C", CSect::kColumn), beam = Section(L"G", CSect::kBeam);
        doc.AddMate(CMate(L"Fc24", 1, 1, 24.0));
        for (int k = 0; k < 3; ++k) {
            Node(600 * k, 0, 0, 63);
            Node(600 * k, 0, 350);
        }
        for (int k = 0; k < 3; ++k)
            Member(2 * k, 2 * k + 1, column);
        Member(1, 3, beam);
        Member(3, 5, beam);
        for (int k = 0; k < 2; ++k) {
            const int corners[4] = {2 * k, 2 * k + 2, 2 * k + 1, 2 * k + 3};
            CWall wall(CString::Formatted(L"W%i", k + 1), CWall::kElement, doc.m_ZUV.m_nMate - 1, corners, 15, 0);
            doc.AddWall(wall);
        }
        NodalLoad(1, 0, {100, 0, 0, 0, 0, 0});
        doc.ForEachRecord<CNode>([](CNode& n, int) { n.UpdateReactionBits(); });
        ASSERT_TRUE(Run());
        boxes.Clear();
        doc.m_ViewPos.m_nGroup[CViewPos::StressGroup] = 1 | 2 | 4 | 8; // N, Q and M values
    }

    // The texts of the wall diagrams, and how many diagram lines.
    std::vector<CString> Draw(size_t* lines = nullptr)
    {
        CRecordingDC dc;
        {
            DrawingPass ctx(doc, dc, visible);
            CombDrawer(ctx).DrawWallStrs(comb);
        }
        if (lines)
            *lines = Calls(dc, Op::Line).size() + Calls(dc, Op::Polyline).size();
        return Texts(dc);
    }

    CComb comb{L"H", 0, 1.0};
};

} // namespace

TEST_F(WallResults, AWallWithoutResultOutputLeavesTheNextItsOwnForces)
{
    const std::vector<CString> both = Draw();
    // The two walls share the push: each shows its own values.
    ASSERT_FALSE(both.empty());
    ASSERT_EQ(both.size() % 2, 0u);
    const std::vector<CString> first(both.begin(), both.begin() + both.size() / 2);
    const std::vector<CString> second(both.begin() + both.size() / 2, both.end());
    EXPECT_NE(first, second);

    struct Case {
        const char* what;
        uint32_t flags[2];
        std::vector<CString> texts;
    };
    const Case cases[] = {
        {"first off", {1, 3}, second},
        {"second off", {3, 1}, first},
        {"first without values", {2, 3}, second},
        {"both off", {1, 1}, {}},
    };
    for (const Case& c : cases) {
        for (int k = 0; k < 2; ++k)
            doc.m_WallArray[k]->m_nFlags = c.flags[k];
        size_t lines = 0;
        EXPECT_EQ(Draw(&lines), c.texts) << c.what;
        if (c.flags[0] == 1 && c.flags[1] == 1) {
            EXPECT_EQ(lines, 0u) << c.what;
        }
    }
}

// A selected member's values stand where they stand unselected, on the pink
// background, upright or along the member, plain or detailed.
TEST_F(ResultDrawing, SelectingAMemberPutsItsValuesOnPinkInPlace)
{
    using namespace stresswordbit;
    const int shown = kAxialValues | kShearValues | kMomentValues;
    for (int bits : {0, kTextsAlong, kDetailed, kTextsAlong | kDetailed}) {
        doc.m_ViewPos.m_nGroup[CViewPos::StressGroup] = shown | bits;
        CMemb& memb = *doc.m_MembArray[0];
        CRecordingDC plain, selected;
        memb.m_bSelected = false;
        Draw(&CombDrawer::DrawMembStrs, plain);
        memb.m_bSelected = true;
        Draw(&CombDrawer::DrawMembStrs, selected);
        memb.m_bSelected = false;
        // The cantilever is the only member: every value is its own.
        const int onPink = ExpectSameTextsOnBackground(plain, selected, RGB(255, 200, 200));
        EXPECT_GT(onPink, 0) << bits;
        EXPECT_EQ(onPink, static_cast<int>(Texts(selected).size())) << bits;
    }
}
