#include "zuv3/ui/RecordEditors.h"

#include "zuv3/model/ModelContext.h"
#include "zuv3/ui/GroupDlg.h"
#include "zuv3/ui/MembDlg.h"
#include "zuv3/ui/NodeDlg.h"
#include "zuv3/ui/CombDlg.h"
#include "zuv3/ui/LoadDlgs.h"
#include "zuv3/ui/SupportDlgs.h"

namespace {

struct RecordEditor {
    ModelTable kind;
    CZUV3View::RecordEditFn edit;
};

constexpr RecordEditor kRecordEditors[] = {
    {ModelTable::Node, &EditNode},
    {ModelTable::Memb, &EditMemb},
    {ModelTable::Group, &EditGroup},
    {ModelTable::Sprg, &EditSprg},
    {ModelTable::NDisp, &EditNDisp},
    {ModelTable::Wall, &EditWall},
    {ModelTable::NLoad, &EditNLoad},
    {ModelTable::MLoad, &EditMLoad},
    {ModelTable::TLoad, &EditTLoad},
    {ModelTable::GLoad, &EditGLoad},
    {ModelTable::SLoad, &EditSLoad},
    {ModelTable::Slab, &EditSlab},
    {ModelTable::Comb, &EditComb},
};

} // namespace

CZUV3View::RecordEditFn FindRecordEditor(ModelTable kind)
{
    for (const RecordEditor& e : kRecordEditors)
        if (e.kind == kind)
            return e.edit;
    return nullptr;
}
