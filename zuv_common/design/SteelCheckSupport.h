// What the steel column, beam and brace checks of both programs share beyond
// the allowables: the reading of a design-text block's section into the
// properties with the reason when nothing could be read, the warning texts
// of the sheets, the per-floor factors of seismic rows, the unbraced lengths
// from the bracing points and the design conditions of a member with their
// fallback.
#pragma once

#include "framework/base/Exception.h"
#include "framework/base/String.h"
#include "zuv_common/design/LenbMemb.h"
#include "zuv_common/design/SteelCatalogue.h"
#include "zuv_common/design/SteelSection.h"

#include <cmath>
#include <cstdint>
#include <string_view>

// Warnings of the sheets, each ending in "\n\r".
namespace steelwarn {
inline constexpr const wchar_t* kRankSkipped = L"幅厚比の検討は省略します。\n\r";
inline constexpr const wchar_t* kColumnRankExceeded = L"幅厚比が規定値を超えてます。\n\r";
inline constexpr const wchar_t* kRankExceeded = L"幅厚比が規定値を超えている。\n\r";
inline constexpr const wchar_t* kBraceRankExceeded = L"幅厚比が規定値を超えています。\n\r";
inline constexpr const wchar_t* kSlenderness = L"圧縮材の細長比が200以上です。\n\r";
inline constexpr const wchar_t* kDeflection = L"はりのたわみが制限値(L/250)を超えています。\n\r";
// Appended without a line break when a position fails.
inline constexpr const wchar_t* kRatioExceeded = L"検定値が1.0を超えています。";
} // namespace steelwarn

// One design-text block as a check reads it: the parsed text, its shape
// number, whether it asks for the weak axis ("弱軸") and the properties.
struct SteelCheckSection {
    SteelSectionText text;
    int shape = kSteelOther;
    bool weakAxis = false;
    SteelSectionProps props;
    bool read = false;
};

// The designation as the sheet shows it: the block's first 25 characters
// without the blanks at both ends.
CString SteelBlockDesignation(const CString& block);
// The grade in characters 33 to 39 without blanks.
CString SteelBlockGrade(const CString& block);

// Adds text to the warnings unless they already hold it.
void AddWarning(CString& warnings, const CString& text);

// Parses a block and reads its properties with read (a call of
// ReadSteelTableStatus or ReadSteelTableBeamStatus on the parsed text and
// the props), never throwing: when nothing was filled the warnings say why
// (the catalogue file that is missing, the row that is not there or does
// not match, a shape the formulas cannot compute) and false is returned.
template <class Read>
bool ReadSteelCheckSection(const CString& block, SteelCheckSection& s, CString& warnings, Read&& read)
{
    ParseSteelSection(block, s.text);
    s.shape = GetShapeNo(s.text.designation.code);
    s.weakAxis = block.Find(L"弱軸") >= 0;
    s.props = SteelSectionProps{};
    const CString name = SteelBlockDesignation(block);
    SteelTableStatus status = SteelTableStatus::NotComputed;
    try {
        status = read(s);
    } catch (const CFileException& e) {
        AddWarning(warnings, CString::Formatted(L"鋼材表%sが読めません。\n\r", e.m_strFileName));
        s.props = SteelSectionProps{};
        return s.read = false;
    }
    switch (status) {
    case SteelTableStatus::Filled: return s.read = true;
    case SteelTableStatus::NoRow:
        AddWarning(warnings, CString::Formatted(L"鋼材表に%s(%i)の行がありません。\n\r", name, s.text.catalogueNumber));
        break;
    case SteelTableStatus::RowMismatch:
        AddWarning(warnings, CString::Formatted(L"鋼材表の行(%i)が%sと一致しません。\n\r", s.text.catalogueNumber, name));
        break;
    case SteelTableStatus::NotComputed:
        AddWarning(warnings, CString::Formatted(L"%sの断面性能が求められません。\n\r", name));
        break;
    }
    s.props = SteelSectionProps{};
    return s.read = false;
}

// The warning of a grade whose design strength F is not known.
CString UnknownGradeWarning(const CString& grade);
// The warning of values that are no finite numbers (zero section properties).
inline constexpr const wchar_t* kNotFiniteWarning = L"数値にならない値があります。\n\r";

// The seismic factor of a column or brace row: the output load case's
// per-floor factor of the higher end's floor s (slot s - 1); 1 on floor 0
// or without a case.
double FloorFactor(const int16_t* storyFactors, int floorI, int floorJ);
// The share factor of a beam row: per end floor s, F[1] for s = 1, else the
// mean of F[s] and F[s - 1] (1.0 below slot 0); the larger of the two ends.
// 1 without a case.
double BeamShareFactor(const int16_t* storyFactors, int floorI, int floorJ);

// Unbraced lengths of a column: X at the i and j end from list 0, Y from
// list 1 (the first point, and the last segment), the length itself where a
// list is empty.
void ColumnUnbracedLengths(const CLenbMemb& bracing, double length, double lb[4]);
// Unbraced lengths of a beam at its seven positions (x: the distances from
// the i end of positions 1 to 5), from list 0: the segment that holds each
// position, the longer of the two at a bracing point; the length itself
// without points.
void BeamUnbracedLengths(const CLenbMemb& bracing, double length, const double x[5], double lb[7]);
// The unbraced length at x cm from the i end by the list of direction: the
// segment that holds x, the longer of the two that meet at a bracing point
// on x (the later one when both are equal); the length itself without
// points.
double UnbracedLengthAt(const CLenbMemb& bracing, int direction, double x, double length);
// Unbraced lengths of a general member at its i end, centre and j end, for
// bracing in its y direction (list 0, lb[0]) and in its z direction (list 1,
// lb[1]): the first point, the segment at mid-length, the last segment; the
// length itself where a list is empty.
void PostUnbracedLengths(const CLenbMemb& bracing, double length, double lb[2][3]);

// The buckling lengths of a member (or of its group of length L): its
// factors about y and z times L.
template <class M>
void BucklingLengths(const M& memb, double L, double lk[2])
{
    lk[0] = memb.GetBucklingFactor(0) * L;
    lk[1] = memb.GetBucklingFactor(1) * L;
}

// The design-condition record of kind and number as a check uses it, from
// doc.FindSetting: the record of the number; else that of number 0 with a
// warning; else a record with the defaults, with a warning.
template <class T, class Doc>
T ResolveDesignSetting(Doc& doc, int kind, int number, CString& warnings)
{
    if (const T* s = dynamic_cast<const T*>(doc.FindSetting(kind, number)))
        return *s;
    if (const T* s = dynamic_cast<const T*>(doc.FindSetting(kind, 0))) {
        AddWarning(warnings, CString::Formatted(L"設計条件%iがないため設計条件0で検定します。\n\r", number));
        return *s;
    }
    AddWarning(warnings, CString::Formatted(L"設計条件%iがないため既定値で検定します。\n\r", number));
    return T(number);
}
