// The editing commands of the document run through their handlers with the
// program's real dialogs, driven headless: every command that changes the
// model is one undo level that Undo takes back to the saved bytes and Redo
// repeats; refusals and Cancel change neither the bytes nor the undo
// history; and the cases an engineer relies on: templates kept from the
// last use, member-load chains, floor loads of ten nodes, the materials a
// new section needs, cantilevers found again, rounding of typed lengths,
// self weights and their list, loads of the shown output load case, frame
// numbers and rigid zones at nodes.
#include "tests/zuv3/ui/UiFixture.h"

#include "framework/base/InputRefusals.h"
#include "tests/support/TestFolder.h"
#include "tests/zuv_ui/SectDimensionRefusal.h"
#include "tests/support/UndoBytes.h"
#include "tests/zuv3/support/ModelBuilder.h"
#include "zuv3/document/CommandDialogs.h"
#include "zuv3/document/CommandMemory.h"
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
#include "zuv3/model/ViewPos.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv3/ui/EditCommands.h"
#include "zuv3/ui/RecordEditors.h"
#include "zuv3/ui/UiIds.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace zuv3ui;

namespace {

// Two column lines of a portal in the X-Z plane (nodes 0 to 5, columns 0 to
// 2, beams 3 and 4), a bay towards Y at the top (nodes 6 and 7, beams 5 to
// 7) and two nodes that carry nothing (8, and 9 on the line of the column
// feet); a nodal load of load 0 and one of
// load 2 at node 4, a forced displacement at node 1, a spring at node 2, a
// member load on beam 3, a temperature load on beam 4, a rigid floor on
// nodes 3 to 5 with a rigid-floor load, and the output load case "C1" of
// load 0 (factor 1) and load 2 (factor 0).
class EditCommandsTest : public Zuv3UiTest {
protected:
    void SetUp() override
    {
        Zuv3UiTest::SetUp();
        // Both dialog sets are installed before the model is built, so commands open the program's
        // own dialogs headless; TearDown removes them in reverse order.
        InstallRecordDialogs();
        InstallCommandDialogs();
        doc.OnNewDocument();
        // The builder takes centimetres and the document stores hundredths: Z 400 is stored as
        // 40000, as the move tests read it.
        ModelBuilder b(doc);
        b.Material(20500, 7900);
        // Material 0's unit weight of 78.5 is what the self-weight commands multiply.
        doc.PeekRecord<CMate>(0)->m_dUnitWeight = 78.5;
        doc.PeekRecord<CMate>(0)->SetName(L"SS400");
        b.Section(0, 100, 50, 50, 500, 4000, 3000, L"C1");
        b.Section(0, 50, 25, 25, 200, 2000, 1000, L"G1");
        // Only section 1 (G1) is marked as a beam section; section 0 (C1) keeps its kind.
        doc.PeekRecord<CSect>(1)->m_byMemberKind = CSect::kBeam;
        for (int x : {0, 600, 1200})
            b.Node(x, 0, 0, 0x3F);
        for (int x : {0, 600, 1200})
            b.Node(x, 0, 400);
        b.Node(0, 500, 400);
        b.Node(600, 500, 400);
        b.Node(2000, 2000, 2000);
        b.Node(1800, 0, 0);
        // Columns 0 to 2 are on section 0 and beams 3 to 7 on section 1; that makes eight members,
        // so members added later start at index 8.
        for (auto [i, j] : {std::pair{0, 3}, {1, 4}, {2, 5}})
            b.Member(i, j, 0);
        for (auto [i, j] : {std::pair{3, 4}, {4, 5}, {3, 6}, {4, 7}, {6, 7}})
            b.Member(i, j, 1);
        b.NodalLoad(4, 0, {0, 0, -10});
        b.NodalLoad(4, 2, {0, 0, -5});
        CNDisp disp;
        disp.m_nNode = 1;
        disp.m_dDisplacement[2] = -0.1;
        doc.AddNDisp(disp);
        CSprg spring;
        spring.m_nNode = 2;
        spring.m_dSpringConstant[2] = 100;
        doc.AddSprg(spring);
        CMLoad mload(doc, 3, 0, CMLoad::kUniform);
        mload.m_dP[0] = -0.1;
        // The member load's paths are resolved against the new members before the history is
        // cleared.
        doc.ResolveLoadPaths(doc.AddMLoad(mload));
        CTLoad tload;
        tload.m_nMember = 4;
        tload.m_dUpper = 20;
        doc.AddTLoad(tload);
        CGroup floor(L"2F", CGroup::kRigidFloorBit | 3);
        for (int n : {3, 4, 5})
            floor.AddNode(n);
        doc.AddGroup(floor);
        CGLoad gload;
        gload.m_nGroup = 0;
        gload.m_dFx = 10;
        doc.AddGLoad(gload);
        // C1, at index 0, combines basic load 0 with factor 1 and basic load 2 with factor 0; that
        // factor decides which nodal loads the selection commands treat as belonging to the shown
        // case.
        CComb* comb = doc.AddComb(L"C1", 0, 1.0);
        comb->m_nLoad[1] = 2;
        comb->m_dFactor[1] = 0.0;
        // Three basic loads, numbered 0 to 2.
        doc.m_nBasicLoadCount = 3;
        doc.BuildMemberLengthGraph();
        // The history and the modified flag are reset last, so building the model leaves no undo
        // record: every test starts at level 0 with CanUndo false, which the undo checks rely on.
        doc.UndoRecords().clear();
        doc.m_nUndoLevel = 0;
        doc.m_nRedoCount = 0;
        doc.SetModifiedFlag(FALSE);
    }
    void TearDown() override
    {
        RemoveCommandDialogs();
        RemoveRecordDialogs();
        Zuv3UiTest::TearDown();
    }

    // Selects exactly these nodes and members, as the graphic view does.
    void Select(const std::vector<int>& nodes, const std::vector<int>& members = {})
    {
        // All selections are cleared before the wanted ones are set, then UpdateSelectionFlags
        // recomputes the flags the commands read.
        doc.ForEachRecord<CNode>([](CNode& n, int) { n.m_bSelected = false; });
        doc.ForEachRecord<CMemb>([](CMemb& m, int) { m.m_bSelected = false; });
        for (int n : nodes)
            doc.PeekRecord<CNode>(n)->m_bSelected = true;
        for (int m : members)
            doc.PeekRecord<CMemb>(m)->m_bSelected = true;
        doc.UpdateSelectionFlags();
    }
    // The model as bytes; two equal images mean Undo or Redo restored the model exactly.
    std::vector<uint8_t> Bytes() { return ModelBytes(doc); }
    // The one-value input answered with the text.
    void Type(const CString& text)
    {
        // Queues the answer for the next one-value input; it has to be queued before the command
        // opens the dialog, and an answer that is never used shows up in PendingScripts.
        ui.ExpectDialog(IDD_INPUT, [text](DialogDriver& d) {
            d.Type(IDC_TEXT, text);
            d.PressOK();
        });
    }
    void Choose(int item)
    {
        // Picks the item of the next selection list and presses OK.
        ui.ExpectDialog(IDD_SELLIST, [item](DialogDriver& d) {
            d.Select(IDC_LIST, item);
            d.PressOK();
        });
    }
    void Ok(UINT dialog, std::function<void(DialogDriver&)> fill = {})
    {
        // fill runs before OK so it can type into or tick the dialog; without fill the dialog's
        // proposed values are accepted as they stand.
        ui.ExpectDialog(dialog, [fill](DialogDriver& d) {
            if (fill)
                fill(d);
            d.PressOK();
        });
    }
    CNode& Node(int i) { return *doc.PeekRecord<CNode>(i); }
    CMemb& Memb(int i) { return *doc.PeekRecord<CMemb>(i); }

    CZUV3Doc doc;
    TestFolder files;
};

// ---- one undo level per command ----

TEST_F(EditCommandsTest, EveryCommandIsOneUndoLevelThatUndoTakesBackAndRedoRepeats)
{
    // Each case gives the selection to make and a run that queues its dialog answers and then
    // calls the command.
    const struct {
        const char* command;
        std::vector<int> nodes, members;
        std::function<void()> run;
    } cases[] = {
        {"add section",
         {},
         {},
         [this] {
             // The proposed values of the section and material dialogs are enough to add a record.
             Ok(IDD_SECT);
             doc.OnAddSection();
         }},
        {"add material",
         {},
         {},
         [this] {
             Ok(IDD_MATE);
             doc.OnAddMaterial();
         }},
        {"add output load", {}, {}, [this] { doc.OnAddOutputLoad(); }},
        {"add forced displacements",
         {0, 5},
         {},
         [this] {
             Ok(IDD_NDISP, [](DialogDriver& d) { d.Type(kNDispControls[2], L"-0.5"); });
             doc.OnAddForcedDisp();
         }},
        {"add nodal loads",
         {3, 5},
         {},
         [this] {
             Ok(IDD_NLOAD, [](DialogDriver& d) {
                 // The load goes to basic load 4, which is not among the three in the model.
                 d.Type(IDC_LOAD_NUMBER, L"4");
                 d.Type(kNLoadControls[2], L"-20");
             });
             doc.OnAddNodalLoad();
         }},
        {"add member loads",
         {},
         {3, 4},
         [this] {
             Ok(IDD_MLOAD, [](DialogDriver& d) { d.Type(kMLoadParamControls[0], L"-3"); });
             doc.OnAddMemberLoad();
         }},
        {"add temperature loads",
         {},
         {3},
         [this] {
             Ok(IDD_TLOAD, [](DialogDriver& d) { d.Type(kTLoadControls[3], L"15"); });
             doc.OnAddTempLoad();
         }},
        {"add rigid-floor load",
         {},
         {},
         [this] {
             Ok(IDD_GLOAD, [](DialogDriver& d) {
                 // Group 0 is the rigid floor "2F" built in SetUp.
                 d.Select(IDC_GLOAD_GROUP, 0);
                 d.Type(IDC_GLOAD_PX, L"50");
             });
             doc.OnAddRigidFloorLoad();
         }},
        {"add springs",
         {0},
         {},
         [this] {
             Ok(IDD_SPRG, [](DialogDriver& d) { d.Type(kSprgControls[0], L"10"); });
             doc.OnAddSpring();
         }},
        {"add wall",
         {0, 1, 3, 4},
         {},
         [this] {
             // Nodes 0, 1, 3 and 4 are the corners of the first bay of the X-Z portal.
             Ok(IDD_WALL, [](DialogDriver& d) { d.Select(IDC_WALL_MATERIAL, 0); });
             doc.OnAddWall();
         }},
        {"add floor load",
         {3, 4, 7, 6},
         {},
         [this] {
             // Nodes 3, 4, 7 and 6 go round the top bay toward Y in order.
             Ok(IDD_SLOAD);
             doc.OnAddFloorLoad();
         }},
        {"add floor framing",
         {3, 4, 7, 6},
         {},
         [this] {
             Ok(IDD_SLAB);
             doc.OnAddFloorFraming();
         }},
        {"add cantilever",
         {5},
         {},
         [this] {
             Ok(IDD_CANTI, [](DialogDriver& d) {
                 d.Type(IDC_CANTI_LENGTH, L"250");
                 d.Click(IDC_CANTI_DIRECTION + 1);
             });
             doc.OnAddCantilever();
         }},
        {"add group",
         {6, 7},
         {},
         [this] {
             Ok(IDD_NODEEDIT, [](DialogDriver& d) { d.Click(kGroupTieControls[0]); });
             doc.OnAddGroup();
         }},
        {"rigid zones of members",
         {},
         {3, 4},
         [this] {
             Ok(IDD_RIGID, [](DialogDriver& d) {
                 d.SetCheck(kRigidChecks[0], 1);
                 d.Type(kRigidLengths[0], L"30");
             });
             doc.OnChangeRigidZone();
         }},
        {"focus points",
         {},
         {3},
         [this] {
             Ok(IDD_CHAKU, [](DialogDriver& d) { d.Type(kChakuPositions[0], L"150"); });
             doc.OnSetFocusPoints();
         }},
        {"stiffness factors",
         {},
         {3, 4},
         [this] {
             Ok(IDD_MEMBFAI, [](DialogDriver& d) { d.Type(kFaiRatios[4], L"2"); });
             doc.OnChangeStiffnessFactor();
         }},
        {"end pins",
         {},
         {3},
         [this] {
             Ok(IDD_MEMBPIN, [](DialogDriver& d) { d.Click(kPinControls[1][2]); });
             doc.OnChangeEndRestraint();
         }},
        {"section",
         {},
         {3, 0},
         [this] {
             // Choose(0) puts beam 3 and column 0 on section C1.
             Choose(0);
             doc.OnChangeSection();
         }},
        {"toolbar section",
         {},
         {3},
         [this] {
             // The toolbar asks before it changes the selected members; IDYES lets beam 3 move to
             // section 0, and ApplyComboSection returns true.
             boxes.Plan(IDYES);
             EXPECT_TRUE(doc.ApplyComboSection(0));
         }},
        {"X coordinate",
         {4},
         {},
         [this] {
             Type(L"650");
             doc.OnChangeNodeX();
         }},
        {"node move Z",
         {4, 5},
         {},
         [this] {
             // -0.125 cm is moved as -13 hundredths, as the move test below checks.
             Type(L"-0.125");
             doc.OnMoveNodes(2);
         }},
        {"member move X",
         {},
         {3, 4},
         [this] {
             Type(L"50");
             doc.OnMoveMembers(0);
         }},
        {"floor height",
         {3, 4},
         {},
         [this] {
             Type(L"300");
             doc.OnSetFloorHeight();
         }},
        {"frame number",
         {3, 4},
         {},
         [this] {
             Type(L"y3");
             doc.OnChangeFrameNumber();
         }},
        {"automatic frame numbers", {}, {}, [this] { doc.OnAutoFrameNumbers(); }},
        {"group nodes",
         {},
         {},
         [this] {
             // Group 0 is chosen from the list and renamed 3F in the node editor.
             Choose(0);
             Ok(IDD_NODEEDIT, [](DialogDriver& d) { d.Type(IDC_GROUP_NAME, L"3F"); });
             doc.OnEditGroupNodes();
         }},
        {"group deleted",
         {},
         {},
         [this] {
             Choose(0);
             // IDOK answers the warning that the group's rigid-floor load is deleted with it.
             boxes.Plan(IDOK);
             doc.OnDeleteGroup();
         }},
        {"self weight",
         {},
         {},
         [this] {
             Ok(IDD_SELFLOAD);
             doc.OnSetSelfWeight();
         }},
        {"springs of the selection deleted", {2}, {}, [this] { doc.OnDeleteSpringsOfSelection(); }},
        {"nodal loads of the selection deleted", {4}, {}, [this] { doc.OnDeleteNodalLoadsOfSelection(); }},
        {"forced displacements of the selection deleted", {1}, {}, [this] { doc.OnDeleteForcedDispOfSelection(); }},
        {"member loads of the selection deleted", {}, {3}, [this] { doc.OnDeleteMemberLoadsOfSelection(); }},
        {"rigid zones at nodes",
         {4},
         {},
         [this] {
             // 12.345 is stored as 1234 at each member end at node 4.
             Type(L"12.345");
             doc.OnSetRigidZones();
         }},
        {"unused nodes deleted",
         {},
         {},
         [this] {
             boxes.Plan(IDYES);
             doc.OnDeleteUnusedNodes();
         }},
        {"nodal loads changed",
         {4},
         {},
         [this] {
             Ok(IDD_NLOAD, [](DialogDriver& d) { d.Type(kNLoadControls[2], L"-11"); });
             // Node 4 carries two nodal loads, of basic loads 0 and 2, so the change dialog opens
             // once for each.
             Ok(IDD_NLOAD, [](DialogDriver& d) { d.Type(IDC_LOAD_NUMBER, L"5"); });
             doc.OnChangeNodalLoads();
         }},
        {"springs changed",
         {2},
         {},
         [this] {
             Ok(IDD_SPRG, [](DialogDriver& d) { d.Type(kSprgControls[1], L"7"); });
             doc.OnChangeSprings();
         }},
        {"forced displacements changed",
         {1},
         {},
         [this] {
             Ok(IDD_NDISP, [](DialogDriver& d) { d.Type(kNDispControls[0], L"0.2"); });
             doc.OnChangeForcedDisps();
         }},
        {"member loads changed",
         {},
         {3},
         [this] {
             Ok(IDD_MLOAD, [](DialogDriver& d) { d.Type(kMLoadParamControls[0], L"-7"); });
             doc.OnChangeMemberLoads();
         }},
        {"member weight",
         {},
         {3, 4},
         [this] {
             Type(L"2.5");
             doc.OnChangeMemberWeight();
         }},
        {"section shapes",
         {},
         {0, 1, 3},
         [this] {
             // Members 0 and 1 are on C1 and member 3 on G1, so one shape dialog opens for each
             // section.
             Ok(IDD_SECT, [](DialogDriver& d) { d.Type(IDC_SECT_NAME, L"C2"); });
             Ok(IDD_SECT, [](DialogDriver& d) { d.Type(IDC_SECT_NAME, L"G2"); });
             doc.OnChangeSectionShapes();
         }},
        {"check group", {}, {3, 4}, [this] { doc.OnCheckGroupSet(); }},
        {"beam splices",
         {},
         {3, 4},
         [this] {
             Ok(IDD_JOINT, [](DialogDriver& d) {
                 d.SetCheck(IDC_JOINT_START_ON, 1);
                 d.Type(IDC_JOINT_START, L"100");
             });
             doc.OnBeamJointPositions();
         }},
        {"lateral bracing added",
         {},
         {3, 4},
         [this] {
             Ok(IDD_DLENB, [](DialogDriver& d) { d.Type(kDLenbControls[0], L"200"); });
             doc.OnLateralBracingNew();
         }},
        {"buckling factors typed",
         {},
         {0, 3},
         [this] {
             Ok(IDD_JOINT, [](DialogDriver& d) {
                 d.SetCheck(IDC_JOINT_END_ON, 1);
                 d.Type(IDC_JOINT_END, L"1.5");
             });
             doc.OnBucklingFactorInput();
         }},
        {"buckling factors computed",
         {},
         {},
         [this] {
             Ok(IDD_SELECT, [](DialogDriver& d) { d.Click(IDC_SELECT_ALL); });
             doc.ComputeBucklingFactors();
         }},
        {"add node", {}, {},
         [this] {
             Ok(IDD_NODE, [](DialogDriver& d) { d.Type(IDC_NODE_X, L"250"); });
             doc.OnAddNode();
         }},
        {"frame generation on the model", {}, {},
         [this] {
             Ok(IDD_AUTOMAKE, [](DialogDriver& d) {
                 d.SetCheck(IDC_AUTO_ERASE, 0);
                 // Spans are typed as value*count, so "6*2" is two spans of 6; erasing is turned
                 // off so the generated frame joins the model.
                 d.Type(kAutoSpanControls[0], L"6*2");
                 d.Type(kAutoSpanControls[1], L"0");
                 d.Type(kAutoSpanControls[2], L"4");
             });
             doc.OnGenerateFrame();
         }},
        {"materials and sections", {}, {},
         [this] {
             Ok(IDD_AUTOMAKE2, [](DialogDriver& d) { d.Type(kAuto2SectionControls[1], L"3 4"); });
             doc.OnGenerateMaterialsAndSections();
         }},
        {"text import", {}, {},
         [this] {
             // A CSV with node, section and member blocks; the members refer to section G9, which
             // the file itself defines, and to C1 from the model.
             files.WriteText(L"model.csv", {L"Node", L"1,0,0,0", L"2,3000,0,0", L"Section", L"1,G9", L"Member",
                                            L"1,11,G9", L"11,2,C1"});
             CommandDialogs dialogs = GetCommandDialogs();
             // The import hook is replaced by one that returns the written file, so no file dialog
             // is needed.
             dialogs.askImportFile = [this](CString& path) {
                 path = files.Path() + L"model.csv";
                 return true;
             };
             SetCommandDialogs(dialogs);
             doc.ImportText();
         }},
        {"node copies with loads and supports", {4, 1}, {},
         [this] {
             Ok(IDD_COPY, [](DialogDriver& d) {
                 // Nodes 4 and 1 are copied twice, 300 cm apart in X, together with their loads.
                 d.Type(kToolXyzControls[0], L"300");
                 d.Type(IDC_COPY_COUNT, L"2");
                 d.SetCheck(IDC_COPY_LOADS, 1);
                 d.SetCheck(IDC_COPY_SAME, 1);
             });
             doc.OnCopyNodes();
         }},
        {"member copies with loads", {4}, {3, 4},
         [this] {
             Ok(IDD_COPY, [](DialogDriver& d) {
                 d.Type(kToolXyzControls[1], L"-500");
                 d.SetCheck(IDC_COPY_LOADS, 1);
             });
             doc.OnCopyMembers();
         }},
        {"mirror copies", {}, {0, 3},
         [this] {
             Ok(IDD_MIRROR, [](DialogDriver& d) { d.Type(IDC_MIRROR_POSITION, L"-100"); });
             doc.OnMirrorMembers();
         }},
        {"rotated copies", {}, {3},
         [this] {
             Ok(IDD_ROUT, [](DialogDriver& d) { d.Type(IDC_ROUT_COUNT, L"3"); });
             doc.OnRotateMembers();
         }},
        {"rotation in place", {0}, {3, 5},
         [this] {
             // IDC_ROUT_KEEP turns the selection in place instead of making copies.
             Ok(IDD_ROUT, [](DialogDriver& d) { d.Click(IDC_ROUT_KEEP); });
             doc.OnRotateMembers();
         }},
        {"pins", {4}, {}, [this] { doc.OnPinNodes(); }},
        {"node number swap", {3, 4}, {}, [this] { EXPECT_TRUE(doc.OnSwapNodeNumbers()); }},
        {"data sort", {}, {},
         [this] {
             Ok(IDD_RENUM, [](DialogDriver& d) {
                 d.Click(IDC_RENUM_NODES + 1);   // by coordinates
                 d.Click(IDC_RENUM_MEMBERS + 1); // by node numbers
             });
             EXPECT_TRUE(doc.OnSortData());
         }},
        {"division", {}, {3, 4},
         [this] {
             Ok(IDD_DIVIDE, [](DialogDriver& d) { d.Type(IDC_DIVIDE_COUNT, L"3"); });
             doc.OnDivideMembers();
         }},
        {"division at positions", {}, {4, 0},
         [this] {
             Ok(IDD_DIVIDE, [](DialogDriver& d) {
                 d.Click(IDC_DIVIDE_POSITIONS_MODE);
                 // Positions mode splits members 4 and 0 at 100 and 150 rather than into equal
                 // parts.
                 d.Type(IDC_DIVIDE_POSITIONS, L"100,150");
             });
             doc.OnDivideMembers();
         }},
        {"crossing join", {}, {8, 9}, [this] { doc.OnJoinCrossingMembers(); }},
        {"members merged", {6}, {}, [this] { doc.OnMergeMembers(); }},
        {"nodes merged", {6, 7}, {},
         [this] {
             Ok(IDD_NODE);
             doc.OnMergeNodes();
         }},
        {"nodes merged, members turned round", {0, 3, 4}, {},
         [this] {
             Ok(IDD_NODE);
             doc.OnMergeNodes();
         }},
        {"arc", {}, {3, 4}, [this] { Ok(IDD_ARCH); doc.OnArcMembers(); }},
        {"code angle", {}, {3, 4},
         [this] {
             // A code angle of 30 degrees for beams 3 and 4.
             Type(L"30");
             doc.OnSetCodeAngle();
         }},
    };
    // Model changes a command needs, made before the bytes are taken.
    const std::map<std::string, std::function<void()>> prepare = {
        {"crossing join",
         [this] {
             // Braces crossing in the first bay.
             doc.AddMemb(CMemb(0, 4, 0, 0.0));
             // The braces become members 8 and 9, crossing in the bay of nodes 0, 1, 3 and 4; the
             // "crossing join" case selects those indices.
             doc.AddMemb(CMemb(1, 3, 0, 0.0));
             doc.BuildMemberLengthGraph();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // SetUp and TearDown are called for each case, so every case starts from the same model
        // with an empty history.
        SetUp();
        // The preparation runs before the selection and before the bytes are taken, so its members
        // are part of the "before" state.
        if (const auto it = prepare.find(c.command); it != prepare.end())
            it->second();
        Select(c.nodes, c.members);
        const std::vector<uint8_t> before = Bytes();
        c.run();
        // Every queued dialog answer was used, so the command opened exactly the dialogs the case
        // expected.
        EXPECT_EQ(ui.PendingScripts(), 0u);
        // The whole command, however many records it wrote, is one undo level.
        EXPECT_EQ(doc.m_nUndoLevel, 1u);
        const std::vector<uint8_t> after = Bytes();
        EXPECT_NE(after, before) << "the command changed nothing";
        // Undo must restore the image byte for byte, and Redo must reproduce the changed image
        // exactly.
        doc.OnEditUndo();
        EXPECT_TRUE(Bytes() == before) << "undo";
        doc.OnEditRedo();
        EXPECT_TRUE(Bytes() == after) << "redo";
        TearDown();
    }
    // Set up once more so that the framework's own TearDown after the body finds a built fixture.
    SetUp();
}

// ---- refusals and Cancel ----

TEST_F(EditCommandsTest, RefusalsAndCancelLeaveTheBytesAndTheUndoHistory)
{
    const struct {
        const char* command;
        std::vector<int> nodes, members;
        std::function<void()> run;
        // The exact message box texts, in order; empty when a dialog's Cancel ends the command
        // without a message.
        std::vector<CString> messages;
    } cases[] = {
        {"section cancelled", {}, {}, [this] { ui.ExpectDialog(IDD_SECT, [](DialogDriver& d) { d.PressCancel(); }); doc.OnAddSection(); }, {}},
        {"zero nodal loads declined", {3}, {},
         [this] {
             Ok(IDD_NLOAD);
             // The dialog is accepted with all values 0, and IDNO declines the question whether to
             // create the data anyway.
             boxes.Plan(IDNO);
             doc.OnAddNodalLoad();
         },
         {L"数値が全て 0 です。\nデータを作成しますか？"}},
        {"wall of three nodes", {0, 1, 3}, {}, [this] { doc.OnAddWall(); }, {L"４つの節点を選択してください。"}},
        {"wall of five nodes", {0, 1, 3, 4, 5}, {}, [this] { doc.OnAddWall(); },
         {L"節点が５つ以上選択されている。"}},
        {"wall on a line", {0, 1, 2, 9}, {},
         [this] {
             // Nodes 0, 1, 2 and 9 all lie on the X axis at X 0, 600, 1200 and 1800, so the dialog
             // is accepted but the shape is refused.
             Ok(IDD_WALL);
             doc.OnAddWall();
         },
         {L"壁の形状が認識できません。"}},
        {"floor load of two nodes", {3, 4}, {}, [this] { doc.OnAddFloorLoad(); }, {L"節点が２つ以下です。"}},
        {"floor framing of three nodes", {3, 4, 7}, {}, [this] { doc.OnAddFloorFraming(); },
         {L"４節点を選択してください。"}},
        {"floor framing of five nodes", {3, 4, 5, 6, 7}, {}, [this] { doc.OnAddFloorFraming(); },
         {L"選択節点が４つを超えている。"}},
        {"cantilever of length 0", {5}, {},
         [this] {
             // A length of 0 is refused only after the dialog closes.
             Ok(IDD_CANTI, [](DialogDriver& d) { d.Type(IDC_CANTI_LENGTH, L"0"); });
             doc.OnAddCantilever();
         },
         {L"部材の長さが０です。\nこの操作は無視されます。"}},
        {"group of one node", {3}, {}, [this] { doc.OnAddGroup(); }, {L"節点が１つしか選択されていない。"}},
        {"group without a direction", {3, 4}, {},
         [this] {
             // Accepted without a tie direction ticked.
             Ok(IDD_NODEEDIT);
             doc.OnAddGroup();
         },
         {L"同一変位の方向が指定されていません。\nこの操作は無視されます。"}},
        {"rigid zone without a box", {}, {3}, [this] { Ok(IDD_RIGID); doc.OnChangeRigidZone(); },
         {L"変更されたデータはありませんでした。"}},
        {"rigid zone as stored", {}, {3},
         [this] {
             // Box 1 is switched on but keeps the stored length, so no member changes and the
             // no-change message is shown.
             Ok(IDD_RIGID, [](DialogDriver& d) { d.SetCheck(kRigidChecks[1], 1); });
             doc.OnChangeRigidZone();
         },
         {L"変更されたデータはありませんでした。"}},
        {"section list cancelled", {}, {3},
         [this] {
             ui.ExpectDialog(IDD_SELLIST, [](DialogDriver& d) { d.PressCancel(); });
             doc.OnChangeSection();
         },
         {}},
        {"toolbar section declined", {}, {3},
         [this] {
             boxes.Plan(IDNO);
             EXPECT_FALSE(doc.ApplyComboSection(0));
         },
         {L"選択されている部材断面を変更しますか。"}},
        {"coordinate as it is", {4}, {},
         [this] {
             // 600 is already node 4's X.
             Type(L"600");
             doc.OnChangeNodeX();
         },
         {L"変更されたデータはありませんでした。"}},
        {"coordinate not a number", {4}, {},
         [this] {
             // "6OO" has letter O's in place of zeros; the input comes back with the text kept,
             // and Cancel ends the command.
             Type(L"6OO");
             ui.ExpectDialog(IDD_INPUT, [](DialogDriver& d) {
                 EXPECT_EQ(d.Text(IDC_TEXT), CString(L"6OO"));
                 d.PressCancel();
             });
             doc.OnChangeNodeX();
         },
         {kNotANumberText}},
        {"move by 0", {4}, {},
         [this] {
             Type(L"0");
             doc.OnMoveNodes(0);
         },
         {L"変更されたデータはありませんでした。"}},
        {"floor height as it is", {3, 4}, {},
         [this] {
             Type(L"0");
             doc.OnSetFloorHeight();
         },
         {L"変更されたデータはありませんでした。"}},
        {"frame of letter W", {3}, {},
         [this] {
             Type(L"W1");
             doc.OnChangeFrameNumber();
         },
         {L"設定値に誤りがあります。"}},
        {"frame 300", {3}, {},
         [this] {
             // 300 is beyond the 255 that the frame-number test accepts.
             Type(L"Z300");
             doc.OnChangeFrameNumber();
         },
         {L"設定値に誤りがあります。"}},
        {"frame without a letter", {3}, {},
         [this] {
             // A number without an axis letter is refused.
             Type(L"3");
             doc.OnChangeFrameNumber();
         },
         {L"設定値に誤りがあります。"}},
        {"group list cancelled", {}, {},
         [this] {
             ui.ExpectDialog(IDD_SELLIST, [](DialogDriver& d) { d.PressCancel(); });
             doc.OnDeleteGroup();
         },
         {L"変更されたデータはありませんでした。"}},
        {"group with a load kept", {}, {},
         [this] {
             Choose(0);
             // IDCANCEL to the warning about the group's rigid-floor load keeps both the group and
             // the load.
             boxes.Plan(IDCANCEL);
             doc.OnDeleteGroup();
         },
         {L"削除する剛床データに作用する剛床荷重があります。\n剛床荷重も削除します。"}},
        {"no spring to delete", {3}, {}, [this] { doc.OnDeleteSpringsOfSelection(); },
         {L"選択中の節点にバネはありません。"}},
        {"no nodal load to delete", {3}, {}, [this] { doc.OnDeleteNodalLoadsOfSelection(); },
         {L"選択中の節点に（表示）節点荷重はありません。"}},
        {"no forced displacement to delete", {3}, {}, [this] { doc.OnDeleteForcedDispOfSelection(); },
         {L"選択中の節点に（表示）強制変位はありません。"}},
        {"no member load to delete", {}, {5}, [this] { doc.OnDeleteMemberLoadsOfSelection(); },
         {L"選択中の部材に（表示）荷重はありません。"}},
        {"no nodal load to change", {3}, {}, [this] { doc.OnChangeNodalLoads(); },
         {L"選択中の節点に（表示）節点荷重はありません。"}},
        {"no spring to change", {3}, {}, [this] { doc.OnChangeSprings(); },
         {L"選択中の節点にバネはありません。"}},
        {"nodal loads all cancelled", {4}, {},
         [this] {
             // Node 4's two loads each open a dialog, and cancelling both changes nothing.
             for (int k = 0; k < 2; ++k)
                 ui.ExpectDialog(IDD_NLOAD, [](DialogDriver& d) { d.PressCancel(); });
             doc.OnChangeNodalLoads();
         },
         {}},
        {"unused nodes kept", {}, {},
         [this] {
             boxes.Plan(IDNO);
             doc.OnDeleteUnusedNodes();
         },
         {L"部材及び荷重の無い節点を削除します。\nよろしいですか。"}},
        {"negative rigid zone at nodes", {4}, {},
         [this] {
             // A negative length is refused with the same message as a zone that is too long.
             Type(L"-5");
             doc.OnSetRigidZones();
         },
         {L"両端の剛域長さの合計が部材長を越えています。"}},
        {"member weight not a number", {}, {3},
         [this] {
             Type(L"heavy");
             ui.ExpectDialog(IDD_INPUT, [](DialogDriver& d) { d.PressCancel(); });
             doc.OnChangeMemberWeight();
         },
         {kNotANumberText}},
        {"frame generation with too many spans", {}, {},
         [this] {
             // 101 spans of 300 in Z are refused after the dialog closes.
             Ok(IDD_AUTOMAKE, [](DialogDriver& d) { d.Type(kAutoSpanControls[2], L"300*101"); });
             doc.OnGenerateFrame();
         },
         {L"Z方向スパン数が多すぎます。"}},
        {"frame generation declined", {}, {},
         [this] {
             Ok(IDD_AUTOMAKE);
             // IDNO declines the warning that all existing data will be erased.
             boxes.Plan(IDNO);
             doc.OnGenerateFrame();
         },
         {L"既存データを全て消去します。"}},
        {"copy without an increment", {3}, {}, [this] { Ok(IDD_COPY); doc.OnCopyNodes(); },
         {L"増分値が０です。\nこの操作は無視されます。"}},
        {"rotation by 0 degrees", {}, {3},
         [this] {
             Ok(IDD_ROUT, [](DialogDriver& d) { d.Type(IDC_ROUT_ANGLE, L"0"); });
             doc.OnRotateMembers();
         },
         {L"回転角度が 0 度です。\nこの操作は無視されます。"}},
        {"import of a file that is not there", {}, {},
         [this] {
             // The hook points at a file that was never written, and the message names its full
             // path.
             CommandDialogs dialogs = GetCommandDialogs();
             dialogs.askImportFile = [this](CString& path) {
                 path = files.Path() + L"missing.csv";
                 return true;
             };
             SetCommandDialogs(dialogs);
             doc.ImportText();
         },
         {CString(L"ファイル ") + files.Path() + L"missing.csv を開けませんでした。"}},
        {"swap of one node", {3}, {}, [this] { EXPECT_FALSE(doc.OnSwapNodeNumbers()); },
         {L"節点が１つしか選択されていない。"}},
        {"data sort cancelled", {}, {},
         [this] {
             ui.ExpectDialog(IDD_RENUM, [](DialogDriver& d) { d.PressCancel(); });
             EXPECT_FALSE(doc.OnSortData());
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        SetUp();
        Select(c.nodes, c.members);
        const std::vector<uint8_t> before = Bytes();
        // The box log is cleared after SetUp, so only the command's own messages are compared.
        boxes.Clear();
        c.run();
        EXPECT_EQ(ui.PendingScripts(), 0u);
        EXPECT_EQ(boxes.Texts(), c.messages);
        // Neither the bytes nor the undo history may change.
        EXPECT_FALSE(doc.CanUndo());
        EXPECT_TRUE(Bytes() == before);
        TearDown();
    }
    SetUp();
}

// ---- add commands ----

TEST_F(EditCommandsTest, TheSecondWallOpensWithTheFirstOnesNameThicknessAndMaterial)
{
    // A second material, so that material index 1 exists.
    doc.AddMate(CMate(L"Fc21", 1, 1, 21));
    Select({0, 1, 3, 4});
    Ok(IDD_WALL, [](DialogDriver& d) {
        // The first wall proposes the name "W20".
        EXPECT_EQ(d.Text(IDC_LOAD_NAME), CString(L"W20"));
        d.Type(IDC_LOAD_NAME, L"EW");
        d.Type(IDC_WALL_THICKNESS, L"15");
        d.Select(IDC_WALL_MATERIAL, 1);
    });
    doc.OnAddWall();
    Select({1, 2, 4, 5});
    Ok(IDD_WALL, [](DialogDriver& d) {
        // The second dialog proposes the first wall's name, thickness and material rather than the
        // defaults.
        EXPECT_EQ(d.Text(IDC_LOAD_NAME), CString(L"EW"));
        EXPECT_EQ(d.Text(IDC_WALL_THICKNESS), CString(L"15"));
        EXPECT_EQ(d.Selection(IDC_WALL_MATERIAL), 1);
    });
    doc.OnAddWall();
    ASSERT_EQ(doc.GetRecordCount<CWall>(), 2);
    const CWall& second = *doc.PeekRecord<CWall>(1);
    EXPECT_EQ(second.GetName(), CString(L"EW"));
    EXPECT_EQ(second.m_nMaterial, 1);
    // Adding a wall switches the grid to walls.
    EXPECT_EQ(doc.m_GridKind, CZUV3Doc::kGridWalls);
}

TEST_F(EditCommandsTest, SelectedMembersInAChainAskWhetherEachGetsItsLoad)
{
    // Columns 0 and 1 and beam 3 run from node 0 over 3 and 4 to node 1.
    const struct {
        std::vector<int> members;
        int answer; // 0: no question
        std::vector<std::pair<int, int>> loads;
    } cases[] = {
        {{0, 3, 1}, IDNO, {{0, 1}}},
        {{0, 3, 1}, IDYES, {{0, 3}, {1, 4}, {3, 4}}},
        {{0, 4}, 0, {{0, 3}, {4, 5}}},
    };
    for (const auto& c : cases) {
        SetUp();
        Select({}, c.members);
        boxes.Clear();
        // A question comes only when the selected members join into a chain: IDNO makes one
        // chained load over the three pieces, IDYES one load per member in member order, and
        // members 0 and 4, which share no node, each get their own load without a question.
        if (c.answer)
            boxes.Plan(c.answer);
        Ok(IDD_MLOAD, [](DialogDriver& d) { d.Type(kMLoadParamControls[0], L"-2"); });
        doc.OnAddMemberLoad();
        EXPECT_EQ(boxes.Texts().size(), c.answer ? 1u : 0u);
        // SetUp's member load stays at index 0, so the new loads start at index 1.
        ASSERT_EQ(doc.GetRecordCount<CMLoad>(), 1 + static_cast<int>(c.loads.size()));
        for (size_t k = 0; k < c.loads.size(); ++k) {
            const CMLoad& load = *doc.PeekRecord<CMLoad>(1 + static_cast<int>(k));
            EXPECT_EQ(std::pair(load.m_nNodeI, load.m_nNodeJ), c.loads[k]);
        }
        if (c.answer == IDNO) {
            const CMLoad& chain = *doc.PeekRecord<CMLoad>(1);
            EXPECT_TRUE(chain.IsChain());
            EXPECT_EQ(chain.GetPieceCount(), 3);
        }
        TearDown();
    }
    SetUp();
}

TEST_F(EditCommandsTest, AFloorLoadTakesTenNodesAndRefusesTheEleventh)
{
    std::vector<int> ring;
    ModelBuilder b(doc);
    for (int k = 0; k < 11; ++k) {
        // Eleven nodes on a circle of radius 500 cm round (3000, 3000) at Z 1000, all in one
        // plane.
        const double a = 2 * 3.14159265358979 * k / 11;
        ring.push_back(b.Node(3000 + 500 * std::cos(a), 3000 + 500 * std::sin(a), 1000));
    }
    Select(ring);
    doc.OnAddFloorLoad();
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"節点が11つ以上選択されている。"});
    EXPECT_EQ(doc.GetRecordCount<CSLoad>(), 0);

    // Dropping the last node leaves ten, which is accepted.
    ring.pop_back();
    Select(ring);
    Ok(IDD_SLOAD);
    doc.OnAddFloorLoad();
    ASSERT_EQ(doc.GetRecordCount<CSLoad>(), 1);
    const CSLoad& floor = *doc.PeekRecord<CSLoad>(0);
    EXPECT_EQ(floor.GetName(), CString(L"S1"));
    EXPECT_TRUE(floor.IsValid(doc));
    // Unused node slots hold negative numbers; only the ten used ones are counted.
    int used = 0;
    for (int32_t n : floor.m_nNode)
        used += n >= 0 ? 1 : 0;
    EXPECT_EQ(used, 10);
}

// 追加 ▸ 断面 with the corner radius over half the width: refused in the
// dialog, which stays open; cancelled, no section is added.
TEST_F(EditCommandsTest, AddingASectionWhoseCornersDoNotFitAddsNothing)
{
    // Box shape with P2 60 and P5 31: 31 is more than half of 60, so the dialog shows the message,
    // and no section is added to the two already there.
    const RefusedSectionDimensions box = {
        kShapeBox, {L"100", L"60", L"5", L"5", L"31"}, L"P5 には P2 の半分以下の数字を入力してください。", 4};
    ui.ExpectDialog(IDD_SECT, [&box](DialogDriver& d) {
        EXPECT_TRUE(TypeRefusedDimensions(d, IDC_SECT_SHAPE, kSectDimensionControls, box));
    });
    doc.OnAddSection();
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{box.message});
    EXPECT_EQ(doc.GetRecordCount<CSect>(), 2);
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(EditCommandsTest, ASectionOnAMaterialNotYetDefinedAddsTheMaterialsUpToIt)
{
    // The template keeps material 3 from a document that had three.
    doc.AddMate(CMate(L"M2", 0, 1, 0));
    doc.AddMate(CMate(L"M3", 0, 1, 0));
    Ok(IDD_SECT, [](DialogDriver& d) { d.Select(IDC_SECT_MATERIAL, 2); });
    doc.OnAddSection();
    ASSERT_EQ(doc.PeekRecord<CSect>(2)->m_nMaterial, 2);
    // Undo and the two deletions leave one material and a clean history, while the template still
    // points at material 2, which no longer exists.
    doc.OnEditUndo();
    doc.DeleteMate(2);
    doc.DeleteMate(1);
    ASSERT_EQ(doc.GetRecordCount<CMate>(), 1);
    doc.UndoRecords().clear();
    doc.m_nUndoLevel = 0;
    doc.m_nRedoCount = 0;

    // The dialog opens with no material selected, because the kept material is not defined.
    Ok(IDD_SECT, [](DialogDriver& d) { EXPECT_EQ(d.Selection(IDC_SECT_MATERIAL), -1); });
    // IDYES to adding the missing materials; the material dialog proposes SS400, the name of
    // material 0.
    boxes.Plan(IDYES);
    Ok(IDD_MATE, [](DialogDriver& d) { EXPECT_EQ(d.Text(IDC_MATE_NAME), CString(L"SS400")); });
    doc.OnAddSection();
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"定義されていない材料が設定されました。\n材料を追加しますか？"});
    // Materials are added up to index 2, three in all, and the new section is named C3.
    EXPECT_EQ(doc.GetRecordCount<CMate>(), 3);
    EXPECT_EQ(doc.PeekRecord<CSect>(2)->GetName(), CString(L"C3"));
    // One undo takes back the section and both materials.
    doc.OnEditUndo();
    EXPECT_EQ(doc.GetRecordCount<CMate>(), 1);
    EXPECT_EQ(doc.GetRecordCount<CSect>(), 2);
}

TEST_F(EditCommandsTest, ACantileverRunTwiceFindsItsNodeAndMember)
{
    Select({0});
    // The dialog proposes current section 1.
    doc.m_nCurSect = 1;
    const int nodes = doc.GetRecordCount<CNode>();
    const int members = doc.GetRecordCount<CMemb>();
    for (int run = 0; run < 2; ++run) {
        Ok(IDD_CANTI, [](DialogDriver& d) {
            // The proposed length is 100 cm.
            EXPECT_EQ(d.Text(IDC_CANTI_LENGTH), CString(L"100"));
            EXPECT_EQ(d.Selection(IDC_CANTI_SECTION), 1);
            d.Click(IDC_CANTI_DIRECTION + 5); // +Z
        });
        doc.OnAddCantilever();
        // The second run finds the node and member made by the first, so the counts rise by one
        // only.
        ASSERT_EQ(doc.GetRecordCount<CNode>(), nodes + 1);
        ASSERT_EQ(doc.GetRecordCount<CMemb>(), members + 1);
    }
    const CNode& end = Node(nodes);
    EXPECT_EQ(end.m_nX, 0);
    // 100 cm toward +Z is stored as 10000, and the new node's Z frame number is 0.
    EXPECT_EQ(end.m_nZ, 10000);
    EXPECT_EQ(end.m_byFrame[2], 0);
    const CMemb& memb = Memb(members);
    EXPECT_EQ(std::pair(memb.m_nNodeI, memb.m_nNodeJ), std::pair(0, nodes));
    EXPECT_EQ(memb.m_nSection, 1);
}

TEST_F(EditCommandsTest, AnOutputLoadCaseKeepsTheResultsAndALoadDiscardsThem)
{
    // A fresh model of one column with a nodal load that the calculation can handle.
    doc.OnNewDocument();
    ModelBuilder b(doc);
    b.Material(20500, 7900);
    b.Section(0, 100, 50, 50, 500, 4000, 3000);
    b.Node(0, 0, 0, 0x3F);
    b.Node(0, 0, 300);
    b.Member(0, 1);
    b.NodalLoad(1, 0, {10});
    TestFolder folder;
    doc.SetPathName(folder.Path() + L"frame.zu3");
    doc.OnStressCalc();
    ASSERT_TRUE(doc.HasResults());
    const int cases = doc.GetRecordCount<CComb>();
    // Adding an output load case keeps the results; the case is named LoadCase with its one-based
    // index, and the grid switches to output loads.
    doc.OnAddOutputLoad();
    EXPECT_TRUE(doc.HasResults());
    ASSERT_EQ(doc.GetRecordCount<CComb>(), cases + 1);
    EXPECT_EQ(doc.PeekRecord<CComb>(cases)->GetName(), CString::Formatted(L"LoadCase%i", cases + 1));
    EXPECT_EQ(doc.m_GridKind, CZUV3Doc::kGridOutputLoads);
    Select({1});
    Ok(IDD_NLOAD, [](DialogDriver& d) { d.Type(kNLoadControls[0], L"5"); });
    // A new nodal load changes the loading, so the results are discarded.
    doc.OnAddNodalLoad();
    EXPECT_FALSE(doc.HasResults());
}

// ---- coordinates and moves ----

TEST_F(EditCommandsTest, TypedCoordinatesAreRoundedHalfAwayFromZero)
{
    const struct {
        const wchar_t* typed;
        int32_t stored;
    } cases[] = {{L"1.125", 113}, {L"-1.125", -113}, {L"1.005", 100}, {L"650", 65000}};
    // Hundredths are rounded half away from zero: 1.125 gives 112.5, stored as 113, and -1.125
    // gives -113; the double for 1.005 lies just below 1.005, so it gives 100.
    for (const auto& c : cases) {
        Select({3, 4});
        Type(c.typed);
        doc.OnChangeNodeX();
        EXPECT_EQ(Node(3).m_nX, c.stored) << c.typed;
        EXPECT_EQ(Node(4).m_nX, c.stored) << c.typed;
        EXPECT_EQ(Node(4).m_nZ, 40000) << "the other coordinates stay";
    }
}

TEST_F(EditCommandsTest, TheCoordinateDialogShowsTheCommonValueOrZero)
{
    const struct {
        std::vector<int> nodes;
        const wchar_t* shown;
    } cases[] = {{{3, 6}, L"0.00"}, {{4, 7}, L"600.00"}, {{3, 4}, L"0"}, {{}, L""}};
    // Nodes 3 and 6 share X 0 and show "0.00", nodes 4 and 7 share 600 and show "600.00"; nodes 3
    // and 4 differ, so "0" is shown, and with nothing selected the text is empty.
    for (const auto& c : cases) {
        Select(c.nodes);
        const CString shown = c.shown;
        ui.ExpectDialog(IDD_INPUT, [shown](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_TEXT), shown);
            EXPECT_EQ(d.Text(IDC_INPUT_UNIT), CString(L"cm"));
            d.PressCancel();
        });
        doc.OnChangeNodeX();
    }
}

TEST_F(EditCommandsTest, MovesRoundTheAmountAndMoveASharedNodeOnce)
{
    Select({4, 5});
    Type(L"-0.125");
    doc.OnMoveNodes(2);
    // -0.125 cm is -12.5 hundredths, rounded away from zero to -13.
    EXPECT_EQ(Node(4).m_nZ, 40000 - 13);
    EXPECT_EQ(Node(5).m_nZ, 40000 - 13);
    // Beams 3 and 4 share node 4.
    Select({}, {3, 4});
    Type(L"10");
    // Node 4, shared by beams 3 and 4, moves once: 60000 plus 1000 gives 61000, not 62000.
    doc.OnMoveMembers(0);
    EXPECT_EQ(Node(3).m_nX, 1000);
    EXPECT_EQ(Node(4).m_nX, 61000);
    EXPECT_EQ(Node(5).m_nX, 121000);
    // Each family proposes its own last amount.
    ui.ExpectDialog(IDD_INPUT, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_TEXT), CString(L"-0.125"));
        d.PressCancel();
    });
    // Each command and axis proposes its own last amount: nodes in Z -0.125, nodes in X, never
    // used here, "0", and members in X 10.
    doc.OnMoveNodes(2);
    ui.ExpectDialog(IDD_INPUT, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_TEXT), CString(L"0"));
        d.PressCancel();
    });
    doc.OnMoveNodes(0);
    ui.ExpectDialog(IDD_INPUT, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_TEXT), CString(L"10"));
        d.PressCancel();
    });
    doc.OnMoveMembers(0);
}

TEST_F(EditCommandsTest, ATextThatIsNoNumberIsAskedAgain)
{
    Select({4});
    // The first answer is no number, so the message is shown and the input comes back with the
    // text kept; 620 is then stored as 62000.
    Type(L"six hundred");
    ui.ExpectDialog(IDD_INPUT, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_TEXT), CString(L"six hundred"));
        d.Type(IDC_TEXT, L"620");
        d.PressOK();
    });
    doc.OnChangeNodeX();
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{kNotANumberText});
    EXPECT_EQ(Node(4).m_nX, 62000);
}

// ---- self weight and loads of the selection ----

TEST_F(EditCommandsTest, SelfWeightsAreSetPerKindAndListedPerSection)
{
    struct Viewer : DocumentObserver {
        // Records the text viewer's arguments so the list and its save name can be checked.
        void OnShowTextViewer(const CString& t, const CString& stem, int, int, unsigned help) override
        {
            text = t;
            saveStem = stem;
            helpContext = help;
        }
        CString text, saveStem;
        unsigned helpContext = 0;
    } viewer;
    doc.OnNewDocument();
    ModelBuilder b(doc);
    b.Material(20500, 7900);
    doc.PeekRecord<CMate>(0)->m_dUnitWeight = 78.5;
    b.Section(0, 100, 50, 50, 500, 4000, 3000, L"C");
    for (int z : {0, 600, 1000})
        b.Node(0, 0, z);
    // Members of 600 and 400 cm, 10.00 m in all, both on section C.
    b.Member(0, 1);
    b.Member(1, 2);
    doc.AddObserver(&viewer);
    // The dialog proposes a factor of 1.2.
    Ok(IDD_SELFLOAD, [](DialogDriver& d) { EXPECT_EQ(d.Text(kSelfLoadControls[0]), CString(L"1.2")); });
    doc.OnSetSelfWeight();
    doc.RemoveObserver(&viewer);
    // Both members get the same per-length value, a hundredth of the 0.94 in the list, which gives
    // 9.40 over the 10.00 m total.
    EXPECT_NEAR(Memb(0).m_dWeightPerLength, 0.0094, 1e-15);
    EXPECT_NEAR(Memb(1).m_dWeightPerLength, 0.0094, 1e-15);
    EXPECT_EQ(viewer.helpContext, 0x180b4u);
    // The viewer's save name ends in "-w".
    EXPECT_TRUE(viewer.saveStem.Right(2) == L"-w");
    const std::wstring text = viewer.text.GetString();
    EXPECT_NE(text.find(L"(kN/m)"), std::wstring::npos);
    EXPECT_NE(text.find(L"    C      :  1.2000      0.94            10.00             9.40\r\n"), std::wstring::npos)
        << viewer.text.ToUtf8();
    EXPECT_NE(text.find(L"SUM:          10.00             9.40\r\n"), std::wstring::npos);
    // The grid switches to members.
    EXPECT_EQ(doc.m_GridKind, CZUV3Doc::kGridMembers);
}

TEST_F(EditCommandsTest, AMemberWithoutASectionIsListedAndTheOthersStillChange)
{
    // Section 7 does not exist; the message lists the member by its one-based number, 6, and the
    // command still sets the other members.
    Memb(5).m_nSection = 7;
    Ok(IDD_SELFLOAD);
    doc.OnSetSelfWeight();
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"部材の断面(材料)は定義されていない。\n6,"});
    EXPECT_EQ(Memb(5).m_dWeightPerLength, 0.0);
    EXPECT_GT(Memb(0).m_dWeightPerLength, 0.0);
}

// A section whose dimensions give no section keeps the properties it held
// (here those of the 600 x 300 rectangle it started as, beside a box whose
// corners do not fit), and its file keeps them. The self weight refuses it
// as the data check does: nothing changes, no undo level. Corrected, the box
// gives its own weight.
TEST_F(EditCommandsTest, SelfWeightsRefuseASectionWhosePropertiesBelongToOtherDimensions)
{
    CSect& c1 = *doc.PeekRecord<CSect>(0);
    // A 60 by 30 rectangle, area 1800.
    const double rectangle[5] = {60, 30};
    ASSERT_TRUE(SectionProperties(kShapeRectangle, rectangle, c1.m_dProp, false));
    c1.m_byShapeCode = kShapeBox;
    // Box dimensions in hundredths, 100, 60, 5, 5 and 31; with corners of 31 over half of 60 they
    // give no section, so the rectangle's properties stay.
    const int32_t dims[5] = {10000, 6000, 500, 500, 3100};
    std::copy(dims, dims + 5, c1.m_nDimension);
    const CString path = files.Path() + L"stale.zu3";
    doc.m_bBackup = FALSE;
    // Saving and reopening shows that the file keeps area 1800.
    ASSERT_TRUE(doc.OnSaveDocument(path));
    ASSERT_TRUE(doc.OnOpenDocument(path));
    ASSERT_EQ(doc.PeekRecord<CSect>(0)->m_dProp[kPropA], 1800);
    std::vector<double> weights;
    doc.ForEachRecord<CMemb>([&](CMemb& m, int) { weights.push_back(m.m_dWeightPerLength); });
    Ok(IDD_SELFLOAD);
    doc.OnSetSelfWeight();
    // The refusal names the first section; no weight changes and no undo level is opened.
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"断面(1番目)のパラメータに誤りがある。"});
    std::vector<double> after;
    doc.ForEachRecord<CMemb>([&](CMemb& m, int) { after.push_back(m.m_dWeightPerLength); });
    EXPECT_EQ(after, weights);
    EXPECT_FALSE(doc.CanUndo());

    boxes.Clear();
    // Setting P5 to 30 makes the box valid and discards the results.
    EXPECT_EQ(doc.PeekRecord<CSect>(0)->SetCellText(doc, CSect::kColP5, L"30"), CellChange::ResultsDiscarded);
    Ok(IDD_SELFLOAD);
    doc.OnSetSelfWeight();
    EXPECT_TRUE(boxes.Texts().empty());
    const double box[5] = {10, 6, 0.5, 0.5, 3};
    double own[kPropertyCount] = {};
    ASSERT_TRUE(SectionProperties(kShapeBox, box, own, false));
    EXPECT_EQ(Memb(0).m_dWeightPerLength, MemberSelfWeight(78.5, own[kPropA], 1.2));
    // The weight now comes from the box's own area and is below a hundredth of what area 1800
    // would give.
    EXPECT_LT(Memb(0).m_dWeightPerLength, MemberSelfWeight(78.5, 1800, 1.2) / 100);
}

TEST_F(EditCommandsTest, LoadsOfTheSelectionFollowTheShownOutputLoadCase)
{
    // Case C1 combines load 0 with factor 1 and load 2 with factor 0.
    const struct {
        int shown;
        std::vector<int32_t> left;
    } cases[] = {{0, {2}}, {-1, {}}};
    // With case 0 shown, deleting at node 4 removes load 0's nodal load and keeps load 2's, whose
    // factor in C1 is 0; with -1 shown, both go.
    for (const auto& c : cases) {
        SetUp();
        doc.m_ViewPos.m_nOutputLoad = c.shown;
        Select({4});
        doc.OnDeleteNodalLoadsOfSelection();
        std::vector<int32_t> left;
        doc.ForEachRecord<CNLoad>([&left](const CNLoad& l, int) { left.push_back(l.m_nLoadCase); });
        EXPECT_EQ(left, c.left) << c.shown;
        TearDown();
    }
    SetUp();
    // A load the shown case does not hold is not offered for a change.
    doc.m_ViewPos.m_nOutputLoad = 0;
    Select({4});
    // Only load 0's nodal load is offered, so one dialog opens.
    Ok(IDD_NLOAD, [](DialogDriver& d) { EXPECT_EQ(d.Text(IDC_LOAD_NUMBER), CString(L"0")); });
    doc.OnChangeNodalLoads();
}

// ---- frame numbers ----

TEST_F(EditCommandsTest, FrameNumbersAreTypedWithTheirAxisOrNumberedFromTheCoordinates)
{
    const struct {
        const wchar_t* typed;
        int axis;
        int frame;
    } cases[] = {{L"y3", 1, 3}, {L"X", 0, 0}, {L"z255", 2, 255}, {L"X12abc", 0, 12}};
    // An axis letter in either case, then a number up to 255; trailing text is ignored ("X12abc"
    // gives 12), and "X" alone gives 0.
    for (const auto& c : cases) {
        Select({3, 4});
        Type(c.typed);
        doc.OnChangeFrameNumber();
        EXPECT_EQ(Node(3).m_byFrame[c.axis], c.frame) << c.typed;
        EXPECT_EQ(Node(4).m_byFrame[c.axis], c.frame) << c.typed;
        EXPECT_EQ(Node(5).m_byFrame[c.axis], 0) << c.typed;
    }
    // X = 0, 600, 1200 and 2000 (the free node), 1800 (node 9).
    Node(8).m_nState &= ~1;
    // Node 8 is hidden first; the distinct X values 0, 600, 1200, 1800 and 2000 are numbered 1 to
    // 5 in order, so node 9 at 1800 gets 4 and node 8 at 2000 gets 5.
    doc.OnAutoFrameNumbers();
    const int expected[10] = {1, 2, 3, 1, 2, 3, 1, 2, 5, 4};
    for (int n = 0; n < 10; ++n)
        EXPECT_EQ(Node(n).m_byFrame[0], expected[n]) << n;
    // Node 6 at Y 500 is second in Y, and node 3 at Z 400 is second in Z.
    EXPECT_EQ(Node(6).m_byFrame[1], 2);
    EXPECT_EQ(Node(3).m_byFrame[2], 2);
    // Numbering shows node 8 again.
    EXPECT_TRUE(Node(8).IsDisplayed());
    doc.OnEditUndo();
    // Undo restores the 12 left by the "X12abc" case.
    EXPECT_EQ(Node(3).m_byFrame[0], 12);
    EXPECT_TRUE(Node(8).IsDisplayed()) << "showing the nodes is no undo step";
}

// ---- rigid zones at the selected nodes ----

TEST_F(EditCommandsTest, RigidZonesAtSelectedNodesGoToEveryEndThere)
{
    Select({3, 4});
    // 12.345 is stored as 1234 at every member end at a selected node.
    Type(L"12.345");
    doc.OnSetRigidZones();
    // Beam 3 (3-4) has both ends at selected nodes and two steps.
    for (int m : {0, 3, 5})
        for (int k : {0, 1, 2})
            EXPECT_EQ(Memb(m).m_nRigidZone[m == 0 ? 3 + k : k], 1234) << m;
    for (int m : {1, 3})
        for (int k : {3, 4, 5})
            EXPECT_EQ(Memb(m).m_nRigidZone[k], 1234) << m;
    for (int m : {4, 6})
        EXPECT_EQ(Memb(m).m_nRigidZone[1], 1234) << m;
    EXPECT_EQ(Memb(2).m_nRigidZone[4], 0);
    int beamSteps = 0;
    for (const auto& u : doc.GetUndoList())
        beamSteps += u->m_nCode == kUndoMembRigidZones && u->m_nIndex == 3 ? 1 : 0;
    // Beam 3 has a record for each of its two ends.
    EXPECT_EQ(beamSteps, 2);
}

TEST_F(EditCommandsTest, ARigidZoneLongerThanAMemberLeavesThatMember)
{
    // 450 cm: the columns (400) refuse, the beams (600, 500) take it.
    Select({4});
    Type(L"450");
    doc.OnSetRigidZones();
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"両端の剛域長さの合計が部材長を越えています。"});
    EXPECT_EQ(Memb(1).m_nRigidZone[4], 0);
    EXPECT_EQ(Memb(3).m_nRigidZone[4], 45000);
    EXPECT_EQ(Memb(6).m_nRigidZone[1], 45000);
    // The members that took the zone are restored by one Undo.
    doc.OnEditUndo();
    EXPECT_EQ(Memb(3).m_nRigidZone[4], 0);
}

// ---- the program's windows ----

// The program started headless on a bay of two columns and a beam with a
// nodal load and a label.
class EditCommandsProgramTest : public Zuv3ProgramTest {
protected:
    void SetUp() override
    {
        Zuv3ProgramTest::SetUp();
        // Start runs before the model is built, so doc and frame exist.
        Start();
        ModelBuilder b(*doc);
        b.Material(20500, 7900);
        b.Section(0, 100, 50, 50, 500, 4000, 3000, L"C1");
        b.Section(0, 50, 25, 25, 200, 2000, 1000, L"G1");
        b.Node(0, 0, 0, 0x3F);
        b.Node(600, 0, 0, 0x3F);
        b.Node(0, 0, 400);
        b.Node(600, 0, 400);
        b.Member(0, 2, 0);
        b.Member(1, 3, 0);
        b.Member(2, 3, 1);
        b.NodalLoad(3, 0, {10});
        doc->AddLabel(L"note", CRect(10, 10, 80, 30), nullptr);
        doc->FillSectionCombo(0);
        // The section combo is filled and the views updated, so the toolbar and the graphic pane
        // show the model built here.
        doc->UpdateAllViews();
        view = frame->GraphicPane();
        ASSERT_NE(view, nullptr);
    }
    void Select(const std::vector<int>& nodes, const std::vector<int>& members, bool label = false)
    {
        // The selection is set exactly; the label's flag is set only when the label exists.
        doc->ForEachRecord<CNode>([&](CNode& n, int i) {
            n.m_bSelected = std::find(nodes.begin(), nodes.end(), i) != nodes.end();
        });
        doc->ForEachRecord<CMemb>([&](CMemb& m, int i) {
            m.m_bSelected = std::find(members.begin(), members.end(), i) != members.end();
        });
        if (doc->m_LabelArray.GetSize() > 0)
            doc->m_LabelArray[0]->m_bSelected = label;
        doc->UpdateSelectionFlags();
    }
    // A right click in the view; the command its menu gives (0: none).
    void RightClick(UINT choose = 0)
    {
        // The chooser answers the popup with the given command id; 0 closes it without a command.
        ui.SetPopupChooser([choose](const MenuSnapshot&) { return choose; });
        // Both button events at the same point, inside the graphic pane.
        ui.Mouse(*view, CWnd::MouseAction::RButtonDown, CPoint(200, 200));
        ui.Mouse(*view, CWnd::MouseAction::RButtonUp, CPoint(200, 200));
    }
    CView* view = nullptr;
};

TEST_F(EditCommandsProgramTest, TheRightButtonOpensTheMenuOfTheSelection)
{
    const struct {
        const char* selection;
        std::vector<int> nodes, members;
        bool label;
        UINT shown, absent; // a command of the popup and one of another
    } cases[] = {
        {"a node", {3}, {}, false, ID_CHANGE_FRAME_NUMBER, ID_CHANGE_RIGID_ZONE},
        {"a node and a member", {3}, {2}, false, ID_CHANGE_FRAME_NUMBER, ID_CHANGE_RIGID_ZONE},
        {"a member", {}, {2}, false, ID_CHANGE_RIGID_ZONE, ID_CHANGE_FRAME_NUMBER},
        {"a label", {}, {}, true, ID_LABEL_EDIT, ID_CHANGE_RIGID_ZONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection);
        Select(c.nodes, c.members, c.label);
        // Pick mode 1 is set before each click, so the checks can see that a popup keeps it.
        doc->m_nPickMode = 1;
        const int before = ui.PopupCount();
        RightClick();
        ASSERT_EQ(ui.PopupCount(), before + 1);
        EXPECT_NE(ui.LastPopup().Find(c.shown), nullptr);
        EXPECT_EQ(ui.LastPopup().Find(c.absent), nullptr);
        EXPECT_EQ(doc->m_nPickMode, 1) << "a selection keeps the selection mode";
    }
    // Nothing selected: no menu, and the mouse draws members again.
    Select({}, {});
    // With nothing selected no popup opens and pick mode returns to 0.
    const int before = ui.PopupCount();
    RightClick();
    EXPECT_EQ(ui.PopupCount(), before);
    EXPECT_EQ(doc->m_nPickMode, 0);
}

TEST_F(EditCommandsProgramTest, TheNodeMenuFollowsTheLoadDiagramAndRunsItsCommands)
{
    Select({3}, {});
    doc->m_nPickMode = 1;
    RightClick();
    // Node 3 carries load 0's nodal load and no spring.
    EXPECT_TRUE(ui.LastPopup().Find(ID_DELETE_NODAL_LOADS)->enabled);
    EXPECT_FALSE(ui.LastPopup().Find(ID_DELETE_SPRINGS)->enabled) << "no spring";
    // Clearing bit 0 of the load group disables both load commands, while the frame-number command
    // stays enabled.
    doc->m_ViewPos.m_nGroup[CViewPos::LoadGroup] &= ~1;
    RightClick();
    EXPECT_FALSE(ui.LastPopup().Find(ID_DELETE_NODAL_LOADS)->enabled) << "the frame diagram only";
    EXPECT_FALSE(ui.LastPopup().Find(ID_CHANGE_NODAL_LOADS)->enabled);
    EXPECT_TRUE(ui.LastPopup().Find(ID_CHANGE_FRAME_NUMBER)->enabled);
    // A command of the popup goes through the view to the document.
    ui.ExpectDialog(IDD_INPUT, [](DialogDriver& d) {
        d.Type(IDC_TEXT, L"Z2");
        d.PressOK();
    });
    // Chosen from the popup, the command reaches the document's input, and "Z2" sets node 3's Z
    // frame to 2.
    RightClick(ID_CHANGE_FRAME_NUMBER);
    EXPECT_EQ(doc->PeekRecord<CNode>(3)->m_byFrame[2], 2);
}

TEST_F(EditCommandsProgramTest, DeleteTakesALabelAloneAndCtrlEEditsTheSelectedNode)
{
    Select({}, {}, true);
    // With only the label selected, Delete removes it; with nothing selected the command is
    // disabled.
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, ID_DELETE_SELECTED));
    EXPECT_EQ(doc->m_LabelArray.GetSize(), 0);
    Select({}, {});
    EXPECT_FALSE(ui.ChooseMenuCommand(*frame, ID_DELETE_SELECTED)) << "nothing selected";

    Select({2}, {});
    // Focus goes to the graphic view so that Ctrl+E reaches it; with node 2 selected it opens the
    // node dialog, which is cancelled.
    view->SetFocus();
    ui.ExpectDialog(IDD_NODE, [](DialogDriver& d) { d.PressCancel(); });
    ui.PressKey('E', FCONTROL);
}

TEST_F(EditCommandsProgramTest, TheToolbarSectionGoesToTheSelectedMembersAfterTheQuestion)
{
    CComboBox* sections = frame->Combo(ID_COMBO_SECTION);
    ASSERT_NE(sections, nullptr);
    ASSERT_EQ(sections->GetCount(), 2);
    Select({}, {0, 1});
    // After IDNO, section 1 still becomes the current section, but member 0 stays on 0.
    boxes.Plan(IDNO);
    sections->UserSelected(1);
    EXPECT_EQ(doc->m_nCurSect, 1) << "the standard section";
    EXPECT_EQ(doc->PeekRecord<CMemb>(0)->m_nSection, 0);
    boxes.Plan(IDYES);
    sections->UserSelected(0);
    boxes.Plan(IDYES);
    sections->UserSelected(1);
    // One question each time the combo changes while members are selected, three in all.
    EXPECT_EQ(boxes.Texts(), std::vector<CString>(3, L"選択されている部材断面を変更しますか。"));
    EXPECT_EQ(doc->PeekRecord<CMemb>(0)->m_nSection, 1);
    EXPECT_EQ(doc->PeekRecord<CMemb>(1)->m_nSection, 1);
    EXPECT_EQ(doc->PeekRecord<CMemb>(2)->m_nSection, 1) << "the beam, not selected, was on it already";
    // Undo takes back only the last change, to section 1, which leaves member 0 on the section 0
    // given by the earlier IDYES.
    doc->OnEditUndo();
    EXPECT_EQ(doc->PeekRecord<CMemb>(0)->m_nSection, 0);
}

} // namespace
