// Reading plane-frame documents of data version 202 and older: the display
// settings scattered among the document settings, no restraint changes,
// lateral bracings, orthogonal stresses or design conditions, and the
// registered views stored as a list. Such documents are only read; a save
// writes the current layout.
#include "zuv2/document/ZUV2Doc.h"

#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/RecordArchive.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/records/PlaneHead.h"
#include "zuv_common/records/PlaneTables.h"

#include <algorithm>
#include <iterator>

namespace zuv2 {

namespace {

// The lengths this layout did not store as the current display uses them.
constexpr int32_t kLegacyDimOffset = 200;
constexpr int32_t kLegacyReactionOffset = 60;
constexpr int32_t kLegacyRotationFactor = 3;

void ApplyLegacyDisplay(CViewPos& view, const PlaneLegacyDisplay& d)
{
    view.m_rcPrint = d.printRange;
    for (int k = 0; k < 3; ++k) {
        view.m_dMinDisp[k] = d.minDisp[k];
        view.m_dMinStress[k] = d.minStress[k];
        view.m_dMinReact[k] = d.minReact[k];
    }
    // The nine group words, then the stress component.
    for (int k = 0; k < CViewPos::kGroupCount; ++k)
        view.m_nGroup[k] = d.word[k];
    view.m_nStressComponent = d.word[CViewPos::kGroupCount];
    for (int k = 0; k < PlaneHeadFields::kRows; ++k) {
        view.m_nStressShown[k] = d.component[k];
        view.m_nLength[k] = d.size[k];
    }
    view.m_strDigits.Empty();
    for (uint8_t b : d.digit) {
        if (b == 0)
            break;
        view.m_strDigits += static_cast<wchar_t>(b);
    }
    view.m_nLength[CViewPos::DimOffsetX] = kLegacyDimOffset;
    view.m_nLength[CViewPos::DimOffsetZ] = kLegacyDimOffset;
    view.m_nLength[CViewPos::ReactionOffset] = kLegacyReactionOffset;
    view.m_nLength[CViewPos::RotationFactor] = kLegacyRotationFactor;
}

} // namespace

void CZUV2Doc::LoadLegacyArchive(CArchive& ar)
{
    PlaneHeadFields head;
    PlaneLegacyDisplay display;
    ReadPlaneLegacyHead(ar, head, display);
    ApplyHead(head);
    ApplyLegacyDisplay(m_ViewPos, display);
    AfterHeadRead();
    AddDefaultSettings();

    m_ZUV.Serialize(ar);
    SerializePlaneRecordTables(ar, *this, false);
    // The registered views of this layout are a list: appended in its order.
    CTypedPtrList<CViewPos> views;
    try {
        views.Serialize(ar);
    } catch (...) {
        views.DeleteAll();
        throw;
    }
    for (CViewPos* v : views)
        m_ViewPosArray.Add(v);
    views.RemoveAll();
    if (m_bResults) {
        m_DispArray.Serialize(ar);
        m_StrsArray.Serialize(ar);
        m_SprtArray.Serialize(ar);
    }
    CheckTables(ar);
    UpdateDerivedData();
}

} // namespace zuv2
