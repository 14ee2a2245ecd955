// Every command of the menu that changes the model, run on the bundled
// sample through the menu as the user runs it (the program started
// headless, its real dialogs answered by scripts): one undo level, and Undo
// and Redo from the menu give back the saved bytes before and after it.
// The selections are picked from what the model has (columns, beams, a
// floor panel, loaded members), so that a richer sample serves as well.
#include "tests/zuv3/ui/UiFixture.h"

#include "framework/ui/Clipboard.h"
#include "framework/ui/CommonDialogs.h"
#include "tests/support/MenuCommandUndo.h"
#include "tests/support/TestFolder.h"
#include "zuv3/document/CommandDialogs.h"
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Label.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv3/ui/OptionSheet.h"
#include "zuv3/ui/PageSetupDlg.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/ui/ZUV3DocTarget.h"
#include "zuv_ui/GridView.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

using namespace zuv3ui;

namespace {

using Case = MenuCommandCase<CZUV3Doc>;

// The label commands of the graphic view.
constexpr UINT kLabelDelete = 34030, kLabelCopy = 34031, kLabelAlignTop = 34032, kLabelAlignLeft = 34033,
               kLabelSameSize = 34034, kLabelMinimize = 34035, kPrintRangeCommon = 34039;

// ---- what the model has ----

const CNode& NodeOf(CZUV3Doc& d, int i) { return *d.PeekRecord<CNode>(i); }

bool IsVertical(CZUV3Doc& d, const CMemb& m)
{
    const CNode &a = NodeOf(d, m.m_nNodeI), &b = NodeOf(d, m.m_nNodeJ);
    return a.m_nX == b.m_nX && a.m_nY == b.m_nY;
}

bool IsHorizontal(CZUV3Doc& d, const CMemb& m) { return NodeOf(d, m.m_nNodeI).m_nZ == NodeOf(d, m.m_nNodeJ).m_nZ; }

std::vector<int> Columns(CZUV3Doc& d, size_t count)
{
    std::vector<int> found;
    d.ForEachRecord<CMemb>([&](CMemb& m, int i) {
        if (found.size() < count && IsVertical(d, m))
            found.push_back(i);
    });
    return found;
}

std::vector<int> Beams(CZUV3Doc& d, size_t count)
{
    std::vector<int> found;
    d.ForEachRecord<CMemb>([&](CMemb& m, int i) {
        if (found.size() < count && IsHorizontal(d, m))
            found.push_back(i);
    });
    return found;
}

// A beam that carries a member load of its own.
std::vector<int> LoadedBeam(CZUV3Doc& d)
{
    std::vector<int> found;
    d.ForEachRecord<CMLoad>([&](CMLoad& l, int) {
        if (found.empty() && l.m_nMember >= 0 && IsHorizontal(d, *d.PeekRecord<CMemb>(l.m_nMember)))
            found.push_back(l.m_nMember);
    });
    return found;
}

int NodeAt(CZUV3Doc& d, int x, int y, int z)
{
    int found = -1;
    d.ForEachRecord<CNode>([&](CNode& n, int i) {
        if (found < 0 && n.m_nX == x && n.m_nY == y && n.m_nZ == z)
            found = i;
    });
    return found;
}

bool Joined(CZUV3Doc& d, int a, int b) { return a >= 0 && b >= 0 && d.FindMembByNodes(a, b) != nullptr; }

// The corners of the first floor panel: a beam along X above the lowest
// level, the parallel beam of the same frame length along Y and the two
// beams between them.
std::vector<int> FloorPanel(CZUV3Doc& d)
{
    std::vector<int> panel;
    d.ForEachRecord<CMemb>([&](CMemb& m, int) {
        if (!panel.empty() || !IsHorizontal(d, m))
            return;
        const CNode &a = NodeOf(d, m.m_nNodeI), &b = NodeOf(d, m.m_nNodeJ);
        if (a.m_nY != b.m_nY || a.m_nRestraint != 0)
            return;
        d.ForEachRecord<CNode>([&](CNode& c, int k) {
            if (!panel.empty() || c.m_nX != a.m_nX || c.m_nZ != a.m_nZ || c.m_nY == a.m_nY)
                return;
            const int e = NodeAt(d, b.m_nX, c.m_nY, b.m_nZ);
            if (Joined(d, m.m_nNodeI, k) && Joined(d, m.m_nNodeJ, e) && Joined(d, k, e))
                panel = {m.m_nNodeI, m.m_nNodeJ, e, k};
        });
    });
    return panel;
}

// The corners of the first wall panel: a beam with a column below each end.
std::vector<int> WallPanel(CZUV3Doc& d)
{
    std::vector<int> panel;
    d.ForEachRecord<CMemb>([&](CMemb& beam, int) {
        if (!panel.empty() || !IsHorizontal(d, beam))
            return;
        int below[2] = {-1, -1};
        d.ForEachRecord<CMemb>([&](CMemb& c, int) {
            if (!IsVertical(d, c))
                return;
            for (int e = 0; e < 2; ++e) {
                const int top = e == 0 ? beam.m_nNodeI : beam.m_nNodeJ;
                if (c.m_nNodeJ == top && NodeOf(d, c.m_nNodeI).m_nZ < NodeOf(d, top).m_nZ)
                    below[e] = c.m_nNodeI;
            }
        });
        if (below[0] >= 0 && below[1] >= 0 && NodeOf(d, below[0]).m_nZ == NodeOf(d, below[1]).m_nZ)
            panel = {below[0], below[1], beam.m_nNodeJ, beam.m_nNodeI};
    });
    return panel;
}

std::vector<int> SupportedNodes(CZUV3Doc& d, size_t count)
{
    std::vector<int> found;
    d.ForEachRecord<CNode>([&](CNode& n, int i) {
        if (found.size() < count && n.m_nRestraint != 0)
            found.push_back(i);
    });
    return found;
}

// Nodes of the highest level.
std::vector<int> TopNodes(CZUV3Doc& d, size_t count)
{
    int top = INT_MIN;
    d.ForEachRecord<CNode>([&](CNode& n, int) { top = std::max(top, n.m_nZ); });
    std::vector<int> found;
    d.ForEachRecord<CNode>([&](CNode& n, int i) {
        if (found.size() < count && n.m_nZ == top)
            found.push_back(i);
    });
    return found;
}

// A node that carries a nodal load, with its loads.
int LoadedNode(CZUV3Doc& d)
{
    int found = -1;
    d.ForEachRecord<CNLoad>([&](CNLoad& l, int) {
        if (found < 0)
            found = l.m_nNode;
    });
    return found;
}

template <class T, class Of>
int CountOf(CZUV3Doc& d, Of of)
{
    int n = 0;
    d.ForEachRecord<T>([&](T& r, int) { n += of(r) ? 1 : 0; });
    return n;
}

// Only these nodes, members and labels are selected.
void Select(CZUV3Doc& d, const std::vector<int>& nodes, const std::vector<int>& members = {},
            const std::vector<int>& labels = {})
{
    d.ForEachRecord<CNode>([](CNode& n, int) { n.m_bSelected = false; });
    d.ForEachRecord<CMemb>([](CMemb& m, int) { m.m_bSelected = false; });
    d.ForEachRecord<CWall>([](CWall& w, int) { w.m_bSelected = false; });
    for (CLabel* l : d.m_LabelArray)
        l->m_bSelected = false;
    ASSERT_FALSE(std::count(nodes.begin(), nodes.end(), -1)) << "the model has no such node";
    for (int n : nodes)
        d.PeekRecord<CNode>(n)->m_bSelected = true;
    for (int m : members)
        d.PeekRecord<CMemb>(m)->m_bSelected = true;
    for (int l : labels)
        d.m_LabelArray[l]->m_bSelected = true;
    d.m_nSelSLoad = d.m_nSelSlab = 0;
    d.UpdateSelectionFlags();
}

void SelectNodes(CZUV3Doc& d, const std::vector<int>& nodes)
{
    ASSERT_FALSE(nodes.empty()) << "the model has no such nodes";
    Select(d, nodes);
}

void SelectMembers(CZUV3Doc& d, const std::vector<int>& members)
{
    ASSERT_FALSE(members.empty()) << "the model has no such members";
    Select(d, {}, members);
}

// A member divided in two at its middle: a node with two members in line.
int DivideAtMiddle(CZUV3Doc& d, int member)
{
    DocumentEdit edit(d);
    const double length = d.PeekRecord<CMemb>(member)->GetLength(d);
    d.SplitMember(edit, member, length / 2);
    edit.Commit();
    return d.GetRecordCount<CNode>() - 1;
}

// Two labels far larger than their texts, both selected.
void AddLabels(CZUV3Doc& d)
{
    d.AddLabel(L"A", CRect(10, 10, 260, 130), nullptr);
    d.AddLabel(L"BB", CRect(300, 150, 480, 390), nullptr);
    Select(d, {}, {}, {0, 1});
}

// One label, selected.
void AddLabel(CZUV3Doc& d)
{
    d.AddLabel(L"A", CRect(10, 10, 260, 130), nullptr);
    Select(d, {}, {}, {0});
}

class CommandUndoTable : public Zuv3ProgramTest {
protected:
    void SetUp() override
    {
        Zuv3ProgramTest::SetUp();
        sample = folder.Path() + L"Sample3.zu3";
        CFile::ReplaceWithCopy(sample, ResourceFolder() + L"samples/Sample3.zu3");
        Start();
        doc->m_bBackup = FALSE;
    }

    void Run(const std::vector<Case>& cases)
    {
        const MenuCommandProgram<CZUV3Doc> program{
            ui, *frame, *doc,
            [this] {
                doc->SetModifiedFlag(FALSE);
                ASSERT_TRUE(app->GetDocTarget()->OpenDocumentFile(sample));
                frame->SetActiveView(frame->GraphicPane());
                doc->m_nPickMode = 1;
                SetFontDialogHandler(nullptr);
            },
            [this] { return Bytes(); },
            [this] {
                ui.Pump();
                ui.Paint(*frame->GraphicPane());
            }};
        for (const Case& c : cases) {
            CheckMenuCommandUndo(program, c);
            ui.ClearDriverErrors();
        }
    }

    // The saved document without the view states that follow the commands
    // (the current table, the standard section, the scale and origin of the
    // view fitted to a changed model) and without the results, which every
    // undo discards.
    std::vector<uint8_t> Bytes()
    {
        CZUV3Doc& d = *doc;
        const int32_t kind = d.m_GridKind, section = d.m_nCurSect, records = d.m_ZUV.m_nStrsPerLoad;
        const int32_t scale = d.m_ViewPos.m_nScale;
        const CPoint origin = d.m_ViewPos.m_ptOrigin;
        const BOOL results = d.m_bResults;
        d.m_GridKind = d.m_nCurSect = d.m_ZUV.m_nStrsPerLoad = d.m_ViewPos.m_nScale = 0;
        d.m_ViewPos.m_ptOrigin = CPoint();
        d.m_bResults = FALSE;
        std::vector<uint8_t> bytes = d.SaveDocumentData();
        d.m_GridKind = kind;
        d.m_nCurSect = section;
        d.m_ZUV.m_nStrsPerLoad = records;
        d.m_ViewPos.m_nScale = scale;
        d.m_ViewPos.m_ptOrigin = origin;
        d.m_bResults = results;
        return bytes;
    }

    // Dialog scripts.
    void Ok(UINT dialog, std::function<void(DialogDriver&)> fill = {})
    {
        ui.ExpectDialog(dialog, [fill](DialogDriver& d) {
            if (fill)
                fill(d);
            d.PressOK();
        });
    }
    void Type(const CString& text)
    {
        Ok(IDD_INPUT, [text](DialogDriver& d) { d.Type(IDC_TEXT, text); });
    }
    void Choose(int item)
    {
        Ok(IDD_SELLIST, [item](DialogDriver& d) { d.Select(IDC_LIST, item); });
    }

    // The cases of each menu.
    std::vector<Case> AddCommands();
    std::vector<Case> NodeChangeCommands();
    std::vector<Case> MemberChangeCommands();
    std::vector<Case> ToolCommands();
    std::vector<Case> DesignCommands();
    std::vector<Case> ResultValueCommands();
    std::vector<Case> ViewAndGridCommands();

    // A drag with the left button in the graphic view.
    void Drag(CPoint from, CPoint to)
    {
        CView& view = *frame->GraphicPane();
        ui.Mouse(view, CWnd::MouseAction::LButtonDown, from, MK_LBUTTON);
        ui.Mouse(view, CWnd::MouseAction::Move, to, MK_LBUTTON);
        ui.Mouse(view, CWnd::MouseAction::LButtonUp, to, 0);
    }
    CGridView& Grid() { return *dynamic_cast<CGridView*>(frame->GridPane()); }
    // The grid shows the table and is the active view with the focus, the
    // cell of the record's row and the column selected.
    void InGrid(int kind, int record, int column)
    {
        frame->Target().SetGridKind(kind);
        frame->SetActiveView(&Grid());
        Grid().SetFocus();
        Grid().SetSelection(column, record + 1, column, record + 1);
    }

    TestFolder folder;
    CString sample;
};

// ---- the add menu ----

std::vector<Case> CommandUndoTable::AddCommands()
{
    return {
        {"node", ID_ADD_NODE, {}, [this](CZUV3Doc&) { Ok(IDD_NODE, [](DialogDriver& d) { d.Type(IDC_NODE_X, L"250"); }); }},
        {"cantilever", ID_ADD_CANTILEVER, [](CZUV3Doc& d) { SelectNodes(d, TopNodes(d, 1)); },
         [this](CZUV3Doc&) {
             Ok(IDD_CANTI, [](DialogDriver& d) {
                 d.Type(IDC_CANTI_LENGTH, L"250");
                 d.Click(IDC_CANTI_DIRECTION + 1);
             });
         }},
        {"material", ID_ADD_MATERIAL, {}, [this](CZUV3Doc&) { Ok(IDD_MATE); }},
        {"section", ID_ADD_SECTION, {}, [this](CZUV3Doc&) { Ok(IDD_SECT); }},
        {"springs", ID_ADD_SPRING, [](CZUV3Doc& d) { SelectNodes(d, SupportedNodes(d, 2)); },
         [this](CZUV3Doc&) { Ok(IDD_SPRG, [](DialogDriver& d) { d.Type(kSprgControls[0], L"10"); }); }},
        {"wall", ID_ADD_WALL, [](CZUV3Doc& d) { SelectNodes(d, WallPanel(d)); },
         [this](CZUV3Doc&) { Ok(IDD_WALL, [](DialogDriver& d) { d.Select(IDC_WALL_MATERIAL, 0); }); }},
        {"group", ID_ADD_GROUP, [](CZUV3Doc& d) { SelectNodes(d, TopNodes(d, 2)); },
         [this](CZUV3Doc&) { Ok(IDD_NODEEDIT, [](DialogDriver& d) { d.Click(kGroupTieControls[0]); }); }},
        {"rigid zones at a node", ID_ADD_RIGID_ZONES, [](CZUV3Doc& d) { SelectNodes(d, TopNodes(d, 1)); },
         [this](CZUV3Doc&) { Type(L"12.345"); }},
        {"forced displacements", ID_ADD_FORCED_DISP, [](CZUV3Doc& d) { SelectNodes(d, SupportedNodes(d, 2)); },
         [this](CZUV3Doc&) { Ok(IDD_NDISP, [](DialogDriver& d) { d.Type(kNDispControls[2], L"-0.5"); }); }},
        {"nodal loads", ID_ADD_NODAL_LOAD, [](CZUV3Doc& d) { SelectNodes(d, TopNodes(d, 2)); },
         [this](CZUV3Doc&) {
             Ok(IDD_NLOAD, [](DialogDriver& d) {
                 d.Type(IDC_LOAD_NUMBER, L"4");
                 d.Type(kNLoadControls[2], L"-20");
             });
         }},
        {"member loads", ID_ADD_MEMBER_LOAD, [](CZUV3Doc& d) { SelectMembers(d, Beams(d, 2)); },
         [this](CZUV3Doc&) { Ok(IDD_MLOAD, [](DialogDriver& d) { d.Type(kMLoadParamControls[0], L"-3"); }); }},
        {"temperature loads", ID_ADD_TEMP_LOAD, [](CZUV3Doc& d) { SelectMembers(d, Beams(d, 1)); },
         [this](CZUV3Doc&) { Ok(IDD_TLOAD, [](DialogDriver& d) { d.Type(kTLoadControls[3], L"15"); }); }},
        {"rigid-floor load", ID_ADD_RIGID_FLOOR_LOAD,
         [](CZUV3Doc& d) {
             if (d.GetRecordCount<CGroup>() == 0) {
                 CGroup g(L"2F", CGroup::kRigidFloorBit | 3);
                 for (int n : TopNodes(d, 3))
                     g.AddNode(n);
                 d.AddGroup(g);
             }
         },
         [this](CZUV3Doc&) {
             Ok(IDD_GLOAD, [](DialogDriver& d) {
                 d.Select(IDC_GLOAD_GROUP, 0);
                 d.Type(IDC_GLOAD_PX, L"50");
             });
         }},
        {"floor load", ID_ADD_FLOOR_LOAD, [](CZUV3Doc& d) { SelectNodes(d, FloorPanel(d)); },
         [this](CZUV3Doc&) { Ok(IDD_SLOAD); }},
        {"floor framing", ID_ADD_FLOOR_FRAMING, [](CZUV3Doc& d) { SelectNodes(d, FloorPanel(d)); },
         [this](CZUV3Doc&) { Ok(IDD_SLAB); }},
        {"output load", ID_ADD_OUTPUT_LOAD, {}, {}},
        {"label", ID_ADD_LABEL, {}, {}},
        {"displacement legend", ID_ADD_DISP_LEGEND, {}, {}},
        {"stress legend", ID_ADD_STRESS_LEGEND, {}, {}},
        {"reaction legend", ID_ADD_REACTION_LEGEND, {}, {}},
        {"section list label", ID_ADD_SECTION_LIST_LABEL, {}, {}},
    };
}

} // namespace

namespace {

// ---- the change menu: nodes ----

std::vector<Case> CommandUndoTable::NodeChangeCommands()
{
    // Springs and forced displacements at a supported node, for the
    // commands that change and delete them.
    const auto supports = [](CZUV3Doc& d) {
        const std::vector<int> nodes = SupportedNodes(d, 1);
        ASSERT_FALSE(nodes.empty());
        CSprg spring;
        spring.m_nNode = nodes[0];
        spring.m_dSpringConstant[2] = 100;
        d.AddSprg(spring);
        CNDisp disp;
        disp.m_nNode = nodes[0];
        disp.m_dDisplacement[2] = -0.1;
        d.AddNDisp(disp);
        SelectNodes(d, nodes);
    };
    const auto loaded = [](CZUV3Doc& d) { SelectNodes(d, {LoadedNode(d)}); };
    return {
        {"restraints", ID_CHANGE_RESTRAINT, [](CZUV3Doc& d) { SelectNodes(d, TopNodes(d, 2)); },
         [this](CZUV3Doc&) {
             Ok(IDD_SPRT, [](DialogDriver& d) {
                 d.Click(IDC_SPRT_PATTERN + 2);
                 d.Click(kSprtControls[5]);
             });
         }},
        {"frame number", ID_CHANGE_FRAME_NUMBER, [](CZUV3Doc& d) { SelectNodes(d, TopNodes(d, 2)); },
         [this](CZUV3Doc&) { Type(L"y7"); }},
        {"X coordinate", ID_CHANGE_NODE_X, [](CZUV3Doc& d) { SelectNodes(d, TopNodes(d, 1)); },
         [this](CZUV3Doc&) { Type(L"-123.45"); }},
        {"Y coordinate", ID_CHANGE_NODE_Y, [](CZUV3Doc& d) { SelectNodes(d, TopNodes(d, 1)); },
         [this](CZUV3Doc&) { Type(L"-123.45"); }},
        {"Z coordinate", ID_CHANGE_NODE_Z, [](CZUV3Doc& d) { SelectNodes(d, TopNodes(d, 1)); },
         [this](CZUV3Doc&) { Type(L"1234.5"); }},
        {"move X", ID_MOVE_NODES_X, [](CZUV3Doc& d) { SelectNodes(d, TopNodes(d, 2)); },
         [this](CZUV3Doc&) { Type(L"-0.125"); }},
        {"move Y", ID_MOVE_NODES_Y, [](CZUV3Doc& d) { SelectNodes(d, TopNodes(d, 2)); },
         [this](CZUV3Doc&) { Type(L"33.3"); }},
        {"move Z", ID_MOVE_NODES_Z, [](CZUV3Doc& d) { SelectNodes(d, TopNodes(d, 2)); },
         [this](CZUV3Doc&) { Type(L"12"); }},
        {"floor height", ID_CHANGE_FLOOR_HEIGHT, [](CZUV3Doc& d) { SelectNodes(d, TopNodes(d, 2)); },
         [this](CZUV3Doc&) { Type(L"300"); }},
        {"nodal loads deleted", ID_DELETE_NODAL_LOADS, loaded, {}},
        {"nodal loads changed", ID_CHANGE_NODAL_LOADS, loaded,
         [this](CZUV3Doc& d) {
             const int node = LoadedNode(d);
             const int loads = CountOf<CNLoad>(d, [node](const CNLoad& l) { return l.m_nNode == node; });
             for (int k = 0; k < loads; ++k)
                 Ok(IDD_NLOAD, [](DialogDriver& dlg) { dlg.Type(kNLoadControls[0], L"7.5"); });
         }},
        {"forced displacements deleted", ID_DELETE_FORCED_DISP, supports, {}},
        {"forced displacements changed", ID_CHANGE_FORCED_DISPS, supports,
         [this](CZUV3Doc&) { Ok(IDD_NDISP, [](DialogDriver& d) { d.Type(kNDispControls[0], L"0.2"); }); }},
        {"springs deleted", ID_DELETE_SPRINGS, supports, {}},
        {"springs changed", ID_CHANGE_SPRINGS, supports,
         [this](CZUV3Doc&) { Ok(IDD_SPRG, [](DialogDriver& d) { d.Type(kSprgControls[1], L"7"); }); }},
        {"element dialog of a node", ID_EDIT_ELEMENT, [](CZUV3Doc& d) { SelectNodes(d, TopNodes(d, 1)); },
         [this](CZUV3Doc&) { Ok(IDD_NODE, [](DialogDriver& d) { d.Type(IDC_NODE_X, L"-77"); }); }},
        {"nodes deleted", ID_DELETE_SELECTED, [](CZUV3Doc& d) { SelectNodes(d, TopNodes(d, 2)); }, {}},
    };
}

// ---- the change menu: members, groups and labels ----

std::vector<Case> CommandUndoTable::MemberChangeCommands()
{
    const auto twoBeams = [](CZUV3Doc& d) { SelectMembers(d, Beams(d, 2)); };
    const auto loadedBeam = [](CZUV3Doc& d) { SelectMembers(d, LoadedBeam(d)); };
    return {
        {"section", ID_CHANGE_SECTION, [](CZUV3Doc& d) { SelectMembers(d, Columns(d, 2)); },
         [this](CZUV3Doc& d) { Choose(d.GetRecordCount<CSect>() - 1); }},
        {"end restraints", ID_CHANGE_END_RESTRAINT, twoBeams,
         [this](CZUV3Doc&) { Ok(IDD_MEMBPIN, [](DialogDriver& d) { d.Click(kPinControls[1][2]); }); }},
        {"rigid zones", ID_CHANGE_RIGID_ZONE, twoBeams,
         [this](CZUV3Doc&) {
             Ok(IDD_RIGID, [](DialogDriver& d) {
                 d.SetCheck(kRigidChecks[0], 1);
                 d.Type(kRigidLengths[0], L"30");
             });
         }},
        {"code angle", ID_CHANGE_AXIS_ANGLE, twoBeams, [this](CZUV3Doc&) { Type(L"30"); }},
        {"focus points", ID_CHANGE_FOCUS_POINTS, twoBeams,
         [this](CZUV3Doc&) { Ok(IDD_CHAKU, [](DialogDriver& d) { d.Type(kChakuPositions[0], L"150"); }); }},
        {"stiffness factors", ID_CHANGE_STIFFNESS_FACTOR, twoBeams,
         [this](CZUV3Doc&) { Ok(IDD_MEMBFAI, [](DialogDriver& d) { d.Type(kFaiRatios[4], L"2"); }); }},
        {"member weight", ID_CHANGE_MEMBER_WEIGHT, twoBeams, [this](CZUV3Doc&) { Type(L"2.5"); }},
        {"section shapes", ID_CHANGE_SECTION_SHAPES, twoBeams,
         [this](CZUV3Doc& d) {
             std::set<int> sections;
             for (int m : Beams(d, 2))
                 sections.insert(d.PeekRecord<CMemb>(m)->m_nSection);
             for (size_t k = 0; k < sections.size(); ++k)
                 Ok(IDD_SECT, [](DialogDriver& dlg) { dlg.Type(IDC_SECT_NAME, L"G9"); });
         }},
        {"move X", ID_MOVE_MEMBERS_X, twoBeams, [this](CZUV3Doc&) { Type(L"50"); }},
        {"move Y", ID_MOVE_MEMBERS_Y, twoBeams, [this](CZUV3Doc&) { Type(L"-25"); }},
        {"move Z", ID_MOVE_MEMBERS_Z, twoBeams, [this](CZUV3Doc&) { Type(L"10"); }},
        {"member loads deleted", ID_DELETE_MEMBER_LOADS, loadedBeam, {}},
        {"member loads changed", ID_CHANGE_MEMBER_LOADS, loadedBeam,
         [this](CZUV3Doc& d) {
             const int beam = LoadedBeam(d)[0];
             const int loads = CountOf<CMLoad>(d, [beam](const CMLoad& l) { return l.m_nMember == beam; });
             for (int k = 0; k < loads; ++k)
                 Ok(IDD_MLOAD, [](DialogDriver& dlg) { dlg.Type(kMLoadParamControls[0], L"-7"); });
         }},
        {"element dialog of a member", ID_EDIT_ELEMENT, twoBeams,
         [this](CZUV3Doc&) { Ok(IDD_MEMB, [](DialogDriver& d) { d.Type(kMembRatioControls[0], L"1.5"); }); }},
        {"members deleted", ID_DELETE_SELECTED, twoBeams, {}},
        {"group nodes", ID_CHANGE_GROUP_NODES, {},
         [this](CZUV3Doc&) {
             Choose(0);
             Ok(IDD_NODEEDIT, [](DialogDriver& d) { d.Type(IDC_GROUP_NAME, L"3F"); });
         }},
        {"group deleted", ID_CHANGE_GROUP_DELETE, {},
         [this](CZUV3Doc&) {
             Choose(0);
             boxes.Plan(IDOK);
         }},
        {"label edited", ID_LABEL_EDIT, AddLabel,
         [this](CZUV3Doc&) { Ok(IDD_LABEL, [](DialogDriver& d) { d.Select(IDC_LABEL_HALIGN, 2); }); }},
        {"labels deleted", kLabelDelete, AddLabels, {}},
        {"labels copied", kLabelCopy, AddLabels, {}},
        {"labels minimized", kLabelMinimize, AddLabels, {}},
        {"labels aligned left", kLabelAlignLeft, AddLabels, {}},
        {"labels aligned top", kLabelAlignTop, AddLabels, {}},
        {"labels of one size", kLabelSameSize, AddLabels, {}},
        {"labels deleted with the delete command", ID_DELETE_SELECTED, AddLabels, {}},
    };
}

} // namespace

namespace {

// ---- the tools menu ----

std::vector<Case> CommandUndoTable::ToolCommands()
{
    const auto twoBeams = [](CZUV3Doc& d) { SelectMembers(d, Beams(d, 2)); };
    return {
        {"division", ID_TOOL_DIVIDE_MEMBERS, twoBeams,
         [this](CZUV3Doc&) { Ok(IDD_DIVIDE, [](DialogDriver& d) { d.Type(IDC_DIVIDE_COUNT, L"3"); }); }},
        {"division at positions", ID_TOOL_DIVIDE_MEMBERS, [](CZUV3Doc& d) { SelectMembers(d, Columns(d, 2)); },
         [this](CZUV3Doc&) {
             Ok(IDD_DIVIDE, [](DialogDriver& d) {
                 d.Click(IDC_DIVIDE_POSITIONS_MODE);
                 d.Type(IDC_DIVIDE_POSITIONS, L"100,150");
             });
         }},
        {"nodes joined", ID_TOOL_JOIN_NODES, [](CZUV3Doc& d) { SelectNodes(d, TopNodes(d, 2)); },
         [this](CZUV3Doc&) { Ok(IDD_NODE); }},
        {"member copies with loads", ID_TOOL_COPY_MEMBERS, [](CZUV3Doc& d) { SelectMembers(d, LoadedBeam(d)); },
         [this](CZUV3Doc&) {
             Ok(IDD_COPY, [](DialogDriver& d) {
                 d.Type(kToolXyzControls[1], L"-500");
                 d.SetCheck(IDC_COPY_LOADS, 1);
             });
         }},
        {"node copies with loads and supports", ID_TOOL_COPY_NODES,
         [](CZUV3Doc& d) { SelectNodes(d, {LoadedNode(d), SupportedNodes(d, 1).at(0)}); },
         [this](CZUV3Doc&) {
             Ok(IDD_COPY, [](DialogDriver& d) {
                 d.Type(kToolXyzControls[0], L"300");
                 d.Type(IDC_COPY_COUNT, L"2");
                 d.SetCheck(IDC_COPY_LOADS, 1);
                 d.SetCheck(IDC_COPY_SAME, 1);
             });
         }},
        {"crossing braces joined", ID_TOOL_JOIN_CROSSING,
         [](CZUV3Doc& d) {
             const std::vector<int> wall = WallPanel(d);
             ASSERT_EQ(wall.size(), 4u);
             d.AddMemb(CMemb(wall[0], wall[2], 0, 0.0));
             d.AddMemb(CMemb(wall[1], wall[3], 0, 0.0));
             d.BuildMemberLengthGraph();
             const int n = d.GetRecordCount<CMemb>();
             SelectMembers(d, {n - 2, n - 1});
         },
         {}},
        {"node numbers swapped", ID_TOOL_SWAP_NODES,
         [](CZUV3Doc& d) { SelectNodes(d, {SupportedNodes(d, 1).at(0), TopNodes(d, 1).at(0)}); }, {}},
        {"mirror copies", ID_TOOL_MIRROR_MEMBERS, [](CZUV3Doc& d) { SelectMembers(d, {Columns(d, 1).at(0), LoadedBeam(d).at(0)}); },
         [this](CZUV3Doc&) { Ok(IDD_MIRROR, [](DialogDriver& d) { d.Type(IDC_MIRROR_POSITION, L"-100"); }); }},
        {"rotated copies", ID_TOOL_ROTATE_MEMBERS, twoBeams,
         [this](CZUV3Doc&) { Ok(IDD_ROUT, [](DialogDriver& d) { d.Type(IDC_ROUT_COUNT, L"3"); }); }},
        {"rotation in place", ID_TOOL_ROTATE_MEMBERS,
         [](CZUV3Doc& d) {
             Select(d, TopNodes(d, 1), Beams(d, 2));
         },
         [this](CZUV3Doc&) { Ok(IDD_ROUT, [](DialogDriver& d) { d.Click(IDC_ROUT_KEEP); }); }},
        {"members merged", ID_TOOL_MERGE_MEMBERS,
         [](CZUV3Doc& d) { SelectNodes(d, {DivideAtMiddle(d, LoadedBeam(d).at(0))}); }, {}},
        {"arc", ID_TOOL_ARC_MEMBERS, twoBeams, [this](CZUV3Doc&) { Ok(IDD_ARCH); }},
        {"pins", ID_TOOL_PIN_NODES, [](CZUV3Doc& d) { SelectNodes(d, TopNodes(d, 1)); }, {}},
        {"unused nodes deleted", ID_TOOL_DELETE_UNUSED_NODES,
         [](CZUV3Doc& d) {
             CNode free;
             free.SetCoords(d, 987600, 0, 0);
             d.AddNode(free);
             Select(d, {});
         },
         [this](CZUV3Doc&) { boxes.Plan(IDYES); }},
        {"renumbering", ID_TOOL_RENUMBER_NODES, [](CZUV3Doc& d) { Select(d, {}); }, {}},
        {"data sort", ID_TOOL_SORT_DATA,
         [](CZUV3Doc& d) {
             // Two nodes out of their order, so that the sort has work.
             d.SwapNodeNumbers(SupportedNodes(d, 1).at(0), TopNodes(d, 1).at(0));
             Select(d, {});
         },
         [this](CZUV3Doc&) {
             Ok(IDD_RENUM, [](DialogDriver& d) {
                 d.Click(IDC_RENUM_NODES + 1);
                 d.Click(IDC_RENUM_MEMBERS + 1);
             });
         }},
        {"frame generation on the model", ID_TOOL_GENERATE_FRAME, {},
         [this](CZUV3Doc&) {
             Ok(IDD_AUTOMAKE, [](DialogDriver& d) {
                 d.SetCheck(IDC_AUTO_ERASE, 0);
                 d.Type(kAutoSpanControls[0], L"6*2");
                 d.Type(kAutoSpanControls[1], L"0");
                 d.Type(kAutoSpanControls[2], L"4");
             });
         }},
        {"materials and sections", ID_TOOL_GENERATE_SECTIONS, {},
         [this](CZUV3Doc&) { Ok(IDD_AUTOMAKE2, [](DialogDriver& d) { d.Type(kAuto2SectionControls[1], L"3 4"); }); }},
        {"materials and sections erased in use by force", ID_TOOL_GENERATE_SECTIONS, {},
         [this](CZUV3Doc& d) {
             Ok(IDD_AUTOMAKE2, [](DialogDriver& dlg) {
                 dlg.SetCheck(IDC_AUTO2_ERASE_MATERIALS, 1);
                 dlg.SetCheck(IDC_AUTO2_ERASE_SECTIONS, 1);
                 dlg.Type(kAuto2SectionControls[0], L"1 2");
                 dlg.Type(kAuto2SectionControls[1], L"3 4");
             });
             for (int k = 0; k < d.GetRecordCount<CMate>() + d.GetRecordCount<CSect>(); ++k)
                 boxes.Plan(IDNO);
         }},
        {"self weights", ID_TOOL_MEMBER_WEIGHT, {},
         [this](CZUV3Doc&) {
             Ok(IDD_SELFLOAD);
             Ok(IDD_TEXTVIEWER);
         }},
        {"automatic frame numbers", ID_TOOL_AUTO_FRAME_NUMBERS,
         [](CZUV3Doc& d) {
             d.ForEachRecord<CNode>([](CNode& n, int) { n.m_byFrame[0] = n.m_byFrame[1] = n.m_byFrame[2] = 9; });
         },
         {}},
        {"text import", ID_FILE_IMPORT_TEXT, {},
         [this](CZUV3Doc&) {
             folder.WriteText(L"model.csv", {L"Node", L"1,0,0,0", L"2,3000,0,0", L"Section", L"1,G9", L"Member",
                                             L"1,2,G9"});
             CommandDialogs dialogs = GetCommandDialogs();
             dialogs.askImportFile = [this](CString& path) {
                 path = folder.Path() + L"model.csv";
                 return true;
             };
             SetCommandDialogs(dialogs);
         }},
        {"options", ID_OPTIONS, {},
         [this](CZUV3Doc&) {
             ui.ExpectSheet([](SheetDriver& s) {
                 s.SelectPage(2);
                 s.Type(optionsheet::IDC_SELF_WEIGHT, L"3");
                 s.PressOK();
             });
         }},
        {"page setup", ID_FILE_PAGE_SETUP_ZUV, {},
         [this](CZUV3Doc&) { Ok(pagesetup::IDD_PAGE_SETUP, [](DialogDriver& d) { d.Type(pagesetup::IDC_MARGIN_TOP, L"20"); }); }},
        {"print range cleared", ID_PRINT_RANGE_CLEAR, [](CZUV3Doc& d) { d.m_ViewPos.m_rcPrint = CRect(10, 20, 300, 200); },
         {}},
    };
}

// ---- the design menu ----

std::vector<Case> CommandUndoTable::DesignCommands()
{
    const auto twoBeams = [](CZUV3Doc& d) { SelectMembers(d, Beams(d, 2)); };
    // Two lateral bracing records, the first on two beams (one reversed).
    const auto braced = [](CZUV3Doc& d) {
        CDLenb first, second;
        first.m_nLb[0] = 200000;
        second.m_nLb[1] = 50000;
        d.AddDLenb(first);
        d.AddDLenb(second);
        const std::vector<int> beams = Beams(d, 2);
        ASSERT_EQ(beams.size(), 2u);
        d.PeekRecord<CMemb>(beams[0])->m_nLateralRestraint = 1;
        d.PeekRecord<CMemb>(beams[1])->m_nLateralRestraint = -1;
        SelectMembers(d, beams);
    };
    return {
        {"check group", ID_DESIGN_GROUP_SET, twoBeams, {}},
        {"check group cleared", ID_DESIGN_GROUP_CLEAR,
         [](CZUV3Doc& d) {
             for (int m : Beams(d, 2))
                 d.PeekRecord<CMemb>(m)->m_nDesignGroup = 0;
             SelectMembers(d, Beams(d, 2));
         },
         {}},
        {"face positions", ID_DESIGN_FACES, [](CZUV3Doc& d) { Select(d, {}); },
         [this](CZUV3Doc&) { Ok(IDD_SELECT, [](DialogDriver& d) { d.Click(IDC_SELECT_ALL); }); }},
        {"beam splices", ID_DESIGN_SPLICES, twoBeams,
         [this](CZUV3Doc&) {
             Ok(IDD_JOINT, [](DialogDriver& d) {
                 d.SetCheck(IDC_JOINT_START_ON, 1);
                 d.Type(IDC_JOINT_START, L"100");
             });
         }},
        {"lateral bracing added", ID_BRACING_NEW, twoBeams,
         [this](CZUV3Doc&) { Ok(IDD_DLENB, [](DialogDriver& d) { d.Type(kDLenbControls[0], L"200"); }); }},
        {"lateral bracing number", ID_BRACING_NUMBER, braced, [this](CZUV3Doc&) { Choose(1); }},
        {"lateral bracing spacing", ID_BRACING_SPACING, braced,
         [this](CZUV3Doc&) { Ok(IDD_DLENB, [](DialogDriver& d) { d.Type(kDLenbControls[0], L"250"); }); }},
        {"lateral bracing cleared", ID_BRACING_CLEAR, braced, {}},
        {"lateral bracing reversed", ID_BRACING_REVERSE, braced, {}},
        {"buckling factors computed", ID_BUCKLING_AUTO, [](CZUV3Doc& d) { Select(d, {}); },
         [this](CZUV3Doc&) {
             Ok(IDD_SELECT, [](DialogDriver& d) { d.Click(IDC_SELECT_ALL); });
             Ok(IDD_TEXTVIEWER);
         }},
        {"buckling factors typed", ID_BUCKLING_INPUT, [](CZUV3Doc& d) { SelectMembers(d, Columns(d, 2)); },
         [this](CZUV3Doc&) {
             Ok(IDD_JOINT, [](DialogDriver& d) {
                 d.SetCheck(IDC_JOINT_END_ON, 1);
                 d.Type(IDC_JOINT_END, L"1.5");
             });
         }},
    };
}

// ---- the values of the results shown and hidden ----

std::vector<Case> CommandUndoTable::ResultValueCommands()
{
    // After the calculation, top nodes and beams selected with their values
    // shown (or hidden), for the command that hides (or shows) them.
    const auto calculated = [this](bool shown) {
        return [this, shown](CZUV3Doc& d) {
            ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_CALC_STRESS));
            ASSERT_TRUE(d.m_bResults);
            Select(d, TopNodes(d, 2), Beams(d, 2));
            for (int n : TopNodes(d, 2))
                d.PeekRecord<CNode>(n)->m_nState = shown ? 7 : 1;
            for (int m : Beams(d, 2))
                d.PeekRecord<CMemb>(m)->m_nFlags = shown ? CMemb::kDefaultFlags : 1;
        };
    };
    return {
        {"node displacements shown", ID_SHOW_NODE_DISP, calculated(false), {}},
        {"node displacements hidden", ID_HIDE_NODE_DISP, calculated(true), {}},
        {"reactions shown", ID_SHOW_REACTION, calculated(false), {}},
        {"reactions hidden", ID_HIDE_REACTION, calculated(true), {}},
        {"member stresses shown", ID_SHOW_MEMBER_STRESS, calculated(false), {}},
        {"member stresses hidden", ID_HIDE_MEMBER_STRESS, calculated(true), {}},
    };
}

} // namespace

// ---- the print range, the label font and the grid ----

std::vector<Case> CommandUndoTable::ViewAndGridCommands()
{
    const auto withRange = [](CZUV3Doc& d) { d.m_ViewPos.m_rcPrint = CRect(100, 60, 300, 200); };
    return {
        {"print range set", ID_PRINT_RANGE_SET, {}, {},
         [this](CZUV3Doc&) { Drag(CPoint(50, 40), CPoint(250, 160)); }},
        {"print range changed", ID_PRINT_RANGE_CHANGE, withRange, {},
         [this](CZUV3Doc&) { Drag(CPoint(302, 202), CPoint(352, 232)); }},
        {"print range common to every view", kPrintRangeCommon,
         [](CZUV3Doc& d) {
             d.AddViewPos(L"A");
             d.AddViewPos(L"B");
         },
         {}, [this](CZUV3Doc&) { Drag(CPoint(300, 200), CPoint(100, 60)); }},
        {"label font", ID_LABEL_FONT, AddLabels,
         [](CZUV3Doc&) {
             SetFontDialogHandler([](FontDialogRequest& r) {
                 r.font.lfHeight = -40;
                 r.color = 0x0000FF;
                 r.pointSize = 300;
                 return true;
             });
         }},
        {"cells pasted into the node table", ID_EDIT_PASTE,
         [this](CZUV3Doc&) {
             InGrid(CZUV3Doc::kGridNodes, 0, CNode::kColX);
             ASSERT_TRUE(CopyTextToClipboard(L"123\t456\r\n789\t12\r\n"));
         },
         {}},
        {"a cell of the grid edited in place", ID_GRID_DATA_CHANGE,
         [this](CZUV3Doc&) { InGrid(CZUV3Doc::kGridNodes, 1, CNode::kColX); }, {},
         [this](CZUV3Doc&) {
             Grid().EditBox().UserTyped(L"-77");
             ui.PressKey(VK_RETURN);
         }},
    };
}

// The commands of the menu that change no model data: files, printing,
// views and display settings, selections, reports and calculations, and
// the settings kept outside the undo history (the data title, the standard
// section, the design conditions, the frame names, the cases of the
// eccentricity calculation).
const std::set<UINT> kNoModelChange = {
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_IMPORT_ZU2, ID_FILE_REPORT,
    ID_FILE_STRESS_TABLE, ID_FILE_DXF, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP,
    ID_FILE_MRU_FIRST, ID_APP_EXIT, ID_EDIT_UNDO, ID_EDIT_REDO, ID_EDIT_CUT, ID_EDIT_COPY,
    ID_SELECT_ALL_MEMBERS, ID_CLEAR_MEMBER_SELECTION, ID_SELECT_INVERT, ID_SELECT_HORIZONTAL, ID_SELECT_X_MEMBERS,
    ID_SELECT_Y_MEMBERS, ID_SELECT_VERTICAL, ID_SELECT_DIAGONAL, ID_SELECT_BY_SECTION,
    ID_CHANGE_TITLE, ID_CHANGE_STANDARD_SECTION, ID_CALC_STRESS, ID_CALC_DATA_CHECK, ID_CALC_MAX_STRESS,
    ID_DESIGN_CHECK, ID_CONDITIONS_RC_COLUMN, ID_CONDITIONS_RC_BEAM, ID_CONDITIONS_STEEL_COLUMN,
    ID_CONDITIONS_STEEL_BEAM, ID_CONDITIONS_STEEL_BRACE, ID_FRAME_NAMES, ID_CALC_EIGEN, ID_CALC_ECCENTRICITY,
    ID_CALC_NODE_WEIGHTS, ID_TOOL_SEISMIC_LOADS, ID_HELP_FINDER, ID_FRAME_INFO, ID_HELP_README, ID_APP_ABOUT,
};

// Every command of the view menu is a view or display setting.
bool InViewMenu(const MenuSnapshot::Item& item, const std::string& path) { return path.rfind("/表示", 0) == 0 && item.id != 0; }

namespace {

TEST_F(CommandUndoTable, EveryMenuCommandThatChangesTheModelIsInTheTable)
{
    std::set<UINT> table;
    for (auto cases : {AddCommands(), NodeChangeCommands(), MemberChangeCommands(), ToolCommands(),
                       DesignCommands(), ResultValueCommands(), ViewAndGridCommands()})
        for (const Case& c : cases)
            table.insert(c.command);
    std::function<void(const std::vector<MenuSnapshot::Item>&, const std::string&)> walk =
        [&](const std::vector<MenuSnapshot::Item>& items, const std::string& path) {
            for (const MenuSnapshot::Item& item : items) {
                const std::string name = path + "/" + item.text.ToUtf8();
                if (!item.items.empty())
                    walk(item.items, name);
                else if (item.id != 0 && !table.count(item.id) && !kNoModelChange.count(item.id) &&
                         !(item.id >= ID_FILE_MRU_FIRST && item.id < ID_FILE_MRU_FIRST + 16) &&
                         !InViewMenu(item, name))
                    ADD_FAILURE() << item.id << " " << name << ": neither in the undo table nor without model change";
            }
        };
    walk(SnapshotMenu(*frame->GetMenu()).items, "");
}

TEST_F(CommandUndoTable, AddCommands)
{
    Run(AddCommands());
}

TEST_F(CommandUndoTable, NodeChangeCommands)
{
    Run(NodeChangeCommands());
}

TEST_F(CommandUndoTable, MemberChangeCommands)
{
    Run(MemberChangeCommands());
}

TEST_F(CommandUndoTable, ToolCommands)
{
    Run(ToolCommands());
}

TEST_F(CommandUndoTable, DesignCommands)
{
    Run(DesignCommands());
}

TEST_F(CommandUndoTable, ResultValueCommands)
{
    Run(ResultValueCommands());
}

TEST_F(CommandUndoTable, ViewAndGridCommands)
{
    Run(ViewAndGridCommands());
}

} // namespace
