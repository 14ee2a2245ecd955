// The design load rows and bracing records of the design-check tests of
// both programs: output load cases chosen as the rows of a section check
// run, and an empty bracing record for every member.
#pragma once

#include "zuv_common/design/DesignLoadSelection.h"
#include "zuv_common/design/DesignRunState.h"

#include <tuple>
#include <vector>

// Output load cases (name, basic load, factor, load kind) added to the
// document and chosen as the design rows in order, in the document's
// selection and in the run's sheet; the first is the long-term row. Returns
// the index of each case.
template <class Comb, class Doc>
std::vector<int> ChooseDesignRows(Doc& doc, DesignRunState& run,
                                  const std::vector<std::tuple<const wchar_t*, int, double, int>>& rows)
{
    std::vector<int> cases;
    DesignLoadSelection sel;
    for (int& i : sel.index)
        i = -1;
    for (size_t k = 0; k < rows.size(); ++k) {
        const auto& [name, load, factor, kind] = rows[k];
        doc.AddComb(name, load, factor);
        cases.push_back(doc.template GetRecordCount<Comb>() - 1);
        sel.index[k] = cases.back();
        sel.kind[k] = kind;
        run.sheet.rowKind[k] = kind;
        run.sheet.rowName[k] = name;
    }
    doc.m_DesignLoads = sel;
    run.sheet.rowCount = static_cast<int>(rows.size());
    return cases;
}

// An empty bracing record for every member, of the member's length.
template <class Memb, class Doc>
void SetEmptyDesignBracing(Doc& doc, DesignRunState& run)
{
    run.bracing.assign(static_cast<size_t>(doc.template GetRecordCount<Memb>()), CLenbMemb());
    for (int m = 0; m < doc.template GetRecordCount<Memb>(); ++m)
        run.bracing[static_cast<size_t>(m)].m_length = doc.GetMemb(m)->GetLength(doc);
}
