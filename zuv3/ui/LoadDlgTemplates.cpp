// The templates of the load, spring, support and wall dialogs.
#include "zuv3/ui/LoadDlgTemplates.h"

#include "framework/ui/Resources.h"
#include "zuv_ui/TemplateControls.h"
#include "zuv3/ui/UiIds.h"
#include "zuv_ui/CombDlg.h"
#include "zuv3/ui/SupportDlgs.h"

#include <utility>
#include <vector>

using namespace zuv3ui;

namespace {

using CK = ControlKind;
using Controls = std::vector<ControlTemplate>;

using tmpl::Cancel;
using tmpl::Group;
using tmpl::Help;
using tmpl::Ok;
// An empty sunken static that serves as a dialog's picture area.
ControlTemplate Frame(UINT id, int x, int y, int cx, int cy)
{
    return Control(CK::Static, id, L"", x, y, cx, cy, SS_SUNKEN);
}
// A unit caption 10 high, placed 2 below y so it lines up with the text of a field at the same y.
ControlTemplate Unit(UINT id, const wchar_t* text, int x, int y, int cx = 40)
{
    return Control(CK::Static, id, text, x, y + 2, cx, 10);
}

// The three buttons in a row ending at the right edge cx, at y.
void Buttons(Controls& c, int cx, int y, bool help = true)
{
    // With help, cx 280 gives right 274, with OK at 112, Cancel at 168 and Help at 224. Without
    // help, OK and Cancel move right by 56, so the pair still ends at the same edge.
    const int right = cx - 6;
    c.push_back(Ok(right - (help ? 162 : 106), y));
    c.push_back(Cancel(right - (help ? 106 : 50), y));
    if (help)
        c.push_back(Help(right - 50, y));
}

// "荷重番号" with its field and up-down control at (x, y).
void LoadNumber(Controls& c, int x, int y, const wchar_t* range = L"0 ～")
{
    // From x: a 40-wide caption, then the field at x+42, the spin at x+78 and the range caption at
    // x+92.
    c.push_back(tmpl::Label(L"荷重番号", x, y + 2, 40));
    c.push_back(tmpl::Field(IDC_LOAD_NUMBER, x + 42, y, 36));
    c.push_back(tmpl::Spin(IDC_LOAD_SPIN, x + 78, y));
    c.push_back(tmpl::Label(range, x + 92, y + 2, 24));
}

// A titled field at (x, y) with the title titleWidth wide.
void Field(Controls& c, const wchar_t* title, UINT id, int x, int y, int titleWidth = 30, int width = 56)
{
    // The field starts where the title ends, at x + titleWidth.
    c.push_back(tmpl::Label(title, x, y + 2, titleWidth));
    c.push_back(tmpl::Field(id, x + titleWidth, y, width));
}

void NodalLoad()
{
    Controls c;
    LoadNumber(c, 8, 8);
    static const wchar_t* const names[6] = {L"PX", L"PY", L"PZ", L"MX", L"MY", L"MZ"};
    // Groups and fixed captions take 0xFFFF as their id, as does every caption in these templates
    // that has no id of its own.
    c.push_back(Group(0xFFFF, L"荷重値", 6, 26, 150, 112));
    for (int k = 0; k < 6; ++k)
        Field(c, names[k], kNLoadControls[k], 14, 40 + k * 16, 20, 70);
    // The force caption sits on the PX row (40) and the moment caption on the MX row (88 = 40 + 3
    // × 16). Both have ids, unlike the cm and rad captions of ForcedDisp.
    c.push_back(Unit(IDC_LOAD_FORCE_UNIT, L"t", 108, 40));
    c.push_back(Unit(IDC_LOAD_MOMENT_UNIT, L"t・m", 108, 88));
    c.push_back(Frame(IDC_LOAD_PICTURE, 162, 8, 110, 130));
    Buttons(c, 280, 146);
    // The page is 280 × 166. Every page in these templates is 20 taller than the y of its button
    // row.
    RegisterDialogTemplate(tmpl::Page(IDD_NLOAD, L"節点荷重", CSize(280, 166), std::move(c)));
}

void ForcedDisp()
{
    Controls c;
    LoadNumber(c, 8, 8);
    static const wchar_t* const names[6] = {L"δX", L"δY", L"δZ", L"θX", L"θY", L"θZ"};
    c.push_back(Group(0xFFFF, L"変位値", 6, 26, 150, 112));
    for (int k = 0; k < 6; ++k)
        Field(c, names[k], kNDispControls[k], 14, 40 + k * 16, 20, 70);
    c.push_back(Unit(0xFFFF, L"cm", 108, 40));
    c.push_back(Unit(0xFFFF, L"rad", 108, 88));
    c.push_back(Frame(IDC_LOAD_PICTURE, 162, 8, 110, 130));
    Buttons(c, 280, 146);
    RegisterDialogTemplate(tmpl::Page(IDD_NDISP, L"強制変位", CSize(280, 166), std::move(c)));
}

void RigidFloorLoad()
{
    Controls c;
    Field(c, L"名称・符号", IDC_LOAD_NAME, 8, 8, 44, 70);
    LoadNumber(c, 8, 26);
    c.push_back(tmpl::Label(L"剛床番号", 8, 46, 44));
    c.push_back(tmpl::List(IDC_GLOAD_GROUP, 52, 44, 120));
    Field(c, L"PX", IDC_GLOAD_PX, 8, 64, 44, 70);
    Field(c, L"PY", IDC_GLOAD_PY, 8, 80, 44, 70);
    // One caption serves both PX and PY, and it is created with empty text.
    c.push_back(Unit(IDC_LOAD_UNIT, L"", 126, 64));
    c.push_back(Group(0xFFFF, L"剛床重心からの距離", 6, 98, 200, 46));
    Field(c, L"Lx", IDC_GLOAD_LX, 14, 110, 38, 70);
    Field(c, L"Ly", IDC_GLOAD_LY, 14, 126, 38, 70);
    c.push_back(Unit(0xFFFF, L"cm", 126, 110));
    Buttons(c, 220, 150);
    RegisterDialogTemplate(tmpl::Page(IDD_GLOAD, L"剛床荷重の設定", CSize(220, 170), std::move(c)));
}

void MemberLoad()
{
    Controls c;
    c.push_back(tmpl::Label(L"荷重種類", 8, 10, 40));
    c.push_back(tmpl::List(IDC_MLOAD_TYPE, 50, 8, 80));
    c.push_back(tmpl::Label(L"荷重方向", 8, 28, 40));
    c.push_back(tmpl::List(IDC_LOAD_DIRECTION, 50, 26, 80));
    LoadNumber(c, 8, 44);
    c.push_back(Group(0xFFFF, L"パラメータ", 6, 62, 140, 116));
    static const wchar_t* const params[6] = {L"P1", L"P2", L"P3", L"P4", L"P5", L"P6"};
    for (int k = 0; k < 6; ++k)
        Field(c, params[k], kMLoadParamControls[k], 14, 74 + k * 16, 20, 80);
    c.push_back(Frame(IDC_MLOAD_PICTURE, 152, 8, 101, 101));
    c.push_back(Group(0xFFFF, L"直接入力（等価節点荷重）", 6, 182, 300, 132));
    static const wchar_t* const direct[2][6] = {{L"Ni", L"Qyi", L"Qzi", L"Ti", L"Cyi", L"Czi"},
                                                {L"Nj", L"Qyj", L"Qzj", L"Tj", L"Cyj", L"Czj"}};
    // i-end values go in the left column at x 14 and j-end values in the right column at x 160, on
    // rows 194 to 274.
    for (int e = 0; e < 2; ++e)
        for (int k = 0; k < 6; ++k)
            Field(c, direct[e][k], kMLoadDirectControls[e][k], 14 + e * 146, 194 + k * 16, 24, 80);
    // The Tc field has no caption of its own and sits below the i-end column.
    c.push_back(tmpl::Field(IDC_MLOAD_TC, 14, 292, 40));
    Field(c, L"Myc", IDC_MLOAD_MYC, 60, 292, 20, 60);
    Field(c, L"Mzc", IDC_MLOAD_MZC, 160, 292, 20, 60);
    Buttons(c, 312, 320);
    RegisterDialogTemplate(tmpl::Page(IDD_MLOAD, L"部材荷重", CSize(312, 340), std::move(c)));
}

void TemperatureLoad()
{
    Controls c;
    LoadNumber(c, 8, 8);
    c.push_back(Group(0xFFFF, L"設定", 6, 26, 150, 112));
    static const wchar_t* const names[6] = {L"断面成 D", L"断面幅 B", L"標準温度", L"TU 温度", L"TB 温度", L"TL 温度"};
    static const wchar_t* const units[6] = {L"cm", L"cm", L"℃", L"℃", L"℃", L"℃"};
    for (int k = 0; k < 6; ++k) {
        // Each row has its own unit caption at x 118, unlike the shared force and moment captions
        // of NodalLoad.
        Field(c, names[k], kTLoadControls[k], 14, 40 + k * 16, 40, 60);
        c.push_back(Unit(0xFFFF, units[k], 118, 40 + k * 16, 20));
    }
    c.push_back(Frame(IDC_TLOAD_PICTURE, 162, 8, 110, 130));
    Buttons(c, 280, 146);
    RegisterDialogTemplate(tmpl::Page(IDD_TLOAD, L"温度荷重", CSize(280, 166), std::move(c)));
}

void FloorLoad()
{
    Controls c;
    // The range caption is given as "0～" in place of the default "0 ～".
    LoadNumber(c, 8, 8, L"0～");
    c.push_back(Group(0xFFFF, L"パラメータ", 6, 26, 208, 62));
    Field(c, L"名　称", IDC_LOAD_NAME, 14, 38, 40, 70);
    c.push_back(tmpl::Label(L"荷重方向", 14, 56, 40));
    c.push_back(tmpl::List(IDC_LOAD_DIRECTION, 54, 54, 80));
    Field(c, L"床開口率", IDC_SLOAD_OPENING, 14, 70, 40, 50);
    c.push_back(Group(0xFFFF, L"伝達タイプ・荷重値", 6, 92, 208, 62));
    c.push_back(tmpl::List(IDC_SLOAD_TRANSFER, 14, 104, 100));
    Field(c, L"荷重ω", IDC_SLOAD_LOAD, 14, 120, 40, 60);
    Field(c, L"DL+LLE", IDC_SLOAD_LOAD2, 14, 136, 40, 60);
    c.push_back(Unit(IDC_LOAD_UNIT, L"kN/㎡", 118, 120));
    Buttons(c, 220, 160);
    RegisterDialogTemplate(tmpl::Page(IDD_SLOAD, L"床荷重の設定", CSize(220, 180), std::move(c)));
}

void FloorFraming()
{
    Controls c;
    Field(c, L"名　称", IDC_LOAD_NAME, 8, 8, 34, 70);
    c.push_back(Group(0xFFFF, L"荷重方向・番号", 6, 26, 150, 44));
    c.push_back(tmpl::List(IDC_LOAD_DIRECTION, 14, 38, 80));
    LoadNumber(c, 14, 52);
    c.push_back(Group(0xFFFF, L"小梁方向・本数", 162, 26, 110, 44));
    c.push_back(tmpl::List(IDC_SLAB_BEAM_DIRECTION, 170, 38, 60));
    c.push_back(tmpl::List(IDC_SLAB_BEAM_COUNT, 170, 52, 60));
    c.push_back(Group(0xFFFF, L"節点番号", 6, 74, 266, 30));
    static const wchar_t* const corners[4] = {L"左下", L"右下", L"右上", L"左上"};
    for (int k = 0; k < 4; ++k)
        Field(c, corners[k], kSlabCornerControls[k], 14 + k * 64, 86, 20, 36);
    c.push_back(Group(0xFFFF, L"小梁間隔(比率入力、0だと等間隔)", 6, 108, 266, 76));
    static const wchar_t* const ratios[8] = {L"P1", L"P2", L"P3", L"P4", L"P5", L"P6", L"P7", L"P8"};
    for (int k = 0; k < 8; ++k)
        Field(c, ratios[k], kSlabRatioControls[k], 14 + (k / 4) * 130, 120 + (k % 4) * 16, 20, 60);
    c.push_back(Group(IDC_SLAB_WEIGHT_GROUP, L"小梁自重", 6, 188, 266, 44));
    static const wchar_t* const weights[4] = {L"ω1", L"ω2", L"ω3", L"ω4"};
    for (int k = 0; k < 4; ++k)
        Field(c, weights[k], kSlabWeightControls[k], 14 + (k % 2) * 130, 200 + (k / 2) * 16, 20, 60);
    Buttons(c, 280, 238);
    RegisterDialogTemplate(tmpl::Page(IDD_SLAB, L"床組荷重の設定", CSize(280, 258), std::move(c)));
}

void NodeSeismicLoads()
{
    Controls c;
    c.push_back(tmpl::Label(L"係数", 70, 8, 40));
    c.push_back(tmpl::Label(L"荷重番号", 120, 8, 40));
    c.push_back(tmpl::Check(IDC_NODEK_X, L"Ｘ方向", 8, 24, 56));
    c.push_back(tmpl::Field(IDC_NODEK_COEFF_X, 70, 22, 40));
    c.push_back(tmpl::Field(IDC_NODEK_LOAD_X, 120, 22, 40));
    c.push_back(tmpl::Check(IDC_NODEK_Y, L"Ｙ方向", 8, 42, 56));
    c.push_back(tmpl::Field(IDC_NODEK_COEFF_Y, 70, 40, 40));
    c.push_back(tmpl::Field(IDC_NODEK_LOAD_Y, 120, 40, 40));
    // The OK button is built by hand so it can read "作成". It keeps IDOK and is the default button,
    // and this page has no help button.
    c.push_back(Control(CK::PushButton, IDOK, L"作成", 56, 62, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP));
    c.push_back(Cancel(112, 62));
    RegisterDialogTemplate(tmpl::Page(IDD_NODEK, L"地震時節点荷重", CSize(170, 82), std::move(c)));
}

void Spring()
{
    Controls c;
    c.push_back(Group(0xFFFF, L"バネ定数", 6, 6, 150, 112));
    static const wchar_t* const names[6] = {L"KX", L"KY", L"KZ", L"KRX", L"KRY", L"KRZ"};
    for (int k = 0; k < 6; ++k)
        Field(c, names[k], kSprgControls[k], 14, 20 + k * 16, 24, 66);
    // The spring unit captions are 44 wide, wider than the default 40, to fit "t/cm" and "tm/rad".
    c.push_back(Unit(IDC_LOAD_FORCE_UNIT, L"t/cm", 108, 20, 44));
    c.push_back(Unit(IDC_LOAD_MOMENT_UNIT, L"tm/rad", 108, 68, 44));
    c.push_back(Frame(IDC_LOAD_PICTURE, 162, 6, 110, 112));
    Buttons(c, 280, 126);
    RegisterDialogTemplate(tmpl::Page(IDD_SPRG, L"節点バネ", CSize(280, 146), std::move(c)));
}

void Wall()
{
    // The wall dialog comes from the shared registrar, given ZUV3's wall control ids.
    zuvui::RegisterWallDlgTemplate(Zuv3WallDlgIds());
}

void Support()
{
    Controls c;
    c.push_back(tmpl::Label(L"", 8, 8, 220, 10));
    // tmpl::Label takes no id, so the node caption gets IDC_SPRT_NODES after it is added; it
    // starts with empty text.
    c.back().id = IDC_SPRT_NODES;
    c.push_back(Group(0xFFFF, L"拘束", 6, 22, 110, 76));
    static const wchar_t* const patterns[4] = {L"自由", L"固定", L"ピン", L"ローラー"};
    for (int p = 0; p < 4; ++p)
        c.push_back(tmpl::Radio(IDC_SPRT_PATTERN + p, patterns[p], 14, 34 + p * 15, p == 0, 90));
    c.push_back(Group(0xFFFF, L"拘束方向", 122, 22, 110, 76));
    static const wchar_t* const boxes[6] = {L"X方向", L"Y方向", L"Z方向", L"X回転", L"Y回転", L"Z回転"};
    for (int k = 0; k < 6; ++k)
        c.push_back(tmpl::Check(kSprtControls[k], boxes[k], 130 + (k / 3) * 50, 36 + (k % 3) * 18, 48));
    Buttons(c, 240, 104);
    RegisterDialogTemplate(tmpl::Page(IDD_SPRT, L"支点状態", CSize(240, 124), std::move(c)));
}

void SelectComb()
{
    Controls c;
    c.push_back(tmpl::Label(L"重心計算用鉛直荷重", 8, 10, 90));
    c.push_back(tmpl::List(IDC_SELCOMB_VERTICAL, 100, 8, 90));
    c.push_back(tmpl::Label(L"Ｘ方向地震水平荷重", 8, 28, 90));
    c.push_back(tmpl::List(IDC_SELCOMB_X, 100, 26, 90));
    // Each seismic direction has two lists side by side, at x 100 and x 196.
    c.push_back(tmpl::List(IDC_SELCOMB_NEG_X, 196, 26, 90));
    c.push_back(tmpl::Label(L"Ｙ方向地震水平荷重", 8, 46, 90));
    c.push_back(tmpl::List(IDC_SELCOMB_Y, 100, 44, 90));
    c.push_back(tmpl::List(IDC_SELCOMB_NEG_Y, 196, 44, 90));
    c.push_back(tmpl::Check(IDC_SELCOMB_NEGATIVE, L"負加力の検討も行う", 8, 64, 120));
    Buttons(c, 292, 82);
    RegisterDialogTemplate(tmpl::Page(IDD_SELECTCOMB, L"荷重選択", CSize(292, 102), std::move(c)));
}

void OutputLoad()
{
    // The output-load dialog is the shared combination dialog, given ZUV3's load, spin and factor
    // controls and three option box ids.
    zuvui::RegisterCombDlg({IDD_COMB, IDC_LOAD_NAME, kCombLoadControls, kCombSpinControls, kCombFactorControls,
                            {IDC_COMB_DATA_OUTPUT, IDC_COMB_SHARE, IDC_COMB_DRIFT}});
}

} // namespace

namespace loaddlgs {

void RegisterTemplates()
{
    // Registers all thirteen templates, one per call, in the order they are written above.
    NodalLoad();
    ForcedDisp();
    RigidFloorLoad();
    MemberLoad();
    TemperatureLoad();
    FloorLoad();
    FloorFraming();
    NodeSeismicLoads();
    Spring();
    Wall();
    Support();
    SelectComb();
    OutputLoad();
}

} // namespace loaddlgs
