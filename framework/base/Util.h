// Small numeric helpers shared by all records.
#pragma once

#include <cstdint>

// Rounds to the nearest integer, halves away from zero: x + 0.5 truncated when
// x > 0, else x - 0.5 truncated. Values outside the int32 range saturate.
int32_t RoundToInt(double x);

// Sets (on != 0) or clears bit 0..31 of a flag word.
void SetBitFlag(uint32_t& word, int bit, int on);
inline void SetBitFlag(int32_t& word, int bit, int on)
{
    uint32_t w = static_cast<uint32_t>(word);
    SetBitFlag(w, bit, on);
    word = static_cast<int32_t>(w);
}
