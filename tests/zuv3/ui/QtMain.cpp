// The Qt tests of ZUV3 run in one QApplication with the Qt backend installed,
// on the offscreen platform when none is set.
#include "framework/qt/QtUiBackend.h"
#include "tests/zuv3/ui/QtSupport.h"

#include <QApplication>

#include <gtest/gtest.h>

QtUiBackend* g_backend = nullptr;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QtUiBackend backend(app);
    g_backend = &backend;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
