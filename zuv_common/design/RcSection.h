// Reading the reinforcement of a reinforced-concrete design-text block (120
// characters, shared by beams and columns of both programs) and the bar
// geometry the checks compute from it: the layers of the two bar fields,
// the stirrup or hoop field, the depth of the bars' centroid and the bond
// splitting factor of a layer.
//
// Block columns: 48-52 width (mm), 54-58 depth (mm), 60-63 concrete,
// 65-77 bars of the first field (top bars, or a column's X bars), 79-91
// bars of the second field, 93-98 bar grade, 100-111 stirrups or hoops
// ("2-D10-200", "43-D13-100"), 113-118 their grade.
#pragma once

#include "framework/base/String.h"

namespace rcblock {
inline constexpr int kWidth = 48, kDepth = 54, kConcrete = 60, kBars1 = 65, kBars2 = 79, kBarGrade = 93,
                     kShear = 100, kShearGrade = 113;
} // namespace rcblock

// The number in count characters from first (0 where there is none).
double RcBlockNumber(const CString& block, int first, int count);
// The text in count characters from first, without the blanks around it.
CString RcBlockText(const CString& block, int first, int count);
// The two layers of a bar field starting at first: a "/" at 1 to 6
// characters after the start (the first "/" at or after it) splits layer 1
// before it from the six characters after it; otherwise layer 1 is the six
// characters from the start and layer 2 is empty. Both without blanks.
void RcBarLayers(const CString& block, int first, CString& layer1, CString& layer2);
// The stirrup or hoop field: the text from column 100 up to the first "-"
// at or after column 104 and the spacing (mm) in the five characters after
// that hyphen; an empty text and spacing 0 when there is no such hyphen.
void RcShearField(const CString& block, CString& text, double& spacing);

// One bar layer as the checks read it: area (cm²), count, bar diameter (cm:
// the size number / 10) and perimeter (cm); all 0 for an empty layer.
struct RcBarLayer {
    double area = 0;
    int count = 0;
    double db = 0;
    double perimeter = 0;
};
RcBarLayer RcReadBarLayer(const CString& spec);
// The diameter (cm) of the bars of a bar text: its size / 10.
double RcBarDiameter(const CString& spec);

// Depth of the centroid of two layers from the face: layer 1 at cover +
// 1.1 (dw + db1/2), layer 2 a clear 1.5 db1 further (1.5 db1 + (db1 +
// db2) / 2 between centres). Not a number without bars.
double RcBarCentroid(const RcBarLayer& layer1, const RcBarLayer& layer2, double cover, double dw);

// The bond splitting factor of a layer of count bars across the width w:
// min(0.3 (C + W) / db + 0.4, 2.5) with W = min(80 pw w / count, 2.5 db)
// and C = min((w - 2 s) / (count - 1) - dLayer, 3 (s - dLayer / 2), 5 db),
// s = cover + 2.5 dw; db the reference diameter (the first layer's), dLayer
// the layer's own, pw the shear reinforcement ratio (not %). Not a number
// for a layer of fewer than two bars, whose spacing is not defined.
double RcBondSplittingFactor(int count, double dLayer, double db, double w, double cover, double dw, double pw);

// The shear span factor 4 / (M / (Q d) + 1) within 1 and limit; 1 without
// Q or d (d in cm).
double RcShearSpanFactor(double Mmax, double Qmax, double d, double limit);
// The seismic design shear: formula 0 ①, 1 ②, 2 the smaller of both in
// absolute value (② on a tie); ① whenever the end moments bend the member
// in single curvature.
double RcDesignShear(int formula, double q1, double q2, bool singleCurvature);

// Warnings of the RC sheets, each ending in "\n\r" but the verdict.
namespace rcwarn {
inline constexpr const wchar_t* kStirrupSpacing = L"あばら筋間隔がD/2又は250mmを超えています。\n\r";
inline constexpr const wchar_t* kStirrupRatio = L"pw が 0.20% 未満です。\n\r";
inline constexpr const wchar_t* kMinimumTension = L"長期応力が既定値(0.004bd,4/3Md)を超えています。\n\r";
inline constexpr const wchar_t* kDeflection = L"はりのたわみが 制限値(L/250) を超えています。\n\r";
inline constexpr const wchar_t* kRatioExceeded = L"検定値が 1.0 を超えています。";
inline constexpr const wchar_t* kHoopSpacing = L"帯筋間隔が 100mm を超えています。\n\r";
inline constexpr const wchar_t* kSlender = L"min(b,D)/h が 1/15 以下です。\n\r";
inline constexpr const wchar_t* kBarRatio = L"pg が 0.80% 未満です。\n\r";
inline constexpr const wchar_t* kAxialForce = L"柱の軸力が1/3bDFcを超えています。\n\r";
// What makes a position impossible to judge (it is then "*NG*").
inline constexpr const wchar_t* kNoTopBars = L"上端筋がない位置があります。\n\r";
inline constexpr const wchar_t* kNoBottomBars = L"下端筋がない位置があります。\n\r";
inline constexpr const wchar_t* kNoMainBars = L"主筋がない位置があります。\n\r";
inline constexpr const wchar_t* kNoStirrups = L"あばら筋が読めない位置があります。\n\r";
inline constexpr const wchar_t* kNoHoops = L"帯筋が読めない位置があります。\n\r";
inline constexpr const wchar_t* kSingleTopBar = L"上端筋の段の本数が1本で付着割裂の検討ができません。\n\r";
inline constexpr const wchar_t* kSingleBar = L"主筋1段目が1本で付着割裂の検討ができません。\n\r";
inline constexpr const wchar_t* kNoSize = L"断面寸法が読めない位置があります。\n\r";
inline constexpr const wchar_t* kNoShearAllowable = L"許容せん断力が0以下になる位置があります。\n\r";
CString Concrete(const CString& spec);
CString BarGrade(const CString& grade);
CString NoYoung(const CString& spec);
} // namespace rcwarn
