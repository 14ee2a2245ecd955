// Helpers shared by the steps of the analysis engine (the ZUV*.cpp files of
// this folder); not used outside the engine.
#pragma once

#include "framework/base/String.h"
#include "zuv3/analysis/ZUVWork.h"
#include "zuv_common/messages/StepStatus.h"
#include "zuv3/resources/strings/EngineIds.h"

#include <cstddef>
#include <vector>

class CZUV3Doc;
class StressCalcRun;
class CMemb;
class CNode;
class CWall;

namespace engine {

// The label of a degree of freedom: "X", "Y", "Z", "Rx", "Ry", "Rz".
const wchar_t* DofLabel(int dof);

// A work file could not be written or read: the description of the file
// error, for the command to show.
struct WorkFileFailure {
    Message message;
};

// Writes count doubles as one raw file, or reads count doubles from it
// starting at the double at offset. Throw WorkFileFailure with the file
// error's text.
void WriteDoubles(const CString& path, const double* data, size_t count);
void ReadDoubles(const CString& path, double* data, size_t count, size_t offset = 0);

// The skew transformation (6 x 6) of a skewed support; false for any other node.
bool GetSupportSkew(const CNode& node, Matrix6& Ts);
// v := Ts^T v (global to node axes) and v := Ts v (node axes to global) for six values.
void ToNodeAxes(const Matrix6& Ts, double* v);
void ToGlobalAxes(const Matrix6& Ts, double* v);

// The full index of the group unknown of a group's tied degree of freedom,
// -1 when the group has none.
int GroupUnknownIndex(const ZUVWork& w, int group, int dof);

// Turns the six loads of every skewed support in one load vector into the
// support's own axes.
void TurnSkewLoads(const ZUVWork& w, double* P);

// True when both end nodes of the member are nodes of the model.
bool HasValidNodes(const CMemb& m, int nodeCount);

// The 12 x 12 global stiffness of a member as it enters the band: a copy of
// the member taken from its lower equation node (end data exchanged when the
// ends are reversed), with the member's current restraint-change factors.
// lo and hi receive the equation nodes. False when the section or material
// is missing.
bool GetBandMemberStiffness(CZUV3Doc& doc, const CMemb& member, const int* map, Matrix12& K, int& lo, int& hi);

// True when the degree of freedom of the node is held by its support now
// (a lifted support's Z is free).
bool IsFixedDof(const CNode& node, int dof);

// The restraint changes (indexes, in table order) that apply to basic load
// case k and name a member.
std::vector<int> ApplicableChanges(CZUV3Doc& doc, int k);

// Adds the terms -K u of the prescribed displacements of case k, taken from
// the band in its state before the boundary conditions, to the load vector P
// at the degrees of freedom that are not held (also at the Z of a lifted
// support when freeLiftedZ); turned into the axes of skewed supports.
void AddForcedTerms(StressCalcRun& run, int k, double* P, bool freeLiftedZ);

// Adds value times the column of the elements' stiffness (members with
// their current factors and not released, effective walls; global axes, no
// springs) of unknown d of model node p into F at the node unknowns.
void AddElementColumn(CZUV3Doc& doc, ZUVWork& w, int p, int d, double value, double* F);

// The threads of the factorisation: the option's, else the setting
// "Option" "SolverThreads" of the profile, else the machine's processors.
int EngineThreads(const EngineOptions& options);

// The end displacements of a member in its own axes, dl = T^T d, and its
// end forces from them, f = K dl (its stiffness with the current
// restraint-change factors); false when its section or material is missing.
bool MemberEndResponse(CZUV3Doc& doc, CMemb& m, const ZUVWork& w, Vector12& dl, Vector12& f);
// Adds T f, the member's end forces f turned to global axes, at its nodes'
// equations in Kd.
void AddMemberNodalForces(CZUV3Doc& doc, const CMemb& m, const ZUVWork& w, const double* f, double* Kd);
// g = T f (12 values: node I's six, then node J's), what
// AddMemberNodalForces adds.
void MemberNodalForces(CZUV3Doc& doc, const CMemb& m, const double* f, double* g);
// Adds g of MemberNodalForces at the member's nodes' equations in Kd.
void AddAtMemberNodes(const CMemb& m, const ZUVWork& w, const double* g, double* Kd);
// The forces of an effective wall at its four corners from the solution:
// F = K (T^T D) in the wall's own axes (corners in stored order), and, when
// Kd is given, T F added at the corners' equations. False without material.
bool WallCornerForces(CZUV3Doc& doc, CWall& wall, const ZUVWork& w, double* F, double* Kd);
// K d of every member that takes part and every effective wall, at the node
// equations (Kd has n entries and is overwritten).
void ElementNodalForces(CZUV3Doc& doc, const ZUVWork& w, double* Kd);

// Builds the load vector of case k afresh for the band in its present state
// before the boundary conditions: the loads as built, turned at skewed
// supports, the resisting loads of lifted supports and the terms of the
// prescribed displacements.
void PrepareCaseLoads(StressCalcRun& run, int k);

} // namespace engine
