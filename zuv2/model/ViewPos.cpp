/*
 * Reads and writes one set of view display settings and brings the settings of older documents up
 * to the current layout and units. Storing always writes the current layout through ToFields.
 * Loading picks a schema, reads through Load and then lets RepairAfterLoad adjust the values by
 * the document's data version. The constructor runs SetDefaults, so any field an older layout does
 * not carry keeps the value it had before loading, which is the default for a newly constructed
 * view. SetDisplayMode and GetCaption work on the group words and the output load case that
 * loading fills.
 */
#include "zuv2/model/ViewPos.h"

#include "framework/base/TextUtil.h"
#include "framework/base/Util.h"
#include "zuv2/model/ModelContext.h"
#include "zuv2/model/RecordArchive.h"
#include "zuv_common/records/DisplayMode.h"
#include "zuv_common/records/RecordArchive.h"
#include "zuv2/resources/strings/ViewsIds.h"

#include <algorithm>
#include <cstring>

namespace zuv2 {

// The versionable schema makes Serialize read the stored schema number itself through
// GetObjectSchema instead of rejecting an older one.
IMPLEMENT_SERIAL(CViewPos, CObject, VERSIONABLE_SCHEMA | 3)

namespace {
// Ten: the nine group words plus the stress component, as Word numbers them; also the number of
// digit bytes and of entries in each interleaved record of the older layouts.
constexpr int kWordCount = CViewPos::kGroupCount + 1;
// The value GetObjectSchema gives when the view was read without its own class information.
constexpr unsigned kEmbedded = static_cast<unsigned>(-1);

// MulDiv rounds to the nearest integer: 96 gives 254, 60 gives 158.75 and so 159.
int32_t Convert96(int32_t v)
{
    return MulDiv(v, 254, 96);
}
} // namespace

CViewPos::CViewPos()
{
    SetDefaults();
}

// Field by field, the rendering value and all fifteen lengths included; the digit strings compare
// as text.
bool CViewPos::operator==(const CViewPos& o) const
{
    return m_strName == o.m_strName && m_nRendering == o.m_nRendering && m_ptOrigin == o.m_ptOrigin &&
           m_nScale == o.m_nScale && m_nOutputLoad == o.m_nOutputLoad &&
           std::equal(std::begin(m_nStressShown), std::end(m_nStressShown), o.m_nStressShown) &&
           std::equal(std::begin(m_nGroup), std::end(m_nGroup), o.m_nGroup) &&
           m_nStressComponent == o.m_nStressComponent &&
           std::equal(std::begin(m_nLength), std::end(m_nLength), o.m_nLength) && m_strDigits == o.m_strDigits &&
           std::equal(std::begin(m_dMinStress), std::end(m_dMinStress), o.m_dMinStress) &&
           std::equal(std::begin(m_dMinDisp), std::end(m_dMinDisp), o.m_dMinDisp) &&
           std::equal(std::begin(m_dMinReact), std::end(m_dMinReact), o.m_dMinReact) && m_rcPrint == o.m_rcPrint;
}

void CViewPos::SetDefaults()
{
    m_strName.Empty();
    m_nRendering = 0;
    m_ptOrigin = CPoint(-400, 850);
    m_nScale = 100;
    m_nOutputLoad = -1;
    std::fill(std::begin(m_nStressShown), std::end(m_nStressShown), 0);
    // -1 sets every bit of each group word; the stress word then loses bits 7, 11 and 12, and the
    // design word gets -2.
    std::fill(std::begin(m_nGroup), std::end(m_nGroup), -1);
    for (int bit : {7, 11, 12})
        SetBitFlag(m_nGroup[StressGroup], bit, 0);
    m_nGroup[DesignGroup] = -2;
    m_nStressComponent = 2;
    // Only the first ten lengths have defaults other than zero; the last five start at zero.
    const int32_t lengths[kLengthCount] = {50, 50, 10, 10, 10, 10, 200, 200, 50, 3, 0, 0, 0, 0, 0};
    std::copy(std::begin(lengths), std::end(lengths), m_nLength);
    m_strDigits = L"322222222";
    for (int k = 0; k < 3; ++k)
        m_dMinStress[k] = m_dMinDisp[k] = m_dMinReact[k] = 0;
    m_rcPrint.SetRectEmpty();
}

// Past the end of the digit string this gives 0, so the stored bytes end at the first missing
// digit.
uint8_t CViewPos::DigitByte(int k) const
{
    return k < m_strDigits.GetLength() ? static_cast<uint8_t>(m_strDigits[k]) : 0;
}

// Each byte becomes one character of the same value. Reading stops at the first zero byte, so
// bytes after a zero are dropped, and ten non-zero bytes give ten characters.
void CViewPos::SetDigits(const uint8_t (&bytes)[kWordCount])
{
    m_strDigits.Empty();
    for (uint8_t b : bytes) {
        if (b == 0)
            break;
        m_strDigits += static_cast<wchar_t>(b);
    }
}

void CViewPos::Serialize(CArchive& ar)
{
    // Storing always uses the current layout, whatever schema the view was read with.
    if (ar.IsStoring()) {
        ToFields().Write(ar);
        return;
    }
    const unsigned version = LoadedDataVersion(ar);
    unsigned schema = ar.GetObjectSchema();
    // An embedded view takes its layout from the data version: for example, version 300 lies above
    // 200 and at most 357, so schema 2.
    if (schema == kEmbedded)
        schema = version <= 200 ? 1 : version <= 357 ? 2 : 3;
    else if (schema < 1 || schema > 3)
        ar.ThrowException(CArchiveException::badSchema);
    // The repair needs the data version even for schema 3, because the unit conversion depends on
    // the version and not on the schema.
    Load(ar, schema, ArchiveModel(ar));
    RepairAfterLoad(version);
}

void CViewPos::Load(CArchive& ar, unsigned schema, const ModelContext* model)
{
    if (schema == 3) {
        PlaneViewFields f;
        f.Read(ar);
        FromFields(f);
        return;
    }
    // Schemas 1 and 2 share the name, the origin and the scale at their start.
    int32_t x, y;
    ar >> m_strName >> x >> y;
    m_ptOrigin = CPoint(x, y);
    ar >> m_nScale;
    // Zeroed, so schema 1, which reads no digits, leaves the digit string as it was.
    uint8_t digits[kWordCount] = {};
    // Schema 1 carries nothing more: the output load case is reset, and the switches and the first
    // ten lengths come from the model's current view when a model is at hand.
    if (schema == 1) {
        m_nOutputLoad = -1;
        if (model) {
            const CViewPos& current = model->GetCurrentView();
            std::copy(std::begin(current.m_nStressShown), std::end(current.m_nStressShown), m_nStressShown);
            std::copy(std::begin(current.m_nGroup), std::end(current.m_nGroup), m_nGroup);
            m_nStressComponent = current.m_nStressComponent;
            std::copy(current.m_nLength, current.m_nLength + 10, m_nLength);
        }
        m_nLength[RotationFactor] = std::max(m_nLength[RotationFactor], 0);
        return;
    }
    ar >> m_nOutputLoad;
    // Schema 2 stores the ten words as interleaved records (shown stress, word, length, digit
    // byte), so only the first ten lengths are read and the last five keep their values.
    for (int k = 0; k < kWordCount; ++k)
        ar >> m_nStressShown[k] >> Word(k) >> m_nLength[k] >> digits[k];
    SetDigits(digits);
    for (int k = 0; k < 3; ++k)
        ar >> m_dMinStress[k] >> m_dMinDisp[k] >> m_dMinReact[k];
    m_rcPrint = ReadRect(ar);
}

PlaneViewFields CViewPos::ToFields() const
{
    PlaneViewFields f;
    f.name = m_strName;
    f.origin[0] = m_ptOrigin.x;
    f.origin[1] = m_ptOrigin.y;
    f.scale = m_nScale;
    f.outputLoad = m_nOutputLoad;
    for (int k = 0; k < kWordCount; ++k) {
        f.choice[k] = m_nStressShown[k];
        f.word[k] = Word(k);
        // A digit string shorter than ten characters is padded with zero bytes.
        f.digit[k] = DigitByte(k);
    }
    for (int k = 0; k < 3; ++k) {
        f.minStress[k] = m_dMinStress[k];
        f.minDisp[k] = m_dMinDisp[k];
        f.minReact[k] = m_dMinReact[k];
    }
    std::copy(std::begin(m_nLength), std::end(m_nLength), f.length);
    f.print = m_rcPrint;
    return f;
}

void CViewPos::FromFields(const PlaneViewFields& f)
{
    m_strName = f.name;
    m_ptOrigin = CPoint(f.origin[0], f.origin[1]);
    m_nScale = f.scale;
    m_nOutputLoad = f.outputLoad;
    for (int k = 0; k < kWordCount; ++k) {
        m_nStressShown[k] = f.choice[k];
        Word(k) = f.word[k];
    }
    SetDigits(f.digit);
    for (int k = 0; k < 3; ++k) {
        m_dMinStress[k] = f.minStress[k];
        m_dMinDisp[k] = f.minDisp[k];
        m_dMinReact[k] = f.minReact[k];
    }
    std::copy(std::begin(f.length), std::end(f.length), m_nLength);
    m_rcPrint = f.print;
}

void CViewPos::RepairAfterLoad(unsigned v)
{
    // Repairs run in this order on purpose. For a version up to 214 the offsets set here to 60 and
    // 25 are converted further down to 159 and 66.
    if (v <= 214) {
        SetBitFlag(m_nGroup[StressGroup], 11, 0);
        SetBitFlag(m_nGroup[StressGroup], 12, 0);
        SetBitFlag(m_nGroup[StressGroup], 13, 1);
        SetBitFlag(m_nGroup[ReactionGroup], 7, 0);
        m_nLength[DimOffsetX] = m_nLength[DimOffsetZ] = 60;
        m_nLength[ReactionOffset] = 25;
        m_nLength[RotationFactor] = 0;
    }
    if (m_nLength[RotationFactor] < 0)
        m_nLength[RotationFactor] = 0;
    // This runs for any version. A zero reaction offset becomes 50, and for a version up to 362
    // that is then converted to 132.
    if (m_nLength[ReactionOffset] == 0)
        m_nLength[ReactionOffset] = 50;
    if (v <= 258)
        std::fill(m_nLength + 10, m_nLength + kLengthCount, 0);
    if (v <= 362) {
        // Lengths on the screen at 96 dots per inch become tenths of a
        // millimetre on the paper.
        for (int k : {DimOffsetX, DimOffsetZ, ReactionOffset})
            m_nLength[k] = Convert96(m_nLength[k]);
        m_ptOrigin = CPoint(Convert96(m_ptOrigin.x), Convert96(m_ptOrigin.y));
        // The scale goes the other way: 100 becomes 38.
        m_nScale = MulDiv(m_nScale, 96, 254);
    }
    // Trims the name to 50 characters even when the stored name was longer.
    m_strName = m_strName.Left(kNameLength);
}

void CViewPos::SetDisplayMode(int mode)
{
    ApplyDisplayMode(mode, m_nGroup, m_nStressComponent);
}

CString CViewPos::GetCaption(const ModelContext& model, int mode) const
{
    // The position of the mode in this table selects the resource item: mode 31 gives item 3. Mode
    // 60 and any other mode not listed leave the title empty.
    static const int kModes[] = {0, 10, 20, 31, 33, 35, 50};
    const int* found = std::find(std::begin(kModes), std::end(kModes), mode);
    CString caption;
    if (found != std::end(kModes))
        caption = LoadResItem(strid::kDrawingTitles, static_cast<int>(found - std::begin(kModes)));
    // Mode 0 gives the title alone; any other mode appends the load case name, so a mode missing
    // from the table gives that name alone.
    if (mode != 0)
        caption += model.GetOutputLoadName(m_nOutputLoad);
    return caption;
}

} // namespace zuv2
