// Undo and redo of a typed cell give back the plane document byte for byte,
// in every editable column of every table: a valid value typed, undone (the
// saved bytes are those before), redone (those after). A column that takes
// no typed value is listed with the reason.
#include "tests/support/ColumnUndo.h"
#include "tests/zuv2/document/DocumentFixture.h"
#include "tests/zuv2/support/EveryKindPlane.h"
#include "zuv2/model/Hinji.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Wall.h"
#include "zuv2/document/FiniteInputs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using D = zuv2::CZUV2Doc;

struct TableColumn {
    int table;
    int column;
    const char* why;
};

// Columns that take no typed value in the model of every kind.
const TableColumn kUndoReadOnly[] = {
    {D::kGridMemberDesign, 1, "the member's nodes and section, shown only"},
    {D::kGridSectionDesign, zuv2::CSect::kDesignColName, "the design text is edited in its own window"},
    {D::kGridSectionDesign, zuv2::CSect::kDesignColDesignation, "the design text is edited in its own window"},
    {D::kGridSectionDesign, zuv2::CSect::kDesignColHint, "the design text is edited in its own window"},
    {D::kGridMemberStrengths, 1, "the member's nodes and section, shown only"},
};

// The tables that take typed values.
const int kUndoTables[] = {D::kGridNodes,          D::kGridMembers,           D::kGridMaterials,
                       D::kGridSections,       D::kGridSprings,           D::kGridWalls,
                       D::kGridGroups,         D::kGridHinjis,            D::kGridNodalLoads,
                       D::kGridMemberLoads,    D::kGridTemperatureLoads,  D::kGridForcedDisplacements,
                       D::kGridOutputLoads,    D::kGridMemberDesign,      D::kGridSectionDesign,
                       D::kGridLateralBracing, D::kGridOrthogonalStresses, D::kGridMemberStrengths};

bool IsListedColumn(const TableColumn* begin, const TableColumn* end, int table, int column)
{
    return std::any_of(begin, end, [&](const TableColumn& r) { return r.table == table && r.column == column; });
}

class PlaneColumnUndo : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        FillEveryPlaneKind(doc);
        // What makes the columns that depend on other fields editable: a
        // node held in X alone (its skew angle), a wall entered with its
        // section (A, As, I), a member load of six parameters.
        using namespace zuv2;
        doc.PeekRecord<CNode>(1)->restraint = 1;
        const int corners[4] = {1, 2, 5, 4};
        doc.AddWall(CWall(L"W2", CWall::kElementDirect, 1, 15.0, 0.8, corners));
        CMLoad load(doc, 4, 1);
        load.m_nType = memberload::kMountain2;
        doc.AddMLoad(load);
        // Without results: an edit discards them, which no undo brings back.
        doc.ClearResults();
        const std::vector<uint8_t> built = doc.SaveDocumentData();
        ASSERT_TRUE(doc.OpenDocumentData(built, L"base.zu2"));
        base = doc.SaveDocumentData();
    }

    // Every column of the tables.
    void CheckTables()
    {
        for (const int table : kUndoTables) {
            doc.OpenDocumentData(base, L"base.zu2");
            doc.m_GridKind = table;
            ASSERT_GT(doc.GetGridRowCount(), 0) << "table " << table;
            const int columns = doc.GetGridColumnCount();
            for (int column = 1; column < columns; ++column) {
                const ColumnUndoResult r = CheckColumnUndo(doc, base, L"base.zu2", table, column);
                EXPECT_EQ(r.changed, !IsListedColumn(std::begin(kUndoReadOnly), std::end(kUndoReadOnly), table, column))
                    << "table " << table << " column " << column;
                EXPECT_EQ(r.fault, "") << "table " << table << " column " << column << " typed " << r.typed.ToUtf8();
            }
        }
    }

    PrivateProfile profile;
    D doc;
    std::vector<uint8_t> base;
};

TEST_F(PlaneColumnUndo, EveryEditableColumnIsUndoneAndRedoneToTheByte)
{
    CheckTables();
}

// A member load given another end node in the grid lies at once on the chain
// of members between its nodes, as after opening the file or an undo.
TEST_F(PlaneColumnUndo, AMemberLoadGivenAnotherEndNodeLiesOnTheChainAtOnce)
{
    using namespace zuv2;
    doc.m_GridKind = D::kGridMemberLoads;
    const CMLoad* load = doc.PeekRecord<CMLoad>(0);
    ASSERT_EQ(load->m_nNodeI, 3);
    ASSERT_EQ(load->m_nNodeJ, 4);
    ASSERT_EQ(load->GetPieceCount(), 0);
    doc.SetGridCellText(0, CMLoad::kColNodeJ, L"2", TRUE); // node 2 is index 1: two members away
    load = doc.PeekRecord<CMLoad>(0);
    EXPECT_EQ(load->m_nNodeI, 1);
    EXPECT_EQ(load->m_nNodeJ, 3);
    EXPECT_EQ(load->GetPieceCount(), 2);
}

// "nan", "inf" and numbers beyond the double range typed into any cell are
// taken as text that is no number: no real value of the model becomes one
// that is not finite.
TEST_F(PlaneColumnUndo, TypedNumbersThatAreNotFiniteAreNoNumbers)
{
    EXPECT_EQ(TypeNonFiniteNumbers(doc, base, L"base.zu2", kUndoTables,
                                   [](auto& d, NonFiniteInput& found) { return zuv2::FindNonFiniteModelInput(d, found); }),
              "");
}

} // namespace
