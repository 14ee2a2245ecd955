// The section check of the plane program end to end, started headless: the
// sample (steel and RC members, a check group of three beams with lateral
// bracing, box columns, an RC joint, a "BCP325T" column) saved to a file
// and opened through File > Open, F5, the section check from its menu with
// a long-term and a seismic row chosen in the load-selection dialog, and
// the design-check window's items per category; a second check cancelled
// closes the window and changes nothing.
#include "tests/zuv2/ui/HeadlessPlaneProgram.h"

#include "framework/ui/CommonDialogs.h"
#include "tests/support/TestFolder.h"
#include "tests/zuv2/support/SectionCheckSampleModel.h"
#include "zuv2/ui/DesignStressDlg.h"
#include "zuv2/ui/DesignWindow.h"
#include "zuv2/ui/UiIds.h"
#include "zuv2/ui/ZUV2DocTarget.h"
#include "zuv_ui/DesignFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zuv2_section_check_end_to_end_test {

using namespace zuv2;
using namespace zuv2::planedesigndlg;
using K = DesignSheetKind;

class PlaneSectionCheckEndToEnd : public HeadlessPlaneProgram {
protected:
    void SetUp() override
    {
        path = folder.Path() + L"section-check.zu2";
        // The program's data files, as the program will have them.
        SetProgramFolder(CString::FromUtf8(TestPath(ZUV2_RESOURCE_DIR "/")));
        {
            CZUV2Doc built;
            built.OnNewDocument();
            model = BuildSectionCheckSampleModel(built);
            ASSERT_TRUE(built.OnSaveDocument(path));
        }
        ASSERT_TRUE(boxes.Texts().empty()) << FirstMessage();
        HeadlessPlaneProgram::SetUp();
        ui.Pump();
        previousOpen = SetOpenFileHandler([this](const SaveFileRequest&, CString& chosen) {
            chosen = path;
            return true;
        });
    }
    void TearDown() override
    {
        SetOpenFileHandler(previousOpen);
        HeadlessPlaneProgram::TearDown();
    }
    std::string FirstMessage() const { return boxes.Texts().empty() ? std::string() : boxes.Texts().front().ToUtf8(); }
    CDesignFrame* DesignFrame() const
    {
        return dynamic_cast<CDesignFrame*>(app->GetDocTarget()->DesignWindow().GetDesignFrame());
    }

    TestFolder folder;
    CString path;
    PlaneDesignWindowModel model;
    OpenFileHandler previousOpen;
};

TEST_F(PlaneSectionCheckEndToEnd, TheCheckedSampleListsItsItemsPerCategory)
{
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_FILE_OPEN));
    ASSERT_EQ(doc->GetPathName(), path);
    ASSERT_EQ(doc->GetRecordCount<CComb>(), 2);
    EXPECT_TRUE(boxes.Texts().empty()) << FirstMessage();
    // Without results the command is greyed.
    EXPECT_FALSE(ui.ChooseMenuCommand(*frame, zuv2ui::ID_DESIGN_CHECK));

    frame->GraphicPane()->SetFocus();
    ui.PressKey(VK_F5);
    ui.Pump();
    ASSERT_TRUE(doc->m_bResults);
    doc->SetModifiedFlag(FALSE);

    ui.ExpectDialog(IDD_DESIGN_STRESS, [](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_DESIGN_LOAD_FIRST), (std::vector<CString>{L"長期", L"長期+地震X"}));
        EXPECT_EQ(d.Selection(IDC_DESIGN_LOAD_FIRST), 0);
        d.Step(IDC_DESIGN_ROW_SPIN, 1);
        d.Select(IDC_DESIGN_LOAD_FIRST + 1, 1);
        d.Select(IDC_DESIGN_KIND_FIRST, 0); // seismic
        d.PressOK();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, zuv2ui::ID_DESIGN_CHECK));
    ui.Pump();
    EXPECT_TRUE(boxes.Texts().empty()) << FirstMessage();
    EXPECT_EQ(doc->m_DesignLoads.index[0], 0);
    EXPECT_EQ(doc->m_DesignLoads.index[1], 1);
    EXPECT_EQ(doc->m_DesignLoads.kind[1], DesignSheetState::kSeismic);
    EXPECT_EQ(doc->m_DesignLoads.index[2], -1);
    EXPECT_TRUE(doc->IsModified());

    CDesignFrame* design = DesignFrame();
    ASSERT_NE(design, nullptr);
    const DesignWindowRecords& records = design->Records();
    ASSERT_TRUE(records.built);
    EXPECT_EQ(records.run.sheet.rowCount, 2);
    EXPECT_EQ(records.run.sheet.rowName[0], CString(L"長期"));
    EXPECT_EQ(records.run.sheet.rowName[1], CString(L"長期+地震X"));
    EXPECT_TRUE(records.run.sheet.IsSeismic(1));

    // Members: the box columns and the BCP325T column; the group of three
    // beams as its lowest member, the fourth beam and the BCP325T column's
    // beam; the RC column and beam; the SRC column and the RC brace
    // nowhere.
    std::vector<int> steelColumns = model.columns;
    steelColumns.push_back(model.bcpColumn);
    EXPECT_EQ(records.List(K::SteelColumn), steelColumns);
    EXPECT_EQ(records.List(K::SteelBeam), (std::vector<int>{model.beams[0], model.beams[3], model.bcpBeam}));
    EXPECT_EQ(records.List(K::RcColumn), (std::vector<int>{model.rcColumn}));
    EXPECT_EQ(records.List(K::RcBeam), (std::vector<int>{model.rcBeam}));
    EXPECT_TRUE(records.List(K::SteelBrace).empty());
    EXPECT_TRUE(records.List(K::GeneralMember).empty());
    // Joints: the box columns' heads with their steel beams, not the
    // BCP325T column's head; the RC column's head with the RC beam.
    EXPECT_EQ(records.List(K::SteelJoint), model.heads) << "BCP325T head " << model.bcpHead;
    EXPECT_EQ(records.List(K::RcJoint), (std::vector<int>{doc->GetMemb(model.rcColumn)->GetNodeIndex(1)}));

    // The check group: its three beams in one record, braced at half its
    // 1800 cm on its first member.
    const CGroupMembInfo* group = records.run.GroupOf(0);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->m_members.size(), 3u);
    const CLenbMemb& chain = records.run.bracing[static_cast<size_t>(model.beams[0])];
    EXPECT_DOUBLE_EQ(chain.m_length, 1800.0);
    EXPECT_EQ(chain.m_points[0], (std::vector<uint32_t>{90000}));

    // A second check closes the window first; Cancel leaves it closed, the
    // rows and the modified flag as they were.
    doc->SetModifiedFlag(FALSE);
    ui.ExpectDialog(IDD_DESIGN_STRESS, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_DESIGN_ROW_COUNT), CString(L"2"));
        EXPECT_EQ(d.Selection(IDC_DESIGN_LOAD_FIRST + 1), 1);
        d.Type(IDC_DESIGN_ROW_COUNT, L"1");
        d.PressCancel();
    });
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, zuv2ui::ID_DESIGN_CHECK));
    ui.Pump();
    EXPECT_EQ(DesignFrame(), nullptr);
    EXPECT_EQ(doc->m_DesignLoads.index[1], 1);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(boxes.Texts().empty()) << FirstMessage();
}

} // namespace zuv2_section_check_end_to_end_test
