// Reading plane-frame documents into the three-dimensional model: the frame
// comes into the X-Z plane; the plane document's header gives what the model
// uses, its fonts, pens and results are not taken over.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Services.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/TLoad.h"
#include "zuv_common/records/DLenb.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Label.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv_common/records/RecordArchive.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv3/resources/strings/DocumentFileIds.h"

namespace {

constexpr int kPlaneFonts = 11;
constexpr int kPlanePens = 11;
constexpr int kLastGridKind = 22;
constexpr int kDefaultReportLines = 65;

} // namespace

void CZUV3Doc::LoadPlaneFrameArchive(CArchive& ar)
{
    if (ar.IsStoring())
        ar.ThrowException(CArchiveException::readOnly);

    SetArchiveModel(ar, this);
    uint32_t version;
    ar >> version;
    m_nFileDataVersion = version;
    ar.m_nDataVersion = version;
    if (version > m_nProgramDataVersion) {
        if (AfxMessageBox(strid::kNewerVersionQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES)
            throw ReadingDeclined();
        m_bForcedRead = true;
    } else if (version < m_nProgramDataVersion) {
        AfxMessageBox(strid::kOlderPlaneDocument, MB_OK | MB_ICONEXCLAMATION);
        throw ReadingDeclined();
    }

    int32_t flag, reserved;
    ar >> flag;
    m_bResults = flag != 0;
    ar >> m_GridKind >> m_nCurSect >> m_nBasicLoadCount >> m_nSpare1 >> m_byStructKind >> m_GridDiv[0] >> m_GridDiv[2];
    m_rcMargin = ReadRect(ar);
    ar >> m_wOrientation >> m_wPaperSize >> m_nReportLines >> flag;
    if (m_nReportLines < 0)
        m_nReportLines = kDefaultReportLines;
    m_bPrintDisplayedOnly = flag;
    ar >> m_nPageOptions >> m_nSpare2;
    uint8_t skipped[8];
    ar.ReadExact(skipped, sizeof skipped);
    ar >> flag;
    m_bShowGrid = flag;
    ar >> m_dGravity >> m_PrintDiv[0] >> m_PrintDiv[1] >> reserved >> flag;
    m_bReportFocusStress = flag;
    ar >> m_nReportFirstPage >> flag;
    m_bReportNoBreak = flag;
    ar >> m_ScreenDpi[0] >> m_ScreenDpi[1];
    for (int32_t& i : m_DesignLoads.index)
        ar >> i;
    for (int32_t& k : m_DesignLoads.kind)
        ar >> k;
    for (int i = 0; i < 10; ++i)
        ar >> m_CalcOption[i] >> m_Unit[i] >> m_PrintItems[i];
    // The plane program's fonts and pens: the document keeps its own.
    for (int i = 0; i < kPlaneFonts; ++i) {
        int32_t values[5];
        uint8_t bytes[8];
        CString face;
        uint32_t colour;
        for (int32_t& x : values)
            ar >> x;
        ar.ReadExact(bytes, sizeof bytes);
        ar >> face >> colour;
    }
    for (int i = 0; i < kPlanePens; ++i) {
        uint8_t bytes[8];
        int32_t style;
        uint32_t colour;
        ar.ReadExact(bytes, sizeof bytes);
        ar >> style >> colour;
    }
    for (ReservedRow& row : m_Reserved)
        ar >> row.a >> row.b >> row.c >> row.d;
    // X frames, then Z frames; the Y frame names stay.
    for (int axis : {0, 2})
        for (int i = 0; i < kFrameCount; ++i) {
            CString name;
            ar >> name;
            m_FrameNames[axis][i] = name.Left(kFrameNameLength);
        }

    UnitSystem::Select(m_Unit[0]);
    m_strExportFile.Empty();
    m_GridDiv[1] = m_GridDiv[0];
    m_bResults = FALSE;

    ar.SetObjectSchema(static_cast<unsigned>(-1));
    m_ViewPos.Serialize(ar);
    m_ZUV.Serialize(ar);
    m_NodeArray.Serialize(ar);
    m_MembArray.Serialize(ar);
    m_MateArray.Serialize(ar);
    m_SectArray.Serialize(ar);
    m_SprgArray.Serialize(ar);
    m_SpareA.Serialize(ar);
    m_WallArray.Serialize(ar);
    m_CombArray.Serialize(ar);
    m_HinjiArray.Serialize(ar);
    m_GroupArray.Serialize(ar);
    m_NLoadArray.Serialize(ar);
    m_MLoadArray.Serialize(ar);
    m_TLoadArray.Serialize(ar);
    m_NDispArray.Serialize(ar);
    m_SpareB.Serialize(ar);
    m_LabelArray.Serialize(ar);
    m_ViewPosArray.Serialize(ar);
    m_DLenbArray.Serialize(ar);
    CheckTables(ar);

    AddDefaultSettings();
    if (m_GridKind < 0 || m_GridKind > kLastGridKind)
        m_GridKind = 0;
    UpdateDerivedData();
}
