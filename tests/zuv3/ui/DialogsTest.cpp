// The small shared dialogs driven as a user would: the one-value input, the
// frame information, the label editor, the frame names, the sorting and
// selection lists and the DXF file question.
#include "tests/zuv3/ui/UiFixture.h"

#include "tests/zuv3/support/ModelBuilder.h"

#include "framework/ui/CommonDialogs.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Label.h"
#include "zuv3/model/Node.h"
#include "zuv_ui/CustomizeDlg.h"
#include "zuv_ui/DxfFileDlg.h"
#include "zuv_ui/FrameNameDlg.h"
#include "zuv3/ui/InfoDlg.h"
#include "zuv_ui/InputDlg.h"
#include "zuv3/ui/LabelDlg.h"
#include "zuv3/ui/MembDlg.h"
#include "zuv3/ui/NodeDlg.h"
#include "zuv_ui/SelListDlg.h"
#include "zuv_ui/SelectDlg.h"
#include "zuv_ui/SortDataDlg.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/ui/UiResources.h"

#include <algorithm>
#include <vector>

using namespace zuv3ui;

namespace {

// Fixture shared by every test here. Each test queues a script with ui.ExpectDialog before making
// the call that opens the dialog. The script then drives the controls while that dialog's modal
// loop runs.
class DialogsTest : public Zuv3UiTest {};

// ---- one-value input ----

TEST_F(DialogsTest, InputOpensWithItsValueSelectedSoTypingReplacesIt)
{
    CInputDlg dlg;
    dlg.m_strPrompt = L"視点の名称";
    dlg.m_strUnit = L"cm";
    // "視点4" is three characters, so the expected selection (0, 3) covers the whole initial value,
    // and the text typed below replaces it rather than being appended.
    dlg.m_strValue = L"視点4";
    ui.ExpectDialog(IDD_INPUT, [](DialogDriver& d) {
        EXPECT_EQ(d.FocusId(), IDC_TEXT);
        EXPECT_EQ(d.EditSelection(IDC_TEXT), std::make_pair(0, 3));
        EXPECT_EQ(d.Text(IDC_INPUT_PROMPT), CString(L"視点の名称"));
        EXPECT_EQ(d.Text(IDC_INPUT_UNIT), CString(L"cm"));
        // No help topics exist: the help button stays grey.
        EXPECT_FALSE(d.IsEnabled(ID_HELP));
        // Typing over the full selection leaves only the new text, which OK copies back into
        // m_strValue.
        d.Type(IDC_TEXT, L"南面");
        d.PressOK();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strValue, CString(L"南面"));
}

TEST_F(DialogsTest, TheValueQuestionAnswersWhatWasTypedAndNothingOnCancel)
{
    // The prompt, unit and initial value fill the same controls CInputDlg shows; the initial "3"
    // is checked in IDC_TEXT in the second script.
    const ValueRequest request{L"求める固有値の次数：   10以下", L"次", L"3", 0};
    // Sentinel value: a cancelled question must leave the caller's string as it was, so any write
    // would show here.
    CString typed = L"unchanged";
    ui.ExpectDialog(IDD_INPUT, [](DialogDriver& d) { d.PressCancel(); });
    EXPECT_FALSE(AskValueWithDialog(request, typed));
    EXPECT_EQ(typed, CString(L"unchanged"));
    ui.ExpectDialog(IDD_INPUT, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_TEXT), CString(L"3"));
        d.Type(IDC_TEXT, L"5");
        d.PressOK();
    });
    // Second round with the same request: OK returns true and the typed "5" replaces the sentinel.
    EXPECT_TRUE(AskValueWithDialog(request, typed));
    EXPECT_EQ(typed, CString(L"5"));
}

// ---- frame information ----

TEST_F(DialogsTest, InfoShowsTheTableCountsAndNoResultsBeforeACalculation)
{
    CZUV3Doc doc;
    doc.OnNewDocument();
    // Three default nodes in an otherwise new document give a node count of three and zero for
    // every other table.
    for (int i = 0; i < 3; ++i)
        doc.AddNode(CNode());
    CInfoDlg dlg;
    // Fill copies the counts from the document before the dialog opens, so the dialog shows the
    // counts as they were at that call.
    dlg.Fill(doc);
    ui.ExpectDialog(IDD_INFO, [](DialogDriver& d) {
        // Counts are written with a leading space, e.g. three nodes show as " 3".
        EXPECT_EQ(d.Text(kInfoControls[0]), CString(L" 3"));  // nodes
        EXPECT_EQ(d.Text(kInfoControls[1]), CString(L" 0"));  // members
        // Entries 16 to 18 of kInfoControls hold the result record counts, which stay zero because
        // no calculation has run.
        for (int i = 16; i < 19; ++i)                          // result records
            EXPECT_EQ(d.Text(kInfoControls[i]), CString(L" 0"));
        d.PressOK();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// ---- label editor ----

// The alignment chosen in the dialog sets its one flag and clears the other
// two of its group.
TEST_F(DialogsTest, LabelAlignmentsSetOneFlagOfTheirGroup)
{
    struct Case {
        int horizontal, vertical;
        int32_t on, off1, off2, von, voff1, voff2;
    };
    // Each row gives the horizontal list index and the vertical list index, then the horizontal
    // flag expected set and the two expected cleared, then the same for vertical. Index 0 maps to
    // left and top, 1 to centre and middle, and 2 to right and bottom.
    const Case cases[] = {
        {0, 2, CLabel::kLeft, CLabel::kCentre, CLabel::kRight, CLabel::kBottom, CLabel::kTop, CLabel::kMiddle},
        {1, 1, CLabel::kCentre, CLabel::kLeft, CLabel::kRight, CLabel::kMiddle, CLabel::kTop, CLabel::kBottom},
        {2, 0, CLabel::kRight, CLabel::kLeft, CLabel::kCentre, CLabel::kTop, CLabel::kMiddle, CLabel::kBottom},
    };
    for (const Case& c : cases) {
        // Starting from a word with every bit set shows that both other flags of each group are
        // actively cleared, not merely left at zero.
        CLabel label; // every style bit set
        CLabelDlg dlg;
        dlg.FromLabel(label);
        ui.ExpectDialog(IDD_LABEL, [&](DialogDriver& d) {
            d.Select(IDC_LABEL_HALIGN, c.horizontal);
            d.Select(IDC_LABEL_VALIGN, c.vertical);
            d.PressOK();
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        // ToLabel writes the dialog's choices back into the label's style word.
        dlg.ToLabel(label);
        const int32_t s = label.m_block.style;
        EXPECT_TRUE(s & c.on);
        EXPECT_FALSE(s & c.off1);
        EXPECT_FALSE(s & c.off2);
        EXPECT_TRUE(s & c.von);
        EXPECT_FALSE(s & c.voff1);
        EXPECT_FALSE(s & c.voff2);
        // The vertical list index and the label's vertical alignment share one numbering; e.g.
        // index 2 reads back as 2.
        EXPECT_EQ(label.GetVerticalAlignment(), c.vertical);
    }
}

TEST_F(DialogsTest, LabelAlignmentOutsideItsListIsRefusedWithTheFocusKeptThere)
{
    CLabelDlg dlg;
    dlg.FromLabel(CLabel());
    // Five is past the three entries of the horizontal list, so the combo opens with no item
    // selected.
    dlg.m_nHAlign = 5; // no such item: the list shows no choice
    ui.ExpectDialog(IDD_LABEL, [&](DialogDriver& d) {
        EXPECT_EQ(d.Selection(IDC_LABEL_HALIGN), -1);
        // The first OK fails validation: the dialog stays open, one message box is recorded, and
        // focus goes back to the bad list.
        d.PressOK();
        EXPECT_TRUE(d.IsOpen());
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0], CString(L"0 から 2 までの整数を入力してください。"));
        EXPECT_EQ(d.FocusId(), IDC_LABEL_HALIGN);
        // Choosing a valid entry lets the second OK close the dialog and store 1.
        d.Select(IDC_LABEL_HALIGN, 1);
        d.PressOK();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nHAlign, 1);
}

TEST_F(DialogsTest, LabelPrintChecksMapToTheirPrintModeBits)
{
    // Each check clears the bit its diagram's drawing prints the label by.
    const UINT checks[5] = {IDC_LABEL_PRINT_FRAME, IDC_LABEL_PRINT_LOAD, IDC_LABEL_PRINT_DISP, IDC_LABEL_PRINT_STRESS,
                            IDC_LABEL_PRINT_REACTION};
    // Bit positions for the checks above, in the same order.
    const int bits[5] = {CViewPos::FrameGroup, CViewPos::LoadGroup, CViewPos::DispGroup, CViewPos::StressGroup,
                         CViewPos::ReactionGroup};
    // One check at a time is cleared on a fresh label, so each expected mask differs from the
    // all-on word in exactly one bit.
    for (int k = 0; k < 5; ++k) {
        CLabel label;
        CLabelDlg dlg;
        dlg.FromLabel(label);
        ui.ExpectDialog(IDD_LABEL, [&](DialogDriver& d) {
            d.SetCheck(checks[k], BST_UNCHECKED);
            // The frame check is cleared as well, to show that it clears only kFrame while
            // kTransparent keeps its default set bit.
            d.SetCheck(IDC_LABEL_FRAME, BST_UNCHECKED);
            d.PressOK();
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        dlg.ToLabel(label);
        // 2147483647 has the low 31 bits set. Clearing the check whose group bit is b leaves a
        // word with only bit b cleared, e.g. b = 2 gives 2147483643.
        EXPECT_EQ(label.m_block.printModes, 2147483647 & ~(1 << bits[k])) << k;
        EXPECT_FALSE(label.m_block.style & CLabel::kFrame);
        EXPECT_TRUE(label.m_block.style & CLabel::kTransparent);
    }
}

TEST_F(DialogsTest, ALargeFontChosenForALabelStillShowsTheTextFieldAtTwelvePoints)
{
    // Replaces the font picker with a stub that answers a large red font. The previous handler is
    // put back after the modal run so later tests use the normal picker.
    FontDialogHandler previous = SetFontDialogHandler([](FontDialogRequest& r) {
        r.font.SetFaceName(L"ＭＳ ゴシック");
        r.font.lfHeight = -48;
        r.pointSize = 360;
        r.color = RGB(255, 0, 0);
        return true;
    });
    CLabelDlg dlg;
    dlg.FromLabel(CLabel());
    ui.ExpectDialog(IDD_LABEL, [&](DialogDriver& d) {
        d.Click(IDC_LABEL_FONT);
        LOGFONT shown;
        // The text field's preview keeps the chosen face but is held to twelve points: 12 × 96 /
        // 72 = 16 pixels, negative as a character height.
        dlg.PreviewFont().GetLogFont(&shown);
        EXPECT_EQ(CString(shown.lfFaceName), CString(L"ＭＳ ゴシック"));
        EXPECT_EQ(shown.lfHeight, -16); // 12 points at 96 dpi
        d.PressOK();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    SetFontDialogHandler(previous);
    // The stored font takes the picker's answer, not the preview: lfHeight holds 360 and the
    // colour is red.
    EXPECT_EQ(dlg.m_font.lfHeight, 360);
    EXPECT_EQ(dlg.m_colour, RGB(255, 0, 0));
}

TEST_F(DialogsTest, EditingALabelIsOneUndoStep)
{
    CZUV3Doc doc;
    doc.OnNewDocument();
    int index = -1;
    // InsertLabel is passed index -1 and fills in the new label's index, which is used below to
    // reach it again.
    CLabel* label = doc.InsertLabel(index);
    ASSERT_NE(label, nullptr);
    label->SetText(L"旧");
    // Snapshot of the display block, to compare with after undo.
    const LabelDisplayBlock before = label->m_block;
    ui.ExpectDialog(IDD_LABEL, [](DialogDriver& d) {
        d.Type(IDC_TEXT, L"新しい\r\nラベル");
        d.Select(IDC_LABEL_VALIGN, 2);
        d.PressOK();
    });
    // On OK, EditLabel applies the new text and the new alignment together.
    ASSERT_TRUE(EditLabel(doc, index));
    EXPECT_EQ(label->GetText(), CString(L"新しい\r\nラベル"));
    EXPECT_EQ(label->GetVerticalAlignment(), 2);
    // One undo restores both the old text and the whole block and leaves nothing more to undo. So
    // the edit was a single step, and the insert above recorded no undo entry.
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_LabelArray[index]->GetText(), CString(L"旧"));
    EXPECT_EQ(doc.m_LabelArray[index]->m_block, before);
    EXPECT_FALSE(doc.CanUndo());

    // Cancel returns false and records no undo step.
    ui.ExpectDialog(IDD_LABEL, [](DialogDriver& d) { d.PressCancel(); });
    EXPECT_FALSE(EditLabel(doc, index));
    EXPECT_FALSE(doc.CanUndo());
}

// ---- frame names ----

TEST_F(DialogsTest, FrameNamesAreEditedCutToTenCharactersAndResetByADoubleClick)
{
    // Three axes of 256 names each, filled as the axis letter plus the index, e.g. names[1][7] is
    // "Y7". These match the defaults a double click restores.
    CString names[3][256];
    for (int a = 0; a < 3; ++a)
        for (int i = 0; i < 256; ++i)
            names[a][i].Format(L"%c%i", L"XYZ"[a], i);
    names[0][3] = L"通り芯";
    // The dialog writes its edits back into the caller's array only on OK.
    CFrameNameDlg dlg(names);
    ui.ExpectDialog(IDD_FRAMENAME, [](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_FRAME_LIST_Y).size(), 256u);
        // The edit takes ten characters at most.
        d.Select(IDC_FRAME_LIST_Y, 1);
        EXPECT_EQ(d.Text(IDC_FRAME_EDIT_Y), CString(L"Y1"));
        // Twelve letters are typed, but the edit's limit keeps only the first ten.
        d.Type(IDC_FRAME_EDIT_Y, L"ABCDEFGHIJKL");
        EXPECT_EQ(d.Text(IDC_FRAME_EDIT_Y), CString(L"ABCDEFGHIJ"));
        // IDC_BUTTON_2 copies the edit's text into the selected list entry and keeps that entry
        // selected.
        d.Click(IDC_BUTTON_2);
        EXPECT_EQ(d.Items(IDC_FRAME_LIST_Y)[1], CString(L"ABCDEFGHIJ"));
        EXPECT_EQ(d.Selection(IDC_FRAME_LIST_Y), 1);
        // A double click gives the fourth X entry its default name back.
        d.DoubleClick(IDC_FRAME_LIST_X, 3);
        EXPECT_EQ(d.Items(IDC_FRAME_LIST_X)[3], CString(L"X3"));
        d.PressOK();
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(names[1][1], CString(L"ABCDEFGHIJ"));
    EXPECT_EQ(names[0][3], CString(L"X3"));
    // The last entry of the third axis is untouched, showing that only edited rows change.
    EXPECT_EQ(names[2][255], CString(L"Z255"));
}

TEST_F(DialogsTest, FrameNamesStayAsTheyWereOnCancel)
{
    CString names[3][256];
    // Only this entry is set. The double click below would reset it, but cancel must discard that.
    names[0][0] = L"A";
    CFrameNameDlg dlg(names);
    ui.ExpectDialog(IDD_FRAMENAME, [](DialogDriver& d) {
        d.DoubleClick(IDC_FRAME_LIST_X, 0);
        d.PressCancel();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(names[0][0], CString(L"A"));
}

// ---- sorting ----

TEST_F(DialogsTest, SortButtonsFollowTheSelectionAndOKKeepsTheNewOrder)
{
    std::vector<CString> lines = {L"1 : 南面", L"2 : 東面", L"3 : 俯瞰"};
    // The dialog reorders and deletes entries of the caller's vector; OK writes the result back.
    CSortDataDlg dlg(lines);
    ui.ExpectDialog(IDD_SORTDATA, [](DialogDriver& d) {
        EXPECT_EQ(d.Selection(IDC_LIST), 0);
        EXPECT_FALSE(d.IsEnabled(IDC_BUTTON_1));
        EXPECT_TRUE(d.IsEnabled(IDC_BUTTON_2));
        // Trace: the list starts as [南面, 東面, 俯瞰] with 0 selected, so up is disabled. Down gives
        // [東面, 南面, 俯瞰] with 1 selected. Selecting 2 disables down, and up gives [東面, 俯瞰, 南面].
        // Deleting entry 0 then leaves [俯瞰, 南面].
        d.Click(IDC_BUTTON_2); // 南面 down
        EXPECT_EQ(d.Selection(IDC_LIST), 1);
        d.Select(IDC_LIST, 2);
        EXPECT_FALSE(d.IsEnabled(IDC_BUTTON_2));
        d.Click(IDC_BUTTON_1); // 俯瞰 up
        d.Select(IDC_LIST, 0);
        d.Click(IDC_BUTTON_3); // 東面 removed, the first remaining selected
        EXPECT_EQ(d.Selection(IDC_LIST), 0);
        d.PressOK();
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(lines, (std::vector<CString>{L"3 : 俯瞰", L"1 : 南面"}));
}

TEST_F(DialogsTest, SortWithOneEntryMovesNothingAndWithNoneDeletesNothing)
{
    std::vector<CString> lines = {L"1 : 視点1"};
    // With a single entry neither move is possible. Deleting it empties the list, and delete then
    // disables itself because nothing is left to select.
    CSortDataDlg dlg(lines);
    ui.ExpectDialog(IDD_SORTDATA, [](DialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(IDC_BUTTON_1));
        EXPECT_FALSE(d.IsEnabled(IDC_BUTTON_2));
        EXPECT_TRUE(d.IsEnabled(IDC_BUTTON_3));
        d.Click(IDC_BUTTON_3);
        EXPECT_FALSE(d.IsEnabled(IDC_BUTTON_3));
        d.PressOK();
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // OK with an empty list writes back an empty vector.
    EXPECT_TRUE(lines.empty());
}

// ---- selection ----

TEST_F(DialogsTest, SelectStartsOnTheSelectedMembersAndTakesOtherCaptions)
{
    CSelectDlg dlg;
    // Only the second radio's caption is replaced; the first keeps its resource text.
    dlg.m_strCaption2 = L"全ての柱";
    ui.ExpectDialog(IDD_SELECT, [](DialogDriver& d) {
        // The first radio, for the selected members only, is checked at start, which is choice 0.
        EXPECT_EQ(d.Check(IDC_SELECT_SELECTED), BST_CHECKED);
        EXPECT_EQ(d.Text(IDC_SELECT_SELECTED), CString(L"選択された部材のみ"));
        EXPECT_EQ(d.Text(IDC_SELECT_ALL), CString(L"全ての柱"));
        d.Click(IDC_SELECT_ALL);
        d.PressOK();
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // Clicking the second radio gives choice index 1.
    EXPECT_EQ(dlg.m_nChoice, 1);
}

TEST_F(DialogsTest, SelListAnswersTheChosenEntryAndCancelAnswersNone)
{
    CSelListDlg dlg;
    dlg.m_names = {L"C1", L"G1", L"B1"};
    ui.ExpectDialog(IDD_SELLIST, [](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_LIST).size(), 3u);
        // The first entry is selected at start, so OK without a change would answer 0.
        EXPECT_EQ(d.Selection(IDC_LIST), 0);
        EXPECT_FALSE(d.IsEnabled(IDHELP));
        d.Select(IDC_LIST, 2);
        d.PressOK();
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nIndex, 2);

    CSelListDlg cancelled;
    cancelled.m_names = {L"C1"};
    ui.ExpectDialog(IDD_SELLIST, [](DialogDriver& d) { d.PressCancel(); });
    // Cancel returns IDCANCEL, whatever entry is selected.
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
}

// ---- DXF file ----

TEST_F(DialogsTest, DxfQuestionTakesTheBrowsedPathsAndTheOpenFlag)
{
    SaveFileRequest asked;
    // The save handler records the request it receives and answers a fixed path. The open handler
    // below answers a program path. Both previous handlers are restored after the run.
    SaveFileHandler previousSave = SetSaveFileHandler([&](const SaveFileRequest& r, CString& chosen) {
        asked = r;
        chosen = L"/home/user/図面.dxf";
        return true;
    });
    OpenFileHandler previousOpen = SetOpenFileHandler([](const SaveFileRequest&, CString& chosen) {
        chosen = L"/usr/bin/cad";
        return true;
    });
    DxfExportRequest request;
    request.file = L"/home/user/old.dxf";
    ui.ExpectDialog(IDD_DXFFILE, [](DialogDriver& d) {
        // Text typed into the program field before browsing for the file shows that this browse
        // replaces only the file field.
        d.Type(IDC_DXF_PROGRAM, L"typed before browsing the file");
        d.Click(IDC_DXF_BROWSE);
        EXPECT_EQ(d.Text(IDC_DXF_FILE), CString(L"/home/user/図面.dxf"));
        EXPECT_EQ(d.Text(IDC_DXF_PROGRAM), CString(L"typed before browsing the file"));
        // Browsing for the program fills IDC_DXF_PROGRAM with the open handler's answer,
        // overwriting the typed text.
        d.Click(IDC_DXF_BROWSE_PROGRAM);
        d.SetCheck(IDC_DXF_OPEN, BST_CHECKED);
        d.PressOK();
    });
    EXPECT_TRUE(CDxfFileDlg::Ask(request));
    SetSaveFileHandler(previousSave);
    SetOpenFileHandler(previousOpen);
    // The save picker is seeded with the request's current file and the dxf extension.
    EXPECT_EQ(asked.initialPath, CString(L"/home/user/old.dxf"));
    EXPECT_EQ(asked.defaultExtension, CString(L"dxf"));
    EXPECT_EQ(request.file, CString(L"/home/user/図面.dxf"));
    EXPECT_EQ(request.program, CString(L"/usr/bin/cad"));
    EXPECT_TRUE(request.openAfter);

    DxfExportRequest untouched;
    untouched.file = L"a.dxf";
    ui.ExpectDialog(IDD_DXFFILE, [](DialogDriver& d) {
        // The typed file name is discarded on cancel: Ask returns false and the request keeps
        // a.dxf.
        d.Type(IDC_DXF_FILE, L"b.dxf");
        d.PressCancel();
    });
    EXPECT_FALSE(CDxfFileDlg::Ask(untouched));
    EXPECT_EQ(untouched.file, CString(L"a.dxf"));
}

// ---- user toolbars ----

TEST_F(DialogsTest, CommandsAreNamedByTheirMenuItemsWithoutKeysAndMnemonics)
{
    struct Case {
        UINT id;
        const wchar_t* text;
    };
    // Each expected text is the menu caption with its parenthesised mnemonic, trailing dots and
    // the accelerator after the tab removed. Ids with no menu item, 0 included, give an empty
    // string. The third row's item lies two popups deep, so the search must descend into submenus.
    const Case cases[] = {
        {ID_FILE_OPEN, L"開く"},           // "開く(&O)...\tCtrl+O"
        {ID_FILE_SAVE_AS, L"名前を付けて保存"}, // "名前を付けて保存(&A)..."
        {34039, L"全視点共通設定"},         // in a popup of a popup
        {0, L""},
        {99999, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandMenuText(c.id), CString(c.text)) << c.id;

    // Every command the customise dialog offers has a name, not a number.
    ui.ExpectDialog(IDD_CUSTOMIZE, [](DialogDriver& d) {
        // A name made only of digits would mean the command is shown by its number. SpanIncluding
        // returns the whole string exactly in that case.
        for (const CString& name : d.Items(IDC_CUSTOM_COMMANDS)) {
            EXPECT_FALSE(name.IsEmpty());
            EXPECT_NE(name.SpanIncluding(L"0123456789"), name) << name.ToUtf8();
        }
        d.PressCancel();
    });
    CCustomizeDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// The profile is outside input: a count beyond ten or below zero, and
// button entries that are no offered command, never reach the toolbars.
TEST_F(DialogsTest, UserToolbarsReadFromTheProfileAreCheckedAgainstTheOfferedCommands)
{
    // Profile entries are checked against this list, so ID_CALC_STRESS must be offered for the
    // valid id in the rows below to survive.
    const std::vector<UINT> offered = CustomizableCommands();
    ASSERT_TRUE(std::find(offered.begin(), offered.end(), static_cast<UINT>(ID_CALC_STRESS)) != offered.end());
    const CString stress = CString::Formatted(L"%u", static_cast<UINT>(ID_CALC_STRESS));
    struct Case {
        const char* what;
        int count;
        CString buttons;
        size_t bars;
        std::vector<UINT> commands; // of the first bar
    };
    // Each row gives the count written, the button list written to every row, the number of bars
    // read and the commands expected on the first bar. A count of 50 is capped at ten, and zero or
    // a negative count gives no bars. In the mixed list only the stress id survives, and an empty
    // list still gives a bar, with no buttons.
    const Case cases[] = {
        {"no count", 0, stress, 0, {}},
        {"a negative count", -3, stress, 0, {}},
        {"more than ten", 50, stress, 10, {ID_CALC_STRESS}},
        {"ids that are no command", 1, L"99999,0,-5," + stress + L",abc", 1, {ID_CALC_STRESS}},
        {"an empty row", 1, L"", 1, {}},
    };
    for (const Case& c : cases) {
        WriteProfileInt(L"UserToolbars", L"Count", c.count);
        // Twelve rows are written, more than the cap, so the count and the limit of ten decide how
        // many are read.
        for (int i = 1; i <= 12; ++i) {
            WriteProfileString(L"UserToolbars", CString::Formatted(L"Name%i", i), CString::Formatted(L"bar %i", i));
            WriteProfileString(L"UserToolbars", CString::Formatted(L"Buttons%i", i), c.buttons);
        }
        const std::vector<UserToolbar> bars = LoadUserToolbarSettings();
        ASSERT_EQ(bars.size(), c.bars) << c.what;
        // Names come from Name1 onward, so the first bar read is "bar 1".
        if (!bars.empty()) {
            EXPECT_EQ(bars[0].name, CString(L"bar 1")) << c.what;
            EXPECT_EQ(bars[0].commands, c.commands) << c.what;
        }
    }
}

// With ten toolbars the dialog makes no eleventh; deleting one allows it.
TEST_F(DialogsTest, TheCustomizeDialogMakesNoMoreThanTenToolbars)
{
    // Ten named bars are saved so the dialog opens at its limit, with New disabled.
    std::vector<UserToolbar> ten(10);
    for (size_t i = 0; i < ten.size(); ++i)
        ten[i].name = CString::Formatted(L"bar %i", static_cast<int>(i + 1));
    SaveUserToolbarSettings(ten);
    CCustomizeDlg dlg;
    ui.ExpectDialog(IDD_CUSTOMIZE, [](DialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(IDC_CUSTOM_NEW));
        EXPECT_EQ(d.Items(IDC_CUSTOM_TOOLBARS).size(), 10u);
        d.Type(IDC_CUSTOM_NAME, L"eleventh");
        // Delete acts on the first toolbar, leaving nine, which enables New again.
        d.Click(IDC_CUSTOM_DELETE); // the first
        EXPECT_TRUE(d.IsEnabled(IDC_CUSTOM_NEW));
        // New takes its name from the text typed into the name field earlier and appends the bar
        // last.
        d.Click(IDC_CUSTOM_NEW);
        EXPECT_EQ(d.Items(IDC_CUSTOM_TOOLBARS).back(), CString(L"eleventh"));
        d.PressOK();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The settings saved on OK hold ten bars: bar 2 through bar 10, then eleventh.
    const std::vector<UserToolbar> kept = LoadUserToolbarSettings();
    ASSERT_EQ(kept.size(), 10u);
    EXPECT_EQ(kept.front().name, CString(L"bar 2"));
    EXPECT_EQ(kept.back().name, CString(L"eleventh"));
}

// ---- node ----

// A document with two nodes, the second a pinned support with uplift.
class NodeDialogTest : public DialogsTest {
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        doc.OnNewDocument();
        CNode a, b;
        // Coordinates are stored in hundredths of the typed value, as the Z case below shows.
        b.m_nX = 60050;
        // The low three restraint bits plus the uplift flag, with an uplift resistance of 25.
        b.m_nRestraint = 7 | CNode::kUpliftMask;
        b.m_dUplift = 25;
        doc.AddNode(a);
        doc.AddNode(b);
    }
    CZUV3Doc doc;
};

TEST_F(NodeDialogTest, TheTitleNumbersTheNodeAndANewNodeGetsTheNextNumber)
{
    // Index 2 equals the node count, so it opens an empty dialog for a new node numbered 3.
    const struct {
        int index;
        const wchar_t* title;
    } cases[] = {{0, L"節点番号：1"}, {1, L"節点番号：2"}, {2, L"節点番号：3"}};
    for (const auto& c : cases) {
        ui.ExpectDialog(IDD_NODE, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_NODE_NUMBER), CString(c.title)) << c.index;
            d.PressCancel();
        });
        // Cancel answers false each time, leaving the count and the undo state untouched.
        EXPECT_FALSE(EditNode(doc, c.index));
    }
    // Past the new node there is nothing to edit.
    EXPECT_FALSE(EditNode(doc, 3));
    EXPECT_FALSE(EditNode(doc, -1));
    EXPECT_EQ(doc.m_ZUV.m_nNode, 2);
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(NodeDialogTest, ANewNodeIsAddedWithTheTypedValuesAndUndoTakesItAway)
{
    ui.ExpectDialog(IDD_NODE, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_NODE_X), CString(L"0"));
        EXPECT_EQ(d.Selection(IDC_NODE_SKEW_ORDER), 0);
        // 350.125 × 100 = 35012.5, rounded half away from zero to 35013.
        d.Type(IDC_NODE_Z, L"350.125");
        // Clicking fix-Z on a fresh node sets restraint bit 2 alone, so the word is 4.
        d.Click(IDC_NODE_FIX_Z);
        d.PressOK();
    });
    ASSERT_TRUE(EditNode(doc, 2));
    ASSERT_EQ(doc.m_ZUV.m_nNode, 3);
    EXPECT_EQ(doc.m_NodeArray[2]->m_nZ, 35013); // half away from zero
    EXPECT_EQ(doc.m_NodeArray[2]->m_nRestraint, 4);
    // Adding the node is one undo step, which removes it again.
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_ZUV.m_nNode, 2);
}

TEST_F(NodeDialogTest, TheUpliftResistanceIsEnabledOnlyWhileUpliftIsConsidered)
{
    const struct {
        int index;
        bool atStart;
    } cases[] = {{0, false}, {1, true}};
    // Node 0 starts without uplift and node 1 with it. Each click toggles whether the resistance
    // field is enabled, and two clicks return it to its start.
    for (const auto& c : cases) {
        ui.ExpectDialog(IDD_NODE, [&c](DialogDriver& d) {
            EXPECT_EQ(d.IsEnabled(IDC_NODE_UPLIFT_FORCE), c.atStart) << c.index;
            d.Click(IDC_NODE_UPLIFT);
            EXPECT_EQ(d.IsEnabled(IDC_NODE_UPLIFT_FORCE), !c.atStart) << c.index;
            d.Click(IDC_NODE_UPLIFT);
            EXPECT_EQ(d.IsEnabled(IDC_NODE_UPLIFT_FORCE), c.atStart) << c.index;
            d.PressCancel();
        });
        // The result is not checked because every run ends with cancel.
        EditNode(doc, c.index);
    }
}

TEST_F(NodeDialogTest, ValuesOutsideTheirRangeKeepTheDialogOpenAndChangeNothing)
{
    // Each row types one field of node 1 and states whether OK accepts it. Coordinates are
    // accepted at ±10000000 but not beyond, skew angles at ±180 but not beyond, and the uplift
    // resistance at 0. The resistance is refused when negative or at 1e21, and "nan" is refused.
    const struct {
        UINT id;
        const wchar_t* text;
        bool accepted;
    } cases[] = {
        {IDC_NODE_X, L"10000000", true},       {IDC_NODE_X, L"10000000.5", false},
        {IDC_NODE_Y, L"-10000000", true},      {IDC_NODE_Z, L"-10000001", false},
        {IDC_NODE_SKEW_RX, L"180", true},      {IDC_NODE_SKEW_RY, L"-180.01", false},
        {IDC_NODE_SKEW_RZ, L"nan", false},     {IDC_NODE_UPLIFT_FORCE, L"0", true},
        {IDC_NODE_UPLIFT_FORCE, L"-1", false}, {IDC_NODE_UPLIFT_FORCE, L"1e21", false},
    };
    for (const auto& c : cases) {
        // Snapshot to show that a refused value leaves the node as it was.
        const CNode before = *doc.m_NodeArray[1];
        bool open = false;
        ui.ExpectDialog(IDD_NODE, [&](DialogDriver& d) {
            d.Type(c.id, c.text);
            d.PressOK();
            // A dialog still open after OK means validation refused the value. Focus must then be
            // on the bad field before the script cancels.
            open = d.IsOpen();
            if (open) {
                EXPECT_EQ(d.FocusId(), c.id) << c.text;
                d.PressCancel();
            }
        });
        EXPECT_EQ(EditNode(doc, 1) != FALSE, c.accepted) << c.text;
        EXPECT_EQ(open, !c.accepted) << c.text;
        if (!c.accepted) {
            EXPECT_EQ(doc.m_NodeArray[1]->m_nX, before.m_nX) << c.text;
            EXPECT_EQ(doc.m_NodeArray[1]->m_dUplift, before.m_dUplift) << c.text;
        } else {
            // Each accepted edit is undone so the next row starts from the same node and no undo
            // remains at the end.
            doc.OnEditUndo();
        }
    }
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(NodeDialogTest, TheRestraintWordIsRebuiltFromTheSevenBoxes)
{
    // Bits other than the six restraints and uplift are not kept.
    doc.m_NodeArray[1]->m_nRestraint |= 1 << 7;
    const struct {
        std::vector<UINT> clicks;
        int32_t restraint;
    } cases[] = {
        {{}, 7 | CNode::kUpliftMask},
        {{IDC_NODE_UPLIFT}, 7},
        {{IDC_NODE_FIX_RX, IDC_NODE_FIX_RY, IDC_NODE_FIX_RZ}, 63 | CNode::kUpliftMask},
        {{IDC_NODE_FIX_X, IDC_NODE_FIX_Y, IDC_NODE_FIX_Z, IDC_NODE_UPLIFT}, 0},
    };
    for (const auto& c : cases) {
        ui.ExpectDialog(IDD_NODE, [&c](DialogDriver& d) {
            for (UINT id : c.clicks)
                d.Click(id);
            d.PressOK();
        });
        ASSERT_TRUE(EditNode(doc, 1));
        EXPECT_EQ(doc.m_NodeArray[1]->m_nRestraint, c.restraint);
        // Undo returns node 1 to its start, bit 7 included, before the next row.
        doc.OnEditUndo();
    }
}

TEST_F(NodeDialogTest, TheSkewOrderListHoldsTheSevenOrdersWithTheNodesOneChosen)
{
    doc.m_NodeArray[1]->m_bySkewOrder = 4;
    // -4550 in hundredths is -45.5, which the Y skew field shows.
    doc.m_NodeArray[1]->m_nSkew[1] = -4550;
    ui.ExpectDialog(IDD_NODE, [](DialogDriver& d) {
        const std::vector<CString> items = d.Items(IDC_NODE_SKEW_ORDER);
        ASSERT_EQ(items.size(), 7u);
        EXPECT_EQ(items[0], CString(L"0:なし"));
        EXPECT_EQ(items[6], CString(L"6:z->y->x"));
        EXPECT_EQ(d.Selection(IDC_NODE_SKEW_ORDER), 4);
        EXPECT_EQ(d.Text(IDC_NODE_SKEW_RY), CString(L"-45.5"));
        d.Select(IDC_NODE_SKEW_ORDER, 6);
        // -0.005 × 100 = -0.5, rounded half away from zero to -1 in m_nSkew[2].
        d.Type(IDC_NODE_SKEW_RZ, L"-0.005");
        d.PressOK();
    });
    ASSERT_TRUE(EditNode(doc, 1));
    EXPECT_EQ(doc.m_NodeArray[1]->m_bySkewOrder, 6);
    EXPECT_EQ(doc.m_NodeArray[1]->m_nSkew[2], -1); // half away from zero
}

// ---- member ----

// A member of 500 cm on the second of two sections.
class MembDialogTest : public DialogsTest {
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        doc.OnNewDocument();
        ModelBuilder b(doc);
        // One material, then two sections. The member uses the second, so its index is nonzero and
        // the selection check below tells the two apart.
        const int mate = b.Material(20500, 7900);
        b.Section(mate, 100, 50, 50, 500, 4000, 3000, L"C1");
        section = b.Section(mate, 60, 30, 30, 200, 2000, 1000, L"G1");
        // Nodes at 0 and 500 make a 500 cm member numbered 1, with ends 1 and 2.
        member = b.Member(b.Node(0), b.Node(500), section);
    }
    CZUV3Doc doc;
    int section = 0, member = 0;
};

TEST_F(MembDialogTest, ItShowsTheMembersNumberEndsLengthAndSection)
{
    ui.ExpectDialog(IDD_MEMB, [this](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_MEMB_NUMBER), CString(L"1"));
        EXPECT_EQ(d.Text(IDC_MEMB_END_I), CString(L" i 端:1    "));
        EXPECT_EQ(d.Text(IDC_MEMB_END_J), CString(L" j 端:2    "));
        EXPECT_EQ(d.Text(IDC_MEMB_LENGTH), CString(L"500.000 (cm)"));
        // The section combo lists every section, with the member's own selected.
        EXPECT_EQ(d.Items(IDC_MEMB_SECTION).size(), size_t(doc.m_ZUV.m_nSect));
        EXPECT_EQ(d.Selection(IDC_MEMB_SECTION), section);
        EXPECT_EQ(d.Text(IDC_MEMB_WEIGHT_UNIT), CString(L"kN/m"));
        // Every stiffness ratio field starts at 1.
        for (UINT id : kMembRatioControls)
            EXPECT_EQ(d.Text(id), CString(L"1")) << id;
        d.PressCancel();
    });
    EXPECT_FALSE(EditMemb(doc, member));
    // An index past the last member returns false, and no dialog script is queued for it.
    EXPECT_FALSE(EditMemb(doc, member + 1)) << "no such member";
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(MembDialogTest, ASpringFieldIsEnabledOnlyWhileItsAxisIsSemiRigid)
{
    // [i, j][about x, y, z] radio clicked, then the four springs i Ky, i Kz,
    // j Ky, j Kz enabled.
    const struct {
        int end, axis, choice;
        bool enabled[4];
    } cases[] = {
        {0, 1, 2, {true, false, false, false}},  {0, 2, 2, {false, true, false, false}},
        {1, 1, 2, {false, false, true, false}},  {1, 2, 2, {false, false, false, true}},
        {0, 1, 1, {false, false, false, false}}, {0, 0, 1, {false, false, false, false}},
    };
    // A radio's id is the axis's first radio plus the choice: 0 rigid, 1 pin, 2 semi-rigid. Only
    // semi-rigid about y or z enables that end's spring; a pin, or any choice about x, enables
    // none.
    for (const auto& c : cases) {
        ui.ExpectDialog(IDD_MEMB, [&c](DialogDriver& d) {
            for (const auto& end : kMembSpringControls)
                for (UINT id : end)
                    EXPECT_FALSE(d.IsEnabled(id)) << "all rigid at start";
            d.Click(kMembEndRadios[c.end][c.axis] + c.choice);
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(d.IsEnabled(kMembSpringControls[k / 2][k % 2]), c.enabled[k])
                    << c.end << c.axis << c.choice << " spring " << k;
            // Clicking the axis's first radio returns it to rigid, which disables the spring
            // again.
            d.Click(kMembEndRadios[c.end][c.axis]);
            for (int k = 0; k < 4; ++k)
                EXPECT_FALSE(d.IsEnabled(kMembSpringControls[k / 2][k % 2])) << "rigid again";
            d.PressCancel();
        });
        EditMemb(doc, member);
    }
}

TEST_F(MembDialogTest, EndConditionsAreStoredAsThreeDigitCodesWithTheirSprings)
{
    // Trace of the codes: the i end is pin about x, rigid about y and semi-rigid about z, giving
    // "102". The j end is pin about y only, giving "010".
    ui.ExpectDialog(IDD_MEMB, [](DialogDriver& d) {
        d.Click(kMembEndRadios[0][0] + 1); // i about x pin
        d.Click(kMembEndRadios[0][2] + 2); // i about z semi-rigid
        d.Type(kMembSpringControls[0][1], L"2500");
        d.Click(kMembEndRadios[1][1] + 1); // j about y pin
        d.Type(IDC_MEMB_WEIGHT, L"1.5");
        d.Type(IDC_MEMB_ANGLE, L"-45.005");
        d.Type(kMembFocusControls[3], L"120.5");
        d.Type(kMembRatioControls[4], L"2");
        d.Select(IDC_MEMB_SECTION, 0);
        d.PressOK();
    });
    ASSERT_TRUE(EditMemb(doc, member));
    const CMemb& m = *doc.m_MembArray[member];
    EXPECT_STREQ(m.m_szEndCodeI, "102");
    EXPECT_STREQ(m.m_szEndCodeJ, "010");
    // The spring and the weight are stored after multiplying by the unit system's factor for their
    // kind.
    EXPECT_DOUBLE_EQ(m.m_dEndSpring[2], 2500 * UnitSystem::Factor(UnitSystem::Moment));
    EXPECT_DOUBLE_EQ(m.m_dWeightPerLength, 1.5 * UnitSystem::Factor(UnitSystem::ForcePerLength));
    // -45.005 × 100 = -4500.5, rounded half away from zero to -4501.
    EXPECT_EQ(m.m_nAxisAngle, -4501); // half away from zero
    // 120.5 × 100 = 12050, stored in the fourth focus slot.
    EXPECT_EQ(m.m_nFocusPoint[3], 12050);
    EXPECT_EQ(m.m_dStiffnessFactor[4], 2.0);
    EXPECT_EQ(m.m_nSection, 0);
    EXPECT_EQ(doc.m_GridKind, 1);
}

TEST_F(MembDialogTest, StoredCodesOutsideTheChoicesShowAsTheNearestAndAreWrittenBackSo)
{
    // Stored i-end code; the three radio indexes shown; the code after OK.
    const struct {
        const char* stored;
        int shown[3];
        const char* written;
    } cases[] = {
        {"212", {1, 1, 2}, "112"}, // no semi-rigid about x: pin
        {"7a1", {0, 0, 1}, "001"}, // not a code: rigid
        {"021", {0, 2, 1}, "021"},
    };
    // Each row gives the stored code, the radio index shown for each axis and the code written
    // after OK. About x only two radios exist, so a semi-rigid 2 shows as pin. An axis whose
    // character is not a valid choice shows as rigid, and a valid code is written back unchanged.
    for (const auto& c : cases) {
        // Copies the three characters and the terminator over the stored i-end code.
        std::copy(c.stored, c.stored + 4, doc.m_MembArray[member]->m_szEndCodeI);
        ui.ExpectDialog(IDD_MEMB, [&c](DialogDriver& d) {
            for (int a = 0; a < 3; ++a)
                for (int r = 0; r < (a == 0 ? 2 : 3); ++r)
                    EXPECT_EQ(d.Check(kMembEndRadios[0][a] + r), r == c.shown[a] ? 1 : 0) << c.stored << a << r;
            d.PressOK();
        });
        ASSERT_TRUE(EditMemb(doc, member));
        EXPECT_STREQ(doc.m_MembArray[member]->m_szEndCodeI, c.written);
    }
}

TEST_F(MembDialogTest, RigidZonesThatDoNotFitKeepTheDialogOpenWithAMessage)
{
    // i Ly, i Lz, j Ly, j Lz typed; whether OK closes.
    const struct {
        const wchar_t* zones[4];
        bool fits;
        int32_t stored[6]; // the six rigid-zone slots after OK
    } cases[] = {
        {{L"250", L"0", L"250", L"0"}, true, {12500, 25000, 0, 12500, 25000, 0}},
        {{L"300", L"0", L"250", L"0"}, false, {}},
        {{L"0", L"500", L"0", L"0"}, true, {25000, 0, 50000, 0, 0, 0}},
        {{L"0", L"400", L"0", L"0.125"}, true, {20000, 0, 40000, 6, 0, 13}},
        {{L"0", L"500.01", L"0", L"0"}, false, {}},
        {{L"0", L"100", L"0", L"400.5"}, false, {}},
    };
    // Each row gives i Ly, i Lz, j Ly and j Lz. The zones fit when the two ends along one axis sum
    // to no more than the 500 cm length: 250 + 250 and 500 + 0 fit, while 300 + 250, 500.01 + 0
    // and 100 + 400.5 do not. Stored slots are in hundredths, e.g. 0.125 gives 13 in slot 5.
    for (const auto& c : cases) {
        const CMemb before = *doc.m_MembArray[member];
        // Message boxes from earlier rows are cleared so each row counts only its own.
        boxes.Clear();
        bool refused = false;
        ui.ExpectDialog(IDD_MEMB, [&](DialogDriver& d) {
            for (int k = 0; k < 4; ++k)
                d.Type(kMembRigidZoneControls[k / 2][k % 2], c.zones[k]);
            d.PressOK();
            refused = d.IsOpen();
            if (refused) {
                // Focus goes to the first rigid-zone field, whichever field overflowed.
                EXPECT_EQ(d.FocusId(), kMembRigidZoneControls[0][0]);
                d.PressCancel();
            }
        });
        const BOOL ok = EditMemb(doc, member);
        EXPECT_EQ(ok != FALSE, c.fits) << c.zones[0] << c.zones[1];
        EXPECT_EQ(refused, !c.fits);
        EXPECT_EQ(boxes.Texts().size(), c.fits ? 0u : 1u);
        if (ok) {
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(doc.m_MembArray[member]->m_nRigidZone[k], c.stored[k]) << k;
            // Each accepted row is undone, so the check below shows that accepted and refused rows
            // alike leave the zones as they started.
            doc.OnEditUndo();
        }
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(doc.m_MembArray[member]->m_nRigidZone[k], before.m_nRigidZone[k]);
    }
    EXPECT_FALSE(doc.CanUndo());
}

} // namespace
