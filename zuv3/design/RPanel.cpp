#include "zuv3/design/RPanel.h"

#include "framework/gdi/DC.h"
#include "zuv3/design/DesignForces.h"
#include "zuv3/design/DesignModel.h"
#include "zuv3/design/RGrider.h"
#include "zuv3/design/SteelCheckInputs.h"
#include "zuv_common/design/DesignSheet.h"
#include "zuv_common/design/RcSection.h"
#include "zuv_common/units/Units.h"

#include <cmath>

namespace {
bool IsRcMember(CZUV3Doc& doc, int m)
{
    const CMemb* memb = doc.PeekRecord<CMemb>(m);
    const CSect* s = memb ? doc.PeekRecord<CSect>(memb->GetSectionIndex()) : nullptr;
    const CMate* mate = s ? doc.PeekRecord<CMate>(s->m_nMaterial) : nullptr;
    return mate && mate->m_byMaterialKind == CMate::kRC;
}

const SheetLayout& RcJointLayout()
{
    static const wchar_t* const kSense[6] = {L" My  (kN･m)", L" ｊ  (cm)", L" ξ", L" QDj (kN)", L" QDj/QAj ",
                                             L" 判定結果"};
    static const wchar_t* const kUltimate[5] = {L" Tu  Tu'(kN)", L" Qcu    (kN)", L" QDjU   (kN)", L" QDjU/Vju",
                                                L" 判定結果"};
    static const SheetLayout layout = [] {
        SheetLayout l;
        l.headings = {L" 接合部位置",   L" 柱上 b×D",   L" 柱下  (cm)", L" はりX1 gb×gD", L" はりX2  (cm)",
                      L" はりY1",       L" はりY2",     L" Fc fs(N/mm2)", L" κA ",        L" D   (cm)",
                      L" ba1+ba2(cm)",  L" bj  (cm)",   L" QAj (kN)",   L" Hc  (cm)",     L" Lb  (cm)"};
        for (int s = 0; s < 2; ++s)
            l.headings.insert(l.headings.end(), kSense, kSense + 6);
        for (const wchar_t* h : {L" κ ", L" φ ", L" Fj  (N/mm2)", L" Dj   (cm)", L" bju  (cm)", L" Vju  (kN)",
                                 L" hc  hc'(cm)", L" lb  lb'(cm)", L" Ｌ  Ｌ'(cm)"})
            l.headings.push_back(h);
        for (int s = 0; s < 2; ++s)
            l.headings.insert(l.headings.end(), kUltimate, kUltimate + 5);
        l.rulesAfter = {1, 7, 13, 15, 21, 27, 30, 33, 36, 41, 46};
        return l;
    }();
    return layout;
}
} // namespace

CRPanel::CRPanel(CZUV3Doc& doc, const DesignRunState& run, int node) : m_doc(doc), m_run(run), m_node(node)
{
    m_memberIndex = -1;
    m_position = FormatNodePosition(doc, node);
    int beams[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    GetJointDesignForces(doc, node, m_columns, beams, nullptr, nullptr);
    const CMemb* first = m_columns[0] >= 0 ? doc.GetMemb(m_columns[0]) : nullptr;
    const double theta = units::HundredthsOfDegreeToRad(first ? first->m_nAxisAngle : 0);
    int x = 0, y = 0;
    for (int b : beams) {
        if (b < 0)
            break;
        // A steel beam meeting the joint takes no part in its shear.
        if (!IsRcMember(doc, b))
            continue;
        const CMemb* m = doc.GetMemb(b);
        const CNode* ni = doc.GetNode(m->GetNodeIndex(0));
        const CNode* nj = doc.GetNode(m->GetNodeIndex(1));
        const double phi = std::atan2(static_cast<double>(nj->m_nY - ni->m_nY), static_cast<double>(nj->m_nX - ni->m_nX));
        const double t = std::tan(phi - theta);
        if (t > -1.0 && t <= 1.0) {
            if (x < 2)
                m_beams[x++] = b;
        } else if (y < 2) {
            m_beams[2 + y++] = b;
        }
    }
}

void CRPanel::Gather()
{
    m_data = RcJointData{};
    DesignModel model(m_doc);
    for (int c = 0; c < 2; ++c) {
        if (m_columns[c] < 0)
            continue;
        RcJointColumn& col = m_data.column[c];
        const CMemb* memb = m_doc.GetMemb(m_columns[c]);
        CSect* sect = m_doc.PeekRecord<CSect>(memb->GetSectionIndex());
        const CGroupMembInfo* group = m_run.GroupOf(memb->GetCheckGroup());
        col.present = true;
        col.name = sect ? sect->GetName() : CString();
        const bool atI = group ? m_node == group->m_startNode : m_node == memb->GetNodeIndex(0);
        const CString block =
            DesignTextOf(m_doc, sect).Mid(atI ? 0 : 2 * CSectBase::kDesignBlockLength, CSectBase::kDesignBlockLength);
        col.b = RcBlockNumber(block, rcblock::kWidth, 5) / 10.0;
        col.D = RcBlockNumber(block, rcblock::kDepth, 5) / 10.0;
        if (col.b == 0.0)
            col.b = col.D = std::sqrt(units::kPi14) * col.D / 2.0;
        if (group) {
            col.length = std::fabs(group->m_length);
            col.floorHeight = std::fabs(group->m_floorHeight);
        } else {
            col.length = memb->GetLength(m_doc);
            col.floorHeight =
                std::fabs(model.NodeLevel(memb->GetNodeIndex(1)) - model.NodeLevel(memb->GetNodeIndex(0))) / 100.0;
        }
    }
    for (int k = 0; k < 4; ++k) {
        if (m_beams[k] < 0)
            continue;
        RcJointBeam& beam = m_data.beam[k];
        const CMemb* memb = m_doc.GetMemb(m_beams[k]);
        const CRGrider g(m_doc, m_run, m_beams[k], false);
        const RcBeamEndStrength e = g.GetEndStrength();
        const CGroupMembInfo* group = m_run.GroupOf(memb->GetCheckGroup());
        const bool atJ = group ? m_node == group->m_endNode : m_node == memb->GetNodeIndex(1);
        const int end = atJ ? 2 : 0; // index of the joint end in the end arrays
        beam.present = true;
        beam.name = g.m_sectionName;
        beam.b = e.b[end];
        beam.D = e.D[end];
        // Sense 1 puts the bottom bars in tension in a beam that runs from
        // the joint towards the positive axis, the top bars in the other.
        const bool reversed = memb->IsReversedAlong(m_doc, k) != 0;
        const bool bottomFirst = atJ == reversed;
        for (int s = 0; s < 2; ++s) {
            const bool bottom = (s == 0) == bottomFirst;
            beam.My[s] = e.My[end + (bottom ? 1 : 0)];
            beam.j[s] = 0.875 * (beam.D - e.depth[end + (bottom ? 1 : 0)]);
        }
        beam.span = group ? group->m_length : memb->GetLength(m_doc);
        beam.clearSpan = group ? group->m_clearLength[0] : beam.span - g.GetFace(0) - g.GetFace(1);
        m_data.concrete = e.grade[0];
    }
}

const RcJointResult& CRPanel::Check()
{
    Gather();
    CheckRcJoint(m_data, m_result);
    return m_result;
}

void CRPanel::CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip)
{
    const DesignSheetState& state = m_run.sheet;
    CheckAndDrawSheetColumn(cursor, GetSheetWidth(state), kSheetLines, state, clip, [this] { Check(); }, [&] {
        const RcJointResult& r = m_result;
        const RcJointAxis& X = r.axis[0];
        const RcJointAxis& Y = r.axis[1];
        SheetColumnRows rows(dc, cursor, GetSheetWidth(state), state, RcJointLayout(), nullptr, 0);
        const auto num = [](const wchar_t* format, double v) { return FormatNumber(format, v); };
        const auto pair = [&](const wchar_t* format, double x, double y) {
            return L"  " + num(format, x) + L"      " + num(format, y);
        };
        const auto withOne = [&](double x, double xOne, double y, double yOne) {
            return L"  " + num(L"%8.1f", x) + num(L"(%6.1f)", xOne) + L"  " + num(L"%8.1f", y) +
                   num(L"(%6.1f)", yOne);
        };
        const auto four = [&](const double (&v)[4]) {
            CString row;
            for (double value : v)
                row += L"  " + num(L"%7.1f", value);
            return row;
        };
        const auto verdict = [&](double x, double y) {
            return L"  " + FormatMultiByte(11, RcJointRatioFails(x) ? L"*NG*" : L" OK ") + L"       " +
                   FormatMultiByte(11, RcJointRatioFails(y) ? L"*NG*" : L" OK ");
        };
        const auto member = [&](bool present, const CString& name, double b, double D) {
            return present ? L"  " + FormatMultiByte(8, name) + num(L" %6.1f", b) + num(L"×%6.1f", D) : CString();
        };
        rows.PutIndented(m_position);
        for (int c : {1, 0}) {
            const RcJointColumn& col = m_data.column[c];
            rows.Put(member(col.present, col.name, col.b, col.D));
        }
        for (const RcJointBeam& b : m_data.beam)
            rows.Put(member(b.present, b.name, b.b, b.D));
        rows.Put(L"  " + num(L"%12.1f", r.Fc) + L"      " + num(L"%12.2f", r.fs));
        rows.Put(pair(L"%12.2f", X.kappaA, Y.kappaA));
        rows.Put(pair(L"%12.1f", X.depth, Y.depth));
        rows.Put(withOne(X.ba, X.baOne, Y.ba, Y.baOne));
        rows.Put(withOne(X.bj, X.bjOne, Y.bj, Y.bjOne));
        rows.Put(withOne(X.QAj, X.QAjOne, Y.QAj, Y.QAjOne));
        rows.Put(L"  " + num(L"%20.1f", r.H));
        rows.Put(pair(L"%12.1f", X.Lbar, Y.Lbar));
        for (int s = 0; s < 2; ++s) {
            double My[4], j[4];
            for (int k = 0; k < 4; ++k) {
                My[k] = m_data.beam[k].My[s];
                j[k] = m_data.beam[k].j[s];
            }
            rows.Put(four(My));
            rows.Put(four(j));
            rows.Put(pair(L"%12.3f", X.xi[s], Y.xi[s]));
            rows.Put(pair(L"%12.1f", X.QDj[s], Y.QDj[s]));
            rows.Put(pair(L"%12.3f", X.ratio[s], Y.ratio[s]));
            rows.Put(verdict(X.ratio[s], Y.ratio[s]));
        }
        rows.Put(pair(L"%12.2f", X.kappa, Y.kappa));
        rows.Put(pair(L"%12.2f", X.phi, Y.phi));
        rows.Put(L"  " + num(L"%20.2f", r.Fj));
        rows.Put(pair(L"%12.1f", X.Dj, Y.Dj));
        rows.Put(pair(L"%12.1f", X.bju, Y.bju));
        rows.Put(withOne(X.Vju, X.VjuOne, Y.Vju, Y.VjuOne));
        rows.Put(pair(L"%12.1f", m_data.column[1].floorHeight, m_data.column[0].floorHeight));
        double clear[4], span[4];
        for (int k = 0; k < 4; ++k) {
            clear[k] = m_data.beam[k].clearSpan;
            span[k] = m_data.beam[k].span;
        }
        rows.Put(four(clear));
        rows.Put(four(span));
        for (int s = 0; s < 2; ++s) {
            const double T[4] = {r.T[0][s], r.T[1][s], r.T[2][s], r.T[3][s]};
            rows.Put(four(T));
            rows.Put(pair(L"%12.1f", X.Qcu[s], Y.Qcu[s]));
            rows.Put(pair(L"%12.1f", X.QDjU[s], Y.QDjU[s]));
            rows.Put(pair(L"%12.3f", X.ratioU[s], Y.ratioU[s]));
            rows.Put(verdict(X.ratioU[s], Y.ratioU[s]));
        }
        rows.Finish(r.warnings);
    });
}

void CRPanel::PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state)
{
    DrawSheetHeadings(dc, cursor, state, RcJointLayout());
}
