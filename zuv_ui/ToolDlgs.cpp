/*
 * Builds and runs the dialogs through which the generation and editing commands get their
 * parameters. RegisterToolDlgTemplates stores one program's control numbers in a single static
 * ToolDlgIds and lays out the shared templates from them. Every dialog's constructor and
 * DoDataExchange then read that stored copy through Ids(), so the numbers must be stored before
 * any dialog is built; until then every number is 0. Each Ask function seeds a dialog from
 * GenerationDialogMemory and runs it. On OK it copies the confirmed values into the command's
 * input struct, skipping axes whose field number is 0.
 */
#include "zuv_ui/ToolDlgs.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Util.h"
#include "framework/ui/Controls.h"
#include "framework/ui/Resources.h"
#include "zuv_common/document/BulkInput.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv_ui/DialogFields.h"
#include "zuv_ui/TemplateControls.h"
#include "zuv_ui/WindowTextIds.h"

#include <algorithm>
#include <cstdint>

namespace {

// Text limits in characters, passed to DDX_LimitedText: span lists, the Fc list, section name
// lists and the prefix.
constexpr int kToolSpanChars = 200;
constexpr int kToolConcreteChars = 14;
constexpr int kToolNamesChars = 100;
constexpr int kToolPrefixChars = 2;
// The arc radius is accepted from this value up to dlgfields::kLengthLimit.
constexpr double kSmallestArcRadius = 100;
// Each pair is {lowest, highest}. The same pair sets a spin range and the DDV_MinMaxInt check, so
// the spin and the validation agree.
constexpr int kArcCounts[2] = {2, 999};
// Used by both the copy dialog and the rotation dialog.
constexpr int kCopyCounts[2] = {1, 100};
constexpr int kDivideCounts[2] = {2, 100};

// One set per program run, created on first use with every number 0 until SetToolDlgIds overwrites
// it.
zuvui::ToolDlgIds& RegisteredToolIds()
{
    static zuvui::ToolDlgIds ids;
    return ids;
}

// Read-only access used by every dialog in this file.
const zuvui::ToolDlgIds& Ids() { return RegisteredToolIds(); }

// A length field of an axis the program shows.
void DDX_Length(CDataExchange* pDX, UINT id, double& value)
{
    // Number 0 means the program does not show this axis: nothing is exchanged and the value keeps
    // what it had. Values are held to ±kLengthLimit.
    if (id != 0)
        dlgfields::DDX_Value(pDX, id, value, -dlgfields::kLengthLimit, dlgfields::kLengthLimit);
}

void DDX_LimitedText(CDataExchange* pDX, UINT id, CString& value, int chars)
{
    // The same rule for texts: a field numbered 0 is skipped entirely, limit included.
    if (id == 0)
        return;
    DDX_Text(pDX, id, value);
    DDV_MaxChars(pDX, value, chars);
}

// Enables each field while its box is ticked.
void EnableTicked(CDialog& dlg, const int* use, const UINT* fields, int count)
{
    // fields and use are parallel arrays of count entries; a nonzero use entry enables its field.
    for (int k = 0; k < count; ++k)
        dlgfields::Enable(dlg, fields[k], use[k] != 0);
}

// The mirror's radios that the program offers, in template order, with the
// axis of each.
std::vector<int> MirrorAxesOffered()
{
    // Only offered axes are kept, in X, Y, Z order, so an entry's index equals its radio's index
    // in the mirror template. For example, with X and Z offered the result is {0, 2}, and radio 1
    // means axis 2.
    std::vector<int> axes;
    for (int a = 0; a < 3; ++a)
        if (Ids().mirrorAxes[a] != 0)
            axes.push_back(a);
    return axes;
}

UINT FirstMirrorRadio()
{
    // DDX_Radio needs the first radio of the set, which is the first nonzero number in X, Y, Z
    // order. With none offered the result is 0.
    for (UINT id : Ids().mirrorAxes)
        if (id != 0)
            return id;
    return 0;
}

} // namespace

namespace zuvui {

// Replaces the whole stored set, including numbers left 0 in ids.
void SetToolDlgIds(const ToolDlgIds& ids) { RegisteredToolIds() = ids; }
const ToolDlgIds& GetToolDlgIds() { return RegisteredToolIds(); }

namespace {

using ToolControls = std::vector<ControlTemplate>;

// A label and its field in a row.
void LabelledToolField(ToolControls& c, const wchar_t* label, UINT id, int x, int y, int labelWidth, int fieldWidth)
{
    // The label sits 2 units lower than the field, and the field starts right where the label's
    // width ends.
    c.push_back(tmpl::Label(label, x, y + 2, labelWidth));
    c.push_back(tmpl::Field(id, x + labelWidth, y, fieldWidth));
}

void RegisterAutoMake2Template(const ToolDlgIds& ids)
{
    using namespace tmpl;
    ToolControls c;
    c.push_back(Group(0xFFFF, L"材料データ", 8, 6, 300, 76));
    LabelledToolField(c, L"Fc", ids.auto2Concrete, 16, 18, 16, 100);
    static const wchar_t* const steels[11] = {L"SS400", L"STK400", L"STK490", L"SN400",  L"SN490",  L"SM400",
                                              L"SM490", L"BCP235", L"BCP325", L"BCR295", L"STKR400"};
    // Eleven boxes in rows of six: the column is k % 6 and the row is k / 6. For example, k = 7
    // goes to x 16 + 48 = 64 and y 36 + 14 = 50.
    for (int k = 0; k < 11; ++k)
        c.push_back(Check(ids.auto2Steel[k], steels[k], 16 + (k % 6) * 48, 36 + (k / 6) * 14, 46));
    c.push_back(Group(0xFFFF, L"断面データ", 8, 86, 300, 112));
    static const wchar_t* const letters[5] = {L"C", L"G", L"V", L"B", L"P"};
    // Five rows 16 units apart from y 98, so the last is at 162 and the prefix row follows at 178.
    for (int k = 0; k < 5; ++k)
        LabelledToolField(c, letters[k], ids.auto2Sections[k], 16, 98 + k * 16, 24, 260);
    // The prefix field and its names field share the row below the lettered names.
    c.push_back(Field(ids.auto2Prefix, 16, 178, 20));
    c.push_back(Field(ids.auto2PrefixSections, 40, 178, 260));
    c.push_back(Group(0xFFFF, L"オプション", 8, 202, 300, 30));
    c.push_back(Check(ids.auto2EraseMaterials, L"既存材料データを消去する。", 16, 214, 140));
    c.push_back(Check(ids.auto2EraseSections, L"既存断面データを消去する。", 160, 214, 140));
    AddOkCancelHelp(c, 138, 240);
    RegisterDialogTemplate(Page(ids.autoMake2, L"材料・断面の一括作成", CSize(316, 260), std::move(c)));
}

void RegisterArchTemplate(const ToolDlgIds& ids)
{
    using namespace tmpl;
    ToolControls c;
    c.push_back(Group(0xFFFF, L"半径・分割数", 8, 6, 150, 48));
    LabelledToolField(c, L"半　径", ids.archRadius, 16, 18, 40, 60);
    c.push_back(Label(L"cm", 118, 20, 20));
    LabelledToolField(c, L"分割数", ids.archCount, 16, 36, 40, 40);
    c.push_back(Spin(ids.spin, 96, 36));
    c.push_back(Group(0xFFFF, L"モード", 164, 6, 70, 66));
    static const wchar_t* const modes[4] = {L"Mode1", L"Mode2", L"Mode3", L"Mode4"};
    // The radios take consecutive numbers from archMode, because DDX_Radio on archMode yields the
    // index 0..3 stored in the arc mode. Only the first radio gets the true flag.
    for (int m = 0; m < 4; ++m)
        c.push_back(Radio(ids.archMode + static_cast<UINT>(m), modes[m], 172, 18 + m * 13, m == 0, 56));
    AddOkCancelHelp(c, 72, 80);
    RegisterDialogTemplate(Page(ids.arch, L"部材の円弧化", CSize(242, 100), std::move(c)));
}

void RegisterCantiTemplate(const ToolDlgIds& ids)
{
    using namespace tmpl;
    ToolControls c;
    LabelledToolField(c, L"部材長", ids.cantiLength, 10, 8, 36, 60);
    c.push_back(Label(L"cm", 108, 10, 20));
    c.push_back(Label(L"断面", 10, 28, 36));
    c.push_back(List(ids.cantiSection, 46, 26, 100));
    c.push_back(Group(0xFFFF, L"方向", 8, 46, 160, 30));
    // The radios share the group's width.
    const int count = std::clamp(ids.cantiDirectionCount, 0, 6);
    // max(count, 1) avoids a division by zero when count is 0; the loop then adds nothing. For
    // example, count 3 gives a step of 50, so radios start at x 14, 64 and 114, each 49 wide.
    const int step = 150 / std::max(count, 1);
    for (int d = 0; d < count; ++d)
        c.push_back(Radio(ids.cantiRadios[d], ids.cantiNames[d] ? ids.cantiNames[d] : L"", 14 + d * step, 58, d == 0,
                          step - 1));
    AddOkCancelHelp(c, 8, 84);
    RegisterDialogTemplate(Page(ids.canti, L"片持ち部材の作成", CSize(176, 104), std::move(c)));
}

void RegisterCopyTemplate(const ToolDlgIds& ids)
{
    using namespace tmpl;
    ToolControls c;
    static const wchar_t* const directions[3] = {L"X方向", L"Y方向", L"Z方向"};
    c.push_back(Group(0xFFFF, L"増分 (cm)", 8, 6, 232, 30));
    // shown counts only offered axes, so their fields pack to the left. With X and Z offered, X
    // starts at 14 and Z at 90.
    int shown = 0;
    for (int k = 0; k < 3; ++k)
        if (ids.copyIncrement[k] != 0)
            LabelledToolField(c, directions[k], ids.copyIncrement[k], 14 + shown++ * 76, 18, 26, 44);
    c.push_back(Group(0xFFFF, L"繰返し回数", 8, 40, 80, 28));
    c.push_back(Field(ids.copyCount, 16, 51, 40));
    // The one ids.spin number serves every template that has a count field.
    c.push_back(Spin(ids.spin, 56, 51));
    c.push_back(Check(ids.copyLoads, L"荷重もコピーする。", 96, 44, 140));
    c.push_back(Check(ids.copySame, L"断面を同じとする。", 96, 58, 140));
    AddOkCancelHelp(c, 78, 76);
    RegisterDialogTemplate(Page(ids.copy, L"コピー", CSize(248, 96), std::move(c)));
}

void RegisterDivideTemplate(const ToolDlgIds& ids)
{
    using namespace tmpl;
    ToolControls c;
    // The two radios stay together in the template: they are one group.
    c.push_back(Radio(ids.divideEqual, L"等分割", 10, 10, true, 50));
    c.push_back(Radio(ids.dividePositionsMode, L"任意分割", 10, 28, false, 50));
    c.push_back(Field(ids.divideCount, 64, 8, 40));
    c.push_back(Spin(ids.spin, 104, 8));
    c.push_back(Field(ids.dividePositions, 64, 26, 150));
    c.push_back(Label(L"書式はヘルプを確認してください。", 64, 42, 150));
    AddOkCancelHelp(c, 56, 60);
    RegisterDialogTemplate(Page(ids.divide, L"部材の分割", CSize(226, 80), std::move(c)));
}

void RegisterMirrorTemplate(const ToolDlgIds& ids)
{
    using namespace tmpl;
    ToolControls c;
    static const wchar_t* const axes[3] = {L"X方向", L"Y方向", L"Z方向"};
    int shown = 0;
    // Same order and skipping as MirrorAxesOffered, which later turns the radio index back into an
    // axis.
    for (int a = 0; a < 3; ++a)
        if (ids.mirrorAxes[a] != 0) {
            c.push_back(Radio(ids.mirrorAxes[a], axes[a], 10 + shown * 54, 10, shown == 0, 50));
            ++shown;
        }
    c.push_back(Group(0xFFFF, L"基準位置(cm)", 8, 26, 160, 28));
    c.push_back(Field(ids.mirrorPosition, 16, 37, 80));
    AddOkCancelHelp(c, 8, 62);
    RegisterDialogTemplate(Page(ids.mirror, L"ミラー複写", CSize(176, 82), std::move(c)));
}

void RegisterChakuTemplate(const ToolDlgIds& ids)
{
    using namespace tmpl;
    ToolControls c;
    static const wchar_t* const titles[6] = {L"L1(cm)", L"L2(cm)", L"L3(cm)", L"L4(cm)", L"L5(cm)", L"L6(cm)"};
    for (int k = 0; k < 6; ++k) {
        // Two rows of three groups. For example, k = 4 gives x 8 + 84 = 92 and y 6 + 44 = 50.
        const int x = 8 + (k % 3) * 84, y = 6 + (k / 3) * 44;
        c.push_back(Group(0xFFFF, titles[k], x, y, 78, 40));
        c.push_back(Check(ids.chakuChecks[k], L"有効", x + 6, y + 12, 50));
        c.push_back(Field(ids.chakuPositions[k], x + 6, y + 24, 60));
    }
    AddOkCancelHelp(c, 98, 100);
    RegisterDialogTemplate(Page(ids.chaku, L"着目点", CSize(268, 120), std::move(c)));
}

} // namespace

void RegisterToolDlgTemplates(const ToolDlgIds& ids)
{
    // Stored first; the dialogs read this stored copy, while the templates below take ids
    // directly.
    SetToolDlgIds(ids);
    RegisterAutoMake2Template(ids);
    RegisterArchTemplate(ids);
    RegisterCantiTemplate(ids);
    RegisterCopyTemplate(ids);
    RegisterDivideTemplate(ids);
    RegisterMirrorTemplate(ids);
    RegisterChakuTemplate(ids);
}

} // namespace zuvui

// ---- frame generation ----

CAutoMakeDlg::CAutoMakeDlg(CWnd* parent) : CDialog(Ids().autoMake, parent) {}

void CAutoMakeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Axes numbered 0 keep their values in m_v.
    for (int k = 0; k < 3; ++k)
        DDX_Length(pDX, Ids().autoBase[k], m_v.base[k]);
    for (int k = 0; k < 3; ++k)
        DDX_LimitedText(pDX, Ids().autoSpans[k], m_v.spans[k], kToolSpanChars);
    DDX_Check(pDX, Ids().autoErase, m_v.eraseExisting);
    DDX_Check(pDX, Ids().autoMembers, m_v.makeMembers);
}

// ---- materials and sections ----

CAutoMake2Dlg::CAutoMake2Dlg(CWnd* parent) : CDialog(Ids().autoMake2, parent) {}

void CAutoMake2Dlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The Fc list is limited to kToolConcreteChars before each entry is checked below.
    DDX_LimitedText(pDX, Ids().auto2Concrete, m_v.concrete, kToolConcreteChars);
    // Each Fc is the strength of a concrete material: a whole number of 1
    // or more (its leading digits), so that its Young's modulus exists.
    if (pDX->m_bSaveAndValidate)
        for (const CString& fc : bulk::SplitList(m_v.concrete))
            DDV_MinMaxInt(pDX, ToInt(fc), 1, INT32_MAX);
    // Box order matches the steel names of the template and auto2Steel.
    for (int k = 0; k < 11; ++k)
        DDX_Check(pDX, Ids().auto2Steel[k], m_v.steel[k]);
    for (int k = 0; k < 5; ++k)
        DDX_LimitedText(pDX, Ids().auto2Sections[k], m_v.sections[k], kToolNamesChars);
    // The prefix field takes at most kToolPrefixChars characters.
    DDX_LimitedText(pDX, Ids().auto2Prefix, m_v.prefix, kToolPrefixChars);
    DDX_LimitedText(pDX, Ids().auto2PrefixSections, m_v.prefixSections, kToolNamesChars);
    DDX_Check(pDX, Ids().auto2EraseMaterials, m_v.eraseMaterials);
    DDX_Check(pDX, Ids().auto2EraseSections, m_v.eraseSections);
}

// ---- arcs ----

CArchDlg::CArchDlg(CWnd* parent) : CDialog(Ids().arch, parent) {}

BOOL CArchDlg::OnInitDialog()
{
    // The spin uses the same 2..999 bounds that DoDataExchange checks.
    tmpl::SetSpinRange(*this, Ids().spin, kArcCounts[0], kArcCounts[1]);
    return CDialog::OnInitDialog();
}

void CArchDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The radius must lie from kSmallestArcRadius up to the length limit.
    dlgfields::DDX_Value(pDX, Ids().archRadius, m_v.radius, kSmallestArcRadius, dlgfields::kLengthLimit);
    DDX_Text(pDX, Ids().archCount, m_v.count);
    DDV_MinMaxInt(pDX, m_v.count, kArcCounts[0], kArcCounts[1]);
    // mode is the index of the ticked radio among archMode..archMode+3.
    DDX_Radio(pDX, Ids().archMode, m_v.mode);
}

// ---- cantilever ----

CCantiDlg::CCantiDlg(CWnd* parent) : CDialog(Ids().canti, parent) {}

BOOL CCantiDlg::OnInitDialog()
{
    // Names are added in table order, so the list index exchanged by DDX_CBIndex is the section's
    // table index. If the control is not found, the list stays empty.
    if (auto* combo = GetDlgItemAs<CComboBox>(Ids().cantiSection))
        for (const CString& name : m_sections)
            combo->AddString(name);
    return CDialog::OnInitDialog();
}

void CCantiDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Length(pDX, Ids().cantiLength, m_dLength);
    DDX_CBIndex(pDX, Ids().cantiSection, m_nSection);
    // m_nDirection is the radio index in template order; AskCantilever maps it to and from
    // CantileverInput directions.
    DDX_Radio(pDX, Ids().cantiRadios[0], m_nDirection);
}

// ---- parallel copies ----

CCopyDlg::CCopyDlg(int kind, CWnd* parent) : CDialog(Ids().copy, parent), m_nKind(kind) {}

BOOL CCopyDlg::OnInitDialog()
{
    // Any other kind keeps the template's text for the box.
    if (m_nKind == kNodeCopy)
        SetDlgItemText(Ids().copySame, LoadResString(strid::kCopySameSupportState));
    else if (m_nKind == kMemberCopy)
        SetDlgItemText(Ids().copySame, LoadResString(strid::kCopySameSection));
    // Copy counts range from 1 to 100.
    tmpl::SetSpinRange(*this, Ids().spin, kCopyCounts[0], kCopyCounts[1]);
    return CDialog::OnInitDialog();
}

void CCopyDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int k = 0; k < 3; ++k)
        DDX_Length(pDX, Ids().copyIncrement[k], m_v.increment[k]);
    DDX_Text(pDX, Ids().copyCount, m_v.count);
    DDV_MinMaxInt(pDX, m_v.count, kCopyCounts[0], kCopyCounts[1]);
    DDX_Check(pDX, Ids().copyLoads, m_v.copyLoads);
    DDX_Check(pDX, Ids().copySame, m_v.keepSame);
}

BOOL AskCopy(GenerationDialogMemory& memory, int kind, CWnd* parent)
{
    CCopyDlg dlg(kind, parent);
    // kNodeCopy uses memory.nodeCopy; every other kind uses memory.memberCopy.
    return RunRemembered(dlg, kind == CCopyDlg::kNodeCopy ? memory.nodeCopy : memory.memberCopy);
}

// ---- member division ----

CDivideDlg::CDivideDlg(CWnd* parent) : CDialog(Ids().divide, parent) {}

void CDivideDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    // Both mode radios are bound, so either click re-reads the dialog and re-enables the fields.
    for (UINT id : {Ids().divideEqual, Ids().dividePositionsMode})
        map.On(id, [this] {
            // Brings the clicked mode into m_v.mode before EnableByMode reads it.
            UpdateData(TRUE);
            EnableByMode();
        });
}

BOOL CDivideDlg::OnInitDialog()
{
    tmpl::SetSpinRange(*this, Ids().spin, kDivideCounts[0], kDivideCounts[1]);
    // Enabling runs after the base call, and the base call's focus answer is returned unchanged.
    const BOOL focus = CDialog::OnInitDialog();
    EnableByMode();
    return focus;
}

void CDivideDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, Ids().divideEqual, m_v.mode);
    DDX_Text(pDX, Ids().divideCount, m_v.count);
    DDV_MinMaxInt(pDX, m_v.count, kDivideCounts[0], kDivideCounts[1]);
    DDX_LimitedText(pDX, Ids().dividePositions, m_v.positions, kToolNamesChars);
}

void CDivideDlg::EnableByMode()
{
    // Mode 0 enables the count and its spin; mode 1 enables the positions text. Any other value
    // disables all three.
    dlgfields::Enable(*this, Ids().divideCount, m_v.mode == 0);
    dlgfields::Enable(*this, Ids().spin, m_v.mode == 0);
    dlgfields::Enable(*this, Ids().dividePositions, m_v.mode == 1);
}

// ---- mirror ----

int CMirrorDlg::Values::StoredPosition() const { return RoundToInt(position * 100); }

CMirrorDlg::CMirrorDlg(CWnd* parent) : CDialog(Ids().mirror, parent) {}

void CMirrorDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // direction is an index among the offered radios, not an axis; AskMirror maps it through
    // MirrorAxesOffered.
    DDX_Radio(pDX, FirstMirrorRadio(), m_v.direction);
    DDX_Length(pDX, Ids().mirrorPosition, m_v.position);
}

// ---- rotation ----

CRoutDlg::CRoutDlg(CWnd* parent) : CDialog(Ids().rout, parent) {}

void CRoutDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    map.On(Ids().routKeep, [this] {
        UpdateData(TRUE);
        EnableCount();
    });
}

BOOL CRoutDlg::OnInitDialog()
{
    // Rotation reuses the copy bounds of 1 to 100.
    tmpl::SetSpinRange(*this, Ids().spin, kCopyCounts[0], kCopyCounts[1]);
    const BOOL focus = CDialog::OnInitDialog();
    EnableCount();
    return focus;
}

void CRoutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int k = 0; k < 3; ++k)
        DDX_Length(pDX, Ids().routCentre[k], m_v.centre[k]);
    // Without axis radios, m_v.axis is left as it was.
    if (Ids().routAxis != 0)
        DDX_Radio(pDX, Ids().routAxis, m_v.axis);
    // The angle is held to ±kAngleLimit.
    dlgfields::DDX_Value(pDX, Ids().routAngle, m_v.angle, -dlgfields::kAngleLimit, dlgfields::kAngleLimit);
    DDX_Text(pDX, Ids().routCount, m_v.count);
    DDV_MinMaxInt(pDX, m_v.count, kCopyCounts[0], kCopyCounts[1]);
    DDX_Check(pDX, Ids().routKeep, m_v.keep);
}

void CRoutDlg::EnableCount()
{
    // The count and its spin are enabled only while routKeep is ticked.
    for (UINT id : {Ids().routCount, Ids().spin})
        dlgfields::Enable(*this, id, m_v.keep != 0);
}

BOOL AskRotation(GenerationDialogMemory& memory, const double* firstSelectedNode, CWnd* parent)
{
    // Overwrites the kept centre before the dialog opens: the node's coordinates, or 0 on every
    // axis when there is no node.
    for (int k = 0; k < 3; ++k)
        memory.rotation.centre[k] = firstSelectedNode ? firstSelectedNode[k] : 0;
    CRoutDlg dlg(parent);
    return RunRemembered(dlg, memory.rotation);
}

// ---- points of interest ----

CChakuDlg::CChakuDlg(CWnd* parent) : CDialog(Ids().chaku, parent) {}

void CChakuDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    // Each of the six boxes re-reads the dialog and re-enables the positions.
    for (UINT id : Ids().chakuChecks)
        map.On(id, [this] {
            UpdateData(TRUE);
            EnablePositions();
        });
}

BOOL CChakuDlg::OnInitDialog()
{
    const BOOL focus = CDialog::OnInitDialog();
    EnablePositions();
    return focus;
}

void CChakuDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int k = 0; k < 6; ++k) {
        DDX_Check(pDX, Ids().chakuChecks[k], m_v.use[k]);
        // Positions range from 0 to the length limit and are exchanged even when their box is
        // unticked.
        dlgfields::DDX_Value(pDX, Ids().chakuPositions[k], m_v.position[k], 0, dlgfields::kLengthLimit);
    }
}

void CChakuDlg::EnablePositions() { EnableTicked(*this, m_v.use, Ids().chakuPositions, 6); }

BOOL AskPointsOfInterest(GenerationDialogMemory& memory, CWnd* parent)
{
    CChakuDlg dlg(parent);
    // The kept positions are offered, but the boxes always reopen with only L1 ticked.
    dlg.m_v = memory.focus;
    for (int k = 0; k < 6; ++k)
        dlg.m_v.use[k] = k == 0 ? 1 : 0;
    // On cancel, memory keeps its earlier values.
    if (dlg.DoModal() != IDOK)
        return FALSE;
    // Stored on OK even when no box is ticked, so the typed positions are offered at the next
    // opening.
    memory.focus = dlg.m_v;
    for (int use : dlg.m_v.use)
        if (use != 0)
            return TRUE;
    AfxMessageBox(strid::kMsgNoDataChanged, MB_OK | MB_ICONINFORMATION);
    return FALSE;
}

// ---- the commands' inputs ----

bool AskFrameGeneration(GenerationDialogMemory& memory, FrameGenerationInput& input, CWnd* parent)
{
    CAutoMakeDlg dlg(parent);
    if (!RunRemembered(dlg, memory.autoMake))
        return false;
    const CAutoMakeDlg::Values& v = memory.autoMake;
    // An axis goes into input only if its base or span field is shown; otherwise input keeps its
    // own value.
    for (int a = 0; a < 3; ++a)
        if (Ids().autoBase[a] != 0 || Ids().autoSpans[a] != 0) {
            input.base[a] = v.base[a];
            input.spans[a] = v.spans[a];
        }
    input.eraseExisting = v.eraseExisting != 0;
    input.makeMembers = v.makeMembers != 0;
    return true;
}

bool AskMaterialsAndSections(GenerationDialogMemory& memory, MaterialSectionInput& input, CWnd* parent)
{
    CAutoMake2Dlg::Values& v = memory.autoMake2;
    // The Fc list is replaced, but steel ticks are only added. For example, SS400 kept ticked and
    // SN490 ticked by input opens with both ticked.
    v.concrete = input.concrete;
    for (int k = 0; k < 11; ++k)
        if (input.steel[k])
            v.steel[k] = 1;
    CAutoMake2Dlg dlg(parent);
    if (!RunRemembered(dlg, v))
        return false;
    input.concrete = v.concrete;
    for (int k = 0; k < 11; ++k)
        input.steel[k] = v.steel[k] != 0;
    for (int k = 0; k < 5; ++k)
        input.sections[k] = v.sections[k];
    input.prefix = v.prefix;
    input.prefixSections = v.prefixSections;
    input.eraseMaterials = v.eraseMaterials != 0;
    input.eraseSections = v.eraseSections != 0;
    return true;
}

bool AskArc(GenerationDialogMemory& memory, ArcInput& input, CWnd* parent)
{
    CArchDlg dlg(parent);
    if (!RunRemembered(dlg, memory.arch))
        return false;
    input.radius = memory.arch.radius;
    input.count = memory.arch.count;
    input.mode = memory.arch.mode;
    return true;
}

bool AskDivision(GenerationDialogMemory& memory, DivisionInput& input, CWnd* parent)
{
    CDivideDlg dlg(parent);
    if (!RunRemembered(dlg, memory.divide))
        return false;
    input.mode = memory.divide.mode;
    input.count = memory.divide.count;
    input.text = memory.divide.positions;
    return true;
}

bool AskCopy(GenerationDialogMemory& memory, int kind, CopyInput& input, CWnd* parent)
{
    if (!AskCopy(memory, kind, parent))
        return false;
    // Picks the same memory slot that AskCopy ran the dialog on.
    const CCopyDlg::Values& v = kind == CCopyDlg::kNodeCopy ? memory.nodeCopy : memory.memberCopy;
    for (int a = 0; a < 3; ++a)
        if (Ids().copyIncrement[a] != 0)
            input.increment[a] = v.increment[a];
    input.count = v.count;
    input.copyLoads = v.copyLoads != 0;
    input.keepSame = v.keepSame != 0;
    return true;
}

bool AskMirror(GenerationDialogMemory& memory, MirrorInput& input, CWnd* parent)
{
    CMirrorDlg dlg(parent);
    if (!RunRemembered(dlg, memory.mirror))
        return false;
    const std::vector<int> axes = MirrorAxesOffered();
    const int radio = memory.mirror.direction;
    // A radio index outside the offered axes gives axis 0. For example, with axes {0, 2}, radio 1
    // gives 2.
    input.direction = radio >= 0 && radio < static_cast<int>(axes.size()) ? axes[static_cast<size_t>(radio)] : 0;
    input.position = memory.mirror.position;
    return true;
}

bool AskRotation(GenerationDialogMemory& memory, bool hasCentre, RotationInput& input,
                 RotationCentreWithoutNode withoutNode, CWnd* parent)
{
    BOOL ok = FALSE;
    // With a centre, or in Origin mode, the kept centre is overwritten by input.centre or by
    // zeros. In Kept mode without a centre, the last confirmed centre is offered.
    if (hasCentre || withoutNode == RotationCentreWithoutNode::Origin) {
        ok = AskRotation(memory, hasCentre ? input.centre : nullptr, parent);
    } else {
        CRoutDlg dlg(parent);
        ok = RunRemembered(dlg, memory.rotation);
    }
    if (!ok)
        return false;
    const CRoutDlg::Values& v = memory.rotation;
    // Only shown centre fields are copied; hidden axes keep input's values.
    for (int a = 0; a < 3; ++a)
        if (Ids().routCentre[a] != 0)
            input.centre[a] = v.centre[a];
    if (Ids().routAxis != 0)
        input.axis = v.axis;
    input.angle = v.angle;
    input.count = v.count;
    input.keep = v.keep != 0;
    return true;
}

bool AskFocusPoints(GenerationDialogMemory& memory, FocusPointInput& input, CWnd* parent)
{
    if (!AskPointsOfInterest(memory, parent))
        return false;
    for (int k = 0; k < 6; ++k) {
        input.use[k] = memory.focus.use[k] != 0;
        input.position[k] = memory.focus.position[k];
    }
    return true;
}

bool AskCantilever(CantileverInput& input, CWnd* parent)
{
    const zuvui::ToolDlgIds& ids = Ids();
    // Clamped to the six entries of the direction arrays.
    const int count = std::clamp(ids.cantiDirectionCount, 0, 6);
    const int* const first = ids.cantiDirections;
    const int* const found = std::find(first, first + count, input.direction);
    CCantiDlg dlg(parent);
    dlg.m_sections = input.sections;
    dlg.m_nSection = input.section;
    dlg.m_dLength = input.length;
    // An input direction not found opens on the first radio. For example, with directions {2, 5,
    // 7}, direction 5 opens on radio 1.
    dlg.m_nDirection = found == first + count ? 0 : static_cast<int>(found - first);
    if (dlg.DoModal() != IDOK)
        return false;
    input.section = dlg.m_nSection;
    input.length = dlg.m_dLength;
    // An index outside the offered radios leaves input.direction as it was.
    if (dlg.m_nDirection >= 0 && dlg.m_nDirection < count)
        input.direction = first[dlg.m_nDirection];
    return true;
}
