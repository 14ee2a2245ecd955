// The plane program's node, spring, support and wall dialogs driven headless
// with its numbering: what each enables by the user's choices, the values
// it refuses with the framework's message, and the record edits through the
// grid's row editors in the kN and the tf system (one undo level that undo
// takes back exactly, the record's table shown; Cancel changes nothing).
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "framework/headless/HeadlessBackend.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sprg.h"
#include "zuv2/model/Wall.h"
#include "framework/ui/Frame.h"
#include "zuv2/document/RecordDialogs.h"
#include "zuv2/ui/EditCommands.h"
#include "zuv2/ui/NodeDlg.h"
#include "zuv2/ui/NodeEditDlg.h"
#include "zuv2/ui/PlaneDialogTemplates.h"
#include "zuv2/ui/RecordEditors.h"
#include "zuv2/ui/SupportDlgs.h"
#include "zuv2/ui/ZUV2GridView.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"
#include "tests/support/CStringPrinter.h"

#include <cwchar>
#include <functional>
#include <memory>
#include <vector>

using namespace zuv2;
using namespace zuv2::nodedlg;
using namespace zuv2::supportdlg;

namespace {

// Kilonewtons in one tonne-force. The tf cases expect a typed value to be stored multiplied by
// this: 2 typed in tf becomes 2 × 9.80665 = 19.6133 kN.
constexpr double kTf = 9.80665;

// Builds the framework's message for a real outside its range. The bounds are passed as the text
// the dialogs print, so RealRange(L"0", L"1e+20") matches the spring dialog's refusal of a
// negative constant character for character.
CString RealRange(const wchar_t* low, const wchar_t* high)
{
    return CString(low) + L" から " + high + L" までの数字を入力してください。";
}

// Each test gets the document of DocumentFixture and a headless backend. A dialog opened by the
// code under test runs the script queued with ExpectDialog, and message boxes are recorded instead
// of shown.
class PlaneNodeDialogsTest : public DocumentFixture {
protected:
    // The document must exist before the templates and record dialogs are installed, because the
    // grid's row edits open them. Unit system 1 is the kN system, as the kN cases show.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        RegisterPlaneDialogTemplates();
        InstallRecordDialogs();
        UnitSystem::Select(1);
    }
    // The record dialogs are removed so no test sees another's hooks. The global unit selection is
    // reset to kN because Units changes it for the rest of the process.
    void TearDown() override
    {
        RemoveRecordDialogs();
        UnitSystem::Select(1);
        // Errors collected by the driver, such as a script that touched a control it could not
        // use, become test failures rather than passing unnoticed.
        for (const CString& e : ui.DriverErrors())
            ADD_FAILURE() << "driver: " << e.ToUtf8();
        // A queued script still pending means the code under test never opened the dialog the test
        // expected.
        EXPECT_EQ(ui.PendingScripts(), 0u) << "a scripted dialog never came";
    }
    // The unit system of the document and of the shown values.
    void Units(int kN)
    {
        // The document's unit word and the global display selection are set together. With only
        // one changed, the dialog would show values in one system while the test expects storage
        // from the other.
        doc.m_Unit[0] = kN;
        UnitSystem::Select(kN);
    }
    // Edits a row of a table as the grid does: the document's row edit of
    // its current table, which opens the dialog the program installed.
    bool EditRow(int gridKind, int row)
    {
        // EditGridRow edits a row of the current table, so the table is chosen first. The result
        // is true only when the dialog closed with OK and the record changed; Cancel gives false.
        doc.m_GridKind = gridKind;
        return doc.EditGridRow(row);
    }
    // Runs the scripted dialogs queued with ExpectDialog, in the order they were queued.
    HeadlessBackend ui;
    // Holds the texts of the message boxes shown; tests clear it before each case so they count
    // only that case's messages.
    ScriptedMessageBoxes boxes;
};

// ---- node ----

TEST_F(PlaneNodeDialogsTest, TheNodeDialogEnablesTheAngleForOneRestraintAndTheResistanceForUplift)
{
    // The node's restraint word at opening, the boxes clicked, then whether
    // the angle and the resistance are enabled.
    const struct {
        // Bits used here: 1 dX, 2 dZ, 4 rotation, 1 << 10 uplift considered. The clicks toggle the
        // matching boxes, so clicking a box already ticked clears it.
        int32_t restraint;
        std::vector<UINT> clicks;
        bool angle, resistance;
    } cases[] = {
        {0, {}, false, false},
        {1, {}, true, false},                                  // dX alone: a skewed support
        {2, {}, true, false},                                  // dZ alone
        {1, {IDC_NODE_FIX_Z}, false, false},                   // both restrained
        {3, {IDC_NODE_FIX_X}, true, false},                    // dZ left
        {4, {}, false, false},                                 // the rotation does not count
        {1 | 1 << 10, {}, true, true},                         // uplift considered
        {1 << 10, {IDC_NODE_UPLIFT}, false, false},            // and no longer
        {0, {IDC_NODE_UPLIFT, IDC_NODE_FIX_X}, true, true},
    };
    // One node at the origin; every case edits this row 0.
    Node(0, 0);
    for (const auto& c : cases) {
        // Each case writes the restraint straight into the record, so every dialog opens from its
        // own state rather than from the previous case.
        doc.PeekRecord<CNode>(0)->restraint = c.restraint;
        // The script runs while the dialog is modal, inside the EditRow call below, so it must be
        // queued first.
        ui.ExpectDialog(IDD_NODE, [&c](DialogDriver& d) {
            for (UINT id : c.clicks)
                d.Click(id);
            EXPECT_EQ(d.IsEnabled(IDC_NODE_ANGLE), c.angle) << c.restraint;
            EXPECT_EQ(d.IsEnabled(IDC_NODE_UPLIFT_FORCE), c.resistance) << c.restraint;
            d.PressCancel();
        });
        // Each case ends with Cancel, so the row edit reports no change.
        EXPECT_FALSE(EditRow(CZUV2Doc::kGridNodes, 0));
    }
    // No case confirmed, so no undo level may exist.
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(PlaneNodeDialogsTest, TheNodeDialogRefusesValuesOutsideTheirRangeWithTheFrameworksMessage)
{
    const struct {
        UINT id;
        const wchar_t* text;
        // A refused value keeps the dialog open and shows this text once; an accepted value closes
        // it.
        const wchar_t* message; // null: accepted
    } cases[] = {
        {IDC_NODE_X, L"10000000", nullptr},
        {IDC_NODE_X, L"10000000.5", L"-10000000 から 10000000 までの数字を入力してください。"},
        {IDC_NODE_Z, L"-10000001", L"-10000000 から 10000000 までの数字を入力してください。"},
        {IDC_NODE_ANGLE, L"-180", nullptr},
        {IDC_NODE_ANGLE, L"180.5", L"-180 から 180 までの数字を入力してください。"},
        {IDC_NODE_UPLIFT_FORCE, L"0", nullptr},
        {IDC_NODE_UPLIFT_FORCE, L"-1", L"0 から 1e+20 までの数字を入力してください。"},
        {IDC_NODE_X, L"abc", L"数字を入力してください。"},
    };
    Node(0, 0);
    // dX with uplift enables both the angle and the resistance, so each case can type into its
    // field.
    doc.PeekRecord<CNode>(0)->restraint = 1 | 1 << 10; // every field enabled
    for (const auto& c : cases) {
        // Snapshot of the record table, compared after a refusal to prove the dialog wrote
        // nothing.
        const std::vector<uint8_t> before = TableBytes();
        boxes.Clear();
        bool open = false;
        ui.ExpectDialog(IDD_NODE, [&](DialogDriver& d) {
            d.Type(c.id, c.text);
            d.PressOK();
            // After OK a refused value leaves the dialog open with the focus on the offending
            // field. The script then cancels so EditRow returns.
            open = d.IsOpen();
            if (open) {
                EXPECT_EQ(d.FocusId(), c.id) << c.text;
                d.PressCancel();
            }
        });
        // The bounds are inclusive: 10000000 and -180 are accepted, while 10000000.5 and 180.5 are
        // refused. Text that is not a number gets the message without a range.
        EXPECT_EQ(EditRow(CZUV2Doc::kGridNodes, 0), c.message == nullptr) << c.text;
        EXPECT_EQ(open, c.message != nullptr) << c.text;
        if (c.message) {
            ASSERT_EQ(boxes.Texts().size(), 1u) << c.text;
            EXPECT_EQ(boxes.Texts()[0], CString(c.message));
            EXPECT_EQ(TableBytes(), before) << c.text;
        } else {
            // Undoes the accepted edit so the next case starts from the same node and the final
            // CanUndo check holds.
            doc.OnEditUndo();
        }
    }
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(PlaneNodeDialogsTest, TheNodeEditStoresTheConvertedValuesInOneUndoLevelInBothUnitSystems)
{
    // The values typed and what the node holds after OK in each system: the
    // resistance in kN, the coordinates in hundredths of a cm, the restraint
    // word with its other bits kept, a skew angle only for one restraint.
    const struct {
        // The kN flag passed to Units: 1 for kN, 0 for tf.
        int kN;
        const wchar_t* x;
        std::vector<UINT> clicks;
        const wchar_t* angle;
        const wchar_t* resistance;
        // Coordinates are stored in hundredths of a cm, rounded. 123.456 cm gives 12345.6, stored
        // as 12346. -0.005 cm gives -0.5, stored as -1.
        int32_t x100, restraint;
        // In the third case uplift is off, so the resistance field is disabled and the 9.80665 kN
        // set before the edit stays.
        double skew, upliftKN;
    } cases[] = {
        {1, L"123.456", {IDC_NODE_UPLIFT}, L"30", L"2.5", 12346, 1 | 1 << 5 | 1 << 10, 30, 2.5},
        {0, L"-0.005", {IDC_NODE_UPLIFT}, L"-45", L"2", -1, 1 | 1 << 5 | 1 << 10, -45, 2 * kTf},
        // Z restrained as well: the angle the field still holds is dropped.
        {1, L"0", {IDC_NODE_FIX_Z, IDC_NODE_FIX_THETA}, L"30", nullptr, 0, 7 | 1 << 5, 0, 9.80665},
    };
    // The edited node is row 1, shown as number 2; the other row exists only so that row 1 does.
    Frame(2);
    for (const auto& c : cases) {
        Units(c.kN);
        CNode& node = *doc.PeekRecord<CNode>(1);
        // Bit 5 is not shown by the dialog, but every case expects it kept in the stored word.
        node.restraint = 1 | 1 << 5; // dX and a bit the dialog does not show
        node.skewAngle = 10;
        // 9.80665 kN is shown as 9.80665 in the kN system and as 1 in the tf system.
        node.upliftResistance = 9.80665;
        const std::vector<uint8_t> before = TableBytes();
        // Opened from elsewhere than the node table (as the view's element
        // edit does): OK shows the node table.
        doc.m_GridKind = CZUV2Doc::kGridMembers;
        ui.ExpectDialog(IDD_NODE, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_NODE_NUMBER), CString(L"節点番号：2"));
            EXPECT_EQ(d.Text(IDC_NODE_X), CString(L"1"));
            EXPECT_EQ(d.Text(IDC_NODE_ANGLE), CString(L"10"));
            EXPECT_EQ(d.Text(IDC_NODE_UPLIFT_FORCE), CString(c.kN ? L"9.80665" : L"1"));
            EXPECT_EQ(d.Text(IDC_NODE_FORCE_UNIT), CString(c.kN ? L"kN" : L"tf"));
            d.Type(IDC_NODE_X, c.x);
            d.Type(IDC_NODE_ANGLE, c.angle);
            for (UINT id : c.clicks)
                d.Click(id);
            // With Z and rotation ticked, uplift no longer applies and the resistance field is
            // disabled, so it is only typed into when enabled.
            if (d.IsEnabled(IDC_NODE_UPLIFT_FORCE))
                d.Type(IDC_NODE_UPLIFT_FORCE, c.resistance);
            d.PressOK();
        });
        // Calls the registered row editor directly rather than through EditGridRow, so the grid
        // kind stays on members until the editor itself changes it.
        ASSERT_TRUE(FindGridRowEditor(CZUV2Doc::kGridNodes)(doc, 1, nullptr)) << c.x;
        const CNode& after = *doc.PeekRecord<CNode>(1);
        EXPECT_EQ(after.x, c.x100) << c.x;
        EXPECT_EQ(after.z, 0) << c.x;
        EXPECT_EQ(after.restraint, c.restraint) << c.x;
        EXPECT_DOUBLE_EQ(after.skewAngle, c.skew) << c.x;
        EXPECT_DOUBLE_EQ(after.upliftResistance, c.upliftKN) << c.x;
        EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridNodes);
        // One undo must restore the exact bytes and leave nothing further to undo, proving the
        // edit was a single level.
        doc.OnEditUndo();
        EXPECT_EQ(TableBytes(), before) << c.x;
        EXPECT_FALSE(doc.CanUndo());
    }
}

// ---- spring ----

TEST_F(PlaneNodeDialogsTest, TheSpringEditShowsAndStoresTheConstantsInTheUnitsOfEachSystem)
{
    const struct {
        int kN;
        const wchar_t* units[3];
        const wchar_t* shown[3];
        // The rotational constant is stored in kN·cm/rad. 4 kN·m/rad is stored as 400, and 4
        // tf·m/rad as 4 × 980.665, since 1 tf·m = 980.665 kN·cm.
        double stored[3]; // after typing 2, 3 and 4
    } cases[] = {
        {1, {L"kN/cm", L"kN/cm", L"kN･m/rad"}, {L"9.80665", L"0", L"1"}, {2, 3, 400}},
        {0, {L"tf/cm", L"tf/cm", L"tf･m/rad"}, {L"1", L"0", L"0.101971621297793"}, {2 * kTf, 3 * kTf, 4 * 980.665}},
    };
    Frame(2);
    for (const auto& c : cases) {
        Units(c.kN);
        CSprg spring;
        spring.node = 1;
        spring.k[0] = kTf;
        spring.k[2] = 100;
        // A new spring is added for each system; the first system's spring stays in the table, so
        // the edited row is always the last.
        doc.AddSprg(spring);
        const int row = doc.GetRecordCount<CSprg>() - 1;
        const std::vector<uint8_t> before = TableBytes();
        ui.ExpectDialog(IDD_SPRG, [&c](DialogDriver& d) {
            const UINT values[3] = {IDC_SPRG_KX, IDC_SPRG_KZ, IDC_SPRG_KRY};
            const UINT units[3] = {IDC_SPRG_UNIT_KX, IDC_SPRG_UNIT_KZ, IDC_SPRG_UNIT_KRY};
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(d.Text(units[k]), CString(c.units[k])) << k;
                EXPECT_EQ(d.Text(values[k]), CString(c.shown[k])) << k;
                // Types 2, 3 and 4 into X, Z and rotation in turn.
                d.Type(values[k], CString::Formatted(L"%i", k + 2));
            }
            d.PressOK();
        });
        ASSERT_TRUE(EditRow(CZUV2Doc::kGridSprings, row));
        const CSprg& after = *doc.PeekRecord<CSprg>(row);
        for (int k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(after.k[k], c.stored[k]) << k;
        // The dialog edits only the constants; the spring's node is untouched.
        EXPECT_EQ(after.node, 1);
        EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridSprings);
        doc.OnEditUndo();
        EXPECT_EQ(TableBytes(), before);
        EXPECT_FALSE(doc.CanUndo());
        // Cancel, and a negative constant that keeps the dialog open: nothing.
        ui.ExpectDialog(IDD_SPRG, [this](DialogDriver& d) {
            d.Type(IDC_SPRG_KRY, L"-1");
            boxes.Clear();
            d.PressOK();
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(boxes.Texts(), std::vector<CString>{RealRange(L"0", L"1e+20")});
            d.PressCancel();
        });
        // Cancel after the refusal leaves the table byte for byte as before the first edit.
        EXPECT_FALSE(EditRow(CZUV2Doc::kGridSprings, row));
        EXPECT_EQ(TableBytes(), before);
    }
}

// ---- support state ----

TEST_F(PlaneNodeDialogsTest, TheSupportPresetsTickTheirBoxesAndTheBoxesChooseTheirPreset)
{
    // Clicks from the opening state (no preset, no box), then the preset and
    // the boxes X, Z, rotation.
    const struct {
        std::vector<UINT> clicks;
        // Index of the checked preset radio, IDC_SPRT_FREE + p with p = 0 free, 1 fixed, 2 pinned,
        // 3 roller, or -1 when none is checked.
        int preset;
        int boxes[3];
    } cases[] = {
        {{}, -1, {0, 0, 0}},
        {{IDC_SPRT_FREE + 1}, 1, {1, 1, 1}},                      // fixed
        {{IDC_SPRT_FREE + 2}, 2, {1, 1, 0}},                      // pinned
        {{IDC_SPRT_FREE + 3}, 3, {0, 1, 0}},                      // roller
        {{IDC_SPRT_FREE + 1, IDC_SPRT_FREE}, 0, {0, 0, 0}},       // free
        {{IDC_SPRT_FIX_X}, -1, {1, 0, 0}},                        // X alone: no preset
        {{IDC_SPRT_FIX_Z}, 3, {0, 1, 0}},
        {{IDC_SPRT_FIX_X, IDC_SPRT_FIX_Z}, 2, {1, 1, 0}},
        {{IDC_SPRT_FIX_Z, IDC_SPRT_FIX_X, IDC_SPRT_FIX_THETA}, 1, {1, 1, 1}},
        {{IDC_SPRT_FREE + 1, IDC_SPRT_FIX_THETA}, 2, {1, 1, 0}},
        {{IDC_SPRT_FIX_THETA}, -1, {0, 0, 1}},
        {{IDC_SPRT_FIX_Z, IDC_SPRT_FIX_Z}, 0, {0, 0, 0}},
    };
    const UINT boxIds[3] = {IDC_SPRT_FIX_X, IDC_SPRT_FIX_Z, IDC_SPRT_FIX_THETA};
    for (const auto& c : cases) {
        // Opened directly rather than through a document command; the dialog leaves its result in
        // m_nPattern and m_bFix.
        CSprtDlg dlg;
        ui.ExpectDialog(IDD_SPRT, [&](DialogDriver& d) {
            for (UINT id : c.clicks)
                d.Click(id);
            // At most one radio may be checked, and only the one matching the boxes.
            for (int p = 0; p < 4; ++p)
                EXPECT_EQ(d.Check(IDC_SPRT_FREE + p), p == c.preset ? 1 : 0) << p;
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(d.Check(boxIds[k]), c.boxes[k]) << k;
            d.PressOK();
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_nPattern, c.preset);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(dlg.m_bFix[k], c.boxes[k]) << k;
    }
}

TEST_F(PlaneNodeDialogsTest, TheRestraintCommandSetsTheThreeBoxesOnTheSelectedNodesOnly)
{
    Frame(4);
    // Only dX is restrained here, so the node may hold a skew angle.
    doc.PeekRecord<CNode>(1)->restraint = 1 | 1 << 10; // dX with uplift and a skew angle
    doc.PeekRecord<CNode>(1)->skewAngle = 30;
    doc.PeekRecord<CNode>(2)->restraint = 7;
    doc.PeekRecord<CNode>(0)->restraint = 2;
    for (int i : {1, 3})
        doc.PeekRecord<CNode>(i)->m_bSelected = TRUE;
    // Two nodes are selected: rows 1 and 3.
    doc.m_nSelNode = 2;
    const std::vector<uint8_t> before = TableBytes();
    ui.ExpectDialog(IDD_SPRT, [](DialogDriver& d) {
        // The prompt lists the selected nodes by their shown numbers, rows 1 and 3 as 2 and 4.
        EXPECT_EQ(d.Text(IDC_SPRT_PROMPT), CString(L"節点,2 ,4 "));
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(d.Check(IDC_SPRT_FREE + p), 0) << "no preset at opening";
        d.Click(IDC_SPRT_FREE + 2); // pinned
        d.PressOK();
    });
    // The command dialogs are installed just before the command and removed at the end of the
    // test.
    InstallCommandDialogs(); // as the program does
    ASSERT_TRUE(doc.OnChangeRestraints());
    // Pinned sets dX and dZ (3). The uplift bit 1 << 10 outside the three boxes survives.
    EXPECT_EQ(doc.PeekRecord<CNode>(1)->restraint, 3 | 1 << 10) << "uplift kept";
    EXPECT_EQ(doc.PeekRecord<CNode>(1)->skewAngle, 0) << "a pin has no skew";
    EXPECT_EQ(doc.PeekRecord<CNode>(3)->restraint, 3);
    // Unselected nodes keep their restraint, whatever it is.
    EXPECT_EQ(doc.PeekRecord<CNode>(0)->restraint, 2);
    EXPECT_EQ(doc.PeekRecord<CNode>(2)->restraint, 7);
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridNodes);
    doc.OnEditUndo();
    EXPECT_EQ(TableBytes(), before);
    EXPECT_FALSE(doc.CanUndo());
    // Cancel: nothing.
    ui.ExpectDialog(IDD_SPRT, [](DialogDriver& d) {
        d.Click(IDC_SPRT_FREE + 1);
        d.PressCancel();
    });
    // Cancel makes the command report no change and leaves no undo level.
    EXPECT_FALSE(doc.OnChangeRestraints());
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_EQ(TableBytes(), before);
    RemoveCommandDialogs();
}

// ---- wall ----

class PlaneWallDialogTest : public PlaneNodeDialogsTest {
protected:
    void SetUp() override
    {
        PlaneNodeDialogsTest::SetUp();
        // A bay of 600 x 400 cm with its four members and a concrete.
        Node(0, 0);
        // Coordinates in hundredths of a cm: 60000 is 600 cm and 40000 is 400 cm.
        Node(60000, 0);
        Node(0, 40000);
        Node(60000, 40000);
        CMate concrete;
        concrete.SetName(L"Fc21");
        concrete.m_byMaterialKind = 1;
        concrete.m_dYoungModulus = 2100;
        concrete.m_dShearModulus = 900;
        doc.AddMate(concrete);
        Sect(L"C1");
        // Two horizontal members (0–1 and 2–3) and two vertical ones (0–2 and 1–3) frame the bay.
        for (auto [i, j] : {std::pair{0, 1}, {2, 3}, {0, 2}, {1, 3}})
            Memb(i, j);
        const int corners[4] = {0, 1, 2, 3};
        doc.AddWall(CWall(L"W18", CWall::kElement, 0, 18.0, 0.0, corners));
    }
};

TEST_F(PlaneWallDialogTest, TheMethodEnablesTheRigidZonesAndTheDirectSection)
{
    // The method chosen, then A, As, Iw, the head and the foot enabled.
    const struct {
        int method;
        bool enabled[5];
    } cases[] = {
        {CWall::kBrace, {false, false, false, false, false}},
        {CWall::kElement, {false, false, false, true, true}},
        {CWall::kNone, {false, false, false, false, false}},
        {CWall::kBraceDirect, {true, false, false, false, false}},
        {CWall::kElementDirect, {true, true, true, true, true}},
    };
    const UINT ids[5] = {IDC_WALL_A, IDC_WALL_AS, IDC_WALL_I, IDC_WALL_HEAD, IDC_WALL_FOOT};
    ui.ExpectDialog(IDD_WALL, [&](DialogDriver& d) {
        // The list holds each material as number:name, followed by an entry for adding a new
        // material.
        EXPECT_EQ(d.Items(IDC_WALL_MATERIAL), (std::vector<CString>{L"1:Fc21", L"新規材料"}));
        EXPECT_EQ(d.Selection(IDC_WALL_MATERIAL), 0);
        EXPECT_EQ(d.Selection(IDC_WALL_METHOD), CWall::kElement);
        // All cases run in one dialog session, each switching the method from the previous one.
        // Element methods enable the rigid zones, and direct methods enable the typed section: A
        // alone for the brace, all three for the element.
        for (const auto& c : cases) {
            d.Select(IDC_WALL_METHOD, c.method);
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(d.IsEnabled(ids[k]), c.enabled[k]) << c.method << " " << k;
        }
        d.PressCancel();
    });
    EXPECT_FALSE(EditRow(CZUV2Doc::kGridWalls, 0));
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(PlaneWallDialogTest, TheWallEditStoresTheConvertedValuesAndRebuildsTheWeightLoads)
{
    // Each system: the weight unit shown, and the weight stored for 5 typed.
    const struct {
        int kN;
        const wchar_t* unit;
        // Stored per cm². 5 kN/m² is 5 / 10000 kN/cm². 5 tf/m² is 5 × 9.80665 / 10000 = 5 ×
        // 0.000980665.
        double weight; // kN/cm²
    } cases[] = {
        {1, L"kN/㎡", 5 * 0.0001},
        {0, L"tf/㎡", 5 * 0.000980665},
    };
    for (const auto& c : cases) {
        Units(c.kN);
        const std::vector<uint8_t> before = TableBytes();
        CString shownA;
        ui.ExpectDialog(IDD_WALL, [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_WALL_NAME), CString(L"W18"));
            EXPECT_EQ(d.Text(IDC_WALL_WEIGHT_UNIT), CString(c.unit));
            // Read before the method changes: under the element method the field shows a section
            // computed for the element, expected positive.
            shownA = d.Text(IDC_WALL_A); // the equivalent section of the element
            d.Type(IDC_WALL_NAME, L"W15");
            d.Type(IDC_WALL_THICKNESS, L"15");
            d.Type(IDC_WALL_OPENING, L"-5");
            d.Select(IDC_WALL_METHOD, CWall::kElementDirect);
            d.Type(IDC_WALL_A, L"1200");
            d.Type(IDC_WALL_AS, L"1000");
            d.Type(IDC_WALL_I, L"3e7");
            d.Type(IDC_WALL_HEAD, L"30.25");
            d.Type(IDC_WALL_FOOT, L"12");
            d.Select(IDC_WALL_RULE, CWall::kBeams);
            d.Type(IDC_WALL_WEIGHT, L"5");
            d.PressOK();
        });
        ASSERT_TRUE(EditRow(CZUV2Doc::kGridWalls, 0));
        EXPECT_GT(std::wcstod(shownA.GetString(), nullptr), 0) << "the element's section shown";
        const CWall& w = *doc.PeekRecord<CWall>(0);
        EXPECT_EQ(w.GetName(), CString(L"W15"));
        EXPECT_EQ(w.m_dThickness, 15);
        EXPECT_EQ(w.m_dOpeningReduction, -5);
        EXPECT_EQ(w.m_byMethod, CWall::kElementDirect);
        EXPECT_EQ(w.m_dSectionA, 1200);
        EXPECT_EQ(w.m_dSectionAs, 1000);
        EXPECT_EQ(w.m_dSectionI, 3e7);
        // Rigid zones are stored in hundredths of a cm: 30.25 cm becomes 3025, and 12 becomes
        // 1200.
        EXPECT_EQ(w.m_nRigidZoneHead, 3025);
        EXPECT_EQ(w.m_nRigidZoneFoot, 1200);
        EXPECT_EQ(w.m_nLoadRule, CWall::kBeams);
        EXPECT_DOUBLE_EQ(w.m_dWeightPerArea, c.weight);
        EXPECT_EQ(w.m_nMaterial, 0);
        // With the beams rule the wall's weight becomes one load on each of the two horizontal
        // members.
        EXPECT_EQ(w.GetWeightLoadCount(), 2) << "the weight reaches both beams";
        EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridWalls);
        // One undo takes back the wall and its rebuilt weight loads together.
        doc.OnEditUndo();
        EXPECT_EQ(TableBytes(), before);
        EXPECT_FALSE(doc.CanUndo());
    }
}

TEST_F(PlaneWallDialogTest, TheWallDialogRefusesAnOpeningFactorAboveOneAndCancelChangesNothing)
{
    const struct {
        UINT id;
        const wchar_t* text;
        const wchar_t* message; // null: accepted
    } cases[] = {
        {IDC_WALL_OPENING, L"1.2", L"-1e+20 から 1 までの数字を入力してください。"},
        {IDC_WALL_OPENING, L"1", nullptr},
        {IDC_WALL_THICKNESS, L"-1", L"0 から 1e+20 までの数字を入力してください。"},
        {IDC_WALL_HEAD, L"10000001", L"0 から 10000000 までの数字を入力してください。"},
        {IDC_WALL_WEIGHT, L"-3", nullptr},
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t> before = TableBytes();
        boxes.Clear();
        bool open = false;
        ui.ExpectDialog(IDD_WALL, [&](DialogDriver& d) {
            d.Type(c.id, c.text);
            d.PressOK();
            open = d.IsOpen();
            if (open)
                d.PressCancel();
        });
        EXPECT_EQ(EditRow(CZUV2Doc::kGridWalls, 0), c.message == nullptr) << c.text;
        EXPECT_EQ(open, c.message != nullptr) << c.text;
        if (c.message) {
            EXPECT_EQ(boxes.Texts(), std::vector<CString>{c.message}) << c.text;
            EXPECT_EQ(TableBytes(), before) << c.text;
            // A refusal followed by Cancel leaves no undo level.
            EXPECT_FALSE(doc.CanUndo());
        } else {
            doc.OnEditUndo();
        }
    }
}

TEST_F(PlaneWallDialogTest, AWallWithoutSubstitutionDropsItsSectionAndAMissingMaterialSelectsNothing)
{
    CWall& wall = *doc.PeekRecord<CWall>(0);
    wall.m_byMethod = CWall::kElementDirect;
    wall.m_dSectionA = 500;
    // Index 7 is beyond the single material, so no list entry is selected.
    wall.m_nMaterial = 7; // no such material
    ui.ExpectDialog(IDD_WALL, [](DialogDriver& d) {
        EXPECT_EQ(d.Selection(IDC_WALL_MATERIAL), -1);
        EXPECT_EQ(d.Text(IDC_WALL_A), CString(L"500")) << "the typed section of a direct method";
        // Without substitution the typed section is dropped and stored as 0.
        d.Select(IDC_WALL_METHOD, CWall::kNone);
        d.PressOK();
    });
    ASSERT_TRUE(EditRow(CZUV2Doc::kGridWalls, 0));
    EXPECT_EQ(doc.PeekRecord<CWall>(0)->m_dSectionA, 0);
    // OK with no material chosen keeps the stored index as it was.
    EXPECT_EQ(doc.PeekRecord<CWall>(0)->m_nMaterial, 7) << "no item chosen keeps the material";
}

} // namespace

// ---- equal-displacement group ----

namespace {

TEST_F(PlaneNodeDialogsTest, TheGroupDialogTakesTheSelectedNodesOrTheGroupsAndGivesTheChosenInListOrder)
{
    Frame(5);
    CGroup group;
    group.SetName(L"G1");
    // Bit 1 ties X and bit 4 ties rotation; bit 1 << 8 is not shown by the dialog and must be
    // kept.
    group.m_nFlags = 1 | 4 | 1 << 8;
    // Added out of order, but the list shows them as indices 1 and 3 in list order.
    for (int n : {3, 1})
        group.AddNode(n);
    // Nodes selected in the model; the button's state; the list after it;
    // the nodes chosen at OK after "元に戻す" and a click on node 5.
    const struct {
        std::vector<int> selected;
        bool enabled;
        std::vector<int> taken;
    } cases[] = {
        {{}, false, {1, 3}},
        {{0, 4}, true, {0, 4}},
        {{2}, true, {2}},
    };
    using namespace zuv2::nodeeditdlg;
    for (const auto& c : cases) {
        // The nodes are shared by all cases, so every selection flag is cleared before the case's
        // own are set.
        for (int i = 0; i < 5; ++i)
            doc.PeekRecord<CNode>(i)->m_bSelected = false;
        for (int n : c.selected)
            doc.PeekRecord<CNode>(n)->m_bSelected = true;
        CNodeEditDlg dlg;
        dlg.FromGroup(doc, group);
        ui.ExpectDialog(IDD_NODEEDIT, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Items(IDC_GROUP_NODES), (std::vector<CString>{L"1", L"2", L"3", L"4", L"5"}));
            EXPECT_EQ(d.SelectedSet(IDC_GROUP_NODES), (std::vector<int>{1, 3})) << "the group's nodes";
            EXPECT_EQ(d.Check(IDC_GROUP_TIE_X), 1);
            EXPECT_EQ(d.Check(IDC_GROUP_TIE_Z), 0);
            EXPECT_EQ(d.Check(IDC_GROUP_TIE_THETA), 1);
            // The take button is enabled only when some node is selected in the model. Taking
            // replaces the list's choice with those nodes.
            EXPECT_EQ(d.IsEnabled(IDC_GROUP_TAKE_SELECTION), c.enabled);
            if (c.enabled)
                d.Click(IDC_GROUP_TAKE_SELECTION);
            EXPECT_EQ(d.SelectedSet(IDC_GROUP_NODES), c.taken);
            d.SelectSet(IDC_GROUP_NODES, {0, 2});
            // Restore returns the choice to the group's own nodes, whatever was chosen since.
            d.Click(IDC_GROUP_RESTORE);
            EXPECT_EQ(d.SelectedSet(IDC_GROUP_NODES), (std::vector<int>{1, 3}));
            // Chosen out of order; m_nodes gives them in list order as 1, 3, 4.
            d.SelectSet(IDC_GROUP_NODES, {4, 1, 3});
            d.Click(IDC_GROUP_TIE_Z);
            d.Type(IDC_GROUP_NAME, L"G2");
            d.PressOK();
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_nodes, (std::vector<int>{1, 3, 4}));
        // The dialog writes into a copy so the original group opens unchanged in the next case.
        CGroup back(group);
        dlg.ToGroup(back);
        EXPECT_EQ(back.GetName(), CString(L"G2"));
        // Clicking Z sets bit 2, giving 1 | 2 | 4 = 7, with bit 8 kept.
        EXPECT_EQ(back.m_nFlags, 7 | 1 << 8) << "the other flag bits kept";
    }
}

TEST_F(PlaneNodeDialogsTest, AGroupWithANodeOutsideTheModelOpensWithNothingChosenAndMayCloseEmpty)
{
    Frame(3);
    CGroup group;
    // Index 7 is outside the model. Node 0 is in the model, yet it is not chosen either: the list
    // opens empty.
    for (int n : {0, 7})
        group.AddNode(n);
    CNodeEditDlg dlg;
    dlg.FromGroup(doc, group);
    using namespace zuv2::nodeeditdlg;
    ui.ExpectDialog(IDD_NODEEDIT, [](DialogDriver& d) {
        EXPECT_TRUE(d.SelectedSet(IDC_GROUP_NODES).empty());
        d.SelectSet(IDC_GROUP_NODES, {2});
        d.Click(IDC_GROUP_RESTORE); // nothing to restore: the choice stays
        EXPECT_EQ(d.SelectedSet(IDC_GROUP_NODES), std::vector<int>{2});
        d.SelectSet(IDC_GROUP_NODES, {});
        d.PressOK();
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // An empty choice is accepted at OK.
    EXPECT_TRUE(dlg.m_nodes.empty());
}

// ---- through the grid ----

TEST_F(PlaneNodeDialogsTest, ADoubleClickOnARowNumberOfTheGridOpensTheRecordsDialog)
{
    ASSERT_TRUE(doc.LoadGridHeaders(CZUV2Doc::GetGridHeaderLayout().Path()).ok());
    Frame(3);
    doc.m_GridKind = CZUV2Doc::kGridNodes;
    CDocument target;
    CFrameWnd frame;
    CCreateContext context;
    context.m_pCurrentDoc = &target;
    // The frame creates its view through this factory, so the grid shows the fixture's document
    // rather than target.
    context.m_newView = [this] { return std::make_unique<CZUV2GridView>(doc); };
    ASSERT_TRUE(frame.LoadFrame(9612, 0, nullptr, &context));
    frame.MoveWindow(CRect(0, 0, 800, 500));
    frame.ShowWindow(SW_SHOW);
    // The grid view is reached through the frame's active view, since the frame created it.
    auto* grid = dynamic_cast<CGridView*>(frame.GetActiveView());
    ASSERT_NE(grid, nullptr);
    // Lays out the grid's rows before the hit test below reads its cell rects.
    grid->OnInitialUpdate();
    ui.ExpectDialog(IDD_NODE, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_NODE_NUMBER), CString(L"節点番号：3"));
        d.Type(IDC_NODE_Z, L"350");
        d.PressOK();
    });
    // The row number of the third node, at the grid's left edge.
    const CPoint p(4, grid->GetCellRect(1, 3).CenterPoint().y);
    ASSERT_EQ(grid->HitTest(p), CPoint(0, 3));
    grid->OnLButtonDblClk(0, p);
    // 350 cm typed is stored as 35000 hundredths of a cm, and the edit stays undoable.
    EXPECT_EQ(doc.PeekRecord<CNode>(2)->z, 35000);
    EXPECT_TRUE(doc.CanUndo());
    frame.DestroyWindow();
}

TEST_F(PlaneWallDialogTest, NewMaterialAddsAMaterialThroughItsDialogInTheSameUndoLevel)
{
    // The material dialog of "0:新規" as the program installs it, here a
    // stand-in that adds "Fc24" or is cancelled.
    bool confirm = true;
    // The hook returns the new material's index, or -1 when cancelled. It adds through the wall
    // edit's DocumentEdit, so both land in one undo level.
    InstalledRecordDialogs<CZUV2Doc>().addMate = [&confirm](CZUV2Doc& d, DocumentEdit& edit) {
        if (!confirm)
            return -1;
        CMate m;
        m.SetName(L"Fc24");
        edit.Add(m, -1);
        return d.GetRecordCount<CMate>() - 1;
    };
    const std::vector<uint8_t> before = TableBytes();
    // Cancelled first: the wall's thickness is still stored, while the material stays 0 and no
    // material is added.
    for (bool answer : {false, true}) {
        confirm = answer;
        ui.ExpectDialog(IDD_WALL, [](DialogDriver& d) {
            d.Select(IDC_WALL_MATERIAL, 1); // "新規材料"
            d.Type(IDC_WALL_THICKNESS, L"21");
            d.PressOK();
        });
        ASSERT_TRUE(EditRow(CZUV2Doc::kGridWalls, 0));
        EXPECT_EQ(doc.PeekRecord<CWall>(0)->m_dThickness, 21);
        // Confirmed: Fc24 becomes index 1 and the wall takes it.
        EXPECT_EQ(doc.GetRecordCount<CMate>(), answer ? 2 : 1);
        EXPECT_EQ(doc.PeekRecord<CWall>(0)->m_nMaterial, answer ? 1 : 0) << "cancelled: the material kept";
        doc.OnEditUndo();
        EXPECT_EQ(TableBytes(), before) << "one level takes back the wall and the material";
        EXPECT_FALSE(doc.CanUndo());
    }
}

} // namespace
