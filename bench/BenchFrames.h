// The building frames of the benchmarks: column lines nx x ny, fixed bases,
// beams in both directions carrying a uniform gravity load (basic load case
// 0), storey forces in X (case 1) and Y (case 2), every node above the base
// weighing 30 kN; with floors a rigid floor on every storey takes the storey
// forces at its centre, without them they act at a middle column's top.
// Only the document's commands are used, so that the benchmarks build
// against earlier versions of the engine as well.
#pragma once

#include "framework/base/Profile.h"
#include "framework/base/Services.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/model/Group.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/resources/StringTable.h"

#include <memory>
#include <sys/resource.h>

namespace bench {

constexpr int kBay = 60000;    // hundredths of a cm: 6 m
constexpr int kStorey = 35000; // 3.5 m

inline double PeakMegabytes()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

inline void Prepare()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterZuv3Strings();
    // The document reads and writes its options: a private profile keeps
    // the user's settings out of it.
    SetProfilePath(CreateTempFile(L"~Z3bench", L".ini"));
}

inline std::unique_ptr<CZUV3Doc> BuildFrame(int nx, int ny, int stories, bool floors)
{
    Prepare();
    auto doc = std::make_unique<CZUV3Doc>();
    doc->OnNewDocument();
    doc->m_bUndoSuspended = TRUE;
    doc->m_bBackup = FALSE;
    doc->SetPathName(L"/nonexistent/frame.zu3");
    doc->ShearDeformationMode() = 0;
    // Displacement limits out of the way: the tallest frames of the series
    // sway by more than the default limit.
    doc->m_CalcOption[7] = 1000000;
    doc->m_CalcOption[8] = 1000000;

    const int perLevel = nx * ny, levels = stories + 1;
    auto node = [&](int x, int y, int z) { return (z * ny + y) * nx + x; };
    for (int z = 0; z < levels; ++z)
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x) {
                CNode n;
                n.m_nX = x * kBay;
                n.m_nY = y * kBay;
                n.m_nZ = z * kStorey;
                n.m_nRestraint = z == 0 ? 63 : 0;
                n.m_dWeight = z == 0 ? 0.0 : 30.0;
                doc->AddNode(n);
            }

    CMate steel;
    steel.m_dYoungModulus = 20500;
    steel.m_dShearModulus = 7900;
    doc->AddMate(steel);
    doc->AddSect(CSect(L"C", 0, 400, 200, 200, 80000, 60000, 60000));
    doc->AddSect(CSect(L"G", 0, 250, 120, 120, 3000, 60000, 8000));

    for (int z = 0; z < stories; ++z)
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x)
                doc->AddMemb(CMemb(node(x, y, z), node(x, y, z + 1), 0, 0.0));
    for (int z = 1; z < levels; ++z)
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x) {
                if (x + 1 < nx)
                    doc->AddMemb(CMemb(node(x, y, z), node(x + 1, y, z), 1, 0.0));
                if (y + 1 < ny)
                    doc->AddMemb(CMemb(node(x, y, z), node(x, y + 1, z), 1, 0.0));
            }
    // Gravity on every beam: 30 kN/m.
    for (int m = stories * perLevel; m < doc->m_ZUV.m_nMemb; ++m) {
        CMLoad load(*doc, m, 0, CMLoad::kUniform);
        load.m_dP[0] = -0.3;
        doc->AddMLoad(load);
    }
    for (int z = 1; z < levels; ++z) {
        if (floors) {
            // A rigid floor on every storey, the storey force at its centre.
            CGroup floor(L"F", CGroup::kRigidFloorBit);
            for (int y = 0; y < ny; ++y)
                for (int x = 0; x < nx; ++x)
                    floor.AddNode(node(x, y, z));
            doc->AddGroup(floor);
            for (int direction = 0; direction < 2; ++direction) {
                CGLoad g;
                g.m_nGroup = z - 1;
                g.m_nLoadCase = 1 + direction;
                g.m_nX = (nx - 1) * kBay / 2;
                g.m_nY = (ny - 1) * kBay / 2;
                (direction == 0 ? g.m_dFx : g.m_dFy) = 20.0 * z;
                doc->AddGLoad(g);
            }
        } else {
            for (int direction = 0; direction < 2; ++direction) {
                CNLoad l;
                l.m_nNode = node(nx / 2, ny / 2, z);
                l.m_nLoadCase = 1 + direction;
                l.m_dLoad[direction] = 20.0 * z;
                doc->AddNLoad(l);
            }
        }
    }
    return doc;
}

} // namespace bench
