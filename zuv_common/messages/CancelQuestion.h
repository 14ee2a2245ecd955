// The cancel of a long command: the progress sink reports that the user
// pressed Cancel, and the command asks whether to stop.
#pragma once

// Polls the current progress sink for Cancel; when it was pressed, asks the
// cancel question (Yes/No). True when the user confirmed.
bool ConfirmCancelRequest();
