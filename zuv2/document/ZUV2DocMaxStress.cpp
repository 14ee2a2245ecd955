// The list of the members with the largest stresses: for every section and
// every output load case with data output whose load numbers all have
// results, the member of that section with the largest bending moment, the
// largest shear, the largest compression and the largest tension (the shared
// list with this program's quantities and columns); and its command, which
// shows the list in the text viewer.
#include "zuv2/document/ZUV2Doc.h"

#include "zuv2/document/RecordKinds.h"
#include "zuv2/loads/MemberForceVector.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Sect.h"
#include "zuv2/resources/strings/ResultsIds.h"
#include "zuv_common/messages/WarningOnceScope.h"
#include "zuv_common/report/MaxStressList.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <vector>

namespace zuv2 {

namespace {

// The seven printed columns (−Ni, Qi, −Mi, Nj, −Qj, Mj, Mc) and the four
// searched quantities. Compression is a positive Ni or a negative Nj.
const MaxStressLayout& Layout()
{
    static const MaxStressLayout layout{
        L"( i  -  j )",
        {
            {L"Ni", false, 10, {kNi, -1}},
            {L"Qi", false, 10, {kQi, 1}},
            {L"Mi", true, 10, {kCi, -1}},
            {L"Nj", false, 10, {kNj, 1}},
            {L"Qj", false, 10, {kQj, -1}},
            {L"Mj", true, 10, {kCj, 1}},
            {L"Mc", true, 10, {kMo, 1}},
        },
        {
            {L"   |M| max", MaxStressLine::kLargestAbs, {{kCi, 1}, {kCj, 1}, {kMo, 1}}},
            {L"   |Q| max", MaxStressLine::kLargestAbs, {{kQi, 1}, {kQj, 1}}},
            {L"    N comp", MaxStressLine::kLargest, {{kNi, 1}, {kNj, -1}}},
            {L"    N tens", MaxStressLine::kSmallest, {{kNi, 1}, {kNj, -1}}},
        },
        CComb::kStrsCount,
    };
    return layout;
}

// The text viewer of the list: its size in pixels and the help context of
// its help button.
constexpr int kViewerWidth = 800, kViewerHeight = 600;
constexpr unsigned kViewerHelpContext = 0x10000 + CZUV2Doc::kCmdMaxStress;

} // namespace

void CZUV2Doc::OnMaxStressMembers()
{
    if (!m_bResults)
        return;
    NotifyAll(&DocumentObserver::OnShowTextViewer, GetMaxStressListText(), GetOutputFileStem() + L"-max", kViewerWidth,
              kViewerHeight, kViewerHelpContext);
}

CString CZUV2Doc::GetMaxStressListText()
{
    CWarningOnceScope warnings;
    std::vector<MaxStressSection> sections;
    ForEachRecord<CSect>([&](CSect& sect, int s) { sections.push_back({s, sect.GetName(), sect.FormatDesignation()}); });
    std::vector<MaxStressMember> members;
    ForEachRecord<CMemb>([&](CMemb& memb, int m) { members.push_back({m, memb.section, memb.nodeI, memb.nodeJ}); });
    // The values in the current unit system: forces by the force factor,
    // the moments at the ends and at mid-span by the moment factor.
    const double F = UnitSystem::Factor(UnitSystem::Force), M = UnitSystem::Factor(UnitSystem::Moment);
    // Without results no case takes part (nothing to superpose).
    std::vector<MaxStressCase> cases;
    ForEachRecord<CComb>([&](CComb& comb, int) {
        if (!HasResults() || !comb.m_bDataOutput || !comb.IsBasicOnly(*this))
            return;
        const CComb* c = &comb;
        cases.push_back({comb.GetName(), [this, c, F, M](int member, double* forces) {
                             c->GetMembStrs(*this, member, forces);
                             for (int slot : {kNi, kQi, kNj, kQj})
                                 forces[slot] /= F;
                             for (int slot : {kCi, kCj, kMo})
                                 forces[slot] /= M;
                         }});
    });
    return BuildMaxStressList(Layout(), LoadResString(strid::kMaxStressListTitle), sections, members, cases);
}

} // namespace zuv2
