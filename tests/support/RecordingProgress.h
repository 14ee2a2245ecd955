// A progress sink for tests of long commands: it records the positions and
// status lines it is given and reports Cancel at a planned poll.
#pragma once

#include "framework/base/Services.h"

#include <functional>
#include <vector>

// Records the status lines and positions; answers the cancel poll from a plan.
class RecordingProgress : public ProgressSink {
public:
    void SetPos(int percent) override { positions.push_back(percent); }
    void SetStatus(const CString& text) override
    {
        statuses.push_back(text);
        if (onStatus)
            onStatus();
    }
    bool CancelRequested() override
    {
        ++polls;
        return cancelAtPoll > 0 && polls == cancelAtPoll;
    }
    std::vector<int> positions;
    std::vector<CString> statuses;
    int polls = 0;
    int cancelAtPoll = 0; // the poll that reports Cancel (0: never)
    std::function<void()> onStatus;
};
