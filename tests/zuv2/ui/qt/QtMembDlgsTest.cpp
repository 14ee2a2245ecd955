// The plane program's member dialogs on the Qt backend (offscreen) with its
// templates: a picture of each in the build folder for a reviewer, and the
// member dialog refusing rigid zones longer than the member through its real
// widgets, the dialog kept open with the focus on the first zone.
#include "tests/framework/qtui/QtPictures.h"
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "zuv2/model/Memb.h"
#include "zuv2/resources/StringTable.h"
#include "zuv2/ui/MembDlg.h"
#include "zuv2/ui/MembToolDlgs.h"
#include "zuv2/ui/PlaneDialogTemplates.h"

#include <QLineEdit>
#include <QPushButton>

#include <vector>

using namespace zuv2;
using namespace zuv2::membdlg;
using namespace zuv2::membtool;

namespace {

// Document with two nodes 60000 apart, two sections and one member between them. Its start end is
// semi-rigid, with a spring, a rigid zone of 2500 and a focus set.
class QtPlaneMembDlgs : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        RegisterZuv2Strings();
        RegisterPlaneDialogTemplates();
        Node(0, 0);
        Node(60000, 0);
        Sect(L"G1");
        Sect(L"G2");
        // The member goes from node 0 to node 1 with section 1; the returned pointer sets its
        // start-end data.
        CMemb* beam = Memb(0, 1, 1);
        beam->endCode[0] = CMemb::kSemiRigid;
        beam->spring[0] = 5000000;
        beam->rigidZone[0] = 2500;
        beam->focus[0] = 10000;
    }
    ScriptedMessageBoxes boxes;
};

TEST_F(QtPlaneMembDlgs, PicturesOfEveryDialog)
{
    {
        CMembDlg dlg;
        // The dialog is filled from member 0. The pictures need no validation.
        dlg.FromMemb(doc, *doc.PeekRecord<CMemb>(0), 1);
        SaveModalPicture(dlg, "zuv2-dialog-member");
    }
    {
        CMembPinDlg dlg;
        // Prompt text listing the chosen members.
        dlg.m_strPrompt = L"部材,1 ,3 ,4 ";
        SaveModalPicture(dlg, "zuv2-dialog-member-ends");
    }
    {
        CMembFaiDlg dlg;
        dlg.m_v.use[1] = 0;
        dlg.m_v.ratio[2] = 2;
        SaveModalPicture(dlg, "zuv2-dialog-member-ratios");
    }
    {
        CRigidDlg dlg;
        dlg.m_v = {1, 0, 25, 30};
        SaveModalPicture(dlg, "zuv2-dialog-rigid-zones");
    }
    {
        CJointDlg dlg;
        dlg.m_v = {1, 1, 50, 50};
        SaveModalPicture(dlg, "zuv2-dialog-splices");
    }
    {
        // The same splice dialog is reused with other captions and titles for the buckling
        // factors.
        CJointDlg dlg;
        dlg.m_strCaption = L"鉄骨座屈長さ係数の設定";
        dlg.m_strStartTitle = L"z方向（y軸回り）";
        dlg.m_strEndTitle = L"y方向（z軸回り）";
        dlg.m_v = {0, 1, 2.1, 2.1};
        SaveModalPicture(dlg, "zuv2-dialog-buckling-factors");
    }
}

TEST_F(QtPlaneMembDlgs, RigidZonesLongerThanTheMemberKeepTheDialogOpenWithTheFocusOnTheFirst)
{
    CMembDlg dlg;
    const CMemb& beam = *doc.PeekRecord<CMemb>(0);
    dlg.FromMemb(doc, beam, 1);
    // Validator run on OK: it applies the dialog to a copy of the beam, so a refused trial never
    // changes the document's member.
    dlg.m_fit = [this, &beam](const CMembDlg& d) {
        CMemb trial(beam);
        return d.ToMemb(doc, trial);
    };
    bool ran = false;
    auto steps = [&] {
        QWidget* window = WindowOf(&dlg);
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        // The second rigid-zone field (index 1) is the one edited. The first keeps the member's
        // own zone.
        auto* zone = WidgetAs<QLineEdit>(dlg.GetDlgItem(kMembRigidZoneControls[1]));
        auto* ok = WidgetAs<QPushButton>(dlg.GetDlgItem(IDOK));
        ASSERT_TRUE(zone && ok);
        zone->setFocus();
        zone->selectAll();
        // Typing 580 makes the zones longer than the member; 575 below is accepted, so the limit
        // lies between them.
        QTest::keyClicks(zone, QStringLiteral("580"));
        ok->click();
        // After the refusal the dialog is still open, with exactly one message shown.
        EXPECT_TRUE(dlg.IsCreated() && !dlg.IsEnded());
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"両端の剛域長さの合計が部材長を越えています。"});
        // The focus goes to the first zone's field, not to the edited second one.
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(kMembRigidZoneControls[0]));
        SavePicture(window, "zuv2-dialog-member-refusal");
        zone->selectAll();
        QTest::keyClicks(zone, QStringLiteral("575"));
        ok->click();
        ran = true;
    };
    EXPECT_EQ(RunModalSteps(dlg, steps), IDOK);
    EXPECT_TRUE(ran);
    // After OK, the second zone holds the accepted 575.
    EXPECT_EQ(dlg.m_dRigidZone[1], 575);
}

} // namespace
