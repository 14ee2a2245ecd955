/*
 * Routes ZUV3 label editing to the shared document label editor.
 */
#include "zuv3/ui/LabelDlg.h"

#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/ZUV3Doc.h"

BOOL EditLabel(CZUV3Doc& doc, int index, CWnd* parent) { return EditDocumentLabel(doc, index, parent); }
