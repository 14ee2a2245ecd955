// The first steps of both programs' section check runs over their
// documents: every check group is validated (3152 names the first faulty
// one), then the load rows are asked, validated and stored
// (ChooseDesignLoadRows), the document marked modified when they changed.
#pragma once

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/design/CheckGroupValidation.h"
#include "zuv_common/design/DesignLoadSelection.h"
#include "zuv_common/design/SectionCheckMessageIds.h"
#include "zuv_common/messages/SharedMessageIds.h"

// Doc: a document with record tables of Comb (output load cases, each a
// CombFields), Memb (DesignMember) and Sect (with m_nTensionOnly), the
// selection m_DesignLoads, the results flag m_bResults and
// GetStoredLoadCount. False, with its message shown and nothing changed,
// when a group is faulty, the dialog is cancelled or a row is refused.
template <class Comb, class Memb, class Sect, class Doc>
bool ChooseDesignRowsOf(Doc& doc, DesignSheetState& sheet, const LoadSelectionQuestion& ask)
{
    const int invalid = ValidateCheckGroups<Memb>(doc);
    if (invalid >= 0) {
        AfxMessageBox(CString::Formatted(LoadResString(strid::kInvalidCheckGroup), invalid + 1));
        return false;
    }
    DesignRowsModel rows;
    for (int c = 0; c < doc.template GetRecordCount<Comb>(); ++c)
        rows.cases.push_back(doc.template PeekRecord<Comb>(c));
    rows.results = doc.m_bResults != FALSE;
    rows.calculatedLoads = rows.results ? doc.GetStoredLoadCount() : 0;
    doc.template ForEachRecord<Memb>([&](const Memb& m, int) {
        const Sect* s = doc.template PeekRecord<Sect>(m.GetSectionIndex());
        rows.tensionOnly = rows.tensionOnly || (s && s->m_nTensionOnly == 1);
    });
    bool modified = false;
    if (!ChooseDesignLoadRows(rows, doc.m_DesignLoads, sheet, modified, ask))
        return false;
    if (modified)
        doc.SetModifiedFlag(TRUE);
    return true;
}
