// What the screen and DXF forms of the plane frame's records share: the
// bits of the frame display word and the texts of the member drawing.
#pragma once

#include "framework/base/String.h"
#include "zuv_common/records/DisplayMode.h"

namespace zuv2 {

class CMemb;
class ModelContext;

// The pen, font and text-colour slots of the plane document.
namespace planeslot {
enum : int {
    kNode = 0, kMemb = 1, kRigid = 2, kWall = 3, kLoad = 4, kSpring = 5, kStress = 6, kDisp = 7, kDimension = 8,
    kLabelFrame = 9, kSelected = 10
};
enum : int {
    kNodeFont = 0, kMembFont = 1, kWallFont = 2, kSpringFont = 3, kLoadFont = 4, kGroupFont = 5, kDimensionFont = 6,
    kDispFont = 7, kStressFont = 8, kReactionFont = 9, kLabelFont = 10
};
} // namespace planeslot

namespace planebit {
using namespace framebit;
constexpr int kNodeNumbers = 1 << 1;
constexpr int kSupports = 1 << 3;
constexpr int kSpringValues = 1 << 5;
constexpr int kDimensionX = 1 << 9;
constexpr int kDimensionZ = 1 << 10;
constexpr int kWallNames = 1 << 12;
constexpr int kGroups = 1 << 13;
constexpr int kRigidWhenStiff = 1 << 16;
// The design-information word.
constexpr int kDesignOn = 1 << 0;
constexpr int kBucklingY = 1 << 1;
constexpr int kBucklingZ = 1 << 2;
constexpr int kFaceY = 1 << 3;
constexpr int kFaceZ = 1 << 4;
constexpr int kSplices = 1 << 5;
constexpr int kHaunches = 1 << 6;
constexpr int kLateralY = 1 << 7;
constexpr int kLateralZ = 1 << 8;
constexpr int kCheckGroup = 1 << 9;
// The stresses word: the step numbers of the incremental analysis.
constexpr int kYieldSteps = 1 << 13;
// The loads word: member and wall self weights, wall weight as a text.
constexpr int kMemberWeights = 1 << 8;
constexpr int kWallWeights = 1 << 9;
constexpr int kWallWeightText = 1 << 10;
} // namespace planebit

// The section name ("?" without a section) with the section bit, then
// "(material)" ("(?)" without section or material) with the material bit.
CString PlaneSectionMaterialText(ModelContext& model, const CMemb& memb, int frameFlags);
// "%g,%g,%g" of the three stiffness ratios; empty when all are 1.
CString PlaneStiffnessRatioText(const CMemb& memb);
// "%g%s/rad" of a semi-rigid end's spring in the moment unit shown.
CString PlaneEndSpringText(double spring);
// The buckling factors of the design bits 1 and 2, only for a steel
// section that is not tension-only; empty otherwise.
CString PlaneBucklingText(ModelContext& model, const CMemb& memb, int designFlags);
// A bending ratio of 30 or more drawn as a rigid member (frame bit 16).
bool IsPlaneRigidMember(const CMemb& memb, int frameFlags);

} // namespace zuv2
