// The member of the three-dimensional frame in the design checks'
// vocabulary: which field each accessor reads, and the end forces of an
// output load case in section signs, equal in the kN and the tf system.
#include "tests/zuv3/analysis/EngineTestModel.h"
#include "tests/support/DesignVocabulary.h"

#include "zuv3/loads/Comb.h"

TEST(DesignVocabulary, AccessorsReadTheMemberFields)
{
    CMemb m(3, 7, 2, 0.0);
    m.m_szEndCodeJ[CMemb::kSlotAboutY] = CMemb::kEndPin;
    m.m_szEndCodeI[CMemb::kSlotAboutZ] = CMemb::kEndPin; // not the end pin of the checks
    m.m_nRigidZone[1] = 1500;
    m.m_nRigidZone[5] = 2500;
    m.m_nSpliceI = 4000;
    m.m_nSpliceJ = 6000;
    m.m_nBucklingFactor[0] = 1200;
    m.m_nBucklingFactor[1] = 800;
    m.m_nFaceY[1] = 200;
    m.m_nFaceZ[0] = 300;
    m.m_nLateralRestraint = -2;
    m.m_nDesignGroup = 5;
    m.m_nDesignSettingNo = 4;
    m.SetEndPosition(0, kEndPositionColumnBase);

    const DesignVocabularyRow e{.nodeI = 3, .nodeJ = 7, .section = 2, .pinnedJ = true, .endCodeI = L"001",
                                .endCodeJ = L"010", .rigidYI = 15.0, .rigidZJ = 25.0, .spliceI = 40.0, .spliceJ = 60.0,
                                .bucklingY = 1.2, .bucklingZ = 0.8, .faceYJ = 2.0, .faceZI = 3.0,
                                .lateralRestraint = -2, .checkGroup = 5, .settingNo = 4,
                                .endPositionI = kEndPositionColumnBase};
    ExpectDesignVocabulary(m, e);
}

namespace {

class DesignEndForcesTest : public EngineModel {
protected:
    // A member from the fixed origin to (x, 0, z) cm, loaded at its far end.
    void Build(double x, double z, std::array<double, 6> load)
    {
        const int a = Node(0, 0, 0, 63), b = Node(x, 0, z);
        Member(a, b, Section(100, 4000, 3000, 500));
        NodalLoad(b, 0, {load[0], load[1], load[2], load[3], load[4], load[5]});
        ASSERT_TRUE(Run());
    }
    // The member's forces read with the unit system of the option.
    DesignEndForces Forces(int unitOption)
    {
        UnitSystem::Select(unitOption);
        CComb comb(L"A", 0, 1.0);
        DesignEndForces f;
        doc.m_MembArray[0]->GetDesignEndForces(doc, comb, 0, f);
        UnitSystem::Select(1);
        return f;
    }
};

TEST_F(DesignEndForcesTest, ColumnUnderItsLoadIsInCompressionAtBothEnds)
{
    Build(0, 350, {0, 0, -10, 0, 0, 0});
    const DesignEndForces f = Forces(1);
    EXPECT_NEAR(f.N[0], 10.0, 1e-9);
    EXPECT_NEAR(f.N[1], 10.0, 1e-9);
}

TEST_F(DesignEndForcesTest, SectionSignsAndUnitsDoNotDependOnTheUnitSystem)
{
    // A cantilever along X with a tip force along Z and one along Y: bending
    // about both axes, 10 kN and 5 kN on 3 m.
    Build(300, 0, {0, 5, -10, 0, 0, 0});
    const DesignEndForces kn = Forces(1), tf = Forces(0);
    for (int e = 0; e < 2; ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(tf.N[e], kn.N[e], 1e-9);
        EXPECT_NEAR(tf.Qz[e], kn.Qz[e], 1e-9);
        EXPECT_NEAR(tf.My[e], kn.My[e], 1e-9);
        EXPECT_NEAR(tf.Qy[e], kn.Qy[e], 1e-9);
        EXPECT_NEAR(tf.Mz[e], kn.Mz[e], 1e-9);
    }
    // The shear is the same at both ends of an unloaded member; the moments
    // are 10 kN x 3 m and 5 kN x 3 m at the support, 0 at the tip.
    EXPECT_NEAR(std::fabs(kn.Qz[0]), 10.0, 1e-9);
    EXPECT_NEAR(kn.Qz[1], kn.Qz[0], 1e-9);
    EXPECT_NEAR(std::fabs(kn.Qy[0]), 5.0, 1e-9);
    EXPECT_NEAR(kn.Qy[1], kn.Qy[0], 1e-9);
    EXPECT_NEAR(std::fabs(kn.My[0]), 30.0, 1e-9);
    EXPECT_NEAR(std::fabs(kn.Mz[0]), 15.0, 1e-9);
    EXPECT_NEAR(kn.My[1], 0.0, 1e-9);
    EXPECT_NEAR(kn.Mz[1], 0.0, 1e-9);
}

} // namespace
