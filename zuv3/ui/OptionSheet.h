// The options sheet ("オプション", command 32945) of ZUV3 on the shared sheet
// (zuv_ui/OptionSheet.h): its page templates and control numbers, thirteen
// pen rows and twelve fonts. EditOptions copies the document's values in,
// runs the sheet and on OK copies them back in one DocumentEdit (the
// calculation options and the unit choice as undoable values; a changed
// shear deformation, self-weight load number or wall-moment choice discards
// the results).
#pragma once

#include "zuv_ui/OptionSheet.h"

class CZUV3Doc;

namespace optionsheet {
enum : UINT {
    IDD_PAGE1 = 377,
    IDD_PAGE2 = 379,
    IDD_PAGE3 = 381,
    IDD_PAGE4 = 383,

    IDC_PEN_STYLE = 1150, // .. 1162, one per row
    IDC_PEN_WIDTH = 1365, // .. 1377
    IDC_PEN_COLOR = 1378, // .. 1390
    IDC_FONT_LIST = 1213,
    IDC_GRID_X = 1565,
    IDC_GRID_Y = 1571,
    IDC_GRID_Z = 1581,
    IDC_NODE_SIZE = 1348,
    IDC_SPIN_NODE_SIZE = 1601,
    IDC_SET_DEFAULT = 1175,
    IDC_PEN_DEFAULTS = 1043,
    IDC_FONT_DEFAULTS = 1044,

    IDC_BACKUP = 1052,
    IDC_REPORT_HTML = 1450,
    IDC_REPORT_TEXT = 1451,
    IDC_SECTION_HTML = 1452,
    IDC_SECTION_TEXT = 1701,
    IDC_REPORT_EDITOR = 1200,
    IDC_SECTION_EDITOR = 1201,
    IDC_BROWSE_REPORT = 1458,
    IDC_BROWSE_SECTION = 1459,
    IDC_UNDO_COUNT = 1532,
    IDC_SPIN_A = 1506,
    IDC_SPIN_B = 1602,

    IDC_SHEAR_NORMAL = 1350,
    IDC_SHEAR_AREA = 1351,
    IDC_SHEAR_IGNORED = 1352,
    IDC_UNIT_SYSTEM = 1546,
    IDC_SELF_WEIGHT = 1495,
    IDC_NODE_WEIGHT = 1346,
    IDC_WALL_MOMENT = 1053,
    IDC_DISP_LIMIT = 1192,
    IDC_ROTATION_LIMIT = 1190,

    IDC_REPORT_LINES = 1465,
    IDC_FIRST_PAGE = 1354,
    IDC_FOCUS_STRESS = 1058,
    IDC_NO_PAGE_BREAK = 1059,
    IDC_LIGHT = 1287,
    IDC_FONT_SIZE = 1717,
    IDC_FONT_SIZE1 = 1718,
    IDC_COL_WIDTH = 1720,
    IDC_HTML_LINE = 1724,
    IDC_HTML_FONT = 1723,
};
inline constexpr int kPenRows = 13;
inline constexpr int kFontRows = 12;
inline constexpr int kPenOfRow[kPenRows] = {0, 1, 2, 3, 4, 5, 12, 6, 7, 8, 9, 10, 11};
inline constexpr UINT kRenderColorIds[5] = {1479, 1456, 1518, 1562, 1208};

// Registers the four page templates and the numbers of their controls for
// the shared sheet.
void RegisterTemplates();
} // namespace optionsheet

// The document's values in the sheet's form (pens in the sheet's rows).
OptionValues OptionValuesOf(const CZUV3Doc& doc);

// Runs the options sheet on the document. On OK the values are stored
// (applyFonts gets both font sizes when either changed; it may be empty),
// the unit system applied again, with "set as default" the pens, fonts,
// grid increments and node size written to the profile, the document
// marked modified and every view updated; TRUE. On Cancel nothing changes.
BOOL EditOptions(CZUV3Doc& doc, CWnd* parent, const ApplyFontsCallback& applyFonts);
