// CViewPos: one complete set of display settings of the graphic view: view
// direction and scale, drawing origin, the active drawing mode and the
// switches and sizes of each mode, decimals and smallest values shown, the
// output load case drawn, the frame filter and the print range. The document
// embeds one as its current display and keeps a list of named ones, the
// registered views.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Geometry.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"

#include <cstdint>

class ModelContext;

class CViewPos : public CObject {
    DECLARE_SERIAL(CViewPos)
public:
    static constexpr int kNameLength = 50;        // name and frame filter fields
    static constexpr int kFrameFilterLength = 19; // frame filter kept after loading
    static constexpr int kGroupCount = 9;         // display groups 1..9
    static constexpr int kSettingCount = 15;

    // Display group words (index = group number - 1). Bit 0: the mode is active.
    enum Group { FrameGroup = 0, LoadGroup, DispGroup, StressGroup, ReactionGroup, DesignGroup };
    // Frame group bit 11: the axis symbol is shown.
    static constexpr int kAxisSymbolBit = 1 << 11;
    // Settings (index = setting number - 1).
    enum Setting {
        DispLength = 0, StressLength, PointLoadScale, LineLoadScale, ForcedDispScale, SlabLoadLength,
        DimOffsetX, DimOffsetY, DimOffsetZ, RotationFactor, ReactionOffsetZ
    };

    CViewPos();
    CViewPos(const CViewPos& other) : CObject() { *this = other; }
    CViewPos& operator=(const CViewPos& other) = default;
    bool operator==(const CViewPos& other) const;

    // Every field to its default (empty name, the whole model as frame filter).
    void SetDefaults();

    void Serialize(CArchive& ar) override;
    void ReadPlaneRecord(CArchive& ar);

    // Makes one drawing mode active: 0 frame, 10 loads, 20 displacements, 31
    // axial forces, 33 shear forces, 35 bending moments, 50 reactions, 60
    // design-check information; other codes change nothing.
    void SetDisplayMode(int code);
    // The caption of the drawing for a mode code (the model names the output
    // load case shown).
    CString GetCaption(const ModelContext& model, int code) const;

    CString GetName() const { return m_strName; }
    // The name and the frame filter, each cut to 50 characters.
    void SetName(const CString& name);
    void SetFrameFilter(const CString& filter);

    bool IsGroupActive(int group) const { return (m_nGroup[group] & 1) != 0; }

    CString m_strName;
    CString m_strFrame;
    int32_t m_nRendering = 0;
    CPoint m_ptOrigin;              // tenths of a millimetre on the drawing
    int32_t m_nScale = 100;         // denominator of 1/n
    int32_t m_nTilt = -15;          // degrees
    int32_t m_nInPlane = 0;         // degrees
    int32_t m_nPlan = -15;          // degrees
    int32_t m_nOutputLoad = -1;     // output load case drawn, -1 none
    int32_t m_nStressShown[5] = {}; // per member kind: column, beam, brace, other, wall
    int32_t m_nSpare[5] = {};
    int32_t m_nGroup[kGroupCount] = {};
    int32_t m_nStressComponent = 2; // 0 axial, 1 shear, 2 bending
    int32_t m_nSetting[kSettingCount] = {};
    CString m_strDecimals;           // "322222222"
    double m_dMinStress[6] = {};
    double m_dMinDisp[6] = {};
    double m_dMinReact[6] = {};
    CRect m_rcPrint;

private:
    void LoadSchema(CArchive& ar, unsigned schema);
    void FixAfterLoad(const CArchive& ar);
    // Item i of the ten-item blocks (shown stresses then spares; groups then
    // the stress component).
    int32_t& BlockItem(int i) { return i < 5 ? m_nStressShown[i] : m_nSpare[i - 5]; }
    int32_t& WordItem(int i) { return i < kGroupCount ? m_nGroup[i] : m_nStressComponent; }
    wchar_t DecimalsChar(int i) const { return i < m_strDecimals.GetLength() ? m_strDecimals[i] : L'\0'; }
    void SetDecimalsChars(const wchar_t* chars);
};
