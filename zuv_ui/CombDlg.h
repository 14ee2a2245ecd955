// CCombDlg: one output load case ("出力荷重の設定"): its name, ten pairs of
// basic load number and factor, and the three options (data output, share
// ratio, story drift). A load number above the bound the opener passes and a
// name over 10 characters are refused. The programs number its controls
// differently and register the template with their numbers.
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv_common/document/RecordEdit.h"
#include "zuv_common/document/SharedUndoSteps.h"
#include "zuv_common/document/UndoSteps.h"
#include "zuv_common/records/CombFields.h"

#include <algorithm>
#include <iterator>

namespace zuvui {

struct CombDlgIds {
    CombDlgIds() = default;
    // The numbers from the program's tables.
    CombDlgIds(UINT templateId, UINT name, const UINT (&loads)[CombFields::kPairCount],
               const UINT (&spins)[CombFields::kPairCount], const UINT (&factors)[CombFields::kPairCount],
               const UINT (&options)[3]);

    UINT templateId = 0;
    UINT name = 0;
    UINT loads[CombFields::kPairCount] = {};   // "荷重１" .. "荷重10"
    UINT spins[CombFields::kPairCount] = {};   // their up-down controls
    UINT factors[CombFields::kPairCount] = {}; // "倍率"
    UINT options[3] = {};                      // "データ出力", "分担率計算", "層間変形\n角の計算"
};

// Registers the template with the numbers and keeps them for the dialog.
void RegisterCombDlg(const CombDlgIds& ids);

} // namespace zuvui

class CCombDlg : public CDialog {
public:
    explicit CCombDlg(CWnd* parent = nullptr);
    CString m_strName;
    int m_nLoad[CombFields::kPairCount] = {};
    double m_dFactor[CombFields::kPairCount] = {1.0};
    int m_nOption[3] = {}; // data output, share ratio, story drift: 0 no, 1 yes
    int m_nLoadLimit = 0;  // the largest load number accepted

    // The name, pairs and options of an output load case, and back into it
    // (the name cut to 10 characters).
    void FromComb(const CombFields& comb);
    void ToComb(CombFields& comb) const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// Runs the dialog on the name, pairs and options of the values, load
// numbers accepted up to loadLimit; on OK they are stored back. False on
// Cancel, the values untouched.
bool AskComb(CombFields& values, int loadLimit, CWnd* parent = nullptr);

// The output load case's dialog edit for either document, on the record of
// class Comb at the index of the output-load table (gridKind): load numbers
// accepted up to the document's basic load count. Its edit level keeps the
// analysis results, as the grid's edits of the same fields do; when the
// pairs changed, results exist and the case has the share-ratio option with
// every load number among the stored results, its per-floor factors are
// computed again as after an analysis (recorded for undo). TRUE on OK.
template <class Comb, class Doc>
BOOL EditCombRecord(Doc& doc, int index, int gridKind, CWnd* parent)
{
    const Comb* comb = doc.template PeekRecord<Comb>(index);
    if (!comb)
        return FALSE;
    CCombDlg dlg(parent);
    dlg.FromComb(*comb);
    dlg.m_nLoadLimit = doc.m_nBasicLoadCount;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    return StoreRecordEdit<Comb>(
        doc, index, gridKind, kRefreshDesignViews,
        [&](Comb& r, BasicDocumentEdit<Doc>& edit) {
            const bool pairsChanged = !std::equal(std::begin(r.m_nLoad), std::end(r.m_nLoad), dlg.m_nLoad) ||
                                      !std::equal(std::begin(r.m_dFactor), std::end(r.m_dFactor), dlg.m_dFactor);
            dlg.ToComb(r);
            const int stored = doc.GetStoredLoadCount();
            if (pairsChanged && doc.m_bResults && r.m_bShareRatio && r.AllLoadsBelow(stored, false)) {
                edit.Record(kUndoCombStoryFactors, FieldValueOf<&CombFields::m_nStoryFactor>(r), index);
                r.CalcShareFactors(doc);
            }
        },
        EditResults::Kept);
}
