// CDStrsDlg: the orthogonal-direction design stresses of a member for one
// basic load case ("直交応力の設定"): the load number (0 to 100) with its
// spinner and Qyi, Mzi, Qyj, Mzj in the current force and moment units.
// Mzc is shown but cannot be typed (it is set in the table); its value is
// never read back, so OK keeps it exactly.
//
// EditDStrsValues runs the dialog on a record outside the document (the
// template of the command "直交応力"); EditDStrs is the row editor of the
// orthogonal stresses' table: OK stores the values in one undo level that
// discards the results and raises the count of basic load cases.
#pragma once

#include "zuv_ui/LoadDlgs.h"

namespace zuv2 {

class CZUV2Doc;
class CDStrs;

namespace dstrsdlg {
enum : UINT {
    IDD_DSTRS = 337,
    IDC_DSTRS_FORCE_UNIT = 1577,
    IDC_DSTRS_MOMENT_UNIT = 1578,
};
// Qyi, Mzi, Qyj, Mzj, Mzc.
inline constexpr UINT kValueControls[5] = {1459, 1320, 1461, 1321, 1346};
} // namespace dstrsdlg

// Registers the template; the load dialogs' numbers must be registered
// first (RegisterPlaneLoadDlgs). Calling it again registers the same.
void RegisterDStrsDlg();

class CDStrsDlg : public CLoadNumberDlg {
public:
    explicit CDStrsDlg(CWnd* parent = nullptr);

    // Qyi, Mzi, Qyj, Mzj, Mzc in display units.
    double m_dValue[5] = {};
    CString m_strForceUnit = L"kN";
    CString m_strMomentUnit = L"kN・m";

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// The dialog on a record outside the document: true on OK with the load
// number and the values in the record (stored units), nothing recorded.
bool EditDStrsValues(CZUV2Doc& doc, CDStrs& record, CWnd* parent);

// The row editor of the orthogonal stresses' table: TRUE when OK stored.
BOOL EditDStrs(CZUV2Doc& doc, int index, CWnd* parent);

} // namespace zuv2
