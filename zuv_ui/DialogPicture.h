// The pictures of the load, spring and support dialogs, drawn at run time:
// a child window over a frame of the dialog that paints through a drawing
// function, and the pictures themselves (the shape of each member-load type,
// the global axes with what acts along them, the temperature section).
#pragma once

#include "framework/ui/Wnd.h"

#include <functional>

class CDC;
class CDialog;

// What the axes picture shows along each global axis.
enum class AxesPicture { Forces, Displacements, Springs };
// The axes of the picture: the three global axes in space, or X and Z of the
// plane frame with the rotation about Y.
enum class AxesFrame { Space, Plane };

class CPictureArea : public CWnd {
public:
    using DrawFn = std::function<void(CDC& dc, const CRect& rect)>;

    // Created over the dialog's frame control, one unit inside it.
    BOOL CreateOver(CDialog& dialog, UINT frameId, DrawFn draw);
    // Created over the frame with the axes picture of the kind.
    BOOL CreateAxesOver(CDialog& dialog, UINT frameId, AxesPicture kind, AxesFrame frame = AxesFrame::Space);
    // Paints the picture into a device context of the area's size (also
    // what OnPaint does).
    void DrawInto(CDC& dc);
    void OnPaint(CDC* dc) override;

private:
    DrawFn m_draw;
};

// The load shape of a member-load type (0..9) in the rectangle: a member
// between two supports with the load drawn on it; nothing for another type.
void DrawMemberLoadShape(CDC& dc, const CRect& rect, int type);
// The global X, Y, Z axes (or the plane's X and Z) with arrows, rotation
// arcs or springs.
void DrawAxesPicture(CDC& dc, const CRect& rect, AxesPicture kind, AxesFrame frame = AxesFrame::Space);
// A member section with its depth D, width B and the faces TU, TB, TL.
void DrawTemperaturePicture(CDC& dc, const CRect& rect);
