// The plane program's node-group, lateral-restraint, output-load and label
// edits driven headless through the editors the grid rows and the graphic
// view reach: what each dialog shows and refuses, what OK stores in one
// undo level that undo takes back exactly, whether the results stay, and
// that Cancel changes nothing; the view's element edit (34008) and label
// edit (34044) on a selection.
#include "tests/zuv2/document/DocumentFixture.h"
#include "tests/zuv2/support/PlaneReferenceModel.h"
#include "tests/zuv2/ui/PlaneViewFixture.h"

#include "framework/base/Services.h"
#include "framework/headless/DialogDriver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/CommonDialogs.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/Label.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/ui/NodeEditDlg.h"
#include "zuv2/ui/DLenbDlg.h"
#include "zuv2/ui/LabelDlg.h"
#include "zuv2/ui/PlaneDialogTemplates.h"
#include "zuv2/ui/RecordEditors.h"
#include "zuv2/ui/MainFrame.h"
#include "zuv2/ui/UiIds.h"
#include "zuv2/ui/ZUV2App.h"
#include "zuv2/ui/ZUV2View.h"
#include "zuv_ui/WindowIds.h"
#include "tests/support/ScopedProfile.h"
#include "tests/zuv2/ui/HeadlessPlaneProgram.h"
#include "framework/base/Profile.h"
#include "framework/base/File.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_ui/ChooseFont.h"
#include "tests/support/CStringPrinter.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// A namespace of its own: the tests build in batches with their neighbours.
namespace zuv2_record_edit_test {

using namespace zuv2;
using namespace zuv2::nodeeditdlg;

namespace {

class PlaneRecordEdits : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        RegisterPlaneDialogTemplates();
        InstallRecordDialogs();
    }
    // Removes the record dialogs that SetUp installed, then turns each error the dialog driver
    // collected into a non-fatal failure. A script still pending means a dialog the test expected
    // never opened.
    void TearDown() override
    {
        RemoveRecordDialogs();
        for (const CString& e : ui.DriverErrors())
            ADD_FAILURE() << "driver: " << e.ToUtf8();
        EXPECT_EQ(ui.PendingScripts(), 0u) << "a scripted dialog never came";
    }

    // The row edit of the grid showing the table (its row-number double
    // click, 32890): true when the dialog changed the record.
    bool EditRow(int gridKind, int row)
    {
        // Set first, because CanEditGridRow and EditGridRow act on whichever table the grid kind
        // names.
        doc.m_GridKind = gridKind;
        // EXPECT rather than ASSERT, since gtest's fatal assertions can only be used in functions
        // returning void, and this one returns bool.
        EXPECT_TRUE(doc.CanEditGridRow()) << gridKind;
        // Passes on EditGridRow's answer, which the tests take as true when the dialog changed the
        // record.
        return doc.EditGridRow(row);
    }

    // The reference model (two storeys, walls, the group "2F", a lateral
    // restraint record, a label, the output loads "G+E" and "SS"), analysed.
    void Analysed()
    {
        planeref::BuildPlaneReference(doc);
        Analyse();
    }
    // A fatal failure here only leaves this helper. The calling test goes on, with the failure
    // recorded.
    void Analyse() { ASSERT_TRUE(planeref::AnalysePlaneReference(doc)); }
    // The tables as bytes without the count of end-force records a result
    // holds per load (undo discards the results, and with them that count).
    std::vector<uint8_t> ModelBytes()
    {
        // A reference into the header counts, so the stride can be zeroed in place and put back
        // after the snapshot.
        int32_t& stride = doc.m_ZUV.count[PlaneHeaderFields::kResultStride];
        const int32_t kept = stride;
        // With the stride at zero, a snapshot taken while results exist and one taken after undo
        // has dropped them compare only the tables.
        stride = 0;
        std::vector<uint8_t> bytes = TableBytes();
        // Restored, so the document is not left with a zeroed stride after the snapshot.
        stride = kept;
        return bytes;
    }

    HeadlessBackend ui;
    ScriptedMessageBoxes boxes;
};

// ---- node group ----

TEST_F(PlaneRecordEdits, TheGroupEditStoresItsValuesInOneLevelThatUndoTakesBack)
{
    // The reference model's group is row 0, so G1 below becomes row 1 and OLD becomes row 2.
    planeref::BuildPlaneReference(doc); // its group "2F" is row 0
    CGroup g;
    g.SetName(L"G1");
    // Each tie click in a case below flips one bit. Three clicks on 0b001 give the 0b110 expected
    // after OK.
    g.m_nFlags = 0b001;
    // Added in the order 3, 2 on purpose: Cancel must leave this order untouched, while OK stores
    // nodes in list order.
    for (unsigned n : {3u, 2u})
        g.m_Nodes.Add(n);
    doc.AddGroup(g);
    // A second group whose list names a node the model does not have.
    CGroup stale;
    stale.SetName(L"OLD");
    doc.AddGroup(stale);
    // Node 99 is written straight into the stored row-2 record, after AddGroup.
    doc.PeekRecord<CGroup>(2)->m_Nodes.Add(99);
    struct Case {
        const char* name;
        std::function<void(DialogDriver&)> script;
        int row;
        bool ok;
        const wchar_t* groupName;
        int32_t flags;
        std::vector<unsigned> nodes;
    };
    const Case cases[] = {
        {"cancel after changes",
         [](DialogDriver& d) {
             // Changes are made and then cancelled. The record must keep G1, 0b001 and {3, 2}.
             d.Type(IDC_GROUP_NAME, L"X");
             d.SelectSet(IDC_GROUP_NODES, {0});
             d.PressCancel();
         },
         1, false, L"G1", 0b001, {3, 2}},
        {"name, ties and nodes in list order",
         [](DialogDriver& d) {
             d.Type(IDC_GROUP_NAME, L"２階床");
             d.Click(IDC_GROUP_TIE_X);
             d.Click(IDC_GROUP_TIE_Z);
             d.Click(IDC_GROUP_TIE_THETA);
             // Chosen in the order 5, 0, 3. The expected list {0, 3, 5} shows the dialog stores
             // them in list order.
             d.SelectSet(IDC_GROUP_NODES, {5, 0, 3});
             d.PressOK();
         },
         1, true, L"２階床", 0b110, {0, 3, 5}},
        {"no node chosen", [](DialogDriver& d) {
             // An empty choice is accepted: OK still reports a change and stores an empty node
             // list.
             d.SelectSet(IDC_GROUP_NODES, {});
             d.PressOK();
         },
         1, true, L"G1", 0b001, {}},
        {"a stale list is replaced whole",
         [](DialogDriver& d) {
             // The list holds only node 99, which the model lacks, so the dialog opens with
             // nothing selected. OK stores just node 1.
             EXPECT_TRUE(d.SelectedSet(IDC_GROUP_NODES).empty()) << "shown empty";
             d.SelectSet(IDC_GROUP_NODES, {1});
             d.PressOK();
         },
         2, true, L"OLD", 0, {1}},
    };
    // Every case starts from the same model, because each OK case is undone at the end of its
    // pass. Case "no node chosen" still sees G1 and 0b001 after the previous case was undone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Analysed again in every pass, so each edit starts with results present and the loss of
        // results on OK can be observed.
        Analyse();
        const std::vector<uint8_t> before = ModelBytes();
        const UINT level = doc.m_nUndoLevel;
        // Queued before the edit, since the script is consumed when EditGridRow opens the
        // node-group dialog.
        ui.ExpectDialog(IDD_NODEEDIT, c.script);
        EXPECT_EQ(EditRow(CZUV2Doc::kGridGroups, c.row), c.ok);
        const CGroup& r = *doc.PeekRecord<CGroup>(c.row);
        EXPECT_EQ(r.GetName(), CString(c.groupName));
        EXPECT_EQ(r.m_nFlags, c.flags);
        EXPECT_EQ(std::vector<unsigned>(r.m_Nodes.begin(), r.m_Nodes.end()), c.nodes);
        // Cancel must leave no undo level, keep the results, and leave the tables byte for byte as
        // they were.
        if (!c.ok) {
            EXPECT_EQ(doc.m_nUndoLevel, level) << "no level";
            EXPECT_TRUE(doc.HasResults());
            EXPECT_EQ(ModelBytes(), before);
            continue;
        }
        EXPECT_EQ(doc.m_nUndoLevel, level + 1) << "one level";
        // A node-group change discards the analysis results, unlike the lateral-restraint and
        // output-load edits below.
        EXPECT_FALSE(doc.HasResults()) << "the results go";
        doc.OnEditUndo();
        EXPECT_EQ(doc.m_nUndoLevel, level);
        EXPECT_EQ(ModelBytes(), before) << "undo restores exactly";
    }
}

// ---- lateral restraint ----

TEST_F(PlaneRecordEdits, TheLateralRestraintRoundsItsSpacingsAndKeepsTheResults)
{
    // The reference model's restraint record is row 0, so the record added here is row 1.
    planeref::BuildPlaneReference(doc); // its record is row 0
    CDLenb r;
    // Stored as 500 and 200000 and shown as "0.5" and "200", so the dialog shows the stored value
    // divided by 1000.
    r.m_nLb[0] = 500;
    r.m_nLb[1] = 200000;
    doc.AddDLenb(r);
    Analyse();
    const std::vector<uint8_t> before = ModelBytes();
    const UINT level = doc.m_nUndoLevel;

    ui.ExpectDialog(dlenbdlg::IDD_DLENB, [](DialogDriver& d) {
        const wchar_t* shown[8] = {L"0.5", L"200", L"0", L"0", L"0", L"0", L"0", L"0"};
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(d.Text(dlenbdlg::kDLenbControls[i]), CString(shown[i])) << i;
        // 0.0126 × 1000 = 12.6, which must be stored as 13. The value 2.5 becomes 2500.
        d.Type(dlenbdlg::kDLenbControls[0], L"0.0126"); // 12.6 thousandths
        d.Type(dlenbdlg::kDLenbControls[1], L"2.5");
        // The top of the accepted range. 1000000 × 1000 = 1000000000 still fits in a 32-bit int.
        d.Type(dlenbdlg::kDLenbControls[7], L"1000000");
        d.PressOK();
    });
    ASSERT_TRUE(EditRow(CZUV2Doc::kGridLateralBracing, 1));
    const CDLenb& stored = *doc.PeekRecord<CDLenb>(1);
    EXPECT_EQ(stored.m_nLb[0], 13) << "rounded half away from zero, not truncated";
    EXPECT_EQ(stored.m_nLb[1], 2500);
    EXPECT_EQ(stored.m_nLb[7], 1000000000);
    // This edit keeps the results, unlike the node-group edit.
    EXPECT_TRUE(doc.HasResults()) << "the spacings serve the design checks only";
    EXPECT_EQ(doc.m_nUndoLevel, level + 1);
    doc.OnEditUndo();
    EXPECT_EQ(ModelBytes(), before);
}

TEST_F(PlaneRecordEdits, TheLateralRestraintRefusesSpacingsOutsideItsRange)
{
    // No reference model here, so this default record is row 0 and every spacing starts at 0.
    doc.AddDLenb(CDLenb());
    struct Case {
        const wchar_t* typed;
        const wchar_t* refusal; // empty: taken
    };
    // Values below 0 or above 1000000 in shown units get the range message, and text that is not a
    // number gets the plain one. The value 0 is taken.
    const Case cases[] = {
        {L"-0.001", L"0 から 1000000 までの数字を入力してください。"},
        {L"1000000.5", L"0 から 1000000 までの数字を入力してください。"},
        {L"abc", L"数字を入力してください。"},
        {L"0", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.typed).ToUtf8());
        // Cleared for every case, so the size check below counts only this case's message box.
        boxes.Clear();
        // Captured by reference: the script runs inside EditRow below, while c is still alive.
        ui.ExpectDialog(dlenbdlg::IDD_DLENB, [&](DialogDriver& d) {
            d.Type(dlenbdlg::kDLenbControls[4], c.typed);
            d.PressOK();
            const bool refused = c.refusal[0] != 0;
            // A refused value keeps the dialog open, so the script has to cancel it.
            EXPECT_EQ(d.IsOpen(), refused);
            if (refused) {
                ASSERT_EQ(boxes.Texts().size(), 1u);
                EXPECT_EQ(boxes.Texts()[0].ToUtf8(), CString(c.refusal).ToUtf8());
                // After a refusal, focus goes back to the field that held the bad value.
                EXPECT_EQ(d.FocusId(), dlenbdlg::kDLenbControls[4]);
                d.PressCancel();
            }
        });
        // The result is not checked. Whether refused and then cancelled, or accepted as 0, the
        // spacing must end as 0.
        EditRow(CZUV2Doc::kGridLateralBracing, 0);
        EXPECT_EQ(doc.PeekRecord<CDLenb>(0)->m_nLb[4], 0);
    }
}

// ---- output load case ----

TEST_F(PlaneRecordEdits, TheOutputLoadEditKeepsTheResultsAndComputesTheShareFactorsAgain)
{
    Analysed();
    CComb* comb = doc.GetComb(0); // "G+E": loads 0 and 1
    ASSERT_NE(comb, nullptr);
    // Share ratios are turned on, so a changed factor pair makes the edit recompute the storey
    // factors.
    comb->m_bShareRatio = true;
    // The factors an analysis gives the case with load 1 doubled.
    CComb expected = *comb;
    expected.m_dFactor[1] = 2.0;
    ASSERT_EQ(expected.CalcShareFactors(doc), 1);
    // If the walls took no share, the recomputed factor would equal the unit value and the check
    // below could not tell recomputation apart.
    ASSERT_NE(expected.m_nStoryFactor[1], CombFields::kUnitStoryFactor) << "the walls take a share";
    const int16_t stale = 1234;
    // Every storey factor is overwritten with 1234, so the check can see whether an edit
    // recomputed them or left them alone.
    std::fill(std::begin(comb->m_nStoryFactor), std::end(comb->m_nStoryFactor), stale);
    const UINT level = doc.m_nUndoLevel;

    struct Case {
        const char* name;
        std::function<void(DialogDriver&)> script;
        const wchar_t* caseName;
        double factor;
        bool recomputed;
    };
    // The cases run in order on the same record without undo. The second case therefore still sees
    // the first case's name, 地震時.
    const Case cases[] = {
        {"the name alone",
         [](DialogDriver& d) {
             d.Type(smalldlg::IDC_COMB_NAME, L"地震時");
             d.PressOK();
         },
         L"地震時", 1.0, false},
        {"a changed pair",
         [](DialogDriver& d) {
             d.Type(smalldlg::kCombFactorControls[1], L"2");
             d.PressOK();
         },
         L"地震時", 2.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.ExpectDialog(smalldlg::IDD_COMB, c.script);
        ASSERT_TRUE(EditRow(CZUV2Doc::kGridOutputLoads, 0));
        const CComb& r = *doc.GetComb(0);
        EXPECT_EQ(r.GetName(), CString(c.caseName));
        EXPECT_EQ(r.m_dFactor[1], c.factor);
        EXPECT_TRUE(doc.HasResults()) << "the results stay";
        // A name-only change must leave the stale 1234s. A changed factor must give exactly the
        // expected copy's factors.
        for (int k = 0; k < CombFields::kStoryCount; ++k)
            ASSERT_EQ(r.m_nStoryFactor[k], c.recomputed ? expected.m_nStoryFactor[k] : stale) << k;
    }
    // Two edits give two undo levels, undone below in reverse order.
    EXPECT_EQ(doc.m_nUndoLevel, level + 2);
    // Undo gives the pair and the factors back, then the name.
    doc.OnEditUndo();
    EXPECT_EQ(doc.GetComb(0)->m_dFactor[1], 1.0);
    EXPECT_EQ(doc.GetComb(0)->m_nStoryFactor[1], stale);
    doc.OnEditUndo();
    EXPECT_EQ(doc.GetComb(0)->GetName(), CString(L"G+E"));
}

TEST_F(PlaneRecordEdits, TheOutputLoadEditTakesLoadNumbersUpToTheBasicLoadCountAndCancelKeepsAll)
{
    // With basic loads 0 to 2, load numbers 0 to 3 are accepted. Typing 4 is refused with the
    // matching range message.
    Analysed(); // basic loads 0, 1 and 2
    const std::vector<uint8_t> before = ModelBytes();
    const UINT level = doc.m_nUndoLevel;
    ui.ExpectDialog(smalldlg::IDD_COMB, [&](DialogDriver& d) {
        d.Type(smalldlg::kCombLoadControls[3], L"4");
        d.PressOK();
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"0 から 3 までの整数を入力してください。"});
        d.Type(smalldlg::kCombLoadControls[3], L"3");
        d.Type(smalldlg::kCombFactorControls[3], L"0.5");
        d.PressCancel();
    });
    // The corrected entries are cancelled, so nothing is stored: the tables, undo level and
    // results must all be unchanged.
    EXPECT_FALSE(EditRow(CZUV2Doc::kGridOutputLoads, 1));
    EXPECT_EQ(ModelBytes(), before);
    EXPECT_EQ(doc.m_nUndoLevel, level);
    EXPECT_TRUE(doc.HasResults());
}

// ---- the font chooser of labels ----

TEST_F(PlaneRecordEdits, TheFontChooserWorksInTenthsOfAPointAndCancelChangesNothing)
{
    struct Case {
        const char* name;
        bool withColour;
        bool ok;
    };
    const Case cases[] = {{"OK with a colour", true, true},
                          {"OK without one", false, true},
                          {"Cancel", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LOGFONT font = {};
        // LOGFONT height kept in tenths of a point here: 85 is 8.5 pt.
        font.lfHeight = 85; // 8.5 points
        font.SetFaceName(L"ＭＳ 明朝");
        COLORREF colour = RGB(0, 0, 200);
        FontDialogRequest asked;
        // The font dialog is replaced by a handler that records the request and answers with fixed
        // values. It returns the case's OK or Cancel.
        const FontDialogHandler previous = SetFontDialogHandler([&](FontDialogRequest& r) {
            asked = r;
            r.font.SetFaceName(L"ＭＳ ゴシック");
            r.font.lfHeight = -16;
            r.pointSize = 120;
            r.color = RGB(200, 0, 0);
            return c.ok;
        });
        const BOOL chosen = ChooseFontDlg(font, c.withColour ? &colour : nullptr, nullptr, CF_TTONLY | CF_EFFECTS);
        // The previous handler is restored straight after the call, before any expectation runs.
        SetFontDialogHandler(previous);
        EXPECT_EQ(chosen != FALSE, c.ok);
        // The chooser starts at the size on a 96-dpi screen, with the colour.
        EXPECT_EQ(asked.font.lfHeight, -11);
        EXPECT_EQ(asked.flags, DWORD(CF_TTONLY | CF_EFFECTS));
        if (c.withColour)
            EXPECT_EQ(asked.color, RGB(0, 0, 200));
        // On OK the height comes from the answered point size, 120 tenths (12 pt), not from the
        // handler's -16 pixel height.
        EXPECT_EQ(font.lfHeight, c.ok ? 120 : 85);
        EXPECT_EQ(CString(font.lfFaceName), CString(c.ok ? L"ＭＳ ゴシック" : L"ＭＳ 明朝"));
        // The colour is written back only on OK and only when a colour pointer was passed.
        EXPECT_EQ(colour, c.ok && c.withColour ? RGB(200, 0, 0) : RGB(0, 0, 200));
    }
}

// ---- labels and the view's element edit ----

// The view of PlaneViewFixture (two nodes, one member) with three labels and
// the program's editors installed.
class PlaneViewEdits : public PlaneViewFixture {
protected:
    void SetUp() override
    {
        PlaneViewFixture::SetUp();
        RegisterPlaneDialogTemplates();
        InstallPlaneElementEditors();
        // All three labels get the same rectangle. They are told apart by text alone.
        for (const wchar_t* text : {L"A", L"B", L"C"})
            doc.AddLabel(text, CRect(10, 10, 60, 30), nullptr);
    }
    void TearDown() override
    {
        // Editors are removed before the driver checks, and the base tear-down runs last.
        RemovePlaneElementEditors();
        for (const CString& e : ui.DriverErrors())
            ADD_FAILURE() << "driver: " << e.ToUtf8();
        EXPECT_EQ(ui.PendingScripts(), 0u) << "a scripted dialog never came";
        PlaneViewFixture::TearDown();
    }
    // Sets every label's selection flag, clearing any label not listed.
    void SelectLabels(std::initializer_list<int> labels)
    {
        for (int i = 0; i < doc.m_LabelArray.GetSize(); ++i)
            doc.m_LabelArray[i]->m_bSelected = std::find(labels.begin(), labels.end(), i) != labels.end();
    }
    // The label dialog expected on the label's text, answered: the text
    // typed and OK, or Cancel without one.
    void ExpectLabel(const wchar_t* text, const wchar_t* typed)
    {
        // Captured by value: text and typed are read when the dialog opens, after ExpectLabel has
        // returned.
        ui.ExpectDialog(smalldlg::IDD_LABEL, [=](DialogDriver& d) {
            EXPECT_EQ(d.Text(smalldlg::IDC_TEXT), CString(text));
            if (!typed) {
                d.PressCancel();
                return;
            }
            d.Type(smalldlg::IDC_TEXT, typed);
            d.PressOK();
        });
    }
    // A CCmdUI subclass records the Enable call the view's update handler makes for the command
    // id. It reads false when the handler never enables it.
    bool Enabled(UINT id)
    {
        struct EnableProbe : CCmdUI {
            bool enabled = false;
            void Enable(BOOL on) override { enabled = on != FALSE; }
        } state;
        state.m_nID = id;
        state.DoUpdate(view, true);
        return state.enabled;
    }
    CString Text(int label) const { return doc.m_LabelArray[label]->GetText(); }

    ScriptedMessageBoxes boxes;
};

TEST_F(PlaneViewEdits, TheLabelEditEditsEverySelectedLabelEachInItsOwnLevel)
{
    EXPECT_FALSE(Enabled(34044)) << "no label selected";
    SelectLabels({0, 2});
    EXPECT_TRUE(Enabled(34044));
    const UINT level = doc.m_nUndoLevel;
    // Scripts queued in label order. Each selected label gets its own dialog and, on OK, its own
    // undo level.
    ExpectLabel(L"A", L"一");
    ExpectLabel(L"C", L"三");
    view->OnCommand(34044, 0, nullptr);
    EXPECT_EQ(Text(0), CString(L"一"));
    EXPECT_EQ(Text(1), CString(L"B"));
    EXPECT_EQ(Text(2), CString(L"三"));
    EXPECT_EQ(doc.m_nUndoLevel, level + 2);
    EXPECT_TRUE(doc.IsModified());
    // One undo takes back only the last edit, C. Label A keeps its new text.
    doc.OnEditUndo();
    EXPECT_EQ(Text(2), CString(L"C"));
    EXPECT_EQ(Text(0), CString(L"一"));
}

TEST_F(PlaneViewEdits, TheElementEditOffersTheSelectedLabelsUntilOneChanges)
{
    SelectLabels({0, 1, 2});
    EXPECT_TRUE(Enabled(34008));
    const UINT level = doc.m_nUndoLevel;
    // A is cancelled and B is changed. Once one label changes, C is not offered, so only one level
    // is added.
    ExpectLabel(L"A", nullptr);
    ExpectLabel(L"B", L"二");
    // The double click is the same command.
    ui.Mouse(*view, MA::LButtonDblClk, CPoint(700, 500), 0); // C is not offered
    EXPECT_EQ(Text(0), CString(L"A"));
    EXPECT_EQ(Text(1), CString(L"二"));
    EXPECT_EQ(Text(2), CString(L"C"));
    EXPECT_EQ(doc.m_nUndoLevel, level + 1);
}

TEST_F(PlaneViewEdits, TheElementEditTakesASelectedNodeOrMemberBeforeTheLabels)
{
    // Label 0 stays selected in both cases, to show that a selected node or member wins over it.
    SelectLabels({0});
    const struct {
        const char* name;
        int gridKind;
        std::function<void()> select;
    } cases[] = {
        {"a node", CZUV2Doc::kGridNodes, [&] { doc.PeekRecord<CNode>(1)->m_bSelected = true; }},
        {"a member", CZUV2Doc::kGridMembers, [&] { doc.PeekRecord<CMemb>(0)->m_bSelected = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both selections are cleared first, so each case has exactly one node or member selected.
        doc.ForEachRecord<CNode>([](CNode& n, int) { n.m_bSelected = false; });
        doc.ForEachRecord<CMemb>([](CMemb& m, int) { m.m_bSelected = false; });
        c.select();
        // Called after the flags are set directly, so the document sees the new selection before
        // the command runs.
        doc.UpdateSelectionFlags();
        // The record's own editor, whichever the table has: cancelled; the
        // label is never offered.
        const RecordEditFn edit = FindGridRowEditor(c.gridKind);
        // Queued only when the table has an editor. Otherwise no dialog opens, and TearDown would
        // fail on a pending script.
        if (edit)
            ui.ExpectDialog(0, [](DialogDriver& d) { d.PressCancel(); });
        const UINT level = doc.m_nUndoLevel;
        view->OnCommand(34008, 0, nullptr);
        EXPECT_EQ(Text(0), CString(L"A"));
        EXPECT_EQ(doc.m_nUndoLevel, level);
    }
}

TEST_F(PlaneViewEdits, WithoutTheProgramsEditorsBothCommandsStayGrey)
{
    SelectLabels({1});
    // With the editors gone, neither command is enabled and the label edit opens no dialog.
    RemovePlaneElementEditors();
    EXPECT_FALSE(Enabled(34008));
    EXPECT_FALSE(Enabled(34044));
    view->OnCommand(34044, 0, nullptr); // no dialog
    EXPECT_EQ(Text(1), CString(L"B"));
}

// ---- the viewpoint combo box after the commands on the registered views ----

class PlaneViewpointCombo : public HeadlessPlaneProgram {
protected:
    void SetUp() override
    {
        HeadlessPlaneProgram::SetUp();
        // SetUp stops if the base set-up failed fatally, so doc is not used.
        if (HasFatalFailure())
            return;
        // Added on the document directly, so the combo box does not list them until a command
        // lists the views again.
        for (const wchar_t* name : {L"南面", L"東面", L"俯瞰"})
            doc->AddViewPos(name);
    }
    std::vector<CString> ComboItems() const
    {
        std::vector<CString> items;
        const CComboBox* combo = frame->Combo(zuvui::ID_COMBO_VIEWPOINT);
        // The null check on combo makes a missing combo box read as an empty list.
        for (int i = 0; combo && i < combo->GetCount(); ++i)
            items.push_back(combo->GetLBTextValue(i));
        return items;
    }
    // The chooser of the registered views answered with the entry.
    void Choose(int entry)
    {
        // The entry is captured by value, because the script runs later, when the command opens
        // the chooser.
        ui.ExpectDialog(zuvui::IDD_SELLIST, [entry](DialogDriver& d) {
            d.Select(zuv2ui::IDC_LIST, entry);
            d.PressOK();
        });
    }
};

TEST_F(PlaneViewpointCombo, SortReplaceAndEditListTheViewsAnew)
{
    ASSERT_TRUE(ComboItems().empty()) << "the views were added behind the combo box's back";
    struct Case {
        const char* name;
        UINT command;
        std::function<void()> answers;
        std::vector<CString> listed;
    };
    // The cases run in order on the same document, each starting from the views the previous one
    // left.
    const Case cases[] = {
        {"sorted: 俯瞰 moved to the top",
         zuv2ui::ID_VIEWPOINT_SORT,
         [&] {
             ui.ExpectDialog(zuvui::IDD_SORTDATA, [](DialogDriver& d) {
                 // Entry 2 is 俯瞰. Two clicks on the first button move it up two places to the top.
                 d.Select(zuv2ui::IDC_LIST, 2);
                 d.Click(zuvui::IDC_BUTTON_1);
                 d.Click(zuvui::IDC_BUTTON_1);
                 d.PressOK();
             });
         },
         {L"1:俯瞰", L"2:南面", L"3:東面"}},
        {"replaced", zuv2ui::ID_VIEWPOINT_REPLACE,
         [&] {
             // A view is added behind the combo box's back. The replace command must list it too,
             // numbered after the others.
             doc->AddViewPos(L"北面");
             Choose(1);
         },
         {L"1:俯瞰", L"2:南面", L"3:東面", L"4:北面"}},
        {"edited", zuv2ui::ID_VIEWPOINT_EDIT,
         [&] {
             doc->AddViewPos(L"西面");
             Choose(0);
             // The edit command opens a property sheet after the chooser, and it is closed with
             // OK.
             ui.ExpectSheet([](SheetDriver& s) { s.PressOK(); });
         },
         {L"1:俯瞰", L"2:南面", L"3:東面", L"4:北面", L"5:西面"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.answers();
        frame->OnCommand(c.command, 0, nullptr);
        EXPECT_EQ(ComboItems(), c.listed);
    }
    // A cancelled sort leaves the combo box as it is.
    doc->AddViewPos(L"天井");
    ui.ExpectDialog(zuvui::IDD_SORTDATA, [](DialogDriver& d) { d.PressCancel(); });
    frame->OnCommand(zuv2ui::ID_VIEWPOINT_SORT, 0, nullptr);
    EXPECT_EQ(ComboItems().size(), 5u);
}

} // namespace
} // namespace zuv2_record_edit_test
