// The dialogs of the design conditions, one per kind of condition record:
//   CSClmSetDlg ("鉄骨造柱"), CSGrdSetDlg ("鉄骨造はり"), CSBrcSetDlg
//   ("鉄骨造ブレース"), CRClmSetDlg ("鉄筋コンクリート造柱") and CRGrdSetDlg
//   ("鉄筋コンクリート造はり").
// Each shows, checks and exchanges its fields; "全て共通" greys the
// seismic increase factors that then take the first one (bending, X). The
// records' edits (EditSClmSet ... EditSetting) copy a record into its
// dialog with the box clear, run it and on OK copy the fields back. The
// programs lay the dialogs out alike but number their controls differently:
// each registers the templates with its numbers (RegisterDesignSetDlgs).
#pragma once

#include "framework/ui/Dialog.h"

#include <vector>

namespace zuvui {

// The numbers of the five dialogs and of their controls.
struct DesignSetDlgIds {
    // Templates.
    UINT steelColumn = 0, steelBeam = 0, steelBrace = 0, rcColumn = 0, rcBeam = 0;
    UINT allCommon = 0; // "全て共通"
    // The seismic increase factors: bending, shear, axial in X (or the only
    // direction) and in Y.
    UINT factorX[3] = {}, factorY[3] = {};
    UINT stkr = 0;            // first of four radios
    UINT tensionAreaLoss = 0; // kAe of columns
    UINT bolt = 0;            // the bolt diameter of beams
    UINT webEnd = 0;          // first of three radios (columns; beams at the end)
    UINT webJoint = 0;        // first of three radios (beams at the splice)
    UINT shearLoss[2] = {};   // kAs: X (columns) or end (beams); Y or splice
    // Joining of beams, first of two radios each (bolt, weld).
    UINT flangeEnd = 0, webEndJoint = 0, flangeSplice = 0, webSplice = 0;
    UINT axialConsidered = 0, lkEqualsLb = 0;
    UINT compressionLoss = 0, tensionLoss = 0; // braces
    UINT shearFormula = 0;                     // first of three radios
    UINT n = 0, alpha = 0, alpha1 = 0, alpha2 = 0;
    UINT slabBars = 0, slabYield = 0, deflection = 0;
    // The first radios of the disabled bending-moment positions: long term,
    // long term for the short term, seismic.
    UINT momentPositions[3] = {};
};

// Registers the five templates with the numbers and keeps them for the
// dialogs.
void RegisterDesignSetDlgs(const DesignSetDlgIds& ids);

} // namespace zuvui

class CSetting;
class CSClmSet;
class CSGrdSet;
class CSBrcSet;
class CRClmSet;
class CRGrdSet;

// What the condition dialogs share: the box "全て共通" and the factor
// fields it greys.
class CDesignSetDlg : public CDialog {
public:
    int m_bAllCommon = 0;

    BOOL OnInitDialog() override;

protected:
    CDesignSetDlg(UINT id, std::vector<UINT> commonFactors, CWnd* parent);
    void DeclareCommands(CommandMap& map) override;
    // Enables the factor fields the box governs while it is clear.
    void EnableFactors();

private:
    std::vector<UINT> m_commonFactors;
};

class CSClmSetDlg : public CDesignSetDlg {
public:
    explicit CSClmSetDlg(CWnd* parent = nullptr);

    // [0] X, [1] Y: bending, shear, axial.
    double m_dFactor[2][3] = {};
    int m_nStkrIncrease = 0;
    double m_dTensionAreaLoss = 0;
    int m_nWebModulus = 0;
    double m_dShearAreaLoss[2] = {};

    void DoDataExchange(CDataExchange* pDX) override;
};

class CSGrdSetDlg : public CDesignSetDlg {
public:
    explicit CSGrdSetDlg(CWnd* parent = nullptr);

    double m_dFactor[3] = {}; // bending, shear, axial
    // 0 bolted, 1 welded: flange and web at the end and at the splice.
    int m_nFlangeEnd = 0, m_nWebEnd = 0, m_nFlangeSplice = 0, m_nWebSplice = 0;
    int m_nBoltDiameter = 0;
    int m_nWebModulusEnd = 0, m_nWebModulusSplice = 0;
    double m_dShearAreaLossEnd = 0, m_dShearAreaLossSplice = 0;
    int m_bAxialForce = 0;
    int m_bLkEqualsLb = 0;

    void DoDataExchange(CDataExchange* pDX) override;
};

class CSBrcSetDlg : public CDesignSetDlg {
public:
    explicit CSBrcSetDlg(CWnd* parent = nullptr);

    double m_dFactorAxial = 1;
    double m_dCompressionAreaLoss = 0, m_dTensionAreaLoss = 0;

    void DoDataExchange(CDataExchange* pDX) override;
};

class CRClmSetDlg : public CDesignSetDlg {
public:
    explicit CRClmSetDlg(CWnd* parent = nullptr);

    double m_dFactor[2][3] = {};
    int m_nShearFormula = 0;
    double m_dN = 1, m_dAlpha = 1, m_dAlpha1 = 1, m_dAlpha2 = 1;

    void DoDataExchange(CDataExchange* pDX) override;
};

class CRGrdSetDlg : public CDesignSetDlg {
public:
    explicit CRGrdSetDlg(CWnd* parent = nullptr);

    double m_dFactor[3] = {}; // bending, shear, axial (shown only)
    int m_nShearFormula = 0;
    double m_dN = 1, m_dAlpha = 1;
    double m_dSlabBarArea = 0, m_dSlabBarYield = 0;
    double m_dDeflectionFactor = 1;

    void DoDataExchange(CDataExchange* pDX) override;
};

// The records' dialog edits: true on OK with the fields stored.
bool EditSClmSet(CSClmSet& record, CWnd* parent = nullptr);
bool EditSGrdSet(CSGrdSet& record, CWnd* parent = nullptr);
bool EditSBrcSet(CSBrcSet& record, CWnd* parent = nullptr);
bool EditRClmSet(CRClmSet& record, CWnd* parent = nullptr);
bool EditRGrdSet(CRGrdSet& record, CWnd* parent = nullptr);
// The edit of a record of any of the five kinds; false for another kind.
bool EditSetting(CSetting& record, CWnd* parent = nullptr);
