// The sheet kinds of the design-check window and what the window keeps for
// as long as it is open: the run state (load rows, the bracing record of
// every member or check group, the check-group records) and one list of
// members (or joint nodes) per kind. A kind is one entry of a table: its
// toggle command, its sheet height, its row headings and the check object
// it constructs for a list entry; a new check kind is one more entry.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/Types.h"
#include "zuv_common/design/DesignRunState.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

class CDC;
class CZUV3Doc;

// In the order the screen draws them.
enum class DesignSheetKind : int {
    SteelColumn,
    SteelBeam,
    SteelBrace,
    GeneralMember,
    RcColumn,
    RcBeam,
    SteelJoint,
    RcJoint,
};
inline constexpr int kDesignSheetKinds = 8;

// One sheet column's check object, for as long as one list entry is drawn.
class DesignSheetColumn {
public:
    virtual ~DesignSheetColumn() = default;
    // The column's width in device units (the beams' depends on their
    // positions shown).
    virtual int Width() const = 0;
    // Checks and draws the column at the cursor, which moves right by the
    // width and down by the sheet height; nothing is checked or drawn for a
    // column wholly outside a clip given.
    virtual void CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip) = 0;
};

struct DesignSheetKindInfo {
    DesignSheetKind kind;
    UINT command;   // the toggle command of the window
    int lines;      // sheet rows
    // Draws the kind's row headings at the cursor (right by the heading
    // width, down by the sheet height).
    void (*printRowLabels)(CDC& dc, CPoint& cursor, const DesignSheetState& state);
    // The width of an entry's sheet column without its check (a beam
    // gathers its positions, nothing else).
    int (*width)(CZUV3Doc& doc, const DesignRunState& run, int entry);
    // Constructs the check object of a list entry and hands it to use.
    void (*withColumn)(CZUV3Doc& doc, const DesignRunState& run, int entry,
                       const std::function<void(DesignSheetColumn&)>& use);
};

// The kinds that have a check object, in screen order. A kind without one
// (not built) is not in the table: its list stays empty.
const std::vector<DesignSheetKindInfo>& DesignSheetKindTable();
// The entry of a kind, null when it has no check object.
const DesignSheetKindInfo* FindDesignSheetKind(DesignSheetKind kind);
// Paper order: the RC joints before the steel joints.
std::array<DesignSheetKind, kDesignSheetKinds> PaperSheetOrder();

// The member sheet kind of a member by its section's usage and material
// (steel columns, beams, braces and other members, RC columns and beams);
// none for every other combination and without a section or material.
std::optional<DesignSheetKind> MemberSheetKind(CZUV3Doc& doc, int member);
// The joint sheet kind of every node: a steel joint where a steel tube
// column (a grade naming "BCR", "BCP" or "STKR", not "BCP325T") meets a
// steel beam, else an RC joint where a rectangular or circular RC column
// meets an RC beam.
std::vector<std::optional<DesignSheetKind>> JointSheetKinds(CZUV3Doc& doc);

// The end-bracing marks of the section check run: another member meets a
// grouped member's end i (or j) within 45 degrees of its local y (or z) axis.
enum DesignEndBracing : int32_t {
    kBracedYi = 1 << 3,
    kBracedYj = 1 << 4,
    kBracedZi = 1 << 19,
    kBracedZj = 1 << 20,
};

// What the section check run leaves for the design window and the window
// keeps while it is open: built once when its first pane initialises, read
// by every pane, freed when the window closes.
struct DesignWindowRecords {
    DesignRunState run;
    std::vector<int32_t> endBracing; // DesignEndBracing bits by member index
    std::array<std::vector<int>, kDesignSheetKinds> lists;
    bool built = false;

    std::vector<int>& List(DesignSheetKind k) { return lists[static_cast<size_t>(k)]; }
    const std::vector<int>& List(DesignSheetKind k) const { return lists[static_cast<size_t>(k)]; }
    // direction 0 the local y axis, 1 z; end 0 i, 1 j.
    bool IsEndBraced(int member, int direction, int end) const;
    // Empties the lists and the group and bracing records.
    void Free();
};

// Fills the lists and completes the run's records: the bracing points of
// lateral-restraint records on members outside groups, and for each check
// group its record and the bracing of the whole chain on its first member.
// The run's bracing holds the framing points of the section check run.
void BuildMemberLists(CZUV3Doc& doc, DesignWindowRecords& records);
