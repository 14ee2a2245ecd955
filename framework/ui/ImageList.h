// CImageList: small images of one size for the items of a control, each kept
// as its pixels. Pixels of the mask colour are transparent where the images
// are shown.
#pragma once

#include "framework/gdi/GdiObject.h"

#include <vector>

class CImageList {
public:
    // Images of cx by cy pixels with the given transparent colour.
    BOOL Create(int cx, int cy, COLORREF mask);
    // Adds the images of a strip: the bitmap is cut into cx wide pieces from
    // the left (a last piece narrower than cx is dropped). Returns the index
    // of the first image added, -1 when none was.
    int Add(const CBitmap& strip);
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    CSize GetImageSize() const { return CSize(m_cx, m_cy); }
    COLORREF GetMaskColor() const { return m_mask; }
    // The pixels of an image, rows from the top (cx * cy of them); null for
    // an index outside the list.
    const std::vector<COLORREF>* GetPixels(int index) const;
    // A pixel of an image; the mask colour outside the image or the list.
    COLORREF GetPixel(int index, int x, int y) const;
    // Grows with every change, so that a backend knows when to read again.
    unsigned GetVersion() const { return m_version; }

private:
    int m_cx = 0;
    int m_cy = 0;
    COLORREF m_mask = 0;
    std::vector<std::vector<COLORREF>> m_images;
    unsigned m_version = 0;
};
