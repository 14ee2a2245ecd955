// Plane-frame documents read into the three-dimensional model.
#include "DocumentFileFixture.h"
#include "PlaneFrameFile.h"
#include "tests/support/TestPaths.h"

#include "zuv3/model/Disp.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprt.h"
#include "zuv3/model/Strs.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

namespace {

class PlaneDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        doc.m_FrameNames[1][3] = L"Y側";
        doc.m_Font[0].lfHeight = 110;
    }
    void TearDown() override { UnitSystem::Select(1); }

    ScriptedMessageBoxes boxes;
    TempFolder folder;
    CZUV3Doc doc;
};

} // namespace

TEST_F(PlaneDocument, APlaneFrameComesIntoTheXZPlane)
{
    Zu2Fields f;
    f.results = 1;
    f.reportLines = -5;
    const CString path = folder.Path("frame.zu2");
    WriteBytes(path, PlaneFrame(f));
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_TRUE(boxes.Texts().empty());

    ASSERT_EQ(doc.m_ZUV.m_nNode, 3);
    const CNode& top = *doc.m_NodeArray[2];
    EXPECT_EQ(top.m_nX, 70000);
    EXPECT_EQ(top.m_nY, 0);
    EXPECT_EQ(top.m_nZ, 40000);
    EXPECT_EQ(top.m_byFrame[0], 1);
    EXPECT_EQ(top.m_byFrame[2], 1);
    // Plane restraint x, z and rotation: every degree of freedom; x and the
    // rotation only: Z stays free.
    EXPECT_EQ(doc.m_NodeArray[0]->m_nRestraint, 63);
    EXPECT_EQ(doc.m_NodeArray[1]->m_nRestraint, 59);
    ASSERT_EQ(doc.m_ZUV.m_nMemb, 2);
    EXPECT_EQ(doc.m_MembArray[1]->m_nNodeI, 1);
    EXPECT_EQ(doc.m_MembArray[1]->m_nNodeJ, 2);
    EXPECT_STREQ(doc.m_MembArray[1]->m_szEndCodeJ, "010");
    EXPECT_EQ(doc.m_MembArray[1]->m_nNumber, 1);
    EXPECT_EQ(doc.m_ZUV.m_strTitle, CString(L"X1通り"));

    // X and Z frame names from the file, Y kept.
    EXPECT_EQ(doc.m_FrameNames[0][7], CString(L"通7"));
    EXPECT_EQ(doc.m_FrameNames[2][1], CString(L"1FL"));
    EXPECT_EQ(doc.m_FrameNames[1][3], CString(L"Y側"));
    // Grid division X for X and Y, its own Z.
    EXPECT_EQ(doc.m_GridDiv[0], 250);
    EXPECT_EQ(doc.m_GridDiv[1], 250);
    EXPECT_EQ(doc.m_GridDiv[2], 300);
    EXPECT_EQ(doc.m_nReportLines, 65);
    EXPECT_EQ(doc.m_GridKind, 1);
    EXPECT_EQ(doc.ShearDeformationMode(), 2);
    EXPECT_EQ(doc.m_PrintItems[9], 9);
    // The document keeps its own fonts and gets the default design conditions;
    // results are not taken over.
    EXPECT_EQ(doc.m_Font[0].lfHeight, 110);
    EXPECT_EQ(doc.m_SettingList.GetCount(), 6);
    EXPECT_FALSE(doc.m_bResults);
    EXPECT_EQ(doc.m_MaxFrame[0], 1);
    EXPECT_EQ(doc.m_MaxFrame[2], 1);

    // A save writes a zu3 document beside the plane one.
    EXPECT_EQ(doc.GetPathName(), folder.Path("frame.zu3"));
    ASSERT_TRUE(doc.OnSaveDocument(doc.GetPathName()));
    EXPECT_EQ(ReadBytes(path), PlaneFrame(f));
    doc.OnNewDocument();
    ASSERT_TRUE(doc.OnOpenDocument(folder.Path("frame.zu3")));
    EXPECT_EQ(doc.m_NodeArray[2]->m_nX, 70000);
}

// A plane document saved with results comes in without them and without
// the count of its end-force records: the first change that discards the
// results and its undo give back the document as opened.
TEST_F(PlaneDocument, APlaneDocumentWithResultsOpensWithoutTheirRecordCount)
{
    Zu2Fields f;
    f.results = 1;
    const CString path = folder.Path("calculated.zu2");
    WriteBytes(path, PlaneFrame(f, ThreeNodeTables(), 3, 2, -1, -1, 2));
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(doc.m_ZUV.m_nStrsPerLoad, 0);
    const std::vector<uint8_t> opened = doc.SaveDocumentData();
    ASSERT_GE(doc.PushUndoLevel(1), 1);
    doc.RecordChange<CNode>(2);
    doc.m_NodeArray[2]->m_nX += 100;
    doc.OnEditUndo();
    EXPECT_TRUE(doc.SaveDocumentData() == opened);
}

// The tables as the plane program writes them (its record tests keep the
// fixture equal to what it writes) come in with every field.
TEST_F(PlaneDocument, TablesWrittenByThePlaneProgramComeInWithEveryField)
{
    const CString fixture = CString::FromUtf8(TestPath(ZUV_SOURCE_DIR "/tests/data/zu2/nodes-and-members.bin"));
    const std::vector<uint8_t> tables = ReadBytes(fixture);
    ASSERT_FALSE(tables.empty());
    const CString path = folder.Path("written.zu2");
    WriteBytes(path, PlaneFrame(Zu2Fields(), tables, 3, 2));
    ASSERT_TRUE(doc.OnOpenDocument(path));
    ASSERT_EQ(doc.m_ZUV.m_nNode, 3);
    ASSERT_EQ(doc.m_ZUV.m_nMemb, 2);

    const CNode& base = *doc.m_NodeArray[0];
    EXPECT_EQ(base.m_nRestraint, 63 | (1 << CNode::kUpliftBit));
    EXPECT_EQ(base.m_byFrame[0], 2);
    EXPECT_EQ(base.m_byFrame[2], 3);
    EXPECT_EQ(base.m_dWeight, 12.5);
    EXPECT_EQ(base.m_dCalcWeight, 1.25);
    EXPECT_EQ(base.m_dUplift, 40.0);
    EXPECT_EQ(base.m_nFloorHeight, 35000);
    const CNode& skewed = *doc.m_NodeArray[1];
    EXPECT_EQ(skewed.m_nX, 60000);
    EXPECT_EQ(skewed.m_nSkew[1], -3000);
    EXPECT_EQ(skewed.m_nRestraint, 1 | 2 | 8 | 32);
    EXPECT_EQ(doc.m_NodeArray[2]->m_nZ, 40000);

    const CMemb& column = *doc.m_MembArray[0];
    EXPECT_EQ(column.m_nNodeI, 0);
    EXPECT_EQ(column.m_nNodeJ, 2);
    EXPECT_EQ(column.m_dWeightPerLength, 0.0079);
    EXPECT_STREQ(column.m_szEndCodeI, "010");
    EXPECT_STREQ(column.m_szEndCodeJ, "020");
    EXPECT_EQ(column.m_dEndSpring[4], 2000.0);
    EXPECT_EQ(column.m_nRigidZone[1], 1500);
    EXPECT_EQ(column.m_nRigidZone[4], 2500);
    EXPECT_EQ(column.m_dStiffnessFactor[0], 1.5);
    EXPECT_EQ(column.m_dStiffnessFactor[2], 2.5);
    EXPECT_EQ(column.m_dStiffnessFactor[4], 3.5);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(column.m_nFocusPoint[k], 1000 * (k + 1)) << k;
    EXPECT_EQ(column.m_nSpliceI, 5000);
    EXPECT_EQ(column.m_nSpliceJ, 6000);
    EXPECT_EQ(column.m_nBucklingFactor[0], 1500);
    EXPECT_EQ(column.m_nBucklingFactor[1], 700);
    EXPECT_EQ(column.m_nLateralRestraint, 1);
    EXPECT_EQ(column.m_nDesignGroup, 4);
    EXPECT_EQ(column.m_nFaceY[0], 110);
    EXPECT_EQ(column.m_nFaceY[1], 120);
    EXPECT_EQ(column.m_nFaceZ[0], 130);
    EXPECT_EQ(column.m_nFaceZ[1], 140);
    EXPECT_EQ(column.m_nDesignSettingNo, 5);
    EXPECT_EQ(doc.m_MembArray[1]->m_nNodeI, 1);
}

// The material and section tables as the plane program writes them (after
// its nodes and members) come in with every field; a computed shape takes
// this program's properties.
TEST_F(PlaneDocument, SectionsWrittenByThePlaneProgramComeInWithEveryField)
{
    const std::vector<uint8_t> tables =
        ReadBytes(CString::FromUtf8(TestPath(ZUV_SOURCE_DIR "/tests/data/zu2/with-sections.bin")));
    ASSERT_FALSE(tables.empty());
    const CString path = folder.Path("sections.zu2");
    WriteBytes(path, PlaneFrame(Zu2Fields(), tables, 3, 2, 2, 2));
    ASSERT_TRUE(doc.OnOpenDocument(path));
    ASSERT_EQ(doc.m_ZUV.m_nMate, 2);
    ASSERT_EQ(doc.m_ZUV.m_nSect, 2);
    EXPECT_EQ(doc.m_MateArray[0]->GetName(), CString(L"SN490B"));
    EXPECT_EQ(doc.m_MateArray[1]->m_byMaterialKind, CMate::kRC);

    const CSect& h = *doc.m_SectArray[0];
    EXPECT_EQ(h.GetName(), CString(L"C1"));
    EXPECT_EQ(h.m_nMaterial, 0);
    EXPECT_EQ(h.m_byMemberKind, CSect::kColumn);
    EXPECT_EQ(h.m_byShapeCode, kShapeHWeak);
    const int32_t dims[6] = {30000, 15000, 650, 900, 1300, 77};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(h.m_nDimension[k], dims[k]) << k;
    EXPECT_EQ(h.m_nRotationAngle, 9000);
    EXPECT_EQ(h.m_nCatalogueNumber, 12);
    EXPECT_EQ(h.m_strCatalogueName, CString(L"H-300x150x6.5x9"));
    EXPECT_EQ(h.m_nTensionOnly, 1);
    EXPECT_EQ(h.m_strDesignText, CString(L"Hy-300x150x6.5x9-13[T]"));
    EXPECT_NEAR(h.m_dProp[kPropA], 46.78, 0.005);

    const CSect& direct = *doc.m_SectArray[1];
    EXPECT_EQ(direct.GetName(), CString(L"W1"));
    EXPECT_EQ(direct.m_nMaterial, 1);
    EXPECT_EQ(direct.m_byMemberKind, CSect::kOtherMember);
    EXPECT_EQ(direct.m_byShapeCode, kShapeDirect);
    EXPECT_EQ(direct.m_nCatalogueNumber, -1);
    const double expected[kPropertyCount] = {2000, 1500, 1500, 3e6, 3e6, 3e6, 5000, 5000, 12.5, 12.5, 7, 6.5};
    for (int k = 0; k < kPropertyCount; ++k)
        EXPECT_EQ(direct.m_dProp[k], expected[k]) << k;
}

TEST_F(PlaneDocument, UpperCaseExtensionAndTheImportCommand)
{
    const CString path = folder.Path("FRAME.ZU2");
    WriteBytes(path, PlaneFrame(Zu2Fields()));
    boxes.Plan(IDYES);
    ASSERT_TRUE(doc.ImportDocument(path));
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{LoadResString(3097)});
    EXPECT_EQ(doc.m_ZUV.m_nNode, 3);
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
    EXPECT_EQ(doc.GetTitle(), CString(L"無題"));
    // The import starts from a new document: its Y frame names are the
    // defaults again.
    EXPECT_EQ(doc.m_FrameNames[1][3], CString(L"Y3"));
}

TEST_F(PlaneDocument, OnlyTheProgramsDataVersionIsRead)
{
    CNode n;
    doc.AddNode(n);
    const std::vector<uint8_t> before = doc.SaveDocumentData();

    Zu2Fields older;
    older.version = 373;
    EXPECT_FALSE(doc.OpenDocumentData(PlaneFrame(older), folder.Path("old.zu2")));
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{LoadResString(3135)});
    EXPECT_EQ(doc.SaveDocumentData(), before);

    boxes.Clear();
    Zu2Fields newer;
    newer.version = 375;
    boxes.Plan(IDYES);
    EXPECT_FALSE(doc.OpenDocumentData(PlaneFrame(newer), folder.Path("new.zu2")));
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{LoadResString(3051)});
    EXPECT_EQ(doc.SaveDocumentData(), before);

    // Read on when asked to: the model is there, not bound to any file.
    boxes.Plan(IDNO);
    ASSERT_TRUE(doc.OpenDocumentData(PlaneFrame(newer), folder.Path("new.zu2")));
    EXPECT_EQ(doc.m_ZUV.m_nNode, 3);
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
}

TEST_F(PlaneDocument, ACutPlaneDocumentLeavesTheOpenOne)
{
    CNode n;
    doc.AddNode(n);
    const std::vector<uint8_t> before = doc.SaveDocumentData();
    const std::vector<uint8_t> full = PlaneFrame(Zu2Fields());
    for (size_t cut = 0; cut < full.size(); cut += cut < 8000 ? 211 : 7) {
        boxes.Clear();
        ASSERT_FALSE(doc.OpenDocumentData(std::vector<uint8_t>(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut)),
                                          folder.Path("cut.zu2")))
            << cut;
        ASSERT_EQ(boxes.Texts().size(), 1u) << cut;
    }
    EXPECT_EQ(doc.SaveDocumentData(), before);
}

// The plane program's document of every kind (its file tests keep the
// fixture equal to what it writes) comes in whole.
TEST_F(PlaneDocument, ADocumentOfEveryKindWrittenByThePlaneProgram)
{
    const std::vector<uint8_t> bytes =
        ReadBytes(CString::FromUtf8(TestPath(ZUV_SOURCE_DIR "/tests/data/zu2/every-kind.zu2")));
    ASSERT_FALSE(bytes.empty());
    const CString path = folder.Path("every-kind.zu2");
    WriteBytes(path, bytes);
    ASSERT_TRUE(doc.OnOpenDocument(path)) << (boxes.Texts().empty() ? std::string() : boxes.Texts().back().ToUtf8());
    EXPECT_EQ(doc.m_ZUV.m_nNode, 6);
    EXPECT_EQ(doc.m_ZUV.m_nMemb, 5);
    EXPECT_EQ(doc.m_ZUV.m_nMate, 2);
    EXPECT_EQ(doc.m_ZUV.m_nSect, 2);
    EXPECT_EQ(doc.m_ZUV.m_strTitle, CString(L"全種類"));
    EXPECT_EQ(doc.m_NodeArray[4]->m_nX, 60000);
    EXPECT_EQ(doc.m_NodeArray[4]->m_nZ, 35000);
    EXPECT_EQ(doc.m_MembArray[3]->m_nNodeI, 3);
    EXPECT_EQ(doc.m_MembArray[3]->m_nNodeJ, 4);
    EXPECT_EQ(doc.m_FrameNames[0][1], CString(L"X通り"));
    EXPECT_EQ(doc.m_FrameNames[2][1], CString(L"2FL"));
    EXPECT_EQ(doc.m_GridDiv[0], 250);
    EXPECT_EQ(doc.m_GridDiv[2], 300);
    EXPECT_EQ(doc.m_nReportLines, 58);
    EXPECT_EQ(doc.m_nReportFirstPage, 4);
    EXPECT_EQ(doc.ShearDeformationMode(), 2);
    EXPECT_EQ(doc.m_DesignLoads.kind[1], 2);
    EXPECT_EQ(doc.m_Reserved[1].d, 1.75);
    EXPECT_FALSE(doc.m_bResults);
}
