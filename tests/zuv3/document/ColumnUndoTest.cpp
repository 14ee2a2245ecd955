// Undo and redo of a typed cell give back the document byte for byte, in
// every editable column of every table: a valid value typed, undone (the
// saved bytes are those before), redone (those after). A column that takes
// no typed value is listed with the reason.
#include "support/EveryKindModel.h"
#include "tests/support/ColumnUndo.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/document/FiniteInputs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using D = CZUV3Doc;

// Columns that take no typed value in the model of every kind.
struct ReadOnlyColumn {
    int table;
    int column;
    const char* why;
};
const ReadOnlyColumn kUndoReadOnly[] = {
    {D::kGridMemberDesign, CMemb::kDesignColMember, "the member's nodes and section, shown only"},
    {D::kGridSectionDesign, CSect::kDesignColName, "the design text is edited in its own window"},
    {D::kGridSectionDesign, CSect::kDesignColDesignation, "the design text is edited in its own window"},
    {D::kGridSectionDesign, CSect::kDesignColHint, "the design text is edited in its own window"},
};

bool IsReadOnlyColumn(int table, int column)
{
    return std::any_of(std::begin(kUndoReadOnly), std::end(kUndoReadOnly),
                       [&](const ReadOnlyColumn& r) { return r.table == table && r.column == column; });
}

class ColumnUndo : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        FillEveryKind(doc);
        // What makes the columns that depend on other fields editable: a
        // node held in X and Y alone (its skew angles), a wall entered with
        // its section (A, As, I), a member load of six parameters, a second
        // rigid floor.
        doc.m_NodeArray[2]->m_nRestraint = 3;
        const int corners[4] = {4, 5, 6, 2};
        doc.AddWall(CWall(L"W2", CWall::kElementDirect, 1, corners, 15.0, 0.8));
        doc.AddMLoad(CMLoad(doc, 4, 1, CMLoad::kMountain2));
        CGroup floor(L"3F", CGroup::kRigidFloorBit);
        floor.m_Nodes.Add(5);
        floor.m_Nodes.Add(6);
        doc.AddGroup(floor);
        // Without results: an edit discards them, which no undo brings back.
        doc.ClearResults();
        const std::vector<uint8_t> built = doc.SaveDocumentData();
        ASSERT_TRUE(doc.OpenDocumentData(built, L"base.zu3"));
        base = doc.SaveDocumentData();
    }
    CZUV3Doc doc;
    std::vector<uint8_t> base;
};

// The tables that take typed values.
const int kUndoTables[] = {D::kGridNodes,           D::kGridMembers,          D::kGridMaterials,
                       D::kGridSections,        D::kGridSprings,          D::kGridWalls,
                       D::kGridGroups,          D::kGridHinjis,           D::kGridNodalLoads,
                       D::kGridMemberLoads,     D::kGridTemperatureLoads, D::kGridForcedDisplacements,
                       D::kGridFloorLoads,      D::kGridFloorFramings,    D::kGridRigidFloorLoads,
                       D::kGridOutputLoads,     D::kGridMemberDesign,     D::kGridSectionDesign,
                       D::kGridLateralBracing};

TEST_F(ColumnUndo, EveryEditableColumnIsUndoneAndRedoneToTheByte)
{
    for (const int table : kUndoTables) {
        doc.OpenDocumentData(base, L"base.zu3");
        doc.m_GridKind = table;
        ASSERT_GT(doc.GetGridRowCount(), 0) << "table " << table;
        const int columns = doc.GetGridColumnCount();
        for (int column = 1; column < columns; ++column) {
            const ColumnUndoResult r = CheckColumnUndo(doc, base, L"base.zu3", table, column);
            EXPECT_EQ(r.changed, !IsReadOnlyColumn(table, column)) << "table " << table << " column " << column;
            EXPECT_EQ(r.fault, "") << "table " << table << " column " << column << " typed " << r.typed.ToUtf8();
        }
    }
}

// "nan", "inf" and numbers beyond the double range typed into any cell are
// taken as text that is no number: no real value of the model becomes one
// that is not finite.
TEST_F(ColumnUndo, TypedNumbersThatAreNotFiniteAreNoNumbers)
{
    EXPECT_EQ(TypeNonFiniteNumbers(doc, base, L"base.zu3", kUndoTables,
                                   [](auto& d, NonFiniteInput& found) { return FindNonFiniteModelInput(d, found); }),
              "");
}

} // namespace
