// The member self weights from section and material, with their list per
// section in the text viewer.
#include "zuv2/document/ZUV2Doc.h"

#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/CommandMemory.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Sect.h"
#include "zuv2/resources/strings/MemberShapesIds.h"
#include "zuv_common/document/SelfWeightList.h"
#include "zuv_common/records/Mate.h"

namespace zuv2 {

void CZUV2Doc::OnSetSelfWeight()
{
    // The factors confirmed become those offered next time in this run.
    SelfWeightFactors& factors = GetCommandMemory().selfWeight;
    const CommandDialogs& dialogs = GetCommandDialogs();
    if (!dialogs.askSelfWeightFactors || !dialogs.askSelfWeightFactors(factors))
        return;
    const selfweight::ListTexts texts{strid::kSelfWeightMissing, strid::kSelfWeightHeader, 800, 600,
                                      0x10000 + kCmdSelfWeight};
    selfweight::SetSelfWeights<&CMemb::section, &CMemb::weight, CMemb, CSect, CMate>(*this, factors, texts);
}

} // namespace zuv2
