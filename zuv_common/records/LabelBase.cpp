/*
 * Stores and loads a label's text and display block, and reads its alignment from the style bits.
 * Storing always writes the newest layout. Loading picks one of three layouts by the object
 * schema, then sets the face name, converts the rectangle through the model and, for old data
 * versions, sets setting 1. Copy assignment carries only the text and the block, so the default
 * font height chosen at construction stays with each object.
 */
#include "zuv_common/records/LabelBase.h"

#include "zuv_common/records/RecordArchive.h"

IMPLEMENT_DYNAMIC(CLabelBase, CElement)

CLabelBase::CLabelBase(int fontHeight, int32_t setting1) : m_nDefaultFontHeight(fontHeight)
{
    m_block.font = MakeDefaultFont(fontHeight);
    m_block.valueA = setting1;
}

CLabelBase& CLabelBase::operator=(const CLabelBase& other)
{
    if (this != &other) {
        m_strText = other.m_strText;
        m_block = other.m_block;
    }
    return *this;
}

int CLabelBase::GetHorizontalAlignment() const
{
    // The bits are checked in the order left, centre, right, so a style with both kCentre and
    // kRight set gives 1.
    if (m_block.style & kLeft)
        return 0;
    if (m_block.style & kCentre)
        return 1;
    if (m_block.style & kRight)
        return 2;
    return 0;
}

int CLabelBase::GetVerticalAlignment() const
{
    if (m_block.style & kTop)
        return 0;
    if (m_block.style & kMiddle)
        return 1;
    if (m_block.style & kBottom)
        return 2;
    return 0;
}

void CLabelBase::SerializeLabel(CArchive& ar, const LabelModel* model, unsigned dataVersion)
{
    LabelDisplayBlock& b = m_block;
    LOGFONT& f = b.font;
    if (ar.IsStoring()) {
        ar << m_strText;
        WriteRect(ar, b.rect);
        ar << b.style << b.printModes;
        ar << f.lfHeight << f.lfEscapement;
        ar << f.lfItalic << f.lfUnderline << f.lfStrikeOut << f.lfCharSet << f.lfPitchAndFamily;
        ar << f.GetFaceName();
        ar << static_cast<int32_t>(b.colour) << b.valueB << b.framePenStyle << b.valueA;
        ar.Write(b.valueC, sizeof b.valueC);
        return;
    }

    const unsigned schema = ar.GetObjectSchema();
    CString face;
    ar >> m_strText;
    b.rect = ReadRect(ar);
    // Schema 1 keeps frame and transparency as two int32 and reads font fields that are then
    // dropped. The colour, pen style, settings and valueC keep the values they already had.
    if (schema == 1) {
        int32_t frame, transparent, height, escapement;
        BYTE bytes[5];
        ar >> frame >> transparent >> height >> escapement;
        for (BYTE& x : bytes)
            ar >> x;
        ar >> face;
        b.style = (b.style & ~(kFrame | kTransparent)) | (frame ? kFrame : 0) | (transparent ? kTransparent : 0);
        b.printModes = 2147483647;
        // The stored face name still wins: it is set on this font after the branch.
        f = model ? model->GetDefaultLabelFont() : MakeDefaultFont(m_nDefaultFontHeight);
    } else {
        ar >> b.style >> b.printModes;
        ar >> f.lfHeight >> f.lfEscapement;
        ar >> f.lfItalic >> f.lfUnderline >> f.lfStrikeOut >> f.lfCharSet >> f.lfPitchAndFamily;
        ar >> face;
        // Schema 2 reads the font fields but replaces them with the default font. Only schema 3
        // and above read the colour, the settings and valueC.
        if (schema == 2) {
            f = model ? model->GetDefaultLabelFont() : MakeDefaultFont(m_nDefaultFontHeight);
        } else {
            int32_t colour;
            ar >> colour >> b.valueB >> b.framePenStyle >> b.valueA;
            b.colour = static_cast<COLORREF>(colour);
            ar.ReadExact(b.valueC, sizeof b.valueC);
            // A negative height is a screen height of an older version.
            if (f.lfHeight < 0)
                f.lfHeight = ScreenHeightToTenthsOfPoint(f.lfHeight);
        }
    }
    f.SetFaceName(face);
    if (model)
        model->ConvertFromRecordedResolution(b.rect);
    if (dataVersion <= 362)
        b.valueA = 5;
}
