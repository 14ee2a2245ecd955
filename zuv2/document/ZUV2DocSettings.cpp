// The design-condition records of the document: the search of the list and
// the commands that edit the records of number 0 in their dialogs.
#include "zuv2/document/ZUV2Doc.h"

#include "zuv2/document/DesignDataDialogs.h"
#include "zuv_common/design/DefaultSettings.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/document/DesignDataCommands.h"

namespace zuv2 {

CSetting* CZUV2Doc::FindSetting(int kind, int number) { return ::FindSetting(m_SettingList, kind, number); }

bool CZUV2Doc::EditDesignConditions(int kind)
{
    return designcmd::EditDesignConditions(*this, kind, GetDesignDataDialogs().editSetting);
}

void CZUV2Doc::OnSteelColumnConditions() { EditDesignConditions(CSetting::kSteelColumn); }
void CZUV2Doc::OnSteelBeamConditions() { EditDesignConditions(CSetting::kSteelBeam); }
void CZUV2Doc::OnSteelBraceConditions() { EditDesignConditions(CSetting::kSteelBrace); }
void CZUV2Doc::OnRcColumnConditions() { EditDesignConditions(CSetting::kRcColumn); }
void CZUV2Doc::OnRcBeamConditions() { EditDesignConditions(CSetting::kRcBeam); }

} // namespace zuv2
