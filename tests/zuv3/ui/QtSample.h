// The program on Qt's offscreen platform on a copy of the bundled sample.
#pragma once

#include "tests/zuv3/ui/QtSupport.h"
#include "tests/zuv3/ui/UiFixture.h"

#include "apps/zuv3/Zuv3Main.h"
#include "framework/base/File.h"
#include "tests/support/TestFolder.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/ui/MainFrame.h"
#include "zuv3/ui/ZUV3App.h"

#include <functional>

// Runs ZUV3 with a private profile on a copy of the sample in a private
// folder (its path goes to drive with the running program); after drive the
// frame closes without saving the changes. The program must have run and
// ended with 0.
inline void RunOnSample(ScriptedMessageBoxes& boxes, const std::function<void(CZUV3App&, const CString&)>& drive)
{
    ScopedProfile profile;
    SetProgramFolder(ResourceFolder());
    TestFolder folder;
    const CString sample = folder.Path() + L"Sample3.zu3";
    CFile::ReplaceWithCopy(sample, ResourceFolder() + L"samples/Sample3.zu3");
    bool ran = false;
    const int code = RunZuv3(*g_backend, {sample}, [&](CZUV3App& app) {
        ran = true;
        app.GetDocument()->m_bBackup = FALSE;
        drive(app, sample);
        if (CMainFrame* frame = app.GetMainFrame(); frame && frame->IsCreated()) {
            boxes.Plan(IDNO);
            frame->OnClose();
        }
    });
    SetProgramFolder(CString());
    EXPECT_TRUE(ran);
    EXPECT_EQ(code, 0);
}
