// CZUV2Doc: the one document of the plane-frame program. It owns the whole
// plane model (the model header, one pointer array per record kind, labels,
// registered views, design conditions), the stored results, the settings
// saved with a file, the options, pens, fonts and grid column widths of the
// profile, and the undo list. Records refer to each other by index; they are
// handed the document as their ModelContext where they need it.
//
// Counted tables hold their live elements in slots 0 .. count - 1, the count
// being kept in the model header; the slots after it are empty. The generic
// operations on them (GetRecord, InsertRecord, RemoveRecord, RecordChange and
// the undo of inserts, deletes and changes) come from DocumentTables
// (zuv_common/document) and are described per kind by RecordTraits in
// RecordKinds.h.
#pragma once

#include "framework/base/Collections.h"
#include "framework/base/Geometry.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "framework/base/Types.h"
#include "zuv2/loads/LoadPaths.h"
#include "zuv2/model/ModelContext.h"
#include "zuv2/model/ViewPos.h"
#include "zuv2/model/ZUV.h"
#include "zuv2/document/UndoInfo.h"
#include "zuv_common/document/CommandStates.h"
#include "zuv_common/document/DocumentEdit.h"
#include "zuv_common/document/DocumentObserver.h"
#include "zuv_common/document/GridColumns.h"
#include "zuv_common/document/OptionValues.h"
#include "zuv_common/document/DocumentGrid.h"
#include "zuv_common/document/Permutation.h"
#include "zuv_common/document/RecordTable.h"
#include "zuv_common/messages/ValueQuestion.h"
#include "zuv_common/records/GdiRecords.h"
#include "zuv_common/report/ReportOutput.h"
#include "zuv_common/text/GridHeaders.h"
// section check run: the load rows (DesignLoadSelection)
#include "zuv_common/design/DesignLoadSelection.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CMate;
class CDLenb;
struct ColumnRestraint;
struct EigenModes;
class CSetting;
struct PlaneHeadFields;

namespace zuv2 {

class CZUV2Doc;
class CDStrs;
// The indexes one bulk command finds nodes and members through
// (EditCommandSupport.h, ZUV2DocSplit.cpp).
namespace editcmd {
class NodeFinder;
struct SplitIndexes;
} // namespace editcmd

// The transaction of one editing command on the plane document (the shared
// BasicDocumentEdit, zuv_common/document/DocumentEdit.h): it opens one undo
// level, collects the EditRefresh bits and whether the results go, and
// Commit does that once in CZUV2Doc::RefreshAfterEdit; leaving the scope
// without Commit takes the level back.
using DocumentEdit = BasicDocumentEdit<CZUV2Doc>;

// The one open document of the plane program.
extern CZUV2Doc* g_pDoc;

// The member-strength entry: the eight strengths as shown (positive, in the
// current force and moment units, slot order of CMemb::Strength) and which
// of them are to be set.
struct StrengthEntry {
    double value[8] = {10000.0, 10000.0, 10000.0, 10000.0, 10000.0, 10000.0, 10000.0, 10000.0};
    bool checked[8] = {};
};
// Shows the entry for editing: false when the user cancelled, else true
// with the entry as confirmed (each checked value within 1e-20 to 1e20).
using StrengthQuestion = std::function<bool(StrengthEntry& entry)>;

// The incremental analysis's values as its dialog shows them: the output
// load names to choose the long-term one from (-1: none) and the increment
// load number (0 to 100), the drift denominator n (1 to 9999) and the step
// limit (0: none).
struct IncrementalEntry {
    std::vector<CString> outputLoads;
    int longTerm = -1;
    int incrementLoad = 1;
    int driftDenominator = 30;
    int stepLimit = 0;
};
// Shows the entry for editing: false when the user cancelled, else true
// with the entry as confirmed.
using IncrementalQuestion = std::function<bool(IncrementalEntry& entry)>;

// The tables whose indexes other records hold.
enum class RefKind { None, Node, Memb, Sect, Mate, DLenb };

// The document's data apart from its record tables: the settings stored in a
// zu2 file, the options of the profile, pens, fonts, grid widths and the view
// state. Everything here is a value, so that a document read into a second
// document object can be exchanged with the open one as a whole (with
// CZUV2DocTables).
struct CZUV2DocValues {
    static constexpr int kGridKindCount = 22; // tables 0 to 20, and 21 (empty)
    static constexpr int kGridColumnWidths = 214;
    static constexpr int kFontCount = 11;
    static constexpr int kPenCount = 11;
    static constexpr int kFrameCount = 256;
    static constexpr int kFrameNameLength = 10;
    // The axes of the frame names; a new document names frame i of an axis
    // by its letter and i ("X0").
    static constexpr const wchar_t* kFrameLetters[2] = {L"X", L"Z"};
    static constexpr int kLabelFont = 10;
    static constexpr int kSettingRows = 10;
    // Data tables shown by the grid (GridKind).
    enum GridKindNumber {
        kGridNodes = 0,
        kGridMembers = 1,
        kGridMaterials = 2,
        kGridSections = 3,
        kGridSprings = 4,
        kGridWalls = 5,
        kGridGroups = 6,
        kGridHinjis = 7,
        kGridNodalLoads = 8,
        kGridMemberLoads = 9,
        kGridTemperatureLoads = 10,
        kGridForcedDisplacements = 11,
        kGridOutputLoads = 12,
        kGridDisplacements = 13,
        kGridStresses = 14,
        kGridReactions = 15,
        kGridMemberDesign = 16,
        kGridSectionDesign = 17,
        kGridLateralBracing = 18,
        kGridOrthogonalStresses = 19,
        kGridMemberStrengths = 20,
        kGridNone = 21, // accepted as current, no rows and no columns
    };

    // ---- stored in the file ----
    UINT m_nProgramDataVersion = 0;
    UINT m_nFileDataVersion = 0; // of the file last read
    BOOL m_bResults = FALSE;     // the three result arrays are present
    int32_t m_GridKind = 0;
    int32_t m_nCurSect = 0;
    int32_t m_nBasicLoadCount = 0; // basic load cases with results
    int32_t m_nIncrementSteps = 0; // completed increments of the incremental analysis
    BYTE m_byStructKind = 0;
    int32_t m_GridPitch[2] = {100, 100}; // X, Z in cm
    CRect m_rcMargin{1500, 1500, 1500, 1500};
    int16_t m_nOrientation = 0, m_nPaperSize = 0;
    int32_t m_nReportLines = 65;
    BOOL m_bSingleViewPrint = FALSE;
    int32_t m_nPrintFlags = 0x7FFFFFFF;
    int32_t m_nReservedWord = 0x7FFFFFFF;
    BOOL m_bShowGrid = TRUE;
    double m_dGravity = 9.80665;
    int32_t m_PrintDiv[2] = {2, 2}; // columns, rows of tiled printing
    BOOL m_bReportFocusStress = FALSE;
    int32_t m_nReportFirstPage = 1;
    BOOL m_bReportNoBreak = FALSE;
    // The resolution of the screen last drawn on, and the resolution the
    // label rectangles are expressed in (the file's while it is read, then
    // the one they were converted to; written into the file).
    int32_t m_DeviceDpi[2] = {0, 0};
    int32_t m_ScreenDpi[2] = {0, 0};
    // Rows of the section check: output load (-1 unused) and load kind.
    DesignLoadSelection m_DesignLoads;
    // Settings lists A (analysis), B (units) and C (tiled print modes).
    int32_t m_CalcOption[kSettingRows] = {};
    int32_t m_Unit[kSettingRows] = {};
    int32_t m_PrintModes[kSettingRows] = {0, 10, 20, 31, 33, 35, 50, -1, -1, -1};
    // The incremental analysis: three int lists and one real list.
    int32_t m_IncSettings[3][kSettingRows] = {};
    double m_IncValues[kSettingRows] = {};
    CString m_FrameNames[2][kFrameCount]; // X frames, Z frames
    COLORREF m_FontColor[kFontCount] = {};
    LOGFONT m_Font[kFontCount];
    LOGPEN m_Pen[kPenCount];
    CViewPos m_ViewPos; // current display settings
    CZUV m_ZUV;         // model header
    CString m_strDxfFile; // the file of the last DXF export, kept while the document is open

    // ---- options of the profile ----
    CString m_strReportEditor, m_strSectionEditor, m_strDxfCad, m_strCurrentFolder, m_strBackupFolder;
    BOOL m_bSetTitle = TRUE;
    int32_t m_nUndoCount = 15;
    int32_t m_nNodeSize = 20;
    int32_t m_nReadCadApp = 0;
    BOOL m_bBackup = TRUE;
    int32_t m_nRepOut = 0;
    int32_t m_nSecOut = 1;
    COLORREF m_GlColor[5] = {7566335, 13421772, 8355711, 5023436, 16744319};
    int32_t m_nGridColWidthScale = 100;
    int32_t m_nHtmlLineHeight = 90, m_nHtmlFontSize = 90;
    // Grid column widths, one byte per column, tables 0 to 20 one after the
    // other; the column count of each table.
    BYTE m_GridColWidths[kGridColumnWidths] = {};
    int32_t m_GridColCounts[kGridKindCount] = {};

    // ---- undo and view state, not stored ----
    UINT m_nUndoLevel = 0;
    int32_t m_nRedoCount = 0;
    BOOL m_bUndoSuspended = FALSE;
    BOOL m_bCalculating = FALSE; // a stress calculation is running
    int32_t m_nMouseMode = 0;
    // The font sizes of the menus and bars and of the tree and grid (tenths
    // of a point), kept by the main frame in the profile.
    int32_t m_SysFontSize[2] = {0, 0};
    BOOL m_bPrinting = FALSE;
    int32_t m_nSelNode = 0, m_nSelMemb = 0, m_nSelWall = 0; // something of the kind selected
    CRect m_rcVisible;
    // Per node: every member end at it is a pin without a rigid zone (a
    // node without members too); renewed by UpdatePinnedNodeMarks.
    std::vector<char> m_PinnedNodes;
};

// The record tables of the document: each owns its records.
struct CZUV2DocTables {
    // Counted tables: live elements in slots 0 .. count - 1, the count kept
    // in the model header.
    CTypedPtrArray<CNode> m_NodeArray;
    CTypedPtrArray<CMemb> m_MembArray;
    CTypedPtrArray<CMate> m_MateArray;
    CTypedPtrArray<CSect> m_SectArray;
    CTypedPtrArray<CSprg> m_SprgArray;
    CTypedPtrArray<CWall> m_WallArray;
    CTypedPtrArray<CComb> m_CombArray;
    CTypedPtrArray<CHinji> m_HinjiArray;
    CTypedPtrArray<CGroup> m_GroupArray;
    CTypedPtrArray<CNLoad> m_NLoadArray;
    CTypedPtrArray<CMLoad> m_MLoadArray;
    CTypedPtrArray<CTLoad> m_TLoadArray;
    CTypedPtrArray<CNDisp> m_NDispArray;
    CTypedPtrArray<CDLenb> m_DLenbArray;
    CTypedPtrArray<CDStrs> m_DStrsArray; // orthogonal-direction design stresses
    // Whatever a file holds in its two reserved arrays, kept and written back.
    CTypedPtrArray<CObject> m_SpareA, m_SpareB;
    // Sized tables.
    CTypedPtrArray<CLabel> m_LabelArray;
    CTypedPtrArray<CViewPos> m_ViewPosArray;
    CTypedPtrList<CSetting> m_SettingList; // design conditions, owned
    // Results of the basic load cases.
    CTypedPtrArray<CDisp> m_DispArray;
    CTypedPtrArray<CStrs> m_StrsArray;
    CTypedPtrArray<CSprt> m_SprtArray;
    // The member-length graph and the placing of the member loads.
    MemberLengthGraph m_Graph;
};

class CZUV2Doc : public CObject,
                 public ModelContext,
                 public CZUV2DocValues,
                 public CZUV2DocTables,
                 public DocumentTables<CZUV2Doc>,
                 public DocumentGrid<CZUV2Doc>,
                 public ObservedDocument {
public:
    // Reads the options, pens, fonts and grid widths of the profile and
    // becomes the global document.
    CZUV2Doc();
    // Writes the options back (not NSize, Grid or Unit).
    ~CZUV2Doc() override;
    CZUV2Doc(const CZUV2Doc&) = delete;
    CZUV2Doc& operator=(const CZUV2Doc&) = delete;

    // ---- lifecycle ----
    // Empties the document: every record, result and undo record is deleted,
    // the counted tables get their empty slots and the header is reset.
    void DeleteContents();
    // A new empty document with the defaults of a new model; with the option
    // SetTitle on, the data title dialog then opens (OnEditTitle): Cancel
    // leaves the new document unmodified, OK marks it modified.
    BOOL OnNewDocument();
    void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }
    BOOL IsModified() const { return m_bModified; }
    // Selects the unit factors and labels of the displayed values from the
    // document's force unit (list B element 0: 1 kN, 0 tf) and puts the unit
    // labels into the grid's column titles; a missing or faulty header file
    // is reported once in the run and the titles stay as they were.
    void SetUnitSystem();

    // ---- grid column titles ("GridHeader2.txt" beside the program) ----
    // The file name, the tables' column counts and the slots that show a unit.
    static const GridHeaderLayout& GetGridHeaderLayout();
    // The titles of the header file with the labels of the current unit
    // system. The file beside the program is read once in the run (the
    // first call without a path); a path given reads that file. The titles
    // change only when the whole file was good. The outcome is kept for the
    // frame, which refuses to start without the titles.
    const GridHeaderLoad& LoadGridHeaders(const CString& path = CString());
    const GridHeaderLoad& GetGridHeaderLoad() const { return m_GridHeaderLoad; }
    // The title of a column of a table, of the current table without a kind;
    // empty outside the tables.
    CString GetGridHeaderText(int column) const { return GetGridHeaderText(m_GridKind, column); }
    CString GetGridHeaderText(int kind, int column) const;
    const CString& GetPathName() const { return m_strPathName; }
    void SetPathName(const CString& path) { m_strPathName = path; }

    // Appends the default design conditions (a new document, and files
    // older than the design conditions).
    void AddDefaultSettings();

    // ---- getters: outside the table the kind's warning, then element 0;
    // null when the table is empty (the caller refuses its operation) ----
    CNode* GetNode(int index) override;
    CMemb* GetMemb(int index) override;
    CSect* GetSect(int index);
    CMate* GetMate(int index);
    CSprg* GetSprg(int index);
    CWall* GetWall(int index);
    CGroup* GetGroup(int index);
    CNDisp* GetNDisp(int index);
    CNLoad* GetNLoad(int index);
    CMLoad* GetMLoad(int index);
    CTLoad* GetTLoad(int index);
    CDLenb* GetDLenb(int index);
    CHinji* GetHinji(int index);
    CDStrs* GetDStrs(int index);
    CDisp* GetDisp(int index);
    CStrs* GetStrs(int index);
    CSprt* GetSprt(int index);
    CViewPos* GetViewPos(int index);
    // The output load case, or null (no message) outside 0 .. count - 1.
    CComb* GetComb(int index);
    // The material of a member's section, checked as GetMate does.
    CMate* GetMembMate(const CMemb& memb);

    // ---- the model context of the records ----
    CObject* PeekRecordAt(ModelTable table, int index) override;
    int GetRecordCountOf(ModelTable table) const override;
    int FindRecordByNameIn(ModelTable table, const CString& name) override;
    void RaiseBasicLoadCount(int loadNo) override;
    int GetShearDeformationOption() const override { return m_CalcOption[0]; }
    int GetGridPitch(int axis) const override { return m_GridPitch[axis == 0 ? 0 : 1]; }
    bool IsGridShown() const override { return m_bShowGrid != FALSE; }
    CString GetOutputLoadName(int index) const override;
    const CViewPos& GetCurrentView() const override { return m_ViewPos; }
    LOGFONT GetDefaultLabelFont() const override { return m_Font[kLabelFont]; }
    void ConvertFromRecordedResolution(CRect& rect) const override;
    // The resolution the model and its labels are drawn in: the screen's last
    // drawn on, else 96.
    int DrawingDpi(int axis) const { return m_DeviceDpi[axis] > 0 ? m_DeviceDpi[axis] : 96; }
    ScreenMapping GetScreenMapping() const override;
    const CRect& GetVisibleRect() const override { return m_rcVisible; }
    // Stores the view's visible rectangle, its sides put in order.
    void SetVisibleRect(const CRect& rect)
    {
        m_rcVisible = rect;
        m_rcVisible.NormalizeRect();
    }
    LOGFONT GetDrawingFont(DrawingFont font) const override;
    void SetViewPlacement(int scale, CPoint origin) override;
    void ResolveLoadPaths() override;
    void UpdatePinnedNodeMarks() override;
    bool IsNodePinned(int node) const
    {
        return node >= 0 && node < static_cast<int>(m_PinnedNodes.size()) && m_PinnedNodes[static_cast<size_t>(node)];
    }
    int GetNodePath(int first, int last, std::vector<int>& nodes) override;
    int GetSelfWeightLoad() const override { return m_CalcOption[1]; }
    bool HasResults() const override { return m_bResults != FALSE; }
    int GetStoredLoadCount() const override;
    int GetStrsPerLoad() const override { return m_ZUV.count[PlaneHeaderFields::kResultStride]; }
    int GetResultCount(ResultKind kind) const override;
    CDisp* PeekDisp(int index) override;
    CStrs* PeekStrs(int index) override;
    CSprt* PeekSprt(int index) override;
    void WarnBadResultIndex(ResultKind kind) override;
    bool GetMembSectionStiffness(int member, SectionStiffness& section) override;
    int FindMembIndex(int a, int b) override;
    bool ResolveLoadPaths(CMLoad* load) override;
    bool GetSectionLoadValues(int section, SectionLoadValues& out) override;

    // Generic forms for the counted tables (DocumentTables, with the kinds
    // of RecordKinds.h); they are the document's own.
    using DocumentTables<CZUV2Doc>::PeekRecord;
    using DocumentTables<CZUV2Doc>::GetRecordCount;
    using DocumentTables<CZUV2Doc>::ForEachRecord;
    using DocumentTables<CZUV2Doc>::FindRecordByName;

    // ---- add family: a copy of the template inserted at the index
    // (appended when negative), one undo step; inserting before existing
    // elements moves the references at or above the index up ----
    CNode* AddNode(const CNode& tmpl, int index = -1);
    // The template's ends are ordered first (not while recording is
    // suspended); every member keeps its own index.
    CMemb* AddMemb(const CMemb& tmpl, int index = -1);
    // What follows a change of the node or member table: the kept extents
    // take in a node, every node's number is its index + 1, every member
    // knows its index.
    void WidenExtents(const CNode& node);
    // Numbers and indexes of the records from `from` on (an insertion or
    // removal at `from` leaves those before it as they were).
    void RefreshNodeNumbers(int from = 0);
    void RefreshMemberIndexes(int from = 0);
    // The new section becomes the current section.
    CSect* AddSect(const CSect& tmpl, int index = -1);
    CMate* AddMate(const CMate& tmpl, int index = -1);
    CSprg* AddSprg(const CSprg& tmpl, int index = -1);
    CWall* AddWall(const CWall& tmpl, int index = -1);
    CNLoad* AddNLoad(const CNLoad& tmpl, int index = -1);
    CMLoad* AddMLoad(const CMLoad& tmpl, int index = -1);
    CTLoad* AddTLoad(const CTLoad& tmpl, int index = -1);
    CNDisp* AddNDisp(const CNDisp& tmpl, int index = -1);
    CComb* InsertComb(const CComb& tmpl, int index = -1);
    // The group without the template's nodes, then each node as its own
    // step (a node already listed is skipped); no node at all when any of
    // them is not a node of the model.
    CGroup* AddGroup(const CGroup& tmpl, int index = -1);
    // Members' lateral-bracing numbers at or beyond the index move one
    // further from zero.
    CDLenb* AddDLenb(const CDLenb& tmpl, int index = -1);
    CHinji* AddHinji(const CHinji& tmpl, int index = -1);
    // The first node less than 0.1 cm (10 units) away on both axes, else a
    // new node at the point, appended.
    CNode* FindOrAddNode(int x, int z);
    // The member joining i and j, else a new one appended (section: the
    // current section when negative); null when i equals j.
    CMemb* FindOrAddMemb(int i, int j, int section = -1, double weight = 0.0);
    // Appends an output load case of that name (10 characters) with one pair.
    CComb* AddComb(const CString& name, int load, double factor);
    // A copy of the current display under the name (50 characters); no undo.
    CViewPos* AddViewPos(const CString& name);

    // ---- lookups ----
    int FindSectByName(const CString& name);
    int FindMateByName(const CString& name);
    // The member from the lower to the higher of the two nodes (in that
    // order), or null; each member walked gets its own index.
    CMemb* FindMembByNodes(int a, int b);

    // ---- position texts of the design sheets (ZUV2DocPosition.cpp) ----
    // "i-j(X/Z)" of a member from its end nodes: the node numbers, then the
    // X and the Z frame names of its ends, "A-B" where they differ.
    CString FormatMemberPosition(int nodeA, int nodeB);
    // "節点:n(X/Z)": the node's number and frame names.
    CString FormatNodePosition(int node);

    // ---- results ----
    // Discards the results (marks the document modified, closes the design
    // window); TRUE when there were any.
    BOOL ClearResults();
    // The time of the last calculation (seconds since 1970).
    void SetCalculationTime(int64_t time) { m_ZUV.calcTime = time; }

    // ---- analysis commands (zuv2/analysis) ----
    static constexpr UINT kCmdDataCheck = 32807;  // "データチェック", F6
    static constexpr UINT kCmdStressCalc = 32809; // "応力計算", F5
    // The data check command (F6): results discarded, the backup copy, the
    // first output load case when there is none, then the check, which
    // names the first fault or says that there is none.
    void OnDataCheck();
    // The stress calculation command (F5): an untitled document is saved
    // first (nothing changes when it is not), then the data check and every
    // basic load case solved, its results stored and the share factors of
    // the output load cases recomputed. A failure, a confirmed cancel or an
    // exhausted memory leaves no results. Progress and Cancel go through the
    // current progress sink.
    void OnStressCalc();
    // The command state of F5 and F6: enabled unless a calculation runs (its
    // progress window lets commands through).
    bool IsAnalysisCommandEnabled() const { return !m_bCalculating; }

    // ---- attached windows (ObservedDocument: the other calls by name) ----
    // The section combo box is refilled (once when the edit or the undo
    // step that asks ends: RefillSectionBox); a section index (not
    // negative) becomes the current section.
    void FillSectionCombo(int index);
    // Shows a table after an edit: it becomes the current table (GridKind),
    // the tree selects its item and the edit refreshes the grids.
    void ShowGridTable(DocumentEdit& edit, int kind);
    // The tree and the grids show contents that replaced the old ones (a new
    // document, a file read): the output load cases, the current table, the
    // rows and the display switches.
    void ShowNewContents();
    // What a committed edit asked for (EditRefresh bits), in the shared order.
    void RefreshAfterEdit(unsigned refresh, bool resultsDiscarded);
    // The storey share factors of the output load cases computed again from
    // the results held, those that change recorded in the current undo
    // level (an edit that moved nodes to other storeys).
    void RecomputeStoreyShareFactors();
    // After an edit was taken back: as after an undo, with what the records
    // taken back asked for.
    void RefreshAfterTakeBack(unsigned refresh);

    // ---- reports ----
    // The path without its file name's extension under which reports, lists
    // and exports are named; an untitled document's stem is "無題" in the
    // documents folder (ZUV2DocReport.cpp).
    CString GetOutputFileStem() const;
    // The file name of the document, or "無題": the HTML report's title.
    CString GetReportTitle() const;
    // The pages of the reports: lines per page, first page number, the page
    // break before the results and the project name of the footers.
    ReportPages GetReportPages() const;
    // The report commands (zuv2/analysis): the text or HTML report by the
    // option RepOut, or the CSV stress table, written under the stem (the
    // user is asked before a file is replaced) and opened; nothing without
    // results.
    void OnReportFile();
    void OnStressTableFile();
    // The writers: non-zero when the file was written; a failure or a
    // cancel has shown its message and left any earlier file as it was.
    int WriteTextReport(const CString& path);
    int WriteHtmlReport(const CString& path);
    BOOL WriteStressTable(const CString& path);

    // ---- deletions: the element at the index with what cannot exist
    // without it; references to later elements move down, every step is
    // recorded. 1 when deleted, 0 when there is no such element ----
    int DeleteNode(int index);
    // With loads: the member loads placed on the member go first.
    int DeleteMemb(int index, bool withLoads = false);
    // Members of the section fall back to the section before it.
    int DeleteSect(int index);
    // Sections and walls of the material fall back to the one before it.
    int DeleteMate(int index);
    int DeleteSprg(int index);
    int DeleteWall(int index);
    int DeleteNLoad(int index);
    int DeleteMLoad(int index);
    int DeleteTLoad(int index);
    int DeleteNDisp(int index);
    int DeleteComb(int index);
    int DeleteGroup(int index);
    // Members' lateral-bracing numbers of the record become 0, later ones
    // move one towards zero.
    int DeleteDLenb(int index);
    int DeleteHinji(int index);
    // True when a label is selected.
    BOOL HasSelectedLabel() const;
    // Deletes every selected label, from the last to the first; TRUE when
    // one was deleted.
    BOOL DeleteSelectedLabels();
    // The delete command: the selected labels, then the selected members
    // (with their loads) and walls, or else the selected nodes with
    // everything on them, as one undo step. Results are discarded unless
    // only labels went.
    void OnDeleteSelected();
    // Members on a single node are deleted; the others get the lower node
    // at end i, what belongs to their ends exchanged with them.
    void NormalizeMemberEnds();
    // Exchanges the ends of a member with everything that belongs to an end:
    // its own end data, its temperature loads' faces, its restraint changes'
    // end factors, its orthogonal stresses and the side of its lateral
    // bracing. Each change is recorded.
    void ReverseMember(int index);

    // ---- references ----
    void ForEachReference(RefKind kind, const RefVisitor& visit);
    void RaiseReferences(RefKind kind, int at);
    void LowerReferences(RefKind kind, int at);

    // ---- member-length graph ----
    void BuildMemberLengthGraph();

    // ---- undo ----
    // Opens an undo level by hand; -1 while recording is suspended. With
    // discardResults the results are discarded (all views updated when there
    // were any), else the document is marked modified. Commands open their
    // level through a DocumentEdit instead.
    int PushUndoLevel(int discardResults);
    void AddUndo(int code, std::unique_ptr<UndoPayload> data, int index);
    template <class V>
    void AddUndoValue(int code, const V& value, int index)
    {
        undo::AppendValue(*this, code, value, index);
    }
    void OnEditUndo();
    void OnEditRedo();
    // What a step with the code and index asks for (EditRefresh bits), made,
    // undone or redone: what the steps of its record kind or of the table it
    // changes (a cell, a reordering) ask for.
    unsigned RefreshOfUndoStep(int code, int index) const;
    // After an undo or a redo: the selection flags, the pinned-node marks,
    // the member-length graph, what the level's records asked for, all
    // views.
    void RefreshAfterUndoRedo(unsigned refresh);
    BOOL CanUndo() const { return m_nUndoLevel != 0; }
    BOOL CanRedo() const { return m_nRedoCount != 0; }
    void UpdateSelectionFlags();
    std::vector<std::unique_ptr<CUndoInfo>>& UndoRecords() { return m_UndoList; }
    const std::vector<std::unique_ptr<CUndoInfo>>& GetUndoList() const { return m_UndoList; }

    // ---- labels ----
    // A default label inserted at the index, or appended when it is
    // negative (the index then returned through the argument).
    CLabel* InsertLabel(int& index);
    // A label appended with the text; its display block is the template's,
    // or without one its font is the document's label font; then its
    // rectangle is set.
    CLabel* AddLabel(const CString& text, const CRect& rect, const CLabel* tmpl);
    int DeleteLabel(int index);

    // ---- grid table services (GridKind is the current table) ----
    // The cell and row edits of their own, the batch, the kind, columns and
    // widths of the current table: DocumentGrid; the edit forms are these.
    using DocumentGrid<CZUV2Doc>::SetGridCellText;
    using DocumentGrid<CZUV2Doc>::AppendGridRow;
    int GetGridRowCount(int kind = -1) override;
    // Row -1 gives the column's title.
    int GetGridCellText(int row, int column, CString& text) override;
    // The cell edit inside the caller's edit: what the record answered,
    // nothing for a refused cell and the tables that take no edits.
    std::optional<CellChange> SetGridCellText(DocumentEdit& edit, int row, int column, const CString& text);
    // "0:新規" typed into a member's section or a section's or wall's
    // material: the new record filled in its dialog (RecordDialogs), added
    // and chosen in the edit; nullopt for any other cell.
    std::optional<CellChange> AddFromNewChoice(DocumentEdit& edit, int row, int column, const CString& text);
    // Edits the element of a row of the current table in its dialog
    // (RecordDialogs); the restraint change and result tables say they have
    // none, a negative row and "no table" do nothing. True when the dialog
    // changed the element.
    bool EditGridRow(int row);
    // Whether the row edit of the current table does something: opens a
    // dialog, or says the table has none (the grid's 32890 is grey
    // otherwise).
    bool CanEditGridRow() const;
    // A default row appended inside the caller's edit; 0 after a refusal.
    int AppendGridRow(DocumentEdit& edit);
    int InsertGridRow(int row, int count) override;
    void CopyAppendGridRows(int first, int last) override;
    int DeleteGridRows(int first, int count) override;
    void SelectGridRowElements(int row) override;
    int GetGridColumnChoiceCount(int row, int column) override;
    int GetGridColumnChoices(int row, int column, ChoiceList& choices) override;
    // Applies the undo step of a cell edit (code kUndoGridCell, index the
    // table): the table becomes current and the row's record exchanges its
    // values with those the step keeps.
    void ApplyGridCellUndo(UndoRecord& record);

    // The program's data version (version resource of the program; the
    // build's version here).
    static UINT GetDataVersion();

    // ---- the zu2 file (ZUV2DocFile.cpp, ZUV2DocOld.cpp) ----
    // A second document that a file is read into: the open one's settings
    // and options, empty tables; it touches neither the profile nor the
    // global document.
    struct StagingTag {};
    CZUV2Doc(const CZUV2Doc& values, StagingTag);
    // Thrown by the reader when a newer file is not to be read.
    struct ReadingDeclined {};
    // Reads or writes the whole document in the zu2 layout.
    void Serialize(CArchive& ar) override;
    // The layout of data version 202 and older, after the data version.
    void LoadLegacyArchive(CArchive& ar);
    // The file is read into a second document, which replaces this one only
    // after a complete read; a failure is reported and leaves this document,
    // its undo history and the unit system as they were. A newer file read
    // on is opened untitled.
    BOOL OnOpenDocument(const CString& path);
    BOOL OpenDocumentData(const std::vector<uint8_t>& data, const CString& path);
    // Writes a new file beside the target and renames it over the target.
    BOOL OnSaveDocument(const CString& path);
    std::vector<uint8_t> SaveDocumentData();
    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(const CString& title) { m_strTitle = title; }

    // ---- reordering (ZUV2DocOrder.cpp); the sort codes are 161 (nodes,
    // kUndoSortNodes) to 175 (restraint changes), a row exchange's 16 above ----
    // The bandwidth numbering: newNumber[i] is the new position of node i.
    // Changes nothing; false when no numbering could be made.
    bool RenumberNodes(std::vector<int>& newNumber, int start);
    // The renumbering command's work: one undo step; false when no
    // numbering could be made.
    bool RenumberNodesFrom(int start);
    // Exchanges the positions of two nodes and every reference (one undo
    // step); false when either is no node.
    bool SwapNodeNumbers(int a, int b);
    // The engine: the records of one table move by the permutation (the new
    // position of each), every reference to them follows; false and nothing
    // changed when it is not a permutation of the table.
    bool ApplyNodePermutation(const Permutation& perm);
    bool ApplyMemberPermutation(const Permutation& perm);
    bool ApplySectionPermutation(const Permutation& perm);
    bool ApplyMaterialPermutation(const Permutation& perm);
    bool ApplyLateralBracingPermutation(const Permutation& perm);
    // The engine on the table of a grid kind (0 .. 20).
    bool ApplyTablePermutation(int table, const Permutation& perm);
    int GetTableCount(int table);
    enum class NodeOrder { Keep, Coordinates, Frames };
    enum class MembOrder { Keep, Nodes, Frames };
    // The data sort: nodes, then sections, then members, one undo level.
    void SortData(NodeOrder nodes, MembOrder members, bool sections);

    // ---- the tools menu's numbering commands (NodeNumbering.h) ----
    static constexpr UINT kCmdRenumberNodes = 32943;   // "節点番号リナンバリング"
    static constexpr UINT kCmdSwapNodeNumbers = 32944; // "節点番号の入れ替え"
    static constexpr UINT kCmdSortData = 34023;        // "データの並び替え"
    // The node swap: the first two selected nodes in node order exchange
    // their numbers (a third selected node asks whether to go on with the
    // first two; fewer than two: a message). True when they were exchanged.
    bool OnSwapNodeNumbers();
    // The renumbering from the first selected node, else from the one the
    // numbering chooses; a message when no numbering is found.
    bool OnRenumberNodes();
    // The data sort's choices as its dialog shows them, preset for every
    // use: nodes by coordinates, members by their node numbers, sections by
    // material, kind and shape.
    struct SortDataEntry {
        NodeOrder nodes = NodeOrder::Coordinates;
        MembOrder members = MembOrder::Nodes;
        bool sections = true;
    };
    // Shows the entry for editing: false when the user cancelled.
    using SortDataQuestion = std::function<bool(SortDataEntry& entry)>;
    // The data sort command: the choices through the question (Cancel:
    // nothing), then SortData as one undo level that discards the results,
    // also when nothing is to be sorted. True unless cancelled.
    bool OnSortData(const SortDataQuestion& ask);
    // The command states: the swap while a node is selected, the
    // renumbering while the model has a member; the data sort always.
    bool IsNodeSwapEnabled() const { return m_nSelNode != 0; }
    bool IsRenumberEnabled() const { return m_ZUV.count[PlaneHeaderFields::kMembers] > 0; }
    // Sorts the current table by a column, by its texts or by their leading
    // numbers; false for the result tables.
    bool SortGridByColumn(int column, bool descending, bool byText);
    // Exchanges two rows of the current table; false when they are equal,
    // not rows of it, or it is a result table.
    bool SwapGridRows(int a, int b);
    // Applies a reordering record and rewrites it for the opposite
    // direction; false for another code.
    bool ApplyOrderUndo(UndoRecord& record);
    // The grid table whose reordering (a sort or a row exchange) the record
    // takes back or does again; -1 for a record of another code.
    static int ReorderedTableOf(int code);

    // ---- selection commands and pickers (ZUV2DocSelect.cpp) ----
    // They change only the selected flags and m_nSelNode, m_nSelMemb and
    // m_nSelWall (which follow what is selected afterwards): no undo step,
    // the document stays unmodified. "Exactly" means the members that meet
    // the rule are selected and every other member is deselected.
    // Every member selected (nothing without members).
    void OnSelectAllMembers();
    void OnClearMemberSelection();
    void OnInvertMemberSelection();
    // Exactly the members whose end nodes have the same Z (horizontal), the
    // same X (vertical) or neither (diagonal); no tolerance: a member of zero
    // length is horizontal and vertical.
    void OnSelectHorizontalMembers();
    void OnSelectVerticalMembers();
    void OnSelectDiagonalMembers();
    // Exactly the members of the section picked in the list (ChooseSect); no
    // pick leaves the members' flags as they were, with the member flag
    // cleared.
    void OnSelectMembersOfSection();
    // Exactly the members of the section of the toolbar's section box (the
    // current section); the views redraw only when a flag changed.
    void OnSelectMembersOfComboSection();
    // Exactly the members whose section is of the kind (0 column, 1 beam, 2
    // brace, 3 other); a member whose section is not in the table keeps its
    // flag. The views redraw only when a flag changed.
    void OnSelectMembersOfKind(int kind);
    void OnSelectColumns() { OnSelectMembersOfKind(0); }
    void OnSelectBeams() { OnSelectMembersOfKind(1); }
    void OnSelectBraces() { OnSelectMembersOfKind(2); }
    void OnSelectOtherMembers() { OnSelectMembersOfKind(3); }
    // Every wall selected; nothing without walls.
    void OnSelectAllWalls();
    void OnClearNodeSelection();
    // The pickers: an equal-displacement group or a registered view chosen
    // from the list of their names (chooseFromList of the command dialogs);
    // its index, -1 for Cancel. An empty table shows its message ("同一変位
    // データがありません。", "視点データがありません。") and answers -1.
    int ChooseGroup();
    int ChooseViewPos();
    // The data sort command (34023) on the sort dialog of the command
    // dialogs (askSortData), preset as the entry above.
    bool OnSortData();

    // ---- largest-stress list (ZUV2DocMaxStress.cpp) ----
    // For every section and every output load case with data output whose
    // load numbers all have results, the members of the section with the
    // largest |M|, |Q|, compression and tension, their end forces in the
    // current unit system and labelled with its units.
    CString GetMaxStressListText();
    static constexpr UINT kCmdMaxStress = 32806; // "最大応力部材の検索"
    // The command: the list to the text viewer, saved as the output stem +
    // "-max"; nothing without results.
    void OnMaxStressMembers();
    // The command state of the largest-stress list and the reports: enabled
    // while the document holds results.
    bool IsResultCommandEnabled() const { return m_bResults != FALSE; }

    // ---- member strengths (ZUV2DocStrength.cpp) ----
    // The member-strength command: the checked strengths of the entry set on
    // every selected member, one undo level that discards the results; the
    // grid turns to the member-strength table. The entry proposed is the one
    // confirmed last. Message 3000 when nothing is checked or no member is
    // selected. True when members were changed.
    bool OnMemberStrength(const StrengthQuestion& ask);
    // One member's eight strengths, all checked, edited through the
    // question; on OK one undo level (results kept) and the member-strength
    // table made current. TRUE when OK changed a strength.
    BOOL EditMembStrengths(int index, const StrengthQuestion& ask);

    // ---- the incremental analysis (zuv2/analysis/PlaneIncrementalCommand.cpp) ----
    // The settings kept with the document (m_IncSettings, m_IncValues).
    int GetIncLongTerm() const { return m_IncSettings[0][0]; }
    int GetIncLoad() const { return m_IncSettings[0][1]; }
    int GetIncStepLimit() const { return m_IncSettings[1][1]; }
    int GetIncDriftDenominator() const { return m_IncSettings[2][1]; }
    double GetIncTotalFactor() const { return m_IncValues[1]; }
    // The command: without stress results it asks for them first and
    // changes nothing; else the settings through the question (Cancel:
    // nothing), the run and its summary, then the output load "増分解析"
    // (the long-term one plus the run's load case with factor 1.0) reused
    // or added as the current output load, and the share factors of the
    // output loads that ask for them. Returns the step count (0: none).
    int OnIncrementalAnalysis(const IncrementalQuestion& ask);
    // ---- the eigenvalue analysis (zuv2/analysis/PlaneEigenCommand.cpp,
    // ZUV2DocEigen.cpp) ----
    // The number of modes last asked for (settings list A, element 3).
    int32_t& ModeCountSetting() { return m_CalcOption[3]; }
    // The command: the natural periods and mode shapes of the frame, listed
    // in the text viewer (saved as the output stem + "-eig"). The mode count
    // is asked through the question (below 1 refused and asked again, above
    // the number of masses reduced to it); the results stay as they are.
    void OnEigenvalues(const ValueQuestion& askModeCount);
    // The analysis of the command without the list: 1 with the modes, 0
    // after a message or a Cancel.
    int ComputeEigenModes(const ValueQuestion& askModeCount, EigenModes& modes);
    // The list of the modes: periods, the mode shapes of every node and
    // group, the node and group weights.
    CString GetNaturalPeriodListText(const EigenModes& modes);

    // ---- command states and the small commands: rigid zones at the
    // selected nodes, the standard section, nodes that carry nothing
    // (CommandStates.cpp, ZUV2DocSmallCommands.cpp) ----
    // The state of a document command by its number in menus, keys and
    // toolbars; nullopt for a command no rule governs (always enabled).
    std::optional<CommandState> GetCommandState(UINT command) const;
    // The commands that have a rule.
    static const std::vector<UINT>& GetStatedCommands();
    // Whether the rules enable the command (true for one they do not govern).
    bool IsCommandEnabled(UINT command) const;
    static constexpr UINT kCmdAddRigidZones = 32788;      // "剛域"
    static constexpr UINT kCmdStandardSection = 32813;    // "標準断面の変更"
    static constexpr UINT kCmdDeleteUnusedNodes = 32932;  // "節点自動削除"
    // The rigid zone typed in the one-value input (cm, truncated to
    // hundredths) at every member end on a selected node, one undo level
    // that discards the results. A negative zone is refused before anything
    // changes; a member the zone does not fit is refused with 3085 and the
    // others still change.
    void OnAddRigidZones();
    // The section picked in the list becomes the standard section of new
    // members; no pick keeps it.
    void OnStandardSection();
    // After question 3113, every node that is no member's end and carries
    // no nodal load and no forced displacement is deleted with what hangs on
    // it (springs, walls, its place in groups), as one undo level that
    // discards the results; the node table is shown.
    void OnDeleteUnusedNodes();

    // ---- element add commands and the section picker (ZUV2DocAdd.cpp) ----
    // Each fills the template it keeps for the program run (CommandMemory)
    // in the record's dialog (CommandDialogs::editRecord) and adds copies in
    // one undo level that discards the results; Cancel, a No and a command
    // that would add nothing change nothing and open no level.
    // A section, then the materials up to its material index when asked.
    void OnAddSect();
    void OnAddMate();
    // An output load case "LoadCase<n>" of basic load 0; the results stay.
    void OnAddComb();
    // One record on every selected node (the temperature load: member); all
    // three values 0 ask whether to go on.
    void OnAddNDisp();
    void OnAddNLoad();
    void OnAddSprg();
    void OnAddTLoad();
    // One load on every selected member, or one along the chain the
    // selected members form between two selected nodes when the user
    // chooses so.
    void OnAddMLoad();
    // A wall on exactly four selected nodes, its corners put in order and
    // its weight loads built; the materials up to its index when asked.
    void OnAddWall();
    // From every selected node a member of the chosen length and direction
    // to a node found or added there.
    void OnAddCantilever();
    // The section picked from the list of section names (its index), -1
    // when cancelled; without sections the user may make one first.
    int ChooseSect();

    // ---- attribute changes of the selection (ZUV2DocChange.cpp) ----
    // Each asks through its dialog of the installed CommandDialogs (none
    // installed: as if cancelled) and changes every selected element in one
    // undo level that opens only at the first change; a command that
    // changes nothing says so (3000) and opens none. True when it changed
    // something.
    // The restraints X, Z and rotation of the selected nodes (the other bits
    // stay; a skew angle goes where it no longer applies); node table shown.
    bool OnChangeRestraints();
    // The end conditions of the selected members: 0 both rigid, 1 i pinned,
    // 2 both pinned, 3 j pinned; the pinned-node marks renewed; member table
    // shown.
    bool OnChangeMemberEnds();
    // The rigid zones of the ends ticked, rounded to 0.01 cm; a member they
    // do not fit (a negative length, either longer than the member, or both
    // together) is refused with 3085 and the others change; member table
    // shown.
    bool OnChangeRigidZones();
    // The focus points ticked, stored as their magnitudes; a member shorter
    // than one of them is refused with 3086 and the others change. The
    // results stay and the table too.
    bool OnSetFocusPoints();
    // The section picked from the list (ChooseSect) for the selected members
    // on another section; no pick changes nothing; member table shown.
    bool OnChangeSection();
    // The section box of the toolbar chose a section: with members selected,
    // asks whether they take it (3087); Yes gives it to each of them (one
    // undo level that discards the results). True when members changed.
    bool ApplySectionToSelection(int section);
    // ---- the options and the page setup (ZUV2DocOptions.cpp) ----
    static constexpr UINT kCmdPageSetup = 32882; // "ページ設定"
    static constexpr UINT kCmdOptions = 32945;   // "オプション", F4
    // Shows the values for editing: false when the user cancelled.
    using OptionsQuestion = std::function<bool(OptionValues& values)>;
    using PageSetupQuestion = ::PageSetupQuestion;
    // The print flags of the page setup's checks (bits 1 to 6); every entry
    // of the tiled-print list is shown, free ones (-1) and unknown codes
    // ignored.
    static const PageSetupForm kPageSetupForm;
    // The options in the sheet's form: the eleven pens and fonts, the grid
    // increments X and Z, files, calculation (θmax in radians), output and
    // screen (font sizes in whole half points).
    OptionValues GetOptionValues() const;
    // The options command: the values through the question (Cancel:
    // nothing). On OK, outside the undo history (the undo and redo steps
    // are kept): the calculation options and the unit choice stored, the
    // results discarded only when the shear deformation, the self-weight
    // load number or the wall option changed;
    // pens, fonts, grid increments, node size, files, report and screen
    // settings stored; the font sizes stored and given to applyFonts when
    // either changed; the unit system applied; with "set as default" the
    // pens and fonts, the grid increments and NSize written to the profile;
    // the document marked modified and every view updated. True on OK.
    bool OnOptions(const OptionsQuestion& ask, const ApplyFontsCallback& applyFonts);
    // The page setup command (ChangePageSetup, shared with ZUV3): the print
    // settings through the question, the printer setup offered only without
    // an open preview (Cancel: nothing); on OK stored outside the undo
    // history, the document marked modified, every view updated and a
    // running print or preview told (its pages follow the diagrams and
    // cells). True on OK.
    bool OnPageSetup(const PageSetupQuestion& ask, bool previewOpen);
    PageSetupValues GetPageSetup() const;
    void SetPageSetup(const PageSetupValues& values);
    // Writes the eleven pens ("PenStyle", "Pen%i": style, width, colour) and
    // the eleven fonts with their colours to the profile.
    BOOL SavePenStyles();
    // Writes the grid increments and the node mark size as the defaults of
    // the next start.
    void SaveDefaultOptions();

    // ---- orthogonal stresses (DStrsTable.cpp) ----
    CDStrs* AddDStrs(const CDStrs& tmpl, int index = -1);
    int DeleteDStrs(int index);
    // The first record of the member and load number, or null.
    CDStrs* FindDStrs(int member, int loadNo);
    // "直交応力": the command's template edited in its dialog, then a copy
    // for every selected member in one undo level that keeps the results;
    // the table shown and the design window refreshed. Cancel changes
    // nothing.
    void OnAddDStrs();

    // ---- node and member geometry (ZUV2DocMove.cpp, ZUV2DocCopy.cpp) ----
    // Each asks through the installed dialogs (CommandDialogs.h), keeps what
    // was typed for the run (CommandMemory.h) and makes its change as one
    // undo level, none when it changed nothing. Coordinates it would compute
    // outside the range of the stored integers refuse the whole command
    // before anything changes. Axis 0 is X, 1 is Z.
    // X or Z of the selected nodes set to the typed value (rounded).
    void OnChangeNodeCoordinate(int axis);
    void OnChangeNodeX() { OnChangeNodeCoordinate(0); }
    void OnChangeNodeZ() { OnChangeNodeCoordinate(1); }
    // The selected nodes, or the end nodes of the selected members (each
    // once), moved by the typed increment (rounded).
    void OnMoveNodes(int axis);
    void OnMoveNodesX() { OnMoveNodes(0); }
    void OnMoveNodesZ() { OnMoveNodes(1); }
    void OnMoveMembers(int axis);
    void OnMoveMembersX() { OnMoveMembers(0); }
    void OnMoveMembersZ() { OnMoveMembers(1); }
    // The height to the floor of the selected nodes (results kept).
    void OnChangeFloorHeight();
    // A node from the template kept for the run, edited in the node dialog.
    void OnAddNode();
    // Parallel copies (increments truncated, repeated) of the selected
    // nodes with their supports and loads, or of the selected members with
    // their sections and loads; copies join the nodes and members found at
    // their places.
    void OnCopyNodes();
    void OnCopyMembers();
    // Copies of the selected members mirrored about X = p or Z = p.
    void OnMirrorMembers();
    // The selected members turned about the centre: as rotated copies
    // (repeated), or in place (each end node once).
    void OnRotateMembers();
    // Every member end at a selected node becomes a pin.
    void OnPinNodes();

    // ---- loads, springs and forced displacements of the selection, self
    // weight, section shapes, stiffness ratios, frame names
    // (ZUV2DocSelectionLoads.cpp) ----
    // A load belongs to the displayed output load case when one of its
    // pairs holds the load number with a factor other than 0; without a
    // displayed case every load does. Springs are never filtered. Each
    // command is one undo level that discards the results, opened at its
    // first change: one that finds nothing says so and opens none.
    // Deleted: the springs, the nodal loads and the forced displacements of
    // the selected nodes, the member loads acting on a selected member (a
    // load along a chain when a selected member lies on it); the table of
    // the kind is shown.
    void OnDeleteSprgs();
    void OnDeleteNLoads();
    void OnDeleteNDisps();
    void OnDeleteMLoads();
    // Each record of the same kinds opened in its dialog (CommandDialogs::
    // editRecord), one after another in the order of the selected elements;
    // a load along a chain once for each selected member of it. Cancel
    // passes a record over; what OK confirmed is one level.
    void OnChangeSprgs();
    void OnChangeNLoads();
    void OnChangeNDisps();
    void OnChangeMLoads();
    // The self weight typed (per length, in the unit shown; the last one
    // proposed) given to every selected member; member table shown.
    void OnChangeSelfWeight();
    // The dialog of each section of the selected members, once each.
    void OnChangeSectionShape();
    // The ticked stiffness increase ratios φA, φAsz, φIy of the dialog set
    // on every selected member; the others stay.
    void OnChangeStiffnessRatios();
    // The names of the X and Z frames edited in their dialog; OK marks the
    // document modified (no undo step, the results stay).
    void OnFrameNames();
    // ---- data title, equal-displacement groups, frame numbers
    // (ZUV2DocGroups.cpp, on zuv_common/document/GroupFrameCommands.h) ----
    static constexpr UINT kCmdSetFrameNumbers = 32815; // "フレーム番号"
    // The data title in its dialog (askDataTitle of the command dialogs):
    // on OK the four header texts, the structure kind and the option
    // SetTitle stored and the document marked modified; no undo level,
    // nothing redrawn. True on OK.
    bool OnEditTitle();
    // A group on the selected nodes (none: an empty list; exactly one is
    // refused) from the template kept for the run, filled in the group's
    // dialog (editRecord); a group without a direction is refused. One undo
    // level that discards the results; the group table shown. True when
    // added.
    bool OnAddEqualDispGroup();
    // The group picked (ChooseGroup) edited in the dialog of its row; no
    // pick says that nothing changed. True on OK.
    bool OnEditEqualDispGroupNodes();
    // The group picked deleted, one undo level that discards the results;
    // the group table shown. True when deleted.
    bool OnDeleteEqualDispGroup();
    // "X3" or "Z12" typed in the one-value input given to the selected
    // nodes as their X or Z frame number, one undo level that keeps the
    // results; the node table shown. Another letter, and a number outside
    // 0 to 255, are refused before anything changes. True when set.
    bool OnSetFrameNumbers();
    // Every node's X and Z frame numbers from its coordinates: the distinct
    // values of an axis numbered 1, 2, 3 ... from the lowest (255 from the
    // 255th on), one undo level that keeps the results; the node table
    // shown. Nothing without nodes.
    void OnAutoFrameNumbers();
    // ---- member division and crossing join (ZUV2DocSplit.cpp) ----
    // Cuts the member at x cm from its end i: the member ends at the cut
    // node (found within 0.1 cm, else added) with its end j cleared, and the
    // piece from the cut node to its former node j (found or added) takes
    // that end's data at the end lying there, the section, weight,
    // stiffness, design and buckling data and the strengths, the restraint
    // changes released there and a copy of the temperature loads. The index
    // of the piece; -1 when nothing was cut (a piece of 1 cm or less, or a
    // cut beyond node j). Each change is recorded into the edit's level. A
    // command that cuts many members gives the indexes it keeps for all its
    // cuts; without them the cut builds its own.
    int SplitMember(DocumentEdit& edit, int member, double x, editcmd::SplitIndexes* indexes = nullptr);
    // The division (Ctrl+W): the selected members cut into equal pieces or
    // into the pieces listed in the division dialog (askDivision), each
    // member checked when its turn comes; a refusal, or a cut refused inside
    // a member, stops with its message and keeps what was divided before.
    // One undo level that discards the results, none when nothing was cut.
    void OnDivideMembers();
    // The crossing join: the first two selected members cut where they
    // cross, so that both pass through one node; a member ending on the
    // other is left whole.
    void OnJoinCrossingMembers();
    // ---- member self weight, arcs, merging members and nodes
    // (ZUV2DocSelfWeight.cpp, ZUV2DocArc.cpp, ZUV2DocMerge.cpp) ----
    static constexpr UINT kCmdSelfWeight = 32948;   // "部材自重のセット"
    static constexpr UINT kCmdArcMembers = 32931;   // "部材の円弧化"
    static constexpr UINT kCmdMergeMembers = 32940; // "部材一本化"
    static constexpr UINT kCmdMergeNodes = 32941;   // "節点結合"
    // The self weight of every member from its section's area and its
    // material's unit weight times the factor of the section's member kind
    // (the factors asked on those confirmed last in this program run), one
    // undo level that discards the results; then the list per section in
    // the text viewer (saved as the output stem + "-w"), or the message
    // naming the members without a section or material. The member table is
    // shown.
    void OnSetSelfWeight();
    // The selected members no longer than the diameter (cm, truncated) bent
    // into arcs of the radius, mode and piece count asked (one undo level
    // that discards the results, opened at the first one) and deselected;
    // a longer member, or one the arc cannot be made for, stays selected and
    // the message says so.
    void OnArcMembers();
    // The member as the first piece of the arc of radius R (hundredths of a
    // cm) in the mode (0 to 3) cut into count pieces of equal angle: node j
    // the first point, the further pieces copies of it along the arc, the
    // last one with its former end j. The points are truncated and found or
    // added as nodes (through the command's node finder, one of its own
    // when none is given). False, and the member unchanged, when the chord
    // is 0 or longer than 2R, a point leaves the coordinates' range or no
    // point is left between the ends.
    bool BendMemberToArc(DocumentEdit& edit, int member, int radius, int count, int mode,
                         editcmd::NodeFinder* nodes = nullptr);
    // At every selected node where exactly two members meet, the first takes
    // the far end of the second, which goes, and the node goes; other
    // selected nodes are deselected and named by a message. One undo level
    // that discards the results.
    void OnMergeMembers();
    // The first selected node, edited in its dialog, takes the members of
    // the other selected nodes, which go with what stands on them; a member
    // between two of them goes. One node selected: a message. One undo level
    // that discards the results.
    void OnMergeNodes();
    // Puts node i of the member before node j with the one exchange of its
    // ends (ReverseMember: its end data, temperature loads, restraint changes
    // and orthogonal stresses) and mirrors the member loads that lie on it
    // running its old way. False when it was in order (nothing recorded).
    bool PutMemberInOrder(int index);
    // Commits an edit that reshaped members and nodes: the pinned-node marks
    // renewed, the table made current, the extents, the member-length graph
    // and every view brought up to date.
    void CommitReshaped(DocumentEdit& edit, int gridKind);
    // ---- design conditions and lateral bracing (ZUV2DocSettings.cpp,
    // ZUV2DocBracing.cpp); the dialogs through DesignDataDialogs.h ----
    // The first record of the list with the kind and number whose class is
    // the kind's class; null when there is none.
    CSetting* FindSetting(int kind, int number);
    // The record of the kind with number 0 in its dialog: on OK the document
    // is marked modified and the design views are refreshed (no undo step);
    // false without such a record or on Cancel.
    bool EditDesignConditions(int kind);
    static constexpr UINT kCmdRcColumnConditions = 32849;    // "鉄筋コンクリート造柱"
    static constexpr UINT kCmdRcBeamConditions = 32850;      // "鉄筋コンクリート造はり"
    static constexpr UINT kCmdSteelBraceConditions = 32851;  // "鉄骨造ブレース"
    static constexpr UINT kCmdSteelColumnConditions = 32852; // "鉄骨造柱"
    static constexpr UINT kCmdSteelBeamConditions = 32855;   // "鉄骨造はり"
    void OnSteelColumnConditions();
    void OnSteelBeamConditions();
    void OnSteelBraceConditions();
    void OnRcColumnConditions();
    void OnRcBeamConditions();
    // The lateral-bracing numbers of the selected members, each one undo
    // level (none when cancelled or nothing changed). 32847: a new record
    // given to them; 32853: the record chosen from the list (without records
    // the user may make one first). Both keep the results and have the open
    // design window build its bracing points anew. 34014: the spacings of
    // their records, each record once; 34028 and 34029: their numbers
    // cleared or negated, the design window closed.
    void OnLateralBracingNew();
    void OnLateralBracingNumber();
    void OnLateralBracingSpacing();
    void OnLateralBracingClear();
    void OnLateralBracingReverse();
    // ---- frame generation, batch materials and sections, text import
    // (ZUV2DocGenerate.cpp, ZUV2DocImport.cpp) ----
    static constexpr UINT kCmdGenerateFrame = 32933;        // "フレーム一括作成"
    static constexpr UINT kCmdMaterialsAndSections = 32934; // "材料・断面一括作成"
    static constexpr UINT kCmdImportText = 32879;           // "テキストのインポート"
    // The frame command: the dialog (askFrameGeneration; Cancel ends), both
    // span lists checked, then with "erase existing" question 3097 when the
    // document holds anything entered (HoldsEnteredData; No ends) and the
    // document emptied as a new one, then the frame built. A refused list
    // changes nothing, the document is not emptied. True when the frame was
    // built; emptied tells whether the document was emptied first (the
    // windows then take it as a new one).
    bool OnGenerateFrame(bool* emptied = nullptr);
    // Whether emptying the document as a new one would lose anything entered
    // (newdoc::HoldsEnteredData): a record, a label, a registered viewpoint,
    // changed design conditions, a data title or frame name of its own.
    bool HoldsEnteredData();
    // The nodes of the grid of the span lists (X, Z; cm) from the base point
    // (cm), found or added level by level, the nodes of the lowest level
    // pinned (restraint 3) when setSupports is set, and with makeMembers the
    // beams and columns between neighbouring grid nodes that are not joined
    // yet (current section, weight 0); one undo level that discards the
    // results. False, nothing changed, after the message of a list with more
    // than 100 spans, a token that is no number or a line outside the
    // coordinates' range.
    bool GenerateFrame(const CString& spansX, const CString& spansZ, bool makeMembers, bool setSupports, double baseX,
                       double baseZ);
    // The batch creation of materials and sections (askMaterialsAndSections).
    void OnBatchMaterialsSections();
    // The import command: the file asked through askImportFile, then
    // ImportTextFile.
    void ImportText();
    // Adds the nodes, sections and members of a text model file (CP932, cm)
    // as one undo level that discards the results. Lines of the wrong field
    // count and member lines naming a node beyond the nodes reached are
    // passed over; member lines whose section is not found and node lines
    // whose coordinates leave the stored range are passed over and counted
    // in one message at the end. A file that cannot be opened says so and
    // changes nothing. True when something was added.
    bool ImportTextFile(const CString& path);
    // ---- check groups, face positions, beam splices and buckling lengths
    // (ZUV2DocDesignGroups.cpp, ZUV2DocBuckling.cpp on
    // zuv_common/document/DesignGroupCommands.h; the automatic buckling
    // factors need the check-group records and live in zuv2/design) ----
    // Each command is one undo level (none when refused, cancelled or
    // nothing changed) and asks through DesignDataDialogs.
    // 32845: the selected members (one open chain) get the smallest free
    // check-group number; 32842: their numbers cleared. Both keep the
    // results and close the design window.
    void OnCheckGroupSet();
    void OnCheckGroupClear();
    // The face positions of all members or of the selected ones: at each
    // end the largest half depth, at that node, of the members of another
    // member kind (about y; 0 about z); one undo level that keeps the
    // results. True when a member changed.
    bool ComputeFacePositions(bool allMembers);
    // 32844: the scope asked, then ComputeFacePositions.
    void OnFacePositions();
    // 32846: the splice positions typed given to the selected members
    // (results discarded); a member they do not fit says so (3118).
    void OnBeamJointPositions();
    // 34040: the buckling-length factors typed given to the selected steel
    // members (results discarded).
    void OnBucklingFactorInput();
    // 32854 (zuv2/design/BucklingFactors.cpp): the in-plane factors of the
    // selected or all steel columns from the end restraint of the frame
    // (free to sway), one undo level that keeps the results, and the "-lk"
    // list in the text viewer; the check-group records it needs are built
    // for it.
    void ComputeBucklingFactors();
    // The "-lk" list of the steel columns (all, or the selected ones) and
    // their factors (member index, in-plane factor, the other factor kept):
    // 1; 0 when the model has no column; -1 after message 3126 for a member
    // without a valid section or material.
    int ComputeBucklingFactorList(bool allColumns, CString& list, std::vector<std::array<int32_t, 3>>& factors);
    // Adds the column's length to r and fills its end values (i end: B, j
    // end: A); a column that continues rigidly through a node without beams
    // adds its length and lends its far end, each column visited once. True
    // when a beam was met.
    bool CalcColumnEndRestraint(int column, ColumnRestraint& r);

private:
    // The member-strength command's entry, kept from one use to the next.
    StrengthEntry m_StrengthEntry;
    void FreeRecords();
    void FreeResults();
    // Profile options (ZUV2DocOptions.cpp).
    void ReadOptions();
    void WriteOptions();
    void ReadNewDocumentOptions();
    void ReloadPensAndFonts();
    friend class DocumentGrid<CZUV2Doc>;
    // The grid's column counts and widths (one code for both programs).
    GridColumnWidths GridColumns() { return {m_GridColWidths, kGridColumnWidths, m_GridColCounts, kGridKindCount}; }

    BOOL m_bModified = FALSE;
    // The zu2 file (ZUV2DocFile.cpp, ZUV2DocOld.cpp).
    PlaneHeadFields MakeHead() const;
    void ApplyHead(const PlaneHeadFields& head);
    void AfterHeadRead();
    void SerializeTables(CArchive& ar, unsigned version);
    void CheckTables(CArchive& ar);
    void UpdateDerivedData();
    void TakeOverContents(CZUV2Doc& read);
    BOOL ReadInto(CZUV2Doc& read, const std::vector<uint8_t>& data, const CString& path);
    bool m_bStaging = false;   // a document a file is read into
    bool m_bForcedRead = false; // a newer file was read on
    CString m_strTitle;
    CString m_strPathName;
    std::vector<std::unique_ptr<CUndoInfo>> m_UndoList;
    std::vector<CString> m_GridHeaders; // one title per slot of the layout
    GridHeaderLoad m_GridHeaderLoad;
};

} // namespace zuv2

extern template class DocumentGrid<zuv2::CZUV2Doc>;
