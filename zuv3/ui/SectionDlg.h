// CSectionDlg: the design data of one section for the member checks
// ("検定断面"): the standard steel shape at the i end, the centre and the
// j end ("JIS" picks it), and for concrete the width, depth, bars and
// stirrups at those positions, the main-bar grade, the haunches and the
// cover. It works on the section's design text: the fields are read from
// it by the material kind and enabled by the member kind and the shape;
// "デフォルト" takes the section's default text, "元に戻す" the text the
// dialog opened with.
//
// EditSectDesignText is the section's design-text edit: OK rewrites the
// text from the dialog's values through one DocumentEdit that keeps the
// results; the design-data section table becomes the current table.
#pragma once

#include "framework/ui/Dialog.h"

class CMate;
class CSect;
class CZUV3Doc;

class CSectionDlg : public CDialog {
public:
    explicit CSectionDlg(CWnd* parent = nullptr);

    // Given by the opener.
    int m_nMemberKind = 0;
    int m_nShape = 0;
    int m_nMaterialKind = 0;
    CString m_strOpened;  // the design text at opening
    CString m_strDefault; // the section's default text

    // The values, per position (i end, centre, j end).
    CString m_strShape[3];
    int m_nNumber[3] = {};
    CString m_strSteelGrade[3];
    double m_dWidth[3] = {}, m_dDepth[3] = {};
    CString m_strTop[3], m_strBottom[3], m_strStirrup[3];
    CString m_strBarGrade;
    CString m_strConcrete; // concrete grade (4 characters)
    CString m_strShearGrade;
    double m_dHaunch[2] = {}; // i end, j end
    double m_dCover = 0;

    // The working copy of the text, loaded into the values.
    void Load(const CString& text);
    // The values as a design text.
    CString Compose() const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void SetRowLabels();
    void EnableFields();
    void OnPick(int position);
    void Reload(const CString& text);
};

// Edits the design text of the section at the index; TRUE when the user
// pressed OK. Without a valid material the edit is refused with a message.
BOOL EditSectDesignText(CZUV3Doc& doc, int index, CWnd* parent = nullptr);
