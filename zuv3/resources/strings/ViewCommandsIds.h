// Names of the texts in ViewCommands.inc, for the code that shows them; the
// label commands' refusal and the section list's texts are shared (zuv_common/messages/SharedMessageIds.h).
#pragma once

namespace strid {

enum ViewCommandsId : unsigned {
    kProgramTitle = 115,     // "立体フレーム応力解析プログラム ZUV3"
    kNewLabelText = 2523,    // "テキスト"
    kDispLegend = 2524,      // "変位図 凡例..."
    kStressLegend = 2525,    // "応力図 凡例..." (moment, force, force units)
    kReactionLegend = 2526,  // "反力図 凡例..." (three force, three moment units)
};

} // namespace strid
