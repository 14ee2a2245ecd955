// The machinery of the display settings sheets ("表示の詳細設定") of both
// programs: pages whose check boxes stand for bits of one display flag word,
// with the buttons "全て表示" and "反　転", the rows of smallest values, the
// decimals lists, and the conversions the sheets apply when they store
// (magnitudes, the negated origin, the digit string). The pages are shown in
// the sheet font: the default dialog face at 12 points.
#pragma once

#include "framework/ui/PropertySheet.h"
#include "framework/ui/Resources.h"

#include <cstdint>
#include <vector>

namespace detailsheetkit {

enum : UINT {
    IDC_SHOW_ALL = 1043,
    IDC_INVERT = 1044,
};
inline constexpr int kSheetFontPoints = 12;

// A page template in the sheet font.
DialogTemplate SheetPage(UINT id, const wchar_t* caption, CSize size, std::vector<ControlTemplate> controls);

// The magnitude of a typed integer; the most negative one has none and
// becomes the largest one. NegatedInt likewise.
int AbsoluteInt(int v);
int NegatedInt(int v);
// The decimals of character i of a digit string: its code with the top bit
// of the byte cleared, minus the code of "0" (0 when the string is shorter).
int DecimalsOf(const CString& digits, int i);
// The digit string the sheets store: the decimals of displacements,
// stresses and reactions, then six 2s.
CString DecimalsString(int disp, int stress, int reaction);
// Fills a decimals list with "0" to "9".
void FillDecimalsCombo(CDialog& page, UINT id);

} // namespace detailsheetkit

// A page whose check boxes show bits of one display flag word. A page with
// the buttons "全て表示" and "反　転" has them act on its boxes only.
class CDetailPage : public CPropertyPage {
public:
    struct BitBox {
        UINT id;
        int bit;
    };
    CDetailPage(UINT templateId, std::vector<BitBox> boxes);

    // The checks from the word, and the word from the checks: bit 0 kept,
    // the page's bits as checked, every other bit cleared.
    void FromWord(int32_t word);
    int32_t ToWord(int32_t word) const;
    const std::vector<BitBox>& Boxes() const { return m_boxes; }
    std::vector<int> m_checks;

    void DoDataExchange(CDataExchange* pDX) override;

    // Rows of a value check box, a smallest-value field and its label, from
    // the top y, for the page template.
    static void MinimumRows(std::vector<ControlTemplate>& c, const std::vector<BitBox>& boxes,
                            const wchar_t* const* texts, const UINT* minimumIds, int y);

protected:
    void DeclareCommands(CommandMap& map) override;
    void CheckAllBoxes();
    void InvertBoxes();

private:
    std::vector<BitBox> m_boxes;
};

// The frame page: the offsets of the dimension lines (0.1 mm, 30 to 600),
// each with its spin.
class CDetailFramePage : public CDetailPage {
public:
    CDetailFramePage(UINT templateId, std::vector<BitBox> boxes, std::vector<UINT> offsetIds,
                     std::vector<UINT> spinIds);
    std::vector<int> m_nDimOffset;
    // The page's bits from the word and its offsets from the settings, and
    // back: the word with the page's bits, the offsets as typed.
    void FromSettings(int32_t word, const int32_t* offsets);
    int32_t ToSettings(int32_t word, int32_t* offsets) const;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    std::vector<UINT> m_offsetIds, m_spinIds;
};

// The load page: the four arrow lengths (point load, distributed load,
// forced displacement, slab load), any integer.
class CDetailLoadPage : public CDetailPage {
public:
    CDetailLoadPage(UINT templateId, std::vector<BitBox> boxes, std::vector<UINT> scaleIds);
    int m_nScale[4] = {};
    // The same for the four lengths, stored as magnitudes.
    void FromSettings(int32_t word, const int32_t* scales);
    int32_t ToSettings(int32_t word, int32_t* scales) const;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    std::vector<UINT> m_scaleIds;
};

// A page of result values: the value boxes with their smallest values, the
// decimals list (0 to 9), and those of these fields the page has (id 0:
// none): the diagram's screen length (0 to 300), the rotation factor (0 to
// 300), the display type radios A and B, the diagram's offset (0 to 600)
// with its spin.
class CDetailResultPage : public CDetailPage {
public:
    struct Fields {
        std::vector<UINT> minimumIds;
        UINT decimals = 0;
        UINT length = 0;
        UINT rotation = 0;
        UINT typeA = 0;
        UINT offset = 0;
        UINT offsetSpin = 0;
    };
    CDetailResultPage(UINT templateId, std::vector<BitBox> boxes, Fields fields);
    std::vector<double> m_dMinimum;
    int m_nDecimals = 0;
    int m_nLength = 0;
    int m_nRotationFactor = 0;
    int m_nType = 0; // 0 type A, 1 type B
    int m_nOffset = 0;
    // The bits, the smallest values, the decimals (character digitIndex of
    // the digit string) and the display type (the word's bit typeBit, when
    // the page has the radios) from the settings; back: the word, and the
    // smallest values as magnitudes. The lengths are the program's.
    void FromSettings(int32_t word, const double* minima, const CString& digits, int digitIndex, int typeBit);
    int32_t ToSettings(int32_t word, double* minima, int typeBit) const;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    Fields m_fields;
};

// The ids of the six pages both sheets have, each program's numbering.
struct DetailSheetPages {
    UINT frameTemplate;
    std::vector<CDetailPage::BitBox> frameBoxes;
    std::vector<UINT> dimOffsets, dimSpins;
    UINT loadTemplate;
    std::vector<CDetailPage::BitBox> loadBoxes;
    std::vector<UINT> loadScales;
    UINT dispTemplate;
    std::vector<CDetailPage::BitBox> dispBoxes;
    CDetailResultPage::Fields dispFields;
    UINT stressTemplate;
    std::vector<CDetailPage::BitBox> stressBoxes;
    CDetailResultPage::Fields stressFields;
    UINT reactionTemplate;
    std::vector<CDetailPage::BitBox> reactionBoxes;
    CDetailResultPage::Fields reactionFields;
    UINT designTemplate;
    std::vector<CDetailPage::BitBox> designBoxes;
};

// Where a program's display settings keep what the six shared pages show:
// the flag words (frame, loads, displacements, stresses, reactions, design
// information), the lengths with the index of each the pages show, the
// smallest values, the digit string and the bits of the display types.
struct DetailSheetSettings {
    int32_t* groups;
    int32_t* lengths;
    int dispLength, stressLength, loadScales, dimOffsets, rotationFactor, reactionOffset;
    double* minDisp;
    double* minStress;
    double* minReact;
    CString* digits;
    int stressTypeBit, reactionTypeBit;
};

// The display settings sheet of either program: the caption of the string
// id and the six shared pages, to which the program adds its view page; no
// Apply button. It starts on the page of startPage and stores there the
// page it was closed on with OK (the program keeps it for its run).
class CDetailSheetBase : public CPropertySheet {
public:
    CDetailSheetBase(UINT captionId, const DetailSheetPages& pages, int& startPage, CWnd* parent);

    // The six pages from the settings, and back (after OK): bit 0 of every
    // word kept, the bits no page shows cleared, lengths and smallest values
    // as magnitudes where the pages say so, the digit string with six 2s.
    void FromSettings(const DetailSheetSettings& s);
    void ToSettings(const DetailSheetSettings& s) const;

    CDetailFramePage m_page1;
    CDetailLoadPage m_page2;
    CDetailResultPage m_page3;
    CDetailResultPage m_page4;
    CDetailResultPage m_page5;
    CDetailPage m_page6;
};
