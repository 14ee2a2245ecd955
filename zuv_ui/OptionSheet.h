// The options sheet ("オプション", F4) of both programs: four pages over one
// OptionValues ("基本設定": pens, fonts, grid increments, the mark of
// selected nodes; "ファイル等": backup, report formats, editor programs,
// undo depth; "計算": shear deformation, units, self-weight load, wall
// option, instability limits; "出力と画面": report paging, output options,
// render colours, font sizes, grid column width, HTML layout). The pages
// only hold values; the sheet has no Apply button and starts on the page it
// was last closed on with OK in the run. Each program registers its page
// templates and the numbers of their controls (OptionSheetIds); a control
// numbered 0 is not on that program's page.
#pragma once

#include "framework/ui/PropertySheet.h"
#include "zuv_common/document/OptionValues.h"

#include <vector>

namespace zuvui {

struct OptionSheetIds {
    UINT pages[4] = {};
    // "基本設定": one row per pen (style combo, width field and colour
    // swatch numbered from the first of each), the default of each row (a
    // string "width,style,colour"), the combo's line styles; the font list
    // with its names; the grid increment fields (one per axis); the node
    // mark with its spin; "初期値に戻す。" of the pens and of the fonts; the
    // check for the next start.
    UINT penStyle = 0, penWidth = 0, penColor = 0;
    std::vector<unsigned> penDefaults;
    std::vector<CString> penStyles;
    UINT fontList = 0;
    std::vector<CString> fontNames;
    std::vector<UINT> gridDiv;
    UINT nodeSize = 0, nodeSizeSpin = 0;
    UINT penDefaultsButton = 0, fontDefaultsButton = 0;
    UINT setDefault = 0;
    // "ファイル等"
    UINT backup = 0, reportHtml = 0, sectionHtml = 0;
    UINT reportEditor = 0, sectionEditor = 0, browseReport = 0, browseSection = 0;
    UINT undoCount = 0, undoSpin = 0;
    // "計算"
    UINT shearNormal = 0, unitSystem = 0, selfWeight = 0, selfWeightSpin = 0;
    UINT nodeWeight = 0, nodeWeightSpin = 0;
    UINT wallMoment = 0, dispLimit = 0, rotationLimit = 0;
    // "出力と画面"
    UINT reportLines = 0, reportLinesSpin = 0, firstPage = 0, firstPageSpin = 0;
    UINT focusStress = 0, noPageBreak = 0, light = 0;
    UINT renderColours[5] = {};
    UINT renderDefaults = 0;
    UINT fontSize = 0, fontSize1 = 0, colWidth = 0, htmlLine = 0, htmlFont = 0;

    int PenRows() const { return static_cast<int>(penDefaults.size()); }
};

// Keeps the program's numbers for the sheet (its templates are registered
// by the program).
void RegisterOptionSheet(const OptionSheetIds& ids);
const OptionSheetIds& OptionSheetIdsInUse();

// The default render colour n (0 to 4) of the option strings.
COLORREF DefaultRenderColour(int n);

} // namespace zuvui

// Pens, fonts, background grid and node mark.
class COptionPage1 : public CPropertyPage {
public:
    explicit COptionPage1(OptionValues& values);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnApply() override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void ShowPens();
    void ChoosePenColour(int row);
    void ChooseFont();
    void PenDefaults();
    void FontDefaults();
    OptionValues& m_v;
};

// Files and editors.
class COptionPage2 : public CPropertyPage {
public:
    explicit COptionPage2(OptionValues& values);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void Browse(UINT editId);
    OptionValues& m_v;
};

// Calculation.
class COptionPage3 : public CPropertyPage {
public:
    explicit COptionPage3(OptionValues& values);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    OptionValues& m_v;
};

// Output and screen.
class COptionPage4 : public CPropertyPage {
public:
    explicit COptionPage4(OptionValues& values);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void ShowColours();
    void Defaults();
    OptionValues& m_v;
};

class COptionSheet : public CPropertySheet {
public:
    // Starts on the page it was last closed on with OK in this run.
    explicit COptionSheet(CWnd* parent = nullptr);

    // What the pages show and, after OK, what they hold.
    OptionValues m_values;
    COptionPage1 m_page1{m_values};
    COptionPage2 m_page2{m_values};
    COptionPage3 m_page3{m_values};
    COptionPage4 m_page4{m_values};
};

// Runs the sheet on the values: true after OK with the values as confirmed,
// false after Cancel with the values as they were.
bool AskOptionValues(OptionValues& values, CWnd* parent);
