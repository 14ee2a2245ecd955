// CNodeDlg: the dialog of one node of the plane frame ("節点の設定"): its
// coordinates in cm, the restraints of dX, dZ and the rotation, the angle of
// a skewed support in degrees and the uplift with its resistance in the
// force unit. The angle is enabled only while exactly one of dX and dZ is
// restrained, the resistance only while uplift is considered.
//
// EditNode is the node's dialog edit: on OK the converted values are stored
// in one undo level that discards the results; the node table becomes the
// current table and the member-load paths are renewed.
#pragma once

#include "framework/ui/Dialog.h"

namespace zuv2 {

class CNode;
class CZUV2Doc;
class ModelContext;

namespace nodedlg {
enum : UINT {
    IDD_NODE = 373,
    IDC_NODE_NUMBER = 1363, // group box "節点番号：n"
    IDC_NODE_X = 1599,
    IDC_NODE_Z = 1605,
    IDC_NODE_ANGLE = 1469,
    IDC_NODE_FIX_X = 1597,
    IDC_NODE_FIX_Z = 1603,
    IDC_NODE_FIX_THETA = 1494,
    IDC_NODE_UPLIFT = 1055,
    IDC_NODE_UPLIFT_FORCE = 1591,
    IDC_NODE_FORCE_UNIT = 1577,
};
} // namespace nodedlg

class CNodeDlg : public CDialog {
public:
    explicit CNodeDlg(CWnd* parent = nullptr);

    int m_nNumber = 0;          // shown in the group box title
    double m_dX = 0, m_dZ = 0;  // cm
    double m_dAngle = 0;        // skewed support, degrees
    int m_bFix[3] = {};         // dX, dZ, rotation restrained
    int m_bUplift = 0;
    double m_dUplift = 0;       // resistance in the force unit
    CString m_strForceUnit;

    // The values of a node as shown (cm, degrees, the force unit of the
    // current unit system).
    void FromNode(const CNode& node, int number);
    // Back into the node: coordinates in hundredths of a cm (the screen
    // position follows), the three restraints and the uplift (the node's
    // other restraint bits kept), the angle (cleared unless exactly one of
    // dX and dZ is restrained), the resistance in kN.
    void ToNode(const ModelContext& model, CNode& node) const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void EnableFields();
};

// Registers the node dialog's template.
void RegisterNodeDlgTemplate();

// Edits the node at the index in its dialog; TRUE when OK stored the values.
BOOL EditNode(CZUV2Doc& doc, int index, CWnd* parent = nullptr);

} // namespace zuv2
