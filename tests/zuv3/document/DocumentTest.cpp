#include "framework/base/Services.h"
#include "zuv3/document/CommandDialogs.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Node.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records every call the document makes on its attached windows.
class RecordingObserver : public DocumentObserver {
public:
    std::vector<std::string> calls;
    bool findsTables = true;
    void OnUpdateAllViews() override { calls.push_back("update"); }
    void OnRedrawViews() override { calls.push_back("redraw"); }
    void OnRefreshGrids(int hint) override { calls.push_back("grids " + std::to_string(hint)); }
    void OnRefreshTableIcons() override { calls.push_back("icons"); }
    bool OnSelectTableItem(int kind) override
    {
        calls.push_back("table " + std::to_string(kind));
        return findsTables;
    }
    void OnRefreshTreeItemStates() override { calls.push_back("items"); }
    void OnRefreshOutputLoads(int current) override { calls.push_back("loads " + std::to_string(current)); }
    void OnCloseDesignWindow() override { calls.push_back("close design"); }
    void OnRefreshFrameCombo(int select) override { calls.push_back("frames " + std::to_string(select)); }
};

} // namespace

TEST(Document, ConstructionMakesItTheGlobalDocument)
{
    {
        CZUV3Doc doc;
        EXPECT_EQ(g_pDoc, &doc);
        EXPECT_EQ(doc.m_nProgramDataVersion, 374u);
        EXPECT_EQ(doc.m_nFileDataVersion, 374u);
        EXPECT_EQ(doc.m_nUndoCount, 15);
        EXPECT_EQ(doc.m_GridColCounts[0], 23);
        EXPECT_EQ(doc.m_GridColCounts[22], 0);
    }
    EXPECT_EQ(g_pDoc, nullptr);
}

TEST(Document, NewDocumentHasEmptySlotsAndTheDefaults)
{
    CZUV3Doc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    ASSERT_EQ(doc.m_NodeArray.GetSize(), 100);
    for (CNode* n : doc.m_NodeArray)
        EXPECT_EQ(n, nullptr);
    EXPECT_EQ(doc.m_ZUV.m_nNode, 0);

    CNode* first = doc.AddNode(CNode());
    EXPECT_EQ(doc.m_NodeArray[0], first);
    EXPECT_EQ(doc.m_NodeArray.GetSize(), 100);
    EXPECT_EQ(first->m_nNumber, 1);

    EXPECT_EQ(doc.m_rcMargin, CRect(1500, 1500, 1500, 1500));
    EXPECT_EQ(doc.m_nReportLines, 65);
    EXPECT_EQ(doc.m_nPageOptions, 2147483647);
    EXPECT_EQ(doc.m_nReportFirstPage, 1);
    EXPECT_EQ(doc.m_PrintItems[6], 50);
    EXPECT_EQ(doc.m_PrintItems[7], -1);
    EXPECT_EQ(doc.m_CalcOption[4], 1);
    EXPECT_EQ(doc.m_CalcOption[7], 1000);
    EXPECT_EQ(doc.m_CalcOption[8], 500);
    EXPECT_EQ(doc.ShearDeformationMode(), 0);
    EXPECT_EQ(doc.m_Unit[0], 1);
    EXPECT_EQ(doc.m_GridDiv[2], 100);
    EXPECT_EQ(doc.m_DesignLoads.index[0], 0);
    EXPECT_EQ(doc.m_DesignLoads.index[9], -1);
    EXPECT_EQ(doc.m_DesignLoads.kind[1], 1);
    EXPECT_EQ(doc.m_EccChoices[3], 2);
    EXPECT_EQ(doc.m_Reserved[1].a, 1);
    EXPECT_EQ(doc.m_Reserved[2].a, -1);
    EXPECT_EQ(doc.m_Reserved[2].c, 30);
    EXPECT_EQ(doc.m_FrameNames[0][0], CString(L"X0"));
    EXPECT_EQ(doc.m_FrameNames[1][17], CString(L"Y17"));
    EXPECT_EQ(doc.m_FrameNames[2][255], CString(L"Z255"));
    EXPECT_EQ(doc.m_ViewPos.m_strFrame, CString(L"全体"));
    EXPECT_EQ(doc.m_nFrameAxis, 5);
    EXPECT_DOUBLE_EQ(doc.m_dGravity, 9.80665);
    EXPECT_EQ(doc.GetDefaultLabelFont().lfHeight, 80);
    EXPECT_EQ(GetUnitLabel(0), CString(L"kN"));
}

TEST(Document, NewDocumentBringsTheWindowsUpToDate)
{
    CZUV3Doc doc;
    RecordingObserver o;
    doc.AddObserver(&o);
    doc.AddObserver(&o); // attached once
    doc.m_GridKind = 5;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_GridKind, 0);
    EXPECT_FALSE(doc.IsModified());
    const std::vector<std::string> expected = {"close design", "loads -1", "table 0", "grids 0",
                                               "icons", "items", "frames -1"};
    EXPECT_EQ(o.calls, expected);
    doc.RemoveObserver(&o);
}

// With SetTitle on, the data title dialog opens once the windows show the
// new, empty document; OK marks the new document modified, Cancel keeps it
// unmodified; with SetTitle 0 nothing asks.
TEST(Document, NewDocumentAsksForItsTitleWhenSetTitleIsOn)
{
    CZUV3Doc doc;
    doc.m_bSetTitle = FALSE;
    ASSERT_TRUE(doc.OnNewDocument());
    const CString defaultProject = doc.m_ZUV.m_strProject;
    const struct {
        const char* what;
        BOOL setTitle;
        bool ok;
        bool asked;
    } cases[] = {
        {"SetTitle 0: no dialog", FALSE, true, false},
        {"OK", TRUE, true, true},
        {"Cancel", TRUE, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        doc.AddNode(CNode());
        doc.m_byStructKind = 3;
        doc.m_bSetTitle = c.setTitle;
        doc.SetModifiedFlag(TRUE);
        RecordingObserver o;
        doc.AddObserver(&o);
        int asked = 0;
        CommandDialogs dialogs;
        dialogs.askDataTitle = [&](DataTitleInput& input) {
            ++asked;
            EXPECT_EQ(doc.m_ZUV.m_nNode, 0);
            EXPECT_EQ(o.calls.size(), 7u) << "after the windows show the new document";
            EXPECT_EQ(input.project, defaultProject);
            EXPECT_EQ(input.kind, 0);
            input.project = L"事務所棟";
            input.kind = 2;
            return c.ok;
        };
        SetCommandDialogs(std::move(dialogs));

        EXPECT_TRUE(doc.OnNewDocument());

        SetCommandDialogs(CommandDialogs());
        doc.RemoveObserver(&o);
        const bool stored = c.asked && c.ok;
        EXPECT_EQ(asked, c.asked ? 1 : 0);
        EXPECT_EQ(doc.m_ZUV.m_nNode, 0);
        EXPECT_EQ(doc.m_ZUV.m_strProject, stored ? CString(L"事務所棟") : defaultProject);
        EXPECT_EQ(doc.m_byStructKind, stored ? 2 : 0);
        EXPECT_EQ(doc.IsModified() != FALSE, stored);
        EXPECT_FALSE(doc.CanUndo());
    }
}

TEST(Document, DeleteContentsEmptiesEverything)
{
    CZUV3Doc doc;
    doc.OnNewDocument();
    doc.PushUndoLevel(1);
    for (int i = 0; i < 120; ++i)
        doc.AddNode(CNode());
    int index = -1;
    doc.InsertLabel(index);
    doc.AddViewPos(L"v");
    doc.m_SpareA.Add(new CNode);
    doc.m_bShowGrid = FALSE;
    doc.m_nFrameAxis = 1;
    doc.m_nSelNode = 1;
    doc.m_bResults = TRUE;
    doc.m_ZUV.m_strComment = L"c";
    ASSERT_EQ(doc.m_NodeArray.GetSize(), 120);

    doc.DeleteContents();
    EXPECT_EQ(doc.m_ZUV.m_nNode, 0);
    EXPECT_EQ(doc.m_NodeArray.GetSize(), 100);
    EXPECT_EQ(doc.m_NodeArray[0], nullptr);
    EXPECT_EQ(doc.m_LabelArray.GetSize(), 0);
    EXPECT_EQ(doc.m_ViewPosArray.GetSize(), 0);
    EXPECT_EQ(doc.m_SpareA.GetSize(), 0);
    EXPECT_TRUE(doc.GetUndoList().empty());
    EXPECT_EQ(doc.m_nUndoLevel, 0u);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_TRUE(doc.m_bShowGrid);
    EXPECT_EQ(doc.m_nFrameAxis, 5);
    EXPECT_EQ(doc.m_nSelNode, 0);
    EXPECT_FALSE(doc.m_bResults);
    EXPECT_TRUE(doc.m_ZUV.m_strComment.IsEmpty());
    EXPECT_EQ(doc.m_SavedToolbar[2], 0);
    EXPECT_EQ(doc.m_SavedToolbar[3], -1);
}

TEST(Document, GetterOutsideTheTableWarnsAndUsesElementZero)
{
    CZUV3Doc doc;
    doc.OnNewDocument();
    CNode a, b;
    a.m_nX = 10;
    b.m_nX = 20;
    CNode* first = doc.AddNode(a);
    doc.AddNode(b);
    ScriptedMessageBoxes boxes;
    EXPECT_EQ(doc.GetNode(1)->m_nX, 20);
    EXPECT_TRUE(boxes.Texts().empty());

    EXPECT_EQ(doc.GetNode(2), first);
    EXPECT_EQ(doc.GetNode(-1), first);
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"不正なデータが検出されました。(節点)\n一度ファイルを閉じてください。"));
    EXPECT_EQ(boxes.Flags()[0] & MB_ICONMASK, static_cast<unsigned>(MB_ICONWARNING));
}

TEST(Document, GetterOnAnEmptyTableRefusesWithoutAnElement)
{
    CZUV3Doc doc;
    doc.OnNewDocument();
    ScriptedMessageBoxes boxes;
    EXPECT_EQ(doc.GetNode(0), nullptr);
    EXPECT_EQ(doc.GetViewPos(0), nullptr);
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[1], CString(L"不正なデータが検出されました。(視点登録)\n一度ファイルを閉じてください。"));
    // Operations built on the getters refuse as well.
    EXPECT_TRUE(doc.FormatMemberPosition(0, 1).IsEmpty());
    EXPECT_TRUE(FormatNodePosition(doc, 3).IsEmpty());

    CViewPos* v = doc.AddViewPos(L"front");
    boxes.Clear();
    EXPECT_EQ(doc.GetViewPos(0), v);
    EXPECT_EQ(doc.GetViewPos(1), v);
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

TEST(Document, RefreshCallsReachTheAttachedWindowsInOrder)
{
    CZUV3Doc doc;
    RecordingObserver o;
    doc.RefreshGrids(3); // nobody attached: nothing happens
    doc.AddObserver(&o);
    doc.RefreshGrids(3);
    doc.RedrawViews();
    EXPECT_TRUE(doc.SelectTableItem(4));
    o.findsTables = false;
    EXPECT_FALSE(doc.SelectTableItem(4));
    const std::vector<std::string> expected = {"grids 3", "icons", "redraw", "table 4", "table 4"};
    EXPECT_EQ(o.calls, expected);
    doc.RemoveObserver(&o);
}

// The projection follows the current display and the output device's
// resolution, never a window: the default view maps the model origin to
// (151, 321) at 96 dpi; at 192 dpi every device length doubles.
TEST(Document, ProjectionFollowsTheDisplayAndTheOutputResolution)
{
    CZUV3Doc doc;
    EXPECT_EQ(doc.ProjectToScreen(0, 0, 0), CPoint(151, 321)); // no resolution set yet: 96 dpi
    doc.m_OutputDpi[0] = doc.m_OutputDpi[1] = 192;
    EXPECT_EQ(doc.ProjectToScreen(0, 0, 0), CPoint(302, 642));
    doc.m_ViewPos.m_ptOrigin = CPoint(0, 0);
    doc.m_ViewPos.m_nTilt = doc.m_ViewPos.m_nPlan = 0;
    // Front view: 1 m along X is 10 mm at 1 : 100, 75 device units at 192 dpi.
    EXPECT_EQ(doc.ProjectToScreen(10000, 0, 0), CPoint(75, 0));
    EXPECT_EQ(doc.GetProjection().GetDpiX(), 192);
}

TEST(Document, ClearResultsReportsWhetherThereWereResults)
{
    CZUV3Doc doc;
    doc.OnNewDocument();
    RecordingObserver o;
    doc.AddObserver(&o);
    doc.m_ZUV.m_nStrsPerLoad = 12;
    EXPECT_FALSE(doc.ClearResults());
    EXPECT_TRUE(doc.IsModified());
    doc.m_bResults = TRUE;
    EXPECT_TRUE(doc.ClearResults());
    EXPECT_FALSE(doc.m_bResults);
    EXPECT_EQ(doc.m_ZUV.m_nStrsPerLoad, 0);
    EXPECT_EQ(o.calls, std::vector<std::string>({"close design", "close design"}));
    doc.RemoveObserver(&o);
}
