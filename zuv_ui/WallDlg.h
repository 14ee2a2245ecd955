// CWallDlgBase: the dialog of one wall ("壁の設定"): name, thickness,
// material, opening reduction, substitution method, the weight with its
// transfer rule, the rigid zones of the element methods and the equivalent
// section typed for the direct methods. The method enables what it uses:
// the element methods the rigid zones, "ブレース置換（直接入力）" A, and
// "エレメント置換（直接入力）" A, As and Iw. Both programs lay it out alike
// and number its controls differently: each registers the template with its
// numbers and derives its CWallDlg with them.
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv_common/document/RecordEdit.h"
#include "zuv_common/records/WallFields.h"

#include <optional>
#include <vector>

namespace zuvui {

struct WallDlgIds {
    UINT templateId = 0;
    UINT name = 0, thickness = 0, material = 0, opening = 0, method = 0;
    UINT rule = 0, weight = 0, weightUnit = 0;
    UINT head = 0, foot = 0; // rigid zones at the head and the foot
    UINT A = 0, As = 0, I = 0;
};

// Registers the wall dialog's template with the numbers.
void RegisterWallDlgTemplate(const WallDlgIds& ids);

} // namespace zuvui

class CWallDlgBase : public CDialog {
public:
    CWallDlgBase(const zuvui::WallDlgIds& ids, CWnd* parent);
    CString m_strName;
    double m_dThickness = 0;             // cm
    std::vector<CString> m_materials;    // the list of the material field
    int m_nMaterial = 0;
    double m_dOpening = 0;               // opening reduction factor
    int m_nMethod = 0;                   // 0..4
    int m_nLoadRule = 0;                 // 0..4
    double m_dWeight = 0;                // force per area
    CString m_strWeightUnit;
    double m_dHead = 0, m_dFoot = 0;     // rigid zones, cm
    double m_dA = 0, m_dAs = 0, m_dI = 0; // cm2, cm2, cm4

    // A wall's values as shown: the weight in the force-per-area unit of
    // the current unit system, rigid zones in cm; the equivalent section is
    // the caller's (stored for the direct methods, computed for the others).
    void FromWall(const WallFields& wall);
    // Back into the wall, but the material: name cut to 10 characters,
    // rigid zones in hundredths of a cm, the weight in kN; without a
    // substitution the equivalent section is cleared.
    void ToWall(WallFields& wall) const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void EnableByMethod();
    zuvui::WallDlgIds m_ids;
};

namespace zuvui {

// Edits the wall at the index: editValues(doc, wall, editAfterOK, parent)
// runs the program's wall dialog on a copy (a new material goes through the
// edit editAfterOK opens); after OK one edit level that discards the
// results stores the copy, the wall's weight loads are rebuilt and the
// table gridKind is shown. TRUE when the user pressed OK.
template <class Wall, class Doc, class EditValues>
BOOL EditWallRecord(Doc& doc, int index, int gridKind, EditValues editValues, CWnd* parent)
{
    const Wall* wall = doc.template PeekRecord<Wall>(index);
    if (!wall)
        return FALSE;
    Wall changed(*wall);
    std::optional<BasicDocumentEdit<Doc>> edit;
    const auto open = [&]() -> BasicDocumentEdit<Doc>& {
        if (!edit)
            edit.emplace(doc, EditResults::Discarded);
        return *edit;
    };
    if (!editValues(doc, changed, open, parent))
        return FALSE;
    Wall* target = open().template Modify<Wall>(index);
    // A wall that keeps its weight loads as member-load chains frees them
    // before it takes the new values.
    if constexpr (requires { target->ReleaseLoadChains(); })
        target->ReleaseLoadChains();
    *target = changed;
    target->UpdateWeightLoads(doc);
    return CommitRecordEdit(doc, *edit, gridKind, kRefreshAllViews);
}

} // namespace zuvui
