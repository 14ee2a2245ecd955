// The dialogs through which the model-generation and editing commands ask
// for their parameters: frame generation, materials and sections in one go,
// arcs, cantilevers, parallel copies, member division, renumbering, rigid
// zones, rotation, points of interest and self-weight factors (the data
// title's is zuv_ui's, StructDlg.h). Each only collects and checks values (lengths in cm, angles in
// degrees); the command that opens it makes the change. The dialogs whose
// command keeps its values while the program runs hold them as m_v of their
// Values, run by RunRemembered or the Ask functions below from the commands'
// ToolDialogMemory.
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv3/ui/MembToolDlgs.h"
#include "zuv_ui/RememberedDialog.h"
#include "zuv_ui/RenumDlg.h"
#include "zuv_ui/SelfLoadDlg.h"
#include "zuv_ui/StructDlg.h"

#include <vector>

// "フレームの自動作成": base point and span lists of the X, Y and Z
// directions ("600*2" is two spans of 600).
class CAutoMakeDlg : public CDialog {
public:
    struct Values {
        double base[3] = {0, 0, 0};
        CString spans[3] = {L"600*2", L"450,600", L"400*2"};
        int eraseExisting = 1;
        int makeMembers = 1;
    };
    explicit CAutoMakeDlg(CWnd* parent = nullptr);
    Values m_v;
    void DoDataExchange(CDataExchange* pDX) override;
};

// "材料・断面の一括作成": concrete strengths, steel grades and section names.
class CAutoMake2Dlg : public CDialog {
public:
    struct Values {
        CString concrete;       // Fc values
        int steel[11] = {};     // SS400 .. STKR400
        CString sections[5];    // names with C, G, V, B, P
        CString prefix;         // a leading text of the user's own
        CString prefixSections; // the names with it
        int eraseMaterials = 0;
        int eraseSections = 0;
    };
    explicit CAutoMake2Dlg(CWnd* parent = nullptr);
    Values m_v;
    void DoDataExchange(CDataExchange* pDX) override;
};

// "部材の円弧化": radius, segment count and arc mode.
class CArchDlg : public CDialog {
public:
    struct Values {
        double radius = 600;
        int count = 10;
        int mode = 0;
    };
    explicit CArchDlg(CWnd* parent = nullptr);
    Values m_v;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// "片持ち部材の作成": length, section and direction (-X, +X, -Y, +Y, -Z, +Z).
class CCantiDlg : public CDialog {
public:
    explicit CCantiDlg(CWnd* parent = nullptr);
    double m_dLength = 100;
    std::vector<CString> m_sections; // the section names in table order
    int m_nSection = 0;              // the document's current section
    int m_nDirection = 0;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// "コピー": increments, count and what the copies keep, for the node copy or
// the member copy.
class CCopyDlg : public CDialog {
public:
    enum Kind { kNodeCopy = 0, kMemberCopy = 1 };
    struct Values {
        double increment[3] = {0, 0, 0};
        int count = 1;
        int copyLoads = 0;
        int keepSame = 0; // support state (nodes) or section (members)
    };
    explicit CCopyDlg(int kind, CWnd* parent = nullptr);
    int m_nKind;
    Values m_v;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// "部材の分割": equal parts or division at positions.
class CDivideDlg : public CDialog {
public:
    struct Values {
        int mode = 0; // 0 equal, 1 at positions
        int count = 2;
        CString positions = L"0.25,0.5";
    };
    explicit CDivideDlg(CWnd* parent = nullptr);
    Values m_v;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void EnableByMode();
};

// "剛域の設定": the rigid zones i z, i y, j z, j y to set.
class CRigidDlg : public CDialog {
public:
    struct Values {
        int use[4] = {};
        double length[4] = {};
    };
    explicit CRigidDlg(CWnd* parent = nullptr);
    Values m_v;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void EnableLengths();
};

// "回転": centre, axis, angle, count and whether the originals stay.
class CRoutDlg : public CDialog {
public:
    struct Values {
        double centre[3] = {0, 0, 0};
        int axis = 0;
        double angle = 45;
        int count = 1;
        int keep = 1;
    };
    explicit CRoutDlg(CWnd* parent = nullptr);
    Values m_v;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void EnableCount();
};

// "着目点": the points of interest L1..L6 to set, from the i end.
class CChakuDlg : public CDialog {
public:
    struct Values {
        int use[6] = {1, 0, 0, 0, 0, 0};
        double position[6] = {};
    };
    explicit CChakuDlg(CWnd* parent = nullptr);
    Values m_v;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void EnablePositions();
};

// What the editing commands keep of their dialogs while the program runs.
struct ToolDialogMemory {
    CAutoMakeDlg::Values autoMake;
    CAutoMake2Dlg::Values autoMake2;
    CArchDlg::Values arch;
    CCopyDlg::Values nodeCopy, memberCopy;
    CDivideDlg::Values divide;
    CRigidDlg::Values rigid;
    CRoutDlg::Values rotation;
    CChakuDlg::Values focus;
    CSelfLoadDlg::Values selfLoad;
    CMirrorDlg::Values mirror;
    CMembFaiDlg::Values ratios;
    JointMemory joints;
};

// The copy dialog of the node or the member copy, from its own memory.
BOOL AskCopy(ToolDialogMemory& memory, int kind, CWnd* parent = nullptr);
// The rigid-zone dialog: the lengths kept, every box off at opening.
BOOL AskRigidZones(ToolDialogMemory& memory, CWnd* parent = nullptr);
// The rotation dialog centred on the first selected node (null: none, the
// origin).
BOOL AskRotation(ToolDialogMemory& memory, const double* firstSelectedNode, CWnd* parent = nullptr);
// The points of interest: the positions kept, the boxes L1 on and the others
// off at opening. TRUE when there is something to change: OK with a box
// ticked; otherwise OK shows "変更されたデータはありませんでした。".
BOOL AskPointsOfInterest(ToolDialogMemory& memory, CWnd* parent = nullptr);

// Registers the templates of the group, member-edit and tool dialogs (part
// of RegisterZuv3UiResources).
void RegisterToolDialogTemplates();
