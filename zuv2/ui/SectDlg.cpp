#include "zuv2/ui/SectDlg.h"

#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Sect.h"
#include "zuv_ui/CataloguePicker.h"
#include "zuv_ui/MateDlg.h"
#include "zuv_ui/SectDlg.h"
#include "zuv_ui/SectionDlg.h"

namespace zuv2 {

using namespace sectdlg;

namespace {

// The characters of the design text's shape column and the largest cover
// its four characters ("%4.1f") hold.
constexpr int kDesignShapeColumns = 26;
constexpr double kDesignCoverLimit = 99.9;

// In the section's property order: A, Asz, Iy typed; Zy, i, 89000 Af/h,
// eta for the stress file. Catalogue fields as listed and turned: a turned
// shape takes the weak-axis Iy, Zy and Asz and has no 89000 value or eta.
const UINT* const kProp = kSectPropertyControls;
const zuvui::SectDlgProperty kPlaneSectProperties[7] = {
    {kProp[0], L"A", nullptr, 9, 9},         {kProp[1], L"Asz", L"(cm2)", 18, 19},
    {kProp[2], L"Iy", L"(cm4)", 10, 11},     {kProp[3], L"Zy", L"(cm3)", 16, 17},
    {kProp[4], L"i", L"(cm)", 15, 15},       {kProp[5], L"89000", L"h／Ａｆ (cm)", 23, -1},
    {kProp[6], L"η", nullptr, 20, -1},
};

} // namespace

void RegisterPlaneSectionDialogs()
{
    zuvui::RegisterMateDlg({IDD_MATE, IDC_MATE_NAME, kMateKindControls, IDC_MATE_STRENGTH, IDC_MATE_YOUNG,
                            IDC_MATE_SHEAR, IDC_MATE_THERMAL, IDC_MATE_WEIGHT,
                            {IDC_MATE_YOUNG_UNIT, IDC_MATE_SHEAR_UNIT, IDC_MATE_WEIGHT_UNIT}, IDC_MATE_RECOMPUTE,
                            IDC_MATE_CATALOGUE});
    zuvui::RegisterCataloguePickers({IDD_MATEPICK, IDD_SECTPICK, IDC_PICK_FILES, IDC_PICK_ENTRIES, IDC_PICK_TURNED});
    // The direct shape keeps P1 only.
    zuvui::RegisterSectDlg({IDD_SECT, IDC_SECT_NAME, IDC_SECT_SHAPE, IDC_SECT_KIND, IDC_SECT_MATERIAL,
                            IDC_SECT_TENSION, kSectDimensionControls, IDC_SECT_DESIGNATION, IDC_SECT_PICTURE,
                            IDC_SECT_CATALOGUE, kPlaneSectProperties, 3, 1});
    // The fixed-width text never shifts: a name fits its column, the cover
    // its four characters.
    zuvui::RegisterSectionDlg({IDD_SECTION, kSectionShapeControls, kSectionPickButtons, kSectionWidthControls,
                               kSectionDepthControls, kSectionTopBarControls, kSectionBottomBarControls,
                               kSectionStirrupControls, kSectionRowLabels, IDC_SECTION_GRADE, IDC_SECTION_HAUNCH_I,
                               IDC_SECTION_HAUNCH_J, IDC_SECTION_COVER, IDC_SECTION_RESTORE, IDC_SECTION_DEFAULT,
                               kDesignShapeColumns, kDesignCoverLimit});
}

BOOL EditSect(CZUV2Doc& doc, int index, CWnd* parent)
{
    return zuvui::EditSectRecord<CSect>(doc, index, CZUV2Doc::kGridSections, parent);
}

} // namespace zuv2
