/*
 * Gives the shared spring, support and wall dialog classes this program's control numbers, builds
 * the in-memory templates of the spring and support dialogs, and runs the dialogs for record edits
 * and the restraint command. Each Plane*Ids function is the one source of numbers for both a
 * dialog's constructor and its template, so a control moved in SpringTemplate or SupportTemplate
 * keeps working only if its id there matches the one in the ids. EditSprg and EditWall hand a
 * value-editing callback to the shared record-edit helpers. EditWallValues may add a new material
 * through the registered record dialogs during the same edit.
 */
#include "zuv2/ui/SupportDlgs.h"

#include "framework/base/TextUtil.h"
#include "framework/gdi/DCScopes.h"
#include "framework/gdi/GdiObject.h"
#include "framework/ui/Resources.h"
#include "zuv2/document/RecordDialogs.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sprg.h"
#include "zuv2/model/Wall.h"
#include "zuv2/resources/strings/DocumentIds.h"
#include "zuv2/resources/strings/WallsIds.h"
#include "zuv_common/document/RecordEdit.h"
#include "zuv_common/records/Mate.h"
#include "zuv_ui/MateDlg.h"
#include "zuv_ui/MembToolDlgs.h"
#include "zuv_ui/TemplateControls.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zuv2 {

namespace {

zuvui::SprgDlgIds PlaneSprgIds()
{
    using namespace supportdlg;
    // KX and KZ in force/cm, KRY in moment/rad, each with its unit.
    return {IDD_SPRG,
            3,
            2,
            {IDC_SPRG_KX, IDC_SPRG_KZ, IDC_SPRG_KRY},
            {IDC_SPRG_UNIT_KX, IDC_SPRG_UNIT_KZ, IDC_SPRG_UNIT_KRY},
            IDC_SPRG_PICTURE,
            AxesFrame::Plane};
}

// The preset masks use the box bits AskNodeRestraints returns (X 1, Z 2, rotation 4): fixed 7 =
// 1+2+4, pinned 3 = 1+2, roller 2.
zuvui::SprtDlgIds PlaneSprtIds()
{
    using namespace supportdlg;
    // The boxes X, Z, rotation; free: none, fixed: all three, pinned: X and
    // Z, roller: Z; no preset at opening.
    return {
        IDD_SPRT, IDC_SPRT_PROMPT, IDC_SPRT_FREE, 3, {IDC_SPRT_FIX_X, IDC_SPRT_FIX_Z, IDC_SPRT_FIX_THETA}, {0, 7, 3, 2},
        -1};
}

zuvui::WallDlgIds PlaneWallIds()
{
    using namespace supportdlg;
    return {IDD_WALL,      IDC_WALL_NAME,   IDC_WALL_THICKNESS,   IDC_WALL_MATERIAL, IDC_WALL_OPENING, IDC_WALL_METHOD,
            IDC_WALL_RULE, IDC_WALL_WEIGHT, IDC_WALL_WEIGHT_UNIT, IDC_WALL_HEAD,     IDC_WALL_FOOT,    IDC_WALL_A,
            IDC_WALL_AS,   IDC_WALL_I};
}

using SupportControls = std::vector<ControlTemplate>;

void SpringTemplate()
{
    using namespace supportdlg;
    SupportControls c;
    // The group box takes the static id 0xFFFF. The rows inside start at y 20 and step 18, so KX,
    // KZ and KRY sit at 20, 38 and 56 within the box that runs from 6 to 76.
    c.push_back(tmpl::Group(0xFFFF, L"バネ定数", 6, 6, 150, 70));
    static const wchar_t* const names[3] = {L"KX", L"KZ", L"KRY"};
    static const UINT values[3] = {IDC_SPRG_KX, IDC_SPRG_KZ, IDC_SPRG_KRY};
    static const UINT units[3] = {IDC_SPRG_UNIT_KX, IDC_SPRG_UNIT_KZ, IDC_SPRG_UNIT_KRY};
    for (int k = 0; k < 3; ++k) {
        const int y = 20 + k * 18;
        c.push_back(tmpl::Label(names[k], 14, y + 2, 24));
        c.push_back(tmpl::Field(values[k], 38, y, 66));
        c.push_back(Control(ControlKind::Static, units[k], L"", 108, y + 2, 44, 10));
    }
    c.push_back(Control(ControlKind::Static, IDC_SPRG_PICTURE, L"", 162, 6, 110, 90, SS_SUNKEN));
    tmpl::AddOkCancelHelp(c, 112, 102);
    RegisterDialogTemplate(tmpl::Page(IDD_SPRG, L"節点バネ", CSize(280, 122), std::move(c)));
}

void SupportTemplate()
{
    using namespace supportdlg;
    SupportControls c;
    // Label is called without an id, so the prompt's id is set on the control just pushed.
    c.push_back(tmpl::Label(L"", 8, 8, 220, 10));
    c.back().id = IDC_SPRT_PROMPT;
    c.push_back(tmpl::Group(0xFFFF, L"支点", 6, 22, 110, 76));
    static const wchar_t* const presets[4] = {L"自由", L"固定", L"ピン", L"ローラー"};
    // The radios first: a control between them would end their group.
    for (int p = 0; p < 4; ++p)
        c.push_back(tmpl::Radio(IDC_SPRT_FREE + p, presets[p], 14, 34 + p * 15, p == 0, 56));
    // Picture p (ids IDC_SPRT_PICTURE+p, 1391..1394) sits beside radio p in the same row. The
    // preset order must therefore stay free, fixed, pinned, roller here, in the radios and in
    // DrawSupportPreset.
    for (int p = 0; p < 4; ++p)
        c.push_back(Control(ControlKind::Static, IDC_SPRT_PICTURE + p, L"", 76, 32 + p * 15, 30, 14, SS_SUNKEN));
    c.push_back(tmpl::Group(0xFFFF, L"拘束方向", 122, 22, 110, 76));
    static const wchar_t* const boxes[3] = {L"X方向", L"Z方向", L"回転"};
    static const UINT ids[3] = {IDC_SPRT_FIX_X, IDC_SPRT_FIX_Z, IDC_SPRT_FIX_THETA};
    for (int k = 0; k < 3; ++k)
        c.push_back(tmpl::Check(ids[k], boxes[k], 130, 36 + k * 18, 90));
    tmpl::AddOkCancelHelp(c, 72, 104);
    RegisterDialogTemplate(tmpl::Page(IDD_SPRT, L"支点状態の変更", CSize(240, 124), std::move(c)));
}

// The material "新規材料" stands for: a new material filled in its dialog
// and added in the edit (the dialog the program installed for "0:新規");
// the held one when the user cancels it or there is no such dialog.
int AddNewWallMaterial(CZUV2Doc& doc, DocumentEdit& edit, int held)
{
    const RecordDialogs& dialogs = GetRecordDialogs<CZUV2Doc>();
    // A missing addMate counts as cancelled: the -1 makes the caller keep the held index.
    const int added = dialogs.addMate ? dialogs.addMate(doc, edit) : -1;
    return added >= 0 ? added : held;
}

} // namespace

CSprgDlg::CSprgDlg(CWnd* parent) : CSprgDlgBase(PlaneSprgIds(), parent) {}

CSprtDlg::CSprtDlg(CWnd* parent) : CSprtDlgBase(PlaneSprtIds(), parent) {}

BOOL CSprtDlg::OnInitDialog()
{
    using namespace supportdlg;
    // The base runs first so the picture controls exist before each CPictureArea is laid over one;
    // its focus result is passed on unchanged.
    const BOOL focus = CSprtDlgBase::OnInitDialog();
    for (int p = 0; p < zuvui::SprtDlgIds::kPresetCount; ++p)
        m_presetPictures[p].CreateOver(*this, IDC_SPRT_PICTURE + p,
                                       [p](CDC& dc, const CRect& r) { DrawSupportPreset(dc, r, p); });
    return focus;
}

void DrawSupportPreset(CDC& dc, const CRect& rect, int preset)
{
    // The node a third down the middle, the symbol below it in units of a
    // twenty-fourth of the height.
    const int u = std::max(1, rect.Height() / 24);
    // For a 30 by 48 rectangle, u = 2 and the node is at (left+15, top+12). The roller's line at
    // 11u then falls at top+34. Below 24 pixels of height the division gives 0, so u is held at 1.
    const CPoint o(rect.left + rect.Width() / 2, rect.top + rect.Height() / 4);
    const auto at = [&o, u](int x, int y) { return CPoint(o.x + x * u, o.y + y * u); };
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    ScopedSelect<CPen> selectPen(dc, &pen);
    ScopedStock hollow(dc, HOLLOW_BRUSH);
    // The node is a square 4u wide centred on o, drawn for every preset. Preset 0 and any number
    // outside 1..3 draw only this.
    dc.Rectangle(CRect(at(-2, -2), at(2, 2)));
    switch (preset) {
    case 1: // fixed: the base line with its hatching
        dc.MoveTo(at(-8, 0));
        dc.LineTo(at(8, 0));
        // k runs -6, -2, 2, 6, giving four strokes from the base line, each going 4u to the left
        // and 5u down.
        for (int k = -6; k <= 6; k += 4) {
            dc.MoveTo(at(k, 0));
            dc.LineTo(at(k - 4, 5));
        }
        break;
    case 2: { // pinned: a triangle
        const CPoint t[3] = {at(0, 0), at(-5, 10), at(5, 10)};
        dc.Polygon(t, 3);
        break;
    }
    case 3: { // roller: a triangle on a line
        // A smaller triangle (base 8u below the node, 8u wide) with the rolling surface 3u under
        // its base.
        const CPoint t[3] = {at(0, 0), at(-4, 8), at(4, 8)};
        dc.Polygon(t, 3);
        dc.MoveTo(at(-8, 11));
        dc.LineTo(at(8, 11));
        break;
    }
    default: break;
    }
}

CWallDlg::CWallDlg(CWnd* parent) : CWallDlgBase(PlaneWallIds(), parent) {}

void RegisterSupportDlgTemplates()
{
    SpringTemplate();
    SupportTemplate();
    zuvui::RegisterWallDlgTemplate(PlaneWallIds());
}

bool EditSprgValues(CZUV2Doc&, CSprg& spring, CWnd* parent)
{
    CSprgDlg dlg(parent);
    return zuvui::AskSpringConstants(dlg, spring.k) != FALSE;
}

BOOL EditSprg(CZUV2Doc& doc, int index, CWnd* parent)
{
    // EditRecordCopy gets the value editor and a storing callback. The storing callback replaces
    // record index of the spring table with the changed copy inside one StoreRecordEdit.
    return EditRecordCopy<CSprg>(
        doc, index, [parent](CZUV2Doc& d, CSprg& r) { return EditSprgValues(d, r, parent); },
        [&doc, index](const CSprg& changed) {
            return StoreRecordEdit<CSprg>(doc, index, CZUV2Doc::kGridSprings, 0,
                                          [&changed](CSprg& r, DocumentEdit&) { r = changed; });
        });
}

bool EditWallValues(CZUV2Doc& doc, CWall& wall, const std::function<DocumentEdit&()>& editAfterOK, CWnd* parent)
{
    // Counted once, before the dialog opens. The list holds these materials at 0..materials-1 and
    // the new-material item at index materials.
    const int materials = doc.GetRecordCount<CMate>();
    CWallDlg dlg(parent);
    dlg.FromWall(wall);
    dlg.m_materials = zuvui::MaterialChoiceItems(doc);
    // An out-of-range stored index shows as no choice (-1), so the dialog never opens with the
    // new-material item chosen.
    dlg.m_nMaterial = wall.m_nMaterial >= 0 && wall.m_nMaterial < materials ? wall.m_nMaterial : -1;
    if (wall.m_byMethod == CWall::kBraceDirect || wall.m_byMethod == CWall::kElementDirect) {
        dlg.m_dA = wall.m_dSectionA;
        dlg.m_dAs = wall.m_dSectionAs;
        dlg.m_dI = wall.m_dSectionI;
    } else if (dlg.m_nMaterial >= 0) {
        // The equivalent section of the wall as it stands, worked out on a
        // copy: opening the dialog changes nothing.
        CWall copy(wall);
        const SectionStiffness s = copy.GetEquivalentSection(doc);
        dlg.m_dA = s.A;
        dlg.m_dAs = s.As;
        dlg.m_dI = s.I;
    }
    if (dlg.DoModal() != IDOK)
        return false;
    // Example with 3 materials: a choice of 1 stores 1. A choice of 3 is the new-material item; it
    // stores the added index, or the wall's own index when adding is cancelled. A choice of -1
    // keeps the wall's index.
    int material = wall.m_nMaterial;
    if (dlg.m_nMaterial >= 0 && dlg.m_nMaterial < materials)
        material = dlg.m_nMaterial;
    else if (dlg.m_nMaterial == materials)
        material = AddNewWallMaterial(doc, editAfterOK(), material);
    dlg.ToWall(wall);
    // Set after ToWall so the resolved index is the one the wall keeps, whatever ToWall wrote.
    wall.m_nMaterial = material;
    return true;
}

BOOL EditWall(CZUV2Doc& doc, int index, CWnd* parent)
{
    return zuvui::EditWallRecord<CWall>(doc, index, CZUV2Doc::kGridWalls, &EditWallValues, parent);
}

BOOL AskNodeRestraints(const std::vector<int>& nodeNumbers, int& restraint, CWnd* parent)
{
    CSprtDlg dlg(parent);
    dlg.m_strNodes = SelectionPrompt(LoadResString(strid::kNodeWord), nodeNumbers);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    // The checked boxes as bits: X 1, Z 2, rotation 4. On cancel, restraint is left untouched.
    restraint = dlg.BoxBits();
    return TRUE;
}

} // namespace zuv2
