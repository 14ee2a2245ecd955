#include "zuv_common/messages/CancelQuestion.h"

#include "framework/base/Services.h"
#include "zuv_common/messages/SharedMessageIds.h"

bool ConfirmCancelRequest()
{
    if (!CurrentProgress().CancelRequested())
        return false;
    return AfxMessageBox(strid::kMsgCancelQuestion, MB_YESNO) == IDYES;
}
