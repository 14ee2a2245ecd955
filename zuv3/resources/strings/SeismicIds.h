// Names of the texts in Seismic.inc, for the code that shows them.
#pragma once

namespace strid {

enum SeismicId : unsigned {
    kModeCountTexts = 2567,    // "次,求める固有値の次数：%5i以下"
    kPeriodListHeading = 2568, // " 次数  T =  固有周期         節点          …"
    kWeightsHeading = 2599, // "節点重量の拾い\r \r ,  自重，節点，部材，床(組)荷重の鉛直方…"
    kSelfWeightsLeftOut = 2600,   // "  1.1) 部材自重\r ,     部材 自重データは考慮しません…"
    kWallWeightsLeftOut = 2601,   // "  1.2) 壁　自重\r ,     壁 自重データは考慮しません\…"
    kMemberSelfWeights = 2602,    // "  1.1) 部材自重\r ,         節点  Ｗ ＝ 自重ω…"
    kWallSelfWeights = 2603,      // "  1.2) 壁　自重\r ,         節点  Ｗ ＝ 自重ω…"
    kNodalLoads = 2604,           // "  1.3) 節点荷重\r ,         節点  Ｗ ＝鉛直荷重…"
    kMemberLoads = 2605,          // "  1.4) 部材荷重\r ,         節点  Ｗ ＝鉛直荷重…"
    kFloorLoads = 2606,           // "  1.5) 床　荷重\r ,         節点  Ｗ ＝ DL+…"
    kFloorFramings = 2607,        // "  1.6) 床組荷重\r ,         節点  Ｗ ＝ DL+…"
    kWeightsSummary = 2608,       // "層数が多いです。,重量の集計\r ,  2.1) 全節点重量\r , …"
    kWeightsPerRigidFloor = 2609, // "  2.3) 剛床毎の集計\r "
    kCentresHeading = 2610,       // "重心の計算\r "
    kStoreyCentres = 2611,        // "  3.1) 層毎の重心位置の計算\r ,         層    …"
    kFloorCentres = 2612,         // "  3.2) 剛床毎の重心位置の計算\r ,     剛床      …"
    kCaseHeader = 2613,           // "計算する出力荷重\r ,  重心計算用鉛直荷重：%s\r ,  Ｘ方向…"
    kCentreTable = 2614,          // "層全体の計算結果\r ,  重心計算結果\r ,        階  …"
    kStiffnessRatioTable = 2615,  // "  剛性率の計算結果\r ,    Ｘ方向加力時\r ,       …"
    kEccentricityTable = 2616,    // "  偏心率の計算結果\r ,    Ｘ方向加力時\r ,       …"
    kRatiosPerRigidFloor = 2617,  // "剛床毎の計算結果\r "
    kNodeWeightHeading = 2620,    // " 節点重量データ (kN)\r "
    kGroupWeightHeading = 2621,   // " 同一変位/剛床変位 重量データ (kN)\r "
    kMsgNoMass = 3116,            // "自由度（節点重量）がありません。"
    kMsgMissingCase = 3146, // "必ず３つの出力荷重を指定してください。 この操作は無視されます。"
    kMsgRecomputeWeights = 3147, // "節点データの\"節点の重量\"が再計算されますがよろしいですか。 この…"
    kMsgUnstable = 3180,          // "不安定架構 固有値の計算が行なえませんでした。"
    kMsgModeCountBelowOne = 3920, // "求める固有値の次数には 1 以上の整数を入力してください。"
};

} // namespace strid
