// CLabelDlg: the editor of a text label ("ラベルの編集"): its text, frame and
// transparency, the drawings it is printed on, its alignment, and its font
// and colour. The text field shows the label's face at 12 points in the
// label's colour. The programs number its controls differently and register
// the template with their numbers.
#pragma once

#include "framework/gdi/GdiObject.h"
#include "framework/ui/Dialog.h"
#include "zuv_common/records/LabelBase.h"

namespace zuvui {

struct LabelDlgIds {
    UINT templateId = 0;
    UINT text = 0;
    UINT frame = 0, transparent = 0;
    // "架構図", "荷重図", "変位図", "応力図", "反力図" in group "印刷": print-mode
    // bits 0 to 4, the bits the drawing of each diagram prints by.
    UINT print[5] = {};
    UINT hAlign = 0, vAlign = 0;
    UINT font = 0;
    // The dialog's font face; null keeps the templates' own.
    const wchar_t* dialogFont = nullptr;
};

// Registers the template with the numbers and keeps them for the dialog.
void RegisterLabelDlg(const LabelDlgIds& ids);

} // namespace zuvui

class CLabelDlg : public CDialog {
public:
    explicit CLabelDlg(CWnd* parent = nullptr);

    CString m_strText;
    int m_bFrame = 0;
    int m_bTransparent = 0;
    // Printed with the frame, load, displacement, stress and reaction drawings.
    int m_bPrint[5] = {};
    int m_nHAlign = 0; // 0 left, 1 centre, 2 right
    int m_nVAlign = 0; // 0 top, 1 middle, 2 bottom
    LOGFONT m_font;    // height in tenths of a point
    COLORREF m_colour = 0;

    // The values of a label, and back into it: of the style only the frame,
    // transparency and alignment bits change (one bit of each alignment
    // triple set), of the print modes only the five bits of the checks.
    void FromLabel(const CLabelBase& label);
    void ToLabel(CLabelBase& label) const;

    // The preview font of the text field (the label's face at 12 points).
    const CFont& PreviewFont() const { return m_preview; }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDestroy() override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void OnFont();
    // The text field in the label's face at 12 points and in its colour.
    void ShowPreview();
    CFont m_preview;
};

// Runs the dialog on the label; on OK the values are stored into it. False
// on Cancel, the label untouched.
bool AskLabel(CLabelBase& label, CWnd* parent = nullptr);
