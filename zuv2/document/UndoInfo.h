// CUndoInfo: one undo/redo record of the plane document: the undo level, an
// element index, an operation code and the data the operation needs, held as
// a typed value (a copy of a record made with its copy operation, a field
// value, a text). Applying a record turns it into the record of the opposite
// direction. Undo records are never written to a file.
#pragma once

#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "framework/base/Types.h"
#include "zuv_common/document/SharedUndoSteps.h"
#include "zuv_common/document/Undo.h"

#include <cstdint>
#include <memory>

namespace zuv2 {

class CZUV2Doc;

// Operation codes whose meaning does not depend on the record kind (with
// those of SharedUndoCode). The codes
// of a record kind k are k (inserted), 32 + k (deleted) and 64 + k (changed)
// (UndoKindOffset).
enum UndoCode : int {
    kUndoGridCell = 64,
    kUndoNodeCoords = 97,
    kUndoNodeRestraint = 99,
    kUndoNodeFrames = 101,
    kUndoNodeFloorHeight = 102,
    kUndoNodeState = 103,
    kUndoMembEndCodes = 113,
    kUndoMembRigidZones = 114,
    kUndoMembSection = 115,
    kUndoMembWeight = 116,
    kUndoMembNodes = 117,
    kUndoSectMaterial = 119,
    kUndoWallMaterial = 121,
    kUndoMembStiffnessRatios = 123,
    kUndoMembFocusPoints = 124,
    kUndoMembCheckGroup = 125,
    kUndoMembLateralRestraint = 126,
    kUndoMembFaces = 127,
    kUndoMembSplices = 128,
    kUndoMembBucklingFactors = 129,
    kUndoMembOptions = 130,
    kUndoMembStrengths = 131,
    kUndoMemberLoadParameters = 134,
};

// The undo record of a grid cell edit: the column, the row and the cell's
// whole text before the edit (the record's index is the table).
struct GridCellStep {
    int32_t column = 0;
    int32_t row = 0;
    CString text;
};

class CUndoInfo : public UndoRecord {
    DECLARE_DYNAMIC(CUndoInfo)
public:
    CUndoInfo(UINT level, int code, int index, std::unique_ptr<UndoPayload> data);

    // Applies the record to the document and rewrites it for the opposite
    // direction. Runs with undo recording suspended. A code that is not known
    // changes nothing. Returns 1.
    int ApplyUndoRecord(CZUV2Doc& doc);
};

} // namespace zuv2
