// CMembDlg: the dialog of one member of the plane frame ("部材の設定"): its
// section, self weight per length, the condition of each end (rigid, pin,
// semi-rigid with its rotational spring Ky), the rigid zones Ly, the
// stiffness increase ratios φA, φAsz, φIy and the focus points L1 to L6. A
// spring field is enabled only while its end is semi-rigid. Rigid zones or
// focus points that do not fit the member keep the dialog open with a
// message, so that OK never drops an entry.
//
// EditMemb is the member's dialog edit (the members table's row editor):
// the dialog filled from the member in the current units, and on OK the
// converted values stored in one undo level (results discarded); the member
// table becomes the current table.
#pragma once

#include "framework/ui/Dialog.h"

#include <functional>
#include <vector>

namespace zuv2 {

class CMemb;
class CZUV2Doc;
class ModelContext;

namespace membdlg {
enum : UINT {
    IDD_MEMB = 359,
    IDC_MEMB_SECTION = 1514,
    IDC_MEMB_WEIGHT = 1519,
    IDC_MEMB_WEIGHT_UNIT = 1577,
    IDC_MEMB_END_I = 1255, // group box " i 端:n"
    IDC_MEMB_END_J = 1263,
    IDC_MEMB_FOCUS_GROUP = 1264,
    IDC_MEMB_LENGTH = 1295,
    IDC_MEMB_NUMBER = 1259,
};
// The first radio ("剛接", then "ピン接", "半剛接") of the i and the j end.
inline constexpr UINT kMembEndRadios[2] = {1411, 1423};
// Ky and Ly of the i and the j end.
inline constexpr UINT kMembSpringControls[2] = {1270, 1273};
inline constexpr UINT kMembRigidZoneControls[2] = {1485, 1486};
// φA, φAsz, φIy.
inline constexpr UINT kMembRatioControls[3] = {1281, 1282, 1278};
// L1 to L3 from the i end, L4 to L6 from the j end.
inline constexpr UINT kMembFocusControls[6] = {1372, 1373, 1375, 1376, 1377, 1378};
} // namespace membdlg

class CMembDlg : public CDialog {
public:
    // Whether the typed lengths fit the member.
    enum Fit { kFits, kRigidZonesTooLong, kFocusPointsTooFar };

    explicit CMembDlg(CWnd* parent = nullptr);

    int m_nNumber = 1;               // the member number shown (from 1)
    int m_nNodeI = 1, m_nNodeJ = 1;  // node numbers shown in the end titles
    CString m_strLength;             // "%7.3f (cm)"
    std::vector<CString> m_sections; // the section names in table order
    int m_nSection = -1;
    double m_dWeight = 0; // per-length unit
    CString m_strWeightUnit;
    int m_nEnd[2] = {-1, -1};       // i, j: 0 rigid, 1 pin, 2 semi-rigid
    double m_dSpring[2] = {};       // i, j: Ky in the moment unit per radian
    double m_dRigidZone[2] = {};    // i, j: Ly in cm
    double m_dRatio[3] = {1, 1, 1}; // φA, φAsz, φIy
    double m_dFocus[6] = {};        // cm
    // Tells whether the typed lengths fit the member; OK refuses them
    // otherwise. None: every value passes.
    std::function<Fit(const CMembDlg&)> m_fit;

    // The member's values in the current units, with its number (from 1).
    void FromMemb(ModelContext& model, const CMemb& memb, int number);
    // The values back into the member. When the rigid zones or the focus
    // points do not fit it, nothing is stored and the answer says which.
    Fit ToMemb(ModelContext& model, CMemb& memb) const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void EnableSprings();
};

// Edits the member at the index in its dialog: TRUE when OK stored the
// values (one undo level), FALSE on Cancel or without such a member.
BOOL EditMemb(CZUV2Doc& doc, int index, CWnd* parent = nullptr);

// Registers the template of the member dialog.
void RegisterMembDlgTemplate();

} // namespace zuv2
