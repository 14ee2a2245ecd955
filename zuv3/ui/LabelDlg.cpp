#include "zuv3/ui/LabelDlg.h"

#include "zuv3/document/UndoInfo.h"
#include "zuv3/document/ZUV3Doc.h"

BOOL EditLabel(CZUV3Doc& doc, int index, CWnd* parent)
{
    if (index < 0 || index >= doc.m_LabelArray.GetSize() || !doc.m_LabelArray[index])
        return FALSE;
    CLabel& label = *doc.m_LabelArray[index];
    CLabelDlg dlg(parent);
    dlg.FromLabel(label);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    doc.PushUndoLevel(0);
    doc.AddUndoValue(kUndoLabelBlock, label.m_block, index);
    doc.AddUndoValue(kUndoLabelText, label.m_strText, index);
    dlg.ToLabel(label);
    doc.SetModifiedFlag(TRUE);
    return TRUE;
}
