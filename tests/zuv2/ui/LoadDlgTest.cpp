// The plane program's load dialogs driven headless through the row editors
// of their tables: what each shows of its record in the kN and the tf
// system, typed values stored converted in one undo level that undo takes
// back exactly, Cancel and refused values changing nothing, and the member
// load's type enabling its fields and choosing its picture.
#include "tests/zuv2/document/DocumentFixture.h"

#include "tests/support/MemberLoadTypeFields.h"

#include "framework/base/Services.h"
#include "framework/gdi/RecordingDC.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Frame.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/ui/LoadDlgs.h"
#include "zuv2/ui/RecordEditors.h"
#include "zuv2/ui/ZUV2GridView.h"
#include "zuv_ui/GridView.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_ui/LoadDlgs.h"
#include "tests/support/CStringPrinter.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace zuv2;
using namespace zuv2::loaddlg;

namespace {

// The unit system numbers passed to UnitSystem::Select; the edit test also uses them to index each
// case's factor pair, so tf must stay 0 and kN 1 to match that pair's [tf, kN] order.
constexpr int kPlaneTonForce = 0, kPlaneKiloNewton = 1;

// The resource id that LoadFrame in SetUp builds the grid's frame from.
constexpr UINT kLoadGridFrame = 9612;

// Three nodes 100 cm apart joined by two members, and one record of each
// load kind: a nodal load at node 2, a forced displacement at node 1, a
// concentrated member load and a temperature load on the first member. The
// program's grid shows the document; its row-number double click opens the
// row's dialog through the editors the program installs.
class PlaneLoadDlgTest : public DocumentFixture {
protected:
    // The base fixture runs first so the document exists before the dialogs and row editors are
    // registered. The editors are installed before the grid is made, so a double click on a row
    // number reaches a dialog.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        RegisterPlaneLoadDlgs();
        InstallRecordDialogs();
        // The header layout has to load, or the grid has no table columns to lay out and Edit has
        // no row-number cell to hit.
        ASSERT_TRUE(doc.LoadGridHeaders(CZUV2Doc::GetGridHeaderLayout().Path()).ok());
        // Nodes at x = 0, 10000 and 20000 hundredths of a centimetre, that is 0, 100 and 200 cm. A
        // load spread over both members therefore covers 200 cm.
        for (int k = 0; k < 3; ++k)
            Node(10000 * k, 0); // hundredths of a centimetre
        Memb(0, 1);
        Memb(1, 2);
        // Node index 1 is the middle node, load number 1, with a downward PZ of -30.
        CNLoad nload;
        nload.m_nNode = 1;
        nload.m_nLoadNo = 1;
        nload.m_dPZ = -30;
        doc.AddNLoad(nload);
        // A forced rotation of 0.01 in slot 2 of node 0.
        CNDisp disp;
        disp.node = 0;
        disp.d[2] = 0.01;
        doc.AddNDisp(disp);
        // A point load with P1 = -10 and P2 = 40, so the member-load dialog opens with a type
        // already chosen.
        CMLoad mload(doc, 0, 0);
        mload.m_nType = memberload::kPoint;
        mload.m_dP[0] = -10;
        mload.m_dP[1] = 40;
        doc.AddMLoad(mload);
        CTLoad tload;
        tload.m_nMember = 0;
        tload.m_dTU = 30;
        doc.AddTLoad(tload);
        // Two basic load cases to start with. The load-number test expects a typed 7 to raise this
        // to 8 and a typed 0 to leave it at 2.
        doc.m_nBasicLoadCount = 2;
        // The nodes table is shown first, so every Edit really switches tables before it clicks.
        doc.m_GridKind = CZUV2Doc::kGridNodes;
        UnitSystem::Select(kPlaneKiloNewton);
        // The frame's current document is the plain target. The view the context creates is a
        // CZUV2GridView over the fixture's document, and that view is what every Edit clicks.
        CCreateContext context;
        context.m_pCurrentDoc = &target;
        context.m_newView = [this] { return std::make_unique<CZUV2GridView>(doc); };
        ASSERT_TRUE(frame.LoadFrame(kLoadGridFrame, 0, nullptr, &context));
        // A fixed size gives every cell a real rectangle for GetCellRect to return.
        frame.MoveWindow(CRect(0, 0, 800, 500));
        frame.ShowWindow(SW_SHOW);
        grid = dynamic_cast<CGridView*>(frame.GetActiveView());
        ASSERT_NE(grid, nullptr);
        // The grid is initialised here, after the frame is shown and sized.
        grid->OnInitialUpdate();
    }
    // The frame and its grid go before the editors are removed. The unit system is shared global
    // state, so kN is restored here for any test that switched to tf.
    void TearDown() override
    {
        frame.DestroyWindow();
        RemoveRecordDialogs();
        UnitSystem::Select(kPlaneKiloNewton);
        for (const CString& e : ui.DriverErrors())
            ADD_FAILURE() << "driver: " << e.ToUtf8();
        EXPECT_EQ(ui.PendingScripts(), 0u) << "a scripted dialog never came";
    }
    // Shows the table in the grid and double-clicks the row's number: true
    // when the dialog's OK stored the record (a new undo level).
    bool Edit(int gridKind, int index = 0)
    {
        // The table shown is whatever m_GridKind says. UpdateTableLayout must follow, or the cell
        // rectangle would belong to the previous table.
        doc.m_GridKind = gridKind;
        grid->UpdateTableLayout();
        // Success is judged only by the undo level. Cancel, a refusal or an unchanged row leave it
        // where it was, and OK adds exactly one level.
        const UINT levels = doc.m_nUndoLevel;
        // Record index k sits on grid row k + 1, and column 0 holds its number. Index 0 is
        // therefore row 1.
        const CRect number = grid->GetCellRect(0, index + 1);
        // The click lands 3 pixels inside the number cell's left edge, on its vertical centre, so
        // it hits the cell and not its border.
        ui.Mouse(*grid, CWnd::MouseAction::LButtonDblClk, CPoint(number.left + 3, number.CenterPoint().y),
                 MK_LBUTTON);
        return doc.m_nUndoLevel == levels + 1;
    }
    // The backend that runs each scripted dialog and collects driver errors, checked in TearDown.
    HeadlessBackend ui;
    // Records the texts of message boxes shown during a test, so refusals can be compared word for
    // word.
    ScriptedMessageBoxes boxes;
    // The document the frame's create context names. The grid itself shows doc.
    CDocument target;
    CFrameWnd frame;
    // Owned by the frame. It is valid only between SetUp and the DestroyWindow in TearDown.
    CGridView* grid = nullptr;
};

// Each load table with its dialog.
const struct {
    // The table m_GridKind is set to before a row of it is edited.
    int gridKind;
    // The dialog template id that the table's row editor is expected to open.
    UINT dialog;
} kLoadTables[] = {{CZUV2Doc::kGridNodalLoads, IDD_NLOAD},
                   {CZUV2Doc::kGridForcedDisplacements, IDD_NDISP},
                   {CZUV2Doc::kGridMemberLoads, IDD_MLOAD},
                   {CZUV2Doc::kGridTemperatureLoads, IDD_TLOAD}};

// The first member-load record: the point load SetUp adds, or the record a test has just changed.
CMLoad& MemberLoad(CZUV2Doc& doc) { return *doc.PeekRecord<CMLoad>(0); }

// ---- every edit through its table: OK converted in one undo level, Cancel nothing ----

TEST_F(PlaneLoadDlgTest, EveryEditStoresTheConvertedValueInOneUndoLevelThatUndoTakesBackAndCancelChangesNothing)
{
    // One tf in kN. With it, 2.5 tf stores 2.5 × 9.80665 = 24.516625 kN.
    const double kgf = 9.80665;
    const struct {
        const char* name;
        int gridKind;
        UINT dialog;
        UINT field;
        std::function<double(CZUV2Doc&)> stored;
        // For example, nodal MY typed as 2.5 tf·m stores 2.5 × 980.665 = 2451.6625 kN·cm. A
        // uniform P1 of 2.5 kN/m stores 2.5 / 100 = 0.025 kN/cm.
        double factor[2]; // [tf, kN]: the stored value per typed unit
        // -1 leaves the type as the record has it. The member cases choose direct or uniform first
        // so that the typed field is enabled.
        int type = -1;    // the member-load type chosen first
    } cases[] = {
        {"nodal PX", CZUV2Doc::kGridNodalLoads, IDD_NLOAD, kNLoadControls[0],
         [](CZUV2Doc& d) { return d.PeekRecord<CNLoad>(0)->m_dPX; }, {kgf, 1}},
        {"nodal MY", CZUV2Doc::kGridNodalLoads, IDD_NLOAD, kNLoadControls[2],
         [](CZUV2Doc& d) { return d.PeekRecord<CNLoad>(0)->m_dMY; }, {kgf * 100, 100}},
        {"forced rotation", CZUV2Doc::kGridForcedDisplacements, IDD_NDISP, kNDispControls[2],
         [](CZUV2Doc& d) { return d.PeekRecord<CNDisp>(0)->d[2]; }, {1, 1}},
        {"forced dZ", CZUV2Doc::kGridForcedDisplacements, IDD_NDISP, kNDispControls[1],
         [](CZUV2Doc& d) { return d.PeekRecord<CNDisp>(0)->d[1]; }, {1, 1}},
        {"member Ql", CZUV2Doc::kGridMemberLoads, IDD_MLOAD, kMLoadDirectControls[1],
         [](CZUV2Doc& d) { return MemberLoad(d).m_Cmq[kQi]; }, {kgf, 1}, memberload::kDirect},
        {"member Mo", CZUV2Doc::kGridMemberLoads, IDD_MLOAD, kMLoadDirectControls[3],
         [](CZUV2Doc& d) { return MemberLoad(d).m_Cmq[kMo]; }, {kgf * 100, 100}, memberload::kDirect},
        {"member Cr", CZUV2Doc::kGridMemberLoads, IDD_MLOAD, kMLoadDirectControls[6],
         [](CZUV2Doc& d) { return MemberLoad(d).m_Cmq[kCj]; }, {kgf * 100, 100}, memberload::kDirect},
        {"member uniform P1", CZUV2Doc::kGridMemberLoads, IDD_MLOAD, kMLoadParamControls[0],
         [](CZUV2Doc& d) { return MemberLoad(d).m_dP[0]; }, {kgf / 100, 1.0 / 100}, memberload::kUniform},
        {"temperature TB", CZUV2Doc::kGridTemperatureLoads, IDD_TLOAD, kTLoadControls[3],
         [](CZUV2Doc& d) { return d.PeekRecord<CTLoad>(0)->m_dTB; }, {1, 1}},
        {"temperature depth", CZUV2Doc::kGridTemperatureLoads, IDD_TLOAD, kTLoadControls[0],
         [](CZUV2Doc& d) { return d.PeekRecord<CTLoad>(0)->m_dDepth; }, {1, 1}},
    };
    // Every case runs in kN and again in tf. Each case ends on an undo, so each one starts from
    // SetUp's records.
    for (int unit : {kPlaneKiloNewton, kPlaneTonForce}) {
        UnitSystem::Select(unit);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (unit == kPlaneTonForce ? " tf" : " kN"));
            // The bytes of the load tables, used to prove that Cancel and undo restore every
            // field, not only the one typed into.
            const std::vector<uint8_t> before = TableBytes();
            const UINT levels = doc.m_nUndoLevel;
            // Results are marked as present so the test can see Cancel keep them and OK discard
            // them.
            doc.m_bResults = TRUE;
            // Cancel and OK get the same input, so the only difference between the two runs is the
            // button pressed.
            const auto type = [&c](DialogDriver& d) {
                if (c.type >= 0)
                    d.Select(IDC_MLOAD_TYPE, c.type);
                d.Type(c.field, L"2.5");
            };
            ui.ExpectDialog(c.dialog, [&](DialogDriver& d) {
                type(d);
                d.PressCancel();
            });
            EXPECT_FALSE(Edit(c.gridKind));
            EXPECT_EQ(TableBytes(), before);
            EXPECT_EQ(doc.m_nUndoLevel, levels);
            EXPECT_TRUE(doc.m_bResults) << "Cancel keeps the results";

            ui.ExpectDialog(c.dialog, [&](DialogDriver& d) {
                type(d);
                d.PressOK();
            });
            ASSERT_TRUE(Edit(c.gridKind));
            // The unit number picks the factor, e.g. kN (1) gives 2.5 × factor[1].
            const double expected = 2.5 * c.factor[unit];
            // The tolerance is relative to the expected value. Every factor is nonzero, so it
            // never shrinks to zero.
            EXPECT_NEAR(c.stored(doc), expected, 1e-12 * std::abs(expected));
            EXPECT_EQ(doc.m_GridKind, c.gridKind);
            EXPECT_FALSE(doc.m_bResults) << "OK discards the results";
            // After undo the table bytes and the undo level must match the snapshot, so the next
            // case starts from the same record.
            doc.OnEditUndo();
            EXPECT_EQ(TableBytes(), before);
            EXPECT_EQ(doc.m_nUndoLevel, levels);
        }
    }
}

// An edit opened while another table is shown (the graphic view's element
// edit) shows the record's table after OK and leaves the shown one after
// Cancel.
TEST_F(PlaneLoadDlgTest, AnEditFromAnotherTableShowsTheRecordsTableAfterOKOnly)
{
    // Each editor is called directly, as the graphic view's element edit calls it, while the nodes
    // table is shown.
    for (const auto& c : kLoadTables) {
        SCOPED_TRACE(c.dialog);
        doc.m_GridKind = CZUV2Doc::kGridNodes;
        ui.ExpectDialog(c.dialog, [](DialogDriver& d) { d.PressCancel(); });
        // Record 0 of the table, with no parent window passed.
        EXPECT_FALSE(FindGridRowEditor(c.gridKind)(doc, 0, nullptr));
        EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridNodes);
        ui.ExpectDialog(c.dialog, [](DialogDriver& d) { d.PressOK(); });
        EXPECT_TRUE(FindGridRowEditor(c.gridKind)(doc, 0, nullptr));
        EXPECT_EQ(doc.m_GridKind, c.gridKind);
        // The undo takes the OK back, so the next table's edit again starts from SetUp's records.
        doc.OnEditUndo();
    }
}

// Each dialog confirmed unchanged stores every value as it was: what it
// shows and what it stores use the same units and the same slots.
TEST_F(PlaneLoadDlgTest, ConfirmingADialogUnchangedStoresEveryValueAsItWas)
{
    // Distinct nonzero values across the record. A slot read back in the wrong unit or the wrong
    // place would then not match.
    CNLoad& nload = *doc.PeekRecord<CNLoad>(0);
    nload.m_dPX = 1.5;
    nload.m_dPZ = -2.25;
    nload.m_dMY = 120;
    CNDisp& disp = *doc.PeekRecord<CNDisp>(0);
    disp.d[0] = 0.5;
    disp.d[1] = -1.25;
    disp.d[2] = 0.003;
    CMLoad& mload = MemberLoad(doc);
    // Slots 6 and 7 are zero. The relative tolerance below is zero for them, so they must come
    // back exactly zero.
    const MemberForceVector cmq = {1, 2, 300, 4, 5, 600, 0, 0, 900};
    mload.m_Cmq = cmq;
    mload.m_dP[2] = 12.5;
    mload.m_dP[3] = 30;
    CTLoad& tload = *doc.PeekRecord<CTLoad>(0);
    tload.m_dDepth = 60;
    tload.m_dT0 = 15;
    tload.m_dTU = 35.5;
    tload.m_dTB = -5;
    using Values = std::vector<double>;
    const struct {
        int gridKind;
        UINT dialog;
        std::function<Values(CZUV2Doc&)> values;
    } dialogs[] = {
        {CZUV2Doc::kGridNodalLoads, IDD_NLOAD,
         [](CZUV2Doc& d) {
             const CNLoad& l = *d.PeekRecord<CNLoad>(0);
             // The load number is compared as a value too, so an unchanged OK must keep it.
             return Values{l.m_dPX, l.m_dPZ, l.m_dMY, double(l.m_nLoadNo)};
         }},
        {CZUV2Doc::kGridForcedDisplacements, IDD_NDISP,
         [](CZUV2Doc& d) {
             const CNDisp& l = *d.PeekRecord<CNDisp>(0);
             return Values{l.d[0], l.d[1], l.d[2], double(l.loadNo)};
         }},
        {CZUV2Doc::kGridMemberLoads, IDD_MLOAD,
         [](CZUV2Doc& d) {
             const CMLoad& l = MemberLoad(d);
             Values v(std::begin(l.m_dP), std::end(l.m_dP));
             v.insert(v.end(), l.m_Cmq.begin(), l.m_Cmq.end());
             // Type, direction and member are appended, so an unchanged OK must also keep the
             // choices the dialog offers.
             v.insert(v.end(), {double(l.m_nType), double(l.m_nDirection), double(l.m_nMember)});
             return v;
         }},
        {CZUV2Doc::kGridTemperatureLoads, IDD_TLOAD,
         [](CZUV2Doc& d) {
             const CTLoad& l = *d.PeekRecord<CTLoad>(0);
             return Values{l.m_dDepth, l.m_dT0, l.m_dTU, l.m_dTB};
         }},
    };
    // In tf each value passes through the shown text and back, so the round trip has to hold to
    // about 1e-12 relative.
    for (int unit : {kPlaneKiloNewton, kPlaneTonForce}) {
        UnitSystem::Select(unit);
        for (const auto& c : dialogs) {
            SCOPED_TRACE(std::to_string(c.dialog) + (unit == kPlaneTonForce ? " tf" : " kN"));
            const Values before = c.values(doc);
            ui.ExpectDialog(c.dialog, [](DialogDriver& d) { d.PressOK(); });
            ASSERT_TRUE(Edit(c.gridKind));
            const Values after = c.values(doc);
            ASSERT_EQ(after.size(), before.size());
            for (size_t k = 0; k < before.size(); ++k)
                EXPECT_NEAR(after[k], before[k], 1e-12 * std::abs(before[k])) << "value " << k;
            // The undo takes back the level the unchanged OK added.
            doc.OnEditUndo();
        }
    }
}

// What the nodal load shows of its record and its units in both systems.
TEST_F(PlaneLoadDlgTest, TheNodalLoadShowsItsValuesAndUnitsInTheSystemsUnits)
{
    CNLoad& load = *doc.PeekRecord<CNLoad>(0);
    // 19.6133 kN is exactly 2 tf (2 × 9.80665), so the tf row expects the text "2".
    load.m_dPX = 19.6133;
    // 980.665 kN·cm shows as 9.80665 kN·m, or as 1 tf·m.
    load.m_dMY = 980.665;
    const struct {
        int unit;
        const wchar_t* px;
        const wchar_t* my;
        const wchar_t* force;
        const wchar_t* moment;
    } cases[] = {
        {kPlaneKiloNewton, L"19.6133", L"9.80665", L"kN", L"kN･m"},
        {kPlaneTonForce, L"2", L"1", L"tf", L"tf･m"},
    };
    for (const auto& c : cases) {
        UnitSystem::Select(c.unit);
        ui.ExpectDialog(IDD_NLOAD, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_LOAD_NUMBER), CString(L"1"));
            EXPECT_EQ(d.Text(kNLoadControls[0]), CString(c.px));
            EXPECT_EQ(d.Text(kNLoadControls[2]), CString(c.my));
            EXPECT_EQ(d.Text(IDC_NLOAD_PX_UNIT), CString(c.force));
            EXPECT_EQ(d.Text(IDC_NLOAD_PZ_UNIT), CString(c.force));
            EXPECT_EQ(d.Text(IDC_NLOAD_MY_UNIT), CString(c.moment));
            d.PressCancel();
        });
        // The result is ignored, because the script cancels.
        Edit(CZUV2Doc::kGridNodalLoads);
    }
}

// ---- ranges ----

TEST_F(PlaneLoadDlgTest, ValuesOutsideTheirRangesAreRefusedWithTheRangeMessageAndTheFieldKeepsTheFocus)
{
    const wchar_t* const loadRange = L"0 から 100 までの整数を入力してください。";
    const wchar_t* const valueRange = L"-1e+20 から 1e+20 までの数字を入力してください。";
    const wchar_t* const rotationRange = L"-3.14159265358979 から 3.14159265358979 までの数字を入力してください。";
    // The temperature depth's range. The cases check both bounds and accept 0.
    const wchar_t* const depthRange = L"0 から 10000000 までの数字を入力してください。";
    const struct {
        int gridKind;
        UINT dialog;
        UINT field;
        const wchar_t* typed;
        // Null means the value is taken and the dialog closes.
        const wchar_t* refusal; // null: accepted
    } cases[] = {
        {CZUV2Doc::kGridNodalLoads, IDD_NLOAD, IDC_LOAD_NUMBER, L"101", loadRange},
        {CZUV2Doc::kGridNodalLoads, IDD_NLOAD, IDC_LOAD_NUMBER, L"-1", loadRange},
        {CZUV2Doc::kGridNodalLoads, IDD_NLOAD, IDC_LOAD_NUMBER, L"100", nullptr},
        {CZUV2Doc::kGridNodalLoads, IDD_NLOAD, kNLoadControls[1], L"-2e20", valueRange},
        {CZUV2Doc::kGridNodalLoads, IDD_NLOAD, kNLoadControls[2], L"abc", L"数字を入力してください。"},
        {CZUV2Doc::kGridForcedDisplacements, IDD_NDISP, IDC_LOAD_NUMBER, L"101", loadRange},
        {CZUV2Doc::kGridForcedDisplacements, IDD_NDISP, kNDispControls[2], L"3.2", rotationRange},
        {CZUV2Doc::kGridForcedDisplacements, IDD_NDISP, kNDispControls[2], L"-3.2", rotationRange},
        {CZUV2Doc::kGridForcedDisplacements, IDD_NDISP, kNDispControls[2], L"-3.14", nullptr},
        {CZUV2Doc::kGridForcedDisplacements, IDD_NDISP, kNDispControls[0], L"2e20", valueRange},
        {CZUV2Doc::kGridMemberLoads, IDD_MLOAD, IDC_LOAD_NUMBER, L"101", loadRange},
        {CZUV2Doc::kGridMemberLoads, IDD_MLOAD, kMLoadParamControls[0], L"1e21", valueRange},
        {CZUV2Doc::kGridTemperatureLoads, IDD_TLOAD, IDC_LOAD_NUMBER, L"101", loadRange},
        {CZUV2Doc::kGridTemperatureLoads, IDD_TLOAD, kTLoadControls[0], L"-1", depthRange},
        {CZUV2Doc::kGridTemperatureLoads, IDD_TLOAD, kTLoadControls[0], L"10000001", depthRange},
        {CZUV2Doc::kGridTemperatureLoads, IDD_TLOAD, kTLoadControls[0], L"0", nullptr},
        {CZUV2Doc::kGridTemperatureLoads, IDD_TLOAD, kTLoadControls[2], L"-300", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.typed).ToUtf8() + " in field " + std::to_string(c.field) + " of dialog " +
                     std::to_string(c.dialog));
        const std::vector<uint8_t> before = TableBytes();
        // Set from inside the script: the dialog still being open after OK counts as a refusal.
        bool refused = false;
        ui.ExpectDialog(c.dialog, [&](DialogDriver& d) {
            d.Type(c.field, c.typed);
            d.PressOK();
            refused = d.IsOpen();
            if (refused) {
                // The refused field must hold the focus, so the user can correct it at once.
                EXPECT_EQ(d.FocusId(), c.field);
                d.PressCancel();
            }
        });
        // Cleared before Edit, because the script runs inside Edit and its message has to be the
        // only one.
        boxes.Clear();
        // Edit must add a level exactly when the value is accepted.
        EXPECT_EQ(Edit(c.gridKind), c.refusal == nullptr);
        EXPECT_EQ(refused, c.refusal != nullptr);
        if (c.refusal) {
            // Exactly one message, with the range or number text for that field.
            EXPECT_EQ(boxes.Texts(), std::vector<CString>{c.refusal});
            // A refusal followed by Cancel must leave every table byte unchanged.
            EXPECT_EQ(TableBytes(), before);
        } else {
            // An accepted value is undone, so the next case starts from SetUp's record.
            doc.OnEditUndo();
        }
    }
}

// A confirmed load number raises the count of basic load cases within the
// edit's level; undo lowers it again.
TEST_F(PlaneLoadDlgTest, AConfirmedLoadNumberRaisesTheBasicLoadCountUntilUndone)
{
    for (const auto& c : kLoadTables) {
        SCOPED_TRACE(c.dialog);
        const struct {
            const wchar_t* typed;
            int count;
        } numbers[] = {{L"7", 8}, {L"0", 2}};
        for (const auto& n : numbers) {
            ui.ExpectDialog(c.dialog, [&n](DialogDriver& d) {
                d.Type(IDC_LOAD_NUMBER, n.typed);
                d.PressOK();
            });
            ASSERT_TRUE(Edit(c.gridKind));
            EXPECT_EQ(doc.m_nBasicLoadCount, n.count);
            // The undo of the edit's own level must also bring the count back to 2.
            doc.OnEditUndo();
            EXPECT_EQ(doc.m_nBasicLoadCount, 2);
        }
    }
}

// ---- member load ----

// The fields the type enables: P1..P6, the direction and the seven direct
// fields; the picture follows the type.
TEST_F(PlaneLoadDlgTest, TheMemberLoadTypeEnablesItsFieldsAndChoosesThePicture)
{
    // The dialog is opened directly, not through a table. Its type starts as point, so the first
    // selection in the loop is a real change.
    CMLoadDlg dlg;
    dlg.m_nType = memberload::kPoint;
    ui.ExpectDialog(IDD_MLOAD, [&](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_MLOAD_TYPE),
                  (std::vector<CString>{L"直接入力", L"集中荷重", L"集中曲げ", L" 等  分布", L"不等分布", L"ｽﾗﾌﾞ荷重",
                                        L"三角荷重", L"山形荷重", L"三角荷重２", L"山形荷重２"}));
        EXPECT_EQ(d.Items(IDC_MLOAD_DIRECTION),
                  (std::vector<CString>{L"基準系 X", L"基準系 Z", L"部材系 X", L"部材系 Z"}));
        // Each entry gives a type, how many of P1..P6 it enables, whether the direction is
        // enabled, and whether the direct fields are.
        for (const auto& c : kMemberLoadTypeFields) {
            SCOPED_TRACE(c.type);
            d.Select(IDC_MLOAD_TYPE, c.type);
            // The picture's type follows the list's selection at once, without OK.
            EXPECT_EQ(dlg.PictureType(), c.type);
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(d.IsEnabled(kMLoadParamControls[k]), k < c.parameters) << "P" << k + 1;
            EXPECT_EQ(d.IsEnabled(IDC_MLOAD_DIRECTION), c.direction);
            for (UINT id : kMLoadDirectControls)
                EXPECT_EQ(d.IsEnabled(id), c.direct) << id;
        }
        d.PressCancel();
    });
    // The script cancels, so DoModal must return IDCANCEL.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// With no type chosen the parameters keep their state, the direct fields
// are off and the direction on; OK asks for a type.
TEST_F(PlaneLoadDlgTest, AMemberLoadWithoutATypeAsksForOneBeforeOK)
{
    // 12 matches none of the ten list entries (0 to 9), so the list opens with nothing selected.
    MemberLoad(doc).m_nType = 12;
    const std::vector<uint8_t> before = TableBytes();
    ui.ExpectDialog(IDD_MLOAD, [&](DialogDriver& d) {
        EXPECT_EQ(d.Selection(IDC_MLOAD_TYPE), -1);
        for (UINT id : kMLoadParamControls)
            EXPECT_TRUE(d.IsEnabled(id)) << id;
        for (UINT id : kMLoadDirectControls)
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        EXPECT_TRUE(d.IsEnabled(IDC_MLOAD_DIRECTION));
        d.PressOK();
        EXPECT_TRUE(d.IsOpen());
        // The refusal names the range 0 to 9 of the type list.
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"0 から 9 までの整数を入力してください。"});
        // Once a type is chosen, the same OK is accepted.
        d.Select(IDC_MLOAD_TYPE, memberload::kUniform);
        d.PressOK();
    });
    ASSERT_TRUE(Edit(CZUV2Doc::kGridMemberLoads));
    EXPECT_EQ(MemberLoad(doc).m_nType, memberload::kUniform);
    doc.OnEditUndo();
    // The undo restores the whole record, type 12 included.
    EXPECT_EQ(TableBytes(), before);
}

TEST_F(PlaneLoadDlgTest, TheMemberLoadPictureDrawsTheShapeOfTheChosenType)
{
    // Built directly, so its picture member can be drawn into a recording DC while the dialog is
    // open.
    CMLoadDlg dlg;
    dlg.m_nType = memberload::kPoint;
    std::vector<CString> pictures;
    ui.ExpectDialog(IDD_MLOAD, [&](DialogDriver& d) {
        // Type 1 comes again at the end. The first four must all differ, and the last must match
        // the first.
        for (int type : {1, 0, 3, 9, 1}) {
            d.Select(IDC_MLOAD_TYPE, type);
            CRecordingDC dc;
            dlg.m_picture.DrawInto(dc);
            // What the recording DC collected from the drawing stands for the picture's shape in
            // the comparisons.
            pictures.push_back(dc.GetText());
        }
        d.PressCancel();
    });
    dlg.DoModal();
    ASSERT_EQ(pictures.size(), 5u);
    // Every pair among the first four selections is compared.
    for (size_t a = 0; a < 4; ++a)
        for (size_t b = a + 1; b < 4; ++b)
            EXPECT_NE(pictures[a], pictures[b]) << a << " " << b;
    EXPECT_EQ(pictures[0], pictures[4]) << "the same type draws the same picture";
}

// The edit stores type, direction and parameters and lies on its member or
// chain again: a load over two members is spread over both.
TEST_F(PlaneLoadDlgTest, AMemberLoadEditStoresTypeDirectionAndParametersAndIsPlacedAgain)
{
    // The typed parameters are in tf and are read back below in the same system.
    UnitSystem::Select(kPlaneTonForce);
    // A second member-load record, without a member, running to node 2. ResolveLoadPaths has to
    // place it before the edit.
    CMLoad chain(doc, 0, 3);
    chain.m_nNodeJ = 2;
    chain.m_nMember = -1;
    doc.AddMLoad(chain);
    ASSERT_TRUE(doc.ResolveLoadPaths(doc.PeekRecord<CMLoad>(1)));
    ui.ExpectDialog(IDD_MLOAD, [](DialogDriver& d) {
        // The new record opens as a uniform load in the global Z direction.
        EXPECT_EQ(d.Selection(IDC_MLOAD_TYPE), memberload::kUniform);
        EXPECT_EQ(d.Selection(IDC_MLOAD_DIRECTION), CMLoad::kGlobalZ);
        d.Select(IDC_MLOAD_TYPE, memberload::kPartial);
        d.Select(IDC_MLOAD_DIRECTION, CMLoad::kMemberX);
        d.Type(kMLoadParamControls[0], L"-2");
        d.Type(kMLoadParamControls[1], L"-3");
        d.Type(kMLoadParamControls[2], L"50");
        d.Type(kMLoadParamControls[3], L"20");
        d.PressOK();
    });
    // Index 1, the chain record, is on grid row 2.
    ASSERT_TRUE(Edit(CZUV2Doc::kGridMemberLoads, 1));
    const CMLoad& load = *doc.PeekRecord<CMLoad>(1);
    EXPECT_EQ(load.m_nType, memberload::kPartial);
    EXPECT_EQ(load.m_nDirection, CMLoad::kMemberX);
    EXPECT_EQ(load.m_nLoadNo, 3);
    double shown[6] = {};
    // The parameters are read back in the selected units, so they match the typed text.
    load.GetParameters(shown);
    EXPECT_DOUBLE_EQ(shown[0], -2);
    EXPECT_DOUBLE_EQ(shown[1], -3);
    EXPECT_DOUBLE_EQ(shown[2], 50);
    EXPECT_DOUBLE_EQ(shown[3], 20);
    EXPECT_EQ(load.m_nMember, -1);
    // Placed again after OK, the load lies on the two 100 cm members.
    EXPECT_EQ(load.GetPieceCount(), 2) << "spread again over both members";
    // Any message box fails the test, since this edit fits its chain.
    for (const CString& t : boxes.Texts())
        ADD_FAILURE() << t.ToUtf8();
}

TEST_F(PlaneLoadDlgTest, AMemberLoadWhosePositionsDoNotFitItsChainIsReported)
{
    // A chain from node 0 to node 2 over two 100 cm members, 200 cm in all.
    CMLoad chain(doc, 0, 0);
    chain.m_nNodeJ = 2;
    chain.m_nMember = -1;
    doc.AddMLoad(chain);
    ASSERT_TRUE(doc.ResolveLoadPaths(doc.PeekRecord<CMLoad>(1)));
    ui.ExpectDialog(IDD_MLOAD, [](DialogDriver& d) {
        d.Select(IDC_MLOAD_TYPE, memberload::kPoint);
        d.Type(kMLoadParamControls[0], L"5");
        d.Type(kMLoadParamControls[1], L"250"); // beyond the 200 cm of the chain
        d.PressOK();
    });
    // The edit still adds its undo level. The problem is only reported in the message that
    // follows.
    EXPECT_TRUE(Edit(CZUV2Doc::kGridMemberLoads, 1));
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"部材が見つからないか\nパラメータ(P1～P6）に誤りがあります。"});
}

} // namespace
