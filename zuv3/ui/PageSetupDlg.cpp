/*
 * Builds the page setup dialog's template in dialog units and gives the shared page setup dialog
 * the numbers of its controls. EditPageSetup then runs that shared dialog with this program's
 * form. The template and the numbers reach the shared dialog only through the two registrations
 * made here.
 */
#include "zuv3/ui/PageSetupDlg.h"

#include "zuv_ui/TemplateControls.h"

#include "framework/ui/CommonDialogs.h"
#include "framework/ui/Controls.h"
#include "framework/ui/Resources.h"
#include "zuv3/document/ZUV3Doc.h"

#include <algorithm>
#include <iterator>
#include <vector>

using namespace pagesetup;

namespace {

using CK = ControlKind;
using namespace tmpl;

// The margin fields in top, left, right, bottom order. The spin buttons IDC_SPIN_TOP+0..3 follow
// the same order, so index i pairs a field with its label and its spin.
constexpr UINT kMarginIds[4] = {IDC_MARGIN_TOP, IDC_MARGIN_LEFT, IDC_MARGIN_RIGHT, IDC_MARGIN_BOTTOM};
} // namespace

void pagesetup::RegisterTemplates()
{
    std::vector<ControlTemplate> c;
    c.push_back(Control(CK::GroupBox, 0xFFFF, L"余白(mm)", 8, 4, 130, 76));
    const wchar_t* const names[4] = {L"上", L"左", L"右", L"下"};
    // Each margin row sits 15 units below the last. Row 2 (right) has its label at y 48 and its
    // field and spin at y 46.
    for (int i = 0; i < 4; ++i) {
        c.push_back(Label(names[i], 16, 18 + i * 15, 20));
        c.push_back(Field(kMarginIds[i], 40, 16 + i * 15, 34));
        c.push_back(Spin(IDC_SPIN_TOP + static_cast<UINT>(i), 74, 16 + i * 15));
    }
    const wchar_t* const options[6] = {L"カラー印刷",         L"枠線を印刷",         L"タイトルを印刷",
                                       L"縮小して全体を印刷", L"全図で寸法線を印刷", L"全図で支点状態を印刷"};
    for (int i = 0; i < 6; ++i)
        c.push_back(Check(kOptionIds[i], options[i], 148, 8 + i * 13, 120));
    c.push_back(Check(IDC_DISPLAYED_ONLY, L"表示画面のみ印刷", 8, 88, 120));
    c.push_back(Control(CK::GroupBox, 0xFFFF, L"複数図の印刷", 8, 102, 260, 96));
    c.push_back(Label(L"横分割数", 16, 116, 40));
    c.push_back(Field(IDC_ACROSS, 60, 114, 34));
    c.push_back(Spin(IDC_SPIN_ACROSS, 94, 114));
    c.push_back(Label(L"縦分割数", 116, 116, 40));
    c.push_back(Field(IDC_DOWN, 160, 114, 34));
    c.push_back(Spin(IDC_SPIN_DOWN, 194, 114));
    const wchar_t* const drawings[7] = {L"架構形状図",   L"荷重作用図", L"変位図", L"軸力図",
                                        L"せん断力図", L"モーメント図", L"反力図"};
    // Two columns 120 apart, with rows 14 apart. The seventh check (i 6) lands at x 16, y 176,
    // alone in the last row.
    for (int i = 0; i < 7; ++i)
        c.push_back(Check(kDrawingIds[i], drawings[i], 16 + (i % 2) * 120, 134 + (i / 2) * 14, 110));
    c.push_back(Control(CK::PushButton, IDC_PRINTER_SETUP, L"プリンタの設定", 8, 206, 70, 14, WS_TABSTOP));
    c.push_back(Control(CK::PushButton, IDOK, L"OK", 100, 206, 50, 14, WS_TABSTOP | BS_DEFPUSHBUTTON));
    c.push_back(Control(CK::PushButton, IDCANCEL, L"キャンセル", 156, 206, 50, 14, WS_TABSTOP));
    c.push_back(Control(CK::PushButton, ID_HELP, L"ヘルプ", 212, 206, 50, 14, WS_TABSTOP));
    RegisterDialogTemplate(Page(IDD_PAGE_SETUP, L"ページ設定", CSize(276, 226), std::move(c)));

    zuvui::PageSetupIds ids;
    ids.templateId = IDD_PAGE_SETUP;
    std::copy(std::begin(kMarginIds), std::end(kMarginIds), ids.margin);
    // Relies on the four margin spin numbers being consecutive, as the template loop above also
    // does.
    for (UINT i = 0; i < 4; ++i)
        ids.marginSpin[i] = IDC_SPIN_TOP + i;
    std::copy(std::begin(kOptionIds), std::end(kOptionIds), ids.option);
    ids.displayedOnly = IDC_DISPLAYED_ONLY;
    ids.across = IDC_ACROSS;
    ids.down = IDC_DOWN;
    ids.acrossSpin = IDC_SPIN_ACROSS;
    ids.downSpin = IDC_SPIN_DOWN;
    std::copy(std::begin(kDrawingIds), std::end(kDrawingIds), ids.drawing);
    ids.printerSetup = IDC_PRINTER_SETUP;
    zuvui::RegisterPageSetupDlg(ids);
}

BOOL EditPageSetup(CZUV3Doc& doc, CWnd* frame)
{
    // Turns the shared dialog's bool into the BOOL the command returns.
    return zuvui::RunPageSetup(doc, frame, kPageSetupForm) ? TRUE : FALSE;
}
