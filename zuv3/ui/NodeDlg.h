// CNodeDlg: the dialog of one node ("節点の設定"): its coordinates in cm,
// the six restraints, the skewed support (rotation order and three angles in
// degrees) and the uplift with its resistance in the force unit. The
// resistance field is enabled only while uplift is considered.
//
// EditNode is the node's dialog edit: the dialog filled from the node, and on
// OK the converted values stored through one DocumentEdit (results
// discarded); the node table becomes the current table.
#pragma once

#include "framework/ui/Dialog.h"

class CNode;
class CZUV3Doc;
class ModelContext;

class CNodeDlg : public CDialog {
public:
    explicit CNodeDlg(CWnd* parent = nullptr);

    int m_nNumber = 1;                   // shown in the group box title
    double m_dX = 0, m_dY = 0, m_dZ = 0; // cm
    int m_bRestraint[6] = {};            // dX, dY, dZ, thX, thY, thZ restrained
    int m_nSkewOrder = 0;                // 0 none, 1..6 rotation orders
    double m_dSkew[3] = {};              // rx, ry, rz in degrees
    int m_bUplift = 0;
    double m_dUplift = 0; // uplift resistance in the force unit
    CString m_strForceUnit;

    // The values of a node shown as the user types them (cm, degrees, the
    // force unit of the current unit system).
    void FromNode(const CNode& node, int number);
    // The values back into the node: coordinates in hundredths of a cm (the
    // screen position follows), the restraint word rebuilt from the seven
    // flags, angles in hundredths of a degree, the resistance in kN.
    void ToNode(const ModelContext& model, CNode& node) const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void EnableUpliftResistance();
};

// Edits the node at the index in its dialog; an index equal to the node count
// edits a new node (numbered count + 1), which OK adds to the table. TRUE when
// the user pressed OK.
BOOL EditNode(CZUV3Doc& doc, int index, CWnd* parent = nullptr);
