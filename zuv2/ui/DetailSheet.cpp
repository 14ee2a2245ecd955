/*
 * Builds the plane program's display-settings sheet. RegisterPlanePages lays out seven page
 * templates; the check-box tables that place the boxes also pair each control id with a setting
 * bit. PlaneSheetPages gives the same tables and control numbers to the base sheet, and the
 * constructor adds only the view page itself. FromViewPos copies a CViewPos into the sheet and
 * ToViewPos copies it back. EditDisplaySettings runs the sheet between the two and, only on OK,
 * updates the tree states, redraws the views and marks the document modified.
 */
#include "zuv2/ui/DetailSheet.h"

#include "framework/base/TextUtil.h"
#include "framework/ui/Controls.h"
#include "framework/ui/Resources.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/resources/strings/ViewsIds.h"
#include "zuv_ui/FrameResources.h"
#include "zuv_ui/TemplateControls.h"

#include <iterator>

namespace zuv2 {

using namespace detailsheet;
using detailsheetkit::NegatedInt;
using detailsheetkit::SheetPage;

namespace {

using CK = ControlKind;
using namespace tmpl;
using Box = CDetailPage::BitBox;

// The check boxes of each page and their bits.
const std::vector<Box> kPlaneFrameBoxes = {{1062, 1},  {1063, 3},  {1064, 5},  {1065, 9}, {1066, 10},
                                           {1067, 2},  {1068, 4},  {1069, 8},  {1070, 6}, {1071, 7},
                                           {1072, 11}, {1073, 12}, {1074, 13}, {1075, 16}};
// The order must follow the load page's seven texts, which are paired with these boxes by index;
// bits 4, 5 and 7 have no box here.
const std::vector<Box> kPlaneLoadBoxes = {{1080, 1}, {1081, 2}, {1082, 3}, {1085, 6}, {1087, 8}, {1088, 9}, {1089, 10}};
// Three boxes, one per displacement row, in the order of the page's three texts.
const std::vector<Box> kPlaneDispBoxes = {{1091, 1}, {1092, 2}, {1093, 3}};
// The first three are the stress value rows; the other five follow the page's five options in
// order.
const std::vector<Box> kPlaneStressBoxes = {{1098, 1}, {1099, 2},  {1100, 3},  {1101, 7},
                                            {1102, 8}, {1103, 10}, {1104, 11}, {1105, 13}};
// The reaction rows PX, PZ and MY, in text order.
const std::vector<Box> kPlaneReactionBoxes = {{1113, 1}, {1114, 2}, {1115, 3}};
// Nine boxes matched by index with the design page's nine texts.
const std::vector<Box> kPlaneDesignBoxes = {{1119, 1}, {1120, 2}, {1121, 3}, {1122, 4}, {1123, 5},
                                            {1124, 6}, {1125, 7}, {1126, 8}, {1127, 9}};
// The bits that hold the A/B display type of the stress and reaction groups; no check box uses
// them, and they go to the shared settings.
constexpr int kPlaneStressTypeBit = 9;
constexpr int kPlaneReactionTypeBit = 7;
// Every page uses this size, so the sheet keeps one size when switching pages.
const CSize kPlanePageSize = CSize(260, 200);

// The stress and reaction pages both call this, so IDC_TYPE_A and IDC_TYPE_B repeat on two
// separate templates.
void TypeRadios(std::vector<ControlTemplate>& c, int y)
{
    c.push_back(Group(0xFFFF, L"表示タイプ", 8, y, 90, 26));
    c.push_back(Radio(IDC_TYPE_A, L"A", 16, y + 11, true, 30));
    c.push_back(Radio(IDC_TYPE_B, L"B", 56, y + 11, false, 30));
}

// The frame and design pages share these two button ids.
void ShowAllButtons(std::vector<ControlTemplate>& c, int y)
{
    c.push_back(Button(IDC_SHOW_ALL, L"全て表示", 8, y, 56));
    c.push_back(Button(IDC_INVERT, L"反　転", 70, y, 56));
}

void RegisterPlanePages()
{
    {
        static const wchar_t* const texts[14] = {L"節点番号",       L"支点状態",
                                                 L"節点バネ値",     L"Ｘ方向寸法線",
                                                 L"Ｙ方向寸法線",   L"部材断面",
                                                 L"部材材料",       L"部材剛域長さ",
                                                 L"部材剛性増大率", L"部材端バネ値",
                                                 L"原点",           L"壁名称",
                                                 L"同一変位",       L"剛性増大率(曲げ)>30で部材全体を太線で表示"};
        std::vector<ControlTemplate> c;
        // The first thirteen boxes form two columns 124 apart with rows 14 apart: i = 5 lands at x
        // 132, y 34, and i = 12 at x 8, y 90. The long fourteenth text gets its own full-width row
        // at y 106.
        for (size_t i = 0; i < 13; ++i)
            c.push_back(Check(kPlaneFrameBoxes[i].id, texts[i], 8 + static_cast<int>(i % 2) * 124,
                              6 + static_cast<int>(i / 2) * 14));
        c.push_back(Check(kPlaneFrameBoxes[13].id, texts[13], 8, 106, 244));
        c.push_back(Label(L"寸法線の離れ X Z  (0.1mm)", 8, 126, 120));
        c.push_back(Field(IDC_DIM_X, 8, 138));
        c.push_back(Spin(IDC_SPIN_X, 48, 138));
        c.push_back(Field(IDC_DIM_Z, 64, 138));
        c.push_back(Spin(IDC_SPIN_Z, 104, 138));
        ShowAllButtons(c, 170);
        RegisterDialogTemplate(SheetPage(IDD_FRAME_PAGE, L"架構図", kPlanePageSize, std::move(c)));
    }
    {
        static const wchar_t* const texts[7] = {L"節点荷重値",
                                                L"部材荷重値",
                                                L"強制変位値",
                                                L"中間節点のある部材荷重を詳細表示する。",
                                                L"部材自重値",
                                                L"壁自重値",
                                                L"壁自重を単位面積重量で表示する。"};
        std::vector<ControlTemplate> c;
        // A single column 14 apart; the seventh box ends at y 90, above the scale rows that start
        // at 120.
        for (size_t i = 0; i < 7; ++i)
            c.push_back(Check(kPlaneLoadBoxes[i].id, texts[i], 8, 6 + static_cast<int>(i) * 14, 240));
        static const wchar_t* const scales[4][2] = {{L"集中荷重", L"kN　　→ 1 cm"},
                                                    {L"分布荷重", L"kN/m  → 1 cm"},
                                                    {L"強制変位", L"mm   → 1 cm"},
                                                    {L"スラブ荷重", L"mm"}};
        // The same four ids, in this order, are given to loadScales in PlaneSheetPages.
        const UINT ids[4] = {IDC_POINT_LOAD_SCALE, IDC_LINE_LOAD_SCALE, IDC_FORCED_DISP_SCALE, IDC_SLAB_LOAD_LENGTH};
        for (int i = 0; i < 4; ++i) {
            // Each row has a caption, a field at x 60 and a unit text at x 104; the rows are 16
            // apart, from y 120 to y 168.
            const int y = 120 + i * 16;
            c.push_back(Label(scales[i][0], 8, y + 1, 50));
            c.push_back(Field(ids[i], 60, y));
            c.push_back(Label(scales[i][1], 104, y + 1, 60));
        }
        c.push_back(Label(L"※集中荷重・強制変位は０とすると\n　全て 1 cm となります", 168, 120, 88, 30));
        RegisterDialogTemplate(SheetPage(IDD_LOAD_PAGE, L"荷重図", kPlanePageSize, std::move(c)));
    }
    {
        static const wchar_t* const texts[3] = {L"δX－変位値", L"δZ－変位値", L"θX－回転角"};
        std::vector<ControlTemplate> c;
        CDetailPage::MinimumRows(c, kPlaneDispBoxes, texts, kDispMinimumIds, 18);
        c.push_back(Label(L"小数点以下桁数", 8, 80, 70));
        c.push_back(List(IDC_DISP_DECIMALS, 90, 78));
        c.push_back(Label(L"最大変位値の画面での長さ", 8, 100, 100));
        c.push_back(Field(IDC_DISP_LENGTH, 110, 98));
        c.push_back(Label(L"0.1mm", 154, 100, 30));
        c.push_back(Label(L"変位図の回転角の表示倍率", 8, 118, 100));
        c.push_back(Field(IDC_ROTATION_FACTOR, 110, 116));
        c.push_back(Label(L"０だと直線表示", 154, 118, 70));
        RegisterDialogTemplate(SheetPage(IDD_DISP_PAGE, L"変位図", kPlanePageSize, std::move(c)));
    }
    {
        static const wchar_t* const values[3] = {L"軸力値", L"せん断力値", L"曲げモーメント値"};
        static const wchar_t* const options[5] = {L"両端ピン部材は軸力のみ表示", L"柱の中央Mを表示",
                                                  L"詳細応力図を表示する", L"絶対値が大きい方の軸力のみ表示",
                                                  L"ヒンジ形成ステップを表示"};
        std::vector<ControlTemplate> c;
        // Only the first three stress boxes get value rows; boxes 3 to 7 become the option checks
        // below, in the order of options.
        const std::vector<Box> valueBoxes(kPlaneStressBoxes.begin(), kPlaneStressBoxes.begin() + 3);
        CDetailPage::MinimumRows(c, valueBoxes, values, kStressMinimumIds, 18);
        for (int i = 0; i < 5; ++i)
            c.push_back(Check(kPlaneStressBoxes[static_cast<size_t>(3 + i)].id, options[i], 8, 70 + i * 14, 200));
        TypeRadios(c, 140);
        c.push_back(Label(L"小数点以下桁数", 110, 146, 70));
        c.push_back(List(IDC_STRESS_DECIMALS, 184, 144));
        c.push_back(Label(L"最大応力値の画面での長さ", 8, 176, 100));
        c.push_back(Field(IDC_STRESS_LENGTH, 110, 174));
        c.push_back(Label(L"0.1mm", 154, 176, 30));
        RegisterDialogTemplate(SheetPage(IDD_STRESS_PAGE, L"応力図", kPlanePageSize, std::move(c)));
    }
    {
        static const wchar_t* const texts[3] = {L"PX-反力値", L"PZ-反力値", L"MY-反力値"};
        std::vector<ControlTemplate> c;
        CDetailPage::MinimumRows(c, kPlaneReactionBoxes, texts, kReactionMinimumIds, 18);
        // The type group sits at y 70 on this page and at y 140 on the stress page.
        TypeRadios(c, 70);
        c.push_back(Label(L"小数点以下桁数", 110, 76, 70));
        c.push_back(List(IDC_REACTION_DECIMALS, 184, 74));
        c.push_back(Label(L"反力図の離れ Z", 8, 108, 70));
        c.push_back(Field(IDC_REACTION_OFFSET, 80, 106));
        c.push_back(Spin(IDC_REACTION_SPIN, 120, 106));
        c.push_back(Label(L"0.1mm", 134, 108, 30));
        RegisterDialogTemplate(SheetPage(IDD_REACTION_PAGE, L"反力図", kPlanePageSize, std::move(c)));
    }
    {
        static const wchar_t* const texts[9] = {L"座屈長さ係数(y軸回り)",
                                                L"座屈長さ係数(z軸回り)",
                                                L"フェイス位置(y軸回り)",
                                                L"フェイス位置(z軸回り)",
                                                L"継手位置",
                                                L"ハンチ位置",
                                                L"ヨコつなぎ位置(y方向)",
                                                L"ヨコつなぎ位置(z方向:柱)",
                                                L"グループ番号"};
        std::vector<ControlTemplate> c;
        // One box per text, from y 6 to y 118.
        for (size_t i = 0; i < 9; ++i)
            c.push_back(Check(kPlaneDesignBoxes[i].id, texts[i], 8, 6 + static_cast<int>(i) * 14, 200));
        ShowAllButtons(c, 140);
        RegisterDialogTemplate(SheetPage(IDD_DESIGN_PAGE, L"断面検定", kPlanePageSize, std::move(c)));
    }
    {
        std::vector<ControlTemplate> c;
        c.push_back(Label(L"名前", 8, 8, 40));
        c.push_back(Field(IDC_VIEW_NAME, 60, 6, 190));
        c.push_back(Label(L"画面での原点位置 X Y (0.1mm)", 8, 26, 110));
        c.push_back(Field(IDC_ORIGIN_X, 120, 24, 50));
        c.push_back(Field(IDC_ORIGIN_Z, 176, 24, 50));
        c.push_back(Label(L"表示する縮尺 スケール   1/", 8, 44, 110));
        c.push_back(Field(IDC_SCALE, 120, 42, 50));
        c.push_back(Check(IDC_RENDER, L"レンダリング表示", 8, 62, 100));
        c.push_back(Group(0xFFFF, L"表示する応力値", 8, 80, 244, 66));
        static const wchar_t* const kinds[5] = {L"柱", L"梁", L"ブレース", L"その他", L"壁"};
        for (int i = 0; i < 5; ++i) {
            // Three kinds per row, 80 apart, with rows 26 apart: the fourth kind lands at x 16, y
            // 118 and the fifth at x 96, y 118.
            const int x = 16 + (i % 3) * 80, y = 92 + (i / 3) * 26;
            c.push_back(Label(kinds[i], x, y, 60));
            // The five lists take consecutive ids from IDC_STRESS_COLUMN, and CDetailPage7 relies
            // on this when it fills them and exchanges their indices.
            c.push_back(List(IDC_STRESS_COLUMN + static_cast<UINT>(i), x, y + 10, 70));
        }
        RegisterDialogTemplate(SheetPage(IDD_VIEW_PAGE, L"画面設定", kPlanePageSize, std::move(c)));
    }
}

} // namespace

// The public way to register all seven page templates.
void detailsheet::RegisterTemplates() { RegisterPlanePages(); }

// ---- pages ----

CDetailPage7::CDetailPage7() : CPropertyPage(IDD_VIEW_PAGE) {}

BOOL CDetailPage7::OnInitDialog()
{
    // Items are added before the base init runs the first exchange, so the stored indices in
    // m_nStress find their entries.
    for (int i = 0; i < 5; ++i)
        if (auto* combo = GetDlgItemAs<CComboBox>(IDC_STRESS_COLUMN + static_cast<UINT>(i)))
            FillComboFromList(*combo, strid::kStressItems);
    return CPropertyPage::OnInitDialog();
}

void CDetailPage7::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VIEW_NAME, m_strName);
    // DDV stops OK while the name is longer than CViewPos::kNameLength characters.
    DDV_MaxChars(pDX, m_strName, CViewPos::kNameLength);
    DDX_Text(pDX, IDC_ORIGIN_X, m_nOriginX);
    DDX_Text(pDX, IDC_ORIGIN_Z, m_nOriginZ);
    DDX_Text(pDX, IDC_SCALE, m_nScale);
    // A scale of 0 or above 20000 fails validation and keeps the page open.
    DDV_MinMaxInt(pDX, m_nScale, 1, 20000);
    DDX_Check(pDX, IDC_RENDER, m_bRender);
    for (int i = 0; i < 5; ++i)
        DDX_CBIndex(pDX, IDC_STRESS_COLUMN + static_cast<UINT>(i), m_nStress[i]);
}

// ---- the sheet ----

namespace {

const DetailSheetPages& PlaneSheetPages()
{
    // Built on the first call and returned by reference, so every sheet gets the same object.
    static const DetailSheetPages pages{
        .frameTemplate = IDD_FRAME_PAGE,
        .frameBoxes = kPlaneFrameBoxes,
        .dimOffsets = {IDC_DIM_X, IDC_DIM_Z},
        .dimSpins = {IDC_SPIN_X, IDC_SPIN_Z},
        .loadTemplate = IDD_LOAD_PAGE,
        .loadBoxes = kPlaneLoadBoxes,
        .loadScales = {IDC_POINT_LOAD_SCALE, IDC_LINE_LOAD_SCALE, IDC_FORCED_DISP_SCALE, IDC_SLAB_LOAD_LENGTH},
        .dispTemplate = IDD_DISP_PAGE,
        .dispBoxes = kPlaneDispBoxes,
        .dispFields = {.minimumIds = {std::begin(kDispMinimumIds), std::end(kDispMinimumIds)},
                       .decimals = IDC_DISP_DECIMALS,
                       .length = IDC_DISP_LENGTH,
                       .rotation = IDC_ROTATION_FACTOR},
        .stressTemplate = IDD_STRESS_PAGE,
        .stressBoxes = kPlaneStressBoxes,
        .stressFields = {.minimumIds = {std::begin(kStressMinimumIds), std::end(kStressMinimumIds)},
                         .decimals = IDC_STRESS_DECIMALS,
                         .length = IDC_STRESS_LENGTH,
                         .typeA = IDC_TYPE_A},
        .reactionTemplate = IDD_REACTION_PAGE,
        .reactionBoxes = kPlaneReactionBoxes,
        .reactionFields = {.minimumIds = {std::begin(kReactionMinimumIds), std::end(kReactionMinimumIds)},
                           .decimals = IDC_REACTION_DECIMALS,
                           .typeA = IDC_TYPE_A,
                           .offset = IDC_REACTION_OFFSET,
                           .offsetSpin = IDC_REACTION_SPIN},
        .designTemplate = IDD_DESIGN_PAGE,
        .designBoxes = kPlaneDesignBoxes};
    return pages;
}

// The page the sheet was last closed on with OK, for this run.
int s_nPlaneStartPage = 0;

} // namespace

CDetailSheet::CDetailSheet(CWnd* parent)
    : CDetailSheetBase(strid::kDisplaySettingsCaption, PlaneSheetPages(), s_nPlaneStartPage, parent)
{
    // Only the view page is added here; it is a member, so it lives as long as the sheet.
    AddPage(&m_page7);
}

namespace {

// Where the settings keep what the shared pages show.
DetailSheetSettings DisplaySheetPartOf(CViewPos& v)
{
    using L = CViewPos::Length;
    // digits takes the address of v's string, so the settings point into v itself; the Length
    // values are names of slots in v.m_nLength.
    return {.groups = v.m_nGroup,
            .lengths = v.m_nLength,
            .dispLength = L::DispLength,
            .stressLength = L::StressLength,
            .loadScales = L::PointLoadScale,
            .dimOffsets = L::DimOffsetX,
            .rotationFactor = L::RotationFactor,
            .reactionOffset = L::ReactionOffset,
            .minDisp = v.m_dMinDisp,
            .minStress = v.m_dMinStress,
            .minReact = v.m_dMinReact,
            .digits = &v.m_strDigits,
            .stressTypeBit = kPlaneStressTypeBit,
            .reactionTypeBit = kPlaneReactionTypeBit};
}

} // namespace

void CDetailSheet::FromViewPos(const CViewPos& v)
{
    // Copied because DisplaySheetPartOf needs a non-const CViewPos; nothing done through it
    // reaches v.
    CViewPos shown = v;
    FromSettings(DisplaySheetPartOf(shown));
    m_page7.m_strName = v.m_strName;
    // X passes through NegatedInt here and again in ToViewPos, while Z is copied as it is in both
    // directions.
    m_page7.m_nOriginX = NegatedInt(v.m_ptOrigin.x);
    m_page7.m_nOriginZ = v.m_ptOrigin.y;
    m_page7.m_nScale = v.m_nScale;
    // Any nonzero rendering value shows as checked, and ToViewPos writes it back as 0 or 1.
    m_page7.m_bRender = v.m_nRendering != 0 ? 1 : 0;
    for (int i = 0; i < 5; ++i)
        m_page7.m_nStress[i] = v.m_nStressShown[i];
}

void CDetailSheet::ToViewPos(CViewPos& v) const
{
    // Writes straight into v through the settings, unlike FromViewPos, which works on a copy.
    ToSettings(DisplaySheetPartOf(v));
    // The whole name the page accepted (up to 50 characters, as the file
    // keeps it).
    v.SetName(m_page7.m_strName);
    v.m_ptOrigin = CPoint(NegatedInt(m_page7.m_nOriginX), m_page7.m_nOriginZ);
    v.m_nScale = m_page7.m_nScale;
    v.m_nRendering = m_page7.m_bRender ? 1 : 0;
    for (int i = 0; i < 5; ++i)
        v.m_nStressShown[i] = m_page7.m_nStress[i];
}

bool EditDisplaySettings(CViewPos& view, CZUV2Doc& doc, CWnd* parent)
{
    CDetailSheet sheet(parent);
    sheet.FromViewPos(view);
    // Cancel returns before anything is written, so the view and the document stay as they were.
    if (sheet.DoModal() != IDOK)
        return false;
    sheet.ToViewPos(view);
    // Reached only on OK, after the new settings are in view.
    doc.UpdateTreeItemStates();
    doc.RedrawViews();
    doc.SetModifiedFlag(TRUE);
    return true;
}

} // namespace zuv2
