/*
 * Sets up four dialogs of the structure model. The spring and support dialogs are the shared ones
 * filled with this program's control numbers. The wall dialog also gets its material list and a
 * starting equivalent section, and the load case choice for the eccentricity calculation is a
 * local dialog. Record edits run a dialog on a copy and store it in one undo step. The restraint
 * command records each node's old restraint before masking in the new bits. The case choice goes
 * to the document's eccentricity handler rather than through an edit.
 */
#include "zuv3/ui/SupportDlgs.h"

#include "framework/base/TextUtil.h"
#include "framework/base/Util.h"
#include "framework/ui/Controls.h"
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/UndoInfo.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv3/resources/strings/DocumentIds.h"
#include "zuv_ui/DialogFields.h"
#include "zuv3/ui/MateDlg.h"
#include "zuv_common/document/RecordEdit.h"
#include "zuv3/ui/UiIds.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <functional>
#include <optional>

using namespace zuv3ui;
using namespace dlgfields;

// ---- nodal spring ----

namespace {

zuvui::SprgDlgIds Zuv3SprgIds()
{
    // KX, KY, KZ in force/cm, KRX, KRY, KRZ in moment/rad; one unit text
    // beside each group.
    const auto& k = kSprgControls;
    return {IDD_SPRG,
            6,
            3,
            {k[0], k[1], k[2], k[3], k[4], k[5]},
            {IDC_LOAD_FORCE_UNIT, 0, 0, IDC_LOAD_MOMENT_UNIT},
            IDC_LOAD_PICTURE,
            AxesFrame::Space};
}

} // namespace

CSprgDlg::CSprgDlg(CWnd* parent) : CSprgDlgBase(Zuv3SprgIds(), parent) {}

bool EditSprgValues(CZUV3Doc&, CSprg& spring, CWnd* parent)
{
    CSprgDlg dlg(parent);
    // Only the constant array is handed to the dialog, so the spring's other fields keep their
    // values.
    return zuvui::AskSpringConstants(dlg, spring.m_dSpringConstant);
}

BOOL EditSprg(CZUV3Doc& doc, int index, CWnd* parent)
{
    // The dialog works on a copy of the record. The store callback overwrites the record with the
    // whole copy in one undo step, with results discarded and only the redraw refresh that
    // StoreRecordEdit adds.
    return EditRecordCopy<CSprg>(
        doc, index, [parent](CZUV3Doc& d, CSprg& r) { return EditSprgValues(d, r, parent); },
        [&doc, index](const CSprg& changed) {
            return StoreRecordEdit<CSprg>(doc, index, CZUV3Doc::kGridSprings, 0,
                                          [&changed](CSprg& r, DocumentEdit&) { r = changed; });
        });
}

// ---- wall ----

zuvui::WallDlgIds Zuv3WallDlgIds()
{
    return {IDD_WALL,        IDC_LOAD_NAME, IDC_WALL_THICKNESS, IDC_WALL_MATERIAL, IDC_WALL_OPENING,
            IDC_WALL_METHOD, IDC_WALL_RULE, IDC_WALL_WEIGHT,    IDC_LOAD_UNIT,     IDC_WALL_HEAD,
            IDC_WALL_FOOT,   IDC_WALL_A,    IDC_WALL_AS,        IDC_WALL_I};
}

CWallDlg::CWallDlg(CWnd* parent) : CWallDlgBase(Zuv3WallDlgIds(), parent) {}

bool EditWallValues(CZUV3Doc& doc, CWall& wall, const std::function<DocumentEdit&()>& editAfterOK, CWnd* parent)
{
    CWallDlg dlg(parent);
    dlg.FromWall(wall);
    dlg.m_materials = MaterialChoices(doc);
    // Turns the wall's material index into its position in the choice list.
    dlg.m_nMaterial = MaterialChoiceOf(doc, wall.m_nMaterial);
    // Direct methods carry their own section values. Other methods show the section derived from
    // the material; with an out-of-range material index the three fields are left as the dialog
    // has them.
    if (wall.m_byMethod == CWall::kBraceDirect || wall.m_byMethod == CWall::kElementDirect) {
        dlg.m_dA = wall.m_dSectionA;
        dlg.m_dAs = wall.m_dSectionAs;
        dlg.m_dI = wall.m_dSectionI;
    } else if (wall.m_nMaterial >= 0 && wall.m_nMaterial < doc.m_ZUV.m_nMate) {
        // The equivalent section of the wall as it stands, worked out on a
        // copy: opening the dialog changes nothing.
        CWall copy(wall);
        CSect section;
        copy.GetEquivalentSection(doc, section);
        dlg.m_dA = section.m_dProp[kPropA];
        dlg.m_dAs = section.m_dProp[kPropAsz];
        dlg.m_dI = section.m_dProp[kPropIy];
    }
    if (dlg.DoModal() != IDOK)
        return false;
    // editAfterOK() is evaluated only on this path, so a cancelled dialog asks for no edit.
    // ChosenMaterial gets the previous index as well as the chosen one.
    wall.m_nMaterial = ChosenMaterial(doc, editAfterOK(), dlg.m_nMaterial, wall.m_nMaterial, parent);
    dlg.ToWall(wall);
    return true;
}

BOOL EditWall(CZUV3Doc& doc, int index, CWnd* parent)
{
    return zuvui::EditWallRecord<CWall>(doc, index, CZUV3Doc::kGridWalls, &EditWallValues, parent);
}

// ---- support state ----

namespace {

zuvui::SprtDlgIds Zuv3SprtIds()
{
    // The six boxes X to Z rotation; free, fixed, pinned (the three
    // translations), roller in Z; free at opening.
    const auto& b = kSprtControls;
    // Bit k is box k, so fixed 0x3F sets all six boxes, pinned 0x07 sets X, Y and Z, and roller
    // 0x04 sets Z only. The trailing 0 picks the free preset.
    return {IDD_SPRT, IDC_SPRT_NODES, IDC_SPRT_PATTERN, 6, {b[0], b[1], b[2], b[3], b[4], b[5]}, {0, 0x3F, 0x07, 0x04},
            0};
}

} // namespace

CSprtDlg::CSprtDlg(CWnd* parent) : CSprtDlgBase(Zuv3SprtIds(), parent) {}

BOOL ChangeRestraintOfSelectedNodes(CZUV3Doc& doc, CWnd* parent)
{
    CSprtDlg dlg(parent);
    return zuvui::ChangeRestraintOfSelectedNodes<CNode>(doc, dlg, LoadResString(strid::kNodeWord), CZUV3Doc::kGridNodes,
                                                        [&doc](DocumentEdit& edit, int i, int bits, int mask) {
                                                            // Only the masked bits change: with an old restraint
                                                            // of 0x3F, mask 0x07 and bits 0, the node keeps 0x38
                                                            // (rotations fixed). The old value is recorded first
                                                            // so the undo level restores it.
                                                            CNode* node = doc.PeekRecord<CNode>(i);
                                                            edit.Record(kUndoNodeRestraint, node->m_nRestraint, i);
                                                            node->m_nRestraint = (node->m_nRestraint & ~mask) | bits;
                                                        });
}

// ---- output load cases of the eccentricity calculation ----

CSelectCombDlg::CSelectCombDlg(CWnd* parent) : CDialog(IDD_SELECTCOMB, parent) {}

namespace {
constexpr UINT kSelectCombControls[5] = {IDC_SELCOMB_VERTICAL, IDC_SELCOMB_X, IDC_SELCOMB_Y, IDC_SELCOMB_NEG_X,
                                         IDC_SELCOMB_NEG_Y};
}

void CSelectCombDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    map.On(IDC_SELCOMB_NEGATIVE, [this] {
        // Copies every control, the check among them, into the members so EnableNegative sees the
        // new state.
        UpdateData(TRUE);
        EnableNegative();
    });
}

BOOL CSelectCombDlg::OnInitDialog()
{
    for (UINT id : kSelectCombControls)
        if (auto* combo = GetDlgItemAs<CComboBox>(id))
            for (const CString& name : m_names)
                combo->AddString(name);
    // An index outside the list selects nothing.
    const int count = static_cast<int>(m_names.size());
    // Indices past the list end become -1 before the base call exchanges data; with two cases, an
    // X index of 2 turns into -1.
    for (int& c : m_nCase)
        if (c >= count)
            c = -1;
    const BOOL focus = CDialog::OnInitDialog();
    // Runs after the base initialization has filled the check from m_bNegative, so the enabled
    // state matches it.
    EnableNegative();
    return focus;
}

void CSelectCombDlg::EnableNegative()
{
    Enable(*this, IDC_SELCOMB_NEG_X, m_bNegative != 0);
    Enable(*this, IDC_SELCOMB_NEG_Y, m_bNegative != 0);
}

void CSelectCombDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int k = 0; k < 5; ++k)
        DDX_CBIndex(pDX, kSelectCombControls[k], m_nCase[k]);
    DDX_Check(pDX, IDC_SELCOMB_NEGATIVE, m_bNegative);
}

void ChooseEccentricityCases(CZUV3Doc& doc, CWnd* parent)
{
    CSelectCombDlg dlg(parent);
    doc.ForEachRecord<CComb>([&dlg](const CComb& c, int) { dlg.m_names.push_back(c.GetName()); });
    // Slot 0 of the document's choices is the negative flag and slots 1 to 5 are the five case
    // indices, in the dialog's order.
    dlg.m_bNegative = doc.m_EccChoices[0] != 0 ? 1 : 0;
    for (int k = 0; k < 5; ++k)
        dlg.m_nCase[k] = doc.m_EccChoices[k + 1];
    if (dlg.DoModal() != IDOK)
        return;
    EccentricityChoices choices;
    choices.value[0] = dlg.m_bNegative != 0 ? 1 : 0;
    for (int k = 0; k < 5; ++k)
        choices.value[k + 1] = dlg.m_nCase[k];
    // The choices go to the document's handler rather than being stored here.
    doc.OnEccentricity(choices);
}
