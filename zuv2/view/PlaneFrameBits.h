// What the screen and DXF forms of the plane frame's records share: the
// display bits (those both programs share and the plane program's own) and
// the texts of the member drawing.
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
using namespace loadbit;
using namespace designbit;
constexpr int kDimensionZ = 1 << 10;
// The stresses word: the step numbers of the incremental analysis.
constexpr int kYieldSteps = 1 << 13;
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
