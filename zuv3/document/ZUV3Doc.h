// CZUV3Doc: the one document of ZUV3. It owns the whole model (the model
// header, one pointer array per record kind, labels and registered views),
// the display state saved with a file, the page and report settings, the
// drawing pens and fonts and the undo list. Records refer to each other by
// index; they are handed the document as their ModelContext (bounds-checked
// getters, counts, options, the member-length graph) where they need it.
//
// Counted tables hold their live elements in slots 0 .. count - 1, the count
// being kept in the model header; the slots after it are empty. The generic
// operations on them (GetRecord, InsertRecord, RemoveRecord, RecordChange and
// the undo of inserts, deletes and changes) come from the program-neutral
// DocumentTables (zuv_common/document) and are described per kind by
// RecordTraits in RecordKinds.h. A command changes the model through one
// DocumentEdit (DocumentEdit.h).
//
// The windows attached to the document (graphic, grid and tree views,
// toolbar, design-check window) implement DocumentObserver; the refresh calls
// of the document reach them, and do nothing while none is attached.
#pragma once

#include "framework/base/Collections.h"
#include "framework/base/Geometry.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "framework/base/Types.h"
#include "zuv_common/document/CommandStates.h"
#include "zuv_common/document/DocumentObserver.h"
#include "zuv3/document/UndoInfo.h"
#include "zuv_common/records/GdiRecords.h"
#include "zuv3/model/ModelContext.h"
#include "zuv3/model/ViewPos.h"
#include "zuv3/model/ZUV.h"
#include "zuv_common/document/GridColumns.h"
#include "zuv_common/document/DocumentGrid.h"
#include "zuv_common/document/Permutation.h"
#include "zuv_common/document/RecordTable.h"
#include "zuv_common/graph/ShortPath.h"
#include "zuv_common/text/CellText.h"
#include "zuv_common/messages/ValueQuestion.h"
#include "zuv_common/text/ElementName.h"
#include "zuv_common/design/BucklingLength.h"
// section check run: the load rows (DesignLoadSelection)
#include "zuv_common/design/DesignLoadSelection.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CZUV3Doc;
template <class Doc>
class BasicDocumentEdit;
// One editing command's transaction on the document (DocumentEdit.h).
using DocumentEdit = BasicDocumentEdit<CZUV3Doc>;
// The indexes one bulk command finds nodes and members through
// (EditCommandSupport.h, ZUV3DocSplit.cpp).
namespace editcmd {
class NodeFinder;
struct SplitIndexes;
} // namespace editcmd
// The records are known here by name only: a file that works with a kind
// includes its header, so that a change to one record rebuilds only its users.
class CLabel;
class CSetting;
struct EigenModes;

// The one open document.
extern CZUV3Doc* g_pDoc;

// The tables whose indexes other records hold.
enum class RefKind { None, Node, Memb, Sect, Mate, Group, Comb, DLenb, SLoad, Slab };

// The material of a member's section: the section through GetSect, then its
// material index checked as GetMate does (warning 3058, material 0); null
// when there is no section or no material at all.
CMate* GetMemberMaterial(const CMemb& memb);

// The holders of output-load indexes outside the record tables as one value
// (what deleting an output load case records for undo): the section check's
// rows, the eccentricity choices (the document's ten integers), the case
// shown and the cases of the registered views.
struct OutputLoadHolders {
    DesignLoadSelection rows;
    std::array<int32_t, 10> ecc{};
    int32_t shown = -1;
    std::vector<int32_t> views;
    bool operator==(const OutputLoadHolders&) const = default;
};


// The choices of the stiffness ratio and eccentricity command, in the order
// of the document's eccentricity integers: [0] negative-loading flag (0/1),
// [1] vertical output load case, [2] X and [3] Y seismic output load cases,
// [4] X and [5] Y output load cases of negative loading (-1 none).
struct EccentricityChoices {
    int32_t value[6] = {0, 0, 1, 2, -1, -1};
};

// One row of the reserved table that files carry.
struct ReservedRow {
    int32_t a = -1, b = 0, c = 30;
    double d = 0.0;
};

// The document's data apart from its record tables: settings, display and
// page state, options and the model header, in the declaration order of the
// document's data. Everything here is a value; a document read from a file
// into a second document object is exchanged with the open one as a whole
// (with CZUV3DocTables), so a new member of the document belongs here or there.
struct CZUV3DocValues {
    static constexpr int kGridKindCount = 23;
    static constexpr int kGridColumnWidths = 298;
    static constexpr int kFontCount = 20;
    static constexpr int kPenCount = 20;
    static constexpr int kFrameCount = 256;
    static constexpr int kFrameNameLength = 10;
    // The axes of the frame names; a new document names frame i of an axis
    // by its letter and i ("X0").
    static constexpr const wchar_t* kFrameLetters[3] = {L"X", L"Y", L"Z"};
    static constexpr int kLabelFont = 11;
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
        kGridFloorLoads = 12,
        kGridFloorFramings = 13,
        kGridRigidFloorLoads = 14,
        kGridOutputLoads = 15,
        kGridDisplacements = 16,
        kGridStresses = 17,
        kGridReactions = 18,
        kGridMemberDesign = 19,
        kGridSectionDesign = 20,
        kGridLateralBracing = 21,
        kGridNone = 22, // no table
    };

    // Grid column widths in the units of the profile (pixels at the grid's
    // reference font size), kinds 0 to 21 one after the other. They are read
    // at construction and written back at destruction exactly as held; a
    // factor for the grid font size or the width scale option is applied to
    // the width shown, never to this array, so no start rescales them.
    BYTE m_GridColWidths[kGridColumnWidths] = {};
    int32_t m_GridColCounts[kGridKindCount] = {};
    CString m_FrameNames[3][kFrameCount];
    int32_t m_nPickMode = 0;
    BOOL m_bPrinting = FALSE;
    UINT m_nProgramDataVersion = 0;
    UINT m_nFileDataVersion = 0; // of the file last read
    CRect m_rcWork[2];
    // The device rectangle of the current drawing pass (client area or
    // printable area), set by the view before it draws.
    CRect m_rcVisible;
    int32_t m_GridKind = 0;
    UINT m_nUndoLevel = 0;
    int32_t m_nRedoCount = 0;
    BOOL m_bUndoSuspended = FALSE;
    BOOL m_bCalculating = FALSE; // a stress calculation is running
    int32_t m_nSelNode = 0, m_nSelMemb = 0, m_nSelWall = 0, m_nSelSLoad = 0, m_nSelSlab = 0;
    int32_t m_nMembDisplay = 0;
    // The resolution of the device being drawn on (dots per inch), set by
    // the view before each drawing pass; the projection reads it.
    int32_t m_OutputDpi[2] = {0, 0};
    int32_t m_ScreenDpi[2] = {0, 0}; // recorded with the file
    int32_t m_nSpare1 = 0;
    BYTE m_byStructKind = 0;
    BOOL m_bResults = FALSE;
    BOOL m_bShowGrid = TRUE;
    CRect m_rcMargin;
    int32_t m_nBasicLoadCount = 0;
    int32_t m_nCurSect = 0;
    BOOL m_bPrintDisplayedOnly = FALSE;
    WORD m_wOrientation = 0, m_wPaperSize = 0;
    int32_t m_nPageOptions = 2147483647;
    int32_t m_nReportLines = 65;
    int32_t m_nSpare2 = 2147483647;
    double m_dGravity = 9.80665;
    int32_t m_PrintDiv[2] = {2, 2};
    int32_t m_nNodeSize = 20;
    int32_t m_nReportFirstPage = 1;
    int32_t m_DrawState[2] = {0, 0};
    COLORREF m_GlColor[5] = {};
    COLORREF m_GlColorEx[5] = {};
    COLORREF m_FontColor[kFontCount] = {};
    LOGFONT m_Font[kFontCount];
    LOGPEN m_Pen[kPenCount];
    int32_t m_GridDiv[3] = {100, 100, 100}; // cm; 0 unset
    int32_t m_CalcOption[10] = {};
    int32_t m_Unit[10] = {};                // [0]: 1 kN system, 0 tf system
    int32_t m_PrintItems[10] = {0, 10, 20, 31, 33, 35, 50, -1, -1, -1};
    DesignLoadSelection m_DesignLoads;
    BOOL m_bReportFocusStress = FALSE;
    BOOL m_bReportNoBreak = FALSE;
    int32_t m_SysFontSize[2] = {0, 0};
    int32_t m_EccChoices[10] = {0, 0, 1, 2, -1, -1, -1, -1, -1, -1};
    ReservedRow m_Reserved[10];
    CViewPos m_ViewPos; // current display
    int32_t m_StressCombo[5] = {};
    int32_t m_nWorkZ = 0; // work-plane height, hundredths of a centimetre
    BYTE m_MaxFrame[6] = {};
    int16_t m_nFrameAxis = 5; // frame filter: 0, 1, 2 = X, Y, Z frame, 5 = whole model
    int32_t m_nFrameNo = 0;   // frame number of the filter
    int32_t m_nUndoCount = 15;
    BOOL m_bSetTitle = TRUE;
    BOOL m_bBackup = TRUE;
    int32_t m_nRepOut = 0;
    int32_t m_nSecOut = 1;
    CString m_strReportEditor, m_strSectionEditor, m_strCurrentFolder, m_strBackupFolder;
    int32_t m_nReadCadApp = 0;
    CString m_strExportFile, m_strCadProgram;
    int32_t m_nGridColWidthScale = 100;
    int32_t m_nHtmlLineHeight = 90, m_nHtmlFontSize = 90;
    int32_t m_nGlLight = 60;
    CZUV m_ZUV; // model header
    // The toolbar combo boxes over a print preview: the selections of the
    // registered views, the section, the frame and the working height, and
    // the number of height items, whose values (x 100) follow.
    int32_t m_SavedToolbar[5] = {-1, -1, 0, -1, 0};
    std::vector<int32_t> m_SavedHeightItems;
};

// The record tables of the document: each owns its records (the document
// deletes them), and the member-length graph built over them.
struct CZUV3DocTables {
    // Counted tables: live elements in slots 0 .. count - 1, the count kept in
    // the model header. Sized: results, labels, registered views.
    CTypedPtrArray<CNode> m_NodeArray;
    CTypedPtrArray<CMemb> m_MembArray;
    CTypedPtrArray<CSprg> m_SprgArray;
    CTypedPtrArray<CWall> m_WallArray;
    CTypedPtrArray<CSlab> m_SlabArray;
    CTypedPtrArray<CGroup> m_GroupArray;
    CTypedPtrArray<CNDisp> m_NDispArray;
    CTypedPtrArray<CHinji> m_HinjiArray;
    CTypedPtrArray<CDLenb> m_DLenbArray;
    CTypedPtrArray<CSect> m_SectArray;
    CTypedPtrArray<CMate> m_MateArray;
    CTypedPtrArray<CNLoad> m_NLoadArray;
    CTypedPtrArray<CMLoad> m_MLoadArray;
    CTypedPtrArray<CTLoad> m_TLoadArray;
    CTypedPtrArray<CGLoad> m_GLoadArray;
    CTypedPtrArray<CSLoad> m_SLoadArray;
    CTypedPtrArray<CComb> m_CombArray;
    // Results of the basic load cases (sized): node displacements, member
    // and wall end forces, support reactions.
    CTypedPtrArray<CDisp> m_DispArray;
    CTypedPtrArray<CStrs> m_StrsArray;
    CTypedPtrArray<CSprt> m_SprtArray;
    // The member-length graph: member lengths between node pairs, for the
    // load paths and the walls' boundary trace.
    CShortPath m_ShortPath;
    // Whatever a file holds in its spare arrays, kept and written back; owned.
    CTypedPtrArray<CObject> m_SpareA, m_SpareB, m_SpareC, m_SpareD;
    CTypedPtrArray<CLabel> m_LabelArray;
    CTypedPtrArray<CViewPos> m_ViewPosArray;
    CTypedPtrList<CSetting> m_SettingList; // design conditions, owned
};

class CZUV3Doc : public CObject,
                 public ModelContext,
                 public CZUV3DocValues,
                 public CZUV3DocTables,
                 public DocumentTables<CZUV3Doc>,
                 public DocumentGrid<CZUV3Doc>,
                 public ObservedDocument {
public:
    CZUV3Doc();
    ~CZUV3Doc() override;
    CZUV3Doc(const CZUV3Doc&) = delete;
    CZUV3Doc& operator=(const CZUV3Doc&) = delete;

    // ---- lifecycle ----
    // Empties the document: every record, result and undo record is deleted,
    // the counted tables get their empty slots and the header is reset.
    void DeleteContents();
    // A new empty document with the defaults of a new model; with the option
    // SetTitle on, the data title dialog then opens (OnDataTitle): Cancel
    // leaves the new document unmodified, OK marks it modified.
    BOOL OnNewDocument();
    void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }
    BOOL IsModified() const { return m_bModified; }
    const CString& GetPathName() const { return m_strPathName; }
    void SetPathName(const CString& path) { m_strPathName = path; }
    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(const CString& title) { m_strTitle = title; }

    // ---- files ----
    // Reads a document file: a name ending in "zu3" (any case) as a zu3
    // document, one ending in "zu2" or "ZU2" as a plane-frame document taken
    // into the X-Z plane (its path then ends in "zu3", so that a save writes
    // a zu3 document beside it). The file is read into a second document
    // object that replaces this one's contents only when it was read whole;
    // a failed or refused open leaves the document as it was and says why.
    // TRUE when the document was replaced.
    BOOL OnOpenDocument(const CString& path);
    // The same for the bytes of a file of that name.
    BOOL OpenDocumentData(const std::vector<uint8_t>& data, const CString& path);
    // Writes the document as a zu3 file into a temporary file beside the
    // target and renames it over the target once it is complete. A name that
    // would not be read back as a zu3 document is refused. FALSE after a
    // reported failure.
    BOOL OnSaveDocument(const CString& path);
    // The bytes of the document in the zu3 layout.
    std::vector<uint8_t> SaveDocumentData();
    // Writes the zu3 layout, or reads it (the layout of the stored data
    // version); a loading archive of a file whose name does not end in "zu3"
    // is read by LoadPlaneFrameArchive. Damaged data ends with the archive's
    // exception.
    void Serialize(CArchive& ar) override;
    // Reads a plane-frame document of the program's data version into the
    // X-Z plane, without its results.
    virtual void LoadPlaneFrameArchive(CArchive& ar);
    // The import command's document side: after the question whether all
    // data may be discarded, the file becomes a new untitled document. The
    // open document stays when the answer is No or the file cannot be read.
    BOOL ImportDocument(const CString& path);

    // ---- attached windows (ObservedDocument: the other calls by name) ----
    // The frame keeps the state of its toolbar combo boxes (m_SavedToolbar)
    // before a print preview and rebuilds them from it afterwards.
    void SaveToolbarCombos();
    void RestoreToolbarCombos();
    void NotifyUnitSystemChanged();
    // The projection of the current display onto the output device (its
    // resolution m_OutputDpi, 96 dpi while none was set), and the device
    // point of a model point under it.
    ViewProjection GetProjection() const override;
    CPoint ProjectToScreen(int x, int y, int z) const override;
    // Converts a rectangle in screen units at the resolution recorded in the
    // document to the current screen's resolution (each axis only when both
    // are known and they differ).
    void ConvertFromRecordedResolution(CRect& rect) const override;

    // ---- getters ----
    // Index outside the table: the kind's warning, then element 0; null when
    // the table is empty (the caller refuses its operation).
    CNode* GetNode(int index) override;
    CMemb* GetMemb(int index) override;
    CSprg* GetSprg(int index);
    CNDisp* GetNDisp(int index);
    CGroup* GetGroup(int index) override;
    CDLenb* GetDLenb(int index);
    CHinji* GetHinji(int index);
    CSect* GetSect(int index) override;
    CMate* GetMate(int index) override;
    CNLoad* GetNLoad(int index);
    CMLoad* GetMLoad(int index);
    CTLoad* GetTLoad(int index);
    CGLoad* GetGLoad(int index);
    CWall* GetWall(int index) override;
    CSLoad* GetSLoad(int index) override;
    CSlab* GetSlab(int index) override;
    CViewPos* GetViewPos(int index);
    // Result records by index (basic load x records per basic load +
    // element): outside the stored results the kind's warning, then record 0;
    // null when no result is stored.
    CDisp* GetDisp(int index) override;
    CStrs* GetStrs(int index) override;
    CSprt* GetSprt(int index) override;
    // The output load case, or null (no message) outside 0 .. count - 1.
    CComb* GetComb(int index) override;
    // The name of output load case index; empty when there is none.
    CString GetOutputLoadName(int index) const override;
    LOGFONT GetDefaultLabelFont() const override { return m_Font[kLabelFont]; }

    // ---- the model context of the records ----
    CObject* PeekRecordAt(ModelTable table, int index) override;
    int GetRecordCountOf(ModelTable table) const override;
    int FindRecordByNameIn(ModelTable table, const CString& name) override;
    int GetStrsPerLoad() const override { return m_ZUV.m_nStrsPerLoad; }
    int GetBasicLoadCount() const override { return m_nBasicLoadCount; }
    // Raises the number of basic load cases to take in the load number.
    void RaiseBasicLoadCount(int loadNo) override;
    // The same as a step of the edit, which undo takes back.
    void RaiseBasicLoadCount(DocumentEdit& edit, int loadNo);
    bool HasResults() const override { return m_bResults != FALSE; }
    int GetCalcOption(int index) const override;
    const CViewPos& GetCurrentView() const override { return m_ViewPos; }
    const CRect& GetVisibleRect() const override { return m_rcVisible; }

    // Generic forms for the counted tables (DocumentTables, with the kinds of
    // RecordKinds.h): GetRecord, PeekRecord, GetRecordCount, ForEachRecord,
    // FindRecordByName, InsertRecord, RemoveRecord, DeleteRecordLowering,
    // RecordChange. They are the document's own, not the model context's.
    using DocumentTables<CZUV3Doc>::PeekRecord;
    using DocumentTables<CZUV3Doc>::GetRecordCount;
    using DocumentTables<CZUV3Doc>::ForEachRecord;
    using DocumentTables<CZUV3Doc>::FindRecordByName;

    // ---- cell edits ----
    // Hands a typed cell text to the record at the index of a counted table
    // (a bad index: the getter's warning and element 0) and tells the edit
    // what the record reports. First what the kind asks for: a node's changed
    // coordinates place the member loads again and a changed frame number
    // may raise the largest frame number (the frame combo is refilled); a
    // member load keeps its parameters for undo before a new type replaces
    // them and is placed again after a change of columns 1 to 11 (message
    // 3002 when it cannot be); a renamed output load case refreshes the
    // tree's output loads, a renamed floor framing all views. Then what the
    // change means: results discarded (all views updated when there were
    // results, else redrawn); results kept (document modified, views redrawn,
    // design views refreshed); the design window closed (document modified,
    // views redrawn). Returns the record's answer, Unchanged without a record.
    template <class T>
    CellChange EditRecordCell(DocumentEdit& edit, int index, int column, const CString& text);
    // The same in an edit of its own that records into the level open now
    // (the caller's) and is committed when the record reports a change.
    template <class T>
    CellChange EditRecordCell(int index, int column, const CString& text);

    // ---- grid table services (GridKind is the current table) ----
    // The cell and row edits of their own, the batch, the kind, columns and
    // widths of the current table: DocumentGrid; the edit forms are these.
    using DocumentGrid<CZUV3Doc>::SetGridCellText;
    using DocumentGrid<CZUV3Doc>::AppendGridRow;
    // Tables with records that take cell edits: 0 to 15 and 21 (the model
    // and its loads), 19 (the members' design cells).
    int GetGridRowCount(int kind = -1) override;
    int GetGridCellText(int row, int column, CString& text) override;
    // The same inside an edit of the caller: a batch of cells (a paste) is
    // one undo step that rebuilds the member graph and refreshes the views
    // once, when the caller commits. nullopt for a cell outside the table,
    // else what the record reported.
    std::optional<CellChange> SetGridCellText(DocumentEdit& edit, int row, int column, const CString& text);
    // The same inside an edit of the caller (rows appended by a paste).
    int AppendGridRow(DocumentEdit& edit);
    int InsertGridRow(int row, int count) override;
    void CopyAppendGridRows(int first, int last) override;
    int DeleteGridRows(int first, int count) override;
    void SelectGridRowElements(int row) override;
    int GetGridColumnChoiceCount(int row, int column) override;
    int GetGridColumnChoices(int row, int column, ChoiceList& choices) override;
    // Edits the element of a row of the current table in its dialog
    // (RecordDialogs); the tables without one say so, a negative row and
    // "no table" do nothing. True when the dialog changed the element.
    bool EditGridRow(int row);
    // Whether the row edit of the current table does something: opens a
    // dialog, or says the table has none (the grid's 32890 is grey
    // otherwise).
    bool CanEditGridRow() const;
    // "0:新規" typed into a member's section or a section's or wall's
    // material: the new record filled in its dialog, added and chosen in
    // the edit; nullopt for any other cell.
    std::optional<CellChange> AddFromNewChoice(DocumentEdit& edit, int row, int column, const CString& text);

    // ---- add family ----
    CNode* AddNode(const CNode& tmpl, int index = -1);
    // The template's ends are ordered first; the member's number is its slot.
    CMemb* AddMemb(const CMemb& tmpl, int index = -1);
    CSprg* AddSprg(const CSprg& tmpl, int index = -1);
    CNDisp* AddNDisp(const CNDisp& tmpl, int index = -1);
    // The group without the template's nodes, then each of its nodes with
    // its own undo step, only when every one of them is a node.
    CGroup* AddGroup(const CGroup& tmpl, int index = -1);
    CDLenb* AddDLenb(const CDLenb& tmpl, int index = -1);
    CHinji* AddHinji(const CHinji& tmpl, int index = -1);
    // Loads: a copy of the template inserted at the index (appended when
    // negative). Placing a member load is the caller's (ResolveLoadPaths).
    CNLoad* AddNLoad(const CNLoad& tmpl, int index = -1);
    CMLoad* AddMLoad(const CMLoad& tmpl, int index = -1);
    CTLoad* AddTLoad(const CTLoad& tmpl, int index = -1);
    CGLoad* AddGLoad(const CGLoad& tmpl, int index = -1);
    CWall* AddWall(const CWall& tmpl, int index = -1);
    // Floor-load references are raised also when the floor load is appended.
    CSLoad* AddSLoad(const CSLoad& tmpl, int index = -1);
    CSlab* AddSlab(const CSlab& tmpl, int index = -1);
    // +k when floor load k - 1 has exactly that name (floor loads first),
    // else -k when floor framing k - 1 has it, else 0.
    int FindPanelReferenceByName(const CString& name) override;
    // The first node within 0.1 cm (10 units) on every axis, else a new node
    // at the point (with the frame numbers when given), appended.
    CNode* FindOrAddNode(int x, int y, int z, const BYTE* frames = nullptr);
    // The new node of FindOrAddNode, appended without the search.
    CNode* AddNodeAt(int x, int y, int z, const BYTE* frames = nullptr);
    // The member joining nodes i and j (either way round), else a new member
    // between them on the section (the current section when negative) with
    // the weight per length, appended; null when i equals j.
    CMemb* FindOrAddMemb(int i, int j, int section = -1, double weight = 0.0);
    // A copy of the section inserted at the index (appended when negative);
    // it becomes the current section.
    CSect* AddSect(const CSect& tmpl, int index = -1);
    // A copy of the material inserted at the index (appended when negative).
    CMate* AddMate(const CMate& tmpl, int index = -1);
    // The index of the first section with exactly that name, -1 when none.
    int FindSectByName(const CString& name);
    // Refills the standard-section combo box and selects the index (a
    // negative index keeps the selection); the selection becomes the current
    // section. Within an edit or an undo step the box is refilled once, when
    // it ends (RefillSectionBox).
    void FillSectionCombo(int index);
    // A copy of the current display under the name (cut to 50 characters),
    // appended to the registered views; no undo step.
    CViewPos* AddViewPos(const CString& name);
    // A default label inserted at the index, or appended when it is negative
    // (the index is then returned through the argument).
    CLabel* InsertLabel(int& index);
    // A label appended with the text; its display block is copied from the
    // template, or without one its font is the document's label font; then
    // its rectangle is set.
    CLabel* AddLabel(const CString& text, const CRect& rect, const CLabel* tmpl);

    // ---- output load cases ----
    // Appends a case of that name (cut to 10 characters) with one pair; the
    // output-load items of the tree are rebuilt.
    CComb* AddComb(const CString& name, int load, double factor);
    // A copy of the case inserted at the index (appended when negative);
    // registered views showing a case at or after the index follow it.
    CComb* InsertComb(const CComb& tmpl, int index = -1);

    // ---- deletions ----
    // Each deletes the element at the index, closes the gap and lowers the
    // count; records that cannot exist without it are deleted first and
    // every reference to a later element moves down by one, each step
    // recorded so that one undo brings everything back. 1 when deleted, 0
    // when there is no such element or the user stopped it (the questions are
    // not asked while undo or redo applies a deletion).
    // Deletes the springs, loads, forced displacements, members and walls
    // on the node, clears the floor loads and floor framings that use it,
    // takes it out of the groups and deletes the groups left empty.
    int DeleteNode(int index);
    // Every holder of a later case follows it down (the section check's
    // rows, the eccentricity choices, the case shown, registered views);
    // a holder of the case itself lets it go: its section-check row is
    // taken out and the later rows move up (the long-term row is emptied
    // instead), the other holders are emptied (-1); not while undo or redo
    // applies it. The tree loses its current output load and the
    // design-check window closes.
    int DeleteComb(int index);
    OutputLoadHolders GetOutputLoadHolders() const;
    void SetOutputLoadHolders(const OutputLoadHolders& holders);
    // Deletes the member loads, restraint changes and temperature loads on
    // the member first.
    int DeleteMemb(int index);
    int DeleteSprg(int index);
    int DeleteNDisp(int index);
    // Deletes the rigid-floor loads on the group (after asking when there
    // are any) and takes the nodes out of the list before the group.
    int DeleteGroup(int index);
    // Member references to the record become 0, later ones move towards 0.
    int DeleteDLenb(int index);
    int DeleteHinji(int index);
    int DeleteNLoad(int index);
    int DeleteMLoad(int index);
    int DeleteTLoad(int index);
    int DeleteGLoad(int index);
    // Frees the wall's weight-load chains first.
    int DeleteWall(int index);
    // References of floor framings to the deleted record become 0, later
    // ones move towards 0 (each changed framing's references recorded).
    int DeleteSLoad(int index);
    int DeleteSlab(int index);
    // Asks first when members use the section: Yes selects those members
    // and deletes nothing. Members of the section move to the one before it.
    int DeleteSect(int index);
    // Asks first when sections or walls use the material (Yes deletes
    // nothing); their material moves to the one before it.
    int DeleteMate(int index);
    int DeleteLabel(int index);
    BOOL DeleteSelectedLabels();
    // The delete command: selected labels, then the selected floor loads and
    // floor framings (their nodes cleared), or else the selected members and
    // walls, or else the selected nodes.
    void OnDeleteSelected();

    // ---- editing commands on the selection ----
    // Each is one undo level (none when it is refused or cancelled); the
    // selected nodes and members are those displayed and selected. They
    // reach their dialogs through CommandDialogs (CommandDialogs.h); what
    // they keep while the program runs is CommandMemory. ZUV3DocAdd.cpp:
    // records added on a template kept from the last use.
    void OnAddSection();
    void OnAddMaterial();
    void OnAddOutputLoad();
    void OnAddForcedDisp();
    void OnAddNodalLoad();
    // Three selected members in a chain ask whether each gets its own load
    // (No: one load along the chain from the lower-numbered end node).
    void OnAddMemberLoad();
    void OnAddTempLoad();
    void OnAddRigidFloorLoad();
    void OnAddSpring();
    void OnAddWall();
    void OnAddFloorLoad();
    void OnAddFloorFraming();
    void OnAddCantilever();
    void OnAddGroup();
    // ZUV3DocChange.cpp: properties of the selected members, the toolbar
    // section, the data title, node groups and the standard section.
    void OnChangeRigidZone();
    void OnSetFocusPoints();
    void OnChangeStiffnessFactor();
    void OnChangeEndRestraint();
    void OnChangeSection();
    // The section chosen in the toolbar combo given to the selected members
    // after the question; false when nothing changed.
    bool ApplyComboSection(int section);
    void OnDataTitle();
    void OnEditGroupNodes();
    void OnDeleteGroup();
    void OnStandardSection();
    // A section or node group picked in a list: its index, -1 when there is
    // none (after saying so) or the user cancelled. With no section the user
    // may create the first one (index 0).
    int ChooseSect();
    int ChooseGroup();
    // True when some label is selected.
    bool HasSelectedLabel() const;
    // Keeps the range the graphic view drew, normalised.
    void SetPrintRange(const CRect& rect);
    // ZUV3DocMove.cpp: coordinates, moves, floor heights (axis 0 X, 1 Y,
    // 2 Z) and frame numbers of the selected nodes.
    void OnChangeNodeCoordinate(int axis);
    void OnChangeNodeX() { OnChangeNodeCoordinate(0); }
    void OnChangeNodeY() { OnChangeNodeCoordinate(1); }
    void OnChangeNodeZ() { OnChangeNodeCoordinate(2); }
    void OnMoveNodes(int axis);
    void OnMoveMembers(int axis);
    void OnSetFloorHeight();
    void OnChangeFrameNumber();
    void OnAutoFrameNumbers();
    // ZUV3DocSelect.cpp: selection by rule; walls; frame information.
    void OnSelectHorizontalMembers();
    void OnSelectXMembers();
    void OnSelectYMembers();
    void OnSelectVerticalMembers();
    void OnSelectDiagonalMembers();
    void OnSelectSectionMembers();
    void OnInvertMemberSelection();
    void OnSelectAllMembers();
    void OnClearMemberSelection();
    void OnClearNodeSelection();
    // Members whose section is of the kind (0 column, 1 beam, 2 brace, 3 other).
    void OnSelectMembersOfKind(int kind);
    void OnSelectAllWalls();
    void OnSelectComboSectionMembers();
    // ZUV3DocSelected.cpp: self weights, loads of the selection removed or
    // changed one record after another, rigid zones at the selected nodes,
    // unused nodes deleted, member weights and section shapes.
    void OnSetSelfWeight();
    void OnDeleteSpringsOfSelection();
    void OnDeleteNodalLoadsOfSelection();
    void OnDeleteForcedDispOfSelection();
    void OnDeleteMemberLoadsOfSelection();
    void OnSetRigidZones();
    void OnDeleteUnusedNodes();
    void OnChangeNodalLoads();
    void OnChangeSprings();
    void OnChangeForcedDisps();
    void OnChangeMemberLoads();
    void OnChangeMemberWeight();
    void OnChangeSectionShapes();
    // ZUV3DocGenerate.cpp: a grid frame from span lists, materials and
    // sections from lists, and the text model import. The frame command
    // parses the lists before it may empty the document (after question
    // 3097 when the document holds anything entered, HoldsEnteredData).
    // True when the frame was built; emptied tells whether the document was
    // emptied first (the windows then take it as a new one).
    bool OnGenerateFrame(bool* emptied = nullptr);
    // Whether emptying the document as a new one would lose anything entered
    // (newdoc::HoldsEnteredData): a record, a label, a registered viewpoint,
    // changed design conditions, a data title or frame name of its own.
    bool HoldsEnteredData();
    // The nodes of the grid of the span lists (X, Y, Z) from the base point
    // (cm), found or added with their frame numbers, the lowest level fixed
    // (restraint 7) when fixSupports is set, and with makeMembers the
    // members between neighbouring grid nodes that are not joined yet; one
    // undo level. False, nothing changed, after the message of a list with
    // more than 100 spans or a token that is not a number.
    bool GenerateFrame(const CString (&spans)[3], bool makeMembers, bool fixSupports, const double (&base)[3]);
    void OnGenerateMaterialsAndSections();
    // The import command: the file asked through CommandDialogs, then
    // ImportTextFile.
    void ImportText();
    // Adds the nodes, sections and members of a text model file as one undo
    // level. Every line that cannot be imported is listed in one message
    // with its number and fault, and then nothing is imported; so is a file
    // that cannot be read. True when the model took the file.
    bool ImportTextFile(const CString& path);
    // ZUV3DocCopy.cpp: a node from the kept template, copies of the
    // selected nodes and members, mirror copies, rotation and pins.
    void OnAddNode();
    void OnCopyNodes();
    void OnCopyMembers();
    void OnMirrorMembers();
    void OnRotateMembers();
    void OnPinNodes();

    // ---- splitting, merging and arcs (ZUV3DocSplit.cpp, ZUV3DocMerge.cpp,
    // ZUV3DocArc.cpp) ----
    // Cuts the member at the distance (cm) from its node i: the member ends
    // at the cut node (found within 0.1 cm, else added) with a rigid, plain
    // end there, and the piece from the cut node to its former node j (found
    // or added) takes the end data of that node, the section, weight,
    // stiffness and design data, its restraint changes released at that end
    // and a copy of its temperature loads. The index of that piece; -1 when
    // nothing was cut (a cut within 1 cm of either end). Each change is
    // recorded into the edit's level. A command that cuts many members
    // gives the indexes it keeps for all its cuts; without them the cut
    // builds its own.
    int SplitMember(DocumentEdit& edit, int member, double distance, editcmd::SplitIndexes* indexes = nullptr);
    // The division command: the selected members cut into equal pieces or
    // into the pieces listed in the dialog; a list that cannot divide one of
    // them is refused before the first cut.
    void OnDivideMembers();
    // The crossing join: the first two selected members cut where they
    // cross, so that both pass through one node.
    void OnJoinCrossingMembers();
    // Every selected node that joins exactly two members goes, the two
    // members becoming one between their far ends.
    void OnMergeMembers();
    // The selected nodes become the first of them, edited in its dialog.
    void OnMergeNodes();
    // Members from a node to itself deleted, every other member brought from
    // its lower to its higher node with what depends on its direction (each
    // change recorded into the edit's level).
    void NormalizeMembers(DocumentEdit& edit);
    // Replaces the member by a chain of n members over a circular arc of
    // radius R (coordinate units) in the vertical plane through it; the mode
    // chooses the side and the short or long arc. FALSE (nothing changed)
    // when its chord is longer than 2R or it is vertical. The points become
    // nodes through the command's node finder (one of its own when none is
    // given).
    BOOL ArcMember(DocumentEdit& edit, int member, int radius, int count, int mode,
                   editcmd::NodeFinder* nodes = nullptr);
    // The arc command on the selected members that are not vertical and not
    // longer than the diameter.
    void OnArcMembers();
    // The code angle typed in degrees given to the selected members.
    void OnSetCodeAngle();

    // ---- design data of the members (ZUV3DocDesign.cpp) ----
    // Each command is one undo level (none when refused, cancelled or
    // nothing changed) and reaches its dialogs through DesignDataDialogs.
    // True when the shown and selected members form one open chain of two
    // or more members.
    bool IsSelectionChain();
    // The first check group number (0 to the largest in use) whose members
    // are not one open chain of two or more members; -1 when there is none.
    int FindInvalidCheckGroup();
    // Recomputes the face positions of all members or of the shown and
    // selected ones from the members of another kind at their ends, as one
    // undo level that keeps the results; true when a member changed.
    bool ComputeFacePositions(bool allMembers);
    void OnCheckGroupSet();
    void OnCheckGroupClear();
    void OnFacePositions();
    void OnBeamJointPositions();
    void OnLateralBracingNew();
    void OnLateralBracingNumber();
    void OnLateralBracingSpacing();
    void OnLateralBracingClear();
    void OnLateralBracingReverse();
    // The dialog of the design conditions of the kind with number 0; no
    // undo step, the document marked modified on OK.
    void EditDesignConditions(int kind);
    void OnRcColumnConditions();
    void OnRcBeamConditions();
    void OnSteelBraceConditions();
    void OnSteelColumnConditions();
    void OnSteelBeamConditions();
    void OnBucklingFactorInput();
    // ---- buckling-length factors of steel columns (zuv3/design) ----
    // What the walk from a column collects in one direction: the column
    // length through its continuations (cm), the beam stiffness sums at its
    // i and j ends (cm3) and the continuing column at each end (-1 none).
    using ColumnRestraint = ::ColumnRestraint;
    // Adds the column's length to r and fills its end values for bending
    // direction 0 (about y) or 1 (about z); a column that continues through
    // a node without beams adds its length and lends its far end, each
    // column visited once. True when a beam was met.
    bool CalcColumnEndRestraint(int column, int direction, ColumnRestraint& r);
    // The automatic command: the factors of the selected or all steel
    // columns as one undo level that keeps the results, and the "-lk" list.
    void ComputeBucklingFactors();
    // The "-lk" list of the steel columns (all, or the shown and selected
    // ones) and their two factors per member index: 1; 0 when the model has
    // no column; -1 after message 3126 for a member without a valid section
    // or material.
    int ComputeBucklingFactorList(bool allColumns, CString& list, std::vector<std::array<int32_t, 3>>& factors);

    // ---- command states (CommandStates.cpp) ----
    using CommandState = ::CommandState;
    // The state of a document command by its number in menus and toolbars;
    // nullopt for a command the document gives no rule (always enabled).
    std::optional<CommandState> GetCommandState(UINT command) const;
    // The commands that have a rule.
    static const std::vector<UINT>& GetStatedCommands();

    // ---- node numbering ----
    // A numbering of the nodes for a small half-bandwidth: newNumber[k] is
    // the new 0-based number of node k, found by a breadth-first walk over
    // the members from the start node (-1: chosen here). Nodes without
    // members take the highest numbers. FALSE when not every node got a
    // number (the array is then not to be used).
    BOOL RenumberNodes(std::vector<int>& newNumber, int start);

    // ---- reordering the tables ----
    // Each moves the records of its table by the permutation (perm[i]: the
    // new index of the record at i) and rewrites every reference to them;
    // false and nothing changed when it is no permutation of the table. They
    // record no undo level of their own. Nodes: the stored numbers follow,
    // floor-load lists and floor-framing corners are rewritten only when
    // valid, group lists are sorted, and members now from a higher to a
    // lower node are turned (recorded, unless undo or redo applies it).
    // Members: a design group's lateral bracing and buckling-length factors
    // stay on its first member (recorded likewise), the load paths are
    // resolved again. Sections: the first becomes the standard section.
    bool ApplyNodePermutation(const Permutation& perm);
    bool ApplyMembPermutation(const Permutation& perm);
    bool ApplySectPermutation(const Permutation& perm);
    // The operation of a table (GridKindNumber of a data table, 0 to 15, 21).
    bool ApplyTablePermutation(int table, const Permutation& perm);
    // The stored number of every node from index `from` on becomes its
    // index + 1 (what an insertion or a deletion at `from` moved).
    void RefreshNodeIds(int from = 0);
    // The grid's column sort of the current table, by the cell texts of the
    // column (byText: the column holds names, compared by code unit; else
    // the leading numbers) in a stable order, as one undo step that discards
    // the results. The result tables show 3111 and stay.
    void SortGridTable(int column, BOOL descending, bool byText);
    // Exchanges rows a and b of the current table as one undo step (results
    // kept for output loads and lateral bracing); FALSE for equal or
    // negative rows, a row outside the table and the result tables.
    BOOL SwapGridRows(int a, int b);
    // The renumbering command: the bandwidth numbering (RenumberNodes, from
    // the first selected node) made the model's order as one undo step that
    // discards the results; the node table becomes current. Message 3156
    // and no change when no numbering is found.
    void OnRenumberNodes();
    // Exchanges the numbers of nodes a and b with every reference to them
    // as one undo step (code 100); the node table becomes current. False,
    // nothing changed, when either is no node.
    bool SwapNodeNumbers(int a, int b);
    // The swap command on the first two selected nodes (a third asks 3150,
    // fewer than two show 3094); true when they were exchanged.
    bool OnSwapNodeNumbers();
    // The data sort: nodes by coordinates (1) or frame numbers (2), the
    // sections by material, kind and shape, members by section and nodes
    // (1) or frame numbers (2); 0 keeps an order. One undo level that
    // discards the results, also when nothing moves; the member table
    // becomes current.
    void SortData(int nodeOrder, int memberOrder, bool sections);
    // The command: the choices through CommandDialogs; false when cancelled.
    bool OnSortData();
    // Undo and redo of a reordering: the inverse permutation applied and
    // kept for the opposite direction. False for a code of another kind.
    bool ApplyOrderUndo(UndoRecord& u);
    // The grid table whose reordering (a sort or a row move) the record
    // takes back or does again; -1 for a record of another code.
    static int ReorderedTableOf(int code);

    // ---- references ----
    // Calls the visitor for every reference to the table held by any record.
    void ForEachReference(RefKind kind, const RefVisitor& visit);
    // References at or above the index move up by one (an insertion).
    void RaiseReferences(RefKind kind, int at);
    // References above the index move down by one (a deletion).
    void LowerReferences(RefKind kind, int at);

    // ---- analysis commands ----
    // The stress calculation (F5): the data check, then every basic load case
    // solved and its results stored. A failure or a confirmed cancel after
    // the check leaves no results. Progress goes to the current progress sink.
    void OnStressCalc();
    // The data check alone (F6); says so when the data have no fault.
    void OnDataCheck();
    // The time of the last calculation (seconds since 1970).
    void SetCalculationTime(int64_t time) { m_ZUV.m_tCalcTime = time; }

    // ---- results ----
    // Discards all analysis results; TRUE when there were any.
    BOOL ClearResults();
    // Number of basic load cases whose results are stored: displacement
    // records per node (0 without nodes).
    int GetStoredLoadCount() const override;

    // ---- floor framings ----
    // The index of a floor framing that reaches itself through its panel
    // references, -1 when there is none.
    int FindFloorFramingCycle();
    // Ends a load with the archive's exception when a floor framing read
    // reaches itself through its panel references.
    void RefuseFloorFramingCycles(CArchive& ar);

    // ---- member-length graph and load paths ----
    // Places every member load again (and lets the walls rebuild their
    // weight loads): on the member that joins its two nodes, else over the
    // chain of members of the shortest node path. 1 when every load could be
    // placed; each load is processed even after a failure.
    int ResolveLoadPaths();
    // The same for one load.
    int ResolveLoadPaths(CMLoad* load) override;
    // Rebuilds the member-length graph over the nodes and members (each
    // member also gets its index as its number), then resolves the load paths.
    void BuildMemberLengthGraph();
    // The nodes of the shortest path from the first node to the last one,
    // both included; the number written, 0 when there is no path.
    int GetNodePath(int first, int last, std::vector<int>& nodes) override;

    // ---- member lookups ----
    // The member from the lower to the higher of the two nodes (in that
    // order), or null. Each member walked gets its index as its number.
    CMemb* FindMembByNodes(int a, int b) override;
    // The index of the first member joining the two nodes either way, -1.
    int FindMembIndex(int a, int b) override;

    // ---- texts ----
    CString FormatMemberPosition(int nodeI, int nodeJ);

    // ---- undo ----
    // Opens an undo level before a change; -1 while recording is suspended.
    // With discardResults the results are discarded at once (all views are
    // updated when there were any), else the document is marked modified.
    // Commands open their level through a DocumentEdit instead.
    int PushUndoLevel(int discardResults);
    // Appends one record with the current level, unless suspended.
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
    // reorders ask for, the tree's output loads for the holders of the
    // current case.
    unsigned RefreshOfUndoStep(int code, int index) const;
    // After an undo or a redo: the selection flags, the member-length graph,
    // the frame combo, what the level's records asked for, all views.
    void RefreshAfterUndoRedo(unsigned refresh);
    BOOL CanUndo() const { return m_nUndoLevel != 0; }
    BOOL CanRedo() const { return m_nRedoCount != 0; }
    void UpdateSelectionFlags();
    const std::vector<std::unique_ptr<CUndoInfo>>& GetUndoList() const { return m_UndoList; }
    // The undo list as the undo core works on it.
    std::vector<std::unique_ptr<CUndoInfo>>& UndoRecords() { return m_UndoList; }

    // ---- edits (DocumentEdit) ----
    // What a committed edit asked for, each once, in this order: the design
    // window closed (unless discarding the results closed it), the extents
    // and largest frame numbers, the member-length graph, the frame combo,
    // the tree's output loads (the current one kept), the tree's table
    // items, the grids, all views, the graphic views redrawn, the design
    // views refreshed (EditRefresh bits).
    void RefreshAfterEdit(unsigned refresh, bool resultsDiscarded);
    // The storey share factors of the output load cases computed again from
    // the results held, those that change recorded in the current undo
    // level (an edit that moved nodes to other storeys).
    void RecomputeStoreyShareFactors();
    // After an edit was taken back: the selection flags, the member-length
    // graph and, while results are held, the member loads of the floor
    // loads and framings as a calculation leaves them; then the frame combo,
    // what the records taken back asked for (RefreshOfUndoStep) and all
    // views.
    void RefreshAfterTakeBack(unsigned refresh);

    // ---- reports and lists ----
    // The path of every output file without its suffix: the document's path
    // without the extension of its file name (a dot in a folder name stays),
    // or "無題" in the user's documents folder for an untitled document.
    CString GetOutputFileStem() const;
    // The title of the document: its file name, or "無題".
    CString GetReportTitle() const;
    // Report command: writes the HTML report (option RepOut 0) or the text
    // report beside the document and opens it.
    void OnReportFile();
    // Stress-table command: writes the CSV table and opens it in the table
    // editor.
    void OnStressTableFile();
    // Largest-stress command: the list text, shown in the text viewer.
    void OnMaxStressMembers();
    // The text report from "ReportHeader3.txt": 1 when the file was written;
    // 0 after a failure (with its message) or a cancel, the file then being
    // neither written nor replaced.
    int WriteTextReport(const CString& path);
    // Copies the finished working file into the output with page footers and
    // form feeds every linesPerPage lines (a plain copy for 10 or fewer).
    int PaginateTextReport(const CString& outputPath, const CString& tempPath, int linesPerPage);
    // The HTML report from "ReportPage3.html"; results as WriteTextReport.
    int WriteHtmlReport(const CString& path);
    // Cuts the one-page HTML working file into printable pages.
    int PaginateHtmlReport(const CString& outputPath, const CString& tempPath, int linesPerPage);
    // The CSV table of member and wall end forces with the members' geometry
    // and section properties; FALSE after the message of a file error.
    BOOL WriteStressTable(const CString& path);
    // The list of the members with the largest stresses per section and
    // output load case.
    CString GetMaxStressListText();
    // Writes a list text as a text file (CP932, CRLF); FALSE after the
    // message of a file error.
    BOOL SaveListText(const CString& path, const CString& text);

    // ---- design conditions ----
    // Appends one record of each kind, all named "Default", number 0, with
    // their defaults: steel column, beam and brace, RC column, beam and wall.
    void AddDefaultSettings();
    // The first record of the list with the kind and number whose class is
    // the kind's class; null when there is none.
    CSetting* FindSetting(int kind, int number);

    // ---- profile options ----
    // The options command's "set as default": writes the selected node size
    // and the grid divisions as the values of later documents.
    void SaveDefaultOptions();
    // Writes the 20 pens and 20 fonts with their colours to the profile, as
    // the pens and fonts of the next start; TRUE.
    BOOL SavePenStyles();
    // The page setup as one value (margins, print options, single-view flag,
    // cells across and down, tiled-print list), and its replacement.
    PageSetupValues GetPageSetup() const;
    void SetPageSetup(const PageSetupValues& values);

    // ---- eigenvalue analysis and seismic aids ----
    // The eigenvalue command: the data check, the stiffness condensed as for
    // the stress calculation and the lumped node and group masses, the mode
    // count asked (proposing the last one), the longest periods and their
    // mode shapes listed in the text viewer. The stress results stay.
    void OnEigenvalues(const ValueQuestion& askModeCount);
    // The analysis of the eigenvalue command without the list: 1 with the
    // modes, 0 when it ended early (after its message, a cancel or a refusal).
    // A typed count below 1 is refused and asked again; one above the number
    // of masses is reduced to it.
    int ComputeEigenModes(const ValueQuestion& askModeCount, EigenModes& modes);
    // The natural period list of computed modes: periods and mode shapes per
    // node and group, then the node and group weights.
    CString GetNaturalPeriodListText(const EigenModes& modes);
    // The node-weight command: the take-off after the question; the node
    // table becomes the current table.
    void OnNodeWeights();
    // Asks whether the node weights may be recomputed (0 when the user
    // declines), recomputes them and shows the take-off: 1. A refused
    // take-off shows its message and gives 0.
    int WriteNodeWeightReport();
    // Recomputes every node's weight (the node table's column, entries
    // replaced) from the self weights and the vertical loads of the
    // node-weight load number, clears the further weight beside it, and
    // sets the weight sum of every rigid floor; true with the take-off, the
    // weights per storey and per rigid floor and the centres of gravity as
    // the list text. The document is marked modified. Refused, false with
    // the message in text and nothing changed, when a load of that number
    // lies on a member of length zero (its end forces have no direction;
    // the member is named as the data check names it), or when a weight
    // would be no number (the value of the model that is none is named).
    bool TakeOffNodeWeights(CString& text);
    // The stiffness ratio and eccentricity command with the choices of the
    // load selection dialog: a missing case is refused (message 3146);
    // otherwise the list is shown and the choices are stored.
    void OnEccentricity(const EccentricityChoices& choices);
    // The per-storey list for the vertical output load case V and the seismic
    // cases X and Y (valid indexes), appended to the text.
    void WriteStoreyEccentricity(CString& text, int V, int X, int Y);
    // The same per rigid floor.
    void WriteFloorEccentricity(CString& text, int V, int X, int Y);

    // Calculation options by name.
    int32_t& ShearDeformationMode() { return m_CalcOption[0]; }
    int32_t& SelfWeightLoadNo() { return m_CalcOption[1]; }
    int32_t& NodeWeightLoadNo() { return m_CalcOption[2]; }
    int32_t& ModeCountSetting() { return m_CalcOption[3]; }


private:
    // Clears (or reverses) the lateral-bracing references of the selection.
    void ChangeBracingReferences(bool reverse);
    // What a reported cell change means for the results and the windows.
    void ReactToCellChange(DocumentEdit& edit, CellChange change);
    // Refuses appending or inserting a row of the current table for lack of
    // what it needs (the user is told why); true when a row may be added.
    bool CanAddGridRow();
    // The table's default row for the current table, added at the index
    // (appended when negative).
    void AddDefaultGridRow(DocumentEdit& edit, int index);

    // Thrown by the readers when the user declines to read a file of another
    // data version; the open ends without a further report.
    struct ReadingDeclined {};
    struct StagingTag {};
    // A document to read a file into: it starts with the values of the given
    // one and empty tables, and neither reads nor writes the profile nor
    // becomes the global document.
    CZUV3Doc(const CZUV3Doc& values, StagingTag);
    // Reads the bytes into the second document (its archive carries it as the
    // model of the records read, with the file's data version). FALSE after
    // a reported failure or a declined read.
    BOOL ReadInto(CZUV3Doc& read, const std::vector<uint8_t>& data, const CString& path);
    // Takes over the contents of a document that was read, giving it this
    // one's, and brings the windows up to date.
    void TakeOverContents(CZUV3Doc& read);
    // The document's own reading and writing of the zu3 layout (ZUV3DocFile.cpp).
    void SerializeHeader(CArchive& ar);
    void SerializeTables(CArchive& ar);
    // Refuses tables whose counts or slots do not match (damaged data).
    void CheckTables(CArchive& ar);
    // After the tables were read or before they are written: member numbers,
    // extents, the member-length graph and the load paths.
    void UpdateDerivedData();
    void FreeRecords();
    void FreeResults();
    // Profile options (ZUV3DocOptions.cpp).
    void ReadOptions();
    void ReadPensAndFonts();
    void ReadGridColWidths();
    friend class DocumentGrid<CZUV3Doc>;
    // The grid's column counts and widths (one code for both programs).
    GridColumnWidths GridColumns() { return {m_GridColWidths, kGridColumnWidths, m_GridColCounts, kGridKindCount}; }
    void ReadNewDocumentOptions();
    void ReloadPensAndFonts();
    void WriteOptions();
    void SetNewDocumentDefaults();
    // Members from a higher to a lower node turned end for end with what
    // depends on their direction (MemberReversal.h), each change recorded.
    void NormalizeMemberEnds();
    // What a command that reorders the table brings up to date.
    static unsigned RefreshOfReorderedTable(int table);
    // Floor loads and floor framings with valid nodes make their member
    // loads (of their first value), as the data check leaves them.
    void MakeFloorMemberLoads();

    BOOL m_bModified = FALSE;
    CString m_strPathName;
    CString m_strTitle;
    bool m_bStaging = false;
    // Set by the reader when the user chose to read a file of a newer data
    // version as far as its layout is known.
    bool m_bForcedRead = false;
    std::vector<std::unique_ptr<CUndoInfo>> m_UndoList;
};

// Turns the point (hundredths of a cm) about the axis (0 X, 1 Y, 2 Z)
// through the centre by the angle (radians); each changed coordinate is
// truncated toward zero.
void RotatePoint(const int (&centre)[3], double angle, int axis, int (&point)[3]);

// The text of a node's position for the design sheets: "節点:12(X1/Y2/Z3)".
CString FormatNodePosition(CZUV3Doc& doc, int nodeIndex);
// Snaps a model point (hundredths of a centimetre) to the nearest point of
// the document's grid (pitches in centimetres; an unset pitch becomes 100 and
// is stored so).
void SnapToGrid(CZUV3Doc& doc, int& x, int& y, int& z);
// Chooses the unit system from the document's unit option and lets the
// attached views reload their column titles, which show the unit labels.
void SetUnitSystem(CZUV3Doc& doc);

extern template class DocumentGrid<CZUV3Doc>;
