// The picture of the detailed stress windows: which value labels a curve
// gets (each program's rule at the equal-division points), where they
// stand, and the bands' spacing of each program.
#include "zuv_view/DetailDiagramStrip.h"

#include "framework/gdi/RecordingDC.h"
#include "tests/support/RecordedCalls.h"
#include "zuv_common/records/GdiRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using Op = CRecordingDC::Op;
const CRect kStripArea(0, 0, 840, 600);

// One axial band over 5 m: positions at 0, 1, (2), 3, 4 and 5 m, the one
// in brackets an equal-division point.
DetailDiagramStrip AxialStrip(std::vector<double> values, bool divisionClears)
{
    DetailDiagramStrip s;
    s.font = MakeDefaultFont(80);
    s.length = 500;
    s.positions = {0, 10000, -20000, 30000, 40000, 50000};
    s.divisionClearsLabel = divisionClears;
    s.spacing = DetailDiagramStrip::Spacing::Centred;
    DetailDiagramBand b;
    b.title = L"N";
    b.values = std::move(values);
    for (double v : b.values)
        b.maximum = std::max(b.maximum, std::fabs(v));
    b.scale = b.maximum;
    b.axial = true;
    s.bands.push_back(b);
    return s;
}

// The turned labels: text and x.
std::vector<std::pair<CString, int>> Labels(const CRecordingDC& dc)
{
    std::vector<std::pair<CString, int>> labels;
    for (const CRecordingDC::Record* r : RecordedCalls(dc, Op::TextOut))
        if (r->state.font.lfEscapement == 900)
            labels.emplace_back(r->text, r->points[0].x);
    return labels;
}

TEST(DetailDiagramStrip, EqualLabelsAreWrittenOnceUnlessADivisionPointCameBetween)
{
    // x of the positions: 40 + 760 * m / 5.
    struct Case {
        const char* name;
        std::vector<double> values;
        bool divisionClears;
        std::vector<std::pair<CString, int>> labels;
    } cases[] = {
        {"a constant compression, the first and the last",
         {5, 5, 5, 5, 5, 5},
         false,
         {{L"5.00C", 40}, {L"5.00C", 800}}},
        {"after a division point the label comes again",
         {5, 5, 5, 5, 5, 5},
         true,
         {{L"5.00C", 40}, {L"5.00C", 496}, {L"5.00C", 800}}},
        {"a change of value is written; tension reads T",
         {5, 5, 0, -2, -2, -2},
         false,
         {{L"5.00C", 40}, {L"2.00T", 496}, {L"2.00T", 800}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRecordingDC dc;
        DrawDetailDiagramStrip(dc, AxialStrip(c.values, c.divisionClears), kStripArea);
        EXPECT_EQ(Labels(dc), c.labels);
    }
}

TEST(DetailDiagramStrip, TheProgramsSpaceTheirBandsApart)
{
    struct Case {
        DetailDiagramStrip::Spacing spacing;
        int bands;
        std::vector<int> axes;
    } cases[] = {
        {DetailDiagramStrip::Spacing::Centred, 3, {100, 300, 500}},
        {DetailDiagramStrip::Spacing::Centred, 2, {150, 450}},
        // height / (n + 1/2) = 171 each, the first axis 3/4 of one down
        {DetailDiagramStrip::Spacing::QuarterAbove, 3, {129, 300, 471}},
    };
    for (const Case& c : cases) {
        DetailDiagramStrip s = AxialStrip({0, 0, 0, 0, 0, 0}, false);
        s.spacing = c.spacing;
        s.bands.resize(static_cast<size_t>(c.bands), s.bands.front());
        CRecordingDC dc;
        DrawDetailDiagramStrip(dc, s, kStripArea);
        std::vector<int> axes;
        for (const CRecordingDC::Record* r : RecordedCalls(dc, Op::Line))
            axes.push_back(r->points[0].y);
        EXPECT_EQ(axes, c.axes);
        EXPECT_TRUE(Labels(dc).empty()) << "no curve without a value above 1e-5";
    }
}

} // namespace
