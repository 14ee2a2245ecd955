// The plane view's printing and copy on the headless window system, whose
// printer records its pages: the count of the tiled-print list, the pages of
// a tiled and a single-view job, the refusal of a tiled job without a valid
// display mode, black pens and texts on paper without colour while a copy
// keeps its colours, the scale line only on an unshrunk single view, the
// tiles' captions clear of the dimension lines on every paper, and the copy
// cut to the print range.
#include "tests/zuv2/ui/PlaneViewFixture.h"
#include "tests/zuv2/ui/PlaneViewFrame.h"
#include "tests/zuv2/ui/HeadlessPlaneProgram.h"
#include "tests/zuv_ui/CaptionClearance.h"
#include "tests/zuv_ui/PreviewPages.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "framework/ui/Print.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Sect.h"
#include "zuv2/ui/LoadDlgs.h"
#include "zuv2/ui/PlaneViewPrinting.h"
#include "zuv2/ui/MainFrame.h"
#include "zuv2/ui/UiIds.h"
#include "zuv2/view/PlaneFrameBits.h"
#include "zuv_common/loads/MemberLoadTypes.h"
#include "zuv_common/records/DisplayMode.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <optional>

namespace {

using namespace zuv2;
using Op = CRecordingDC::Op;

class PlaneViewPrint : public PlaneViewFixture {
protected:
    void SetUp() override
    {
        PlaneViewFixture::SetUp();
        doc.m_nProgramDataVersion = 374;
        // Nodes drawn in red, members in blue, node numbers in green.
        doc.m_Pen[0].lopnColor = RGB(255, 0, 0);
        doc.m_Pen[1].lopnColor = RGB(0, 0, 255);
        doc.m_FontColor[0] = RGB(0, 160, 0);
        doc.m_ViewPos.m_nGroup[CViewPos::FrameGroup] |= 0x2; // node numbers
    }
    // Prints with the print dialog's defaults; the job's pages.
    const PrintedJob* Print()
    {
        const size_t jobs = ui.PrintedJobs().size();
        view->OnFilePrintDirect();
        return ui.PrintedJobs().size() > jobs ? ui.PrintedJobs().back().get() : nullptr;
    }
    static std::vector<CString> PageTexts(const CRecordingDC& page)
    {
        std::vector<CString> texts;
        for (const auto& r : page.GetRecords())
            if (r.op == Op::TextOut || r.op == Op::DrawText)
                texts.push_back(r.text);
        return texts;
    }
    static bool HasText(const CRecordingDC& page, const CString& text)
    {
        for (const CString& t : PageTexts(page))
            if (t == text)
                return true;
        return false;
    }
    // Whether any line, figure or text is drawn in a colour other than black.
    static bool AnyColour(const CRecordingDC& dc)
    {
        for (const auto& r : dc.GetRecords()) {
            if (r.op == Op::TextOut && r.state.textColor != RGB(0, 0, 0))
                return true;
            if ((r.op == Op::Line || r.op == Op::Polyline || r.op == Op::Rectangle || r.op == Op::Ellipse) &&
                r.state.pen.color != RGB(0, 0, 0) && r.state.pen.color != RGB(255, 255, 255))
                return true;
        }
        return false;
    }
    ScriptedMessageBoxes boxes;
};

TEST_F(PlaneViewPrint, TheTiledListCountsUntilARepeatOrAGap)
{
    const struct {
        int32_t modes[10];
        int count;
    } cases[] = {
        {{0, 31, 31, 35, -1, -1, -1, -1, -1, -1}, 2},
        {{0, 10, 20, 31, 33, 35, 50, -1, -1, -1}, 7},
        {{-1, 0, 10, -1, -1, -1, -1, -1, -1, -1}, 0},
        {{0, 10, 20, 31, 33, 35, 50, 60, 0, 10}, 10},
    };
    for (const auto& c : cases) {
        std::copy(std::begin(c.modes), std::end(c.modes), doc.m_PrintModes);
        EXPECT_EQ(CountPrintViews(doc), c.count);
    }
}

TEST_F(PlaneViewPrint, JobsHaveTheTilesPagesOrOnePageAndNoneWithoutADisplayMode)
{
    const int32_t seven[10] = {0, 10, 20, 31, 33, 35, 50, -1, -1, -1};
    std::copy(std::begin(seven), std::end(seven), doc.m_PrintModes);
    doc.m_PrintDiv[0] = doc.m_PrintDiv[1] = 2;
    doc.m_bSingleViewPrint = FALSE;
    const PrintedJob* tiles = Print();
    ASSERT_TRUE(tiles);
    EXPECT_EQ(tiles->pages.size(), 2u);
    EXPECT_FALSE(doc.m_bPrinting) << "cleared at the end";
    // The second page holds the last three tiles' captions.
    EXPECT_TRUE(HasText(*tiles->pages[1], doc.m_ViewPos.GetCaption(doc, 35)));
    EXPECT_TRUE(HasText(*tiles->pages[1], doc.m_ViewPos.GetCaption(doc, 50)));
    EXPECT_FALSE(HasText(*tiles->pages[1], doc.m_ViewPos.GetCaption(doc, 0)));

    doc.m_bSingleViewPrint = TRUE;
    const PrintedJob* single = Print();
    ASSERT_TRUE(single);
    EXPECT_EQ(single->pages.size(), 1u);

    // No valid display mode: a message, no job of 0 pages.
    doc.m_bSingleViewPrint = FALSE;
    doc.m_PrintModes[0] = -1;
    boxes.Clear();
    EXPECT_EQ(Print(), nullptr);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], LoadResString(3197));
    EXPECT_FALSE(doc.m_bPrinting);
}

TEST_F(PlaneViewPrint, PaperWithoutColourIsBlackWhileACopyKeepsItsColours)
{
    doc.m_bSingleViewPrint = TRUE;
    doc.m_nPrintFlags = 0x8 | 0x2; // title, colour
    const PrintedJob* colour = Print();
    ASSERT_TRUE(colour);
    EXPECT_TRUE(AnyColour(*colour->pages[0]));
    doc.m_nPrintFlags = 0x8;
    const PrintedJob* black = Print();
    ASSERT_TRUE(black);
    EXPECT_FALSE(AnyColour(*black->pages[0]));
    // The copy is not printing: its colours stay whatever the print flags.
    view->OnEditCopy();
    ASSERT_TRUE(ui.GetClipboard().picture);
    EXPECT_TRUE(AnyColour(*ui.GetClipboard().picture));
    EXPECT_FALSE(doc.m_bPrinting);
}

TEST_F(PlaneViewPrint, TheScaleLineStandsOnlyOnAnUnshrunkSingleView)
{
    doc.m_bSingleViewPrint = TRUE;
    const CString scale = L"SCALE : 1 / 100";
    doc.m_nPrintFlags = 0x8 | 0x10; // title, shrink to fit: the beam fits the page
    const PrintedJob* fits = Print();
    ASSERT_TRUE(fits);
    EXPECT_TRUE(HasText(*fits->pages[0], scale));
    EXPECT_TRUE(HasText(*fits->pages[0], L"平面フレーム応力解析プログラム ZUV2 ; Version 3.7.4"));
    // A beam 1 km long at 1 : 100 is shrunk: no scale line.
    doc.PeekRecord<CNode>(1)->x = 100000000;
    const PrintedJob* shrunk = Print();
    ASSERT_TRUE(shrunk);
    EXPECT_FALSE(HasText(*shrunk->pages[0], scale));
    // Without the title flag no scale either.
    doc.PeekRecord<CNode>(1)->x = 100000;
    doc.m_nPrintFlags = 0;
    EXPECT_FALSE(HasText(*Print()->pages[0], scale));
}

TEST_F(PlaneViewPrint, TheTilesCaptionsStandClearOfTheDimensionLinesOnEveryPaper)
{
    // A portal of one bay, 6 m by 4 m, at 1 : 50: on most papers each
    // diagram is larger than its cell and is shrunk into it.
    doc.DeleteMemb(0);
    doc.DeleteNode(1);
    doc.DeleteNode(0);
    const int a = Node(0, 0), b = Node(60000, 0), c = Node(0, 40000), d = Node(60000, 40000);
    Memb(a, c);
    Memb(b, d);
    Memb(c, d);
    doc.m_ViewPos.m_nScale = 50;
    doc.m_bSingleViewPrint = FALSE;
    std::vector<CString> captions;
    for (int k = 0; k < CountPrintViews(doc); ++k)
        captions.push_back(doc.m_ViewPos.GetCaption(doc, doc.m_PrintModes[k]));
    ExpectCaptionsClearOfDimensionLines([&] { return Print(); }, captions, doc.m_PrintDiv[0] * doc.m_PrintDiv[1],
                                        {L"600", L"400"});
}

TEST_F(PlaneViewPrint, TheCopyIsCutToThePrintRangeAtTheReferenceResolution)
{
    InMemoryClipboard& clip = ui.GetClipboard();
    view->OnEditCopy();
    ASSERT_TRUE(clip.picture);
    EXPECT_EQ(clip.frame, clip.picture->GetBounds());
    const int dpi = clip.picture->GetDeviceCaps(LOGPIXELSX);
    // A range of 2 m x 1 m at 1 : 100: 2 cm x 1 cm on paper.
    doc.m_ViewPos.m_rcPrint = CRect(0, -5000, 20000, 5000);
    view->OnEditCopy();
    ASSERT_TRUE(clip.picture);
    EXPECT_NEAR(clip.frame.Width(), MulDiv(200, dpi, 254), 1);
    EXPECT_NEAR(clip.frame.Height(), MulDiv(100, dpi, 254), 1);
    // The screen's resolution and the client area come back afterwards.
    EXPECT_EQ(doc.m_DeviceDpi[0], 96);
    EXPECT_EQ(doc.m_rcVisible, CRect(0, 0, 800, 600));
    // Without nodes the clipboard stays empty.
    doc.DeleteMemb(0);
    doc.DeleteNode(1);
    doc.DeleteNode(0);
    clip.picture.reset();
    view->OnEditCopy();
    EXPECT_FALSE(clip.picture);
}

} // namespace

// The view in a frame, whose print preview stands in the frame's pane.
class PlaneViewPreview : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        Node(0, 0);
        Node(100000, 0);
        Memb(0, 1);
        doc.m_bSingleViewPrint = FALSE;
        doc.m_PrintDiv[0] = doc.m_PrintDiv[1] = 1;
        const int32_t three[10] = {0, 31, 33, -1, -1, -1, -1, -1, -1, -1};
        std::copy(std::begin(three), std::end(three), doc.m_PrintModes);
        ASSERT_TRUE(LoadPlaneViewFrame(frame, 9611, target, doc, view));
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        DocumentFixture::TearDown();
    }
    HeadlessBackend ui;
    CDocument target;
    CFrameWnd frame;
    CZUV2View* view = nullptr;
};

TEST_F(PlaneViewPreview, ThePageSetupRenumbersTheRunningPreview)
{
    // Without a job or preview a change of the settings has nothing to tell.
    EXPECT_EQ(view->GetCurrentPrintInfo(), nullptr);
    doc.NotifyAll(&DocumentObserver::OnPrintSettingsChanged);

    view->OnPrintPreviewCommand();
    CPreviewView* preview = GetPrintPreview(frame);
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(view->GetCurrentPrintInfo(), &preview->GetPrintInfo());
    EXPECT_EQ(preview->GetPageCount(), 3u);
    preview->OnNextPage();
    preview->OnNextPage();
    ASSERT_EQ(preview->GetCurrentPage(), 3u);
    ASSERT_NE(preview->GetPage(1), nullptr);
    const CString before = preview->GetPage(1)->GetText();

    // The list shrinks to one diagram, the moments: one page, shown anew.
    const int32_t moments[10] = {35, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::copy(std::begin(moments), std::end(moments), doc.m_PrintModes);
    doc.NotifyAll(&DocumentObserver::OnPrintSettingsChanged);
    EXPECT_EQ(preview->GetPageCount(), 1u);
    EXPECT_EQ(preview->GetCurrentPage(), 1u);
    ASSERT_NE(preview->GetPage(1), nullptr);
    EXPECT_NE(preview->GetPage(1)->GetText(), before);
    EXPECT_NE(preview->GetPage(1)->GetText().Find(doc.m_ViewPos.GetCaption(doc, 35)), -1);

    // A list without a valid diagram keeps one page in the preview.
    doc.m_PrintModes[0] = -1;
    doc.NotifyAll(&DocumentObserver::OnPrintSettingsChanged);
    EXPECT_EQ(preview->GetPageCount(), 1u);

    EndPrintPreview(frame);
    EXPECT_EQ(view->GetCurrentPrintInfo(), nullptr);
    EXPECT_FALSE(doc.m_bPrinting);
}

// A member load typed as 9.22e16 kN/m: its figure and value text lie far
// outside any page. The preview draws the page, shrunk to fit or not; at
// 1 : 1 the value stands on the side of the beam it does for 1 kN/m.
TEST_F(PlaneViewPreview, ALoadFarOutsideThePageIsPreviewed)
{
    ASSERT_TRUE(doc.LoadGridHeaders(CZUV2Doc::GetGridHeaderLayout().Path()).ok());
    doc.AddMLoad(CMLoad(doc, 0, 0));
    doc.m_GridKind = CZUV2Doc::kGridMemberLoads;
    doc.m_ViewPos.m_nGroup[CViewPos::LoadGroup] |= 1;
    doc.m_bSingleViewPrint = TRUE;
    const CString unit = UnitSystem::Label(UnitSystem::ForcePerLength);
    // The value text below (1) or above (-1) the beam, at 1 : 1.
    auto side = [&](const wchar_t* typed, const CString& shown) {
        int found = 0;
        EXPECT_EQ(doc.SetGridCellText(0, CMLoad::kColP1, typed, 1), 1);
        for (const bool shrink : {true, false}) {
            SCOPED_TRACE(CString(typed).ToUtf8() + (shrink ? " shrunk to fit" : " at 1 : 1"));
            doc.m_nPrintFlags = planeprint::kTitle | (shrink ? planeprint::kShrinkToFit : 0);
            view->OnPrintPreviewCommand();
            CPreviewView* preview = GetPrintPreview(frame);
            if (!preview) {
                ADD_FAILURE() << "no preview";
                return 0;
            }
            const CRecordingDC* page = preview->GetPage(1);
            if (!page) {
                ADD_FAILURE() << "no page";
                EndPrintPreview(frame);
                return 0;
            }
            EXPECT_NE(page->GetText().Find(PrintTitleLine(doc.m_ZUV.project, doc.m_ZUV.title)), -1);
            // The beam's height: that of its first node's number.
            const CRecordingDC::Record* text = nullptr;
            const CRecordingDC::Record* node = nullptr;
            for (const auto& r : page->GetRecords()) {
                if (r.op == Op::TextOut && r.text == shown + unit)
                    text = &r;
                if (r.op == Op::TextOut && r.text == L" 1")
                    node = &r;
            }
            if (!shrink) {
                EXPECT_TRUE(text && node);
                if (text && node)
                    found = text->points[0].y > node->points[0].y ? 1 : -1;
            }
            EndPrintPreview(frame);
        }
        return found;
    };
    const int usual = side(L"1", L"1");
    EXPECT_NE(usual, 0);
    EXPECT_EQ(side(L"9.22e16", L"9.22e+16"), usual);
}

// A fit while the preview is open fills the window, as without the preview:
// the preview's pages, drawn for the printer with every int visible, leave
// the document's drawing state to the window.
TEST_F(PlaneViewPreview, AFitWhileThePreviewIsOpenFillsTheWindow)
{
    ui.Paint(*view);
    view->OnPrintPreviewCommand();
    CPreviewView* preview = GetPrintPreview(frame);
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->GetPage(1), nullptr);
    doc.m_ViewPos.m_nScale = 7;
    ASSERT_TRUE(FitAll(doc));
    const int scale = doc.m_ViewPos.m_nScale;
    const CPoint origin = doc.m_ViewPos.m_ptOrigin;
    EndPrintPreview(frame);

    doc.m_ViewPos.m_nScale = 7;
    ASSERT_TRUE(FitAll(doc));
    EXPECT_NE(scale, 7);
    EXPECT_EQ(scale, doc.m_ViewPos.m_nScale);
    EXPECT_EQ(origin.x, doc.m_ViewPos.m_ptOrigin.x);
    EXPECT_EQ(origin.y, doc.m_ViewPos.m_ptOrigin.y);
}

// The sample after F5, its moment diagram of the first output case as the
// single view on A4 portrait: the sample's long title and the caption stay
// apart; a short title leaves the caption in its place.
using PlaneSampleSingleView = HeadlessPlaneProgramOnSample;

TEST_F(PlaneSampleSingleView, TheCaptionStandsClearOfALongTitle)
{
    auto* view = dynamic_cast<CZUV2View*>(frame->GraphicPane());
    ASSERT_NE(view, nullptr);
    frame->SetActiveView(view);
    ASSERT_TRUE(ui.ChooseMenuCommand(*frame, zuv2ui::ID_CALC_STRESS));
    ASSERT_TRUE(doc->m_bResults);
    CViewPos& v = doc->m_ViewPos;
    v.m_nOutputLoad = 0;
    v.m_nGroup[CViewPos::StressGroup] |= 1;
    v.m_nStressComponent = 2;
    doc->m_bSingleViewPrint = TRUE;
    doc->m_nPrintFlags |= planeprint::kTitle;
    const CString caption = v.GetCaption(*doc, 35);
    auto print = [&]() -> const PrintedJob* {
        const size_t jobs = ui.PrintedJobs().size();
        frame->OnCommand(ID_FILE_PRINT_DIRECT, CN_COMMAND, nullptr);
        return ui.PrintedJobs().size() > jobs ? ui.PrintedJobs().back().get() : nullptr;
    };
    auto titleLine = [&] { return PrintTitleLine(doc->m_ZUV.project, doc->m_ZUV.title); };

    EXPECT_EQ(titleLine(), L"サンプル：鉄骨造事務所棟とRC造付属棟 外周架構");
    EXPECT_EQ(caption, L"曲げモーメント（Ｍ）図：長期");
    ExpectSingleViewCaptionClearOfTheTitle(
        print, titleLine, caption, [&](const CDC& page) { return GetPlanePrintRect(*doc, page); },
        [&] { doc->m_ZUV.title = L"X1"; });
}

// The plane program on an empty document: a column of two nodes (0-1, 3 m)
// and a beam (1-2, 6 m), shown without an output case.
class PlaneFarPreview : public HeadlessPlaneProgram {
protected:
    void SetUp() override
    {
        HeadlessPlaneProgram::SetUp();
        if (!doc)
            return;
        view = dynamic_cast<CZUV2View*>(frame->GraphicPane());
        ASSERT_NE(view, nullptr);
        frame->SetActiveView(view);
        doc->AddMate(CMate());
        CSect section;
        section.SetName(L"C1");
        doc->AddSect(section);
        doc->AddNode(CNode(0, 0));
        doc->AddNode(CNode(0, 30000));
        doc->AddNode(CNode(60000, 30000));
        doc->AddMemb(CMemb(0, 1, 0, 0.0));
        doc->AddMemb(CMemb(1, 2, 0, 0.0));
        doc->BuildMemberLengthGraph();
        doc->m_ViewPos.m_nOutputLoad = -1;
    }
    // The preview's program: the tiled list or the single view, unshrunk;
    // typed loads go to the column's top.
    preview_pages::Program PreviewProgram()
    {
        return {ui, *frame,
                [this](bool single) {
                    doc->m_bSingleViewPrint = single;
                    doc->m_nPrintFlags &= ~planeprint::kShrinkToFit;
                },
                [this] { return doc->GetRecordCount<CNDisp>() + doc->GetRecordCount<CNLoad>(); },
                [this] {
                    doc->PeekRecord<CNode>(1)->SetSelected(TRUE);
                    doc->UpdateSelectionFlags();
                }};
    }
    CZUV2View* view = nullptr;
};

// Forced displacements and a nodal load far beyond any page, typed in their
// dialogs at the top of the column, with the arrows scaled by their values:
// every page of the preview of the tiled list and of the single view is
// drawn; at 1 : 1 each arrow runs from its node the way the arrow of a small
// value does, out beyond the page.
TEST_F(PlaneFarPreview, TheArrowsOfHugeLoadsArePreviewedOnTheirSide)
{
    ASSERT_NE(doc, nullptr);
    CViewPos& v = doc->m_ViewPos;
    v.m_nLength[CViewPos::PointLoadScale] = v.m_nLength[CViewPos::ForcedDispScale] = 10;
    v.m_nGroup[CViewPos::LoadGroup] |= 1 | loadbit::kNodalValues | loadbit::kForcedDispValues;
    const preview_pages::TypedLoad loads[] = {
        {"dX in cm", zuv2ui::ID_ADD_FORCED_DISP, loaddlg::IDD_NDISP, loaddlg::kNDispControls[0], L"-2147483649"},
        {"dX in cm", zuv2ui::ID_ADD_FORCED_DISP, loaddlg::IDD_NDISP, loaddlg::kNDispControls[0], L"-21474836.49"},
        {"PX in kN", zuv2ui::ID_ADD_NODAL_LOAD, loaddlg::IDD_NLOAD, loaddlg::kNLoadControls[0], L"-3e9"},
    };
    preview_pages::ExpectHugeLoadArrowsOnTheirSide(PreviewProgram(), loads);
}

// Records that reach far beyond the page, as the dialogs or a file give
// them: a node and a beam's face position 100 km off at 1 : 1, and a slab
// load of 2147483647 secondary beams. Every page of the preview of the tiled
// list and of the single view is drawn; the far node's number and the face
// position's stand beyond the page on the right of the column's, and the
// slab load is drawn with the 15 beams the analysis takes.
TEST_F(PlaneFarPreview, RecordsFarBeyondThePageArePreviewed)
{
    ASSERT_NE(doc, nullptr);
    const preview_pages::Program program = PreviewProgram();
    CSize paper;
    CViewPos& v = doc->m_ViewPos;
    v.m_nGroup[CViewPos::FrameGroup] |= 0x2; // node numbers
    doc->AddNode(CNode(1000000000, 30000));
    doc->PeekRecord<CMemb>(1)->face[0] = 1000000000; // 10000000 cm
    v.m_nGroup[CViewPos::DesignGroup] |= designbit::kDesignOn | designbit::kFaceY;
    v.m_nScale = 1;
    const std::vector<std::vector<CString>> far = preview_pages::LinesOfBothLayouts(program, paper);
    ASSERT_FALSE(far.empty());
    const std::optional<long long> column = preview_pages::TextOutX(far.back(), L" 1"),
                                   node = preview_pages::TextOutX(far.back(), L" 4"),
                                   face = preview_pages::TextOutX(far.back(), L"1e+07");
    ASSERT_TRUE(column && node && face);
    EXPECT_GT(*node - *column, paper.cx);
    EXPECT_GT(*face - *column, paper.cx);
    v.m_nGroup[CViewPos::DesignGroup] &= ~designbit::kDesignOn;

    CMLoad slab;
    slab.m_nNodeI = 1;
    slab.m_nNodeJ = 2;
    slab.m_nType = memberload::kSlab;
    slab.m_dP[0] = 100;
    slab.m_dP[2] = -5;
    slab.m_dP[3] = -10;
    doc->ResolveLoadPaths(doc->AddMLoad(slab));
    v.m_nGroup[CViewPos::LoadGroup] |= 1;
    v.m_nScale = 50;
    auto withBeams = [&](double beams) {
        doc->PeekRecord<CMLoad>(0)->m_dP[1] = beams;
        return preview_pages::LinesOfBothLayouts(program, paper);
    };
    EXPECT_EQ(withBeams(2147483647), withBeams(15));
    EXPECT_NE(withBeams(14), withBeams(15));
}

// A portal 22,000,000 cm wide, its columns at X = -11,000,000 and
// +11,000,000 cm (the stored coordinates 2,200,000,000 apart), with both
// dimension lines, a uniform load on the beam and, in turn, the frame drawn
// as lines and as solids: every page of the preview of the tiled list and of
// the single view is drawn, and the single view labels the spans 2.2e+07
// and 300 cm.
TEST_F(PlaneFarPreview, AFrameWiderThanTheIntRangeIsPreviewedWithItsSpans)
{
    ASSERT_NE(doc, nullptr);
    const preview_pages::Program program = PreviewProgram();
    CSize paper;
    doc->PeekRecord<CNode>(0)->x = doc->PeekRecord<CNode>(1)->x = -1100000000;
    doc->PeekRecord<CNode>(2)->x = 1100000000;
    doc->AddNode(CNode(1100000000, 0));
    doc->AddMemb(CMemb(3, 2, 0, 0.0));
    doc->BuildMemberLengthGraph();
    CMLoad uniform;
    uniform.m_nNodeI = 1;
    uniform.m_nNodeJ = 2;
    uniform.m_nType = memberload::kUniform;
    uniform.m_dP[0] = -10;
    doc->ResolveLoadPaths(doc->AddMLoad(uniform));
    CViewPos& v = doc->m_ViewPos;
    v.m_nGroup[CViewPos::FrameGroup] |= 1 | planebit::kDimensionX | planebit::kDimensionZ;
    v.m_nGroup[CViewPos::LoadGroup] |= 1;
    for (const int rendering : {0, 1}) {
        SCOPED_TRACE(rendering ? "solids" : "lines");
        v.m_nRendering = rendering;
        const std::vector<std::vector<CString>> pages = preview_pages::LinesOfBothLayouts(program, paper);
        ASSERT_FALSE(pages.empty());
        EXPECT_TRUE(preview_pages::TextOutX(pages.back(), L"2.2e+07"));
        EXPECT_TRUE(preview_pages::TextOutX(pages.back(), L"300"));
    }
}
