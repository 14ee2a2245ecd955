// The plane program's add commands with the record dialogs it installs,
// driven headless: each dialog opens on the command's template in the
// current unit system, stores what was typed converted into the new
// records, shows the template again on the next use, and a material that
// the wall dialog adds joins the command's one undo level.
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "framework/headless/HeadlessBackend.h"
#include "zuv2/document/CommandMemory.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/model/Wall.h"
#include "zuv2/ui/EditCommands.h"
#include "zuv2/ui/LoadDlgs.h"
#include "zuv2/ui/RecordEditors.h"
#include "zuv2/ui/SectDlg.h"
#include "zuv2/ui/SupportDlgs.h"
#include "zuv2/ui/UiResources.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"
#include "tests/support/CStringPrinter.h"

#include <cmath>
#include <vector>

using namespace zuv2;

namespace {

constexpr double kTfInKn = 9.80665;

// A portal: nodes 0 (0, 0), 1 (600, 0), 2 (0, 300), 3 (600, 300), members
// 0-2, 1-3, 2-3; one material and one section.
class PlaneAddCommandsDlgTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        RegisterZuv2UiResources();
        InstallRecordDialogs();
        InstallCommandDialogs();
        ResetCommandMemory();
        doc.AddMate(CMate(L"SS400", CMate::kSteel, 1, 0.0));
        Sect(L"C1");
        for (auto [x, z] : {std::pair{0, 0}, {60000, 0}, {0, 30000}, {60000, 30000}})
            Node(x, z);
        for (auto [i, j] : {std::pair{0, 2}, {1, 3}, {2, 3}})
            Memb(i, j);
        doc.UndoRecords().clear();
        doc.m_nUndoLevel = 0;
    }
    void TearDown() override
    {
        RemoveCommandDialogs();
        RemoveRecordDialogs();
        ResetCommandMemory();
        UnitSystem::Select(1);
        for (const CString& e : ui.DriverErrors())
            ADD_FAILURE() << "driver: " << e.ToUtf8();
        EXPECT_EQ(ui.PendingScripts(), 0u) << "a scripted dialog never came";
    }
    void Units(int kN)
    {
        doc.m_Unit[0] = kN;
        UnitSystem::Select(kN);
    }
    void SelectNodes(const std::vector<int>& nodes)
    {
        for (int n : nodes)
            doc.PeekRecord<CNode>(n)->SetSelected(TRUE);
        doc.UpdateSelectionFlags();
    }
    HeadlessBackend ui;
    ScriptedMessageBoxes boxes;
};

// A nodal load typed in tf is stored in kN on every selected node and
// raises the count of basic load cases; the next use shows the same values.
TEST_F(PlaneAddCommandsDlgTest, NodalLoadsTypedInEitherUnitSystemAreStoredInKilonewtons)
{
    for (int kN : {0, 1}) {
        SCOPED_TRACE(kN ? "kN" : "tf");
        TearDown();
        SetUp();
        Units(kN);
        SelectNodes({2, 3});
        const std::vector<uint8_t> before = TableBytes();
        ui.ExpectDialog(loaddlg::IDD_NLOAD, [](DialogDriver& d) {
            EXPECT_EQ(d.Text(loaddlg::kNLoadControls[1]), CString(L"0"));
            d.Type(loaddlg::IDC_LOAD_NUMBER, L"3");
            d.Type(loaddlg::kNLoadControls[1], L"-2");
            d.PressOK();
        });
        doc.OnAddNLoad();
        ASSERT_EQ(doc.GetRecordCount<CNLoad>(), 2);
        const double factor = kN ? 1.0 : kTfInKn;
        for (int k = 0; k < 2; ++k) {
            const CNLoad& load = *doc.PeekRecord<CNLoad>(k);
            EXPECT_EQ(load.m_nNode, 2 + k);
            EXPECT_NEAR(load.m_dPZ, -2 * factor, 1e-9);
            EXPECT_EQ(load.m_nLoadNo, 3);
        }
        EXPECT_EQ(doc.m_nBasicLoadCount, 4);
        EXPECT_EQ(doc.m_nUndoLevel, 1u);
        doc.OnEditUndo();
        EXPECT_EQ(TableBytes(), before);
        EXPECT_EQ(doc.m_nBasicLoadCount, 0);

        ui.ExpectDialog(loaddlg::IDD_NLOAD, [](DialogDriver& d) {
            EXPECT_EQ(d.Text(loaddlg::kNLoadControls[1]), CString(L"-2"));
            EXPECT_EQ(d.Text(loaddlg::IDC_LOAD_NUMBER), CString(L"3"));
            d.PressCancel();
        });
        doc.OnAddNLoad();
        EXPECT_EQ(doc.GetRecordCount<CNLoad>(), 0);
    }
}

// "新規材料" in the wall dialog adds the material through its own dialog
// in the command's undo level; one undo takes back both.
TEST_F(PlaneAddCommandsDlgTest, AMaterialTheWallDialogAddsIsPartOfTheCommand)
{
    SelectNodes({0, 1, 2, 3});
    const std::vector<uint8_t> before = TableBytes();
    ui.ExpectDialog(supportdlg::IDD_WALL, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(supportdlg::IDC_WALL_NAME), CString(L"W20"));
        EXPECT_EQ(d.Text(supportdlg::IDC_WALL_THICKNESS), CString(L"20"));
        EXPECT_EQ(d.Selection(supportdlg::IDC_WALL_MATERIAL), 0);
        d.Select(supportdlg::IDC_WALL_MATERIAL, 1); // "新規材料"
        d.PressOK();
    });
    ui.ExpectDialog(sectdlg::IDD_MATE, [](DialogDriver& d) {
        d.Type(sectdlg::IDC_MATE_NAME, L"Fc24");
        d.PressOK();
    });
    doc.OnAddWall();
    ASSERT_EQ(doc.GetRecordCount<CWall>(), 1);
    ASSERT_EQ(doc.GetRecordCount<CMate>(), 2);
    EXPECT_EQ(doc.PeekRecord<CMate>(1)->GetName(), CString(L"Fc24"));
    EXPECT_EQ(doc.PeekRecord<CWall>(0)->m_nMaterial, 1);
    EXPECT_EQ(doc.m_nUndoLevel, 1u);
    EXPECT_TRUE(boxes.Texts().empty());
    doc.OnEditUndo();
    EXPECT_EQ(TableBytes(), before);
}

// The section dialog opens on the next section's name; a material index
// beyond the table asks for the material, which is added in its dialog.
TEST_F(PlaneAddCommandsDlgTest, ASectionOnAMissingMaterialAddsTheMaterialInItsDialog)
{
    const std::vector<uint8_t> before = TableBytes();
    ui.ExpectDialog(sectdlg::IDD_SECT, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(sectdlg::IDC_SECT_NAME), CString(L"C2"));
        d.PressOK();
    });
    // The template's material index is 0: no question. The second section
    // takes a material the document lacks through the template's index.
    doc.OnAddSect();
    ASSERT_EQ(doc.GetRecordCount<CSect>(), 2);
    EXPECT_EQ(doc.m_nCurSect, 1);
    GetCommandMemory().sect->m_nMaterial = 2;
    boxes.Plan(IDYES);
    ui.ExpectDialog(sectdlg::IDD_SECT, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(sectdlg::IDC_SECT_NAME), CString(L"C3"));
        d.PressOK();
    });
    ui.ExpectDialog(sectdlg::IDD_MATE, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(sectdlg::IDC_MATE_NAME), CString(L"SS400"));
        d.PressOK();
    });
    doc.OnAddSect();
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"定義されていない材料が設定されました。\n材料を追加しますか？"});
    EXPECT_EQ(doc.GetRecordCount<CMate>(), 3);
    EXPECT_EQ(doc.m_nUndoLevel, 2u);
    doc.OnEditUndo();
    doc.OnEditUndo();
    EXPECT_EQ(TableBytes(), before);
}

} // namespace
