// The orthogonal stresses of the plane program started headless: the menu
// command "直交応力" opens the real dialog on the template it keeps, adds a
// record for every selected member in one undo level that keeps the
// results, and the table's row edit stores through the same dialog.
#include "tests/zuv2/ui/HeadlessPlaneProgram.h"

#include "framework/base/File.h"
#include "zuv2/document/CommandMemory.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/DStrs.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/ui/DStrsDlg.h"
#include "zuv2/ui/LoadDlgs.h"
#include "zuv2/ui/RecordEditors.h"
#include "zuv2/ui/UiIds.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace zuv2;
using namespace zuv2::dstrsdlg;
using namespace zuv2ui;

namespace {

constexpr double kKnPerTf = 9.80665;

class PlaneDStrsDlgTest : public HeadlessPlaneProgram {
protected:
    void SetUp() override
    {
        HeadlessPlaneProgram::SetUp();
        ResetCommandMemory();
        for (auto [x, z] : {std::pair{0, 0}, {60000, 0}, {0, 30000}, {60000, 30000}})
            doc->AddNode(CNode(x, z));
        for (auto [i, j] : {std::pair{0, 2}, {1, 3}, {2, 3}})
            doc->AddMemb(CMemb(i, j, 0, 0.0));
        doc->UndoRecords().clear();
        doc->m_nUndoLevel = 0;
    }
    void TearDown() override
    {
        ResetCommandMemory();
        UnitSystem::Select(1);
        HeadlessPlaneProgram::TearDown();
    }
    void SelectMembers(const std::vector<int>& members)
    {
        for (int m : members)
            doc->PeekRecord<CMemb>(m)->SetSelected(TRUE);
        doc->UpdateSelectionFlags();
    }
    std::vector<uint8_t> TableBytes()
    {
        CMemFile f;
        {
            CArchive ar(&f, CArchive::store);
            ar << doc->m_nBasicLoadCount;
            for (int32_t c : doc->m_ZUV.count)
                ar << c;
            ForEachRecordKind(CountedRecordKinds{}, [&]<class T>() { RecordTraits<T>::Array(*doc).Serialize(ar); });
        }
        return f.Data();
    }
};

// In tf the values typed are stored in kN and kN cm on each selected
// member; the results stay; one undo gives the tables back byte for byte;
// the next use opens on what was confirmed, and Cancel adds nothing.
TEST_F(PlaneDStrsDlgTest, TheCommandAddsTheTypedStressesToEverySelectedMemberInOneLevel)
{
    doc->m_Unit[0] = 0;
    UnitSystem::Select(0);
    SelectMembers({0, 2});
    doc->m_bResults = TRUE;
    const std::vector<uint8_t> before = TableBytes();
    ui.ExpectDialog(IDD_DSTRS, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_DSTRS_FORCE_UNIT), L"tf");
        EXPECT_EQ(d.Text(IDC_DSTRS_MOMENT_UNIT), L"tf･m");
        EXPECT_FALSE(d.IsEnabled(kValueControls[4])) << "Mzc is set in the table";
        d.Type(loaddlg::IDC_LOAD_NUMBER, L"101");
        d.PressOK();
        EXPECT_TRUE(d.IsOpen()) << "a load number above 100 is refused";
        d.Type(loaddlg::IDC_LOAD_NUMBER, L"3");
        d.Type(kValueControls[0], L"-2");
        d.Type(kValueControls[1], L"1.5");
        d.Type(kValueControls[3], L"4");
        d.PressOK();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_DESIGN_ORTHO_STRESS));
    EXPECT_EQ(boxes.Texts().size(), 1u);
    ASSERT_EQ(doc->GetRecordCount<CDStrs>(), 2);
    for (int k = 0; k < 2; ++k) {
        const CDStrs& s = *doc->PeekRecord<CDStrs>(k);
        EXPECT_EQ(s.member, 2 * k);
        EXPECT_EQ(s.loadNo, 3);
        EXPECT_NEAR(s.qyi, -2 * kKnPerTf, 1e-9);
        EXPECT_NEAR(s.mzi, 150 * kKnPerTf, 1e-9); // tf m typed, kN cm stored
        EXPECT_NEAR(s.mzj, 400 * kKnPerTf, 1e-9);
        EXPECT_EQ(s.qyj, 0.0);
        EXPECT_EQ(s.mzc, 0.0);
    }
    EXPECT_EQ(doc->m_nBasicLoadCount, 4);
    EXPECT_EQ(doc->m_GridKind, CZUV2Doc::kGridOrthogonalStresses);
    EXPECT_TRUE(doc->m_bResults) << "the stresses do not touch the analysis";
    EXPECT_EQ(doc->m_nUndoLevel, 1u);
    doc->OnEditUndo();
    EXPECT_EQ(TableBytes(), before);

    ui.ExpectDialog(IDD_DSTRS, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(loaddlg::IDC_LOAD_NUMBER), L"3");
        EXPECT_EQ(d.Text(kValueControls[1]), L"1.5");
        d.PressCancel();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_DESIGN_ORTHO_STRESS));
    EXPECT_EQ(TableBytes(), before);

    // Confirmed without a selected member (the menu greys it then): the
    // table is shown, nothing is added and no empty undo level is left.
    doc->ForEachRecord<CMemb>([](CMemb& m, int) { m.SetSelected(FALSE); });
    doc->UpdateSelectionFlags();
    doc->m_GridKind = CZUV2Doc::kGridMembers;
    ui.ExpectDialog(IDD_DSTRS, [](DialogDriver& d) { d.PressOK(); });
    doc->OnAddDStrs();
    EXPECT_EQ(doc->m_GridKind, CZUV2Doc::kGridOrthogonalStresses);
    EXPECT_EQ(TableBytes(), before);
    EXPECT_FALSE(doc->CanUndo());
}

// The row edit shows the record in the current units and stores what was
// typed in one level that discards the results; Mzc, which the dialog only
// shows, keeps its exact value.
TEST_F(PlaneDStrsDlgTest, TheRowEditStoresTheTypedValuesAndKeepsMzc)
{
    CDStrs s;
    s.member = 1;
    s.loadNo = 2;
    s.qyi = 10;
    s.mzc = 1.0 / 3.0;
    doc->AddDStrs(s);
    doc->UndoRecords().clear();
    doc->m_nUndoLevel = 0;
    doc->m_bResults = TRUE;
    const std::vector<uint8_t> before = TableBytes();
    const RecordEditFn edit = FindGridRowEditor(CZUV2Doc::kGridOrthogonalStresses);
    ASSERT_NE(edit, nullptr);
    ui.ExpectDialog(IDD_DSTRS, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(loaddlg::IDC_LOAD_NUMBER), L"2");
        EXPECT_EQ(d.Text(kValueControls[0]), L"10");
        EXPECT_EQ(d.Text(IDC_DSTRS_FORCE_UNIT), L"kN");
        d.Type(loaddlg::IDC_LOAD_NUMBER, L"7");
        d.Type(kValueControls[2], L"-5");
        d.PressOK();
    });
    ASSERT_TRUE(edit(*doc, 0, nullptr));
    const CDStrs& r = *doc->PeekRecord<CDStrs>(0);
    EXPECT_EQ(r.loadNo, 7);
    EXPECT_EQ(r.qyj, -5.0);
    EXPECT_EQ(r.qyi, 10.0);
    EXPECT_EQ(r.mzc, 1.0 / 3.0);
    EXPECT_EQ(doc->m_nBasicLoadCount, 8);
    EXPECT_FALSE(doc->m_bResults);
    EXPECT_EQ(doc->m_nUndoLevel, 1u);
    doc->OnEditUndo();
    EXPECT_EQ(TableBytes(), before);

    ui.ExpectDialog(IDD_DSTRS, [](DialogDriver& d) { d.PressCancel(); });
    EXPECT_FALSE(edit(*doc, 0, nullptr));
    EXPECT_EQ(TableBytes(), before);
}

} // namespace
