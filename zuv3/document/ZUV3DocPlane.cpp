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
#include "zuv_common/document/DocumentFile.h"
#include "zuv_common/records/PlaneHead.h"
#include "zuv_common/records/PlaneTables.h"
#include "zuv_common/report/ReportOutput.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv3/resources/strings/DocumentFileIds.h"

namespace {

constexpr int kDefaultReportLines = 65;

} // namespace

void CZUV3Doc::LoadPlaneFrameArchive(CArchive& ar)
{
    if (ar.IsStoring())
        ar.ThrowException(CArchiveException::readOnly);

    SetArchiveModel(ar, this);
    const uint32_t version =
        ReadDataVersion<ReadingDeclined>(ar, m_nProgramDataVersion, strid::kNewerVersionQuestion, m_bForcedRead);
    m_nFileDataVersion = version;
    if (version < m_nProgramDataVersion) {
        AfxMessageBox(strid::kOlderPlaneDocument, MB_OK | MB_ICONEXCLAMATION);
        throw ReadingDeclined();
    }

    // The plane document's settings; its fonts, pens and view settings are
    // not taken over.
    PlaneHeadFields head;
    head.Read(ar, version);
    m_GridKind = head.gridKind;
    m_nCurSect = head.currentSection;
    m_nBasicLoadCount = head.basicLoadsWithResults;
    m_nSpare1 = head.completedIncrements;
    m_byStructKind = head.structureKind;
    m_GridDiv[0] = head.gridPitch[0];
    m_GridDiv[2] = head.gridPitch[1];
    m_rcMargin = head.margins;
    m_wOrientation = static_cast<WORD>(head.orientation);
    m_wPaperSize = static_cast<WORD>(head.paperSize);
    m_nReportLines = head.reportLines < 0 ? kDefaultReportLines : ClampReportLines(head.reportLines);
    m_bPrintDisplayedOnly = head.singleViewPrint;
    m_nPageOptions = head.printFlags;
    m_nSpare2 = head.reservedWord;
    m_bShowGrid = head.gridShown;
    m_dGravity = head.gravity;
    m_PrintDiv[0] = head.printColumns;
    m_PrintDiv[1] = head.printRows;
    m_bReportFocusStress = head.focusStresses;
    m_nReportFirstPage = head.firstPage;
    m_bReportNoBreak = head.noPageBreak;
    for (int axis = 0; axis < 2; ++axis)
        m_ScreenDpi[axis] = head.dpi[axis];
    for (int i = 0; i < PlaneHeadFields::kRows; ++i) {
        m_DesignLoads.index[i] = head.checkLoads[i];
        m_DesignLoads.kind[i] = head.checkKinds[i];
        m_CalcOption[i] = head.listA[i];
        m_Unit[i] = head.listB[i];
        m_PrintItems[i] = head.listC[i];
        m_Reserved[i] = ReservedRow{head.incr1[i], head.incr2[i], head.incr3[i], head.incr4[i]};
    }
    // X frames, then Z frames; the Y frame names stay.
    for (int i = 0; i < kFrameCount; ++i) {
        m_FrameNames[0][i] = head.frameNames[0][i].Left(kFrameNameLength);
        m_FrameNames[2][i] = head.frameNames[1][i].Left(kFrameNameLength);
    }

    UnitSystem::Select(m_Unit[0]);
    m_strExportFile.Empty();
    m_GridDiv[1] = m_GridDiv[0];
    m_bResults = FALSE;

    ar.SetObjectSchema(static_cast<unsigned>(-1));
    m_ViewPos.Serialize(ar);
    m_ZUV.Serialize(ar);
    // Its results are not taken over, nor the count of their end-force
    // records.
    m_ZUV.m_nStrsPerLoad = 0;
    // The program's own data version only: the restraint changes in place.
    SerializePlaneRecordTables(ar, *this, true);
    m_ViewPosArray.Serialize(ar);
    m_DLenbArray.Serialize(ar);
    CheckTables(ar);

    AddDefaultSettings();
    if (m_GridKind < 0 || m_GridKind >= kGridKindCount)
        m_GridKind = 0;
    UpdateDerivedData();
}
