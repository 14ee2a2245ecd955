/*
 * Builds the marks of one member group along its route and draws them on a device or into the DXF
 * writer. MemberGroupDataOf collects what the marks read from the section, the material and the
 * lateral-restraint record. MemberGroupMarks walks the route's segments in order and files each
 * mark under the segment whose range (previous end, this end] holds its distance. Both drawing
 * functions place each mark by linear interpolation between the route points at the ends of its
 * segment. They expect points and turns to be indexed by segment like segmentEnds.
 */
#include "zuv_view/MemberGroupMarks.h"

#include "framework/base/TextUtil.h"
#include "framework/gdi/DCScopes.h"
#include "zuv_common/dxf/DxfFile.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/records/SectBase.h"
#include "zuv_common/units/Units.h"
#include "zuv_view/DrawPrimitives.h"
#include "zuv_view/DrawingContext.h"
#include "zuv_common/geometry/ScreenRotation.h"

#include <cmath>

namespace {

// The device text alignment of each mark kind; the tie kinds are drawn as squares, so only
// TiesDoNotFit uses the default here.
UINT GroupMarkAlignment(MemberGroupMark::Kind kind)
{
    switch (kind) {
    case MemberGroupMark::Buckling: return TA_CENTER | TA_BOTTOM;
    case MemberGroupMark::FaceYStart: return TA_LEFT | TA_TOP;
    case MemberGroupMark::FaceYEnd: return TA_RIGHT | TA_TOP;
    case MemberGroupMark::FaceZStart:
    case MemberGroupMark::SpliceStart:
    case MemberGroupMark::HaunchStart: return TA_LEFT | TA_BOTTOM;
    case MemberGroupMark::FaceZEnd:
    case MemberGroupMark::SpliceEnd:
    case MemberGroupMark::HaunchEnd: return TA_RIGHT | TA_BOTTOM;
    default: return TA_LEFT | TA_TOP;
    }
}

// The DXF counterpart of GroupMarkAlignment: h 0, 1 and 2 match left, centre and right, v 1
// matches bottom and v 3 matches top. The one exception is the default, which centres horizontally
// where the device version aligns left.
void GroupMarkCodes(MemberGroupMark::Kind kind, int& h, int& v)
{
    switch (kind) {
    case MemberGroupMark::Buckling: h = 1, v = 1; return;
    case MemberGroupMark::FaceYStart: h = 0, v = 3; return;
    case MemberGroupMark::FaceYEnd: h = 2, v = 3; return;
    case MemberGroupMark::FaceZStart:
    case MemberGroupMark::SpliceStart:
    case MemberGroupMark::HaunchStart: h = 0, v = 1; return;
    case MemberGroupMark::FaceZEnd:
    case MemberGroupMark::SpliceEnd:
    case MemberGroupMark::HaunchEnd: h = 2, v = 1; return;
    default: h = 1, v = 3; return;
    }
}

} // namespace

MemberGroupData MemberGroupDataOf(const CSectBase* sect, const CMate* mate, const CDLenb* ties, int tieReference,
                                  const CString& buckling, CDLenb::SecondListEnd secondListEnd)
{
    MemberGroupData data;
    data.hasSection = sect != nullptr;
    if (sect) {
        sect->GetHaunchLengths(data.haunch);
        data.memberKind = sect->m_byMemberKind;
        data.beam = sect->m_byMemberKind == CSectBase::kBeam;
        // A missing material, a non-steel material or a tension-only section leaves steel false,
        // which suppresses the buckling mark.
        data.steel = mate && mate->m_byMaterialKind == CMate::kSteel && sect->m_nTensionOnly == 0;
    }
    data.ties = ties;
    data.tieReference = tieReference;
    data.buckling = buckling;
    data.secondListEnd = secondListEnd;
    return data;
}

std::vector<MemberGroupMark> MemberGroupMarks(const MemberGroupRoute& r, const MemberGroupData& data, int design)
{
    using namespace groupmarkbit;
    std::vector<MemberGroupMark> marks;
    const double L = r.length;
    double y[8] = {}, z[4] = {};
    int ny = 0, nz = 0;
    bool tiesFit = false;
    // Spacings are requested only when there is a section and a restraint record, filling at most
    // 8 y and 4 z values; a false answer turns the tie marks into the note.
    if (data.hasSection && data.ties)
        tiesFit = data.ties->GetSegments(y, z, ny, nz, data.memberKind, data.tieReference, L, data.secondListEnd);

    double tieY = 0, tieZ = 0;
    int nextY = 0, nextZ = 0;
    double R = 0;
    // R is the previous segment's end. add keeps a mark only when R < d <= S, so each position
    // falls in exactly one segment and positions at 0 or beyond L are dropped. For example, with
    // segment ends 300 and 700 and faceYEnd 50, the mark at 650 goes to segment 1.
    for (size_t k = 0; k < r.segmentEnds.size(); ++k) {
        const int seg = static_cast<int>(k);
        const double S = r.segmentEnds[k];
        auto add = [&](MemberGroupMark::Kind kind, double d, const CString& text) {
            if (R < d && d <= S)
                marks.push_back({kind, seg, d, text});
        };
        auto value = [](double v) { return CString::Formatted(L"%g", v); };
        if ((design & kBuckling) && data.steel && !data.buckling.IsEmpty())
            add(MemberGroupMark::Buckling, L / 2, data.buckling);
        if (design & kFaceY) {
            if (r.faceYStart != 0)
                add(MemberGroupMark::FaceYStart, r.faceYStart, value(r.faceYStart));
            if (r.faceYEnd != 0)
                add(MemberGroupMark::FaceYEnd, L - r.faceYEnd, value(r.faceYEnd));
        }
        if (design & kFaceZ) {
            if (r.faceZStart != 0)
                add(MemberGroupMark::FaceZStart, r.faceZStart, value(r.faceZStart));
            if (r.faceZEnd != 0)
                add(MemberGroupMark::FaceZEnd, L - r.faceZEnd, value(r.faceZEnd));
        }
        if (design & kSplices) {
            if (r.spliceStart != 0)
                add(MemberGroupMark::SpliceStart, r.spliceStart, L"J:" + value(r.spliceStart));
            if (r.spliceEnd != 0)
                add(MemberGroupMark::SpliceEnd, L - r.spliceEnd, L"J:" + value(r.spliceEnd));
        }
        if ((design & kHaunches) && data.hasSection) {
            if (data.haunch[0] != 0)
                add(MemberGroupMark::HaunchStart, data.haunch[0], CString::Formatted(L"H:%g", data.haunch[0]));
            if (data.haunch[1] != 0)
                add(MemberGroupMark::HaunchEnd, L - data.haunch[1], CString::Formatted(L"H:%g", data.haunch[1]));
        }
        if ((design & kTies) && data.hasSection && data.ties) {
            // The note is pushed directly, without the range test, so every segment gets one at
            // its middle.
            if (!tiesFit) {
                marks.push_back(
                    {MemberGroupMark::TiesDoNotFit, seg, (R + S) / 2, LoadResString(kGroupTiesTooLongText)});
            } else {
                // The running positions tieY and tieZ and the list indexes nextY and nextZ outlive
                // each segment, so a spacing list continues across segments. The loop stops at the
                // end of the list, at a zero spacing or past this segment's end, where it resumes
                // in the next segment. Non-beams also stop past L. With y spacings 200, 200, 200
                // and segment ends 300 and 700, segment 0 gets 200 and segment 1 gets 400 and 600.
                auto advance = [&](const double* spacing, int n, int& next, double& at, MemberGroupMark::Kind kind) {
                    while (next < n && spacing[next] != 0 && at + spacing[next] <= S &&
                           (data.beam || at + spacing[next] <= L)) {
                        at += spacing[next++];
                        marks.push_back({kind, seg, at, CString()});
                    }
                };
                advance(y, ny, nextY, tieY, MemberGroupMark::TieY);
                // Beams use the y list alone.
                if (!data.beam)
                    advance(z, nz, nextZ, tieZ, MemberGroupMark::TieZ);
            }
        }
        R = S;
    }
    return marks;
}

void DrawMemberGroupMarks(DrawingContext& ctx, const LOGFONT& font, const MemberGroupRoute& r,
                          const std::vector<MemberGroupMark>& marks, bool beam, const std::vector<CPoint>& points,
                          const std::vector<double>& turns)
{
    CDC& dc = ctx.DC();
    // Fewer points than segment ends plus one cut the drawing short, without reading past the end
    // of points.
    for (size_t k = 0; k < r.segmentEnds.size() && k + 1 < points.size(); ++k) {
        const CPoint a = points[k], b = points[k + 1];
        const double R = k == 0 ? 0.0 : r.segmentEnds[k - 1], S = r.segmentEnds[k];
        CFont turned;
        // The font is rebuilt for each segment so the text runs along it, and it is deselected at
        // the end of the iteration.
        MakeDrawingFont(ctx, font, turned, TextEscapementAlong(a, b));
        ScopedSelect<CFont> selectFont(dc, &turned);
        const double turn = k < turns.size() ? turns[k] : 0.0;
        for (const MemberGroupMark& mk : marks) {
            if (mk.segment != static_cast<int>(k))
                continue;
            // A segment of zero length puts all its marks at its first point.
            const double t = S > R ? (mk.distance - R) / (S - R) : 0;
            const CPoint p(a.x + TruncToDevice(t * (b.x - a.x)), a.y + TruncToDevice(t * (b.y - a.y)));
            if (mk.kind == MemberGroupMark::TieY || mk.kind == MemberGroupMark::TieZ) {
                const bool z = mk.kind == MemberGroupMark::TieZ;
                if (beam) {
                    DrawRotatedSquareMark(ctx, turn, p.x, p.y);
                } else {
                    // On non-beams the z marks are filled grey and turned a quarter turn further,
                    // while the y marks are hollow; beams draw with whatever brush is selected.
                    ScopedStock brush(dc, z ? GRAY_BRUSH : HOLLOW_BRUSH);
                    DrawRotatedSquareMark(ctx, turn + (z ? kDrawingPi / 2 : 0.0), p.x, p.y);
                }
            } else {
                DrawLabelVisible(ctx, GroupMarkAlignment(mk.kind), mk.text, p.x, p.y);
            }
        }
    }
}

void DrawMemberGroupMarksDxf(CDxfFile& dxf, const MemberGroupRoute& r, const std::vector<MemberGroupMark>& marks,
                             bool beam, const std::vector<DxfPoint>& points, const std::vector<double>& turns)
{
    for (size_t k = 0; k < r.segmentEnds.size() && k + 1 < points.size(); ++k) {
        const DxfPoint a = points[k], b = points[k + 1];
        const double R = k == 0 ? 0.0 : r.segmentEnds[k - 1], S = r.segmentEnds[k];
        // Text rotation in degrees: 90 for a vertical segment, 0 for a horizontal one, otherwise
        // the arctangent of the slope, converted with 180 / units::kPi14.
        dxf.SetTextRotation(a.x == b.x   ? 90
                            : a.y == b.y ? 0
                                         : std::atan((b.y - a.y) / (b.x - a.x)) * 180 / units::kPi14);
        const double turn = k < turns.size() ? turns[k] : 0.0;
        // Tie marks switch the colour to 6, so the writer's colour is saved here and restored
        // after each segment.
        const int colour = dxf.GetColor();
        for (const MemberGroupMark& mk : marks) {
            if (mk.segment != static_cast<int>(k))
                continue;
            const double t = S > R ? (mk.distance - R) / (S - R) : 0;
            const DxfPoint p{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), 0};
            if (mk.kind == MemberGroupMark::TieY || mk.kind == MemberGroupMark::TieZ) {
                const bool z = mk.kind == MemberGroupMark::TieZ;
                dxf.SetLayer(z ? dxflayer::yokoy : dxflayer::yokox);
                dxf.SetColor(6);
                dxf.DrawRotatedSquare(p.x, p.y, 135, turn + (z && !beam ? units::kPi14 / 2 : 0.0));
            } else {
                int h, v;
                GroupMarkCodes(mk.kind, h, v);
                // Layer -1 puts the note on the current layer.
                const int layer = mk.kind == MemberGroupMark::TiesDoNotFit ? -1 : dxflayer::design_t;
                dxf.DrawText(mk.text, h, v, layer, 2, p);
            }
        }
        dxf.SetColor(colour);
    }
}
