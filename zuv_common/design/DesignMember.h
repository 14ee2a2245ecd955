// The vocabulary in which the design checks of both programs read a member:
// its ends, section, end conditions, design lengths (buckling factors,
// splices, faces, rigid zones), lateral restraint, check group, design
// conditions and the end forces of an output load case. Each program's CMemb
// keeps its own field names and answers these accessors beside them, so that
// a check or drawer written here is one function template over either
// program's member.
//
// Conventions of the vocabulary:
// - end 0 is the i end, 1 the j end;
// - axis 0 is bending about the member's y axis (the plane of a plane frame:
//   moment My, shear Qz; the column check's direction X), axis 1 about its
//   z axis (out of that plane: Mz, Qy; direction Y);
// - lengths in cm, forces in kN and moments in kN·m whatever the document's
//   unit system.
#pragma once

#include "framework/base/String.h"

#include <concepts>
#include <type_traits>

enum DesignEnd : int { kDesignEndI = 0, kDesignEndJ = 1 };
enum DesignAxis : int { kDesignAboutY = 0, kDesignAboutZ = 1 };

// Column-end marks the section check run writes into the members (not
// stored): which end of a column stands on nothing of its own kind.
enum DesignEndPosition : int { kEndPositionOther = 0, kEndPositionColumnBase = 1, kEndPositionColumnTop = 2 };

// The end forces of one member under one output load case in section signs:
// at the i end the member's end forces, at the j end the same turned to act
// on the part of the member towards the i end (N positive in compression at
// both ends). Index 0 is the i end, 1 the j end; kN and kN·m. A plane member
// has no Qy, T or Mz: they are 0.
struct DesignEndForces {
    double N[2] = {};
    double Qy[2] = {};
    double Qz[2] = {};
    double T[2] = {};
    double My[2] = {};
    double Mz[2] = {};
};

// What a design check reads of a member without its model.
template <class M>
concept DesignMember = requires(const M& m, int end, int axis) {
    // Node indexes of the two ends and the section index.
    { m.GetNodeIndex(end) } -> std::convertible_to<int>;
    { m.GetSectionIndex() } -> std::convertible_to<int>;
    // True when the end is pinned for bending in the frame's plane (about y).
    { m.IsEndPinned(end) } -> std::same_as<bool>;
    // The end condition as the program writes it on the sheets and in the
    // check-group records.
    { m.GetEndCodeText(end) } -> std::same_as<CString>;
    // Check group from 0, -1 for none; design-condition number.
    { m.GetCheckGroup() } -> std::convertible_to<int>;
    { m.GetDesignSettingNo() } -> std::convertible_to<int>;
    // The buckling-length factor about an axis (1.0 = the length).
    { m.GetBucklingFactor(axis) } -> std::same_as<double>;
    // The splice of a steel beam from an end, the design face (the design
    // end offset) about an axis at an end and the rigid zone of the analysis
    // about an axis at an end, in cm; 0 for none.
    { m.GetSpliceDistance(end) } -> std::same_as<double>;
    { m.GetFaceDistance(axis, end) } -> std::same_as<double>;
    { m.GetRigidZone(axis, end) } -> std::same_as<double>;
    // The lateral-restraint reference: 0 none, +k record k (from 1)
    // measured from the i end, -k the same from the j end.
    { m.GetLateralRestraintRef() } -> std::convertible_to<int>;
    // DesignEndPosition of an end, as the last section check run marked it.
    { m.GetEndPosition(end) } -> std::convertible_to<int>;
};

// The same with what needs the member's model: its length (cm) and its end
// forces under an output load case (the member's index in its model given).
template <class M, class Model, class Comb>
concept DesignMemberOf = DesignMember<M> && requires(const M& m, Model& model, const Comb& comb, int index,
                                                     DesignEndForces& out) {
    { m.GetLength(model) } -> std::same_as<double>;
    m.GetDesignEndForces(model, comb, index, out);
};

// What a shared design routine reads of a program's model, through an
// adapter the program writes over its document: the members in the
// vocabulary above, node levels (Z plus the height to the floor surface,
// hundredths of a cm), the position text of two end nodes, section names and
// what the haunch rule of a check group needs of a section.
enum class DesignHaunchRule : int { kNone = 0, kSteelBeam = 1, kRcBeam = 2 };
template <class Model>
concept DesignModelAccess = requires(Model& model, int index, int a, int b, CString& text, double (&haunch)[2]) {
    { model.MemberCount() } -> std::convertible_to<int>;
    { model.NodeCount() } -> std::convertible_to<int>;
    requires DesignMember<std::remove_cvref_t<decltype(model.Member(index))>>;
    { model.MemberLength(index) } -> std::same_as<double>;
    { model.NodeLevel(index) } -> std::same_as<double>;
    { model.PositionText(a, b) } -> std::same_as<CString>;
    // False for a section index outside the section table.
    { model.SectionName(index, text) } -> std::same_as<bool>;
    // The section's haunch lengths (cm) and the rule they follow: a steel or
    // an RC beam's, or none.
    { model.HaunchRule(index, haunch) } -> std::same_as<DesignHaunchRule>;
};
