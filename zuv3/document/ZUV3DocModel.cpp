// The document as the model context of its records: the generic lookups by
// table, the counts and the options the records ask for.
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/TLoad.h"
#include "zuv_common/records/DLenb.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Hinji.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/loads/BasicLoadCount.h"

#include <climits>

namespace {

// Calls f.template operator()<T>() with the record kind of the table.
template <class F>
decltype(auto) WithTable(ModelTable table, F&& f)
{
    // Each table value is turned into its record class by calling the lambda's template operator
    // with that type, so one generic lambda serves every table.
    switch (table) {
    case ModelTable::Node: return f.template operator()<CNode>();
    case ModelTable::Memb: return f.template operator()<CMemb>();
    case ModelTable::Sprg: return f.template operator()<CSprg>();
    case ModelTable::NDisp: return f.template operator()<CNDisp>();
    case ModelTable::Group: return f.template operator()<CGroup>();
    case ModelTable::DLenb: return f.template operator()<CDLenb>();
    case ModelTable::Hinji: return f.template operator()<CHinji>();
    case ModelTable::Sect: return f.template operator()<CSect>();
    case ModelTable::Mate: return f.template operator()<CMate>();
    case ModelTable::NLoad: return f.template operator()<CNLoad>();
    case ModelTable::MLoad: return f.template operator()<CMLoad>();
    case ModelTable::TLoad: return f.template operator()<CTLoad>();
    case ModelTable::GLoad: return f.template operator()<CGLoad>();
    case ModelTable::Wall: return f.template operator()<CWall>();
    case ModelTable::SLoad: return f.template operator()<CSLoad>();
    case ModelTable::Slab: return f.template operator()<CSlab>();
    case ModelTable::Comb: return f.template operator()<CComb>();
    }
    // A value outside the listed tables falls back to the node table.
    return f.template operator()<CNode>();
}

} // namespace

CObject* CZUV3Doc::PeekRecordAt(ModelTable table, int index)
{
    // The typed record pointer is returned as a CObject pointer. A missing record gives whatever
    // PeekRecord gives.
    return WithTable(table, [&]<class T>() -> CObject* { return PeekRecord<T>(index); });
}

int CZUV3Doc::GetRecordCountOf(ModelTable table) const
{
    // This method is const, so the count is read through a pointer with const removed.
    auto* self = const_cast<CZUV3Doc*>(this);
    return WithTable(table, [&]<class T>() { return self->GetRecordCount<T>(); });
}

int CZUV3Doc::FindRecordByNameIn(ModelTable table, const CString& name)
{
    return WithTable(table, [&]<class T>() {
        // Whether the record kind has a GetName is checked at compile time. Kinds without one
        // return -1 instead of being searched, so every table case compiles.
        if constexpr (requires(const T& r) { r.GetName(); })
            return FindRecordByName<T>(name);
        else
            return -1;
    });
}

void CZUV3Doc::RaiseBasicLoadCount(int loadNo)
{
    const int32_t raised = RaisedBasicLoadCount(m_nBasicLoadCount, loadNo);
    // An unchanged count records no undo value.
    if (raised == m_nBasicLoadCount)
        return;
    // Recorded into the edit that raised it, whose undo lowers it again.
    AddUndoValue(kUndoBasicLoadCount, m_nBasicLoadCount, 0);
    // The count is set only after the old value was recorded, so the undo holds the previous
    // count.
    m_nBasicLoadCount = raised;
}

int CZUV3Doc::GetCalcOption(int index) const
{
    // An index outside 0 to 9 gives 0, for example GetCalcOption(10) returns 0 without reading the
    // array.
    return index >= 0 && index < 10 ? m_CalcOption[index] : 0;
}
