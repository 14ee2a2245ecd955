#include "zuv3/view/ModelLayers.h"

#include "zuv3/loads/Comb.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Label.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv3/view/CombDrawer.h"
#include "zuv3/view/DrawContext.h"
#include "zuv3/view/GLoadDrawer.h"
#include "zuv3/view/GroupDrawer.h"
#include "zuv3/view/LabelDrawer.h"
#include "zuv3/view/MLoadDrawer.h"
#include "zuv3/view/MembDrawer.h"
#include "zuv3/view/NDispDrawer.h"
#include "zuv3/view/NLoadDrawer.h"
#include "zuv3/view/NodeDrawer.h"
#include "zuv3/view/SLoadDrawer.h"
#include "zuv3/view/SlabDrawer.h"
#include "zuv3/view/SprgDrawer.h"
#include "zuv3/view/TLoadDrawer.h"
#include "zuv3/view/WallDrawer.h"
#include "zuv3/view/ZUVDrawer.h"
#include "zuv_common/records/DisplayMode.h"

#include <memory>

namespace {

// Frame display bits (group 1).
constexpr int kDimY = 1 << 10, kDimZ = 1 << 14;
constexpr int kFloorNames = 1 << 15;
// Load display bits (group 2).
constexpr int kFloorValues = 1 << 4, kFloorLines = 1 << 5, kBeamWeights = 1 << 7;
// Print option bit 4: dimension lines in every printed drawing.
constexpr int32_t kDimensionsInPrint = 1 << 4;
constexpr int kDimensionFont = 7;

// A layer's pen, font and text colour of the document's settings, and
// optionally a stock brush and a text alignment, for its scope.
class Layer {
public:
    Layer(DrawContext& ctx, int pen, int font, int colour, int stockBrush = -1, int align = -1)
        : m_dc(ctx.DC()),
          m_pen(pen >= 0 ? std::make_unique<ScopedSelect<CPen>>(m_dc, &ctx.DocumentPen(pen)) : nullptr),
          m_font(font >= 0 ? std::make_unique<ScopedSelect<CFont>>(m_dc, &ctx.DocumentFont(font)) : nullptr),
          m_colour(colour >= 0 ? std::make_unique<ScopedTextColour>(m_dc, ctx.DocumentTextColour(colour)) : nullptr),
          m_brush(stockBrush >= 0 ? std::make_unique<ScopedStock>(m_dc, stockBrush) : nullptr),
          m_align(align >= 0 ? std::make_unique<ScopedTextAlign>(m_dc, static_cast<UINT>(align)) : nullptr)
    {
    }
    ~Layer()
    {
        // Given back in the reverse order of selection.
        m_align.reset();
        m_brush.reset();
        m_colour.reset();
        m_font.reset();
        m_pen.reset();
    }

private:
    CDC& m_dc;
    std::unique_ptr<ScopedSelect<CPen>> m_pen;
    std::unique_ptr<ScopedSelect<CFont>> m_font;
    std::unique_ptr<ScopedTextColour> m_colour;
    std::unique_ptr<ScopedStock> m_brush;
    std::unique_ptr<ScopedTextAlign> m_align;
};

} // namespace

CComb* ValidateOutputLoad(DrawContext& ctx) { return ValidateOutputLoad(ctx.Doc()); }

CComb* ValidateOutputLoad(CZUV3Doc& doc)
{
    const int index = doc.m_ViewPos.m_nOutputLoad;
    if (index == -1)
        return nullptr;
    CComb* comb = doc.GetComb(index);
    if (!comb) {
        doc.m_ViewPos.m_nOutputLoad = -1;
        doc.RefreshOutputLoadTree(-1);
    }
    return comb;
}

bool GetLoadFactor(const CComb* comb, int loadCase, double& factor)
{
    return ShownLoadFactor(comb, loadCase, factor);
}

void DrawModel(DrawContext& ctx)
{
    CZUV3Doc& doc = ctx.Doc();
    CDC& dc = ctx.DC();
    const CViewPos& view = doc.m_ViewPos;
    const CComb* comb = ValidateOutputLoad(ctx);
    ScopedBackground transparent(dc, TRANSPARENT, dc.GetBkColor());
    const int frame = view.m_nGroup[CViewPos::FrameGroup];
    const int loads = view.m_nGroup[CViewPos::LoadGroup];
    const bool frameOn = view.IsGroupActive(CViewPos::FrameGroup);
    const bool loadsOn = view.IsGroupActive(CViewPos::LoadGroup);
    const bool results = comb && doc.m_bResults;

    if (results && view.IsGroupActive(CViewPos::DispGroup)) {
        Layer layer(ctx, 8, 8, 8);
        CombDrawer(ctx).DrawDisp(*comb);
    }
    if (results && view.IsGroupActive(CViewPos::StressGroup)) {
        Layer layer(ctx, 7, 9, 9);
        CombDrawer drawer(ctx);
        drawer.DrawMembStrs(*comb);
        drawer.DrawWallStrs(*comb);
    }
    if (results && view.IsGroupActive(CViewPos::ReactionGroup)) {
        Layer layer(ctx, 4, 10, 10);
        CombDrawer(ctx).DrawReactions(*comb);
    }
    if (loadsOn) {
        double f;
        if (doc.m_ZUV.m_nSLoad > 0) {
            Layer layer(ctx, 5, 4, 4);
            SLoadDrawer drawer(ctx);
            doc.ForEachRecord<CSLoad>([&](CSLoad& l, int) {
                if (GetLoadFactor(comb, l.m_nLoadCase, f))
                    drawer.Draw(l, (loads & kFloorValues) != 0, (loads & kFloorLines) != 0, f);
            });
        }
        if (doc.m_ZUV.m_nSlab > 0) {
            SlabDrawer drawer(ctx);
            {
                Layer layer(ctx, 5, 4, 4);
                doc.ForEachRecord<CSlab>([&](CSlab& s, int) {
                    if (GetLoadFactor(comb, s.m_nLoadCase, f))
                        drawer.Draw(s, (loads & kFloorValues) != 0, (loads & kFloorLines) != 0, f);
                });
            }
            Layer layer(ctx, 12, 4, 4);
            doc.ForEachRecord<CSlab>([&](CSlab& s, int) {
                if (GetLoadFactor(comb, s.m_nLoadCase, f))
                    drawer.DrawSecondaryBeams(s, f, (loads & kBeamWeights) != 0);
            });
        }
        {
            Layer layer(ctx, 4, 4, 4);
            NLoadDrawer nloads(ctx);
            doc.ForEachRecord<CNLoad>([&](CNLoad& l, int) {
                if (GetLoadFactor(comb, l.m_nLoadCase, f))
                    nloads.Draw(l, f);
            });
            MLoadDrawer mloads(ctx);
            doc.ForEachRecord<CMLoad>([&](CMLoad& l, int) {
                if (GetLoadFactor(comb, l.m_nLoadCase, f))
                    mloads.Draw(l, f);
            });
            TLoadDrawer tloads(ctx);
            doc.ForEachRecord<CTLoad>([&](CTLoad& l, int) {
                if (GetLoadFactor(comb, l.m_nLoadCase, f))
                    tloads.Draw(l, f);
            });
            NDispDrawer ndisps(ctx);
            doc.ForEachRecord<CNDisp>([&](CNDisp& d, int) {
                if (GetLoadFactor(comb, d.m_nLoadNo, f))
                    ndisps.Draw(d, f);
            });
            GLoadDrawer gloads(ctx);
            doc.ForEachRecord<CGLoad>([&](CGLoad& l, int) {
                if (GetLoadFactor(comb, l.m_nLoadCase, f))
                    gloads.Draw(l, f);
            });
        }
        const bool selfWeight = GetLoadFactor(comb, doc.SelfWeightLoadNo(), f);
        if (selfWeight && (loads & loadbit::kMemberWeights)) {
            Layer layer(ctx, 4, 4, 4);
            MembDrawer members(ctx);
            doc.ForEachRecord<CMemb>([&](CMemb& m, int) {
                if (m.m_dWeightPerLength != 0)
                    members.DrawWeightLabel(m, f);
            });
        }
        if (selfWeight && (loads & loadbit::kWallWeights)) {
            Layer layer(ctx, 4, 4, 4);
            WallDrawer walls(ctx);
            doc.ForEachRecord<CWall>([&](CWall& w, int) {
                if (w.m_dWeightPerArea != 0)
                    walls.DrawWeightLabel(w, f);
            });
        }
    }
    if (frameOn) {
        if (doc.m_ZUV.m_nSprg > 0) {
            Layer layer(ctx, 6, 3, 3);
            SprgDrawer springs(ctx);
            doc.ForEachRecord<CSprg>([&](CSprg& s, int) { springs.Draw(s); });
        }
        if ((frame & framebit::kGroups) && doc.m_ZUV.m_nGroup > 0) {
            Layer layer(ctx, 0, 6, 6, NULL_BRUSH);
            GroupDrawer groups(ctx);
            doc.ForEachRecord<CGroup>([&](CGroup& g, int) { groups.Draw(g); });
        }
        if ((frame & kFloorNames) && (doc.m_ZUV.m_nSLoad > 0 || doc.m_ZUV.m_nSlab > 0)) {
            Layer layer(ctx, -1, 5, 5, -1, TA_CENTER | TA_BOTTOM);
            SLoadDrawer floorLoads(ctx);
            doc.ForEachRecord<CSLoad>([&](CSLoad& l, int) { floorLoads.DrawName(l); });
            SlabDrawer framings(ctx);
            doc.ForEachRecord<CSlab>([&](CSlab& s, int) { framings.DrawName(s); });
        }
    }
    const bool dimensionsInPrint = ctx.IsPrinting() && (doc.m_nPageOptions & kDimensionsInPrint);
    if (doc.m_ZUV.m_nNode > 0 && (frameOn || dimensionsInPrint)) {
        Layer layer(ctx, 9, -1, 7, BLACK_BRUSH);
        ZUVDrawer header(ctx);
        const LOGFONT font = doc.m_Font[kDimensionFont];
        if (frame & framebit::kDimensionX)
            header.DrawGridLinesX(font);
        if (frame & kDimY)
            header.DrawGridLinesY(font);
        if (frame & kDimZ)
            header.DrawGridLinesZ(font);
    }
    if (doc.m_ZUV.m_nWall > 0) {
        Layer layer(ctx, 3, 2, 4);
        WallDrawer walls(ctx);
        doc.ForEachRecord<CWall>([&](CWall& w, int) { walls.Draw(w); });
    }
    if (doc.m_ZUV.m_nMemb > 0) {
        Layer layer(ctx, 1, 1, 1);
        const bool design = view.IsGroupActive(CViewPos::DesignGroup);
        MembDrawer members(ctx);
        doc.ForEachRecord<CMemb>([&](CMemb& m, int) {
            members.Draw(m);
            if (design)
                members.DrawInfo(m);
        });
        if (design)
            ZUVDrawer(ctx).DrawFrame();
    }
    if (doc.m_ZUV.m_nNode > 0) {
        Layer layer(ctx, 0, 0, 0, BLACK_BRUSH, TA_BOTTOM);
        NodeDrawer nodes(ctx);
        doc.ForEachRecord<CNode>([&](CNode& n, int) { nodes.Draw(n); });
    }
    DrawLabels(ctx);
}

void DrawLabels(DrawContext& ctx)
{
    LabelDrawer labels(ctx);
    for (CLabel* label : ctx.Doc().m_LabelArray) {
        if (!label)
            continue;
        if (label->m_bFit) {
            labels.Draw(*label, true);
            label->m_bFit = false;
        }
        labels.Draw(*label, false);
    }
}
