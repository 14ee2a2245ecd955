#include "zuv3/model/ViewPos.h"

#include "framework/base/TextUtil.h"
#include "framework/base/Util.h"
#include "zuv3/model/ModelContext.h"
#include "zuv3/model/Element.h"
#include "zuv_common/records/DisplayMode.h"
#include "zuv_common/records/PlaneLayouts.h"
#include "zuv_common/records/RecordArchive.h"
#include "zuv3/resources/strings/ViewsIds.h"

IMPLEMENT_SERIAL(CViewPos, CObject, VERSIONABLE_SCHEMA | 2)

namespace {
constexpr int32_t kAllBits = -1;
const wchar_t kDefaultDecimals[] = L"322222222";
} // namespace

CViewPos::CViewPos()
{
    SetDefaults();
}

bool CViewPos::operator==(const CViewPos& o) const
{
    auto eq = [](const auto& a, const auto& b, int n) {
        for (int i = 0; i < n; ++i)
            if (!(a[i] == b[i]))
                return false;
        return true;
    };
    return m_strName == o.m_strName && m_strFrame == o.m_strFrame && m_nRendering == o.m_nRendering &&
           m_ptOrigin == o.m_ptOrigin && m_nScale == o.m_nScale && m_nTilt == o.m_nTilt &&
           m_nInPlane == o.m_nInPlane && m_nPlan == o.m_nPlan && m_nOutputLoad == o.m_nOutputLoad &&
           eq(m_nStressShown, o.m_nStressShown, 5) && eq(m_nSpare, o.m_nSpare, 5) &&
           eq(m_nGroup, o.m_nGroup, kGroupCount) && m_nStressComponent == o.m_nStressComponent &&
           eq(m_nSetting, o.m_nSetting, kSettingCount) && m_strDecimals == o.m_strDecimals &&
           eq(m_dMinStress, o.m_dMinStress, 6) && eq(m_dMinDisp, o.m_dMinDisp, 6) &&
           eq(m_dMinReact, o.m_dMinReact, 6) && m_rcPrint == o.m_rcPrint;
}

void CViewPos::SetDefaults()
{
    m_strName.Empty();
    m_strFrame = LoadResString(strid::kWholeModel);
    m_nRendering = 0;
    m_ptOrigin = CPoint(-400, 850);
    m_nScale = 100;
    m_nTilt = -15;
    m_nInPlane = 0;
    m_nPlan = -15;
    m_nOutputLoad = -1;
    for (int i = 0; i < 5; ++i)
        m_nStressShown[i] = m_nSpare[i] = 0;
    for (int32_t& g : m_nGroup)
        g = kAllBits;
    SetBitFlag(m_nGroup[StressGroup], 7, 0);
    SetBitFlag(m_nGroup[StressGroup], 11, 0);
    SetBitFlag(m_nGroup[ReactionGroup], 7, 0);
    SetBitFlag(m_nGroup[DesignGroup], 0, 0);
    m_nStressComponent = 2;
    static const int32_t kSettings[kSettingCount] = {50, 50, 10, 10, 10, 10, 135, 135, 135, 3, 65, 0, 0, 0, 0};
    for (int i = 0; i < kSettingCount; ++i)
        m_nSetting[i] = kSettings[i];
    m_strDecimals = kDefaultDecimals;
    for (int i = 0; i < 6; ++i)
        m_dMinStress[i] = m_dMinDisp[i] = m_dMinReact[i] = 0.0;
    m_rcPrint.SetRectEmpty();
}

void CViewPos::SetName(const CString& name)
{
    m_strName = name.Left(kNameLength);
}

void CViewPos::SetFrameFilter(const CString& filter)
{
    m_strFrame = filter.Left(kNameLength);
}

void CViewPos::SetDecimalsChars(const wchar_t* chars)
{
    m_strDecimals.Empty();
    for (int i = 0; i < 9 && chars[i]; ++i)
        m_strDecimals += chars[i];
}

// ---- file layouts ----

void CViewPos::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strName << m_strFrame;
        ar << static_cast<int32_t>(m_ptOrigin.x) << static_cast<int32_t>(m_ptOrigin.y);
        ar << m_nScale << m_nTilt << m_nInPlane << m_nPlan << m_nOutputLoad << m_nRendering;
        for (int i = 0; i < 10; ++i)
            ar << BlockItem(i) << WordItem(i) << static_cast<uint8_t>(i < 9 ? DecimalsChar(i) & 0xFF : 0);
        for (int i = 0; i < 6; ++i)
            ar << m_dMinStress[i] << m_dMinDisp[i] << m_dMinReact[i];
        for (int k = 0; k < kSettingCount; ++k)
            ar << m_nSetting[k] << int32_t(0);
        WriteRect(ar, m_rcPrint);
    } else {
        unsigned schema = ar.GetObjectSchema();
        if (IsPlaneFrameArchive(ar)) {
            ReadPlaneRecord(ar);
        } else {
            // The current display is serialized in place, without a schema:
            // the document's data version tells its layout.
            if (schema == static_cast<unsigned>(-1))
                schema = LoadedDataVersion(ar) > 357 ? 2 : 1;
            LoadSchema(ar, schema == 1 ? 1 : 2);
            FixAfterLoad(ar);
        }
    }
    if (m_nStressComponent < 0)
        m_nStressComponent = 2;
}

void CViewPos::LoadSchema(CArchive& ar, unsigned schema)
{
    int32_t x, y;
    ar >> m_strName >> m_strFrame;
    ar >> x >> y;
    m_ptOrigin = CPoint(x, y);
    ar >> m_nScale >> m_nTilt >> m_nInPlane >> m_nPlan >> m_nOutputLoad >> m_nRendering;
    wchar_t dec[11] = {};
    if (schema == 1) {
        for (int i = 0; i < 10; ++i) {
            uint8_t b;
            ar >> BlockItem(i) >> WordItem(i) >> m_nSetting[i] >> b;
            dec[i] = b;
        }
    } else {
        for (int i = 0; i < 10; ++i) {
            uint8_t b;
            ar >> BlockItem(i) >> WordItem(i) >> b;
            dec[i] = b;
        }
    }
    SetDecimalsChars(dec);
    for (int i = 0; i < 6; ++i)
        ar >> m_dMinStress[i] >> m_dMinDisp[i] >> m_dMinReact[i];
    if (schema != 1) {
        for (int k = 0; k < kSettingCount; ++k) {
            int32_t zero;
            ar >> m_nSetting[k] >> zero;
        }
    }
    m_rcPrint = ReadRect(ar);
}

void CViewPos::FixAfterLoad(const CArchive& ar)
{
    if (const ModelContext* model = ArchiveModel(ar))
        model->ConvertFromRecordedResolution(m_rcPrint);

    m_strFrame.Trim();
    if (!m_strFrame.IsEmpty() && m_strFrame[0] == L'Y')
        m_strFrame = L" " + m_strFrame;
    else if (!m_strFrame.IsEmpty() && m_strFrame[0] == L'Z')
        m_strFrame = L"  " + m_strFrame;
    m_strFrame = m_strFrame.Left(kFrameFilterLength);
    m_strName = m_strName.Left(kNameLength);

    const unsigned v = LoadedDataVersion(ar);
    int32_t* s = m_nSetting;
    if (v <= 214) {
        s[RotationFactor] = 0;
        s[DimOffsetX] = s[DimOffsetY] = s[DimOffsetZ] = 60;
    } else {
        if (s[DimOffsetX] < 30 || s[DimOffsetY] < 30 || s[DimOffsetZ] < 30)
            s[DimOffsetX] = s[DimOffsetY] = s[DimOffsetZ] = 60;
        if (s[RotationFactor] < 0)
            s[RotationFactor] = 0;
    }
    if (v <= 339)
        SetBitFlag(m_nGroup[StressGroup], 11, 0);
    if (v <= 357) {
        SetBitFlag(m_nGroup[ReactionGroup], 7, 0);
        s[ReactionOffsetZ] = 25;
    }
    if (v <= 362) {
        // Lengths were kept in screen pixels: to tenths of a millimetre.
        for (int k : {DimOffsetX, DimOffsetY, DimOffsetZ, ReactionOffsetZ})
            s[k] = MulDiv(s[k], 254, 96);
        m_ptOrigin.x = MulDiv(m_ptOrigin.x, 254, 96);
        m_ptOrigin.y = MulDiv(m_ptOrigin.y, 254, 96);
        m_nScale = MulDiv(m_nScale, 96, 254);
    }
}

void CViewPos::ReadPlaneRecord(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    PlaneViewFields f;
    f.Read(ar);
    m_ptOrigin = CPoint(f.origin[0], f.origin[1]);
    m_nScale = f.scale;
    m_nOutputLoad = f.outputLoad;
    // The choices are taken, the plane program's flag words are not.
    wchar_t dec[PlaneViewFields::kRows + 1] = {};
    for (int i = 0; i < PlaneViewFields::kRows; ++i) {
        BlockItem(i) = f.choice[i];
        dec[i] = f.digit[i];
    }
    SetDecimalsChars(dec);
    for (int i = 0; i < 3; ++i) {
        m_dMinStress[i] = f.minStress[i];
        m_dMinDisp[i] = f.minDisp[i];
        m_dMinReact[i] = f.minReact[i];
    }
    static_assert(kSettingCount == PlaneViewFields::kLengths);
    std::copy(std::begin(f.length), std::end(f.length), m_nSetting);
    m_rcPrint = f.print;
    m_nSetting[DimOffsetZ] = 135;
    m_strName = f.name.Left(kNameLength);
}

// ---- modes and captions ----

void CViewPos::SetDisplayMode(int code)
{
    ApplyDisplayMode(code, m_nGroup, m_nStressComponent);
}

CString CViewPos::GetCaption(const ModelContext& model, int code) const
{
    const CString load = model.GetOutputLoadName(m_nOutputLoad);
    const CString frame = L"[" + m_strFrame + L"]";
    int item;
    switch (code) {
    case 0: return LoadResItem(strid::kDrawingTitles, 0) + frame;
    case 10: item = 1; break;
    case 20: item = 2; break;
    case 31: item = 3; break;
    case 33: item = 4; break;
    case 35: item = 5; break;
    case 50: item = 6; break;
    default: return load;
    }
    return LoadResItem(strid::kDrawingTitles, item) + load + frame;
}
