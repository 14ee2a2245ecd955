// What every program of the project sets up for its process before it starts.
#pragma once

// Ignores SIGXFSZ: a write beyond the file-size limit (RLIMIT_FSIZE) then
// fails with EFBIG like any other failed write, so that a save reports it
// and removes its temporary file, instead of the process being killed with
// the temporary file left beside the intact old one.
void PrepareProgramProcess();
