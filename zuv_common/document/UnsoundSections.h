// The sections a command may not compute with. A section whose dimensions
// give no section keeps the properties of the dimensions it had before (or
// of the default rectangle it started as): the commands that compute with
// the properties outside the analysis (self weights, node weights, buckling
// lengths) refuse it as the data check does, naming it with the data
// check's message, before they change anything.
#pragma once

#include "framework/base/Services.h"
#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/messages/AnalysisMessageIds.h"

#include <vector>

namespace unsound {

// The index of the first section, in table order, that a member refers to
// and that the analysis would refuse (CSectOnModel::IsSoundSection); -1 when
// there is none.
template <class Memb, class Sect, class Doc>
int FirstMemberSection(Doc& doc)
{
    const int count = doc.template GetRecordCount<Sect>();
    std::vector<char> used(static_cast<size_t>(count > 0 ? count : 0), 0);
    doc.template ForEachRecord<Memb>([&](Memb& m, int) {
        const int s = m.GetSectionIndex();
        if (s >= 0 && s < count)
            used[static_cast<size_t>(s)] = 1;
    });
    for (int s = 0; s < count; ++s)
        if (used[static_cast<size_t>(s)] && !doc.template PeekRecord<Sect>(s)->IsSoundSection(doc))
            return s;
    return -1;
}

// Shows the data check's message 3014 for the first such section; true
// when there was one.
template <class Memb, class Sect, class Doc>
bool RefuseMemberSection(Doc& doc)
{
    const int s = FirstMemberSection<Memb, Sect>(doc);
    if (s < 0)
        return false;
    AfxMessageBox(CString::Formatted(LoadResString(strid::kMsgSectionParameters), s + 1), MB_OK | MB_ICONEXCLAMATION);
    return true;
}

} // namespace unsound
