// A plane document with a private profile, a private folder for files and
// the messages it shows recorded.
#pragma once

#include "framework/base/Profile.h"
#include "framework/base/Services.h"
#include "tests/support/TestFolder.h"
#include "tests/zuv2/support/EveryKindPlane.h"
#include "zuv2/document/ZUV2Doc.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class PlaneFileTest : public ::testing::Test {
protected:
    PlaneFileTest()
    {
        m_savedProfile = GetProfilePath();
        SetProfilePath(folder.Path() + L"ZUV2.ini");
        doc = std::make_unique<zuv2::CZUV2Doc>();
        doc->OnNewDocument();
    }
    ~PlaneFileTest() override
    {
        doc.reset();
        SetProfilePath(m_savedProfile);
    }

    // The whole state of the document as a file holds it.
    std::vector<uint8_t> State() { return doc->SaveDocumentData(); }

    TestFolder folder;
    ScriptedMessageBoxes boxes;
    std::unique_ptr<zuv2::CZUV2Doc> doc;

private:
    CString m_savedProfile;
};
