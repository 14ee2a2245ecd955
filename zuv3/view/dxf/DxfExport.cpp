/*
 * Builds a whole DXF drawing of the document into a CDxfFile, following the view's current display
 * settings. DrawDxf first validates the output load case and recomputes the model extents, then
 * sets the line type scale and the writer defaults. It then draws in a fixed order: result
 * diagrams, loads, frame annotations, walls, members and, last and unconditionally, nodes. Each
 * stage sets its pen, font, colour and layer through a scoped Step. When Pen was called, the
 * Step's destructor puts back the line type it captured at construction. WriteDxf draws into a
 * fresh writer and writes the file, and OnDxfExport hands the document's export settings and
 * WriteDxf to the shared export command.
 */
#include "zuv3/view/dxf/DxfExport.h"

#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv3/resources/strings/ReportsIds.h"
#include "zuv3/view/ModelLayers.h"
#include "zuv3/view/dxf/DxfDrawing.h"
#include "zuv_common/dxf/DxfExportCommand.h"
#include "zuv_common/records/DisplayMode.h"

#include <cstdlib>

namespace {

// Frame display bits (group 1).
constexpr int kDimY = 1 << 10, kDimZ = 1 << 14;
constexpr int kFloorNames = 1 << 15;
// Load display bits (group 2).
constexpr int kFloorValues = 1 << 4, kFloorLines = 1 << 5, kBeamWeights = 1 << 7;

// The pen's style is the line type; the font's text height is three times
// its stored height.
class Step {
public:
    // Captures the writer's current line type at construction so that a later Pen call can be
    // undone when the step ends.
    Step(CZUV3Doc& doc, CDxfFile& dxf) : m_doc(doc), m_dxf(dxf), m_lineType(dxf.GetLineType()) {}
    // Only the line type is restored, and only after Pen. Colour, layer, text height and rotation
    // set by a step carry into the next one unless it sets its own.
    ~Step()
    {
        if (m_restore)
            m_dxf.SetLineType(m_lineType);
    }
    // Copying is disabled so that only one object holds and restores the captured line type.
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

    // The pen's style as the line type; restored at the end of the step.
    Step& Pen(int k)
    {
        m_dxf.SetLineType(m_doc.m_Pen[k].lopnStyle);
        m_restore = true;
        return *this;
    }
    // The pen's style without restoring (a run of steps restores it).
    Step& PenKept(int k)
    {
        m_dxf.SetLineType(m_doc.m_Pen[k].lopnStyle);
        return *this;
    }
    Step& Font(int k)
    {
        // The absolute value makes a negative stored height give the same positive text height.
        // For example, an lfHeight of -12 gives 36.
        m_dxf.SetTextHeight(3.0 * std::abs(m_doc.m_Font[k].lfHeight));
        return *this;
    }
    Step& Colour(int c)
    {
        m_dxf.SetColor(c);
        return *this;
    }
    Step& Layer(int l)
    {
        m_dxf.SetLayer(l);
        return *this;
    }
    Step& Rotation0()
    {
        m_dxf.SetTextRotation(0);
        return *this;
    }

private:
    CZUV3Doc& m_doc;
    CDxfFile& m_dxf;
    // The writer's line type when this step was constructed.
    int m_lineType;
    // Set only by Pen; PenKept leaves it false, so that step restores nothing.
    bool m_restore = false;
};

} // namespace

bool ValidateDxfOutputLoad(CZUV3Doc& doc)
{
    // An index of -1 means no case is selected. The function returns false without touching the
    // tree.
    const int index = doc.m_ViewPos.m_nOutputLoad;
    if (index == -1)
        return false;
    // A missing record (null) and a combination that is not basic-only both fall through to the
    // clearing below.
    const CComb* comb = doc.PeekRecord<CComb>(index);
    if (comb && comb->IsBasicOnly(doc))
        return true;
    // Resets the selection and refreshes the tree with -1 so the tree shows no current case.
    doc.m_ViewPos.m_nOutputLoad = -1;
    doc.RefreshOutputLoadTree(-1);
    return false;
}

void DrawDxf(CZUV3Doc& doc, CDxfFile& dxf)
{
    // Must run before the PeekRecord below, because it may reset m_nOutputLoad to -1. The view
    // reference taken next sees that reset.
    const bool caseShown = ValidateDxfOutputLoad(doc);
    const CViewPos& view = doc.m_ViewPos;
    // The model extents (the stations of the dimension lines) as the view's
    // drawing pass has them.
    doc.m_ZUV.ComputeExtents(doc, doc.m_MaxFrame);

    // A scale below 1 (zero or negative) is raised to 1. For example, 100 stays 100 and 0 becomes
    // 1.
    dxf.SetLineTypeScale(view.m_nScale < 1 ? 1 : view.m_nScale);
    dxf.SetExportDefaults();

    DxfDrawing d(doc, dxf);
    const CComb* comb = caseShown ? doc.PeekRecord<CComb>(view.m_nOutputLoad) : nullptr;
    // Result diagrams need both a case that survived validation and a document with results. Load
    // drawing below still runs when comb is null.
    const bool results = comb && doc.m_bResults;
    const int frame = view.m_nGroup[CViewPos::FrameGroup];
    const int loads = view.m_nGroup[CViewPos::LoadGroup];
    const bool frameOn = view.IsGroupActive(CViewPos::FrameGroup);
    const bool loadsOn = view.IsGroupActive(CViewPos::LoadGroup);
    const CZUV& h = doc.m_ZUV;

    // Each result stage scopes its own Step, so the line type of pen 8 reverts when the block
    // closes.
    if (results && view.IsGroupActive(CViewPos::DispGroup)) {
        Step step(doc, dxf);
        step.Pen(8).Font(8).Colour(1);
        // The displacement length setting is scaled by ten. For example, a setting of 5 passes 50.
        DrawCombDispDxf(d, *comb, view.m_nSetting[CViewPos::DispLength] * 10.0);
    }
    if (results && view.IsGroupActive(CViewPos::StressGroup)) {
        Step step(doc, dxf);
        step.Pen(7).Font(9).Colour(5);
        // Member and wall stress diagrams share the same scaled length.
        const double S = view.m_nSetting[CViewPos::StressLength] * 10.0;
        DrawCombMembStrsDxf(d, *comb, S);
        DrawCombWallStrsDxf(d, *comb, S);
    }
    if (results && view.IsGroupActive(CViewPos::ReactionGroup)) {
        Step step(doc, dxf);
        step.Font(10).Rotation0().Colour(6);
        DrawCombReactionsDxf(d, *comb);
    }
    if (loadsOn) {
        // Steps 4 to 12 draw with the load pens; the line type in force
        // before them comes back after them.
        Step loadSteps(doc, dxf);
        // This outer Pen captures the line type in force before the loads and restores it when the
        // whole loads block ends. The inner steps use PenKept so they do not restore on their own.
        loadSteps.Pen(5);
        // Shared out-value: GetLoadFactor writes it before each draw call, and a record is drawn
        // only when that call returns true.
        double f;
        // The record counts in h gate each kind, so kinds with no records are not walked.
        if (h.m_nSLoad > 0) {
            Step step(doc, dxf);
            step.PenKept(5).Font(4);
            doc.ForEachRecord<CSLoad>([&](CSLoad& l, int) {
                if (GetLoadFactor(comb, l.m_nLoadCase, f))
                    DrawSLoadDxf(d, l, (loads & kFloorValues) != 0, (loads & kFloorLines) != 0, f);
            });
        }
        if (h.m_nSlab > 0) {
            Step step(doc, dxf);
            step.PenKept(5).Font(4);
            doc.ForEachRecord<CSlab>([&](CSlab& s, int) {
                if (GetLoadFactor(comb, s.m_nLoadCase, f))
                    DrawSlabDxf(d, s, (loads & kFloorValues) != 0, (loads & kFloorLines) != 0, f);
            });
            // Framings are walked a second time, so every secondary beam is written after all
            // framing strips and values.
            doc.ForEachRecord<CSlab>([&](CSlab& s, int) {
                if (GetLoadFactor(comb, s.m_nLoadCase, f))
                    DrawSecondaryBeamsDxf(d, s, f, (loads & kBeamWeights) != 0);
            });
        }
        Step step(doc, dxf);
        // One step is shared by the CNLoad, CMLoad, CTLoad, CNDisp and CGLoad blocks. Its Layer is
        // switched only before CNLoad, CNDisp and CGLoad, so CMLoad and CTLoad get no layer from
        // here.
        step.PenKept(4).Font(4).Colour(6);
        if (h.m_nNLoad > 0) {
            step.Layer(dxflayer::nload);
            doc.ForEachRecord<CNLoad>([&](CNLoad& l, int) {
                if (GetLoadFactor(comb, l.m_nLoadCase, f))
                    DrawNLoadDxf(d, l, f);
            });
        }
        if (h.m_nMLoad > 0)
            doc.ForEachRecord<CMLoad>([&](CMLoad& l, int) {
                if (GetLoadFactor(comb, l.m_nLoadCase, f))
                    DrawMLoadDxf(d, l, f);
            });
        if (h.m_nTLoad > 0)
            doc.ForEachRecord<CTLoad>([&](CTLoad& l, int) {
                if (GetLoadFactor(comb, l.m_nLoadCase, f))
                    DrawTLoadDxf(d, l, f);
            });
        if (h.m_nNDisp > 0) {
            step.Layer(dxflayer::ndisp);
            doc.ForEachRecord<CNDisp>([&](CNDisp& nd, int) {
                // Node displacements look up their factor by m_nLoadNo instead of m_nLoadCase.
                if (GetLoadFactor(comb, nd.m_nLoadNo, f))
                    DrawNDispDxf(d, nd, f);
            });
        }
        if (h.m_nGLoad > 0) {
            step.Layer(dxflayer::gload);
            doc.ForEachRecord<CGLoad>([&](CGLoad& l, int) {
                if (GetLoadFactor(comb, l.m_nLoadCase, f))
                    DrawGLoadDxf(d, l, f);
            });
        }
        // The self-weight factor is looked up once. f then holds it for both weight-label blocks
        // below.
        const bool selfWeight = GetLoadFactor(comb, doc.SelfWeightLoadNo(), f);
        if (selfWeight && (loads & loadbit::kMemberWeights) && h.m_nMemb > 0)
            doc.ForEachRecord<CMemb>([&](CMemb& m, int) {
                // Members with zero weight per length get no label. The same applies to walls with
                // zero weight per area below.
                if (m.m_dWeightPerLength != 0)
                    DrawMembWeightLabelDxf(d, m, f);
            });
        if (selfWeight && (loads & loadbit::kWallWeights) && h.m_nWall > 0)
            doc.ForEachRecord<CWall>([&](CWall& w, int) {
                if (w.m_dWeightPerArea != 0)
                    DrawWallWeightLabelDxf(d, w, f);
            });
    }
    if (frameOn) {
        // Springs are drawn whenever the frame group is active. Groups, dimension lines and names
        // also depend on frame bits or counts.
        if (h.m_nSprg > 0) {
            Step step(doc, dxf);
            step.Pen(6).Font(3).Colour(6).Layer(dxflayer::sprg);
            doc.ForEachRecord<CSprg>([&](CSprg& s, int) { DrawSprgDxf(d, s); });
        }
        if (h.m_nGroup > 0 && (frame & framebit::kGroups)) {
            Step step(doc, dxf);
            step.Font(6).Colour(4).Layer(dxflayer::group);
            doc.ForEachRecord<CGroup>([&](CGroup& g, int) { DrawGroupDxf(d, g); });
        }
        if (h.m_nNode > 0) {
            Step step(doc, dxf);
            step.Pen(9).Font(7).Colour(1).Layer(dxflayer::span);
            // The X flag comes from framebit::kDimensionX, while Y and Z use the local bits 10 and
            // 14 of the frame group.
            DrawGridLinesDxf(d, (frame & framebit::kDimensionX) != 0, (frame & kDimY) != 0, (frame & kDimZ) != 0);
        }
        // Floor names follow kFloorNames in the frame group, even though floor values and lines
        // follow bits in the load group.
        if (h.m_nSLoad > 0 && (frame & kFloorNames)) {
            Step step(doc, dxf);
            step.Font(5);
            doc.ForEachRecord<CSLoad>([&](CSLoad& l, int) { DrawSLoadNameDxf(d, l); });
        }
        if (h.m_nSlab > 0 && (frame & kFloorNames)) {
            Step step(doc, dxf);
            step.Font(5);
            doc.ForEachRecord<CSlab>([&](CSlab& s, int) { DrawSlabNameDxf(d, s); });
        }
    }
    // Walls and members are drawn whether or not the frame group is active. DrawMembDxf checks the
    // frame bits itself.
    if (h.m_nWall > 0) {
        Step step(doc, dxf);
        step.Pen(3).Font(2).Rotation0().Colour(3);
        doc.ForEachRecord<CWall>([&](CWall& w, int) { DrawWallDxf(d, w); });
    }
    if (h.m_nMemb > 0) {
        Step step(doc, dxf);
        step.Pen(1).Font(1).Colour(4);
        // When the design group is active, each member gets its information right after its line,
        // and DrawFrameDxf runs once after all members.
        const bool design = view.IsGroupActive(CViewPos::DesignGroup);
        doc.ForEachRecord<CMemb>([&](CMemb& m, int) {
            DrawMembDxf(d, m);
            if (design)
                DrawMembInfoDxf(d, m);
        });
        if (design)
            DrawFrameDxf(d);
    }
    {
        // Nodes are drawn last in every export, each with its record index.
        Step step(doc, dxf);
        step.Pen(0).Font(0).Rotation0().Colour(3);
        doc.ForEachRecord<CNode>([&](CNode& n, int index) { DrawNodeDxf(d, n, index); });
    }
}

DxfStatus WriteDxf(CZUV3Doc& doc, const CString& path)
{
    // A fresh writer per call means no writer settings from an earlier export carry into this one.
    CDxfFile dxf;
    DrawDxf(doc, dxf);
    return dxf.WriteFile(path);
}

// Exporting needs at least one node.
bool CanExportDxf(const CZUV3Doc& doc) { return doc.m_ZUV.m_nNode > 0; }

void OnDxfExport(CZUV3Doc& doc, const DxfExportQuestion& ask)
{
    // The lambda captures the document by reference. RunDxfExport calls it with the chosen path to
    // draw and write the file.
    RunDxfExport({doc.m_strExportFile, doc.m_strCadProgram, doc.m_nReadCadApp, doc.GetOutputFileStem()}, ask,
                 [&doc](const CString& path) { return WriteDxf(doc, path); });
}
