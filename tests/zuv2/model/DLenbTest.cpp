// Lateral-restraint spacings as the plane program splits a member with them
// (the shared record with the plane rule for the last z point).
#include "tests/support/ByteFixture.h"
#include "zuv_common/records/DLenb.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr auto kPlane = CDLenb::SecondListEnd::MayReachEnd;

TEST(PlaneLateralRestraint, SegmentsOfAMember)
{
    const struct {
        int32_t lb[8];
        int kind, reference;
        bool ok;
        std::vector<double> y, z;
    } rows[] = {
        {{500, 200000}, 1, 1, true, {500, 200}, {}},
        {{500, 200000}, 1, -1, true, {300, 200}, {}},
        {{500, 200000}, 2, 1, true, {}, {}},          // a brace has none
        {{500, 200000}, 1, 0, true, {}, {}},          // nor a member without a record
        {{600000, 400000}, 1, 1, false, {}, {}},      // the points reach the length
        {{250, 0, 0, 0, 500000, 500000}, 0, 1, true, {250}, {500, 500}}, // z points may reach the end
    };
    for (const auto& r : rows) {
        CDLenb d;
        std::copy(std::begin(r.lb), std::end(r.lb), d.m_nLb);
        double y[8] = {}, z[4] = {};
        int ny = -1, nz = -1;
        EXPECT_EQ(d.GetSegments(y, z, ny, nz, r.kind, r.reference, 1000, kPlane), r.ok) << r.lb[0] << " " << r.reference;
        ASSERT_EQ(ny, static_cast<int>(r.y.size())) << r.lb[0] << " " << r.reference;
        ASSERT_EQ(nz, static_cast<int>(r.z.size())) << r.lb[0] << " " << r.reference;
        for (int k = 0; k < ny; ++k)
            EXPECT_DOUBLE_EQ(y[k], r.y[static_cast<size_t>(k)]);
        for (int k = 0; k < nz; ++k)
            EXPECT_DOUBLE_EQ(z[k], r.z[static_cast<size_t>(k)]);
    }
    CDLenb d;
    double y[8], z[4];
    int ny = -1, nz = -1;
    EXPECT_FALSE(d.GetSegments(y, z, ny, nz, 1, 1, 0, kPlane));
    EXPECT_EQ(ny + nz, 0);
}

TEST(PlaneLateralRestraint, SchemaOneValuesAreTenTimesSmaller)
{
    ByteFixture b;
    b.newClass("CDLenb", 1);
    for (int k = 0; k < 8; ++k)
        b.i32(50 * (k + 1));
    LoadingArchive in(b.bytes(), L"a.zu2");
    std::unique_ptr<CDLenb> d(static_cast<CDLenb*>(in.ar.ReadObject(RUNTIME_CLASS(CDLenb))));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->m_nLb[0], 500);
    EXPECT_EQ(d->m_nLb[7], 4000);
}

} // namespace
