// The plane program started headless on an empty document (or on the
// document its arguments name) for a test, and ended after it: the dialogs
// the test scripts must all have come, the message boxes are answered as
// planned.
#pragma once

#include "framework/base/Services.h"
#include "framework/headless/DialogDriver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/base/File.h"
#include "tests/support/ScopedProfile.h"
#include "tests/support/TestFolder.h"
#include "tests/support/TestPaths.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/ui/MainFrame.h"
#include "zuv2/ui/ZUV2App.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class HeadlessPlaneProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetProgramFolder(CString::FromUtf8(TestPath(ZUV2_RESOURCE_DIR "/")));
        app = std::make_unique<zuv2::CZUV2App>();
        app->SetArguments(arguments);
        ASSERT_TRUE(app->InitInstance());
        frame = app->GetMainFrame();
        doc = app->GetDocument();
        doc->m_bBackup = FALSE;
    }
    void TearDown() override
    {
        for (const CString& e : ui.DriverErrors())
            ADD_FAILURE() << "driver: " << e.ToUtf8();
        EXPECT_EQ(ui.PendingScripts(), 0u) << "a scripted dialog never came";
        if (app)
            app->ExitInstance();
        app.reset();
        SetProgramFolder(CString());
    }

    // The program's command line (a document to open), set before SetUp.
    std::vector<CString> arguments;
    ScopedProfile profile;
    HeadlessBackend ui;
    ScriptedMessageBoxes boxes;
    std::unique_ptr<zuv2::CZUV2App> app;
    zuv2::CMainFrame* frame = nullptr;
    zuv2::CZUV2Doc* doc = nullptr;
};

// The program started on a copy of its bundled sample, its first messages
// delivered.
class HeadlessPlaneProgramOnSample : public HeadlessPlaneProgram {
protected:
    void SetUp() override
    {
        const CString sample = folder.Path() + L"Sample2.zu2";
        CFile::ReplaceWithCopy(sample, CString::FromUtf8(TestPath(ZUV2_RESOURCE_DIR "/samples/Sample2.zu2")));
        arguments = {sample};
        HeadlessPlaneProgram::SetUp();
        ui.Pump();
    }
    TestFolder folder;
};
