// The design conditions and the lateral bracing of the plane program started
// headless: the menu commands open the real dialogs with this program's
// numbers; "全て共通" greys the factors it governs and stores the bending
// factor in their place; values out of range keep a dialog open; the
// bracing commands reach the record and list dialogs.
#include "tests/zuv2/ui/HeadlessPlaneProgram.h"

#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/ui/DLenbDlg.h"
#include "zuv2/ui/DesignDataCommands.h"
#include "zuv2/ui/UiIds.h"
#include "zuv_common/design/RClmSet.h"
#include "zuv_common/design/RGrdSet.h"
#include "zuv_common/design/SClmSet.h"
#include "zuv_common/design/SGrdSet.h"
#include "zuv_common/records/DLenb.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace zuv2;
using namespace zuv2ui;

namespace {

// The condition dialogs' numbers in this program.
const zuvui::DesignSetDlgIds& kSet = kPlaneDesignSetIds;

// Adds to the headless program only a typed view of the document's condition records, so each test
// can read back what a dialog stored.
class PlaneDesignDataDlgTest : public HeadlessPlaneProgram {
protected:
    template <class T>
    T& Setting(int kind)
    {
        // Casts what FindSetting returns for the kind (second argument 0) to T and dereferences it
        // unchecked, so each kind must be read with its own setting type.
        return *static_cast<T*>(doc->FindSetting(kind, 0));
    }
};

TEST_F(PlaneDesignDataDlgTest, AllCommonGreysTheFactorsAndStoresTheBendingFactorInTheirPlace)
{
    // greyed lists boxes enabled before the tick and disabled after it; alwaysOff lists boxes
    // disabled from the start.
    const struct {
        const char* name;
        UINT command, dialog;
        std::vector<UINT> greyed, alwaysOff;
    } cases[] = {
        {"steel column",
         ID_CONDITIONS_STEEL_COLUMN,
         kSet.steelColumn,
         {kSet.factorX[1], kSet.factorX[2], kSet.factorY[0], kSet.factorY[1], kSet.factorY[2]},
         {}},
        {"RC column",
         ID_CONDITIONS_RC_COLUMN,
         kSet.rcColumn,
         {kSet.factorX[1], kSet.factorX[2], kSet.factorY[0], kSet.factorY[1], kSet.factorY[2]},
         {}},
        {"steel beam", ID_CONDITIONS_STEEL_BEAM, kSet.steelBeam, {kSet.factorX[1], kSet.factorX[2]}, {}},
        {"RC beam", ID_CONDITIONS_RC_BEAM, kSet.rcBeam, {kSet.factorX[1]}, {kSet.factorX[2]}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case so that IsModified after OK shows this dialog alone set it.
        doc->SetModifiedFlag(FALSE);
        // The lambda captures c by reference and runs inside ChooseMenuCommand below, while c is
        // still alive.
        ui.ExpectDialog(c.dialog, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Check(kSet.allCommon), 0);
            for (UINT id : c.greyed)
                EXPECT_TRUE(d.IsEnabled(id)) << id;
            for (UINT id : c.alwaysOff)
                EXPECT_FALSE(d.IsEnabled(id)) << id;
            // What the greyed boxes show does not count.
            d.Type(kSet.factorX[0], L"1.5");
            // Typed before the click, so the stored results prove a value left in a greyed box is
            // discarded.
            d.Type(kSet.factorX[1], L"1.2");
            d.Click(kSet.allCommon);
            for (UINT id : c.greyed)
                EXPECT_FALSE(d.IsEnabled(id)) << id;
            EXPECT_TRUE(d.IsEnabled(kSet.factorX[0]));
            d.PressOK();
        });
        ASSERT_TRUE(ui.ChooseMenuCommand(*frame, c.command));
        EXPECT_TRUE(doc->IsModified());
    }
    const auto& sc = Setting<CSClmSet>(CSetting::kSteelColumn);
    // The steel column greys five factors, so all six hold the bending factor 1.5.
    for (double f : {sc.m_dFactorBendingX, sc.m_dFactorShearX, sc.m_dFactorAxialX, sc.m_dFactorBendingY,
                     sc.m_dFactorShearY, sc.m_dFactorAxialY})
        EXPECT_EQ(f, 1.5);
    const auto& rc = Setting<CRClmSet>(CSetting::kRcColumn);
    EXPECT_EQ(rc.m_dFactorShearY, 1.5);
    const auto& sg = Setting<CSGrdSet>(CSetting::kSteelBeam);
    EXPECT_EQ(sg.m_dFactorShear, 1.5);
    EXPECT_EQ(sg.m_dFactorAxial, 1.5);
    const auto& rg = Setting<CRGrdSet>(CSetting::kRcBeam);
    EXPECT_EQ(rg.m_dFactorShear, 1.5);
    // The RC beam's axial box is always off and not governed by the tick, so it keeps 1.0 instead
    // of taking 1.5.
    EXPECT_EQ(rg.m_dFactorAxial, 1.0);
    // The conditions mark the document modified but push no undo level.
    EXPECT_EQ(doc->m_nUndoLevel, 0u) << "no undo step for the conditions";
}

TEST_F(PlaneDesignDataDlgTest, TheDialogsShowTheirFieldsAndRefuseValuesOutOfRange)
{
    // The steel beam's defaults in this program's controls; its joints and
    // the axial-force box go back into the record.
    ui.ExpectDialog(kSet.steelBeam, [](DialogDriver& d) {
        // Radio buttons are addressed as the group's first id plus an offset.
        EXPECT_EQ(d.Check(kSet.flangeEnd + 1), 1); // welded at the ends
        EXPECT_EQ(d.Check(kSet.webSplice), 1);     // bolted at the splice
        EXPECT_EQ(d.Text(kSet.bolt), L"20");
        EXPECT_EQ(d.Check(kSet.webJoint + 2), 1);
        EXPECT_EQ(d.Text(kSet.shearLoss[1]), L"15");
        EXPECT_EQ(d.Check(kSet.axialConsidered), 1);
        // Both clicks toggle: the web end joint becomes bolted (m_byWebEndBolted 1) and the
        // axial-force box is cleared (m_byAxialForce 0).
        d.Click(kSet.webEndJoint);
        d.Click(kSet.axialConsidered);
        d.PressOK();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_CONDITIONS_STEEL_BEAM));
    EXPECT_EQ(Setting<CSGrdSet>(CSetting::kSteelBeam).m_byWebEndBolted, 1);
    EXPECT_EQ(Setting<CSGrdSet>(CSetting::kSteelBeam).m_byAxialForce, 0);

    // Each case types one value just outside its field's range and names the single message box it
    // must raise.
    const struct {
        const char* name;
        UINT command, dialog, field;
        const wchar_t* text;
        CString message;
    } cases[] = {
        {"factor below 1", ID_CONDITIONS_STEEL_COLUMN, kSet.steelColumn, kSet.factorY[1], L"0.5",
         L"1 から 9999 までの数字を入力してください。"},
        {"loss of 100 %", ID_CONDITIONS_STEEL_COLUMN, kSet.steelColumn, kSet.tensionAreaLoss, L"100",
         L"0 から 99.99 までの数字を入力してください。"},
        {"bolt of 30 mm", ID_CONDITIONS_STEEL_BEAM, kSet.steelBeam, kSet.bolt, L"30",
         L"16 から 24 までの整数を入力してください。"},
        {"brace loss of 100 %", ID_CONDITIONS_STEEL_BRACE, kSet.steelBrace, kSet.tensionLoss, L"100",
         L"0 から 99.99 までの数字を入力してください。"},
        {"alpha 2 below 1", ID_CONDITIONS_RC_COLUMN, kSet.rcColumn, kSet.alpha2, L"0.5",
         L"1 から 9999 までの数字を入力してください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case so the expected message is compared alone.
        boxes.Clear();
        doc->SetModifiedFlag(FALSE);
        ui.ExpectDialog(c.dialog, [&c](DialogDriver& d) {
            d.Type(c.field, c.text);
            // OK with the bad value shows the box and keeps the dialog open; Cancel then closes it
            // with nothing stored.
            d.PressOK();
            EXPECT_TRUE(d.IsOpen());
            d.PressCancel();
        });
        // True even though the dialog was cancelled, since the command is enabled; a grey command
        // returns false, as the spacing command shows below.
        ASSERT_TRUE(ui.ChooseMenuCommand(*frame, c.command));
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{c.message});
        EXPECT_FALSE(doc->IsModified());
    }
    // The refused 0.5 left the shear factor at its default of 1.0.
    EXPECT_EQ(Setting<CSClmSet>(CSetting::kSteelColumn).m_dFactorShearY, 1.0);
}

TEST_F(PlaneDesignDataDlgTest, TheBracingCommandsReachTheRecordAndListDialogs)
{
    for (auto [x, z] : {std::pair{0, 0}, {60000, 0}, {120000, 0}})
        doc->AddNode(CNode(x, z));
    doc->AddMemb(CMemb(0, 1, 0, 0.0));
    doc->AddMemb(CMemb(1, 2, 0, 0.0));
    doc->PeekRecord<CMemb>(0)->SetSelected(TRUE);
    doc->UpdateSelectionFlags();
    // Without a record the spacing command is grey.
    EXPECT_FALSE(ui.ChooseMenuCommand(*frame, ID_BRACING_SPACING));

    ui.ExpectDialog(dlenbdlg::IDD_DLENB, [](DialogDriver& d) {
        // The typed 200 is stored as 200000, a thousandfold scale that the later edit of 0.25 to
        // 250 follows too.
        d.Type(dlenbdlg::kDLenbControls[0], L"200");
        d.PressOK();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_BRACING_NEW));
    ASSERT_EQ(doc->GetRecordCount<CDLenb>(), 1);
    EXPECT_EQ(doc->PeekRecord<CDLenb>(0)->m_nLb[0], 200000);
    // The selected member 0 is linked to the new record with lateralRestraint 1.
    EXPECT_EQ(doc->PeekRecord<CMemb>(0)->lateralRestraint, 1);

    doc->PeekRecord<CMemb>(1)->SetSelected(TRUE);
    doc->UpdateSelectionFlags();
    ui.ExpectDialog(IDD_SELLIST, [](DialogDriver& d) {
        // The list shows each record once, its number followed by its eight spacings in typed
        // units; choosing row 0 links member 1 as well.
        EXPECT_EQ(d.Items(IDC_LIST), std::vector<CString>{L"1  : 200 0 0 0 0 0 0 0"});
        d.Select(IDC_LIST, 0);
        d.PressOK();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_BRACING_NUMBER));
    EXPECT_EQ(doc->PeekRecord<CMemb>(1)->lateralRestraint, 1);

    // The spacing command offers the shared record once.
    ui.ExpectDialog(dlenbdlg::IDD_DLENB, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(dlenbdlg::kDLenbControls[0]), L"200");
        d.Type(dlenbdlg::kDLenbControls[0], L"0.25");
        d.PressOK();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_BRACING_SPACING));
    EXPECT_EQ(doc->PeekRecord<CDLenb>(0)->m_nLb[0], 250);

    // Reverse flips member 0 from 1 to -1; clear, with both still selected, sets member 1 to 0.
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_BRACING_REVERSE));
    EXPECT_EQ(doc->PeekRecord<CMemb>(0)->lateralRestraint, -1);
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_BRACING_CLEAR));
    EXPECT_EQ(doc->PeekRecord<CMemb>(1)->lateralRestraint, 0);
    // No message box appeared anywhere in the sequence.
    EXPECT_TRUE(boxes.Texts().empty());
}

} // namespace
