// Names of the texts in Members.inc, for the code that shows them.
#pragma once

namespace strid {

enum MembersId : unsigned {
    kEndConditionWords = 2534,    // "剛,ピン,半剛"
    kEndWord = 2574,              // "端"
    kRigidZonesTooLong = 3990,    // "剛域の長さが部材長を越えています。"
    kGroupChoices = 2543,         // "0:同一変位,1:剛床,2:無効,0:独立,1:従属,0:設定値,1:…"
    kGroupReportWords = 2591,     // "無効：応力計算に考慮しません,剛床変位,同一変位,節点番号"
    kGroupKindNames = 2592,       // "同一変位,剛床,無効"
    kGroupDependenceNames = 2593, // "独立,従属"
    kGroupWeightSources = 2594,   // "設定値,節点重量から自動計算"
};

} // namespace strid
