/*
 * Builds the member texts and the rigid-member test that the screen and DXF member drawings share,
 * each from the member's stored values and the caller's display bits.
 */
#include "zuv2/view/PlaneFrameBits.h"

#include "zuv2/model/Memb.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_view/DrawPrimitives.h"

namespace zuv2 {

using namespace planebit;

CString PlaneSectionMaterialText(ModelContext& model, const CMemb& memb, int frameFlags)
{
    return SectionMaterialLabel(memb.GetSection(model), memb.GetMaterial(model), (frameFlags & kSectionLabel) != 0,
                                (frameFlags & kMaterialLabel) != 0);
}

CString PlaneStiffnessRatioText(const CMemb& memb)
{
    const double* f = memb.ratio;
    // Exact comparison: only ratios stored as exactly 1.0 count as unchanged, while 1, 1, 2 gives
    // "1,1,2".
    if (f[0] == 1.0 && f[1] == 1.0 && f[2] == 1.0)
        return CString();
    return CString::Formatted(L"%g,%g,%g", f[0], f[1], f[2]);
}

CString PlaneEndSpringText(double spring)
{
    // The stored spring is divided by the moment unit factor shown, then printed with that unit's
    // label.
    return CString::Formatted(L"%g%s/rad", spring / UnitSystem::Factor(UnitSystem::Moment),
                              static_cast<const wchar_t*>(UnitSystem::Label(UnitSystem::Moment)));
}

CString PlaneBucklingText(ModelContext& model, const CMemb& memb, int designFlags)
{
    const CSect* sect = memb.GetSection(model);
    const CMate* mate = memb.GetMaterial(model);
    // Only a steel material with a section that is not tension-only gets a text; a missing section
    // or material gives an empty one.
    if (!sect || !mate || mate->m_byMaterialKind != CMate::kSteel || sect->m_nTensionOnly != 0)
        return CString();
    // Buckling values are stored in thousandths: 1500 is shown as 1.5.
    return BucklingFactorsText(memb.buckling[0] / 1000.0, memb.buckling[1] / 1000.0, (designFlags & kBucklingY) != 0,
                               (designFlags & kBucklingZ) != 0);
}

bool IsPlaneRigidMember(const CMemb& memb, int frameFlags)
{
    // Needs both the frame bit and a third ratio of at least 30; a ratio of 29.9 stays a normal
    // member.
    return (frameFlags & kBoldWhenStiff) && memb.ratio[2] >= 30;
}

} // namespace zuv2
