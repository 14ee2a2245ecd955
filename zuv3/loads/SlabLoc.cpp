#include "zuv3/loads/SlabLoc.h"

IMPLEMENT_SERIAL(CSlabLoc, CElement, VERSIONABLE_SCHEMA | 1)
