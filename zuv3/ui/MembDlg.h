// CMembDlg: the dialog of one member ("部材の設定"): its section, self weight
// per length, principal-axis angle, the end conditions of both ends (rigid,
// pin, semi-rigid with its rotational springs), rigid zones, stiffness
// increase ratios and points of interest. A spring field is enabled only
// while its end's axis is semi-rigid. Rigid zones that do not fit the member
// keep the dialog open with a message.
//
// EditMemb is the member's dialog edit: the dialog filled from the member,
// and on OK the converted values stored through one DocumentEdit (results
// discarded); the member table becomes the current table.
#pragma once

#include "framework/ui/Dialog.h"

#include <functional>
#include <vector>

class CMemb;
class CZUV3Doc;
class ModelContext;

class CMembDlg : public CDialog {
public:
    explicit CMembDlg(CWnd* parent = nullptr);

    int m_nNumber = 1;
    int m_nNodeI = 1, m_nNodeJ = 1;  // node numbers shown in the end titles
    double m_dLength = 0;            // cm, shown only
    std::vector<CString> m_sections; // names in table order
    int m_nSection = 0;
    double m_dWeight = 0; // distributed-load unit
    CString m_strWeightUnit;
    double m_dAngle = 0;                     // degrees
    int m_nEnd[2][3] = {};                   // [i, j][about x, y, z]: 0 rigid, 1 pin, 2 semi-rigid
    double m_dSpring[2][2] = {};             // [i, j][Ky, Kz] in the moment unit
    double m_dRigidZone[2][2] = {};          // [i, j][Ly, Lz] in cm
    double m_dRatio[6] = {1, 1, 1, 1, 1, 1}; // A, Asy, Asz, Ix, Iy, Iz
    double m_dFocus[6] = {};                 // L1..L3 from the i end, L4..L6 from the j end, cm
    // Tells whether the typed rigid zones fit the member (OK refuses them
    // otherwise); none: every value passes.
    std::function<bool(const CMembDlg&)> m_rigidZonesFit;

    void FromMemb(ModelContext& model, const CMemb& memb, int number);
    // The values back into the member; false (rigid zones unchanged) when the
    // rigid zones do not fit it.
    bool ToMemb(ModelContext& model, CMemb& memb) const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void EnableSprings();
};

// Edits the member at the index in its dialog; TRUE when the user pressed OK.
BOOL EditMemb(CZUV3Doc& doc, int index, CWnd* parent = nullptr);
