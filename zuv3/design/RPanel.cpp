/*
 * Builds the check of a reinforced-concrete beam-column joint at one node and prints it as a sheet
 * column. The constructor takes the members at the node from the joint force query. It then sorts
 * the RC beams into two X and two Y slots by plan direction, measured against the first column's
 * code angle. Gather fills the joint data from the columns' sections and from force-free CRGrider
 * end strengths. CheckAndPrint runs the check and writes its rows.
 */
#include "zuv3/design/RPanel.h"

#include "framework/gdi/DC.h"
#include "zuv3/design/DesignForces.h"
#include "zuv3/design/DesignModel.h"
#include "zuv3/design/RGrider.h"
#include "zuv3/design/SteelCheckInputs.h"
#include "zuv_common/design/DesignSheet.h"
#include "zuv_common/design/RcJointMembers.h"
#include "zuv_common/units/Units.h"

#include <cmath>

namespace {
// True for any member with an RC material, beam or column. A missing member, section or material
// gives false.
bool IsRcMember(CZUV3Doc& doc, int m)
{
    const CMemb* memb = doc.PeekRecord<CMemb>(m);
    const CSect* s = memb ? doc.PeekRecord<CSect>(memb->GetSectionIndex()) : nullptr;
    const CMate* mate = s ? doc.PeekRecord<CMate>(s->m_nMaterial) : nullptr;
    return mate && mate->m_byMaterialKind == CMate::kRC;
}

} // namespace

CRPanel::CRPanel(CZUV3Doc& doc, const DesignRunState& run, int node)
    : RcJointPanelOf(run, node, FormatNodePosition(doc, node)), m_doc(doc)
{
    // -1 marks an empty slot; the loop below stops at the first one.
    int beams[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    GetJointDesignForces(doc, node, m_columns, beams, nullptr, nullptr);
    const CMemb* first = m_columns[0] >= 0 ? doc.GetMemb(m_columns[0]) : nullptr;
    // Without a first column the reference angle is 0.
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
        const double phi =
            std::atan2(static_cast<double>(nj->m_nY - ni->m_nY), static_cast<double>(nj->m_nX - ni->m_nX));
        // Beams with t in (-1, 1] go to X, all others to Y. With theta = 0, a beam along global X
        // gives t = 0 (X), one along Y a huge t (Y), one at 45 degrees t = 1 (X), and one at -45
        // degrees t = -1 (Y).
        const double t = std::tan(phi - theta);
        // Slots 0 and 1 hold X beams, 2 and 3 hold Y beams; a third beam in either direction is
        // left out.
        if (t > -1.0 && t <= 1.0) {
            if (x < 2)
                m_beams[x++] = b;
        } else if (y < 2) {
            m_beams[2 + y++] = b;
        }
    }
}

// For each column, passes its section name (empty when the section is missing) and its design
// text. For each beam slot, passes a force-free CRGrider's end strengths, section name, both face
// distances and whether the beam is reversed along that slot.
void CRPanel::Gather()
{
    DesignModel model(m_doc);
    GatherRcJoint(
        model, m_run, m_node, m_columns, m_beams,
        [&](int column, CString& name) {
            CSect* sect = m_doc.PeekRecord<CSect>(m_doc.GetMemb(column)->GetSectionIndex());
            name = sect ? sect->GetName() : CString();
            return DesignTextOf(m_doc, sect);
        },
        [&](int slot, int beam) {
            const CRGrider g(m_doc, m_run, beam, false);
            return RcJointBeamEnds{g.GetEndStrength(),
                                   g.m_sectionName,
                                   {g.GetFace(0), g.GetFace(1)},
                                   m_doc.GetMemb(beam)->IsReversedAlong(m_doc, slot) != 0};
        },
        m_data);
}

// CheckAndDrawSheetColumn receives the width, line count, clip, a checking callback and a
// row-writing callback. The rows follow RcJointSheetLayout().
void CRPanel::CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip)
{
    const DesignSheetState& state = m_run.sheet;
    CheckAndDrawSheetColumn(
        cursor, GetSheetWidth(state), kSheetLines, state, clip, [this] { Check(); },
        [&] {
            const RcJointResult& r = m_result;
            const RcJointAxis& X = r.axis[0];
            const RcJointAxis& Y = r.axis[1];
            SheetColumnRows rows(dc, cursor, GetSheetWidth(state), state, RcJointSheetLayout(), nullptr, 0);
            const auto num = [](const wchar_t* format, double v) { return FormatNumber(format, v); };
            const auto pair = [&](const wchar_t* format, double x, double y) {
                return L"  " + num(format, x) + L"      " + num(format, y);
            };
            const auto withOne = [&](double x, double xOne, double y, double yOne) {
                return L"  " + num(L"%8.1f", x) + num(L"(%6.1f)", xOne) + L"  " + num(L"%8.1f", y) +
                    num(L"(%6.1f)", yOne);
            };
            const auto four = [&](const double(&v)[4]) {
                CString row;
                for (double value : v)
                    row += L"  " + num(L"%7.1f", value);
                return row;
            };
            // Each direction shows *NG* where RcJointRatioFails holds for its ratio, and OK
            // otherwise.
            const auto verdict = [&](double x, double y) {
                return L"  " + FormatMultiByte(11, RcJointRatioFails(x) ? L"*NG*" : L" OK ") + L"       " +
                    FormatMultiByte(11, RcJointRatioFails(y) ? L"*NG*" : L" OK ");
            };
            // A missing column or beam gets an empty row.
            const auto member = [&](bool present, const CString& name, double b, double D) {
                return present ? L"  " + FormatMultiByte(8, name) + num(L" %6.1f", b) + num(L"×%6.1f", D) : CString();
            };
            rows.PutIndented(m_position);
            // Column 1 comes before column 0, in the same order as the floor heights below.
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
            // For each s: the beams' My and j in slot order, then the X and Y results for that s.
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
            // For each s: T for the four beam slots, then the ultimate-check results.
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
