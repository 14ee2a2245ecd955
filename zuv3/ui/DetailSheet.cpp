/*
 * Builds the display-settings property sheet entirely in code. RegisterPages lays out seven page
 * templates (frame, load, displacement, stress, reaction, design and view) from control lists.
 * DisplaySheetPages tells the shared sheet base which ids on those pages belong to which bits and
 * fields, and DisplaySheetPartOf tells it where in a CViewPos their values live. CDetailSheet adds
 * its own view page, and EditDisplaySettings copies a view into the sheet, runs it and on OK
 * copies it back and refreshes the document.
 */
#include "zuv3/ui/DetailSheet.h"

#include "framework/base/TextUtil.h"
#include "framework/ui/Controls.h"
#include "framework/ui/Resources.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/ui/FrameFilter.h"
#include "zuv_ui/TemplateControls.h"
#include "zuv3/ui/ToolbarCombos.h"
#include "zuv3/resources/strings/FrameIds.h"
#include "zuv3/resources/strings/ViewsIds.h"

#include <iterator>

using namespace detailsheet;
using detailsheetkit::NegatedInt;
using detailsheetkit::SheetPage;

namespace {

using CK = ControlKind;
using namespace tmpl;

// The check boxes of each page and their bits.
const std::vector<CDetailPage::BitBox> kFrameBoxes = {
    {1058, 1}, {1063, 2}, {1059, 3}, {1064, 4},  {1060, 5},  {1066, 6},  {1067, 7},  {1065, 8},
    {1061, 9}, {1062, 10}, {1068, 11}, {1069, 12}, {1070, 13}, {1072, 14}, {1071, 15}, {1073, 16}};
// Ids 1076 to 1085 carry bits 1 to 10 in order; the frame boxes above do not follow id order.
const std::vector<CDetailPage::BitBox> kLoadBoxes = {{1076, 1}, {1077, 2}, {1078, 3}, {1079, 4}, {1080, 5},
                                                     {1081, 6}, {1082, 7}, {1083, 8}, {1084, 9}, {1085, 10}};
// Ids and bits both run in order, one box per displacement component.
const std::vector<CDetailPage::BitBox> kDispBoxes = {{1087, 1}, {1088, 2}, {1089, 3},
                                                     {1090, 4}, {1091, 5}, {1092, 6}};
// Bits 4 to 6 and 9 have no stress box; the first three entries get minimum-value rows on the
// stress page, the rest are plain boxes.
const std::vector<CDetailPage::BitBox> kStressBoxes = {{1094, 1}, {1095, 2}, {1096, 3}, {1097, 7},
                                                       {1098, 8}, {1099, 10}, {1100, 11}};
const std::vector<CDetailPage::BitBox> kReactionBoxes = {{1109, 1}, {1110, 2}, {1111, 3},
                                                         {1112, 4}, {1113, 5}, {1114, 6}};
// Nine design boxes, ids 1115 to 1123 on bits 1 to 9.
const std::vector<CDetailPage::BitBox> kDesignBoxes = {{1115, 1}, {1116, 2}, {1117, 3}, {1118, 4}, {1119, 5},
                                                       {1120, 6}, {1121, 7}, {1122, 8}, {1123, 9}};
// Bits that hold the A/B display type: 9 is unused by the stress boxes (1 to 3, 7, 8, 10, 11) and
// 7 lies just above the reaction boxes' 1 to 6, so the type never overlaps a box.
constexpr int kStressTypeBit = 9;
constexpr int kReactionTypeBit = 7;

// ---- templates ----

const CSize kPageSize = CSize(260, 200);



// Each block builds one page's control list and registers it under its template id through
// SheetPage, all pages sized kPageSize.
void RegisterPages()
{
    {
        static const wchar_t* const texts[16] = {
            L"節点番号",       L"部材断面",       L"支点状態",     L"部材材料",         L"節点バネ値",
            L"部材剛性増大率", L"部材端バネ値",   L"部材剛域長さ", L"Ｘ方向寸法線",     L"Ｙ方向寸法線",
            L"座標軸",         L"壁名称",         L"同一変位",     L"Z方向寸法線",      L"床名称",
            L"剛性増大率(曲げ)>30で部材全体を太線で表示"};
        std::vector<ControlTemplate> c;
        // Only the first fifteen boxes go into the two-column grid: even i at x 8, odd i at x 132,
        // one row every 14; e.g. i 14 lands at x 8, y 104.
        for (size_t i = 0; i < 15; ++i)
            c.push_back(Check(kFrameBoxes[i].id, texts[i], 8 + static_cast<int>(i % 2) * 124,
                              6 + static_cast<int>(i / 2) * 14));
        // The sixteenth box has a long text, so it gets a full-width row below the grid.
        c.push_back(Check(kFrameBoxes[15].id, texts[15], 8, 118, 244));
        c.push_back(Label(L"寸法線の離れ X Y Z  (0.1mm)", 8, 138, 120));
        const UINT dims[3] = {IDC_DIM_X, IDC_DIM_Y, IDC_DIM_Z};
        const UINT spins[3] = {IDC_SPIN_1, IDC_SPIN_2, IDC_SPIN_3};
        // Each dimension offset field has its spin 40 to its right, and the three pairs step 56
        // apart.
        for (int i = 0; i < 3; ++i) {
            c.push_back(Field(dims[i], 8 + i * 56, 150));
            c.push_back(Spin(spins[i], 48 + i * 56, 150));
        }
        c.push_back(Control(CK::PushButton, IDC_SHOW_ALL, L"全て表示", 8, 176, 56, 14, WS_TABSTOP));
        c.push_back(Control(CK::PushButton, IDC_INVERT, L"反　転", 70, 176, 56, 14, WS_TABSTOP));
        RegisterDialogTemplate(SheetPage(IDD_FRAME_PAGE, L"架構図", kPageSize, std::move(c)));
    }
    {
        static const wchar_t* const texts[10] = {L"節点荷重値", L"部材荷重値", L"強制変位値", L"床荷重値",
                                                 L"床荷重図", L"中間節点のある部材荷重を詳細表示する。",
                                                 L"小梁自重値", L"部材自重値", L"壁自重図・値",
                                                 L"壁自重を単位面積重量で表示する。"};
        std::vector<ControlTemplate> c;
        // One column of boxes 13 apart; e.g. the tenth (i 9) sits at y 123, just above the scale
        // rows.
        for (size_t i = 0; i < 10; ++i)
            c.push_back(Check(kLoadBoxes[i].id, texts[i], 8, 6 + static_cast<int>(i) * 13, 240));
        static const wchar_t* const scales[4][2] = {{L"集中荷重", L"kN　　→ 1 cm"},
                                                    {L"分布荷重", L"kN/m  → 1 cm"},
                                                    {L"強制変位", L"mm   → 1 cm"},
                                                    {L"スラブ荷重", L"mm"}};
        const UINT ids[4] = {IDC_POINT_LOAD_SCALE, IDC_LINE_LOAD_SCALE, IDC_FORCED_DISP_SCALE,
                             IDC_SLAB_LOAD_LENGTH};
        // Four scale rows from y 140, 14 apart; each row's labels sit one unit lower than its
        // field.
        for (int i = 0; i < 4; ++i) {
            const int y = 140 + i * 14;
            c.push_back(Label(scales[i][0], 8, y + 1, 50));
            c.push_back(Field(ids[i], 60, y));
            c.push_back(Label(scales[i][1], 104, y + 1, 60));
        }
        c.push_back(Label(L"※集中荷重・強制変位は０とすると\n　全て 1 cm となります", 168, 140, 88, 30));
        RegisterDialogTemplate(SheetPage(IDD_LOAD_PAGE, L"荷重図", kPageSize, std::move(c)));
    }
    {
        static const wchar_t* const texts[6] = {L"δX－変位値", L"δY－変位値", L"δZ－変位値",
                                                L"θX－回転角", L"θY－回転角", L"θZ－回転角"};
        std::vector<ControlTemplate> c;
        // The six boxes get their rows from the shared helper, each paired with a field from
        // kDispMinimumIds.
        CDetailPage::MinimumRows(c, kDispBoxes, texts, kDispMinimumIds, 18);
        c.push_back(Label(L"小数点以下桁数", 8, 118, 70));
        c.push_back(List(IDC_DISP_DECIMALS, 90, 116));
        c.push_back(Label(L"最大変位値の画面での長さ", 8, 136, 100));
        c.push_back(Field(IDC_DISP_LENGTH, 110, 134));
        c.push_back(Label(L"0.1mm", 154, 136, 30));
        c.push_back(Label(L"変位図の回転角の表示倍率", 8, 154, 100));
        c.push_back(Field(IDC_ROTATION_FACTOR, 110, 152));
        c.push_back(Label(L"０だと直線表示", 154, 154, 70));
        RegisterDialogTemplate(SheetPage(IDD_DISP_PAGE, L"変位図", kPageSize, std::move(c)));
    }
    {
        static const wchar_t* const values[3] = {L"軸力値", L"せん断力値", L"曲げモーメント値"};
        std::vector<ControlTemplate> c;
        // Only the first three stress boxes (bits 1 to 3) get minimum-value rows; the other four
        // are placed by hand below them.
        const std::vector<CDetailPage::BitBox> valueBoxes(kStressBoxes.begin(), kStressBoxes.begin() + 3);
        CDetailPage::MinimumRows(c, valueBoxes, values, kStressMinimumIds, 18);
        c.push_back(Check(1097, L"両端ピン部材は軸力のみ表示", 8, 70, 200));
        c.push_back(Check(1098, L"柱の中央Mを表示", 8, 84, 200));
        c.push_back(Check(1099, L"詳細応力図を表示する", 8, 98, 200));
        // Taller than the boxes above because its text breaks onto two lines.
        c.push_back(Control(CK::CheckBox, 1100, L"絶対値が大きい方の軸力\nのみ表示", 8, 112, 200, 18,
                            WS_TABSTOP));
        c.push_back(Control(CK::GroupBox, 0xFFFF, L"表示タイプ", 8, 134, 90, 26));
        // WS_GROUP on A starts the radio group, so A and B exclude each other; the reaction page
        // repeats the pair with the same ids.
        c.push_back(Control(CK::RadioButton, IDC_TYPE_A, L"A", 16, 145, 30, 10, WS_GROUP | WS_TABSTOP));
        c.push_back(Control(CK::RadioButton, IDC_TYPE_B, L"B", 56, 145, 30, 10));
        c.push_back(Label(L"小数点以下桁数", 110, 140, 70));
        c.push_back(List(IDC_STRESS_DECIMALS, 184, 138));
        c.push_back(Label(L"最大応力値の画面での長さ", 8, 170, 100));
        c.push_back(Field(IDC_STRESS_LENGTH, 110, 168));
        c.push_back(Label(L"0.1mm", 154, 170, 30));
        RegisterDialogTemplate(SheetPage(IDD_STRESS_PAGE, L"応力図", kPageSize, std::move(c)));
    }
    {
        static const wchar_t* const texts[6] = {L"PX－反力値", L"PY－反力値", L"PZ－反力値",
                                                L"MX－反力値", L"MY－反力値", L"MZ－反力値"};
        std::vector<ControlTemplate> c;
        // The six reaction boxes pair with fields from kReactionMinimumIds, as the displacement
        // page does.
        CDetailPage::MinimumRows(c, kReactionBoxes, texts, kReactionMinimumIds, 18);
        c.push_back(Control(CK::GroupBox, 0xFFFF, L"表示タイプ", 8, 114, 90, 26));
        c.push_back(Control(CK::RadioButton, IDC_TYPE_A, L"A", 16, 125, 30, 10, WS_GROUP | WS_TABSTOP));
        c.push_back(Control(CK::RadioButton, IDC_TYPE_B, L"B", 56, 125, 30, 10));
        c.push_back(Label(L"小数点以下桁数", 110, 120, 70));
        c.push_back(List(IDC_REACTION_DECIMALS, 184, 118));
        c.push_back(Label(L"反力図の離れ Z", 8, 152, 70));
        c.push_back(Field(IDC_REACTION_OFFSET, 80, 150));
        // The offset spin reuses IDC_SPIN_1, matching the reaction fields' offsetSpin in
        // DisplaySheetPages.
        c.push_back(Spin(IDC_SPIN_1, 120, 150));
        c.push_back(Label(L"0.1mm", 134, 152, 30));
        RegisterDialogTemplate(SheetPage(IDD_REACTION_PAGE, L"反力図", kPageSize, std::move(c)));
    }
    {
        static const wchar_t* const texts[9] = {
            L"座屈長さ係数(y軸回り)", L"座屈長さ係数(z軸回り)", L"フェイス位置(y軸回り)",
            L"フェイス位置(z軸回り)", L"継手位置",              L"ハンチ位置",
            L"ヨコつなぎ位置(y方向)", L"ヨコつなぎ位置(z方向:柱)", L"グループ番号"};
        std::vector<ControlTemplate> c;
        // Nine boxes in one column, 14 apart, with the same two buttons below them as on the frame
        // page.
        for (size_t i = 0; i < 9; ++i)
            c.push_back(Check(kDesignBoxes[i].id, texts[i], 8, 6 + static_cast<int>(i) * 14, 200));
        c.push_back(Control(CK::PushButton, IDC_SHOW_ALL, L"全て表示", 8, 140, 56, 14, WS_TABSTOP));
        c.push_back(Control(CK::PushButton, IDC_INVERT, L"反　転", 70, 140, 56, 14, WS_TABSTOP));
        RegisterDialogTemplate(SheetPage(IDD_DESIGN_PAGE, L"断面検定", kPageSize, std::move(c)));
    }
    {
        std::vector<ControlTemplate> c;
        c.push_back(Label(L"名前", 8, 8, 40));
        c.push_back(Field(IDC_VIEW_NAME, 60, 6, 190));
        c.push_back(Label(L"画面での原点位置 (0.1mm)", 8, 26, 110));
        c.push_back(Field(IDC_ORIGIN_X, 120, 24, 50));
        c.push_back(Field(IDC_ORIGIN_Y, 176, 24, 50));
        c.push_back(Label(L"スケール   1/", 8, 44, 60));
        c.push_back(Field(IDC_SCALE, 120, 42, 50));
        c.push_back(Label(L"回転角（度）", 8, 62, 60));
        c.push_back(Field(IDC_PLAN_ROTATION, 120, 60, 50));
        c.push_back(Field(IDC_TILT, 120, 76, 50));
        c.push_back(Label(L"フレーム名称", 8, 96, 60));
        c.push_back(Field(IDC_FRAME_FILTER, 120, 94, 106));
        c.push_back(Check(IDC_RENDER, L"レンダリング表示", 8, 112, 100));
        c.push_back(Control(CK::GroupBox, 0xFFFF, L"表示する応力値", 8, 126, 244, 66));
        static const wchar_t* const kinds[5] = {L"柱", L"梁", L"ブレース", L"その他", L"壁"};
        // Five lists in a three-column grid: i 0 to 2 on the first row, 3 and 4 on a second row 26
        // lower; e.g. i 4 puts its label at x 96, y 164 and its list at y 174.
        for (int i = 0; i < 5; ++i) {
            const int x = 16 + (i % 3) * 80, y = 138 + (i / 3) * 26;
            c.push_back(Label(kinds[i], x, y, 60));
            // The list ids run on from IDC_STRESS_COLUMN, which OnInitDialog and DoDataExchange
            // both count on.
            c.push_back(List(IDC_STRESS_COLUMN + static_cast<UINT>(i), x, y + 10, 70));
        }
        RegisterDialogTemplate(SheetPage(IDD_VIEW_PAGE, L"画面設定", kPageSize, std::move(c)));
    }
}

} // namespace

void detailsheet::RegisterTemplates() { RegisterPages(); }

// ---- pages ----

CDetailPage7::CDetailPage7() : CPropertyPage(IDD_VIEW_PAGE) {}

// The first four lists (column, beam, brace, other) take the member stress items and the fifth
// (wall) takes the wall stress items; they are filled before the base OnInitDialog so the items
// exist when it runs.
BOOL CDetailPage7::OnInitDialog()
{
    for (int i = 0; i < 5; ++i)
        if (auto* combo = GetDlgItemAs<CComboBox>(IDC_STRESS_COLUMN + static_cast<UINT>(i)))
            FillComboFromList(*combo, i < 4 ? unsigned{strid::kStressItems} : unsigned{strid::kWallStressItems});
    return CPropertyPage::OnInitDialog();
}

void CDetailPage7::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VIEW_NAME, m_strName);
    // The view name is limited to CViewPos::kNameLength characters, as is the frame filter below.
    DDV_MaxChars(pDX, m_strName, CViewPos::kNameLength);
    DDX_Text(pDX, IDC_ORIGIN_X, m_nOriginX);
    DDX_Text(pDX, IDC_ORIGIN_Y, m_nOriginY);
    DDX_Text(pDX, IDC_SCALE, m_nScale);
    // Scale is the n of 1/n and must lie between 1 and 20000; the plan rotation and tilt must lie
    // between -180 and 180.
    DDV_MinMaxInt(pDX, m_nScale, 1, 20000);
    DDX_Text(pDX, IDC_PLAN_ROTATION, m_nPlan);
    DDV_MinMaxInt(pDX, m_nPlan, -180, 180);
    DDX_Text(pDX, IDC_TILT, m_nTilt);
    DDV_MinMaxInt(pDX, m_nTilt, -180, 180);
    DDX_Text(pDX, IDC_FRAME_FILTER, m_strFrame);
    DDV_MaxChars(pDX, m_strFrame, CViewPos::kNameLength);
    DDX_Check(pDX, IDC_RENDER, m_bRender);
    // m_nStress[i] is the chosen index in the i-th list, in the order of the labels column, beam,
    // brace, other, wall.
    for (int i = 0; i < 5; ++i)
        DDX_CBIndex(pDX, IDC_STRESS_COLUMN + static_cast<UINT>(i), m_nStress[i]);
}

// ---- the sheet ----

namespace {

// Built on the first call and kept for the rest of the run; every sheet shares this one
// description.
const DetailSheetPages& DisplaySheetPages()
{
    static const DetailSheetPages pages{
        .frameTemplate = IDD_FRAME_PAGE,
        .frameBoxes = kFrameBoxes,
        .dimOffsets = {IDC_DIM_X, IDC_DIM_Y, IDC_DIM_Z},
        .dimSpins = {IDC_SPIN_1, IDC_SPIN_2, IDC_SPIN_3},
        .loadTemplate = IDD_LOAD_PAGE,
        .loadBoxes = kLoadBoxes,
        .loadScales = {IDC_POINT_LOAD_SCALE, IDC_LINE_LOAD_SCALE, IDC_FORCED_DISP_SCALE, IDC_SLAB_LOAD_LENGTH},
        .dispTemplate = IDD_DISP_PAGE,
        .dispBoxes = kDispBoxes,
        .dispFields = {.minimumIds = {std::begin(kDispMinimumIds), std::end(kDispMinimumIds)},
                       .decimals = IDC_DISP_DECIMALS,
                       .length = IDC_DISP_LENGTH,
                       .rotation = IDC_ROTATION_FACTOR},
        .stressTemplate = IDD_STRESS_PAGE,
        .stressBoxes = kStressBoxes,
        .stressFields = {.minimumIds = {std::begin(kStressMinimumIds), std::end(kStressMinimumIds)},
                         .decimals = IDC_STRESS_DECIMALS,
                         .length = IDC_STRESS_LENGTH,
                         .typeA = IDC_TYPE_A},
        .reactionTemplate = IDD_REACTION_PAGE,
        .reactionBoxes = kReactionBoxes,
        .reactionFields = {.minimumIds = {std::begin(kReactionMinimumIds), std::end(kReactionMinimumIds)},
                           .decimals = IDC_REACTION_DECIMALS,
                           .typeA = IDC_TYPE_A,
                           .offset = IDC_REACTION_OFFSET,
                           .offsetSpin = IDC_SPIN_1},
        .designTemplate = IDD_DESIGN_PAGE,
        .designBoxes = kDesignBoxes};
    return pages;
}

// The page the sheet was last closed on with OK, for this run.
int s_nDisplaySheetStartPage = 0;

} // namespace

// The shared pages come from DisplaySheetPages and the sheet opens on s_nDisplaySheetStartPage;
// the view page is added after the base constructor has run.
CDetailSheet::CDetailSheet(CWnd* parent)
    : CDetailSheetBase(strid::kDisplaySettingsCaption, DisplaySheetPages(), s_nDisplaySheetStartPage, parent)
{
    AddPage(&m_page7);
}

namespace {

// Where the settings keep what the shared pages show.
DetailSheetSettings DisplaySheetPartOf(CViewPos& v)
{
    using S = CViewPos::Setting;
    // The result refers into v, so it is valid only while v lives; the length, scale, offset and
    // rotation members name slots of m_nSetting, and only the first slot of the four load scales
    // and of the three dimension offsets is given here.
    return {.groups = v.m_nGroup,
            .lengths = v.m_nSetting,
            .dispLength = S::DispLength,
            .stressLength = S::StressLength,
            .loadScales = S::PointLoadScale,
            .dimOffsets = S::DimOffsetX,
            .rotationFactor = S::RotationFactor,
            .reactionOffset = S::ReactionOffsetZ,
            .minDisp = v.m_dMinDisp,
            .minStress = v.m_dMinStress,
            .minReact = v.m_dMinReact,
            .digits = &v.m_strDecimals,
            .stressTypeBit = kStressTypeBit,
            .reactionTypeBit = kReactionTypeBit};
}

} // namespace

void CDetailSheet::FromViewPos(const CViewPos& v)
{
    // DisplaySheetPartOf needs a non-const CViewPos, so the const input is copied first.
    CViewPos shown = v;
    FromSettings(DisplaySheetPartOf(shown));
    m_page7.m_strName = v.m_strName;
    m_page7.m_strFrame = v.m_strFrame;
    // X goes through NegatedInt here and again in ToViewPos, while Y is copied straight both ways.
    m_page7.m_nOriginX = NegatedInt(v.m_ptOrigin.x);
    m_page7.m_nOriginY = v.m_ptOrigin.y;
    m_page7.m_nScale = v.m_nScale;
    m_page7.m_nPlan = v.m_nPlan;
    m_page7.m_nTilt = v.m_nTilt;
    // Any nonzero rendering value shows as checked, and ToViewPos writes back 1, so e.g. a stored
    // 2 becomes 1 after OK.
    m_page7.m_bRender = v.m_nRendering != 0 ? 1 : 0;
    for (int i = 0; i < 5; ++i)
        m_page7.m_nStress[i] = v.m_nStressShown[i];
}

void CDetailSheet::ToViewPos(CViewPos& v) const
{
    // The shared pages' values are written straight into v through the same mapping used for
    // reading.
    ToSettings(DisplaySheetPartOf(v));
    v.SetName(m_page7.m_strName);
    v.SetFrameFilter(m_page7.m_strFrame);
    v.m_ptOrigin = CPoint(NegatedInt(m_page7.m_nOriginX), m_page7.m_nOriginY);
    v.m_nScale = m_page7.m_nScale;
    v.m_nPlan = m_page7.m_nPlan;
    v.m_nTilt = m_page7.m_nTilt;
    v.m_nRendering = m_page7.m_bRender ? 1 : 0;
    for (int i = 0; i < 5; ++i)
        v.m_nStressShown[i] = m_page7.m_nStress[i];
}

// Cancel leaves the view and the document untouched and returns FALSE.
BOOL EditDisplaySettings(CZUV3Doc& doc, CViewPos& view, CWnd* parent, CComboBox* frameCombo)
{
    CDetailSheet sheet(parent);
    sheet.FromViewPos(view);
    if (sheet.DoModal() != IDOK)
        return FALSE;
    sheet.ToViewPos(view);
    // The current display's filter: when a registered view was edited, its
    // filter text belongs to that view and does not change what is shown.
    SetFrameFilter(doc, doc.m_ViewPos.m_strFrame, frameCombo);
    // On every OK the tree states, the views and the modified flag are updated, even when nothing
    // changed.
    doc.UpdateTreeItemStates();
    doc.RedrawViews();
    doc.SetModifiedFlag(TRUE);
    return TRUE;
}
