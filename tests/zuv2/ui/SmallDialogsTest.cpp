// The plane program's small dialogs driven headless with its numbering: the
// frame information, the data title, the output load case and the label
// editor (what each shows, what OK returns, the values it refuses and that
// Cancel changes nothing), and the shared text viewer, one-value input and
// DXF file dialog under the plane program's control numbers.
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/CommonDialogs.h"
#include "framework/ui/Controls.h"
#include "framework/ui/Menu.h"
#include "framework/ui/Resources.h"
#include "zuv2/model/Label.h"
#include "zuv2/model/Results.h"
#include "zuv2/ui/InfoDlg.h"
#include "zuv2/ui/PlaneDialogTemplates.h"
#include "zuv_ui/CombDlg.h"
#include "zuv_ui/DxfFileDlg.h"
#include "zuv_ui/EditDlg.h"
#include "zuv_ui/InputDlg.h"
#include "zuv_ui/LabelDlg.h"
#include "zuv_ui/StructDlg.h"
#include "zuv_ui/WindowIds.h"
#include "tests/support/CStringPrinter.h"

#include <functional>
#include <string>
#include <vector>

using namespace zuv2;
using namespace zuv2::smalldlg;

namespace {

class PlaneSmallDialogsTest : public DocumentFixture {
protected:
    // The document fixture comes first, then the plane templates, then the shared dialogs under
    // the plane program's ids. That order lets IDD_TEXTVIEWER, IDD_INPUT and IDD_DXFFILE in the
    // last test resolve to the plane numbering.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        RegisterPlaneDialogTemplates();
        zuvui::RegisterSharedDialogs(PlaneSharedDialogIds());
    }
    // Every error the driver recorded becomes a failure. A script left in the queue means a dialog
    // the test expected never opened.
    void TearDown() override
    {
        for (const CString& e : ui.DriverErrors())
            ADD_FAILURE() << "driver: " << e.ToUtf8();
        EXPECT_EQ(ui.PendingScripts(), 0u) << "a scripted dialog never came";
    }
    // Headless backend: dialog scripts, menu commands, clipboard and key state all go through it.
    HeadlessBackend ui;
    // Records message box texts instead of showing them; each refusal case calls Clear() first so
    // that only its own box is compared.
    ScriptedMessageBoxes boxes;
};

// ---- frame information ----

TEST_F(PlaneSmallDialogsTest, TheFrameInformationShowsEveryCountBesideItsName)
{
    using H = PlaneHeaderFields;
    // Distinct counts, so that a count in another row shows.
    const H::Count tables[13] = {H::kNodes,      H::kMembers,          H::kMaterials,         H::kSections,
                                 H::kSprings,    H::kWalls,            H::kGroups,            H::kOutputLoads,
                                 H::kNodalLoads, H::kMemberLoads,      H::kTemperatureLoads,  H::kForcedDisplacements,
                                 H::kRestraintChanges};
    // Table i gets count 10 + i, so the nodal loads at index 8 show " 18". A row that read another
    // table would show a different number.
    for (int i = 0; i < 13; ++i)
        doc.m_ZUV.count[tables[i]] = 10 + i;
    // The values 99 and 98 appear in no row text, so if either leaked into a row the comparison
    // with rows would fail.
    doc.m_ZUV.count[H::kLateralRestraints] = 99; // no row shows these
    doc.m_ZUV.count[H::kOrthogonalStresses] = 98;
    // The last three rows come from the sizes of the displacement, stress and reaction arrays (4,
    // 5, 6), not from m_ZUV.count.
    for (int i = 0; i < 4; ++i)
        doc.m_DispArray.Add(new CDisp);
    for (int i = 0; i < 5; ++i)
        doc.m_StrsArray.Add(new CStrs);
    for (int i = 0; i < 6; ++i)
        doc.m_SprtArray.Add(new CSprt);

    // A row holds the name label in the template and the count text the dialog shows, which
    // carries a leading space.
    struct Row {
        const wchar_t* name;
        const wchar_t* count;
    };
    // rows[i] belongs to kInfoControls[i]; rows 0 to 12 follow the order of tables, rows 13 to 15
    // the three result arrays.
    const Row rows[16] = {{L"節点", L" 10"},     {L"部材", L" 11"},     {L"材料", L" 12"},     {L"断面", L" 13"},
                          {L"節点バネ", L" 14"}, {L"壁", L" 15"},       {L"同一変位", L" 16"}, {L"出力荷重", L" 17"},
                          {L"節点荷重", L" 18"}, {L"部材荷重", L" 19"}, {L"温度荷重", L" 20"}, {L"強制変位", L" 21"},
                          {L"拘束変更", L" 22"}, {L"節点変位", L" 4"},  {L"部材応力", L" 5"},  {L"支点反力", L" 6"}};
    // Registered twice: the same template.
    RegisterPlaneDialogTemplates();
    const DialogTemplate* t = FindDialogTemplate(IDD_INFO);
    ASSERT_NE(t, nullptr);
    // 16 name and count pairs make 32 controls, plus two before and two after, for 36 in all.
    EXPECT_EQ(t->controls.size(), 2u + 2u * 16u + 2u);
    // Each count control is found by id, and the control just before it must be its name with the
    // same top, so the template lists each name right before its count.
    for (int i = 0; i < 16; ++i) {
        // The name stands right before its count in the template, on its line.
        const auto at = std::find_if(t->controls.begin(), t->controls.end(),
                                     [&](const ControlTemplate& c) { return c.id == kInfoControls[i]; });
        ASSERT_NE(at, t->controls.end()) << i;
        // This check comes first so that at - 1 never steps before the first control.
        ASSERT_NE(at, t->controls.begin());
        EXPECT_EQ((at - 1)->text, CString(rows[i].name)) << i;
        EXPECT_EQ((at - 1)->rect.top, at->rect.top) << i;
    }
    // The script is only queued here; ShowFrameInfo below opens the dialog that runs it.
    ui.ExpectDialog(IDD_INFO, [&](DialogDriver& d) {
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(d.Text(kInfoControls[i]), CString(rows[i].count)) << i;
        // The OK button carries the close caption rather than the usual OK text.
        EXPECT_EQ(d.Text(IDOK), CString(L"閉じる"));
        d.PressOK();
    });
    ShowFrameInfo(doc);

    // A new document: nothing calculated.
    CZUV2Doc fresh;
    // After OnNewDocument the result arrays are empty, so the three result rows show " 0". This
    // dialog ends with Close instead of OK.
    fresh.OnNewDocument();
    ui.ExpectDialog(IDD_INFO, [&](DialogDriver& d) {
        for (int i = 13; i < 16; ++i)
            EXPECT_EQ(d.Text(kInfoControls[i]), CString(L" 0")) << i;
        d.Close();
    });
    ShowFrameInfo(fresh);
}

// ---- data title ----

TEST_F(PlaneSmallDialogsTest, TheDataTitleShowsAndReturnsItsValuesAndCancelKeepsThem)
{
    // Kind 2 and show-at-start on: the script below expects radio 2 alone to be checked and the
    // show box to be ticked.
    const DataTitleInput before{L"倉庫新築工事", L"Y1通り", L"2026/12/16", L"構造 太郎", 2, true};
    struct Case {
        const char* name;
        std::function<void(DialogDriver&)> script;
        bool ok;
        DataTitleInput expected;
    };
    // OK with no edits returns before as it was. Editing every field returns all new values: radio
    // 3 gives kind 3, and clicking the ticked show box gives false. Cancel after edits returns
    // false and leaves before.
    const Case cases[] = {
        {"OK unchanged", [](DialogDriver& d) { d.PressOK(); }, true, before},
        {"every value changed",
         [](DialogDriver& d) {
             d.Type(IDC_STRUCT_PROJECT, L"事務所棟");
             d.Type(IDC_STRUCT_FRAME, L"X3通り");
             d.Type(IDC_STRUCT_DATE, L"2027/01/05");
             d.Type(IDC_STRUCT_PERSON, L"設計 花子");
             d.Click(kStructKindControls[3]);
             d.Click(IDC_STRUCT_SHOW);
             d.PressOK();
         },
         true,
         {L"事務所棟", L"X3通り", L"2027/01/05", L"設計 花子", 3, false}},
        {"cancel after typing",
         [](DialogDriver& d) {
             d.Type(IDC_STRUCT_PROJECT, L"別件");
             d.Click(kStructKindControls[0]);
             d.PressCancel();
         },
         false, before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The input is reset from before on each pass, so no case sees the edits of the one before
        // it.
        DataTitleInput input = before;
        // The script checks the initial state against before and only then runs the case's own
        // steps.
        ui.ExpectDialog(IDD_STRUCT, [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_STRUCT_PROJECT), before.project);
            EXPECT_EQ(d.Text(IDC_STRUCT_FRAME), before.frame);
            EXPECT_EQ(d.Text(IDC_STRUCT_DATE), before.date);
            EXPECT_EQ(d.Text(IDC_STRUCT_PERSON), before.person);
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(d.Check(kStructKindControls[k]), k == 2 ? 1 : 0) << k;
            EXPECT_EQ(d.Check(IDC_STRUCT_SHOW), 1);
            c.script(d);
        });
        // AskDataTitle returns true for OK and false for Cancel, and on Cancel it must write
        // nothing back into input.
        EXPECT_EQ(AskDataTitle(input), c.ok);
        EXPECT_EQ(input.project, c.expected.project);
        EXPECT_EQ(input.frame, c.expected.frame);
        EXPECT_EQ(input.date, c.expected.date);
        EXPECT_EQ(input.person, c.expected.person);
        EXPECT_EQ(input.kind, c.expected.kind);
        EXPECT_EQ(input.showAtStart, c.expected.showAtStart);
    }
}

// Kind 7 matches none of the five radios. All of them show unchecked, and OK still leaves the kind
// at 7.
TEST_F(PlaneSmallDialogsTest, AStructureKindNoRadioShowsIsKeptThroughOK)
{
    DataTitleInput input;
    input.kind = 7;
    ui.ExpectDialog(IDD_STRUCT, [](DialogDriver& d) {
        for (UINT id : kStructKindControls)
            EXPECT_EQ(d.Check(id), 0);
        d.PressOK();
    });
    EXPECT_TRUE(AskDataTitle(input));
    EXPECT_EQ(input.kind, 7);
}

// ---- output load case ----

// A case with pair 1 (load 1 x 1.0) and pair 3 (load 2 x 0.5), data output
// on, share ratio off, drift on.
CombFields TwoPairs()
{
    // Only pairs 0 and 2 are filled. Pair 1 keeps its default factor, which the next test expects
    // to show as "0".
    CombFields comb;
    comb.SetName(L"G+0.5S");
    comb.m_nLoad[0] = 1;
    comb.m_dFactor[0] = 1.0;
    comb.m_nLoad[2] = 2;
    comb.m_dFactor[2] = 0.5;
    comb.m_bDataOutput = true;
    comb.m_bShareRatio = false;
    comb.m_bDrift = true;
    return comb;
}

// The 3 passed to AskComb is the largest basic load number. The spin ranges checked below stay 0
// to 255 whatever it is.
TEST_F(PlaneSmallDialogsTest, TheOutputLoadCaseShowsFactorsWithFourDecimalsAndItsRanges)
{
    CombFields comb = TwoPairs();
    ui.ExpectDialog(IDD_COMB, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_COMB_NAME), CString(L"G+0.5S"));
        EXPECT_EQ(d.Text(kCombLoadControls[0]), CString(L"1"));
        EXPECT_EQ(d.Text(kCombLoadControls[2]), CString(L"2"));
        EXPECT_EQ(d.Text(kCombFactorControls[0]), CString(L"1.0000"));
        EXPECT_EQ(d.Text(kCombFactorControls[2]), CString(L"0.5000"));
        EXPECT_EQ(d.Text(kCombFactorControls[1]), CString(L"0")) << "a zero factor keeps its plain form";
        const UINT options[3] = {IDC_COMB_DATA_OUTPUT, IDC_COMB_SHARE, IDC_COMB_DRIFT};
        const int shown[3] = {1, 0, 1};
        for (int k = 0; k < 3; ++k) {
            // Each option is a two-item list with index 1 meaning on. The shown {1, 0, 1} follows
            // TwoPairs: data output on, share ratio off, drift on.
            EXPECT_EQ(d.Items(options[k]), (std::vector<CString>{L"しない", L"する"})) << k;
            EXPECT_EQ(d.Selection(options[k]), shown[k]) << k;
        }
        for (UINT spin : kCombSpinControls) {
            auto* s = dynamic_cast<CSpinButtonCtrl*>(d.Control(spin));
            ASSERT_NE(s, nullptr) << spin;
            int low = -1, high = -1;
            s->GetRange32(low, high);
            EXPECT_EQ(low, 0);
            EXPECT_EQ(high, 255);
        }
        // The name field holds ten characters.
        d.Type(IDC_COMB_NAME, L"0123456789AB");
        // Of the twelve characters typed, only the first ten are kept.
        EXPECT_EQ(d.Text(IDC_COMB_NAME), CString(L"0123456789"));
        d.PressCancel();
    });
    // Cancel returns false, and the name stays as TwoPairs set it.
    EXPECT_FALSE(AskComb(comb, 3));
    EXPECT_EQ(comb.m_strName, CString(L"G+0.5S")) << "Cancel changes nothing";
}

TEST_F(PlaneSmallDialogsTest, TheOutputLoadCaseRefusesValuesOutOfRangeAndReturnsWhatOKConfirms)
{
    struct Case {
        const char* name;
        UINT field;
        const wchar_t* typed;
        const wchar_t* refusal; // empty: taken
    };
    // The largest basic load number of the model is 3.
    const Case cases[] = {
        {"load 4 in pair 1", kCombLoadControls[0], L"4", L"0 から 3 までの整数を入力してください。"},
        {"load 4 in pair 10", kCombLoadControls[9], L"4", L"0 から 3 までの整数を入力してください。"},
        {"a negative load", kCombLoadControls[4], L"-1", L"0 から 3 までの整数を入力してください。"},
        {"load 3", kCombLoadControls[9], L"3", L""},
        {"a factor above 1e20", kCombFactorControls[5], L"2e20", L"-1e+20 から 1e+20 までの数字を入力してください。"},
        {"a factor of -1e20", kCombFactorControls[5], L"-1e20", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Clear();
        CombFields comb = TwoPairs();
        // An empty refusal string marks a value the dialog must take.
        const bool refused = *c.refusal != 0;
        ui.ExpectDialog(IDD_COMB, [&](DialogDriver& d) {
            d.Type(c.field, c.typed);
            // The share ratio goes on in every case. In a refused case it must still be false
            // afterwards, which shows that nothing from the refused OK stuck.
            d.Select(IDC_COMB_SHARE, 1);
            d.PressOK();
            // A refused OK keeps the dialog open and shows exactly one box with the range. It also
            // puts the focus on the refused field, after which Cancel closes the dialog. Example:
            // "4" in pair 1 is above the largest load, 3.
            if (refused) {
                EXPECT_TRUE(d.IsOpen());
                EXPECT_EQ(boxes.Texts(), std::vector<CString>{c.refusal});
                EXPECT_EQ(d.FocusId(), c.field);
                d.PressCancel();
            }
        });
        EXPECT_EQ(AskComb(comb, 3), !refused);
        if (refused) {
            const CombFields before = TwoPairs();
            // Loads and factors must equal those of a fresh TwoPairs, so Cancel after a refusal
            // wrote nothing.
            EXPECT_TRUE(std::equal(std::begin(comb.m_nLoad), std::end(comb.m_nLoad), before.m_nLoad));
            EXPECT_TRUE(std::equal(std::begin(comb.m_dFactor), std::end(comb.m_dFactor), before.m_dFactor));
            EXPECT_FALSE(comb.m_bShareRatio);
        } else {
            EXPECT_TRUE(boxes.Texts().empty());
            EXPECT_TRUE(comb.m_bShareRatio);
            EXPECT_TRUE(comb.m_bDataOutput);
            EXPECT_TRUE(comb.m_bDrift);
            EXPECT_EQ(comb.m_nLoad[0], 1);
            EXPECT_DOUBLE_EQ(comb.m_dFactor[2], 0.5);
        }
    }
}

// ---- label editor ----

TEST_F(PlaneSmallDialogsTest, TheLabelPrintChecksStandForTheDrawingsInTheirOrder)
{
    // The check for drawing k stands for bit k of printModes, in this order.
    const UINT checks[5] = {IDC_LABEL_PRINT_FRAME, IDC_LABEL_PRINT_LOAD, IDC_LABEL_PRINT_DISP, IDC_LABEL_PRINT_STRESS,
                            IDC_LABEL_PRINT_REACTION};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        CLabel label;
        // For example, k = 2 sets printModes to 4, and only the displacement check shows ticked.
        label.m_block.printModes = 1 << k; // printed with one drawing only
        label.m_block.style = CLabel::kLeft | CLabel::kTop;
        ui.ExpectDialog(IDD_LABEL, [&](DialogDriver& d) {
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(d.Check(checks[i]), i == k ? 1 : 0) << i;
            d.SetCheck(checks[k], BST_UNCHECKED);
            // The single check moves to the next drawing and wraps around, so k = 4 moves to bit
            // 0.
            d.SetCheck(checks[(k + 1) % 5], BST_CHECKED);
            d.PressOK();
        });
        ASSERT_TRUE(AskLabel(label));
        // Only the newly ticked bit is set: for k = 4 the value is 1 << 0 = 1.
        EXPECT_EQ(label.m_block.printModes, 1 << ((k + 1) % 5));
    }
}

TEST_F(PlaneSmallDialogsTest, TheLabelReturnsItsTextFlagsAndAlignmentsAndCancelKeepsThem)
{
    CLabel label;
    label.SetText(L"凡例");
    label.m_block.style = CLabel::kFrame | CLabel::kCentre | CLabel::kMiddle | (1 << 20); // a bit no box shows
    // This copy is compared whole after Cancel, including bit 20.
    const LabelDisplayBlock before = label.m_block;

    ui.ExpectDialog(IDD_LABEL, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_TEXT), CString(L"凡例"));
        EXPECT_EQ(d.Check(IDC_LABEL_FRAME), 1);
        EXPECT_EQ(d.Check(IDC_LABEL_TRANSPARENT), 0);
        EXPECT_EQ(d.Items(IDC_LABEL_HALIGN), (std::vector<CString>{L"左揃え", L"中央揃え", L"右揃え"}));
        EXPECT_EQ(d.Items(IDC_LABEL_VALIGN), (std::vector<CString>{L"上詰め", L"中央揃え", L"下詰め"}));
        // kCentre and kMiddle both map to index 1 of their lists.
        EXPECT_EQ(d.Selection(IDC_LABEL_HALIGN), 1);
        EXPECT_EQ(d.Selection(IDC_LABEL_VALIGN), 1);
        d.Type(IDC_TEXT, L"別の文");
        d.Click(IDC_LABEL_FRAME);
        d.PressCancel();
    });
    // Cancel returns false, and both the text and the style block stay as they were.
    EXPECT_FALSE(AskLabel(label));
    EXPECT_EQ(label.GetText(), CString(L"凡例"));
    EXPECT_EQ(label.m_block, before);

    ui.ExpectDialog(IDD_LABEL, [](DialogDriver& d) {
        d.Type(IDC_TEXT, L"２階伏図\r\n縮尺 1/100");
        d.Click(IDC_LABEL_FRAME);
        d.Click(IDC_LABEL_TRANSPARENT);
        d.Select(IDC_LABEL_HALIGN, 2);
        d.Select(IDC_LABEL_VALIGN, 2);
        d.PressOK();
    });
    ASSERT_TRUE(AskLabel(label));
    EXPECT_EQ(label.GetText(), CString(L"２階伏図\r\n縮尺 1/100"));
    // The click cleared kFrame and set kTransparent, and index 2 gave kRight and kBottom. Bit 20,
    // which no control shows, survives OK.
    EXPECT_EQ(label.m_block.style, CLabel::kTransparent | CLabel::kRight | CLabel::kBottom | (1 << 20));
    EXPECT_EQ(label.GetHorizontalAlignment(), 2);
    EXPECT_EQ(label.GetVerticalAlignment(), 2);
}

TEST_F(PlaneSmallDialogsTest, AnAlignmentOutsideItsListIsRefusedWithTheFocusKeptThere)
{
    // Both lists are tried, each set to 3, one past the last index 2.
    for (UINT list : {IDC_LABEL_HALIGN, IDC_LABEL_VALIGN}) {
        boxes.Clear();
        CLabelDlg dlg;
        // FromLabel fills the dialog members from a default label first. The assignment after it
        // then puts one alignment out of range.
        dlg.FromLabel(CLabel());
        (list == IDC_LABEL_HALIGN ? dlg.m_nHAlign : dlg.m_nVAlign) = 3;
        ui.ExpectDialog(IDD_LABEL, [&](DialogDriver& d) {
            // Index 3 is not in the three-item list, so the list selects nothing.
            EXPECT_EQ(d.Selection(list), -1);
            d.PressOK();
            EXPECT_TRUE(d.IsOpen());
            // After the refusal, selecting 0 and pressing OK again closes the dialog with IDOK.
            EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"0 から 2 までの整数を入力してください。"});
            EXPECT_EQ(d.FocusId(), list);
            d.Select(list, 0);
            d.PressOK();
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(list == IDC_LABEL_HALIGN ? dlg.m_nHAlign : dlg.m_nVAlign, 0);
    }
}

TEST_F(PlaneSmallDialogsTest, TheLabelTextShowsAtTwelvePointsInTheLabelsFaceAndColour)
{
    CLabel label;
    label.m_block.font.SetFaceName(L"ＭＳ 明朝");
    label.m_block.font.lfHeight = 200; // 20 points
    label.m_block.font.lfWeight = 700;
    label.m_block.colour = RGB(0, 0, 255);
    // The font chooser gives a 36-point face in red.
    FontDialogHandler previous = SetFontDialogHandler([](FontDialogRequest& r) {
        EXPECT_EQ(CString(r.font.lfFaceName), CString(L"ＭＳ 明朝"));
        EXPECT_EQ(r.color, RGB(0, 0, 255));
        r.font.SetFaceName(L"ＭＳ ゴシック");
        r.font.lfHeight = -48;
        // pointSize is in tenths of a point, so 360 means 36 points. ToLabel stores that value,
        // not lfHeight -48.
        r.pointSize = 360;
        r.color = RGB(255, 0, 0);
        return true;
    });
    CLabelDlg dlg;
    dlg.FromLabel(label);
    ui.ExpectDialog(IDD_LABEL, [&](DialogDriver& d) {
        CWnd* text = d.Control(IDC_TEXT);
        ASSERT_NE(text, nullptr);
        // The text box draws with the dialog's own preview font, not with the label's 20-point
        // font.
        ASSERT_EQ(text->GetFont(), &dlg.PreviewFont());
        LOGFONT shown;
        dlg.PreviewFont().GetLogFont(&shown);
        EXPECT_EQ(CString(shown.lfFaceName), CString(L"ＭＳ 明朝"));
        EXPECT_EQ(shown.lfHeight, -16); // 12 points at 96 dpi
        EXPECT_EQ(shown.lfWeight, 700);
        COLORREF colour = 0;
        ASSERT_TRUE(text->GetTextColour(colour));
        EXPECT_EQ(colour, RGB(0, 0, 255));

        // The new face and colour reach the preview at once, but its height stays -16, twelve
        // points.
        d.Click(IDC_LABEL_FONT);
        dlg.PreviewFont().GetLogFont(&shown);
        EXPECT_EQ(CString(shown.lfFaceName), CString(L"ＭＳ ゴシック"));
        EXPECT_EQ(shown.lfHeight, -16);
        ASSERT_TRUE(text->GetTextColour(colour));
        EXPECT_EQ(colour, RGB(255, 0, 0));
        d.PressOK();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    SetFontDialogHandler(previous);
    dlg.ToLabel(label);
    // 360 in lfHeight follows the same tenths-of-a-point scale as the 200 for 20 points above.
    EXPECT_EQ(label.m_block.font.lfHeight, 360);
    EXPECT_EQ(label.m_block.colour, RGB(255, 0, 0));
    EXPECT_FALSE(dlg.PreviewFont().IsCreated()) << "the preview font goes with the window";
}

TEST_F(PlaneSmallDialogsTest, ACancelledFontChoiceChangesNothing)
{
    // The handler changes the request and then returns false. The label must show none of those
    // changes.
    FontDialogHandler previous = SetFontDialogHandler([](FontDialogRequest& r) {
        r.font.SetFaceName(L"ＭＳ ゴシック");
        r.color = RGB(255, 0, 0);
        return false;
    });
    CLabel label;
    label.m_block.style = CLabel::kFrame | CLabel::kLeft | CLabel::kTop;
    label.m_block.colour = RGB(0, 128, 0);
    const LabelDisplayBlock before = label.m_block;
    ui.ExpectDialog(IDD_LABEL, [&](DialogDriver& d) {
        d.Click(IDC_LABEL_FONT);
        d.PressOK();
    });
    // OK still returns true: only the font choice was cancelled, not the dialog.
    EXPECT_TRUE(AskLabel(label));
    SetFontDialogHandler(previous);
    EXPECT_EQ(label.m_block, before);
}

// ---- the shared dialogs with the plane program's numbers ----

TEST_F(PlaneSmallDialogsTest, TheViewerInputAndDxfDialogsUseThePlaneNumbers)
{
    {
        CEditDlg dlg;
        dlg.m_strText = L"固有周期\r\n";
        ui.ExpectDialog(zuvui::IDD_TEXTVIEWER, [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_TEXT), CString(L"固有周期\r\n"));
            CRect edit, client;
            d.Control(IDC_TEXT)->GetClientRect(&edit);
            d.Dialog().GetClientRect(&client);
            // The edit control fills the whole client area of the viewer.
            EXPECT_EQ(edit.Size(), client.Size());
            CMenu* bar = d.Dialog().GetMenu();
            ASSERT_NE(bar, nullptr);
            EXPECT_TRUE(bar->GetMenuState(zuvui::ID_VIEWER_SAVE, MF_BYCOMMAND) & MF_GRAYED) << "no save path";
            // Select All and then Copy put the whole text, line break included, on the backend's
            // clipboard.
            EXPECT_TRUE(ui.ChooseMenuCommand(d.Dialog(), zuvui::ID_VIEWER_SELECT_ALL));
            EXPECT_TRUE(ui.ChooseMenuCommand(d.Dialog(), zuvui::ID_VIEWER_COPY));
            EXPECT_EQ(ui.GetClipboard().text, CString(L"固有周期\r\n"));
            d.Close();
        });
        dlg.DoModal();
    }
    {
        const ValueRequest request{L"求める固有値の次数：    6以下", L"次", L"3", 0};
        CString typed;
        ui.ExpectDialog(zuvui::IDD_INPUT, [](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_INPUT_PROMPT), CString(L"求める固有値の次数：    6以下"));
            EXPECT_EQ(d.Text(IDC_INPUT_UNIT), CString(L"次"));
            EXPECT_EQ(d.FocusId(), IDC_TEXT);
            // The initial text "3" is shown fully selected, from 0 to 1, so the first key typed
            // replaces it.
            EXPECT_EQ(d.EditSelection(IDC_TEXT), std::make_pair(0, 1));
            EXPECT_NE(d.Control(IDHELP), nullptr);
            EXPECT_FALSE(d.IsEnabled(IDHELP)) << "no help topics";
            d.Type(IDC_TEXT, L"5");
            d.PressOK();
        });
        // On OK the typed text comes back in typed.
        EXPECT_TRUE(AskValueWithDialog(request, typed));
        EXPECT_EQ(typed, CString(L"5"));
    }
    {
        DxfExportRequest request;
        request.file = L"/data/frame.dxf";
        request.openAfter = false;
        request.program = L"/usr/bin/cad";
        // The save handler checks that the browse request starts from the current file with the
        // dxf extension. It then returns another path as the user's choice.
        SaveFileHandler previous = SetSaveFileHandler([](const SaveFileRequest& r, CString& chosen) {
            EXPECT_EQ(r.initialPath, CString(L"/data/frame.dxf"));
            EXPECT_EQ(r.defaultExtension, CString(L"dxf"));
            chosen = L"/data/Y1.dxf";
            return true;
        });
        ui.ExpectDialog(zuvui::IDD_DXFFILE, [](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_TEXT), CString(L"/data/frame.dxf"));
            EXPECT_EQ(d.Text(IDC_DXF_PROGRAM), CString(L"/usr/bin/cad"));
            // Browse writes the chosen path into the file box.
            d.Click(IDC_DXF_BROWSE);
            EXPECT_EQ(d.Text(IDC_TEXT), CString(L"/data/Y1.dxf"));
            // Clicking the open box turns openAfter from false to true. The program path stays as
            // it was given.
            d.Click(IDC_DXF_OPEN);
            d.PressOK();
        });
        EXPECT_TRUE(CDxfFileDlg::Ask(request));
        SetSaveFileHandler(previous);
        EXPECT_EQ(request.file, CString(L"/data/Y1.dxf"));
        EXPECT_TRUE(request.openAfter);
        EXPECT_EQ(request.program, CString(L"/usr/bin/cad"));
    }
}

} // namespace
