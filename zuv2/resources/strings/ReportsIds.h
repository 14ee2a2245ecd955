// Names of the texts in Reports.inc, for the code that shows them; those the
// shared report machinery shows are named in the shared header.
#pragma once

#include "zuv_common/messages/SharedMessageIds.h"

namespace strid {

enum ReportsId : unsigned {
    kMaximumWord = 2551,        // "最大値"
    kLargestDriftWord = 2553,   // "最大層間変形角"
    kCsvTitle = 2558,           // "部材応力一覧"
    kMemberHeading = 2559,      // "部材,ｉ,ｊ,L,i剛域,j剛域,断面,断面,A,Asz,…"
    kMemberUnits = 2560,        // "No,端,端,(cm),(cm),(cm),名称,形状,(cm2),…"
    kWallHeading = 2561,        // "壁,左下,右下,左上,右上,Lw,断面,壁厚,A,…"
    kWallUnits = 2562,          // "No,番号,番号,番号,番号,(cm),名称,(cm),…"
    kVersionAndTime = 2626,     // "Version:%s,計算日時:%s"
    kNoStoriesMessage = 3125,   // " %s 節点データに層番号を設定してください。"
};

} // namespace strid
