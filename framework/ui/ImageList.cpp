#include "framework/ui/ImageList.h"

BOOL CImageList::Create(int cx, int cy, COLORREF mask)
{
    if (cx <= 0 || cy <= 0)
        return FALSE;
    m_cx = cx;
    m_cy = cy;
    m_mask = mask;
    m_images.clear();
    ++m_version;
    return TRUE;
}

int CImageList::Add(const CBitmap& strip)
{
    if (m_cx <= 0 || strip.GetHeight() <= 0)
        return -1;
    const int first = GetImageCount();
    for (int left = 0; left + m_cx <= strip.GetWidth(); left += m_cx) {
        std::vector<COLORREF> pixels(static_cast<size_t>(m_cx) * static_cast<size_t>(m_cy), m_mask);
        for (int y = 0; y < m_cy && y < strip.GetHeight(); ++y)
            for (int x = 0; x < m_cx; ++x)
                pixels[static_cast<size_t>(y * m_cx + x)] = strip.GetPixel(left + x, y);
        m_images.push_back(std::move(pixels));
    }
    if (GetImageCount() == first)
        return -1;
    ++m_version;
    return first;
}

const std::vector<COLORREF>* CImageList::GetPixels(int index) const
{
    if (index < 0 || index >= GetImageCount())
        return nullptr;
    return &m_images[static_cast<size_t>(index)];
}

COLORREF CImageList::GetPixel(int index, int x, int y) const
{
    const std::vector<COLORREF>* pixels = GetPixels(index);
    if (!pixels || x < 0 || y < 0 || x >= m_cx || y >= m_cy)
        return m_mask;
    return (*pixels)[static_cast<size_t>(y * m_cx + x)];
}
