#include "zuv3/view/LabelCommands.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Label.h"
#include "zuv3/model/Sect.h"
#include "zuv3/resources/strings/ViewCommandsIds.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"

std::vector<int> SelectedLabels(const CZUV3Doc& doc) { return label_commands::SelectedLabels(doc); }

bool HasSelectedLabel(const CZUV3Doc& doc) { return !SelectedLabels(doc).empty(); }

bool AlignSelectedLabels(CZUV3Doc& doc, LabelEdge edge, CRect& invalid)
{
    return label_commands::AlignSelectedLabels(doc, edge, invalid);
}

bool SizeSelectedLabelsAlike(CZUV3Doc& doc, CRect& invalid)
{
    return label_commands::SizeSelectedLabelsAlike(doc, invalid);
}

bool MinimizeSelectedLabels(CZUV3Doc& doc) { return label_commands::MinimizeSelectedLabels(doc); }

bool CopySelectedLabels(CZUV3Doc& doc) { return label_commands::CopySelectedLabels(doc); }

bool SetSelectedLabelsFont(CZUV3Doc& doc, const LOGFONT& font, COLORREF colour)
{
    return label_commands::SetSelectedLabelsFont(doc, font, colour);
}

CString DisplacementLegendText() { return LoadResString(strid::kDispLegend); }

CString StressLegendText()
{
    return CString::Formatted(LoadResString(strid::kStressLegend), GetUnitLabel(UnitSystem::Moment),
                              GetUnitLabel(UnitSystem::Force), GetUnitLabel(UnitSystem::Force));
}

CString ReactionLegendText()
{
    const CString f = GetUnitLabel(UnitSystem::Force), m = GetUnitLabel(UnitSystem::Moment);
    return CString::Formatted(LoadResString(strid::kReactionLegend), f, f, f, m, m, m);
}

bool SectionListText(CZUV3Doc& doc, CString& text)
{
    return label_commands::SectionListText<CSect, CMate>(doc, text);
}

int DiagramScaleLarger(int scale) { return scale < 300 ? scale + 5 : scale; }
int DiagramScaleSmaller(int scale) { return scale > 5 ? scale - 5 : scale; }
