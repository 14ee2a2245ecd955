// The drawer of the detailed stress diagrams (CDetailStrs): one member's
// diagrams and value labels for one output load case with its member loads
// taken into account, through the section forces at the positions of the
// frame-diagram construction. The value labels and their places are those of
// the ordinary diagrams (StressDiagram.h).
#pragma once

#include "framework/base/Geometry.h"
#include "zuv3/loads/MLoad.h"

class CDC;
class CDetailStrs;
class CMemb;
class DrawContext;
class ModelContext;

class DetailStrsDrawer {
public:
    explicit DetailStrsDrawer(DrawContext& ctx) : m_ctx(ctx) {}

    // V: the member's end forces for the case (display units); mask: the
    // label and diagram bits; scale: the device length of the model's
    // largest value of each kind; pi, pj: the device points of the ends.
    void Draw(const CDetailStrs& detail, const MemberForceVector& V, int mask, int scale, const CMemb& memb, CPoint pi,
              CPoint pj);
    // The same steps; the caller has selected a font turned along the member.
    void DrawAlongMember(const CDetailStrs& detail, const MemberForceVector& V, int mask, int scale,
                         const CMemb& memb, CPoint pi, CPoint pj)
    {
        Draw(detail, V, mask, scale, memb, pi, pj);
    }

    // The switches of the detailed stress window, in the order of its bands:
    // the N, Qy, Qz, T, My and Mz diagrams, then the maximum value and its
    // position in the titles.
    enum Switch { kSwitchN, kSwitchQy, kSwitchQz, kSwitchT, kSwitchMy, kSwitchMz, kSwitchMaximum,
                  kSwitchPosition, kSwitchCount };
    // The window's picture: one band per diagram switched on, stacked in the
    // order N, Qy, Qz, T, My, Mz inside the rectangle, each with its title,
    // its axis and its curve through the detail's positions with the value
    // labels; the end node numbers in the top band. The detail's case gives
    // the forces (none: every curve is left out), its font the sizes.
    static void DrawDiagrams(CDC& dc, ModelContext& model, const CDetailStrs& detail, const BYTE* switches,
                             const CRect& rect);

private:
    DrawContext& m_ctx;
};
