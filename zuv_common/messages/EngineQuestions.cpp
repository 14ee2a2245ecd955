#include "zuv_common/messages/EngineQuestions.h"

#include "framework/base/Services.h"

EngineQuestions EngineQuestions::Interactive()
{
    EngineQuestions q;
    auto yes = [](unsigned flags) {
        return [flags](const Message& m) { return AfxMessageBox(m.Format(), flags) == IDYES; };
    };
    q.cancel = yes(MB_YESNO);
    q.unstableRows = yes(MB_YESNO | MB_ICONEXCLAMATION);
    q.unusedLoadCase = yes(MB_YESNO);
    q.reSolution = yes(MB_YESNO);
    q.notice = [](const Message& m) { AfxMessageBox(m.Format(), MB_ICONEXCLAMATION); };
    return q;
}
