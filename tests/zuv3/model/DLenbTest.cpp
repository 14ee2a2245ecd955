#include "framework/base/File.h"
#include "support/DocumentArchive.h"
#include "tests/support/ByteFixture.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv_common/records/DLenb.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

CDLenb Spacings(std::initializer_list<int32_t> values)
{
    CDLenb d;
    int k = 0;
    for (int32_t v : values)
        d.m_nLb[k++] = v;
    return d;
}

struct Segments {
    bool ok = false;
    std::vector<double> y, z;
};

Segments Split(const CDLenb& d, int kind, int reference, double length)
{
    double y[8] = {}, z[4] = {};
    int ny = -1, nz = -1;
    Segments s;
    s.ok = d.GetSegments(y, z, ny, nz, kind, reference, length);
    s.y.assign(y, y + ny);
    s.z.assign(z, z + nz);
    return s;
}

} // namespace

TEST(DLenbTest, SegmentsFromEitherEnd)
{
    const struct {
        CDLenb d;
        int kind, reference;
        double length;
        bool ok;
        std::vector<double> y, z;
    } cases[] = {
        {Spacings({300000}), 1, 1, 600, true, {300}, {}},
        {Spacings({300000}), 1, -1, 600, true, {300}, {}},
        {Spacings({250, 500}), 1, 1, 800, true, {200, 400}, {}},
        {Spacings({250, 500}), 1, -1, 800, true, {200, 400}, {}},
        {Spacings({100000, 50000, 20000}), 1, -2, 400, true, {230, 20, 50}, {}},
        {Spacings({500000}), 1, 1, 400, false, {}, {}},
        {Spacings({200000, 200000}), 1, 1, 400, false, {}, {}}, // the points reach the far end
        {Spacings({100000, 100000, 100000, 0, 100000}), 0, 1, 500, true, {100, 100, 100}, {100}},
        {Spacings({1, 2, 3, 4, 5, 6, 7, 8}), 1, 1, 1000, true, {1, 2, 3, 4, 5, 6, 7, 8}, {}},
        {Spacings({100000, 100000, 100000, 0, 100000}), 3, -1, 500, true, {200, 100, 100}, {400}},
        {Spacings({100000}), 2, 1, 500, true, {}, {}},  // braces have none
        {Spacings({100000}), 1, 0, 500, true, {}, {}},  // no reference
        {Spacings({100000}), 1, 1, 0, false, {}, {}},   // no length
    };
    for (const auto& c : cases) {
        const Segments s = Split(c.d, c.kind, c.reference, c.length);
        EXPECT_EQ(s.ok, c.ok) << c.d.m_nLb[0] << " " << c.reference;
        ASSERT_EQ(s.y.size(), c.y.size()) << c.d.m_nLb[0] << " " << c.reference;
        for (size_t k = 0; k < c.y.size(); ++k)
            EXPECT_DOUBLE_EQ(s.y[k], c.y[k]);
        ASSERT_EQ(s.z.size(), c.z.size());
        for (size_t k = 0; k < c.z.size(); ++k)
            EXPECT_DOUBLE_EQ(s.z[k], c.z[k]);
    }
    EXPECT_EQ(Spacings({5, 6, 0, 7}).CountSpacings(), 2);
}

TEST(DLenbTest, LayoutSchemasAndCells)
{
    CDLenb d = Spacings({250, 300000});
    ByteFixture b;
    b.newClass("CDLenb", 2);
    b.i32(250).i32(300000).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0);
    CMemFile f;
    f.SetFilePath(L"a.zu3");
    {
        CArchive ar(&f, CArchive::store);
        ar.WriteObject(&d);
    }
    EXPECT_EQ(f.Data(), b.bytes());

    // Schema 1 held hundredths, in zu3 and zu2 documents alike.
    for (const wchar_t* name : {L"a.zu3", L"b.zu2"}) {
        ByteFixture old;
        old.newClass("CDLenb", 1);
        old.i32(250).i32(-3).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0);
        LoadingArchive in(old.bytes(), name);
        CDLenb* r = static_cast<CDLenb*>(in.ar.ReadObject(RUNTIME_CLASS(CDLenb)));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->m_nLb[0], 2500);
        EXPECT_EQ(r->m_nLb[1], -30);
        EXPECT_EQ(in.ar.BytesRemaining(), 0u);
        delete r;
    }

    EXPECT_EQ(d.SetCellText(3, L"1.2345"), CellChange::CloseDesignWindow);
    EXPECT_EQ(d.m_nLb[2], 1235);
    EXPECT_EQ(d.SetCellText(3, L"-1.2345"), CellChange::Unchanged);
    EXPECT_EQ(d.SetCellText(9, L"1"), CellChange::Unchanged);
    CString cell;
    d.GetCellText(1, cell);
    EXPECT_EQ(cell, CString(L"0.25"));
    d.GetCellText(2, cell);
    EXPECT_EQ(cell, CString(L"300"));
    d.GetCellText(0, cell);
    EXPECT_EQ(cell, CString());
}
