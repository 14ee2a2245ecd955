// Names of the texts that the shared core shows itself, besides those of the
// shared records (zuv_common/records/SharedStringIds.h). A program whose
// commands reach them holds their texts in its string table; its own id
// headers name them only here.
#pragma once

namespace strid {

enum SharedMessageId : unsigned {
    kUnknown = 2624,              // "不明"
    kMsgCancelQuestion = 3003,    // "計算を中止しますか？": asked when Cancel was pressed
    kMsgExpressionInvalid = 3121, // "数式に誤りがあります。": a grid entry "=..." that does not evaluate
    kMsgExpressionTooLong = 3177, // "数式が長すぎます。": a grid expression over 100 characters
    kMsgClipboardError = 3122,    // "エラー": the grid could not use the clipboard
    kMsgPasteFormat =
        3123, // "データ形式が不正です。": a pasted text of unequal rows, too long an item, or a block that does not tile the selection
    kMsgPasteTooWide = 3124, // "データ数が不正です。": a pasted block wider than the table from the selected column
    kMsgNoDataChanged = 3000, // "変更されたデータはありませんでした。": a command that changed nothing
    // A command whose computed node coordinates would leave the int32 range
    // of hundredths of a cm changes nothing.
    kMsgCoordinateOutOfRange = 3975, // "節点の座標が範囲(±21474836.47cm)を超えるため、この操作は行いません。"
    // The copy and rotation commands refuse to do nothing.
    kMsgZeroIncrement = 3105, // "増分値が０です。\nこの操作は無視されます。"
    kMsgZeroAngle = 3108,     // "回転角度が 0 度です。\nこの操作は無視されます。"
    kMsgSelectTwoLabels =
        3149, // "２つ以上のラベルを選択して下さい。\nこの操作は無視されます。": the label commands' refusal
    // The section list label of the graphic views.
    kSectionListHead = 2527, // "断面リスト\r\n"
    kMsgNoSection = 3106,    // "断面がありません。"
    kMsgNoMaterial = 3107,   // "材料がありません。"
    kMsgPrintPaperChanged = 3190, // "印刷用紙の向きまたはサイズが変更されました。\nこのまま印刷してよろしいですか？"
    kTemplateRefused = 3911,      // "レポートのひな形ファイル\n%s\nは正しくないため、…\n%s"
    kTemplateBadPlaceholder = 3912,      // "%i 行目：使えない置換記号があります…"
    kTemplateTooManyPlaceholders = 3913, // "%i 行目：置換記号が多すぎます…"
    kTemplateBadVersionLine = 3914, // "%i 行目：バージョンは「%s」の形で…" (the program's version text)
    kNoHeadEnd = 3915,              // "「1.)」を含む行がありません。"
    // The report commands and the cutting of reports into pages.
    kMemberStressWord = 2552,       // "部材応力出力"
    kPageWords = 2565,              // "計算結果,ページ"
    kSectionNames = 2625,           // "入力データ,節点変位,部材応力,支点反力,水平力分担,層間変形角"
    // A file that the program meant to show (a report, a list, a drawing, the
    // read-me) could not be opened: the program that was to open it could
    // not be started, or it ended in failure (with its exit code).
    kOpenerMissing = 3976, // "プログラム「%s」が見つからないため、ファイル\n%s\nを開けませんでした。…"
    kOpenerFailed = 3977,  // "プログラム「%s」はファイル\n%s\nを開けませんでした（終了コード %i）。…"
    kCreateFailed = 3176,           // "ファイルの作成に失敗しました。"
    kReportOpenFailed = 3179,       // "ファイルが開けませんでした。"
    kOverwrite = 3182,              // "ファイル\n%s\nは既に存在しています。上書きしてよろしいですか？"
    kMsgMissingFiles = 3148,        // "必要なファイルがありません。 ZUVを再インストールしてください。"
    // The node numbering commands.
    kMsgOneNodeSelected = 3094,     // "節点が１つしか選択されていない。"
    kMsgManyNodesSelected = 3150,   // "３つ以上の節点が選択されています。 この操作を続行しますか？"
    kMsgRenumberFailed = 3156,      // "リナンバリングできませんでした。"
    // A command whose computed node coordinates would leave the int32 range
    // refuses itself before it changes anything.
    // The text model import: the lines it refused, each with its fault.
    kMsgImportRefused = 3961,       // "次の行を読み込めないため、何もインポートしませんでした。"
    kMsgImportLine = 3962,          // "%i 行目: %s"
    kImportUnreadable = 3963,       // "シフトJISの文字として読めません。"
    kImportFieldCount = 3964,       // "項目の数が %i 個ではありません。"
    kImportNotANumber = 3965,       // "数値でない項目があります。"
    kImportNodeOutOfRange = 3966,   // "節点番号が、この行までの節点の数を超えています。"
    kImportSameNode = 3967,         // "両端が同じ節点です。"
    kImportUnknownSection = 3968,   // "その名前の断面がありません。"
    kMsgImportMoreLines = 3970,     // "ほか %i 行も読み込めません。": the refused lines after the first 20
    // Faults of a grid header file: the file and the line, then what is wrong.
    kMsgHeaderFileLine = 3940,   // "%s の %i 行目: %s"
    kMsgHeaderTooFew = 3941,     // "列見出しが足りません (%i 個必要です)。"
    kMsgHeaderUnitSlot = 3942,   // "単位の欄には %%s がちょうど１つ必要です。"
    kMsgHeaderTooLong = 3943,    // "見出しが 29 文字を超えています。"
    kMsgHeaderUnreadable = 3944, // "ファイルを読めません。"
    // The division and the crossing join of members (MemberSplitTools.h).
    kMsgPieceTooShort = 3089,      // "分割された部材長が０に近い長さになります。"
    kMsgDivisionTooLong = 3090,    // "全分割長が部材長さを超えているか、近い数値になってます。"
    kMsgMoreThanTwoMembers = 3091, // "３つ以上の部材が選択されています。\nこの操作を続行しますか？"
    kMsgMembersDoNotCross = 3092,  // "部材が交差していないか、選択に誤りがあります。"
    // The lateral-bracing commands of the design data.
    kMsgAskNewBracing = 3120,     // "横つなぎデータを1つ以上作成して下さい。\n作成しますか？"
    kMsgNoBracingSelected = 3153, // "選択中の部材に横つなぎデータはありません。"
    // Frame generation: the span lists refused before anything changes.
    kTooManySpans = 3098,   // "Ｘ方向スパン数が多すぎます。,…" (one item per axis of the program)
    kSpanNotANumber = 3960, // "%s方向のスパン「%s」は数値ではありません。"
    // Check groups, faces, splices and buckling lengths of the members
    // (DesignGroupCommands.h).
    kOneMemberSelected = 3109,    // "選択部材が一つしかない。…"
    kSelectionNotChain = 3155,    // "選択部材が不連続なため、グループ化できません。"
    kInvalidCheckGroup = 3152,    // "%i グループが空き番号か、…"
    kFaceWithoutSection = 3117,   // "断面が定義されていない部材があります。"
    kSpliceTooLong = 3118,        // "両端の継手位置の合計が部材長を越えています。"
    kBucklingUndefined = 3126,    // "%i:番目の部材の断面あるいは材料が未定義です。"
    kBucklingScopeChoices = 2569, // "選択された鉄骨造柱部材,全ての鉄骨造柱部材"
    // The section dialog refuses dimensions that give no section of the
    // shape, naming the dimension ("P1".."P5") and the condition that fails.
    kMsgDimensionNotPositive = 3981, // "%s には 0 より大きい数字を入力してください。"
    kMsgDimensionNegative = 3982,    // "%s には 0 以上の数字を入力してください。"
    kMsgDimensionOverHalf = 3983,    // "%s には %s の半分以下の数字を入力してください。"
};

} // namespace strid
