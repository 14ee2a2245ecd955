// The values of the options sheet and of the page setup of both programs, as
// their dialogs show them, and what both documents do alike when the user
// confirms them. A document that uses ReadOptionValues and StoreOptionValues has the fields of
// the names used below (fonts, files, calculation and unit lists, report
// and screen settings); one that uses the page setup steps has
// GetPageSetup/SetPageSetup over PageSetupValues.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "framework/base/Types.h"
#include "framework/gdi/GdiTypes.h"
#include "zuv_common/document/DocumentEdit.h"
#include "zuv_common/document/DocumentObserver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

// ---- the options sheet ("オプション") ----

// The four pages' values. Lists are in the order of the sheet's rows.
struct OptionValues {
    // "基本設定": pens (style, width in 0.1 pt, colour), fonts with their
    // colours, grid increments (cm, one per axis of the program), the mark
    // of selected nodes (0.1 mm) and whether these become the defaults of
    // the next start.
    std::vector<LOGPEN> pens;
    std::vector<LOGFONT> fonts;
    std::vector<COLORREF> fontColours;
    std::vector<int> gridDiv;
    int nodeSize = 20;
    int setDefault = 0;
    // "ファイル等"
    int backup = 0;
    int repOut = 0; // 0 HTML, 1 text
    int secOut = 0;
    CString reportEditor, sectionEditor;
    int undoCount = 15;
    // "計算"
    int shear = 0; // 0 considered, 1 with the section area, 2 ignored
    int unit = 0;  // 0 tf, 1 kN
    int selfWeight = 0;
    int nodeWeight = 0; // the three-dimensional program only
    int wallMoment = 0;
    int dispLimit = 1000;       // cm
    double rotationLimit = 0.5; // rad
    // "出力と画面"
    int reportLines = 65;
    int firstPage = 1;
    int focusStress = 0;
    int noPageBreak = 0;
    int light = 60; // the three-dimensional program only
    COLORREF renderColours[5] = {};
    double fontSize = 10, fontSize1 = 10; // points
    int colWidth = 100;
    int htmlLine = 90;
    int htmlFont = 90;
};

// A font size in tenths of a point as the sheet shows it: whole half points
// below (97 shows 9.5), and the shown size stored back (9.7 becomes 95).
inline double ShownFontSize(int tenths) { return (tenths / 5) * 0.5; }
inline int StoredFontSize(double points) { return static_cast<int>(points * 2) * 5; }

// The longest editor path kept.
inline constexpr int kMaxEditorPath = 259;

// Both font sizes, when either changed (tenths of a point).
using ApplyFontsCallback = std::function<void(int fontSize, int fontSize1)>;

// The values both documents keep alike, copied into the sheet's form.
template <class Doc>
void ReadOptionValues(const Doc& doc, OptionValues& v)
{
    v.fonts.assign(std::begin(doc.m_Font), std::end(doc.m_Font));
    v.fontColours.assign(std::begin(doc.m_FontColor), std::end(doc.m_FontColor));
    v.nodeSize = doc.m_nNodeSize;
    v.backup = doc.m_bBackup ? 1 : 0;
    v.repOut = doc.m_nRepOut;
    v.secOut = doc.m_nSecOut;
    v.reportEditor = doc.m_strReportEditor;
    v.sectionEditor = doc.m_strSectionEditor;
    v.undoCount = doc.m_nUndoCount;
    v.shear = doc.m_CalcOption[0];
    v.selfWeight = doc.m_CalcOption[1];
    v.wallMoment = doc.m_CalcOption[4] ? 1 : 0;
    v.dispLimit = doc.m_CalcOption[7];
    v.rotationLimit = doc.m_CalcOption[8] / 1000.0;
    v.unit = doc.m_Unit[0];
    v.reportLines = doc.m_nReportLines;
    v.firstPage = doc.m_nReportFirstPage;
    v.focusStress = doc.m_bReportFocusStress ? 1 : 0;
    v.noPageBreak = doc.m_bReportNoBreak ? 1 : 0;
    std::copy(std::begin(doc.m_GlColor), std::end(doc.m_GlColor), v.renderColours);
    v.fontSize = ShownFontSize(doc.m_SysFontSize[0]);
    v.fontSize1 = ShownFontSize(doc.m_SysFontSize[1]);
    v.colWidth = doc.m_nGridColWidthScale;
    v.htmlLine = doc.m_nHtmlLineHeight;
    v.htmlFont = doc.m_nHtmlFontSize;
}

// Stores the values both documents keep alike inside a settings edit (no
// undo level): fonts, files, the calculation options and the unit choice
// (a changed shear deformation, self-weight load number or wall-moment
// choice discards the results; the others keep them), the report and
// screen settings; the font sizes are stored and applied only when either
// changed. The pens, grid increments and the program's own values are the
// caller's.
template <class Doc, class Edit>
void StoreOptionValues(Doc& doc, Edit& edit, const OptionValues& v, const ApplyFontsCallback& applyFonts)
{
    for (size_t i = 0; i < v.fonts.size() && i < std::size(doc.m_Font); ++i) {
        doc.m_Font[i] = v.fonts[i];
        doc.m_FontColor[i] = i < v.fontColours.size() ? v.fontColours[i] : 0;
    }
    doc.m_nNodeSize = v.nodeSize;

    doc.m_bBackup = v.backup ? TRUE : FALSE;
    doc.m_nRepOut = v.repOut;
    doc.m_nSecOut = v.secOut;
    doc.m_strReportEditor = v.reportEditor.Left(kMaxEditorPath);
    doc.m_strSectionEditor = v.sectionEditor.Left(kMaxEditorPath);
    doc.m_nUndoCount = v.undoCount;

    const int32_t wallMoment = v.wallMoment ? 1 : 0;
    if (doc.m_CalcOption[0] != v.shear || doc.m_CalcOption[1] != v.selfWeight || doc.m_CalcOption[4] != wallMoment)
        edit.DiscardResults();
    doc.m_CalcOption[0] = v.shear;
    doc.m_CalcOption[1] = v.selfWeight;
    doc.m_CalcOption[4] = wallMoment;
    doc.m_CalcOption[7] = v.dispLimit;
    doc.m_CalcOption[8] = static_cast<int32_t>(v.rotationLimit * 1000);
    doc.m_Unit[0] = v.unit;

    doc.m_nReportLines = v.reportLines;
    doc.m_nReportFirstPage = v.firstPage;
    doc.m_bReportFocusStress = v.focusStress ? TRUE : FALSE;
    doc.m_bReportNoBreak = v.noPageBreak ? TRUE : FALSE;
    std::copy(std::begin(v.renderColours), std::end(v.renderColours), doc.m_GlColor);
    doc.m_nGridColWidthScale = v.colWidth;
    doc.m_nHtmlLineHeight = v.htmlLine;
    doc.m_nHtmlFontSize = v.htmlFont;
    const int fontSize = StoredFontSize(v.fontSize);
    const int fontSize1 = StoredFontSize(v.fontSize1);
    if (fontSize != doc.m_SysFontSize[0] || fontSize1 != doc.m_SysFontSize[1]) {
        doc.m_SysFontSize[0] = fontSize;
        doc.m_SysFontSize[1] = fontSize1;
        if (applyFonts)
            applyFonts(fontSize, fontSize1);
    }
}

// ---- the page setup ("ページ設定") ----

// The page setup of a document: margins (hundredths of a millimetre), print
// options, the single-view flag, the cells across and down a page and the
// tiled-print list.
struct PageSetupValues {
    CRect margin;
    int32_t options = 0;
    BOOL displayedOnly = FALSE;
    std::array<int32_t, 2> division{};
    std::array<int32_t, 10> items{};
};

// The diagrams of tiled printing in their fixed order: frame, loads,
// displacements, axial force, shear force, moment, reactions.
inline constexpr int kPageDrawingCodes[7] = {0, 10, 20, 31, 33, 35, 50};

// The page setup as its dialog shows it.
struct PageSetupEntry {
    double margin[4] = {}; // top, left, right, bottom (mm)
    int option[6] = {};    // colour, frame lines, title, shrink, dimensions, supports
    int displayedOnly = 0;
    int across = 2, down = 2;
    int drawing[7] = {}; // kPageDrawingCodes
    bool printerSetup = true; // no print preview is open
};

// How a program keeps the print options: the flag bit of each check, and
// whether the list ends at its first free entry when it is shown.
struct PageSetupForm {
    int optionBits[6] = {};
    bool listEndsAtFree = true;
};

// The dialog's form of the document's values.
PageSetupEntry PageSetupEntryOf(const PageSetupValues& values, const PageSetupForm& form);
// The values after OK: margins truncated to hundredths of a millimetre,
// each option bit from its check (other bits kept), the list rebuilt in the
// fixed order with free entries (-1) after it.
PageSetupValues PageSetupValuesOf(const PageSetupEntry& entry, PageSetupValues values, const PageSetupForm& form);


// The page setup dialog run on the entry; false when it was cancelled.
using PageSetupQuestion = std::function<bool(PageSetupEntry& entry)>;

// The page setup command of both programs. The dialog offers the printer
// setup only while no preview is open; on OK the values are stored outside
// the undo history (the results and the undo and redo steps are kept), the
// document is marked modified, every view is updated, and a print job or
// preview that runs takes its pages anew (a preview shows them at once).
// Cancel changes nothing. True on OK.
template <class Doc>
bool ChangePageSetup(Doc& doc, const PageSetupQuestion& ask, bool previewOpen, const PageSetupForm& form)
{
    const PageSetupValues before = doc.GetPageSetup();
    PageSetupEntry entry = PageSetupEntryOf(before, form);
    entry.printerSetup = !previewOpen;
    if (!ask || !ask(entry))
        return false;

    BasicSettingsEdit<Doc> edit(doc);
    doc.SetPageSetup(PageSetupValuesOf(entry, before, form));
    edit.Refresh(kRefreshAllViews);
    edit.Commit();
    doc.NotifyAll(&DocumentObserver::OnPrintSettingsChanged);
    return true;
}
