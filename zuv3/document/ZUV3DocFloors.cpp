// Walls, floor loads and floor framings of the document: getters, add and
// delete operations, the panel-reference lookup and the test of framings
// that contain themselves.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Exception.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/FLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/SlabLoc.h"
#include "zuv3/model/Wall.h"

#include <array>

// Classes that documents may name but that nothing else refers to: held
// here so that they are linked and registered for reading.
extern const CRuntimeClass* const g_ReadOnlyRecordClasses[2];
const CRuntimeClass* const g_ReadOnlyRecordClasses[2] = {RUNTIME_CLASS(CFLoad), RUNTIME_CLASS(CSlabLoc)};

// ---- getters ----

CWall* CZUV3Doc::GetWall(int index)
{
    return GetRecord<CWall>(index);
}

CSLoad* CZUV3Doc::GetSLoad(int index)
{
    return GetRecord<CSLoad>(index);
}

CSlab* CZUV3Doc::GetSlab(int index)
{
    return GetRecord<CSlab>(index);
}

// ---- add and delete ----

CWall* CZUV3Doc::AddWall(const CWall& tmpl, int index)
{
    return InsertRecord<CWall>(tmpl, index);
}

CSLoad* CZUV3Doc::AddSLoad(const CSLoad& tmpl, int index)
{
    return InsertRecord<CSLoad>(tmpl, index, true);
}

CSlab* CZUV3Doc::AddSlab(const CSlab& tmpl, int index)
{
    return InsertRecord<CSlab>(tmpl, index);
}

int CZUV3Doc::DeleteWall(int index)
{
    CWall* wall = PeekRecord<CWall>(index);
    if (!wall)
        return 0;
    wall->ReleaseLoadChains();
    RemoveRecord<CWall>(index);
    return 1;
}

namespace {
// Before the deletion of element index of one table (floor loads: sign +1,
// framings: sign -1): the references of the framings to it become 0, and the
// former references of every framing that refers to it or to a later element
// are recorded. The later ones move towards 0 with the removal, whose undo
// takes that back, so that a redo does not move them twice.
void ClearPanelReferences(CZUV3Doc& doc, int sign, int index)
{
    doc.ForEachRecord<CSlab>([&](CSlab& slab, int i) {
        std::array<int32_t, CSlab::kStripSlots> before;
        std::copy(std::begin(slab.m_nPanel), std::end(slab.m_nPanel), before.begin());
        bool affected = false;
        for (int32_t& p : slab.m_nPanel) {
            if (p == 0 || (p > 0) != (sign > 0))
                continue;
            const int target = sign * p - 1;
            if (target == index)
                p = 0;
            affected = affected || target >= index;
        }
        if (affected)
            doc.AddUndoValue(kUndoSlabPanels, before, i);
    });
}
} // namespace

int CZUV3Doc::DeleteSLoad(int index)
{
    CSLoad* load = PeekRecord<CSLoad>(index);
    if (!load)
        return 0;
    load->DeleteGenerated();
    ClearPanelReferences(*this, 1, index);
    RemoveRecord<CSLoad>(index, true);
    return 1;
}

int CZUV3Doc::DeleteSlab(int index)
{
    CSlab* slab = PeekRecord<CSlab>(index);
    if (!slab)
        return 0;
    slab->DeleteGenerated();
    ClearPanelReferences(*this, -1, index);
    RemoveRecord<CSlab>(index, true);
    return 1;
}

// ---- lookups ----

int CZUV3Doc::FindPanelReferenceByName(const CString& name)
{
    const int load = FindRecordByName<CSLoad>(name);
    if (load >= 0)
        return load + 1;
    const int slab = FindRecordByName<CSlab>(name);
    if (slab >= 0)
        return -(slab + 1);
    return 0;
}

int CZUV3Doc::FindFloorFramingCycle()
{
    return CSlab::FindReferenceCycle(m_SlabArray, m_ZUV.m_nSlab);
}

void CZUV3Doc::RefuseFloorFramingCycles(CArchive& ar)
{
    const int slab = FindFloorFramingCycle();
    if (slab >= 0)
        ar.ThrowException(CArchiveException::badIndex,
                          CString::Formatted(L"floor framing %i contains itself", slab + 1));
}
