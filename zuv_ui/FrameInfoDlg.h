// CFrameInfoDlg: the counts of the model's tables and of the stored results
// ("フレーム情報"), each shown " %i" in a static beside its name; nothing is
// read back. The programs count different tables: each registers its rows
// (name and static) with the template and derives its CInfoDlg, which takes
// the counts of its document.
#pragma once

#include "framework/ui/Dialog.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace zuvui {

// The number of result rows: node displacement, member end force and support
// reaction records.
inline constexpr size_t kInfoResultRows = 3;

// Registers the template with a row for each name and its static, the input
// tables' rows first (in two columns, group "入力データ"), then the result
// rows (group "計算結果"), and keeps the statics for the dialog. Calling it
// again replaces both.
void RegisterInfoDlg(UINT templateId, std::span<const wchar_t* const> names, std::span<const UINT> ids);

} // namespace zuvui

class CFrameInfoDlg : public CDialog {
public:
    explicit CFrameInfoDlg(CWnd* parent = nullptr);

    // " %i" of each count, the input rows first, then the result rows.
    std::vector<CString> m_strCount;

    // Takes the counts in the order of the rows; a missing count shows
    // " 0", an extra one is dropped.
    void SetCounts(std::initializer_list<int> counts);

    BOOL OnInitDialog() override;
};
