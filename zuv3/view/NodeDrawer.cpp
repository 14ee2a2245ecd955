#include "zuv3/view/NodeDrawer.h"
#include "zuv3/view/MembDrawer.h"

#include "zuv3/model/Node.h"
#include "zuv3/view/DrawContext.h"
#include "zuv_common/records/DisplayMode.h"
#include "zuv_view/DrawPrimitives.h"

namespace {

// Print option bit 5: supports in every printed drawing.
constexpr int32_t kSupportsInPrint = 1 << 5;
constexpr int kNodeNumberFont = 0;

} // namespace

SupportSymbol GetSupportSymbol(int restraint)
{
    switch (restraint & ~CNode::kUpliftMask) {
    case 0: return SupportSymbol::None;
    case 4: return SupportSymbol::Roller;
    case 7: return SupportSymbol::Pin;
    case 63: return SupportSymbol::Fixed;
    default: return SupportSymbol::Code;
    }
}

CString SupportCodeText(int restraint)
{
    CString code;
    for (int bit = 0; bit < 6; ++bit)
        code += (restraint >> bit) & 1 ? L'x' : L'o';
    return code;
}

CString SkewAngleText(const CNode& node)
{
    if (!node.IsSkewSupport())
        return CString();
    static const wchar_t* const kFormats[3] = {L"rx=%g ", L"ry=%g ", L"rz=%g"};
    CString text;
    for (int k = 0; k < 3; ++k)
        if (node.m_nSkew[k] != 0)
            text.AppendFormat(kFormats[k], node.m_nSkew[k] / 100.0);
    text.TrimRight(L' ');
    return text;
}

void NodeDrawer::Draw(const CNode& node)
{
    const CPoint p = node.m_ptScreen;
    if (!node.IsDisplayed() || !m_ctx.InVisible(p))
        return;
    const int x = p.x, y = p.y;
    const int dpi = m_ctx.DpiX();
    const double d = dpi / 96.0;
    auto D = [d](double k) { return static_cast<int>(k * d); };
    CZUV3Doc& doc = m_ctx.Doc();

    if (node.IsSelected() && !m_ctx.IsPrinting())
        DrawNodeMarker(m_ctx, doc.m_nNodeSize / 2 * dpi / 254, x, y);
    else
        DrawSquareMark(m_ctx, x, y, 3 * dpi / 254);

    const int frame = m_ctx.View().m_nGroup[CViewPos::FrameGroup];
    const bool frameOn = (frame & membbit::kFrameOn) != 0;
    if (frameOn && (frame & framebit::kNodeNumbers))
        DrawNumberLabel(m_ctx, node.m_nNumber, x, y);

    const bool printedSupports = m_ctx.IsPrinting() && (doc.m_nPageOptions & kSupportsInPrint);
    if (!(frameOn || printedSupports) || !(frame & framebit::kSupports) || node.m_nRestraint == 0)
        return;
    CDC& dc = m_ctx.DC();
    ScopedStock hollow(dc, HOLLOW_BRUSH);
    const int t = m_ctx.DocumentFontHeight(kNodeNumberFont);
    switch (GetSupportSymbol(node.m_nRestraint)) {
    case SupportSymbol::Roller: DrawRollerSupport(m_ctx, x, y); break;
    case SupportSymbol::Pin: DrawPinSupport(m_ctx, x, y); break;
    case SupportSymbol::Fixed: DrawFixedSupport(m_ctx, x, y); break;
    case SupportSymbol::Code:
        DrawSquareMark(m_ctx, x, y, D(4));
        DrawLabelVisible(m_ctx, TA_CENTER | TA_TOP, SupportCodeText(node.m_nRestraint), x, y + t);
        break;
    case SupportSymbol::None: break;
    }
    const CString skew = SkewAngleText(node);
    if (!skew.IsEmpty())
        DrawLabelVisible(m_ctx, TA_CENTER | TA_TOP, skew, x, y + 2 * t);
}
