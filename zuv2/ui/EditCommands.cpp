#include "zuv2/ui/EditCommands.h"

#include "framework/ui/CmdTarget.h"
#include "framework/ui/WinApp.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/ui/ToolDlgs.h"
#include "zuv2/ui/UiIds.h"

#include <memory>

namespace zuv2 {

using namespace zuv2ui;

void DeclareEditCommands(CommandMap& map, CZUV2Doc& doc)
{
    CZUV2Doc* d = &doc;
    (void)d;
    (void)map;
    // ---- add commands ----

    // ---- node and member geometry ----

    // ---- attribute changes ----

    // ---- pickers, rigid zones at nodes, standard section, unused nodes ----

    // ---- selection, ordering and naming ----

    // ---- command states ----
}

void InstallCommandDialogs()
{
    CommandDialogs dialogs;
    // ---- shared by many commands ----

    // ---- add commands ----

    // ---- node and member geometry ----

    // ---- attribute changes ----

    // ---- selection, ordering and naming ----

    // ---- generation and geometric editing dialogs ----
    // What these dialogs keep from one use to the next in this program run.
    auto tools = std::make_shared<GenerationDialogMemory>(NewPlaneToolMemory());
    dialogs.askCantilever = [](CantileverInput& input) { return AskCantilever(input, AfxGetMainWnd()); };
    dialogs.askCopy = [tools](int kind, CopyInput& input) { return AskCopy(*tools, kind, input, AfxGetMainWnd()); };
    dialogs.askMirror = [tools](MirrorInput& input) { return AskMirror(*tools, input, AfxGetMainWnd()); };
    // Without a selected node the centre typed last is offered again.
    dialogs.askRotation = [tools](bool hasCentre, RotationInput& input) {
        return AskRotation(*tools, hasCentre, input, RotationCentreWithoutNode::Kept, AfxGetMainWnd());
    };
    dialogs.askFocusPoints = [tools](FocusPointInput& input) { return AskFocusPoints(*tools, input, AfxGetMainWnd()); };
    dialogs.askDivision = [tools](DivisionInput& input) { return AskDivision(*tools, input, AfxGetMainWnd()); };
    dialogs.askArc = [tools](ArcInput& input) { return AskArc(*tools, input, AfxGetMainWnd()); };
    dialogs.askFrameGeneration = [tools](FrameGenerationInput& input) {
        return AskFrameGeneration(*tools, input, AfxGetMainWnd());
    };
    dialogs.askMaterialsAndSections = [tools](MaterialSectionInput& input) {
        return AskMaterialsAndSections(*tools, input, AfxGetMainWnd());
    };

    SetCommandDialogs(std::move(dialogs));
}

void RemoveCommandDialogs() { SetCommandDialogs(CommandDialogs()); }

} // namespace zuv2
