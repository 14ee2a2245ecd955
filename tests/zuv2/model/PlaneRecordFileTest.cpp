// The node and member tables and the material and section tables as the
// plane program writes them, kept as fixture files that the other program's
// import test reads: a change of the stored layouts shows here first.
#include "tests/support/TestPaths.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/records/Mate.h"

#include "framework/base/Collections.h"
#include "framework/base/File.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using zuv2::CMemb;
using zuv2::CNode;
using zuv2::CSect;

namespace {

const std::string kFixture = std::string(TestPath(ZUV_SOURCE_DIR)) + "/tests/data/zu2/nodes-and-members.bin";
const std::string kSectionFixture = std::string(TestPath(ZUV_SOURCE_DIR)) + "/tests/data/zu2/with-sections.bin";

// Two materials, a catalogue H section about its weak axis, tension only,
// with a design text and the unused dimension P6, and a direct section.
void WriteSectionTables(CArchive& ar)
{
    CMate steel(L"SN490B", CMate::kSteel, 1, 0);
    CMate concrete(L"FC24", CMate::kRC, 1, 0);
    CSect h;
    h.SetName(L"C1");
    h.m_nMaterial = 0;
    h.m_byMemberKind = CSect::kColumn;
    h.m_byShapeCode = kShapeHWeak;
    const int32_t dims[6] = {30000, 15000, 650, 900, 1300, 77};
    std::copy(dims, dims + 6, h.m_nDimension);
    h.m_nRotationAngle = 9000;
    h.m_nCatalogueNumber = 12;
    h.m_strCatalogueName = L"H-300x150x6.5x9";
    h.m_nTensionOnly = 1;
    h.m_strDesignText = L"Hy-300x150x6.5x9-13[T]";
    h.UpdateProperties(false);
    CSect direct(L"W1", 2000, 1500, 3e6);
    direct.m_nMaterial = 1;
    direct.m_byMemberKind = CSect::kOtherMember;
    direct.m_dProp[kPlanePropZ] = 5000;
    direct.m_dProp[kPlanePropi] = 12.5;
    direct.m_dProp[kPlanePropAfh] = 7;
    direct.m_dProp[kPlanePropEta] = 6.5;

    CTypedPtrArray<CMate> mates;
    mates.Add(&steel);
    mates.Add(&concrete);
    CTypedPtrArray<CSect> sects;
    sects.Add(&h);
    sects.Add(&direct);
    mates.Serialize(ar);
    sects.Serialize(ar);
}

// The node and member tables; with sections, the material and section
// tables after them in the same archive.
std::vector<uint8_t> WriteTables(bool withSections = false)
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
        if (withSections)
            WriteSectionTables(ar);
    }
    return f.Data();
}

// Compares what the records write with the fixture file (ZUV_WRITE_FIXTURES
// rewrites it first).
void ExpectFixture(const std::string& path, const std::vector<uint8_t>& written)
{
    if (std::getenv("ZUV_WRITE_FIXTURES")) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(written.data()), static_cast<std::streamsize>(written.size()));
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::vector<uint8_t> fixture((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, fixture);
}

TEST(PlaneRecordFile, TheTablesAreWrittenAsTheFixtureHoldsThem)
{
    ExpectFixture(kFixture, WriteTables());
    ExpectFixture(kSectionFixture, WriteTables(true));
}

} // namespace
