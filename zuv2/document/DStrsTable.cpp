// The table of orthogonal-direction design stresses of the plane document.
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/CommandMemory.h"
#include "zuv2/document/EditCommandSupport.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/DStrs.h"
#include "zuv_common/document/EditCommandKit.h"

namespace zuv2 {

using namespace editcmd;

CDStrs* CZUV2Doc::AddDStrs(const CDStrs& tmpl, int index)
{
    return InsertRecord(tmpl, index);
}

int CZUV2Doc::DeleteDStrs(int index)
{
    return DeleteRecordLowering<CDStrs>(index);
}

CDStrs* CZUV2Doc::FindDStrs(int member, int loadNo)
{
    return zuv2::FindDStrs(*this, member, loadNo);
}

// The template is made on first use and then keeps the load number and values last confirmed, even
// across documents. The dialog edits it in place.
void CZUV2Doc::OnAddDStrs()
{
    std::optional<CDStrs>& tmpl = GetCommandMemory().dstrs;
    if (!tmpl)
        tmpl.emplace();
    LazyEdit edit(*this, EditResults::Kept);
    // A cancelled dialog leaves before anything is added.
    if (!EditRecordValues(*this, *tmpl, editkit::EditOpener(edit)))
        return;
    // Each selected member gets one record with the template's values. The member field is
    // overwritten for each row, so after members 3 and 7 it holds 7.
    for (int m : SelectedMembers(*this)) {
        tmpl->member = m;
        edit->Add<CDStrs>(*tmpl);
    }
    if (!edit.IsOpen()) {
        // Nothing selected: nothing to take back, the table still shown.
        editkit::ShowTable(*this, kGridOrthogonalStresses);
        return;
    }
    // This is reached only when at least one record was added.
    RaiseBasicLoadCount(tmpl->loadNo);
    ShowGridTable(*edit, kGridOrthogonalStresses);
    edit->Refresh(kRefreshRedraw | kRefreshDesignViews);
    edit->Commit();
}

} // namespace zuv2
