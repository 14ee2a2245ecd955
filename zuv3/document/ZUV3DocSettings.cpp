// The document's list of design conditions.
#include "zuv3/document/ZUV3Doc.h"

#include "zuv_common/design/DefaultSettings.h"

void CZUV3Doc::AddDefaultSettings() { ::AddDefaultSettings(m_SettingList); }

CSetting* CZUV3Doc::FindSetting(int kind, int number) { return ::FindSetting(m_SettingList, kind, number); }
