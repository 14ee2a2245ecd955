/*
 * Fills the design-force tables of single members, check groups and joints. A member's section
 * kind and material choose a usage, the usage gives the number of values per row, and each chosen
 * design load case writes one row at its own offset. Column and brace rows come from the member's
 * design end forces; beam and general rows come from section forces at positions that CDetailStrs
 * computes. A group takes its start and end from its chain's end members and finds inner positions
 * on the chain, turning the signs of members that run against it.
 */
#include "zuv3/design/DesignForces.h"

#include "zuv3/design/DesignModel.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/DetailStrs.h"
#include "zuv_common/design/DesignSheet.h"
#include "zuv_common/design/JointMembers.h"
#include "zuv_common/units/UnitSystem.h"

#include <cmath>
#include <vector>

namespace {
// The row layout a member's forces are written in. Every section kind other than column, beam and
// brace falls to Other.
enum class Usage { Column, RcBeam, SteelBeam, Brace, Other };

Usage UsageOf(CZUV3Doc& doc, int m)
{
    const CMemb* memb = doc.GetMemb(m);
    const CSect* sect = memb ? doc.PeekRecord<CSect>(memb->GetSectionIndex()) : nullptr;
    // A missing member or section reads as Other, so a stride is still given.
    if (!sect)
        return Usage::Other;
    const CMate* mate = doc.PeekRecord<CMate>(sect->m_nMaterial);
    switch (sect->m_byMemberKind) {
    case CSect::kColumn: return Usage::Column;
    // A beam counts as RC only when its material record is found and is of RC kind. A beam with no
    // material record takes the steel layout.
    case CSect::kBeam: return mate && mate->m_byMaterialKind == CMate::kRC ? Usage::RcBeam : Usage::SteelBeam;
    case CSect::kBrace: return Usage::Brace;
    default: return Usage::Other;
    }
}

// The number of values in one row, used as the stride between the rows of consecutive cases.
int ValuesOf(Usage u)
{
    switch (u) {
    case Usage::Column: return kColumnForceValues;
    case Usage::RcBeam: return kRcBeamForceValues;
    case Usage::SteelBeam: return kSteelBeamForceValues;
    case Usage::Brace: return kBraceForceValues;
    default: return kOtherForceValues;
    }
}

// The output load cases of the chosen rows.
std::vector<const CComb*> DesignCases(CZUV3Doc& doc)
{
    std::vector<const CComb*> cases;
    // A case index with no combination record is dropped, so row r of a table holds the r-th case
    // found, not the r-th index.
    for (int c : DesignRowCases(doc.m_DesignLoads, doc.GetRecordCount<CComb>()))
        if (const CComb* comb = doc.PeekRecord<CComb>(c))
            cases.push_back(comb);
    return cases;
}

// Display units to kN and kN·m.
double UnitFactor() { return UnitSystem::Factor(UnitSystem::Force); }

// The six end values of a member end in section signs.
void EndValues(const DesignEndForces& f, int end, double out[6])
{
    out[0] = f.N[end];
    out[1] = f.Qy[end];
    out[2] = f.Qz[end];
    out[3] = f.T[end];
    out[4] = f.My[end];
    out[5] = f.Mz[end];
}

// One member's beam positions of a row: the present ones in order.
void BeamRow(CZUV3Doc& doc, int m, const CComb* c, const double splice[2], const double face[2], double length, bool rc,
             double* row)
{
    // RC beams have no splices: their splice distances are forced to 0, which also marks those
    // positions absent below.
    const double si = rc ? 0.0 : splice[0], sj = rc ? 0.0 : splice[1];
    CDetailStrs ds(doc, m, c, si, sj, face[0], face[1], length / 2.0);
    std::vector<SectionForces> out(static_cast<size_t>(ds.GetPositionCount()));
    ds.CalcStresses(doc, out.data(), nullptr, nullptr);
    // Order: i end, i face, i splice, centre, j splice, j face, j end. Both ends are always
    // present; an inner position is present only when its distance is above 0, e.g. face {0, 30}
    // marks only the j-side face.
    const bool present[kBeamCheckPositions] = {true, face[0] > 0, si > 0, length / 2.0 > 0, sj > 0, face[1] > 0, true};
    std::vector<DesignSectionValues> values;
    for (const SectionForces& f : out)
        values.push_back({f.N, f.Qz, f.My});
    PlaceBeamValues(values, present, rc, UnitFactor(), row);
}

// Section forces of a member at one inner position (cm from its i end).
SectionForces ForcesAt(CZUV3Doc& doc, int m, const CComb* c, double x)
{
    CDetailStrs ds(doc, m, c, x);
    std::vector<SectionForces> out(static_cast<size_t>(ds.GetPositionCount()));
    ds.CalcStresses(doc, out.data(), nullptr, nullptr);
    // Entry 1 is taken as the section at x. With fewer than two positions, default forces are
    // returned.
    return out.size() > 1 ? out[1] : SectionForces{};
}
} // namespace

void GetMemberDesignForces(CZUV3Doc& doc, int m, double* table, const double* splice, const double* face, double length)
{
    // The usage is taken before the member check, so a missing member still yields a stride; the
    // loop below is skipped for it.
    const Usage usage = UsageOf(doc, m);
    const int stride = ValuesOf(usage);
    const CMemb* memb = doc.GetMemb(m);
    if (!memb)
        return;
    // Null splice or face arrays become zero distances, which marks those positions absent.
    const double none[2] = {0, 0};
    // Only the Other branch scales by h here; column and brace values are written as
    // GetDesignEndForces returns them.
    const double h = UnitFactor();
    const std::vector<const CComb*> cases = DesignCases(doc);
    for (size_t r = 0; r < cases.size(); ++r) {
        double* row = table + r * static_cast<size_t>(stride);
        const CComb* c = cases[r];
        switch (usage) {
        case Usage::Column: {
            DesignEndForces f;
            memb->GetDesignEndForces(doc, *c, m, f);
            for (int end = 0; end < 2; ++end) {
                EndValues(f, end, row + 6 * end);
                // Row layout: i end at 0..5, j end at 6..11. The torsion slot of each end is
                // zeroed.
                row[6 * end + 3] = 0.0;
            }
            break;
        }
        case Usage::Brace: {
            DesignEndForces f;
            memb->GetDesignEndForces(doc, *c, m, f);
            // A brace row holds only the axial force at the i and the j end.
            row[0] = f.N[0];
            row[1] = f.N[1];
            break;
        }
        case Usage::RcBeam:
        case Usage::SteelBeam:
            BeamRow(doc, m, c, splice ? splice : none, face ? face : none, length, usage == Usage::RcBeam, row);
            break;
        case Usage::Other: {
            CDetailStrs ds(doc, m, c, length / 2.0);
            std::vector<SectionForces> out(static_cast<size_t>(ds.GetPositionCount()));
            ds.CalcStresses(doc, out.data(), nullptr, nullptr);
            // Only the centre is asked for. The first three positions that CDetailStrs yields fill
            // 18 values, six each, and a shorter result leaves the remaining slots untouched.
            for (size_t k = 0; k < 3 && k < out.size(); ++k) {
                const SectionForces& f = out[k];
                const double v[6] = {f.N, f.Qy, f.Qz, f.T, f.My, f.Mz};
                for (int i = 0; i < 6; ++i)
                    row[6 * k + static_cast<size_t>(i)] = v[i] * h;
            }
            break;
        }
        }
    }
}

void GetGroupDesignForces(CZUV3Doc& doc, const CGroupMembInfo& g, double* table)
{
    // An empty group writes nothing.
    if (g.m_members.empty())
        return;
    // Chain entries are member numbers counted from 1, with the sign giving direction; a negative
    // entry is a member run against the chain.
    const Usage usage = UsageOf(doc, g.m_firstMember >= 0 ? g.m_firstMember : std::abs(g.m_members[0]) - 1);
    const int stride = ValuesOf(usage);
    const double h = UnitFactor();
    const auto memberOf = [](int32_t ref) { return std::abs(ref) - 1; };
    const int32_t first = g.m_members.front(), last = g.m_members.back();
    // The components a member run against the chain turns: columns Qy and
    // My, beams Qz, general members Qz and Mz.
    const bool flip[6] = {false, usage == Usage::Column, usage != Usage::Column,
                          false, usage == Usage::Column, usage == Usage::Other};
    // At the chain start a forward member (ref > 0) gives its i end and a reversed one its j end;
    // at the chain end it is the other way round. E.g. ref -5 at the start reads member 4 at end
    // 1.
    const auto chainEnd = [&](const CComb* c, int32_t ref, bool atStart, double out[6]) {
        const int m = memberOf(ref);
        const CMemb* memb = doc.GetMemb(m);
        DesignEndForces f;
        memb->GetDesignEndForces(doc, *c, m, f);
        const int end = atStart ? (ref > 0 ? 0 : 1) : (ref > 0 ? 1 : 0);
        EndValues(f, end, out);
        for (int i = 0; i < 6; ++i)
            if (ref < 0 && flip[i])
                out[i] = -out[i];
        // Torsion is never written for a group end.
        out[3] = 0.0;
    };
    // Inner positions along the chain: the member that holds each (a
    // position on a joint belongs to the next member) and its six values.
    const auto along = [&](const CComb* c, double p, double out[6]) {
        // p is measured from the chain start, and each member's length is read from the document.
        const std::optional<ChainPoint> at = LocateOnChain(
            g.m_members, [&](int m) { return doc.GetMemb(m)->GetLength(doc); }, p);
        // A position not located on the chain returns false, and the caller leaves those slots as
        // they were.
        if (!at)
            return false;
        const SectionForces f = ForcesAt(doc, at->member, c, at->local);
        const double v[6] = {f.N, f.Qy, f.Qz, 0.0, f.My, f.Mz};
        for (int i = 0; i < 6; ++i)
            out[i] = (at->reversed && flip[i] ? -v[i] : v[i]) * h;
        return true;
    };

    const std::vector<const CComb*> cases = DesignCases(doc);
    for (size_t r = 0; r < cases.size(); ++r) {
        double* row = table + r * static_cast<size_t>(stride);
        const CComb* c = cases[r];
        double a[6], b[6];
        chainEnd(c, first, true, a);
        chainEnd(c, last, false, b);
        switch (usage) {
        case Usage::Column:
            for (int i = 0; i < 6; ++i) {
                row[i] = a[i];
                row[6 + i] = b[i];
            }
            break;
        case Usage::Brace:
            row[0] = a[0];
            row[1] = b[0];
            break;
        case Usage::RcBeam:
        case Usage::SteelBeam: {
            const bool rc = usage == Usage::RcBeam;
            const int* slots = rc ? kRcBeamSlots : kSteelBeamSlots;
            const double L = g.m_length;
            // Distances from the chain start, e.g. L = 600 with haunchEnd = 50 gives x[5] = 550.
            // RC splices are set to 0 and marked absent.
            const double x[7] = {0,
                                 g.m_haunchStart,
                                 rc ? 0.0 : g.m_spliceStart,
                                 L / 2.0,
                                 rc ? 0.0 : L - g.m_spliceEnd,
                                 L - g.m_haunchEnd,
                                 L};
            // The ends are marked absent here because put(0, a) and put(6, b) already write them
            // from the end forces.
            const bool present[7] = {false, g.m_haunchStart > 0,      !rc && g.m_spliceStart > 0,
                                     true,  !rc && g.m_spliceEnd > 0, g.m_haunchEnd > 0,
                                     false};
            // Each position takes three consecutive slots from slots[p]: N, Qz and My.
            const auto put = [&](int p, const double v[6]) {
                row[slots[p]] = v[0];
                row[slots[p] + 1] = v[2];
                row[slots[p] + 2] = v[4];
            };
            put(0, a);
            put(6, b);
            for (int p = 1; p < 6; ++p) {
                double v[6];
                // A negative slot means the layout has no place for that position.
                if (present[p] && slots[p] >= 0 && along(c, x[p], v))
                    put(p, v);
            }
            break;
        }
        // Layout: start at 0..5, centre at 6..11, end at 12..17. The centre keeps its old values
        // when it is not located.
        case Usage::Other: {
            double mid[6];
            for (int i = 0; i < 6; ++i) {
                row[i] = a[i];
                row[12 + i] = b[i];
            }
            if (along(c, g.m_length / 2.0, mid))
                for (int i = 0; i < 6; ++i)
                    row[6 + i] = mid[i];
            break;
        }
        }
    }
}

bool CollectRcBeamsAtNode(CZUV3Doc& doc, int node, int beams[4], int& other, int column)
{
    const CMemb* col = doc.GetMemb(column);
    DesignModel model(doc);
    // The shared routine gives the RC members at the node and sets other.
    const std::vector<int> candidates = CollectRcMembersAtNode(model, node, column, other);
    if (candidates.empty())
        return false;
    // The column's axis angle is taken in hundredths of a degree and converted to radians, e.g.
    // 4500 gives π/4. With no column the angle is 0.
    const double theta = (col ? col->m_nAxisAngle : 0) / 100.0 * 3.14159265358979 / 180.0;
    // Only the first eight candidates are examined.
    for (size_t k = 0; k < candidates.size() && k < 8; ++k) {
        const CMemb* m = doc.GetMemb(candidates[k]);
        const CNode* a = doc.GetNode(m->GetNodeIndex(0));
        const CNode* b = doc.GetNode(m->GetNodeIndex(1));
        // The beam's plan direction from its i node to its j node, from the X and Y coordinates.
        const double phi = std::atan2(static_cast<double>(b->m_nY - a->m_nY), static_cast<double>(b->m_nX - a->m_nX));
        const double t = std::tan(phi - theta);
        // tan(phi - theta) in (-1, 1] means the beam lies within 45° of the column's angle, in
        // either direction, and goes to beams[0..1]. E.g. 30° gives 0.577; near 90° gives a large
        // value, which sends the beam to beams[2..3].
        int* pair = t > -1.0 && t <= 1.0 ? beams : beams + 2;
        // Only slots still at -1 are filled, so the caller must preset them. A third beam in the
        // same pair is dropped.
        if (pair[0] == -1)
            pair[0] = candidates[k];
        else if (pair[1] == -1)
            pair[1] = candidates[k];
    }
    return true;
}

void GetJointDesignForces(CZUV3Doc& doc, int node, int columns[2], int beams[8], double* axial, int* flags)
{
    DesignModel model(doc);
    const int found = CollectJointMembers(model, node, columns, beams);
    // With no column found, or no axial array, only the member arrays are filled.
    if (found == 0 || !axial)
        return;
    const std::vector<const CComb*> cases = DesignCases(doc);
    for (size_t r = 0; r < cases.size(); ++r)
        for (int c = 0; c < found; ++c) {
            const CMemb* m = doc.GetMemb(columns[c]);
            DesignEndForces f;
            m->GetDesignEndForces(doc, *cases[r], columns[c], f);
            // The column end that lies at the node.
            const int end = m->GetNodeIndex(0) == node ? 0 : 1;
            // Case r of column c is stored at r + 10 c, e.g. case 3 of column 1 at index 13.
            axial[r + 10 * static_cast<size_t>(c)] = f.N[end];
            if (flags) {
                // Flags are only ever set to 1, never cleared: My at c and Mz at 2 + c, each above
                // 1e-5 in magnitude.
                if (std::fabs(f.My[end]) > 1e-5)
                    flags[c] = 1;
                if (std::fabs(f.Mz[end]) > 1e-5)
                    flags[2 + c] = 1;
            }
        }
}
