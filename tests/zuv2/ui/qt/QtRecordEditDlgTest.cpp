// The plane program's node-group and lateral-restraint dialogs on the Qt
// backend (offscreen) with its templates: a picture of each in the build
// folder for a reviewer, and the group's selection button and node list
// used through their real widgets.
#include "tests/framework/qtui/QtPictures.h"
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/Node.h"
#include "zuv2/ui/DLenbDlg.h"
#include "zuv2/ui/GroupDlg.h"
#include "zuv2/ui/PlaneDialogTemplates.h"
#include "zuv_common/records/DLenb.h"

#include <QListWidget>
#include <QPushButton>

#include <vector>

using namespace zuv2;
using namespace zuv2::groupdlg;

namespace {

class QtPlaneRecordDialogs : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        RegisterPlaneDialogTemplates();
        for (int k = 0; k < 14; ++k)
            Node(100 * k, 0);
        CGroup g;
        g.SetName(L"2F");
        g.m_nFlags = 0b011;
        for (unsigned n : {2u, 3u, 7u})
            g.m_Nodes.Add(n);
        doc.AddGroup(g);
        for (int n : {9, 10})
            doc.PeekRecord<CNode>(n)->m_bSelected = true;
    }
    ScriptedMessageBoxes boxes;
};

TEST_F(QtPlaneRecordDialogs, PicturesOfTheGroupAndLateralRestraintDialogs)
{
    {
        CNodeEditDlg dlg;
        FillPlaneGroupDlg(dlg, doc, *doc.PeekRecord<CGroup>(0));
        SaveModalPicture(dlg, "zuv2-dialog-group");
    }
    {
        CDLenb r;
        r.m_nLb[0] = 500;
        r.m_nLb[1] = 200000;
        r.m_nLb[4] = 250;
        CDLenbDlg dlg;
        dlg.FromDLenb(r);
        SaveModalPicture(dlg, "zuv2-dialog-lateral-restraint");
    }
}

TEST_F(QtPlaneRecordDialogs, TheSelectionButtonChoosesTheModelsSelectedNodesInTheList)
{
    CNodeEditDlg dlg;
    FillPlaneGroupDlg(dlg, doc, *doc.PeekRecord<CGroup>(0));
    bool ran = false;
    auto steps = [&] {
        QWidget* window = WindowOf(&dlg);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        auto* list = WidgetAs<QListWidget>(dlg.GetDlgItem(IDC_GROUP_NODES));
        auto* take = WidgetAs<QPushButton>(dlg.GetDlgItem(IDC_GROUP_TAKE_SELECTION));
        auto* ok = WidgetAs<QPushButton>(dlg.GetDlgItem(IDOK));
        ASSERT_TRUE(list && take && ok);
        EXPECT_EQ(list->count(), 14);
        EXPECT_EQ(list->selectedItems().size(), 3);
        EXPECT_TRUE(take->isEnabled());
        take->click();
        std::vector<int> rows;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected())
                rows.push_back(i);
        EXPECT_EQ(rows, (std::vector<int>{9, 10}));
        SavePicture(window, "zuv2-dialog-group-selection-taken");
        ok->click();
        ran = true;
    };
    EXPECT_EQ(RunModalSteps(dlg, steps), IDOK);
    EXPECT_TRUE(ran);
    EXPECT_EQ(dlg.m_nodes, (std::vector<int>{9, 10}));
    EXPECT_EQ(dlg.GetFlags(), 0b011u);
}

} // namespace
