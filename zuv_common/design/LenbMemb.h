// CLenbMemb: the lateral-bracing points of one member, or of the check group
// it stands for, along its axis: one list for bracing against displacement
// in the member's local y direction (list 0: the beam's list, the column's
// direction X) and one for its z direction (list 1), each point the distance
// from the i end (a group's start node) in hundredths of a cm, and the length
// they refer to. A list of n points divides the length into n + 1 segments,
// 0 to n.
#pragma once

#include "framework/base/Object.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CLenbMemb : public CObject {
public:
    CLenbMemb() = default;
    CLenbMemb(const CLenbMemb&) = default;
    CLenbMemb& operator=(const CLenbMemb&) = default;

    // List 0 for direction 0, list 1 for any other.
    int GetCount(int direction) const;
    // Segment k of the chosen list in cm: the whole length without points;
    // the first point for k = 0; the distance between points k - 1 and k;
    // the length less the last point for k = n; 0 beyond n and for a
    // negative k.
    double GetSegmentLength(int direction, int k) const;
    // Each list with two or more points: its first point, then every later
    // point that is neither 0 nor already kept, in ascending order.
    void RemoveDuplicates();
    void AddPoint(int direction, uint32_t point) { List(direction).push_back(point); }
    uint32_t GetPoint(int direction, int k) const { return List(direction).at(static_cast<size_t>(k)); }

    double m_length = 0.0; // cm
    std::vector<uint32_t> m_points[2];

private:
    std::vector<uint32_t>& List(int direction) { return m_points[direction == 0 ? 0 : 1]; }
    const std::vector<uint32_t>& List(int direction) const { return m_points[direction == 0 ? 0 : 1]; }
};
