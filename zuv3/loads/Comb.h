// CComb: an output load case, a named combination of up to ten basic load
// cases each with a factor. It stores no results of its own: every request
// superposes the stored basic-load results anew (factor x basic result, summed
// over the pairs whose factor is not 0). It also carries three report options
// and the per-story stress factors of the share-ratio calculation.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "zuv3/loads/MLoad.h"
#include "zuv_common/records/CombFields.h"
#include "zuv_common/text/CellText.h"

#include <cstdint>
#include <vector>

class CStdioFile;
class ModelContext;

class CComb : public CObject, public CombFields {
    DECLARE_SERIAL(CComb)
public:
    // Named "LoadCase" (string 2503), pair 1 (load 0, factor 1.0), data
    // output on, story factors 1.0.
    CComb();
    // The defaults, then the name (cut to 10 characters) and pair 1.
    CComb(const CString& name, int load, double factor);
    CComb(const CComb& other) : CComb() { *this = other; }
    // Copies the name, the pairs and the options; not the story factors.
    CComb& operator=(const CComb& other);

    CString GetName() const { return m_strName; }

    // Name, ten pairs, 256 story factors, option bits. Schemas 2 and 3 carry
    // ten pairs, others four; schemas below 3 carry no story factors.
    void Serialize(CArchive& ar) override;

    // ---- queries ----
    // TRUE when a pair has that load number and a factor other than 0.
    BOOL FindLoad(int load) const;
    // TRUE when the document holds no results, or every load number of the
    // ten pairs (also of pairs with factor 0) has stored results.
    BOOL IsBasicOnly(const ModelContext& model) const;

    // ---- superposition of the basic-load results ----
    // The pair's record index is load x (records per basic load) + element.
    // An index outside the stored results shows the warning of the result
    // kind and takes record 0; with no stored record at all the pair adds
    // nothing.
    // Node displacements as stored (cm, radians).
    void GetNodeDisp(ModelContext& model, int node, double* out6) const;
    // X and Y translation of the centre of a rigid floor and its rotation,
    // from the displacements of the floor's first node; zeros for a floor
    // without nodes.
    void GetRigidFloorDisp(ModelContext& model, int group, double* out3) const;
    // The derived end displacements of a member (face i, then face j).
    void GetMembEndDisp(ModelContext& model, int member, double* out12) const;
    // Member end forces in member axes, in display units.
    void GetMembStrs(ModelContext& model, int member, MemberForceVector& out) const;
    // The forces of a wall, by its position among the effective walls.
    void GetWallStrs(ModelContext& model, int wallPosition, MemberForceVector& out) const;
    // Support reactions in display units. The flag is set (never cleared)
    // when a contributing basic reaction lifted off.
    void GetReaction(ModelContext& model, int node, double* out6, int& lifted) const;

    // ---- grid (the other cells: CombFields) ----
    // A load number without basic load is refused.
    // Unchanged (also for a refused text) or changed with the results kept.
    // A new name changes the output-load items of the tree, which the caller
    // refreshes.
    CellChange SetCellText(const ModelContext& model, int column, const CString& text);

    // ---- definition report (the rows: CombFields) ----
    void WriteDefinitionText(CStdioFile& file) const;
    int WriteDefinitionHtml(CStdioFile& file) const;

    // ---- result reports ----
    // Every section writer appends the superposed results of this case to
    // the report: text lines (names centred or padded to CP932 widths) or
    // HTML table rows (names escaped). The member writers poll the user's
    // cancel after every member.
    void WriteNodeDispText(ModelContext& model, CStdioFile& file) const;
    // Rows written: node count + 1.
    int WriteNodeDispHtml(ModelContext& model, CStdioFile& file) const;
    // 1 when finished (also without members), 0 when the user cancelled.
    int WriteMembStrsText(ModelContext& model, CStdioFile& file) const;
    // Rows written (two per member), or kReportCancelled.
    int WriteMembStrsHtml(ModelContext& model, CStdioFile& file) const;
    // The section forces at the ends, mid-span and focus points of every
    // member with the largest value of each component: 1, or 0 when the user
    // cancelled.
    int WriteMembDetailStrsText(ModelContext& model, CStdioFile& file) const;
    // Rows written, or kReportCancelled.
    int WriteMembDetailStrsHtml(ModelContext& model, CStdioFile& file) const;
    void WriteWallStrsText(ModelContext& model, CStdioFile& file) const;
    // Walls written.
    int WriteWallStrsHtml(ModelContext& model, CStdioFile& file) const;
    // Supports and nodes with a reaction, then the force sums (marked "*"
    // where a contributing support lifted off).
    void WriteReactionsText(ModelContext& model, CStdioFile& file) const;
    // Rows written: reaction rows + 1.
    int WriteReactionsHtml(ModelContext& model, CStdioFile& file) const;
    void WriteRigidFloorDispText(ModelContext& model, CStdioFile& file) const;
    // Rows written: one per node group.
    int WriteRigidFloorDispHtml(ModelContext& model, CStdioFile& file) const;
    // What the HTML member writers return when the user cancelled (a model
    // without members writes 0 rows and is not a cancel).
    static constexpr int kReportCancelled = -1;

    // ---- story shears, share factors and story drift ----
    // Stories lie between the levels given by the nodes' Z frame numbers:
    // story k (1 .. levels - 1) between levels k and k + 1, at entry k - 1.
    struct StoryShear {
        double X = 0, Y = 0;
    };
    // The largest Z frame number of the nodes (0: no node has one).
    static int GetLevelCount(ModelContext& model);
    // The story shears of this case: s1 of the columns and other frame
    // members, s2 of the braces, walls and the members that frame a wall.
    // Both are resized to levels - 1 entries and zeroed first.
    void CalcStoryShears(ModelContext& model, std::vector<StoryShear>& s1, std::vector<StoryShear>& s2) const;
    // Stores 10000 x (1 + 0.7 beta), at most 1.5, in story slots 1 .. levels
    // - 1 (beta: the share of braces and walls); 0 and nothing changed when
    // no node has a Z frame number.
    int CalcShareFactors(ModelContext& model);
    // The share rows of every story, top story first, updating the story
    // factors (and slot levels from slot levels - 1).
    void WriteStoryShearText(ModelContext& model, CStdioFile& file);
    // Stories (levels - 1), 0 when no node has a Z frame number.
    int WriteStoryShearHtml(ModelContext& model, CStdioFile& file);
    // The drift of every column, then the largest drift angles.
    void WriteStoryDriftText(ModelContext& model, CStdioFile& file) const;
    // Rows written: one per column + 1.
    int WriteStoryDriftHtml(ModelContext& model, CStdioFile& file) const;

    // The stored fields are CombFields.
};
