/*
 * Builds and draws the plane program's RC joint check. The constructor takes the joint's columns
 * and up to eight beams from the design forces at the node. It keeps the first two beams whose
 * section kind is not negative, into the X1 and X2 slots. Gather is private and reached through
 * its friend base RcJointPanelOf. It reads the column sections and each beam's ends, taking the
 * end strengths from a CRGrider built without forces. CheckAndPrint hands the check and the
 * drawing to the shared sheet-column routine, which puts one row per Put call in a fixed sequence.
 */
#include "zuv2/design/RPanel.h"

#include "zuv2/design/RGrider.h"
#include "zuv2/design/SteelCheckInputs.h"

#include "framework/gdi/DC.h"
#include "zuv2/design/DesignForces.h"
#include "zuv2/design/PlaneDesignModel.h"
#include "zuv_common/design/DesignSheet.h"
#include "zuv_common/design/RGrdSet.h"
#include "zuv_common/design/RcBeamCheck.h"
#include "zuv_common/design/RcJointMembers.h"
#include "zuv_common/design/RcSection.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/design/SteelCheckSupport.h"

namespace zuv2 {

namespace {

// What the joint reads of an RC beam: the yield strengths, widths and bar
// depths of its ends from its design text and the slab bars of its RC beam
// condition (number 0 when its number has none; the beam's own sheet says
// so), its name (its group's), its faces and whether it runs against X
// (its group's flag for a grouped beam).
RcJointBeamEnds RPanelBeamEnds(CZUV2Doc& doc, const DesignRunState& run, int beam)
{
    RcJointBeamEnds ends;
    const CMemb* memb = doc.GetMemb(beam);
    CSect* sect = doc.PeekRecord<CSect>(memb->GetSectionIndex());
    const CGroupMembInfo* group = run.GroupOf(memb->GetCheckGroup());
    // Built with withForces false, the beam object reads only what the joint needs, such as its
    // end strengths, and skips the design forces.
    ends.strength = CRGrider(doc, run, beam, false).GetEndStrength();
    // The name comes from the group's section name first, then from the section's own name, and is
    // empty when neither exists.
    ends.name = group ? group->m_sectionName : sect ? sect->GetName() : CString();
    for (int end = 0; end < 2; ++end)
        ends.face[end] = memb->GetFaceDistance(0, end);
    ends.reversed = group ? group->m_reversed : memb->IsReversed(doc);
    return ends;
}

} // namespace

CRPanel::CRPanel(CZUV2Doc& doc, const DesignRunState& run, int node)
    : RcJointPanelOf(run, node, doc.FormatNodePosition(node)), m_doc(doc)
{
    // Every slot starts at -1, so the first slot that GetJointDesignForces leaves unfilled ends
    // the scan below.
    int beams[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    GetJointDesignForces(doc, node, m_columns, beams, nullptr, nullptr);
    PlaneDesignModel model(doc);
    int x = 0;
    for (int b : beams) {
        // Stops at the first empty slot or once two beams are kept. For example, with beams {5, 9,
        // 12, 14, -1, …} where 9 is steel, the slots get 5 and 12, and 14 is never looked at.
        if (b < 0 || x == 2)
            break;
        // A steel beam meeting the joint takes no part in its shear.
        if (model.SectionKind(model.Member(b).GetSectionIndex(), true) >= 0)
            m_beams[x++] = b;
    }
}

void CRPanel::Gather()
{
    // A single axis: only axis[0], direction X, is checked and drawn, since the plane frame has no
    // beams across.
    m_data.axes = 1;
    PlaneDesignModel model(m_doc);
    GatherRcJoint(
        model, m_run, m_node, m_columns, m_beams,
        [&](int column, CString& name) {
            CSect* sect = m_doc.PeekRecord<CSect>(m_doc.GetMemb(column)->GetSectionIndex());
            name = sect ? sect->GetName() : CString();
            return DesignTextOf(m_doc, sect);
        },
        [&](int, int beam) { return RPanelBeamEnds(m_doc, m_run, beam); }, m_data);
}

void CRPanel::CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip)
{
    const DesignSheetState& state = m_run.sheet;
    const int width = GetSheetWidth(state);
    // The check and the drawing go in as two callbacks, together with kSheetLines and the clip
    // rectangle.
    CheckAndDrawSheetColumn(
        cursor, width, kSheetLines, state, clip, [this] { Check(); },
        [&] {
            const RcJointResult& r = m_result;
            const RcJointAxis& X = r.axis[0];
            const RcJointBeam& X1 = m_data.beam[0];
            const RcJointBeam& X2 = m_data.beam[1];
            SheetColumnRows rows(dc, cursor, width, state, RcJointSheetLayout(), nullptr, 0);
            // The small formatters pad every value with two leading spaces. two prints a pair in
            // %6.1f. withOne prints a value with its companion value in parentheses.
            const auto one = [](const wchar_t* format, double v) { return L"  " + FormatNumber(format, v); };
            const auto two = [](double a, double b) {
                return L"  " + FormatNumber(L"%6.1f", a) + L"  " + FormatNumber(L"%6.1f", b);
            };
            const auto withOne = [](double v, double vOne) {
                return L"  " + FormatNumber(L"%6.1f", v) + L" " + FormatNumber(L"(%5.1f)", vOne);
            };
            const auto verdict = [](double ratio) {
                // A ratio that RcJointRatioFails rejects prints NG; any other ratio prints OK.
                return L"      " + FormatMultiByte(5, RcJointRatioFails(ratio) ? L"*NG*" : L" OK ");
            };
            // A member that is not there shows a blank name and 0 × 0.
            const auto member = [](const CString& name, double b, double D) {
                return FormatMultiByte(6, name) + FormatNumber(L"%3.0f", b) + FormatNumber(L"×%3.0f", D);
            };
            rows.PutIndented(m_position);
            // Column entry 1 is printed above entry 0. A joint with one column keeps it in entry
            // 0, so the first of these rows shows a blank name and 0 × 0.
            for (int c : {1, 0})
                rows.Put(member(m_data.column[c].name, m_data.column[c].b, m_data.column[c].D));
            rows.Put(member(X1.name, X1.b, X1.D));
            rows.Put(member(X2.name, X2.b, X2.D));
            // Two blank rows, so that every later row stays at its place in the sheet's layout.
            rows.Put(CString());
            rows.Put(CString());
            rows.Put(L"  " + FormatNumber(L"%6.1f", r.Fc) + L"  " + FormatNumber(L"%6.2f", r.fs));
            rows.Put(one(L"%10.2f", X.kappaA));
            rows.Put(one(L"%10.1f", X.depth));
            rows.Put(withOne(X.ba, X.baOne));
            rows.Put(withOne(X.bj, X.bjOne));
            rows.Put(withOne(X.QAj, X.QAjOne));
            rows.Put(one(L"%10.1f", r.H));
            rows.Put(one(L"%10.1f", X.Lbar));
            // One group of six rows for each s: the two beams' My and j, then xi, QDj, the ratio
            // and its verdict.
            for (int s = 0; s < 2; ++s) {
                rows.Put(two(X1.My[s], X2.My[s]));
                rows.Put(two(X1.j[s], X2.j[s]));
                rows.Put(one(L"%10.3f", X.xi[s]));
                rows.Put(one(L"%10.1f", X.QDj[s]));
                rows.Put(one(L"%10.3f", X.ratio[s]));
                rows.Put(verdict(X.ratio[s]));
            }
            rows.Put(one(L"%10.2f", X.kappa));
            rows.Put(one(L"%10.2f", X.phi));
            rows.Put(one(L"%10.2f", r.Fj));
            rows.Put(one(L"%10.1f", X.Dj));
            rows.Put(one(L"%10.1f", X.bju));
            rows.Put(withOne(X.Vju, X.VjuOne));
            // The floor heights follow the name rows, entry 1 first and entry 0 second.
            rows.Put(two(m_data.column[1].floorHeight, m_data.column[0].floorHeight));
            rows.Put(two(X1.span, X2.span));
            rows.Put(two(X1.clearSpan, X2.clearSpan));
            // A second group of five rows for each s: T, Qcu, QDjU, ratioU and its verdict.
            for (int s = 0; s < 2; ++s) {
                rows.Put(two(r.T[0][s], r.T[1][s]));
                rows.Put(one(L"%10.1f", X.Qcu[s]));
                rows.Put(one(L"%10.1f", X.QDjU[s]));
                rows.Put(one(L"%10.3f", X.ratioU[s]));
                rows.Put(verdict(X.ratioU[s]));
            }
            // Closes the column with the check's warnings.
            rows.Finish(r.warnings);
        });
}

} // namespace zuv2
