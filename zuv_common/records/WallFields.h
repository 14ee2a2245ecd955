// What both programs' wall records share: the stored fields of a wall panel
// between four nodes and their file layouts, and the parts of the wall
// substitution that do not depend on the frame's dimension: participation,
// the equivalent section, the order of the corners in the analysis, the
// boundary trace along the members and the weight loads of the transfer
// rules as plain values.
//
// Corners (from 0): 0 and 1 on the foot edge, 2 and 3 on the head edge, so
// that 0-1 and 2-3 are the horizontal edges, 0-2 and 1-3 the vertical ones,
// 0-3 and 1-2 the diagonals.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Types.h"
#include "zuv_common/records/SharedStringIds.h"
#include "zuv_common/text/CellText.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct WallFields {
    static constexpr int kNameLength = 10;
    static constexpr uint32_t kDefaultFlags = 0x7FFFFFFF;

    // Substitution methods (the choice list "0:ブレース,...").
    enum Method : BYTE { kBrace = 0, kElement = 1, kNone = 2, kBraceDirect = 3, kElementDirect = 4 };
    // Weight transfer rules.
    enum LoadRule : int32_t { kBeamEnds = 0, kBeams = 1, kColumns = 2, kHeadBeam = 3, kIgnore = 4 };

    // The columns of the wall table (0 is the row number); the last one
    // switches a bit of the flags that each program chooses.
    enum Column : int {
        kColName = 1, kColMethod, kColMaterial, kColThickness, kColNode1, kColNode2, kColNode3, kColNode4,
        kColRigidZoneFoot, kColRigidZoneHead, kColOpeningReduction, kColWeight, kColLoadRule, kColSectionA,
        kColSectionAs, kColSectionI, kColOutput,
    };
    static constexpr int kColumnCount = kColOutput;
    static constexpr unsigned kMethodNamesId = strid::kWallMethodNames;
    static constexpr unsigned kLoadRuleNamesId = strid::kWallLoadRuleNames;
    static constexpr unsigned kReportLabelsId = strid::kWallReportLabels;
    static constexpr unsigned kMethodWordsId = strid::kWallMethodWords;
    static constexpr unsigned kNoYesChoicesId = strid::kNoYesChoices;

    // The stored layouts, newest first: with the equivalent section; without
    // it; without it, the transfer rule and the rigid zones (the oldest plane
    // layout). Fields a layout lacks keep their values.
    enum class Layout { Full, NoSection, Oldest };
    void ReadFields(CArchive& ar, Layout layout);
    void WriteFields(CArchive& ar) const;
    // Copies what a wall copy carries: everything but the flags.
    void CopyFields(const WallFields& other);

    bool IsBraceMethod() const { return m_byMethod == kBrace || m_byMethod == kBraceDirect; }
    bool IsElementMethod() const { return m_byMethod == kElement || m_byMethod == kElementDirect; }
    // False for method 2 and for a method whose input values are all 0.
    bool IsEffective() const;
    // True when the values the wall's stiffness is made of are finite and
    // not negative: the thickness, the opening reduction r and 1 - r (the
    // factor of the stiffness), and the typed section of the direct methods.
    bool HasSoundStiffness() const;
    // Exchanges the node indices a and b among the corners; true when a
    // corner changed.
    bool SwapNodes(int a, int b);

    // The equivalent section (cm², cm⁴) of the method from the mean edge
    // length L, the mean height H (cm) and the material's E and G: methods
    // 0 and 1 compute it and store it in the wall, 3 and 4 take the stored
    // values reduced by the openings; method 2 has none (all 0).
    struct EquivalentSection {
        double A = 0, As = 0, I = 0;
    };
    EquivalentSection ComputeEquivalentSection(double L, double H, double E, double G);

    // ---- texts, grid cells and report rows ----
    // The method's and the rule's item of their choice lists, "???" beyond.
    CString GetMethodText() const;
    CString GetLoadRuleText() const;
    static int GetColumnChoiceCount(int column, int materialCount);
    // The choices of the method, rule and flag columns (the material column
    // is the program's).
    static void GetFixedColumnChoices(int column, ChoiceList& choices);
    // The text of every column but the material column (empty); flagBit is
    // the bit of the flags that the last column shows.
    CString GetFieldCellText(int column, int flagBit) const;
    // The flags, which the copy of either program's wall leaves but the grid
    // edits: undo and redo copy them too (CopyForUndo).
    void CopyKeptFields(const WallFields& other) { m_nFlags = other.m_nFlags; }
    // The grid column of the first real value that is not finite (with the
    // value), 0 when every value is finite.
    int NonFiniteColumn(double& value) const;
    // A typed cell of every column but the material column: unchanged,
    // changed with the results kept (name, flag), or changed with the
    // results discarded (the caller then rebuilds the weight loads). A
    // corner takes a node number 1..nodeCount.
    CellChange SetFieldCellText(int column, const CString& text, int nodeCount, int flagBit);
    // A typed material: the index found by its name (-1: none), else the
    // number typed from 1; true when the material changed.
    bool SetMaterialCell(const CString& text, int foundByName);
    // The two report lines of the text report, empty for method 2: names fit
    // to 11 columns by fit; e the equivalent section.
    CString FormatReportText(const CString& mateName, const EquivalentSection& e,
                             CString (*fit)(const CString&, int)) const;
    // The two table rows of the HTML report, empty for method 2; the
    // element's A and As with areaDecimals decimals.
    CString FormatReportHtml(const CString& mateName, const EquivalentSection& e, int areaDecimals) const;

    CString m_strName = L"W20";
    BYTE m_byMethod = kBrace;
    int32_t m_nMaterial = 0;
    int32_t m_nLoadRule = kBeams;
    int32_t m_nRigidZoneFoot = 0; // hundredths of a cm
    int32_t m_nRigidZoneHead = 0;
    double m_dThickness = 20.0;     // cm
    double m_dWeightPerArea = 0;    // kN/cm²
    double m_dOpeningReduction = 0; // r, at most 1
    double m_dReserved[2] = {0, 0};
    double m_dSectionA = 0; // cm²
    double m_dSectionAs = 0;
    double m_dSectionI = 0; // cm⁴
    uint32_t m_nFlags = kDefaultFlags;
    int32_t m_nCorner[4] = {0, 0, 0, 0};
};

// Positions 0..3 of four values in ascending order; equal values keep the
// order of their corners, so that every corner gets a slot of its own.
std::array<int, 4> WallAscendingSlots(const int* v);
// The corner values (node indices or equation numbers) in the order the
// wall's freedoms are assembled: ascending for the element methods; for the
// braces the lower end of diagonal 0-3, then of 1-2, the upper end of 1-2,
// then of 0-3.
void WallCornerOrder(bool brace, const int* v, int* order);
// The slot of each corner in that order (ties: the first corner first).
std::array<int, 4> WallCornerSlots(bool brace, const int* v);
// The largest difference of the values that the wall couples: of each
// diagonal for braces, of all four otherwise.
int WallNodeSpan(bool brace, const int* v);

// The boundary of the wall along the members: corner 0 -> 1 -> 3 -> 2 -> 0,
// each side the shortest node path between its corners, which may neither
// pass the other two corners nor run to twice the straight distance. nodes
// receives the boundary nodes closed by corner 0, bounds[s] the running
// number of steps after side s; the result is the number of steps, 0 when
// the boundary cannot be traced (repeated or missing corners, no path, a
// detour).
using WallNodePath = std::function<int(int from, int to, std::vector<int>& path)>;
using WallNodeDistance = std::function<double(int a, int b)>;
int TraceWallBoundary(const int32_t corner[4], int nodeCount, const WallNodePath& path,
                      const WallNodeDistance& distance, std::vector<int>& nodes, int bounds[4]);

// A member load that a wall's weight puts on its boundary, as plain values:
// global Z, the self-weight load case, from the lower to the higher node
// index of two corners; either two point loads (P1 at P2 from node i, P3 at
// P4) or a uniform load P1 (kN, kN/cm, cm; negative downwards).
struct WallWeightLoad {
    enum Kind { kPoint, kUniform };
    int cornerA = 0, cornerB = 0; // corner numbers 0..3
    Kind kind = kUniform;
    double P[4] = {0, 0, 0, 0};
};
// The loads of the transfer rule for the weight w (kN/cm²), the outline
// area (cm²) and the lengths of the foot, right, head and left sides (cm):
// their number (2, 2, 2, 1, 0 by rule), -1 for an unknown rule.
int PlanWallWeightLoads(int rule, double w, double area, const double side[4], WallWeightLoad out[2]);
