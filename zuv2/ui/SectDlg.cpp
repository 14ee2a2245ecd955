#include "zuv2/ui/SectDlg.h"

#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Sect.h"
#include "zuv_ui/CataloguePicker.h"
#include "zuv_ui/MateDlg.h"
#include "zuv_ui/SectDlg.h"
#include "zuv_ui/SectionDlg.h"

#include <algorithm>
#include <iterator>

namespace zuv2 {

using namespace sectdlg;

namespace {

// The characters of the design text's shape column and the largest cover
// its four characters ("%4.1f") hold.
constexpr int kDesignShapeColumns = 26;
constexpr double kDesignCoverLimit = 99.9;

zuvui::MateDlgIds PlaneMateIds()
{
    zuvui::MateDlgIds ids;
    ids.templateId = IDD_MATE;
    ids.name = IDC_MATE_NAME;
    std::copy(std::begin(kMateKindControls), std::end(kMateKindControls), ids.kinds);
    ids.strength = IDC_MATE_STRENGTH;
    ids.young = IDC_MATE_YOUNG;
    ids.shear = IDC_MATE_SHEAR;
    ids.thermal = IDC_MATE_THERMAL;
    ids.weight = IDC_MATE_WEIGHT;
    ids.youngUnit = IDC_MATE_YOUNG_UNIT;
    ids.shearUnit = IDC_MATE_SHEAR_UNIT;
    ids.weightUnit = IDC_MATE_WEIGHT_UNIT;
    ids.recompute = IDC_MATE_RECOMPUTE;
    ids.catalogue = IDC_MATE_CATALOGUE;
    return ids;
}

zuvui::SectDlgIds PlaneSectIds()
{
    zuvui::SectDlgIds ids;
    ids.templateId = IDD_SECT;
    ids.name = IDC_SECT_NAME;
    ids.shape = IDC_SECT_SHAPE;
    ids.kind = IDC_SECT_KIND;
    ids.material = IDC_SECT_MATERIAL;
    ids.tension = IDC_SECT_TENSION;
    std::copy(std::begin(kSectDimensionControls), std::end(kSectDimensionControls), ids.dims);
    ids.designation = IDC_SECT_DESIGNATION;
    ids.picture = IDC_SECT_PICTURE;
    ids.catalogue = IDC_SECT_CATALOGUE;
    // In the section's property order: A, Asz, Iy, Zy, i, 89000 Af/h, eta.
    static const wchar_t* const labels[7] = {L"A", L"Asz", L"Iy", L"Zy", L"i", L"89000", L"η"};
    static const wchar_t* const units[7] = {nullptr, L"(cm2)", L"(cm4)", L"(cm3)", L"(cm)", L"h／Ａｆ (cm)", nullptr};
    // Catalogue fields as listed and turned: a turned shape takes the
    // weak-axis Iy, Zy and Asz and has no 89000 value or eta.
    static constexpr int slots[2][7] = {{9, 18, 10, 16, 15, 23, 20}, {9, 19, 11, 17, 15, -1, -1}};
    ids.propertyCount = 7;
    ids.directCount = 3;
    for (int i = 0; i < 7; ++i) {
        ids.props[i] = kSectPropertyControls[i];
        ids.labels[i] = labels[i];
        ids.units[i] = units[i];
        ids.slots[0][i] = slots[0][i];
        ids.slots[1][i] = slots[1][i];
    }
    ids.directDimensions = 1;
    return ids;
}

zuvui::SectionDlgIds PlaneSectionIds()
{
    zuvui::SectionDlgIds ids;
    ids.templateId = IDD_SECTION;
    for (int k = 0; k < 3; ++k) {
        ids.shapes[k] = kSectionShapeControls[k];
        ids.pick[k] = kSectionPickButtons[k];
        ids.widths[k] = kSectionWidthControls[k];
        ids.depths[k] = kSectionDepthControls[k];
        ids.topBars[k] = kSectionTopBarControls[k];
        ids.bottomBars[k] = kSectionBottomBarControls[k];
        ids.stirrups[k] = kSectionStirrupControls[k];
    }
    std::copy(std::begin(kSectionRowLabels), std::end(kSectionRowLabels), ids.rowLabels);
    ids.grade = IDC_SECTION_GRADE;
    ids.haunchI = IDC_SECTION_HAUNCH_I;
    ids.haunchJ = IDC_SECTION_HAUNCH_J;
    ids.cover = IDC_SECTION_COVER;
    ids.restore = IDC_SECTION_RESTORE;
    ids.defaultText = IDC_SECTION_DEFAULT;
    // The fixed-width text never shifts: a name fits its column, the cover
    // its four characters.
    ids.shapeLength = kDesignShapeColumns;
    ids.coverLimit = kDesignCoverLimit;
    return ids;
}

} // namespace

void RegisterPlaneSectionDialogs()
{
    zuvui::RegisterMateDlg(PlaneMateIds());
    zuvui::RegisterCataloguePickers({IDD_MATEPICK, IDD_SECTPICK, IDC_PICK_FILES, IDC_PICK_ENTRIES, IDC_PICK_TURNED});
    zuvui::RegisterSectDlg(PlaneSectIds());
    zuvui::RegisterSectionDlg(PlaneSectionIds());
}

BOOL EditSect(CZUV2Doc& doc, int index, CWnd* parent)
{
    return zuvui::EditSectRecord<CSect>(doc, index, CZUV2Doc::kGridSections, parent);
}

} // namespace zuv2
