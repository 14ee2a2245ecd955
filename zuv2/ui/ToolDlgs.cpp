/*
 * Fills the shared tool-dialog id structure with the plane program's numbers and registers the
 * shared templates with them. It then registers the plane program's own frame generation and
 * rotation pages, and gives the remembered values the commands start from. Arrays indexed by axis
 * use 0 for X and 2 for Z; index 1 is never set here.
 */
#include "zuv2/ui/ToolDlgs.h"

#include "framework/ui/Resources.h"
#include "zuv_ui/TemplateControls.h"

#include <vector>

namespace zuv2 {

using namespace tooldlg;

namespace {

using PlaneToolControls = std::vector<ControlTemplate>;

void PlaneLabelledField(PlaneToolControls& c, const wchar_t* label, UINT id, int x, int y, int labelWidth,
                        int fieldWidth)
{
    // The label sits 2 units lower to line up with the field's text, and the field begins where
    // the label ends. For example, X at 14 with a label width of 14 puts its field at 28, running
    // to 88.
    c.push_back(tmpl::Label(label, x, y + 2, labelWidth));
    c.push_back(tmpl::Field(id, x + labelWidth, y, fieldWidth));
}

void RegisterPlaneAutoMakeTemplate()
{
    using namespace tmpl;
    PlaneToolControls c;
    c.push_back(Group(0xFFFF, L"基点　(cm)", 8, 6, 232, 30));
    PlaneLabelledField(c, L"X", IDC_AUTO_BASE_X, 14, 18, 14, 60);
    PlaneLabelledField(c, L"Z", IDC_AUTO_BASE_Z, 96, 18, 14, 60);
    c.push_back(Group(0xFFFF, L"スパン長 (cm)", 8, 40, 232, 46));
    // The span fields are 200 wide, room for lists such as the ones NewPlaneToolMemory gives.
    PlaneLabelledField(c, L"X", IDC_AUTO_SPANS_X, 16, 52, 14, 200);
    PlaneLabelledField(c, L"Z", IDC_AUTO_SPANS_Z, 16, 68, 14, 200);
    c.push_back(Check(IDC_AUTO_ERASE, L"既存のデータを全て消去する。", 10, 92, 150));
    c.push_back(Check(IDC_AUTO_MEMBERS, L"部材を作成する。", 10, 106, 150));
    AddOkCancelHelp(c, 78, 124);
    RegisterDialogTemplate(Page(IDD_AUTOMAKE, L"フレームの自動作成", CSize(248, 144), std::move(c)));
}

void RegisterPlaneRoutTemplate()
{
    using namespace tmpl;
    PlaneToolControls c;
    c.push_back(Group(0xFFFF, L"中心座標(cm)", 8, 6, 232, 30));
    PlaneLabelledField(c, L"X 座標", IDC_TOOL_X, 14, 18, 30, 60);
    PlaneLabelledField(c, L"Z 座標", IDC_TOOL_Z, 124, 18, 30, 60);
    PlaneLabelledField(c, L"角度", IDC_ROUT_ANGLE, 14, 42, 30, 50);
    c.push_back(Label(L"度", 96, 44, 14));
    PlaneLabelledField(c, L"回数", IDC_ROUT_COUNT, 14, 60, 30, 40);
    // The spin is placed where the count field ends: 14+30+40 = 84.
    c.push_back(Spin(IDC_SPIN, 84, 60));
    c.push_back(Check(IDC_ROUT_KEEP, L"元ﾃﾞｰﾀを残す。", 124, 61, 100));
    AddOkCancelHelp(c, 78, 82);
    RegisterDialogTemplate(Page(IDD_ROUT, L"部材の回転", CSize(248, 102), std::move(c)));
}

} // namespace

zuvui::ToolDlgIds PlaneToolDlgIds()
{
    zuvui::ToolDlgIds ids;
    ids.spin = IDC_SPIN;
    ids.autoMake = IDD_AUTOMAKE;
    ids.autoBase[0] = IDC_AUTO_BASE_X;
    // Index 2 is Z; index 1 keeps whatever ToolDlgIds starts with.
    ids.autoBase[2] = IDC_AUTO_BASE_Z;
    ids.autoSpans[0] = IDC_AUTO_SPANS_X;
    ids.autoSpans[2] = IDC_AUTO_SPANS_Z;
    ids.autoErase = IDC_AUTO_ERASE;
    ids.autoMembers = IDC_AUTO_MEMBERS;
    ids.autoMake2 = IDD_AUTOMAKE2;
    ids.auto2Concrete = IDC_AUTO2_FC;
    // Copied in the order of kAuto2SteelControls, so index k names the same grade in both.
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
    // The radios +X, -X, +Z, -Z are the cantilever directions 1, 0, 5, 4.
    ids.canti = IDD_CANTI;
    ids.cantiLength = IDC_CANTI_LENGTH;
    ids.cantiSection = IDC_CANTI_SECTION;
    ids.cantiDirectionCount = 4;
    // Runs parallel to kCantiRadios: radio 1183 (+X) gives direction 1, and 1186 (+Z) gives
    // direction 5.
    static const int directions[4] = {1, 0, 5, 4};
    static const wchar_t* const names[4] = {L"+X", L"-Ｘ", L"+Z", L"-Z"};
    for (int d = 0; d < 4; ++d) {
        ids.cantiRadios[d] = kCantiRadios[d];
        ids.cantiDirections[d] = directions[d];
        ids.cantiNames[d] = names[d];
    }
    ids.copy = IDD_COPY;
    // The copy increments and the rotation centre use the same IDC_TOOL_X and IDC_TOOL_Z numbers,
    // each in its own dialog.
    ids.copyIncrement[0] = IDC_TOOL_X;
    ids.copyIncrement[2] = IDC_TOOL_Z;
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
    ids.mirrorAxes[2] = IDC_MIRROR_Z;
    ids.mirrorPosition = IDC_MIRROR_POSITION;
    // The plane frame turns about its one axis: no axis radios.
    ids.rout = IDD_ROUT;
    ids.routCentre[0] = IDC_TOOL_X;
    ids.routCentre[2] = IDC_TOOL_Z;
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

void RegisterPlaneToolDlgTemplates()
{
    // The shared templates are registered first, and the plane program's frame generation and
    // rotation pages after them.
    zuvui::RegisterToolDlgTemplates(PlaneToolDlgIds());
    RegisterPlaneAutoMakeTemplate();
    RegisterPlaneRoutTemplate();
}

GenerationDialogMemory NewPlaneToolMemory()
{
    GenerationDialogMemory memory;
    memory.autoMake.spans[0] = L"600*3,320";
    // The middle span stays empty; the plane template has fields only for X and Z.
    memory.autoMake.spans[1] = L"";
    memory.autoMake.spans[2] = L"450,420";
    return memory;
}

} // namespace zuv2
