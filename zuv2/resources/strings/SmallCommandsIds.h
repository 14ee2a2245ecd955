// Names of the texts in SmallCommands.inc, for the code that shows them.
#pragma once

namespace strid {

enum SmallCommandsId : unsigned {
    kRigidZoneAtNodesPrompt = 2563, // "選択節点に取付く部材端の剛域"
    kAskDeleteUnusedNodes = 3113,   // "部材及び荷重の無い節点を削除します。\nよろしいですか。?"
};

} // namespace strid
