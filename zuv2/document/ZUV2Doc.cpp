/*
 * Builds, empties and initialises the plane document and answers the record and result lookups its
 * records make through ModelContext. The constructor reads the profile and grid titles before the
 * document becomes g_pDoc. DeleteContents and OnNewDocument reset the model, and SetUnitSystem
 * re-labels the grid titles. The grid header file is read at most once per run into a
 * function-local cache. Every document then fills its own titles from that cache, and a reload
 * happens only when an explicit path is given. Counted tables are addressed through PeekRecord or
 * the warning getters, and sized tables by bounds checks.
 */
#include "zuv2/document/ZUV2Doc.h"

#include "framework/base/Services.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/loads/SectionLoadValues.h"
#include "zuv2/model/RecordArchive.h"
#include "zuv2/resources/strings/DocumentFileIds.h"
#include "zuv2/resources/strings/ResultsIds.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/document/NewDocumentData.h"
#include "zuv_common/loads/BasicLoadCount.h"
#include "zuv_common/sections/SectionProperties.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace zuv2 {

// The constructor sets this, and the destructor clears it only while it still points at the
// document being destroyed, so a second document object does not leave it dangling.
CZUV2Doc* g_pDoc = nullptr;

namespace {
// Columns of the grid tables 0 to 20 (the row number included); 21 has none.
constexpr int32_t kGridColumns[CZUV2Doc::kGridKindCount] = {15, 17, 8, 14, 5, 18, 5, 7, 7, 14, 7,
                                                            6,  25, 6, 11, 6, 12, 4, 9, 8, 10, 0};

// The column titles that show a unit: first slot, last slot, quantity.
constexpr GridUnitRun kGridUnitRuns[] = {
    {11, 11, UnitSystem::Force},    {14, 14, UnitSystem::Force},           // nodes
    {23, 24, UnitSystem::Moment},   {28, 28, UnitSystem::ForcePerLength},  // members
    {35, 37, UnitSystem::Force},                                           // materials
    {56, 57, UnitSystem::Force},    {58, 58, UnitSystem::Moment},          // springs
    {71, 71, UnitSystem::Force},                                           // walls
    {92, 93, UnitSystem::Force},    {94, 94, UnitSystem::Moment},          // nodal loads
    {158, 159, UnitSystem::Force},  {160, 160, UnitSystem::Moment},        // member forces
    {161, 162, UnitSystem::Force},  {163, 164, UnitSystem::Moment},
    {168, 169, UnitSystem::Force},  {170, 170, UnitSystem::Moment},        // support reactions
    {199, 199, UnitSystem::Force},  {200, 200, UnitSystem::Moment},        // orthogonal stresses
    {201, 201, UnitSystem::Force},  {202, 203, UnitSystem::Moment},
    {206, 209, UnitSystem::Force},  {210, 213, UnitSystem::Moment},        // member strengths
};

// The header file name, the column counts per table and the unit runs are kept together, and slot
// numbers and the slot count come from this layout.
constexpr GridHeaderLayout kGridHeaderLayout{L"GridHeader2.txt", kGridColumns, kGridUnitRuns};

// The header file as this run read it: every document shows its titles in
// the unit system it chooses, without reading the file again.
struct GridHeaderFile {
    // This is set after the first read attempt, successful or not, so later calls without a path
    // reuse the cached lines.
    bool read = false;
    // A successful or failed reload clears this flag, so a new failure is reported again.
    bool reported = false; // a failed read was shown once
    GridHeaderLoad load;
    std::vector<CString> lines;
};

// This is a function-local static shared by every document object in the process.
GridHeaderFile& HeaderFile()
{
    static GridHeaderFile file;
    return file;
}
} // namespace

// The column counts are copied before DeleteContents, and the title slots are sized before
// LoadGridHeaders fills them.
CZUV2Doc::CZUV2Doc()
{
    std::copy(std::begin(kGridColumns), std::end(kGridColumns), m_GridColCounts);
    m_nProgramDataVersion = GetDataVersion();
    m_nFileDataVersion = m_nProgramDataVersion;
    m_GridKind = 0;
    m_ViewPos.SetDefaults();
    ReadOptions();
    DeleteContents();
    // This clears the modified flag that the ClearResults call inside DeleteContents may have set.
    SetModifiedFlag(FALSE);
    m_GridHeaders.resize(static_cast<size_t>(kGridHeaderLayout.SlotCount()));
    LoadGridHeaders();
    g_pDoc = this;
}

// A staging document skips WriteOptions, so reading a file into it never writes the profile.
CZUV2Doc::~CZUV2Doc()
{
    // A document a file was read into has written nothing of its own.
    if (!m_bStaging)
        WriteOptions();
    FreeRecords();
    if (g_pDoc == this)
        g_pDoc = nullptr;
}

UINT CZUV2Doc::GetDataVersion()
{
    return kDataVersion;
}

// ---- lifecycle ----

void CZUV2Doc::FreeRecords()
{
    // The generic lambda is called once per counted kind and deletes that kind's whole array,
    // including the empty slots.
    ForEachRecordKind(CountedRecordKinds{}, [this]<class T>() { RecordTraits<T>::Array(*this).DeleteAll(); });
    m_SpareA.DeleteAll();
    m_SpareB.DeleteAll();
    FreeResults();
    m_LabelArray.DeleteAll();
    m_ViewPosArray.DeleteAll();
    m_SettingList.DeleteAll();
    // Undo records hold record indexes, so they cannot outlive the records they refer to.
    m_UndoList.clear();
}

void CZUV2Doc::FreeResults()
{
    m_DispArray.DeleteAll();
    m_StrsArray.DeleteAll();
    m_SprtArray.DeleteAll();
}

void CZUV2Doc::DeleteContents()
{
    // The undo level and redo count go back to zero, which leaves CanUndo and CanRedo false.
    m_bShowGrid = TRUE;
    m_nMouseMode = 0;
    m_nSelNode = m_nSelMemb = m_nSelWall = 0;
    m_nUndoLevel = 0;
    m_nRedoCount = 0;
    m_bUndoSuspended = FALSE;

    // This runs before FreeRecords, while the result arrays still exist.
    ClearResults();

    FreeRecords();
    // Each counted table gets its empty slots back after the arrays were emptied above.
    ForEachRecordKind(CountedRecordKinds{}, [this]<class T>() { ResetTable<T>(); });
    m_SpareA.SetSize(5);
    m_SpareB.SetSize(30);
    m_Graph = MemberLengthGraph();

    m_ZUV.ResetHeader();
}

BOOL CZUV2Doc::OnNewDocument()
{
    DeleteContents();
    // A new document has no file yet: "無題".
    m_strPathName.Empty();
    m_strTitle = LoadResString(strid::kUntitled);
    m_bPrinting = FALSE;
    m_GridKind = 0;
    m_dGravity = 9.80665;
    m_bResults = FALSE;
    m_nCurSect = 0;
    m_byStructKind = 0;
    m_nIncrementSteps = 0;
    m_nBasicLoadCount = 0;

    // The settings lists are zeroed before the few non-zero defaults are set, so rows not set
    // below start at 0.
    std::fill(std::begin(m_CalcOption), std::end(m_CalcOption), 0);
    std::fill(std::begin(m_Unit), std::end(m_Unit), 0);
    m_CalcOption[4] = 1;
    m_CalcOption[7] = 1000;
    m_CalcOption[8] = 500;
    // This runs after the built-in defaults, so any value it sets replaces them. SetUnitSystem
    // comes next because it reads m_Unit[0].
    ReadNewDocumentOptions();
    SetUnitSystem();

    m_bReportFocusStress = FALSE;
    m_bReportNoBreak = FALSE;
    m_ViewPos.SetDefaults();
    ReloadPensAndFonts();
    AddDefaultSettings();

    m_rcMargin = CRect(1500, 1500, 1500, 1500);
    m_nPrintFlags = 0x7FFFFFFF;
    m_nReservedWord = 0x7FFFFFFF;
    m_nReportLines = 65;
    m_bSingleViewPrint = FALSE;
    const int32_t modes[kSettingRows] = {0, 10, 20, 31, 33, 35, 50, -1, -1, -1};
    std::copy(std::begin(modes), std::end(modes), m_PrintModes);
    m_PrintDiv[0] = m_PrintDiv[1] = 2;
    m_nReportFirstPage = 1;

    m_DesignLoads = DesignLoadSelection();
    // Each setting row gets the defaults -1, 0 and 30 in lists 0, 1 and 2, and a real value of 0.
    for (int i = 0; i < kSettingRows; ++i) {
        m_IncSettings[0][i] = -1;
        m_IncSettings[1][i] = 0;
        m_IncSettings[2][i] = 30;
        m_IncValues[i] = 0.0;
    }
    // Traced through the getters, a new document has long-term load 0, increment load 1, step
    // limit 0 ([1][1]) and drift denominator 30 ([2][1]).
    m_IncSettings[0][0] = 0;
    m_IncSettings[0][1] = 1;
    newdoc::NameFrames(m_FrameNames, kFrameLetters);
    ShowNewContents();
    // Marking the document unmodified before the title dialog means Cancel leaves it unmodified.
    SetModifiedFlag(FALSE);
    if (m_bSetTitle)
        OnEditTitle();
    return TRUE;
}

void CZUV2Doc::ShowNewContents()
{
    RefreshOutputLoadTree(m_ViewPos.m_nOutputLoad);
    SelectTableItem(m_GridKind);
    RefreshGrids(0);
    UpdateTreeItemStates();
}

void CZUV2Doc::SetUnitSystem()
{
    // The unit system is selected first so that the titles filled next carry its labels.
    UnitSystem::Select(m_Unit[0]);
    GridHeaderFile& file = HeaderFile();
    // A failed load shows its message only while file.reported is false, so repeated unit changes
    // do not repeat the message.
    if (!LoadGridHeaders().ok() && !file.reported) {
        file.reported = true;
        AfxMessageBox(m_GridHeaderLoad.message, MB_ICONEXCLAMATION);
    }
}

const GridHeaderLayout& CZUV2Doc::GetGridHeaderLayout() { return kGridHeaderLayout; }

const GridHeaderLoad& CZUV2Doc::LoadGridHeaders(const CString& path)
{
    GridHeaderFile& file = HeaderFile();
    // The file is read when a path is given or when nothing has been read yet. An empty path reads
    // the layout's default file.
    if (!path.IsEmpty() || !file.read) {
        file.load = ReadGridHeaderLines(kGridHeaderLayout, file.lines, path.IsEmpty() ? kGridHeaderLayout.Path() : path);
        file.read = true;
        file.reported = false;
    }
    // Each document keeps its own copy of the outcome, even when the lines came from the cache.
    m_GridHeaderLoad = file.load;
    FillGridTitles(kGridHeaderLayout, file.lines, m_GridHeaders);
    return m_GridHeaderLoad;
}

CString CZUV2Doc::GetGridHeaderText(int kind, int column) const
{
    // Slot returns a negative value outside the tables, which gives an empty title.
    const int slot = kGridHeaderLayout.Slot(kind, column);
    return slot < 0 ? CString() : m_GridHeaders[static_cast<size_t>(slot)];
}

// ---- getters ----

CNode* CZUV2Doc::GetNode(int index) { return GetRecord<CNode>(index); }
CMemb* CZUV2Doc::GetMemb(int index) { return GetRecord<CMemb>(index); }
CSect* CZUV2Doc::GetSect(int index) { return GetRecord<CSect>(index); }
CMate* CZUV2Doc::GetMate(int index) { return GetRecord<CMate>(index); }
CSprg* CZUV2Doc::GetSprg(int index) { return GetRecord<CSprg>(index); }
CWall* CZUV2Doc::GetWall(int index) { return GetRecord<CWall>(index); }
CGroup* CZUV2Doc::GetGroup(int index) { return GetRecord<CGroup>(index); }
CNDisp* CZUV2Doc::GetNDisp(int index) { return GetRecord<CNDisp>(index); }
CNLoad* CZUV2Doc::GetNLoad(int index) { return GetRecord<CNLoad>(index); }
CMLoad* CZUV2Doc::GetMLoad(int index) { return GetRecord<CMLoad>(index); }
CTLoad* CZUV2Doc::GetTLoad(int index) { return GetRecord<CTLoad>(index); }
CDLenb* CZUV2Doc::GetDLenb(int index) { return GetRecord<CDLenb>(index); }
CHinji* CZUV2Doc::GetHinji(int index) { return GetRecord<CHinji>(index); }
CDStrs* CZUV2Doc::GetDStrs(int index) { return GetRecord<CDStrs>(index); }

// The sized tables are checked against their array size, and each kind has its own bad-index
// message id.
CDisp* CZUV2Doc::GetDisp(int index) { return GetSizedRecord(m_DispArray, index, strid::kBadDispData); }
CStrs* CZUV2Doc::GetStrs(int index) { return GetSizedRecord(m_StrsArray, index, strid::kBadStrsData); }
CSprt* CZUV2Doc::GetSprt(int index) { return GetSizedRecord(m_SprtArray, index, strid::kBadSprtData); }
CViewPos* CZUV2Doc::GetViewPos(int index) { return GetSizedRecord(m_ViewPosArray, index, strid::kBadViewPosData); }

CComb* CZUV2Doc::GetComb(int index)
{
    // This bypasses the warning getter: outside the table it returns null without a message.
    return PeekRecord<CComb>(index);
}

CMate* CZUV2Doc::GetMembMate(const CMemb& memb)
{
    // Both lookups go through the warning getters, and the result is null when either one answers
    // null.
    const CSect* sect = GetSect(memb.section);
    return sect ? GetMate(sect->m_nMaterial) : nullptr;
}

// ---- model context ----

CObject* CZUV2Doc::PeekRecordAt(ModelTable table, int index)
{
    switch (table) {
    case ModelTable::Node: return PeekRecord<CNode>(index);
    case ModelTable::Memb: return PeekRecord<CMemb>(index);
    case ModelTable::Sect: return PeekRecord<CSect>(index);
    case ModelTable::Mate: return PeekRecord<CMate>(index);
    case ModelTable::Sprg: return PeekRecord<CSprg>(index);
    case ModelTable::NDisp: return PeekRecord<CNDisp>(index);
    case ModelTable::Group: return PeekRecord<CGroup>(index);
    case ModelTable::DLenb: return PeekRecord<CDLenb>(index);
    case ModelTable::Hinji: return PeekRecord<CHinji>(index);
    case ModelTable::Wall: return PeekRecord<CWall>(index);
    case ModelTable::NLoad: return PeekRecord<CNLoad>(index);
    case ModelTable::MLoad: return PeekRecord<CMLoad>(index);
    case ModelTable::TLoad: return PeekRecord<CTLoad>(index);
    case ModelTable::Comb: return PeekRecord<CComb>(index);
    case ModelTable::DStrs: return PeekRecord<CDStrs>(index);
    case ModelTable::Label:
        // Labels are not a counted table, so their bounds are checked here against the array size.
        return index >= 0 && index < m_LabelArray.GetSize() ? m_LabelArray[index] : nullptr;
    }
    return nullptr;
}

int CZUV2Doc::GetRecordCountOf(ModelTable table) const
{
    // Counted tables report the live count kept in the model header, not the array size, which
    // includes the empty slots.
    const int32_t* c = m_ZUV.count;
    switch (table) {
    case ModelTable::Node: return c[PlaneHeaderFields::kNodes];
    case ModelTable::Memb: return c[PlaneHeaderFields::kMembers];
    case ModelTable::Sect: return c[PlaneHeaderFields::kSections];
    case ModelTable::Mate: return c[PlaneHeaderFields::kMaterials];
    case ModelTable::Sprg: return c[PlaneHeaderFields::kSprings];
    case ModelTable::NDisp: return c[PlaneHeaderFields::kForcedDisplacements];
    case ModelTable::Group: return c[PlaneHeaderFields::kGroups];
    case ModelTable::DLenb: return c[PlaneHeaderFields::kLateralRestraints];
    case ModelTable::Hinji: return c[PlaneHeaderFields::kRestraintChanges];
    case ModelTable::Wall: return c[PlaneHeaderFields::kWalls];
    case ModelTable::NLoad: return c[PlaneHeaderFields::kNodalLoads];
    case ModelTable::MLoad: return c[PlaneHeaderFields::kMemberLoads];
    case ModelTable::TLoad: return c[PlaneHeaderFields::kTemperatureLoads];
    case ModelTable::Comb: return c[PlaneHeaderFields::kOutputLoads];
    case ModelTable::DStrs: return c[PlaneHeaderFields::kOrthogonalStresses];
    case ModelTable::Label: return m_LabelArray.GetSize();
    }
    return 0;
}

int CZUV2Doc::FindRecordByNameIn(ModelTable table, const CString& name)
{
    // Only these five kinds are looked up by name; every other table answers -1.
    switch (table) {
    case ModelTable::Sect: return FindRecordByName<CSect>(name);
    case ModelTable::Mate: return FindRecordByName<CMate>(name);
    case ModelTable::Group: return FindRecordByName<CGroup>(name);
    case ModelTable::Wall: return FindRecordByName<CWall>(name);
    case ModelTable::Comb: return FindRecordByName<CComb>(name);
    default: return -1;
    }
}

void CZUV2Doc::RaiseBasicLoadCount(int loadNo)
{
    // An unchanged count records nothing. Otherwise the old count is stored before the assignment,
    // so undo restores it.
    const int32_t raised = RaisedBasicLoadCount(m_nBasicLoadCount, loadNo);
    if (raised == m_nBasicLoadCount)
        return;
    // Recorded into the edit that raised it, whose undo lowers it again.
    AddUndoValue(kUndoBasicLoadCount, m_nBasicLoadCount, 0);
    m_nBasicLoadCount = raised;
}

CString CZUV2Doc::GetOutputLoadName(int index) const
{
    const CComb* comb = const_cast<CZUV2Doc*>(this)->GetComb(index);
    return comb ? comb->GetName() : CString();
}

void CZUV2Doc::ConvertFromRecordedResolution(CRect& rect) const
{
    // Each axis is scaled from the recorded resolution to the drawing resolution with MulDiv,
    // which rounds. For example, from 120 to 96 turns left 600 into 480. A recorded value of 0 or
    // below, or one equal to the target, leaves that axis untouched.
    for (int axis = 0; axis < 2; ++axis) {
        const int from = m_ScreenDpi[axis];
        const int to = DrawingDpi(axis);
        if (from <= 0 || from == to)
            continue;
        if (axis == 0) {
            rect.left = MulDiv(rect.left, to, from);
            rect.right = MulDiv(rect.right, to, from);
        } else {
            rect.top = MulDiv(rect.top, to, from);
            rect.bottom = MulDiv(rect.bottom, to, from);
        }
    }
}

ScreenMapping CZUV2Doc::GetScreenMapping() const
{
    ScreenMapping m;
    m.origin = m_ViewPos.m_ptOrigin;
    // A stored scale of 0 or less is reported as 1.
    m.scale = std::max(1, m_ViewPos.m_nScale);
    m.dpi = CSize(DrawingDpi(0), DrawingDpi(1));
    return m;
}

LOGFONT CZUV2Doc::GetDrawingFont(DrawingFont font) const
{
    const int i = static_cast<int>(font);
    // A font number outside 0 .. kFontCount - 1 gives font 0.
    return m_Font[i >= 0 && i < kFontCount ? i : 0];
}

void CZUV2Doc::SetViewPlacement(int scale, CPoint origin)
{
    m_ViewPos.m_nScale = scale;
    m_ViewPos.m_ptOrigin = origin;
}

void CZUV2Doc::ResolveLoadPaths()
{
    MemberLengthGraph::ResolveAllLoadPaths(*this);
}

bool CZUV2Doc::ResolveLoadPaths(CMLoad* load)
{
    // A null load resolves the paths of every member load.
    return load ? MemberLengthGraph::ResolveLoadPath(*this, *load) : MemberLengthGraph::ResolveAllLoadPaths(*this);
}

void CZUV2Doc::UpdatePinnedNodeMarks()
{
    // The node's mark is set when every member end at it is a pin without
    // a rigid zone; a node without members gets it too.
    std::vector<char> pinned(static_cast<size_t>(std::max(0, GetRecordCount<CNode>())), 1);
    ForEachRecord<CMemb>([&](const CMemb& m, int) {
        const int32_t ends[2] = {m.nodeI, m.nodeJ};
        for (int e = 0; e < 2; ++e) {
            const int n = ends[e];
            if (n < 0 || n >= static_cast<int>(pinned.size()))
                continue;
            if (m.endCode[e] != CMemb::kPin || m.rigidZone[e] > 0)
                pinned[static_cast<size_t>(n)] = 0;
        }
    });
    m_PinnedNodes = std::move(pinned);
}

int CZUV2Doc::GetNodePath(int first, int last, std::vector<int>& nodes)
{
    return m_Graph.GetNodePath(*this, first, last, nodes);
}

int CZUV2Doc::GetStoredLoadCount() const
{
    // The displacement array size is divided by the node count: 30 records and 10 nodes give 3.
    // Without nodes the answer is 0.
    const int nodes = m_ZUV.count[PlaneHeaderFields::kNodes];
    return nodes > 0 ? m_DispArray.GetSize() / nodes : 0;
}

int CZUV2Doc::GetResultCount(ResultKind kind) const
{
    switch (kind) {
    case ResultKind::Disp: return m_DispArray.GetSize();
    case ResultKind::Strs: return m_StrsArray.GetSize();
    // Every kind other than Disp and Strs counts the support reactions.
    default: return m_SprtArray.GetSize();
    }
}

namespace {
template <class T>
T* PeekSized(CTypedPtrArray<T>& arr, int index)
{
    // Indexes outside the array give null, with no message.
    return index >= 0 && index < arr.GetSize() ? arr[index] : nullptr;
}
} // namespace

CDisp* CZUV2Doc::PeekDisp(int index) { return PeekSized(m_DispArray, index); }
CStrs* CZUV2Doc::PeekStrs(int index) { return PeekSized(m_StrsArray, index); }
CSprt* CZUV2Doc::PeekSprt(int index) { return PeekSized(m_SprtArray, index); }

void CZUV2Doc::WarnBadResultIndex(ResultKind kind)
{
    // Any kind other than Disp and Strs uses the reactions' message.
    const unsigned id = kind == ResultKind::Disp   ? strid::kBadDispData
                        : kind == ResultKind::Strs ? strid::kBadStrsData
                                                   : strid::kBadSprtData;
    CWarningOnceScope::Show(id, MB_ICONWARNING);
}

bool CZUV2Doc::GetMembSectionStiffness(int member, SectionStiffness& section)
{
    const CMemb* m = PeekRecord<CMemb>(member);
    const CSect* s = m ? PeekRecord<CSect>(m->section) : nullptr;
    // A member outside the table, or a section it names that does not exist, gives false.
    if (!s)
        return false;
    // The output is cleared first, so a missing material leaves E and G at their defaults instead
    // of values from an earlier call.
    section = SectionStiffness{};
    section.A = s->m_dProp[kPlanePropA];
    section.As = s->m_dProp[kPlanePropAs];
    section.I = s->m_dProp[kPlanePropI];
    if (const CMate* mate = PeekRecord<CMate>(s->m_nMaterial)) {
        section.E = mate->m_dYoungModulus;
        section.G = mate->m_dShearModulus;
    }
    return true;
}

bool CZUV2Doc::GetSectionLoadValues(int section, SectionLoadValues& out)
{
    const CSect* s = PeekRecord<CSect>(section);
    const CMate* mate = s ? PeekRecord<CMate>(s->m_nMaterial) : nullptr;
    // Unlike GetMembSectionStiffness, a missing material refuses the whole lookup, because the
    // thermal coefficient comes from it.
    if (!s || !mate)
        return false;
    out = SectionLoadValues{};
    out.stiffness.A = s->m_dProp[kPlanePropA];
    out.stiffness.As = s->m_dProp[kPlanePropAs];
    out.stiffness.I = s->m_dProp[kPlanePropI];
    out.stiffness.E = mate->m_dYoungModulus;
    out.stiffness.G = mate->m_dShearModulus;
    out.alpha = mate->m_dThermalCoefficient;
    out.depth = s->GetDepthY();
    return true;
}

} // namespace zuv2
