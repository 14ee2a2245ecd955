#include "zuv3/ui/RecordEditors.h"

#include "zuv3/model/ModelContext.h"
#include "zuv3/ui/GroupDlg.h"
#include "zuv3/ui/MembDlg.h"
#include "zuv3/ui/NodeDlg.h"

namespace {

struct RecordEditor {
    ModelTable kind;
    CZUV3View::RecordEditFn edit;
};

constexpr RecordEditor kRecordEditors[] = {
    {ModelTable::Node, &EditNode},
    {ModelTable::Memb, &EditMemb},
    {ModelTable::Group, &EditGroup},
};

} // namespace

CZUV3View::RecordEditFn FindRecordEditor(ModelTable kind)
{
    for (const RecordEditor& e : kRecordEditors)
        if (e.kind == kind)
            return e.edit;
    return nullptr;
}
