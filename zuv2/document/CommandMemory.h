// What the plane document's editing commands keep for as long as the
// program runs: the template records of the add commands, made on their
// first use and then holding what was last entered, and the last values of
// the one-value inputs. Never part of the document or the profile; they
// survive opening another document.
#pragma once

#include <optional>

namespace zuv2 {

struct CommandMemory {
    // ---- templates of the add commands ----

    // ---- node and member geometry ----

    // ---- attribute changes ----

    // ---- selection, ordering and naming ----
};

// The memory of this program run.
CommandMemory& GetCommandMemory();
// Forgets everything, as at the start of the program.
void ResetCommandMemory();

} // namespace zuv2
