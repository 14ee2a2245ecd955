// What the screen and DXF forms of the plane frame's records share: the
// bits of the frame display word and the texts of the member drawing.
#pragma once

#include "framework/base/String.h"
#include "zuv_common/records/DisplayMode.h"

namespace zuv2 {

class CMemb;
class ModelContext;

namespace planebit {
using namespace framebit;
constexpr int kNodeNumbers = 1 << 1;
constexpr int kSupports = 1 << 3;
constexpr int kRigidWhenStiff = 1 << 16;
} // namespace planebit

// The section name ("?" without a section) with the section bit, then
// "(material)" ("(?)" without section or material) with the material bit.
CString PlaneSectionMaterialText(ModelContext& model, const CMemb& memb, int frameFlags);
// "%g,%g,%g" of the three stiffness ratios; empty when all are 1.
CString PlaneStiffnessRatioText(const CMemb& memb);
// "%g%s/rad" of a semi-rigid end's spring in the moment unit shown.
CString PlaneEndSpringText(double spring);
// A bending ratio of 30 or more drawn as a rigid member (frame bit 16).
bool IsPlaneRigidMember(const CMemb& memb, int frameFlags);

} // namespace zuv2
