// The plane program on Qt's offscreen platform on a copy of its bundled
// sample.
#pragma once

#include "apps/zuv2/Zuv2Main.h"
#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/qt/QtUiBackend.h"
#include "tests/support/ScopedProfile.h"
#include "tests/support/TestFolder.h"
#include "tests/support/TestPaths.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/ui/MainFrame.h"
#include "zuv2/ui/ZUV2App.h"

#include <gtest/gtest.h>

#include <functional>

// Runs ZUV2 with a private profile on a copy of the sample in a private
// folder; after drive the frame closes without saving the changes. The
// program must have run and ended with 0.
inline void RunZuv2OnSample(ScriptedMessageBoxes& boxes, const std::function<void(zuv2::CZUV2App&)>& drive)
{
    ScopedProfile profile;
    const CString resources = CString::FromUtf8(TestPath(ZUV2_RESOURCE_DIR "/"));
    SetProgramFolder(resources);
    TestFolder folder;
    const CString sample = folder.Path() + L"Sample2.zu2";
    CFile::ReplaceWithCopy(sample, resources + L"samples/Sample2.zu2");
    bool ran = false;
    const int code = RunZuv2(static_cast<QtUiBackend&>(GetUiBackend()), {sample}, [&](zuv2::CZUV2App& app) {
        ran = true;
        app.GetDocument()->m_bBackup = FALSE;
        drive(app);
        if (zuv2::CMainFrame* frame = app.GetMainFrame(); frame && frame->IsCreated()) {
            boxes.Plan(IDNO);
            frame->OnClose();
        }
    });
    SetProgramFolder(CString());
    EXPECT_TRUE(ran);
    EXPECT_EQ(code, 0);
}
