// Text model files as both programs' text imports read them: a plane frame
// of a given size, 100 bays of 6 m and storeys of 3.5 m in the X-Z plane,
// with about the given number of members (201 a storey); and a list of
// sections alone. The growth tests and the benchmarks of both programs
// import them.
#pragma once

#include <cstdio>
#include <string>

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
