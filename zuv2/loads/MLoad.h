// CMLoad: a member load of the plane frame in one basic load case, given
// between two nodes by type (direct fixed-end forces, concentrated loads or
// moments, uniform, non-uniform, slab, triangle and mountain shapes),
// direction (global X or Z, member x or z) and up to six parameters. When one
// member joins the two nodes the load sits on it; otherwise it runs along
// the chain of members of the shortest node path and is held as owned
// pieces, each an ordinary load on one member. The fixed-end forces and the
// section forces come from the plane formulas both programs share.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "zuv2/loads/MemberForceVector.h"
#include "zuv_common/loads/MemberLoadTypes.h"
#include "zuv_common/text/CellText.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CStdioFile;

namespace zuv2 {

class CMemb;
class ModelContext;

// Section forces at one position along a plane member (kN, kN*cm).
struct SectionForces {
    double N = 0, Q = 0, M = 0;
};

// What the undo step of a change of the load type keeps: P1..P6 and the
// fixed-end forces.
using MemberLoadParameters = MemberLoadParametersOf<MemberForceVector>;

class CMLoad : public CObject, public MemberLoadPieces<CMLoad> {
    DECLARE_SERIAL(CMLoad)
public:
    // The columns of the member-load table (0 is the row number).
    enum Column : int {
        kColNodeI = 1,
        kColNodeJ,
        kColLoadNo,
        kColType,
        kColDirection,
        kColP1,
        kColP2,
        kColP3,
        kColP4,
        kColP5,
        kColP6,
        kColPieces,
        kColName
    };
    // Directions (string 2540).
    enum Direction : int32_t { kGlobalX = 0, kGlobalZ = 1, kMemberX = 2, kMemberZ = 3 };

    static constexpr int kNameLength = 10;
    static constexpr int kDefaultPiecesFlag = INT_MAX;

    CMLoad() = default;
    // A uniform load in global Z on a member: its nodes, the load number.
    CMLoad(ModelContext& model, int member, int loadNo);
    CMLoad(const CMLoad& other) : CObject() { *this = other; }
    // Copies member, nodes, load number, direction, type, factor, P1..P6,
    // the fixed-end forces and the name; never the pieces flag or pieces.
    CMLoad& operator=(const CMLoad& other);
    // The pieces flag, which the copy leaves but the grid edits: undo and
    // redo copy it too (CopyForUndo).
    void CopyKeptFields(const CMLoad& other) { m_nPiecesFlag = other.m_nPiecesFlag; }
    ~CMLoad() override = default;

    // Deletes the pieces and returns every field but the name to its default.
    void Reset();

    // Schemas 1 to 5 are read (after schema 1 the nodes come from the stored
    // member); another schema ends the load with the archive's exception.
    void Serialize(CArchive& ar) override;

    CString GetName() const { return m_strName; }

    // ---- grid ----
    static int GetColumnChoiceCount(int column);
    static int GetColumnChoices(int column, ChoiceList& choices);
    // The type's item of string 2539 ("??" outside 0..9); the direction's
    // item of 2540 ("   -   " for type 0, "??" outside 0..3).
    CString GetTypeName() const;
    CString GetDirectionName() const;
    // The text of a column; showing column 12 reduces the pieces flag to
    // its bit 0.
    CString GetCellText(int column);
    // The grid column of the first real value that is not finite (with the
    // value), 0 when every value is finite.
    int NonFiniteColumn(double& value) const;
    // Stores a typed cell. A change of nodes, type, direction or parameters
    // (columns 1 to 11) leaves the load to be placed again (PlaceAfterEdit)
    // by the caller.
    CellChange SetCellText(ModelContext& model, int column, const CString& text);
    // Places the load after an edit when node i < node j: on the member that
    // joins its nodes, else over its chain. False when it cannot be placed
    // (the caller shows string 3002).
    bool PlaceAfterEdit(ModelContext& model);

    // ---- parameters in display units ----
    void SetParameters(const double display[6]);
    void GetParameters(double display[6]) const;
    void SetDefaultParameters();

    // Swaps node i and node j and re-expresses the load from the other end
    // over the span (cm; 0: the member joining the nodes, else the length of
    // their node path).
    void ReverseEnds(ModelContext& model, double span);

    // ---- fixed-end forces and section forces ----
    // The axial and transverse factors of the direction on the member (a
    // factor below 1e-5 in magnitude is 0); false for a direction outside
    // 0..3 or a missing member.
    bool GetDirectionFactors(ModelContext& model, const CMemb& member, double& a, double& t) const;
    // Computes and stores the fixed-end forces of a load on one member
    // (node terms of rigid zones included, corrected for released ends):
    // true; false for a chain load, a missing member, or after the warning
    // of invalid positions or type (nothing stored). Type 0 keeps its typed
    // forces.
    bool ComputeCmq(ModelContext& model);
    const MemberForceVector& GetCmq() const { return m_Cmq; }
    // Adds f times the section forces of the load at x (cm from node i) of
    // the simply supported member: false after a failed check.
    bool AddSectionForces(ModelContext& model, double x, double f, SectionForces& out) const;

    // ---- reports (a chain load writes its pieces' rows) ----
    CString GetReportText(ModelContext& model) const;
    CString GetReportHtml(ModelContext& model) const;
    void WriteReportText(ModelContext& model, CStdioFile& file) const;
    void WriteReportHtml(ModelContext& model, CStdioFile& file) const;

    // ---- chains of members ----
    // True when the load's nodes are the member's (in this order), or one of
    // its pieces joins the member's nodes.
    bool IsOnMember(const CMemb& member) const;
    int CountSubLoads(double T) const;
    // The elementary pieces over a chain of length T (0: the load's member).
    void Decompose(ModelContext& model, double T, std::vector<CMLoad>& out) const;
    int SplitAtPosition(int nextMember, CMLoad& remainder, double R, double s);
    // Spreads the load over the node path (members found by findMember):
    // false when its positions do not fit the chain.
    bool SplitOverChain(ModelContext& model, const std::vector<int>& path,
                        const std::function<int(int, int)>& findMember);

    // Stored fields
    CString m_strName;
    int32_t m_nNodeI = -1;
    int32_t m_nNodeJ = -1;
    int32_t m_nLoadNo = 0;
    int32_t m_nDirection = kGlobalZ;
    int32_t m_nType = memberload::kUniform;
    double m_dP[6] = {0, 0, 0, 0, 0, 0};
    MemberForceVector m_Cmq{};
    double m_dFactor = 1.0;
    int32_t m_nPiecesFlag = kDefaultPiecesFlag; // bit 0: a chain load is drawn piece by piece

    // In memory only
    int32_t m_nMember = -1;     // the member carrying the load; -1 for a chain load

private:
    CString GetOwnReportText(ModelContext& model) const;
    CString GetOwnReportHtml(ModelContext& model) const;
};

} // namespace zuv2
