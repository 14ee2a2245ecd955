// Heads of plane-frame documents laid out by hand, field by field, for any
// data version: the current layout and the oldest one.
#pragma once

#include "tests/support/ByteFixture.h"

#include <cstdint>
#include <string>
#include <vector>

// The values a hand-made head holds: what older layouts store differently
// is chosen so that every version rule shows.
struct OldHead {
    unsigned version = 374;
    int32_t fontHeight = 120;
    int32_t penWidth = 15;
    int32_t dpi[2] = {96, 96};
    int32_t checkLoads[10] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    int32_t listA7 = 0, listA8 = 0;
    int32_t printColumns = 3, printRows = 1;
    int32_t firstPage = 2;
    int32_t reportLines = 60;

    std::vector<uint8_t> Bytes() const
    {
        ByteFixture b;
        Append(b);
        return b.bytes();
    }

    void Append(ByteFixture& b) const
    {
        b.i32(static_cast<int32_t>(version)).i32(1).i32(5).i32(2).i32(3).i32(4);
        b.u8(1).i32(250).i32(300);
        b.i32(1000).i32(1100).i32(1200).i32(1300);
        b.u16(2).u16(8).i32(reportLines).i32(1).i32(0x12).i32(77);
        b.f64(100.0).i32(1).f64(9.8).i32(printColumns).i32(printRows).i32(0).i32(1).i32(firstPage).i32(1);
        b.i32(dpi[0]).i32(dpi[1]);
        for (int32_t x : checkLoads)
            b.i32(x);
        if (version >= 207)
            for (int i = 0; i < 10; ++i)
                b.i32(i + 100);
        for (int i = 0; i < 10; ++i)
            b.i32(i == 7 ? listA7 : i == 8 ? listA8 : i).i32(i + 1).i32(i * 10);
        for (int k = 0; k < 11; ++k) {
            b.i32(fontHeight);
            if (version > 350)
                b.i32(1).i32(2).i32(3).i32(700).u8(1).u8(0).u8(0).u8(128).u8(4).u8(5).u8(6).u8(7);
            else
                b.u8(1).u8(0).u8(0).u8(128);
            b.str(L"明朝").i32(0x00FF00 + k);
        }
        for (int k = 0; k < 11; ++k)
            b.i32(penWidth).i32(99).i32(k % 3).i32(0x0000FF);
        if (version >= 220)
            for (int r = 0; r < 10; ++r)
                b.i32(r).i32(r + 1).i32(r + 2).f64(r * 0.5);
        if (version >= 357) {
            for (int i = 0; i < 256; ++i)
                b.str((L"通り" + std::to_wstring(i)).c_str());
            for (int i = 0; i < 256; ++i)
                b.str((std::to_wstring(i) + L"FLOORNAME_LONG").c_str());
        }
    }
};

// The oldest layout, data version 202 and older: display values among the
// settings, short fonts in pixels, pens as they are.
inline void AppendLegacyHead(ByteFixture& b, int32_t reportLines)
{
    b.i32(150).i32(0).i32(30).i32(1).i32(2).i32(9);
    b.u8(2).i32(200).i32(400);
    b.i32(1).i32(2).i32(3).i32(4);
    b.i32(500).i32(600).i32(700).i32(800);
    b.u16(2).u16(8).i32(reportLines).i32(0).i32(0x3).i32(5);
    b.f64(100.0).i32(1).f64(9.8);
    for (int i = 0; i < 3; ++i)
        b.f64(i + 0.1).f64(i + 0.2).f64(i + 0.3);
    for (int i = 0; i < 10; ++i)
        b.i32(i + 1).i32(i == 7 || i == 8 ? 0 : 40 + i).i32(i + 1).i32(i == 3 ? -2 : i).i32(50 + i).u8(
            static_cast<uint8_t>('0' + i)).i32(-7);
    for (int k = 0; k < 11; ++k)
        b.i32(-16).u8(0).u8(1).u8(0).u8(128).str(L"ゴシック").i32(k);
    for (int k = 0; k < 11; ++k)
        b.i32(2).i32(5).i32(0).i32(0xFF);
}

inline std::vector<uint8_t> LegacyHead(int32_t reportLines)
{
    ByteFixture b;
    AppendLegacyHead(b, reportLines);
    return b.bytes();
}

