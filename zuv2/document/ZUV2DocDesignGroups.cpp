// The design-data commands of the plane document's members: check groups
// set and cleared, face positions and steel beam splices (the shared
// commands, zuv_common/document/DesignGroupCommands.h, with the plane's
// fields and faces).
#include "zuv2/document/ZUV2Doc.h"

#include "zuv2/document/DesignDataDialogs.h"
#include "zuv2/document/EditCommandSupport.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/document/DesignGroupCommands.h"

#include <algorithm>
#include <vector>

namespace zuv2 {

void CZUV2Doc::OnCheckGroupSet()
{
    designcmd::SetCheckGroup<CMemb, &CMemb::checkGroup>(*this, editcmd::SelectedMembers(*this));
}

void CZUV2Doc::OnCheckGroupClear()
{
    designcmd::ClearCheckGroups<CMemb, &CMemb::checkGroup>(*this, editcmd::SelectedMembers(*this));
}

bool CZUV2Doc::ComputeFacePositions(bool allMembers)
{
    std::vector<int> taken;
    if (allMembers) {
        for (int m = 0; m < GetRecordCount<CMemb>(); ++m)
            taken.push_back(m);
    } else {
        taken = editcmd::SelectedMembers(*this);
    }
    // At each end the largest half depth, at that end, of the members of
    // another member kind that end at the node; the plane has no faces
    // about z.
    auto faces = [this](int c, double(&out)[2][2]) {
        const CMemb& memb = *PeekRecord<CMemb>(c);
        const CSect* own = PeekRecord<CSect>(memb.section);
        if (!own)
            return false;
        const int nodes[2] = {memb.nodeI, memb.nodeJ};
        for (int o = 0; o < GetRecordCount<CMemb>(); ++o) {
            const CMemb& other = *PeekRecord<CMemb>(o);
            const CSect* sect = PeekRecord<CSect>(other.section);
            if (o == c || !sect || sect->m_byMemberKind == own->m_byMemberKind)
                continue;
            for (int side = 0; side < 2; ++side) {
                const int touching = other.nodeI == nodes[side] ? 0 : other.nodeJ == nodes[side] ? 1 : -1;
                if (touching < 0)
                    continue;
                // A copy: reading the depths may build the section's design
                // text, which this command does not change.
                CSect probe(*sect);
                double depth[2];
                probe.GetEndDepths(*this, depth[0], depth[1]);
                out[0][side] = std::max(out[0][side], depth[touching] / 2.0);
            }
        }
        return true;
    };
    auto store = [](CMemb& memb, const double(&wanted)[2][2]) {
        for (int axis = 0; axis < 2; ++axis)
            for (int end = 0; end < 2; ++end)
                memb.face[2 * axis + end] = static_cast<int32_t>(wanted[axis][end] * 100.0);
    };
    return designcmd::SetFacePositions<CMemb, &CMemb::face>(*this, taken, faces, store);
}

void CZUV2Doc::OnFacePositions()
{
    designcmd::RunFacePositions(*this, GetDesignDataDialogs(), m_nSelMemb != 0,
                                [this](bool all) { return ComputeFacePositions(all); });
}

void CZUV2Doc::OnBeamJointPositions()
{
    designcmd::SetBeamSplices<CMemb, &CMemb::spliceI, &CMemb::spliceJ>(
        *this, editcmd::SelectedMembers(*this), GetDesignDataDialogs(),
        [this](CMemb& trial, double(&wanted)[2]) { return trial.SetJointPositions(*this, wanted[0], wanted[1]); });
}

} // namespace zuv2
