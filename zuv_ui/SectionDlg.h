// CSectionDlg: the design data of one section for the member checks
// ("検定断面"): the standard steel shape at the i end, the centre and the
// j end ("JIS" picks it), and for concrete the width, depth, bars and
// stirrups at those positions, the main-bar grade, the haunches and the
// cover. It works on the section's design text: the fields are read from
// it by the material kind and enabled by the member kind and the shape;
// "デフォルト" takes the section's default text, "元に戻す" the text the
// dialog opened with. Values it does not show for the material go back as
// they were read, so OK never loses a part of the text. The programs number
// its controls differently, bound the shape names and the cover each in
// their way and register the template with these data.
//
// The design-text edit for either document: OK rewrites the text from the
// dialog's values through one edit level that keeps the results; the
// design-data section table becomes the current table.
#pragma once

#include "framework/base/Services.h"
#include "framework/ui/Dialog.h"
#include "zuv_common/document/RecordEdit.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/records/SectBase.h"

namespace zuvui {

struct SectionDlgIds {
    SectionDlgIds() = default;
    // The numbers from the program's tables (per position: i end, centre,
    // j end), and the bounds of the shape names and the cover.
    SectionDlgIds(UINT templateId, const UINT (&shapes)[3], const UINT (&pick)[3], const UINT (&widths)[3],
                  const UINT (&depths)[3], const UINT (&topBars)[3], const UINT (&bottomBars)[3],
                  const UINT (&stirrups)[3], const UINT (&rowLabels)[5], UINT grade, UINT haunchI, UINT haunchJ,
                  UINT cover, UINT restore, UINT defaultText, int shapeLength, double coverLimit);

    UINT templateId = 0;
    // Per position (i end, centre, j end).
    UINT shapes[3] = {};
    UINT pick[3] = {}; // "JIS"
    UINT widths[3] = {}, depths[3] = {};
    UINT topBars[3] = {}, bottomBars[3] = {}, stirrups[3] = {};
    // The row labels: b, D, top bars, bottom bars, stirrups.
    UINT rowLabels[5] = {};
    UINT grade = 0; // main-bar grade combo
    UINT haunchI = 0, haunchJ = 0, cover = 0;
    UINT restore = 0;      // "元に戻す"
    UINT defaultText = 0;  // "デフォルト"
    // The longest shape name typed (0: any length) and the largest cover.
    int shapeLength = 0;
    double coverLimit = 999.9;
};

// Registers the template with the data and keeps them for the dialog.
void RegisterSectionDlg(const SectionDlgIds& ids);

} // namespace zuvui

class CSectionDlg : public CDialog {
public:
    explicit CSectionDlg(CWnd* parent = nullptr);

    // Given by the opener.
    int m_nMemberKind = 0;
    int m_nShape = 0;
    int m_nMaterialKind = 0;
    CString m_strOpened;  // the design text at opening
    CString m_strDefault; // the section's default text

    // The values, per position (i end, centre, j end).
    CString m_strShape[3];
    int m_nNumber[3] = {};
    CString m_strSteelGrade[3];
    double m_dWidth[3] = {}, m_dDepth[3] = {};
    CString m_strTop[3], m_strBottom[3], m_strStirrup[3];
    CString m_strBarGrade;
    CString m_strConcrete; // concrete grade (4 characters)
    CString m_strShearGrade;
    double m_dHaunch[2] = {}; // i end, j end
    double m_dCover = 0;

    // The working copy of the text, loaded into the values.
    void Load(const CString& text);
    // The values as a design text.
    CString Compose() const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void SetRowLabels();
    void EnableFields();
    void OnPick(int position);
    void Reload(const CString& text);
};

namespace zuvui {

// The string id of "材料が定義されていません\nこの操作は無視されます。".
inline constexpr unsigned kSectionWithoutMaterial = 3001;

// Edits the design text of the section at the index; TRUE when the user
// pressed OK. Without a valid material the edit is refused with a message.
template <class Sect, class Doc>
BOOL EditSectDesignRecord(Doc& doc, int index, int gridKind, CWnd* parent)
{
    const Sect* sect = index >= 0 ? doc.template PeekRecord<Sect>(index) : nullptr;
    if (!sect)
        return FALSE;
    const CMate* mate = sect->GetMaterial(doc);
    if (!mate) {
        AfxMessageBox(kSectionWithoutMaterial, MB_OK);
        return FALSE;
    }
    // The text is built on a copy: opening the dialog changes nothing.
    Sect probe(*sect);
    CSectionDlg dlg(parent);
    dlg.m_nMemberKind = sect->m_byMemberKind;
    dlg.m_nShape = sect->m_byShapeCode;
    dlg.m_nMaterialKind = mate->m_byMaterialKind;
    dlg.m_strOpened = sect->m_strDesignText.IsEmpty() ? probe.GetDesignText(doc) : sect->m_strDesignText;
    dlg.m_strDefault = sect->BuildDesignText(doc);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    return StoreRecordEdit<Sect>(
        doc, index, gridKind, kRefreshDesignViews,
        [&](Sect& r, BasicDocumentEdit<Doc>&) { r.m_strDesignText = dlg.Compose().Left(CSectBase::kDesignTextLength); },
        EditResults::Kept);
}

} // namespace zuvui
