#include "zuv2/ui/RecordEditors.h"

#include "zuv2/document/ZUV2Doc.h"

namespace zuv2 {

RecordEditFn FindGridRowEditor(int gridKind)
{
    switch (gridKind) {
    default: return nullptr;
    }
}

} // namespace zuv2
