// The lateral-bracing commands of the selected members: a new record, the
// number chosen from the list, the records' spacings, clearing and
// reversing the numbers (the shared commands, DesignDataCommands.h); and
// the installed dialogs of the design-data commands.
#include "zuv2/document/ZUV2Doc.h"

#include "zuv2/document/DesignDataDialogs.h"
#include "zuv2/document/EditCommandSupport.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Memb.h"
#include "zuv_common/document/DesignDataCommands.h"

#include <utility>

namespace zuv2 {

namespace {
DesignDataDialogs& InstalledDesignDataDialogs()
{
    static DesignDataDialogs dialogs;
    return dialogs;
}
} // namespace

void SetDesignDataDialogs(DesignDataDialogs dialogs) { InstalledDesignDataDialogs() = std::move(dialogs); }
const DesignDataDialogs& GetDesignDataDialogs() { return InstalledDesignDataDialogs(); }

void CZUV2Doc::OnLateralBracingNew()
{
    designcmd::NewBracing<CMemb, &CMemb::lateralRestraint>(*this, editcmd::SelectedMembers(*this),
                                                           GetDesignDataDialogs());
}

void CZUV2Doc::OnLateralBracingNumber()
{
    designcmd::ChangeBracingNumber<CMemb, &CMemb::lateralRestraint>(*this, editcmd::SelectedMembers(*this),
                                                                    GetDesignDataDialogs());
}

void CZUV2Doc::OnLateralBracingSpacing()
{
    designcmd::ChangeBracingSpacing<CMemb, &CMemb::lateralRestraint>(*this, editcmd::SelectedMembers(*this),
                                                                     GetDesignDataDialogs());
}

void CZUV2Doc::OnLateralBracingClear()
{
    designcmd::ChangeBracingReferences<CMemb, &CMemb::lateralRestraint>(*this, editcmd::SelectedMembers(*this), false);
}

void CZUV2Doc::OnLateralBracingReverse()
{
    designcmd::ChangeBracingReferences<CMemb, &CMemb::lateralRestraint>(*this, editcmd::SelectedMembers(*this), true);
}

} // namespace zuv2
