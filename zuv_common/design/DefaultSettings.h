// The design conditions a new document starts with, one record of each kind
// with its defaults; both programs' documents (and the plane program's reader
// of files older than the design conditions) add them.
#pragma once

#include "framework/base/Collections.h"

class CSetting;

// Appends the steel column, steel beam, steel brace, RC column, RC beam and
// RC wall conditions to the list, which owns them.
void AddDefaultSettings(CTypedPtrList<CSetting>& list);
