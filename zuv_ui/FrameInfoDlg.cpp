/*
 * Builds the frame-information template at run time and shows the counts in it. RegisterInfoDlg
 * keeps the template id and the count statics in one static layout that each CFrameInfoDlg reads,
 * so it has to run before a dialog is constructed. SetCounts then formats the strings, and
 * OnInitDialog writes them into the statics.
 */
#include "zuv_ui/FrameInfoDlg.h"

#include "framework/ui/Resources.h"
#include "zuv_ui/TemplateControls.h"

#include <algorithm>

using namespace zuvui;

namespace {

struct InfoLayout {
    UINT templateId = 0;
    std::vector<UINT> ids; // the statics of the counts, in the order of the rows
};

InfoLayout& RegisteredInfoLayout()
{
    static InfoLayout layout;
    return layout;
}

} // namespace

namespace zuvui {

void RegisterInfoDlg(UINT templateId, std::span<const wchar_t* const> names, std::span<const UINT> ids)
{
    // Rows beyond the shorter span are dropped, so that names and ids stay paired.
    const size_t rows = std::min(names.size(), ids.size());
    RegisteredInfoLayout() = {templateId, std::vector<UINT>(ids.begin(), ids.begin() + static_cast<ptrdiff_t>(rows))};
    using CK = ControlKind;
    constexpr int kRowHeight = 12, kColumnWidth = 106, kNameWidth = 58, kCountWidth = 40;
    std::vector<ControlTemplate> c;
    // A name and its count at (x, y).
    const auto addRow = [&](size_t row, int x, int y) {
        c.push_back(tmpl::Label(names[row], x, y, kNameWidth));
        c.push_back(Control(CK::Static, ids[row], L"", x + kNameWidth, y, kCountWidth, 10, SS_RIGHT));
    };
    // The last rows, up to kInfoResultRows of them, are result rows; the rest are input rows.
    const size_t results = std::min(rows, kInfoResultRows);
    const int inputCount = static_cast<int>(rows - results);
    // The input rows are split into two columns, the first taking the larger half: 7 input rows
    // give perColumn 4, with rows 0 to 3 at x 14 and rows 4 to 6 at x 120. With no input rows
    // perColumn stays 1, so the group keeps a height.
    const int perColumn = std::max(1, (inputCount + 1) / 2);
    const int inputHeight = 16 + perColumn * kRowHeight;
    c.push_back(tmpl::Group(0xFFFF, L"入力データ", 6, 4, 218, inputHeight));
    for (int i = 0; i < inputCount; ++i)
        addRow(static_cast<size_t>(i), 14 + (i / perColumn) * kColumnWidth, 16 + (i % perColumn) * kRowHeight);
    const int resultTop = 4 + inputHeight + 4;
    const int resultHeight = 12 + static_cast<int>(results) * kRowHeight;
    c.push_back(tmpl::Group(0xFFFF, L"計算結果", 6, resultTop, 218, resultHeight));
    for (size_t i = 0; i < results; ++i)
        addRow(static_cast<size_t>(inputCount) + i, 14, resultTop + 12 + static_cast<int>(i) * kRowHeight);
    const int buttons = resultTop + resultHeight + 6;
    c.push_back(tmpl::Ok(118, buttons, L"閉じる"));
    c.push_back(tmpl::Help(172, buttons));
    RegisterDialogTemplate(tmpl::Page(templateId, L"フレーム情報", CSize(230, buttons + 20), std::move(c)));
}

} // namespace zuvui

CFrameInfoDlg::CFrameInfoDlg(CWnd* parent) : CDialog(RegisteredInfoLayout().templateId, parent) {}

void CFrameInfoDlg::SetCounts(std::initializer_list<int> counts)
{
    m_strCount.assign(RegisteredInfoLayout().ids.size(), CString(L" 0"));
    const size_t n = std::min(counts.size(), m_strCount.size());
    for (size_t i = 0; i < n; ++i)
        m_strCount[i].Format(L" %i", counts.begin()[i]);
}

BOOL CFrameInfoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const std::vector<UINT>& ids = RegisteredInfoLayout().ids;
    // Both sizes are checked: if SetCounts never ran, m_strCount is empty and the statics keep
    // their empty text.
    for (size_t i = 0; i < ids.size() && i < m_strCount.size(); ++i)
        SetDlgItemText(ids[i], m_strCount[i]);
    return TRUE;
}
