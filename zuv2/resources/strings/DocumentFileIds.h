// Names of the texts in DocumentFile.inc, for the code that shows them.
#pragma once

namespace strid {

enum DocumentFileId : unsigned {
    kNewerVersionQuestion = 3051, // "読み込もうとしているデータは、使用されているバージョンより新しいアプリ…"
    kDocumentOpenFailed = 3901,   // "ファイル %s を開けませんでした。"
    kSaveFailed = 3902,           // "ファイル %s を保存できませんでした。"
    kFileOutOfMemory = 3905,      // "メモリが不足しています。"
    kUnexpectedError = 3906,      // "データを読み込めませんでした。予期しない内容があります。"
    kUntitled = 61443,            // "無題"
};

} // namespace strid
