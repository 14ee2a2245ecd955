#include "zuv3/view/LabelDrawer.h"

#include "zuv3/model/Label.h"
#include "zuv3/view/DrawContext.h"

namespace {
constexpr int kLabelFramePen = 10;
constexpr int kDrawingModes = 5; // display groups 1 to 5 print labels
} // namespace

CRect LabelDrawer::Draw(CLabel& label, bool measure)
{
    const CZUV3Doc& doc = m_ctx.Doc();
    LabelDrawingSettings settings;
    settings.framePen = doc.m_Pen[kLabelFramePen];
    settings.screenDpi = CSize(doc.m_ScreenDpi[0], doc.m_ScreenDpi[1]);
    if (!measure && m_ctx.IsPrinting()) {
        bool printed = false;
        for (int g = 0; g < kDrawingModes; ++g)
            printed = printed || (m_ctx.View().IsGroupActive(g) && (label.m_block.printModes & (1 << g)));
        settings.printed = printed;
    }
    return DrawTextLabel(m_ctx, label, measure, settings);
}
