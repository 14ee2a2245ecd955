// Pictures of the plane program's material, section and design-section
// dialogs and of its catalogue pickers on real Qt widgets (offscreen), on
// the catalogue files the build puts beside the program, saved into the
// build folder for a reviewer.
#include "tests/framework/qtui/QtPictures.h"
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "zuv2/model/Sect.h"
#include "zuv2/ui/PlaneDialogTemplates.h"
#include "zuv_common/design/SteelCatalogue.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_ui/CataloguePicker.h"
#include "zuv_ui/MateDlg.h"
#include "zuv_ui/SectDlg.h"
#include "zuv_ui/SectionDlg.h"
#include "zuv2/ui/SectDlg.h"
#include "framework/qt/QtUiBackend.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace zuv2;

namespace {

class QtPlaneCatalogueDialogs : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        RegisterPlaneDialogTemplates();
        SetProgramFolder(CString());
        UnitSystem::Select(1);
        doc.AddMate(CMate(L"SS400", CMate::kSteel, 1, 0));
        doc.AddMate(CMate(L"Fc24", CMate::kRC, 1, 24));
    }
    ScriptedMessageBoxes boxes;
};

TEST_F(QtPlaneCatalogueDialogs, PicturesOfEveryDialog)
{
    // The build puts the catalogues beside the program.
    EXPECT_GE(ReadCatalogueTitles(GetProgramFolder(), kMaterialCatalogueStem).size(), 2u);
    EXPECT_GE(ReadCatalogueTitles(GetProgramFolder(), kSteelCatalogueStem).size(), 3u);
    {
        CMateDlg dlg;
        dlg.FromMate(*doc.m_MateArray[1], 1);
        SaveModalPicture(dlg, "zuv2-dialog-material");
    }
    {
        CMateDlg2 dlg;
        SaveModalPicture(dlg, "zuv2-dialog-material-catalogue");
    }
    {
        CSect sect(doc, L"G1", CSectBase::kBeam);
        sect.m_byShapeCode = kShapeH;
        sect.m_nCatalogueNumber = 12;
        sect.m_strCatalogueName = L"Ｈ-300x150x6.5x9";
        CSectDlg dlg;
        dlg.FromSect(doc, sect);
        SaveModalPicture(dlg, "zuv2-dialog-section");
    }
    {
        CSectDlg2 dlg;
        dlg.m_nCatalogue = 2002;
        SaveModalPicture(dlg, "zuv2-dialog-steel-catalogue");
    }
    {
        CSect sect(doc, L"FG1", CSectBase::kBeam);
        sect.m_nMaterial = 1;
        CSectionDlg dlg;
        dlg.m_nMemberKind = CSectBase::kBeam;
        dlg.m_nMaterialKind = CMate::kRC;
        dlg.m_strOpened = sect.GetDesignText(doc);
        dlg.m_strDefault = dlg.m_strOpened;
        SaveModalPicture(dlg, "zuv2-dialog-design-section");
    }
}

// The push button of the window with the text.
QPushButton* ButtonIn(QWidget* window, const QString& text)
{
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

// What a field's line edit shows: its text and whether it shows it from its
// first character.
struct ShownField {
    QString text;
    bool fromStart = false;
};
ShownField FieldShown(const CDialog& dlg, UINT id)
{
    auto* line = WidgetAs<QLineEdit>(dlg.GetDlgItem(id));
    if (!line) {
        ADD_FAILURE() << "no line edit " << id;
        return {};
    }
    return {line->text(), line->cursorPosition() == 0};
}

// The shown dialog of the class and its window; null when none is up.
template <class Dialog>
Dialog* ShownDialog(QWidget*& window)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            if (auto* dlg = dynamic_cast<Dialog*>(QtUiBackend::WndOf(w))) {
                window = w;
                return dlg;
            }
    window = nullptr;
    return nullptr;
}

// Chooses the entry in the steel picker that is up and presses OK, with the
// mouse.
void PickSteelShape(const QString& name)
{
    QWidget* picker = nullptr;
    ASSERT_NE(ShownDialog<CSectDlg2>(picker), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(picker));
    for (QListWidget* list : picker->findChildren<QListWidget*>()) {
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        if (found.isEmpty())
            continue;
        list->scrollToItem(found.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
        ASSERT_EQ(list->currentItem(), found.front());
        QTest::mouseClick(ButtonIn(picker, QStringLiteral("OK")), Qt::LeftButton);
        return;
    }
    ADD_FAILURE() << "no entry " << name.toStdString();
    picker->close();
}

// The default section's computed shear area and radius of gyration, longer
// than their fields, show from their first digits. A standard H shape read
// from the catalogue shows the eta the section stores after OK (the
// catalogue's column beside it holds i_b, 8.28 for this shape), and the
// dialog opened again on the stored section shows the same.
TEST_F(QtPlaneCatalogueDialogs, TheSectionDialogShowsItsNumbersFromTheStartAndTheEtaTheSectionStores)
{
    using namespace sectdlg;
    const UINT shear = kSectPropertyControls[1], radius = kSectPropertyControls[4], eta = kSectPropertyControls[6];
    CSect sect(doc, L"C1", CSectBase::kColumn);
    std::optional<BasicDocumentEdit<CZUV2Doc>> edit;
    const auto open = [&]() -> BasicDocumentEdit<CZUV2Doc>& {
        edit.emplace(doc, EditResults::Discarded);
        return *edit;
    };
    ShownField shearShown, radiusShown, etaPicked;
    Later([&] {
        QWidget* window = nullptr;
        CSectDlg* dlg = ShownDialog<CSectDlg>(window);
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        shearShown = FieldShown(*dlg, shear);
        radiusShown = FieldShown(*dlg, radius);
        SavePicture(window, "zuv2-dialog-section-computed");
        Later([] { PickSteelShape(QStringLiteral("Ｈ-300x300x10x15")); });
        QTest::mouseClick(WidgetAs<QPushButton>(dlg->GetDlgItem(IDC_SECT_CATALOGUE)), Qt::LeftButton);
        etaPicked = FieldShown(*dlg, eta);
        SavePicture(window, "zuv2-dialog-section-picked");
        QTest::mouseClick(ButtonIn(window, QStringLiteral("OK")), Qt::LeftButton);
    });
    ASSERT_TRUE(zuvui::EditSectValues(doc, sect, open, nullptr));
    EXPECT_EQ(shearShown.text, QStringLiteral("1529.41176470588"));
    EXPECT_TRUE(shearShown.fromStart);
    EXPECT_EQ(radiusShown.text, QStringLiteral("8.66025403784439"));
    EXPECT_TRUE(radiusShown.fromStart);
    EXPECT_EQ(sect.m_byShapeCode, kShapeH);
    EXPECT_NEAR(sect.m_dProp[6], 5.52, 1e-9) << "eta of the H shape";
    EXPECT_EQ(etaPicked.text, QStringLiteral("5.52"));

    CSectDlg again;
    again.FromSect(doc, sect);
    ShownField etaStored;
    RunModalSteps(again, [&] { etaStored = FieldShown(again, eta); });
    EXPECT_EQ(etaStored.text, etaPicked.text);
}

} // namespace
