// The dialogs of the design conditions, one per kind of condition record:
//   CSClmSetDlg ("鉄骨造柱"), CSGrdSetDlg ("鉄骨造はり"), CSBrcSetDlg
//   ("鉄骨造ブレース"), CRClmSetDlg ("鉄筋コンクリート造柱") and CRGrdSetDlg
//   ("鉄筋コンクリート造はり").
// Each shows, checks and exchanges its fields; "全て共通" greys the
// seismic increase factors that then take the first one (bending, X). The
// records' edits (EditSClmSet ... EditSetting) copy a record into its
// dialog with the box clear, run it and on OK copy the fields back.
#pragma once

#include "framework/ui/Dialog.h"

#include <vector>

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

// Registers the five dialog templates.
void RegisterDesignSetTemplates();
