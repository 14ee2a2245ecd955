/*
 * Parses a typed frame number into an axis and a number, and numbers frames by the rank of each
 * coordinate among the distinct values on its axis.
 */
#include "zuv_common/document/GroupFrameCommands.h"

#include <cwchar>

namespace groupframe {

std::optional<FrameNumberEntry> ReadFrameNumberEntry(CString typed, const wchar_t* letters)
{
    typed.MakeUpper();
    if (typed.IsEmpty() || !letters)
        return std::nullopt;
    // wcschr also matches the terminating null, and the next check refuses that case.
    const wchar_t* letter = std::wcschr(letters, typed[0]);
    if (!letter || *letter == L'\0')
        return std::nullopt;
    // wcstol takes the leading digits after the letter and accepts a sign, so "X-1" gives -1 and
    // the range check refuses it.
    const long number = std::wcstol(typed.GetString() + 1, nullptr, 10);
    if (number < 0 || number > 255)
        return std::nullopt;
    return FrameNumberEntry{static_cast<int>(letter - letters), static_cast<int>(number)};
}

std::vector<uint8_t> AutoFrameNumbers(const std::vector<int32_t>& coordinates)
{
    // The values are sorted and deduplicated. For example, {5, 2, 5, 9} gives levels {2, 5, 9} and
    // frames {2, 1, 2, 3}.
    std::vector<int32_t> levels(coordinates);
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    std::vector<uint8_t> frames;
    frames.reserve(coordinates.size());
    for (int32_t c : coordinates) {
        const auto at = std::lower_bound(levels.begin(), levels.end(), c);
        // The frame is the rank from 1, capped at 255 so that it fits the byte.
        frames.push_back(static_cast<uint8_t>(std::min<ptrdiff_t>(at - levels.begin() + 1, 255)));
    }
    return frames;
}

} // namespace groupframe
