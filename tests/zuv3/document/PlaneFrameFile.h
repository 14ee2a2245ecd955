// A plane-frame document (*.zu2) of the program's data version laid out field
// by field as the file format describes it: three nodes and two members.
#pragma once

#include "tests/support/ByteFixture.h"

#include <cstdint>
#include <string>
#include <vector>

// The fields of a plane-frame document before its current display.
struct Zu2Fields {
    uint32_t version = 374;
    int32_t results = 0, gridKind = 1, currentSection = 0, basicLoads = 2;
    int32_t gridX = 250, gridZ = 300;
    int32_t reportLines = 60;
    double gravity = 9.8;
    int32_t calc[10] = {2, 0, 0, 0, 1, 0, 0, 1000, 500, 0};
    int32_t unit[10] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};

    void Append(ByteFixture& b) const
    {
        b.i32(static_cast<int32_t>(version)).i32(results).i32(gridKind).i32(currentSection).i32(basicLoads).i32(0);
        b.u8(0).i32(gridX).i32(gridZ);
        b.i32(1000).i32(1000).i32(1000).i32(1000);
        b.u16(2).u16(9).i32(reportLines).i32(0).i32(63).i32(0);
        b.f64(100.0).i32(1).f64(gravity).i32(3).i32(1).i32(0).i32(0).i32(2).i32(0).i32(96).i32(96);
        for (int i = 0; i < 10; ++i)
            b.i32(i == 0 ? 0 : -1);
        for (int i = 0; i < 10; ++i)
            b.i32(i == 0 ? 0 : 1);
        for (int i = 0; i < 10; ++i)
            b.i32(calc[i]).i32(unit[i]).i32(i);
        for (int k = 0; k < 11; ++k) {
            b.i32(-99).i32(0).i32(0).i32(0).i32(700);
            for (int x = 0; x < 8; ++x)
                b.u8(1);
            b.str(L"平面の書体").i32(0x123456);
        }
        for (int k = 0; k < 11; ++k)
            b.i32(9).i32(0).i32(1).i32(0xFF00);
        for (int r = 0; r < 10; ++r)
            b.i32(r).i32(0).i32(30).f64(0.0);
        for (int i = 0; i < 256; ++i)
            b.str((L"通" + std::to_wstring(i)).c_str());
        for (int i = 0; i < 256; ++i)
            b.str((std::to_wstring(i) + L"FL").c_str());
    }
};

// The plane layout of the current display.
inline void AppendPlaneDisplay(ByteFixture& b)
{
    b.str(L"全体").i32(0).i32(0).i32(100).i32(-1);
    for (int i = 0; i < 10; ++i)
        b.i32(0).i32(0).u8(i < 9 ? '2' : 0);
    for (int i = 0; i < 9; ++i)
        b.f64(0.0);
    for (int k = 0; k < 15; ++k)
        b.i32(60).i32(0);
    b.i32(0).i32(0).i32(0).i32(0);
}

// A node of a plane frame: number, x, z, restraint word, skew angle, X and
// Z frames, weights, floor height, state.
inline void AppendPlaneNode(ByteFixture& b, int32_t number, int32_t x, int32_t z, int32_t restraint, uint8_t frameX,
                     uint8_t frameZ)
{
    b.i32(number).i32(x).i32(z).i32(restraint).f64(0.0).u8(frameX).u8(frameZ);
    b.f64(0.0).f64(0.0).f64(0.0).i32(0).i32(1);
}

// A member of a plane frame on the section with the end codes of its two
// ends (0 rigid, 1 pin).
inline void AppendPlaneMember(ByteFixture& b, int32_t i, int32_t j, int32_t codeI, int32_t codeJ)
{
    b.i32(i).i32(j).i32(0).f64(0.0).i32(0);
    b.i32(codeI).i32(0).f64(0.0).f64(1.0);
    b.i32(codeJ).i32(0).f64(0.0).f64(1.0);
    b.i32(0).i32(0).f64(0.0).f64(1.0);
    for (int k = 0; k < 6; ++k)
        b.i32(0);
    b.i32(0).i32(0).i32(2000).i32(2000).i32(0).i32(-1);
    b.i32(0).i32(0).i32(0).i32(0).i32(0);
    for (int k = 0; k < 12; ++k)
        b.i32(0);
}

// The node and member tables of a plane frame of three nodes and two
// members: a column from the supported node 1 to node 2 and a beam pinned at
// node 3.
inline std::vector<uint8_t> ThreeNodeTables()
{
    ByteFixture b;
    b.u16(3).newClass("CNode", 2);
    AppendPlaneNode(b, 1, 0, 0, 0x7, 0, 0);
    b.u16(0x8001);
    AppendPlaneNode(b, 2, 0, 40000, 0x5, 0, 1);
    b.u16(0x8001);
    AppendPlaneNode(b, 3, 70000, 40000, 0, 1, 1);
    b.u16(2).newClass("CMemb", 3);
    AppendPlaneMember(b, 0, 1, 0, 0);
    b.u16(0x8005);
    AppendPlaneMember(b, 1, 2, 0, 1);
    return b.bytes();
}

// A plane-frame document with the node and member tables given (their
// counts in the header) and, when their counts are given (not negative), the
// material and section tables after them; the other tables empty. The
// header's end-force records per load case are forceRecords.
inline std::vector<uint8_t> PlaneFrame(const Zu2Fields& f, const std::vector<uint8_t>& tables = ThreeNodeTables(),
                                       int32_t nodes = 3, int32_t members = 2, int32_t materials = -1,
                                       int32_t sections = -1, int32_t forceRecords = 0)
{
    const bool withSections = materials >= 0 && sections >= 0;
    ByteFixture b;
    f.Append(b);
    AppendPlaneDisplay(b);
    b.str(L"平面架構").str(L"X1通り").str(L"2024/02/03").str(L"");
    const int32_t counts[18] = {nodes, members, withSections ? materials : 0, withSections ? sections : 0,
                                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, forceRecords, 0, 0, 0};
    for (int32_t c : counts)
        b.i32(c);
    b.i64(0);
    for (int i = 0; i < 9; ++i)
        b.f64(0.0);
    std::vector<uint8_t> bytes = b.bytes();
    bytes.insert(bytes.end(), tables.begin(), tables.end());
    ByteFixture rest;
    for (int k = withSections ? 2 : 0; k < 16; ++k) // materials .. lateral restraints
        rest.u16(0);
    bytes.insert(bytes.end(), rest.bytes().begin(), rest.bytes().end());
    return bytes;
}
