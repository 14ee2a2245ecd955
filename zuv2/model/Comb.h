// CComb: an output load case of the plane frame, a named combination of up
// to ten basic load cases each with a factor. It stores no results: every
// request superposes the stored basic results anew (factor x basic result
// over the pairs whose factor is not 0). Its stored fields, factor queries
// and grid cells are shared with the other program (CombFields); it adds
// the flag of the incremental analysis's result case.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/File.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "zuv_common/records/CombFields.h"

#include <vector>

namespace zuv2 {

class ModelContext;

class CComb : public CObject, public CombFields {
    DECLARE_SERIAL(CComb)
public:
    static constexpr int kDispCount = 3;     // dX, dZ, rotation
    static constexpr int kStrsCount = 9;     // the values of an end-force record
    static constexpr int kEndDispCount = 6;  // X, Z, rotation at the faces i and j
    static constexpr int kReactionCount = 3; // RX, RZ, M
    static constexpr int kOrthoCount = 5;    // Qyi, Mzi, Qyj, Mzj, Mzc

    CComb() = default;
    // The defaults, then the name (cut to 10 characters) and pair 1.
    CComb(const CString& name, int load, double factor);
    CComb(const CComb& other) : CObject(), CombFields() { *this = other; }
    // Copies the name, the pairs, the options and the incremental flag; not
    // the per-floor factors.
    CComb& operator=(const CComb& other);

    CString GetName() const { return m_strName; }

    // Name, ten pairs, 256 per-floor factors, options word (bit 3: the
    // incremental result). Schemas 2 and 3 carry ten pairs, others four;
    // schemas below 3 no per-floor factors.
    void Serialize(CArchive& ar) override;

    // True when the model holds no results, or when every load number of a
    // pair whose factor is not 0 has stored results: a stale number in an
    // empty pair does not drop the case.
    bool IsBasicOnly(ModelContext& model) const;
    // Recomputes the incremental-result flag for basicLoadCount basic load
    // cases: set when a used pair names a load beyond them (only the stored
    // incremental result can be one).
    void UpdateIncrementalFlag(int basicLoadCount);

    // ---- superposition ----
    // Each sums factor x basic result over the pairs whose factor is not 0.
    // A record index outside its array shows the warning of its kind once
    // and that pair adds nothing; an empty slot (no record) adds nothing.
    // Node displacements (cm, rad), as stored.
    void GetNodeDisp(ModelContext& model, int node, double out[kDispCount]) const;
    // The nine end-force values of a member (kN, kN cm), as stored.
    void GetMembStrs(ModelContext& model, int member, double out[kStrsCount]) const;
    // The member's derived end displacements (global axes), as stored.
    void GetMembEndDisp(ModelContext& model, int member, double out[kEndDispCount]) const;
    // The reaction of a node in display units; lifted is set to 1 (never
    // cleared) when a contributing basic reaction lifted off.
    void GetReaction(ModelContext& model, int node, double out[kReactionCount], int& lifted) const;
    // The nine values of a wall by its position among the effective walls,
    // in display units (force, force, moment for each group of three).
    void GetWallStrs(ModelContext& model, int wallPosition, double out[kStrsCount]) const;
    // The member's orthogonal-direction design stresses (the CDStrs record
    // of the member and each used load number; a load number without one
    // adds nothing) in display units: force, moment, force, moment, moment.
    void GetOrthoStrs(ModelContext& model, int member, double out[kOrthoCount]) const;

    // ---- storeys ----
    // Floors are the nodes' Z-frame numbers; storey s (1 .. floors - 1)
    // lies between floor s and floor s + 1.
    // The largest floor number; 0 when no node has one.
    static int GetFloorCount(ModelContext& model);
    // The horizontal shear of every storey (display units, storey s at index
    // s - 1), split into the frame members' part and the part of the walls,
    // the members along the walls' vertical edges and the braces.
    void CalcStoryShears(ModelContext& model, std::vector<double>& frame, std::vector<double>& wall) const;
    // The per-floor stress factors from the storey shears (StoryShare);
    // 0 when no node has a floor number (the factors are left alone), else
    // 1. The analysis calls it for every case with the share-ratio option
    // after each successful run.
    int CalcShareFactors(ModelContext& model);

    // The drift of one column (a member whose section is of the column
    // kind): its height (cm, from the floor heights and Z coordinates), the
    // X displacements of its ends (cm) and the ratio R of the drift 1/R.
    struct ColumnDrift {
        int member = 0, nodeI = 0, nodeJ = 0;
        double height = 0, ui = 0, uj = 0, ratio = 0;
    };
    // The drift of every column in member order; returns the smallest ratio,
    // startRatio when no column has a smaller one. A column whose ends move
    // equally gets startRatio as its ratio.
    double CalcStoryDrift(ModelContext& model, double startRatio, std::vector<ColumnDrift>& columns) const;

    // ---- report sections ----
    // Each writes the case's rows of one result section to a report file:
    // fixed-width text lines, or HTML table rows (the HTML writers return
    // the rows written). The member writers poll the user's cancel after
    // every member: false, or kReportCancelled, when it was confirmed.
    static constexpr int kReportCancelled = -1;
    // The smallest drift ratio a section starts from (printed when no column
    // has a smaller one).
    static constexpr double kTextDriftStart = 9999, kHtmlDriftStart = 999999;
    void WriteNodeDispText(ModelContext& model, CStdioFile& file) const;
    int WriteNodeDispHtml(ModelContext& model, CStdioFile& file) const;
    bool WriteMembStrsText(ModelContext& model, CStdioFile& file) const;
    int WriteMembStrsHtml(ModelContext& model, CStdioFile& file) const;
    bool WriteMembDetailStrsText(ModelContext& model, CStdioFile& file) const;
    int WriteMembDetailStrsHtml(ModelContext& model, CStdioFile& file) const;
    void WriteWallStrsText(ModelContext& model, CStdioFile& file) const;
    int WriteWallStrsHtml(ModelContext& model, CStdioFile& file) const;
    void WriteReactionsText(ModelContext& model, CStdioFile& file) const;
    int WriteReactionsHtml(ModelContext& model, CStdioFile& file) const;
    // The storey shears recompute the per-floor factors as CalcShareFactors
    // does; without floor numbers a line asks for them.
    void WriteStoryShearText(ModelContext& model, CStdioFile& file);
    int WriteStoryShearHtml(ModelContext& model, CStdioFile& file);
    void WriteStoryDriftText(ModelContext& model, CStdioFile& file) const;
    int WriteStoryDriftHtml(ModelContext& model, CStdioFile& file) const;

    // One storey of the shear section, from the top storey down.
    struct StoryShareRow {
        int storey = 0;
        double frame = 0, wall = 0;
        StoryShare share;
    };
    // Recomputes the per-floor factors (CalcShareFactors) and gives the rows;
    // none when no node has a floor number.
    std::vector<StoryShareRow> CalcStoryShareRows(ModelContext& model);

    // Set by the incremental analysis on its result case; recomputed by the
    // data check. Not shown in the grid.
    bool m_bIncremental = false;
    // Set by the data check when one of the ten load numbers is not below
    // the basic load cases it counted. Not stored.
    bool m_bBeyondLoadCases = false;

private:
    // The name padded to 11 columns, as the text rows show it.
    CString ReportName() const;
};

} // namespace zuv2
