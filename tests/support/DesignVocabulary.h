// What a member of either program answers through the design checks'
// vocabulary (zuv_common/design/DesignMember.h), accessor by accessor: each
// program's test fills its own member layout and compares the answers with
// one row of expected values.
#pragma once

#include "framework/base/String.h"
#include "zuv_common/design/DesignMember.h"

#include <gtest/gtest.h>

// The expected answers of one member, one field per accessor and end or axis. Every field defaults
// to zero, false, an empty text or kEndPositionOther, so a row sets only what its member differs
// in.
struct DesignVocabularyRow {
    int nodeI = 0, nodeJ = 0, section = 0;
    bool pinnedI = false, pinnedJ = false;
    CString endCodeI, endCodeJ;
    double rigidYI = 0, rigidYJ = 0, rigidZI = 0, rigidZJ = 0; // m
    double spliceI = 0, spliceJ = 0;                            // m
    double bucklingY = 0, bucklingZ = 0;
    double faceYI = 0, faceYJ = 0, faceZI = 0, faceZJ = 0; // m
    int lateralRestraint = 0, checkGroup = 0, settingNo = 0;
    int endPositionI = kEndPositionOther, endPositionJ = kEndPositionOther;
};

// Each accessor is checked with EXPECT_EQ, so one wrong answer does not stop the remaining checks,
// and every failure of a member shows in one run. The doubles are compared exactly, so an expected
// length or factor must equal the stored value bit for bit, not only nearly.
template <class Memb>
void ExpectDesignVocabulary(const Memb& m, const DesignVocabularyRow& e)
{
    EXPECT_EQ(m.GetNodeIndex(kDesignEndI), e.nodeI);
    EXPECT_EQ(m.GetNodeIndex(kDesignEndJ), e.nodeJ);
    EXPECT_EQ(m.GetSectionIndex(), e.section);
    EXPECT_EQ(m.IsEndPinned(kDesignEndI), e.pinnedI);
    EXPECT_EQ(m.IsEndPinned(kDesignEndJ), e.pinnedJ);
    EXPECT_EQ(m.GetEndCodeText(kDesignEndI), e.endCodeI);
    EXPECT_EQ(m.GetEndCodeText(kDesignEndJ), e.endCodeJ);
    // Rigid zones and face distances take the axis first and the end second; splices and end codes
    // take only the end.
    EXPECT_EQ(m.GetRigidZone(kDesignAboutY, kDesignEndI), e.rigidYI);
    EXPECT_EQ(m.GetRigidZone(kDesignAboutY, kDesignEndJ), e.rigidYJ);
    EXPECT_EQ(m.GetRigidZone(kDesignAboutZ, kDesignEndI), e.rigidZI);
    EXPECT_EQ(m.GetRigidZone(kDesignAboutZ, kDesignEndJ), e.rigidZJ);
    EXPECT_EQ(m.GetSpliceDistance(kDesignEndI), e.spliceI);
    EXPECT_EQ(m.GetSpliceDistance(kDesignEndJ), e.spliceJ);
    EXPECT_EQ(m.GetBucklingFactor(kDesignAboutY), e.bucklingY);
    EXPECT_EQ(m.GetBucklingFactor(kDesignAboutZ), e.bucklingZ);
    EXPECT_EQ(m.GetFaceDistance(kDesignAboutY, kDesignEndI), e.faceYI);
    EXPECT_EQ(m.GetFaceDistance(kDesignAboutY, kDesignEndJ), e.faceYJ);
    EXPECT_EQ(m.GetFaceDistance(kDesignAboutZ, kDesignEndI), e.faceZI);
    EXPECT_EQ(m.GetFaceDistance(kDesignAboutZ, kDesignEndJ), e.faceZJ);
    EXPECT_EQ(m.GetLateralRestraintRef(), e.lateralRestraint);
    EXPECT_EQ(m.GetCheckGroup(), e.checkGroup);
    EXPECT_EQ(m.GetDesignSettingNo(), e.settingNo);
    EXPECT_EQ(m.GetEndPosition(kDesignEndI), e.endPositionI);
    EXPECT_EQ(m.GetEndPosition(kDesignEndJ), e.endPositionJ);
}
