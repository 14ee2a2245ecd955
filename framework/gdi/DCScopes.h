// Device-context state set for a scope and given back at its end: a selected
// drawing object, a stock object, the text colour, the text alignment, the
// background mode and colour, the raster operation. The device context has
// no SaveDC; drawing code selects back what it selected through these.
#pragma once

#include "framework/gdi/DC.h"

// Selects an object for a scope and selects the previous one again at its
// end. Declare the object before the guard, so that it outlives its
// selection.
template <class T>
class ScopedSelect {
public:
    ScopedSelect(CDC& dc, T* object) : m_dc(dc), m_old(dc.SelectObject(object)) {}
    ~ScopedSelect()
    {
        if (m_old)
            m_dc.SelectObject(m_old);
    }
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;

private:
    CDC& m_dc;
    T* m_old;
};

// A stock object (brush, pen) selected for a scope.
class ScopedStock {
public:
    ScopedStock(CDC& dc, int index) : m_dc(dc), m_old(dc.SelectStockObject(index)) {}
    ~ScopedStock()
    {
        if (m_old)
            m_dc.SelectObject(m_old);
    }
    ScopedStock(const ScopedStock&) = delete;
    ScopedStock& operator=(const ScopedStock&) = delete;

private:
    CDC& m_dc;
    CGdiObject* m_old;
};

// Text colour, background mode, text alignment or raster operation set for
// a scope.
class ScopedTextColour {
public:
    ScopedTextColour(CDC& dc, COLORREF c) : m_dc(dc), m_old(dc.SetTextColor(c)) {}
    ~ScopedTextColour() { m_dc.SetTextColor(m_old); }
    ScopedTextColour(const ScopedTextColour&) = delete;
    ScopedTextColour& operator=(const ScopedTextColour&) = delete;

private:
    CDC& m_dc;
    COLORREF m_old;
};

class ScopedTextAlign {
public:
    ScopedTextAlign(CDC& dc, UINT align) : m_dc(dc), m_old(dc.SetTextAlign(align)) {}
    ~ScopedTextAlign() { m_dc.SetTextAlign(m_old); }
    ScopedTextAlign(const ScopedTextAlign&) = delete;
    ScopedTextAlign& operator=(const ScopedTextAlign&) = delete;

private:
    CDC& m_dc;
    UINT m_old;
};

class ScopedBackground {
public:
    ScopedBackground(CDC& dc, int mode, COLORREF colour)
        : m_dc(dc), m_oldMode(dc.SetBkMode(mode)), m_oldColour(dc.SetBkColor(colour))
    {}
    ~ScopedBackground()
    {
        m_dc.SetBkColor(m_oldColour);
        m_dc.SetBkMode(m_oldMode);
    }
    ScopedBackground(const ScopedBackground&) = delete;
    ScopedBackground& operator=(const ScopedBackground&) = delete;

private:
    CDC& m_dc;
    int m_oldMode;
    COLORREF m_oldColour;
};

class ScopedRop2 {
public:
    ScopedRop2(CDC& dc, int mode) : m_dc(dc), m_old(dc.SetROP2(mode)) {}
    ~ScopedRop2() { m_dc.SetROP2(m_old); }
    ScopedRop2(const ScopedRop2&) = delete;
    ScopedRop2& operator=(const ScopedRop2&) = delete;

private:
    CDC& m_dc;
    int m_old;
};
