// The load types of a member load, shared by both programs: their numbers are
// stored in the files and name the items of the type list (string 2539).
#pragma once

#include <cstdint>

namespace memberload {

enum Type : int32_t {
    kDirect = 0,    // fixed-end forces typed by the user
    kPoint = 1,     // two concentrated loads P1 at P2, P3 at P4
    kMoment = 2,    // two concentrated moments
    kUniform = 3,   // P1 over the whole length
    kPartial = 4,   // linear from P1 at P3 (from node i) to P2 at P4 (from node j)
    kSlab = 5,      // strip depth P1, P2 secondary beams, area load P3, beam line load P4
    kTriangle = 6,  // peak P1 at P2
    kMountain = 7,  // rise to P1 at P3, fall from P2 at P4 before node j
    kTriangle2 = 8, // rise over P2 from P3 to the peak P1, fall to P4 before node j
    kMountain2 = 9, // as kMountain with offsets P5, P6 from the nodes
};
inline constexpr int kTypeCount = 10;

// Texts the load formulas show; each program's string table holds them.
inline constexpr unsigned kMsgMemberLoadTypes = 2539;      // "0:直接入力,1:集中荷重,…"
inline constexpr unsigned kMsgMemberLoadFaultWords = 2571; // "部材荷重タイプ,エラー"
inline constexpr unsigned kMsgLoadPositionFault = 3127;    // "%sの作用位置に誤りがある。"

} // namespace memberload
