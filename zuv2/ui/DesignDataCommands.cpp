/*
 * Supplies the plane program's design-data dialogs and commands. The design-condition templates
 * are registered with kPlaneDesignSetIds. Install builds one dialog set, with the lateral-bracing
 * editor and a joint memory, and hands it to the document layer; Remove hands over an empty set.
 * The command map sends each menu id to its CZUV2Doc member function.
 */
#include "zuv2/ui/DesignDataCommands.h"

#include "framework/ui/CmdTarget.h"
#include "framework/ui/WinApp.h"
#include "zuv2/document/DesignDataDialogs.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/ui/DLenbDlg.h"
#include "zuv2/ui/UiIds.h"
#include "zuv_ui/DesignDataDialogKit.h"

#include <memory>
#include <utility>

namespace zuv2 {

using namespace zuv2ui;

void RegisterPlaneDesignSetDlgs() { zuvui::RegisterDesignSetDlgs(kPlaneDesignSetIds); }

void InstallDesignDataDialogs()
{
    DesignDataDialogs d;
    SetBracingAndConditionDialogs<CZUV2Doc>(d, &EditDLenb);
    // Check groups, faces, splices and buckling lengths: the joint values
    // and the scope kept while the program runs.
    SetMemberDesignDialogs<CZUV2Doc>(d, std::make_shared<JointMemory>());
    SetDesignDataDialogs(std::move(d));
}

void RemoveDesignDataDialogs() { SetDesignDataDialogs(DesignDataDialogs()); }

void DeclareDesignDataCommands(CommandMap& map, CZUV2Doc& doc)
{
    // The handlers keep this raw pointer, so the document must outlive the map entries declared
    // here.
    CZUV2Doc* d = &doc;
    using Handler = void (CZUV2Doc::*)();
    // One table of id and member-function pairs; a new command needs only a row here, and the loop
    // below binds it.
    const std::pair<UINT, Handler> commands[] = {
        {ID_CONDITIONS_STEEL_COLUMN, &CZUV2Doc::OnSteelColumnConditions},
        {ID_CONDITIONS_STEEL_BEAM, &CZUV2Doc::OnSteelBeamConditions},
        {ID_CONDITIONS_STEEL_BRACE, &CZUV2Doc::OnSteelBraceConditions},
        {ID_CONDITIONS_RC_COLUMN, &CZUV2Doc::OnRcColumnConditions},
        {ID_CONDITIONS_RC_BEAM, &CZUV2Doc::OnRcBeamConditions},
        {ID_BRACING_NEW, &CZUV2Doc::OnLateralBracingNew},
        {ID_BRACING_NUMBER, &CZUV2Doc::OnLateralBracingNumber},
        {ID_BRACING_SPACING, &CZUV2Doc::OnLateralBracingSpacing},
        {ID_BRACING_CLEAR, &CZUV2Doc::OnLateralBracingClear},
        {ID_BRACING_REVERSE, &CZUV2Doc::OnLateralBracingReverse},
        // check groups, faces, splices and buckling lengths
        {ID_DESIGN_GROUP_SET, &CZUV2Doc::OnCheckGroupSet},
        {ID_DESIGN_GROUP_CLEAR, &CZUV2Doc::OnCheckGroupClear},
        {ID_DESIGN_FACES, &CZUV2Doc::OnFacePositions},
        {ID_DESIGN_SPLICES, &CZUV2Doc::OnBeamJointPositions},
        {ID_BUCKLING_INPUT, &CZUV2Doc::OnBucklingFactorInput},
        {ID_BUCKLING_AUTO, &CZUV2Doc::ComputeBucklingFactors},
    };
    for (const auto& [id, handler] : commands)
        map.On(id, [d, handler] { (d->*handler)(); });
}

} // namespace zuv2
