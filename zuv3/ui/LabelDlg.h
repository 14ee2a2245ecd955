// CLabelDlg: the editor of a text label ("ラベルの編集"): its text, frame and
// transparency, the drawings it is printed on, its alignment, and its font
// and colour. The text field shows the label's face at 12 points.
//
// EditLabel is the label's dialog edit: the dialog filled from the label, and
// on OK one undo level with the label's appearance and text as they were.
#pragma once

#include "framework/gdi/GdiObject.h"
#include "framework/ui/Dialog.h"
#include "zuv3/model/Label.h"

class CZUV3Doc;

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

    // The values of a label, and back into it.
    void FromLabel(const CLabel& label);
    void ToLabel(CLabel& label) const;

    // The preview font of the text field (the label's face at 12 points).
    const CFont& PreviewFont() const { return m_preview; }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDestroy() override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void OnFont();
    void MakePreviewFont();
    CFont m_preview;
};

// Edits the label at the index in its dialog; TRUE when the user pressed OK.
BOOL EditLabel(CZUV3Doc& doc, int index, CWnd* parent = nullptr);
