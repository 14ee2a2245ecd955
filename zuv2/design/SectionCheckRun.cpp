/*
 * Prepares the plane program's section check run by binding the shared design templates to the
 * plane records CComb, CMemb and CSect.
 */
#include "zuv2/design/SectionCheckRun.h"

#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/design/PlaneDesignModel.h"
#include "zuv_common/design/ColumnEndMarks.h"
#include "zuv_common/design/SectionCheckRows.h"

#include <algorithm>

namespace zuv2 {

int ValidateCheckGroups(CZUV2Doc& doc) { return ::ValidateCheckGroups<CMemb>(doc); }

void MarkMemberEnds(CZUV2Doc& doc)
{
    PlaneDesignModel model(doc);
    const std::vector<std::array<int, 2>> positions = ColumnEndPositions(model);
    // k indexes both the model's end positions and the document's members; each member gets an
    // i-end and a j-end mark.
    for (int k = 0; k < static_cast<int>(positions.size()); ++k)
        for (int end = 0; end < 2; ++end)
            doc.GetMemb(k)->SetEndPosition(end, positions[static_cast<size_t>(k)][static_cast<size_t>(end)]);
}

bool RunSectionCheck(CZUV2Doc& doc, DesignRunState& run, const LoadSelectionQuestion& ask)
{
    // The load rows are chosen first; when that fails, nothing below runs and the run state is
    // untouched.
    if (!ChooseDesignRowsOf<CComb, CMemb, CSect>(doc, run.sheet, ask))
        return false;
    run.groups.clear();
    // One default bracing record per member; a negative count gives an empty list.
    run.bracing.assign(static_cast<size_t>(std::max(doc.GetRecordCount<CMemb>(), 0)), CLenbMemb());
    MarkMemberEnds(doc);
    return true;
}

} // namespace zuv2
