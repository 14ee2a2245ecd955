// An add command, a change command and the division of the selection
// through the whole program on Qt's offscreen platform: the menu item of the
// frame's bar is enabled by the document's command state, its dialog shows
// real widgets, the typed values and OK change the model as the headless
// tests do, and one undo takes the change back.
#include "tests/zuv3/ui/QtSample.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/ui/MainFrame.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/ui/ZUV3App.h"
#include "zuv_common/design/SClmSet.h"
#include "zuv_common/units/UnitSystem.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace zuv3ui;

namespace {

// The item of a menu path of the frame's bar ("追加(&A)", "荷重要素",
// "節点荷重"), each menu opened on the way as a user opens it.
QAction* MenuItemOf(QMainWindow* main, const std::vector<QString>& path)
{
    QList<QAction*> actions = main->menuBar()->actions();
    for (size_t k = 0; k < path.size(); ++k) {
        QAction* found = nullptr;
        for (QAction* a : actions)
            if (a->text() == path[k] || a->text().startsWith(path[k] + QLatin1Char('\t')))
                found = a;
        if (!found || k + 1 == path.size())
            return found;
        QMenu* menu = found->menu();
        if (!menu)
            return nullptr;
        Q_EMIT menu->aboutToShow();
        actions = menu->actions();
    }
    return nullptr;
}

// The dialog that runs modally now: a shown top-level dialog window.
CDialog* ModalDialog()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<QDialog*>(top);
        if (!window || !window->isVisible() || !window->isModal())
            continue;
        // The dialog's window may wrap the widget that shows the dialog.
        if (auto* dlg = dynamic_cast<CDialog*>(QtUiBackend::WndOf(window)))
            return dlg;
        for (QWidget* inner : window->findChildren<QWidget*>())
            if (auto* dlg = dynamic_cast<CDialog*>(QtUiBackend::WndOf(inner)))
                return dlg;
    }
    return nullptr;
}

// Runs the step on the modal dialog once it is up (the menu command may
// open it after the events already queued); a dialog the step leaves open is
// closed, so that a failing step cannot hang the test.
void OnModalDialog(std::function<void(CDialog&)> step, int triesLeft = 500)
{
    QTimer::singleShot(triesLeft == 500 ? 0 : 10, qApp, [step = std::move(step), triesLeft]() mutable {
        CDialog* dlg = ModalDialog();
        if (!dlg) {
            if (triesLeft > 0)
                OnModalDialog(std::move(step), triesLeft - 1);
            else
                ADD_FAILURE() << "no dialog came up";
            return;
        }
        step(*dlg);
        if (ModalDialog() == dlg)
            if (QWidget* window = WindowOf(dlg))
                window->close();
    });
}

// Types into an edit field of the running dialog and presses OK.
void TypeAndConfirm(CDialog& dlg, UINT field, const QString& text)
{
    auto* edit = WidgetAs<QLineEdit>(dlg.GetDlgItem(field));
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    auto* ok = WidgetAs<QAbstractButton>(dlg.GetDlgItem(IDOK));
    ASSERT_NE(ok, nullptr);
    ok->click();
}

void DriveLoadCommands(CZUV3App& app)
{
    CMainFrame* frame = app.GetMainFrame();
    CZUV3Doc* doc = app.GetDocument();
    ASSERT_TRUE(frame && doc);
    auto* main = qobject_cast<QMainWindow*>(WindowOf(frame));
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    ASSERT_GE(doc->GetRecordCount<CNode>(), 2);
    ASSERT_GE(doc->GetRecordCount<CMemb>(), 1);

    // Nothing selected: the command state keeps the item grey.
    const std::vector<QString> nodalLoad = {QStringLiteral("追加(&A)"), QStringLiteral("荷重要素"),
                                            QStringLiteral("節点荷重")};
    QAction* add = MenuItemOf(main, nodalLoad);
    ASSERT_NE(add, nullptr);
    EXPECT_FALSE(add->isEnabled());

    // Two nodes selected as the view selects them.
    for (int n : {0, 1})
        doc->PeekRecord<CNode>(n)->m_bSelected = true;
    doc->UpdateSelectionFlags();
    add = MenuItemOf(main, nodalLoad);
    ASSERT_TRUE(add->isEnabled());
    const int loads = doc->GetRecordCount<CNLoad>();
    bool typed = false;
    OnModalDialog([&](CDialog& dlg) {
        TypeAndConfirm(dlg, kNLoadControls[2], QStringLiteral("-12.5"));
        typed = true;
    });
    add->trigger();
    EXPECT_TRUE(typed);
    ASSERT_EQ(doc->GetRecordCount<CNLoad>(), loads + 2);
    for (int k = 0; k < 2; ++k) {
        const CNLoad& load = *doc->PeekRecord<CNLoad>(loads + k);
        EXPECT_EQ(load.m_nNode, k);
        EXPECT_DOUBLE_EQ(load.m_dLoad[2], -12.5 * UnitSystem::Factor(UnitSystem::Force));
    }
    EXPECT_EQ(doc->m_GridKind, CZUV3Doc::kGridNodalLoads);
    SavePicture(main, "zuv3-edit-nodal-loads-added");

    // A member selected: its rigid zone at end i (z direction) set to 30 cm.
    doc->ForEachRecord<CNode>([](CNode& n, int) { n.m_bSelected = false; });
    doc->PeekRecord<CMemb>(0)->m_bSelected = true;
    doc->UpdateSelectionFlags();
    QAction* rigid = MenuItemOf(main, {QStringLiteral("変更(&C)"), QStringLiteral("部材"), QStringLiteral("剛域長さ")});
    ASSERT_NE(rigid, nullptr);
    ASSERT_TRUE(rigid->isEnabled());
    const int32_t before = doc->PeekRecord<CMemb>(0)->m_nRigidZone[1];
    typed = false;
    OnModalDialog([&](CDialog& dlg) {
        auto* box = WidgetAs<QCheckBox>(dlg.GetDlgItem(kRigidChecks[0]));
        ASSERT_NE(box, nullptr);
        box->click();
        TypeAndConfirm(dlg, kRigidLengths[0], QStringLiteral("30"));
        typed = true;
    });
    rigid->trigger();
    EXPECT_TRUE(typed);
    EXPECT_EQ(doc->PeekRecord<CMemb>(0)->m_nRigidZone[1], 3000);
    EXPECT_EQ(doc->m_GridKind, CZUV3Doc::kGridMembers);
    doc->OnEditUndo();
    EXPECT_EQ(doc->PeekRecord<CMemb>(0)->m_nRigidZone[1], before);

    // The division of the Tools menu: the selected member cut into three.
    const int members = doc->GetRecordCount<CMemb>();
    QAction* divide = MenuItemOf(main, {QStringLiteral("ツール(&T)"), QStringLiteral("部材分割(&W)")});
    ASSERT_NE(divide, nullptr);
    ASSERT_TRUE(divide->isEnabled());
    typed = false;
    OnModalDialog([&](CDialog& dlg) {
        TypeAndConfirm(dlg, IDC_DIVIDE_COUNT, QStringLiteral("3"));
        typed = true;
    });
    divide->trigger();
    EXPECT_TRUE(typed);
    EXPECT_EQ(doc->GetRecordCount<CMemb>(), members + 2);
    doc->OnEditUndo();
    EXPECT_EQ(doc->GetRecordCount<CMemb>(), members);
}

TEST(Zuv3EditCommands, AnAddAndAChangeCommandRunFromTheMenuThroughRealDialogs)
{
    ScriptedMessageBoxes boxes;
    RunOnSample(boxes, [](CZUV3App& app, const CString&) { DriveLoadCommands(app); });
    EXPECT_TRUE(boxes.Texts().size() <= 1u) << "only the question about saving";
}

// The steel column conditions from the design menu: "全て共通" greys the
// real widgets of the other factors, and OK gives them the first one.
void DriveConditions(CZUV3App& app)
{
    CMainFrame* frame = app.GetMainFrame();
    CZUV3Doc* doc = app.GetDocument();
    ASSERT_TRUE(frame && doc);
    auto* main = qobject_cast<QMainWindow*>(WindowOf(frame));
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    QAction* item = MenuItemOf(
        main, {QStringLiteral("設計ツール(&D)"), QStringLiteral("断面検定条件"), QStringLiteral("鉄骨造柱")});
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    bool driven = false;
    OnModalDialog([&](CDialog& dlg) {
        auto* common = WidgetAs<QCheckBox>(dlg.GetDlgItem(IDC_SET_ALL_COMMON));
        auto* shearY = WidgetAs<QLineEdit>(dlg.GetDlgItem(kSetFactorY[1]));
        ASSERT_TRUE(common && shearY);
        EXPECT_TRUE(shearY->isEnabled());
        common->click();
        EXPECT_FALSE(shearY->isEnabled());
        EXPECT_TRUE(WidgetAs<QLineEdit>(dlg.GetDlgItem(kSetFactorX[0]))->isEnabled());
        SavePicture(WindowOf(&dlg), "zuv3-steel-column-conditions");
        TypeAndConfirm(dlg, kSetFactorX[0], QStringLiteral("1.3"));
        driven = true;
    });
    item->trigger();
    EXPECT_TRUE(driven);
    const auto* s = dynamic_cast<CSClmSet*>(doc->FindSetting(10, 0));
    ASSERT_NE(s, nullptr);
    EXPECT_DOUBLE_EQ(s->m_dFactorShearY, 1.3);
    EXPECT_DOUBLE_EQ(s->m_dFactorAxialX, 1.3);
}

TEST(Zuv3EditCommands, DesignConditionsFromTheDesignMenuThroughTheRealDialog)
{
    ScriptedMessageBoxes boxes;
    RunOnSample(boxes, [](CZUV3App& app, const CString&) { DriveConditions(app); });
    EXPECT_TRUE(boxes.Texts().size() <= 1u) << "only the question about saving";
}

} // namespace
