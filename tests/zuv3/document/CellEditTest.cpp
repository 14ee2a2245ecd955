// The document's side of a cell edit: the record reports what changed, the
// document places loads and tells its windows.
#include "framework/base/Services.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "support/WindowCalls.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CellEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        UnitSystem::Select(1);
        doc.AddMate(CMate(L"SS400", CMate::kSteel, 1, 0));
        for (int x : {0, 60000, 120000}) {
            CNode n;
            n.m_nX = x;
            doc.AddNode(n);
        }
        doc.AddComb(L"Case", 0, 1.0);
        doc.AddSlab(CSlab(L"F"));
        doc.m_ViewPos.m_nOutputLoad = 0;
        doc.SetModifiedFlag(FALSE);
        doc.AddObserver(&windows);
    }
    void TearDown() override { doc.RemoveObserver(&windows); }

    ScriptedMessageBoxes boxes;
    CZUV3Doc doc;
    WindowCalls windows;
};

using Calls = std::vector<std::string>;

} // namespace

TEST_F(CellEdit, TheReportedChangeDecidesWhatTheWindowsAreTold)
{
    const struct {
        const char* what;
        int column;
        const wchar_t* text;
        bool results;
        CellChange change;
        bool modified;
        Calls calls;
    } cases[] = {
        {"same name", 1, L"SS400", false, CellChange::Unchanged, false, {}},
        {"new name", 1, L"SN490", false, CellChange::ResultsKept, true, {"redraw", "design views"}},
        {"material kind", 2, L"1", false, CellChange::CloseDesignWindow, true, {"close design", "redraw"}},
        {"stiffness without results", 3, L"20000", false, CellChange::ResultsDiscarded, true,
         {"close design", "redraw"}},
        {"stiffness with results", 3, L"30000", true, CellChange::ResultsDiscarded, true,
         {"close design", "update"}},
    };
    for (const auto& c : cases) {
        doc.m_bResults = c.results;
        doc.SetModifiedFlag(FALSE);
        windows.calls.clear();
        EXPECT_EQ(doc.EditRecordCell<CMate>(0, c.column, c.text), c.change) << c.what;
        EXPECT_EQ(windows.calls, c.calls) << c.what;
        EXPECT_EQ(doc.IsModified() != FALSE, c.modified) << c.what;
        EXPECT_FALSE(doc.m_bResults) << c.what;
    }
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(CellEdit, RenamesRefreshWhatShowsTheName)
{
    // The tree lists the output load cases by name; the framings are named
    // in the drawings.
    EXPECT_EQ(doc.EditRecordCell<CComb>(0, 1, L"Dead"), CellChange::ResultsKept);
    EXPECT_EQ(windows.calls, (Calls{"loads 0", "redraw", "design views"}));
    windows.calls.clear();
    EXPECT_EQ(doc.EditRecordCell<CSlab>(0, 1, L"G"), CellChange::ResultsKept);
    EXPECT_EQ(windows.calls, (Calls{"update", "redraw", "design views"}));
    // The records themselves tell nobody.
    windows.calls.clear();
    EXPECT_EQ(doc.m_CombArray[0]->SetCellText(doc, 1, L"Live"), CellChange::ResultsKept);
    EXPECT_EQ(doc.m_SlabArray[0]->SetCellText(doc, 1, L"H"), CellChange::ResultsKept);
    EXPECT_TRUE(windows.calls.empty());
}

TEST_F(CellEdit, MovedNodePlacesTheMemberLoadsAgain)
{
    doc.AddSect(CSect(L"S", 0, 1, 1, 1, 1, 1, 1));
    doc.AddMemb(CMemb(0, 1, 0, 0.0));
    doc.BuildMemberLengthGraph();
    CMLoad* load = doc.AddMLoad(CMLoad(doc, 0, 0, CMLoad::kUniform));
    ASSERT_NE(load, nullptr);
    load->m_nMember = 5; // as if it had never been placed
    EXPECT_EQ(doc.m_NodeArray[1]->SetCellText(doc, 2, L"10"), CellChange::ResultsDiscarded);
    EXPECT_EQ(load->m_nMember, 5);
    EXPECT_EQ(doc.EditRecordCell<CNode>(1, 2, L"20"), CellChange::ResultsDiscarded);
    EXPECT_EQ(load->m_nMember, 0);
    EXPECT_EQ(doc.m_NodeArray[1]->m_nY, 2000);
}

TEST_F(CellEdit, ABadIndexGetsTheGettersWarningAndTheFirstRecord)
{
    EXPECT_EQ(doc.EditRecordCell<CMate>(4, 1, L"SN400"), CellChange::ResultsKept);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(doc.m_MateArray[0]->GetName(), CString(L"SN400"));
    // An empty table has no record to edit.
    EXPECT_EQ(doc.EditRecordCell<CHinji>(0, 2, L"1"), CellChange::Unchanged);
}

// A value with more digits than its cell shows comes back exactly after an
// edit and Undo, and the edit after Redo.
TEST_F(CellEdit, UndoAndRedoGiveBackTheValuesNotTheirTexts)
{
    doc.GetMate(0)->m_dYoungModulus = 1.23456789;
    doc.m_GridKind = CZUV3Doc::kGridMaterials;
    const std::vector<uint8_t> before = doc.SaveDocumentData();
    ASSERT_EQ(doc.SetGridCellText(0, CMate::kColYoungModulus, L"2", 1), 1);
    const std::vector<uint8_t> after = doc.SaveDocumentData();
    ASSERT_NE(after, before);
    doc.OnEditUndo();
    EXPECT_EQ(doc.GetMate(0)->m_dYoungModulus, 1.23456789);
    EXPECT_EQ(doc.SaveDocumentData(), before);
    doc.OnEditRedo();
    EXPECT_EQ(doc.SaveDocumentData(), after);
}
