// The fixture of the window layer's headless tests: the headless window
// system, scripted message boxes, the program's resources, the data files of
// zuv3/resources as the program folder, and a private profile per test.
#pragma once

#include "framework/base/Profile.h"
#include "framework/base/Services.h"
#include "framework/gdi/GdiObject.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/CommonDialogs.h"
#include "tests/support/ScopedProfile.h"
#include "tests/support/TestPaths.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/ui/MainFrame.h"
#include "zuv3/ui/UiResources.h"
#include "zuv3/ui/ZUV3App.h"
#include "zuv_common/units/UnitSystem.h"
#include "tests/support/CStringPrinter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

inline CString ResourceFolder() { return CString::FromUtf8(TestPath(ZUV3_RESOURCE_DIR "/")); }

class Zuv3UiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterZuv3UiResources();
        SetProgramFolder(ResourceFolder());
        UnitSystem::Select(1);
        m_gdiAtStart = GdiLiveObjectCount();
    }
    void TearDown() override
    {
        for (const CString& e : ui.DriverErrors())
            ADD_FAILURE() << "driver: " << e.ToUtf8();
        EXPECT_EQ(ui.PendingScripts(), 0u) << "a scripted dialog never came";
        EXPECT_EQ(GdiLiveObjectCount(), m_gdiAtStart) << "drawing objects left";
        SetProgramFolder(CString());
        // An opened document chooses its paper on the process's printer.
        ForgetPrinterSettings();
    }
    ScopedProfile profile;
    HeadlessBackend ui;
    ScriptedMessageBoxes boxes;

private:
    long m_gdiAtStart = 0;
};

// The whole program started headless (Start), and taken down after the test.
class Zuv3ProgramTest : public Zuv3UiTest {
protected:
    void TearDown() override
    {
        if (app)
            app->ExitInstance();
        app.reset();
        Zuv3UiTest::TearDown();
    }
    void Start()
    {
        app = std::make_unique<CZUV3App>();
        ASSERT_TRUE(app->InitInstance());
        frame = app->GetMainFrame();
        doc = app->GetDocument();
    }
    std::unique_ptr<CZUV3App> app;
    CMainFrame* frame = nullptr;
    CZUV3Doc* doc = nullptr;
};
