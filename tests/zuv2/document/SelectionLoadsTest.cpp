// The plane document's commands on what hangs on the selection, through
// the commands with their dialogs answered by scripts: the loads of the
// displayed output load case (and the springs) of the selected nodes and
// members deleted or edited one after another, a load along a chain reached
// from any member of it; the self weight in both unit systems; the
// stiffness ratios ticked; the section dialogs once per section; the frame
// names. Each change is one undo level that Undo takes back to the
// document's bytes; a command that finds nothing says so and opens none.
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/CommandMemory.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Sprg.h"
#include "zuv_common/records/Mate.h"
#include "tests/support/CStringPrinter.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace zuv2;

namespace {

// A record's dialog script: changes the record and answers OK (true) or
// Cancel (false).
using RecordAnswer = std::function<bool(CObject& record)>;
// With no change given, the dialog is answered OK and the record is left as it was. Otherwise the
// change is made on the very record the dialog was opened on, so the command sees the edit when
// the answer returns true.
RecordAnswer Ok(std::function<void(CObject&)> change = {})
{
    return [change](CObject& record) {
        if (change)
            change(record);
        return true;
    };
}
// Leaves the record untouched and answers Cancel, so the command has to drop that record from its
// edit.
RecordAnswer Cancel()
{
    return [](CObject&) { return false; };
}

// What a dialog was opened on: "N1:0" a nodal load at node 1 of load 0,
// "D" a forced displacement, "K" a spring, "M3-6:0" a member load from node
// 3 to node 6, "S0" the section named in its index.
std::string Describe(CObject& record)
{
    // The casts are tried in turn, and any other kind of record is named "?". Forced displacements
    // and springs use the short member names `node` and `loadNo`, unlike the nodal and member
    // loads.
    if (auto* r = dynamic_cast<CNLoad*>(&record))
        return "N" + std::to_string(r->m_nNode) + ":" + std::to_string(r->m_nLoadNo);
    if (auto* r = dynamic_cast<CNDisp*>(&record))
        return "D" + std::to_string(r->node) + ":" + std::to_string(r->loadNo);
    if (auto* r = dynamic_cast<CSprg*>(&record))
        return "K" + std::to_string(r->node);
    if (auto* r = dynamic_cast<CMLoad*>(&record))
        return "M" + std::to_string(r->m_nNodeI) + "-" + std::to_string(r->m_nNodeJ) + ":" +
            std::to_string(r->m_nLoadNo);
    if (auto* r = dynamic_cast<CSect*>(&record))
        return "S" + r->GetName().ToUtf8();
    return "?";
}

using Rows = std::vector<std::string>;

// The records of a kind as Describe names them, in table order.
template <class T>
Rows RowsIn(CZUV2Doc& doc)
{
    // Rows follow the visiting order of ForEachRecord, so two rows with the same name, such as the
    // two springs "K1", both appear.
    Rows rows;
    doc.ForEachRecord<T>([&rows](T& r, int) { rows.push_back(Describe(r)); });
    return rows;
}

// Seven nodes 0..6 600 cm apart along X and the members k -> k + 1 (0..5);
// sections "C1" (members 0..2) and "G1" (members 3..5) of one material.
// Output load cases "LoadCase1" (load 0 x 1.0) and "LoadCase2" (load 1 x
// 1.0, load 2 x 0.0). Nodal loads at node 1 of loads 0 and 1, at node 2 of
// loads 0 and 2; forced displacements at node 1 of loads 0 and 1; springs
// at node 1 (two) and node 3; member loads of loads 0 and 1 on member 0, of
// load 0 along the chain 3-6 (members 3, 4, 5) and of load 2 on member 4.
class SelectionLoads : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        ResetCommandMemory();
        CommandDialogs dialogs;
        // Each record dialog a command opens is logged in `opened` before it is answered, so the
        // order of the log is the order the command offered the records. Answers are taken from
        // the front of `answers`. If a dialog opens with no answer left, the test fails and the
        // dialog is answered Cancel, so the command still runs to its end.
        dialogs.editRecord = [this](CZUV2Doc&, ModelTable, CObject& record, const std::function<DocumentEdit&()>&) {
            opened.push_back(Describe(record));
            if (answers.empty()) {
                ADD_FAILURE() << "a record dialog no script answers: " << opened.back();
                return false;
            }
            RecordAnswer answer = std::move(answers.front());
            answers.pop_front();
            return answer(record);
        };
        // Every request is logged, so a test can check the prompt, the unit, the proposed value
        // and the help context. With `typed` empty the input answers Cancel and `text` is not
        // touched.
        dialogs.askValue = [this](const ValueRequest& request, CString& text) {
            asked.push_back(request);
            if (!typed)
                return false;
            text = *typed;
            return true;
        };
        // Stores the count of selected members the command passes in, even when the dialog is
        // cancelled or no member is selected.
        dialogs.askStiffnessRatios = [this](int selectedMembers, StiffnessRatioInput& input) {
            ratioMembers = selectedMembers;
            if (!ratios)
                return false;
            input = *ratios;
            return true;
        };
        // Installed before the model is built and put back to the defaults in TearDown, so lambdas
        // that capture `this` do not outlive the fixture.
        SetCommandDialogs(std::move(dialogs));

        doc.AddMate(CMate(L"SS400", CMate::kSteel, 1, 0.0));
        Sect(L"C1");
        Sect(L"G1");
        for (int k = 0; k < 7; ++k)
            Node(60000 * k, 0);
        for (int k = 0; k < 6; ++k)
            Memb(k, k + 1, k < 3 ? 0 : 1);
        doc.AddComb(L"LoadCase1", 0, 1.0);
        CComb second(L"LoadCase2", 1, 1.0);
        // The second pair of LoadCase2 names load 2 with factor 0.0. The tests expect this pair
        // not to reach load 2, so with LoadCase2 shown, node 2 (loads 0 and 2) has no shown load.
        second.m_nLoad[1] = 2;
        second.m_dFactor[1] = 0.0;
        doc.InsertComb(second);
        // The order in which loads are added is the table order that RowsIn reports: N1:0, N1:1,
        // N2:0, N2:2.
        for (auto [node, load] : {std::pair{1, 0}, {1, 1}, {2, 0}, {2, 2}}) {
            CNLoad r;
            r.m_nNode = node;
            r.m_nLoadNo = load;
            r.m_dPZ = -10;
            doc.AddNLoad(r);
        }
        for (int load : {0, 1}) {
            CNDisp r;
            r.node = 1;
            r.loadNo = load;
            r.d[0] = 0.5;
            doc.AddNDisp(r);
        }
        for (int node : {1, 1, 3}) {
            CSprg r;
            r.node = node;
            r.k[0] = 100;
            doc.AddSprg(r);
        }
        // The third member load runs from node 3 to node 6 across members 3, 4 and 5, and it is
        // record 2 of the member-load table. That is the record the edit test checks with
        // GetPieceCount.
        for (auto [i, j, load] : {std::tuple{0, 1, 0}, {0, 1, 1}, {3, 6, 0}, {4, 5, 2}}) {
            CMLoad r;
            r.m_nNodeI = i;
            r.m_nNodeJ = j;
            r.m_nLoadNo = load;
            r.m_dP[0] = -2;
            doc.AddMLoad(r);
        }
        // Three basic loads, numbered 0 to 2. An edit that sets load number 7 is expected to raise
        // this count to 8.
        doc.m_nBasicLoadCount = 3;
        doc.BuildMemberLengthGraph();
        // Building the model may leave undo records behind. Clearing them and the counters lets
        // RunUndoing expect exactly level 1 after a change and level 0 otherwise.
        doc.UndoRecords().clear();
        doc.m_nUndoLevel = 0;
        doc.m_nRedoCount = 0;
        doc.SetModifiedFlag(FALSE);
    }
    void TearDown() override
    {
        SetCommandDialogs(CommandDialogs());
        ResetCommandMemory();
    }

    void Select(const std::vector<int>& nodes, const std::vector<int>& members = {})
    {
        // All nodes and members are cleared first, so each case's selection replaces the one
        // before. UpdateSelectionFlags runs last, after every flag is set.
        doc.ForEachRecord<CNode>([](CNode& n, int) { n.SetSelected(FALSE); });
        doc.ForEachRecord<CMemb>([](CMemb& m, int) { m.SetSelected(FALSE); });
        for (int n : nodes)
            doc.PeekRecord<CNode>(n)->SetSelected(TRUE);
        for (int m : members)
            doc.PeekRecord<CMemb>(m)->SetSelected(TRUE);
        doc.UpdateSelectionFlags();
    }
    // The document's bytes; the current table is a view state, not an undo
    // step.
    std::vector<uint8_t> Bytes()
    {
        // The commands switch the table on show, for example to kGridNodalLoads, and Undo does not
        // switch it back. Zeroing the table kind for the save keeps that view change out of the
        // compared bytes.
        const int32_t kind = doc.m_GridKind;
        doc.m_GridKind = 0;
        std::vector<uint8_t> bytes = doc.SaveDocumentData();
        doc.m_GridKind = kind;
        return bytes;
    }
    // Runs the command; expects one undo level when it changes, none
    // otherwise, and Undo to give back the bytes it started from.
    void RunUndoing(const std::function<void()>& command, bool changes)
    {
        // The command lambda makes its own checks before the undo, while the changed state is
        // still in place.
        const std::vector<uint8_t> before = Bytes();
        command();
        EXPECT_EQ(doc.m_nUndoLevel, changes ? 1u : 0u) << "undo levels";
        // Every scripted answer must have been used up. A left-over answer means the command
        // opened fewer dialogs than the script planned.
        EXPECT_TRUE(answers.empty()) << "a scripted dialog never came";
        if (changes) {
            doc.OnEditUndo();
            EXPECT_EQ(doc.m_nUndoLevel, 0u);
        }
        // Compared in both cases: after one Undo for a change, and directly for a command that
        // found nothing or was cancelled.
        EXPECT_EQ(Bytes(), before) << (changes ? "one undo takes it back" : "nothing changed");
    }

    ScriptedMessageBoxes boxes;
    std::deque<RecordAnswer> answers;
    std::vector<std::string> opened;
    std::vector<ValueRequest> asked;
    std::optional<CString> typed;
    std::optional<StiffnessRatioInput> ratios;
    // -1 until the stiffness-ratio dialog is first opened. It is not reset between cases, because
    // each case of that test sets it again.
    int ratioMembers = -1;
};

// The exact texts the commands show when they find nothing or change nothing, compared with what
// ScriptedMessageBoxes collected.
const CString kNoSpring = L"選択中の節点にバネはありません。";
const CString kNoNodalLoad = L"選択中の節点に（表示）節点荷重はありません。";
const CString kNoForcedDisp = L"選択中の節点に（表示）強制変位はありません。";
const CString kNoMemberLoad = L"選択中の部材に（表示）荷重はありません。";
const CString kNothingChanged = L"変更されたデータはありませんでした。";

using Command = void (CZUV2Doc::*)();

// ---- deleted ----

TEST_F(SelectionLoads, DeletionsTakeTheShownLoadsOfTheSelectionFromTheLast)
{
    // Example: with LoadCase2 shown and node 2 selected, LoadCase2 reaches loads 1 and 2 only
    // through a factor-0 pair, so nothing is found. The message is shown, no level opens and the
    // table stays kGridNodes. With member 4 selected and no case shown, both the chain 3-6 and the
    // load 4-5 go, which leaves the two loads on member 0.
    const struct {
        const char* name;
        int shown; // the displayed output load case, -1 none
        std::vector<int> nodes, members;
        Command command;
        Rows (*rows)(CZUV2Doc&);
        Rows remaining;
        int table;       // shown after a deletion
        CString message; // when nothing was found
    } cases[] = {
        {"LoadCase1 shown: the nodal load of load 0 only",
         0,
         {1},
         {},
         &CZUV2Doc::OnDeleteNLoads,
         &RowsIn<CNLoad>,
         {"N1:1", "N2:0", "N2:2"},
         CZUV2Doc::kGridNodalLoads,
         {}},
        {"no case shown: both",
         -1,
         {1},
         {},
         &CZUV2Doc::OnDeleteNLoads,
         &RowsIn<CNLoad>,
         {"N2:0", "N2:2"},
         CZUV2Doc::kGridNodalLoads,
         {}},
        {"a case beyond the cases filters nothing",
         5,
         {1, 2},
         {},
         &CZUV2Doc::OnDeleteNLoads,
         &RowsIn<CNLoad>,
         {},
         CZUV2Doc::kGridNodalLoads,
         {}},
        {"LoadCase2 reaches load 1",
         1,
         {1},
         {},
         &CZUV2Doc::OnDeleteNLoads,
         &RowsIn<CNLoad>,
         {"N1:0", "N2:0", "N2:2"},
         CZUV2Doc::kGridNodalLoads,
         {}},
        {"a pair of factor 0 does not reach load 2",
         1,
         {2},
         {},
         &CZUV2Doc::OnDeleteNLoads,
         &RowsIn<CNLoad>,
         {"N1:0", "N1:1", "N2:0", "N2:2"},
         -1,
         kNoNodalLoad},
        {"forced displacements of LoadCase1",
         0,
         {1},
         {},
         &CZUV2Doc::OnDeleteNDisps,
         &RowsIn<CNDisp>,
         {"D1:1"},
         CZUV2Doc::kGridForcedDisplacements,
         {}},
        {"no forced displacement at node 2",
         -1,
         {2},
         {},
         &CZUV2Doc::OnDeleteNDisps,
         &RowsIn<CNDisp>,
         {"D1:0", "D1:1"},
         -1,
         kNoForcedDisp},
        {"springs are never filtered",
         1,
         {1},
         {},
         &CZUV2Doc::OnDeleteSprgs,
         &RowsIn<CSprg>,
         {"K3"},
         CZUV2Doc::kGridSprings,
         {}},
        {"no spring at node 2",
         -1,
         {2},
         {},
         &CZUV2Doc::OnDeleteSprgs,
         &RowsIn<CSprg>,
         {"K1", "K1", "K3"},
         -1,
         kNoSpring},
        {"the chain 3-6 goes with its middle member",
         -1,
         {},
         {4},
         &CZUV2Doc::OnDeleteMLoads,
         &RowsIn<CMLoad>,
         {"M0-1:0", "M0-1:1"},
         CZUV2Doc::kGridMemberLoads,
         {}},
        {"LoadCase1: the chain, not load 2",
         0,
         {},
         {4},
         &CZUV2Doc::OnDeleteMLoads,
         &RowsIn<CMLoad>,
         {"M0-1:0", "M0-1:1", "M4-5:2"},
         CZUV2Doc::kGridMemberLoads,
         {}},
        {"no member load of LoadCase1 on member 1",
         0,
         {},
         {1},
         &CZUV2Doc::OnDeleteMLoads,
         &RowsIn<CMLoad>,
         {"M0-1:0", "M0-1:1", "M3-6:0", "M4-5:2"},
         -1,
         kNoMemberLoad},
    };
    // Every change is undone at the end of its case, so each case starts from the SetUp data. A
    // deletion that leaked past its undo would show up in the next case's remaining rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Clear();
        // -1 shows no output load case, so every load is taken. Index 5 lies past the two cases
        // and also filters nothing, so all four nodal loads of nodes 1 and 2 go.
        doc.m_ViewPos.m_nOutputLoad = c.shown;
        // Set to the node table so a case that finds nothing can be seen to leave the shown table
        // as it was.
        doc.m_GridKind = CZUV2Doc::kGridNodes;
        Select(c.nodes, c.members);
        // A case with no message is expected to delete something and open one undo level.
        const bool changes = c.message.IsEmpty();
        RunUndoing(
            [&] {
                (doc.*c.command)();
                EXPECT_EQ(c.rows(doc), c.remaining);
                EXPECT_EQ(doc.m_GridKind, changes ? c.table : CZUV2Doc::kGridNodes);
            },
            changes);
        EXPECT_EQ(boxes.Texts(), changes ? std::vector<CString>{} : std::vector<CString>{c.message});
    }
}

// ---- edited one after another ----

// A load along a chain is offered once for each selected member of the
// chain, also after an OK changed it, and stays placed over its chain.
TEST_F(SelectionLoads, EditsOpenEveryShownRecordOfTheSelectionInTurn)
{
    // Helpers that answer OK after writing a new vertical nodal load or a new first member-load
    // value into the record the dialog was opened on.
    const auto setPZ = [](double pz) { return Ok([pz](CObject& r) { dynamic_cast<CNLoad&>(r).m_dPZ = pz; }); };
    const auto setP = [](double p) { return Ok([p](CObject& r) { dynamic_cast<CMLoad&>(r).m_dP[0] = p; }); };
    // Example: selecting members 3 and 4 offers M3-6:0 once for each member, even after the first
    // OK changed it, and then M4-5:2 for member 4, which makes three dialogs. With LoadCase1
    // shown, load 2 drops out, so members 3 and 5 open only the chain twice.
    const struct {
        const char* name;
        int shown;
        std::vector<int> nodes, members;
        Command command;
        std::vector<RecordAnswer> script;
        std::vector<std::string> opened;
        bool changes;
        CString message;
    } cases[] = {
        {"two nodes with two loads each open four dialogs",
         -1,
         {1, 2},
         {},
         &CZUV2Doc::OnChangeNLoads,
         {setPZ(-1), Cancel(), Cancel(), setPZ(-3)},
         {"N1:0", "N1:1", "N2:0", "N2:2"},
         true,
         {}},
        {"LoadCase1 shown: the loads of load 0",
         0,
         {1, 2},
         {},
         &CZUV2Doc::OnChangeNLoads,
         {Cancel(), setPZ(-3)},
         {"N1:0", "N2:0"},
         true,
         {}},
        {"every dialog cancelled",
         -1,
         {2},
         {},
         &CZUV2Doc::OnChangeNLoads,
         {Cancel(), Cancel()},
         {"N2:0", "N2:2"},
         false,
         {}},
        {"a load number raised with the count of basic loads",
         -1,
         {1},
         {},
         &CZUV2Doc::OnChangeNLoads,
         {Ok([](CObject& r) { dynamic_cast<CNLoad&>(r).m_nLoadNo = 7; }), Cancel()},
         {"N1:0", "N1:1"},
         true,
         {}},
        {"LoadCase2: no shown load at node 2", 1, {2}, {}, &CZUV2Doc::OnChangeNLoads, {}, {}, false, kNoNodalLoad},
        {"forced displacements",
         0,
         {1},
         {},
         &CZUV2Doc::OnChangeNDisps,
         {Ok([](CObject& r) { dynamic_cast<CNDisp&>(r).d[1] = 0.25; })},
         {"D1:0"},
         true,
         {}},
        {"no forced displacement", -1, {3}, {}, &CZUV2Doc::OnChangeNDisps, {}, {}, false, kNoForcedDisp},
        {"springs whatever the case",
         0,
         {1, 3},
         {},
         &CZUV2Doc::OnChangeSprgs,
         {Cancel(), Ok([](CObject& r) { dynamic_cast<CSprg&>(r).k[1] = 5; }), Cancel()},
         {"K1", "K1", "K3"},
         true,
         {}},
        {"no spring", -1, {2}, {}, &CZUV2Doc::OnChangeSprgs, {}, {}, false, kNoSpring},
        {"the chain on members 3 and 4, the first OK",
         -1,
         {},
         {3, 4},
         &CZUV2Doc::OnChangeMLoads,
         {setP(-5), Cancel(), Cancel()},
         {"M3-6:0", "M3-6:0", "M4-5:2"},
         true,
         {}},
        {"LoadCase1: the chain on members 3 and 5",
         0,
         {},
         {3, 5},
         &CZUV2Doc::OnChangeMLoads,
         {setP(-5), setP(-6)},
         {"M3-6:0", "M3-6:0"},
         true,
         {}},
        {"member loads all cancelled",
         -1,
         {},
         {4},
         &CZUV2Doc::OnChangeMLoads,
         {Cancel(), Cancel()},
         {"M3-6:0", "M4-5:2"},
         false,
         {}},
        {"LoadCase2: no member load on member 4", 1, {}, {4}, &CZUV2Doc::OnChangeMLoads, {}, {}, false, kNoMemberLoad},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Clear();
        opened.clear();
        // The script is copied into the fixture's queue. RunUndoing then checks that every answer
        // was used.
        answers.assign(c.script.begin(), c.script.end());
        doc.m_ViewPos.m_nOutputLoad = c.shown;
        Select(c.nodes, c.members);
        RunUndoing(
            [&] {
                (doc.*c.command)();
                // Record 2 is the chain load 3-6. Whether it was edited, cancelled or left alone,
                // it must stay placed as three pieces over members 3, 4 and 5.
                EXPECT_EQ(doc.PeekRecord<CMLoad>(2)->GetPieceCount(), 3) << "placed over members 3, 4 and 5";
            },
            c.changes);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(boxes.Texts(), c.message.IsEmpty() ? std::vector<CString>{} : std::vector<CString>{c.message});
        // Undo must also rebuild the placement of the chain over its three members.
        EXPECT_EQ(doc.PeekRecord<CMLoad>(2)->GetPieceCount(), 3) << "after undo";
    }
}

TEST_F(SelectionLoads, AnEditedLoadKeepsItsValuesAndRaisesTheBasicLoads)
{
    // Node 1 holds two nodal loads. The script cancels the first (load 0) and rewrites the second
    // (load 1) to load 7 with a horizontal force of 4.
    Select({1});
    answers = {Cancel(), Ok([](CObject& r) {
                   auto& load = dynamic_cast<CNLoad&>(r);
                   load.m_nLoadNo = 7;
                   load.m_dPX = 4;
               })};
    doc.OnChangeNLoads();
    // The edited load keeps its place as row 1 and its other values. The basic-load count becomes
    // 7 + 1 = 8, and one Undo brings it back to 3.
    EXPECT_EQ(RowsIn<CNLoad>(doc), (Rows{"N1:0", "N1:7", "N2:0", "N2:2"}));
    EXPECT_EQ(doc.PeekRecord<CNLoad>(1)->m_dPX, 4.0);
    EXPECT_EQ(doc.m_nBasicLoadCount, 8);
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridNodalLoads);
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_nBasicLoadCount, 3);
}

// ---- member values ----

TEST_F(SelectionLoads, TheSelfWeightIsStoredInTheUnitsOfTheUnitSystem)
{
    // The typed value 2.5 is expected to be stored as 0.025 under kN and 0.24516625 under tf. The
    // two stored values stand in the ratio 9.80665.
    const struct {
        const char* name;
        int unit; // list B element 0: 1 kN, 0 tf
        const wchar_t* label;
        double stored;
    } cases[] = {
        {"kN", 1, L"kN/m", 0.025},
        {"tf", 0, L"tf/m", 0.24516625},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the remembered input, so each unit system first proposes "0" again.
        ResetCommandMemory();
        doc.m_Unit[0] = c.unit;
        doc.SetUnitSystem();
        // Only members 1 and 4 are selected. Member 0 must keep its weight of 0.
        Select({}, {1, 4});
        asked.clear();
        typed = L"2.5";
        RunUndoing(
            [&] {
                doc.OnChangeSelfWeight();
                EXPECT_DOUBLE_EQ(doc.PeekRecord<CMemb>(1)->weight, c.stored);
                EXPECT_DOUBLE_EQ(doc.PeekRecord<CMemb>(4)->weight, c.stored);
                EXPECT_EQ(doc.PeekRecord<CMemb>(0)->weight, 0.0);
                EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridMembers);
            },
            true);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].prompt, CString(L"部材自重の変更"));
        EXPECT_EQ(asked[0].unit, CString(c.label));
        EXPECT_EQ(asked[0].value, CString(L"0"));
        EXPECT_EQ(asked[0].helpContext, 0x184E5u);
        // The value typed is proposed next time; Cancel changes nothing.
        typed.reset();
        RunUndoing([&] { doc.OnChangeSelfWeight(); }, false);
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_EQ(asked[1].value, CString(L"2.5"));
    }
}

TEST_F(SelectionLoads, OnlyTheTickedStiffnessRatiosChange)
{
    // Three different starting values let the test tell which of the three ratios a case changed.
    doc.ForEachRecord<CMemb>([](CMemb& m, int) {
        m.ratio[0] = 1.5;
        m.ratio[1] = 1.25;
        m.ratio[2] = 1.0;
    });
    // Every ratio is offered as 2.0. Only the ticked `use` flags decide which of them are written.
    const auto input = [](bool a, bool asz, bool iy) {
        StiffnessRatioInput in;
        in.use[0] = a;
        in.use[1] = asz;
        in.use[2] = iy;
        in.ratio[0] = in.ratio[1] = in.ratio[2] = 2.0;
        return in;
    };
    const struct {
        const char* name;
        std::vector<int> members;
        std::optional<StiffnessRatioInput> answer;
        std::array<double, 3> member2; // the ratios of member 2 afterwards
        bool changes;
        std::vector<CString> texts;
    } cases[] = {
        {"φIy only", {2, 3}, input(false, false, true), {1.5, 1.25, 2.0}, true, {}},
        {"all three", {2}, input(true, true, true), {2.0, 2.0, 2.0}, true, {}},
        {"no box ticked", {2}, input(false, false, false), {1.5, 1.25, 1.0}, false, {kNothingChanged}},
        {"no member selected", {}, input(true, true, true), {1.5, 1.25, 1.0}, false, {kNothingChanged}},
        {"Cancel", {2}, std::nullopt, {1.5, 1.25, 1.0}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Clear();
        // An empty optional makes the dialog answer Cancel, which changes nothing and shows no
        // message.
        ratios = c.answer;
        Select({}, c.members);
        RunUndoing(
            [&] {
                doc.OnChangeStiffnessRatios();
                const CMemb& m = *doc.PeekRecord<CMemb>(2);
                EXPECT_EQ((std::array<double, 3>{m.ratio[0], m.ratio[1], m.ratio[2]}), c.member2);
                EXPECT_EQ(doc.PeekRecord<CMemb>(1)->ratio[2], 1.0) << "an unselected member stays";
            },
            c.changes);
        // The dialog opens and receives the count even with no member selected. In that case the
        // command answers with the nothing-changed message.
        EXPECT_EQ(ratioMembers, static_cast<int>(c.members.size()));
        EXPECT_EQ(boxes.Texts(), c.texts);
    }
}

TEST_F(SelectionLoads, EachSectionOfTheSelectedMembersOpensOnce)
{
    // Answers OK after renaming the section the dialog was opened on.
    const auto rename = [](const wchar_t* name) {
        return Ok([name](CObject& r) { dynamic_cast<CSect&>(r).SetName(name); });
    };
    const struct {
        const char* name;
        std::vector<int> members;
        std::vector<RecordAnswer> script;
        std::vector<std::string> opened;
        bool changes;
        std::vector<CString> texts;
    } cases[] = {
        {"two members of one section", {0, 2}, {rename(L"C2")}, {"SC1"}, true, {}},
        {"two sections in the order of the members", {1, 3, 4}, {rename(L"C2"), Cancel()}, {"SC1", "SG1"}, true, {}},
        {"cancelled", {0}, {Cancel()}, {"SC1"}, false, {}},
        {"a section outside the table", {5}, {}, {}, false, {L"選択中の部材の断面は定義されていません。"}},
    };
    // Section index 9 lies past the two sections. Only the last case selects member 5, so the
    // other cases do not see it.
    doc.PeekRecord<CMemb>(5)->section = 9;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Clear();
        opened.clear();
        answers.assign(c.script.begin(), c.script.end());
        // Members 1, 3 and 4 name C1, G1, G1. The expected dialogs are "SC1" and then "SG1", one
        // per section, in the order of the members.
        Select({}, c.members);
        RunUndoing(
            [&] {
                doc.OnChangeSectionShape();
                if (c.changes) {
                    // Undo in RunUndoing gives section 0 back its name "C1", so the next case
                    // again opens "SC1".
                    EXPECT_EQ(doc.PeekRecord<CSect>(0)->GetName(), CString(L"C2"));
                    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridSections);
                }
            },
            c.changes);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(boxes.Texts(), c.texts);
    }
}

// A model without sections.
class SelectionLoadsWithoutSections : public DocumentFixture {
protected:
    ScriptedMessageBoxes boxes;
};

TEST_F(SelectionLoadsWithoutSections, TheSectionShapeSaysThatThereIsNone)
{
    Frame(2);
    doc.PeekRecord<CMemb>(0)->SetSelected(TRUE);
    doc.UpdateSelectionFlags();
    // Taken before the command, so the check does not rest on how many levels building the frame
    // left.
    const UINT level = doc.m_nUndoLevel;
    doc.OnChangeSectionShape();
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"断面がない。"});
    EXPECT_EQ(doc.m_nUndoLevel, level);
}

// ---- frame names ----

TEST_F(SelectionLoads, FrameNamesAreWrittenOnOkCutToTheirLengthWithoutAnUndoStep)
{
    // Cancel runs first, so it sees the default names "X3" and "Z255". The OK run then writes the
    // new ones.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        CommandDialogs dialogs;
        // Index 255 is written, so each row of names holds at least 256 entries.
        dialogs.askFrameNames = [ok](CString(&names)[2][CZUV2DocValues::kFrameCount]) {
            if (!ok)
                return false;
            names[0][3] = L"通り芯X3";
            names[1][255] = L"ABCDEFGHIJKLMN";
            return true;
        };
        SetCommandDialogs(std::move(dialogs));
        doc.OnFrameNames();
        EXPECT_EQ(doc.IsModified() != FALSE, ok);
        EXPECT_EQ(doc.m_FrameNames[0][3], CString(ok ? L"通り芯X3" : L"X3"));
        // The 14 letters given are cut to their first 10. Neither run opens an undo level; only OK
        // marks the document modified.
        EXPECT_EQ(doc.m_FrameNames[1][255], CString(ok ? L"ABCDEFGHIJ" : L"Z255"));
        EXPECT_EQ(doc.m_nUndoLevel, 0u);
    }
}

} // namespace
