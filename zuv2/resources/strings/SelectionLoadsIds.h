// Names of the texts in SelectionLoads.inc, for the code that shows them.
#pragma once

namespace strid {

enum SelectionLoadsId : unsigned {
    kPlaneSelfWeightPrompt = 2619,     // "部材自重の変更"
    kPlaneNoSpringToDelete = 3101,     // "選択中の節点にバネはありません。"
    kPlaneNoShownNodalLoad = 3102,     // "選択中の節点に（表示）節点荷重はありません。"
    kPlaneNoShownForcedDisp = 3103,    // "選択中の節点に（表示）強制変位はありません。"
    kPlaneNoShownMemberLoad = 3104,    // "選択中の部材に（表示）荷重はありません。"
    kPlaneNoSpringToChange = 3154,     // "選択中の節点にバネはありません。"
    kPlaneNoSectionOfSelection = 3157, // "選択中の部材の断面は定義されていません。"
};

} // namespace strid
