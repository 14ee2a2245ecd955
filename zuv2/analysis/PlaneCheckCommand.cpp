// The data check command of the plane document (F6).
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv2/analysis/PlaneDataCheck.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Comb.h"
#include "zuv2/resources/strings/DataCheckIds.h"
#include "zuv_common/document/BackupCopy.h"
#include "zuv_common/records/SharedStringIds.h"

namespace zuv2 {

void CZUV2Doc::OnDataCheck()
{
    ClearResults();
    WriteBackupCopy(*this, L"temp.zu2");
    if (GetRecordCount<CComb>() == 0)
        AddComb(LoadResString(strid::kDefaultLoadCaseName) + L"0", 0, 1.0);
    PlaneCheckResult result;
    const StepStatus status =
        CheckPlaneData(*this, [](const Message& note) { AfxMessageBox(note.Format(), MB_ICONEXCLAMATION); }, result);
    if (status.Show().ok())
        AfxMessageBox(strid::kMsgNoProblem, MB_ICONEXCLAMATION);
}

} // namespace zuv2
