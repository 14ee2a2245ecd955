#include "zuv3/ui/CombDlg.h"

#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/UndoInfo.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv_ui/DialogFields.h"
#include "zuv3/ui/RecordEdit.h"
#include "zuv_ui/TemplateControls.h"
#include "zuv3/ui/UiIds.h"
#include "zuv_common/document/UndoSteps.h"

#include <algorithm>

using namespace zuv3ui;
using namespace dlgfields;

namespace {
constexpr int kSpinLimit = 255;
constexpr UINT kOptionControls[3] = {IDC_COMB_DATA_OUTPUT, IDC_COMB_SHARE, IDC_COMB_DRIFT};
} // namespace

CCombDlg::CCombDlg(CWnd* parent) : CDialog(IDD_COMB, parent) {}

BOOL CCombDlg::OnInitDialog()
{
    for (UINT id : kOptionControls)
        FillCombo(*this, id, {L"しない", L"する"});
    const BOOL focus = CDialog::OnInitDialog();
    for (UINT id : kCombSpinControls)
        tmpl::SetSpinRange(*this, id, 0, kSpinLimit);
    for (int k = 0; k < CComb::kPairCount; ++k)
        if (m_dFactor[k] != 0.0) {
            CString text;
            text.Format(L"%5.4f", m_dFactor[k]);
            SetDlgItemText(kCombFactorControls[k], text);
        }
    return focus;
}

void CCombDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LOAD_NAME, m_strName);
    DDV_MaxChars(pDX, m_strName, CComb::kNameLength);
    for (int k = 0; k < CComb::kPairCount; ++k) {
        DDX_Text(pDX, kCombLoadControls[k], m_nLoad[k]);
        DDV_MinMaxInt(pDX, m_nLoad[k], 0, m_nLoadLimit);
        DDX_Value(pDX, kCombFactorControls[k], m_dFactor[k]);
    }
    for (int k = 0; k < 3; ++k)
        DDX_CBIndex(pDX, kOptionControls[k], m_nOption[k]);
}

BOOL EditComb(CZUV3Doc& doc, int index, CWnd* parent)
{
    const CComb* comb = doc.PeekRecord<CComb>(index);
    if (!comb)
        return FALSE;
    CCombDlg dlg(parent);
    dlg.m_strName = comb->GetName();
    std::copy(std::begin(comb->m_nLoad), std::end(comb->m_nLoad), dlg.m_nLoad);
    std::copy(std::begin(comb->m_dFactor), std::end(comb->m_dFactor), dlg.m_dFactor);
    dlg.m_nOption[0] = comb->m_bDataOutput ? 1 : 0;
    dlg.m_nOption[1] = comb->m_bShareRatio ? 1 : 0;
    dlg.m_nOption[2] = comb->m_bDrift ? 1 : 0;
    dlg.m_nLoadLimit = doc.GetBasicLoadCount();
    if (dlg.DoModal() != IDOK)
        return FALSE;
    return StoreRecordEdit<CComb>(
        doc, index, CZUV3Doc::kGridOutputLoads, kRefreshOutputLoadTree | kRefreshDesignViews,
        [&](CComb& r, DocumentEdit& edit) {
            const bool pairsChanged = !std::equal(std::begin(r.m_nLoad), std::end(r.m_nLoad), dlg.m_nLoad) ||
                                      !std::equal(std::begin(r.m_dFactor), std::end(r.m_dFactor), dlg.m_dFactor);
            r.SetName(dlg.m_strName);
            std::copy(std::begin(dlg.m_nLoad), std::end(dlg.m_nLoad), r.m_nLoad);
            std::copy(std::begin(dlg.m_dFactor), std::end(dlg.m_dFactor), r.m_dFactor);
            r.m_bDataOutput = dlg.m_nOption[0] == 1;
            r.m_bShareRatio = dlg.m_nOption[1] == 1;
            r.m_bDrift = dlg.m_nOption[2] == 1;
            // The share factors follow the new pairs as after an analysis:
            // only for a case with the option whose loads all have results.
            const int stored = doc.GetStoredLoadCount();
            if (pairsChanged && doc.m_bResults && r.m_bShareRatio &&
                std::all_of(std::begin(r.m_nLoad), std::end(r.m_nLoad), [stored](int load) { return load < stored; })) {
                UndoFieldValue<&CComb::m_nStoryFactor> before;
                std::copy(std::begin(r.m_nStoryFactor), std::end(r.m_nStoryFactor), before.begin());
                edit.Record(kUndoCombStoryFactors, before, index);
                r.CalcShareFactors(doc);
            }
        },
        EditResults::Kept);
}
