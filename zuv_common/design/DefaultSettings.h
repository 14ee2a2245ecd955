// The design conditions a new document starts with, one record of each kind
// with its defaults; both programs' documents (and the plane program's reader
// of files older than the design conditions) add them, and tell whether a
// list still holds just them. And the search of a document's list that both
// programs' checks and commands use.
#pragma once

#include "framework/base/Collections.h"

class CSetting;

// Appends the steel column, steel beam, steel brace, RC column, RC beam and
// RC wall conditions to the list, which owns them.
void AddDefaultSettings(CTypedPtrList<CSetting>& list);

// Whether the list holds the default conditions and nothing else: each as
// AddDefaultSettings makes it (compared as the document stores them).
bool HoldsDefaultSettings(const CTypedPtrList<CSetting>& list);

// The first record of the list with the kind and number whose class is the
// kind's class; null when there is none. The checks take the record found
// as the class of its kind, so a record of another class (a bare CSetting
// read from a file) never answers.
CSetting* FindSetting(const CTypedPtrList<CSetting>& list, int kind, int number);
