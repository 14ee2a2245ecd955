#include "zuv_common/design/DesignLoadSelection.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/design/SectionCheckMessageIds.h"
#include "zuv_common/records/CombFields.h"

#include <algorithm>

namespace {

constexpr int kLoadSelectionRows = DesignSheetState::kRows;

// The refusal of a chosen case, with its message shown; true when the row
// may be used.
bool LoadRowAccepted(const DesignRowsModel& model, int row, const CombFields& comb)
{
    if (model.results) {
        for (int k = 0; k < CombFields::kPairCount; ++k) {
            if (comb.m_nLoad[k] >= model.calculatedLoads) {
                AfxMessageBox(CString::Formatted(LoadResString(strid::kMsgDesignLoadNumber), row + 1, comb.m_strName));
                return false;
            }
        }
    }
    if (comb.m_nLoad[0] >= 0 && comb.m_dFactor[0] < 0.0 && model.tensionOnly) {
        const CString question =
            CString::Formatted(LoadResString(strid::kMsgNegativeWithTension), row + 1, comb.m_strName);
        if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
    }
    return true;
}

} // namespace

bool ChooseDesignLoadRows(const DesignRowsModel& model, DesignLoadSelection& stored, DesignSheetState& sheet,
                          bool& modified, const LoadSelectionQuestion& ask)
{
    const int cases = static_cast<int>(model.cases.size());
    LoadSelectionRequest request;
    for (const CombFields* c : model.cases)
        request.names.push_back(c ? c->m_strName : CString());
    int used = 0;
    for (int r = 0; r < kLoadSelectionRows; ++r) {
        request.index[r] = stored.index[r];
        request.kind[r] = stored.kind[r] - 1;
        used += stored.index[r] >= 0;
    }
    request.rows = std::max(used, 1);
    if (!ask(request))
        return false;

    // Every row is judged before anything is stored: a row without a case
    // (an index the dialog cannot give counts as none) first, as it needs no
    // question, then the cases themselves.
    const int n = request.rows;
    if (n <= 0 || n > kLoadSelectionRows) {
        AfxMessageBox(strid::kDesignBadSetting);
        return false;
    }
    for (int r = 0; r < n; ++r) {
        const int c = request.index[r];
        if (c < 0 || c >= cases || !model.cases[static_cast<size_t>(c)]) {
            AfxMessageBox(strid::kDesignBadSetting);
            return false;
        }
    }
    for (int r = 0; r < n; ++r)
        if (!LoadRowAccepted(model, r, *model.cases[static_cast<size_t>(request.index[r])]))
            return false;

    // The selection: rows beyond n empty, every row's kind as chosen; row 1
    // is the long-term row, its kind is not chosen and stays.
    DesignLoadSelection chosen = stored;
    for (int r = 0; r < kLoadSelectionRows; ++r) {
        if (r > 0)
            chosen.kind[r] = request.kind[r] + 1;
        chosen.index[r] = r < n ? request.index[r] : -1;
    }
    modified = modified || !(chosen == stored) || used != n;
    stored = chosen;

    DesignSheetState rows;
    rows.lineHeight = sheet.lineHeight;
    for (int r = 0; r < n; ++r)
        rows.rowKind[r] = stored.kind[r];
    rows.rowCount = n;
    NameDesignLoadRows(stored, rows, [&](int c) { return model.cases[static_cast<size_t>(c)]; });
    sheet = rows;
    return true;
}

void NameDesignLoadRows(const DesignLoadSelection& stored, DesignSheetState& sheet,
                        const std::function<const CombFields*(int index)>& caseAt)
{
    for (int r = 0; r < std::min(sheet.rowCount, kLoadSelectionRows); ++r)
        if (const CombFields* c = stored.index[r] >= 0 ? caseAt(stored.index[r]) : nullptr)
            sheet.rowName[r] = c->m_strName;
}
