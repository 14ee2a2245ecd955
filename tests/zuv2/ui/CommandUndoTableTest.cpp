// Every command of the plane program's menu that changes the model, run on
// the bundled sample through the menu as the user runs it (the program
// started headless, its real dialogs answered by scripts): one undo level,
// and Undo and Redo from the menu give back the saved bytes before and after
// it. The selections are picked from what the model has (columns, beams, a
// bay, loaded members), so that a richer sample serves as well.
#include "tests/zuv2/ui/HeadlessPlaneProgram.h"

#include "framework/ui/Clipboard.h"
#include "framework/ui/CommonDialogs.h"
#include "tests/zuv_ui/MenuCommandUndo.h"
#include "tests/zuv_ui/OutputLoadTreeUndo.h"
#include "tests/support/ModelPicks.h"
#include "tests/support/TestFolder.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/ui/DLenbDlg.h"
#include "zuv2/ui/DStrsDlg.h"
#include "zuv2/ui/LoadDlgs.h"
#include "zuv2/ui/MembDlg.h"
#include "zuv2/ui/MembStrengthDlg.h"
#include "zuv2/ui/MembToolDlgs.h"
#include "zuv2/ui/NodeDlg.h"
#include "zuv2/ui/NodeEditDlg.h"
#include "zuv2/ui/OptionSheet.h"
#include "zuv2/ui/PlaneDialogTemplates.h"
#include "zuv2/ui/SectDlg.h"
#include "zuv2/ui/SelectionDlgs.h"
#include "zuv2/ui/SupportDlgs.h"
#include "zuv2/ui/ToolDlgs.h"
#include "zuv2/ui/UiIds.h"
#include "zuv2/ui/ZUV2DocTarget.h"
#include "zuv_ui/GridView.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace zuv2;
using namespace zuv2ui;

namespace {

using Case = MenuCommandCase<CZUV2Doc>;

// ---- what the model has ----

struct PlaneForm {
    using Doc = CZUV2Doc;
    using Node = CNode;
    using Memb = CMemb;
    using MLoad = CMLoad;
    using NLoad = CNLoad;
    using Wall = CWall;
    using Comb = CComb;
    // These static accessors give ModelPicks, instantiated on this form below, the end nodes of a
    // plane member, read from its nodeI and nodeJ fields.
    static int NodeI(const CMemb& m) { return m.nodeI; }
    static int NodeJ(const CMemb& m) { return m.nodeJ; }
    // The height of a node is its z coordinate, and SamePlan compares only x, so two nodes on one
    // vertical line share a plan position in the plane model.
    static int Height(const CNode& n) { return n.z; }
    static bool SamePlan(const CNode& a, const CNode& b) { return a.x == b.x; }
    // Any nonzero restraint value counts as supported. A node with a single fixed direction is
    // picked as a support just like a fully fixed one.
    static bool Supported(const CNode& n) { return n.restraint != 0; }
    // Nodal and member loads both keep their load case in m_nLoadNo. The two overloads let the
    // picks read either kind through one name.
    static int LoadCase(const CNLoad& l) { return l.m_nLoadNo; }
    static int LoadCase(const CMLoad& l) { return l.m_nLoadNo; }
    // Builds a member load on the given beam and load case from the document, sets its parameters
    // and adds it.
    static void AddBeamLoad(CZUV2Doc& d, int beam, int loadCase)
    {
        CMLoad load(d, beam, loadCase);
        // Only the first of the six parameters is nonzero, at -10. The other five stay zero.
        const double w[6] = {-10, 0, 0, 0, 0, 0};
        load.SetParameters(w);
        d.AddMLoad(load);
    }
};
using Picks = ModelPicks<PlaneForm>;

// The fixture works on a copy of the bundled sample in a test folder, so the commands that save or
// reopen the file only ever touch the copy.
class PlaneCommandUndoTable : public HeadlessPlaneProgram {
protected:
    // The copy is made before the base fixture starts the program. The reset step in Program then
    // reopens this same copy at the start of each case.
    void SetUp() override
    {
        sample = folder.Path() + L"Sample2.zu2";
        // Replacing the copy means each test run starts from the bundled bytes, whatever an
        // earlier run left in the folder.
        CFile::ReplaceWithCopy(sample, CString::FromUtf8(TestPath(ZUV2_RESOURCE_DIR "/samples/Sample2.zu2")));
        HeadlessPlaneProgram::SetUp();
    }

    // Bundles the driver, the frame and the document with three callbacks for CheckMenuCommandUndo
    // in Run: a reset that reopens the sample, the byte snapshot of Bytes, and a check run after
    // each step.
    MenuCommandProgram<CZUV2Doc> Program()
    {
        return {
            ui, *frame, *doc,
            [this] {
                // The reset clears the modified flag before reopening. The reopened sample then
                // replaces the changes the previous case left behind.
                doc->SetModifiedFlag(FALSE);
                ASSERT_TRUE(app->GetDocTarget()->OpenDocumentFile(sample));
                // After reopening, the graphic pane is made the active view again, so the commands
                // routed through the active view reach it and not a table pane.
                frame->SetActiveView(frame->GraphicPane());
                // Drops any font dialog handler that an earlier case scripted, so it cannot answer
                // a dialog in the next case.
                SetFontDialogHandler(nullptr);
            },
            [this] { return Bytes(); },
            [this] {
                // Pumping the messages and painting the graphic pane after every step keeps the
                // screen positions of the records current. The mouse cases read those positions.
                ui.Pump();
                ui.Paint(*frame->GraphicPane());
                // The two watches are off by default. Only the tests that set them pay for these
                // comparisons after every step.
                if (watchSectionBox)
                    EXPECT_EQ(SectionBoxMismatch<CSect>(frame->Combo(ID_COMBO_SECTION), *doc), "");
                if (watchOutputLoadTree)
                    EXPECT_EQ(OutputLoadTreeMismatch<CComb>(dynamic_cast<CTableTree&>(*frame->TreePane()), *doc), "");
            }};
    }
    // The program is built once and shared by every case in the list. Each case begins with a
    // reopened sample through the reset callback.
    void Run(const std::vector<Case>& cases)
    {
        const MenuCommandProgram<CZUV2Doc> program = Program();
        for (const Case& c : cases) {
            CheckMenuCommandUndo(program, c);
            // Clearing after each case means the errors a driver collected in one case are not
            // reported again under the next.
            ui.ClearDriverErrors();
        }
    }

    // The saved document without the view states that follow the commands
    // (the current table, the standard section, the scale and origin of the
    // view fitted to a changed model) and without the results, which every
    // undo discards.
    std::vector<uint8_t> Bytes()
    {
        // The snapshot zeroes the view states and the results, saves, then puts every value back.
        // Two snapshots that differ only in these states therefore compare equal.
        CZUV2Doc& d = *doc;
        // stride is a reference into the document's header counts. Zeroing it changes the saved
        // header itself, and assigning records back restores the document.
        int32_t& stride = d.m_ZUV.count[PlaneHeaderFields::kResultStride];
        // The current values are kept in locals before anything is zeroed. Without them, the
        // restore below could not give the running program back its view and results.
        const int32_t kind = d.m_GridKind, section = d.m_nCurSect, records = stride, steps = d.m_nIncrementSteps;
        const int32_t scale = d.m_ViewPos.m_nScale;
        const CPoint origin = d.m_ViewPos.m_ptOrigin;
        const BOOL results = d.m_bResults;
        // The chained assignment zeroes the grid kind, the current section, the result stride, the
        // increment steps and the view scale in one statement.
        d.m_GridKind = d.m_nCurSect = stride = d.m_nIncrementSteps = d.m_ViewPos.m_nScale = 0;
        d.m_ViewPos.m_ptOrigin = CPoint();
        d.m_bResults = FALSE;
        std::vector<uint8_t> bytes = d.SaveDocumentData();
        // Each field is restored to its exact earlier value. A field left at zero would change the
        // view or drop the results for the steps that follow the snapshot.
        d.m_GridKind = kind;
        d.m_nCurSect = section;
        stride = records;
        d.m_nIncrementSteps = steps;
        d.m_ViewPos.m_nScale = scale;
        d.m_ViewPos.m_ptOrigin = origin;
        d.m_bResults = results;
        return bytes;
    }

    // Queues an OK answer for the given dialog. The optional fill runs on the dialog first, and an
    // empty fill accepts the dialog as it opens.
    void Ok(UINT dialog, std::function<void(DialogDriver&)> fill = {}) { ScriptOk(ui, dialog, std::move(fill)); }
    // Answers the single-line input dialog by typing the text into its one edit control.
    void Type(const CString& text)
    {
        Ok(IDD_INPUT, [text](DialogDriver& d) { d.Type(IDC_TEXT, text); });
    }
    // Answers the list dialog by selecting the item at this index and confirming.
    void Choose(int item)
    {
        Ok(IDD_SELLIST, [item](DialogDriver& d) { d.Select(IDC_LIST, item); });
    }
    // A click in the graphic pane at a screen point, such as the position a node got from the last
    // paint.
    void Click(CPoint p) { MouseClick(ui, *frame->GraphicPane(), p); }

    // The cases of each menu.
    std::vector<Case> AddCommands();
    std::vector<Case> NodeChangeCommands();
    std::vector<Case> MemberChangeCommands();
    std::vector<Case> ToolCommands();
    std::vector<Case> DesignCommands();
    std::vector<Case> ResultValueCommands();
    // The grid cases run on the node table at column 1, with the node dialog and its X control for
    // the edits made through a dialog.
    std::vector<Case> GridCommands() { return GridCases<CZUV2Doc>(ui, *frame, CZUV2Doc::kGridNodes, 1, nodedlg::IDD_NODE, nodedlg::IDC_NODE_X); }
    std::vector<Case> GraphicViewCommands()
    {
        // The graphic view cases choose their targets through Picks, and answer the label dialog
        // through its horizontal alignment control.
        return GraphicViewCases<Picks>(ui, *frame->GraphicPane(), smalldlg::IDD_LABEL, smalldlg::IDC_LABEL_HALIGN);
    }
    std::vector<Case> SectionTableCommands()
    {
        // Combines the named cases from the add and tool menus with the section grid cases. Two
        // columns are selected before each case, so members are selected while the section table
        // changes.
        return SectionTableCases<CZUV2Doc>(
            CasesNamed<CZUV2Doc>({AddCommands(), ToolCommands()}, {"section", "materials and sections",
                                                                   "materials and sections erased in use by force",
                                                                   "text import", "data sort"}),
            GridCases<CZUV2Doc>(ui, *frame, CZUV2Doc::kGridSections, CSect::kColP1, sectdlg::IDD_SECT,
                                sectdlg::IDC_SECT_NAME),
            boxes, [](CZUV2Doc& d) { Picks::SelectMembers(d, Picks::Columns(d, 2)); });
    }

    // Holds the sample copy and, for the text import case, the written CSV file.
    TestFolder folder;
    CString sample;
    // Whether the section box must list the document's sections after every
    // step of a case.
    bool watchSectionBox = false;
    // Whether the tree must list the output load cases and show which
    // tables hold rows after every step of a case.
    bool watchOutputLoadTree = false;
};

// ---- the add menu ----

std::vector<Case> PlaneCommandUndoTable::AddCommands()
{
    // Each case gives a name, the menu command, a setup run before the command and the dialog
    // answers. The first case has a fifth part, which drives the mouse.
    return {
        {"member drawn with the mouse", ID_MODE_ADD_MEMBER, [](CZUV2Doc& d) { Picks::Select(d, {}); }, {},
         [this](CZUV2Doc& d) {
             // The start of the new member is the screen position of a top node, as the last paint
             // placed it.
             const CPoint from = d.PeekRecord<CNode>(Picks::TopNodes(d, 1).at(0))->m_ptScreen;
             // The end point is offset by 40 to the right and 60 down. For example, a node at
             // (100, 50) gives an end at (140, 110).
             const CPoint to(from.x + 40, from.y + 60); // inside the top bay
             // Pressing at the node, moving, then clicking at the end point draws the member as a
             // user draws it.
             Click(from);
             ui.Mouse(*frame->GraphicPane(), CWnd::MouseAction::Move, to, 0);
             Click(to);
         }},
        {"node", ID_ADD_NODE, {},
         [this](CZUV2Doc&) { Ok(nodedlg::IDD_NODE, [](DialogDriver& d) { d.Type(nodedlg::IDC_NODE_X, L"250"); }); }},
        {"cantilever", ID_ADD_CANTILEVER, [](CZUV2Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 1)); },
         [this](CZUV2Doc&) { Ok(tooldlg::IDD_CANTI, [](DialogDriver& d) { d.Type(tooldlg::IDC_CANTI_LENGTH, L"250"); }); }},
        {"material", ID_ADD_MATERIAL, {}, [this](CZUV2Doc&) { Ok(sectdlg::IDD_MATE); }},
        {"section", ID_ADD_SECTION, {}, [this](CZUV2Doc&) { Ok(sectdlg::IDD_SECT); }},
        {"springs", ID_ADD_SPRING, [](CZUV2Doc& d) { Picks::SelectNodes(d, Picks::SupportedNodes(d, 2)); },
         [this](CZUV2Doc&) { Ok(supportdlg::IDD_SPRG, [](DialogDriver& d) { d.Type(supportdlg::IDC_SPRG_KX, L"10"); }); }},
        {"wall", ID_ADD_WALL, [](CZUV2Doc& d) { Picks::SelectNodes(d, Picks::Bay(d)); },
         [this](CZUV2Doc&) { Ok(supportdlg::IDD_WALL); }},
        {"group", ID_ADD_GROUP, [](CZUV2Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 2)); },
         [this](CZUV2Doc&) {
             Ok(nodeeditdlg::IDD_NODEEDIT, [](DialogDriver& d) { d.Click(nodeeditdlg::IDC_GROUP_TIE_X); });
         }},
        {"rigid zones at a node", ID_ADD_RIGID_ZONES, [](CZUV2Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 1)); },
         [this](CZUV2Doc&) { Type(L"12.345"); }},
        {"forced displacements", ID_ADD_FORCED_DISP, [](CZUV2Doc& d) { Picks::SelectNodes(d, Picks::SupportedNodes(d, 2)); },
         [this](CZUV2Doc&) {
             // Only the second control of the displacement dialog gets a value, -0.5.
             Ok(loaddlg::IDD_NDISP, [](DialogDriver& d) { d.Type(loaddlg::kNDispControls[1], L"-0.5"); });
         }},
        {"nodal loads", ID_ADD_NODAL_LOAD, [](CZUV2Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 2)); },
         [this](CZUV2Doc&) {
             // The load goes into load case 4, with -20 in the second value control.
             Ok(loaddlg::IDD_NLOAD, [](DialogDriver& d) {
                 d.Type(loaddlg::IDC_LOAD_NUMBER, L"4");
                 d.Type(loaddlg::kNLoadControls[1], L"-20");
             });
         }},
        {"member loads", ID_ADD_MEMBER_LOAD, [](CZUV2Doc& d) { Picks::SelectMembers(d, Picks::Beams(d, 2)); },
         [this](CZUV2Doc&) {
             Ok(loaddlg::IDD_MLOAD, [](DialogDriver& d) { d.Type(loaddlg::kMLoadParamControls[0], L"-3"); });
         }},
        {"temperature loads", ID_ADD_TEMP_LOAD, [](CZUV2Doc& d) { Picks::SelectMembers(d, Picks::Beams(d, 1)); },
         [this](CZUV2Doc&) {
             Ok(loaddlg::IDD_TLOAD, [](DialogDriver& d) { d.Type(loaddlg::kTLoadControls[0], L"15"); });
         }},
    };
}

// ---- the change menu: nodes ----

std::vector<Case> PlaneCommandUndoTable::NodeChangeCommands()
{
    // A spring and a forced displacement at a supported node, for the
    // commands that change and delete them.
    const auto supports = [](CZUV2Doc& d) {
        // Adds a spring and a forced displacement at the first supported node, then selects that
        // node. The commands that change or delete them then have records to work on.
        const std::vector<int> nodes = Picks::SupportedNodes(d, 1);
        // A fatal assertion returns only from this lambda. The failure is recorded, but the
        // selection below is skipped.
        ASSERT_FALSE(nodes.empty());
        CSprg spring;
        spring.node = nodes[0];
        // Only the first of the spring's stiffness entries is set, to 100. The displacement sets
        // only its second entry, to -0.1.
        spring.k[0] = 100;
        d.AddSprg(spring);
        CNDisp disp;
        disp.node = nodes[0];
        disp.d[1] = -0.1;
        d.AddNDisp(disp);
        Picks::SelectNodes(d, nodes);
    };
    const auto loaded = [](CZUV2Doc& d) { Picks::SelectNodes(d, {Picks::LoadedNode(d)}); };
    const auto top = [](CZUV2Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 2)); };
    return {
        {"restraints", ID_CHANGE_RESTRAINT, top,
         [this](CZUV2Doc&) { Ok(supportdlg::IDD_SPRT, [](DialogDriver& d) { d.Click(supportdlg::IDC_SPRT_FIX_X); }); }},
        {"frame number", ID_CHANGE_FRAME_NUMBER, top, [this](CZUV2Doc&) { Type(L"z7"); }},
        {"X coordinate", ID_CHANGE_NODE_X, [](CZUV2Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 1)); },
         [this](CZUV2Doc&) { Type(L"-123.45"); }},
        {"Z coordinate", ID_CHANGE_NODE_Z, [](CZUV2Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 1)); },
         [this](CZUV2Doc&) { Type(L"1234.5"); }},
        {"move X", ID_MOVE_NODES_X, top, [this](CZUV2Doc&) { Type(L"-0.125"); }},
        {"move Z", ID_MOVE_NODES_Z, top, [this](CZUV2Doc&) { Type(L"12"); }},
        {"floor height", ID_CHANGE_FLOOR_HEIGHT, top, [this](CZUV2Doc&) { Type(L"300"); }},
        {"nodal loads deleted", ID_DELETE_NODAL_LOADS, loaded, {}},
        {"nodal loads changed", ID_CHANGE_NODAL_LOADS, loaded,
         [this](CZUV2Doc& d) {
             // One nodal load dialog is answered for each load that ShownNodalLoads counts at the
             // loaded node. For example, two shown loads give two answers.
             const int loads = Picks::ShownNodalLoads(d, Picks::LoadedNode(d));
             for (int k = 0; k < loads; ++k)
                 Ok(loaddlg::IDD_NLOAD, [](DialogDriver& dlg) { dlg.Type(loaddlg::kNLoadControls[0], L"7.5"); });
         }},
        {"forced displacements deleted", ID_DELETE_FORCED_DISP, supports, {}},
        {"forced displacements changed", ID_CHANGE_FORCED_DISPS, supports,
         [this](CZUV2Doc&) {
             Ok(loaddlg::IDD_NDISP, [](DialogDriver& d) { d.Type(loaddlg::kNDispControls[0], L"0.2"); });
         }},
        {"springs deleted", ID_DELETE_SPRINGS, supports, {}},
        {"springs changed", ID_CHANGE_SPRINGS, supports,
         [this](CZUV2Doc&) { Ok(supportdlg::IDD_SPRG, [](DialogDriver& d) { d.Type(supportdlg::IDC_SPRG_KZ, L"7"); }); }},
        {"element dialog of a node", ID_EDIT_ELEMENT, [](CZUV2Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 1)); },
         [this](CZUV2Doc&) { Ok(nodedlg::IDD_NODE, [](DialogDriver& d) { d.Type(nodedlg::IDC_NODE_X, L"-77"); }); }},
        {"nodes deleted", ID_DELETE_SELECTED, top, {}},
    };
}

// ---- the change menu: members, groups and labels ----

std::vector<Case> PlaneCommandUndoTable::MemberChangeCommands()
{
    const auto twoBeams = [](CZUV2Doc& d) { Picks::SelectMembers(d, Picks::Beams(d, 2)); };
    // MakeLoadedBeam supplies the beam for both member load cases. The same helper reappears in
    // the tool cases.
    const auto loadedBeam = [](CZUV2Doc& d) { Picks::SelectMembers(d, Picks::MakeLoadedBeam(d)); };
    // A group on two top nodes.
    const auto grouped = [](CZUV2Doc& d) {
        // The group is named, flagged with 1 and given two top nodes. The selection is cleared
        // afterwards, so the group commands start from the group list and not from selected nodes.
        CGroup g;
        g.SetName(L"2F");
        g.m_nFlags = 1;
        for (int n : Picks::TopNodes(d, 2))
            g.m_Nodes.Add(static_cast<unsigned>(n));
        d.AddGroup(g);
        Picks::Select(d, {});
    };
    return {
        {"section", ID_CHANGE_SECTION, [](CZUV2Doc& d) { Picks::SelectMembers(d, Picks::Columns(d, 2)); },
         [this](CZUV2Doc& d) { Choose(d.GetRecordCount<CSect>() - 1); }},
        {"end restraints", ID_CHANGE_END_RESTRAINT, twoBeams,
         [this](CZUV2Doc&) { Ok(membtool::IDD_MEMBPIN, [](DialogDriver& d) { d.Click(membtool::IDC_PIN_RESTRAINT + 3); }); }},
        {"rigid zones", ID_CHANGE_RIGID_ZONE, twoBeams,
         [this](CZUV2Doc&) {
             Ok(membtool::IDD_RIGID, [](DialogDriver& d) {
                 d.Click(membtool::IDC_PAIR_START_ON);
                 d.Type(membtool::IDC_PAIR_START, L"30");
             });
         }},
        {"focus points", ID_CHANGE_FOCUS_POINTS, twoBeams,
         [this](CZUV2Doc&) { Ok(tooldlg::IDD_CHAKU, [](DialogDriver& d) { d.Type(tooldlg::kChakuPositions[0], L"150"); }); }},
        {"stiffness factors", ID_CHANGE_STIFFNESS_FACTOR, twoBeams,
         [this](CZUV2Doc&) {
             Ok(membtool::IDD_MEMBFAI, [](DialogDriver& d) { d.Type(membtool::kFaiRatios[2], L"2"); });
         }},
        {"member weight", ID_CHANGE_MEMBER_WEIGHT, twoBeams, [this](CZUV2Doc&) { Type(L"2.5"); }},
        {"section shapes", ID_CHANGE_SECTION_SHAPES, twoBeams,
         [this](CZUV2Doc& d) {
             // The set keeps each distinct section of the two beams once. One section dialog is
             // answered per section: two beams on the same section give one answer.
             std::set<int> sections;
             for (int m : Picks::Beams(d, 2))
                 sections.insert(d.PeekRecord<CMemb>(m)->section);
             for (size_t k = 0; k < sections.size(); ++k)
                 Ok(sectdlg::IDD_SECT, [](DialogDriver& dlg) { dlg.Type(sectdlg::IDC_SECT_NAME, L"G9"); });
         }},
        {"move X", ID_MOVE_MEMBERS_X, twoBeams, [this](CZUV2Doc&) { Type(L"50"); }},
        {"move Z", ID_MOVE_MEMBERS_Z, twoBeams, [this](CZUV2Doc&) { Type(L"10"); }},
        {"member loads deleted", ID_DELETE_MEMBER_LOADS, loadedBeam, {}},
        {"member loads changed", ID_CHANGE_MEMBER_LOADS, loadedBeam,
         [this](CZUV2Doc& d) {
             const std::vector<int> beam = Picks::LoadedBeam(d);
             // As above, a failed assertion leaves this lambda only. No member load dialog is
             // scripted in that case.
             ASSERT_FALSE(beam.empty());
             const int loads = Picks::ShownMemberLoads(d, beam[0]);
             for (int k = 0; k < loads; ++k)
                 Ok(loaddlg::IDD_MLOAD, [](DialogDriver& dlg) { dlg.Type(loaddlg::kMLoadParamControls[0], L"-7"); });
         }},
        {"element dialog of a member", ID_EDIT_ELEMENT, twoBeams,
         [this](CZUV2Doc&) { Ok(membdlg::IDD_MEMB, [](DialogDriver& d) { d.Type(membdlg::kMembRatioControls[0], L"1.5"); }); }},
        {"members deleted", ID_DELETE_SELECTED, twoBeams, {}},
        {"group nodes", ID_CHANGE_GROUP_NODES, grouped,
         [this](CZUV2Doc&) {
             // Picks the first group in the list, then renames it in the node edit dialog.
             Choose(0);
             Ok(nodeeditdlg::IDD_NODEEDIT, [](DialogDriver& d) { d.Type(nodeeditdlg::IDC_GROUP_NAME, L"3F"); });
         }},
        {"group deleted", ID_CHANGE_GROUP_DELETE, grouped,
         [this](CZUV2Doc&) {
             Choose(0);
             // After the group is chosen, the confirmation message box is planned to be answered
             // with OK.
             boxes.Plan(IDOK);
         }},
    };
}

// ---- the tools menu ----

std::vector<Case> PlaneCommandUndoTable::ToolCommands()
{
    const auto twoBeams = [](CZUV2Doc& d) { Picks::SelectMembers(d, Picks::Beams(d, 2)); };
    return {
        {"division", ID_TOOL_DIVIDE_MEMBERS, twoBeams,
         [this](CZUV2Doc&) { Ok(tooldlg::IDD_DIVIDE, [](DialogDriver& d) { d.Type(tooldlg::IDC_DIVIDE_COUNT, L"3"); }); }},
        {"division at positions", ID_TOOL_DIVIDE_MEMBERS, [](CZUV2Doc& d) { Picks::SelectMembers(d, Picks::Columns(d, 2)); },
         [this](CZUV2Doc&) {
             // Switches the division dialog to positions mode and types two positions, 100 and
             // 150.
             Ok(tooldlg::IDD_DIVIDE, [](DialogDriver& d) {
                 d.Click(tooldlg::IDC_DIVIDE_POSITIONS_MODE);
                 d.Type(tooldlg::IDC_DIVIDE_POSITIONS, L"100,150");
             });
         }},
        {"crossing braces joined", ID_TOOL_JOIN_CROSSING,
         [](CZUV2Doc& d) {
             // The bay must have exactly four nodes. Members from bay[0] to bay[2] and from bay[1]
             // to bay[3] then form the two crossing braces.
             const std::vector<int> bay = Picks::Bay(d);
             ASSERT_EQ(bay.size(), 4u);
             d.AddMemb(CMemb(bay[0], bay[2], 0, 0.0));
             d.AddMemb(CMemb(bay[1], bay[3], 0, 0.0));
             // The member length graph is rebuilt after the two additions, before the command runs
             // on them.
             d.BuildMemberLengthGraph();
             // New members are appended, so they hold the last two indices, n - 2 and n - 1.
             const int n = d.GetRecordCount<CMemb>();
             Picks::SelectMembers(d, {n - 2, n - 1});
         },
         {}},
        {"members merged", ID_TOOL_MERGE_MEMBERS,
         [](CZUV2Doc& d) { Picks::SelectNodes(d, {Picks::DivideAtMiddle(d, Picks::MakeLoadedBeam(d).at(0))}); }, {}},
        {"nodes joined", ID_TOOL_JOIN_NODES, [](CZUV2Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 2)); },
         [this](CZUV2Doc&) { Ok(nodedlg::IDD_NODE); }},
        {"arc", ID_TOOL_ARC_MEMBERS, twoBeams, [this](CZUV2Doc&) { Ok(tooldlg::IDD_ARCH); }},
        {"node copies with loads and supports", ID_TOOL_COPY_NODES,
         [](CZUV2Doc& d) { Picks::SelectNodes(d, {Picks::LoadedNode(d), Picks::SupportedNodes(d, 1).at(0)}); },
         [this](CZUV2Doc&) {
             // Makes two copies offset 300 in X, with loads and the same data copied along.
             Ok(tooldlg::IDD_COPY, [](DialogDriver& d) {
                 d.Type(tooldlg::IDC_TOOL_X, L"300");
                 d.Type(tooldlg::IDC_COPY_COUNT, L"2");
                 d.SetCheck(tooldlg::IDC_COPY_LOADS, 1);
                 d.SetCheck(tooldlg::IDC_COPY_SAME, 1);
             });
         }},
        {"member copies with loads", ID_TOOL_COPY_MEMBERS, [](CZUV2Doc& d) { Picks::SelectMembers(d, Picks::MakeLoadedBeam(d)); },
         [this](CZUV2Doc&) {
             Ok(tooldlg::IDD_COPY, [](DialogDriver& d) {
                 d.Type(tooldlg::IDC_TOOL_Z, L"500");
                 d.SetCheck(tooldlg::IDC_COPY_LOADS, 1);
             });
         }},
        {"mirror copies", ID_TOOL_MIRROR_MEMBERS,
         [](CZUV2Doc& d) { Picks::SelectMembers(d, {Picks::Columns(d, 1).at(0), Picks::MakeLoadedBeam(d).at(0)}); },
         [this](CZUV2Doc&) {
             // Mirrors a column and a loaded beam about the position -100.
             Ok(tooldlg::IDD_MIRROR, [](DialogDriver& d) { d.Type(tooldlg::IDC_MIRROR_POSITION, L"-100"); });
         }},
        {"rotated copies", ID_TOOL_ROTATE_MEMBERS, twoBeams,
         [this](CZUV2Doc&) { Ok(tooldlg::IDD_ROUT, [](DialogDriver& d) { d.Type(tooldlg::IDC_ROUT_COUNT, L"3"); }); }},
        {"rotation in place", ID_TOOL_ROTATE_MEMBERS, [](CZUV2Doc& d) { Picks::Select(d, Picks::TopNodes(d, 1), Picks::Beams(d, 2)); },
         [this](CZUV2Doc&) { Ok(tooldlg::IDD_ROUT, [](DialogDriver& d) { d.Click(tooldlg::IDC_ROUT_KEEP); }); }},
        {"pins", ID_TOOL_PIN_NODES, [](CZUV2Doc& d) { Picks::SelectNodes(d, Picks::TopNodes(d, 1)); }, {}},
        {"unused nodes deleted", ID_TOOL_DELETE_UNUSED_NODES,
         [](CZUV2Doc& d) {
             // The added node belongs to no member, so deleting the unused nodes has work. The
             // confirmation is answered Yes.
             d.AddNode(CNode(987600, 0));
             Picks::Select(d, {});
         },
         [this](CZUV2Doc&) { boxes.Plan(IDYES); }},
        {"node numbers swapped", ID_TOOL_SWAP_NODES,
         [](CZUV2Doc& d) { Picks::SelectNodes(d, {Picks::SupportedNodes(d, 1).at(0), Picks::TopNodes(d, 1).at(0)}); }, {}},
        {"renumbering", ID_TOOL_RENUMBER_NODES, [](CZUV2Doc& d) { Picks::Select(d, {}); }, {}},
        {"data sort", ID_TOOL_SORT_DATA,
         [](CZUV2Doc& d) {
             // Two nodes out of their order, so that the sort has work.
             d.SwapNodeNumbers(Picks::SupportedNodes(d, 1).at(0), Picks::TopNodes(d, 1).at(0));
             Picks::Select(d, {});
         },
         [this](CZUV2Doc&) {
             Ok(selectiondlg::IDD_RENUM, [](DialogDriver& d) {
                 // Clicks the second option of the node group and of the member group in the
                 // renumbering dialog.
                 d.Click(selectiondlg::IDC_RENUM_NODES + 1);
                 d.Click(selectiondlg::IDC_RENUM_MEMBERS + 1);
             });
         }},
        {"frame generation on the model", ID_TOOL_GENERATE_FRAME, {},
         [this](CZUV2Doc&) {
             Ok(tooldlg::IDD_AUTOMAKE, [](DialogDriver& d) {
                 // Erasing is turned off, so the generated frame is added to the sample's model.
                 // The spans are typed as "6*2" in X and "4" in Z.
                 d.SetCheck(tooldlg::IDC_AUTO_ERASE, 0);
                 d.Type(tooldlg::IDC_AUTO_SPANS_X, L"6*2");
                 d.Type(tooldlg::IDC_AUTO_SPANS_Z, L"4");
             });
         }},
        {"materials and sections", ID_TOOL_GENERATE_SECTIONS, {},
         [this](CZUV2Doc&) {
             Ok(tooldlg::IDD_AUTOMAKE2, [](DialogDriver& d) { d.Type(tooldlg::kAuto2SectionControls[1], L"3 4"); });
         }},
        {"materials and sections erased in use by force", ID_TOOL_GENERATE_SECTIONS, {},
         [this](CZUV2Doc& d) {
             Ok(tooldlg::IDD_AUTOMAKE2, [](DialogDriver& dlg) {
                 dlg.SetCheck(tooldlg::IDC_AUTO2_ERASE_MATERIALS, 1);
                 dlg.SetCheck(tooldlg::IDC_AUTO2_ERASE_SECTIONS, 1);
                 dlg.Type(tooldlg::kAuto2SectionControls[0], L"1 2");
                 dlg.Type(tooldlg::kAuto2SectionControls[1], L"3 4");
             });
             // One No answer is planned for each material and section, as counted when this script
             // runs. For example, three materials and five sections give eight answers.
             for (int k = 0; k < d.GetRecordCount<CMate>() + d.GetRecordCount<CSect>(); ++k)
                 boxes.Plan(IDNO);
         }},
        {"self weights", ID_TOOL_MEMBER_WEIGHT, {},
         [this](CZUV2Doc&) {
             // The self-load dialog is confirmed, then the text viewer it leads to.
             Ok(selectiondlg::IDD_SELFLOAD);
             Ok(IDD_TEXTVIEWER);
         }},
        {"automatic frame numbers", ID_TOOL_AUTO_FRAME_NUMBERS,
         [](CZUV2Doc& d) { d.ForEachRecord<CNode>([](CNode& n, int) { n.frameX = n.frameZ = 9; }); }, {}},
        {"text import", ID_FILE_IMPORT_TEXT, {},
         [this](CZUV2Doc&) {
             // Writes a small CSV with a Node, a Section and a Member block: two nodes, one
             // section named G9 and one member joining them.
             folder.WriteText(L"model.csv", {L"Node", L"1,0,0", L"2,3000,0", L"Section", L"1,G9", L"Member", L"1,2,G9"});
             // Takes the current command dialogs, replaces only the import file question so that
             // it returns the written file, and installs the set again.
             CommandDialogs dialogs = GetCommandDialogs();
             dialogs.askImportFile = [this](CString& path) {
                 path = folder.Path() + L"model.csv";
                 return true;
             };
             SetCommandDialogs(dialogs);
         }},
    };
}

// ---- the design menus ----

std::vector<Case> PlaneCommandUndoTable::DesignCommands()
{
    const auto twoBeams = [](CZUV2Doc& d) { Picks::SelectMembers(d, Picks::Beams(d, 2)); };
    // Two lateral bracing records, the first on two beams (one reversed).
    const auto braced = [](CZUV2Doc& d) {
        CDLenb first, second;
        // The first record sets only its first spacing entry, and the second record only its
        // second entry.
        first.m_nLb[0] = 200000;
        second.m_nLb[1] = 50000;
        d.AddDLenb(first);
        d.AddDLenb(second);
        const std::vector<int> beams = Picks::Beams(d, 2);
        // The assertion keeps the two indices below in range. On failure this lambda returns
        // before the beams are marked.
        ASSERT_EQ(beams.size(), 2u);
        d.PeekRecord<CMemb>(beams[0])->lateralRestraint = 1;
        d.PeekRecord<CMemb>(beams[1])->lateralRestraint = -1;
        Picks::SelectMembers(d, beams);
    };
    return {
        {"check group", ID_DESIGN_GROUP_SET, twoBeams, {}},
        {"check group cleared", ID_DESIGN_GROUP_CLEAR,
         [](CZUV2Doc& d) {
             for (int m : Picks::Beams(d, 2))
                 d.PeekRecord<CMemb>(m)->checkGroup = 0;
             Picks::SelectMembers(d, Picks::Beams(d, 2));
         },
         {}},
        // The faces and factors as a new model has them: the commands have
        // work on a model that holds them computed.
        {"face positions", ID_DESIGN_FACES,
         [](CZUV2Doc& d) {
             // Zeroes every face entry of every member. The face command then finds values to
             // compute, with all elements chosen in the selection dialog.
             d.ForEachRecord<CMemb>([](CMemb& m, int) { std::fill(std::begin(m.face), std::end(m.face), 0); });
             Picks::Select(d, {});
         },
         [this](CZUV2Doc&) { Ok(IDD_SELECT, [](DialogDriver& d) { d.Click(IDC_SELECT_ALL); }); }},
        {"beam splices", ID_DESIGN_SPLICES, twoBeams,
         [this](CZUV2Doc&) {
             Ok(membtool::IDD_JOINT, [](DialogDriver& d) {
                 d.Click(membtool::IDC_PAIR_START_ON);
                 d.Type(membtool::IDC_PAIR_START, L"100");
             });
         }},
        {"lateral bracing added", ID_BRACING_NEW, twoBeams,
         [this](CZUV2Doc&) { Ok(dlenbdlg::IDD_DLENB, [](DialogDriver& d) { d.Type(dlenbdlg::kDLenbControls[0], L"200"); }); }},
        {"lateral bracing number", ID_BRACING_NUMBER, braced, [this](CZUV2Doc&) { Choose(1); }},
        {"lateral bracing spacing", ID_BRACING_SPACING, braced,
         [this](CZUV2Doc&) { Ok(dlenbdlg::IDD_DLENB, [](DialogDriver& d) { d.Type(dlenbdlg::kDLenbControls[0], L"250"); }); }},
        {"lateral bracing cleared", ID_BRACING_CLEAR, braced, {}},
        {"lateral bracing reversed", ID_BRACING_REVERSE, braced, {}},
        {"buckling factors computed", ID_BUCKLING_AUTO,
         [](CZUV2Doc& d) {
             // Both buckling entries of every member are set to 2000 before all elements are
             // chosen. The text viewer that follows is confirmed.
             d.ForEachRecord<CMemb>([](CMemb& m, int) { m.buckling[0] = m.buckling[1] = 2000; });
             Picks::Select(d, {});
         },
         [this](CZUV2Doc&) {
             Ok(IDD_SELECT, [](DialogDriver& d) { d.Click(IDC_SELECT_ALL); });
             Ok(IDD_TEXTVIEWER);
         }},
        {"buckling factors typed", ID_BUCKLING_INPUT, [](CZUV2Doc& d) { Picks::SelectMembers(d, Picks::Columns(d, 2)); },
         [this](CZUV2Doc&) {
             // Typed buckling factors use the same pair dialog as the splices, with 1.5 as the
             // start value.
             Ok(membtool::IDD_JOINT, [](DialogDriver& d) {
                 d.Click(membtool::IDC_PAIR_START_ON);
                 d.Type(membtool::IDC_PAIR_START, L"1.5");
             });
         }},
        {"orthogonal stresses", ID_DESIGN_ORTHO_STRESS, [](CZUV2Doc& d) { Picks::SelectMembers(d, Picks::Columns(d, 1)); },
         [this](CZUV2Doc&) {
             Ok(dstrsdlg::IDD_DSTRS, [](DialogDriver& d) {
                 // The orthogonal stress dialog takes its load number through the control id from
                 // the load dialogs, here 3, with -2 in its first value control.
                 d.Type(loaddlg::IDC_LOAD_NUMBER, L"3");
                 d.Type(dstrsdlg::kValueControls[0], L"-2");
             });
         }},
        {"member strengths", ID_MEMBER_STRENGTH, twoBeams,
         [this](CZUV2Doc&) {
             Ok(strengthdlg::IDD_MEMB_STRENGTH, [](DialogDriver& d) {
                 // Chooses the second apply option and types 380 in the second strength control.
                 d.Click(strengthdlg::kApplyControls[1]);
                 d.Type(strengthdlg::kStrengthControls[1], L"380");
             });
         }},
    };
}

// ---- the values of the results shown and hidden ----

std::vector<Case> PlaneCommandUndoTable::ResultValueCommands()
{
    // After the calculation, top nodes and beams selected with their values
    // shown (or hidden), for the command that hides (or shows) them.
    const auto calculated = [this](bool shown) {
        // Each call returns a setup that calculates through the menu, checks that results exist
        // and selects two top nodes and two beams with their values set.
        return [this, shown](CZUV2Doc& d) {
            // If the calculation command cannot be chosen, the setup stops here. The values are
            // then never marked.
            ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_CALC_STRESS));
            ASSERT_TRUE(d.m_bResults);
            Picks::Select(d, Picks::TopNodes(d, 2), Picks::Beams(d, 2));
            for (int n : Picks::TopNodes(d, 2))
                d.PeekRecord<CNode>(n)->state = shown ? 3 : 0; // displacements and reactions shown, or none
            for (int m : Picks::Beams(d, 2))
                d.PeekRecord<CMemb>(m)->options = shown ? 7 : 0; // the three values shown, or none
        };
    };
    // Each show command starts with the values hidden and each hide command with them shown, so
    // every command has something to change.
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
// section, the design conditions, the frame names, the options and the page
// setup).
const std::set<UINT> kNoModelChange = {
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_REPORT, ID_FILE_STRESS_TABLE, ID_FILE_DXF,
    ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, ID_APP_EXIT, ID_EDIT_UNDO, ID_EDIT_REDO,
    ID_EDIT_CUT, ID_EDIT_COPY, ID_SELECT_ALL_MEMBERS, ID_CLEAR_MEMBER_SELECTION, ID_SELECT_INVERT,
    ID_SELECT_HORIZONTAL, ID_SELECT_VERTICAL, ID_SELECT_DIAGONAL, ID_SELECT_BY_SECTION, ID_CHANGE_TITLE,
    ID_CHANGE_STANDARD_SECTION, ID_CALC_STRESS, ID_CALC_DATA_CHECK, ID_CALC_INCREMENTAL, ID_CALC_MAX_STRESS,
    ID_CALC_STEEL_CHECK, ID_DESIGN_CHECK, ID_CONDITIONS_RC_COLUMN, ID_CONDITIONS_RC_BEAM,
    ID_CONDITIONS_STEEL_COLUMN, ID_CONDITIONS_STEEL_BEAM, ID_CONDITIONS_STEEL_BRACE, ID_FRAME_NAMES,
    ID_CALC_EIGEN, ID_HELP_FINDER, ID_FRAME_INFO, ID_APP_ABOUT, ID_OPTIONS, ID_FILE_PAGE_SETUP_ZUV,
    gridcmd::kSelectElements, gridcmd::kHelp,
};

// Each settings case runs through the shared program, which checks that the history and the
// calculated results stay as they were.
TEST_F(PlaneCommandUndoTable, TheOptionsAndThePageSetupKeepTheUndoHistoryAndTheResultsTheyDoNotAffect)
{
    // Names the page setup and option controls that the settings cases use. The number is passed
    // as it stands.
    const SettingsControls ids{planepagesetup::IDD_PAGE_SETUP, planepagesetup::IDC_MARGIN_TOP,
                               planepagesetup::IDC_DISPLAYED_ONLY, 2, planeoptions::IDC_UNIT_SYSTEM,
                               planeoptions::IDC_SELF_WEIGHT};
    for (const auto& c : SettingsCommandCases<CZUV2Doc>(ui, ids)) {
        CheckSettingsCommandKeepsTheHistory(Program(), c, ID_CALC_STRESS);
        ui.ClearDriverErrors();
    }
}

// Every model-changing command in the frame's menu must appear in one of these case lists.
// kNoModelChange lists the commands that are exempt, and the last argument is passed as it stands.
TEST_F(PlaneCommandUndoTable, EveryMenuCommandThatChangesTheModelIsInTheTable)
{
    ExpectEveryModelCommandInTheTable<CZUV2Doc>(*frame->GetMenu(),
                                                {AddCommands(), NodeChangeCommands(), MemberChangeCommands(),
                                                 ToolCommands(), DesignCommands(), ResultValueCommands(),
                                                 GridCommands(), GraphicViewCommands()},
                                                kNoModelChange, "表示(&V)");
}

// Each menu's cases run in a test of their own, so a failure names the menu it came from.
TEST_F(PlaneCommandUndoTable, AddCommands)
{
    Run(AddCommands());
}

TEST_F(PlaneCommandUndoTable, NodeChangeCommands)
{
    Run(NodeChangeCommands());
}

TEST_F(PlaneCommandUndoTable, MemberChangeCommands)
{
    Run(MemberChangeCommands());
}

TEST_F(PlaneCommandUndoTable, ToolCommands)
{
    Run(ToolCommands());
}

TEST_F(PlaneCommandUndoTable, DesignCommands)
{
    Run(DesignCommands());
}

TEST_F(PlaneCommandUndoTable, ResultValueCommands)
{
    Run(ResultValueCommands());
}

TEST_F(PlaneCommandUndoTable, GridCommands)
{
    Run(GridCommands());
}

TEST_F(PlaneCommandUndoTable, GraphicViewCommands)
{
    Run(GraphicViewCommands());
}

// The section table changed with members selected, then Undo and Redo: the
// toolbar's section box lists the sections after each step, and neither
// asks to give the selected members a section nor gives it.
TEST_F(PlaneCommandUndoTable, SectionTableChangesWithMembersSelectedNeverAskToGiveThemASection)
{
    // The watch is turned on before the cases run, so the section box is compared after every
    // step, Undo and Redo included.
    watchSectionBox = true;
    // The message text is passed as it stands. Each case runs alone through Run, so one question
    // can be tied to its case.
    ExpectNoSectionBoxQuestion(SectionTableCommands(), boxes, L"選択されている部材断面を変更しますか。",
                               [this](const Case& c) { Run({c}); });
}

// The output load cases added, inserted, deleted, copied, moved, sorted and
// renamed (in the cell and in the dialog), then Undo and Redo: after each
// step the tree lists the cases of the table, and every table item shows
// whether its table holds rows.
TEST_F(PlaneCommandUndoTable, OutputLoadTableChangesKeepTheTreeInLineWithTheTable)
{
    watchOutputLoadTree = true;
    // The output load cases named in the graphic view cases come first. The output load table's
    // grid cases at column 1 follow, with the load combination dialog.
    std::vector<Case> cases = CasesNamed<CZUV2Doc>({GraphicViewCommands()}, {"output load"});
    for (Case& c : GridCases<CZUV2Doc>(ui, *frame, CZUV2Doc::kGridOutputLoads, 1, smalldlg::IDD_COMB, smalldlg::IDC_COMB_NAME))
        cases.push_back(std::move(c));
    // All these cases run with the tree watch on, checking the tree against the table after each
    // step.
    Run(cases);
}

} // namespace
