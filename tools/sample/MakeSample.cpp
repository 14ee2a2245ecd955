// Writes the sample document of ZUV3 (zuv3/resources/samples/Sample3.zu3): a
// steel building of 2 x 1 bays and two storeys, fixed at its base, with a
// rigid floor per storey, the floors' weight on the beams, storey forces
// along X and two output load cases (the long-term case and long-term plus
// the X forces). It is built through the document's own operations and run
// by hand when the sample is to change:
//
//     make_sample zuv3/resources/samples/Sample3.zu3
#include "tools/sample/SampleWriter.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/model/Group.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/resources/StringTable.h"

#include <string>

namespace {

constexpr int kX[3] = {0, 600, 1200}; // cm
constexpr int kY[2] = {0, 500};
constexpr int kZ[3] = {0, 350, 700};

int NodeIndex(int ix, int iy, int iz) { return (iz * 2 + iy) * 3 + ix; }

void Build(CZUV3Doc& doc)
{
    doc.OnNewDocument();
    doc.m_Unit[0] = 1; // kN system
    SetUnitSystem(doc);
    doc.m_ZUV.m_strProject = L"サンプル";
    doc.m_ZUV.m_strTitle = L"2スパン×1スパン 2階建て鉄骨造";
    static const wchar_t* const xNames[3] = {L"X1", L"X2", L"X3"};
    static const wchar_t* const yNames[2] = {L"Y1", L"Y2"};
    static const wchar_t* const zNames[3] = {L"1FL", L"2FL", L"RFL"};
    for (int i = 0; i < 3; ++i) {
        doc.m_FrameNames[0][i] = xNames[i];
        doc.m_FrameNames[2][i] = zNames[i];
    }
    for (int i = 0; i < 2; ++i)
        doc.m_FrameNames[1][i] = yNames[i];

    for (int iz = 0; iz < 3; ++iz)
        for (int iy = 0; iy < 2; ++iy)
            for (int ix = 0; ix < 3; ++ix) {
                CNode n;
                n.m_nX = kX[ix] * 100;
                n.m_nY = kY[iy] * 100;
                n.m_nZ = kZ[iz] * 100;
                n.m_byFrame[0] = static_cast<BYTE>(ix);
                n.m_byFrame[1] = static_cast<BYTE>(iy);
                n.m_byFrame[2] = static_cast<BYTE>(iz);
                n.m_nRestraint = iz == 0 ? 63 : 0;
                doc.AddNode(n);
            }

    doc.AddMate(CMate(L"SS400", CMate::kSteel, 1, 0));
    // A square tube 350x350x12 and an H shape 500x200x10x16 (cm2, cm4).
    CSect column(L"C1", 0, 155.0, 84.0, 84.0, 45500.0, 28400.0, 28400.0);
    column.m_byMemberKind = CSect::kColumn;
    doc.AddSect(column);
    CSect beam(L"G1", 0, 112.2, 50.0, 45.0, 60.0, 46800.0, 2140.0);
    beam.m_byMemberKind = CSect::kBeam;
    doc.AddSect(beam);

    auto member = [&](int i, int j, int section) { doc.AddMemb(CMemb(i, j, section, 0.0)); };
    for (int iz = 0; iz < 2; ++iz)
        for (int iy = 0; iy < 2; ++iy)
            for (int ix = 0; ix < 3; ++ix)
                member(NodeIndex(ix, iy, iz), NodeIndex(ix, iy, iz + 1), 0);
    for (int iz = 1; iz < 3; ++iz) {
        for (int iy = 0; iy < 2; ++iy)
            for (int ix = 0; ix < 2; ++ix)
                member(NodeIndex(ix, iy, iz), NodeIndex(ix + 1, iy, iz), 1);
        for (int ix = 0; ix < 3; ++ix)
            member(NodeIndex(ix, 0, iz), NodeIndex(ix, 1, iz), 1);
    }

    // One rigid floor per storey.
    for (int iz = 1; iz < 3; ++iz) {
        CGroup floor;
        floor.m_strName = iz == 1 ? L"2F" : L"RF";
        floor.m_nStoreyNumber = iz;
        floor.m_nFlags = CGroup::kRigidFloorBit;
        for (int iy = 0; iy < 2; ++iy)
            for (int ix = 0; ix < 3; ++ix)
                floor.AddNode(NodeIndex(ix, iy, iz));
        doc.AddGroup(floor);
    }

    // Load case 0: 20 kN/m on the X beams, 10 kN/m on the Y beams, 30 kN on
    // the inner column tops. Load case 1: storey forces along X.
    auto uniform = [&](int i, int j, double w) {
        CMLoad load;
        load.m_nNodeI = i;
        load.m_nNodeJ = j;
        load.m_nLoadCase = 0;
        load.m_nType = CMLoad::kUniform;
        load.m_nDirection = CMLoad::kGlobalZ;
        load.m_dP[0] = w; // kN/cm
        doc.AddMLoad(load);
    };
    for (int iz = 1; iz < 3; ++iz) {
        for (int iy = 0; iy < 2; ++iy)
            for (int ix = 0; ix < 2; ++ix)
                uniform(NodeIndex(ix, iy, iz), NodeIndex(ix + 1, iy, iz), -0.2);
        for (int ix = 0; ix < 3; ++ix)
            uniform(NodeIndex(ix, 0, iz), NodeIndex(ix, 1, iz), -0.1);
        for (int iy = 0; iy < 2; ++iy) {
            CNLoad top;
            top.m_nNode = NodeIndex(1, iy, iz);
            top.m_nLoadCase = 0;
            top.m_dLoad[2] = -30.0;
            doc.AddNLoad(top);
        }
        for (int iy = 0; iy < 2; ++iy)
            for (int ix = 0; ix < 3; ++ix) {
                CNLoad side;
                side.m_nNode = NodeIndex(ix, iy, iz);
                side.m_nLoadCase = 1;
                side.m_dLoad[0] = iz == 1 ? 10.0 : 15.0;
                doc.AddNLoad(side);
            }
    }
    doc.ResolveLoadPaths();

    doc.AddComb(L"長期", 0, 1.0);
    if (CComb* seismic = doc.AddComb(L"長期+地震X", 0, 1.0)) {
        seismic->m_nLoad[1] = 1;
        seismic->m_dFactor[1] = 1.0;
    }
}

} // namespace

int main(int argc, char** argv)
{
    return WriteSample<CZUV3Doc>(argc, argv, "make_sample OUTPUT.zu3", &RegisterZuv3Strings, &Build);
}
