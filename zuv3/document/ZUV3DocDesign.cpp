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
#include "zuv3/resources/strings/DesignDataIds.h"
#include "zuv_common/design/BucklingLength.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/document/DesignDataCommands.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/Units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

using namespace editcmd;

namespace {

DesignDataDialogs g_designDataDialogs;

// Lengths that differ by less than this (cm) are the same face or splice.
constexpr double kDesignLengthTolerance = 0.01;

bool SameDesignLength(double a, double b) { return std::fabs(a - b) < kDesignLengthTolerance; }

std::vector<std::array<int, 2>> MemberEnds(CZUV3Doc& doc, const std::vector<int>& members)
{
    std::vector<std::array<int, 2>> ends;
    ends.reserve(members.size());
    for (int m : members) {
        const CMemb& memb = *doc.PeekRecord<CMemb>(m);
        ends.push_back({memb.m_nNodeI, memb.m_nNodeJ});
    }
    return ends;
}

} // namespace

void SetDesignDataDialogs(DesignDataDialogs dialogs) { g_designDataDialogs = std::move(dialogs); }
const DesignDataDialogs& GetDesignDataDialogs() { return g_designDataDialogs; }

// ---- check groups ----

bool CZUV3Doc::IsSelectionChain() { return FormsOneOpenChain(MemberEnds(*this, SelectedMembers(*this))); }

int CZUV3Doc::FindInvalidCheckGroup()
{
    int largest = -1;
    ForEachRecord<CMemb>([&](const CMemb& m, int) { largest = std::max(largest, m.m_nDesignGroup); });
    for (int g = 0; g <= largest; ++g) {
        std::vector<int> members;
        ForEachRecord<CMemb>([&](const CMemb& m, int i) {
            if (m.m_nDesignGroup == g)
                members.push_back(i);
        });
        if (!FormsOneOpenChain(MemberEnds(*this, members)))
            return g;
    }
    return -1;
}

void CZUV3Doc::OnCheckGroupSet()
{
    std::set<int> used;
    ForEachRecord<CMemb>([&](const CMemb& m, int) { used.insert(m.m_nDesignGroup); });
    int group = 0;
    while (used.count(group) != 0)
        ++group;
    const std::vector<int> members = SelectedMembers(*this);
    if (GetRecordCount<CMemb>() == 0 || members.size() < 2) {
        AfxMessageBox(strid::kOneMemberSelected, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!IsSelectionChain()) {
        AfxMessageBox(strid::kSelectionNotChain, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    DocumentEdit edit(*this, EditResults::Kept);
    for (int m : members) {
        CMemb& memb = *PeekRecord<CMemb>(m);
        RecordFields<&CMemb::m_nDesignGroup>(edit, kUndoMembDesignGroup, memb, m);
        memb.m_nDesignGroup = group;
    }
    // Grouping members of another group may leave that one broken; the
    // new group stays all the same.
    const int invalid = FindInvalidCheckGroup();
    if (invalid >= 0)
        AfxMessageBox(CString::Formatted(LoadResString(strid::kInvalidCheckGroup), invalid + 1),
                      MB_OK | MB_ICONEXCLAMATION);
    CommitShowingTable(*this, edit, kGridMemberDesign, kRefreshRedraw | kRefreshCloseDesignWindow);
}

void CZUV3Doc::OnCheckGroupClear()
{
    LazyEdit edit(*this, EditResults::Kept);
    for (int m : SelectedMembers(*this)) {
        CMemb& memb = *PeekRecord<CMemb>(m);
        if (memb.m_nDesignGroup == -1)
            continue;
        RecordFields<&CMemb::m_nDesignGroup>(*edit, kUndoMembDesignGroup, memb, m);
        memb.m_nDesignGroup = -1;
    }
    if (!edit.IsOpen()) {
        NothingChanged();
        return;
    }
    CommitShowingTable(*this, *edit, kGridMemberDesign, kRefreshRedraw | kRefreshCloseDesignWindow);
}

// ---- face positions ----

bool CZUV3Doc::ComputeFacePositions(bool allMembers)
{
    std::vector<int> taken;
    if (allMembers) {
        for (int m = 0; m < GetRecordCount<CMemb>(); ++m)
            taken.push_back(m);
    } else {
        taken = SelectedMembers(*this);
    }
    const double parallel = 1.0 / std::sqrt(2.0);
    LazyEdit edit(*this, EditResults::Kept);
    auto finish = [&] {
        if (!edit.IsOpen())
            return false;
        edit->Refresh(kRefreshAllViews);
        edit->Commit();
        return true;
    };
    for (int c : taken) {
        CMemb& memb = *PeekRecord<CMemb>(c);
        if (memb.m_nSection < 0 || memb.m_nSection >= GetRecordCount<CSect>()) {
            AfxMessageBox(strid::kFaceWithoutSection, MB_OK | MB_ICONEXCLAMATION);
            return finish();
        }
        const int kind = PeekRecord<CSect>(memb.m_nSection)->m_byMemberKind;
        const bool column = kind == CSect::kColumn;
        double faceY[2] = {0, 0}, faceZ[2] = {0, 0};
        const int ownNodes[2] = {memb.m_nNodeI, memb.m_nNodeJ};
        for (int o = 0; o < GetRecordCount<CMemb>(); ++o) {
            if (o == c)
                continue;
            CMemb& other = *PeekRecord<CMemb>(o);
            if (other.WhichEnd(ownNodes[0]) == 0 && other.WhichEnd(ownNodes[1]) == 0)
                continue;
            CSect* sect = GetSect(other.m_nSection);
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
                const double s =
                    std::fabs(beam.GetPlanSin(*this) - std::sin(units::HundredthsOfDegreeToRad(post.m_nAxisAngle)));
                if (!column)
                    faceY[side] = std::max(faceY[side], (s >= parallel ? B : D) / 2.0);
                else if (s < parallel)
                    faceY[side] = std::max(faceY[side], D / 2.0);
                else
                    faceZ[side] = std::max(faceZ[side], D / 2.0);
            }
        }
        bool same = true;
        for (int e = 0; e < 2; ++e)
            same = same && SameDesignLength(faceY[e], memb.m_nFaceY[e] / 100.0) &&
                SameDesignLength(faceZ[e], memb.m_nFaceZ[e] / 100.0);
        if (same)
            continue;
        RecordFields<&CMemb::m_nFaceY, &CMemb::m_nFaceZ>(*edit, kUndoMembFaces, memb, c);
        for (int e = 0; e < 2; ++e) {
            memb.m_nFaceY[e] = static_cast<int32_t>(faceY[e] * 100.0);
            memb.m_nFaceZ[e] = static_cast<int32_t>(faceZ[e] * 100.0);
        }
    }
    return finish();
}

void CZUV3Doc::OnFacePositions()
{
    const DesignDataDialogs& dialogs = GetDesignDataDialogs();
    const int scope = dialogs.askFaceScope ? dialogs.askFaceScope() : -1;
    if (scope < 0)
        return;
    if ((scope == 0 && SelectedMembers(*this).empty()) || !ComputeFacePositions(scope == 1)) {
        NothingChanged();
        return;
    }
    ShowTable(*this, kGridMemberDesign);
}

// ---- steel beam splices ----

void CZUV3Doc::OnBeamJointPositions()
{
    const DesignDataDialogs& dialogs = GetDesignDataDialogs();
    OptionalValuePair input;
    if (!dialogs.askSplicePositions || !dialogs.askSplicePositions(input) || (!input.use[0] && !input.use[1]))
        return;
    LazyEdit edit(*this, EditResults::Discarded);
    for (int m : SelectedMembers(*this)) {
        CMemb& memb = *PeekRecord<CMemb>(m);
        const double stored[2] = {memb.m_nSpliceI / 100.0, memb.m_nSpliceJ / 100.0};
        double wanted[2];
        for (int e = 0; e < 2; ++e)
            wanted[e] = input.use[e] ? input.value[e] : stored[e];
        if (SameDesignLength(wanted[0], stored[0]) && SameDesignLength(wanted[1], stored[1]))
            continue;
        CMemb trial(memb);
        if (!trial.SetJointPositions(*this, wanted)) {
            AfxMessageBox(strid::kSpliceTooLong, MB_OK | MB_ICONEXCLAMATION);
            continue;
        }
        RecordFields<&CMemb::m_nSpliceI, &CMemb::m_nSpliceJ>(*edit, kUndoMembSplices, memb, m);
        memb.m_nSpliceI = trial.m_nSpliceI;
        memb.m_nSpliceJ = trial.m_nSpliceJ;
    }
    if (!edit.IsOpen()) {
        NothingChanged();
        return;
    }
    CommitShowingTable(*this, *edit, kGridMemberDesign, kRefreshAllViews);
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
    const DesignDataDialogs& dialogs = GetDesignDataDialogs();
    OptionalValuePair input;
    if (!dialogs.askBucklingFactors || !dialogs.askBucklingFactors(input) || (!input.use[0] && !input.use[1])) {
        NothingChanged();
        return;
    }
    int32_t typed[2];
    for (int k = 0; k < 2; ++k) {
        const double value = input.value[k] <= 0 ? 0.001 : input.value[k];
        // Thousandths as typed: 1.005 is 1005, although its double lies just
        // below.
        typed[k] = static_cast<int32_t>(std::trunc(value * 1000.0 + 1.0e-7));
    }
    LazyEdit edit(*this, EditResults::Discarded);
    for (int m : SelectedMembers(*this)) {
        CMemb& memb = *PeekRecord<CMemb>(m);
        const CMate* mate = memb.GetMaterialOf(*this);
        if (!mate || mate->m_byMaterialKind != CMate::kSteel)
            continue;
        int32_t wanted[2];
        for (int k = 0; k < 2; ++k)
            wanted[k] = input.use[k] ? typed[k] : memb.m_nBucklingFactor[k];
        if (wanted[0] == memb.m_nBucklingFactor[0] && wanted[1] == memb.m_nBucklingFactor[1])
            continue;
        RecordFields<&CMemb::m_nBucklingFactor>(*edit, kUndoMembBucklingFactors, memb, m);
        std::copy(std::begin(wanted), std::end(wanted), memb.m_nBucklingFactor);
    }
    if (!edit.IsOpen()) {
        ShowTable(*this, kGridMemberDesign);
        NothingChanged();
        return;
    }
    CommitShowingTable(*this, *edit, kGridMemberDesign, kRefreshAllViews);
}
