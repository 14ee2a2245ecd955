// The templates of the load, spring, support and wall dialogs, registered
// with the program's other window resources.
#pragma once

namespace loaddlgs {
void RegisterTemplates();
} // namespace loaddlgs
