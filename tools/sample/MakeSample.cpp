// Writes the sample document of ZUV3 (zuv3/resources/samples/Sample3.zu3):
// a two-storey steel office of 3 x 1 bays (6.0 m, storeys 4.0 m and 3.8 m)
// with box columns, H beams, floor framings with a secondary beam in every
// bay, X braces in its two end frames and two rooftop sign posts; beside it,
// across an expansion joint, a two-storey RC annex of 1 x 1 bay. Materials
// and steel shapes come from the catalogue files. Basic loads: 0 long-term
// (floor loads, member self weights, the signs), 1 seismic along X, 2 along
// Y (storey forces by Ai, the signs with K = 1.0). Output load cases: the
// long-term case, the seismic cases alone in both senses (the rows of the
// section check, which adds the long-term forces itself) and the long-term
// case with each of them (for the diagrams). The section check's stored
// load selection is the long-term case and the four seismic cases.
//
// It is built through the document's own operations (each load raising the
// count of basic load cases, as the load entry of the program does, so the
// output-load dialog accepts the loads' numbers before any analysis) and run
// by hand when the sample is to change:
//
//     make_sample zuv3/resources/samples/Sample3.zu3
#include "tools/sample/SampleRecords.h"
#include "tools/sample/SampleWriter.h"
#include "zuv_common/loads/BasicLoadCount.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/resources/StringTable.h"
#include "zuv3/view/ViewZoom.h"
#include "zuv_common/records/Mate.h"

#include <array>
#include <vector>

namespace {

// Grid lines (cm): X1 to X4 the steel office, X5 and X6 the RC annex, its
// columns' faces 15 cm (the expansion joint) from the office's.
constexpr int kX[6] = {0, 600, 1200, 1800, 1860, 2460};
constexpr int kY[2] = {0, 600};
constexpr int kZ[3] = {0, 400, 780};
constexpr int kSteelLines = 4;

int NodeIndex(int ix, int iy, int iz) { return (iz * 2 + iy) * 6 + ix; }

void NodalLoad(CZUV3Doc& doc, int node, int loadCase, int component, double value)
{
    CNLoad load;
    load.m_nNode = node;
    load.m_nLoadCase = loadCase;
    load.m_dLoad[component] = value;
    doc.AddNLoad(load);
    doc.m_nBasicLoadCount = RaisedBasicLoadCount(doc.m_nBasicLoadCount, loadCase);
}

void Build(CZUV3Doc& doc)
{
    doc.OnNewDocument();
    doc.m_Unit[0] = 1; // kN system
    SetUnitSystem(doc);
    doc.m_ZUV.m_strProject = L"サンプル";
    doc.m_ZUV.m_strTitle = L"鉄骨造2階建て事務所棟とRC造付属棟";
    static const wchar_t* const xNames[6] = {L"X1", L"X2", L"X3", L"X4", L"X5", L"X6"};
    static const wchar_t* const yNames[2] = {L"Y1", L"Y2"};
    static const wchar_t* const zNames[4] = {L"1FL", L"2FL", L"RFL", L"看板"};
    // Frames are numbered from 1 along each axis in the order of their
    // coordinates, as the automatic frame numbering gives them (the storey
    // lists take level 1 for the ground); each name sits at its frame's
    // number.
    for (int i = 0; i < 6; ++i)
        doc.m_FrameNames[0][i + 1] = xNames[i];
    for (int i = 0; i < 2; ++i)
        doc.m_FrameNames[1][i + 1] = yNames[i];
    for (int i = 0; i < 4; ++i)
        doc.m_FrameNames[2][i + 1] = zNames[i];

    for (int iz = 0; iz < 3; ++iz)
        for (int iy = 0; iy < 2; ++iy)
            for (int ix = 0; ix < 6; ++ix) {
                CNode n;
                n.m_nX = kX[ix] * 100;
                n.m_nY = kY[iy] * 100;
                n.m_nZ = kZ[iz] * 100;
                n.m_byFrame[0] = static_cast<BYTE>(ix + 1);
                n.m_byFrame[1] = static_cast<BYTE>(iy + 1);
                n.m_byFrame[2] = static_cast<BYTE>(iz + 1);
                n.m_nRestraint = iz == 0 ? 63 : 0;
                doc.AddNode(n);
            }

    // Materials and sections.
    using namespace sample;
    const int bcr = AddMaterial(doc, L"BCR295");
    const int sn400 = AddMaterial(doc, L"SN400");
    const int ss400 = AddMaterial(doc, L"SS400");
    const int stkr = AddMaterial(doc, L"STKR400");
    const int fc24 = AddMaterial(doc, L"Fc24");
    const int column = AddSteelSection(doc, L"C1", bcr, CSect::kColumn, L"□-300x300x12x12");
    const int beamX = AddSteelSection(doc, L"G1", sn400, CSect::kBeam, L"Ｈ-396x199x7x11");
    const int beamY = AddSteelSection(doc, L"G2", sn400, CSect::kBeam, L"Ｈ-400x200x8x13");
    const int roofX = AddSteelSection(doc, L"RG1", sn400, CSect::kBeam, L"Ｈ-350x175x7x11");
    const int roofY = AddSteelSection(doc, L"RG2", sn400, CSect::kBeam, L"Ｈ-350x175x7x11");
    const int brace = AddSteelSection(doc, L"V1", stkr, CSect::kBrace, L"□-125x125x6x6");
    const int post = AddSteelSection(doc, L"P1", ss400, CSect::kOtherMember, L"Ｈ-150x150x7x10");
    const int rcColumn = AddRcSection(doc, L"C2", fc24, CSect::kColumn, 600, 600, kRcColumnBars);
    const int rcBeam = AddRcSection(doc, L"G3", fc24, CSect::kBeam, 400, 700, kRcBeamBars);
    const int rcRoofBeam = AddRcSection(doc, L"RG3", fc24, CSect::kBeam, 400, 700, kRcBeamBars);

    // Members: columns, then beams along X and along Y, floor by floor.
    for (int iz = 0; iz < 2; ++iz)
        for (int iy = 0; iy < 2; ++iy)
            for (int ix = 0; ix < 6; ++ix)
                AddMember(doc, NodeIndex(ix, iy, iz), NodeIndex(ix, iy, iz + 1), ix < kSteelLines ? column : rcColumn);
    for (int iz = 1; iz < 3; ++iz) {
        for (int iy = 0; iy < 2; ++iy)
            for (int ix = 0; ix < 5; ++ix)
                if (ix != kSteelLines - 1)
                    AddMember(doc, NodeIndex(ix, iy, iz), NodeIndex(ix + 1, iy, iz),
                              ix < kSteelLines ? (iz == 1 ? beamX : roofX) : (iz == 1 ? rcBeam : rcRoofBeam));
        for (int ix = 0; ix < 6; ++ix)
            AddMember(doc, NodeIndex(ix, 0, iz), NodeIndex(ix, 1, iz),
                      ix < kSteelLines ? (iz == 1 ? beamY : roofY) : (iz == 1 ? rcBeam : rcRoofBeam));
    }
    // X braces in the end frames X1 and X4 of the office, pinned at both ends.
    for (int ix : {0, kSteelLines - 1})
        for (int iz = 0; iz < 2; ++iz)
            for (int d = 0; d < 2; ++d) {
                const int m = AddMember(doc, NodeIndex(ix, d, iz), NodeIndex(ix, 1 - d, iz + 1), brace);
                CMemb& memb = *doc.GetMemb(m);
                memb.m_szEndCodeI[CMemb::kSlotAboutY] = memb.m_szEndCodeI[CMemb::kSlotAboutZ] = CMemb::kEndPin;
                memb.m_szEndCodeJ[CMemb::kSlotAboutY] = memb.m_szEndCodeJ[CMemb::kSlotAboutZ] = CMemb::kEndPin;
            }
    // Two sign posts of 2.0 m on the roof, over the columns X2 and X3 of Y1.
    int postTops[2];
    for (int k = 0; k < 2; ++k) {
        CNode top;
        top.m_nX = kX[1 + k] * 100;
        top.m_nY = 0;
        top.m_nZ = (kZ[2] + 200) * 100;
        top.m_byFrame[0] = static_cast<BYTE>(2 + k);
        top.m_byFrame[1] = 1;
        top.m_byFrame[2] = 4;
        doc.AddNode(top);
        postTops[k] = doc.GetRecordCount<CNode>() - 1;
        AddMember(doc, NodeIndex(1 + k, 0, 2), postTops[k], post);
    }

    // Buckling-length factors and faces.
    SetDesignData<CZUV3Doc, CMemb, &CMemb::m_nBucklingFactor, &CMemb::m_nSection>(doc, post);

    // One rigid floor per storey and building, its storey number the Z
    // frame of its nodes.
    for (int iz = 1; iz < 3; ++iz)
        for (int building = 0; building < 2; ++building) {
            CGroup floor;
            floor.m_strName = CString(building == 0 ? L"S" : L"RC") + (iz == 1 ? L"2F" : L"RF");
            floor.m_nStoreyNumber = iz + 1;
            floor.m_nFlags = CGroup::kRigidFloorBit;
            for (int iy = 0; iy < 2; ++iy)
                for (int ix = building == 0 ? 0 : kSteelLines; ix < (building == 0 ? kSteelLines : 6); ++ix)
                    floor.AddNode(NodeIndex(ix, iy, iz));
            doc.AddGroup(floor);
        }

    // Floor loads (kN/cm²: for the frames and for the seismic weights) and
    // a floor framing per bay: the office with a secondary beam along Y in
    // each bay, the annex slab without one.
    const auto floorLoad = [&](const wchar_t* name, double frame, double seismic) {
        const CSLoad* load =
            doc.AddSLoad(CSLoad(name, CSLoad::kBothWays, CSLoad::kGlobalZ, nullptr, frame * 1e-4, seismic * 1e-4));
        doc.m_nBasicLoadCount = RaisedBasicLoadCount(doc.m_nBasicLoadCount, load->m_nLoadCase);
        return doc.GetRecordCount<CSLoad>();
    };
    const int office = floorLoad(L"事務室", 6.0, 5.0);
    const int roof = floorLoad(L"屋根", 5.5, 4.9);
    const int rcFloor = floorLoad(L"機械室", 9.0, 8.0);
    const int rcRoof = floorLoad(L"RC屋根", 7.5, 6.9);
    for (int iz = 1; iz < 3; ++iz)
        for (int ix = 0; ix < 5; ++ix) {
            if (ix == kSteelLines - 1)
                continue;
            const bool steel = ix < kSteelLines;
            CSlab slab;
            slab.m_strName = CString::Formatted(L"F%i-%i", iz + 1, ix + 1);
            slab.m_nCorner[0] = NodeIndex(ix, 0, iz);
            slab.m_nCorner[1] = NodeIndex(ix + 1, 0, iz);
            slab.m_nCorner[2] = NodeIndex(ix + 1, 1, iz);
            slab.m_nCorner[3] = NodeIndex(ix, 1, iz);
            const int load = steel ? (iz == 1 ? office : roof) : (iz == 1 ? rcFloor : rcRoof);
            slab.m_nPanel[0] = slab.m_nPanel[1] = load;
            if (steel) {
                slab.m_nBeamCount = 1;
                slab.m_byBeamDirection = CSlab::kBeamsAlongY;
                slab.m_dBeamWeight[0] = 0.0025; // H-248x124, 0.25 kN/m
            }
            doc.AddSlab(slab);
            doc.m_nBasicLoadCount = RaisedBasicLoadCount(doc.m_nBasicLoadCount, slab.m_nLoadCase);
        }

    // Self weights of the members in load case 0.
    for (int m = 0; m < doc.GetRecordCount<CMemb>(); ++m)
        doc.GetMemb(m)->SetSelfWeight(doc, 1.0);

    // The signs: 5 kN each hung 30 cm in front of the post tops (1.5 kN·m
    // about X), K = 1.0 along X and Y.
    for (int top : postTops) {
        NodalLoad(doc, top, 0, 2, -5.0);
        NodalLoad(doc, top, 0, 3, 150.0); // kN·cm
        NodalLoad(doc, top, 1, 0, 5.0);
        NodalLoad(doc, top, 2, 1, 5.0);
    }
    // Storey forces by Ai (C0 = 0.2), shared equally by the nodes of each
    // floor: the office 116 kN and 164 kN, the annex 76 kN and 104 kN.
    for (int iz = 1; iz < 3; ++iz)
        for (int iy = 0; iy < 2; ++iy)
            for (int ix = 0; ix < 6; ++ix) {
                const bool steel = ix < kSteelLines;
                const double force = steel ? (iz == 1 ? 14.5 : 20.5) : (iz == 1 ? 19.0 : 26.0);
                NodalLoad(doc, NodeIndex(ix, iy, iz), 1, 0, force);
                NodalLoad(doc, NodeIndex(ix, iy, iz), 2, 1, force);
            }
    doc.ResolveLoadPaths();

    // Output load cases; the section check's rows the long-term case and the
    // seismic cases.
    const int longTerm = AddLoadCase(doc, L"長期", {{0, 1.0}});
    const int ex = AddLoadCase(doc, L"地震X", {{1, 1.0}});
    const int exm = AddLoadCase(doc, L"地震-X", {{1, -1.0}});
    const int ey = AddLoadCase(doc, L"地震Y", {{2, 1.0}});
    const int eym = AddLoadCase(doc, L"地震-Y", {{2, -1.0}});
    AddLoadCase(doc, L"長期+地震X", {{0, 1.0}, {1, 1.0}});
    AddLoadCase(doc, L"長期-地震X", {{0, 1.0}, {1, -1.0}});
    AddLoadCase(doc, L"長期+地震Y", {{0, 1.0}, {2, 1.0}});
    AddLoadCase(doc, L"長期-地震Y", {{0, 1.0}, {2, -1.0}});
    StoreDesignRows(doc, longTerm, {ex, exm, ey, eym});
    // The eccentricity list proposes the seismic case of each direction.
    doc.m_EccChoices[1] = longTerm;
    doc.m_EccChoices[2] = ex;
    doc.m_EccChoices[3] = ey;

    // The long-term case's loads shown, the whole model in the graphic
    // view's usual first size.
    doc.m_ViewPos.m_nOutputLoad = longTerm;
    doc.m_rcVisible = CRect(0, 0, 850, 300);
    FitAll(doc);
}

} // namespace

int main(int argc, char** argv)
{
    return WriteSample<CZUV3Doc>(argc, argv, "make_sample OUTPUT.zu3", ZUV3_RESOURCE_DIR "/", &RegisterZuv3Strings,
                                 &Build);
}
