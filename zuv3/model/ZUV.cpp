/*
 * Keeps the header of a model document: project texts, the record count of each kind, the
 * calculation time, maximum result values and the coordinate extents of the nodes. ResetHeader
 * sets the defaults at construction. Serialize writes and reads the header through an MFC archive,
 * and on loading takes a plane-frame archive through its own field layout. ComputeExtents walks
 * the nodes to number them, record their largest frame values and return the screen rectangle of
 * the displayed ones, while WidenExtents grows the model-coordinate bounds. GetNext finds the next
 * displayed coordinate on one axis.
 */
#include "zuv3/model/ZUV.h"

#include "framework/base/TextUtil.h"
#include "framework/base/Time.h"
#include "zuv3/model/ModelContext.h"
#include "zuv3/model/Element.h"
#include "zuv3/model/Node.h"
#include "zuv_common/records/PlaneLayouts.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv3/resources/strings/DocumentIds.h"

#include <algorithm>
#include <cmath>
#include <iterator>

IMPLEMENT_SERIAL(CZUV, CObject, VERSIONABLE_SCHEMA | 1)

CZUV::CZUV()
{
    ResetHeader();
}

void CZUV::ResetHeader()
{
    m_strProject = LoadResString(strid::kDefaultProjectName);
    m_strTitle = LoadResString(strid::kDefaultTitle);
    // The date is today's, as year/month/day.
    m_strDate = CTime::GetCurrentTime().Format(L"%Y/%m/%d");
    m_strComment.Empty();
    m_nNode = m_nMemb = m_nMate = m_nSect = m_nSprg = m_nSpareA = m_nWall = m_nComb = 0;
    m_nSlab = m_nSLoad = m_nGLoad = m_nNLoad = m_nMLoad = m_nTLoad = m_nNDisp = 0;
    m_nReservedA = m_nGroup = m_nStrsPerLoad = m_nDLenb = m_nReservedB = m_nHinji = 0;
    m_nGeneratedLoads = 0;
    for (int i = 0; i < 6; ++i)
        m_dMaxDisp[i] = m_dMaxStrs[i] = m_dMaxThird[i] = 0.0;
    // The bounds start inverted, so the first WidenExtents call sets each minimum and maximum to
    // its own coordinate.
    m_nMinX = m_nMinY = m_nMinZ = INT_MAX;
    m_nMaxX = m_nMaxY = m_nMaxZ = INT_MIN;
}

void CZUV::Serialize(CArchive& ar)
{
    // Serialized in place: the schema is set here, not read from a class tag.
    ar.SetObjectSchema(1);
    (void)ar.GetObjectSchema();
    // Only loading checks for a plane-frame archive; storing always writes this program's body.
    if (ar.IsLoading() && IsPlaneFrameArchive(ar)) {
        ReadPlaneRecord(ar);
        return;
    }
    SerializeBody(ar);
}

void CZUV::SerializeBody(CArchive& ar)
{
    // The array's order is the file order of the counts. Storing and loading walk the same array,
    // so they stay in step, and reordering it changes the file layout.
    int32_t* const counts[] = {&m_nNode, &m_nMemb, &m_nMate, &m_nSect, &m_nSprg, &m_nSpareA, &m_nWall,
                               &m_nComb, &m_nSlab, &m_nSLoad, &m_nGLoad, &m_nNLoad, &m_nMLoad, &m_nTLoad,
                               &m_nNDisp, &m_nReservedA, &m_nGroup, &m_nStrsPerLoad, &m_nDLenb, &m_nReservedB,
                               &m_nHinji};
    if (ar.IsStoring()) {
        ar << m_strProject << m_strTitle << m_strDate << m_strComment;
        for (int32_t* c : counts)
            ar << *c;
        ar << m_tCalcTime;
        for (int i = 0; i < 6; ++i)
            ar << m_dMaxDisp[i] << m_dMaxStrs[i] << m_dMaxThird[i];
    } else {
        ar >> m_strProject >> m_strTitle >> m_strDate >> m_strComment;
        for (int32_t* c : counts)
            ar >> *c;
        ar >> m_tCalcTime;
        for (int i = 0; i < 6; ++i)
            ar >> m_dMaxDisp[i] >> m_dMaxStrs[i] >> m_dMaxThird[i];
        // A negative slab count read from the file is clamped to zero.
        if (m_nSlab < 0)
            m_nSlab = 0;
    }
}

void CZUV::ReadPlaneRecord(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    // The plane program has no floor framings, floor loads or rigid-floor
    // loads: those counts keep their values.
    int32_t* const counts[] = {&m_nNode, &m_nMemb, &m_nMate, &m_nSect, &m_nSprg, &m_nSpareA,
                               &m_nWall, &m_nComb, &m_nNLoad, &m_nMLoad, &m_nTLoad, &m_nNDisp,
                               &m_nReservedA, &m_nGroup, &m_nStrsPerLoad, &m_nDLenb, &m_nReservedB, &m_nHinji};
    // Keeps the list as long as the plane header's count fields, which are copied by position.
    static_assert(std::size(counts) == PlaneHeaderFields::kCountCount);
    PlaneHeaderFields f;
    f.Read(ar);
    m_strProject = f.project;
    m_strTitle = f.title;
    m_strDate = f.date;
    m_strComment = f.comment;
    for (size_t k = 0; k < std::size(counts); ++k)
        *counts[k] = f.count[k];
    m_tCalcTime = f.calcTime;
    // Only the first three of the six maxima come from the plane header; the rest keep their
    // values.
    for (int i = 0; i < 3; ++i) {
        m_dMaxDisp[i] = f.maxDisp[i];
        m_dMaxStrs[i] = f.maxForce[i];
        m_dMaxThird[i] = f.maxThird[i];
    }
}

void CZUV::WidenExtents(int x, int y)
{
    m_nMinX = std::min(m_nMinX, x);
    m_nMaxX = std::max(m_nMaxX, x);
    m_nMinY = std::min(m_nMinY, y);
    m_nMaxY = std::max(m_nMaxY, y);
}

void CZUV::WidenExtents(int x, int y, int z)
{
    WidenExtents(x, y);
    m_nMinZ = std::min(m_nMinZ, z);
    m_nMaxZ = std::max(m_nMaxZ, z);
}

CRect CZUV::ComputeExtents(ModelContext& model, BYTE (&largestFrames)[6])
{
    // With no nodes, the extents keep their values and an empty rectangle comes back.
    if (m_nNode <= 0)
        return CRect();
    m_nMinX = m_nMinY = m_nMinZ = INT_MAX;
    m_nMaxX = m_nMaxY = m_nMaxZ = INT_MIN;
    // All six are cleared, but only the first three are raised from the nodes.
    for (BYTE& b : largestFrames)
        b = 0;
    // If no node is displayed, the rectangle comes back inverted, INT_MAX to INT_MIN.
    CRect r(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int i = 0; i < m_nNode; ++i) {
        CNode* node = model.PeekRecord<CNode>(i);
        if (!node)
            continue;
        // Every present node is numbered from 1 by its index and widens the model extents,
        // displayed or not; only displayed nodes widen the rectangle.
        node->m_nNumber = i + 1;
        for (int a = 0; a < 3; ++a)
            largestFrames[a] = std::max(largestFrames[a], node->m_byFrame[a]);
        CPoint p = node->UpdateScreenPos(model);
        if (node->IsDisplayed()) {
            r.left = std::min(r.left, p.x);
            r.top = std::min(r.top, p.y);
            r.right = std::max(r.right, p.x);
            r.bottom = std::max(r.bottom, p.y);
        }
        WidenExtents(node->m_nX, node->m_nY, node->m_nZ);
    }
    return r;
}

int CZUV::GetNext(const ModelContext& model, int axis, int value) const
{
    // Returns the smallest displayed coordinate strictly above value, or INT_MAX when there is
    // none; x values 0, 500 and 1000 with value 500 give 1000. Any axis other than 0 or 1 reads z.
    int best = INT_MAX;
    for (int i = 0; i < m_nNode; ++i) {
        const CNode* node = model.PeekRecord<CNode>(i);
        if (!node || !node->IsDisplayed())
            continue;
        const int c = axis == 0 ? node->m_nX : axis == 1 ? node->m_nY : node->m_nZ;
        if (c > value && c < best)
            best = c;
    }
    return best;
}

int CZUV::GetNextX(const ModelContext& model, int value) const { return GetNext(model, 0, value); }
int CZUV::GetNextY(const ModelContext& model, int value) const { return GetNext(model, 1, value); }
int CZUV::GetNextZ(const ModelContext& model, int value) const { return GetNext(model, 2, value); }

CString CZUV::GetUnitLabel(int index) const
{
    return UnitSystem::Label(index);
}
