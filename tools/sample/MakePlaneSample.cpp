// Writes the sample document of the plane program
// (zuv2/resources/samples/Sample2.zu2): an outer frame (3.0 m of floor) of
// a two-storey steel office of two 6.0 m bays (storeys 4.0 m and 3.8 m;
// box columns, H beams braced by secondary beams at 2.0 m, an X brace in
// the first bay of both storeys, a rooftop sign post and equipment on the
// roof of the second bay) and, across an
// expansion joint, the frame of a two-storey RC annex of one 6.0 m bay
// (columns and beams with their bars). Materials and steel shapes come
// from the catalogue files. Basic loads: 0 long-term (the floors' and
// walls' weight on the beams, member self weights, the sign), 1 seismic
// along X (storey forces by Ai, the sign with K = 1.0). Output load cases:
// the long-term case, the seismic case alone in both senses (the rows of
// the section check, which adds the long-term forces itself) and the
// long-term case with each of them (for the diagrams). The section check's
// stored load selection is the long-term case and the two seismic cases.
// The nodes carry the floors' weights for the eigenvalue analysis and the
// members their strengths for the incremental analysis.
//
// It is built through the document's own operations (each load raising the
// count of basic load cases, as the load entry of the program does, so the
// output-load dialog accepts the loads' numbers before any analysis) and run
// by hand when the sample is to change:
//
//     make_plane_sample zuv2/resources/samples/Sample2.zu2
#include "tools/sample/SampleRecords.h"
#include "tools/sample/SampleWriter.h"
#include "zuv_common/loads/BasicLoadCount.h"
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
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"

#include <array>
#include <vector>

namespace {

using namespace zuv2;

// Grid lines (cm): X1 to X3 the steel office, X4 and X5 the RC annex, its
// columns' faces 15 cm (the expansion joint) from the office's.
constexpr int kPlaneX[5] = {0, 600, 1200, 1260, 1860};
constexpr int kPlaneZ[3] = {0, 400, 780};
constexpr int kSteelLines = 3;

int PlaneNodeIndex(int ix, int iz) { return iz * 5 + ix; }

void BuildPlane(CZUV2Doc& doc)
{
    doc.OnNewDocument();
    doc.m_Unit[0] = 1; // kN system
    doc.SetUnitSystem();
    doc.m_ZUV.project = L"サンプル";
    doc.m_ZUV.title = L"鉄骨造事務所棟とRC造付属棟 外周架構";
    static const wchar_t* const xNames[5] = {L"X1", L"X2", L"X3", L"X4", L"X5"};
    static const wchar_t* const zNames[4] = {L"1FL", L"2FL", L"RFL", L"看板"};
    // Frames are numbered from 1 in the order of their coordinates, as the
    // automatic frame numbering gives them (frame 0 is none; the storey
    // shears take level 1 for the ground); each name sits at its frame's
    // number.
    for (int i = 0; i < 5; ++i)
        doc.m_FrameNames[0][i + 1] = xNames[i];
    for (int i = 0; i < 4; ++i)
        doc.m_FrameNames[1][i + 1] = zNames[i];

    // The floors' weight at the storey nodes (kN), the masses of the
    // eigenvalue analysis: the office's 2F 250 kN and RF 210 kN, the
    // annex's 2F 235 kN and RF 215 kN.
    const double weights[2][5] = {{62.5, 125.0, 62.5, 117.5, 117.5}, {52.5, 105.0, 52.5, 107.5, 107.5}};
    for (int iz = 0; iz < 3; ++iz)
        for (int ix = 0; ix < 5; ++ix) {
            CNode n(kPlaneX[ix] * 100, kPlaneZ[iz] * 100);
            n.restraint = iz == 0 ? 7 : 0; // fixed base
            n.frameX = static_cast<uint8_t>(ix + 1);
            n.frameZ = static_cast<uint8_t>(iz + 1);
            if (iz > 0)
                n.addedWeight = weights[iz - 1][ix];
            doc.AddNode(n);
        }
    // The sign post's top, 2.0 m over the office's middle column.
    CNode signTop(kPlaneX[1] * 100, (kPlaneZ[2] + 200) * 100);
    signTop.frameX = 2;
    signTop.frameZ = 4;
    doc.AddNode(signTop);
    const int sign = doc.GetRecordCount<CNode>() - 1;

    // Materials and sections.
    using namespace sample;
    const int bcr = AddMaterial(doc, L"BCR295");
    const int sn400 = AddMaterial(doc, L"SN400");
    const int stkr = AddMaterial(doc, L"STKR400");
    const int ss400 = AddMaterial(doc, L"SS400");
    const int fc24 = AddMaterial(doc, L"Fc24");
    const int column = AddSteelSection(doc, L"C1", bcr, CSect::kColumn, L"□-300x300x12x12");
    const int beam = AddSteelSection(doc, L"G1", sn400, CSect::kBeam, L"Ｈ-396x199x7x11");
    const int roofBeam = AddSteelSection(doc, L"RG1", sn400, CSect::kBeam, L"Ｈ-396x199x7x11");
    const int brace = AddSteelSection(doc, L"V1", stkr, CSect::kBrace, L"□-125x125x6x6");
    const int post = AddSteelSection(doc, L"P1", ss400, CSect::kOtherMember, L"Ｈ-150x150x7x10");
    const int rcColumn = AddRcSection(doc, L"C2", fc24, CSect::kColumn, 600, 600, kRcColumnBars);
    const int rcBeam = AddRcSection(doc, L"G3", fc24, CSect::kBeam, 400, 700, kRcBeamBars);
    const int rcRoofBeam = AddRcSection(doc, L"RG3", fc24, CSect::kBeam, 400, 700, kRcBeamBars);

    // Columns, beams, the X braces of the office's first bay (pinned ends)
    // and the sign post.
    for (int iz = 0; iz < 2; ++iz)
        for (int ix = 0; ix < 5; ++ix)
            AddMember(doc, PlaneNodeIndex(ix, iz), PlaneNodeIndex(ix, iz + 1), ix < kSteelLines ? column : rcColumn);
    for (int iz = 1; iz < 3; ++iz)
        for (int ix = 0; ix < 4; ++ix)
            if (ix != kSteelLines - 1)
                AddMember(doc, PlaneNodeIndex(ix, iz), PlaneNodeIndex(ix + 1, iz),
                          ix < kSteelLines ? (iz == 1 ? beam : roofBeam) : (iz == 1 ? rcBeam : rcRoofBeam));
    for (int iz = 0; iz < 2; ++iz)
        for (int d = 0; d < 2; ++d) {
            const int m = AddMember(doc, PlaneNodeIndex(d, iz), PlaneNodeIndex(1 - d, iz + 1), brace);
            CMemb& memb = *doc.GetMemb(m);
            memb.endCode[0] = memb.endCode[1] = CMemb::kPin;
        }
    AddMember(doc, PlaneNodeIndex(1, 2), sign, post);

    // The steel beams braced by the secondary beams at 2.0 m.
    CDLenb secondaryBeams;
    secondaryBeams.m_nLb[0] = secondaryBeams.m_nLb[1] = 200000; // cm, thousandths
    doc.AddDLenb(secondaryBeams);
    doc.ForEachRecord<CMemb>([&](CMemb& memb, int) {
        if (memb.section == beam || memb.section == roofBeam)
            memb.lateralRestraint = 1;
    });
    SetDesignData<CZUV2Doc, CMemb, &CMemb::buckling, &CMemb::section>(doc, post);

    // Load case 0: self weights and the floors' and walls' weight on the
    // beams (3.0 m of floor: the office 6.0 kN/m², its roof 5.5 kN/m², the
    // annex 9.0 and 7.5 kN/m², and 2.0 kN/m of wall; equipment of 1.0 kN/m²
    // on the roof of the office's second bay), the sign's 5 kN hung 30 cm
    // beside the post (1.5 kN·m).
    // Load case 1: storey forces by Ai (C0 = 0.2), the office 2F 39 kN and
    // RF 54 kN, the annex 2F 38 kN and RF 52 kN, and the sign's 5 kN
    // (K = 1.0).
    doc.ForEachRecord<CMemb>([&](CMemb& memb, int) { memb.SetSelfWeight(doc, 1.0); });
    for (int iz = 1; iz < 3; ++iz)
        for (int ix = 0; ix < 4; ++ix) {
            if (ix == kSteelLines - 1)
                continue;
            const bool steel = ix < kSteelLines;
            const double equipment = iz == 2 && ix == 1 ? 1.0 : 0.0;
            const double floor = (steel ? (iz == 1 ? 6.0 : 5.5) : (iz == 1 ? 9.0 : 7.5)) + equipment;
            CMLoad w;
            w.m_nNodeI = PlaneNodeIndex(ix, iz);
            w.m_nNodeJ = PlaneNodeIndex(ix + 1, iz);
            w.m_nLoadNo = 0;
            w.m_nDirection = CMLoad::kGlobalZ;
            w.m_dP[0] = -(floor * 3.0 + 2.0) / 100.0; // kN/cm
            doc.AddMLoad(w);
            doc.m_nBasicLoadCount = RaisedBasicLoadCount(doc.m_nBasicLoadCount, w.m_nLoadNo);
        }
    const auto nodal = [&](int node, int load, double px, double pz, double my) {
        CNLoad l;
        l.m_nNode = node;
        l.m_nLoadNo = load;
        l.m_dPX = px;
        l.m_dPZ = pz;
        l.m_dMY = my; // kN·cm
        doc.AddNLoad(l);
        doc.m_nBasicLoadCount = RaisedBasicLoadCount(doc.m_nBasicLoadCount, l.m_nLoadNo);
    };
    nodal(sign, 0, 0.0, -5.0, 150.0);
    nodal(sign, 1, 5.0, 0.0, 0.0);
    for (int iz = 1; iz < 3; ++iz)
        for (int ix = 0; ix < 5; ++ix) {
            const bool steel = ix < kSteelLines;
            nodal(PlaneNodeIndex(ix, iz), 1, steel ? (iz == 1 ? 13.0 : 18.0) : (iz == 1 ? 19.0 : 26.0), 0.0, 0.0);
        }
    doc.ResolveLoadPaths();

    // Output load cases; the section check's rows the long-term case and the
    // seismic cases.
    const int longTerm = AddLoadCase(doc, L"長期", {{0, 1.0}});
    const int ex = AddLoadCase(doc, L"地震X", {{1, 1.0}});
    const int exm = AddLoadCase(doc, L"地震-X", {{1, -1.0}});
    AddLoadCase(doc, L"長期+地震X", {{0, 1.0}, {1, 1.0}});
    AddLoadCase(doc, L"長期-地震X", {{0, 1.0}, {1, -1.0}});
    StoreDesignRows(doc, longTerm, {ex, exm});

    // Member strengths (shown values, kN and kN·m) for the incremental
    // analysis: axial (compression, tension), shears at both ends and the
    // end moments, from the sections' full plastic and ultimate strengths.
    doc.ForEachRecord<CMemb>([&](CMemb& memb, int) {
        struct Strength {
            double nc, nt, q, mPos, mNeg;
        };
        Strength s{930.0, 930.0, 120.0, 57.0, 57.0}; // the post
        if (memb.section == column)
            s = {3970.0, 3970.0, 1130.0, 425.0, 425.0};
        else if (memb.section == beam || memb.section == roofBeam)
            s = {1680.0, 1680.0, 355.0, 261.0, 261.0};
        else if (memb.section == brace)
            s = {200.0, 650.0, 100.0, 50.0, 50.0};
        else if (memb.section == rcColumn)
            s = {8900.0, 1600.0, 600.0, 400.0, 400.0};
        else if (memb.section == rcBeam || memb.section == rcRoofBeam)
            s = {6700.0, 930.0, 380.0, 250.0, 340.0};
        const double shown[8] = {s.nc, s.nt, s.q, s.q, s.mPos, s.mNeg, s.mPos, s.mNeg};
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
    return WriteSample<CZUV2Doc>(argc, argv, "make_plane_sample OUTPUT.zu2", ZUV2_RESOURCE_DIR "/",
                                 &zuv2::RegisterZuv2Strings, &BuildPlane);
}
