// The selectable record base (shared with the plane program) and what the
// records of this program ask of the archive they are read from.
#pragma once

#include "framework/base/Archive.h"
#include "zuv_common/records/Element.h"

class ModelContext;

// TRUE when the file behind the archive is a plane-frame document: its name
// ends in "zu2" or "ZU2" (exactly these two spellings).
BOOL IsPlaneFrameArchive(const CArchive& ar);
// The same test on a file name or path.
BOOL IsPlaneFrameFileName(const CString& name);

// The data version of the file the archive reads, as the document's reader
// put it on the archive; the program's own data version when none is set.
unsigned LoadedDataVersion(const CArchive& ar);
// The model the archive's records belong to (the document being read or
// written), as the document put it on the archive; null when none is set.
void SetArchiveModel(CArchive& ar, ModelContext* model);
ModelContext* ArchiveModel(const CArchive& ar);
