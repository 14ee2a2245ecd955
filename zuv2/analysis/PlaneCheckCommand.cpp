// The data check command of the plane document (F6), on the shared command
// frame.
#include "zuv2/analysis/PlaneDataCheck.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Comb.h"
#include "zuv_common/document/AnalysisCommand.h"
#include "zuv_common/messages/EngineQuestions.h"

namespace zuv2 {

void CZUV2Doc::OnDataCheck()
{
    RunDataCheckCommand<CComb>(*this, L"temp.zu2", 0, [this] {
        PlaneCheckResult result;
        return CheckPlaneData(*this, EngineQuestions::Interactive().notice, result);
    });
}

} // namespace zuv2
