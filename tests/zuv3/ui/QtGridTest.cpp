// The data grid of the program on Qt's offscreen platform: a click selects a
// cell, a double click opens the line edit in the cell, typed keys go
// through it to the document, keypad + copies the value above, and a picture
// of the main window with the grid is saved into the build folder.
#include "tests/zuv3/ui/QtSample.h"
#include "tests/zuv3/ui/QtSupport.h"
#include "tests/zuv3/ui/UiFixture.h"

#include "apps/zuv3/Zuv3Main.h"
#include "framework/base/File.h"
#include "tests/support/TestFolder.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/model/Node.h"
#include "zuv3/ui/MainFrame.h"
#include "zuv3/ui/ZUV3App.h"
#include "zuv3/ui/ZUV3DocTarget.h"
#include "zuv_ui/GridView.h"
#include "tests/zuv_ui/qt/PaneFitCheck.h"

#include <QComboBox>
#include "zuv_ui/GridCommands.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

QPoint Centre(const CRect& r) { return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

void DriveGrid(CZUV3App& app)
{
    CMainFrame* frame = app.GetMainFrame();
    CZUV3Doc* doc = app.GetDocument();
    ASSERT_TRUE(frame && doc);
    doc->m_bBackup = FALSE;
    auto* grid = dynamic_cast<CGridView*>(frame->GridPane());
    ASSERT_NE(grid, nullptr);
    frame->Target().SetGridKind(CZUV3Doc::kGridNodes);
    ASSERT_GE(doc->GetGridRowCount(), 3) << "the sample has nodes";
    QWidget* viewport = QtUiBackend::WidgetOf(grid);
    ASSERT_NE(viewport, nullptr);
    QWidget* main = viewport->window();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
    frame->InnerSplitter().SetRowInfo(1, 260, 10);
    frame->InnerSplitter().RecalcLayout();
    QApplication::processEvents();

    // A click selects the cell; a double click edits it in a line edit.
    const CRect cell = grid->GetCellRect(CNode::kColX, 2);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, Centre(cell));
    EXPECT_EQ(grid->GetAnchorColumn(), CNode::kColX);
    EXPECT_EQ(grid->GetAnchorRow(), 2);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, Centre(cell));
    QApplication::processEvents();
    auto* line = qobject_cast<QLineEdit*>(QtUiBackend::WidgetOf(&grid->EditBox()));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), line);
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("=(-2+5)*2"));
    QTest::keyClick(line, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(line->isVisible());
    EXPECT_EQ(doc->PeekRecord<CNode>(1)->m_nX, 600) << "6 cm";
    EXPECT_EQ(grid->GetAnchorColumn(), CNode::kColX + 1) << "Enter moves right";

    // Keypad + on row 3 copies the value of row 2 and moves right.
    grid->SetSelection(CNode::kColX, 3, CNode::kColX, 3);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::KeypadModifier);
    QApplication::processEvents();
    EXPECT_EQ(doc->PeekRecord<CNode>(2)->m_nX, 600);
    EXPECT_EQ(grid->GetAnchorColumn(), CNode::kColX + 1);

    // A typed digit replaces the cell; Esc drops it.
    grid->SetSelection(CNode::kColY, 2, CNode::kColY, 2);
    const int32_t y = doc->PeekRecord<CNode>(1)->m_nY;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    QApplication::processEvents();
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), QStringLiteral("7"));
    SavePicture(main, "zuv3-grid-editing");
    QTest::keyClick(line, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(line->isVisible());
    EXPECT_EQ(doc->PeekRecord<CNode>(1)->m_nY, y);

    // The input method composes at the current cell; its committed text is
    // typed into the cell.
    grid->SetSelection(CNode::kColZ, 3, CNode::kColZ, 3);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus->inputMethodQuery(Qt::ImEnabled).toBool());
    const QRect spot = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const CRect zCell = grid->GetCellRect(CNode::kColZ, 3);
    EXPECT_EQ(focus->mapToGlobal(spot.topLeft()), viewport->mapToGlobal(QPoint(zCell.left + 1, zCell.top + 1)));
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("１２"));
    QApplication::sendEvent(focus, &commit);
    QApplication::processEvents();
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), QStringLiteral("１２"));
    QTest::keyClick(line, Qt::Key_Escape);
    QApplication::processEvents();

    // A restraint is chosen in the drop-down with the arrow keys and Enter.
    grid->SetSelection(CNode::kColRestraintX, 8, CNode::kColRestraintX, 8);
    const int32_t restraint = doc->PeekRecord<CNode>(7)->m_nRestraint;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QApplication::processEvents();
    auto* combo = qobject_cast<QComboBox*>(QtUiBackend::WidgetOf(&grid->DropDown()));
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), combo);
    const int shown = combo->currentIndex();
    ASSERT_GE(shown, 0);
    QTest::keyClick(combo, shown == 0 ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(combo, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(combo->isVisible());
    EXPECT_EQ(doc->PeekRecord<CNode>(7)->m_nRestraint ^ restraint, 1) << "restraint X turned";

    grid->SetSelection(CNode::kColX, 2, CNode::kColZ, 4);
    grid->Invalidate();
    SavePicture(main, "zuv3-grid");
}

// Types the text as a keyboard does, into whatever widget has the focus:
// Shift is pressed before a character it makes (capitals, "*()+^") and
// released after it, each key as a press and a release.
void TypeWithShift(const QString& text)
{
    const QString shifted = QStringLiteral("*()+^");
    for (QChar c : text) {
        const bool shift = c.isUpper() || shifted.contains(c);
        const Qt::KeyboardModifiers mods = shift ? Qt::ShiftModifier : Qt::NoModifier;
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        auto send = [](QTest::KeyAction action, Qt::Key k, const QString& t, Qt::KeyboardModifiers m) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            QTest::sendKeyEvent(action, focus, k, t, m);
            QApplication::processEvents();
        };
        if (shift)
            send(QTest::Press, Qt::Key_Shift, QString(), Qt::ShiftModifier);
        send(QTest::Press, key, QString(c), mods);
        send(QTest::Release, key, QString(c), mods);
        if (shift)
            send(QTest::Release, Qt::Key_Shift, QString(), Qt::NoModifier);
    }
}

// A table (the node table unless told) in the grid pane of the shown main
// window, the grid pane made tall enough for some rows; null when there is
// none.
void ShowNodeGrid(CZUV3App& app, CGridView*& grid, QWidget*& viewport, int kind = CZUV3Doc::kGridNodes)
{
    CMainFrame* frame = app.GetMainFrame();
    ASSERT_TRUE(frame && app.GetDocument());
    app.GetDocument()->m_bBackup = FALSE;
    grid = dynamic_cast<CGridView*>(frame->GridPane());
    ASSERT_NE(grid, nullptr);
    frame->Target().SetGridKind(kind);
    viewport = QtUiBackend::WidgetOf(grid);
    ASSERT_NE(viewport, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(viewport->window()));
    frame->InnerSplitter().SetRowInfo(1, 260, 10);
    frame->InnerSplitter().RecalcLayout();
    QApplication::processEvents();
}

void TypeIntoCells(CZUV3App& app, ScriptedMessageBoxes& boxes)
{
    CZUV3Doc* doc = app.GetDocument();
    CGridView* grid = nullptr;
    QWidget* viewport = nullptr;
    ShowNodeGrid(app, grid, viewport);
    ASSERT_TRUE(grid && viewport);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, Centre(grid->GetCellRect(CNode::kColX, 2)));
    auto* line = qobject_cast<QLineEdit*>(QtUiBackend::WidgetOf(&grid->EditBox()));
    ASSERT_NE(line, nullptr);

    // Typed into the selected cell and ended with Enter: the value, or the
    // expression's message with the cell as it was.
    struct Entry {
        const char* typed;
        int32_t stored; // hundredths of a cm
        const wchar_t* message;
    } entries[] = {
        {"=2*3", 600, nullptr},
        {"=(1+2)^2", 900, nullptr},
        {"=2*Abc", 900, L"数式に誤りがあります。"},
    };
    for (const Entry& e : entries) {
        grid->SetSelection(CNode::kColX, 2, CNode::kColX, 2);
        boxes.Clear();
        TypeWithShift(QString::fromUtf8(e.typed));
        EXPECT_EQ(line->text(), QString::fromUtf8(e.typed)) << e.typed;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(doc->PeekRecord<CNode>(1)->m_nX, e.stored) << e.typed;
        if (e.message) {
            ASSERT_EQ(boxes.Texts().size(), 1u) << e.typed;
            EXPECT_EQ(boxes.Texts()[0], CString(e.message)) << e.typed;
        } else {
            EXPECT_TRUE(boxes.Texts().empty()) << e.typed;
        }
    }

    // An arrow key that leaves the box commits it and moves one cell.
    grid->SetSelection(CNode::kColY, 3, CNode::kColY, 3);
    TypeWithShift(QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(doc->PeekRecord<CNode>(2)->m_nY, 500);
    EXPECT_EQ(grid->GetAnchorRow(), 2);
    EXPECT_EQ(grid->GetAnchorColumn(), CNode::kColY);

    // Shift in the drop-down leaves it open.
    grid->SetSelection(CNode::kColRestraintX, 4, CNode::kColRestraintX, 4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QApplication::processEvents();
    auto* combo = qobject_cast<QComboBox*>(QtUiBackend::WidgetOf(&grid->DropDown()));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), combo);
    QTest::sendKeyEvent(QTest::Press, combo, Qt::Key_Shift, QString(), Qt::ShiftModifier);
    QTest::sendKeyEvent(QTest::Release, combo, Qt::Key_Shift, QString(), Qt::NoModifier);
    QApplication::processEvents();
    EXPECT_TRUE(combo->isVisible());
    QTest::keyClick(combo, Qt::Key_Escape);
    QApplication::processEvents();
}

TEST(Zuv3Grid, TypingExpressionsWithTheShiftKeyStoresTheirValues)
{
    ScriptedMessageBoxes boxes;
    RunOnSample(boxes, [&](CZUV3App& app, const CString&) { TypeIntoCells(app, boxes); });
}

// Runs drive on the sample with the table shown in the grid pane.
void RunOnSampleGrid(int kind, const std::function<void(CZUV3App&, CZUV3Doc*, CGridView*, QWidget*)>& drive)
{
    ScriptedMessageBoxes boxes;
    RunOnSample(boxes, [&](CZUV3App& app, const CString&) {
        CGridView* grid = nullptr;
        QWidget* viewport = nullptr;
        ShowNodeGrid(app, grid, viewport, kind);
        ASSERT_TRUE(grid && viewport);
        drive(app, app.GetDocument(), grid, viewport);
    });
}

// The column title clicked chooses the column; the sort command with
// Shift held (as Qt reports the keyboard) sorts it descending.
TEST(Zuv3Grid, TheColumnSortTakesTheChosenColumnAndShiftForDescending)
{
    RunOnSampleGrid(CZUV3Doc::kGridNodes, [](CZUV3App&, CZUV3Doc* doc, CGridView* grid, QWidget* viewport) {
        // The title above the first row's cell of the column.
        const CRect first = grid->GetCellRect(CNode::kColZ, 1);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint((first.left + first.right) / 2, first.top / 2));
        ASSERT_EQ(grid->GetAnchorColumn(), CNode::kColZ);
        ASSERT_EQ(grid->GetAnchorRow(), 0);
        QTest::keyPress(viewport, Qt::Key_Shift, Qt::ShiftModifier);
        EXPECT_TRUE(grid->OnCommand(gridcmd::kSortColumn, CN_COMMAND, nullptr));
        QTest::keyRelease(viewport, Qt::Key_Shift, Qt::NoModifier);
        QApplication::processEvents();
        const int nodes = doc->GetRecordCount<CNode>();
        ASSERT_GE(nodes, 3);
        EXPECT_GT(doc->PeekRecord<CNode>(0)->m_nZ, doc->PeekRecord<CNode>(nodes - 1)->m_nZ);
        for (int i = 0; i + 1 < nodes; ++i)
            EXPECT_GE(doc->PeekRecord<CNode>(i)->m_nZ, doc->PeekRecord<CNode>(i + 1)->m_nZ) << i;
        EXPECT_TRUE(doc->CanUndo());
    });
}

// An empty cell (a factor of an unused pair of an output load case, the
// name of a nodal load) takes an entry like any other: typing opens the box,
// so do F2 and a double click, and Enter stores the entry instead of
// appending a row.
TEST(Zuv3Grid, TypingF2AndADoubleClickOpenAnEmptyCell)
{
    RunOnSampleGrid(CZUV3Doc::kGridOutputLoads, [](CZUV3App& app, CZUV3Doc* doc, CGridView* grid, QWidget* viewport) {
        auto* line = qobject_cast<QLineEdit*>(QtUiBackend::WidgetOf(&grid->EditBox()));
        ASSERT_NE(line, nullptr);
        const int cases = doc->GetRecordCount<CComb>();
        ASSERT_GE(cases, 1);
        const CComb* comb = doc->PeekRecord<CComb>(0);
        const int factor = [&] {
            for (int pair = 1; pair < CComb::kPairCount; ++pair)
                if (comb->m_dFactor[pair] == 0.0)
                    return pair;
            return -1;
        }();
        ASSERT_GE(factor, 1) << "the first case leaves a pair unused";
        const int column = CComb::kColLoad1 + 2 * factor + 1;
        CString cell = L"x";
        doc->GetGridCellText(0, column, cell);
        ASSERT_TRUE(cell.IsEmpty());

        // Typed: the box opens with the character, Enter stores it.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, Centre(grid->GetCellRect(column, 1)));
        ASSERT_EQ(grid->GetAnchorColumn(), column);
        TypeWithShift(QStringLiteral("0.5"));
        EXPECT_TRUE(line->isVisible());
        EXPECT_EQ(line->text(), QStringLiteral("0.5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(doc->PeekRecord<CComb>(0)->m_dFactor[factor], 0.5);
        EXPECT_EQ(doc->GetRecordCount<CComb>(), cases) << "no row appended";

        // F2 and a double click open the box on the next empty factor.
        if (factor + 1 < CComb::kPairCount && doc->PeekRecord<CComb>(0)->m_dFactor[factor + 1] == 0.0) {
            const int next = column + 2;
            grid->SetSelection(next, 1, next, 1);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
            QApplication::processEvents();
            EXPECT_TRUE(line->isVisible()) << "F2";
            EXPECT_TRUE(line->text().isEmpty());
            QTest::keyClick(line, Qt::Key_Escape);
            QApplication::processEvents();
            EXPECT_FALSE(line->isVisible());
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, Centre(grid->GetCellRect(next, 1)));
            QApplication::processEvents();
            EXPECT_TRUE(line->isVisible()) << "double click";
            QTest::keyClick(line, Qt::Key_Escape);
            QApplication::processEvents();
        }

        // The name of a nodal load, empty as added.
        ShowNodeGrid(app, grid, viewport, CZUV3Doc::kGridNodalLoads);
        ASSERT_TRUE(grid && viewport);
        ASSERT_TRUE(doc->AppendGridRow(TRUE));
        const int loads = doc->GetRecordCount<CNLoad>();
        ASSERT_TRUE(doc->PeekRecord<CNLoad>(loads - 1)->m_strName.IsEmpty());
        QApplication::processEvents();
        grid->SetSelection(CNLoad::kColName, loads, CNLoad::kColName, loads);
        TypeWithShift(QStringLiteral("P1"));
        EXPECT_TRUE(line->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(doc->PeekRecord<CNLoad>(loads - 1)->m_strName, CString(L"P1"));
        EXPECT_EQ(doc->GetRecordCount<CNLoad>(), loads) << "no row appended";
    });
}

TEST(Zuv3Grid, EditsCellsThroughTheQtWidgets)
{
    ScopedProfile profile;
    SetProgramFolder(ResourceFolder());
    TestFolder folder;
    const CString sample = folder.Path() + L"Sample3.zu3";
    CFile::ReplaceWithCopy(sample, ResourceFolder() + L"samples/Sample3.zu3");
    ScriptedMessageBoxes boxes;
    const size_t windowsBefore = CWnd::LiveWindowCount();
    bool ran = false;
    const int code = RunZuv3(*g_backend, {sample}, [&](CZUV3App& app) {
        ran = true;
        DriveGrid(app);
        if (CMainFrame* frame = app.GetMainFrame(); frame && frame->IsCreated()) {
            boxes.Plan(IDNO);
            frame->OnClose();
        }
    });
    SetProgramFolder(CString());
    EXPECT_TRUE(ran);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(CWnd::LiveWindowCount(), windowsBefore);
}

// Every table of the analysed sample, at its default widths, shows its
// titles and its numbers whole at the grid font's real metrics.
TEST(Zuv3Grid, EveryTableOfTheAnalysedSampleShowsItsTitlesAndNumbersWhole)
{
    RunOnSampleGrid(CZUV3Doc::kGridNodes, [](CZUV3App& app, CZUV3Doc* doc, CGridView* grid, QWidget*) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QApplication::processEvents();
        ASSERT_TRUE(doc->m_bResults);
        for (int kind = 0; kind < CZUV3Doc::kGridNone; ++kind) {
            app.GetMainFrame()->Target().SetGridKind(kind);
            QApplication::processEvents();
            const std::string table = "table " + std::to_string(kind);
            for (const std::string& cut : CutGridTexts(*grid, table.c_str()))
                ADD_FAILURE() << cut;
        }
    });
}

} // namespace
