// The open-file dialog of the text model import of both programs.
#pragma once

#include "framework/base/String.h"

class CWnd;

namespace zuvui {

// Asks for the file to import (text, CSV or any file): true with its path,
// false when cancelled.
bool AskTextModelFile(CString& path, CWnd* parent);

} // namespace zuvui
