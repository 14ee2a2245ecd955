// The texts in DesignData.inc are those of the design-data commands both
// programs share; their names are in zuv_common/messages/SharedMessageIds.h
// (the lateral-bracing commands', the check groups', faces', splices' and
// buckling lengths').
#pragma once

#include "zuv_common/messages/SharedMessageIds.h"
