#include "zuv3/ui/TView.h"

#include "framework/base/TextUtil.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/ViewPos.h"
#include "zuv3/resources/strings/TreeIds.h"
#include "zuv3/ui/MainFrame.h"
#include "zuv3/ui/ZUV3DocTarget.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr DWORD_PTR kGroupData = static_cast<DWORD_PTR>(-1);
// The value kinds and diagram kinds under "応力図".
struct StressChild {
    const wchar_t* text;
    int image;
    int data;
};
constexpr StressChild kStressChildren[] = {
    {L"Ｎ値", CTView::kSwitchOff, 31}, {L"Ｑ値", CTView::kSwitchOff, 32}, {L"Ｍ値", CTView::kSwitchOff, 33},
    {L"Ｎ図", CTView::kDiagramOff, 35}, {L"Ｑ図", CTView::kDiagramOff, 36}, {L"Ｍ図", CTView::kDiagramOff, 37},
    {L"なし", CTView::kDiagramOff, 38},
};
// The display switches of "フレーム画面", in the order of its list: data.
constexpr int kDisplaySwitchData[] = {0, 10, 20, 30, 40, 50};
constexpr int kStressItem = 3; // "応力図" among them

int DataOf(const CTreeItems& tree, HTREEITEM item) { return static_cast<int>(static_cast<intptr_t>(tree.GetItemData(item))); }

// ---- the images ----

constexpr int kImageWidth = 16;
constexpr int kImageHeight = 15;
constexpr COLORREF kMask = RGB(255, 0, 255);

class Pixels {
public:
    explicit Pixels(CBitmap& bitmap) : m_bitmap(bitmap) {}
    void Fill(int left, int top, int right, int bottom, COLORREF c)
    {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                m_bitmap.SetPixel(x, y, c);
    }
    void Frame(int left, int top, int right, int bottom, COLORREF c)
    {
        Fill(left, top, right, top + 1, c);
        Fill(left, bottom - 1, right, bottom, c);
        Fill(left, top, left + 1, bottom, c);
        Fill(right - 1, top, right, bottom, c);
    }
    void Line(int x0, int y0, int x1, int y1, COLORREF c)
    {
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= steps; ++i) {
            const int x = steps ? x0 + (x1 - x0) * i / steps : x0;
            const int y = steps ? y0 + (y1 - y0) * i / steps : y0;
            m_bitmap.SetPixel(x, y, c);
        }
    }
    // A disc (or, with inner > 0, a ring) about (7.5, 7): squared radii in
    // quarter pixels.
    void Disc(int outer, int inner, COLORREF c)
    {
        for (int y = 0; y < kImageHeight; ++y)
            for (int x = 0; x < kImageWidth; ++x) {
                const int dx = 2 * x - 15, dy = 2 * y - 14;
                const int d = dx * dx + dy * dy;
                if (d <= outer && d > inner)
                    m_bitmap.SetPixel(x, y, c);
            }
    }

private:
    CBitmap& m_bitmap;
};

void DrawImage(int image, CBitmap& bitmap)
{
    bitmap.CreateBitmap(kImageWidth, kImageHeight);
    Pixels p(bitmap);
    p.Fill(0, 0, kImageWidth, kImageHeight, kMask);
    const COLORREF dark = RGB(64, 64, 64);
    const COLORREF grey = RGB(128, 128, 128);
    const COLORREF white = RGB(255, 255, 255);
    switch (image) {
    case CTView::kLoadOff:
    case CTView::kLoadOn: {
        // A triangle pointing right: hollow grey, or filled red.
        const COLORREF edge = image == CTView::kLoadOn ? RGB(160, 0, 0) : grey;
        for (int x = 4; x <= 12; ++x) {
            const int half = (12 - x) * 5 / 8;
            if (image == CTView::kLoadOn)
                p.Line(x, 7 - half, x, 7 + half, RGB(224, 32, 32));
            p.Line(x, 7 - half, x, 7 - half, edge);
            p.Line(x, 7 + half, x, 7 + half, edge);
        }
        p.Line(4, 2, 4, 12, edge);
        break;
    }
    case CTView::kSwitchOff:
    case CTView::kSwitchOn:
        p.Fill(2, 2, 13, 13, white);
        p.Frame(2, 2, 13, 13, dark);
        if (image == CTView::kSwitchOn)
            for (int t = 0; t < 2; ++t) {
                p.Line(4, 7 + t, 6, 9 + t, RGB(0, 0, 0));
                p.Line(6, 9 + t, 10, 5 + t, RGB(0, 0, 0));
            }
        break;
    case CTView::kTableEmpty:
    case CTView::kTableFilled:
        // A sheet of cells; a filled one has a blue title row and entries.
        p.Fill(1, 2, 15, 13, white);
        if (image == CTView::kTableFilled) {
            p.Fill(1, 2, 15, 5, RGB(64, 96, 192));
            for (int y : {6, 8, 10})
                p.Line(6, y, 12, y, RGB(0, 0, 0));
        }
        p.Frame(1, 2, 15, 13, grey);
        for (int y : {5, 7, 9, 11})
            p.Line(1, y, 14, y, grey);
        p.Line(5, 2, 5, 12, grey);
        break;
    case CTView::kGroup:
        // A folder.
        p.Fill(1, 3, 7, 5, RGB(224, 176, 48));
        p.Fill(1, 5, 15, 13, RGB(248, 208, 88));
        p.Frame(1, 5, 15, 13, RGB(160, 112, 16));
        p.Line(1, 3, 6, 3, RGB(160, 112, 16));
        p.Line(1, 3, 1, 5, RGB(160, 112, 16));
        break;
    case CTView::kDiagramOff:
    case CTView::kDiagramOn:
        p.Disc(121, 0, white);
        p.Disc(121, 81, dark);
        if (image == CTView::kDiagramOn)
            p.Disc(25, 0, RGB(0, 0, 0));
        break;
    default:
        break;
    }
}

} // namespace

void MakeTreeImages(CImageList& images)
{
    images.Create(kImageWidth, kImageHeight, kMask);
    for (int image = 0; image < CTView::kImageCount; ++image) {
        CBitmap bitmap;
        DrawImage(image, bitmap);
        images.Add(bitmap);
    }
}

// ---- CTView ----

CTView::CTView(CZUV3DocTarget& target) : m_target(target) {}

CTView::~CTView() { Doc().RemoveObserver(this); }

CZUV3Doc& CTView::Doc() const { return m_target.Doc(); }

int CTView::OnCreate()
{
    if (CTreeView::OnCreate() == -1)
        return -1;
    ModifyStyle(0, TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS);
    MakeTreeImages(m_images);
    SetImageList(&m_images, TVSIL_NORMAL);
    BuildItems();
    SetScrollRow(0);
    Doc().AddObserver(this);
    return 0;
}

void CTView::OnDestroy()
{
    Doc().RemoveObserver(this);
    CTreeView::OnDestroy();
}

void CTView::BuildItems()
{
    auto add = [this](const CString& text, int image, int data, HTREEITEM parent) {
        HTREEITEM item = InsertItem(text, image, image, parent, TVI_LAST);
        SetItemData(item, static_cast<DWORD_PTR>(static_cast<intptr_t>(data)));
        return item;
    };
    auto group = [&](const CString& text) { return add(text, kGroup, -1, TVI_ROOT); };

    HTREEITEM loads = group(LoadResString(strid::kTreeOutputLoads));

    HTREEITEM display = group(LoadResItem(strid::kTreeDisplay, 0));
    HTREEITEM stress = nullptr;
    for (int i = 0; i < static_cast<int>(std::size(kDisplaySwitchData)); ++i) {
        HTREEITEM item = add(LoadResItem(strid::kTreeDisplay, i + 1), kSwitchOff, kDisplaySwitchData[i], display);
        if (i == kStressItem) {
            stress = item;
            for (const StressChild& child : kStressChildren)
                add(child.text, child.image, child.data, item);
        }
    }

    // The tables: the lists' items after the title, numbered on from 0.
    struct TableGroup {
        unsigned list;
        int items;
    };
    int table = 0;
    std::vector<HTREEITEM> groups{loads, display};
    for (const TableGroup& g : {TableGroup{strid::kTreeModelData, 16}, TableGroup{strid::kTreeResults, 3},
                                TableGroup{strid::kTreeDesignData, 3}}) {
        HTREEITEM parent = group(LoadResItem(g.list, 0));
        groups.push_back(parent);
        for (int i = 1; i <= g.items; ++i)
            add(LoadResItem(g.list, i), kTableEmpty, kTableData + table++, parent);
    }
    for (HTREEITEM g : groups)
        Expand(g, TVE_EXPAND);
    Expand(stress, TVE_EXPAND);
}

int CTView::ImageOf(HTREEITEM item) const
{
    int image = -1, selected = -1;
    GetItemImage(item, image, selected);
    return image;
}

HTREEITEM CTView::FindGroup(const CString& text) const
{
    for (HTREEITEM root = GetRootItem(); root; root = GetNextSiblingItem(root))
        if (GetItemText(root) == text)
            return root;
    return nullptr;
}

HTREEITEM CTView::FindItemByData(DWORD_PTR data) const
{
    for (HTREEITEM item = GetRootItem(); item; item = GetNextVisibleItem(item))
        if (GetItemData(item) == data)
            return item;
    return nullptr;
}

// ---- tables ----

BOOL CTView::SelectTableItem(int table)
{
    for (HTREEITEM item = GetRootItem(); item; item = GetNextVisibleItem(item)) {
        const int data = DataOf(*this, item);
        if (data >= kTableData && data == kTableData + table) {
            SelectItem(item);
            return TRUE;
        }
    }
    return FALSE;
}

void CTView::UpdateTableIcons()
{
    CZUV3Doc& doc = Doc();
    for (HTREEITEM item = GetRootItem(); item; item = GetNextVisibleItem(item)) {
        const int data = DataOf(*this, item);
        if (data >= kTableData)
            SetImage(item, doc.GetGridRowCount(data - kTableData) != 0 ? kTableFilled : kTableEmpty);
    }
}

void CTView::OnSelChanged(HTREEITEM, HTREEITEM newItem)
{
    const int image = ImageOf(newItem);
    if (!newItem || (image != kTableEmpty && image != kTableFilled))
        return;
    int table = DataOf(*this, newItem) - kTableData;
    if (table < 0 || table >= CZUV3Doc::kGridKindCount)
        table = 0;
    m_target.SetGridKind(table, 0);
}

// ---- display switches and diagram kinds ----

void CTView::SetCheckItem(HTREEITEM item, BOOL on)
{
    const int data = DataOf(*this, item);
    const int word = data / 10;
    if (!item || data < 0 || word >= CViewPos::kGroupCount)
        return;
    const int32_t bit = 1 << (data % 10);
    int32_t& flags = Doc().m_ViewPos.m_nGroup[word];
    SetImage(item, on ? kSwitchOn : kSwitchOff);
    SetCheck(item, on);
    flags = on ? (flags | bit) : (flags & ~bit);
}

void CTView::SelectDiagramItem(HTREEITEM item)
{
    HTREEITEM group = FindGroup(LoadResItem(strid::kTreeDisplay, 0));
    if (!group)
        return;
    HTREEITEM stress = GetChildItem(group);
    for (int i = 0; stress && i < kStressItem; ++i)
        stress = GetNextSiblingItem(stress);
    HTREEITEM first = stress ? GetChildItem(stress) : nullptr;
    for (int i = 0; first && i < 3; ++i)
        first = GetNextSiblingItem(first);
    int count = 0;
    for (HTREEITEM kind = first; kind; kind = GetNextSiblingItem(kind), ++count) {
        if (kind == item) {
            SetImage(kind, kDiagramOn);
            Doc().m_ViewPos.m_nStressComponent = count;
        } else {
            SetImage(kind, kDiagramOff);
        }
    }
}

// ---- output load cases ----

void CTView::ClearOutputLoads()
{
    const CString title = LoadResString(strid::kTreeOutputLoads);
    for (HTREEITEM root = GetRootItem(); root; root = GetNextSiblingItem(root))
        if (GetItemText(root) == title)
            while (HTREEITEM child = GetChildItem(root))
                DeleteItem(child);
}

void CTView::AddOutputLoad(const CString& name)
{
    HTREEITEM group = FindGroup(LoadResString(strid::kTreeOutputLoads));
    if (!group)
        return;
    HTREEITEM item = InsertItem(name, kLoadOff, kLoadOff, group, TVI_LAST);
    SetItemData(item, 0);
    Expand(group, TVE_EXPAND);
}

void CTView::SelectOutputLoad(int index)
{
    MarkOutputLoadWhere([index](HTREEITEM, int count) { return count == index; });
}

void CTView::SelectOutputLoadItem(HTREEITEM item)
{
    MarkOutputLoadWhere([item](HTREEITEM child, int) { return child == item; });
}

void CTView::MarkOutputLoadWhere(const std::function<bool(HTREEITEM child, int count)>& chosen)
{
    HTREEITEM group = FindGroup(LoadResString(strid::kTreeOutputLoads));
    if (!group)
        return;
    int count = 0;
    for (HTREEITEM child = GetChildItem(group); child; child = GetNextSiblingItem(child), ++count) {
        if (chosen(child, count)) {
            SetImage(child, kLoadOn);
            Doc().m_ViewPos.m_nOutputLoad = count;
        } else {
            SetImage(child, kLoadOff);
        }
    }
    Doc().RedrawViews();
}

BOOL CTView::MarkOutputLoad(int index)
{
    HTREEITEM group = FindGroup(LoadResString(strid::kTreeOutputLoads));
    if (!group)
        return FALSE;
    int count = 0;
    for (HTREEITEM child = GetChildItem(group); child; child = GetNextSiblingItem(child), ++count) {
        if (count == index) {
            SetImage(child, kLoadOn);
            Doc().RedrawViews();
            return TRUE;
        }
        SetImage(child, kLoadOff);
    }
    return FALSE;
}

void CTView::OnRefreshOutputLoads(int current)
{
    CZUV3Doc& doc = Doc();
    ClearOutputLoads();
    const int count = doc.GetRecordCount<CComb>();
    for (int i = 0; i < count; ++i)
        AddOutputLoad(doc.GetOutputLoadName(i));
    SelectOutputLoad(current);
}

// ---- the whole tree ----

void CTView::UpdateItemStates()
{
    CZUV3Doc& doc = Doc();
    const CViewPos& view = doc.m_ViewPos;
    int load = 0;
    int diagram = 0;
    for (HTREEITEM item = GetRootItem(); item; item = GetNextVisibleItem(item)) {
        const int image = ImageOf(item);
        const int data = DataOf(*this, item);
        if ((image == kTableEmpty || image == kTableFilled) && data == kTableData + doc.m_GridKind) {
            SelectItem(item);
            continue;
        }
        switch (image) {
        case kLoadOff:
        case kLoadOn:
            SetImage(item, load == view.m_nOutputLoad ? kLoadOn : kLoadOff);
            ++load;
            break;
        case kSwitchOff:
        case kSwitchOn: {
            const int word = data / 10;
            const bool on = data >= 0 && word < CViewPos::kGroupCount && ((view.m_nGroup[word] >> (data % 10)) & 1);
            SetCheckItem(item, on);
            break;
        }
        case kDiagramOff:
        case kDiagramOn:
            SetImage(item, diagram == view.m_nStressComponent ? kDiagramOn : kDiagramOff);
            ++diagram;
            break;
        default:
            break;
        }
    }
    UpdateTableIcons();
}

// ---- clicks and keys ----

bool CTView::ActOn(HTREEITEM item)
{
    switch (ImageOf(item)) {
    case kLoadOff:
    case kLoadOn: SelectOutputLoadItem(item); return true;
    case kSwitchOff:
    case kSwitchOn: SetCheckItem(item, !GetCheck(item)); return true;
    case kDiagramOff:
    case kDiagramOn: SelectDiagramItem(item); return true;
    default: return false;
    }
}

void CTView::ActivateGraphicView()
{
    auto* frame = dynamic_cast<CMainFrame*>(GetParentFrame());
    if (frame && frame->GraphicPane())
        frame->SetActiveView(frame->GraphicPane(), FALSE);
}

void CTView::ActivateByMouse() { ActivateGraphicView(); }

void CTView::OnLButtonDown(UINT flags, CPoint point)
{
    if (HTREEITEM item = HitTest(point)) {
        const int image = ImageOf(item);
        if (image == kTableEmpty || image == kTableFilled)
            SelectItem(item);
        else if (ActOn(item))
            Doc().RedrawViews();
    }
    ActivateGraphicView();
    CTreeView::OnLButtonDown(flags, point);
}

void CTView::OnLButtonDblClk(UINT, CPoint) {}

void CTView::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (key == VK_LEFT || key == VK_RIGHT)
        return;
    if (key == VK_SPACE) {
        if (HTREEITEM caret = GetSelectedItem())
            ActOn(caret);
        Doc().RedrawViews();
    }
    CTreeView::OnKeyDown(key, repeat, flags);
}

void CTView::OnUpdate(CView*, LPARAM, CObject*) { UpdateTableIcons(); }

void CTView::DeclareCommands(CommandMap& map)
{
    CTreeView::DeclareCommands(map);
    // The tree prints nothing: printing waits for the graphic view or the grid.
    map.On(ID_FILE_PRINT, [this] { OnFilePrint(); });
    map.On(ID_FILE_PRINT_DIRECT, [this] { OnFilePrintDirect(); });
    map.On(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
    for (UINT id : {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW})
        map.OnUpdate(id, [](CCmdUI* ui) { ui->Enable(FALSE); });
}
