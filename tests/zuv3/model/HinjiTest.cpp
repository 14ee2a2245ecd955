#include "framework/base/File.h"
#include "support/DocumentArchive.h"
#include "tests/support/ByteFixture.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Hinji.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"

#include <gtest/gtest.h>

namespace {

class HinjiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        doc.AddMate(CMate());
        doc.AddSect(CSect(L"B1", 0, 1, 1, 1, 1, 1, 1));
        for (int i = 0; i < 12; ++i)
            doc.AddNode(CNode());
        doc.AddMemb(CMemb(0, 1, 0, 0));
        doc.AddMemb(CMemb(11, 4, 0, 0)); // stored as 5-12
    }
    CString Cell(const CHinji& h, int column)
    {
        CString s;
        h.GetCellText(doc, column, s);
        return s;
    }
    CZUV3Doc doc;
};

} // namespace

TEST_F(HinjiTest, NewRecordAndReportRows)
{
    CHinji h;
    EXPECT_EQ(h.m_nMember, 0);
    EXPECT_EQ(h.m_nLoadNo, 1);
    const CString dash = L"    -   ";
    // Nodes, the name centred in 10 columns, the load number, 7 factors.
    EXPECT_EQ(h.GetReportText(doc), CString(L"    1-    2     B1        1～ ") + dash + dash + dash + dash + dash + dash +
                                     dash + L"\n");
    h.m_nMember = 1;
    h.m_nLoadNo = 0;
    h.m_fFactor[0] = 0;
    h.m_fFactor[3] = 0.25f;
    EXPECT_EQ(h.GetReportText(doc), CString(L"    5-   12     B1        0   ") + L"    0   " + dash + dash +
                                     L" 0.25000" + dash + dash + dash + L"\n");
    EXPECT_EQ(h.GetReportHtml(doc), CString(L"<tr><td>5</td><td>12</td><td>B1</td><td>0</td><td>0</td><td>-</td>"
                                         L"<td>-</td><td>0.25</td><td>-</td><td>-</td><td>-</td></tr>\n"));
    h.m_nLoadNo = 3;
    EXPECT_EQ(Cell(h, 2), CString(L"3 ～"));
    EXPECT_TRUE(h.AppliesTo(5));
    EXPECT_FALSE(h.AppliesTo(2));
    h.m_nLoadNo = 0;
    EXPECT_EQ(Cell(h, 2), CString(L"0"));
    EXPECT_TRUE(h.AppliesTo(0));
    EXPECT_FALSE(h.AppliesTo(1));
}

TEST_F(HinjiTest, GridCells)
{
    CHinji h;
    EXPECT_EQ(Cell(h, 1), CString(L"1-2(B1)"));
    EXPECT_EQ(h.SetCellText(doc, 1, L"12-5"), CellChange::ResultsDiscarded);
    EXPECT_EQ(h.m_nMember, 1);
    EXPECT_EQ(h.SetCellText(doc, 1, L"5-12"), CellChange::Unchanged);
    EXPECT_EQ(h.SetCellText(doc, 1, L"3-4"), CellChange::Unchanged); // no such member
    EXPECT_EQ(h.SetCellText(doc, 1, L"0"), CellChange::Unchanged);
    EXPECT_EQ(h.SetCellText(doc, 1, L"3"), CellChange::Unchanged);
    EXPECT_EQ(h.SetCellText(doc, 1, L"1"), CellChange::ResultsDiscarded);
    EXPECT_EQ(h.m_nMember, 0);

    doc.m_nBasicLoadCount = 2;
    EXPECT_EQ(h.SetCellText(doc, 2, L"-4"), CellChange::ResultsDiscarded);
    EXPECT_EQ(h.m_nLoadNo, 4);
    EXPECT_EQ(doc.m_nBasicLoadCount, 5);

    EXPECT_EQ(h.SetCellText(doc, 3, L"1.5"), CellChange::Unchanged);
    EXPECT_EQ(h.SetCellText(doc, 3, L"-0.5"), CellChange::ResultsDiscarded);
    EXPECT_EQ(h.m_fFactor[0], 0.5f);
    EXPECT_EQ(h.SetCellText(doc, 3, L"1e400"), CellChange::ResultsDiscarded); // at most 1, as 1e308
    EXPECT_EQ(h.m_fFactor[0], 1.0f);
    EXPECT_EQ(h.SetCellText(doc, 9, L"0"), CellChange::ResultsDiscarded);
    EXPECT_EQ(Cell(h, 9), CString(L"0"));
    EXPECT_EQ(h.SetCellText(doc, 10, L"0"), CellChange::Unchanged);
    EXPECT_EQ(Cell(h, 10), CString());

    doc.GetMemb(0)->m_nSection = 3;
    EXPECT_EQ(Cell(h, 1), CString(L"1-2(?)"));
}

TEST_F(HinjiTest, LayoutAndPlaneFrameRecord)
{
    CHinji h;
    h.m_nMember = 1;
    h.m_nLoadNo = 2;
    h.m_fFactor[6] = 0.5f;
    ByteFixture b;
    b.newClass("CHinji", 1);
    b.i32(1).i32(2);
    for (int k = 0; k < 6; ++k)
        b.u8(0).u8(0).u8(0x80).u8(0x3F); // 1.0f
    b.u8(0).u8(0).u8(0).u8(0x3F);        // 0.5f
    CMemFile f;
    f.SetFilePath(L"a.zu3");
    {
        CArchive ar(&f, CArchive::store);
        ar.WriteObject(&h);
    }
    EXPECT_EQ(f.Data(), b.bytes());

    ByteFixture p;
    p.newClass("CHinji", 1);
    p.i32(1).i32(3);
    p.u8(0).u8(0).u8(0).u8(0x3F);        // 0.5
    p.u8(0).u8(0).u8(0x80).u8(0x3F);     // 1
    p.u8(0).u8(0).u8(0).u8(0);           // 0
    p.u8(0).u8(0).u8(0x80).u8(0x3F);     // 1
    DocumentLoadingArchive in(p.bytes(), L"p.zu2", doc);
    CHinji* r = static_cast<CHinji*>(in.ar.ReadObject(RUNTIME_CLASS(CHinji)));
    ASSERT_NE(r, nullptr);
    const float want[7] = {0.5f, 1, 1, 0, 1, 1, 1};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(r->m_fFactor[k], want[k]) << k;
    EXPECT_EQ(r->m_nLoadNo, 3);
    EXPECT_EQ(in.ar.BytesRemaining(), 0u);
    delete r;
}
