// The plane member in the design checks' vocabulary: which stored field each
// accessor reads, and the end forces of an output load case in section signs
// (compression positive at both ends, the shear continuous along a member
// without span loads) after a real analysis.
#include "tests/zuv2/document/DocumentFixture.h"
#include "tests/zuv2/support/PlaneAnalysis.h"
#include "tests/support/DesignVocabulary.h"

#include "zuv2/analysis/PlaneStressRun.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"
#include "zuv_common/units/UnitSystem.h"

#include <cmath>

using namespace zuv2;

TEST(PlaneDesignVocabulary, AccessorsReadThePlaneLayout)
{
    CMemb m(3, 7, 2, 0.0);
    m.endCode[1] = CMemb::kPin;
    m.rigidZone[0] = 1500;
    m.rigidZone[1] = 2500;
    m.spliceI = 4000;
    m.spliceJ = 6000;
    m.buckling[0] = 1200;
    m.buckling[1] = 800;
    m.face[0] = 100;
    m.face[1] = 200;
    m.face[2] = 300;
    m.face[3] = 400;
    m.lateralRestraint = -2;
    m.checkGroup = 5;
    m.reserved = 4;
    m.SetEndPosition(1, kEndPositionColumnTop);

    // A plane member has no rigid zones about z.
    const DesignVocabularyRow e{.nodeI = 3, .nodeJ = 7, .section = 2, .pinnedJ = true, .endCodeI = L"0", .endCodeJ = L"1",
                                .rigidYI = 15.0, .rigidYJ = 25.0, .spliceI = 40.0, .spliceJ = 60.0,
                                .bucklingY = 1.2, .bucklingZ = 0.8,
                                .faceYI = 1.0, .faceYJ = 2.0, .faceZI = 3.0, .faceZJ = 4.0,
                                .lateralRestraint = -2, .checkGroup = 5, .settingNo = 4,
                                .endPositionJ = kEndPositionColumnTop};
    ExpectDesignVocabulary(m, e);
}

namespace {

class PlaneDesignForces : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        CMate mate;
        mate.m_dYoungModulus = 20500;
        mate.m_dShearModulus = 7900;
        const int m = doc.GetRecordCount<CMate>();
        doc.AddMate(mate);
        CSect* s = Sect(L"C", m);
        s->m_dProp[kPlanePropA] = 100;
        s->m_dProp[kPlanePropAs] = 60;
        s->m_dProp[kPlanePropI] = 20000;
        section = doc.GetRecordCount<CSect>() - 1;
    }
    // A member from (0, 0) fixed to (x, z) (cm) loaded there by (px, pz) kN.
    DesignEndForces Cantilever(double x, double z, double px, double pz)
    {
        const int a = Node(0, 0), b = Node(int(x * 100), int(z * 100));
        doc.PeekRecord<CNode>(a)->restraint = 7;
        Memb(a, b, section);
        CNLoad l;
        l.m_nNode = b;
        l.m_nLoadNo = 0;
        l.m_dPX = px;
        l.m_dPZ = pz;
        doc.AddNLoad(l);
        CComb* comb = doc.AddComb(L"A", 0, 1.0);
        EXPECT_TRUE(RunPlaneAnalysis(doc).ok());
        const int member = doc.GetRecordCount<CMemb>() - 1;
        DesignEndForces f;
        doc.PeekRecord<CMemb>(member)->GetDesignEndForces(doc, *comb, member, f);
        return f;
    }
    int section = 0;
};

TEST_F(PlaneDesignForces, ColumnUnderItsLoadIsInCompressionAtBothEnds)
{
    const DesignEndForces f = Cantilever(0, 350, 0, -10);
    EXPECT_NEAR(f.N[0], 10.0, 1e-9);
    EXPECT_NEAR(f.N[1], 10.0, 1e-9);
    EXPECT_NEAR(f.Qz[0], 0.0, 1e-9);
    EXPECT_NEAR(f.My[1], 0.0, 1e-9);
}

TEST_F(PlaneDesignForces, BeamShearIsContinuousAndMomentsAreInKilonewtonMetres)
{
    // Whatever the unit system shows: the stored results are kN and kN·cm.
    UnitSystem::Select(0);
    const DesignEndForces f = Cantilever(400, 0, 0, -10);
    UnitSystem::Select(1);
    EXPECT_NEAR(f.N[0], 0.0, 1e-9);
    EXPECT_NEAR(std::fabs(f.Qz[0]), 10.0, 1e-9);
    EXPECT_NEAR(f.Qz[1], f.Qz[0], 1e-9);
    EXPECT_NEAR(std::fabs(f.My[0]), 40.0, 1e-9);
    EXPECT_NEAR(f.My[1], 0.0, 1e-9);
    // The moment falls to zero at the tip at the rate of the shear.
    EXPECT_NEAR(std::fabs(f.My[1] - f.My[0]), 4.0 * std::fabs(f.Qz[0]), 1e-9);
    EXPECT_EQ(f.Qy[0], 0.0);
    EXPECT_EQ(f.Mz[1], 0.0);
}

} // namespace
