/*
 * Wires the design-data commands into the window layer. The install and remove functions replace
 * the document layer's whole DesignDataDialogs set in one call, so removing amounts to installing
 * an empty set. The command table maps each menu id to a document member function with no
 * arguments, and the template registration hands this program's dialog and control ids to the
 * shared condition dialogs.
 */
#include "zuv3/ui/DesignDataCommands.h"

#include "framework/base/TextUtil.h"
#include "framework/ui/WinApp.h"
#include "zuv3/document/DesignDataDialogs.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv3/ui/DLenbDlg.h"
#include "zuv3/ui/MembToolDlgs.h"
#include "zuv3/ui/ToolDlgs.h"
#include "zuv3/ui/UiIds.h"
#include "zuv_ui/DesignDataDialogKit.h"
#include "zuv_ui/SelectDlg.h"

#include <utility>

using namespace zuv3ui;

void InstallDesignDataDialogs(const std::shared_ptr<ToolDialogMemory>& memory)
{
    DesignDataDialogs d;
    // The joint values live in the tool dialogs' memory of the program.
    SetMemberDesignDialogs<CZUV3Doc>(d, std::shared_ptr<JointMemory>(memory, &memory->joints));
    SetBracingAndConditionDialogs<CZUV3Doc>(d, &EditDLenb);
    // The filled set is moved in and replaces whatever set was installed before.
    SetDesignDataDialogs(std::move(d));
}

// Installing a default-constructed set drops every dialog installed above.
void RemoveDesignDataDialogs() { SetDesignDataDialogs(DesignDataDialogs()); }

void DeclareDesignDataCommands(CommandMap& map, CZUV3Doc& doc)
{
    // Each handler captures this raw pointer, so the document must outlive the command map.
    CZUV3Doc* d = &doc;
    using Handler = void (CZUV3Doc::*)();
    // One row per command: the menu id and the document member it runs; a new command needs only a
    // new row here.
    const std::pair<UINT, Handler> commands[] = {
        {ID_DESIGN_GROUP_SET, &CZUV3Doc::OnCheckGroupSet},
        {ID_DESIGN_GROUP_CLEAR, &CZUV3Doc::OnCheckGroupClear},
        {ID_DESIGN_FACES, &CZUV3Doc::OnFacePositions},
        {ID_DESIGN_SPLICES, &CZUV3Doc::OnBeamJointPositions},
        {ID_BRACING_NEW, &CZUV3Doc::OnLateralBracingNew},
        {ID_BRACING_NUMBER, &CZUV3Doc::OnLateralBracingNumber},
        {ID_BRACING_SPACING, &CZUV3Doc::OnLateralBracingSpacing},
        {ID_BRACING_CLEAR, &CZUV3Doc::OnLateralBracingClear},
        {ID_BRACING_REVERSE, &CZUV3Doc::OnLateralBracingReverse},
        {ID_CONDITIONS_RC_COLUMN, &CZUV3Doc::OnRcColumnConditions},
        {ID_CONDITIONS_RC_BEAM, &CZUV3Doc::OnRcBeamConditions},
        {ID_CONDITIONS_STEEL_BRACE, &CZUV3Doc::OnSteelBraceConditions},
        {ID_CONDITIONS_STEEL_COLUMN, &CZUV3Doc::OnSteelColumnConditions},
        {ID_CONDITIONS_STEEL_BEAM, &CZUV3Doc::OnSteelBeamConditions},
        {ID_BUCKLING_INPUT, &CZUV3Doc::OnBucklingFactorInput},
        {ID_BUCKLING_AUTO, &CZUV3Doc::ComputeBucklingFactors},
    };
    // Each lambda copies its row's member pointer and calls it on the document.
    for (const auto& [id, handler] : commands)
        map.On(id, [d, handler] { (d->*handler)(); });
}

// Gathers this program's templates and control ids into the shared description; the factor and
// moment-position ids come three each from kSetFactorX, kSetFactorY and kSetMomentPositions.
void RegisterDesignSetTemplates()
{
    // In the order the members are declared.
    const zuvui::DesignSetDlgIds ids = {
        .steelColumn = IDD_SCLMSET,
        .steelBeam = IDD_SGRDSET,
        .steelBrace = IDD_SBRCSET,
        .rcColumn = IDD_RCLMSET,
        .rcBeam = IDD_RGRDSET,
        .allCommon = IDC_SET_ALL_COMMON,
        .factorX = {kSetFactorX[0], kSetFactorX[1], kSetFactorX[2]},
        .factorY = {kSetFactorY[0], kSetFactorY[1], kSetFactorY[2]},
        .stkr = IDC_SET_STKR,
        .tensionAreaLoss = IDC_SET_AREA_LOSS,
        .bolt = IDC_SET_BOLT,
        .webEnd = IDC_SET_WEB_END,
        .webJoint = IDC_SET_WEB_JOINT,
        .shearLoss = {IDC_SET_SHEAR_LOSS_1, IDC_SET_SHEAR_LOSS_2},
        .flangeEnd = IDC_SET_FLANGE_END,
        .webEndJoint = IDC_SET_WEB_END_JOINT,
        .flangeSplice = IDC_SET_FLANGE_SPLICE,
        .webSplice = IDC_SET_WEB_SPLICE,
        .axialConsidered = IDC_SET_AXIAL_CONSIDERED,
        .lkEqualsLb = IDC_SET_LK_LB,
        .compressionLoss = IDC_SET_COMPRESSION_LOSS,
        .tensionLoss = IDC_SET_TENSION_LOSS,
        .shearFormula = IDC_SET_SHEAR_FORMULA,
        .n = IDC_SET_N,
        .alpha = IDC_SET_ALPHA,
        .alpha1 = IDC_SET_ALPHA1,
        .alpha2 = IDC_SET_ALPHA2,
        .slabBars = IDC_SET_SLAB_BARS,
        .slabYield = IDC_SET_SLAB_YIELD,
        .deflection = IDC_SET_DEFLECTION,
        .momentPositions = {kSetMomentPositions[0], kSetMomentPositions[1], kSetMomentPositions[2]},
    };
    // The five condition dialogs are registered from this one description.
    zuvui::RegisterDesignSetDlgs(ids);
}
