// The buckling-length factors of the selected steel members typed in (the
// shared command, zuv_common/document/DesignGroupCommands.h). The automatic
// factors of the steel columns are in zuv2/design/BucklingFactors.cpp.
#include "zuv2/document/ZUV2Doc.h"

#include "zuv2/document/DesignDataDialogs.h"
#include "zuv2/document/EditCommandSupport.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Memb.h"
#include "zuv_common/document/DesignGroupCommands.h"
#include "zuv_common/records/Mate.h"

namespace zuv2 {

void CZUV2Doc::OnBucklingFactorInput()
{
    designcmd::SetBucklingFactors<CMemb, &CMemb::buckling>(*this, editcmd::SelectedMembers(*this),
                                                           GetDesignDataDialogs(), [this](const CMemb& memb) {
                                                               const CMate* mate = memb.GetMaterial(*this);
                                                               return mate && mate->m_byMaterialKind == CMate::kSteel;
                                                           });
}

} // namespace zuv2
