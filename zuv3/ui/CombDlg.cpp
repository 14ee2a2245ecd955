#include "zuv3/ui/CombDlg.h"

#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/UndoInfo.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv_common/document/RecordEdit.h"
#include "zuv_common/document/UndoSteps.h"

#include <algorithm>

BOOL EditComb(CZUV3Doc& doc, int index, CWnd* parent)
{
    const CComb* comb = doc.PeekRecord<CComb>(index);
    if (!comb)
        return FALSE;
    CCombDlg dlg(parent);
    dlg.FromComb(*comb);
    dlg.m_nLoadLimit = doc.GetBasicLoadCount();
    if (dlg.DoModal() != IDOK)
        return FALSE;
    return StoreRecordEdit<CComb>(
        doc, index, CZUV3Doc::kGridOutputLoads, kRefreshOutputLoadTree | kRefreshDesignViews,
        [&](CComb& r, DocumentEdit& edit) {
            const bool pairsChanged = !std::equal(std::begin(r.m_nLoad), std::end(r.m_nLoad), dlg.m_nLoad) ||
                                      !std::equal(std::begin(r.m_dFactor), std::end(r.m_dFactor), dlg.m_dFactor);
            dlg.ToComb(r);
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
