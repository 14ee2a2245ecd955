// The node and member tables as the plane program writes them, kept as a
// fixture file that the other program's import test reads: a change of the
// stored layouts shows here first.
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"

#include "framework/base/Collections.h"
#include "framework/base/File.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using zuv2::CMemb;
using zuv2::CNode;

namespace {

const std::string kFixture = std::string(ZUV_SOURCE_DIR) + "/tests/data/zu2/nodes-and-members.bin";

std::vector<uint8_t> WriteTables()
{
    CNode base(0, 0);
    base.number = 1;
    base.restraint = 0x407;
    base.frameX = 2;
    base.frameZ = 3;
    base.addedWeight = 12.5;
    base.secondWeight = 1.25;
    base.upliftResistance = 40;
    base.floorHeight = 35000;
    CNode skewed(60000, 0);
    skewed.number = 2;
    skewed.restraint = 0x1;
    skewed.skewAngle = 30;
    CNode top(0, 40000);
    top.number = 3;

    CMemb column(0, 2, 0, 0.0079);
    column.endCode[0] = CMemb::kPin;
    column.endCode[1] = CMemb::kSemiRigid;
    column.spring[1] = 2000;
    column.rigidZone[0] = 1500;
    column.rigidZone[1] = 2500;
    column.ratio[0] = 1.5;
    column.ratio[1] = 2.5;
    column.ratio[2] = 3.5;
    for (int k = 0; k < 6; ++k)
        column.focus[k] = 1000 * (k + 1);
    column.spliceI = 5000;
    column.spliceJ = 6000;
    column.buckling[0] = 1500;
    column.buckling[1] = 700;
    column.lateralRestraint = 1;
    column.checkGroup = 4;
    column.face[0] = 110;
    column.face[1] = 120;
    column.face[2] = 130;
    column.face[3] = 140;
    column.reserved = 5;
    CMemb beam(1, 2, 0, 0.0);

    CTypedPtrArray<CNode> nodes;
    for (CNode* n : {&base, &skewed, &top})
        nodes.Add(n);
    CTypedPtrArray<CMemb> members;
    members.Add(&column);
    members.Add(&beam);
    CMemFile f;
    {
        CArchive ar(&f, CArchive::store);
        nodes.Serialize(ar);
        members.Serialize(ar);
    }
    return f.Data();
}

TEST(PlaneRecordFile, TheTablesAreWrittenAsTheFixtureHoldsThem)
{
    const std::vector<uint8_t> written = WriteTables();
    if (std::getenv("ZUV_WRITE_FIXTURES")) {
        std::ofstream out(kFixture, std::ios::binary);
        out.write(reinterpret_cast<const char*>(written.data()), static_cast<std::streamsize>(written.size()));
    }
    std::ifstream in(kFixture, std::ios::binary);
    ASSERT_TRUE(in) << kFixture;
    const std::vector<uint8_t> fixture((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, fixture);
}

} // namespace
