// The buckling-length factors of steel columns from the stiffness of the
// beams and columns at their ends (a frame free to sway), and the "-lk"
// list of the values behind them.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/design/DesignModel.h"
#include "zuv3/document/DesignDataDialogs.h"
#include "zuv3/document/EditCommandSupport.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/resources/strings/DesignDataIds.h"
#include "zuv_common/design/BucklingLength.h"
#include "zuv_common/design/GroupMembInfo.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"
#include "zuv_common/design/GroupMemberList.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

constexpr double kNoRestraint = 1.0e-5;   // the sum of a pinned end
constexpr double kFullRestraint = 9999.0; // the sum of an end restrained against rotation
constexpr unsigned kBucklingHelp = 0x10000 + 32854;
constexpr int kBucklingViewerWidth = 1000, kBucklingViewerHeight = 600;

// The walk over the columns of one direction, with the check-group records
// it has built and the columns it has visited.
class ColumnRestraintWalk {
public:
    ColumnRestraintWalk(CZUV3Doc& doc, int direction) : m_doc(doc), m_direction(direction) {}

    bool Walk(int column, CZUV3Doc::ColumnRestraint& r)
    {
        m_visited.assign(static_cast<size_t>(m_doc.GetRecordCount<CMemb>()), false);
        return Visit(column, r);
    }

private:
    // The end-code character of this direction at the end of the member
    // that lies at the node.
    char EndCodeAt(const CMemb& m, int node) const
    {
        const char* code = m.m_nNodeI == node ? m.m_szEndCodeI : m.m_szEndCodeJ;
        return code[1 + m_direction];
    }

    const CGroupMembInfo* Group(int group)
    {
        auto it = m_groups.find(group);
        if (it == m_groups.end()) {
            Entry e;
            e.info.Reset(group);
            e.valid = BuildGroupMemberList(m_doc, e.info);
            it = m_groups.emplace(group, std::move(e)).first;
        }
        return &it->second.info;
    }

    // The projected stiffness of beam b at the node of column c, with the
    // factors of its near and far end codes.
    double BeamStiffness(const CMemb& c, const CMemb& b, int node)
    {
        const CSect* sect = m_doc.PeekRecord<CSect>(b.m_nSection);
        if (!sect)
            return 0.0;
        double length = b.GetLength(m_doc);
        CString nearCode = b.GetEndCodeText(b.m_nNodeI == node ? 0 : 1);
        CString farCode = b.GetEndCodeText(b.m_nNodeI == node ? 1 : 0);
        if (b.m_nDesignGroup >= 0) {
            const CGroupMembInfo* g = Group(b.m_nDesignGroup);
            length = g->m_length;
            if (m_groups[b.m_nDesignGroup].valid && (node == g->m_startNode || node == g->m_endNode)) {
                const bool atStart = node == g->m_startNode;
                nearCode = atStart ? g->m_startEndCode : g->m_endEndCode;
                farCode = atStart ? g->m_endEndCode : g->m_startEndCode;
            }
        }
        const double k = sect->m_dProp[kPropIy] * b.m_dStiffnessFactor[4] / length;
        Matrix12 tc, tb;
        c.GetTransformMatrix(m_doc, tc);
        b.GetTransformMatrix(m_doc, tb);
        const int row = m_direction == 0 ? 4 : 5;
        double r = 0.0;
        for (int i = 0; i < 12; ++i)
            r += tc(i, row) * tb(i, 4);
        // A beam pinned at the column adds nothing, even one of length 0.
        if (nearCode.GetLength() < 2 || nearCode[1] != CMemb::kEndRigid)
            return 0.0;
        const double farFactor = farCode.GetLength() > 1 && farCode[1] == CMemb::kEndRigid ? 2.0 / 3.0 : 0.5;
        return std::fabs(r) * k * farFactor;
    }

    bool Visit(int column, CZUV3Doc::ColumnRestraint& r)
    {
        m_visited[static_cast<size_t>(column)] = true;
        const CMemb& c = *m_doc.PeekRecord<CMemb>(column);
        r.length += c.GetLength(m_doc);
        const int nodes[2] = {c.m_nNodeI, c.m_nNodeJ};
        bool beamMet = false;
        for (int o = 0; o < m_doc.GetRecordCount<CMemb>(); ++o) {
            if (o == column)
                continue;
            const CMemb& m = *m_doc.PeekRecord<CMemb>(o);
            const CSect* sect = m_doc.PeekRecord<CSect>(m.m_nSection);
            if (!sect)
                continue;
            for (int side = 0; side < 2; ++side) {
                if (m.WhichEnd(nodes[side]) == 0)
                    continue;
                if (sect->m_byMemberKind == CSect::kColumn) {
                    if (EndCodeAt(m, nodes[side]) == CMemb::kEndRigid)
                        r.continuing[side] = o;
                } else if (sect->m_byMemberKind == CSect::kBeam) {
                    r.sum[side] += BeamStiffness(c, m, nodes[side]);
                    beamMet = true;
                }
            }
        }
        // Pinned ends and rigid ends at nodes restrained against rotation
        // (about global Y for direction 0, about X for 1).
        const int restraintBit = m_direction == 0 ? 4 : 3;
        for (int side = 0; side < 2; ++side) {
            if (EndCodeAt(c, nodes[side]) != CMemb::kEndRigid) {
                r.sum[side] = kNoRestraint;
                r.continuing[side] = -1;
            } else if (const CNode* n = m_doc.PeekRecord<CNode>(nodes[side]);
                       n && (n->m_nRestraint >> restraintBit & 1) != 0) {
                r.sum[side] = kFullRestraint;
                r.continuing[side] = -1;
            }
        }
        if (std::fabs(r.sum[0]) < kNoRestraint && std::fabs(r.sum[1]) < kNoRestraint && r.continuing[0] < 0 &&
            r.continuing[1] < 0) {
            r.sum[0] = r.sum[1] = kNoRestraint;
            return beamMet;
        }
        // An end without beams takes its restraint at the far end of the
        // column that continues it; a column met before ends the walk.
        for (int side = 0; side < 2; ++side) {
            if (std::fabs(r.sum[side]) >= kNoRestraint || r.continuing[side] < 0)
                continue;
            const int next = r.continuing[side];
            r.continuing[side] = -1;
            const CMemb& m = *m_doc.PeekRecord<CMemb>(next);
            if (EndCodeAt(m, nodes[side]) != CMemb::kEndRigid || m_visited[static_cast<size_t>(next)]) {
                r.sum[side] = kNoRestraint;
                continue;
            }
            CZUV3Doc::ColumnRestraint further;
            further.length = r.length;
            beamMet = Visit(next, further) || beamMet;
            const int far = m.m_nNodeI == nodes[side] ? 1 : 0;
            r.length = further.length;
            r.sum[side] = further.sum[far];
            r.continuing[side] = further.continuing[far];
        }
        return beamMet;
    }

    struct Entry {
        CGroupMembInfo info;
        bool valid = false;
    };
    CZUV3Doc& m_doc;
    int m_direction;
    std::vector<bool> m_visited;
    std::map<int, Entry> m_groups;
};

// G limited to 1 .. 10; a value that is no number (infinite stiffnesses
// on both sides of the fraction) is taken as the weakest restraint.
double LimitRestraintRatio(double g) { return std::isnan(g) ? 10.0 : std::clamp(g, 1.0, 10.0); }

} // namespace

bool CZUV3Doc::CalcColumnEndRestraint(int column, int direction, ColumnRestraint& r)
{
    if (!PeekRecord<CMemb>(column))
        return false;
    ColumnRestraintWalk walk(*this, direction);
    return walk.Walk(column, r);
}

int CZUV3Doc::ComputeBucklingFactorList(bool allColumns, CString& list, std::vector<std::array<int32_t, 3>>& factors)
{
    list = L"    i-j   SEC    kc*lc   lc    kc     GA     GB      Ic    lc      AIc   Alc    BIc   Blc  "
           L"ΣAIg/Alg ΣBIg/Blg\r\n"
           L"                 (cm)   (cm)                        (cm4) (cm)    (cm4)  (cm)  (cm4)  (cm)   "
           L"(cm3)     (cm3)  \r\n";
    factors.clear();
    std::vector<int> columns;
    for (int m = 0; m < GetRecordCount<CMemb>(); ++m) {
        const CMemb& memb = *PeekRecord<CMemb>(m);
        const CSect* sect = PeekRecord<CSect>(memb.m_nSection);
        if (!sect || !PeekRecord<CMate>(sect->m_nMaterial)) {
            AfxMessageBox(CString::Formatted(LoadResString(strid::kBucklingUndefined), m + 1),
                          MB_OK | MB_ICONEXCLAMATION);
            return -1;
        }
        if (sect->m_byMemberKind == CSect::kColumn)
            columns.push_back(m);
    }
    if (columns.empty())
        return 0;
    std::vector<int> chosen;
    for (int m : columns) {
        const CMemb& memb = *PeekRecord<CMemb>(m);
        if ((allColumns || ((memb.m_nFlags & 1) != 0 && memb.m_bSelected)) &&
            memb.GetMaterialOf(*this)->m_byMaterialKind == CMate::kSteel)
            chosen.push_back(m);
    }
    std::map<int, std::array<int32_t, 3>> result;
    DesignModel design(*this);
    static const wchar_t* const kPassLabels[2] = {L"X", L"Y"};
    for (int d = 0; d < 2; ++d) {
        std::map<int, ColumnRestraint> restraint;
        std::map<int, double> stiffness;
        for (int m : columns) {
            const CMemb& memb = *PeekRecord<CMemb>(m);
            const CSect& sect = *PeekRecord<CSect>(memb.m_nSection);
            stiffness[m] = d == 0 ? sect.m_dProp[kPropIy] * memb.m_dStiffnessFactor[4]
                                  : sect.m_dProp[kPropIz] * memb.m_dStiffnessFactor[5];
            ColumnRestraintWalk walk(*this, d);
            walk.Walk(m, restraint[m]);
        }
        for (int m : chosen) {
            const CMemb& memb = *PeekRecord<CMemb>(m);
            const ColumnRestraint& r = restraint[m];
            const double ic = stiffness[m], own = ic / r.length;
            // Side A is the j end, side B the i end.
            auto continuing = [&](int side, double& icOther, double& lOther) {
                const int o = r.continuing[side];
                icOther = o >= 0 ? stiffness[o] : 0.0;
                lOther = o >= 0 ? restraint[o].length : 0.0;
                return o >= 0;
            };
            double icA, lA, icB, lB;
            const bool hasA = continuing(1, icA, lA), hasB = continuing(0, icB, lB);
            const double ga = LimitRestraintRatio((own + (hasA ? icA / lA : 0.0)) / r.sum[1]);
            const double gb = LimitRestraintRatio((own + (hasB ? icB / lB : 0.0)) / r.sum[0]);
            const double k = BucklingLengthFactor(ga, gb);
            const double kl = k * r.length;
            double lm = memb.GetLength(*this);
            if (memb.m_nDesignGroup >= 0) {
                CGroupMembInfo g(memb.m_nDesignGroup);
                BuildGroupMemberList(design, g);
                lm = g.m_length;
            }
            auto& f = result[m];
            f[0] = m;
            f[1 + d] = static_cast<int32_t>(kl / lm * 1000.0 + 0.5);
            CString sectName = PeekRecord<CSect>(memb.m_nSection)->GetName();
            list += CString::Formatted(L"%s:%3i-%-3i (%s) %6.1f %6.1f %6.3f %6.3f %6.3f %6.0f %6.1f ", kPassLabels[d],
                                       memb.m_nNodeI + 1, memb.m_nNodeJ + 1, sectName, kl, r.length, k, ga, gb, ic,
                                       r.length);
            list += hasA ? CString::Formatted(L"%6.0f %6.1f", icA, lA) : CString(L"    0     0  ");
            list += hasB ? CString::Formatted(L"%6.0f %6.1f", icB, lB) : CString(L"    0     0  ");
            list += CString::Formatted(L"   %6.3f    %6.3f\r\n", r.sum[1], r.sum[0]);
        }
    }
    for (const auto& [m, f] : result)
        factors.push_back(f);
    return 1;
}

void CZUV3Doc::ComputeBucklingFactors()
{
    const DesignDataDialogs& dialogs = GetDesignDataDialogs();
    const int scope = dialogs.askBucklingScope ? dialogs.askBucklingScope() : -1;
    if (scope < 0)
        return;
    CString list;
    std::vector<std::array<int32_t, 3>> factors;
    if (ComputeBucklingFactorList(scope == 1, list, factors) <= 0)
        return;
    editcmd::LazyEdit edit(*this, EditResults::Kept);
    for (const auto& [m, fy, fz] : factors) {
        CMemb& memb = *PeekRecord<CMemb>(m);
        if (memb.m_nBucklingFactor[0] == fy && memb.m_nBucklingFactor[1] == fz)
            continue;
        editcmd::RecordFields<&CMemb::m_nBucklingFactor>(*edit, kUndoMembBucklingFactors, memb, m);
        memb.m_nBucklingFactor[0] = fy;
        memb.m_nBucklingFactor[1] = fz;
    }
    if (edit.IsOpen()) {
        edit->Refresh(kRefreshDesignViews);
        edit->Commit();
    }
    editcmd::ShowTable(*this, kGridMemberDesign);
    NotifyAll(&DocumentObserver::OnShowTextViewer, list, GetOutputFileStem() + L"-lk", kBucklingViewerWidth,
              kBucklingViewerHeight, kBucklingHelp);
}
