// CMateDlg: the dialog of one material ("材料の設定"): name, kind, standard
// strength and the elastic and physical constants. E, G and the unit weight
// show in the force unit of the current unit system. A kind click applies
// the kind's defaults and recomputes the constants; "E,G 再計算" (reinforced
// and composite concrete only) recomputes them for the strength shown;
// "材料の読み込み" fills the dialog from a catalogue entry (CMateDlg2). The
// programs number its controls differently and register the template with
// their numbers.
//
// The material's dialog edit for either document: OK stores the converted
// values through one edit level (results discarded) and the material
// table becomes the current table; a new material ("新規材料", "0:新規") is
// filled in the dialog first and added only when confirmed.
#pragma once

#include "framework/base/Services.h"
#include "framework/ui/Dialog.h"
#include "zuv_common/document/RecordEdit.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/records/SharedStringIds.h"

#include <vector>

namespace zuvui {

struct MateDlgIds {
    MateDlgIds() = default;
    // The numbers from the program's tables (units: E, G, the unit weight).
    MateDlgIds(UINT templateId, UINT name, const UINT (&kinds)[5], UINT strength, UINT young, UINT shear,
               UINT thermal, UINT weight, const UINT (&units)[3], UINT recompute, UINT catalogue);

    UINT templateId = 0;
    UINT name = 0;
    UINT kinds[5] = {}; // the radios S, RC, SRC, WOOD, その他
    UINT strength = 0, young = 0, shear = 0, thermal = 0, weight = 0;
    UINT youngUnit = 0, shearUnit = 0, weightUnit = 0;
    UINT recompute = 0; // "E,G 再計算"
    UINT catalogue = 0; // "材料の読み込み"
};

// Registers the template with the numbers and keeps them for the dialog.
void RegisterMateDlg(const MateDlgIds& ids);

} // namespace zuvui

class CMateDlg : public CDialog {
public:
    explicit CMateDlg(CWnd* parent = nullptr);

    CString m_strName;
    int m_nKind = 0; // 0 S, 1 RC, 2 SRC, 3 WOOD, 4 other
    double m_dStrength = 0;
    double m_dYoung = 0, m_dShear = 0, m_dWeight = 0; // in the force unit
    double m_dThermal = 0;
    CString m_strYoungUnit, m_strShearUnit, m_strWeightUnit;
    int m_nSiFlag = 1; // 1 the kN system, 0 the tf system

    // The values of a material as shown (the current unit system).
    void FromMate(const CMate& mate, int siFlag);
    // Back into the material: the name's first 10 characters, the
    // constants multiplied back into kN.
    void ToMate(CMate& mate) const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void OnKind();
    void Recompute();
    void OnCatalogue();
    void EnableRecompute();
};

namespace zuvui {

// The string id of "新規材料", the last item of a record dialog's material list.
inline constexpr unsigned kNewMaterialItem = 2501;
// The characters of a material's name its list item shows.
inline constexpr int kMaterialItemNameLength = 11;

// Fills a material not yet in the document in its dialog (no undo step);
// true when the user pressed OK.
template <class Doc>
bool EditMateValues(Doc& doc, CMate& mate, CWnd* parent)
{
    CMateDlg dlg(parent);
    dlg.FromMate(mate, doc.m_Unit[0]);
    if (dlg.DoModal() != IDOK)
        return false;
    dlg.ToMate(mate);
    return true;
}

// Edits the material at the index in its dialog: OK stores the values as
// one edit level that discards the results and shows the table gridKind.
template <class Doc>
BOOL EditMateRecord(Doc& doc, int index, int gridKind, CWnd* parent)
{
    const CMate* mate = index >= 0 ? doc.template PeekRecord<CMate>(index) : nullptr;
    if (!mate)
        return FALSE;
    CMate changed(*mate);
    if (!EditMateValues(doc, changed, parent))
        return FALSE;
    return StoreRecordEdit<CMate>(doc, index, gridKind, 0, [&](CMate& r, BasicDocumentEdit<Doc>&) { r = changed; });
}

// A new material with the defaults of a new table row (the standard
// constants of the structure's kind) filled in its dialog and added through
// the edit; its index, or -1 when the user cancelled (nothing added).
template <class Doc>
int AddMateThroughDialog(Doc& doc, BasicDocumentEdit<Doc>& edit, CWnd* parent)
{
    CMate mate(LoadResString(strid::kDefaultMaterialName), doc.m_byStructKind, doc.m_Unit[0], 0.0);
    if (!EditMateValues(doc, mate, parent))
        return -1;
    if (!edit.template Add<CMate>(mate))
        return -1;
    return doc.template GetRecordCount<CMate>() - 1;
}

// The material list of a record's dialog: "n:name" per material of the
// document, then "新規材料".
template <class Doc>
std::vector<CString> MaterialChoiceItems(Doc& doc)
{
    std::vector<CString> items;
    doc.template ForEachRecord<CMate>([&items](const CMate& mate, int i) {
        items.push_back(CString::Formatted(L"%i:%s", i + 1, mate.GetNameLeft(kMaterialItemNameLength)));
    });
    items.push_back(LoadResString(kNewMaterialItem));
    return items;
}

// The item of that list that shows the material; -1 (no item) for one the
// document does not have.
template <class Doc>
int MaterialItemOf(Doc& doc, int material)
{
    return material >= 0 && material < doc.template GetRecordCount<CMate>() ? material : -1;
}

// The material the chosen item stands for once the record's dialog is
// confirmed: "新規材料" adds one through its dialog in the same edit. With no
// item chosen, or the new material cancelled, the record keeps the material
// it held.
template <class Doc>
int ChosenMaterialItem(Doc& doc, BasicDocumentEdit<Doc>& edit, int choice, int held, CWnd* parent)
{
    if (choice < 0)
        return held;
    if (choice < doc.template GetRecordCount<CMate>())
        return choice;
    const int added = AddMateThroughDialog(doc, edit, parent);
    return added >= 0 ? added : held;
}

} // namespace zuvui
