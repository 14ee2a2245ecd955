// DocumentEdit: the transaction of one editing command on the document (the
// program-neutral BasicDocumentEdit, zuv_common/document/DocumentEdit.h).
//
//   DocumentEdit edit(doc, EditResults::Discarded); // opens one undo level
//   if (CMemb* m = edit.Modify<CMemb>(i))           // snapshot, then change
//       m->m_nSection = s;
//   edit.Remove<CNode>(k);                           // DeleteNode with its cascade
//   edit.Refresh(kRefreshMemberGraph | kRefreshAllViews);
//   edit.Commit();                                   // results, refreshes: once
//
// Leaving the scope without Commit takes the level back. The document does
// what a committed edit asked for in CZUV3Doc::RefreshAfterEdit.
#pragma once

#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv_common/document/DocumentEdit.h"
