#include "zuv3/view/DetailStrsDrawer.h"

#include "zuv3/loads/DetailStrs.h"
#include "zuv3/model/Memb.h"
#include "zuv3/view/DrawContext.h"
#include "zuv_view/DetailDiagramStrip.h"
#include "zuv_view/DrawPrimitives.h"
#include "zuv3/view/MembDrawer.h"
#include "zuv3/view/StressDiagram.h"
#include "zuv3/resources/strings/ViewsIds.h"
#include "zuv_common/units/UnitSystem.h"
#include "framework/base/TextUtil.h"
#include "framework/gdi/GdiObject.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using namespace stressbit;

namespace {

// One component's diagram: k times a value along the unit direction u, each
// coordinate truncated on its own.
struct Ordinate {
    double k = 0;
    double ux = 0, uy = 0;
    CSize At(double v) const { return CSize(TruncToDevice(k * v * ux), TruncToDevice(k * v * uy)); }
};

} // namespace

void DetailStrsDrawer::Draw(const CDetailStrs& detail, const MemberForceVector& V, int mask, int scale,
                            const CMemb& memb, CPoint pi, CPoint pj)
{
    StressFrame f;
    if (!f.Make(pi, pj))
        return;
    CZUV3Doc& doc = m_ctx.Doc();
    const StressFormats fm(detail.GetDecimalsDigit());
    const DetailForcesAlong along(doc, detail);
    const double* largest = doc.m_ZUV.m_dMaxStrs;
    const double kF = UnitSystem::Factor(UnitSystem::Force), kM = UnitSystem::Factor(UnitSystem::Moment);

    // The polyline of one component through the positions, with the lines
    // from the end nodes.
    auto diagram = [&](const Ordinate& o, double ai, double aj, double SectionForces::*component) {
        const CPoint i1 = pi + o.At(ai), j1 = pj + o.At(aj);
        DrawLine(m_ctx, pi.x, pi.y, i1.x, i1.y);
        DrawLine(m_ctx, pj.x, pj.y, j1.x, j1.y);
        std::vector<CPoint> line{i1};
        for (int k = 0; k < along.count; ++k) {
            const double t = along.Fraction(k);
            const CPoint b(pi.x + TruncToDevice((pj.x - pi.x) * t), pi.y + TruncToDevice((pj.y - pi.y) * t));
            line.push_back(b + o.At(along.forces[static_cast<size_t>(k)].*component));
        }
        m_ctx.DC().Polyline(line.data(), static_cast<int>(line.size()));
    };
    auto ordinate = [](double scaleFactor, double largestValue, double ux, double uy) {
        Ordinate o;
        o.k = largestValue > 0 ? scaleFactor / largestValue : 0;
        o.ux = ux;
        o.uy = uy;
        return o;
    };

    DrawMemberForceLabels(m_ctx, f, fm, V, mask, ShowsLargerAxialOnly(m_ctx.View()));

    const double phi = std::atan2(static_cast<double>(pj.x - pi.x), static_cast<double>(pj.y - pi.y));
    const double s = phi <= 0 ? 1.0 : -1.0;
    if ((mask & kDiagramN) && largest[0] > kSmallestStressMaximum)
        diagram(ordinate(scale * kF, largest[0], -s * std::cos(phi), s * std::sin(phi)), V[kCmqNi], -V[kCmqNj],
                &SectionForces::N);
    const MemberDiagramAxes axes(doc, memb);
    const double sigma = axes.sigma, ay = axes.alphaY, az = axes.alphaZ;
    const bool yShows = axes.yShows, zShows = axes.zShows;
    if (largest[1] > kSmallestStressMaximum) {
        if ((mask & kDiagramQy) && yShows)
            diagram(ordinate(scale * kF, largest[1], -sigma * std::cos(ay), sigma * std::sin(ay)), V[kCmqQyi],
                    -V[kCmqQyj], &SectionForces::Qy);
        if ((mask & kDiagramQz) && zShows)
            diagram(ordinate(scale * kF, largest[1], -sigma * std::cos(az), sigma * std::sin(az)), V[kCmqQzi],
                    -V[kCmqQzj], &SectionForces::Qz);
    }
    const bool moments = largest[2] > kSmallestStressMaximum;
    const Ordinate my = ordinate(scale * kM, largest[2], std::cos(az), -std::sin(az));
    DrawMomentLabels(m_ctx, f, fm, V, mask, 'y', f.m + my.At(V[kCmqMyc]));
    if ((mask & kDiagramMy) && zShows && moments)
        diagram(my, -V[kCmqMyi], V[kCmqMyj], &SectionForces::My);
    const Ordinate mz = ordinate(scale * kM, largest[2], std::cos(ay), -std::sin(ay));
    DrawMomentLabels(m_ctx, f, fm, V, mask, 'z', f.m - mz.At(V[kCmqMzc]));
    if ((mask & kDiagramMz) && yShows && moments)
        diagram(mz, V[kCmqMzi], -V[kCmqMzj], &SectionForces::Mz);
}

// ---- the detailed stress window ----

namespace {

struct DiagramStyle {
    double SectionForces::*component;
    COLORREF colour;
};
constexpr DiagramStyle kDiagrams[6] = {
    {&SectionForces::N, RGB(200, 0, 0)},  {&SectionForces::Qy, RGB(0, 0, 200)}, {&SectionForces::Qz, RGB(0, 0, 120)},
    {&SectionForces::T, RGB(120, 0, 0)},  {&SectionForces::My, RGB(0, 200, 0)}, {&SectionForces::Mz, RGB(0, 120, 0)},
};

} // namespace

void DetailStrsDrawer::DrawDiagrams(CDC& dc, ModelContext& model, const CDetailStrs& detail, const BYTE* switches,
                                    const CRect& rect)
{
    int n = 0;
    for (int c = 0; c < 6; ++c)
        n += switches[c] ? 1 : 0;
    if (n == 0)
        return;

    // Forces, each component's largest magnitude and where it lies; Qy and
    // Qz share one scale, My and Mz another.
    const int count = detail.GetPositionCount();
    std::vector<SectionForces> forces(static_cast<size_t>(count));
    double maxima[6] = {}, maxPositions[6] = {};
    if (count > 0)
        detail.CalcStresses(model, forces.data(), maxima, maxPositions);
    double scales[6];
    for (int c = 0; c < 6; ++c)
        scales[c] = maxima[c];
    scales[1] = scales[2] = std::max(maxima[1], maxima[2]);
    scales[4] = scales[5] = std::max(maxima[4], maxima[5]);

    DetailDiagramStrip strip(detail.GetWindowFont(), detail.GetDiagramAmplitude(), detail.GetDecimalsDigit(),
                             switches[kSwitchMaximum] != 0, switches[kSwitchPosition] != 0);
    strip.length = detail.GetMemberLength(model);
    for (int k = 0; k < count; ++k)
        strip.positions.push_back(detail.GetPosition(k));
    const CMemb* memb = model.PeekRecord<CMemb>(detail.GetMember());
    if (memb) {
        strip.nodeI = memb->m_nNodeI + 1;
        strip.nodeJ = memb->m_nNodeJ + 1;
    }
    ChoiceList names;
    LoadResStringList(strid::kDetailDiagramTitles, names);
    for (int c = 0; c < 6; ++c) {
        if (!switches[c])
            continue;
        DetailDiagramBand band;
        band.title = c < static_cast<int>(names.items.size()) ? names.items[static_cast<size_t>(c)] : CString();
        band.maxPrefix = L"max=";
        band.colour = kDiagrams[c].colour;
        band.maximum = maxima[c];
        band.maxPosition = maxPositions[c];
        band.scale = scales[c];
        band.axial = c == kSwitchN;
        band.nodeNumbers = strip.bands.empty() && memb;
        for (const SectionForces& f : forces)
            band.values.push_back(f.*kDiagrams[c].component);
        strip.bands.push_back(std::move(band));
    }
    DrawDetailDiagramStrip(dc, strip, rect);
}
