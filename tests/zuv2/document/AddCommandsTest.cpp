// The element add commands of the plane document through their handlers,
// their dialogs answered by scripts: each change is one undo level that
// Undo takes back to the document's bytes; refusals, Cancel, No and an empty
// selection leave the bytes, the results and the undo history alone; the
// templates are kept from one use to the next; member loads along chains,
// walls on four nodes, cantilevers and the section picker.
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/CommandMemory.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Sprg.h"
#include "zuv2/model/Wall.h"
#include "zuv_common/records/Mate.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace zuv2;

namespace {

// A record dialog's script: fills the record and answers OK (true) or
// Cancel (false).
using RecordAnswer = std::function<bool(ModelTable kind, CObject& record)>;

// Builds a record-dialog script for type T: the cast checks that the dialog was opened on the
// expected record type, a mismatch fails the test and answers Cancel, and an empty fill answers OK
// on the template as it was offered.
template <class T>
RecordAnswer Fill(std::function<void(T&)> fill)
{
    return [fill](ModelTable, CObject& record) {
        T* typed = dynamic_cast<T*>(&record);
        EXPECT_NE(typed, nullptr);
        if (typed && fill)
            fill(*typed);
        return typed != nullptr;
    };
}
// Answers any record dialog with Cancel and leaves the record as it was offered.
RecordAnswer Cancel()
{
    return [](ModelTable, CObject&) { return false; };
}

// A portal and a bay: nodes 0 (0, 0), 1 (600, 0), 2 (0, 300), 3 (600, 300),
// 4 (1200, 0), 5 (1200, 300), 6 (0, 1000); columns 0 (0-2), 1 (1-3) and 4
// (4-5), beams 2 (2-3) and 3 (3-5); material 0, section 0 "C1"; one nodal
// load of load 0 at node 2; one basic load case with results.
class AddCommands : public DocumentFixture {
protected:
    // Each test starts with the command templates reset and every dialog scripted, so no real
    // window opens and nothing entered in one test reaches the next.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        ResetCommandMemory();
        CommandDialogs dialogs;
        // Record dialogs take the queued scripts in order and log each table kind; a dialog opened
        // with no script left fails the test and counts as Cancel.
        dialogs.editRecord = [this](CZUV2Doc&, ModelTable kind, CObject& record,
                                    const std::function<DocumentEdit&()>&) {
            opened.push_back(kind);
            if (answers.empty()) {
                ADD_FAILURE() << "a record dialog no script answers";
                return false;
            }
            RecordAnswer answer = std::move(answers.front());
            answers.pop_front();
            return answer(kind, record);
        };
        // The cantilever dialog logs what it was opened with; with no planned input it answers
        // Cancel, otherwise it hands the planned input back as confirmed.
        dialogs.askCantilever = [this](CantileverInput& input) {
            cantileverShown.push_back(input);
            if (!cantilever)
                return false;
            input = *cantilever;
            return true;
        };
        // The list chooser logs the offered names and help id and returns listAnswer, where -1
        // plays Cancel.
        dialogs.chooseFromList = [this](const std::vector<CString>& names, unsigned help) {
            listed = names;
            listHelp = help;
            return listAnswer;
        };
        SetCommandDialogs(std::move(dialogs));
        doc.AddMate(CMate(L"SS400", CMate::kSteel, 1, 0.0));
        Sect(L"C1");
        // Node indices follow this order, so (0, 1000) becomes node 6, the free node the
        // cantilever test builds from.
        for (auto [x, z] : {std::pair{0, 0}, {600, 0}, {0, 300}, {600, 300}, {1200, 0}, {1200, 300}, {0, 1000}})
            Node(x, z);
        for (auto [i, j] : {std::pair{0, 2}, {1, 3}, {2, 3}, {3, 5}, {4, 5}})
            Memb(i, j);
        CNLoad load;
        load.m_nNode = 2;
        load.m_dPZ = -10;
        doc.AddNLoad(load);
        // One basic load case, so a load number n given in a dialog is expected to raise the count
        // to n + 1 (load 2 gives 3).
        doc.m_nBasicLoadCount = 1;
        doc.m_bResults = TRUE;
        // The graph is rebuilt after the members are in place; the wall-weight test rebuilds it
        // again after adding its foot beam.
        doc.BuildMemberLengthGraph();
        // Building the fixture must not count as an undo level, so every case starts at level 0
        // with nothing to redo.
        doc.UndoRecords().clear();
        doc.m_nUndoLevel = 0;
        doc.m_nRedoCount = 0;
    }
    void TearDown() override
    {
        // Default dialogs are put back so no scripted lambda holding this fixture outlives it.
        SetCommandDialogs(CommandDialogs());
        ResetCommandMemory();
        DocumentFixture::TearDown();
    }

    // Selection is flags only: everything is cleared first, then the listed nodes and members are
    // set, so the order of the vectors does not matter.
    void Select(const std::vector<int>& nodes, const std::vector<int>& members = {})
    {
        doc.ForEachRecord<CNode>([](CNode& n, int) { n.SetSelected(FALSE); });
        doc.ForEachRecord<CMemb>([](CMemb& m, int) { m.SetSelected(FALSE); });
        for (int n : nodes)
            doc.PeekRecord<CNode>(n)->SetSelected(TRUE);
        for (int m : members)
            doc.PeekRecord<CMemb>(m)->SetSelected(TRUE);
        doc.UpdateSelectionFlags();
    }
    // The document's bytes; the current table and the section of the
    // toolbar box follow the commands as view states, not undo steps, and
    // undo discards the results (the flag; the fixture has no result
    // records).
    std::vector<uint8_t> Bytes()
    {
        // The view state and the results flag are zeroed for the save and put back afterwards, so
        // a command that only moves the grid or the current section, or drops the results, still
        // compares equal to the bytes taken before it.
        const int32_t kind = doc.m_GridKind, section = doc.m_nCurSect;
        const BOOL results = doc.m_bResults;
        doc.m_GridKind = 0;
        doc.m_nCurSect = 0;
        doc.m_bResults = FALSE;
        std::vector<uint8_t> bytes = doc.SaveDocumentData();
        doc.m_GridKind = kind;
        doc.m_nCurSect = section;
        doc.m_bResults = results;
        return bytes;
    }
    template <class T>
    int Count()
    {
        return doc.GetRecordCount<T>();
    }
    template <class T>
    T& At(int i)
    {
        return *doc.PeekRecord<T>(i);
    }

    // Message boxes answer the planned codes in order and keep the texts they showed for
    // comparison.
    ScriptedMessageBoxes boxes;
    std::deque<RecordAnswer> answers;
    std::vector<ModelTable> opened;
    std::optional<CantileverInput> cantilever;
    std::vector<CantileverInput> cantileverShown;
    std::vector<CString> listed;
    unsigned listHelp = 0;
    int listAnswer = -1;
};

// ---- every change one undo level; every refusal no change at all ----

TEST_F(AddCommands, EachAddIsOneUndoLevelAndEachRefusalChangesNothing)
{
    // The question a nodal load or spring command asks when every value entered is 0; Yes keeps
    // the record and No drops the whole command.
    const CString allZero = L"数値が全て 0 です。\nデータを作成しますか？";
    // A case selects nodes and members, plans box answers and dialog scripts, runs one command and
    // states whether it must leave exactly one undo level with the results dropped.
    const struct Case {
        const char* name;
        std::vector<int> nodes, members;
        std::vector<int> boxAnswers;
        std::vector<RecordAnswer> dialogs;
        std::function<void(CZUV2Doc&)> run;
        std::vector<CString> texts;  // the boxes shown
        bool changes;                // one undo level, results gone
        std::function<void()> check; // after the command
    } cases[] = {
        {"section",
         {},
         {},
         {},
         {Fill<CSect>({})},
         &CZUV2Doc::OnAddSect,
         {},
         true,
         [this] {
             // One section in the fixture, so the added one is index 1, is named C2 and becomes
             // the current section.
             ASSERT_EQ(Count<CSect>(), 2);
             EXPECT_EQ(At<CSect>(1).GetName(), CString(L"C2"));
             EXPECT_EQ(doc.m_nCurSect, 1);
             EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridSections);
         }},
        // Material index 4 with two... one material: Yes and OK give
        // identical materials up to index 4.
        {"section with missing materials",
         {},
         {},
         {IDYES},
         {Fill<CSect>([](CSect& s) { s.m_nMaterial = 3; }), Fill<CMate>([](CMate& m) { m.m_dYoungModulus = 7; })},
         &CZUV2Doc::OnAddSect,
         {L"定義されていない材料が設定されました。\n材料を追加しますか？"},
         true,
         [this] {
             // Material index 3 with only material 0 present: Yes fills indices 1 to 3 from one
             // material dialog, so all three carry its modulus 7.
             ASSERT_EQ(Count<CMate>(), 4);
             for (int k = 1; k < 4; ++k) {
                 EXPECT_EQ(At<CMate>(k).GetName(), CString(L"SS400"));
                 EXPECT_EQ(At<CMate>(k).m_dYoungModulus, 7);
             }
         }},
        {"section, no material wanted",
         {},
         {},
         {IDNO},
         {Fill<CSect>([](CSect& s) { s.m_nMaterial = 3; })},
         &CZUV2Doc::OnAddSect,
         {L"定義されていない材料が設定されました。\n材料を追加しますか？"},
         true,
         [this] { EXPECT_EQ(Count<CMate>(), 1); }},
        {"section cancelled", {}, {}, {}, {Cancel()}, &CZUV2Doc::OnAddSect, {}, false, {}},
        {"material",
         {},
         {},
         {},
         {Fill<CMate>({})},
         &CZUV2Doc::OnAddMate,
         {},
         true,
         [this] {
             ASSERT_EQ(Count<CMate>(), 2);
             EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridMaterials);
         }},
        {"forced displacements",
         {0, 4},
         {},
         {},
         {Fill<CNDisp>([](CNDisp& d) {
             // Load number 2 with one basic case raises the count to 3; one record is added for
             // each selected node, in node order.
             d.loadNo = 2;
             d.d[1] = -0.5;
         })},
         &CZUV2Doc::OnAddNDisp,
         {},
         true,
         [this] {
             ASSERT_EQ(Count<CNDisp>(), 2);
             EXPECT_EQ(At<CNDisp>(0).node, 0);
             EXPECT_EQ(At<CNDisp>(1).node, 4);
             EXPECT_EQ(doc.m_nBasicLoadCount, 3);
             EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridForcedDisplacements);
         }},
        {"nodal loads",
         {1, 3},
         {},
         {},
         {Fill<CNLoad>([](CNLoad& l) {
             // Load number 4 raises the basic load count from 1 to 5.
             l.m_nLoadNo = 4;
             l.m_dPX = 5;
         })},
         &CZUV2Doc::OnAddNLoad,
         {},
         true,
         [this] {
             // The fixture's load at node 2 plus one for each of the selected nodes 1 and 3.
             ASSERT_EQ(Count<CNLoad>(), 3);
             EXPECT_EQ(At<CNLoad>(1).m_nNode, 1);
             EXPECT_EQ(At<CNLoad>(2).m_nNode, 3);
             EXPECT_EQ(At<CNLoad>(2).m_dPX, 5);
             // The factor is not touched by the script, so 1.0 is the template's own value.
             EXPECT_EQ(At<CNLoad>(2).m_dFactor, 1.0);
             EXPECT_EQ(doc.m_nBasicLoadCount, 5);
             EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridNodalLoads);
         }},
        {"nodal loads of zeros, Yes",
         {1},
         {},
         {IDYES},
         {Fill<CNLoad>({})},
         &CZUV2Doc::OnAddNLoad,
         {allZero},
         true,
         [this] { EXPECT_EQ(Count<CNLoad>(), 2); }},
        {"nodal loads of zeros, No", {1}, {}, {IDNO}, {Fill<CNLoad>({})}, &CZUV2Doc::OnAddNLoad, {allZero}, false, {}},
        {"nodal loads on no node",
         {},
         {},
         {},
         {Fill<CNLoad>([](CNLoad& l) { l.m_dPX = 5; })},
         &CZUV2Doc::OnAddNLoad,
         {},
         false,
         {}},
        {"nodal loads cancelled", {1}, {}, {}, {Cancel()}, &CZUV2Doc::OnAddNLoad, {}, false, {}},
        {"springs",
         {0},
         {},
         {},
         {Fill<CSprg>([](CSprg& s) { s.k[2] = 1e5; })},
         &CZUV2Doc::OnAddSprg,
         {},
         true,
         [this] {
             ASSERT_EQ(Count<CSprg>(), 1);
             EXPECT_EQ(At<CSprg>(0).node, 0);
             EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridSprings);
         }},
        {"springs of zeros, No", {0}, {}, {IDNO}, {Fill<CSprg>({})}, &CZUV2Doc::OnAddSprg, {allZero}, false, {}},
        // All values 0 ask nothing for a temperature load.
        {"temperature loads",
         {},
         {2, 3},
         {},
         {Fill<CTLoad>([](CTLoad& l) { l.m_nLoadNo = 1; })},
         &CZUV2Doc::OnAddTLoad,
         {},
         true,
         [this] {
             // One record per selected member: beams 2 and 3 give two loads, and load number 1
             // raises the count from 1 to 2.
             ASSERT_EQ(Count<CTLoad>(), 2);
             EXPECT_EQ(At<CTLoad>(1).m_nMember, 3);
             EXPECT_EQ(doc.m_nBasicLoadCount, 2);
             EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridTemperatureLoads);
         }},
        {"temperature loads on no member", {}, {}, {}, {Fill<CTLoad>({})}, &CZUV2Doc::OnAddTLoad, {}, false, {}},
        {"member load on one member",
         {2, 3},
         {2},
         {},
         {Fill<CMLoad>([](CMLoad& l) { l.m_dP[0] = -3; })},
         &CZUV2Doc::OnAddMLoad,
         {},
         true,
         [this] {
             // Only member 2 is selected with both its end nodes, so no chain question is asked
             // and the load is tied to that member.
             ASSERT_EQ(Count<CMLoad>(), 1);
             EXPECT_EQ(At<CMLoad>(0).m_nMember, 2);
             EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridMemberLoads);
         }},
        {"member loads cancelled after the chain question",
         {0, 1},
         {0, 1, 2},
         {IDNO},
         {Cancel()},
         &CZUV2Doc::OnAddMLoad,
         {L"選択された全ての部材に部材荷重を追加しますか？"},
         false,
         {}},
        {"wall",
         {3, 2, 1, 0},
         {},
         {},
         {Fill<CWall>({})},
         &CZUV2Doc::OnAddWall,
         {},
         true,
         [this] {
             ASSERT_EQ(Count<CWall>(), 1);
             const CWall& w = At<CWall>(0);
             // The name follows the thickness of 20.
             EXPECT_EQ(w.GetName(), CString(L"W20"));
             EXPECT_EQ(w.m_dThickness, 20.0);
             // Foot edge 0 -> 1, head edge 2 -> 3.
             EXPECT_EQ(std::vector<int>(w.m_nCorner, w.m_nCorner + 4), (std::vector<int>{0, 1, 2, 3}));
             // Selected as 3, 2, 1, 0, but the corners come back in the order the command derives
             // from the geometry.
             EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridWalls);
         }},
        {"wall with missing materials",
         {0, 1, 2, 3},
         {},
         {IDYES},
         {Fill<CWall>([](CWall& w) { w.m_nMaterial = 2; }), Fill<CMate>({})},
         &CZUV2Doc::OnAddWall,
         {L"定義されていない材料が設定されました。\n新規に材料を追加しますか？"},
         true,
         [this] {
             // Material index 2 with one material present: Yes adds indices 1 and 2 from a single
             // material dialog.
             ASSERT_EQ(Count<CMate>(), 3);
             EXPECT_EQ(At<CMate>(2).GetName(), CString(L"SS400"));
         }},
        {"wall on five nodes",
         {0, 1, 2, 3, 4},
         {},
         {},
         {},
         &CZUV2Doc::OnAddWall,
         {L"節点が５つ以上選択されている。"},
         false,
         {}},
        {"wall on three nodes",
         {0, 1, 2},
         {},
         {},
         {},
         &CZUV2Doc::OnAddWall,
         {L"４つの節点を選択してください。"},
         false,
         {}},
        {"wall on no node", {}, {}, {}, {}, &CZUV2Doc::OnAddWall, {L"４つの節点を選択してください。"}, false, {}},
        {"wall on a line",
         {0, 1, 4, 6},
         {},
         {},
         {Fill<CWall>({})},
         &CZUV2Doc::OnAddWall,
         {L"壁の形状が認識できません。"},
         false,
         {}},
        {"wall cancelled", {0, 1, 2, 3}, {}, {}, {Cancel()}, &CZUV2Doc::OnAddWall, {}, false, {}},
    };
    // Every case runs on a freshly built fixture, so no case sees another case's records,
    // templates or undo history.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        boxes.Clear();
        cantileverShown.clear();
        Select(c.nodes, c.members);
        for (int a : c.boxAnswers)
            boxes.Plan(a);
        for (const RecordAnswer& a : c.dialogs)
            answers.push_back(a);
        // The bytes before the command, to compare with after a refusal or after the undo.
        const std::vector<uint8_t> before = Bytes();
        // The basic load count is checked on its own after the undo, beside the bytes.
        const int32_t loads = doc.m_nBasicLoadCount;
        c.run(doc);
        EXPECT_EQ(boxes.Texts(), c.texts);
        EXPECT_TRUE(answers.empty()) << "dialogs not opened";
        // A change must be exactly one undo level and must drop the results; a refusal keeps level
        // 0 and keeps them.
        EXPECT_EQ(doc.m_nUndoLevel, c.changes ? 1u : 0u);
        EXPECT_EQ(doc.m_bResults, c.changes ? FALSE : TRUE);
        if (!c.changes) {
            EXPECT_EQ(Bytes(), before);
            continue;
        }
        if (c.check)
            c.check();
        // A single undo takes back everything the command did, including added materials and a
        // raised load count.
        doc.OnEditUndo();
        EXPECT_EQ(Bytes(), before);
        EXPECT_EQ(doc.m_nBasicLoadCount, loads);
    }
}

// ---- templates ----

// Every use opens the dialog on what was confirmed the time before; the
// member-load template gets its member and nodes per use.
TEST_F(AddCommands, TemplatesKeepWhatWasEnteredForTheNextUse)
{
    Select({1});
    answers.push_back(Fill<CNLoad>([](CNLoad& l) {
        // The first use offers the default template, with factor 1.0.
        EXPECT_EQ(l.m_dFactor, 1.0);
        l.m_dPZ = -7;
        l.m_nLoadNo = 3;
    }));
    doc.OnAddNLoad();
    answers.push_back(Fill<CNLoad>([](CNLoad& l) {
        // The second use opens on the values confirmed the first time.
        EXPECT_EQ(l.m_dPZ, -7);
        EXPECT_EQ(l.m_nLoadNo, 3);
    }));
    doc.OnAddNLoad();
    // The fixture's one load plus one each at node 1 from the two uses.
    EXPECT_EQ(Count<CNLoad>(), 3);

    Select({0, 1, 2, 3});
    answers.push_back(Fill<CWall>([](CWall& w) { w.m_dThickness = 15; }));
    doc.OnAddWall();
    Select({1, 3, 4, 5});
    answers.push_back(Fill<CWall>([](CWall& w) {
        EXPECT_EQ(w.m_dThickness, 15);
        // The thickness is carried over from the last use, but the corners are taken from the new
        // selection {1, 3, 4, 5}.
        EXPECT_EQ(w.m_nCorner[0], 1);
        EXPECT_EQ(w.m_nCorner[3], 5);
    }));
    doc.OnAddWall();
    EXPECT_EQ(Count<CWall>(), 2);

    Select({}, {2});
    answers.push_back(Fill<CMLoad>([](CMLoad& l) { l.m_dP[0] = -4; }));
    doc.OnAddMLoad();
    Select({}, {3});
    // The load value is kept from the last use, while its member and end nodes are taken from the
    // new selection.
    answers.push_back(Fill<CMLoad>([](CMLoad& l) { EXPECT_EQ(l.m_dP[0], -4); }));
    doc.OnAddMLoad();
    ASSERT_EQ(Count<CMLoad>(), 2);
    EXPECT_EQ(At<CMLoad>(1).m_nMember, 3);
    // Member 3 runs from node 3 to node 5.
    EXPECT_EQ(std::pair(At<CMLoad>(1).m_nNodeI, At<CMLoad>(1).m_nNodeJ), std::pair(3, 5));
}

// The section is named for the next section each time; the material
// command names its template by the default material kind, whose standard
// constants follow the unit system; a kind beyond the list keeps the name.
TEST_F(AddCommands, NewMaterialsAndSectionsAreNamedForTheDocument)
{
    doc.m_byStructKind = CMate::kWood;
    // The template for the default material kind is named for that kind.
    answers.push_back(Fill<CMate>([](CMate& m) { EXPECT_EQ(m.GetName(), CString(L"wood")); }));
    doc.OnAddMate();
    // A kind beyond the list leaves the previous template, and so its name, unchanged.
    doc.m_byStructKind = 7;
    answers.push_back(Fill<CMate>([](CMate& m) { EXPECT_EQ(m.GetName(), CString(L"wood")); }));
    doc.OnAddMate();
    doc.m_byStructKind = CMate::kRC;
    answers.push_back(Fill<CMate>([](CMate& m) { EXPECT_EQ(m.GetName(), CString(L"Fc21")); }));
    doc.OnAddMate();
    // The fixture's material plus the three added.
    EXPECT_EQ(Count<CMate>(), 4);

    // The section's material template is made once, with the unit system of
    // that moment: the tf system's constants are the kN values.
    for (int unit : {1, 0}) {
        // Reset on each pass so the section command builds its material template under the unit
        // system set next.
        ResetCommandMemory();
        doc.m_byStructKind = CMate::kSteel;
        doc.m_Unit[0] = unit;
        boxes.Plan(IDYES);
        double young = 0;
        answers.push_back(Fill<CSect>([this](CSect& s) {
            // The section name counts on from the sections already present.
            EXPECT_EQ(s.GetName(), CString::Formatted(L"C%i", Count<CSect>() + 1));
            // One past the last material, so Yes to the missing-material question adds exactly one
            // material through one dialog.
            s.m_nMaterial = Count<CMate>();
        }));
        answers.push_back(Fill<CMate>([&young](CMate& m) {
            EXPECT_EQ(m.GetName(), CString(L"SS400"));
            young = m.m_dYoungModulus;
        }));
        doc.OnAddSect();
        // The modulus offered equals that of a new steel material built for the same unit system.
        EXPECT_EQ(young, CMate(L"", CMate::kSteel, unit, 0.0).m_dYoungModulus);
    }
    // Four materials existed before the loop, so the two passes added indices 4 and 5, one per
    // unit system, and their moduli differ.
    EXPECT_NE(At<CMate>(4).m_dYoungModulus, At<CMate>(5).m_dYoungModulus);
}

// ---- walls ----

// The new wall's weight reaches the frame as its weight loads on the beams
// above and below it; one undo takes the wall back with them.
TEST_F(AddCommands, AWallWithAWeightGetsItsWeightLoads)
{
    // With the foot beam from 0 to 1, beams close the panel on both edges.
    Memb(0, 1); // the foot beam closes the panel
    doc.BuildMemberLengthGraph();
    doc.UndoRecords().clear();
    Select({0, 1, 2, 3});
    answers.push_back(Fill<CWall>([](CWall& w) {
        w.m_dWeightPerArea = 0.0001;
        w.m_nLoadRule = CWall::kBeams;
    }));
    const std::vector<uint8_t> before = Bytes();
    doc.OnAddWall();
    ASSERT_EQ(Count<CWall>(), 1);
    const CWall& wall = At<CWall>(0);
    // The beam rule spreads the weight to the two beams along the wall's edges.
    ASSERT_EQ(wall.GetWeightLoadCount(), 2);
    std::set<std::pair<int, int>> beams;
    for (int k = 0; k < 2; ++k)
        beams.insert({wall.GetWeightLoad(k).nodeI, wall.GetWeightLoad(k).nodeJ});
    // A set, because the order of the two loads is not fixed here.
    EXPECT_EQ(beams, (std::set<std::pair<int, int>>{{0, 1}, {2, 3}}));
    doc.OnEditUndo();
    // The weight loads go with the wall in the same undo level.
    EXPECT_EQ(Bytes(), before);
}

// ---- output load case ----

TEST_F(AddCommands, AnOutputLoadCaseKeepsTheResults)
{
    // One output case already exists, so the new one is named LoadCase2.
    doc.AddComb(L"C1", 0, 1.0);
    doc.UndoRecords().clear();
    const std::vector<uint8_t> before = Bytes();
    doc.OnAddComb();
    ASSERT_EQ(Count<CComb>(), 2);
    EXPECT_EQ(At<CComb>(1).GetName(), CString(L"LoadCase2"));
    // Adding an output case keeps the results, unlike the other add commands.
    EXPECT_EQ(doc.m_bResults, TRUE);
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridOutputLoads);
    doc.OnEditUndo();
    EXPECT_EQ(Count<CComb>(), 1);
}

// ---- member loads along chains ----

// Columns 0 and 1 and beam 2 run from node 0 over 2 and 3 to node 1.
TEST_F(AddCommands, SelectedMembersInAChainBetweenSelectedNodesAskForOneLoadAlongIt)
{
    const CString question = L"選択された全ての部材に部材荷重を追加しますか？";
    // A case gives the selection, the planned answer to the chain question (0 means it must not be
    // asked) and the end nodes of the loads expected, in record order.
    const struct {
        const char* name;
        std::vector<int> nodes, members;
        int answer; // 0: no question
        std::vector<std::pair<int, int>> loads;
    } cases[] = {
        {"chain, No", {0, 1}, {0, 2, 1}, IDNO, {{0, 1}}},
        {"chain, inner nodes selected too", {0, 1, 2, 3}, {0, 2, 1}, IDNO, {{0, 1}}},
        {"chain, Yes", {0, 1}, {0, 2, 1}, IDYES, {{0, 2}, {1, 3}, {2, 3}}},
        {"ends not selected", {}, {0, 2, 1}, 0, {{0, 2}, {1, 3}, {2, 3}}},
        {"one end not selected", {0}, {0, 2, 1}, 0, {{0, 2}, {1, 3}, {2, 3}}},
        {"branch at node 3", {2, 1, 5}, {1, 2, 3}, 0, {{1, 3}, {2, 3}, {3, 5}}},
        {"two chains", {0, 2, 4, 5}, {0, 4}, 0, {{0, 2}, {4, 5}}},
        {"one member", {2, 3}, {2}, 0, {{2, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        boxes.Clear();
        cantileverShown.clear();
        Select(c.nodes, c.members);
        if (c.answer)
            boxes.Plan(c.answer);
        answers.push_back(Fill<CMLoad>([](CMLoad& l) {
            // Load number 2 gives a basic load count of 3 in every case.
            l.m_nLoadNo = 2;
            l.m_dP[0] = -2;
        }));
        const std::vector<uint8_t> before = Bytes();
        doc.OnAddMLoad();
        EXPECT_EQ(boxes.Texts(), c.answer ? std::vector<CString>{question} : std::vector<CString>{});
        // With Yes, or with no question, the loads are in member index order: 0 (0-2), 1 (1-3), 2
        // (2-3).
        ASSERT_EQ(Count<CMLoad>(), static_cast<int>(c.loads.size()));
        for (size_t k = 0; k < c.loads.size(); ++k) {
            const CMLoad& load = At<CMLoad>(static_cast<int>(k));
            EXPECT_EQ(std::pair(load.m_nNodeI, load.m_nNodeJ), c.loads[k]) << k;
        }
        if (c.answer == IDNO) {
            // No makes one load along the whole chain: it is tied to no single member (-1) and is
            // made of the three members' pieces.
            const CMLoad& chain = At<CMLoad>(0);
            EXPECT_EQ(chain.m_nMember, -1);
            EXPECT_EQ(chain.GetPieceCount(), 3);
        }
        EXPECT_EQ(doc.m_nBasicLoadCount, 3);
        doc.OnEditUndo();
        EXPECT_EQ(Bytes(), before);
    }
}

// ---- cantilevers ----

TEST_F(AddCommands, CantileversFindOrMakeTheirEndNodeAndRefuseBeforeAnyChange)
{
    // Selecting a node at x = big and asking for an arm of 100 in +X (10000 coordinate units, as
    // 2.5 gives 250) would reach 2147490000, past the int32 limit 2147483647, so the command
    // refuses.
    const int32_t big = 2147480000;
    const struct {
        const char* name;
        double length;
        int direction;                                // CantileverInput's codes: 1 +X, 0 -X, 5 +Z, 4 -Z
        std::vector<std::pair<int, int>> nodesBefore; // further nodes
        bool selectFurther;                           // they are selected too
        std::vector<CString> texts;
        std::pair<int, int> end; // the end node's coordinates; changes when nodes or members were added
        int newNodes;
    } cases[] = {
        {"-Z 2.5 makes a node", 2.5, 4, {}, false, {}, {0, 750}, 1},
        {"-Z 2.5 finds a node 0.05 cm off", 2.5, 4, {{5, 745}}, false, {}, {5, 745}, 0},
        {"-Z 2.5 does not take a node 0.1 cm off", 2.5, 4, {{10, 750}}, false, {}, {0, 750}, 1},
        {"a negative length turns round", -2.5, 5, {}, false, {}, {0, 750}, 1},
        {"+X truncates 0.299", 0.299, 1, {}, false, {}, {29, 1000}, 1},
        {"length 0", 0, 4, {}, false, {L"部材の長さが０です。\nこの操作は無視されます。"}, {}, 0},
        {"beyond the coordinates",
         100,
         1,
         {{big, 0}},
         true,
         {L"節点の座標が範囲(±21474836.47cm)を超えるため、この操作は行いません。"},
         {},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        boxes.Clear();
        cantileverShown.clear();
        // Node 6 at (0, 1000) is always selected, as the arm's start.
        std::vector<int> selected{6};
        for (auto [x, z] : c.nodesBefore) {
            const int n = Node(x, z);
            if (c.selectFurther)
                selected.push_back(n);
        }
        doc.UndoRecords().clear();
        Select(selected);
        // Section 0 with the case's length and direction is what the dialog hands back.
        cantilever = CantileverInput{{}, 0, c.length, c.direction};
        const int nodes = Count<CNode>(), members = Count<CMemb>();
        const std::vector<uint8_t> before = Bytes();
        doc.OnAddCantilever();
        EXPECT_EQ(boxes.Texts(), c.texts);
        ASSERT_EQ(cantileverShown.size(), 1u);
        // The dialog always opens with length 100, direction +X and the one section C1, whatever
        // is confirmed.
        EXPECT_EQ(cantileverShown[0].length, 100);
        EXPECT_EQ(cantileverShown[0].direction, 1);
        EXPECT_EQ(cantileverShown[0].sections, std::vector<CString>{L"C1"});
        if (!c.texts.empty()) {
            EXPECT_EQ(Bytes(), before);
            EXPECT_EQ(doc.m_nUndoLevel, 0u);
            continue;
        }
        // An end node is made only when no existing node is close enough to the computed point.
        EXPECT_EQ(Count<CNode>(), nodes + c.newNodes);
        ASSERT_EQ(Count<CMemb>(), members + 1);
        const CMemb& arm = At<CMemb>(members);
        const CNode& end = At<CNode>(arm.nodeI == 6 ? arm.nodeJ : arm.nodeI);
        // From (0, 1000): -Z 2.5 reaches (0, 750); (5, 745), 5 units off on each axis, is taken
        // and (10, 750) is not; +X 0.299 gives 29.9, truncated to 29.
        EXPECT_EQ(std::pair(end.x, end.z), c.end);
        EXPECT_EQ(arm.section, 0);
        // The arm takes section 0 and no weight.
        EXPECT_EQ(arm.weight, 0.0);
        EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridMembers);
        // Again: the arm is found, nothing changes.
        doc.OnAddCantilever();
        EXPECT_EQ(Count<CMemb>(), members + 1);
        EXPECT_EQ(doc.m_nUndoLevel, 1u);
        doc.OnEditUndo();
        EXPECT_EQ(Bytes(), before);
    }
}

// ---- the section picker ----

TEST_F(AddCommands, TheSectionPickerListsTheSectionsOrOffersToMakeTheFirst)
{
    Sect(L"G1");
    listAnswer = 1;
    EXPECT_EQ(doc.ChooseSect(), 1);
    EXPECT_EQ(listed, (std::vector<CString>{L"C1", L"G1"}));
    // The help id is compared exactly as the picker was given it.
    EXPECT_EQ(listHelp, 0x184E6u);
    listAnswer = -1;
    // Cancel in the list returns -1.
    EXPECT_EQ(doc.ChooseSect(), -1);

    const CString question = L"1つ以上断面を作成して下さい。\n断面を作成しますか？";
    const struct {
        const char* name;
        int answer;
        bool sectionOk;
        int result;
    } cases[] = {
        {"No", IDNO, false, -1},
        {"Yes, then Cancel", IDYES, false, -1},
        {"Yes, then OK", IDYES, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        boxes.Clear();
        cantileverShown.clear();
        // A new document has no sections and no materials.
        doc.OnNewDocument();
        listed.clear();
        boxes.Plan(c.answer);
        if (c.answer == IDYES)
            answers.push_back(c.sectionOk ? Fill<CSect>({}) : Cancel());
        // The new document has no material: no material is wanted.
        if (c.sectionOk)
            boxes.Plan(IDNO);
        // No returns -1; Yes then Cancel returns -1 with no section made; Yes then OK makes
        // section 0, answering No to the second box about the missing material.
        EXPECT_EQ(doc.ChooseSect(), c.result);
        ASSERT_FALSE(boxes.Texts().empty());
        EXPECT_EQ(boxes.Texts()[0], question);
        // With no section to list, the list is never shown.
        EXPECT_TRUE(listed.empty());
        // Only the OK path leaves a section behind.
        EXPECT_EQ(Count<CSect>(), c.result == 0 ? 1 : 0);
        if (c.answer == IDYES)
            EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridMembers);
    }
}

} // namespace
