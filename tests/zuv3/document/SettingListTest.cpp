#include "framework/base/Exception.h"
#include "framework/base/File.h"
#include "tests/support/ByteFixture.h"
#include "support/DocumentArchive.h"
#include "zuv_common/design/RClmSet.h"
#include "zuv_common/design/SBrcSet.h"
#include "zuv_common/design/SClmSet.h"
#include "zuv3/document/ZUV3Doc.h"

#include <gtest/gtest.h>

#include <vector>

TEST(SettingList, NewDocumentHasOneDefaultRecordOfEachKind)
{
    CZUV3Doc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    std::vector<int> kinds;
    for (CSetting* s : doc.m_SettingList) {
        kinds.push_back(s->m_nKind);
        EXPECT_EQ(s->m_nNumber, 0);
        EXPECT_EQ(s->GetName(), CString(L"Default"));
    }
    EXPECT_EQ(kinds, (std::vector<int>{10, 11, 12, 0, 1, 2}));
    const struct {
        int kind;
        const char* cls;
    } cases[] = {{10, "CSClmSet"}, {11, "CSGrdSet"}, {12, "CSBrcSet"}, {0, "CRClmSet"}, {1, "CRGrdSet"}, {2, "CRWalSet"}};
    for (const auto& c : cases) {
        CSetting* s = doc.FindSetting(c.kind, 0);
        ASSERT_NE(s, nullptr) << c.kind;
        EXPECT_STREQ(s->GetRuntimeClass()->m_lpszClassName, c.cls);
    }
    EXPECT_EQ(doc.FindSetting(10, 1), nullptr);
    EXPECT_EQ(doc.FindSetting(3, 0), nullptr);

    // A second new document replaces the list instead of adding to it.
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_SettingList.GetCount(), 6);
    doc.DeleteContents();
    EXPECT_TRUE(doc.m_SettingList.IsEmpty());
}

TEST(SettingList, FindTakesTheFirstMatchOfTheKindsClass)
{
    CZUV3Doc doc;
    doc.OnNewDocument();
    // A bare record claiming kind 0, number 2 ahead of the real one.
    CSetting* bare = new CSetting;
    bare->m_nNumber = 2;
    doc.m_SettingList.AddHead(bare);
    CRClmSet* first = new CRClmSet(2);
    CRClmSet* second = new CRClmSet(2);
    doc.m_SettingList.AddTail(first);
    doc.m_SettingList.AddTail(second);
    doc.m_SettingList.AddTail(new CSBrcSet(2));
    EXPECT_EQ(doc.FindSetting(0, 2), first);
    EXPECT_EQ(doc.FindSetting(12, 2)->m_nKind, 12);
    EXPECT_EQ(doc.FindSetting(0, 0)->m_nNumber, 0);
}

TEST(SettingList, StoresAsAnObjectListAndRefusesOtherClasses)
{
    CZUV3Doc doc;
    doc.OnNewDocument();
    static_cast<CSClmSet*>(doc.FindSetting(10, 0))->m_dFactorAxialX = 1.5;
    doc.m_SettingList.AddTail(new CSClmSet(1));
    CMemFile f;
    f.SetFilePath(L"s.zu3");
    {
        CArchive ar(&f, CArchive::store);
        doc.m_SettingList.Serialize(ar);
    }
    {
        DocumentLoadingArchive in(f.Data(), L"s.zu3", doc);
        CTypedPtrList<CSetting> list;
        list.Serialize(in.ar);
        ASSERT_EQ(list.GetCount(), 7);
        auto it = list.begin();
        EXPECT_EQ(static_cast<CSClmSet*>(*it)->m_dFactorAxialX, 1.5);
        EXPECT_EQ(list.list().back()->m_nNumber, 1);
        EXPECT_EQ(list.list().back()->m_nKind, 10);
        list.DeleteAll();
    }

    // A node where a design condition belongs ends the load.
    ByteFixture b;
    b.u16(1).newClass("CNode", 2);
    DocumentLoadingArchive in(b.bytes(), L"s.zu3", doc);
    CTypedPtrList<CSetting> list;
    EXPECT_THROW(list.Serialize(in.ar), CArchiveException);
    list.DeleteAll();
}
