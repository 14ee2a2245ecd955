// Names of the texts in DocumentFile.inc, for the code that shows them.
#pragma once

namespace strid {

enum DocumentFileId : unsigned {
    kNewerVersionQuestion = 3051, // "読み込もうとしているデータは、使用されているバージョンより新しいアプリ…"
    kSectionInUse = 3095, // "削除する断面はいくつかの部材で使用されています。 まずこれらの部材断面…"
    kMaterialInUse = 3096, // "削除する材料はいくつかの断面,壁で使用されています。 まずこれらの断面…"
    kEraseAllQuestion = 3097,   // "既存データを全て消去します。"
    kOlderPlaneDocument = 3135, // "古いZUV2データです。 最新のZUV2で保存（別名）してください。"
    kGroupHasLoads = 3167, // "削除する剛床データに作用する剛床荷重があります。 剛床荷重も削除します。"
    kDocumentOpenFailed = 3901, // "ファイル %s を開けませんでした。"
    kSaveFailed = 3902,         // "ファイル %s を保存できませんでした。"
    kNotADocumentName = 3903,   // "%s ZUV3 のデータ(*.zu3)でも ZUV2 のデータ(*.z…"
    kSaveNameRefused = 3904,    // "%s ZUV3 のデータは拡張子が zu3 のファイルにだけ保存できま…"
    kFileOutOfMemory = 3905,    // "メモリが不足しています。"
    kUnexpectedError = 3906, // "データを読み込めませんでした。予期しない内容があります。"
    kUntitled = 61443,       // "無題"
};

} // namespace strid
