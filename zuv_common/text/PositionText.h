// The position texts of members and nodes that the design sheets and lists
// print, for both programs: the element numbers, then the names of the frames
// (grid lines) the element lies on, one part per axis.
#pragma once

#include "framework/base/String.h"

#include <initializer_list>

// One axis of a member's position: the names of the frames of its two ends
// and whether the ends lie on different frames of that axis.
struct FrameSpan {
    const CString& first;
    const CString& second;
    bool differs;
};

// "i-j(A/B-C/...)": the two node numbers, then per axis the frame name, or
// both names joined by "-" where the ends lie on different frames.
CString MemberPositionText(int numberI, int numberJ, std::initializer_list<FrameSpan> spans);
// "word:n(A/B/...)": the word for a node, its number and its frame names.
CString NodePositionText(const CString& word, int number, std::initializer_list<CString> frames);
