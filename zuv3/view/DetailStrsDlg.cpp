#include "zuv3/view/DetailStrsDlg.h"

#include "framework/ui/Resources.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"

#include <iterator>

using namespace detailstrs;

namespace {
// Divisions of the member between its focus and load points.
constexpr int kDivisions = 8;
} // namespace

void detailstrs::RegisterResources()
{
    RegisterDialogTemplate(DetailStrsTemplate(IDD_DETAIL_STRESS, IDR_DETAIL_STRESS_MENU, IDC_CASE_LIST));
    RegisterMenu(IDR_DETAIL_STRESS_MENU,
                 {MenuPopup(L"編集", {MenuItem(L"コピー", ID_DETAIL_COPY)}),
                  MenuPopup(L"表示", {MenuItem(L"軸力図(N)", ID_DETAIL_SHOW_N), MenuItem(L"せん断力図(Qy)", ID_DETAIL_SHOW_QY),
                                      MenuItem(L"せん断力図(Qz)", ID_DETAIL_SHOW_QZ), MenuItem(L"捻れ図(T)", ID_DETAIL_SHOW_T),
                                      MenuItem(L"モーメント図(My)", ID_DETAIL_SHOW_MY),
                                      MenuItem(L"モーメント図(Mz)", ID_DETAIL_SHOW_MZ), MenuSeparator(),
                                      MenuItem(L"最大応力値", ID_DETAIL_SHOW_MAXIMUM),
                                      MenuItem(L"最大の位置(x)", ID_DETAIL_SHOW_POSITION)}),
                  MenuPopup(L"設定", {MenuItem(L"フォント", ID_DETAIL_FONT)}), MenuItem(L"ヘルプ", ID_HELP)});
}

CDetailStrsDlg::CDetailStrsDlg(CZUV3Doc& doc, CWnd* parent)
    : CDetailStrsCaseWindow(Ids{IDD_DETAIL_STRESS, IDC_CASE_LIST, IDC_DRAWING_AREA, ID_DETAIL_COPY, ID_DETAIL_FONT,
                            std::vector<UINT>(std::begin(kSwitchCommands), std::end(kSwitchCommands))},
                        parent),
      m_doc(doc)
{
}

void CDetailStrsDlg::BuildDetail()
{
    m_detail.SetMember(m_nMember);
    m_detail.SetComb(nullptr);
    m_detail.BuildPositions(m_doc, kDivisions);
}

void CDetailStrsDlg::DrawCase(CDC& dc, int row, const CRect& rect)
{
    m_detail.SetComb(m_cases[static_cast<size_t>(row)]);
    DetailStrsDrawer::DrawDiagrams(dc, m_doc, m_detail, m_bySwitch.data(), rect);
}
