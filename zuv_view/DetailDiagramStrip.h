// The picture of the detailed stress windows of both programs: one band per
// diagram shown, stacked from the top of a rectangle, each with its title
// (the name, the largest value and where it lies), its axis and its curve
// through the section forces at the positions along the member with the
// value labels turned by 90 degrees. What the programs draw differently
// (the bands' spacing, the end node numbers, the title's "max=", a division
// point's effect on the labels) comes in as parameters.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "framework/gdi/GdiTypes.h"

#include <vector>

class CDC;

struct DetailDiagramBand {
    CString title;              // the diagram's name
    CString maxPrefix;          // written before the largest value in the title
    COLORREF colour = 0;        // the curve's pen
    std::vector<double> values; // at each position, display units
    double maximum = 0;         // the largest magnitude, for the title and whether a curve is drawn
    double maxPosition = 0;     // where it lies, cm
    double scale = 0;           // the magnitude drawn at the amplitude from the axis
    bool axial = false;         // labels followed by "C" (v >= 0) or "T"
    bool nodeNumbers = false;   // the end node numbers at the ends of this band's axis
};

struct DetailDiagramStrip {
    // How the bands share the height: ZUV3 keeps a quarter band above the
    // first axis (height / (n + 1/2) each), ZUV2 centres each axis in
    // height / n.
    enum class Spacing { QuarterAbove, Centred };
    DetailDiagramStrip() = default;
    // The font, the amplitude, the decimals and the title texts.
    DetailDiagramStrip(const LOGFONT& f, int a, wchar_t d, bool maximum, bool position)
        : font(f), amplitude(a), digit(d), showMaximum(maximum), showPosition(position)
    {}

    std::vector<DetailDiagramBand> bands; // the shown ones, top to bottom
    std::vector<int> positions;           // hundredths of a cm from end i; negative: division points
    double length = 0;                    // cm
    int nodeI = 0, nodeJ = 0;             // the numbers written
    LOGFONT font{};                       // tenths of a point; its height / 2 is the side margin
    int amplitude = 30;                   // device units from the axis to the scale's value
    wchar_t digit = L'2';                 // decimals of the values
    bool showMaximum = true, showPosition = true;
    Spacing spacing = Spacing::QuarterAbove;
    // A division point clears the previous label, so that the next label is
    // written even when it reads the same.
    bool divisionClearsLabel = false;
};

// Draws the strip into the rectangle; nothing when it has no band.
void DrawDetailDiagramStrip(CDC& dc, const DetailDiagramStrip& strip, const CRect& rect);
