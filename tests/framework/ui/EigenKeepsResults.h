// The check both programs' headless tests make of the eigenvalue command
// after F5: the result maxima that scale the diagrams, and what the graphic
// view draws, stay as F5 left them through the command, a save and a
// reopen of the document.
#pragma once

#include "framework/base/Services.h"
#include "framework/base/String.h"
#include "framework/headless/DialogDriver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/UiTypes.h"
#include "framework/ui/Wnd.h"
#include "tests/support/CStringPrinter.h"

#include <gtest/gtest.h>

#include <vector>

struct ResultPicture {
    std::vector<double> maxima;
    CString drawing;
    bool operator==(const ResultPicture&) const = default;
};

// The program's ids of the command, its one-value dialog with the text
// field, and the text viewer.
struct EigenCommandIds {
    UINT command, inputDialog, inputText, viewer;
};

// Run after F5 on a program whose document has a path. frame() gives the
// program's main frame, picture() the maxima and the drawing, reopen() ends
// the program and starts it again on the saved document.
template <class Frame, class Picture, class Reopen>
void ExpectEigenvaluesKeepTheResults(HeadlessBackend& ui, ScriptedMessageBoxes& boxes, const EigenCommandIds& ids,
                                     Frame frame, Picture picture, Reopen reopen)
{
    const ResultPicture afterF5 = picture();
    ASSERT_FALSE(afterF5.drawing.IsEmpty());
    ui.ExpectDialog(ids.inputDialog, [&ids](DialogDriver& d) {
        d.Type(ids.inputText, L"1");
        d.PressOK();
    });
    ui.ExpectDialog(ids.viewer, [](DialogDriver& d) { d.Close(); });
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame(), ids.command));
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front().ToUtf8();
    EXPECT_EQ(picture().maxima, afterF5.maxima) << "after the eigenvalue command";
    EXPECT_TRUE(picture() == afterF5) << "after the eigenvalue command";

    EXPECT_TRUE(ui.ChooseMenuCommand(*frame(), ID_FILE_SAVE));
    reopen();
    EXPECT_EQ(picture().maxima, afterF5.maxima) << "reopened";
    EXPECT_TRUE(picture() == afterF5) << "reopened";
}
