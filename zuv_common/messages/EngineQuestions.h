// The user's side of an analysis run, for both programs' engines: the
// questions the engine asks on its way and the notes of the data check. Each
// question gets the message the program shows and answers Yes (true) or No;
// a run made with questions of its own goes headless (tests, batch use).
#pragma once

#include "zuv_common/messages/StepStatus.h"

#include <functional>

struct EngineQuestions {
    using Question = std::function<bool(const Message& question)>;
    // Cancel was pressed: stop the run?
    Question cancel;
    // Rows of the band without any stiffness (listed in the question) were
    // made to hold: stop the run?
    Question unstableRows;
    // A basic load case has no load at all: stop the run?
    Question unusedLoadCase;
    // The re-solutions of one load case (tension-only members released,
    // supports lifted off) passed their limit: keep the last solution?
    Question reSolution;
    // A note of the data check that does not stop it (a member turned end
    // for end, output load cases removed).
    std::function<void(const Message& note)> notice;

    // The program's own: message boxes with its texts and buttons.
    static EngineQuestions Interactive();
};
