// Names of the texts in GraphicView.inc, for the code that shows them; the
// label commands' refusal and the section list's texts are shared (zuv_common/messages/SharedMessageIds.h).
#pragma once

namespace strid {

enum GraphicViewId : unsigned {
    kPlaneProgramTitle = 115,     // "平面フレーム応力解析プログラム ZUV2"
    kPlaneGridFont = 295,         // "MS Sans Serif"
    kPlaneNewLabelText = 2523,    // "テキスト"
    kPlaneDispLegend = 2524,      // "変位図 凡例..."
    kPlaneStressLegend = 2525,    // "応力図 凡例..." (moment, force, force units)
    kPlaneReactionLegend = 2526,  // "反力図 凡例..." (force, force, moment units)
    kPlaneScalePrompt = 2528,     // "表示倍率の設定"
    kPlaneScaleUnit = 2529,       // "1 / n 倍"
    kPlaneMsgNoViewPos = 3169,    // "視点データがありません。"
    kPlaneMsgResetDisplay = 3174, // "現在の表示内容を初期化し、…よろしいですか？"
    kPlaneMsgNoPrintModes = 3197, // "印刷する表示内容が設定されていません。…"
    kPlaneMsgCommandFailed = 61705, // "コマンドの実行に失敗しました。"
};

} // namespace strid
