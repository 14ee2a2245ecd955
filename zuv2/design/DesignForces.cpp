/*
 * Fills the per-row design-force tables of the plane program's check sheets: one row per output
 * load case of the chosen design rows, with a row stride set by the member kind. Each entry point
 * classifies the member by its section's member kind and material. Then, for each case, it reads
 * end forces, orthogonal-direction values or detailed section forces at check positions and writes
 * them into the kind's slots. The group path reads the chain's ends from its end members and its
 * inner positions from whichever member holds them, found by LocateOnChain. The joint and RC-beam
 * collectors wrap the document in a PlaneDesignModel and use the shared node walks. The caller's
 * table must hold one stride per case; slots left unwritten keep the caller's values.
 */
#include "zuv2/design/DesignForces.h"

#include "zuv2/design/PlaneDesignModel.h"
#include "zuv2/loads/DetailStrs.h"
#include "zuv2/model/Comb.h"
#include "zuv_common/design/DesignForceLayout.h"
#include "zuv_common/design/JointMembers.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace zuv2 {
namespace {

// None marks a member without a record or a section; each other kind picks its own row layout.
enum class PlaneForceKind { None, Column, RcBeam, SteelBeam, Brace, Other };

// A beam counts as RC only when its material record exists and is RC; a beam without a material
// record is read as a steel beam.
PlaneForceKind PlaneForceKindOf(CZUV2Doc& doc, int m)
{
    const CMemb* memb = doc.PeekRecord<CMemb>(m);
    const CSect* sect = memb ? doc.PeekRecord<CSect>(memb->GetSectionIndex()) : nullptr;
    if (!sect)
        return PlaneForceKind::None;
    const CMate* mate = doc.PeekRecord<CMate>(sect->m_nMaterial);
    switch (sect->m_byMemberKind) {
    case CSect::kColumn: return PlaneForceKind::Column;
    case CSect::kBeam:
        return mate && mate->m_byMaterialKind == CMate::kRC ? PlaneForceKind::RcBeam : PlaneForceKind::SteelBeam;
    case CSect::kBrace: return PlaneForceKind::Brace;
    default: return PlaneForceKind::Other;
    }
}

// The number of table entries per load row; consecutive rows lie this far apart in the caller's
// table.
int PlaneForceStride(PlaneForceKind kind)
{
    switch (kind) {
    case PlaneForceKind::Column: return kColumnForceValues;
    case PlaneForceKind::RcBeam: return kRcBeamForceValues;
    case PlaneForceKind::SteelBeam: return kSteelBeamForceValues;
    case PlaneForceKind::Brace: return kBraceForceValues;
    default: return kOtherForceValues;
    }
}

// Display units to kN and kN·m: 9.80665 in the tf system, 1 in the kN one.
double PlaneUnitMultiplier() { return UnitSystem::Factor(UnitSystem::Force); }

// The output load cases of the chosen rows.
std::vector<const CComb*> PlaneDesignCases(CZUV2Doc& doc)
{
    // Rows whose case has no record are dropped, so row r of the table is the r-th case that
    // exists, not the r-th design row.
    std::vector<const CComb*> cases;
    for (int c : DesignRowCases(doc.m_DesignLoads, doc.GetRecordCount<CComb>()))
        if (const CComb* comb = doc.PeekRecord<CComb>(c))
            cases.push_back(comb);
    return cases;
}

// The end forces of member m in section signs (kN, kN·m).
DesignEndForces PlaneEndForces(CZUV2Doc& doc, int m, const CComb& comb)
{
    // Returned as constructed when member m has no record.
    DesignEndForces f;
    if (const CMemb* memb = doc.PeekRecord<CMemb>(m))
        memb->GetDesignEndForces(doc, comb, m, f);
    return f;
}

// The section values of a chain member at the chain's start or end: those
// of the member's end lying there, the moment negated for a member laid
// against the chain.
DesignSectionValues ChainEndValues(CZUV2Doc& doc, const CComb& comb, int32_t ref, bool atStart)
{
    // ref is a signed member reference counted from 1, its sign telling whether the member runs
    // with the chain. For ref = -3 at the start, member 2 is read at its j end (end 1) and its
    // moment negated; for ref = 3 at the start, at its i end.
    const DesignEndForces f = PlaneEndForces(doc, std::abs(ref) - 1, comb);
    const int end = atStart == (ref > 0) ? 0 : 1;
    DesignSectionValues v{f.N[end], f.Qz[end], f.My[end]};
    if (ref < 0)
        v.M = -v.M;
    return v;
}

// The section forces of member m at one position x (cm from its i end), in
// display units.
DesignSectionValues PlaneForcesAt(CZUV2Doc& doc, int m, const CComb& comb, double x)
{
    // Only entry 1 of the detailed output is taken; with fewer than two entries the values are
    // default-constructed. Nothing is scaled here: the caller applies the unit factor.
    CDetailStrs ds(doc, x, m, &comb);
    std::vector<SectionForces> out(static_cast<size_t>(ds.GetPositionCount()));
    ds.CalcStresses(doc, out.data(), nullptr, nullptr);
    return out.size() > 1 ? DesignSectionValues{out[1].N, out[1].Q, out[1].M} : DesignSectionValues{};
}

// The orthogonal-direction values of a member (Qyi, Mzi, Qyj, Mzj, Mzc)
// times u.
void PlaneOrthoValues(CZUV2Doc& doc, int m, const CComb& comb, double u, double (&o)[CComb::kOrthoCount])
{
    comb.GetOrthoStrs(doc, m, o);
    for (double& v : o)
        v *= u;
}

// (N, Q, M) of one position into the six-component block at row[0..5].
void PutSixBlock(double* block, const DesignSectionValues& v)
{
    // Writes slots 0, 2 and 4 only; slots 1, 3 and 5 are left for the caller's orthogonal values
    // and zero slot.
    block[0] = v.N;
    block[2] = v.Q;
    block[4] = v.M;
}

void PutOtherOrtho(double* row, const double (&o)[CComb::kOrthoCount])
{
    // Slot 7 takes whichever end shear is larger in size, the i end's on a tie: for o[0] = -5 and
    // o[2] = 3 it takes -5.
    row[1] = o[0];
    row[5] = o[1];
    row[7] = std::fabs(o[0]) >= std::fabs(o[2]) ? o[0] : o[2];
    row[11] = o[4];
    row[13] = o[2];
    row[17] = o[3];
}

} // namespace

void GetMemberDesignForces(CZUV2Doc& doc, int m, double* table, const double* joints, const double* haunches,
                           double length)
{
    // A member without a record or section leaves the table untouched.
    const PlaneForceKind kind = PlaneForceKindOf(doc, m);
    if (kind == PlaneForceKind::None)
        return;
    const int stride = PlaneForceStride(kind);
    const double u = PlaneUnitMultiplier();
    const std::vector<const CComb*> cases = PlaneDesignCases(doc);
    for (size_t r = 0; r < cases.size(); ++r) {
        double* row = table + r * static_cast<size_t>(stride);
        const CComb& c = *cases[r];
        switch (kind) {
        case PlaneForceKind::Column: {
            // End forces go in as PlaneEndForces gives them, while the orthogonal values are
            // multiplied by u.
            const DesignEndForces f = PlaneEndForces(doc, m, c);
            double o[CComb::kOrthoCount];
            PlaneOrthoValues(doc, m, c, u, o);
            for (int end = 0; end < 2; ++end) {
                // Block 0 is the i end and block 6 the j end; slot 3 of each is cleared, and slots
                // 1 and 5 get that end's orthogonal shear and moment.
                double* block = row + 6 * end;
                PutSixBlock(block, {f.N[end], f.Qz[end], f.My[end]});
                block[1] = o[2 * end];
                block[3] = 0.0;
                block[5] = o[2 * end + 1];
            }
            break;
        }
        case PlaneForceKind::Brace: {
            const DesignEndForces f = PlaneEndForces(doc, m, c);
            row[0] = f.N[0];
            row[1] = f.N[1];
            break;
        }
        case PlaneForceKind::RcBeam:
        case PlaneForceKind::SteelBeam: {
            // Only positions above 0 are asked, so that the forces come back
            // in the order of the present positions.
            const double none[2] = {0, 0};
            // Null arrays read as no joints or haunches, and negative distances are clamped to 0
            // so that they count as absent.
            const double* a = joints ? joints : none;
            const double* b = haunches ? haunches : none;
            const double joint[2] = {std::max(a[0], 0.0), std::max(a[1], 0.0)};
            const double haunch[2] = {std::max(b[0], 0.0), std::max(b[1], 0.0)};
            CDetailStrs ds(doc, m, &c, joint, haunch, length * 0.5);
            // The member's own length limits the j-side positions, while the caller's length only
            // sets the centre. With L = 600, a joint 700 from the j end gives 600 - 700 < 0 and is
            // marked absent.
            const double L = doc.GetMemb(m)->GetLength(doc);
            // Flags in check-position order that tell PlaceBeamValues which slots the compact list
            // of computed values fills. The i end is always present, and the j end whenever L is
            // above 0.
            const bool present[kBeamCheckPositions] = {true,
                                                       haunch[0] > 0,
                                                       joint[0] > 0,
                                                       length * 0.5 > 0,
                                                       joint[1] > 0 && L - joint[1] > 0,
                                                       haunch[1] > 0 && L - haunch[1] > 0,
                                                       L > 0};
            std::vector<SectionForces> out(static_cast<size_t>(ds.GetPositionCount()));
            ds.CalcStresses(doc, out.data(), nullptr, nullptr);
            std::vector<DesignSectionValues> values;
            // Values go in unscaled; PlaceBeamValues receives u and the RC flag.
            for (const SectionForces& f : out)
                values.push_back({f.N, f.Q, f.M});
            PlaceBeamValues(values, present, kind == PlaneForceKind::RcBeam, u, row);
            break;
        }
        case PlaneForceKind::Other: {
            // Asks for the detailed stresses with the centre at half the given length. The first
            // three outputs fill the blocks at 0, 6 and 12, each scaled by u; blocks beyond the
            // output count stay as they were.
            CDetailStrs ds(doc, length * 0.5, m, &c);
            std::vector<SectionForces> out(static_cast<size_t>(ds.GetPositionCount()));
            ds.CalcStresses(doc, out.data(), nullptr, nullptr);
            for (size_t k = 0; k < 3 && k < out.size(); ++k)
                PutSixBlock(row + 6 * k, {out[k].N * u, out[k].Q * u, out[k].M * u});
            double o[CComb::kOrthoCount];
            PlaneOrthoValues(doc, m, c, u, o);
            // The orthogonal values then overwrite slots 1, 5, 7, 11, 13 and 17.
            PutOtherOrtho(row, o);
            break;
        }
        case PlaneForceKind::None: break;
        }
    }
}

void GetGroupDesignForces(CZUV2Doc& doc, const CGroupMembInfo& g, double* table)
{
    // An empty group writes nothing.
    if (g.m_members.empty())
        return;
    // Chain members are signed references counted from 1, negative for a member laid against the
    // chain.
    const int32_t first = g.m_members.front(), last = g.m_members.back();
    // The kind of the first member decides the layout for the whole group.
    const PlaneForceKind kind = PlaneForceKindOf(doc, std::abs(first) - 1);
    if (kind == PlaneForceKind::None)
        return;
    const int stride = PlaneForceStride(kind);
    const double u = PlaneUnitMultiplier();
    const bool firstReversed = first < 0;
    const auto lengthOf = [&](int m) {
        // A missing member measures 0 along the chain.
        const CMemb* memb = doc.PeekRecord<CMemb>(m);
        return memb ? memb->GetLength(doc) : 0.0;
    };
    // The values at a position along the chain (cm from its start), times u.
    const auto along = [&](const CComb& c, double p, DesignSectionValues& v) {
        // Returns false when p finds no member on the chain, leaving v untouched and the slot
        // unwritten. Found values are scaled by u, unlike the chain-end values a and b.
        const std::optional<ChainPoint> at = LocateOnChain(g.m_members, lengthOf, p);
        if (!at)
            return false;
        v = PlaneForcesAt(doc, at->member, c, at->local);
        if (at->reversed)
            v.M = -v.M;
        v = {v.N * u, v.Q * u, v.M * u};
        return true;
    };

    const std::vector<const CComb*> cases = PlaneDesignCases(doc);
    for (size_t r = 0; r < cases.size(); ++r) {
        double* row = table + r * static_cast<size_t>(stride);
        const CComb& c = *cases[r];
        const DesignSectionValues a = ChainEndValues(doc, c, first, true);
        const DesignSectionValues b = ChainEndValues(doc, c, last, false);
        switch (kind) {
        case PlaneForceKind::Column: {
            double o[CComb::kOrthoCount];
            // The orthogonal values come from the group's representative member when one is set,
            // else from the first chain member.
            PlaneOrthoValues(doc, g.m_firstMember >= 0 ? g.m_firstMember : std::abs(first) - 1, c, u, o);
            PutSixBlock(row, a);
            PutSixBlock(row + 6, b);
            // Slots 3 and 9 are the zero slots of the two end blocks.
            row[3] = row[9] = 0.0;
            // The orthogonal values follow the direction of the chain's first
            // member: its i end's at the chain's start when laid forward.
            row[1] = firstReversed ? o[2] : o[0];
            // With the first member reversed, its j-end values go to the chain's start and the
            // moments change sign while the shears keep theirs: row[1] = Qyj, row[5] = -Mzj,
            // row[7] = Qyi, row[11] = -Mzi.
            row[5] = firstReversed ? -o[3] : o[1];
            row[7] = firstReversed ? o[0] : o[2];
            row[11] = firstReversed ? -o[1] : o[3];
            break;
        }
        case PlaneForceKind::Brace:
            row[0] = a.N;
            row[1] = b.N;
            break;
        case PlaneForceKind::RcBeam:
        case PlaneForceKind::SteelBeam: {
            const bool rc = kind == PlaneForceKind::RcBeam;
            // The slot tables map each check position to the first of its three slots (N, Q, M).
            const int* slots = rc ? kRcBeamSlots : kSteelBeamSlots;
            const auto put = [&](int slot, const DesignSectionValues& v) {
                row[slot] = v.N;
                row[slot + 1] = v.Q;
                row[slot + 2] = v.M;
            };
            put(slots[kBeamAtI], a);
            // The inner positions in order (an RC beam has no joints).
            const double L = g.m_length;
            // Distances run along the chain from its start; j-side positions are L less their
            // distance from the end, so L = 800 with a joint 100 from the end asks for 700.
            const struct {
                int position;
                int slot;
                bool present;
                double at;
            } inner[] = {
                {kBeamHaunchI, slots[kBeamHaunchI], g.m_haunchStart > 0, g.m_haunchStart},
                {kBeamJointI, slots[kBeamJointI], !rc && g.m_spliceStart > 0, g.m_spliceStart},
                {kBeamCentre, slots[kBeamCentre], true, L * 0.5},
                {kBeamJointJ, slots[kBeamJointJ], !rc && g.m_spliceEnd > 0, L - g.m_spliceEnd},
                {kBeamHaunchJ, slots[kBeamHaunchJ], g.m_haunchEnd > 0, L - g.m_haunchEnd},
            };
            for (const auto& p : inner) {
                DesignSectionValues v;
                // Absent positions, and positions that fall off the chain, keep whatever the
                // caller had in their slots.
                if (p.present && along(c, p.at, v))
                    put(p.slot, v);
            }
            put(slots[kBeamAtJ], b);
            break;
        }
        case PlaneForceKind::Other: {
            // The chain ends fill the blocks at 0 and 12, and the centre, when found, fills the
            // block at 6.
            PutSixBlock(row, a);
            PutSixBlock(row + 12, b);
            DesignSectionValues mid;
            if (along(c, g.m_length * 0.5, mid))
                PutSixBlock(row + 6, mid);
            double o[CComb::kOrthoCount];
            PlaneOrthoValues(doc, g.m_firstMember >= 0 ? g.m_firstMember : std::abs(first) - 1, c, u, o);
            PutOtherOrtho(row, o);
            break;
        }
        case PlaneForceKind::None: break;
        }
    }
}

int GetJointDesignForces(CZUV2Doc& doc, int node, int columns[2], int beams[8], double* axial, int* flags)
{
    PlaneDesignModel model(doc);
    const int found = CollectJointMembers(model, node, columns, beams);
    // Without axial or flags, or when no column is found, only the member lists are filled.
    if (found == 0 || !axial || !flags)
        return found;
    const std::vector<const CComb*> cases = PlaneDesignCases(doc);
    for (size_t r = 0; r < cases.size(); ++r)
        for (int k = 0; k < found; ++k) {
            // Which end of the column lies at the node decides which end force is read.
            const int end = DesignEndAt(model.Member(columns[k]), node);
            const DesignEndForces f = PlaneEndForces(doc, columns[k], *cases[r]);
            // Column k's row r goes to index r + 10k, so row 2 of the second column lands at 12.
            axial[r + 10 * static_cast<size_t>(k)] = f.N[end];
            // Judged in kN·m whatever the unit system, so that a joint does
            // not change its verdict with the units it is shown in.
            if (std::fabs(f.My[end]) > 1.0)
                flags[k] = 1;
        }
    return found;
}

bool CollectRcBeamsAtNode(CZUV2Doc& doc, int node, int beams[4], int& rcColumn, int column)
{
    PlaneDesignModel model(doc);
    // rcColumn is set to -1 before the walk, which may replace it.
    rcColumn = -1;
    const std::vector<int> found = CollectRcMembersAtNode(model, node, column, rcColumn);
    for (int k = 0; k < 4; ++k)
        beams[k] = k < 2 && k < static_cast<int>(found.size()) ? found[static_cast<size_t>(k)] : -1;
    return !found.empty();
}

} // namespace zuv2
