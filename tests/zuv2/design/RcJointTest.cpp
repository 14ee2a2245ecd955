// The plane program's RC beam-column joint check (CRPanel) on small frames,
// gathered by the real check object, against values computed by hand (the
// calculation beside each): the joint types, a beam drawn either way, a
// check group, the steel beam left out, the sound behaviour where nothing
// can be judged, and the sheets drawn through the design window's drawing
// against the golden files in tests/zuv2/design/golden (README.md says what
// each shows).
#include "tests/support/GoldenFile.h"
#include "tests/support/SheetText.h"
#include "tests/support/TestPaths.h"
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/gdi/RecordingDC.h"
#include "zuv2/design/CheckGroups.h"
#include "zuv2/design/DesignSheetKinds.h"
#include "zuv2/design/RPanel.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/design/DesignSheetLayout.h"
#include "zuv_common/design/RcSection.h"
#include "zuv_common/records/Mate.h"

#include <cmath>
#include <string>

#ifndef ZUV2_DESIGN_GOLDEN_DIR
#error "ZUV2_DESIGN_GOLDEN_DIR names the folder of the golden sheets"
#endif

namespace zuv2_rc_joint_test {

using namespace zuv2;

constexpr double kTol = 0.0005;

class PlaneRcJoint : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        doc.AddMate(CMate(L"FC24", CMate::kRC, 1, 0));
        concrete = doc.GetRecordCount<CMate>() - 1;
        run.sheet.lineHeight = 20;
        run.sheet.rowCount = 1;
        run.sheet.rowName[0] = L"長期";
    }

    // An RC section b x D (cm) of the member kind whose three design-text
    // blocks hold the two bar fields and the stirrups or hoops, grades
    // SD345 and SD295, cover 4 cm.
    int RcSection(const wchar_t* name, BYTE kind, double b, double D, const wchar_t* bars1, const wchar_t* bars2,
                  const wchar_t* shear, const wchar_t* barGrade = L"SD345")
    {
        CSect* s = Sect(name, concrete);
        s->m_byMemberKind = kind;
        s->m_strDesignText = RcSectionText(b, D, bars1, bars2, shear, barGrade);
        return doc.GetRecordCount<CSect>() - 1;
    }
    static CString RcSectionText(double b, double D, const wchar_t* bars1, const wchar_t* bars2, const wchar_t* shear,
                                 const wchar_t* barGrade)
    {
        DesignTextBlock blocks[3];
        for (DesignTextBlock& blk : blocks) {
            blk.b = b * 10;
            blk.D = D * 10;
            blk.concrete = L"FC24";
            blk.bars1 = bars1;
            blk.bars2 = bars2;
            blk.barGrade = barGrade;
            blk.shear = shear;
            blk.shearGrade = L"SD295";
        }
        return CSectBase::FormatDesignText(blocks, 4.0);
    }
    int Column() { return RcSection(L"C1", CSect::kColumn, 60, 60, L"5-D25", L"5-D25", L"43-D13-100"); }
    int Beam(const wchar_t* top = L"3-D22", const wchar_t* bottom = L"3-D22", const wchar_t* grade = L"SD345")
    {
        return RcSection(L"G1", CSect::kBeam, 40, 80, top, bottom, L"2-D10-200", grade);
    }
    // A member from node i to node j as given (the document puts the lower
    // node index first).
    int Member(int i, int j, int section)
    {
        CMemb* m = Memb(i, j, section);
        if (m->GetNodeIndex(0) != i)
            m->ExchangeEnds();
        return doc.GetRecordCount<CMemb>() - 1;
    }

    // The joint at (0, 350) cm: columns C1 (60 x 60) from the foot (0, 0)
    // and to (0, 700) as asked; beams of the given section from (-600, 350)
    // and to (600, 350) as asked (the right one drawn from its far end
    // with rightDrawnBack), faces of 30 cm at the joint.
    struct Frame {
        int node = -1, below = -1, above = -1, left = -1, right = -1;
    };
    struct Shape {
        bool below = true, above = false, left = true, right = true, rightDrawnBack = false;
    };
    Frame Build(Shape shape, int beamSection = -1, int rightSection = -1)
    {
        Frame f;
        const int column = Column();
        const int beam = beamSection >= 0 ? beamSection : Beam();
        f.node = Node(0, 35000);
        if (shape.below)
            f.below = Member(Node(0, 0), f.node, column);
        if (shape.above)
            f.above = Member(f.node, Node(0, 70000), column);
        if (shape.left) {
            f.left = Member(Node(-60000, 35000), f.node, beam);
            doc.GetMemb(f.left)->face[1] = 3000;
        }
        if (shape.right) {
            const int far = Node(60000, 35000);
            const int s = rightSection >= 0 ? rightSection : beam;
            f.right = shape.rightDrawnBack ? Member(far, f.node, s) : Member(f.node, far, s);
            doc.GetMemb(f.right)->face[shape.rightDrawnBack ? 1 : 0] = 3000;
        }
        run.bracing.resize(static_cast<size_t>(doc.GetRecordCount<CMemb>()));
        return f;
    }

    // The RC joint kind alone as the design window draws it on the screen:
    // the lists built from the document, the catalogue's entry.
    std::string WindowSheet()
    {
        DesignWindowRecords records;
        records.run = run;
        BuildMemberLists(doc, records);
        EXPECT_FALSE(records.List(DesignSheetKind::RcJoint).empty());
        DesignSheetShown shown{};
        shown[static_cast<size_t>(DesignSheetKind::RcJoint)] = true;
        CRecordingDC dc;
        DrawDesignScreenOf(doc, PlaneDesignSheetCatalogue(), records, shown, dc, CPoint(0, 0),
                           CRect(0, 0, 100000, 100000));
        return SheetText(dc);
    }
    static void ExpectGolden(const std::string& name, const std::string& text)
    {
        ExpectGoldenBytes(text, std::string(TestPath(ZUV2_DESIGN_GOLDEN_DIR)) + "/" + name);
    }
    static int Count(const std::string& text, const std::string& part)
    {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }

    int concrete = -1;
    DesignRunState run;
};

// A top-floor interior joint: two beams, the column below only.
TEST_F(PlaneRcJoint, InteriorJointAtTheTopFloor)
{
    const Frame f = Build({});
    CRPanel joint(doc, run, f.node);
    EXPECT_EQ(joint.GetColumn(0), f.below);
    EXPECT_EQ(joint.GetColumn(1), -1);
    EXPECT_EQ(joint.GetBeam(0), f.left);
    EXPECT_EQ(joint.GetBeam(1), f.right);
    const RcJointResult& r = joint.Check();
    const RcJointData& d = joint.GetData();
    const RcJointAxis& X = r.axis[0];
    // 3-D22 (11.61 cm²) of SD345 at dt = 4 + 1.1 x (1.0 + 1.1) = 6.31 cm:
    // My = 0.9 x 11.61 x 34.5 x (80 - 6.31) / 100 = 265.645 kN·m either
    // way; j = 0.875 x 73.69 = 64.479; Tu = 265.645 x 100 / 64.479 = 411.989.
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(d.beam[k].My[s], 265.64545, kTol);
            EXPECT_NEAR(d.beam[k].j[s], 64.47875, 1e-9);
            EXPECT_NEAR(r.T[k][s], 411.98914, kTol);
        }
    // lb = 600, L = 600 - 30 = 570; hc = 350, hc' = 0 (no column above).
    EXPECT_EQ(d.beam[0].span, 600.0);
    EXPECT_NEAR(d.beam[1].clearSpan, 570.0, 1e-9);
    EXPECT_EQ(d.column[0].floorHeight, 350.0);
    // FC24: fs = 1.095, Fj = 0.8 x 24^0.7 = 7.400.
    EXPECT_EQ(r.Fc, 24.0);
    EXPECT_NEAR(r.fs, 1.095, 1e-12);
    EXPECT_NEAR(r.Fj, 7.40010, kTol);
    // bb = 40: ba1+ba2 = 2 min(20/4, 60/4) = 10, bj = 50; QAj = 7 x 0.595 x
    // 50 x 60 / 10 = 1249.5; ba' = min(17/2, 15) + 1.5 = 10, QAj' the same.
    EXPECT_NEAR(X.QAj, 1249.5, 1e-9);
    EXPECT_NEAR(X.QAjOne, 1249.5, 1e-9);
    // Hc = 350 / 2; Lb = 600; ξ = 64.479 / ((1 - 60/600) x 175) = 0.40939;
    // QDj = 2 x 411.989 x (1 - ξ) = 486.651; ratio 0.38948.
    EXPECT_NEAR(r.H, 175.0, 1e-9);
    EXPECT_NEAR(X.Lbar, 600.0, 1e-9);
    EXPECT_NEAR(X.xi[0], 0.40939, kTol);
    EXPECT_NEAR(X.QDj[1], 486.65073, kTol);
    EXPECT_NEAR(X.ratio[0], 0.38948, kTol);
    // Ultimate: Dj = 0.8 x 60 = 48, bju = 40 + 2 min(5, 12) = 50; Vju = 0.7
    // x 0.85 x 7.4001 x 50 x 48 / 10 = 1056.735; Qcu = 2 x 265.645 x 600 /
    // 570 x 2 / 350 x 100 = 319.573; QDjU = 1.1 x (823.978 - 319.573) =
    // 554.845; ratio 0.52506.
    EXPECT_NEAR(X.Dj, 48.0, 1e-9);
    EXPECT_NEAR(X.Vju, 1056.73493, kTol);
    EXPECT_NEAR(X.Qcu[0], 319.57347, kTol);
    EXPECT_NEAR(X.QDjU[1], 554.84529, kTol);
    EXPECT_NEAR(X.ratioU[0], 0.52506, kTol);
    EXPECT_TRUE(r.warnings.IsEmpty()) << r.warnings.ToUtf8();
    // The plane has no direction across.
    EXPECT_EQ(r.axis[1].QAj, 0.0);

    // rc-joint-top.txt: this joint's sheet as the window draws it, every verdict "OK".
    ExpectGolden("rc-joint-top.txt", WindowSheet());
}

// The joint type by beam X2 and the column above: κA, κ, Dj and Hc; φ is
// 0.85 in every plane joint. A column that only rises above the node is
// entry 0 and counts as no column above.
TEST_F(PlaneRcJoint, JointTypes)
{
    struct Case {
        const char* name;
        Shape shape;
        double kappaA, kappa, Dj, H;
        bool aboveInEntry0;
    } cases[] = {
        {"cross", {true, true, true, true}, 10, 1.0, 60, 350, false},
        {"two beams, no column above", {true, false, true, true}, 7, 0.7, 48, 175, false},
        {"one beam, column above", {true, true, false, true}, 5, 0.7, 48, 350, false},
        {"one beam, no column above", {true, false, false, true}, 3, 0.4, 48, 175, false},
        {"only a column above", {false, true, true, true}, 7, 0.7, 48, 175, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.OnNewDocument();
        doc.AddMate(CMate(L"FC24", CMate::kRC, 1, 0));
        concrete = doc.GetRecordCount<CMate>() - 1;
        const Frame f = Build(c.shape);
        CRPanel joint(doc, run, f.node);
        EXPECT_EQ(joint.GetColumn(0), c.aboveInEntry0 ? f.above : f.below);
        EXPECT_EQ(joint.GetColumn(1), c.aboveInEntry0 ? -1 : f.above);
        const RcJointAxis& X = joint.Check().axis[0];
        EXPECT_EQ(X.kappaA, c.kappaA);
        EXPECT_EQ(X.kappa, c.kappa);
        EXPECT_EQ(X.phi, 0.85);
        EXPECT_NEAR(X.Dj, c.Dj, 1e-9);
        EXPECT_NEAR(joint.GetResult().H, c.H, 1e-9);
        // With one beam: bb, j and Lb are X1's alone (Lb = 600).
        EXPECT_NEAR(X.Lbar, 600.0, 1e-9);
        EXPECT_NEAR(X.bb, 40.0, 1e-9);
    }
}

// A circular column (width 0 in its design text) of diameter 60 cm enters
// as the square of equal area: b = D = √π x 60 / 2 = 53.174 cm.
TEST_F(PlaneRcJoint, CircularColumnEntersAsTheSquareOfEqualArea)
{
    const Frame f = Build({});
    CSect* column = doc.GetSect(doc.GetMemb(f.below)->section);
    column->m_byShapeCode = 1;
    column->m_strDesignText = RcSectionText(0, 60, L"12-D25", L"", L"4-D13-100", L"SD345");
    CRPanel joint(doc, run, f.node);
    const RcJointResult& r = joint.Check();
    EXPECT_NEAR(joint.GetData().column[0].b, 53.17362, kTol);
    EXPECT_NEAR(joint.GetData().column[0].D, 53.17362, kTol);
    // bj = 40 + 2 min(13.174 / 4, 53.174 / 4) = 46.587; QAj = 7 x 0.595 x
    // 46.587 x 53.174 / 10 = 1031.749.
    EXPECT_NEAR(r.axis[0].bj, 46.58681, kTol);
    EXPECT_NEAR(r.axis[0].QAj, 1031.7492, 0.001);
    EXPECT_TRUE(r.warnings.IsEmpty()) << r.warnings.ToUtf8();
}

// Sense 1 puts the bottom bars of the beam on the +X side in tension and
// the top bars of the one on the -X side; a beam drawn right to left keeps
// its side, so the results do not change.
TEST_F(PlaneRcJoint, BeamDrawnEitherWayKeepsItsSide)
{
    // 4-D22 top (15.48 cm²): My = 0.9 x 15.48 x 34.5 x 0.7369 = 354.194;
    // 2-D22 bottom (7.74 cm²): 177.097.
    const auto senses = [&](bool drawnBack) {
        doc.OnNewDocument();
        doc.AddMate(CMate(L"FC24", CMate::kRC, 1, 0));
        concrete = doc.GetRecordCount<CMate>() - 1;
        Shape shape;
        shape.rightDrawnBack = drawnBack;
        const Frame f = Build(shape, Beam(L"4-D22", L"2-D22"));
        CRPanel joint(doc, run, f.node);
        joint.Check();
        return joint.GetData();
    };
    const RcJointData forward = senses(false), back = senses(true);
    for (const RcJointData* d : {&forward, &back}) {
        EXPECT_NEAR(d->beam[0].My[0], 354.19394, kTol); // left: top bars
        EXPECT_NEAR(d->beam[1].My[0], 177.09697, kTol); // right: bottom bars
        EXPECT_NEAR(d->beam[0].My[1], 177.09697, kTol);
        EXPECT_NEAR(d->beam[1].My[1], 354.19394, kTol);
        EXPECT_NEAR(d->beam[1].clearSpan, 570.0, 1e-9);
    }
}

// A check group of two members (300 cm each) on the right: the beam is the
// group's, its span the group's length and its clear span the group's.
TEST_F(PlaneRcJoint, GroupedBeamTakesItsGroupsSpans)
{
    const int column = Column(), beam = Beam();
    const int node = Node(0, 35000);
    Member(Node(0, 0), node, column);
    const int mid = Node(30000, 35000);
    const int first = Member(node, mid, beam);
    const int second = Member(mid, Node(60000, 35000), beam);
    doc.GetMemb(first)->face[0] = 3000;
    doc.GetMemb(first)->checkGroup = doc.GetMemb(second)->checkGroup = 0;
    run.groups.assign(1, CGroupMembInfo(0));
    ASSERT_TRUE(BuildGroupMemberList(doc, run.groups[0]));
    CRPanel joint(doc, run, node);
    EXPECT_EQ(joint.GetBeam(0), first);
    EXPECT_EQ(joint.GetBeam(1), -1);
    const RcJointData& d = joint.GetData();
    joint.Check();
    EXPECT_EQ(d.beam[0].span, 600.0);
    EXPECT_NEAR(d.beam[0].clearSpan, 570.0, 1e-9);
    // The joint is at the chain's start: +X side, bottom bars in sense 1.
    EXPECT_NEAR(d.beam[0].My[0], 265.64545, kTol);
    EXPECT_EQ(joint.GetResult().axis[0].kappaA, 3.0);
}

// A steel beam meeting the joint takes no part in its shear.
TEST_F(PlaneRcJoint, SteelBeamIsLeftOut)
{
    doc.AddMate(CMate(L"SN490B", CMate::kSteel, 1, 0));
    CSect* steel = Sect(L"S1", doc.GetRecordCount<CMate>() - 1);
    steel->m_byMemberKind = CSect::kBeam;
    const Frame f = Build({}, -1, doc.GetRecordCount<CSect>() - 1);
    CRPanel joint(doc, run, f.node);
    EXPECT_EQ(joint.GetBeam(0), f.left);
    EXPECT_EQ(joint.GetBeam(1), -1);
    EXPECT_EQ(joint.Check().axis[0].kappaA, 3.0);
}

// Where the joint cannot be read it is never "OK": every verdict "*NG*",
// no number printed for what cannot be computed, and the warning naming
// the cause.
TEST_F(PlaneRcJoint, UnreadableJointIsNeverOk)
{
    struct Case {
        const char* name;
        CString warning;
    } cases[] = {
        {"column without a size", rcwarn::kNoSize},
        {"beam without bottom bars", rcwarn::kNoBottomBars},
        {"bars of a grade without a yield stress", rcwarn::BarGrade(L"SD999")},
        {"every beam pinned at the joint", kRcJointNoBeam},
    };
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        doc.OnNewDocument();
        doc.AddMate(CMate(L"FC24", CMate::kRC, 1, 0));
        concrete = doc.GetRecordCount<CMate>() - 1;
        const int beam = k == 1 ? Beam(L"3-D22", L"") : k == 2 ? Beam(L"3-D22", L"3-D22", L"SD999") : Beam();
        const Frame f = Build({}, beam);
        if (k == 0) {
            // A column section without dimensions and without a design
            // text of its own: the text built for it holds 0 x 0.
            CSect* column = doc.GetSect(doc.GetMemb(f.below)->section);
            column->m_strDesignText.Empty();
            for (int32_t& dimension : column->m_nDimension)
                dimension = 0;
        }
        if (k == 3) {
            doc.GetMemb(f.left)->endCode[1] = CMemb::kPin;
            doc.GetMemb(f.right)->endCode[0] = CMemb::kPin;
        }
        CRPanel joint(doc, run, f.node);
        const std::string sheet = CheckSheetText(joint, run.sheet);
        EXPECT_GE(joint.GetResult().warnings.Find(c.warning), 0) << joint.GetResult().warnings.ToUtf8();
        EXPECT_EQ(Count(sheet, "*NG*"), 4) << sheet;
        EXPECT_EQ(Count(sheet, " OK "), 0);
        for (const char* word : {"nan", "inf", "NAN", "INF"})
            EXPECT_EQ(sheet.find(word), std::string::npos) << word;
        EXPECT_NE(sheet.find(CString(c.warning).Left(8).ToUtf8()), std::string::npos);
        if (k == 0)
            // rc-joint-unreadable.txt: a column without a size, "#" for QAj and Vju, every verdict "*NG*" and the warning.
            ExpectGolden("rc-joint-unreadable.txt", sheet);
    }
}

// A joint whose beams' yield moments carry the joint shear beyond its
// strength: "*NG*" and the warning under the sheet.
TEST_F(PlaneRcJoint, RatioBeyondOneWarns)
{
    const Frame f = Build({}, Beam(L"8-D25/4-D25", L"8-D25/4-D25"));
    const std::string sheet = WindowSheet();
    CRPanel joint(doc, run, f.node);
    const RcJointResult& r = joint.Check();
    EXPECT_GT(r.axis[0].ratio[0], 1.0);
    EXPECT_EQ(r.warnings, rcwarn::kRatioExceeded);
    EXPECT_GE(Count(sheet, "*NG*"), 2);
    // rc-joint-failing.txt: heavily reinforced beams at a top joint, ratios beyond 1.0 "*NG*" and the red warning.
    ExpectGolden("rc-joint-failing.txt", sheet);
}

// A sheet column wholly outside the clip is neither computed nor drawn,
// but the cursor moves by its 18 characters and 46 lines.
TEST_F(PlaneRcJoint, ColumnOutsideTheClipOnlyMovesTheCursor)
{
    const Frame f = Build({});
    CRPanel joint(doc, run, f.node);
    const CRect clip(0, 0, 800, 600);
    const int width = static_cast<int>(20 * 0.53 * 18);
    CRecordingDC dc;
    CPoint cursor(5000, 0);
    joint.CheckAndPrint(dc, cursor, &clip);
    EXPECT_TRUE(dc.GetRecords().empty());
    EXPECT_EQ(cursor, CPoint(5000 + width, 46 * 20));
    cursor = CPoint(100, 0);
    joint.CheckAndPrint(dc, cursor, &clip);
    EXPECT_FALSE(dc.GetRecords().empty());
    EXPECT_EQ(cursor.x, 100 + width);
}

} // namespace zuv2_rc_joint_test
