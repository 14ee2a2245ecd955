// Names of the texts the shared frame of the analysis commands shows
// (zuv_common/document/AnalysisCommand.h): the progress status lines and
// the messages of the stress calculation and the data check. Every program
// that runs these commands holds their texts in its string table; its own
// id headers name them only here.
#pragma once

namespace strid {

enum AnalysisMessageId : unsigned {
    kStatusDataCheck = 2508, // "データチェック"
    kStatusStiffness = 2509, // "剛性マトリックス作成"
    kStatusReport = 2512,    // "レポートファイル作成中"
    kMsgNoProblem = 3099,    // "データに問題ありません。"
    kMsgNonFiniteInput = 3953, // "%s(%i番目)の%i列目の値(%s)が数値ではない。"
    kMsgOutOfMemory = 3290,  // "メモリが不足しています。"
    // A section whose dimensions or properties the analysis cannot take;
    // the commands that compute with the properties refuse it the same way.
    kMsgSectionParameters = 3014, // "断面(%i番目)のパラメータに誤りがある。"
    // A material whose Young's modulus is not above 0, by what it is.
    kMsgZeroYoungModulus = 3164,     // "材料(%i番目)のヤング係数が０になっている"
    kMsgNegativeYoungModulus = 3957, // "材料(%i番目)のヤング係数が負になっている"
};

// The data check's refusal of a Young's modulus that is not above 0 (a value
// that is not a number is refused before, as such).
constexpr AnalysisMessageId YoungModulusRefusal(double youngModulus)
{
    return youngModulus < 0 ? kMsgNegativeYoungModulus : kMsgZeroYoungModulus;
}

} // namespace strid
