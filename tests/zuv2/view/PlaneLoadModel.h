// The plane model of the load and result drawing tests, with its drawing
// pass on a recording or any device.
//
// Nodes (cm; index: place, restraint): 0 (0, 0) fixed, 1 (600, 0) pinned,
// 2 (0, 400), 3 (300, 400), 4 (600, 400); 5 (800, 0) pinned, 6 (1400, 0)
// roller in Z. Members: 0 column 0-2, 1 column 1-4, 2 beam 2-3, 3 beam 3-4
// (a portal of two beams), 4 the simple beam 5-6, 6 m long.
// Load 0 (long-term): the simple beam's uniform load of -10 kN/m (its
// mid-span moment wL²/8 = 45 kN·m is the largest moment of the results);
// on the portal a point load of -20 kN at 1 m and a moment of 5 kN·m at 2 m
// on member 2, a partial load -8 .. -4 kN/m from 0.5 m to 1 m before node j
// on member 3, a triangle of -6 kN/m on member 0 along the member axis
// across it, two slab loads of -3 kN/m² with beam loads of -4 kN/m (on
// member 3 a strip of 0.5 m over three bays of 1 m: trapezoids; on member 2
// a strip of 1 m over two bays of 1.5 m: triangles), a temperature rise of 20 ℃ on member 1, the nodal load PZ = -5
// kN and MY = 3 kN·m at node 3 and a settlement of 0.5 cm at node 1. Load 1:
// the lateral load PX = 10 kN at node 2, the increment load of the
// incremental analysis.
// Output loads: 0 "LC0" (load 0 x 1), 1 "LC01" (load 0 x 1 + load 1 x 2);
// after the incremental run 2 "増分解析".
#pragma once

#include "tests/zuv2/analysis/PlaneFrameFixture.h"

#include "framework/base/Services.h"
#include "framework/gdi/RecordingDC.h"
#include "zuv2/analysis/PlaneStressRun.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/ViewPos.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_view/DrawingContext.h"

#include <optional>

class PlaneLoadModel : public PlaneFrameFixture {
public:
    void SetUp() override
    {
        PlaneFrameFixture::SetUp();
        UnitSystem::Select(1);
        AddFrameSection({20500, 7900, 1.2e-5, 200, 100, 40000});
        doc.PeekRecord<zuv2::CSect>(section)->m_byMemberKind = 1;
    }

    void Build()
    {
        At(0, 0, 7);
        At(600, 0, 3);
        At(0, 400);
        At(300, 400);
        At(600, 400);
        At(800, 0, 3);
        At(1400, 0, 2);
        Bar(0, 2);
        Bar(1, 4);
        Bar(2, 3);
        Bar(3, 4);
        Bar(5, 6);
        Load(4, 0, memberload::kUniform, zuv2::CMLoad::kGlobalZ, {-10, 0, 0, 0, 0, 0});
        Load(2, 0, memberload::kPoint, zuv2::CMLoad::kGlobalZ, {-20, 100, 0, 0, 0, 0});
        Load(2, 0, memberload::kMoment, zuv2::CMLoad::kGlobalZ, {5, 200, 0, 0, 0, 0});
        Load(3, 0, memberload::kPartial, zuv2::CMLoad::kGlobalZ, {-8, -4, 50, 100, 0, 0});
        Load(0, 0, memberload::kTriangle, zuv2::CMLoad::kMemberZ, {-6, 200, 0, 0, 0, 0});
        Load(3, 0, memberload::kSlab, zuv2::CMLoad::kGlobalZ, {50, 2, -3, -4, 0, 0});
        Load(2, 0, memberload::kSlab, zuv2::CMLoad::kGlobalZ, {100, 1, -3, -4, 0, 0});
        zuv2::CTLoad t;
        t.m_nMember = 1;
        t.m_dTU = t.m_dTB = 20;
        doc.AddTLoad(t);
        Force(3, 0, 0, -5, 300);
        zuv2::CNDisp settlement;
        settlement.node = 1;
        settlement.d[1] = -0.5;
        doc.AddNDisp(settlement);
        Force(2, 1, 10, 0);
        doc.AddComb(L"LC0", 0, 1.0);
        zuv2::CComb* both = doc.AddComb(L"LC01", 0, 1.0);
        both->m_nLoad[1] = 1;
        both->m_dFactor[1] = 2.0;
        doc.ResolveLoadPaths();
    }

    void Load(int member, int loadNo, int type, int direction, std::array<double, 6> display)
    {
        zuv2::CMLoad l(doc, member, loadNo);
        l.m_nType = type;
        l.m_nDirection = direction;
        l.SetParameters(display.data());
        doc.AddMLoad(l);
    }

    // The stress analysis of every basic load case; true when it ran.
    bool Analyse()
    {
        zuv2::PlaneQuestions q;
        q.unusedLoadCase = [](const Message&) { return false; };
        q.unstableRows = [](const Message&) { return false; };
        zuv2::PlaneStressRun run(doc, q);
        return run.Run().ok();
    }

    // The incremental analysis of load 1 through its command, without a
    // long-term load; its step count.
    int Increment()
    {
        return doc.OnIncrementalAnalysis([](zuv2::IncrementalEntry& e) {
            e.longTerm = -1;
            e.incrementLoad = 1;
            e.driftDenominator = 100;
            e.stepLimit = 3;
            return true;
        });
    }

    // A drawing pass of the document's tables on a device of the resolution,
    // its visible rectangle 800 x 600 from the origin; the nodes' device
    // points are renewed first.
    class Pass {
    public:
        Pass(zuv2::CZUV2Doc& d, CDC& dc, int dpi)
        {
            d.m_DeviceDpi[0] = d.m_DeviceDpi[1] = dpi;
            d.SetVisibleRect(CRect(0, 0, 800 * dpi / 96, 600 * dpi / 96));
            d.m_ZUV.ComputeExtents(d);
            DrawingDevice device;
            device.dpiX = device.dpiY = dpi;
            device.visible = d.GetVisibleRect();
            const zuv2::CViewPos& v = d.m_ViewPos;
            ctx.emplace(dc, device, DrawingTables{d.m_Pen, d.m_Font, d.m_FontColor},
                        LoadArrowScales{v.m_nLength[zuv2::CViewPos::PointLoadScale],
                                        v.m_nLength[zuv2::CViewPos::ForcedDispScale]});
        }
        DrawingContext& operator*() { return *ctx; }

    private:
        std::optional<DrawingContext> ctx;
    };

    ScriptedMessageBoxes boxes;
};
