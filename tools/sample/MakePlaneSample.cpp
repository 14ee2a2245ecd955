// Writes the sample document of the plane program
// (zuv2/resources/samples/Sample2.zu2): a steel frame of two bays and two
// storeys, fixed at its base, with the floors' weight on the beams and at
// the storey nodes, storey forces along X, two output load cases (the
// long-term case and long-term plus the X forces) and the members'
// strengths for the incremental analysis. It is built through the document's own operations
// and run by hand when the sample is to change:
//
//     make_plane_sample zuv2/resources/samples/Sample2.zu2
#include "tools/sample/SampleWriter.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/resources/StringTable.h"
#include "zuv2/ui/PlaneViewZoom.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"


namespace {

using namespace zuv2;

constexpr int kPlaneX[3] = {0, 600, 1200}; // cm
constexpr int kPlaneZ[3] = {0, 350, 700};

int PlaneNodeIndex(int ix, int iz) { return iz * 3 + ix; }

void BuildPlane(CZUV2Doc& doc)
{
    doc.OnNewDocument();
    doc.m_Unit[0] = 1; // kN system
    doc.SetUnitSystem();
    doc.m_ZUV.project = L"サンプル";
    doc.m_ZUV.title = L"2スパン 2階建て鉄骨造";
    static const wchar_t* const xNames[3] = {L"X1", L"X2", L"X3"};
    static const wchar_t* const zNames[3] = {L"1FL", L"2FL", L"RFL"};
    for (int i = 0; i < 3; ++i) {
        doc.m_FrameNames[0][i] = xNames[i];
        doc.m_FrameNames[1][i] = zNames[i];
    }

    for (int iz = 0; iz < 3; ++iz)
        for (int ix = 0; ix < 3; ++ix) {
            CNode n(kPlaneX[ix] * 100, kPlaneZ[iz] * 100);
            n.restraint = iz == 0 ? 7 : 0; // fixed base
            n.frameX = static_cast<uint8_t>(ix);
            n.frameZ = static_cast<uint8_t>(iz);
            // The floors' weight at the storey nodes (kN), the masses of
            // the eigenvalue analysis.
            if (iz > 0)
                n.addedWeight = ix == 1 ? 240.0 : 120.0;
            doc.AddNode(n);
        }

    const int steel = doc.GetRecordCount<CMate>();
    doc.AddMate(CMate(L"SS400", CMate::kSteel, 1, 0));
    // A square tube 350x350x12 and an H shape 500x200x10x16 (cm2, cm4).
    const int column = doc.GetRecordCount<CSect>();
    CSect c(L"C1", 155.0, 84.0, 28400.0);
    c.m_nMaterial = steel;
    c.m_byMemberKind = CSect::kColumn;
    doc.AddSect(c);
    CSect g(L"G1", 112.2, 50.0, 46800.0);
    g.m_nMaterial = steel;
    g.m_byMemberKind = CSect::kBeam;
    doc.AddSect(g);

    for (int iz = 0; iz < 2; ++iz)
        for (int ix = 0; ix < 3; ++ix)
            doc.AddMemb(CMemb(PlaneNodeIndex(ix, iz), PlaneNodeIndex(ix, iz + 1), column, 0.0));
    for (int iz = 1; iz < 3; ++iz)
        for (int ix = 0; ix < 2; ++ix)
            doc.AddMemb(CMemb(PlaneNodeIndex(ix, iz), PlaneNodeIndex(ix + 1, iz), column + 1, 0.0));

    // Load case 0: 20 kN/m on the beams and 30 kN on the inner column tops;
    // load case 1: storey forces along X.
    for (int iz = 1; iz < 3; ++iz) {
        for (int ix = 0; ix < 2; ++ix) {
            CMLoad w;
            w.m_nNodeI = PlaneNodeIndex(ix, iz);
            w.m_nNodeJ = PlaneNodeIndex(ix + 1, iz);
            w.m_nLoadNo = 0;
            w.m_nDirection = CMLoad::kGlobalZ;
            w.m_dP[0] = -0.2; // kN/cm
            doc.AddMLoad(w);
        }
        CNLoad top;
        top.m_nNode = PlaneNodeIndex(1, iz);
        top.m_nLoadNo = 0;
        top.m_dPZ = -30.0;
        doc.AddNLoad(top);
        CNLoad side;
        side.m_nNode = PlaneNodeIndex(0, iz);
        side.m_nLoadNo = 1;
        side.m_dPX = iz == 1 ? 40.0 : 60.0;
        doc.AddNLoad(side);
    }
    doc.ResolveLoadPaths();

    doc.AddComb(L"長期", 0, 1.0);
    if (CComb* seismic = doc.AddComb(L"長期+地震X", 0, 1.0)) {
        seismic->m_nLoad[1] = 1;
        seismic->m_dFactor[1] = 1.0;
    }

    // Member strengths (shown values, kN and kN·m): axial, shear and end
    // moments of the columns and of the beams.
    doc.ForEachRecord<CMemb>([&](CMemb& memb, int) {
        const bool isColumn = memb.section == column;
        const double axial = isColumn ? 3600.0 : 2600.0;
        const double shear = isColumn ? 1000.0 : 700.0;
        const double moment = isColumn ? 420.0 : 380.0;
        const double shown[8] = {axial, axial, shear, shear, moment, moment, moment, moment};
        for (int slot = 0; slot < 8; ++slot)
            memb.SetShownStrength(slot, shown[slot]);
    });

    // The whole frame in the graphic view's usual first size.
    doc.SetVisibleRect(CRect(0, 0, 850, 300));
    FitAll(doc);
}

} // namespace

int main(int argc, char** argv)
{
    return WriteSample<CZUV2Doc>(argc, argv, "make_plane_sample OUTPUT.zu2", &zuv2::RegisterZuv2Strings, &BuildPlane);
}
