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
    // The label sits 2 units lower than its field so that its text lines up with the field's text.
    c.push_back(Label(label, x, y + 2, labelWidth));
    // The field starts where the label's width ends. With x 10 and width 30, the name field starts
    // at 40.
    c.push_back(Field(id, x + labelWidth, y, fieldWidth));
}

void RegisterGroupDialog()
{
    Controls c;
    LabelledField(c, L"名称", IDC_GROUP_NAME, 10, 8, 30, 70);
    c.push_back(Group(0xFFFF, L"同一変位", 8, 26, 150, 44));
    static const wchar_t* const ties[6] = {L"δX", L"δY", L"δZ", L"θX", L"θY", L"θZ"};
    // Three boxes go per row, 46 apart, and the rows are 14 apart. For example, i 4 (θY) lands at
    // x 16 + 46 = 62, y 38 + 14 = 52. The index also selects the matching id in kGroupTieControls,
    // so both arrays must keep the order δX, δY, δZ, θX, θY, θZ.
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
    // The controls are moved into the page, so c must not be used after this call.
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
            // Each radio is placed from its preset's picture rectangle, so moving a picture in
            // PinPresetPlace moves its radio too.
            const CRect picture = PinPresetPlace(p);
            // The radio sits 4 units under the picture. Only the first preset, 剛－剛, starts
            // checked, and the radio ids run on from IDC_PIN_PRESET.
            c.push_back(Radio(IDC_PIN_PRESET + p, presets[p], picture.left, picture.bottom + 4, p == 0, 62));
        }
        static const wchar_t* const ends[2] = {L"i 端（ピン）", L"j 端（ピン）"};
        static const wchar_t* const axes[3] = {L"x軸回り", L"y軸回り", L"z軸回り"};
        for (int e = 0; e < 2; ++e) {
            // The j-end group starts 134 units to the right, at x 142, so the two 128-wide groups
            // do not overlap.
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
        // All six ratio rows are used, and row k pairs a box, its ratio field and its name in the
        // order A, Asy, Asz, Ix, Iy, Iz.
        ids.count = 6;
        static const wchar_t* const names[6] = {L"φA ", L"φAsy", L"φAsz", L"φIx", L"φIy", L"φIz"};
        for (int k = 0; k < 6; ++k) {
            ids.checks[k] = kFaiChecks[k];
            ids.ratios[k] = kFaiRatios[k];
            ids.names[k] = names[k];
        }
        zuvui::RegisterMembFaiDlg(ids);
    }
    // The ids are passed positionally in the order start title, start box, start field, end title,
    // end box, end field.
    zuvui::RegisterJointDlg({IDD_JOINT, IDC_JOINT_START_TITLE, IDC_JOINT_START_ON, IDC_JOINT_START, IDC_JOINT_END_TITLE,
                             IDC_JOINT_END_ON, IDC_JOINT_END});
}

// Three fields X, Y, Z in a group box at y.
void XyzGroup(Controls& c, const wchar_t* title, const UINT (&ids)[3], int y, const wchar_t* const (&names)[3] = kXyz,
              int labelWidth = 14)
{
    // The group is 232 wide from x 8, so it ends at 240.
    c.push_back(Group(0xFFFF, title, 8, y, 232, 30));
    // Each cell is 70 units wide, because the field takes whatever width the label leaves, and the
    // cells are 74 apart. With a label width of 14, the Z cell starts at 162 and ends at 232,
    // inside the group.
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
}

void RegisterEditingToolDialogs()
{
    // The ids are passed positionally: the node radios, the member radios, then the section box.
    zuvui::RegisterRenumDlg({IDD_RENUM, IDC_RENUM_NODES, IDC_RENUM_MEMBERS, IDC_RENUM_SECTIONS});
    {
        Controls c;
        static const wchar_t* const ends[2] = {L"i 端(cm)", L"j 端(cm)"};
        static const wchar_t* const directions[2] = {L"z方向 ", L"y方向 "};
        for (int e = 0; e < 2; ++e) {
            // The j-end group starts 120 units to the right.
            const int x = 8 + e * 120;
            c.push_back(Group(0xFFFF, ends[e], x, 6, 114, 46));
            for (int d = 0; d < 2; ++d) {
                // The index e * 2 + d gives the order i z, i y, j z, j y. Each box and its length
                // share that index, which CRigidDlg relies on when it pairs kRigidChecks[k] with
                // kRigidLengths[k].
                c.push_back(Check(kRigidChecks[e * 2 + d], directions[d], x + 6, 19 + d * 16, 40));
                // The length field sits 1 unit above its box and 42 units to its right.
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
        // The rotation centre uses the same three field ids as the copy increment, in line with
        // Zuv3ToolDlgIds. The wider 30-unit labels leave 40-unit fields.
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
        // The spin control sits just right of the 40-wide count field and takes the shared tool
        // spin id.
        c.push_back(Spin(IDC_TOOL_SPIN, 56, 83));
        c.push_back(Check(IDC_ROUT_KEEP, L"元ﾃﾞｰﾀを残す。", 128, 84, 100));
        AddOkCancelHelp(c, 78, 108);
        RegisterDialogTemplate(Page(IDD_ROUT, L"回転", CSize(248, 128), std::move(c)));
    }
    // The factor ids start empty and are filled from kSelfLoadControls, in the order columns,
    // beams, braces, other members, walls.
    zuvui::SelfLoadDlgIds selfLoad{IDD_SELFLOAD, {}};
    std::copy(std::begin(kSelfLoadControls), std::end(kSelfLoadControls), selfLoad.factors);
    zuvui::RegisterSelfLoadDlg(selfLoad);
    // The structure-kind radios follow kStructKindControls in the order S, RC, SRC, wood, other.
    RegisterStructDlg({IDD_STRUCT, IDC_STRUCT_PROJECT, IDC_STRUCT_FRAME, IDC_STRUCT_DATE, IDC_STRUCT_PERSON,
                       kStructKindControls, IDC_STRUCT_SHOW});
}

// ZUV3's numbers of the generation and editing dialogs both programs share.
zuvui::ToolDlgIds Zuv3ToolDlgIds()
{
    zuvui::ToolDlgIds ids;
    ids.spin = IDC_TOOL_SPIN;
    ids.autoMake = IDD_AUTOMAKE;
    for (int a = 0; a < 3; ++a) {
        ids.autoBase[a] = kAutoBaseControls[a];
        ids.autoSpans[a] = kAutoSpanControls[a];
        // The copy increment and the rotation centre both map to kToolXyzControls. This is why the
        // two dialogs' coordinate fields share ids.
        ids.copyIncrement[a] = kToolXyzControls[a];
        ids.routCentre[a] = kToolXyzControls[a];
    }
    ids.autoErase = IDC_AUTO_ERASE;
    ids.autoMembers = IDC_AUTO_MEMBERS;
    ids.autoMake2 = IDD_AUTOMAKE2;
    ids.auto2Concrete = IDC_AUTO2_FC;
    // These loops copy one id per entry, so their counts of 11, 5 and 6 must match the sizes of
    // the source arrays.
    for (int k = 0; k < 11; ++k)
        ids.auto2Steel[k] = kAuto2SteelControls[k];
    for (int k = 0; k < 5; ++k)
        ids.auto2Sections[k] = kAuto2SectionControls[k];
    ids.auto2Prefix = IDC_AUTO2_PREFIX;
    ids.auto2PrefixSections = IDC_AUTO2_PREFIX_NAMES;
    ids.auto2EraseMaterials = IDC_AUTO2_ERASE_MATERIALS;
    ids.auto2EraseSections = IDC_AUTO2_ERASE_SECTIONS;
    ids.arch = IDD_ARCH;
    ids.archRadius = IDC_ARCH_RADIUS;
    ids.archCount = IDC_ARCH_COUNT;
    ids.archMode = IDC_ARCH_MODE;
    // The six radios -X, +X, -Y, +Y, -Z, +Z are the directions 0..5.
    ids.canti = IDD_CANTI;
    ids.cantiLength = IDC_CANTI_LENGTH;
    ids.cantiSection = IDC_CANTI_SECTION;
    ids.cantiDirectionCount = 6;
    static const wchar_t* const directions[6] = {L"-X", L"+X", L"-Y", L"+Y", L"-Z", L"+Z"};
    for (int d = 0; d < 6; ++d) {
        // The radio ids are consecutive from IDC_CANTI_DIRECTION (1179 to 1184). Each radio's
        // direction value equals its index, so +Y is radio 1182 with direction 3.
        ids.cantiRadios[d] = IDC_CANTI_DIRECTION + static_cast<UINT>(d);
        ids.cantiDirections[d] = d;
        ids.cantiNames[d] = directions[d];
    }
    ids.copy = IDD_COPY;
    ids.copyCount = IDC_COPY_COUNT;
    ids.copyLoads = IDC_COPY_LOADS;
    ids.copySame = IDC_COPY_SAME;
    ids.divide = IDD_DIVIDE;
    ids.divideEqual = IDC_DIVIDE_EQUAL;
    ids.dividePositionsMode = IDC_DIVIDE_POSITIONS_MODE;
    ids.divideCount = IDC_DIVIDE_COUNT;
    ids.dividePositions = IDC_DIVIDE_POSITIONS;
    ids.mirror = IDD_MIRROR;
    ids.mirrorAxes[0] = IDC_MIRROR_X;
    ids.mirrorAxes[1] = IDC_MIRROR_Y;
    ids.mirrorAxes[2] = IDC_MIRROR_Z;
    ids.mirrorPosition = IDC_MIRROR_POSITION;
    ids.rout = IDD_ROUT;
    ids.routAxis = IDC_ROUT_AXIS;
    ids.routAngle = IDC_ROUT_ANGLE;
    ids.routCount = IDC_ROUT_COUNT;
    ids.routKeep = IDC_ROUT_KEEP;
    ids.chaku = IDD_CHAKU;
    for (int k = 0; k < 6; ++k) {
        ids.chakuChecks[k] = kChakuChecks[k];
        ids.chakuPositions[k] = kChakuPositions[k];
    }
    return ids;
}

} // namespace

void RegisterToolDialogTemplates()
{
    // The shared templates are registered first, then ZUV3's own groups.
    zuvui::RegisterToolDlgTemplates(Zuv3ToolDlgIds());
    RegisterGroupDialog();
    RegisterMemberEditDialogs();
    RegisterGenerationDialogs();
    RegisterEditingToolDialogs();
}
