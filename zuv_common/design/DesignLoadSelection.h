// The load rows of the section check, as the document keeps them and as the
// load-selection dialog exchanges them, and the choice of the rows shared by
// both programs' section check runs: the dialog is filled from the stored
// rows, every chosen row is validated against the output load cases and the
// results, and only then is the choice stored.
#pragma once

#include "framework/base/String.h"
#include "zuv_common/design/DesignSheet.h"

#include <cstdint>
#include <functional>
#include <vector>

struct CombFields;

// Output-load rows of the section check: ten output-load indexes (row 1 the
// long-term row, -1 = row not in use) and their ten load kinds
// (DesignSheetState::LoadKind; row 1 is always long-term).
struct DesignLoadSelection {
    int32_t index[DesignSheetState::kRows] = {0, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t kind[DesignSheetState::kRows] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    bool operator==(const DesignLoadSelection&) const = default;
};

// What the load-selection dialog is filled with, and what it gives back.
struct LoadSelectionRequest {
    std::vector<CString> names;              // every output load case, in table order
    int index[DesignSheetState::kRows] = {}; // case index per row, -1 none
    int kind[DesignSheetState::kRows] = {};  // stored kind - 1 (row 1's is not exchanged)
    int rows = 1;                            // 1 to 10
};
// Shows the dialog on the request; false on Cancel.
using LoadSelectionQuestion = std::function<bool(LoadSelectionRequest&)>;

// What the choice of the rows reads of the model: the output load cases in
// table order, whether results are present and for how many basic load
// cases, and whether some member's section is tension-only.
struct DesignRowsModel {
    std::vector<const CombFields*> cases;
    bool results = false;
    int calculatedLoads = 0;
    bool tensionOnly = false;
};

// Asks the rows on the stored selection and validates the answer: a row
// count outside 1 to 10 or a row within it without a case (3119), a case
// naming a basic load case without results (3178), a negative first factor
// while tension-only sections exist (3191, No stops). Only when every row
// passed is the selection stored (rows beyond the count emptied, the kinds
// of rows 2 to 10 as chosen), modified set when it differs from before, and
// the sheet's row count, names and kinds filled. False after Cancel or a
// refusal (its message shown), with selection, modified and sheet as they
// were.
bool ChooseDesignLoadRows(const DesignRowsModel& model, DesignLoadSelection& stored, DesignSheetState& sheet,
                          bool& modified, const LoadSelectionQuestion& ask);

// The names of the sheet's rows (below its row count) taken from the output
// load cases the stored rows choose, as they are named now (caseAt: the case
// of an index, null for none): a case renamed while the results stay is
// printed by its new name. A row without a case keeps its name.
void NameDesignLoadRows(const DesignLoadSelection& stored, DesignSheetState& sheet,
                        const std::function<const CombFields*(int index)>& caseAt);
