// The templates of the group dialog, the member-edit dialogs and the editing
// tools' dialogs.
#include "framework/ui/Resources.h"
#include "zuv_ui/TemplateControls.h"
#include "zuv3/ui/ToolDlgs.h"
#include "zuv_ui/MembToolDlgs.h"
#include "zuv3/ui/UiIds.h"
#include "zuv_ui/StructDlg.h"

#include <algorithm>
#include <iterator>

using namespace zuv3ui;
using namespace tmpl;

namespace {

using CK = ControlKind;
using Controls = std::vector<ControlTemplate>;

const wchar_t* const kXyz[3] = {L"X", L"Y", L"Z"};

// A label and its field in a row.
void LabelledField(Controls& c, const wchar_t* label, UINT id, int x, int y, int labelWidth, int fieldWidth = 60)
{
    c.push_back(Label(label, x, y + 2, labelWidth));
    c.push_back(Field(id, x + labelWidth, y, fieldWidth));
}

void RegisterGroupDialog()
{
    Controls c;
    LabelledField(c, L"名称", IDC_GROUP_NAME, 10, 8, 30, 70);
    c.push_back(Group(0xFFFF, L"同一変位", 8, 26, 150, 44));
    static const wchar_t* const ties[6] = {L"δX", L"δY", L"δZ", L"θX", L"θY", L"θZ"};
    for (int i = 0; i < 6; ++i)
        c.push_back(Check(kGroupTieControls[i], ties[i], 16 + (i % 3) * 46, 38 + (i / 3) * 14, 40));
    c.push_back(Check(IDC_GROUP_RIGID_FLOOR, L"剛床", 16, 78, 50));
    c.push_back(Check(IDC_GROUP_INVALID, L"無効", 80, 78, 50));
    c.push_back(Group(0xFFFF, L"重心位置(cm)", 8, 94, 150, 44));
    LabelledField(c, L"GX", IDC_GROUP_GX, 16, 106, 20);
    LabelledField(c, L"GY", IDC_GROUP_GY, 16, 122, 20);
    c.push_back(Label(L"節点", 166, 8, 60));
    c.push_back(Control(CK::ListBox, IDC_GROUP_NODES, L"", 166, 20, 150, 100,
                        LBS_MULTIPLESEL | LBS_MULTICOLUMN | WS_HSCROLL | WS_TABSTOP));
    c.push_back(Button(IDC_GROUP_TAKE_SELECTION, L"選択中の節点に変更", 166, 124, 90));
    c.push_back(Button(IDC_GROUP_RESTORE, L"元に戻す", 262, 124, 54));
    AddOkCancelHelp(c, 154, 146);
    RegisterDialogTemplate(Page(IDD_NODEEDIT, L"同一変位グループの変更", CSize(324, 166), std::move(c)));
}

void RegisterMemberEditDialogs()
{
    {
        Controls c;
        c.push_back(Control(CK::Static, IDC_PIN_MEMBERS, L"", 8, 6, 260, 20));
        static const wchar_t* const presets[4] = {L"剛－剛", L"ピン－剛", L"ピン－ピン", L"剛－ピン"};
        // The dialog draws each preset's picture above its radio.
        for (int p = 0; p < 4; ++p) {
            const CRect picture = PinPresetPlace(p);
            c.push_back(Radio(IDC_PIN_PRESET + p, presets[p], picture.left, picture.bottom + 4, p == 0, 62));
        }
        static const wchar_t* const ends[2] = {L"i 端（ピン）", L"j 端（ピン）"};
        static const wchar_t* const axes[3] = {L"x軸回り", L"y軸回り", L"z軸回り"};
        for (int e = 0; e < 2; ++e) {
            const int x = 8 + e * 134;
            c.push_back(Group(0xFFFF, ends[e], x, 70, 128, 30));
            for (int a = 0; a < 3; ++a)
                c.push_back(Check(kPinControls[e][a], axes[a], x + 6 + a * 40, 82, 40));
        }
        AddOkCancelHelp(c, 106, 108);
        RegisterDialogTemplate(Page(IDD_MEMBPIN, L"部材接合", CSize(276, 128), std::move(c)));
    }
    {
        zuvui::MembFaiDlgIds ids;
        ids.templateId = IDD_MEMBFAI;
        ids.count = 6;
        static const wchar_t* const names[6] = {L"φA ", L"φAsy", L"φAsz", L"φIx", L"φIy", L"φIz"};
        for (int k = 0; k < 6; ++k) {
            ids.checks[k] = kFaiChecks[k];
            ids.ratios[k] = kFaiRatios[k];
            ids.names[k] = names[k];
        }
        zuvui::RegisterMembFaiDlg(ids);
    }
    {
        Controls c;
        c.push_back(Radio(IDC_MIRROR_X, L"X方向", 10, 10, true, 50));
        c.push_back(Radio(IDC_MIRROR_Y, L"Y方向", 64, 10, false, 50));
        c.push_back(Radio(IDC_MIRROR_Z, L"Z方向", 118, 10, false, 50));
        c.push_back(Group(0xFFFF, L"基準位置(cm)", 8, 26, 160, 28));
        c.push_back(Field(IDC_MIRROR_POSITION, 16, 37, 80));
        AddOkCancelHelp(c, 8, 62);
        RegisterDialogTemplate(Page(IDD_MIRROR, L"ミラー複写", CSize(176, 82), std::move(c)));
    }
    zuvui::RegisterJointDlg({IDD_JOINT, IDC_JOINT_START_TITLE, IDC_JOINT_START_ON, IDC_JOINT_START, IDC_JOINT_END_TITLE,
                             IDC_JOINT_END_ON, IDC_JOINT_END});
}

// Three fields X, Y, Z in a group box at y.
void XyzGroup(Controls& c, const wchar_t* title, const UINT (&ids)[3], int y, const wchar_t* const (&names)[3] = kXyz,
              int labelWidth = 14)
{
    c.push_back(Group(0xFFFF, title, 8, y, 232, 30));
    for (int k = 0; k < 3; ++k)
        LabelledField(c, names[k], ids[k], 14 + k * 74, y + 12, labelWidth, 70 - labelWidth);
}

void RegisterGenerationDialogs()
{
    {
        Controls c;
        XyzGroup(c, L"基点 (cm)", kAutoBaseControls, 6);
        c.push_back(Group(0xFFFF, L"スパン (cm)", 8, 40, 232, 62));
        for (int k = 0; k < 3; ++k)
            LabelledField(c, kXyz[k], kAutoSpanControls[k], 16, 52 + k * 16, 14, 200);
        c.push_back(Check(IDC_AUTO_ERASE, L"既存のデータを全て消去する。", 10, 108, 150));
        c.push_back(Check(IDC_AUTO_MEMBERS, L"部材を作成する", 10, 122, 150));
        AddOkCancelHelp(c, 78, 140);
        RegisterDialogTemplate(Page(IDD_AUTOMAKE, L"フレームの自動作成", CSize(248, 160), std::move(c)));
    }
    {
        Controls c;
        c.push_back(Group(0xFFFF, L"材料データ", 8, 6, 300, 76));
        LabelledField(c, L"Fc", IDC_AUTO2_FC, 16, 18, 16, 100);
        static const wchar_t* const steels[11] = {L"SS400", L"STK400", L"STK490", L"SN400",  L"SN490",  L"SM400",
                                                  L"SM490", L"BCP235", L"BCP325", L"BCR295", L"STKR400"};
        for (int k = 0; k < 11; ++k)
            c.push_back(Check(kAuto2SteelControls[k], steels[k], 16 + (k % 6) * 48, 36 + (k / 6) * 14, 46));
        c.push_back(Group(0xFFFF, L"断面データ", 8, 86, 300, 112));
        static const wchar_t* const letters[5] = {L"C", L"G", L"V", L"B", L"P"};
        for (int k = 0; k < 5; ++k)
            LabelledField(c, letters[k], kAuto2SectionControls[k], 16, 98 + k * 16, 24, 260);
        c.push_back(Field(IDC_AUTO2_PREFIX, 16, 178, 20));
        c.push_back(Field(IDC_AUTO2_PREFIX_NAMES, 40, 178, 260));
        c.push_back(Group(0xFFFF, L"オプション", 8, 202, 300, 30));
        c.push_back(Check(IDC_AUTO2_ERASE_MATERIALS, L"既存材料データを消去する。", 16, 214, 140));
        c.push_back(Check(IDC_AUTO2_ERASE_SECTIONS, L"既存断面データを消去する。", 160, 214, 140));
        AddOkCancelHelp(c, 138, 240);
        RegisterDialogTemplate(Page(IDD_AUTOMAKE2, L"材料・断面の一括作成", CSize(316, 260), std::move(c)));
    }
    {
        Controls c;
        c.push_back(Group(0xFFFF, L"半径・分割数", 8, 6, 150, 48));
        LabelledField(c, L"半　径", IDC_ARCH_RADIUS, 16, 18, 40, 60);
        c.push_back(Label(L"cm", 118, 20, 20));
        LabelledField(c, L"分割数", IDC_ARCH_COUNT, 16, 36, 40, 40);
        c.push_back(Spin(IDC_TOOL_SPIN, 96, 36));
        c.push_back(Group(0xFFFF, L"モード", 164, 6, 70, 66));
        static const wchar_t* const modes[4] = {L"Mode1", L"Mode2", L"Mode3", L"Mode4"};
        for (int m = 0; m < 4; ++m)
            c.push_back(Radio(IDC_ARCH_MODE + m, modes[m], 172, 18 + m * 13, m == 0, 56));
        AddOkCancelHelp(c, 72, 80);
        RegisterDialogTemplate(Page(IDD_ARCH, L"部材の円弧化", CSize(242, 100), std::move(c)));
    }
    {
        Controls c;
        LabelledField(c, L"部材長", IDC_CANTI_LENGTH, 10, 8, 36, 60);
        c.push_back(Label(L"cm", 108, 10, 20));
        c.push_back(Label(L"断面", 10, 28, 36));
        c.push_back(List(IDC_CANTI_SECTION, 46, 26, 100));
        c.push_back(Group(0xFFFF, L"方向", 8, 46, 160, 30));
        static const wchar_t* const directions[6] = {L"-X", L"+X", L"-Y", L"+Y", L"-Z", L"+Z"};
        for (int d = 0; d < 6; ++d)
            c.push_back(Radio(IDC_CANTI_DIRECTION + d, directions[d], 14 + d * 25, 58, d == 0, 24));
        AddOkCancelHelp(c, 8, 84);
        RegisterDialogTemplate(Page(IDD_CANTI, L"片持ち部材の作成", CSize(176, 104), std::move(c)));
    }
    {
        Controls c;
        static const wchar_t* const directions[3] = {L"X方向", L"Y方向", L"Z方向"};
        c.push_back(Group(0xFFFF, L"増分 (cm)", 8, 6, 232, 30));
        for (int k = 0; k < 3; ++k)
            LabelledField(c, directions[k], kToolXyzControls[k], 14 + k * 76, 18, 26, 44);
        c.push_back(Group(0xFFFF, L"繰返し回数", 8, 40, 80, 28));
        c.push_back(Field(IDC_COPY_COUNT, 16, 51, 40));
        c.push_back(Spin(IDC_TOOL_SPIN, 56, 51));
        c.push_back(Check(IDC_COPY_LOADS, L"荷重もコピーする。", 96, 44, 140));
        c.push_back(Check(IDC_COPY_SAME, L"断面を同じとする。", 96, 58, 140));
        AddOkCancelHelp(c, 78, 76);
        RegisterDialogTemplate(Page(IDD_COPY, L"コピー", CSize(248, 96), std::move(c)));
    }
    {
        Controls c;
        // The two radios stay together in the template: they are one group.
        c.push_back(Radio(IDC_DIVIDE_EQUAL, L"等分割", 10, 10, true, 50));
        c.push_back(Radio(IDC_DIVIDE_POSITIONS_MODE, L"任意分割", 10, 28, false, 50));
        c.push_back(Field(IDC_DIVIDE_COUNT, 64, 8, 40));
        c.push_back(Spin(IDC_TOOL_SPIN, 104, 8));
        c.push_back(Field(IDC_DIVIDE_POSITIONS, 64, 26, 150));
        c.push_back(Label(L"書式はヘルプを確認してください。", 64, 42, 150));
        AddOkCancelHelp(c, 56, 60);
        RegisterDialogTemplate(Page(IDD_DIVIDE, L"部材の分割", CSize(226, 80), std::move(c)));
    }
}

void RegisterEditingToolDialogs()
{
    zuvui::RegisterRenumDlg({IDD_RENUM, IDC_RENUM_NODES, IDC_RENUM_MEMBERS, IDC_RENUM_SECTIONS});
    {
        Controls c;
        static const wchar_t* const ends[2] = {L"i 端(cm)", L"j 端(cm)"};
        static const wchar_t* const directions[2] = {L"z方向 ", L"y方向 "};
        for (int e = 0; e < 2; ++e) {
            const int x = 8 + e * 120;
            c.push_back(Group(0xFFFF, ends[e], x, 6, 114, 46));
            for (int d = 0; d < 2; ++d) {
                c.push_back(Check(kRigidChecks[e * 2 + d], directions[d], x + 6, 19 + d * 16, 40));
                c.push_back(Field(kRigidLengths[e * 2 + d], x + 48, 18 + d * 16, 56));
            }
        }
        c.push_back(Label(L"z方向：部材座標系z方向（y軸周り）についての剛域", 8, 56, 240));
        c.push_back(Label(L"y方向：部材座標系y方向（z軸周り）についての剛域", 8, 68, 240));
        AddOkCancelHelp(c, 80, 84);
        RegisterDialogTemplate(Page(IDD_RIGID, L"剛域の設定", CSize(250, 104), std::move(c)));
    }
    {
        Controls c;
        static const wchar_t* const coords[3] = {L"X 座標", L"Y 座標", L"Z 座標"};
        XyzGroup(c, L"中心座標(cm)", kToolXyzControls, 6, coords, 30);
        c.push_back(Group(0xFFFF, L"回転軸", 8, 40, 110, 28));
        static const UINT axes[3] = {IDC_ROUT_AXIS, IDC_ROUT_AXIS_Y, IDC_ROUT_AXIS_Z};
        static const wchar_t* const axisNames[3] = {L"X軸", L"Y軸", L"Z軸"};
        for (int k = 0; k < 3; ++k)
            c.push_back(Radio(axes[k], axisNames[k], 14 + k * 34, 52, k == 0, 32));
        c.push_back(Group(0xFFFF, L"角度(度)", 124, 40, 116, 28));
        c.push_back(Field(IDC_ROUT_ANGLE, 132, 51, 60));
        c.push_back(Group(0xFFFF, L"回数", 8, 72, 110, 28));
        c.push_back(Field(IDC_ROUT_COUNT, 16, 83, 40));
        c.push_back(Spin(IDC_TOOL_SPIN, 56, 83));
        c.push_back(Check(IDC_ROUT_KEEP, L"元ﾃﾞｰﾀを残す。", 128, 84, 100));
        AddOkCancelHelp(c, 78, 108);
        RegisterDialogTemplate(Page(IDD_ROUT, L"回転", CSize(248, 128), std::move(c)));
    }
    {
        Controls c;
        static const wchar_t* const titles[6] = {L"L1(cm)", L"L2(cm)", L"L3(cm)", L"L4(cm)", L"L5(cm)", L"L6(cm)"};
        for (int k = 0; k < 6; ++k) {
            const int x = 8 + (k % 3) * 84, y = 6 + (k / 3) * 44;
            c.push_back(Group(0xFFFF, titles[k], x, y, 78, 40));
            c.push_back(Check(kChakuChecks[k], L"有効", x + 6, y + 12, 50));
            c.push_back(Field(kChakuPositions[k], x + 6, y + 24, 60));
        }
        AddOkCancelHelp(c, 98, 100);
        RegisterDialogTemplate(Page(IDD_CHAKU, L"着目点", CSize(268, 120), std::move(c)));
    }
    zuvui::SelfLoadDlgIds selfLoad{IDD_SELFLOAD, {}};
    std::copy(std::begin(kSelfLoadControls), std::end(kSelfLoadControls), selfLoad.factors);
    zuvui::RegisterSelfLoadDlg(selfLoad);
    RegisterStructDlg({IDD_STRUCT, IDC_STRUCT_PROJECT, IDC_STRUCT_FRAME, IDC_STRUCT_DATE, IDC_STRUCT_PERSON,
                       kStructKindControls, IDC_STRUCT_SHOW});
}

} // namespace

void RegisterToolDialogTemplates()
{
    RegisterGroupDialog();
    RegisterMemberEditDialogs();
    RegisterGenerationDialogs();
    RegisterEditingToolDialogs();
}
