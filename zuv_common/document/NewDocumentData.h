// What a new document of either program holds beyond its empty tables (the
// frame names, the default design conditions, the header's default texts),
// and whether a document holds anything more: what emptying it as a new
// document would lose.
#pragma once

#include "framework/base/String.h"
#include "zuv_common/design/DefaultSettings.h"
#include "zuv_common/document/RecordTable.h"

#include <cstddef>
#include <type_traits>

namespace newdoc {

// A new document's name of a frame: the axis letter and the frame's index
// ("X0", "X1", ...).
inline CString FrameName(const wchar_t* letter, size_t index)
{
    return CString::Formatted(L"%s%i", letter, static_cast<int>(index));
}

// Gives every frame of every axis its new document's name.
template <size_t Axes, size_t Frames>
void NameFrames(CString (&names)[Axes][Frames], const wchar_t* const (&letters)[Axes])
{
    for (size_t a = 0; a < Axes; ++a)
        for (size_t i = 0; i < Frames; ++i)
            names[a][i] = FrameName(letters[a], i);
}

// Whether the document holds anything entered that emptying it as a new
// document would lose: a record of any of its counted tables (Kinds), a
// text label, a registered viewpoint, design conditions other than the
// default ones, a data title other than a new document's (the texts that
// headerTexts(header) gives of the document's header against a new header,
// and the structure kind) or a frame name other than a new document's (the
// axis letters Doc::kFrameLetters). The date is not counted: a new document
// takes the day it is made, so an untouched one would differ from the next
// day on.
template <class Kinds, class Doc, class HeaderTexts>
bool HoldsEnteredData(Doc& doc, HeaderTexts headerTexts)
{
    bool records = false;
    ForEachRecordKind(Kinds{}, [&]<class T>() { records = records || doc.template GetRecordCount<T>() > 0; });
    if (records || doc.m_LabelArray.GetSize() > 0 || doc.m_ViewPosArray.GetSize() > 0 ||
        !HoldsDefaultSettings(doc.m_SettingList))
        return true;
    const std::remove_cvref_t<decltype(doc.m_ZUV)> newHeader;
    if (headerTexts(doc.m_ZUV) != headerTexts(newHeader) || doc.m_byStructKind != 0)
        return true;
    constexpr size_t axes = std::extent_v<decltype(doc.m_FrameNames), 0>;
    constexpr size_t frames = std::extent_v<decltype(doc.m_FrameNames), 1>;
    for (size_t a = 0; a < axes; ++a)
        for (size_t i = 0; i < frames; ++i)
            if (doc.m_FrameNames[a][i] != FrameName(Doc::kFrameLetters[a], i))
                return true;
    return false;
}

} // namespace newdoc
