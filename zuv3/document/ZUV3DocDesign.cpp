// The design-data commands of the members: check groups, face positions,
// steel beam splices, lateral-bracing references, the design conditions
// and the direct input of buckling-length factors. The automatic buckling
// factors need the check-group records and live in zuv3/design.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Util.h"
#include "zuv3/document/DesignDataDialogs.h"
#include "zuv3/document/EditCommandSupport.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/UndoInfo.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv_common/design/BucklingLength.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/document/DesignDataCommands.h"
#include "zuv_common/document/DesignGroupCommands.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/Units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

using namespace editcmd;

namespace {

// Holds the design dialogs installed through SetDesignDataDialogs; every command in this file
// reads them through GetDesignDataDialogs, and until installed they are default-constructed.
DesignDataDialogs g_designDataDialogs;

} // namespace

// Takes the dialogs by value and moves them into the shared holder.
void SetDesignDataDialogs(DesignDataDialogs dialogs) { g_designDataDialogs = std::move(dialogs); }
const DesignDataDialogs& GetDesignDataDialogs() { return g_designDataDialogs; }

// ---- check groups ----

bool CZUV3Doc::IsSelectionChain()
{
    // The test is made on the end nodes of the selected members.
    return FormsOneOpenChain(designcmd::MemberEndsOf<CMemb>(*this, SelectedMembers(*this)));
}

int CZUV3Doc::FindInvalidCheckGroup() { return designcmd::FindInvalidCheckGroup<CMemb>(*this); }

void CZUV3Doc::OnCheckGroupSet()
{
    designcmd::SetCheckGroup<CMemb, &CMemb::m_nDesignGroup>(*this, SelectedMembers(*this));
}

void CZUV3Doc::OnCheckGroupClear()
{
    designcmd::ClearCheckGroups<CMemb, &CMemb::m_nDesignGroup>(*this, SelectedMembers(*this));
}

// ---- face positions ----

bool CZUV3Doc::ComputeFacePositions(bool allMembers)
{
    // The members to work on are every member when asked for all, otherwise the selection.
    std::vector<int> taken;
    if (allMembers) {
        for (int m = 0; m < GetRecordCount<CMemb>(); ++m)
            taken.push_back(m);
    } else {
        taken = SelectedMembers(*this);
    }
    // 1/√2 ≈ 0.7071 is the sine of 45°, the split between the two directions below.
    const double parallel = 1.0 / std::sqrt(2.0);
    // The half depths (or widths) of the members of another kind at the
    // ends, about y or about z by the angle between the beam and the
    // column's code axis.
    auto faces = [&](int c, double (&out)[2][2]) {
        // Returns false for a member without a valid section; otherwise raises the entries of out
        // and never lowers them, so out's prior values act as a floor.
        CMemb& memb = *PeekRecord<CMemb>(c);
        if (memb.m_nSection < 0 || memb.m_nSection >= GetRecordCount<CSect>())
            return false;
        const int kind = PeekRecord<CSect>(memb.m_nSection)->m_byMemberKind;
        const bool column = kind == CSect::kColumn;
        const int ownNodes[2] = {memb.m_nNodeI, memb.m_nNodeJ};
        for (int o = 0; o < GetRecordCount<CMemb>(); ++o) {
            if (o == c)
                continue;
            CMemb& other = *PeekRecord<CMemb>(o);
            // WhichEnd gives 0 when the node is not an end of the other member, otherwise 1 for
            // the i end and 2 for the j end, as used by touching - 1.
            if (other.WhichEnd(ownNodes[0]) == 0 && other.WhichEnd(ownNodes[1]) == 0)
                continue;
            CSect* sect = GetSect(other.m_nSection);
            // Only members of another kind count, such as columns at the ends of a beam.
            if (!sect || sect->m_byMemberKind == kind)
                continue;
            for (int side = 0; side < 2; ++side) {
                const int touching = other.WhichEnd(ownNodes[side]);
                if (touching == 0)
                    continue;
                // A copy: reading the depths may build the section's design
                // text, which this command does not change.
                CSect probe(*sect);
                double depth[2], width[2];
                probe.GetEndDepths(*this, depth[0], depth[1]);
                probe.GetEndWidths(*this, width[0], width[1]);
                const double D = depth[touching - 1], B = width[touching - 1];
                const CMemb& beam = column ? other : memb;
                const CMemb& post = column ? memb : other;
                // The column's axis angle is held in hundredths of a degree, so 9000 is 90°.
                const double s =
                    std::fabs(beam.GetPlanSin(*this) - std::sin(units::HundredthsOfDegreeToRad(post.m_nAxisAngle)));
                // A beam raises only the y face, using half the width when s ≥ 0.7071 and half the
                // depth otherwise; a column raises y or z by half the depth, so a 600-deep beam
                // with s = 0.2 gives at least 300 on y.
                if (!column)
                    out[0][side] = std::max(out[0][side], (s >= parallel ? B : D) / 2.0);
                else if (s < parallel)
                    out[0][side] = std::max(out[0][side], D / 2.0);
                else
                    out[1][side] = std::max(out[1][side], D / 2.0);
            }
        }
        return true;
    };
    auto store = [](CMemb& memb, const double (&faces)[2][2]) {
        for (int e = 0; e < 2; ++e) {
            // Faces are stored truncated to hundredths: 300.456 becomes 30045.
            memb.m_nFaceY[e] = static_cast<int32_t>(faces[0][e] * 100.0);
            memb.m_nFaceZ[e] = static_cast<int32_t>(faces[1][e] * 100.0);
        }
    };
    return designcmd::SetFacePositions<CMemb, &CMemb::m_nFaceY, &CMemb::m_nFaceZ>(*this, taken, faces, store);
}

void CZUV3Doc::OnFacePositions()
{
    // The helper is told whether a selection exists, and calls back with whether all members are
    // wanted.
    designcmd::RunFacePositions(*this, GetDesignDataDialogs(), !SelectedMembers(*this).empty(),
                                [this](bool all) { return ComputeFacePositions(all); });
}

// ---- steel beam splices ----

void CZUV3Doc::OnBeamJointPositions()
{
    // Each trial member decides whether the wanted splice positions are accepted.
    designcmd::SetBeamSplices<CMemb, &CMemb::m_nSpliceI, &CMemb::m_nSpliceJ>(
        *this, SelectedMembers(*this), GetDesignDataDialogs(),
        [this](CMemb& trial, double (&wanted)[2]) { return trial.SetJointPositions(*this, wanted); });
}

// ---- lateral bracing ----

void CZUV3Doc::OnLateralBracingNew()
{
    designcmd::NewBracing<CMemb, &CMemb::m_nLateralRestraint>(*this, SelectedMembers(*this), GetDesignDataDialogs());
}

void CZUV3Doc::OnLateralBracingNumber()
{
    designcmd::ChangeBracingNumber<CMemb, &CMemb::m_nLateralRestraint>(*this, SelectedMembers(*this),
                                                                      GetDesignDataDialogs());
}

void CZUV3Doc::OnLateralBracingSpacing()
{
    designcmd::ChangeBracingSpacing<CMemb, &CMemb::m_nLateralRestraint>(*this, SelectedMembers(*this),
                                                                       GetDesignDataDialogs());
}

void CZUV3Doc::ChangeBracingReferences(bool reverse)
{
    // The flag passed through is false to clear the references and true to reverse them.
    designcmd::ChangeBracingReferences<CMemb, &CMemb::m_nLateralRestraint>(*this, SelectedMembers(*this), reverse);
}

void CZUV3Doc::OnLateralBracingClear() { ChangeBracingReferences(false); }
void CZUV3Doc::OnLateralBracingReverse() { ChangeBracingReferences(true); }

// ---- design conditions ----

void CZUV3Doc::EditDesignConditions(int kind)
{
    designcmd::EditDesignConditions(*this, kind, GetDesignDataDialogs().editSetting);
}

void CZUV3Doc::OnRcColumnConditions() { EditDesignConditions(CSetting::kRcColumn); }
void CZUV3Doc::OnRcBeamConditions() { EditDesignConditions(CSetting::kRcBeam); }
void CZUV3Doc::OnSteelBraceConditions() { EditDesignConditions(CSetting::kSteelBrace); }
void CZUV3Doc::OnSteelColumnConditions() { EditDesignConditions(CSetting::kSteelColumn); }
void CZUV3Doc::OnSteelBeamConditions() { EditDesignConditions(CSetting::kSteelBeam); }

// ---- buckling-length factors typed in ----

void CZUV3Doc::OnBucklingFactorInput()
{
    // Buckling factors are typed only for members whose material is steel; a member without a
    // material is left out.
    designcmd::SetBucklingFactors<CMemb, &CMemb::m_nBucklingFactor>(
        *this, SelectedMembers(*this), GetDesignDataDialogs(), [this](const CMemb& memb) {
            const CMate* mate = memb.GetMaterialOf(*this);
            return mate && mate->m_byMaterialKind == CMate::kSteel;
        });
}
