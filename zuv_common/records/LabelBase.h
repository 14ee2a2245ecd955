// CLabelBase: what the text labels of both programs share: free text placed
// on the drawing of the graphic view, with a rectangle in screen device
// units, a font, a colour, frame and background options, alignment, and the
// drawing modes in which it is printed; its stored layouts with their
// repairs. Each program's CLabel gives its defaults and its class tag.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "zuv_common/records/Element.h"
#include "zuv_common/records/GdiRecords.h"

#include <cstdint>

// What a label read from a file asks of the model it is read into.
class LabelModel {
public:
    // The font of a new text label (height in tenths of a point).
    virtual LOGFONT GetDefaultLabelFont() const = 0;
    // A rectangle in screen units at the resolution recorded with the model,
    // converted to the current screen's.
    virtual void ConvertFromRecordedResolution(CRect& rect) const = 0;

protected:
    LabelModel() = default;
    LabelModel(const LabelModel&) = default;
    LabelModel& operator=(const LabelModel&) = default;
    ~LabelModel() = default;
};

// Everything of a label but its text: what the undo step of a label's
// appearance keeps.
struct LabelDisplayBlock {
    CRect rect;                         // screen device units at the document's recorded resolution
    int32_t style = 2147483647;         // bit 0 frame, bit 1 transparent, bits 3..5 and 6..8 alignment
    int32_t printModes = 2147483647;    // bits 0..4: printed with drawing modes 1..5
    int32_t framePenStyle = 0;
    int32_t valueA = 1;                 // setting 1
    int32_t valueB = 0;                 // setting 3
    LOGFONT font;                       // height in tenths of a point
    BYTE valueC[8] = {};
    COLORREF colour = 0;

    bool operator==(const LabelDisplayBlock&) const = default;
};

class CLabelBase : public CElement {
    DECLARE_DYNAMIC(CLabelBase)
public:
    // Style bits.
    enum : int32_t {
        kFrame = 1 << 0, kTransparent = 1 << 1,
        kLeft = 1 << 3, kCentre = 1 << 4, kRight = 1 << 5,
        kTop = 1 << 6, kMiddle = 1 << 7, kBottom = 1 << 8
    };

    CString GetText() const { return m_strText; }
    void SetText(const CString& text) { m_strText = text; }

    // Horizontal alignment 0 left, 1 centre, 2 right (the first set bit of
    // 3..5 wins, none is left); vertical 0 top, 1 middle, 2 bottom (bits 6..8,
    // none is top).
    int GetHorizontalAlignment() const;
    int GetVerticalAlignment() const;

    CString m_strText; // lines separated by "\r\n"
    LabelDisplayBlock m_block;
    bool m_bFit = false; // fit the rectangle to the text at the next drawing

protected:
    // A label with the default font of that height (tenths of a point) and
    // setting 1.
    CLabelBase(int fontHeight, int32_t setting1);
    CLabelBase(const CLabelBase& other) : CElement(other), m_nDefaultFontHeight(other.m_nDefaultFontHeight)
    {
        *this = other;
    }
    // Copies the text and the display block; not the selection flags or the
    // fit request.
    CLabelBase& operator=(const CLabelBase& other);

    // The stored layout (schema 3) and the older ones: schema 1 and 2 take
    // the model's label font (the default font of fontHeight without a
    // model); a negative font height is a screen height of an older
    // version; the rectangle is converted from the resolution recorded with
    // the model; files of data version 362 or older get setting 1 = 5.
    void SerializeLabel(CArchive& ar, const LabelModel* model, unsigned dataVersion);

private:
    int m_nDefaultFontHeight; // of the font a label of an old layout gets without a model
};
