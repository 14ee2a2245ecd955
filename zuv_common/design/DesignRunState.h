// What a section check run leaves for the check objects until the next run,
// beside the document's load-row selection: the sheet state, one bracing
// record per member (at the member's index; a check group's record at its
// first member) and one check-group record per group number.
#pragma once

#include "zuv_common/design/DesignSheet.h"
#include "zuv_common/design/GroupMembInfo.h"
#include "zuv_common/design/LenbMemb.h"

#include <vector>

struct DesignRunState {
    DesignSheetState sheet;
    std::vector<CLenbMemb> bracing;
    std::vector<CGroupMembInfo> groups;

    // The member's bracing record; an empty one of the given length when
    // the run made none for it.
    CLenbMemb BracingOf(int member, double length) const
    {
        if (member >= 0 && member < static_cast<int>(bracing.size()))
            return bracing[static_cast<size_t>(member)];
        CLenbMemb none;
        none.m_length = length;
        return none;
    }
    // The record of check group g, null when the run holds none.
    const CGroupMembInfo* GroupOf(int g) const
    {
        return g >= 0 && g < static_cast<int>(groups.size()) ? &groups[static_cast<size_t>(g)] : nullptr;
    }
};
