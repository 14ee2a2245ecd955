// The printed pictures of the frame view, drawn on recordings of a 600 dpi
// A4 page: the page count, the tiles of a page with their captions, the
// single view with its texts, shrinking and the print range as the clip.
#include "ViewTestSupport.h"

#include "framework/ui/Print.h"
#include "zuv3/model/ViewPos.h"
#include "zuv3/view/ViewPrinting.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// Fixture for the printed pictures: a portal frame of two columns and a beam in the front view,
// with margins, a program data version and a project and title whose texts the tests look for on
// the page.
class ViewPrinting : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        FrontView();
        const int s = Section();
        // The feet a and b lie at z 0 with restraint 63, the heads c and d 300 cm above them;
        // members a-c and b-d are the columns and c-d the beam.
        const int a = Node(0, 0, 0, 63), b = Node(600, 0, 0, 63), c = Node(0, 0, 300), d = Node(600, 0, 300);
        Member(a, c, s);
        Member(b, d, s);
        Member(c, d, s);
        doc.m_ViewPos.m_ptOrigin = CPoint(100, 600);
        doc.m_rcMargin = CRect(1000, 1000, 1000, 1000);
        // 374 is expected to print as "Version 3.7.4" in the program line, and project and title
        // to join as "計画：通り".
        doc.m_nProgramDataVersion = 374;
        doc.m_ZUV.m_strProject = L"計画";
        doc.m_ZUV.m_strTitle = L"通り";
    }
    // Device capabilities of a standard page at 600 dpi from default printer settings, made fresh
    // for each page recording.
    static DeviceCaps Page() { return StandardPageCaps(PrinterSettings(), 600); }
    static bool HasText(const CRecordingDC& dc, const CString& text)
    {
        return FindText(dc, text) != nullptr;
    }
};

} // namespace

TEST_F(ViewPrinting, PagesOfTheTiledList)
{
    struct Case {
        std::vector<int32_t> items;
        int columns, rows;
        BOOL single;
        int views, pages;
    };
    // Worked cases: six views on 2 × 2 tiles need 2 pages, or 1 when only the displayed view
    // prints; ten views on 3 × 3 need 2; a repeated code ends the list, so 0, 10, 10 gives 2 views
    // and 35, 35 gives 1; seven views on 1 × 2 need ceil(7 / 2) = 4 pages.
    const Case cases[] = {
        {{0, 10, 20, 31, 33, 35, -1, -1, -1, -1}, 2, 2, FALSE, 6, 2},
        {{0, 10, 20, 31, 33, 35, -1, -1, -1, -1}, 2, 2, TRUE, 6, 1},
        {{0, 10, 20, 31, 33, 35, 50, 0, 10, 20}, 3, 3, FALSE, 10, 2},
        {{0, 10, 10, 20, -1, -1, -1, -1, -1, -1}, 1, 1, FALSE, 2, 2}, // stops at a repeated entry
        {{35, 35, 10, -1, -1, -1, -1, -1, -1, -1}, 2, 1, FALSE, 1, 1},
        {{0, 10, 20, 31, 33, 35, 50, -1, -1, -1}, 1, 2, FALSE, 7, 4},
    };
    for (const Case& c : cases) {
        // -1 fills the unused entries of each ten-entry case.
        std::copy(c.items.begin(), c.items.end(), doc.m_PrintItems);
        doc.m_PrintDiv[0] = c.columns;
        doc.m_PrintDiv[1] = c.rows;
        doc.m_bPrintDisplayedOnly = c.single;
        EXPECT_EQ(CountPrintViews(doc), c.views) << c.items[0] << " " << c.columns;
        EXPECT_EQ(CountPrintPages(doc), c.pages) << c.items[0] << " " << c.columns;
    }
}

TEST_F(ViewPrinting, TheSecondPageOfSixTilesHoldsTwo)
{
    doc.m_PrintDiv[0] = doc.m_PrintDiv[1] = 2;
    doc.m_nPageOptions = printopt::kFrameLines | printopt::kTitle;
    const int32_t list[6] = {0, 10, 20, 31, 33, 35};
    // The view settings and the six captions are taken before printing, so that printing can be
    // checked to leave the settings as they were.
    const CViewPos before = doc.m_ViewPos;
    std::vector<CString> captions;
    for (int code : list)
        captions.push_back(doc.m_ViewPos.GetCaption(doc, code));

    // With four tiles to a page, page 0 holds codes 0 to 3 and page 1 the last two.
    CPageRecordingDC first(Page()), second(Page());
    PrintViewTiles(doc, first, 0, 6, list);
    PrintViewTiles(doc, second, 1, 6, list);
    EXPECT_TRUE(doc.m_ViewPos == before) << "the view settings are as before";
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(HasText(first, captions[k]), k < 4) << k;
        EXPECT_EQ(HasText(second, captions[k]), k >= 4) << k;
    }
    // Two tiles in the top row of the second page: their captions stand
    // 1 mm above the bottom of the first row of cells.
    const CRect r = GetPrintRect(doc, second);
    const Record* moment = FindText(second, captions[5]);
    ASSERT_TRUE(moment);
    const int cw = r.Width() / 2, ch = r.Height() / 2;
    // The sixth caption is the second cell of the first row, so it is centred at 1.5 cell widths;
    // 24 device units are 1 mm at 600 dpi (600 / 25.4 ≈ 23.6).
    EXPECT_EQ(moment->points[0], CPoint(r.left + static_cast<int>(1.5 * cw), r.top + ch - 24));
    EXPECT_EQ(moment->state.textAlign, TA_CENTER | TA_BOTTOM);
    // Frame lines: the printable rectangle and one inner line each way.
    const auto frames = Calls(second, Op::Rectangle);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames[0]->rect, r);
    // A width of 10 at 720 to the inch, scaled to 600 dpi: MulDiv gives 8.
    EXPECT_EQ(frames[0]->state.pen.width, MulDiv(10, 600, 720));
    EXPECT_TRUE(HasText(second, L"計画：通り"));
    EXPECT_TRUE(HasText(second, L"立体フレーム応力解析プログラム ZUV3 ; Version 3.7.4"));
    // Every tile's picture lies inside its cell.
    for (const Record* line : Calls(second, Op::Line))
        for (const CPoint& p : line->points) {
            // Only the left and bottom edges are checked for the lines of the tiles.
            EXPECT_GE(p.x, r.left);
            EXPECT_LE(p.y, r.bottom);
        }
}

TEST_F(ViewPrinting, TheSingleViewAndItsTexts)
{
    doc.m_nPageOptions = printopt::kTitle;
    CPageRecordingDC page(Page());
    PrintSingleView(doc, page);
    const CRect r = GetPrintRect(doc, page);
    EXPECT_EQ(r, CRect(236 - 94, 236 - 94, page.GetDeviceCaps(PHYSICALWIDTH) - 94 - 236,
                       page.GetDeviceCaps(PHYSICALHEIGHT) - 94 - 236));
    const Record* version = FindText(page, L"立体フレーム応力解析プログラム ZUV3 ; Version 3.7.4");
    ASSERT_TRUE(version);
    // The version line stands one unit below the printable rectangle at its left, and the scale
    // text ends at its bottom-right corner.
    EXPECT_EQ(version->points[0], CPoint(r.left, r.bottom + 1));
    const Record* scale = FindText(page, L"SCALE : 1 / 100");
    ASSERT_TRUE(scale);
    EXPECT_EQ(scale->points[0], CPoint(r.right, r.bottom));
    EXPECT_EQ(scale->state.font.lfFaceName, CString(L"ＭＳ 明朝"));
    // A LOGFONT height may be negative, so only its size is compared: 105 × 600 / 720 = 87.
    EXPECT_EQ(std::abs(scale->state.font.lfHeight), 105 * 600 / 720);
    EXPECT_TRUE(HasText(page, L"計画：通り"));

    // The picture is played last, centred in the printable rectangle at
    // the printer's scale: its lines are the page's last ones, moved.
    const std::unique_ptr<CRecordingDC> picture =
        DrawToMetafile(doc, page, GetPictureArea(doc, 600, 600), true);
    ASSERT_TRUE(picture);
    const CRect b = picture->GetBounds();
    const CSize move(r.left + (r.Width() - b.Width()) / 2 - b.left, r.top + (r.Height() - b.Height()) / 2 - b.top);
    const auto drawn = Calls(*picture, Op::Line), played = Calls(page, Op::Line);
    ASSERT_FALSE(drawn.empty());
    ASSERT_GE(played.size(), drawn.size());
    // The picture's lines are the last ones played onto the page, so the comparison starts
    // drawn.size() lines from the end.
    const size_t first = played.size() - drawn.size();
    for (size_t k = 0; k < drawn.size(); ++k)
        for (size_t p = 0; p < drawn[k]->points.size(); ++p)
            EXPECT_EQ(played[first + k]->points[p], drawn[k]->points[p] + move) << k;

    // A colossal scale on paper: shrunk to fit, and then no scale line.
    doc.m_ViewPos.m_nScale = 2;
    doc.m_nPageOptions = printopt::kTitle | printopt::kShrinkToFit;
    CPageRecordingDC shrunk(Page());
    PrintSingleView(doc, shrunk);
    EXPECT_FALSE(HasText(shrunk, L"SCALE : 1 / 2"));
    EXPECT_TRUE(HasText(shrunk, L"立体フレーム応力解析プログラム ZUV3 ; Version 3.7.4"));
    doc.m_nPageOptions = printopt::kTitle;
    CPageRecordingDC whole(Page());
    PrintSingleView(doc, whole);
    EXPECT_TRUE(HasText(whole, L"SCALE : 1 / 2")) << "not shrunk without the option";
}

TEST_F(ViewPrinting, ThePrintRangeCutsThePicture)
{
    struct Case {
        int screenDpi;
        CRect range;
        CRect clip; // at 600 dpi
    };
    // The range is in screen units and is scaled to 600 dpi: at 96 dpi by 6.25, so 10, 20, 110, 70
    // becomes 62.5, 125, 687.5, 437.5 and rounds to 63, 125, 688, 438; at 120 dpi by 5; a dpi of 0
    // is taken as 96.
    const Case cases[] = {
        {96, CRect(), CRect()},
        {96, CRect(10, 20, 110, 70), CRect(63, 125, 688, 438)},
        {120, CRect(12, 24, 132, 84), CRect(60, 120, 660, 420)},
        {0, CRect(10, 20, 110, 70), CRect(63, 125, 688, 438)}, // not recorded: 96 dpi
    };
    for (const Case& c : cases) {
        doc.m_ScreenDpi[0] = doc.m_ScreenDpi[1] = c.screenDpi;
        doc.m_ViewPos.m_rcPrint = c.range;
        const PictureArea area = GetPictureArea(doc, 600, 600);
        EXPECT_EQ(area.clip, c.clip);
        // An empty range clips nothing, and the visible area stretches to the limits of int.
        if (c.clip.IsRectEmpty()) {
            EXPECT_EQ(area.visible.left, INT_MIN);
            EXPECT_EQ(area.visible.bottom, INT_MAX);
        } else {
            EXPECT_EQ(area.visible, c.clip);
        }
    }
    // The picture covers its whole range, whatever lies inside.
    doc.m_ScreenDpi[0] = doc.m_ScreenDpi[1] = 96;
    CPageRecordingDC page(Page());
    doc.m_ViewPos.m_rcPrint = CRect(10, 20, 110, 70);
    std::unique_ptr<CRecordingDC> picture = DrawToMetafile(doc, page, GetPictureArea(doc, 600, 600), true);
    ASSERT_TRUE(picture);
    // The bounds equal the clip although the frame itself may not fill the range.
    EXPECT_EQ(picture->GetBounds(), CRect(63, 125, 688, 438));
    for (const Record& rec : picture->GetRecords()) {
        // Every record carries the same clip, so nothing can be drawn outside the range.
        EXPECT_TRUE(rec.state.hasClip);
        EXPECT_EQ(rec.state.clip, CRect(63, 125, 688, 438));
    }
}

// The bare DrawingTest model has no nodes: DrawToMetafile returns nothing, yet the page texts, the
// default scale 1 / 100 among them, still print.
TEST_F(DrawingTest, AModelWithoutNodesGivesNoPicture)
{
    CPageRecordingDC page(StandardPageCaps(PrinterSettings(), 600));
    EXPECT_FALSE(DrawToMetafile(doc, page, GetPictureArea(doc, 600, 600), true));
    // The single view still prints its texts.
    doc.m_nPageOptions = printopt::kTitle;
    PrintSingleView(doc, page);
    EXPECT_TRUE(FindText(page, L"SCALE : 1 / 100"));
}
