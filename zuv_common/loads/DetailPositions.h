// The positions at which both programs' detailed member stresses are given:
// integers in hundredths of a centimetre from end i, kept ordered by absolute
// value without repeats; a negative value marks an equal-division point. A
// list built for a single check position may instead be appended to, in the
// caller's order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class DetailPositions {
public:
    // A distance in cm as a position (truncated).
    static int32_t ToPosition(double cm) { return static_cast<int32_t>(cm * 100); }

    void Clear() { m_Positions.clear(); }
    // Inserts before the first position of larger absolute value; nothing
    // when one of the same absolute value is listed.
    void Add(int32_t position);
    // Appends a distance (cm) without sorting or repeat removal.
    void Append(double cm) { m_Positions.push_back(ToPosition(cm)); }
    // The focus points (three distances from end i, then three from end j, in
    // hundredths of a cm; 0 for none) that lie strictly between the ends.
    void AddFocusPoints(const int32_t focus[6], double L);
    // The points where a member load of the type (memberload::Type) with the
    // parameters P (distances in cm) starts, stops or acts; a concentrated
    // load or moment adds its point and the point a hundredth further, so
    // that the jump shows between them.
    void AddLoadPoints(int type, const double P[6], double L);
    // The points k L / n for k = 1 .. n - 1, negative.
    void AddDivisions(int divisions, double L);

    int Count() const { return static_cast<int>(m_Positions.size()); }
    // With its sign; at() checks the index.
    int32_t At(int i) const { return m_Positions.at(static_cast<size_t>(i)); }
    // The distance from end i in cm.
    double DistanceAt(int i) const;
    const std::vector<int32_t>& Values() const { return m_Positions; }

private:
    std::vector<int32_t> m_Positions;
};
