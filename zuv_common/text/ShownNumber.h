// The number a text shows for an index a record holds (a node, a member, a
// section, a group ... counted from 0): one more, in 64 bits, so that any
// value read from a file shows as it is meant (2147483647 as 2147483648)
// in messages, grid cells and reports alike.
#pragma once

constexpr long long ShownNumber(long long index)
{
    return index + 1;
}
