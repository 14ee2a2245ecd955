// The dialogs of ZUV3 on real Qt widgets: a template dialog refuses an
// out-of-range value and keeps the focus in the field, and a picture of
// every dialog goes into the build folder for a reviewer.
#include "tests/zuv3/ui/QtSupport.h"
#include "tests/zuv3/ui/UiFixture.h"

#include "tests/zuv3/support/ModelBuilder.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/model/Label.h"
#include "zuv3/ui/AboutDlg.h"
#include "zuv_ui/CustomizeDlg.h"
#include "zuv3/ui/DetailSheet.h"
#include "zuv_ui/DxfFileDlg.h"
#include "zuv_ui/EditDlg.h"
#include "zuv_ui/FrameNameDlg.h"
#include "zuv3/ui/InfoDlg.h"
#include "zuv_ui/InputDlg.h"
#include "zuv3/ui/LabelDlg.h"
#include "zuv3/ui/MembDlg.h"
#include "zuv3/ui/NodeDlg.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/ui/OptionSheet.h"
#include "zuv3/ui/PageSetupDlg.h"
#include "zuv_ui/ProgressDlg.h"
#include "zuv_ui/SelListDlg.h"
#include "zuv_ui/SelectDlg.h"
#include "zuv_ui/SortDataDlg.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/view/DetailStrsDlg.h"
#include "zuv3/model/Group.h"
#include "zuv3/ui/GroupDlg.h"
#include "zuv3/ui/MembToolDlgs.h"
#include "zuv3/ui/ToolDlgs.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <vector>

using namespace zuv3ui;

namespace {

// Fixture for the dialog tests. gtest builds it before SetUp and destroys it after TearDown, so
// the profile and the scripted boxes last for the whole test, including every Picture call.
class QtDialogs : public ::testing::Test {
protected:
    // Registers the ZUV3 UI resources and points the program folder at the resource folder.
    // TearDown resets the folder to an empty CString, so no later test starts with it set.
    void SetUp() override
    {
        RegisterZuv3UiResources();
        SetProgramFolder(ResourceFolder());
    }
    void TearDown() override { SetProgramFolder(CString()); }

    // Shows the dialog modally, saves its picture once it is up and closes
    // it with Cancel (or the close box).
    template <class Window>
    void Picture(Window& dlg, const char* name)
    {
        SaveModalPicture(dlg, name);
    }
    ScopedProfile profile;
    // Collects the message boxes the dialogs raise. The label test reads its refusal message back
    // through boxes.Texts().
    ScriptedMessageBoxes boxes;
};

// OK with an alignment outside the list must show the range message, leave the dialog running and
// put the focus on the combo. A valid pick followed by OK then ends it with IDOK.
TEST_F(QtDialogs, TheLabelEditorRefusesAnAlignmentOutsideItsListAndKeepsTheFocusThere)
{
    CLabelDlg dlg;
    CLabel label;
    label.SetText(L"２階伏図\r\n縮尺 1/100");
    dlg.FromLabel(label);
    // 5 is outside the combo's three entries, whose indices run from 0 to 2, as the expected
    // message says.
    dlg.m_nHAlign = 5;
    bool ran = false;
    // An ASSERT that fails in here returns only from this lambda, so the wrapper below still gets
    // to close the dialog.
    auto steps = [&] {
        QWidget* window = WindowOf(&dlg);
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        auto* ok = WidgetAs<QPushButton>(dlg.GetDlgItem(IDOK));
        auto* combo = WidgetAs<QComboBox>(dlg.GetDlgItem(IDC_LABEL_HALIGN));
        ASSERT_TRUE(ok && combo);
        EXPECT_EQ(combo->count(), 3);
        ok->click();
        // The refused click leaves the dialog created and not ended; a second OK is still needed.
        EXPECT_TRUE(dlg.IsCreated() && !dlg.IsEnded());
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"0 から 2 までの整数を入力してください。"});
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(IDC_LABEL_HALIGN));
        SavePicture(window, "zuv3-dialog-label-refusal");
        // The user picks an item of the list.
        combo->setCurrentIndex(1);
        // setCurrentIndex alone does not emit activated, which Qt sends only for user interaction,
        // so the test emits it to act as the user's pick.
        Q_EMIT combo->activated(1);
        ok->click();
        ran = true;
    };
    // DoModal blocks until the dialog ends, so the steps are handed to Later before it is called.
    // If they stop part way, closing the window below ends the dialog instead of hanging the test.
    Later([&] {
        steps();
        // Whatever the checks found, the dialog ends.
        if (dlg.IsCreated() && !dlg.IsEnded())
            WindowOf(&dlg)->close();
    });
    // Returns IDOK only if the second OK accepted the corrected value.
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(ran);
    // The value comes from combo index 1, which replaced the refused 5.
    EXPECT_EQ(dlg.m_nHAlign, 1);
}

// Each block fills one dialog with sample values in its own scope, so its document and dialog are
// destroyed before the next block. Picture shows each one modally and cancels it.
TEST_F(QtDialogs, PicturesOfEveryDialog)
{
    {
        CInputDlg dlg;
        dlg.m_strPrompt = L"求める固有値の次数：   12以下";
        dlg.m_strUnit = L"次";
        dlg.m_strValue = L"3";
        Picture(dlg, "zuv3-dialog-input");
    }
    {
        CZUV3Doc doc;
        doc.OnNewDocument();
        CInfoDlg dlg;
        dlg.Fill(doc);
        Picture(dlg, "zuv3-dialog-info");
    }
    {
        CLabelDlg dlg;
        CLabel label;
        label.SetText(L"凡例\r\n変位 (cm)");
        dlg.FromLabel(label);
        Picture(dlg, "zuv3-dialog-label");
    }
    {
        // UnitSystem::Select changes a global choice that nothing here resets; the member block
        // below selects it again itself.
        UnitSystem::Select(1);
        CNode node;
        node.m_nX = 60000;
        node.m_nZ = 35000;
        node.m_nRestraint = 7 | CNode::kUpliftMask;
        node.m_bySkewOrder = 1;
        node.m_nSkew[0] = 3000;
        node.m_dUplift = 120;
        CNodeDlg dlg;
        dlg.FromNode(node, 12);
        Picture(dlg, "zuv3-dialog-node");
    }
    {
        UnitSystem::Select(1);
        CZUV3Doc doc;
        doc.OnNewDocument();
        ModelBuilder b(doc);
        const int mate = b.Material(20500, 7900);
        b.Section(mate, 100, 50, 50, 500, 4000, 3000, L"C1");
        const int g = b.Section(mate, 60, 30, 30, 200, 2000, 1000, L"G1");
        CMemb& memb = b.Memb(b.Member(b.Node(0), b.Node(600, 0, 300), g));
        memb.m_szEndCodeI[2] = CMemb::kEndSemiRigid;
        memb.m_dEndSpring[2] = 25000;
        memb.m_nRigidZone[1] = 3000;
        CMembDlg dlg;
        dlg.FromMemb(doc, memb, 1);
        Picture(dlg, "zuv3-dialog-member");
    }
    {
        // Three axes with 256 names each, filled from "XYZ" and the index. For example names[1][7]
        // is "Y7" and names[2][255] is "Z255".
        CString names[3][256];
        for (int a = 0; a < 3; ++a)
            for (int i = 0; i < 256; ++i)
                names[a][i].Format(L"%c%i", L"XYZ"[a], i);
        CFrameNameDlg dlg(names);
        Picture(dlg, "zuv3-dialog-frame-names");
    }
    {
        std::vector<CString> lines = {L"1 : 南面", L"2 : 東面", L"3 : 俯瞰"};
        CSortDataDlg dlg(lines);
        Picture(dlg, "zuv3-dialog-sort");
    }
    {
        CSelectDlg dlg;
        Picture(dlg, "zuv3-dialog-select");
    }
    {
        CSelListDlg dlg;
        dlg.m_names = {L"C1", L"G1", L"B1"};
        Picture(dlg, "zuv3-dialog-select-list");
    }
    {
        CDxfFileDlg dlg;
        dlg.m_strFile = L"/home/user/Sample3.dxf";
        Picture(dlg, "zuv3-dialog-dxf");
    }
    {
        CAboutDlg dlg;
        Picture(dlg, "zuv3-dialog-about");
    }
    {
        CDetailSheet sheet;
        CViewPos view;
        view.SetName(L"南面");
        sheet.FromViewPos(view);
        Picture(sheet, "zuv3-dialog-display-settings");
    }
    {
        CZUV3Doc doc;
        doc.OnNewDocument();
        // The font sizes are set before OptionValuesOf copies the document's values into the
        // sheet, so the copy carries them.
        doc.m_SysFontSize[0] = doc.m_SysFontSize[1] = 100;
        COptionSheet sheet;
        sheet.m_values = OptionValuesOf(doc);
        Picture(sheet, "zuv3-dialog-options");
    }
    {
        CPrintDlg dlg;
        dlg.m_dMargin[0] = 12.5;
        dlg.m_bDrawing[0] = dlg.m_bDrawing[2] = 1;
        Picture(dlg, "zuv3-dialog-page-setup");
    }
    {
        // A beam of 500 cm with a point load at 225.4 cm in one case.
        CZUV3Doc doc;
        doc.OnNewDocument();
        ModelBuilder b(doc);
        const int section = b.Section(b.Material(20500, 7900), 100, 50, 50, 500, 4000, 3000);
        const int member = b.Member(b.Node(0), b.Node(500), section);
        CMLoad load(doc, member, 0, CMLoad::kPoint);
        load.m_nDirection = CMLoad::kMemberZ;
        load.m_dP[0] = -10;
        load.m_dP[1] = 225.4;
        // AddMLoad returns the stored record, and the member is set on that record rather than
        // only on the local copy.
        doc.AddMLoad(load)->m_nMember = member;
        CDetailStrsDlg dlg(doc);
        // m_cases holds the index that InsertComb returns for the combination named "D".
        dlg.m_cases = {doc.InsertComb(CComb(L"D", 0, 1.0))};
        dlg.m_nMember = member;
        Picture(dlg, "zuv3-dialog-detail-stress");
    }
    {
        CEditDlg dlg;
        dlg.m_strText = L"固有値解析結果\r\n\r\n 次数   固有周期(秒)\r\n    1       0.4123\r\n    2       0.3871\r\n";
        dlg.m_strFileName = L"/home/user/Sample3-eig.txt";
        dlg.m_nWidth = 480;
        dlg.m_nHeight = 320;
        Picture(dlg, "zuv3-dialog-text-viewer");
    }
    {
        CCustomizeDlg dlg;
        Picture(dlg, "zuv3-dialog-customize");
    }
    {
        CProgressDlg dlg;
        // The progress dialog is created without a modal loop, so it bypasses Picture: it is
        // created, checked, photographed and destroyed by hand. SetPos(42) must show "42%" in the
        // percent label.
        ASSERT_TRUE(dlg.Create(nullptr));
        dlg.SetStatus(L"剛性マトリクスの作成中");
        dlg.SetPos(42);
        EXPECT_EQ(WidgetAs<QLabel>(dlg.GetDlgItem(IDC_PROGRESS_PERCENT))->text(), QStringLiteral("42%"));
        SavePicture(WindowOf(&dlg), "zuv3-dialog-progress");
        dlg.DestroyWindow();
    }
}

TEST_F(QtDialogs, PicturesOfTheGroupMemberEditAndToolDialogs)
{
    {
        CZUV3Doc doc;
        doc.OnNewDocument();
        ModelBuilder b(doc);
        // Builds 24 nodes at x = 0, 100, ... 2300. Node 5 is then selected while the group lists
        // nodes 2, 3 and 7, so the selection and the group members differ.
        for (int i = 0; i < 24; ++i)
            b.Node(i * 100);
        doc.m_NodeArray[5]->m_bSelected = true;
        // A group named "2F" with the rigid-floor bit set, so the dialog opens with that flag on.
        CGroup g(L"2F", CGroup::kRigidFloorBit);
        g.m_nCentre[0] = 123456;
        for (unsigned n : {2u, 3u, 7u})
            g.m_Nodes.Add(n);
        CNodeEditDlg dlg;
        dlg.FromGroup(doc, g);
        Picture(dlg, "zuv3-dialog-group");
    }
    {
        CMembPinDlg dlg;
        dlg.m_members = {1, 4, 12};
        Picture(dlg, "zuv3-dialog-member-pins");
    }
    {
        CMembFaiDlg dlg;
        dlg.m_v.use[1] = 0;
        dlg.m_v.ratio[5] = 2;
        Picture(dlg, "zuv3-dialog-stiffness-ratios");
    }
    {
        CMirrorDlg dlg;
        Picture(dlg, "zuv3-dialog-mirror");
    }
    {
        CJointDlg dlg;
        dlg.m_v.useStart = 1;
        dlg.m_v.start = 80;
        Picture(dlg, "zuv3-dialog-joint");
    }
    {
        CAutoMakeDlg dlg;
        Picture(dlg, "zuv3-dialog-frame-generation");
    }
    {
        CAutoMake2Dlg dlg;
        dlg.m_v.concrete = L"21,24";
        dlg.m_v.steel[0] = 1;
        Picture(dlg, "zuv3-dialog-materials-sections");
    }
    {
        CArchDlg dlg;
        Picture(dlg, "zuv3-dialog-arc");
    }
    {
        CCantiDlg dlg;
        dlg.m_sections = {L"C1", L"G1"};
        dlg.m_nSection = 1;
        Picture(dlg, "zuv3-dialog-cantilever");
    }
    {
        // The copy dialog is built in its node-copy mode.
        CCopyDlg dlg(CCopyDlg::kNodeCopy);
        Picture(dlg, "zuv3-dialog-copy");
    }
    {
        CDivideDlg dlg;
        Picture(dlg, "zuv3-dialog-divide");
    }
    {
        CRenumDlg dlg;
        Picture(dlg, "zuv3-dialog-renumber");
    }
    {
        CRigidDlg dlg;
        dlg.m_v.use[0] = 1;
        dlg.m_v.length[0] = 30;
        Picture(dlg, "zuv3-dialog-rigid-zones");
    }
    {
        CRoutDlg dlg;
        Picture(dlg, "zuv3-dialog-rotation");
    }
    {
        CChakuDlg dlg;
        Picture(dlg, "zuv3-dialog-points-of-interest");
    }
    {
        CSelfLoadDlg dlg;
        Picture(dlg, "zuv3-dialog-self-weight");
    }
    {
        CStructDlg dlg;
        dlg.m_strProject = L"倉庫新築工事";
        Picture(dlg, "zuv3-dialog-title");
    }
}

} // namespace
