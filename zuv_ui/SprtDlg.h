// CSprtDlgBase: the support state of the selected nodes ("支点状態"): the
// nodes named in a prompt, four support presets (free, fixed, pinned,
// roller) and one box per restrained direction. A preset ticks its boxes; a
// box click chooses the preset that matches the boxes exactly, none when no
// preset does. The programs differ in the boxes (six or three), the bits of
// each preset, the preset at opening and the numbering; each derives its
// CSprtDlg with these and registers its own template.
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv_common/document/DocumentEdit.h"
#include "zuv_common/document/RecordEdit.h"

#include <vector>

namespace zuvui {

struct SprtDlgIds {
    static constexpr int kMaxBoxes = 6;
    static constexpr int kPresetCount = 4; // free, fixed, pinned, roller
    UINT templateId = 0;
    UINT prompt = 0;
    UINT firstPreset = 0; // the four preset radios are numbered on from it
    int boxCount = 0;
    UINT boxes[kMaxBoxes] = {};
    int presetBits[kPresetCount] = {}; // the boxes of each preset, bit k for box k
    int initialPreset = -1;            // chosen at construction; -1 none
};

} // namespace zuvui

class CSprtDlgBase : public CDialog {
public:
    CSprtDlgBase(const zuvui::SprtDlgIds& ids, CWnd* parent);

    CString m_strNodes;
    int m_nPattern = -1; // the preset, -1 none
    int m_bFix[zuvui::SprtDlgIds::kMaxBoxes] = {};

    // The boxes as bits (bit k for box k), and the mask of all the boxes.
    int BoxBits() const;
    int BoxMask() const { return (1 << m_ids.boxCount) - 1; }
    // The preset of the boxes (-1 when none matches), and the boxes of a
    // preset (nothing for -1).
    int PatternOf(const int* fix) const;
    void BoxesOf(int pattern, int* fix) const;

    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    zuvui::SprtDlgIds m_ids;
};

namespace zuvui {

// The restraint command on the selected nodes: the dialog's prompt is the
// node word followed by ",%i " per selected node (its number from 1); on OK
// apply(edit, index, bits, mask) changes each selected node's restraint
// boxes in one edit that discards the results, and the node table is shown.
// TRUE on OK.
template <class Node, class Doc, class Apply>
BOOL ChangeRestraintOfSelectedNodes(Doc& doc, CSprtDlgBase& dlg, const CString& nodeWord, int gridKind, Apply apply)
{
    dlg.m_strNodes = nodeWord;
    std::vector<int> selected;
    doc.template ForEachRecord<Node>([&](const Node& node, int i) {
        if (node.IsSelected()) {
            selected.push_back(i);
            CString number;
            number.Format(L",%i ", i + 1);
            dlg.m_strNodes += number;
        }
    });
    if (dlg.DoModal() != IDOK)
        return FALSE;
    BasicDocumentEdit<Doc> edit(doc, EditResults::Discarded);
    for (int i : selected)
        if (doc.template PeekRecord<Node>(i))
            apply(edit, i, dlg.BoxBits(), dlg.BoxMask());
    return CommitRecordEdit(doc, edit, gridKind, kRefreshAllViews);
}

} // namespace zuvui
