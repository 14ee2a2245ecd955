#include "framework/base/File.h"
#include "zuv3/model/Element.h"

#include <gtest/gtest.h>

namespace {
class CTestElement : public CElement {
public:
    int value = 0;
};
} // namespace

TEST(Element, SetSelectedReportsChange)
{
    CTestElement e;
    EXPECT_FALSE(e.IsSelected());
    EXPECT_TRUE(e.SetSelected(TRUE));
    EXPECT_FALSE(e.SetSelected(5));
    EXPECT_TRUE(e.IsSelected());
    EXPECT_TRUE(e.SetSelected(FALSE));
    EXPECT_FALSE(e.IsSelected());
}

TEST(Element, CopiesStartUnselected)
{
    CTestElement a;
    a.SetSelected(TRUE);
    a.m_bCopyOnDrag = true;
    a.value = 7;
    CTestElement b(a);
    EXPECT_FALSE(b.IsSelected());
    EXPECT_FALSE(b.m_bCopyOnDrag);
    EXPECT_EQ(b.value, 7);
    CTestElement c;
    c = a;
    EXPECT_FALSE(c.IsSelected());
    EXPECT_EQ(c.value, 7);
}

TEST(Element, PlaneFrameArchiveByExactExtension)
{
    const struct {
        const wchar_t* path;
        BOOL plane;
    } cases[] = {{L"/d/frame.zu2", TRUE}, {L"FRAME.ZU2", TRUE}, {L"frame.Zu2", FALSE}, {L"frame.zu3", FALSE}, {L"zu2", TRUE}};
    for (auto c : cases) {
        CMemFile f;
        f.SetFilePath(c.path);
        CArchive ar(&f, CArchive::load);
        EXPECT_EQ(IsPlaneFrameArchive(ar), c.plane) << CString(c.path).ToUtf8();
    }
}
