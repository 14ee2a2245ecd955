// The load, spring, support and wall dialogs driven as a user would, each
// through the record editor the program installs: values shown in the kN
// and the tf system, typed values stored converted in one undo level that
// undo takes back exactly, Cancel and refused values changing nothing, and
// the enabling each dialog does by its choices.
#include "tests/zuv3/ui/UiFixture.h"

#include <algorithm>
#include <iterator>

#include "framework/base/File.h"
#include "framework/gdi/RecordingDC.h"
#include "tests/support/TestFolder.h"
#include "tests/support/ByteFixture.h"
#include "tests/support/MemberLoadTypeFields.h"
#include "tests/zuv3/support/ModelBuilder.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/ViewPos.h"
#include "zuv3/model/Wall.h"
#include "zuv3/ui/CombDlg.h"
#include "zuv_ui/EditDlg.h"
#include "zuv3/ui/LoadDlgs.h"
#include "zuv3/ui/RecordEditors.h"
#include "zuv3/ui/SupportDlgs.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/ui/ZUV3App.h"
#include "zuv_common/records/Mate.h"

#include <functional>
#include <string>
#include <vector>

using namespace zuv3ui;

namespace {

// Indexes into EditCase::factor and arguments to UnitSystem::Select.
constexpr int kTonForce = 0, kKiloNewton = 1;

// A frame of four nodes at the corners of a 600 x 400 cm bay at z = 0 and
// two more above, a member along the bay's first side, and one record of
// every load kind, a spring, a wall and a node group.
class LoadEditTest : public Zuv3UiTest {
protected:
    // Nodes 0-3 are the bay corners, and nodes 4 and 5 stand 350 above nodes 0 and 1. The wall's
    // corners 0, 1, 4, 5 are framed by members 0-1, 0-4, 1-5 and 4-5.
    void SetUp() override
    {
        Zuv3UiTest::SetUp();
        doc.OnNewDocument();
        ModelBuilder b(doc);
        const int mate = b.Material(20500, 7900);
        const int sect = b.Section(mate, 100, 50, 50, 500, 4000, 3000, L"G1");
        for (const auto& p : {std::pair{0, 0}, {600, 0}, {600, 400}, {0, 400}})
            b.Node(p.first, p.second, 0);
        b.Node(0, 0, 350);
        b.Node(600, 0, 350);
        member = b.Member(0, 1, sect);
        // The columns and the beam that frame the wall.
        b.Member(0, 4, sect);
        b.Member(1, 5, sect);
        b.Member(4, 5, sect);
        CNLoad nload;
        nload.m_nNode = 1;
        nload.m_nLoadCase = 1;
        nload.m_dLoad[2] = -30;
        doc.AddNLoad(nload);
        CNDisp disp;
        disp.m_nNode = 0;
        disp.m_dDisplacement[3] = 0.01;
        doc.AddNDisp(disp);
        // A point load with P1 = -10 and P2 = 200. The second value is shown later as a position
        // of 200 cm.
        CMLoad mload(doc, member, 0, CMLoad::kPoint);
        mload.m_dP[0] = -10;
        mload.m_dP[1] = 200;
        // The member is set again on the record AddMLoad returns.
        doc.AddMLoad(mload)->m_nMember = member;
        CTLoad tload;
        tload.m_nMember = member;
        tload.m_dUpper = 30;
        doc.AddTLoad(tload);
        CSprg spring;
        spring.m_nNode = 2;
        spring.m_dSpringConstant[2] = 100;
        doc.AddSprg(spring);
        CGroup group;
        group.SetName(L"2F");
        doc.AddGroup(group);
        CGLoad gload;
        gload.m_nGroup = 0;
        doc.AddGLoad(gload);
        // The floor load's first four slots name nodes 0 to 3; the rest hold -1.
        int slots[CSLoad::kSlotCount];
        std::fill(std::begin(slots), std::end(slots), -1);
        for (int k = 0; k < 4; ++k)
            slots[k] = k;
        doc.AddSLoad(CSLoad(L"FL", CSLoad::kBothWays, CSLoad::kGlobalZ, slots, 0.0005, 0.0002));
        CSlab slab;
        for (int k = 0; k < 4; ++k)
            slab.m_nCorner[k] = k;
        doc.AddSlab(slab);
        CWall wall;
        wall.m_nCorner[0] = 0;
        wall.m_nCorner[1] = 1;
        wall.m_nCorner[2] = 4;
        wall.m_nCorner[3] = 5;
        wall.m_dWeightPerArea = 0.0003;
        doc.AddWall(wall);
        // Two basic load cases. The load-number and output-load tests measure their limits against
        // this count.
        doc.m_nBasicLoadCount = 2;
    }
    void TearDown() override
    {
        // Back to kN, so a test that switched to tf does not carry the switch into the next one.
        UnitSystem::Select(kKiloNewton);
        Zuv3UiTest::TearDown();
    }
    // The editor the program installs for the kind.
    BOOL Edit(ModelTable kind, int index)
    {
        // A missing editor fails the test, and FALSE is returned instead of calling a null
        // pointer.
        const CZUV3View::RecordEditFn edit = FindRecordEditor(kind);
        EXPECT_NE(edit, nullptr);
        return edit ? edit(doc, index, nullptr) : FALSE;
    }
    CZUV3Doc doc;
    int member = 0;
};

// ---- every editor through the table: OK in one undo level, Cancel nothing ----

// One record kind: its table, dialog, a field typed and the check of the
// stored value after OK in the kN (1) and the tf (0) system.
struct EditCase {
    const char* name;
    ModelTable kind;
    UINT dialog;
    int gridKind;
    UINT field;
    const wchar_t* typed;
    std::function<double(CZUV3Doc&)> stored;
    double factor[2]; // [tf, kN]: the stored value per typed unit
    int type = -1;    // the member-load type chosen first
};

// The stored bytes of the first record of a table.
template <class T>
std::vector<uint8_t> StoredBytes(CZUV3Doc& doc)
{
    // The record's bytes as stored, so a before/after comparison catches a change in any field,
    // not just the ones read back.
    return StoredObject(*doc.PeekRecord<T>(0));
}

std::vector<uint8_t> BytesOf(CZUV3Doc& doc, ModelTable kind)
{
    switch (kind) {
    case ModelTable::NLoad: return StoredBytes<CNLoad>(doc);
    case ModelTable::NDisp: return StoredBytes<CNDisp>(doc);
    case ModelTable::GLoad: return StoredBytes<CGLoad>(doc);
    case ModelTable::MLoad: return StoredBytes<CMLoad>(doc);
    case ModelTable::TLoad: return StoredBytes<CTLoad>(doc);
    case ModelTable::SLoad: return StoredBytes<CSLoad>(doc);
    case ModelTable::Slab: return StoredBytes<CSlab>(doc);
    case ModelTable::Sprg: return StoredBytes<CSprg>(doc);
    case ModelTable::Wall: return StoredBytes<CWall>(doc);
    // Other kinds give an empty vector, which compares equal to itself and so checks nothing.
    default: return {};
    }
}

TEST_F(LoadEditTest, EveryEditorStoresTheConvertedValueInOneUndoLevelAndCancelChangesNothing)
{
    // Factors of the tf system: force 9.80665 kN, moment 980.665 kN cm,
    // per length 0.0980665 kN/cm, per area 0.000980665 kN/cm2.
    const double kgf = 9.80665;
    // As an example, 2.5 typed as a nodal moment is stored as 2.5 × 980.665 = 2451.6625 in tf and
    // as 250 in kN. The same 2.5 as a floor load becomes 2.5 × 0.000980665 = 0.0024516625 in tf
    // and 0.00025 in kN.
    const EditCase cases[] = {
        {"nodal force", ModelTable::NLoad, IDD_NLOAD, CZUV3Doc::kGridNodalLoads, kNLoadControls[1], L"2.5",
         [](CZUV3Doc& d) { return d.PeekRecord<CNLoad>(0)->m_dLoad[1]; }, {kgf, 1}},
        {"nodal moment", ModelTable::NLoad, IDD_NLOAD, CZUV3Doc::kGridNodalLoads, kNLoadControls[5], L"2.5",
         [](CZUV3Doc& d) { return d.PeekRecord<CNLoad>(0)->m_dLoad[5]; }, {kgf * 100, 100}},
        {"forced rotation", ModelTable::NDisp, IDD_NDISP, CZUV3Doc::kGridForcedDisplacements, kNDispControls[4],
         L"-0.5", [](CZUV3Doc& d) { return d.PeekRecord<CNDisp>(0)->m_dDisplacement[4]; }, {1, 1}},
        {"rigid-floor force", ModelTable::GLoad, IDD_GLOAD, CZUV3Doc::kGridRigidFloorLoads, IDC_GLOAD_PY, L"2.5",
         [](CZUV3Doc& d) { return d.PeekRecord<CGLoad>(0)->m_dFy; }, {kgf, 1}},
        {"rigid-floor distance", ModelTable::GLoad, IDD_GLOAD, CZUV3Doc::kGridRigidFloorLoads, IDC_GLOAD_LX, L"2.5",
         [](CZUV3Doc& d) { return double(d.PeekRecord<CGLoad>(0)->m_nX); }, {100, 100}},
        {"member end shear", ModelTable::MLoad, IDD_MLOAD, CZUV3Doc::kGridMemberLoads, kMLoadDirectControls[1][2],
         L"2.5", [](CZUV3Doc& d) { return d.PeekRecord<CMLoad>(0)->m_Cmq[kCmqQzj]; }, {kgf, 1}, CMLoad::kDirect},
        {"member mid-span moment", ModelTable::MLoad, IDD_MLOAD, CZUV3Doc::kGridMemberLoads, IDC_MLOAD_MZC, L"2.5",
         [](CZUV3Doc& d) { return d.PeekRecord<CMLoad>(0)->m_Cmq[kCmqMzc]; }, {kgf * 100, 100}, CMLoad::kDirect},
        {"temperature", ModelTable::TLoad, IDD_TLOAD, CZUV3Doc::kGridTemperatureLoads, kTLoadControls[4], L"2.5",
         [](CZUV3Doc& d) { return d.PeekRecord<CTLoad>(0)->m_dLower; }, {1, 1}},
        {"floor load", ModelTable::SLoad, IDD_SLOAD, CZUV3Doc::kGridFloorLoads, IDC_SLOAD_LOAD2, L"2.5",
         [](CZUV3Doc& d) { return d.PeekRecord<CSLoad>(0)->m_dLoad[3]; }, {kgf / 10000, 1.0 / 10000}},
        {"spring", ModelTable::Sprg, IDD_SPRG, CZUV3Doc::kGridSprings, kSprgControls[4], L"2.5",
         [](CZUV3Doc& d) { return d.PeekRecord<CSprg>(0)->m_dSpringConstant[4]; }, {kgf * 100, 100}},
        {"wall weight", ModelTable::Wall, IDD_WALL, CZUV3Doc::kGridWalls, IDC_WALL_WEIGHT, L"2.5",
         [](CZUV3Doc& d) { return d.PeekRecord<CWall>(0)->m_dWeightPerArea; }, {kgf / 10000, 1.0 / 10000}},
    };
    for (int unit : {kKiloNewton, kTonForce}) {
        UnitSystem::Select(unit);
        for (const EditCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (unit == kTonForce ? " tf" : " kN"));
            const std::vector<uint8_t> before = BytesOf(doc, c.kind);
            // The grid is set to the node table, so the test sees that Cancel leaves it there and
            // OK switches it to the record's table.
            doc.m_GridKind = CZUV3Doc::kGridNodes;
            // Typed and cancelled: nothing.
            ui.ExpectDialog(c.dialog, [&c](DialogDriver& d) {
                // For member loads the type is chosen first, so that the direct-input field typed
                // next is enabled.
                if (c.type >= 0)
                    d.Select(IDC_MLOAD_TYPE, c.type);
                d.Type(c.field, c.typed);
                d.PressCancel();
            });
            EXPECT_FALSE(Edit(c.kind, 0));
            EXPECT_EQ(BytesOf(doc, c.kind), before);
            EXPECT_FALSE(doc.CanUndo());
            EXPECT_EQ(doc.m_GridKind, CZUV3Doc::kGridNodes);
            // Typed and confirmed: the value in stored units, the table current.
            ui.ExpectDialog(c.dialog, [&c](DialogDriver& d) {
                if (c.type >= 0)
                    d.Select(IDC_MLOAD_TYPE, c.type);
                d.Type(c.field, c.typed);
                d.PressOK();
            });
            ASSERT_TRUE(Edit(c.kind, 0));
            // The expected value is the typed number times the factor of the current system,
            // checked to 1e-9 relative.
            const double typed = std::stod(CString(c.typed).ToUtf8());
            const double expected = typed * c.factor[unit];
            EXPECT_NEAR(c.stored(doc), expected, 1e-9 * std::abs(expected));
            EXPECT_EQ(doc.m_GridKind, c.gridKind);
            // One level, taken back exactly.
            doc.OnEditUndo();
            // One undo brings the bytes back and leaves nothing more to undo, so OK made exactly
            // one level.
            EXPECT_EQ(BytesOf(doc, c.kind), before);
            EXPECT_FALSE(doc.CanUndo());
        }
    }
}

// Every value shown and confirmed unchanged comes back as it was stored:
// what a dialog shows and what it stores use the same units.
TEST_F(LoadEditTest, ConfirmingADialogUnchangedStoresEveryValueAsItWas)
{
    CNLoad& nload = *doc.PeekRecord<CNLoad>(0);
    const double loads[6] = {1.5, -2.25, 30, 120, -45.5, 7};
    std::copy(std::begin(loads), std::end(loads), nload.m_dLoad);
    CNDisp& disp = *doc.PeekRecord<CNDisp>(0);
    const double disps[6] = {0.5, -1.25, 2, 0.001, -0.002, 0.003};
    std::copy(std::begin(disps), std::end(disps), disp.m_dDisplacement);
    CGLoad& gload = *doc.PeekRecord<CGLoad>(0);
    gload.m_dFx = 12.5;
    gload.m_dFy = -40;
    gload.m_nX = 12345;
    gload.m_nY = -250;
    CTLoad& tload = *doc.PeekRecord<CTLoad>(0);
    tload.m_dDepth = 60;
    tload.m_dWidth = 30;
    tload.m_dReference = 15;
    tload.m_dLower = 35;
    tload.m_dSide = 20;
    CSLoad& sload = *doc.PeekRecord<CSLoad>(0);
    sload.m_dOpeningRatio = 0.25;
    sload.m_nDistribution = CSLoad::kYDirection;
    CSlab& slab = *doc.PeekRecord<CSlab>(0);
    slab.m_nBeamCount = 3;
    slab.m_nRatio[1][0] = 2500;
    slab.m_nRatio[2][1] = 3333;
    slab.m_dBeamWeight[0] = 0.0125;
    CSprg& spring = *doc.PeekRecord<CSprg>(0);
    const double constants[6] = {50, 75, 100, 2e6, 3e6, 4.5e6};
    std::copy(std::begin(constants), std::end(constants), spring.m_dSpringConstant);
    CWall& wall = *doc.PeekRecord<CWall>(0);
    wall.m_byMethod = CWall::kElementDirect;
    wall.m_dSectionA = 1200;
    wall.m_dSectionAs = 1000;
    wall.m_dSectionI = 9e6;
    wall.m_nRigidZoneHead = 3050;
    wall.m_nRigidZoneFoot = 1500;
    wall.m_dOpeningReduction = 0.8;
    // The values of each kind that the dialog shows (typed back as shown,
    // they may differ in the last binary digits only).
    using Values = std::vector<double>;
    const auto array = [](const auto& a) { return Values(std::begin(a), std::end(a)); };
    const struct {
        ModelTable kind;
        UINT dialog;
        std::function<Values(CZUV3Doc&)> values;
    } dialogs[] = {
        {ModelTable::NLoad, IDD_NLOAD, [&](CZUV3Doc& d) { return array(d.PeekRecord<CNLoad>(0)->m_dLoad); }},
        {ModelTable::NDisp, IDD_NDISP, [&](CZUV3Doc& d) { return array(d.PeekRecord<CNDisp>(0)->m_dDisplacement); }},
        {ModelTable::GLoad, IDD_GLOAD,
         [](CZUV3Doc& d) {
             const CGLoad& g = *d.PeekRecord<CGLoad>(0);
             return Values{g.m_dFx, g.m_dFy, double(g.m_nX), double(g.m_nY)};
         }},
        {ModelTable::MLoad, IDD_MLOAD,
         [&](CZUV3Doc& d) {
             Values v = array(d.PeekRecord<CMLoad>(0)->m_dP);
             const MemberForceVector& cmq = d.PeekRecord<CMLoad>(0)->m_Cmq;
             v.insert(v.end(), cmq.begin(), cmq.end());
             return v;
         }},
        {ModelTable::TLoad, IDD_TLOAD,
         [](CZUV3Doc& d) {
             const CTLoad& t = *d.PeekRecord<CTLoad>(0);
             return Values{t.m_dDepth, t.m_dWidth, t.m_dReference, t.m_dUpper, t.m_dLower, t.m_dSide};
         }},
        {ModelTable::SLoad, IDD_SLOAD,
         [](CZUV3Doc& d) {
             const CSLoad& l = *d.PeekRecord<CSLoad>(0);
             return Values{l.m_dLoad[0], l.m_dLoad[3], l.m_dOpeningRatio, double(l.m_nDistribution)};
         }},
        {ModelTable::Slab, IDD_SLAB,
         [&](CZUV3Doc& d) {
             const CSlab& l = *d.PeekRecord<CSlab>(0);
             Values v = array(l.m_dBeamWeight);
             for (const auto& r : l.m_nRatio)
                 v.insert(v.end(), {double(r[0]), double(r[1])});
             for (int c : l.m_nCorner)
                 v.push_back(c);
             v.push_back(l.m_nBeamCount);
             return v;
         }},
        {ModelTable::Sprg, IDD_SPRG, [&](CZUV3Doc& d) { return array(d.PeekRecord<CSprg>(0)->m_dSpringConstant); }},
        {ModelTable::Wall, IDD_WALL,
         [](CZUV3Doc& d) {
             const CWall& w = *d.PeekRecord<CWall>(0);
             return Values{w.m_dThickness, w.m_dWeightPerArea, w.m_dOpeningReduction, w.m_dSectionA,
                           w.m_dSectionAs, w.m_dSectionI, double(w.m_nRigidZoneHead), double(w.m_nRigidZoneFoot),
                           double(w.m_byMethod), double(w.m_nMaterial), double(w.m_nLoadRule)};
         }},
    };
    for (int unit : {kKiloNewton, kTonForce}) {
        UnitSystem::Select(unit);
        for (const auto& c : dialogs) {
            SCOPED_TRACE(std::to_string(c.dialog) + (unit == kTonForce ? " tf" : " kN"));
            const Values before = c.values(doc);
            ui.ExpectDialog(c.dialog, [](DialogDriver& d) { d.PressOK(); });
            ASSERT_TRUE(Edit(c.kind, 0));
            const Values after = c.values(doc);
            ASSERT_EQ(after.size(), before.size());
            for (size_t k = 0; k < before.size(); ++k)
                EXPECT_NEAR(after[k], before[k], 1e-12 * std::abs(before[k])) << "value " << k;
            // Undone after each dialog, so the next dialog and the tf pass start from the same
            // records.
            doc.OnEditUndo();
        }
    }
}

// What each dialog shows of its record, in the kN and the tf system.
TEST_F(LoadEditTest, TheDialogsShowTheStoredValuesInTheUnitsOfTheSystem)
{
    // In kN the moment 980.665 shows as 9.80665 kN·m, divided by 100; in tf it shows 1. The spring
    // 9.80665 shows as 9.80665 kN/cm or 1 tf/cm. The rotation spring 980.665 shows as 9.80665
    // kN·m/rad or 1 tf·m/rad.
    doc.PeekRecord<CNLoad>(0)->m_dLoad[3] = 980.665;       // kN cm
    doc.PeekRecord<CSprg>(0)->m_dSpringConstant[0] = 9.80665; // kN/cm
    doc.PeekRecord<CSprg>(0)->m_dSpringConstant[5] = 980.665; // kN cm/rad
    const struct {
        int unit;
        const wchar_t* moment;     // the nodal load's MX
        const wchar_t* momentUnit; // its label
        const wchar_t* spring;     // KX
        const wchar_t* springUnit;
        const wchar_t* rotation;   // KRZ
        const wchar_t* rotationUnit;
    } cases[] = {
        {kKiloNewton, L"9.80665", L"kN･m", L"9.80665", L"kN/cm", L"9.80665", L"kN･m/rad"},
        {kTonForce, L"1", L"tf･m", L"1", L"tf/cm", L"1", L"tf･m/rad"},
    };
    for (const auto& c : cases) {
        UnitSystem::Select(c.unit);
        ui.ExpectDialog(IDD_NLOAD, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Text(kNLoadControls[3]), CString(c.moment));
            EXPECT_EQ(d.Text(IDC_LOAD_MOMENT_UNIT), CString(c.momentUnit));
            // The nodal load's case 1 from SetUp is shown unchanged as 1.
            EXPECT_EQ(d.Text(IDC_LOAD_NUMBER), CString(L"1"));
            d.PressCancel();
        });
        Edit(ModelTable::NLoad, 0);
        ui.ExpectDialog(IDD_SPRG, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Text(kSprgControls[0]), CString(c.spring));
            EXPECT_EQ(d.Text(IDC_LOAD_FORCE_UNIT), CString(c.springUnit));
            EXPECT_EQ(d.Text(kSprgControls[5]), CString(c.rotation));
            EXPECT_EQ(d.Text(IDC_LOAD_MOMENT_UNIT), CString(c.rotationUnit));
            d.PressCancel();
        });
        Edit(ModelTable::Sprg, 0);
    }
}

// ---- load numbers ----

TEST_F(LoadEditTest, LoadNumbersOutside0To100AreRefusedAndAConfirmedOneRaisesTheLoadCount)
{
    const struct {
        ModelTable kind;
        UINT dialog;
    } dialogs[] = {
        {ModelTable::NLoad, IDD_NLOAD}, {ModelTable::NDisp, IDD_NDISP}, {ModelTable::GLoad, IDD_GLOAD},
        {ModelTable::MLoad, IDD_MLOAD}, {ModelTable::TLoad, IDD_TLOAD}, {ModelTable::SLoad, IDD_SLOAD},
        {ModelTable::Slab, IDD_SLAB},
    };
    const struct {
        const wchar_t* typed;
        bool accepted;
        int loadCount; // the document's count of basic load cases after OK
    } numbers[] = {{L"101", false, 2}, {L"-1", false, 2}, {L"0", true, 2}, {L"100", true, 101}, {L"7", true, 8}};
    // Numbers above 100 or below 0 are refused. An accepted number at or above the count raises it
    // to the number plus one, so 100 gives 101 and 7 gives 8, while 0 leaves the count at 2.
    for (const auto& dialog : dialogs)
        for (const auto& n : numbers) {
            SCOPED_TRACE(CString(n.typed).ToUtf8() + " in dialog " + std::to_string(dialog.dialog));
            const std::vector<uint8_t> before = BytesOf(doc, dialog.kind);
            bool refused = false;
            ui.ExpectDialog(dialog.dialog, [&](DialogDriver& d) {
                d.Type(IDC_LOAD_NUMBER, n.typed);
                d.PressOK();
                refused = d.IsOpen();
                if (refused) {
                    // A refused number keeps the dialog open with focus on the load-number field.
                    EXPECT_EQ(d.FocusId(), static_cast<UINT>(IDC_LOAD_NUMBER));
                    d.PressCancel();
                }
            });
            boxes.Clear();
            EXPECT_EQ(Edit(dialog.kind, 0) != FALSE, n.accepted);
            EXPECT_EQ(refused, !n.accepted);
            if (n.accepted) {
                EXPECT_EQ(doc.m_nBasicLoadCount, n.loadCount);
                doc.OnEditUndo();
            }
            EXPECT_EQ(BytesOf(doc, dialog.kind), before);
            // Reset by hand after each case so every case measures from two.
            doc.m_nBasicLoadCount = 2;
        }
}

// ---- member load ----

// The fields the member-load type enables: P1..P6, the direction and the
// fourteen direct-input fields; the picture follows the type.
TEST_F(LoadEditTest, TheMemberLoadTypeEnablesItsFieldsAndChoosesThePicture)
{
    // The dialog runs on its own with no document, and m_nType is the type it starts with.
    CMLoadDlg dlg;
    dlg.m_nType = CMLoad::kPoint;
    ui.ExpectDialog(IDD_MLOAD, [&](DialogDriver& d) {
        // Ten load types and six directions are listed, and the TC field is hidden.
        EXPECT_EQ(d.Items(IDC_MLOAD_TYPE).size(), 10u);
        EXPECT_EQ(d.Items(IDC_LOAD_DIRECTION).size(), 6u);
        EXPECT_FALSE(d.IsVisible(IDC_MLOAD_TC));
        // For each type, kMemberLoadTypeFields gives how many of P1..P6 are enabled, whether the
        // direction is enabled and whether the direct-input fields are. The picture type must
        // follow the selection at once.
        for (const auto& c : kMemberLoadTypeFields) {
            SCOPED_TRACE(c.type);
            d.Select(IDC_MLOAD_TYPE, c.type);
            EXPECT_EQ(dlg.PictureType(), c.type);
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(d.IsEnabled(kMLoadParamControls[k]), k < c.parameters) << "P" << k + 1;
            EXPECT_EQ(d.IsEnabled(IDC_LOAD_DIRECTION), c.direction);
            for (const auto& end : kMLoadDirectControls)
                for (UINT id : end)
                    EXPECT_EQ(d.IsEnabled(id), c.direct) << id;
            EXPECT_EQ(d.IsEnabled(IDC_MLOAD_MYC), c.direct);
            EXPECT_EQ(d.IsEnabled(IDC_MLOAD_MZC), c.direct);
        }
        d.PressCancel();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(LoadEditTest, TheMemberLoadPictureDrawsTheShapeOfTheChosenType)
{
    CMLoadDlg dlg;
    dlg.m_nType = CMLoad::kPoint;
    std::vector<CString> pictures;
    ui.ExpectDialog(IDD_MLOAD, [&](DialogDriver& d) {
        // Types 1, 0, 3 and then 1 again. The three different types must draw three different
        // texts, and the repeat must draw the same text as the first.
        for (int type : {1, 0, 3, 1}) {
            d.Select(IDC_MLOAD_TYPE, type);
            // Records the drawing as text that can be compared.
            CRecordingDC dc;
            dlg.m_picture.DrawInto(dc);
            pictures.push_back(dc.GetText());
        }
        d.PressCancel();
    });
    dlg.DoModal();
    ASSERT_EQ(pictures.size(), 4u);
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
    EXPECT_NE(pictures[0], pictures[2]);
    EXPECT_EQ(pictures[0], pictures[3]) << "the same type draws the same picture";
}

TEST_F(LoadEditTest, AMemberLoadEditStoresTypeDirectionAndParametersAndIsPlacedAgain)
{
    // In tf, the position P2 of 200 still shows as 200 because it is a length.
    UnitSystem::Select(kTonForce);
    ui.ExpectDialog(IDD_MLOAD, [](DialogDriver& d) {
        EXPECT_EQ(d.Selection(IDC_MLOAD_TYPE), 1);
        EXPECT_EQ(d.Selection(IDC_LOAD_DIRECTION), 2);
        EXPECT_EQ(d.Text(kMLoadParamControls[1]), CString(L"200")); // the position in cm
        d.Select(IDC_MLOAD_TYPE, CMLoad::kUniform);
        d.Select(IDC_LOAD_DIRECTION, CMLoad::kMemberY);
        d.Type(kMLoadParamControls[0], L"-2");
        d.PressOK();
    });
    ASSERT_TRUE(Edit(ModelTable::MLoad, 0));
    const CMLoad& load = *doc.PeekRecord<CMLoad>(0);
    EXPECT_EQ(load.m_nType, CMLoad::kUniform);
    EXPECT_EQ(load.m_nDirection, CMLoad::kMemberY);
    // The load stays on the member it was placed on.
    EXPECT_EQ(load.m_nMember, member);
    double shown[6] = {};
    load.GetParameters(shown);
    EXPECT_DOUBLE_EQ(shown[0], -2);
}

TEST_F(LoadEditTest, AMemberLoadWithAFreeDirectionVectorKeepsIt)
{
    // kVector is not an item of the direction list, so nothing is selected; OK must leave the
    // stored direction alone.
    doc.PeekRecord<CMLoad>(0)->m_nDirection = CMLoad::kVector;
    ui.ExpectDialog(IDD_MLOAD, [](DialogDriver& d) {
        EXPECT_EQ(d.Selection(IDC_LOAD_DIRECTION), -1);
        d.PressOK();
    });
    ASSERT_TRUE(Edit(ModelTable::MLoad, 0));
    EXPECT_EQ(doc.PeekRecord<CMLoad>(0)->m_nDirection, CMLoad::kVector);
}

// ---- rigid-floor load ----

TEST_F(LoadEditTest, TheRigidFloorListNamesTheGroupsAndNoGroupGivesMinusOne)
{
    ui.ExpectDialog(IDD_GLOAD, [](DialogDriver& d) {
        // Groups are listed by number from 1, followed by their name.
        EXPECT_EQ(d.Items(IDC_GLOAD_GROUP), std::vector<CString>{L"1:2F"});
        EXPECT_EQ(d.Selection(IDC_GLOAD_GROUP), 0);
        d.PressCancel();
    });
    Edit(ModelTable::GLoad, 0);
    // A model without node groups.
    CGLoadDlg dlg;
    dlg.m_nGroup = 0;
    ui.ExpectDialog(IDD_GLOAD, [](DialogDriver& d) {
        EXPECT_TRUE(d.Items(IDC_GLOAD_GROUP).empty());
        EXPECT_EQ(d.Selection(IDC_GLOAD_GROUP), -1);
        d.PressOK();
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nGroup, -1);
}

// ---- floor load ----

TEST_F(LoadEditTest, TheFloorLoadShowsItsTransferAndAreaUnitAndRefusesAnOpeningAbove1)
{
    const struct {
        const wchar_t* opening;
        bool accepted;
    } cases[] = {{L"1", true}, {L"0", true}, {L"1.01", false}, {L"-0.1", false}};
    for (const auto& c : cases) {
        bool refused = false;
        ui.ExpectDialog(IDD_SLOAD, [&](DialogDriver& d) {
            EXPECT_EQ(d.Selection(IDC_SLOAD_TRANSFER), 0);
            EXPECT_EQ(d.Text(IDC_LOAD_UNIT), UnitSystem::Label(UnitSystem::ForcePerArea));
            EXPECT_EQ(d.Text(IDC_LOAD_NAME), CString(L"FL"));
            d.Select(IDC_SLOAD_TRANSFER, 2);
            d.Type(IDC_SLOAD_OPENING, c.opening);
            d.PressOK();
            refused = d.IsOpen();
            if (refused)
                d.PressCancel();
        });
        EXPECT_EQ(Edit(ModelTable::SLoad, 0) != FALSE, c.accepted);
        EXPECT_EQ(refused, !c.accepted);
        if (c.accepted) {
            // Transfer item 2 is stored as distribution 2. After undo, or after a refusal, the
            // record still holds kBothWays.
            EXPECT_EQ(doc.PeekRecord<CSLoad>(0)->m_nDistribution, 2);
            doc.OnEditUndo();
        }
        EXPECT_EQ(doc.PeekRecord<CSLoad>(0)->m_nDistribution, CSLoad::kBothWays);
    }
}

// ---- floor framing ----

TEST_F(LoadEditTest, TheFloorFramingEnablesTheRowsOfItsSecondaryBeams)
{
    // Beam count chosen; P1..P8 and w1..w4 enabled.
    const struct {
        int count;
        bool ratio[8];
        bool weight[4];
    } cases[] = {
        {0, {}, {}},
        {2, {true, true, false, false, true, true, false, false}, {true, true, false, false}},
        {4, {true, true, true, true, true, true, true, true}, {true, true, true, true}},
        {1, {true, false, false, false, true, false, false, false}, {true, false, false, false}},
    };
    // In each case, P1..P4 are the first field of beams 1 to 4 and P5..P8 the second. A count of n
    // enables the first n of each set and the first n weights.
    ui.ExpectDialog(IDD_SLAB, [&](DialogDriver& d) {
        for (UINT id : kSlabRatioControls)
            EXPECT_FALSE(d.IsEnabled(id)) << "no beams at start";
        EXPECT_EQ(d.Text(IDC_SLAB_WEIGHT_GROUP), CString(L"小梁自重:kN/m"));
        for (const auto& c : cases) {
            d.Select(IDC_SLAB_BEAM_COUNT, c.count);
            for (int k = 0; k < 8; ++k)
                EXPECT_EQ(d.IsEnabled(kSlabRatioControls[k]), c.ratio[k]) << c.count << " P" << k + 1;
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(d.IsEnabled(kSlabWeightControls[k]), c.weight[k]) << c.count << " w" << k + 1;
        }
        d.PressCancel();
    });
    Edit(ModelTable::Slab, 0);
}

TEST_F(LoadEditTest, TheFloorFramingStoresTheRowsOfItsBeamsOnlyAndItsCornersFrom1)
{
    CSlab& slab = *doc.PeekRecord<CSlab>(0);
    // Beam 4 lies past the chosen count of 2, so its stored ratio must stay 1234.
    slab.m_nRatio[3][0] = 1234; // beam 4 is not used and keeps its values
    ui.ExpectDialog(IDD_SLAB, [](DialogDriver& d) {
        // Corner index 2 shows as 3, because corners are shown counting from 1.
        EXPECT_EQ(d.Text(kSlabCornerControls[2]), CString(L"3"));
        d.Select(IDC_SLAB_BEAM_COUNT, 2);
        d.Type(kSlabRatioControls[1], L"0.33335");
        d.Type(kSlabRatioControls[5], L"0.5");
        d.Type(kSlabWeightControls[0], L"1.5");
        d.Type(kSlabCornerControls[3], L"0");
        d.PressOK();
    });
    ASSERT_TRUE(Edit(ModelTable::Slab, 0));
    EXPECT_EQ(slab.m_nBeamCount, 2);
    // Ratios are stored × 10000 and rounded half away from zero: 0.33335 gives 3333.5 and then
    // 3334. Fields 1 and 5 are the second beam's pair, [1][0] and [1][1].
    EXPECT_EQ(slab.m_nRatio[1][0], 3334); // half away from zero
    EXPECT_EQ(slab.m_nRatio[1][1], 5000);
    EXPECT_EQ(slab.m_nRatio[3][0], 1234);
    // The weight is stored scaled by the system's factor for force per length.
    EXPECT_DOUBLE_EQ(slab.m_dBeamWeight[0], 1.5 * UnitSystem::Factor(UnitSystem::ForcePerLength));
    EXPECT_EQ(slab.m_nCorner[3], -1) << "0 unsets the corner";

    // A corner above the node count or a ratio of 1 is refused.
    for (auto [id, text] : {std::pair{kSlabCornerControls[0], L"7"}, {kSlabRatioControls[0], L"1"}}) {
        bool refused = false;
        ui.ExpectDialog(IDD_SLAB, [&](DialogDriver& d) {
            d.Select(IDC_SLAB_BEAM_COUNT, 1);
            d.Type(id, text);
            d.PressOK();
            refused = d.IsOpen();
            if (refused)
                d.PressCancel();
        });
        EXPECT_FALSE(Edit(ModelTable::Slab, 0));
        EXPECT_TRUE(refused) << CString(text).ToUtf8();
    }
}

// ---- temperature load ----

TEST_F(LoadEditTest, TheTemperatureLoadRefusesANegativeDepthOrWidth)
{
    const struct {
        UINT id;
        const wchar_t* text;
        bool accepted;
    } cases[] = {{kTLoadControls[0], L"-1", false}, {kTLoadControls[1], L"-0.5", false},
                 {kTLoadControls[0], L"60", true},  {kTLoadControls[2], L"-20", true}};
    // Controls 0 and 1 refuse negative values, while control 2 accepts -20. Every accepted case is
    // undone, so no undo level is left at the end.
    for (const auto& c : cases) {
        bool refused = false;
        ui.ExpectDialog(IDD_TLOAD, [&](DialogDriver& d) {
            d.Type(c.id, c.text);
            d.PressOK();
            refused = d.IsOpen();
            if (refused)
                d.PressCancel();
        });
        EXPECT_EQ(Edit(ModelTable::TLoad, 0) != FALSE, c.accepted) << CString(c.text).ToUtf8();
        EXPECT_EQ(refused, !c.accepted);
        if (c.accepted)
            doc.OnEditUndo();
    }
    EXPECT_FALSE(doc.CanUndo());
}

// ---- forced displacement ----

TEST_F(LoadEditTest, ForcedRotationsAreLimitedToPi)
{
    const struct {
        UINT id;
        const wchar_t* text;
        bool accepted;
    } cases[] = {{kNDispControls[3], L"3.14159265358979", true}, {kNDispControls[4], L"-3.1416", false},
                 {kNDispControls[0], L"1000", true}};
    for (const auto& c : cases) {
        bool refused = false;
        ui.ExpectDialog(IDD_NDISP, [&](DialogDriver& d) {
            d.Type(c.id, c.text);
            d.PressOK();
            refused = d.IsOpen();
            if (refused)
                d.PressCancel();
        });
        EXPECT_EQ(Edit(ModelTable::NDisp, 0) != FALSE, c.accepted) << CString(c.text).ToUtf8();
        EXPECT_EQ(refused, !c.accepted);
        if (c.accepted)
            doc.OnEditUndo();
    }
}

// ---- spring ----

TEST_F(LoadEditTest, NegativeSpringConstantsAreRefused)
{
    bool refused = false;
    ui.ExpectDialog(IDD_SPRG, [&](DialogDriver& d) {
        d.Type(kSprgControls[2], L"-1");
        d.PressOK();
        refused = d.IsOpen();
        // Focus goes to the refused field.
        EXPECT_EQ(d.FocusId(), kSprgControls[2]);
        d.PressCancel();
    });
    EXPECT_FALSE(Edit(ModelTable::Sprg, 0));
    EXPECT_TRUE(refused);
    // The stored constant is still SetUp's 100.
    EXPECT_EQ(doc.PeekRecord<CSprg>(0)->m_dSpringConstant[2], 100);
}

// ---- wall ----

TEST_F(LoadEditTest, TheWallMethodEnablesItsSectionAndRigidZoneFields)
{
    // Method; A, As, I w, head, foot enabled.
    const struct {
        int method;
        bool on[5];
    } cases[] = {
        {0, {false, false, false, false, false}}, {1, {false, false, false, true, true}},
        {2, {false, false, false, false, false}}, {3, {true, false, false, false, false}},
        {4, {true, true, true, true, true}},
    };
    const UINT ids[5] = {IDC_WALL_A, IDC_WALL_AS, IDC_WALL_I, IDC_WALL_HEAD, IDC_WALL_FOOT};
    ui.ExpectDialog(IDD_WALL, [&](DialogDriver& d) {
        // The list shows each material as number:name and ends with the new-material item.
        EXPECT_EQ(d.Items(IDC_WALL_MATERIAL), (std::vector<CString>{L"1:" + doc.PeekRecord<CMate>(0)->GetName(),
                                                                    L"新規材料"}));
        for (const auto& c : cases) {
            d.Select(IDC_WALL_METHOD, c.method);
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(d.IsEnabled(ids[k]), c.on[k]) << c.method << " field " << k;
        }
        d.PressCancel();
    });
    Edit(ModelTable::Wall, 0);
}

TEST_F(LoadEditTest, ANewMaterialChosenForAWallIsAddedInTheSameUndoStep)
{
    // Unit system; whether the material dialog is confirmed; E typed there;
    // then the wall's material, the material count and the new material's E
    // (kN/cm²).
    const double kgf = 9.80665;
    const struct {
        int unit;
        bool confirm;
        const wchar_t* young;
        int material;
        int count;
        double stored;
    } cases[] = {
        {kKiloNewton, true, L"20500", 1, 2, 20500},
        {kTonForce, true, L"2.1", 1, 2, 2.1 * kgf},
        // Cancelled: the wall keeps its material, its own values are stored.
        {kKiloNewton, false, L"20500", 0, 1, 0},
        {kTonForce, false, L"2.1", 0, 1, 0},
    };
    // The wall starts on material 0, the only one.
    doc.PeekRecord<CWall>(0)->m_nMaterial = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unit == kTonForce ? "tf" : "kN") + (c.confirm ? " confirmed" : " cancelled"));
        doc.m_Unit[0] = c.unit;
        UnitSystem::Select(c.unit);
        const std::vector<uint8_t> before = StoredBytes<CWall>(doc);
        ui.ExpectDialog(IDD_WALL, [](DialogDriver& d) {
            d.Type(IDC_WALL_THICKNESS, L"18");
            d.Select(IDC_WALL_MATERIAL, 1); // "新規材料"
            d.PressOK();
        });
        ui.ExpectDialog(IDD_MATE, [&c](DialogDriver& d) {
            d.Type(IDC_MATE_NAME, L"Fc30");
            d.Type(IDC_MATE_YOUNG, c.young);
            // A cancelled material dialog still lets the wall's OK through. The wall keeps
            // material 0 and the count stays 1, but the thickness 18 is stored.
            c.confirm ? d.PressOK() : d.PressCancel();
        });
        ASSERT_TRUE(Edit(ModelTable::Wall, 0));
        const CWall& wall = *doc.PeekRecord<CWall>(0);
        EXPECT_EQ(wall.m_nMaterial, c.material);
        EXPECT_EQ(wall.m_dThickness, 18);
        EXPECT_EQ(doc.m_ZUV.m_nMate, c.count);
        if (c.confirm) {
            const CMate* added = doc.PeekRecord<CMate>(c.material);
            ASSERT_NE(added, nullptr);
            EXPECT_EQ(added->GetName(), CString(L"Fc30"));
            EXPECT_NEAR(added->m_dYoungModulus, c.stored, 1e-9 * c.stored);
        }
        EXPECT_EQ(doc.m_GridKind, CZUV3Doc::kGridWalls);
        // One level takes back the wall and the material together.
        doc.OnEditUndo();
        // One undo brings back both the material count of 1 and the wall's bytes, with nothing
        // more to undo.
        EXPECT_EQ(doc.m_ZUV.m_nMate, 1);
        EXPECT_EQ(StoredBytes<CWall>(doc), before);
        EXPECT_FALSE(doc.CanUndo());
    }
}

TEST_F(LoadEditTest, AWallMaterialTheDocumentLacksShowsNoItemAndStays)
{
    CWall& wall = *doc.PeekRecord<CWall>(0);
    // One past the last material: the index of "新規材料" in the list.
    wall.m_nMaterial = doc.m_ZUV.m_nMate;
    ui.ExpectDialog(IDD_WALL, [](DialogDriver& d) {
        // Index 1 matches no material, so nothing is selected, not even the new-material item that
        // sits at that list index.
        EXPECT_EQ(d.Selection(IDC_WALL_MATERIAL), -1);
        d.PressOK();
    });
    // No material dialog opens: confirming adds no material.
    ASSERT_TRUE(Edit(ModelTable::Wall, 0));
    // OK keeps the unmatched index as it was.
    EXPECT_EQ(doc.PeekRecord<CWall>(0)->m_nMaterial, 1);
    EXPECT_EQ(doc.m_ZUV.m_nMate, 1);
}

TEST_F(LoadEditTest, AWallEditThroughTheViewStoresItsValuesAndRebuildsItsWeightLoads)
{
    CWall& wall = *doc.PeekRecord<CWall>(0);
    // The wall starts with two weight loads built.
    ASSERT_EQ(wall.UpdateWeightLoads(doc), 2);
    const std::vector<uint8_t> before = StoredObject(wall);
    // The view edits the selected wall (34008).
    wall.m_bSelected = TRUE;
    // With the wall selected and the selected-wall count set to 1, the view picks the wall for
    // editing.
    doc.m_nSelWall = 1;
    const auto picked = CZUV3View::FindRecordToEdit(doc);
    ASSERT_TRUE(picked.has_value());
    ASSERT_EQ(picked->kind, ModelTable::Wall);
    const double perArea = UnitSystem::Factor(UnitSystem::ForcePerArea);
    ui.ExpectDialog(IDD_WALL, [](DialogDriver& d) {
        d.Select(IDC_WALL_METHOD, CWall::kElementDirect);
        d.Type(IDC_WALL_A, L"1200");
        d.Type(IDC_WALL_HEAD, L"30.005");
        d.Type(IDC_WALL_WEIGHT, L"5");
        d.Type(IDC_LOAD_NAME, L"EW1");
        d.PressOK();
    });
    ASSERT_TRUE(Edit(picked->kind, picked->index));
    EXPECT_EQ(wall.m_byMethod, CWall::kElementDirect);
    EXPECT_EQ(wall.m_dSectionA, 1200);
    // The head typed as 30.005 is stored × 100 and rounded half away from zero, so 3000.5 becomes
    // 3001.
    EXPECT_EQ(wall.m_nRigidZoneHead, 3001);
    EXPECT_EQ(wall.GetName(), CString(L"EW1"));
    EXPECT_DOUBLE_EQ(wall.m_dWeightPerArea, 5 * perArea);
    EXPECT_EQ(wall.m_nWeightLoadCount, 2) << "the weight loads are rebuilt";
    doc.OnEditUndo();
    // Deselected before comparing, because the bytes before were taken while the wall was
    // unselected.
    wall.m_bSelected = FALSE;
    EXPECT_EQ(StoredObject(wall), before);

    // Method 2 keeps no section.
    ui.ExpectDialog(IDD_WALL, [](DialogDriver& d) {
        // A is typed while the brace method is chosen, then the method is set to none. The typed A
        // is not kept, and 0 is stored.
        d.Select(IDC_WALL_METHOD, CWall::kBraceDirect);
        d.Type(IDC_WALL_A, L"1200");
        d.Select(IDC_WALL_METHOD, CWall::kNone);
        d.PressOK();
    });
    ASSERT_TRUE(Edit(ModelTable::Wall, 0));
    EXPECT_EQ(wall.m_dSectionA, 0);
}

TEST_F(LoadEditTest, OpeningTheWallDialogLeavesTheWallAsItWas)
{
    CWall& wall = *doc.PeekRecord<CWall>(0);
    const std::vector<uint8_t> before = StoredObject(wall);
    CString shownA;
    ui.ExpectDialog(IDD_WALL, [&](DialogDriver& d) {
        shownA = d.Text(IDC_WALL_A);
        d.PressCancel();
    });
    EXPECT_FALSE(Edit(ModelTable::Wall, 0));
    // The cancelled dialog showed a nonzero A while the stored bytes stayed the same, so opening
    // the dialog writes nothing back into the wall.
    EXPECT_NE(shownA, CString(L"0")) << "the equivalent section of a brace wall is shown";
    EXPECT_EQ(StoredObject(wall), before);
}

// ---- the floor load or framing the view edits (34008) ----

TEST_F(LoadEditTest, TheViewEditsTheFirstSelectedFloorOfTheShownCaseWhileFloorsAreShown)
{
    // The floor load has load number 0, the framing load number 1.
    doc.PeekRecord<CSlab>(0)->m_nLoadCase = 1;
    // Two output loads, on basic loads 0 and 1. Output case 0 is the floor load's case and output
    // case 1 the framing's.
    doc.AddComb(L"L0", 0, 1.0);
    doc.AddComb(L"L1", 1, 1.0);
    const struct {
        const char* name;
        bool floorLoad, framing; // selected
        bool frame, loads;       // display groups on
        int outputLoad;          // shown output load case, -1 none
        bool picked;
        ModelTable kind;
        int index;
    } cases[] = {
        {"floor load", true, false, true, false, -1, true, ModelTable::SLoad, 0},
        {"loads shown only", true, false, false, true, -1, true, ModelTable::SLoad, 0},
        {"neither shown", true, true, false, false, -1, false, ModelTable::SLoad, 0},
        {"its case shown", true, false, true, false, 0, true, ModelTable::SLoad, 0},
        {"another case shown", true, false, true, false, 1, true, ModelTable::SLoad, -1},
        {"framing", false, true, true, false, -1, true, ModelTable::Slab, 0},
        {"framing of the case", false, true, true, false, 1, true, ModelTable::Slab, 0},
        {"floor load first", true, true, true, false, -1, true, ModelTable::SLoad, 0},
    };
    // With neither the frame nor the load display on, nothing is picked. When the shown output
    // case is not the floor load's, the floor-load kind is still picked but with index -1. With
    // both records selected, the floor load wins.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doc.PeekRecord<CSLoad>(0)->m_bSelected = c.floorLoad;
        doc.PeekRecord<CSlab>(0)->m_bSelected = c.framing;
        // The selection counts are kept in step with the selected flags.
        doc.m_nSelSLoad = c.floorLoad ? 1 : 0;
        doc.m_nSelSlab = c.framing ? 1 : 0;
        doc.m_ViewPos.m_nGroup[CViewPos::FrameGroup] = c.frame ? 1 : 0;
        doc.m_ViewPos.m_nGroup[CViewPos::LoadGroup] = c.loads ? 1 : 0;
        doc.m_ViewPos.m_nOutputLoad = c.outputLoad;
        const auto picked = CZUV3View::FindRecordToEdit(doc);
        ASSERT_EQ(picked.has_value(), c.picked);
        if (picked) {
            EXPECT_EQ(picked->kind, c.kind);
            EXPECT_EQ(picked->index, c.index);
        }
    }
}

// ---- support state ----

TEST_F(LoadEditTest, TheSupportPatternFollowsTheBoxesAndTheBoxesThePattern)
{
    // Clicks from the free state; the pattern and the six boxes after them.
    const struct {
        std::vector<UINT> clicks;
        int pattern;
        int boxes[6];
    } cases[] = {
        {{kSprtControls[0], kSprtControls[1], kSprtControls[2]}, 2, {1, 1, 1, 0, 0, 0}},
        {{kSprtControls[0], kSprtControls[1], kSprtControls[2], kSprtControls[3]}, -1, {1, 1, 1, 1, 0, 0}},
        {{kSprtControls[2]}, 3, {0, 0, 1, 0, 0, 0}},
        {{kSprtControls[2], kSprtControls[2]}, 0, {}},
        {{IDC_SPRT_PATTERN + 1}, 1, {1, 1, 1, 1, 1, 1}},
        {{IDC_SPRT_PATTERN + 1, IDC_SPRT_PATTERN + 3}, 3, {0, 0, 1, 0, 0, 0}},
        {{kSprtControls[4], IDC_SPRT_PATTERN}, 0, {}},
    };
    // Boxes 0-2 alone give pattern 2, and adding box 3 matches no pattern (-1). Box 2 alone gives
    // pattern 3, and clicking it twice gives back the free pattern 0. Pattern 1 checks all six
    // boxes, pattern 3 after it leaves only box 2, and pattern 0 clears a box checked before.
    for (const auto& c : cases) {
        CSprtDlg dlg;
        ui.ExpectDialog(IDD_SPRT, [&](DialogDriver& d) {
            EXPECT_EQ(d.Check(IDC_SPRT_PATTERN), 1) << "free at start";
            for (UINT id : c.clicks)
                d.Click(id);
            for (int p = 0; p < 4; ++p)
                EXPECT_EQ(d.Check(IDC_SPRT_PATTERN + p), p == c.pattern ? 1 : 0) << p;
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(d.Check(kSprtControls[k]), c.boxes[k]) << k;
            d.PressOK();
        });
        // m_nPattern holds the pattern that was checked when the dialog closed.
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_nPattern, c.pattern);
    }
}

TEST_F(LoadEditTest, TheRestraintCommandSetsTheSixBoxesOnTheSelectedNodesOnly)
{
    // Node 1 has all six restraint bits plus the uplift bits. Nodes 1 and 3 are selected, and the
    // count is set to 2 to match.
    doc.PeekRecord<CNode>(1)->m_nRestraint = 0x3F | CNode::kUpliftMask;
    for (int i : {1, 3})
        doc.PeekRecord<CNode>(i)->m_bSelected = TRUE;
    doc.m_nSelNode = 2;
    std::vector<int32_t> before;
    doc.ForEachRecord<CNode>([&](const CNode& n, int) { before.push_back(n.m_nRestraint); });
    ui.ExpectDialog(IDD_SPRT, [](DialogDriver& d) {
        // The selected nodes are listed by number from 1.
        EXPECT_EQ(d.Text(IDC_SPRT_NODES), CString(L"節点,2 ,4 "));
        d.Click(IDC_SPRT_PATTERN + 2);
        d.Click(kSprtControls[5]);
        d.PressOK();
    });
    ASSERT_TRUE(ChangeRestraintOfSelectedNodes(doc));
    // Pattern 2 checks boxes 0-2 (0x07) and box 5 adds 0x20, so 0x27 replaces the six low bits
    // while node 1's uplift bits stay.
    EXPECT_EQ(doc.PeekRecord<CNode>(1)->m_nRestraint, 0x27 | CNode::kUpliftMask) << "other bits kept";
    EXPECT_EQ(doc.PeekRecord<CNode>(3)->m_nRestraint, 0x27);
    EXPECT_EQ(doc.PeekRecord<CNode>(0)->m_nRestraint, before[0]);
    EXPECT_EQ(doc.m_GridKind, CZUV3Doc::kGridNodes);
    doc.OnEditUndo();
    std::vector<int32_t> after;
    doc.ForEachRecord<CNode>([&](const CNode& n, int) { after.push_back(n.m_nRestraint); });
    EXPECT_EQ(after, before);
    // Cancel: nothing.
    ui.ExpectDialog(IDD_SPRT, [](DialogDriver& d) {
        d.Click(IDC_SPRT_PATTERN + 1);
        d.PressCancel();
    });
    EXPECT_FALSE(ChangeRestraintOfSelectedNodes(doc));
    // Cancel records no step.
    EXPECT_FALSE(doc.CanUndo());
}

// ---- output load cases of the eccentricity calculation ----

TEST_F(LoadEditTest, TheLoadSelectionListsEveryOutputCaseAndSelectsOnlyIndexesInTheList)
{
    const struct {
        int stored[5];
        int negative;
        int shown[5];
    } cases[] = {
        {{0, 1, 2, -1, -1}, 0, {0, 1, 2, -1, -1}},
        {{2, 3, 0, 1, 2}, 1, {2, -1, 0, 1, 2}}, // 3: the number of cases
        {{7, 0, 0, 0, 0}, 0, {-1, 0, 0, 0, 0}},
    };
    // A stored case at or past the three names (3 or 7) shows no selection (-1). The two negative
    // lists are enabled only while the negative box is checked, and one click flips them.
    for (const auto& c : cases) {
        CSelectCombDlg dlg;
        dlg.m_names = {L"V", L"X", L"Y"};
        std::copy(std::begin(c.stored), std::end(c.stored), dlg.m_nCase);
        dlg.m_bNegative = c.negative;
        ui.ExpectDialog(IDD_SELECTCOMB, [&](DialogDriver& d) {
            const UINT ids[5] = {IDC_SELCOMB_VERTICAL, IDC_SELCOMB_X, IDC_SELCOMB_Y, IDC_SELCOMB_NEG_X,
                                 IDC_SELCOMB_NEG_Y};
            for (int k = 0; k < 5; ++k) {
                EXPECT_EQ(d.Items(ids[k]), dlg.m_names);
                EXPECT_EQ(d.Selection(ids[k]), c.shown[k]) << k;
            }
            EXPECT_EQ(d.IsEnabled(IDC_SELCOMB_NEG_X), c.negative != 0);
            EXPECT_EQ(d.IsEnabled(IDC_SELCOMB_NEG_Y), c.negative != 0);
            d.Click(IDC_SELCOMB_NEGATIVE);
            EXPECT_EQ(d.IsEnabled(IDC_SELCOMB_NEG_X), c.negative == 0);
            EXPECT_EQ(d.IsEnabled(IDC_SELCOMB_NEG_Y), c.negative == 0);
            d.PressCancel();
        });
        dlg.DoModal();
    }
}

// ---- node seismic loads ----

TEST_F(LoadEditTest, TheNodeSeismicLoadDialogStartsWithBothDirectionsAndLoads1And2)
{
    CNodeKDlg dlg;
    ui.ExpectDialog(IDD_NODEK, [](DialogDriver& d) {
        EXPECT_EQ(d.Check(IDC_NODEK_X), 1);
        EXPECT_EQ(d.Check(IDC_NODEK_Y), 1);
        EXPECT_EQ(d.Text(IDC_NODEK_COEFF_X), CString(L"0.2"));
        EXPECT_EQ(d.Text(IDC_NODEK_LOAD_Y), CString(L"2"));
        // Control gives false when the dialog has no such control.
        EXPECT_FALSE(d.Control(ID_HELP)) << "no help button";
        d.Click(IDC_NODEK_Y);
        d.Type(IDC_NODEK_LOAD_X, L"3");
        d.PressOK();
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_bY, 0);
    EXPECT_EQ(dlg.m_nLoadX, 3);
}

// ---- output load case ----

TEST_F(LoadEditTest, TheOutputLoadDialogShowsFactorsWithFourDecimalsAndRefusesLoadsAboveTheCount)
{
    // Pair 0 holds load 0 with factor 1.0 and pair 2 holds load 1 with factor 0.5; pair 1's factor
    // is zero.
    CComb& comb = *doc.InsertComb(CComb(L"G+E", 0, 1.0));
    comb.m_nLoad[2] = 1;
    comb.m_dFactor[2] = 0.5;
    const struct {
        const wchar_t* load; // typed into pair 2
        bool accepted;
    } cases[] = {{L"2", true}, {L"3", false}, {L"0", true}, {L"-1", false}};
    for (const auto& c : cases) {
        bool refused = false;
        ui.ExpectDialog(IDD_COMB, [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(kCombFactorControls[0]), CString(L"1.0000"));
            EXPECT_EQ(d.Text(kCombFactorControls[2]), CString(L"0.5000"));
            EXPECT_EQ(d.Text(kCombFactorControls[1]), CString(L"0")) << "a zero factor keeps its plain form";
            EXPECT_EQ(d.Items(IDC_COMB_SHARE), (std::vector<CString>{L"しない", L"する"}));
            EXPECT_EQ(d.Selection(IDC_COMB_DATA_OUTPUT), 1);
            d.Type(kCombLoadControls[1], c.load);
            d.PressOK();
            refused = d.IsOpen();
            if (refused)
                d.PressCancel();
        });
        // Two basic load cases: 0 to 2 accepted.
        EXPECT_EQ(Edit(ModelTable::Comb, 0) != FALSE, c.accepted) << CString(c.load).ToUtf8();
        EXPECT_EQ(refused, !c.accepted);
        if (c.accepted) {
            EXPECT_EQ(doc.PeekRecord<CComb>(0)->m_nLoad[1], std::stoi(CString(c.load).ToUtf8()));
            EXPECT_EQ(doc.m_GridKind, CZUV3Doc::kGridOutputLoads);
            doc.OnEditUndo();
        }
        // After undo, or after a refusal, pair 1's load is back to 0.
        EXPECT_EQ(doc.PeekRecord<CComb>(0)->m_nLoad[1], 0);
    }
}

// The bundled sample, opened and analysed with F5 as a user would.
class AnalysedSampleTest : public Zuv3UiTest {
protected:
    void SetUp() override
    {
        Zuv3UiTest::SetUp();
        // The sample is copied into a test folder so the bundled file is never written, and
        // backups are switched off for the opened document.
        const CString copy = folder.Path() + L"Sample3.zu3";
        CFile::ReplaceWithCopy(copy, ResourceFolder() + L"samples/Sample3.zu3");
        app = std::make_unique<CZUV3App>();
        app->SetArguments({copy});
        ASSERT_TRUE(app->InitInstance());
        frame = app->GetMainFrame();
        doc = app->GetDocument();
        doc->m_bBackup = FALSE;
        ui.Pump();
        // F5 runs the analysis; SetUp stops if it leaves no results.
        ui.PressKey(VK_F5);
        ASSERT_TRUE(doc->m_bResults);
    }
    void TearDown() override
    {
        // ExitInstance runs only when the app was made; the app is freed before the base teardown.
        if (app)
            app->ExitInstance();
        app.reset();
        Zuv3UiTest::TearDown();
    }
    TestFolder folder;
    std::unique_ptr<CZUV3App> app;
    CMainFrame* frame = nullptr;
    CZUV3Doc* doc = nullptr;
};

TEST_F(AnalysedSampleTest, AnOutputLoadEditKeepsTheResultsAndComputesItsShareFactorsAsTheAnalysisDoes)
{
    ASSERT_GE(doc->m_ZUV.m_nComb, 1);
    CComb& comb = *doc->PeekRecord<CComb>(0);
    ASSERT_GE(doc->GetStoredLoadCount(), 2);
    // Factors that no calculation gives, to see which edit computes them.
    std::fill(std::begin(comb.m_nStoryFactor), std::end(comb.m_nStoryFactor), int16_t(12345));
    const std::vector<int16_t> stale(std::begin(comb.m_nStoryFactor), std::end(comb.m_nStoryFactor));
    auto factors = [&comb] { return std::vector<int16_t>(std::begin(comb.m_nStoryFactor), std::end(comb.m_nStoryFactor)); };

    // Share ratios on and only the name changed: the pairs are as they were.
    ui.ExpectDialog(IDD_COMB, [](DialogDriver& d) {
        d.Select(IDC_COMB_SHARE, 1);
        d.Type(IDC_LOAD_NAME, L"G");
        d.PressOK();
    });
    ASSERT_TRUE(FindRecordEditor(ModelTable::Comb)(*doc, 0, frame));
    EXPECT_TRUE(doc->m_bResults) << "the results are kept";
    // With only the name changed, the sentinel factors are left untouched.
    EXPECT_EQ(factors(), stale);

    // The pairs changed: the factors follow at once.
    ui.ExpectDialog(IDD_COMB, [](DialogDriver& d) {
        d.Type(kCombLoadControls[0], L"1");
        d.Type(kCombFactorControls[0], L"1.5");
        d.PressOK();
    });
    ASSERT_TRUE(FindRecordEditor(ModelTable::Comb)(*doc, 0, frame));
    EXPECT_TRUE(doc->m_bResults) << "the results are kept";
    const std::vector<int16_t> edited = factors();
    EXPECT_NE(edited, stale);
    EXPECT_EQ(edited[1], 10000) << "no brace or wall takes a share";

    // Undo brings the factors back with the pairs.
    doc->OnEditUndo();
    // Undo brings back factor 1.0 and the sentinel factors together.
    EXPECT_EQ(comb.m_dFactor[0], 1.0);
    EXPECT_EQ(factors(), stale);

    // The analysis gives the same factors as the edit for the edited case.
    doc->OnEditRedo();
    EXPECT_EQ(comb.m_dFactor[0], 1.5);
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_CALC_STRESS));
    ASSERT_TRUE(doc->m_bResults);
    // The stress calculation yields exactly the factors the edit stored.
    EXPECT_EQ(factors(), edited);
}

TEST_F(AnalysedSampleTest, TheEccentricityCommandAsksForItsCasesAndShowsTheList)
{
    // Cancel: no list, nothing stored.
    const std::vector<int32_t> before(std::begin(doc->m_EccChoices), std::end(doc->m_EccChoices));
    ui.ExpectDialog(IDD_SELECTCOMB, [](DialogDriver& d) { d.PressCancel(); });
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, ID_CALC_ECCENTRICITY));
    EXPECT_EQ(std::vector<int32_t>(std::begin(doc->m_EccChoices), std::end(doc->m_EccChoices)), before);

    // The cases chosen are used and kept for the next time.
    const int count = doc->m_ZUV.m_nComb;
    ASSERT_GE(count, 2);
    CString shown;
    ui.ExpectDialog(IDD_SELECTCOMB, [&](DialogDriver& d) {
        // Each list offers every output case.
        EXPECT_EQ(d.Items(IDC_SELCOMB_X).size(), size_t(count));
        d.Select(IDC_SELCOMB_VERTICAL, 0);
        d.Select(IDC_SELCOMB_X, 1);
        d.Select(IDC_SELCOMB_Y, 1);
        d.PressOK();
    });
    ui.ExpectDialog(IDD_TEXTVIEWER, [&](DialogDriver& d) {
        shown = d.Text(IDC_TEXT);
        d.Close();
    });
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, ID_CALC_ECCENTRICITY));
    EXPECT_NE(shown.Find(L"重心計算用鉛直荷重"), -1);
    // The X and Y choices of 1 are expected in entries 2 and 3.
    EXPECT_EQ(doc->m_EccChoices[2], 1);
    EXPECT_EQ(doc->m_EccChoices[3], 1);
    ui.ExpectDialog(IDD_SELECTCOMB, [](DialogDriver& d) {
        // Reopening shows the last choices.
        EXPECT_EQ(d.Selection(IDC_SELCOMB_Y), 1);
        d.PressCancel();
    });
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, ID_CALC_ECCENTRICITY));

    // Without results the command is grey.
    doc->ClearResults();
    // ChooseMenuCommand gives false because the command is disabled.
    EXPECT_FALSE(ui.ChooseMenuCommand(*frame, ID_CALC_ECCENTRICITY));
}

} // namespace
