// The dialogs through which the generation and geometric editing commands of
// both programs ask for their parameters:
//   CAutoMakeDlg  ("フレームの自動作成") base point and span lists;
//   CAutoMake2Dlg ("材料・断面の一括作成") materials and sections in one go;
//   CArchDlg      ("部材の円弧化") radius, piece count and arc mode;
//   CCantiDlg     ("片持ち部材の作成") length, section and direction;
//   CCopyDlg      ("コピー") parallel copies of nodes or members;
//   CDivideDlg    ("部材の分割") equal pieces or listed pieces;
//   CMirrorDlg    ("ミラー複写") the mirror line or plane;
//   CRoutDlg      (rotation) centre, axis, angle, count, originals kept;
//   CChakuDlg     ("着目点") the points of interest L1..L6.
// Each only shows, checks and exchanges values (lengths in cm, angles in
// degrees); the command that opens it makes the change. The classes are laid
// out and numbered by each program: the program registers its numbers
// (zuvui::SetToolDlgIds) with its templates, and an axis or a choice its
// dialogs do not show has the number 0 (the plane program shows X and Z).
// The Ask functions run a dialog as its command does, from the values the
// commands keep while the program runs, and hand the confirmed values over
// in the commands' input structs.
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv_common/document/EditInputs.h"
#include "zuv_ui/RememberedDialog.h"

#include <vector>

namespace zuvui {

// The numbers of one program's generation and editing dialogs. A field of an
// axis the program does not show is 0; so are radios it does not have.
struct ToolDlgIds {
    UINT spin = 0; // the spin control beside a count field
    // frame generation
    UINT autoMake = 0;
    UINT autoBase[3] = {};
    UINT autoSpans[3] = {};
    UINT autoErase = 0, autoMembers = 0;
    // materials and sections
    UINT autoMake2 = 0;
    UINT auto2Concrete = 0;
    UINT auto2Steel[11] = {};   // SS400, STK400, STK490, SN400, SN490, SM400, SM490, BCP235, BCP325, BCR295, STKR400
    UINT auto2Sections[5] = {}; // C, G, V, B, P
    UINT auto2Prefix = 0, auto2PrefixSections = 0;
    UINT auto2EraseMaterials = 0, auto2EraseSections = 0;
    // arc
    UINT arch = 0, archRadius = 0, archCount = 0, archMode = 0;
    // cantilever: the radios in template order and the direction of
    // CantileverInput that each stands for
    UINT canti = 0, cantiLength = 0, cantiSection = 0;
    int cantiDirectionCount = 0;
    UINT cantiRadios[6] = {};
    int cantiDirections[6] = {};
    const wchar_t* cantiNames[6] = {}; // the radios' texts
    // parallel copy
    UINT copy = 0;
    UINT copyIncrement[3] = {};
    UINT copyCount = 0, copyLoads = 0, copySame = 0;
    // division
    UINT divide = 0, divideEqual = 0, dividePositionsMode = 0, divideCount = 0, dividePositions = 0;
    // mirror: the radios of the axes X, Y, Z (0: not offered)
    UINT mirror = 0;
    UINT mirrorAxes[3] = {};
    UINT mirrorPosition = 0;
    // rotation: the centre's fields and the axis radios (0: the program's
    // frame has one axis and no choice)
    UINT rout = 0;
    UINT routCentre[3] = {};
    UINT routAxis = 0;
    UINT routAngle = 0, routCount = 0, routKeep = 0;
    // points of interest
    UINT chaku = 0;
    UINT chakuChecks[6] = {};
    UINT chakuPositions[6] = {};
};

// Keeps the numbers for the dialogs of this program run.
void SetToolDlgIds(const ToolDlgIds& ids);
const ToolDlgIds& GetToolDlgIds();

// Keeps the numbers and registers the templates laid out alike in both
// programs: materials and sections, arc, cantilever, copy, division, mirror
// and points of interest (the axes and radios that have numbers). The frame
// generation and rotation templates are each program's.
void RegisterToolDlgTemplates(const ToolDlgIds& ids);

} // namespace zuvui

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

class CCantiDlg : public CDialog {
public:
    explicit CCantiDlg(CWnd* parent = nullptr);
    double m_dLength = 100;
    std::vector<CString> m_sections; // the section names in table order
    int m_nSection = 0;              // the document's current section
    int m_nDirection = 0;            // the radio, in template order
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// The node copy or the member copy: the box of the same support state or
// the same section takes its text from the kind.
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

class CMirrorDlg : public CDialog {
public:
    struct Values {
        int direction = 0;   // the radio, in template order
        double position = 0; // cm
        // The position in hundredths of a cm, as the coordinates are.
        int StoredPosition() const;
    };
    explicit CMirrorDlg(CWnd* parent = nullptr);
    Values m_v;
    void DoDataExchange(CDataExchange* pDX) override;
};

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

// What the commands keep of these dialogs while the program runs: each
// value offered again at the next opening.
struct GenerationDialogMemory {
    CAutoMakeDlg::Values autoMake;
    CAutoMake2Dlg::Values autoMake2;
    CArchDlg::Values arch;
    CCopyDlg::Values nodeCopy, memberCopy;
    CDivideDlg::Values divide;
    CRoutDlg::Values rotation;
    CChakuDlg::Values focus;
    CMirrorDlg::Values mirror;
};

// ---- the dialogs as their commands run them ----

// The copy dialog of the node copy or the member copy (any other kind), on
// its own values.
BOOL AskCopy(GenerationDialogMemory& memory, int kind, CWnd* parent = nullptr);
// The rotation dialog centred on the first selected node; without one, on
// the origin.
BOOL AskRotation(GenerationDialogMemory& memory, const double* firstSelectedNode, CWnd* parent = nullptr);
// The points of interest: the positions kept, the box L1 on and the others
// off at opening. TRUE when there is something to change: OK with a box
// ticked; otherwise OK shows "変更されたデータはありませんでした。".
BOOL AskPointsOfInterest(GenerationDialogMemory& memory, CWnd* parent = nullptr);

// Where the rotation dialog opens when no node is selected.
enum class RotationCentreWithoutNode { Origin, Kept };

// The same, with the commands' input structs: true on OK with the input set
// from what was confirmed (the axes a program does not show keep theirs).
bool AskFrameGeneration(GenerationDialogMemory& memory, FrameGenerationInput& input, CWnd* parent);
// The command's Fc list and the steel grades it ticks are put into the
// dialog at every opening.
bool AskMaterialsAndSections(GenerationDialogMemory& memory, MaterialSectionInput& input, CWnd* parent);
bool AskArc(GenerationDialogMemory& memory, ArcInput& input, CWnd* parent);
bool AskDivision(GenerationDialogMemory& memory, DivisionInput& input, CWnd* parent);
bool AskCopy(GenerationDialogMemory& memory, int kind, CopyInput& input, CWnd* parent);
// The mirror's axis is the one of the chosen radio.
bool AskMirror(GenerationDialogMemory& memory, MirrorInput& input, CWnd* parent);
// Centred on the input's centre when hasCentre, else as the program does;
// without axis radios the input's axis stays.
bool AskRotation(GenerationDialogMemory& memory, bool hasCentre, RotationInput& input,
                 RotationCentreWithoutNode withoutNode, CWnd* parent);
bool AskFocusPoints(GenerationDialogMemory& memory, FocusPointInput& input, CWnd* parent);
// Opens on the input's section, length and direction (a direction the
// program does not offer: the first radio).
bool AskCantilever(CantileverInput& input, CWnd* parent);
