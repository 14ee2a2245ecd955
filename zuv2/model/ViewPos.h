// CViewPos: one set of display settings of the plane program's graphic view:
// name, origin and scale of the drawing, the output load case shown, one flag
// word per diagram group with the items shown in it, screen lengths, value
// minima, decimal places and the print rectangle. The document embeds one as
// its current display and keeps a list of registered views.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Geometry.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "zuv_common/records/PlaneLayouts.h"

#include <cstdint>

namespace zuv2 {

class ModelContext;

class CViewPos : public CObject {
    DECLARE_SERIAL(CViewPos)
public:
    static constexpr int kNameLength = 50;
    static constexpr int kGroupCount = 9;
    static constexpr int kLengthCount = 15;

    // Group words (index). Bit 0: the group is the one drawn.
    enum Group { FrameGroup = 0, LoadGroup, DispGroup, StressGroup, ReactionGroup, DesignGroup };
    // Lengths (index).
    enum Length {
        DispLength = 0,     // screen length of the largest displacement, 1/10 mm
        StressLength,       // screen length of the largest stress, 1/10 mm
        PointLoadScale,     // kN per cm of screen
        LineLoadScale,      // kN/m per cm
        ForcedDispScale,    // mm per cm
        SlabLoadLength,     // mm
        DimOffsetX,         // offset of the X dimension lines, 1/10 mm
        DimOffsetZ,         // offset of the Z dimension lines, 1/10 mm
        ReactionOffset,     // offset of the reaction diagram, 1/10 mm
        RotationFactor      // magnification of rotations in the displacement diagram
    };

    CViewPos();
    CViewPos(const CViewPos& other) : CObject() { *this = other; }
    CViewPos& operator=(const CViewPos& other) = default;
    bool operator==(const CViewPos& other) const;

    // Every field to its default: empty name, origin (-400, 850), scale 100,
    // no output load, every group word with all bits but the stress word's
    // 7, 11 and 12 and the design word's 0, the lengths, the digits
    // "322222222", no minima, an empty print rectangle.
    void SetDefaults();
    CString GetName() const { return m_strName; }
    // Stores the first 50 characters.
    void SetName(const CString& name) { m_strName = name.Left(kNameLength); }

    // Schema 3; an embedded view (no class tag) reads the layout of the
    // document's data version: 1 up to 200, 2 up to 357, else 3. The oldest
    // layout takes its switches and lengths from the model's current view.
    void Serialize(CArchive& ar) override;

    // Makes one drawing mode active (0, 10, 20, 31, 33, 35, 50, 60); other
    // modes change nothing.
    void SetDisplayMode(int mode);
    // The caption of a diagram: the item of the mode followed, for every
    // mode but 0, by the name of the output load case shown; another mode
    // gives the name alone.
    CString GetCaption(const ModelContext& model, int mode) const;

    bool IsGroupShown(int group) const { return (m_nGroup[group] & 1) != 0; }

    CString m_strName;
    int32_t m_nRendering = 0;
    CPoint m_ptOrigin;              // tenths of a millimetre on the paper
    int32_t m_nScale = 100;         // denominator of 1/n
    int32_t m_nOutputLoad = -1;     // output load case shown, -1 none
    // The first five: what stresses are shown for columns, beams, braces,
    // others and walls; the other five kept.
    int32_t m_nStressShown[10] = {};
    int32_t m_nGroup[kGroupCount] = {};
    int32_t m_nStressComponent = 2; // 0 N, 1 Q, 2 M
    int32_t m_nLength[kLengthCount] = {};
    CString m_strDigits;            // decimal places: displacements, stresses, reactions, then six "2"
    double m_dMinStress[3] = {};    // N, Q, M
    double m_dMinDisp[3] = {};      // dX, dZ, theta
    double m_dMinReact[3] = {};     // PX, PZ, MY
    CRect m_rcPrint;

private:
    void Load(CArchive& ar, unsigned schema, const ModelContext* model);
    void RepairAfterLoad(unsigned dataVersion);
    // Word k of the ten words: the nine group words, then the stress component.
    int32_t& Word(int k) { return k < kGroupCount ? m_nGroup[k] : m_nStressComponent; }
    int32_t Word(int k) const { return k < kGroupCount ? m_nGroup[k] : m_nStressComponent; }
    // The current layout's fields.
    PlaneViewFields ToFields() const;
    void FromFields(const PlaneViewFields& fields);
    uint8_t DigitByte(int k) const;
    void SetDigits(const uint8_t (&bytes)[kGroupCount + 1]);
};

} // namespace zuv2
