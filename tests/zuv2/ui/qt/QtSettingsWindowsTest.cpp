// The plane program's display settings sheet and detailed stress window on
// the Qt backend (offscreen): each shown, used through its widgets and its
// picture kept in the build folder for a reviewer.
#include "tests/support/TestPaths.h"
#include "tests/zuv2/view/PlaneLoadModel.h"

#include "framework/qt/QtUiBackend.h"
#include "zuv2/ui/DetailSheet.h"
#include "zuv2/ui/DetailStrsDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

using namespace zuv2;

namespace {

// Runs a step inside the modal loop that is about to start.
void InTheWindow(std::function<void()> step) { QTimer::singleShot(0, qApp, std::move(step)); }

// Null while the CWnd has no widget; otherwise the top-level window holding it, which is what gets
// grabbed and closed.
QWidget* TopWidgetOf(const CWnd* wnd)
{
    QWidget* w = QtUiBackend::WidgetOf(wnd);
    return w ? w->window() : nullptr;
}

// Saves the widget as it is shown to <name>.png in the test output folder; a null grab fails the
// check, yet the save is still attempted.
void KeepPicture(QWidget* widget, const char* name)
{
    const QPixmap picture = widget->grab();
    EXPECT_FALSE(picture.isNull());
    picture.save(QString::fromStdString(TestPath(ZUV_TEST_OUTPUT_DIR "/")) + QString::fromUtf8(name) +
                 QStringLiteral(".png"));
}

// Pixels of the colour (the diagrams' pens are pure RGB components).
int CountPixels(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
    return n;
}

// No members of its own: it gives PlaneLoadModel's doc, Build and Analyse a suite name.
class QtPlaneSettingsWindows : public PlaneLoadModel {};

TEST_F(QtPlaneSettingsWindows, TheSheetKeepsAFiftyCharacterNameTypedIntoItsField)
{
    detailsheet::RegisterTemplates();
    CViewPos view;
    CDetailSheet sheet;
    sheet.FromViewPos(view);
    const QString name = QStringLiteral("FRAME-X1-0123456789012345678901234567890123456789");
    bool ran = false;
    // The step is queued, so it runs only once sheet.DoModal() below has entered its modal loop.
    InTheWindow([&] {
        QWidget* window = TopWidgetOf(&sheet);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        // Pages 0 to 5 are pictured as files 1 to 6; page 6 holds the name field and is pictured
        // as 7 after the typing.
        for (int page = 0; page < 6; ++page) {
            ASSERT_TRUE(sheet.SetActivePage(page));
            KeepPicture(window, ("zuv2-display-settings-" + std::to_string(page + 1)).c_str());
        }
        ASSERT_TRUE(sheet.SetActivePage(6));
        auto* field = qobject_cast<QLineEdit*>(
            QtUiBackend::WidgetOf(sheet.GetActivePage()->GetDlgItem(detailsheet::IDC_VIEW_NAME)));
        ASSERT_NE(field, nullptr);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, name);
        EXPECT_EQ(field->text(), name);
        KeepPicture(window, "zuv2-display-settings-7");
        ran = true;
        // PressOK should end the loop with IDOK; closing the window is a fallback only while the
        // sheet is still created and not ended.
        sheet.PressOK();
        if (sheet.IsCreated() && !sheet.IsEnded())
            window->close();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(ran);
    // ToViewPos copies the field back, so m_strName equals the typed text only if none of it was
    // cut.
    sheet.ToViewPos(view);
    EXPECT_EQ(view.m_strName, CString::FromUtf8(name.toStdString()));
}

TEST_F(QtPlaneSettingsWindows, TheDetailWindowPaintsItsDiagramsAndCopiesSvgAndPng)
{
    Build();
    // Results must exist before the dialog is built; m_nMember = 4 picks the member shown, a beam
    // as the colour checks below expect.
    ASSERT_TRUE(Analyse());
    detailstrs::RegisterResources();
    CDetailStrsDlg dlg(doc);
    dlg.OfferCases();
    dlg.m_nMember = 4;
    bool ran = false;
    InTheWindow([&] {
        QWidget* window = TopWidgetOf(&dlg);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        QApplication::processEvents();
        QWidget* area = QtUiBackend::WidgetOf(&dlg.Area());
        ASSERT_NE(area, nullptr);
        const QImage shown = area->grab().toImage();
        // Shear in blue and moment in green; the beam carries no axial force.
        EXPECT_GT(CountPixels(shown, qRgb(0, 0, 200)), 20);
        EXPECT_GT(CountPixels(shown, qRgb(0, 200, 0)), 20);
        EXPECT_EQ(CountPixels(shown, qRgb(200, 0, 0)), 0);
        KeepPicture(window, "zuv2-detail-stress");

        // The clipboard is cleared first, so the formats checked next can only come from OnCopy.
        QGuiApplication::clipboard()->clear();
        dlg.OnCopy();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->hasFormat(QStringLiteral("image/svg+xml")));
        ASSERT_TRUE(data->hasImage());
        const QImage copied = qvariant_cast<QImage>(data->imageData());
        // The copied image has the drawing area's size and its green moment pixels, so it is the
        // picture that was shown.
        EXPECT_EQ(copied.size(), area->size());
        EXPECT_GT(CountPixels(copied, qRgb(0, 200, 0)), 20);
        ran = true;
        // Closing the window ends DoModal below; its return value is not checked.
        window->close();
    });
    dlg.DoModal();
    EXPECT_TRUE(ran);
}

} // namespace
