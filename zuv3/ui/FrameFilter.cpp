/*
 * Turns a frame filter text such as "X3" into an axis and a frame number and applies it. The
 * toolbar combo box selects the matching item, the text goes into the document's current display
 * settings, and each node, member and wall gets bit 0 of its flag word set or cleared.
 * SetFrameFilter does this work. SelectViewPos first copies a registered view into the current
 * settings and then applies the filter text stored with that view.
 */
#include "zuv3/ui/FrameFilter.h"

#include "framework/base/TextUtil.h"
#include "framework/ui/Controls.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Wall.h"
#include "zuv3/resources/strings/ViewsIds.h"

namespace {

// Only leading blanks go; ReadKey looks at no more than the first four characters, so trailing
// text does not matter.
CString TrimmedLeft(const CString& text)
{
    CString t = text;
    t.TrimLeft();
    return t;
}

// Axis and number of a text whose leading blanks are gone.
FrameKey ReadKey(const CString& t)
{
    // Traced: "Y12 floor" gives axis 1 and number 12. "x3" or an empty text keeps axis 5 and
    // number 0. At most three digits are read and reading stops at the first non-digit, so "X1234"
    // gives 123.
    FrameKey key;
    if (t.IsEmpty())
        return key;
    switch (t[0]) {
    case L'X': key.axis = 0; break;
    case L'Y': key.axis = 1; break;
    case L'Z': key.axis = 2; break;
    default: return key;
    }
    int number = 0;
    for (int i = 1; i <= 3 && i < t.GetLength() && t[i] >= L'0' && t[i] <= L'9'; ++i)
        number = number * 10 + (t[i] - L'0');
    key.number = number;
    return key;
}

// Changes bit 0 only and keeps every other bit of the word.
void SetBit(int32_t& word, bool on) { word = on ? (word | 1) : (word & ~1); }

} // namespace

FrameKey ParseFrameKey(const CString& text) { return ReadKey(TrimmedLeft(text)); }

int SelectDisplayFrame(CComboBox& combo, const CString& text)
{
    CString key = text;
    key.Trim();
    // bracket > 0 leaves a text that starts with "<" whole, while "X3<2F>" becomes "X3".
    const int bracket = key.Find(L'<');
    if (bracket > 0)
        key = key.Left(bracket);
    for (int i = 0; i < combo.GetCount(); ++i) {
        // The selection moves along with the search, so a match leaves its own item selected.
        combo.SetCurSel(i);
        if (combo.GetLBTextValue(i).Find(key) >= 0)
            return i;
    }
    combo.SetCurSel(0);
    return -1;
}

BOOL SetFrameFilter(CZUV3Doc& doc, const CString& text, CComboBox* frameCombo)
{
    CString filter = text;
    if (frameCombo && SelectDisplayFrame(*frameCombo, filter) < 0) {
        filter = LoadResString(strid::kWholeModel);
        frameCombo->SetCurSel(0);
    }
    doc.m_ViewPos.SetFrameFilter(filter);

    FrameKey key = ParseFrameKey(filter);
    // Three digits can reach 999; any number above 255 falls back to frame 0.
    if (key.number > 255)
        key.number = 0;
    doc.m_nFrameAxis = static_cast<int16_t>(key.axis);
    doc.m_nFrameNo = key.number;

    doc.ForEachRecord<CNode>([&](CNode& node, int) {
        // With no axis (5) every node is shown; otherwise only the nodes whose frame number on
        // that axis equals the key.
        SetBit(node.m_nState, key.axis > 2 || node.m_byFrame[key.axis] == key.number);
    });
    auto displayed = [&](int index) {
        const CNode* node = doc.PeekRecord<CNode>(index);
        return node && node->IsDisplayed();
    };
    // Members and walls are marked after the node pass, from their nodes' IsDisplayed; a node
    // index with no record counts as hidden.
    doc.ForEachRecord<CMemb>(
        [&](CMemb& memb, int) { SetBit(memb.m_nFlags, displayed(memb.m_nNodeI) && displayed(memb.m_nNodeJ)); });
    doc.ForEachRecord<CWall>([&](CWall& wall, int) {
        bool all = true;
        for (int32_t corner : wall.m_nCorner)
            all = all && displayed(corner);
        wall.m_nFlags = all ? (wall.m_nFlags | 1u) : (wall.m_nFlags & ~1u);
    });
    doc.UpdateAllViews();
    return TRUE;
}

int ReadFrameFilterCombo(const CComboBox& combo, int& axis)
{
    const FrameKey key = ParseFrameKey(combo.GetWindowTextValue());
    axis = key.axis;
    // Without an axis the result is 0; otherwise it is the low 8 bits of the number, so 300 reads
    // as 44.
    return key.axis == 5 ? 0 : (key.number & 0xFF);
}

BOOL SelectViewPos(CZUV3Doc& doc, int n, CComboBox* frameCombo)
{
    // A negative n, or an n with no registered view, keeps the current settings, but the load
    // tree, filter and tree states are still reapplied.
    if (n >= 0) {
        if (CViewPos* view = doc.GetViewPos(n)) {
            doc.m_ViewPos = *view;
            doc.m_ZUV.ComputeExtents(doc, doc.m_MaxFrame);
        }
    }
    doc.RefreshOutputLoadTree(doc.m_ViewPos.m_nOutputLoad);
    SetFrameFilter(doc, doc.m_ViewPos.m_strFrame, frameCombo);
    doc.UpdateTreeItemStates();
    return TRUE;
}
