// The plane document's column titles from "GridHeader2.txt": the records'
// column names against the titles of the program's file, the unit labels
// put in again when the unit system changes, the file read once in a run,
// and missing or faulty files that are reported once and leave the titles
// as they were.
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "tests/support/GridHeaderLines.h"
#include "tests/support/TestFolder.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/DStrs.h"
#include "zuv2/model/Hinji.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Wall.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"

#include <functional>
#include <vector>

using namespace zuv2;

namespace {

using Doc = CZUV2Doc;

// The titles come from a file read into state that every document of the run shares. The members
// below point the program folder at a test folder and put that shared state back after each test.
class GridHeaders : public DocumentFixture {
protected:
    // The program folder, the unit choice and the titles all outlive the document. Without the
    // reload, a later test would still see the titles of a spoiled file or of one this test wrote.
    void TearDown() override
    {
        SetProgramFolder(m_programFolder);
        UnitSystem::Select(1);
        // The titles of the run are the program's file's again.
        doc.LoadGridHeaders(Doc::GetGridHeaderLayout().Path());
    }
    // The lines of the program's file in slot order. Good writes use them as they are, and the
    // faulty-file cases spoil one line of a copy.
    static std::vector<CString> Titles() { return GridHeaderTitles(Doc::GetGridHeaderLayout()); }
    // Writes the lines as "GridHeader2.txt" into the test's folder, which
    // becomes the program's folder; its path.
    CString Write(const std::vector<CString>& lines)
    {
        // The program folder is moved before writing, so loads that look in the program folder
        // find this file instead of the program's own.
        SetProgramFolder(folder.Path());
        return WriteGridHeaderLines(folder.Path() + L"GridHeader2.txt", lines);
    }
    // Option 1 gives the kN labels and option 0 the tf labels, as the cases below expect.
    // SetUnitSystem is the call that puts the unit labels into the titles again.
    void SelectUnits(int option)
    {
        doc.m_Unit[0] = option;
        doc.SetUnitSystem();
    }

    // Read when the fixture is built, before Write or the missing-file case move the program
    // folder, so that TearDown can return to it.
    const CString m_programFolder = GetProgramFolder();
    TestFolder folder;
    // Collects the texts of the message boxes the document shows, so a test can count the reports.
    ScriptedMessageBoxes boxes;
};

} // namespace

// The header table has one slot per column width; the program's file fills
// every slot and every title fits in both unit systems.
TEST_F(GridHeaders, TheProgramsFileFillsEverySlotInBothUnitSystems)
{
    // There is one title for each column width; a slot without a title would leave a column
    // unnamed.
    EXPECT_EQ(Doc::GetGridHeaderLayout().SlotCount(), Doc::kGridColumnWidths);
    for (int option : {0, 1}) {
        SelectUnits(option);
        // Each unit change reloads the titles, so the load is checked once per system; on failure
        // the message says why.
        EXPECT_TRUE(doc.GetGridHeaderLoad().ok()) << doc.GetGridHeaderLoad().message.ToUtf8();
    }
    // A good load shows no box.
    EXPECT_TRUE(boxes.Texts().empty());
}

// Each record's last named column is its table's last title, and a named
// column is the one whose title says what it holds.
TEST_F(GridHeaders, TheRecordsColumnNamesAreTheColumnsOfTheirTitles)
{
    // Without a good load every title check below would fail for the same reason, so the test
    // stops here.
    ASSERT_TRUE(doc.GetGridHeaderLoad().ok()) << doc.GetGridHeaderLoad().message.ToUtf8();

    struct Last {
        const char* what;
        int kind;
        int column;
    };
    const Last lasts[] = {
        {"nodes", Doc::kGridNodes, CNode::kColUpliftResistance},
        {"materials", Doc::kGridMaterials, CMate::kColumnCount},
        {"sections", Doc::kGridSections, CSect::kColumnCount},
        {"walls", Doc::kGridWalls, CWall::kColumnCount},
        {"restraint changes", Doc::kGridHinjis, CHinji::kColEndJ},
        {"nodal loads", Doc::kGridNodalLoads, CNLoad::kColName},
        {"member loads", Doc::kGridMemberLoads, CMLoad::kColName},
        {"temperature loads", Doc::kGridTemperatureLoads, CTLoad::kColTB},
        {"forced displacements", Doc::kGridForcedDisplacements, CNDisp::kColRotation},
        {"output loads", Doc::kGridOutputLoads, CComb::kColumnCount},
        {"section design", Doc::kGridSectionDesign, CSect::kDesignColHint},
        {"lateral bracing", Doc::kGridLateralBracing, CDLenb::kColumnCount},
        {"orthogonal stresses", Doc::kGridOrthogonalStresses, CDStrs::kColMzc},
    };
    for (const Last& c : lasts) {
        // Column 0 of every table is the row number, so the last column index is one less than the
        // table's column count. Where a record's column count stands as the last index, that
        // record's columns run from 1 to that count. A column added to a record without a title in
        // the file breaks this check.
        EXPECT_EQ(c.column, doc.m_GridColCounts[c.kind] - 1) << c.what;
        // The last column must also have a title.
        EXPECT_FALSE(doc.GetGridHeaderText(c.kind, c.column).IsEmpty()) << c.what;
    }

    struct Named {
        const char* what;
        int kind;
        int column;
        const wchar_t* title; // the title begins with it (unit labels follow)
    };
    const Named named[] = {
        {"node X", Doc::kGridNodes, CNode::kColX, L"X\n"},
        {"node Z", Doc::kGridNodes, CNode::kColZ, L"Z\n"},
        {"node restraint theta", Doc::kGridNodes, CNode::kColRestraintTheta, L"拘束\nθ"},
        {"node skew angle", Doc::kGridNodes, CNode::kColSkewAngle, L"支点傾斜角"},
        {"node frame Z", Doc::kGridNodes, CNode::kColFrameZ, L"フレーム\nZ"},
        {"node weight", Doc::kGridNodes, CNode::kColWeight, L"節点重量"},
        {"node floor height", Doc::kGridNodes, CNode::kColFloorHeight, L"床面までの"},
        {"node uplift", Doc::kGridNodes, CNode::kColUplift, L"浮き上がり\n考慮"},
        {"material name", Doc::kGridMaterials, CMate::kColName, L"材料名"},
        {"material E", Doc::kGridMaterials, CMate::kColYoungModulus, L"ヤング係数E\n"},
        {"material unit weight", Doc::kGridMaterials, CMate::kColUnitWeight, L"単位体積重量\n"},
        {"material strength", Doc::kGridMaterials, CMate::kColStrength, L"基準強度F\n"},
        {"section name", Doc::kGridSections, CSect::kColName, L"断面名"},
        {"section shape", Doc::kGridSections, CSect::kColShape, L"形状"},
        {"section P5", Doc::kGridSections, CSect::kColP5, L"P5\n"},
        {"section A", Doc::kGridSections, CSect::kColA, L"A\n"},
        {"section I", Doc::kGridSections, CSect::kColI, L"I\n"},
        {"section tension only", Doc::kGridSections, CSect::kColTension, L"引張材"},
        {"wall method", Doc::kGridWalls, CWall::kColMethod, L"置換方法"},
        {"wall node 4", Doc::kGridWalls, CWall::kColNode4, L"節点4"},
        {"wall weight", Doc::kGridWalls, CWall::kColWeight, L"単位重量\n"},
        {"wall load rule", Doc::kGridWalls, CWall::kColLoadRule, L"荷重の伝達"},
        {"wall section I", Doc::kGridWalls, CWall::kColSectionI, L"断面二次"},
        {"restraint change load", Doc::kGridHinjis, CHinji::kColLoadNo, L"荷重番号"},
        {"restraint change axial", Doc::kGridHinjis, CHinji::kColAxial, L"軸方向\n係数"},
        {"restraint change end I", Doc::kGridHinjis, CHinji::kColEndI, L"I端回転\n係数"},
        {"nodal load case", Doc::kGridNodalLoads, CNLoad::kColLoadNo, L"荷重番号"},
        {"nodal load PZ", Doc::kGridNodalLoads, CNLoad::kColPZ, L"PZ\n"},
        {"nodal load MY", Doc::kGridNodalLoads, CNLoad::kColMY, L"MY\n"},
        {"member load type", Doc::kGridMemberLoads, CMLoad::kColType, L"荷重タイプ"},
        {"member load P1", Doc::kGridMemberLoads, CMLoad::kColP1, L"P1"},
        {"member load pieces", Doc::kGridMemberLoads, CMLoad::kColPieces, L"分割\n荷重"},
        {"temperature depth", Doc::kGridTemperatureLoads, CTLoad::kColDepth, L"部材せい"},
        {"temperature T0", Doc::kGridTemperatureLoads, CTLoad::kColT0, L"温度\nT0"},
        {"temperature TU", Doc::kGridTemperatureLoads, CTLoad::kColTU, L"温度\nTU"},
        {"forced displacement node", Doc::kGridForcedDisplacements, CNDisp::kColNode, L"節点"},
        {"forced displacement dZ", Doc::kGridForcedDisplacements, CNDisp::kColDz, L"δZ\n"},
        {"output load name", Doc::kGridOutputLoads, CComb::kColName, L"名称"},
        {"output load first case", Doc::kGridOutputLoads, CComb::kColLoad1, L"荷重番号1"},
        {"output load last factor", Doc::kGridOutputLoads, CComb::kColLastFactor, L"係数10"},
        {"output load share ratio", Doc::kGridOutputLoads, CComb::kColShareRatio, L"層せん断\n分担率"},
        {"section design name", Doc::kGridSectionDesign, CSect::kDesignColName, L"断面名"},
        {"section design designation", Doc::kGridSectionDesign, CSect::kDesignColDesignation, L"設計用断面"},
        {"orthogonal stress member", Doc::kGridOrthogonalStresses, CDStrs::kColMember, L"部材"},
        {"orthogonal stress Qy i", Doc::kGridOrthogonalStresses, CDStrs::kColQyi, L"I端 Qy\n"},
        {"orthogonal stress Mz j", Doc::kGridOrthogonalStresses, CDStrs::kColMzj, L"J端 Mz\n"},
    };
    for (const Named& c : named) {
        const CString title = doc.GetGridHeaderText(c.kind, c.column);
        // Find returning 0 means the title begins with the expected text. A trailing line break in
        // that text marks where the unit label's line starts, so the check holds in both unit
        // systems.
        EXPECT_EQ(title.Find(c.title), 0) << c.what << ": " << title.ToUtf8();
    }
}

// A change of units reloads the titles: the unit columns of every kind of
// unit show the labels of the new system, in the current table too.
TEST_F(GridHeaders, AUnitChangeReloadsTheTitlesWithTheNewLabels)
{
    struct Case {
        const char* what;
        int kind;
        int column;
        const wchar_t* kN;
        const wchar_t* tf;
    };
    // The member, reaction and strength columns are given as plain numbers. The section area keeps
    // the same label in both systems, which shows that only the unit slots change.
    const Case cases[] = {
        {"node weight", Doc::kGridNodes, CNode::kColWeight, L"節点重量\n(kN)", L"節点重量\n(tf)"},
        {"member spring", Doc::kGridMembers, 8, L"I端回転バネ\n(kN･m/rad)", L"I端回転バネ\n(tf･m/rad)"},
        {"member weight", Doc::kGridMembers, 13, L"部材自重\n(kN/m)", L"部材自重\n(tf/m)"},
        {"nodal load PX", Doc::kGridNodalLoads, CNLoad::kColPX, L"PX\n(kN)", L"PX\n(tf)"},
        {"nodal load MY", Doc::kGridNodalLoads, CNLoad::kColMY, L"MY\n(kN･m)", L"MY\n(tf･m)"},
        {"reaction MY", Doc::kGridReactions, 5, L"MY\n(kN･m)", L"MY\n(tf･m)"},
        {"orthogonal Mz centre", Doc::kGridOrthogonalStresses, CDStrs::kColMzc, L"中央 Mz\n(kN･m)", L"中央 Mz\n(tf･m)"},
        {"strength Mu- J", Doc::kGridMemberStrengths, 9, L"曲げ耐力\nJ端 Mu-(kN･m)", L"曲げ耐力\nJ端 Mu-(tf･m)"},
        {"no unit: section A", Doc::kGridSections, CSect::kColA, L"A\n(cm2)", L"A\n(cm2)"},
        {"material E", Doc::kGridMaterials, 3, L"ヤング係数E\n(kN/cm2)", L"ヤング係数E\n(tf/cm2)"},
        {"material unit weight", Doc::kGridMaterials, 5, L"単位体積重量\n(kN/m3)", L"単位体積重量\n(tf/m3)"},
    };
    // Going back to 0 after 1 shows that every change reloads, rather than the first load staying.
    for (int option : {0, 1, 0}) {
        SelectUnits(option);
        for (const Case& c : cases) {
            // Option 1 expects the kN label, option 0 the tf label.
            const CString expected = option == 1 ? c.kN : c.tf;
            EXPECT_EQ(doc.GetGridHeaderText(c.kind, c.column), expected) << c.what << " in " << option;
            // Row -1 of the current table asks for its header cell. That cell must match the
            // header text of the same kind, so the table on screen changes too.
            doc.m_GridKind = c.kind;
            CString cell;
            EXPECT_EQ(doc.GetGridCellText(-1, c.column, cell), 1) << c.what;
            EXPECT_EQ(cell, expected) << c.what << " in " << option;
        }
    }
    // Reloading on a unit change reports nothing.
    EXPECT_TRUE(boxes.Texts().empty());
}

// A missing or faulty file is reported once, with the file (and the line),
// and the titles of the last good file stay.
TEST_F(GridHeaders, AMissingOrFaultyFileIsReportedAndTheTitlesStay)
{
    struct Case {
        const char* what;
        std::function<void(std::vector<CString>&)> spoil; // none: no file
        GridHeaderLoad::Result result;
        int line; // 0: no line named
    };
    // The number of titles a complete file holds.
    const int slots = Doc::GetGridHeaderLayout().SlotCount();
    const Case cases[] = {
        {"no file", nullptr, GridHeaderLoad::Missing, 0},
        {"213 titles", [](std::vector<CString>& l) { l.pop_back(); }, GridHeaderLoad::Faulty, slots},
        {"a unit slot without %s", [](std::vector<CString>& l) { l[94] = L"MY"; }, GridHeaderLoad::Faulty, 95},
        {"a unit slot with two %s", [](std::vector<CString>& l) { l[28] = L"%s/%s"; }, GridHeaderLoad::Faulty, 29},
        {"a title over 29 characters",
         [](std::vector<CString>& l) { l[3] = CString(L"支点の拘束条件を説明するとても長い見出しなので列には入りません"); },
         GridHeaderLoad::Faulty, 4},
    };
    SelectUnits(1);
    // The good kN title, taken before any spoiling, is what every faulty case must leave in place.
    const CString good = doc.GetGridHeaderText(Doc::kGridNodalLoads, CNLoad::kColMY);
    ASSERT_EQ(good, CString(L"MY\n(kN･m)"));
    for (const Case& c : cases) {
        // Any file left by the previous case is removed, so each case loads only what it wrote and
        // the no-file case finds nothing.
        CString path = folder.Path() + L"GridHeader2.txt";
        if (CFile::Exists(path))
            CFile::Remove(path);
        if (c.spoil) {
            std::vector<CString> lines = Titles();
            c.spoil(lines);
            path = Write(lines);
        } else {
            // The empty test folder becomes the program folder, so the load finds no file there.
            SetProgramFolder(folder.Path());
        }
        boxes.Clear();
        doc.LoadGridHeaders(path);
        // Both unit changes reload the titles after the failing load. The single box counted below
        // shows they do not report the failure again.
        SelectUnits(0);
        SelectUnits(1);
        EXPECT_EQ(doc.GetGridHeaderLoad().result, c.result) << c.what;
        const CString& message = doc.GetGridHeaderLoad().message;
        // The message names the path of the file it tried.
        EXPECT_GE(message.Find(path), 0) << c.what << ": " << message.ToUtf8();
        if (c.line > 0) {
            EXPECT_GE(message.Find(CString::Formatted(L" %i 行目", c.line)), 0) << c.what << ": " << message.ToUtf8();
        }
        // Exactly one box, and its text is the stored message.
        ASSERT_EQ(boxes.Texts().size(), 1u) << c.what;
        EXPECT_EQ(boxes.Texts().front(), message) << c.what;
        // The titles of the last good file stay.
        EXPECT_EQ(doc.GetGridHeaderText(Doc::kGridNodalLoads, CNLoad::kColMY), good) << c.what;
    }
    // A good file again: its titles in the labels of the units.
    const CString path = Write(Titles());
    boxes.Clear();
    doc.LoadGridHeaders(path);
    SelectUnits(0);
    EXPECT_TRUE(doc.GetGridHeaderLoad().ok());
    // Slot 94 of the helper's titles, the slot one case above spoiled, now shows the tf label of
    // option 0.
    EXPECT_EQ(doc.GetGridHeaderText(Doc::kGridNodalLoads, CNLoad::kColMY), CString(L"T94(tf･m)"));
    EXPECT_TRUE(boxes.Texts().empty());
}

// The file is read once in a run: new documents, opened files and changes
// of units show the titles read then, also when the file is gone since.
TEST_F(GridHeaders, TheFileIsReadOnceInARun)
{
    const CString path = Write(Titles());
    ASSERT_TRUE(doc.LoadGridHeaders(path).ok());
    // The file is removed right after its one load, so any later reread would fail and show a box.
    CFile::Remove(path);
    boxes.Clear();
    // Saving, opening and starting a new document must not read the file again.
    const std::vector<uint8_t> saved = doc.SaveDocumentData();
    ASSERT_TRUE(doc.OpenDocumentData(saved, folder.Path() + L"a.zu2"));
    ASSERT_TRUE(doc.OnNewDocument());
    for (int option : {0, 1}) {
        SelectUnits(option);
        EXPECT_EQ(doc.GetGridHeaderText(Doc::kGridNodalLoads, CNLoad::kColMY),
                  CString(option == 1 ? L"T94(kN･m)" : L"T94(tf･m)"));
    }
    // A document built after the load shares the titles read then, with the kN label, and reports
    // that load as good.
    Doc another;
    EXPECT_EQ(another.GetGridHeaderText(Doc::kGridNodalLoads, CNLoad::kColMY), CString(L"T94(kN･m)"));
    EXPECT_TRUE(another.GetGridHeaderLoad().ok());
    EXPECT_TRUE(boxes.Texts().empty());
}
