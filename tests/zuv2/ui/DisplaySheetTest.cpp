// The plane program's display settings sheet driven headless: its pages
// against the settings they edit, what OK stores (magnitudes, the negated
// origin, the digit string, the bits no page shows cleared), the refusals of
// values out of range and the page it starts on.
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Controls.h"
#include "zuv2/ui/DetailSheet.h"

#include <functional>

using namespace zuv2;
using namespace zuv2::detailsheet;

namespace {

// SelectPage and ActivePage take and return these values as page indices, in this order from
// kFramePage (0) to kViewPage (6).
enum Page { kFramePage, kLoadPage, kDispPage, kStressPage, kReactionPage, kDesignPage, kViewPage };

// Counts what the document asks of its windows.
struct WindowCalls : DocumentObserver {
    // The counters persist across all the cases of one test, so the OK test compares them with
    // their values before each case and never with fixed numbers.
    int tree = 0, redraws = 0;
    void OnRefreshTreeItemStates() override { ++tree; }
    void OnRedrawViews() override { ++redraws; }
};

class PlaneDisplaySheetTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // The templates are registered before any sheet runs, and the observer is attached so that
        // every refresh and redraw the document requests is counted in calls.
        RegisterTemplates();
        doc.AddObserver(&calls);
    }
    void TearDown() override
    {
        doc.RemoveObserver(&calls);
        for (const CString& e : ui.DriverErrors())
            ADD_FAILURE() << "driver: " << e.ToUtf8();
        // A nonzero count here means that a script queued by Edit was never consumed because the
        // sheet did not open.
        EXPECT_EQ(ui.PendingScripts(), 0u) << "a scripted sheet never came";
    }
    // Runs the sheet on the settings with the script; its result.
    bool Edit(CViewPos& view, std::function<void(SheetDriver&)> script)
    {
        // The script is queued first and runs when EditDisplaySettings opens the sheet. In these
        // tests the result is true when the sheet closes with OK and false when it closes with
        // Cancel.
        ui.ExpectSheet(std::move(script));
        return EditDisplaySettings(view, doc, nullptr);
    }
    HeadlessBackend ui;
    ScriptedMessageBoxes boxes;
    WindowCalls calls;
};

TEST_F(PlaneDisplaySheetTest, OKStoresThePagesAsTheyShowThem)
{
    // The before step adjusts a default CViewPos, the script drives the open sheet, and the check
    // inspects what OK stored in the view.
    struct Case {
        const char* name;
        std::function<void(CViewPos&)> before;
        std::function<void(SheetDriver&)> script;
        std::function<void(const CViewPos&)> check;
    } cases[] = {
        {"the origin's X is shown negated and typed 400 is stored -400", [](CViewPos&) {},
         [](SheetDriver& s) {
             // The default origin is shown as 400 and 850. Typing X -250 stores x = 250 because X
             // is negated, while Z is stored as typed: 900 stays 900.
             s.SelectPage(kViewPage);
             EXPECT_EQ(s.Text(IDC_ORIGIN_X), CString(L"400"));
             EXPECT_EQ(s.Text(IDC_ORIGIN_Z), CString(L"850"));
             s.Type(IDC_ORIGIN_X, L"-250");
             s.Type(IDC_ORIGIN_Z, L"900");
             s.PressOK();
         },
         [](const CViewPos& v) { EXPECT_EQ(v.m_ptOrigin, CPoint(250, 900)); }},
        {"typed 400", [](CViewPos& v) { v.m_ptOrigin = CPoint(0, 0); },
         [](SheetDriver& s) {
             // The origin is reset to (0, 0) first, so the stored -400 can only come from the
             // typed 400 being negated.
             s.SelectPage(kViewPage);
             s.Type(IDC_ORIGIN_X, L"400");
             s.PressOK();
         },
         [](const CViewPos& v) { EXPECT_EQ(v.m_ptOrigin.x, -400); }},
        {"the digit string keeps the three decimals and six 2s", [](CViewPos& v) { v.m_strDigits = L"532999999"; },
         [](SheetDriver& s) {
             // In "532999999" the first three characters are the disp, stress and reaction
             // decimals (5, 3, 2). Choosing 7 for the reaction changes the third character, and OK
             // writes the six remaining characters as "2" whatever they were: 9s become 2s, giving
             // "537222222".
             s.SelectPage(kDispPage);
             EXPECT_EQ(s.Selection(IDC_DISP_DECIMALS), 5);
             s.SelectPage(kStressPage);
             EXPECT_EQ(s.Selection(IDC_STRESS_DECIMALS), 3);
             s.SelectPage(kReactionPage);
             EXPECT_EQ(s.Selection(IDC_REACTION_DECIMALS), 2);
             s.Select(IDC_REACTION_DECIMALS, 7);
             s.PressOK();
         },
         [](const CViewPos& v) { EXPECT_EQ(v.m_strDigits, CString(L"537222222")); }},
        {"bits no page shows are cleared, bit 0 is kept",
         [](CViewPos& v) {
             // Every word is given bits 0 to 30. OK with no page touched then keeps only the bits
             // the pages show, plus bit 0.
             for (int32_t& g : v.m_nGroup)
                 g = 0x7FFFFFFF;
         },
         [](SheetDriver& s) { s.PressOK(); },
         [](const CViewPos& v) {
             EXPECT_EQ(v.m_nGroup[CViewPos::FrameGroup], 0x13FFF); // 0 to 13, 16
             EXPECT_EQ(v.m_nGroup[CViewPos::LoadGroup], 0x74F);    // 0 to 3, 6, 8 to 10
             EXPECT_EQ(v.m_nGroup[CViewPos::DispGroup], 0xF);
             EXPECT_EQ(v.m_nGroup[CViewPos::StressGroup], 0x2F8F); // 0 to 3, 7 to 11, 13
             EXPECT_EQ(v.m_nGroup[CViewPos::ReactionGroup], 0x8F); // 0 to 3, 7
             EXPECT_EQ(v.m_nGroup[CViewPos::DesignGroup], 0x3FF);
             // Index 6 is not one of the group words checked above and must come back unchanged.
             EXPECT_EQ(v.m_nGroup[6], 0x7FFFFFFF) << "the words no page has stay";
         }},
        {"a clear bit 0 stays clear", [](CViewPos& v) { v.m_nGroup[CViewPos::StressGroup] = 0x7FFFFFFE; },
         [](SheetDriver& s) { s.PressOK(); },
         [](const CViewPos& v) { EXPECT_EQ(v.m_nGroup[CViewPos::StressGroup], 0x2F8E); }},
        {"each box of the frame page is its bit", [](CViewPos& v) { v.m_nGroup[CViewPos::FrameGroup] = 1; },
         [](SheetDriver& s) {
             // The frame word starts at 1. The six clicks add six bits, and bit 0 survives from
             // before, as the expected value shows.
             s.SelectPage(kFramePage);
             for (UINT id : {1063u, 1065u, 1066u, 1072u, 1074u, 1075u})
                 s.Click(id);
             s.PressOK();
         },
         [](const CViewPos& v) {
             EXPECT_EQ(v.m_nGroup[CViewPos::FrameGroup], 1 | 1 << 3 | 1 << 9 | 1 << 10 | 1 << 11 | 1 << 13 | 1 << 16);
         }},
        {"negative arrow lengths and smallest values are stored as magnitudes", [](CViewPos&) {},
         [](SheetDriver& s) {
             s.SelectPage(kLoadPage);
             // -2147483648 has no positive int counterpart, so its stored magnitude is 2147483647.
             // Every other negative entry is stored as its absolute value: -10 becomes 10.
             s.Type(IDC_POINT_LOAD_SCALE, L"-10");
             s.Type(IDC_SLAB_LOAD_LENGTH, L"-2147483648");
             s.SelectPage(kDispPage);
             s.Type(kDispMinimumIds[2], L"-0.001");
             s.SelectPage(kStressPage);
             s.Type(kStressMinimumIds[1], L"-0.5");
             s.SelectPage(kReactionPage);
             s.Type(kReactionMinimumIds[0], L"-3");
             s.PressOK();
         },
         [](const CViewPos& v) {
             EXPECT_EQ(v.m_nLength[CViewPos::PointLoadScale], 10);
             EXPECT_EQ(v.m_nLength[CViewPos::SlabLoadLength], 2147483647);
             EXPECT_EQ(v.m_dMinDisp[2], 0.001);
             EXPECT_EQ(v.m_dMinStress[1], 0.5);
             EXPECT_EQ(v.m_dMinReact[0], 3.0);
         }},
        {"the display types are bits 9 and 7",
         [](CViewPos& v) {
             // With stress word 0 the stress page shows type A, and with reaction bit 7 the
             // reaction page shows type B. Clicking B on the stress page sets bit 9, and clicking
             // A on the reaction page clears bit 7.
             v.m_nGroup[CViewPos::StressGroup] = 0;
             v.m_nGroup[CViewPos::ReactionGroup] = 1 << 7;
         },
         [](SheetDriver& s) {
             s.SelectPage(kStressPage);
             EXPECT_EQ(s.Check(IDC_TYPE_A), BST_CHECKED);
             s.Click(IDC_TYPE_B);
             s.SelectPage(kReactionPage);
             EXPECT_EQ(s.Check(IDC_TYPE_B), BST_CHECKED);
             s.Click(IDC_TYPE_A);
             s.PressOK();
         },
         [](const CViewPos& v) {
             EXPECT_EQ(v.m_nGroup[CViewPos::StressGroup], 1 << 9);
             EXPECT_EQ(v.m_nGroup[CViewPos::ReactionGroup], 0);
         }},
        {"show all then invert leaves every box clear",
         [](CViewPos& v) {
             // Show All followed by Invert clears every box. The frame word starts at 0x5 and ends
             // at 1 because bit 0 was set and is kept. The design word starts at 0x2, has no bit
             // 0, and ends at 0.
             v.m_nGroup[CViewPos::FrameGroup] = 0x5;
             v.m_nGroup[CViewPos::DesignGroup] = 0x2;
         },
         [](SheetDriver& s) {
             for (Page p : {kFramePage, kDesignPage}) {
                 s.SelectPage(p);
                 s.Click(IDC_SHOW_ALL);
                 s.Click(IDC_INVERT);
             }
             s.PressOK();
         },
         [](const CViewPos& v) {
             EXPECT_EQ(v.m_nGroup[CViewPos::FrameGroup], 1);
             EXPECT_EQ(v.m_nGroup[CViewPos::DesignGroup], 0);
         }},
        {"lengths, offsets and the rotation factor", [](CViewPos&) {},
         [](SheetDriver& s) {
             // IDC_DIM_X shows 200 for a default view. Zero is accepted for both the rotation
             // factor and the stress length, and 600 is accepted for the reaction offset.
             s.SelectPage(kFramePage);
             EXPECT_EQ(s.Text(IDC_DIM_X), CString(L"200"));
             s.Type(IDC_DIM_Z, L"30");
             s.SelectPage(kDispPage);
             s.Type(IDC_DISP_LENGTH, L"300");
             s.Type(IDC_ROTATION_FACTOR, L"0");
             s.SelectPage(kStressPage);
             s.Type(IDC_STRESS_LENGTH, L"0");
             s.SelectPage(kReactionPage);
             s.Type(IDC_REACTION_OFFSET, L"600");
             s.PressOK();
         },
         [](const CViewPos& v) {
             EXPECT_EQ(v.m_nLength[CViewPos::DimOffsetX], 200);
             EXPECT_EQ(v.m_nLength[CViewPos::DimOffsetZ], 30);
             EXPECT_EQ(v.m_nLength[CViewPos::DispLength], 300);
             EXPECT_EQ(v.m_nLength[CViewPos::RotationFactor], 0);
             EXPECT_EQ(v.m_nLength[CViewPos::StressLength], 0);
             EXPECT_EQ(v.m_nLength[CViewPos::ReactionOffset], 600);
         }},
        {"the view page: a name of 15 characters is kept whole, the stress choices, scale and rendering",
         [](CViewPos& v) { v.m_nStressShown[1] = 3; },
         [](SheetDriver& s) {
             // IDC_STRESS_COLUMN + k addresses the k-th choice box, which is stored in
             // m_nStressShown[k]. Each box lists eight items, so item 7 is the last one. The
             // untouched box 1 keeps the 3 set before the sheet opened.
             s.SelectPage(kViewPage);
             EXPECT_EQ(s.Items(IDC_STRESS_COLUMN),
                       (std::vector<CString>{L"全て", L"M", L"Q", L"N", L"M+N", L"M+Q", L"Q+N", L"表示しない"}));
             EXPECT_EQ(s.Selection(IDC_STRESS_COLUMN + 1), 3);
             s.Type(IDC_VIEW_NAME, L"Ｘ１通り軸組図（南面）");
             s.Select(IDC_STRESS_COLUMN + 4, 7);
             s.Type(IDC_SCALE, L"250");
             s.Click(IDC_RENDER);
             s.PressOK();
         },
         [](const CViewPos& v) {
             EXPECT_EQ(v.m_strName, CString(L"Ｘ１通り軸組図（南面）"));
             EXPECT_EQ(v.m_nStressShown[1], 3);
             EXPECT_EQ(v.m_nStressShown[4], 7);
             EXPECT_EQ(v.m_nScale, 250);
             EXPECT_EQ(v.m_nRendering, 1);
         }},
        {"a name of 50 characters", [](CViewPos&) {},
         [](SheetDriver& s) {
             s.SelectPage(kViewPage);
             // A 50-character name is stored without being shortened.
             s.Type(IDC_VIEW_NAME, L"12345678901234567890123456789012345678901234567890");
             s.PressOK();
         },
         [](const CViewPos& v) {
             EXPECT_EQ(v.m_strName, CString(L"12345678901234567890123456789012345678901234567890"));
         }},
    };
    // Each case starts from a fresh CViewPos and a document marked unmodified. After OK the
    // document must be modified, with exactly one tree refresh and exactly one redraw.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CViewPos view;
        c.before(view);
        const int tree = calls.tree, redraws = calls.redraws;
        doc.SetModifiedFlag(FALSE);
        ASSERT_TRUE(Edit(view, c.script));
        c.check(view);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(calls.tree, tree + 1);
        EXPECT_EQ(calls.redraws, redraws + 1);
    }
    // No case types a refused value, so no message box appears in the whole loop.
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(PlaneDisplaySheetTest, CancelChangesNothingEvenAfterTheButtons)
{
    // Cancel is pressed after Show All has checked boxes and a negative value has been typed. The
    // view must still equal its copy, the document must stay unmodified, and no tree refresh may
    // be requested.
    CViewPos view;
    view.m_nGroup[CViewPos::FrameGroup] = 0x3;
    const CViewPos before = view;
    doc.SetModifiedFlag(FALSE);
    EXPECT_FALSE(Edit(view, [](SheetDriver& s) {
        s.SelectPage(kFramePage);
        s.Click(IDC_SHOW_ALL);
        EXPECT_EQ(s.Check(1075), BST_CHECKED);
        s.SelectPage(kLoadPage);
        s.Type(IDC_POINT_LOAD_SCALE, L"-3");
        s.PressCancel();
    }));
    EXPECT_TRUE(view == before);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(calls.tree, 0);
}

// Each case types one value and then tries to switch pages. SelectPage returns false when the page
// refuses the value and stays open, and true when the switch happens.
TEST_F(PlaneDisplaySheetTest, ValuesOutOfRangeKeepThePageOpen)
{
    struct Case {
        Page page;
        UINT id;
        const wchar_t* text;
        bool accepted;
    } cases[] = {
        {kFramePage, IDC_DIM_X, L"29", false},
        {kFramePage, IDC_DIM_Z, L"600", true},
        {kFramePage, IDC_DIM_Z, L"601", false},
        {kLoadPage, IDC_LINE_LOAD_SCALE, L"-100000", true},
        {kDispPage, IDC_DISP_LENGTH, L"301", false},
        {kDispPage, IDC_ROTATION_FACTOR, L"301", false},
        {kDispPage, kDispMinimumIds[0], L"x", false},
        {kStressPage, IDC_STRESS_LENGTH, L"-1", false},
        {kStressPage, IDC_STRESS_LENGTH, L"300", true},
        {kReactionPage, IDC_REACTION_OFFSET, L"-1", false},
        {kReactionPage, IDC_REACTION_OFFSET, L"601", false},
        {kViewPage, IDC_SCALE, L"0", false},
        {kViewPage, IDC_SCALE, L"20000", true},
        {kViewPage, IDC_SCALE, L"20001", false},
    };
    for (const Case& c : cases) {
        CViewPos view;
        const CViewPos before = view;
        boxes.Clear();
        bool left = false;
        const bool ok = Edit(view, [&](SheetDriver& s) {
            s.SelectPage(c.page);
            s.Type(c.id, c.text);
            // The target page always differs from the page being edited, so the value is always
            // put to the check: the load page for the frame page, the frame page for all the
            // others.
            left = s.SelectPage(c.page == kFramePage ? kLoadPage : kFramePage);
            // The sheet is still open whether the value was refused or accepted, so Cancel ends
            // every case. That is why ok is always false and the view always equals before.
            if (s.IsOpen())
                s.PressCancel();
        });
        EXPECT_EQ(left, c.accepted) << CString(c.text).ToUtf8() << " " << c.id;
        // Each refusal shows exactly one message box, and an accepted value shows none.
        EXPECT_EQ(boxes.Texts().empty(), c.accepted) << "a refusal names the range";
        EXPECT_FALSE(ok);
        EXPECT_TRUE(view == before);
    }
}

TEST_F(PlaneDisplaySheetTest, ADiagramLengthRaisedAbove300MustComeDownBeforeOK)
{
    CViewPos view;
    // Values above 300 can be stored outside the sheet. The sheet shows them as they are but
    // refuses them on OK.
    view.m_nLength[CViewPos::StressLength] = 1000; // the view's scale commands go up to 1000
    EXPECT_TRUE(Edit(view, [&](SheetDriver& s) {
        s.SelectPage(kStressPage);
        EXPECT_EQ(s.Text(IDC_STRESS_LENGTH), CString(L"1000"));
        // The first OK is refused with one message and leaves the sheet open. After 300 is typed
        // the second OK closes the sheet and stores 300.
        s.PressOK();
        EXPECT_TRUE(s.IsOpen());
        EXPECT_EQ(boxes.Texts().size(), 1u);
        s.Type(IDC_STRESS_LENGTH, L"300");
        s.PressOK();
        EXPECT_FALSE(s.IsOpen());
    }));
    EXPECT_EQ(view.m_nLength[CViewPos::StressLength], 300);
}

// The start page is kept between Edit calls within the test, and only an OK updates it. The
// results of the Edit calls are not checked here.
TEST_F(PlaneDisplaySheetTest, TheSheetStartsOnThePageLastClosedWithOK)
{
    CViewPos view;
    Edit(view, [](SheetDriver& s) {
        s.SelectPage(kReactionPage);
        s.PressOK();
    });
    Edit(view, [](SheetDriver& s) {
        EXPECT_EQ(s.ActivePage(), kReactionPage);
        s.SelectPage(kLoadPage);
        s.PressCancel();
    });
    Edit(view, [](SheetDriver& s) {
        EXPECT_EQ(s.ActivePage(), kReactionPage) << "Cancel keeps the page of the last OK";
        s.SelectPage(kFramePage);
        s.PressOK();
    });
    Edit(view, [](SheetDriver& s) {
        EXPECT_EQ(s.ActivePage(), kFramePage);
        s.PressCancel();
    });
}

} // namespace
