// Every command of the menu that changes the model, run on the bundled
// sample through the menu as the user runs it (the program started
// headless, its real dialogs answered by scripts): one undo level, and Undo
// and Redo from the menu give back the saved bytes before and after it.
// The selections are picked from what the model has (columns, beams, a
// floor panel, loaded members), so that a richer sample serves as well.
#include "tests/zuv3/ui/UiFixture.h"

#include "framework/ui/Clipboard.h"
#include "framework/ui/CommonDialogs.h"
#include "tests/zuv_ui/MenuCommandUndo.h"
#include "tests/zuv_ui/OutputLoadTreeUndo.h"
#include "tests/support/ModelPicks.h"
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

// ---- what the model has ----

struct SpaceForm {
    using Doc = CZUV3Doc;
    using Node = CNode;
    using Memb = CMemb;
    using MLoad = CMLoad;
    using NLoad = CNLoad;
    using Wall = CWall;
    using Comb = CComb;
    static int NodeI(const CMemb& m) { return m.m_nNodeI; }
    static int NodeJ(const CMemb& m) { return m.m_nNodeJ; }
    static int Height(const CNode& n) { return n.m_nZ; }
    // Only X and Y are compared, so a node and the node straight above it share a plan even though
    // their Z values differ.
    static bool SamePlan(const CNode& a, const CNode& b) { return a.m_nX == b.m_nX && a.m_nY == b.m_nY; }
    // Any non-zero restraint value counts as supported, whichever restraint bits are set.
    static bool Supported(const CNode& n) { return n.m_nRestraint != 0; }
    // Two overloads, one for nodal loads and one for member loads, so the picks can read the case
    // of either kind through the same name.
    static int LoadCase(const CNLoad& l) { return l.m_nLoadCase; }
    static int LoadCase(const CMLoad& l) { return l.m_nLoadCase; }
    // Builds a uniform member load on the given beam in the given load case and adds it to the
    // document.
    static void AddBeamLoad(CZUV3Doc& d, int beam, int loadCase)
    {
        CMLoad load(d, beam, loadCase, CMLoad::kUniform);
        // Six parameters, of which only the first is non-zero.
        const double w[6] = {-10, 0, 0, 0, 0, 0};
        load.SetParameters(w);
        d.AddMLoad(load);
    }
};
using Picks = ModelPicks<SpaceForm>;

// Returns the index of a node at exactly these integer coordinates, or -1 when there is none.
int NodeAt(CZUV3Doc& d, int x, int y, int z)
{
    const std::vector<int> found =
        Picks::Where<CNode>(d, 1, [&](const CNode& n) { return n.m_nX == x && n.m_nY == y && n.m_nZ == z; });
    // A miss gives -1 rather than an index, and Joined rejects that value before it asks for a
    // member.
    return found.empty() ? -1 : found[0];
}

// True only when both indices are non-negative and some member joins the two nodes. For example,
// Joined(d, 3, -1) returns false without searching, which covers a corner that NodeAt did not
// find.
bool Joined(CZUV3Doc& d, int a, int b) { return a >= 0 && b >= 0 && d.FindMembByNodes(a, b) != nullptr; }

// The corners of the first floor panel: a beam along X above the lowest
// level, the parallel beam of the same frame length along Y and the two
// beams between them.
std::vector<int> FloorPanel(CZUV3Doc& d)
{
    // ForEachRecord cannot stop early, so once a panel is found, each later callback returns at
    // once on the !panel.empty() test. As a result the first panel found is kept.
    std::vector<int> panel;
    d.ForEachRecord<CMemb>([&](CMemb& m, int) {
        // Only horizontal members can be the panel's first edge.
        if (!panel.empty() || !Picks::IsHorizontal(d, m))
            return;
        // References into the node records, so the corners are compared without being copied.
        const CNode &a = Picks::NodeOf(d, m.m_nNodeI), &b = Picks::NodeOf(d, m.m_nNodeJ);
        if (a.m_nY != b.m_nY || a.m_nRestraint != 0)
            return;
        d.ForEachRecord<CNode>([&](CNode& c, int k) {
            if (!panel.empty() || c.m_nX != a.m_nX || c.m_nZ != a.m_nZ || c.m_nY == a.m_nY)
                return;
            // e is the fourth corner: the J end's X and Z with c's Y.
            const int e = NodeAt(d, b.m_nX, c.m_nY, b.m_nZ);
            // All three other edges must be members. The order I, J, e, k runs around the panel;
            // for example, with a at (0,0), b at (600,0), e at (600,500) and c at (0,500), the
            // corners are listed in that order.
            if (Joined(d, m.m_nNodeI, k) && Joined(d, m.m_nNodeJ, e) && Joined(d, k, e))
                panel = {m.m_nNodeI, m.m_nNodeJ, e, k};
        });
    });
    // Empty when no panel matches; the floor cases then select no nodes.
    return panel;
}

// Checks every model-changing menu command for a single undo level that restores the saved bytes,
// with the program running on a private copy of the sample.
class CommandUndoTable : public Zuv3ProgramTest {
protected:
    void SetUp() override
    {
        // The sample is copied into the test's folder, so commands and saves change only the copy,
        // never the bundled file.
        Zuv3ProgramTest::SetUp();
        sample = folder.Path() + L"Sample3.zu3";
        CFile::ReplaceWithCopy(sample, ResourceFolder() + L"samples/Sample3.zu3");
        Start();
        // Turned off after Start, on the document that Start opened.
        doc->m_bBackup = FALSE;
    }

    // Hands the checks three callbacks: one that reopens the sample between cases, one that takes
    // the byte snapshot, and one that runs after each step.
    MenuCommandProgram<CZUV3Doc> Program()
    {
        return {
            ui, *frame, *doc,
            [this] {
                // The flag is cleared before reopening, so the current document's changes do not
                // stand in the way of loading the file again.
                doc->SetModifiedFlag(FALSE);
                // Reloading the copy from disk restores the model a case has changed, so each case
                // starts from the same data.
                ASSERT_TRUE(app->GetDocTarget()->OpenDocumentFile(sample));
                // The graphic view is made active and the pick mode is reset on each reopen, so a
                // case that changed either does not carry it into the next.
                frame->SetActiveView(frame->GraphicPane());
                doc->m_nPickMode = 1;
                // Removes any font dialog handler a case installed.
                SetFontDialogHandler(nullptr);
            },
            [this] { return Bytes(); },
            [this] {
                // Pumping the queued messages and then painting makes the view draw the changed
                // model after each step, so drawing on the state left by the step is also
                // exercised.
                ui.Pump();
                ui.Paint(*frame->GraphicPane());
                // Optional checks, turned on only by the tests that watch the section box or the
                // output load tree; an empty string means no mismatch.
                if (watchSectionBox)
                    EXPECT_EQ(SectionBoxMismatch<CSect>(frame->Combo(ID_COMBO_SECTION), *doc), "");
                if (watchOutputLoadTree)
                    EXPECT_EQ(OutputLoadTreeMismatch<CComb>(dynamic_cast<CTableTree&>(*frame->TreePane()), *doc), "");
            }};
    }
    // The program is built once and shared by all the cases of the list.
    void Run(const std::vector<Case>& cases)
    {
        const MenuCommandProgram<CZUV3Doc> program = Program();
        for (const Case& c : cases) {
            CheckMenuCommandUndo(program, c);
            // Errors the dialog driver recorded for one case are cleared, so they are not reported
            // again under the next case.
            ui.ClearDriverErrors();
        }
    }

    // The saved document without the view states that follow the commands
    // (the current table, the standard section, the scale and origin of the
    // view fitted to a changed model) and without the results, which every
    // undo discards.
    std::vector<uint8_t> Bytes()
    {
        // Saves the document with the listed view and result fields zeroed, then puts them back,
        // so two snapshots differ only in model data.
        CZUV3Doc& d = *doc;
        // The current values are kept so the running program gets back exactly what it had.
        const int32_t kind = d.m_GridKind, section = d.m_nCurSect, records = d.m_ZUV.m_nStrsPerLoad;
        const int32_t scale = d.m_ViewPos.m_nScale;
        const CPoint origin = d.m_ViewPos.m_ptOrigin;
        const BOOL results = d.m_bResults;
        // A chained assignment sets all four fields to 0.
        d.m_GridKind = d.m_nCurSect = d.m_ZUV.m_nStrsPerLoad = d.m_ViewPos.m_nScale = 0;
        d.m_ViewPos.m_ptOrigin = CPoint();
        d.m_bResults = FALSE;
        // The snapshot is taken only while the fields are zeroed.
        std::vector<uint8_t> bytes = d.SaveDocumentData();
        // Restored after the save, so the program's view and results stay as the step left them.
        d.m_GridKind = kind;
        d.m_nCurSect = section;
        d.m_ZUV.m_nStrsPerLoad = records;
        d.m_ViewPos.m_nScale = scale;
        d.m_ViewPos.m_ptOrigin = origin;
        d.m_bResults = results;
        return bytes;
    }

    // Dialog scripts.
    void Ok(UINT dialog, std::function<void(DialogDriver&)> fill = {}) { ScriptOk(ui, dialog, std::move(fill)); }
    // Scripts the text input dialog: the given text is typed into its single field and the dialog
    // is confirmed with OK.
    void Type(const CString& text)
    {
        Ok(IDD_INPUT, [text](DialogDriver& d) { d.Type(IDC_TEXT, text); });
    }
    // Scripts the selection list: the item at the given zero-based index is selected and the list
    // is confirmed with OK.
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
    // Cases for the node grid, editing the X column with the node dialog that opens from the grid.
    std::vector<Case> GridCommands() { return GridCases<CZUV3Doc>(ui, *frame, CZUV3Doc::kGridNodes, CNode::kColX, IDD_NODE, IDC_NODE_X); }
    std::vector<Case> SectionTableCommands();
    // Cases for the graphic view, using the label dialog and its horizontal alignment control.
    std::vector<Case> GraphicViewCommands()
    {
        return GraphicViewCases<Picks>(ui, *frame->GraphicPane(), IDD_LABEL, IDC_LABEL_HALIGN);
    }


    TestFolder folder;
    // The path of the private copy that the reset callback reopens.
    CString sample;
    // Whether the section box must list the document's sections after every
    // step of a case.
    bool watchSectionBox = false;
    // Whether the tree must list the output load cases and show which
    // tables hold rows after every step of a case.
    bool watchOutputLoadTree = false;
};

// ---- the add menu ----

std::vector<Case> CommandUndoTable::AddCommands()
{
    // Each case lists a name, a command, an optional step that prepares the model and the
    // selection, and an optional script that answers the dialogs the command opens; {} leaves
    // either step out.
    return {
        {"node", ID_ADD_NODE, {}, [this](CZUV3Doc&) { Ok(IDD_NODE, [](DialogDriver& d) { d.Type(IDC_NODE_X, L"250"); }); }},
        {"cantilever", ID_ADD_CANTILEVER, [](CZUV3Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 1)); },
         [this](CZUV3Doc&) {
             // The length is typed, then the button at IDC_CANTI_DIRECTION + 1 is clicked, which
             // is the second button of the direction group.
             Ok(IDD_CANTI, [](DialogDriver& d) {
                 d.Type(IDC_CANTI_LENGTH, L"250");
                 d.Click(IDC_CANTI_DIRECTION + 1);
             });
         }},
        {"material", ID_ADD_MATERIAL, {}, [this](CZUV3Doc&) { Ok(IDD_MATE); }},
        {"section", ID_ADD_SECTION, {}, [this](CZUV3Doc&) { Ok(IDD_SECT); }},
        {"springs", ID_ADD_SPRING, [](CZUV3Doc& d) { Picks::SelectNodes(d, Picks::SupportedNodes(d, 2)); },
         [this](CZUV3Doc&) { Ok(IDD_SPRG, [](DialogDriver& d) { d.Type(kSprgControls[0], L"10"); }); }},
        {"wall", ID_ADD_WALL, [](CZUV3Doc& d) { Picks::SelectNodes(d, Picks::Bay(d)); },
         [this](CZUV3Doc&) { Ok(IDD_WALL, [](DialogDriver& d) { d.Select(IDC_WALL_MATERIAL, 0); }); }},
        {"group", ID_ADD_GROUP, [](CZUV3Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 2)); },
         [this](CZUV3Doc&) { Ok(IDD_NODEEDIT, [](DialogDriver& d) { d.Click(kGroupTieControls[0]); }); }},
        {"rigid zones at a node", ID_ADD_RIGID_ZONES, [](CZUV3Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 1)); },
         [this](CZUV3Doc&) { Type(L"12.345"); }},
        {"forced displacements", ID_ADD_FORCED_DISP, [](CZUV3Doc& d) { Picks::SelectNodes(d, Picks::SupportedNodes(d, 2)); },
         [this](CZUV3Doc&) { Ok(IDD_NDISP, [](DialogDriver& d) { d.Type(kNDispControls[2], L"-0.5"); }); }},
        {"nodal loads", ID_ADD_NODAL_LOAD, [](CZUV3Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 2)); },
         [this](CZUV3Doc&) {
             // The load case number 4 is typed into the nodal load dialog along with the load.
             Ok(IDD_NLOAD, [](DialogDriver& d) {
                 // The load is set in load case 4.
                 d.Type(IDC_LOAD_NUMBER, L"4");
                 d.Type(kNLoadControls[2], L"-20");
             });
         }},
        {"member loads", ID_ADD_MEMBER_LOAD, [](CZUV3Doc& d) { Picks::SelectMembers(d, Picks::Beams(d, 2)); },
         [this](CZUV3Doc&) { Ok(IDD_MLOAD, [](DialogDriver& d) { d.Type(kMLoadParamControls[0], L"-3"); }); }},
        {"temperature loads", ID_ADD_TEMP_LOAD, [](CZUV3Doc& d) { Picks::SelectMembers(d, Picks::Beams(d, 1)); },
         [this](CZUV3Doc&) { Ok(IDD_TLOAD, [](DialogDriver& d) { d.Type(kTLoadControls[3], L"15"); }); }},
        {"rigid-floor load", ID_ADD_RIGID_FLOOR_LOAD,
         [](CZUV3Doc& d) {
             // A group is added only when the sample has none, so the rigid-floor load dialog
             // always has a group to pick at index 0.
             if (d.GetRecordCount<CGroup>() == 0) {
                 // The group's flags combine the rigid-floor bit with 3.
                 CGroup g(L"2F", CGroup::kRigidFloorBit | 3);
                 for (int n : Picks::TopNodes(d, 3))
                     g.AddNode(n);
                 // Added directly to the document before the command runs, so the group is part of
                 // the state the undo must restore.
                 d.AddGroup(g);
             }
         },
         [this](CZUV3Doc&) {
             // The first group is picked and a value is typed into the Px field.
             Ok(IDD_GLOAD, [](DialogDriver& d) {
                 d.Select(IDC_GLOAD_GROUP, 0);
                 d.Type(IDC_GLOAD_PX, L"50");
             });
         }},
        {"floor load", ID_ADD_FLOOR_LOAD, [](CZUV3Doc& d) { Picks::SelectNodes(d, FloorPanel(d)); },
         [this](CZUV3Doc&) { Ok(IDD_SLOAD); }},
        {"floor framing", ID_ADD_FLOOR_FRAMING, [](CZUV3Doc& d) { Picks::SelectNodes(d, FloorPanel(d)); },
         [this](CZUV3Doc&) { Ok(IDD_SLAB); }},
    };
}


// ---- the change menu: nodes ----

std::vector<Case> CommandUndoTable::NodeChangeCommands()
{
    // Springs and forced displacements at a supported node, for the
    // commands that change and delete them.
    const auto supports = [](CZUV3Doc& d) {
        // One supported node gets both a spring and a forced displacement, so each change or
        // delete command has a record to act on.
        const std::vector<int> nodes = Picks::SupportedNodes(d, 1);
        // Inside the lambda, a failed assert returns only from this preparing step.
        ASSERT_FALSE(nodes.empty());
        CSprg spring;
        spring.m_nNode = nodes[0];
        // Only the third spring constant is set.
        spring.m_dSpringConstant[2] = 100;
        d.AddSprg(spring);
        CNDisp disp;
        disp.m_nNode = nodes[0];
        // Only the third displacement is set.
        disp.m_dDisplacement[2] = -0.1;
        d.AddNDisp(disp);
        // The node is selected so the support commands act on it.
        Picks::SelectNodes(d, nodes);
    };
    // Selects only the node that LoadedNode returns.
    const auto loaded = [](CZUV3Doc& d) { Picks::SelectNodes(d, {Picks::LoadedNode(d)}); };
    return {
        {"restraints", ID_CHANGE_RESTRAINT, [](CZUV3Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 2)); },
         [this](CZUV3Doc&) {
             // The third button of the pattern group is clicked, then the sixth restraint control.
             Ok(IDD_SPRT, [](DialogDriver& d) {
                 d.Click(IDC_SPRT_PATTERN + 2);
                 d.Click(kSprtControls[5]);
             });
         }},
        {"frame number", ID_CHANGE_FRAME_NUMBER, [](CZUV3Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 2)); },
         [this](CZUV3Doc&) { Type(L"y7"); }},
        {"X coordinate", ID_CHANGE_NODE_X, [](CZUV3Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 1)); },
         [this](CZUV3Doc&) { Type(L"-123.45"); }},
        {"Y coordinate", ID_CHANGE_NODE_Y, [](CZUV3Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 1)); },
         [this](CZUV3Doc&) { Type(L"-123.45"); }},
        {"Z coordinate", ID_CHANGE_NODE_Z, [](CZUV3Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 1)); },
         [this](CZUV3Doc&) { Type(L"1234.5"); }},
        {"move X", ID_MOVE_NODES_X, [](CZUV3Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 2)); },
         [this](CZUV3Doc&) { Type(L"-0.125"); }},
        {"move Y", ID_MOVE_NODES_Y, [](CZUV3Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 2)); },
         [this](CZUV3Doc&) { Type(L"33.3"); }},
        {"move Z", ID_MOVE_NODES_Z, [](CZUV3Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 2)); },
         [this](CZUV3Doc&) { Type(L"12"); }},
        {"floor height", ID_CHANGE_FLOOR_HEIGHT, [](CZUV3Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 2)); },
         [this](CZUV3Doc&) { Type(L"300"); }},
        {"nodal loads deleted", ID_DELETE_NODAL_LOADS, loaded, {}},
        {"nodal loads changed", ID_CHANGE_NODAL_LOADS, loaded,
         [this](CZUV3Doc& d) {
             // One nodal load dialog answer is queued for each load that ShownNodalLoads counts at
             // the loaded node. For example, with 2 loads, 2 answers are queued, each typing 7.5.
             const int loads = Picks::ShownNodalLoads(d, Picks::LoadedNode(d));
             for (int k = 0; k < loads; ++k)
                 Ok(IDD_NLOAD, [](DialogDriver& dlg) { dlg.Type(kNLoadControls[0], L"7.5"); });
         }},
        {"forced displacements deleted", ID_DELETE_FORCED_DISP, supports, {}},
        {"forced displacements changed", ID_CHANGE_FORCED_DISPS, supports,
         [this](CZUV3Doc&) { Ok(IDD_NDISP, [](DialogDriver& d) { d.Type(kNDispControls[0], L"0.2"); }); }},
        {"springs deleted", ID_DELETE_SPRINGS, supports, {}},
        {"springs changed", ID_CHANGE_SPRINGS, supports,
         [this](CZUV3Doc&) { Ok(IDD_SPRG, [](DialogDriver& d) { d.Type(kSprgControls[1], L"7"); }); }},
        {"element dialog of a node", ID_EDIT_ELEMENT, [](CZUV3Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 1)); },
         [this](CZUV3Doc&) { Ok(IDD_NODE, [](DialogDriver& d) { d.Type(IDC_NODE_X, L"-77"); }); }},
        {"nodes deleted", ID_DELETE_SELECTED, [](CZUV3Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 2)); }, {}},
    };
}

// ---- the change menu: members, groups and labels ----

std::vector<Case> CommandUndoTable::MemberChangeCommands()
{
    // Shared preparing steps: two beams selected, or a beam made loaded and selected.
    const auto twoBeams = [](CZUV3Doc& d) { Picks::SelectMembers(d, Picks::Beams(d, 2)); };
    const auto loadedBeam = [](CZUV3Doc& d) { Picks::SelectMembers(d, Picks::MakeLoadedBeam(d)); };
    // The section case picks the list's last item, at index count minus 1; for example, with 5
    // sections it picks item 4.
    return {
        {"section", ID_CHANGE_SECTION, [](CZUV3Doc& d) { Picks::SelectMembers(d, Picks::Columns(d, 2)); },
         [this](CZUV3Doc& d) { Choose(d.GetRecordCount<CSect>() - 1); }},
        {"end restraints", ID_CHANGE_END_RESTRAINT, twoBeams,
         [this](CZUV3Doc&) { Ok(IDD_MEMBPIN, [](DialogDriver& d) { d.Click(kPinControls[1][2]); }); }},
        {"rigid zones", ID_CHANGE_RIGID_ZONE, twoBeams,
         [this](CZUV3Doc&) {
             // The first rigid zone check box is turned on before its length is typed, 30.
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
             // The set drops repeated sections, giving one section dialog per distinct section of
             // the two beams; two beams with the same section get a single answer.
             std::set<int> sections;
             for (int m : Picks::Beams(d, 2))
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
             // The beam's load count is read when the script runs; an empty pick stops the script.
             const std::vector<int> beam = Picks::LoadedBeam(d);
             ASSERT_FALSE(beam.empty());
             // One member load dialog answer is queued per counted load.
             const int loads = Picks::ShownMemberLoads(d, beam[0]);
             for (int k = 0; k < loads; ++k)
                 Ok(IDD_MLOAD, [](DialogDriver& dlg) { dlg.Type(kMLoadParamControls[0], L"-7"); });
         }},
        {"element dialog of a member", ID_EDIT_ELEMENT, twoBeams,
         [this](CZUV3Doc&) { Ok(IDD_MEMB, [](DialogDriver& d) { d.Type(kMembRatioControls[0], L"1.5"); }); }},
        {"members deleted", ID_DELETE_SELECTED, twoBeams, {}},
        {"group nodes", ID_CHANGE_GROUP_NODES, {},
         [this](CZUV3Doc&) {
             // The first group is chosen from the list, then renamed 3F in the node edit dialog.
             Choose(0);
             Ok(IDD_NODEEDIT, [](DialogDriver& d) { d.Type(IDC_GROUP_NAME, L"3F"); });
         }},
        {"group deleted", ID_CHANGE_GROUP_DELETE, {},
         [this](CZUV3Doc&) {
             // After the first group is chosen, IDOK is planned as the answer to a message box.
             Choose(0);
             boxes.Plan(IDOK);
         }},
    };
}


// ---- the tools menu ----

std::vector<Case> CommandUndoTable::ToolCommands()
{
    // Two beams selected, shared by several tool cases.
    const auto twoBeams = [](CZUV3Doc& d) { Picks::SelectMembers(d, Picks::Beams(d, 2)); };
    return {
        {"division", ID_TOOL_DIVIDE_MEMBERS, twoBeams,
         [this](CZUV3Doc&) { Ok(IDD_DIVIDE, [](DialogDriver& d) { d.Type(IDC_DIVIDE_COUNT, L"3"); }); }},
        {"division at positions", ID_TOOL_DIVIDE_MEMBERS, [](CZUV3Doc& d) { Picks::SelectMembers(d, Picks::Columns(d, 2)); },
         [this](CZUV3Doc&) {
             // Switching to the positions mode comes before the positions are typed, 100 and 150.
             Ok(IDD_DIVIDE, [](DialogDriver& d) {
                 d.Click(IDC_DIVIDE_POSITIONS_MODE);
                 d.Type(IDC_DIVIDE_POSITIONS, L"100,150");
             });
         }},
        {"nodes joined", ID_TOOL_JOIN_NODES, [](CZUV3Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 2)); },
         [this](CZUV3Doc&) { Ok(IDD_NODE); }},
        {"member copies with loads", ID_TOOL_COPY_MEMBERS, [](CZUV3Doc& d) { Picks::SelectMembers(d, Picks::MakeLoadedBeam(d)); },
         [this](CZUV3Doc&) {
             // The copy is offset through the second XYZ control, and the loads are copied with
             // the members.
             Ok(IDD_COPY, [](DialogDriver& d) {
                 d.Type(kToolXyzControls[1], L"-500");
                 d.SetCheck(IDC_COPY_LOADS, 1);
             });
         }},
        {"node copies with loads and supports", ID_TOOL_COPY_NODES,
         [](CZUV3Doc& d) { Picks::SelectNodes(d, {Picks::LoadedNode(d), Picks::SupportedNodes(d, 1).at(0)}); },
         [this](CZUV3Doc&) {
             // Two copies are made, offset along the first XYZ control, with both the loads and
             // the same-node option checked.
             Ok(IDD_COPY, [](DialogDriver& d) {
                 d.Type(kToolXyzControls[0], L"300");
                 d.Type(IDC_COPY_COUNT, L"2");
                 d.SetCheck(IDC_COPY_LOADS, 1);
                 d.SetCheck(IDC_COPY_SAME, 1);
             });
         }},
        {"crossing braces joined", ID_TOOL_JOIN_CROSSING,
         [](CZUV3Doc& d) {
             // The bay must have four corners; the case stops otherwise.
             const std::vector<int> wall = Picks::Bay(d);
             ASSERT_EQ(wall.size(), 4u);
             // Members are added between corners 0 and 2 and between corners 1 and 3, the two
             // diagonals of the bay, so they cross.
             d.AddMemb(CMemb(wall[0], wall[2], 0, 0.0));
             d.AddMemb(CMemb(wall[1], wall[3], 0, 0.0));
             // The length graph is rebuilt after members are added straight to the records.
             d.BuildMemberLengthGraph();
             // The two members just added are taken as the last two records, at indices n - 2 and
             // n - 1.
             const int n = d.GetRecordCount<CMemb>();
             Picks::SelectMembers(d, {n - 2, n - 1});
         },
         {}},
        {"node numbers swapped", ID_TOOL_SWAP_NODES,
         [](CZUV3Doc& d) { Picks::SelectNodes(d, {Picks::SupportedNodes(d, 1).at(0), Picks::TopNodes(d, 1).at(0)}); }, {}},
        {"mirror copies", ID_TOOL_MIRROR_MEMBERS, [](CZUV3Doc& d) { Picks::SelectMembers(d, {Picks::Columns(d, 1).at(0), Picks::MakeLoadedBeam(d).at(0)}); },
         [this](CZUV3Doc&) { Ok(IDD_MIRROR, [](DialogDriver& d) { d.Type(IDC_MIRROR_POSITION, L"-100"); }); }},
        {"rotated copies", ID_TOOL_ROTATE_MEMBERS, twoBeams,
         [this](CZUV3Doc&) { Ok(IDD_ROUT, [](DialogDriver& d) { d.Type(IDC_ROUT_COUNT, L"3"); }); }},
        {"rotation in place", ID_TOOL_ROTATE_MEMBERS,
         [](CZUV3Doc& d) {
             // One top node and two beams are selected together.
             Picks::Select(d, Picks::TopNodes(d, 1), Picks::Beams(d, 2));
         },
         [this](CZUV3Doc&) { Ok(IDD_ROUT, [](DialogDriver& d) { d.Click(IDC_ROUT_KEEP); }); }},
        {"members merged", ID_TOOL_MERGE_MEMBERS,
         [](CZUV3Doc& d) { Picks::SelectNodes(d, {Picks::DivideAtMiddle(d, Picks::MakeLoadedBeam(d).at(0))}); }, {}},
        {"arc", ID_TOOL_ARC_MEMBERS, twoBeams, [this](CZUV3Doc&) { Ok(IDD_ARCH); }},
        {"pins", ID_TOOL_PIN_NODES, [](CZUV3Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 1)); }, {}},
        {"unused nodes deleted", ID_TOOL_DELETE_UNUSED_NODES,
         [](CZUV3Doc& d) {
             // A node is added, and this code joins no member to it, so the command has an unused
             // node to delete.
             CNode free;
             free.SetCoords(d, 987600, 0, 0);
             d.AddNode(free);
             // The selection is emptied.
             Picks::Select(d, {});
         },
         [this](CZUV3Doc&) { boxes.Plan(IDYES); }},
        {"renumbering", ID_TOOL_RENUMBER_NODES, [](CZUV3Doc& d) { Picks::Select(d, {}); }, {}},
        {"data sort", ID_TOOL_SORT_DATA,
         [](CZUV3Doc& d) {
             // Two nodes out of their order, so that the sort has work.
             d.SwapNodeNumbers(Picks::SupportedNodes(d, 1).at(0), Picks::TopNodes(d, 1).at(0));
             // The selection is emptied before the sort runs.
             Picks::Select(d, {});
         },
         [this](CZUV3Doc&) {
             // The second button of the node group and of the member group are clicked.
             Ok(IDD_RENUM, [](DialogDriver& d) {
                 d.Click(IDC_RENUM_NODES + 1);
                 d.Click(IDC_RENUM_MEMBERS + 1);
             });
         }},
        {"frame generation on the model", ID_TOOL_GENERATE_FRAME, {},
         [this](CZUV3Doc&) {
             // Erasing is turned off, so the generated frame is added to the sample's model.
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
             // Both erase boxes are checked, so the command asks about materials and sections that
             // are in use.
             Ok(IDD_AUTOMAKE2, [](DialogDriver& dlg) {
                 dlg.SetCheck(IDC_AUTO2_ERASE_MATERIALS, 1);
                 dlg.SetCheck(IDC_AUTO2_ERASE_SECTIONS, 1);
                 dlg.Type(kAuto2SectionControls[0], L"1 2");
                 dlg.Type(kAuto2SectionControls[1], L"3 4");
             });
             // One IDNO is planned per material and section counted when the script runs; for
             // example, 3 materials and 5 sections give 8 planned answers.
             for (int k = 0; k < d.GetRecordCount<CMate>() + d.GetRecordCount<CSect>(); ++k)
                 boxes.Plan(IDNO);
         }},
        {"self weights", ID_TOOL_MEMBER_WEIGHT, {},
         [this](CZUV3Doc&) {
             // The self-weight dialog is answered first, then the text viewer that follows it.
             Ok(IDD_SELFLOAD);
             Ok(IDD_TEXTVIEWER);
         }},
        {"automatic frame numbers", ID_TOOL_AUTO_FRAME_NUMBERS,
         [](CZUV3Doc& d) {
             // Every node's three frame numbers are set to 9, so the automatic numbering has
             // values to replace.
             d.ForEachRecord<CNode>([](CNode& n, int) { n.m_byFrame[0] = n.m_byFrame[1] = n.m_byFrame[2] = 9; });
         },
         {}},
        {"text import", ID_FILE_IMPORT_TEXT, {},
         [this](CZUV3Doc&) {
             // A small CSV file of nodes, a section and a member, written into the test folder.
             folder.WriteText(L"model.csv", {L"Node", L"1,0,0,0", L"2,3000,0,0", L"Section", L"1,G9", L"Member",
                                             L"1,2,G9"});
             // The current prompts are copied, only the import file prompt is replaced to return
             // the CSV path, and the set is installed again.
             CommandDialogs dialogs = GetCommandDialogs();
             dialogs.askImportFile = [this](CString& path) {
                 path = folder.Path() + L"model.csv";
                 return true;
             };
             SetCommandDialogs(dialogs);
         }},
    };
}

// ---- the design menu ----

std::vector<Case> CommandUndoTable::DesignCommands()
{
    // Two beams selected, shared by several design cases.
    const auto twoBeams = [](CZUV3Doc& d) { Picks::SelectMembers(d, Picks::Beams(d, 2)); };
    // Two lateral bracing records, the first on two beams (one reversed).
    const auto braced = [](CZUV3Doc& d) {
        // The first record sets its first spacing and the second record sets its second spacing.
        CDLenb first, second;
        first.m_nLb[0] = 200000;
        second.m_nLb[1] = 50000;
        d.AddDLenb(first);
        d.AddDLenb(second);
        const std::vector<int> beams = Picks::Beams(d, 2);
        ASSERT_EQ(beams.size(), 2u);
        // The two beams get the values 1 and -1.
        d.PeekRecord<CMemb>(beams[0])->m_nLateralRestraint = 1;
        d.PeekRecord<CMemb>(beams[1])->m_nLateralRestraint = -1;
        // The beams are selected after the records are set up.
        Picks::SelectMembers(d, beams);
    };
    return {
        {"check group", ID_DESIGN_GROUP_SET, twoBeams, {}},
        {"check group cleared", ID_DESIGN_GROUP_CLEAR,
         [](CZUV3Doc& d) {
             // The check group of both beams is cleared to 0 before the command runs.
             for (int m : Picks::Beams(d, 2))
                 d.PeekRecord<CMemb>(m)->m_nDesignGroup = 0;
             // The same two beams are selected.
             Picks::SelectMembers(d, Picks::Beams(d, 2));
         },
         {}},
        // The faces and factors as a new model has them: the commands have
        // work on a model that holds them computed.
        {"face positions", ID_DESIGN_FACES,
         [](CZUV3Doc& d) {
             // All face positions are zeroed on every member.
             d.ForEachRecord<CMemb>([](CMemb& m, int) {
                 m.m_nFaceY[0] = m.m_nFaceY[1] = m.m_nFaceZ[0] = m.m_nFaceZ[1] = 0;
             });
             // The selection is emptied; the dialog's select-all button then picks the members.
             Picks::Select(d, {});
         },
         [this](CZUV3Doc&) { Ok(IDD_SELECT, [](DialogDriver& d) { d.Click(IDC_SELECT_ALL); }); }},
        {"beam splices", ID_DESIGN_SPLICES, twoBeams,
         [this](CZUV3Doc&) {
             // The start splice is switched on and given the value 100.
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
        {"buckling factors computed", ID_BUCKLING_AUTO,
         [](CZUV3Doc& d) {
             // Every member's two buckling factors are set to 2000, so the computation has values
             // to replace.
             d.ForEachRecord<CMemb>([](CMemb& m, int) { m.m_nBucklingFactor[0] = m.m_nBucklingFactor[1] = 2000; });
             Picks::Select(d, {});
         },
         [this](CZUV3Doc&) {
             // All members are picked in the select dialog, then the text viewer that follows is
             // answered.
             Ok(IDD_SELECT, [](DialogDriver& d) { d.Click(IDC_SELECT_ALL); });
             Ok(IDD_TEXTVIEWER);
         }},
        {"buckling factors typed", ID_BUCKLING_INPUT, [](CZUV3Doc& d) { Picks::SelectMembers(d, Picks::Columns(d, 2)); },
         [this](CZUV3Doc&) {
             // The end value is switched on and typed as 1.5.
             Ok(IDD_JOINT, [](DialogDriver& d) {
                 d.SetCheck(IDC_JOINT_END_ON, 1);
                 d.Type(IDC_JOINT_END, L"1.5");
             });
         }},
    };
}

// ---- the section table changed while members are selected ----

std::vector<Case> CommandUndoTable::SectionTableCommands()
{
    // Combines the named add and tool cases with the section grid cases, runs them with two
    // columns selected, and passes the message box planner for the question the program must not
    // ask.
    return SectionTableCases<CZUV3Doc>(
        CasesNamed<CZUV3Doc>({AddCommands(), ToolCommands()}, {"section", "materials and sections",
                                                               "materials and sections erased in use by force",
                                                               "text import", "data sort"}),
        GridCases<CZUV3Doc>(ui, *frame, CZUV3Doc::kGridSections, CSect::kColP1, IDD_SECT, IDC_SECT_NAME), boxes,
        [](CZUV3Doc& d) { Picks::SelectMembers(d, Picks::Columns(d, 2)); });
}

// ---- the values of the results shown and hidden ----

std::vector<Case> CommandUndoTable::ResultValueCommands()
{
    // After the calculation, top nodes and beams selected with their values
    // shown (or hidden), for the command that hides (or shows) them.
    const auto calculated = [this](bool shown) {
        // Each call returns a preparing step that runs the stress calculation through the menu,
        // then selects two top nodes and two beams with their state and flag values set to shown
        // or hidden.
        return [this, shown](CZUV3Doc& d) {
            // The calculation runs from the menu like the user's command; without results the case
            // stops.
            ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_CALC_STRESS));
            ASSERT_TRUE(d.m_bResults);
            Picks::Select(d, Picks::TopNodes(d, 2), Picks::Beams(d, 2));
            // The state becomes 7 when the values are to be shown, otherwise 1.
            for (int n : Picks::TopNodes(d, 2))
                d.PeekRecord<CNode>(n)->m_nState = shown ? 7 : 1;
            // Either the default flags or 1, depending on shown.
            for (int m : Picks::Beams(d, 2))
                d.PeekRecord<CMemb>(m)->m_nFlags = shown ? CMemb::kDefaultFlags : 1;
        };
    };
    // Each show command starts from hidden values and each hide command from shown ones, so every
    // command has a change to make.
    return {
        {"node displacements shown", ID_SHOW_NODE_DISP, calculated(false), {}},
        {"node displacements hidden", ID_HIDE_NODE_DISP, calculated(true), {}},
        {"reactions shown", ID_SHOW_REACTION, calculated(false), {}},
        {"reactions hidden", ID_HIDE_REACTION, calculated(true), {}},
        {"member stresses shown", ID_SHOW_MEMBER_STRESS, calculated(false), {}},
        {"member stresses hidden", ID_HIDE_MEMBER_STRESS, calculated(true), {}},
    };
}


// The commands of the menu that change no model data: files, printing,
// selections (the grid's selection of its rows' elements too), reports,
// calculations and help, and
// the settings kept outside the undo history (the data title, the standard
// section, the design conditions, the frame names, the cases of the
// eccentricity calculation, the options and the page setup).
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
    ID_OPTIONS, ID_FILE_PAGE_SETUP_ZUV, gridcmd::kSelectElements, gridcmd::kHelp,
};

TEST_F(CommandUndoTable, EveryMenuCommandThatChangesTheModelIsInTheTable)
{
    // Every command in the menu bar must appear in one of these lists or in kNoModelChange; the
    // last argument names a menu by its title.
    ExpectEveryModelCommandInTheTable<CZUV3Doc>(*frame->GetMenu(),
                                                {AddCommands(), NodeChangeCommands(), MemberChangeCommands(),
                                                 ToolCommands(), DesignCommands(), ResultValueCommands(),
                                                 GridCommands(), GraphicViewCommands()},
                                                kNoModelChange, "表示(&V)");
}

TEST_F(CommandUndoTable, TheOptionsAndThePageSetupKeepTheUndoHistoryAndTheResultsTheyDoNotAffect)
{
    // The page setup and option sheet controls the settings cases edit.
    const SettingsControls ids{pagesetup::IDD_PAGE_SETUP, pagesetup::IDC_MARGIN_TOP, pagesetup::IDC_DISPLAYED_ONLY, 2,
                               optionsheet::IDC_UNIT_SYSTEM, optionsheet::IDC_SELF_WEIGHT};
    for (const auto& c : SettingsCommandCases<CZUV3Doc>(ui, ids)) {
        // Each settings case must keep the undo history, and ID_CALC_STRESS is passed for the
        // results check.
        CheckSettingsCommandKeepsTheHistory(Program(), c, ID_CALC_STRESS);
        ui.ClearDriverErrors();
    }
}

// Each menu's cases run in a test of their own.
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

TEST_F(CommandUndoTable, GridCommands)
{
    Run(GridCommands());
}

TEST_F(CommandUndoTable, GraphicViewCommands)
{
    Run(GraphicViewCommands());
}

// The section table changed with members selected, then Undo and Redo: the
// toolbar's section box lists the sections after each step, and neither
// asks to give the selected members a section nor gives it.
TEST_F(CommandUndoTable, SectionTableChangesWithMembersSelectedNeverAskToGiveThemASection)
{
    // Turns on the check, after every step, that the toolbar's section box lists the document's
    // sections.
    watchSectionBox = true;
    // The message text is the question that must never be shown while the cases run.
    ExpectNoSectionBoxQuestion(SectionTableCommands(), boxes, L"選択されている部材断面を変更しますか。",
                               [this](const Case& c) { Run({c}); });
}

// The output load cases added, inserted, deleted, copied, moved, sorted and
// renamed (in the cell and in the dialog), then Undo and Redo: after each
// step the tree lists the cases of the table, and every table item shows
// whether its table holds rows.
TEST_F(CommandUndoTable, OutputLoadTableChangesKeepTheTreeInLineWithTheTable)
{
    // Turns on the check, after every step, that the tree matches the output load table.
    watchOutputLoadTree = true;
    // The graphic view case named "output load" is taken first, then the output load grid cases
    // are appended.
    std::vector<Case> cases = CasesNamed<CZUV3Doc>({GraphicViewCommands()}, {"output load"});
    for (Case& c : GridCases<CZUV3Doc>(ui, *frame, CZUV3Doc::kGridOutputLoads, 1, IDD_COMB, IDC_LOAD_NAME))
        cases.push_back(std::move(c));
    // All of them are run in one list against the same program.
    Run(cases);
}

} // namespace
