// Names of the texts in Reports.inc, for the code that shows them; those the
// shared report template shows are named in the shared header.
#pragma once

#include "zuv_common/messages/SharedMessageIds.h"

namespace strid {

enum ReportsId : unsigned {
    kMaximumWord = 2551,        // "最大値"
    kLargestDriftWord = 2553,   // "最大層間変形角"
    kCsvTitle = 2558,           // "部材応力一覧"
    kMemberHeading = 2559,      // "位置,ｉ,ｊ,L,i剛域,j剛域,断面,断面,F,A,Asy,Asz,…"
    kMemberUnits = 2560,        // "No,端,端,(cm),(cm),(cm),名称,形状,(N/mm2)…"
    kWallHeading = 2561,        // "壁,壁脚,壁頭,Lw,i剛域,j剛域,断面,壁厚,F,A,---,As…"
    kWallUnits = 2562,          // "No,番号,番号,(cm),(cm),(cm),名称,(cm),(N/…"
    kMaxStressListTitle = 2566, // "最大応力部材一覧\r "
    kInvalidGroupText = 2595,   // "無効に設定されています。"
    kVersionAndTime = 2626, // "Version:%s,計算日時%s"
    kNoStoriesMessage = 3125, // " %s 節点データに層番号を設定してください。"
};

} // namespace strid
