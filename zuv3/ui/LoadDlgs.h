// The dialogs of single loads and their record edits: the nodal load
// ("節点荷重"), the forced displacement ("強制変位"), the rigid-floor load
// ("剛床荷重の設定"), the member load ("部材荷重"), the temperature load
// ("温度荷重"), the floor load ("床荷重の設定"), the floor framing
// ("床組荷重の設定") and the node seismic loads ("地震時節点荷重").
//
// Each dialog holds the values as the user types them (the opener converts
// the stored values into the current unit system). The Edit functions fill
// the dialog from the record, and on OK store the converted values through
// one DocumentEdit that discards the results, raise the document's count of
// basic load cases to the load number + 1 and make the record's table the
// current table; Cancel changes nothing.
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv_ui/LoadDlgs.h"

#include <vector>

class CZUV3Doc;
class CGLoad;
class CMLoad;
class CNDisp;
class CNLoad;
class CSLoad;
class CSlab;
class CTLoad;

// The nodal load, forced displacement, member load and temperature load
// dialogs are zuv_ui's (zuv_ui/LoadDlgs.h) with this program's layouts
// (LoadDlgTemplates.cpp): the nodal load's values PX, PY, PZ, MX, MY, MZ;
// the forced displacement's dx, dy, dz (cm), rx, ry, rz (rad); the member
// load's direct values N, Qy, Qz, T, Cy, Cz of end i and end j, Tc, Myc and
// Mzc; the temperature load's D, B (cm), T0, TU, TB, TL.

class CGLoadDlg : public CLoadNumberDlg {
public:
    explicit CGLoadDlg(CWnd* parent = nullptr);
    CString m_strName;
    std::vector<CString> m_groups; // "%i:%s" per node group
    int m_nGroup = -1;
    double m_dPx = 0, m_dPy = 0; // force unit
    double m_dLx = 0, m_dLy = 0; // cm
    CString m_strForceUnit;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

class CSLoadDlg : public CLoadNumberDlg {
public:
    explicit CSLoadDlg(CWnd* parent = nullptr);
    CString m_strName;
    int m_nDirection = 2;
    double m_dOpening = 0;
    int m_nTransfer = -1; // none selected until the opener sets it
    CString m_strUnit;
    double m_dLoad = 0, m_dLoad2 = 0; // force per area

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

class CSlabDlg : public CLoadNumberDlg {
public:
    explicit CSlabDlg(CWnd* parent = nullptr);
    CString m_strName;
    CString m_strWeightCaption; // "小梁自重:kN/m"
    int m_nDirection = 2;       // 0..3
    int m_nBeamDirection = 0;   // 0 X, 1 Y
    int m_nBeamCount = 0;       // 0..4
    int m_nNodeCount = 0;       // the corners' upper bound
    int m_nCorner[4] = {};      // from 1; 0 unset
    double m_dRatio[8] = {};    // P1..P4 near, P5..P8 far
    double m_dWeight[4] = {};   // per-length unit

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void EnableBeams();
};

class CNodeKDlg : public CDialog {
public:
    explicit CNodeKDlg(CWnd* parent = nullptr);
    int m_bX = 1, m_bY = 1;
    double m_dCoeffX = 0.2, m_dCoeffY = 0.2;
    int m_nLoadX = 1, m_nLoadY = 2;

    void DoDataExchange(CDataExchange* pDX) override;
};

// The dialogs on a load that is not in the document (a template of an add
// command, or a copy the caller stores): true on OK with the values in the
// record; raising the basic-load count is the caller's.
bool EditNLoadValues(CZUV3Doc& doc, CNLoad& load, CWnd* parent = nullptr);
bool EditNDispValues(CZUV3Doc& doc, CNDisp& disp, CWnd* parent = nullptr);
bool EditGLoadValues(CZUV3Doc& doc, CGLoad& load, CWnd* parent = nullptr);
bool EditMLoadValues(CZUV3Doc& doc, CMLoad& load, CWnd* parent = nullptr);
bool EditTLoadValues(CZUV3Doc& doc, CTLoad& load, CWnd* parent = nullptr);
bool EditSLoadValues(CZUV3Doc& doc, CSLoad& load, CWnd* parent = nullptr);
bool EditSlabValues(CZUV3Doc& doc, CSlab& slab, CWnd* parent = nullptr);

// The record edits of the load tables; TRUE when the user pressed OK.
BOOL EditNLoad(CZUV3Doc& doc, int index, CWnd* parent = nullptr);
BOOL EditNDisp(CZUV3Doc& doc, int index, CWnd* parent = nullptr);
BOOL EditGLoad(CZUV3Doc& doc, int index, CWnd* parent = nullptr);
// The load is placed again on its member or member chain after OK.
BOOL EditMLoad(CZUV3Doc& doc, int index, CWnd* parent = nullptr);
BOOL EditTLoad(CZUV3Doc& doc, int index, CWnd* parent = nullptr);
BOOL EditSLoad(CZUV3Doc& doc, int index, CWnd* parent = nullptr);
BOOL EditSlab(CZUV3Doc& doc, int index, CWnd* parent = nullptr);
