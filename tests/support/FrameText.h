// Text model files as both programs' text imports read them: a plane frame
// of a given size, 100 bays of 6 m and storeys of 3.5 m in the X-Z plane,
// with about the given number of members (201 a storey); a list of
// sections alone; and two nodes with a member of each of the given sections.
// The import tests, the growth tests and the benchmarks of both programs
// import them.
#pragma once

#include "framework/base/Cp932.h"

#include <cstdio>
#include <string>
#include <vector>

// Nodes "number,X,Z" (or "number,X,0,Z" with three coordinates) in cm, one
// section "G1", members "i,j,G1".
inline std::string PlaneFrameText(int members, bool threeCoordinates)
{
    constexpr int bays = 100;
    const int storeys = members / (2 * bays + 1);
    std::string text = "Node\r\n";
    char line[96];
    int number = 0;
    for (int z = 0; z <= storeys; ++z)
        for (int x = 0; x <= bays; ++x) {
            if (threeCoordinates)
                std::snprintf(line, sizeof line, "%d,%d,0,%d\r\n", ++number, x * 600, z * 350);
            else
                std::snprintf(line, sizeof line, "%d,%d,%d\r\n", ++number, x * 600, z * 350);
            text += line;
        }
    text += "Section\r\n1,G1\r\nMember\r\n";
    auto node = [](int x, int z) { return z * (bays + 1) + x + 1; };
    for (int z = 1; z <= storeys; ++z) {
        for (int x = 0; x <= bays; ++x)
            text += std::to_string(node(x, z - 1)) + "," + std::to_string(node(x, z)) + ",G1\r\n";
        for (int x = 0; x < bays; ++x)
            text += std::to_string(node(x, z)) + "," + std::to_string(node(x + 1, z)) + ",G1\r\n";
    }
    return text;
}

// A section block of the given number of lines "number,S<number>".
inline std::string SectionListText(int sections)
{
    std::string text = "Section\r\n";
    for (int k = 1; k <= sections; ++k)
        text += std::to_string(k) + ",S" + std::to_string(k) + "\r\n";
    return text;
}

// In CP932: two nodes 6 m apart on X (with three or two coordinates), a
// section line of each name, then a member between the two nodes naming
// each section, the last first.
inline std::string MemberPerSectionText(const std::vector<std::wstring>& names, bool threeCoordinates)
{
    std::wstring text = threeCoordinates ? L"Node\r\n1,0,0,0\r\n2,600,0,0\r\n" : L"Node\r\n1,0,0\r\n2,600,0\r\n";
    text += L"Section\r\n";
    for (size_t s = 0; s < names.size(); ++s)
        text += std::to_wstring(s + 1) + L"," + names[s] + L"\r\n";
    text += L"Member\r\n";
    for (size_t s = names.size(); s-- > 0;)
        text += L"1,2," + names[s] + L"\r\n";
    return cp932::FromWide(text);
}
