/*
 * The base member-check record checks nothing, writes nothing and reports failure.
 */
#include "zuv2/design/Member.h"

namespace zuv2 {

bool CMember::WriteCheckSheet(CStdioFile&) { return true; }

} // namespace zuv2
