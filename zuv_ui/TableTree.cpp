/*
 * Draws the tree pane's nine item images at run time, builds its items from a TableTreeLayout, and
 * keeps their images in step with the document's display values. Each item's role is read back
 * from its image and item data, so clicks, Space and the document's refresh calls all dispatch on
 * ImageOf. Most walks use GetNextVisibleItem and reach only expanded items: BuildItems expands
 * every group and the stress item, and the tree ignores double clicks and the Left and Right keys.
 * Clicks write through the pointers of TreeDisplayValues, then the document is asked to redraw.
 */
#include "zuv_ui/TableTree.h"

#include "framework/base/TextUtil.h"
#include "zuv_ui/MainFrameBase.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// The value kinds and diagram kinds under "応力図".
struct TreeStressChild {
    const wchar_t* text;
    int image;
    int data;
};
// Data 31..33 put the value kinds in bits 1..3 of display word 3, the word of the stress switch
// itself (data 30); SelectDiagramItem and UpdateItemStates tell the four diagram items apart by
// their order under the stress item.
constexpr TreeStressChild kTreeStressChildren[] = {
    {L"Ｎ値", CTableTree::kSwitchOff, 31},  {L"Ｑ値", CTableTree::kSwitchOff, 32},
    {L"Ｍ値", CTableTree::kSwitchOff, 33},  {L"Ｎ図", CTableTree::kDiagramOff, 35},
    {L"Ｑ図", CTableTree::kDiagramOff, 36}, {L"Ｍ図", CTableTree::kDiagramOff, 37},
    {L"なし", CTableTree::kDiagramOff, 38},
};
// The display switches of "フレーム画面", in the order of its list: data.
constexpr int kTreeSwitchData[] = {0, 10, 20, 30, 40, 50};
// Index 3 pairs with data 30; BuildItems hangs the stress children under that item, and
// SelectDiagramItem finds it again by walking to this index.
constexpr int kTreeStressItem = 3; // "応力図" among them

int TreeItemData(const CTreeItems& tree, HTREEITEM item)
{
    // Item data is stored through intptr_t, so a group's -1 comes back as -1 instead of a large
    // unsigned value.
    return static_cast<int>(static_cast<intptr_t>(tree.GetItemData(item)));
}

// ---- the images ----

constexpr int kTreeImageWidth = 16;
constexpr int kTreeImageHeight = 15;
// Magenta paints the background of every image and is passed to the image list as its mask colour,
// so it shows as transparent.
constexpr COLORREF kTreeMask = RGB(255, 0, 255);

class TreePixels {
public:
    explicit TreePixels(CBitmap& bitmap) : m_bitmap(bitmap) {}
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
        // steps is the longer axis, so every step moves one pixel along it; with equal ends steps
        // is 0, and the guard draws the single point instead of dividing by zero.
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
        for (int y = 0; y < kTreeImageHeight; ++y)
            for (int x = 0; x < kTreeImageWidth; ++x) {
                // Coordinates are doubled so the centre (7.5, 7) becomes integral: pixel (7, 7)
                // gives dx -1, dy 0, d 1, and outer 121 is a radius of 5.5 pixels.
                const int dx = 2 * x - 15, dy = 2 * y - 14;
                const int d = dx * dx + dy * dy;
                if (d <= outer && d > inner)
                    m_bitmap.SetPixel(x, y, c);
            }
    }

private:
    CBitmap& m_bitmap;
};

void DrawTreeImage(int image, CBitmap& bitmap)
{
    bitmap.CreateBitmap(kTreeImageWidth, kTreeImageHeight);
    TreePixels p(bitmap);
    // Whatever the switch below leaves undrawn keeps the mask colour; an image number with no case
    // stays fully transparent.
    p.Fill(0, 0, kTreeImageWidth, kTreeImageHeight, kTreeMask);
    const COLORREF dark = RGB(64, 64, 64);
    const COLORREF grey = RGB(128, 128, 128);
    const COLORREF white = RGB(255, 255, 255);
    switch (image) {
    case CTableTree::kLoadOff:
    case CTableTree::kLoadOn: {
        // A triangle pointing right: hollow grey, or filled red.
        const COLORREF edge = image == CTableTree::kLoadOn ? RGB(160, 0, 0) : grey;
        for (int x = 4; x <= 12; ++x) {
            // half shrinks from 5 at x 4 (rows 2..12) to 0 at x 12, forming the tip; a Line with
            // equal ends sets one pixel.
            const int half = (12 - x) * 5 / 8;
            if (image == CTableTree::kLoadOn)
                p.Line(x, 7 - half, x, 7 + half, RGB(224, 32, 32));
            p.Line(x, 7 - half, x, 7 - half, edge);
            p.Line(x, 7 + half, x, 7 + half, edge);
        }
        p.Line(4, 2, 4, 12, edge);
        break;
    }
    case CTableTree::kSwitchOff:
    case CTableTree::kSwitchOn:
        p.Fill(2, 2, 13, 13, white);
        p.Frame(2, 2, 13, 13, dark);
        if (image == CTableTree::kSwitchOn)
            for (int t = 0; t < 2; ++t) {
                // Two passes one row apart make the tick two pixels thick.
                p.Line(4, 7 + t, 6, 9 + t, RGB(0, 0, 0));
                p.Line(6, 9 + t, 10, 5 + t, RGB(0, 0, 0));
            }
        break;
    case CTableTree::kTableEmpty:
    case CTableTree::kTableFilled:
        // A sheet of cells; a filled one has a blue title row and entries.
        p.Fill(1, 2, 15, 13, white);
        if (image == CTableTree::kTableFilled) {
            p.Fill(1, 2, 15, 5, RGB(64, 96, 192));
            for (int y : {6, 8, 10})
                p.Line(6, y, 12, y, RGB(0, 0, 0));
        }
        p.Frame(1, 2, 15, 13, grey);
        for (int y : {5, 7, 9, 11})
            p.Line(1, y, 14, y, grey);
        p.Line(5, 2, 5, 12, grey);
        break;
    case CTableTree::kGroup:
        // A folder.
        p.Fill(1, 3, 7, 5, RGB(224, 176, 48));
        p.Fill(1, 5, 15, 13, RGB(248, 208, 88));
        p.Frame(1, 5, 15, 13, RGB(160, 112, 16));
        p.Line(1, 3, 6, 3, RGB(160, 112, 16));
        p.Line(1, 3, 1, 5, RGB(160, 112, 16));
        break;
    case CTableTree::kDiagramOff:
    case CTableTree::kDiagramOn:
        // The ring keeps doubled squared distances 82..121, radii 4.5 to 5.5 pixels; the filled
        // centre of kDiagramOn has radius 2.5.
        p.Disc(121, 0, white);
        p.Disc(121, 81, dark);
        if (image == CTableTree::kDiagramOn)
            p.Disc(25, 0, RGB(0, 0, 0));
        break;
    default: break;
    }
}

} // namespace

void MakeTreeImages(CImageList& images)
{
    images.Create(kTreeImageWidth, kTreeImageHeight, kTreeMask);
    // Images are added in enum order, so each Image value is also its index in the list.
    for (int image = 0; image < CTableTree::kImageCount; ++image) {
        CBitmap bitmap;
        DrawTreeImage(image, bitmap);
        images.Add(bitmap);
    }
}

// ---- CTableTree ----

CTableTree::CTableTree(ObservedDocument& document, TableTreeLayout layout)
    : m_document(document), m_layout(std::move(layout))
{}

CTableTree::~CTableTree() { m_document.RemoveObserver(this); }

int CTableTree::OnCreate()
{
    if (CTreeView::OnCreate() == -1)
        return -1;
    ModifyStyle(0, TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS);
    // The image list is set before BuildItems, since items refer to images by index; the tree
    // joins the observers only once its items exist, so notifications find them.
    MakeTreeImages(m_images);
    SetImageList(&m_images, TVSIL_NORMAL);
    BuildItems();
    SetScrollRow(0);
    m_document.AddObserver(this);
    return 0;
}

void CTableTree::OnDestroy()
{
    m_document.RemoveObserver(this);
    CTreeView::OnDestroy();
}

void CTableTree::BuildItems()
{
    // Image and selected image are the same, so selection never changes an item's picture; data
    // goes through intptr_t so negative values survive.
    auto add = [this](const CString& text, int image, int data, HTREEITEM parent) {
        HTREEITEM item = InsertItem(text, image, image, parent, TVI_LAST);
        SetItemData(item, static_cast<DWORD_PTR>(static_cast<intptr_t>(data)));
        return item;
    };
    auto group = [&](const CString& text) { return add(text, kGroup, -1, TVI_ROOT); };

    HTREEITEM loads = group(LoadResString(m_layout.outputLoadsTitle));

    // Item 0 of displayList titles the group, and items 1..6 name the switches, paired in order
    // with data 0, 10, .. 50: bit 0 of display words 0 to 5.
    HTREEITEM display = group(LoadResItem(m_layout.displayList, 0));
    HTREEITEM stress = nullptr;
    for (int i = 0; i < static_cast<int>(std::size(kTreeSwitchData)); ++i) {
        HTREEITEM item = add(LoadResItem(m_layout.displayList, i + 1), kSwitchOff, kTreeSwitchData[i], display);
        if (i == kTreeStressItem) {
            stress = item;
            for (const TreeStressChild& child : kTreeStressChildren)
                add(child.text, child.image, child.data, item);
        }
    }

    // The tables: the lists' items after the title, numbered on from 0.
    int table = 0;
    std::vector<HTREEITEM> groups{loads, display};
    for (const TableTreeLayout::TableGroup& g : m_layout.tableGroups) {
        HTREEITEM parent = group(LoadResItem(g.list, 0));
        groups.push_back(parent);
        // Table numbers run on across groups: with lists of 5 and 3 items the data are 1000..1004
        // and then 1005..1007.
        for (int i = 1; i <= g.items; ++i)
            add(LoadResItem(g.list, i), kTableEmpty, kTableData + table++, parent);
    }
    // Expanding every group and the stress item lets the visible-item walks below reach every
    // item.
    for (HTREEITEM g : groups)
        Expand(g, TVE_EXPAND);
    Expand(stress, TVE_EXPAND);
}

int CTableTree::ImageOf(HTREEITEM item) const
{
    int image = -1, selected = -1;
    // An item's role is its image; the selected-image output is ignored.
    GetItemImage(item, image, selected);
    return image;
}

HTREEITEM CTableTree::FindGroup(const CString& text) const
{
    for (HTREEITEM root = GetRootItem(); root; root = GetNextSiblingItem(root))
        if (GetItemText(root) == text)
            return root;
    return nullptr;
}

HTREEITEM CTableTree::FindItemByData(DWORD_PTR data) const
{
    // Compares the raw DWORD_PTR, so a group's -1 matches only when passed in its unsigned form.
    for (HTREEITEM item = GetRootItem(); item; item = GetNextVisibleItem(item))
        if (GetItemData(item) == data)
            return item;
    return nullptr;
}

// ---- tables ----

BOOL CTableTree::SelectTableItem(int table)
{
    for (HTREEITEM item = GetRootItem(); item; item = GetNextVisibleItem(item)) {
        const int data = TreeItemData(*this, item);
        if (data >= kTableData && data == kTableData + table) {
            SelectItem(item);
            return TRUE;
        }
    }
    return FALSE;
}

void CTableTree::UpdateTableIcons()
{
    for (HTREEITEM item = GetRootItem(); item; item = GetNextVisibleItem(item)) {
        const int data = TreeItemData(*this, item);
        // Only data from 1000 up are tables; groups (-1), load cases (0), switches and stress
        // children all fall below.
        if (data >= kTableData)
            SetImage(item, GetTableRowCount(data - kTableData) > 0 ? kTableFilled : kTableEmpty);
    }
}

void CTableTree::OnSelChanged(HTREEITEM, HTREEITEM newItem)
{
    const int image = ImageOf(newItem);
    // Selecting a group, switch, load or diagram item changes the selection but not the grid's
    // table.
    if (!newItem || (image != kTableEmpty && image != kTableFilled))
        return;
    int table = TreeItemData(*this, newItem) - kTableData;
    // A table number beyond the layout's gridKindCount, for example 7 with a count of 6, shows
    // table 0.
    if (table < 0 || table >= m_layout.gridKindCount)
        table = 0;
    ChooseTable(table);
}

// ---- display switches and diagram kinds ----

void CTableTree::SetCheckItem(HTREEITEM item, BOOL on)
{
    if (!item)
        return;
    const int data = TreeItemData(*this, item);
    // Data 31 gives word 3 and bit 1 << 1 = 2; a group's -1, or a word beyond groupCount, leaves
    // both the item and the document unchanged.
    const int word = data / 10;
    const TreeDisplayValues values = GetDisplayValues();
    if (data < 0 || word >= values.groupCount)
        return;
    const int32_t bit = 1 << (data % 10);
    // flags refers into the document through the groups pointer, so the assignment below writes
    // the document's bit, not a copy.
    int32_t& flags = values.groups[word];
    SetImage(item, on ? kSwitchOn : kSwitchOff);
    SetCheck(item, on);
    flags = on ? (flags | bit) : (flags & ~bit);
}

void CTableTree::SelectDiagramItem(HTREEITEM item)
{
    HTREEITEM group = FindGroup(LoadResItem(m_layout.displayList, 0));
    if (!group)
        return;
    // The stress item is the fourth child of the display group; skipping its three value kinds
    // leaves first on the N diagram, so count 0..3 follows diagramKind's N, Q, M, none order.
    HTREEITEM stress = GetChildItem(group);
    for (int i = 0; stress && i < kTreeStressItem; ++i)
        stress = GetNextSiblingItem(stress);
    HTREEITEM first = stress ? GetChildItem(stress) : nullptr;
    for (int i = 0; first && i < 3; ++i)
        first = GetNextSiblingItem(first);
    int count = 0;
    // An item that is not a diagram kind turns all four off and leaves diagramKind as it was.
    for (HTREEITEM kind = first; kind; kind = GetNextSiblingItem(kind), ++count) {
        if (kind == item) {
            SetImage(kind, kDiagramOn);
            *GetDisplayValues().diagramKind = count;
        } else {
            SetImage(kind, kDiagramOff);
        }
    }
}

// ---- output load cases ----

void CTableTree::ClearOutputLoads()
{
    const CString title = LoadResString(m_layout.outputLoadsTitle);
    for (HTREEITEM root = GetRootItem(); root; root = GetNextSiblingItem(root))
        if (GetItemText(root) == title)
            while (HTREEITEM child = GetChildItem(root))
                DeleteItem(child);
}

void CTableTree::AddOutputLoad(const CString& name)
{
    HTREEITEM group = FindGroup(LoadResString(m_layout.outputLoadsTitle));
    if (!group)
        return;
    HTREEITEM item = InsertItem(name, kLoadOff, kLoadOff, group, TVI_LAST);
    // Load cases carry data 0, which is also the first display switch's data, so they are
    // recognised by their image.
    SetItemData(item, 0);
    Expand(group, TVE_EXPAND);
}

void CTableTree::SelectOutputLoad(int index)
{
    MarkOutputLoadWhere([index](HTREEITEM, int count) { return count == index; });
}

void CTableTree::SelectOutputLoadItem(HTREEITEM item)
{
    MarkOutputLoadWhere([item](HTREEITEM child, int) { return child == item; });
}

void CTableTree::MarkOutputLoadWhere(const std::function<bool(HTREEITEM child, int count)>& chosen)
{
    HTREEITEM group = FindGroup(LoadResString(m_layout.outputLoadsTitle));
    if (!group)
        return;
    int count = 0;
    // When no child is chosen, every case shows image 0 and outputLoad keeps its value; the views
    // redraw either way.
    for (HTREEITEM child = GetChildItem(group); child; child = GetNextSiblingItem(child), ++count) {
        if (chosen(child, count)) {
            SetImage(child, kLoadOn);
            *GetDisplayValues().outputLoad = count;
        } else {
            SetImage(child, kLoadOff);
        }
    }
    m_document.RedrawViews();
}

BOOL CTableTree::MarkOutputLoad(int index)
{
    HTREEITEM group = FindGroup(LoadResString(m_layout.outputLoadsTitle));
    if (!group)
        return FALSE;
    int count = 0;
    // Children before the index are set to image 0 on the way; the walk stops at the index-th
    // child, so later children keep their images.
    for (HTREEITEM child = GetChildItem(group); child; child = GetNextSiblingItem(child), ++count) {
        if (count == index) {
            SetImage(child, kLoadOn);
            m_document.RedrawViews();
            return TRUE;
        }
        SetImage(child, kLoadOff);
    }
    return FALSE;
}

void CTableTree::OnRefreshOutputLoads(int current)
{
    ClearOutputLoads();
    for (const CString& name : GetOutputLoadNames())
        AddOutputLoad(name);
    // A current of -1, or one past the list, marks no case and leaves the document's current case
    // unchanged.
    SelectOutputLoad(current);
}

// ---- the whole tree ----

void CTableTree::UpdateItemStates()
{
    const TreeDisplayValues view = GetDisplayValues();
    const int current = GetCurrentTable();
    int load = 0;
    int diagram = 0;
    for (HTREEITEM item = GetRootItem(); item; item = GetNextVisibleItem(item)) {
        const int image = ImageOf(item);
        const int data = TreeItemData(*this, item);
        // The current table's item is selected and skipped; every table item gets its icon from
        // UpdateTableIcons at the end.
        if ((image == kTableEmpty || image == kTableFilled) && data == kTableData + current) {
            SelectItem(item);
            continue;
        }
        switch (image) {
        case kLoadOff:
        case kLoadOn:
            // Load and diagram items are counted in walk order, so the n-th load item is marked
            // when outputLoad is n.
            SetImage(item, load == *view.outputLoad ? kLoadOn : kLoadOff);
            ++load;
            break;
        case kSwitchOff:
        case kSwitchOn: {
            const int word = data / 10;
            // This is the same word and bit split as SetCheckItem, which then writes the bit it
            // was given back to the document.
            const bool on = data >= 0 && word < view.groupCount && ((view.groups[word] >> (data % 10)) & 1);
            SetCheckItem(item, on);
            break;
        }
        case kDiagramOff:
        case kDiagramOn:
            SetImage(item, diagram == *view.diagramKind ? kDiagramOn : kDiagramOff);
            ++diagram;
            break;
        default: break;
        }
    }
    UpdateTableIcons();
}

// ---- clicks and keys ----

bool CTableTree::ActOn(HTREEITEM item)
{
    // Table and group images return false; a table is shown through OnSelChanged instead.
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

void CTableTree::ActivateGraphicView()
{
    auto* frame = dynamic_cast<CMainFrameBase*>(GetParentFrame());
    if (frame && frame->GraphicPane())
        frame->SetActiveView(frame->GraphicPane(), FALSE);
}

void CTableTree::ActivateByMouse() { ActivateGraphicView(); }

void CTableTree::OnLButtonDown(UINT flags, CPoint point)
{
    if (HTREEITEM item = HitTest(point)) {
        const int image = ImageOf(item);
        // Table items are selected directly so that OnSelChanged shows them; other items redraw
        // the views only when ActOn changed a value.
        if (image == kTableEmpty || image == kTableFilled)
            SelectItem(item);
        else if (ActOn(item))
            m_document.RedrawViews();
    }
    // Runs on every press, even one that hits no item, before the base handler.
    ActivateGraphicView();
    CTreeView::OnLButtonDown(flags, point);
}

void CTableTree::OnLButtonDblClk(UINT, CPoint) {}

void CTableTree::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // Left and Right are swallowed so the keyboard cannot collapse or expand items, which the
    // visible-item walks rely on.
    if (key == VK_LEFT || key == VK_RIGHT)
        return;
    if (key == VK_SPACE) {
        if (HTREEITEM caret = GetSelectedItem())
            ActOn(caret);
        // The redraw follows Space even with no caret or on a table item, where ActOn changes
        // nothing.
        m_document.RedrawViews();
    }
    CTreeView::OnKeyDown(key, repeat, flags);
}

void CTableTree::OnUpdate(CView*, LPARAM, CObject*) { UpdateTableIcons(); }

void CTableTree::DeclareCommands(CommandMap& map)
{
    CTreeView::DeclareCommands(map);
    // The tree prints nothing: printing waits for the graphic view or the grid.
    map.On(ID_FILE_PRINT, [this] { OnFilePrint(); });
    map.On(ID_FILE_PRINT_DIRECT, [this] { OnFilePrintDirect(); });
    map.On(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
    // All three commands are disabled by these update handlers while this map answers for them.
    for (UINT id : {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW})
        map.OnUpdate(id, [](CCmdUI* ui) { ui->Enable(FALSE); });
}
