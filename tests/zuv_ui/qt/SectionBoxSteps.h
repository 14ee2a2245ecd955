// The toolbar's section box of either program on Qt, through what a user
// does with members selected: a section in use taken out of the grid with
// Ctrl+Delete, Ctrl+Z, Ctrl+Y, a section chosen in the box, File ▸ New.
#pragma once

#include "framework/base/Services.h"
#include "framework/qt/QtUiBackend.h"
#include "tests/framework/qtui/QtTestWindows.h"
#include "tests/zuv_ui/SectionBoxItems.h"
#include "zuv_ui/GridView.h"
#include "zuv_ui/MainFrameBase.h"
#include "zuv_ui/WindowIds.h"

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// The items the toolbar's section box shows on Qt against the document's
// sections; empty when they agree.
template <class Sect, class Doc>
std::string SectionBoxMismatch(const QComboBox& box, Doc& doc)
{
    std::vector<std::string> items;
    for (int i = 0; i < box.count(); ++i)
        items.push_back(box.itemText(i).toStdString());
    return SectionBoxMismatch<Sect>(items, doc);
}

// The program's side: its section and member records, the member's section
// field, and how its grid is made to show the section table.
template <class Sect, class Memb, auto SectionOf, class Doc>
struct SectionBoxSteps {
    CMainFrameBase& frame;
    Doc& doc;
    std::function<void()> showSectionTable;

    std::vector<int> MemberSections() const
    {
        std::vector<int> sections;
        doc.template ForEachRecord<Memb>([&](const Memb& m, int) { sections.push_back(m.*SectionOf); });
        return sections;
    }
    QComboBox* Box() const { return qobject_cast<QComboBox*>(QtUiBackend::WidgetOf(frame.Combo(zuvui::ID_COMBO_SECTION))); }
    QWidget* Focus() const { return QApplication::focusWidget(); }

    void Run() const
    {
        ScriptedMessageBoxes boxes;
        const CString question(L"選択されている部材断面を変更しますか。");
        const auto asked = [&] { return std::count(boxes.Texts().begin(), boxes.Texts().end(), question); };
        QComboBox* box = Box();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(SectionBoxMismatch<Sect>(*box, doc), "");

        // A member on a section after the first and one on another section
        // selected; the first one's section is taken out.
        int first = -1, other = -1;
        doc.template ForEachRecord<Memb>([&](Memb& m, int i) {
            if (first < 0 && m.*SectionOf > 0)
                first = i;
        });
        ASSERT_GE(first, 0);
        const int removed = doc.template PeekRecord<Memb>(first)->*SectionOf;
        doc.template ForEachRecord<Memb>([&](Memb& m, int i) {
            if (other < 0 && m.*SectionOf != removed)
                other = i;
        });
        ASSERT_GE(other, 0);
        doc.template ForEachRecord<Memb>([&](Memb& m, int i) { m.m_bSelected = i == first || i == other; });
        doc.UpdateSelectionFlags();
        const std::vector<int> before = MemberSections();
        const int sections = doc.template GetRecordCount<Sect>();

        auto* grid = dynamic_cast<CGridView*>(frame.GridPane());
        ASSERT_NE(grid, nullptr);
        showSectionTable();
        frame.InnerSplitter().SetRowInfo(0, 60, 10);
        frame.InnerSplitter().RecalcLayout();
        QApplication::processEvents();
        QWidget* viewport = QtUiBackend::WidgetOf(grid);
        ASSERT_NE(viewport, nullptr);
        const CRect cell = grid->GetCellRect(Sect::kColName, removed + 1);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
        ASSERT_EQ(grid->GetAnchorRow(), removed + 1);
        doc.m_nUndoLevel = 0;

        // Ctrl+Delete, the section in use erased anyway (いいえ).
        boxes.Plan(IDNO);
        QTest::keyClick(Focus(), Qt::Key_Delete, Qt::ControlModifier);
        QApplication::processEvents();
        ASSERT_EQ(doc.template GetRecordCount<Sect>(), sections - 1);
        const std::vector<int> after = MemberSections();
        EXPECT_EQ(after[first], removed - 1) << "the member falls back to the section before";
        EXPECT_EQ(doc.m_nUndoLevel, 1u);
        EXPECT_EQ(SectionBoxMismatch<Sect>(*box, doc), "") << "after Ctrl+Delete";

        for (int round = 0; round < 2; ++round) {
            QTest::keyClick(Focus(), Qt::Key_Z, Qt::ControlModifier);
            QApplication::processEvents();
            EXPECT_EQ(MemberSections(), before) << "after Ctrl+Z";
            EXPECT_EQ(SectionBoxMismatch<Sect>(*box, doc), "") << "after Ctrl+Z";
            QTest::keyClick(Focus(), Qt::Key_Y, Qt::ControlModifier);
            QApplication::processEvents();
            EXPECT_EQ(MemberSections(), after) << "after Ctrl+Y";
            EXPECT_EQ(SectionBoxMismatch<Sect>(*box, doc), "") << "after Ctrl+Y";
            EXPECT_EQ(box->currentIndex(), 0);
        }
        EXPECT_EQ(asked(), 0) << "a refill of the box asked to give the selected members a section";
        EXPECT_EQ(doc.m_nUndoLevel, 1u);

        // A section the user chooses in the box (the arrow key on it): the
        // question, Yes, one undo level.
        box->setFocus();
        boxes.Plan(IDYES);
        QTest::keyClick(box, Qt::Key_Down);
        QApplication::processEvents();
        EXPECT_EQ(asked(), 1);
        EXPECT_EQ(doc.m_nUndoLevel, 2u);
        std::vector<int> chosen = after;
        chosen[first] = chosen[other] = 1;
        EXPECT_EQ(MemberSections(), chosen);
        EXPECT_TRUE(ClickMenuPath(qobject_cast<QMainWindow*>(WindowOf(&frame)), {QStringLiteral("編集"), QStringLiteral("元に戻す")}));
        EXPECT_EQ(MemberSections(), after) << "Undo takes the choice back";

        // File ▸ New, the changes not saved.
        boxes.Plan(IDNO);
        EXPECT_TRUE(ClickMenuPath(qobject_cast<QMainWindow*>(WindowOf(&frame)), {QStringLiteral("ファイル"), QStringLiteral("新規作成")}));
        QApplication::processEvents();
        EXPECT_EQ(doc.template GetRecordCount<Sect>(), 0);
        EXPECT_EQ(SectionBoxMismatch<Sect>(*box, doc), "") << "after File ▸ New";
        EXPECT_EQ(asked(), 1);
    }
};
