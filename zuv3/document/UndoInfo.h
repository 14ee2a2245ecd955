// CUndoInfo: one undo/redo record: the undo level it belongs to, an element
// index, an operation code and the data the operation needs, held as a typed
// value (a copy of a record made with its copy operation, a field value, a
// text). Applying a record turns it into the record of the opposite
// direction. Undo records are never written to a file.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/Object.h"
#include "framework/base/Types.h"
#include "zuv_common/document/OptionValues.h"
#include "zuv_common/document/SharedUndoSteps.h"
#include "zuv_common/document/Undo.h"
#include "zuv_common/records/GroupNodes.h"

#include <array>
#include <cstdint>
#include <memory>

class CZUV3Doc;

// Operation codes of this program alone whose meaning does not depend on
// the record kind (those of both: SharedUndoCode). The codes
// of a record kind k are k (inserted), 32 + k (deleted) and 64 + k (changed)
// (UndoKindOffset).
enum UndoCode : int {
    kUndoMembAxisAngle = 118,
    kUndoSLoadNodes = 120,
    kUndoSlabPanels = 131,
    kUndoSlabCorners = 132,
    kUndoOutputLoadHolders = 277, // OutputLoadHolders, exchanged
};


class CUndoInfo : public UndoRecord {
    DECLARE_DYNAMIC(CUndoInfo)
public:
    CUndoInfo(UINT level, int code, int index, std::unique_ptr<UndoPayload> data);

    // Applies the record to the document and rewrites it for the opposite
    // direction. Runs with undo recording suspended. A code that is not known
    // changes nothing. Returns 1.
    int ApplyUndoRecord(CZUV3Doc& doc);
};
