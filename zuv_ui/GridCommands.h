// The commands of the data grid (its context menu and keys), the same for
// both programs, and its child controls.
#pragma once

#include "framework/base/Types.h"

namespace gridcmd {

enum : UINT {
    kCopyAppendRows = 32888, // "コピーして追加"
    kDeleteRows = 32889,     // "行削除\tCtrl+Delete"
    kEditRow = 32890,        // "ダイアログ編集\tCtrl+E"
    kHelp = 32891,           // "ヘルプ"
    kInsertRows = 32898,     // "行挿入\tCtrl+Insert"
    kNewRow = 32899,         // "新規データ"
    kSelectElements = 32900, // "データ選択\tCtrl+A"
    kSortColumn = 32901,     // "列ソート"
    kMoveRowUp = 32902,      // "上へ\tCtrl+Up"
    kMoveRowDown = 32903,    // "下へ\tCtrl+Down"
};

// Child controls of the grid: the in-cell drop-down list and edit box.
enum : UINT {
    kComboId = 219,
    kEditId = 221,
};

} // namespace gridcmd
