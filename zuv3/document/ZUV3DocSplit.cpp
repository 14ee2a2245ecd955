// Cutting members: the cut of one member at a distance from its node i, the
// division command and the join of two crossing members.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/document/CommandDialogs.h"
#include "zuv3/document/EditCommandSupport.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/resources/strings/MemberToolsIds.h"
#include "zuv_common/geometry/GeometryHelpers.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

using namespace editcmd;

namespace {

// A cut closer than this (cm, inclusive) to either end of a member is refused.
constexpr double kShortestCutPiece = 1.0;

// The index of a member record (its number is its index after the add and
// the lookups; the table is searched otherwise).
int MembIndexOf(CZUV3Doc& doc, const CMemb* memb)
{
    if (!memb)
        return -1;
    if (doc.PeekRecord<CMemb>(memb->m_nNumber) == memb)
        return memb->m_nNumber;
    int found = -1;
    doc.ForEachRecord<CMemb>([&](const CMemb& m, int i) {
        if (&m == memb && found < 0)
            found = i;
    });
    return found;
}

// The end data of one end of a member: its code, rigid zones, springs,
// splice and face positions.
struct MemberEndData {
    char code[3] = {'0', '0', '0'};
    int32_t rigid[3] = {0, 0, 0};
    double spring[3] = {0, 0, 0};
    int32_t splice = 0, faceY = 0, faceZ = 0;

    static MemberEndData Of(const CMemb& m, int end)
    {
        MemberEndData d;
        const char* code = end == 0 ? m.m_szEndCodeI : m.m_szEndCodeJ;
        for (int k = 0; k < 3; ++k) {
            d.code[k] = code[k];
            d.rigid[k] = m.m_nRigidZone[end * 3 + k];
            d.spring[k] = m.m_dEndSpring[end * 3 + k];
        }
        d.splice = end == 0 ? m.m_nSpliceI : m.m_nSpliceJ;
        d.faceY = m.m_nFaceY[end];
        d.faceZ = m.m_nFaceZ[end];
        return d;
    }
    void WriteTo(CMemb& m, int end) const
    {
        char* target = end == 0 ? m.m_szEndCodeI : m.m_szEndCodeJ;
        for (int k = 0; k < 3; ++k) {
            target[k] = code[k];
            m.m_nRigidZone[end * 3 + k] = rigid[k];
            m.m_dEndSpring[end * 3 + k] = spring[k];
        }
        (end == 0 ? m.m_nSpliceI : m.m_nSpliceJ) = splice;
        m.m_nFaceY[end] = faceY;
        m.m_nFaceZ[end] = faceZ;
    }
};

// What the division cannot do with a member of length L (cm): 0, or the
// message that refuses it.
unsigned DivisionRefusal(const DivisionInput& input, const std::vector<double>& values, double L)
{
    if (input.mode == 0)
        return L / input.count < kShortestCutPiece ? unsigned{strid::kPieceTooShort} : 0u;
    const double S = std::accumulate(values.begin(), values.end(), 0.0);
    if ((S > 1.0 && S > L - 1.0) || (0.99 < S && S < 1.01))
        return strid::kDivisionTooLong;
    for (double a : values)
        if ((S < 1.0 && a < 0.01) || (S > 1.0 && a < 1.0))
            return strid::kPieceTooShort;
    return 0;
}

int NodeIndexOf(const CNode* node) { return node ? node->m_nNumber - 1 : -1; }

} // namespace

int CZUV3Doc::SplitMember(DocumentEdit& edit, int member, double d)
{
    CMemb* old = PeekRecord<CMemb>(member);
    if (!old)
        return -1;
    const int nodeI = old->m_nNodeI, nodeJ = old->m_nNodeJ;
    const CNode* A = PeekRecord<CNode>(nodeI);
    const CNode* B = PeekRecord<CNode>(nodeJ);
    if (!A || !B)
        return -1;
    const double L = old->GetLength(*this);
    // A cut beyond node j would lengthen the member: refused like one at
    // the end.
    if (d <= kShortestCutPiece || d >= L - kShortestCutPiece)
        return -1;

    const int a[3] = {A->m_nX, A->m_nY, A->m_nZ};
    const int b[3] = {B->m_nX, B->m_nY, B->m_nZ};
    int p[3];
    BYTE frames[3];
    for (int k = 0; k < 3; ++k) {
        p[k] = static_cast<int>(std::trunc((static_cast<double>(b[k]) - a[k]) * d / L)) + a[k];
        frames[k] = A->m_byFrame[k] == B->m_byFrame[k] ? A->m_byFrame[k] : 0;
    }
    const int N = NodeIndexOf(FindOrAddNode(p[0], p[1], p[2], frames));
    if (N < 0 || N == nodeI)
        return -1;
    const int k = MembIndexOf(*this, FindOrAddMemb(nodeJ, N, old->m_nSection, old->m_dWeightPerLength));
    if (k < 0 || k == member)
        return -1;

    // The new piece runs from the old node j when the cut node is new (it
    // has the highest number); from a lower-numbered existing node it runs
    // the old way. Either way the old node j's end data go to its end there.
    CMemb* piece = edit.Modify<CMemb>(k);
    const bool turned = piece->m_nNodeI == nodeJ;
    const int endAtJ = turned ? 0 : 1;
    MemberEndData::Of(*old, 1).WriteTo(*piece, endAtJ);
    piece->m_nSection = old->m_nSection;
    piece->m_dWeightPerLength = old->m_dWeightPerLength;
    std::copy(std::begin(old->m_dStiffnessFactor), std::end(old->m_dStiffnessFactor), piece->m_dStiffnessFactor);
    piece->m_nBucklingFactor[0] = old->m_nBucklingFactor[0];
    piece->m_nBucklingFactor[1] = old->m_nBucklingFactor[1];
    piece->m_nDesignGroup = old->m_nDesignGroup;
    piece->m_nLateralRestraint = old->m_nLateralRestraint;
    piece->m_nDesignSettingNo = old->m_nDesignSettingNo;
    piece->m_nAxisAngle = turned ? -old->m_nAxisAngle : old->m_nAxisAngle;

    CMemb* cut = edit.Modify<CMemb>(member);
    cut->m_nNodeJ = N;
    MemberEndData().WriteTo(*cut, 1);

    // Restraint changes: a release at the old node j goes to the new piece.
    // A record without one there is passed over.
    const int hinjis = GetRecordCount<CHinji>();
    for (int h = 0; h < hinjis; ++h) {
        const CHinji* r = PeekRecord<CHinji>(h);
        if (!r || r->m_nMember != member || (r->m_fFactor[5] == 1.0f && r->m_fFactor[6] == 1.0f))
            continue;
        CHinji* change = edit.Modify<CHinji>(h);
        const float released[2] = {change->m_fFactor[5], change->m_fFactor[6]};
        const int at = turned ? 3 : 5, other = turned ? 5 : 3;
        if (change->m_fFactor[3] == 1.0f && change->m_fFactor[4] == 1.0f) {
            change->m_nMember = k;
            change->m_fFactor[other] = change->m_fFactor[other + 1] = 1.0f;
            change->m_fFactor[at] = released[0];
            change->m_fFactor[at + 1] = released[1];
        } else {
            CHinji added(*change);
            added.m_nMember = k;
            added.m_fFactor[other] = added.m_fFactor[other + 1] = 1.0f;
            added.m_fFactor[at] = released[0];
            added.m_fFactor[at + 1] = released[1];
            change->m_fFactor[5] = change->m_fFactor[6] = 1.0f;
            edit.Add<CHinji>(added);
        }
    }

    // Temperature loads: a copy on the new piece, turned with it.
    const int tloads = GetRecordCount<CTLoad>();
    for (int t = 0; t < tloads; ++t) {
        const CTLoad* load = PeekRecord<CTLoad>(t);
        if (!load || load->m_nMember != member)
            continue;
        CTLoad added(*load);
        added.m_nMember = k;
        if (turned)
            added.ReverseEnds();
        edit.Add<CTLoad>(added);
    }
    edit.Refresh(kRefreshMemberGraph | kRefreshRedraw);
    return k;
}

void CZUV3Doc::OnDivideMembers()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    DivisionInput input;
    if (!dialogs.askDivision || !dialogs.askDivision(input))
        return;
    std::vector<double> values;
    ParseDoubles(input.text, values);
    const std::vector<int> selected = SelectedMembers(*this);
    if (selected.empty() || (input.mode == 1 && values.empty()) || (input.mode == 0 && input.count < 2)) {
        NothingChanged();
        return;
    }
    // Every member is checked before the first cut, so that a refusal cuts
    // nothing.
    for (int m : selected)
        if (const unsigned refusal = DivisionRefusal(input, values, PeekRecord<CMemb>(m)->GetLength(*this))) {
            AfxMessageBox(refusal, MB_OK | MB_ICONEXCLAMATION);
            return;
        }

    DocumentEdit edit(*this, EditResults::Discarded);
    const size_t first = edit.Mark();
    const double S = std::accumulate(values.begin(), values.end(), 0.0);
    for (int m : selected) {
        const double L = PeekRecord<CMemb>(m)->GetLength(*this);
        if (input.mode == 0) {
            const double piece = L / input.count;
            for (int k = 1, cur = m; k < input.count && cur >= 0; ++k)
                cur = SplitMember(edit, cur, piece);
            continue;
        }
        // Values summing above 1 are lengths, otherwise fractions of L. The
        // pieces are laid from node i; the rest is the last piece.
        const double scale = S > 1.0 ? 1.0 : L;
        const int farNode = PeekRecord<CMemb>(m)->m_nNodeJ;
        int tail = SplitMember(edit, m, values[0] * scale);
        for (size_t v = 1; v < values.size() && tail >= 0; ++v) {
            const CMemb* t = PeekRecord<CMemb>(tail);
            const double R = t->GetLength(*this);
            // The piece is cut at the near end of the rest: measured from
            // node i when the rest starts at the far node (always, unless
            // a cut reused a lower-numbered node).
            const bool fromFar = t->m_nNodeI == farNode;
            const int cut = SplitMember(edit, tail, fromFar ? R - values[v] * scale : values[v] * scale);
            if (cut >= 0 && !fromFar)
                tail = cut;
        }
    }
    ForEachRecord<CMemb>([](CMemb& memb, int) { memb.m_bSelected = false; });
    m_nSelMemb = 0;
    if (edit.Mark() == first) {
        // Every cut was refused: nothing to take back later.
        UpdateAllViews();
        return;
    }
    CommitShowingTable(*this, edit, kGridMembers, kRefreshMemberGraph | kRefreshAllViews);
}

void CZUV3Doc::OnJoinCrossingMembers()
{
    std::vector<int> taken;
    bool stop = false;
    ForEachRecord<CMemb>([&](CMemb& m, int i) {
        if (stop || (m.m_nFlags & 1) == 0 || !m.m_bSelected)
            return;
        if (taken.size() == 2) {
            stop = true;
            if (AfxMessageBox(strid::kMoreThanTwoMembers, MB_YESNO | MB_ICONQUESTION) != IDYES)
                taken.clear();
            return;
        }
        m.m_bSelected = false;
        taken.push_back(i);
    });
    if (stop && taken.empty())
        return;
    const auto refuse = [this] {
        AfxMessageBox(strid::kMembersDoNotCross, MB_OK | MB_ICONEXCLAMATION);
        UpdateAllViews();
    };
    if (taken.size() < 2)
        return refuse();
    const CMemb& m1 = *PeekRecord<CMemb>(taken[0]);
    const CMemb& m2 = *PeekRecord<CMemb>(taken[1]);
    if (m1.m_nNodeI == m2.m_nNodeI || m1.m_nNodeI == m2.m_nNodeJ || m1.m_nNodeJ == m2.m_nNodeI ||
        m1.m_nNodeJ == m2.m_nNodeJ)
        return refuse();
    const CNode* ends[4] = {PeekRecord<CNode>(m1.m_nNodeI), PeekRecord<CNode>(m1.m_nNodeJ),
                            PeekRecord<CNode>(m2.m_nNodeI), PeekRecord<CNode>(m2.m_nNodeJ)};
    if (std::find(std::begin(ends), std::end(ends), nullptr) != std::end(ends))
        return refuse();
    int p[4][3];
    for (int e = 0; e < 4; ++e) {
        p[e][0] = ends[e]->m_nX;
        p[e][1] = ends[e]->m_nY;
        p[e][2] = ends[e]->m_nZ;
    }
    int x[3];
    if (!IntersectLines(p[0], p[1], p[2], p[3], x))
        return refuse();
    for (int k = 0; k < 3; ++k)
        if (x[k] < std::min(p[0][k], p[1][k]) || x[k] > std::max(p[0][k], p[1][k]) ||
            x[k] < std::min(p[2][k], p[3][k]) || x[k] > std::max(p[2][k], p[3][k]))
            return refuse();
    const auto distance = [&x](const int (&from)[3]) {
        return std::hypot(static_cast<double>(x[0]) - from[0], static_cast<double>(x[1]) - from[1],
                          static_cast<double>(x[2]) - from[2]) /
               100.0;
    };
    DocumentEdit edit(*this, EditResults::Discarded);
    const size_t first = edit.Mark();
    SplitMember(edit, taken[0], distance(p[0]));
    SplitMember(edit, taken[1], distance(p[2]));
    if (edit.Mark() == first) {
        // Both cuts were within 1 cm of an end: nothing changed.
        UpdateAllViews();
        return;
    }
    CommitShowingTable(*this, edit, kGridMembers, kRefreshMemberGraph | kRefreshAllViews);
}
