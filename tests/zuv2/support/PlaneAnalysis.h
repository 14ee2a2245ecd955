// The plane stress analysis of a test's document, run headless: a cancel
// would be confirmed, unstable rows go on, an unused load case is passed
// over without a stop.
#pragma once

#include "zuv2/analysis/PlaneStressRun.h"

inline StepStatus RunPlaneAnalysis(zuv2::CZUV2Doc& doc)
{
    zuv2::PlaneQuestions q;
    q.cancel = [](const Message&) { return true; };
    q.unstableRows = [](const Message&) { return true; };
    q.unusedLoadCase = [](const Message&) { return false; };
    zuv2::PlaneStressRun run(doc, q);
    return run.Run();
}
