// The design text of a section: three fixed-width blocks (i end, centre, j
// end) and the concrete cover, read at fixed columns by the member checks.
#include "zuv_common/records/SectBase.h"

#include "zuv_common/records/Mate.h"

#include <algorithm>
#include <string>

namespace {
// Columns inside a block.
constexpr int kShapeColumn = 0;
// The columns follow the layout FormatDesignText writes. The shape takes 26 columns, then a space,
// the 5-digit number and a space, so the grade starts at 33. The 7-column grade and a space put
// the haunch at 41. The 6-column haunch and a space put the width at 48. The 5-column width and
// 'X' put the depth at 54, and the 5-column depth and a space put the concrete at 60.
constexpr int kGradeColumn = 33;
constexpr int kHaunchColumn = 41;
constexpr int kWidthColumn = 48;
constexpr int kDepthColumn = 54;
constexpr int kConcreteColumn = 60;
// The i end, the centre and the j end start at 0, 120 and 240. The four cover characters follow at
// 360.
constexpr int kBlockStart[3] = {0, CSectBase::kDesignBlockLength, 2 * CSectBase::kDesignBlockLength};

// A text left-aligned in exactly width columns.
CString Field(const CString& text, int width)
{
    // Cuts and pads to the exact width, so every block keeps its columns. For example, "SS400" at
    // width 7 becomes "SS400" with two spaces after it.
    CString s = text.Left(width);
    if (s.GetLength() < width)
        s += CString(L' ', width - s.GetLength());
    return s;
}

// The number in count characters from pos (0 when there is none).
double NumberAt(const CString& text, int pos, int count)
{
    // A position past the end of the text reads as 0. Mid may hand back fewer than count
    // characters near the end.
    return pos < text.GetLength() ? ToDouble(text.Mid(pos, count)) : 0.0;
}

// The bars of one block and their grades.
void SetBars(DesignTextBlock& b, const DesignTextBars& bars)
{
    // The bar grades are fixed here, whatever the material.
    b.bars1 = bars.bars1;
    b.bars2 = bars.bars2;
    b.barGrade = L"SD345";
    b.shear = bars.shear;
    b.shearGrade = L"SD295";
}

// A block without bars (the centre of a column).
void ClearBars(DesignTextBlock& b)
{
    // The bar texts are emptied, but SetBars still writes the two grade fields.
    SetBars(b, DesignTextBars{L"", L"", L""});
}

// A name starting with F gives 5.0, any other name 4.0. An empty name gives 4.0.
double CoverFor(const CString& sectionName)
{
    return !sectionName.IsEmpty() && sectionName[0] == L'F' ? 5.0 : 4.0;
}
} // namespace

CString CSectBase::FormatDesignText(const DesignTextBlock (&blocks)[3], double cover)
{
    CString s;
    for (const DesignTextBlock& b : blocks)
        s.AppendFormat(L"%s %5i %s %6.1f %5.0fX%5.0f %s %s %s %s %s %s ", Field(b.shape, 26), b.number,
                       Field(b.grade, 7), b.haunch, b.b, b.D, Field(b.concrete, 4), Field(b.bars1, 13),
                       Field(b.bars2, 13), Field(b.barGrade, 6), Field(b.shear, 12), Field(b.shearGrade, 6));
    s.AppendFormat(L"%4.1f", cover);
    // Each block fills 120 columns when its numbers fit their widths. Three blocks and the "%4.1f"
    // cover (4.0 gives " 4.0") make 364 characters. Left keeps the text at that length at most.
    return s.Left(kDesignTextLength);
}

CString CSectBase::BuildDesignText(const CMate* mate, const DesignTextDefaults& defaults) const
{
    if (!mate)
        return CString();
    DesignTextBlock blocks[3];
    double cover = 0.0;
    // The width is P2 and the depth P1. With the default dimensions {60000, 30000}, D = 600 mm and
    // b = 300 mm.
    const double b = DimensionMm(1), D = DimensionMm(0);
    const bool column = m_byMemberKind == kColumn;
    // Steel leaves the width, the depth and the concrete empty, so they print as 0 and blanks, and
    // the cover stays 0. So does every kind without its own case apart from the default outline.
    switch (mate->m_byMaterialKind) {
    case CMate::kSteel:
        for (DesignTextBlock& blk : blocks) {
            blk.shape = FormatDesignation();
            blk.number = m_nCatalogueNumber;
            blk.grade = mate->GetNameLeft(7);
        }
        break;
    case CMate::kRC: {
        cover = CoverFor(m_strName);
        for (DesignTextBlock& blk : blocks) {
            // A circular column writes width 0. RefreshDesignText keeps that 0 when it rewrites
            // the outline.
            blk.b = column && IsCircular() ? 0.0 : b;
            blk.D = D;
            blk.concrete = mate->GetNameLeft(4);
        }
        // Beams, braces and other members all take the beam table. Only columns choose between the
        // circular and the rectangular column bars.
        const DesignTextBars* bars = !column      ? defaults.rcBeam
                                     : IsCircular() ? defaults.rcCircularColumn
                                                    : defaults.rcColumn;
        for (int k = 0; k < 3; ++k)
            SetBars(blocks[k], bars[k]);
        break;
    }
    case CMate::kSRC:
        cover = defaults.srcCoverByName ? CoverFor(m_strName) : 4.0;
        for (DesignTextBlock& blk : blocks) {
            blk.shape = FormatDesignation();
            blk.number = m_nCatalogueNumber;
            blk.grade = mate->GetNameLeft(7);
            blk.b = b;
            blk.D = D;
            blk.concrete = mate->GetNameLeft(4);
            SetBars(blk, column ? defaults.srcColumn : defaults.srcBeam);
        }
        // A composite column keeps its bars at the two ends only.
        if (column)
            ClearBars(blocks[1]);
        break;
    // Any other material kind gets the outline and a concrete field, with no bars and a cover of
    // 0.
    default:
        for (DesignTextBlock& blk : blocks) {
            blk.b = b;
            blk.D = D;
            blk.concrete = mate->GetNameLeft(4);
        }
        break;
    }
    return FormatDesignText(blocks, cover);
}

// A steel build prints width and depth 0 as "    0", so its columns 54..56 are blank. A concrete
// build leaves the shape field blank. Each kind is recognised by the other's blank field. An empty
// or short text never matches, and for composite and other materials this is always false.
bool CSectBase::DesignTextMismatchesKind(const CMate& mate) const
{
    if (mate.m_byMaterialKind == CMate::kSteel)
        return m_strDesignText.Left(3) == L"   ";
    if (mate.m_byMaterialKind == CMate::kRC)
        return m_strDesignText.Mid(kDepthColumn, 3) == L"   ";
    return false;
}

// Works on the underlying string in place. It stops at the first block the text does not reach and
// clips the field at the end of the text. With a 130-character text and column 33, only block 0 is
// written, because 120 + 33 lies past the end.
void CSectBase::WriteDesignColumns(int column, const CString& field)
{
    std::wstring& s = m_strDesignText.str();
    for (int start : kBlockStart) {
        const size_t pos = static_cast<size_t>(start + column);
        if (pos >= s.size())
            break;
        const size_t n = std::min(static_cast<size_t>(field.GetLength()), s.size() - pos);
        s.replace(pos, n, field.str(), 0, n);
    }
}

// The mismatch test comes first, so a text of the wrong kind is rebuilt before its grades are
// rewritten. For steel, the material's trimmed name goes into the grade column and the concrete
// column is blanked. For reinforced concrete, the grade is blanked and the name's first 4
// characters fill the concrete column. Composite and other texts come back as stored.
CString CSectBase::GetDesignText(const CMate* mate, const DesignTextDefaults& defaults)
{
    if (!mate)
        return CString();
    if (DesignTextMismatchesKind(*mate))
        m_strDesignText = BuildDesignText(mate, defaults);
    if (!m_strDesignText.IsEmpty()) {
        CString name = mate->GetNameLeft(11);
        name.Trim();
        const CString grade = Field(name, 7);
        if (mate->m_byMaterialKind == CMate::kSteel) {
            WriteDesignColumns(kGradeColumn, grade);
            WriteDesignColumns(kConcreteColumn, CString(L' ', 4));
        } else if (mate->m_byMaterialKind == CMate::kRC) {
            WriteDesignColumns(kGradeColumn, CString(L' ', 7));
            WriteDesignColumns(kConcreteColumn, grade.Left(4));
        }
    } else {
        m_strDesignText = BuildDesignText(mate, defaults);
    }
    return m_strDesignText;
}

void CSectBase::RefreshDesignText(const CMate* mate, const DesignTextDefaults& defaults)
{
    if (!mate)
        return;
    // A text built for another material kind (the material changed) is
    // built anew: its fields would not hold what the checks of this kind
    // read.
    if (m_strDesignText.IsEmpty() || DesignTextMismatchesKind(*mate)) {
        GetDesignText(mate, defaults);
        return;
    }
    // For steel, the rewritten span covers columns 0..31: the 26-column designation, a space and
    // the 5-digit catalogue number.
    if (mate->m_byMaterialKind == CMate::kSteel) {
        WriteDesignColumns(kShapeColumn,
                           CString::Formatted(L"%s %5i", Field(FormatDesignation(), 26), m_nCatalogueNumber));
    } else if (mate->m_byMaterialKind == CMate::kRC) {
        // A circular column keeps the width 0 that marks it circular.
        const double b = m_byMemberKind == kColumn && IsCircular() ? 0.0 : DimensionMm(1);
        // For reinforced concrete, the span covers columns 48..58, the width, 'X' and the depth.
        // Composite and other texts are not touched here.
        WriteDesignColumns(kWidthColumn, CString::Formatted(L"%5.0fX%5.0f", b, DimensionMm(0)));
    }
}

void CSectBase::GetEndDepths(const CMate* mate, const DesignTextDefaults& defaults, double& i, double& j)
{
    // Only the depth query builds a missing text. GetEndWidths is const and reads what is stored.
    if (m_strDesignText.IsEmpty())
        GetDesignText(mate, defaults);
    GetEndExtents(mate, true, i, j);
}

void CSectBase::GetEndWidths(const CMate* mate, double& i, double& j) const
{
    GetEndExtents(mate, false, i, j);
}

void CSectBase::GetEndExtents(const CMate* mate, bool depth, double& i, double& j) const
{
    // Without a material, or whenever a read gives 0, an end takes the section's own depth or
    // width in cm.
    const double own = depth ? GetDepthY() : GetDepthZ();
    if (!mate) {
        i = j = own;
        return;
    }
    // A rotated section shows its designation's width as its depth.
    const bool designDepth = depth != IsRotated();
    double ends[2];
    for (int e = 0; e < 2; ++e) {
        // e = 0 reads block 0 (the i end) and e = 1 reads block 2 (the j end). The centre block is
        // never read.
        const int start = kBlockStart[e * 2];
        if (mate->m_byMaterialKind != CMate::kSteel) {
            // The text holds millimetres. "  600" at the depth column gives 60 cm.
            ends[e] = NumberAt(m_strDesignText, start + (depth ? kDepthColumn : kWidthColumn), 5) / 10.0;
        } else {
            double w = 0, d = 0;
            const CString block = start < m_strDesignText.GetLength() ? m_strDesignText.Mid(start, kDesignBlockLength)
                                                                      : CString();
            ends[e] = ParseDesignation(block, w, d) ? (designDepth ? d : w) / 10.0 : own;
        }
        if (ends[e] == 0)
            ends[e] = own;
    }
    i = ends[0];
    j = ends[1];
}

void CSectBase::GetHaunchLengths(double out[2]) const
{
    // The haunch is read as typed, in cm, from the i-end and j-end blocks.
    out[0] = NumberAt(m_strDesignText, kBlockStart[0] + kHaunchColumn, 6);
    out[1] = NumberAt(m_strDesignText, kBlockStart[2] + kHaunchColumn, 6);
}

void CSectBase::ConvertLoadedDesignText(const CMate* mate, unsigned dataVersion, const DesignTextDefaults& defaults)
{
    // From data version 220 on, only a text shorter than one block is rebuilt. Without a material
    // this leaves it empty.
    if (dataVersion >= 220) {
        // Without a material (or a model) there is nothing to build the text for.
        if (m_strDesignText.GetLength() < kDesignBlockLength)
            m_strDesignText = BuildDesignText(mate, defaults);
        return;
    }
    // An empty text, or one already 364 characters long, needs no widening.
    if (m_strDesignText.IsEmpty() || m_strDesignText.GetLength() == kDesignTextLength)
        return;
    // Older files counted a full-width character of the designation as two
    // columns: the designation field is widened by one space for each.
    for (int start : kBlockStart) {
        if (m_strDesignText.GetLength() < start + 26)
            break;
        int wide = 0;
        for (int k = start; k < start + 26; ++k)
            if (m_strDesignText[k] > L'z')
                ++wide;
        // The spaces go right after the designation's separator space, so the field plus separator
        // is 27 columns again. "Ｈ-300x150x6.5x9" has one character above 'z' and gets one space.
        if (wide > 0)
            m_strDesignText.Insert(start + 27 - wide, CString(L' ', wide));
    }
}
