// CInfoDlg: the frame information of the plane program
// (zuv_ui/FrameInfoDlg.h): the counts of its thirteen input tables, then of
// the node displacement, member stress and support reaction records.
#pragma once

#include "zuv_ui/FrameInfoDlg.h"

namespace zuv2 {

class CZUV2Doc;

class CInfoDlg : public CFrameInfoDlg {
public:
    explicit CInfoDlg(CWnd* parent = nullptr) : CFrameInfoDlg(parent) {}

    // Takes the counts of the document.
    void Fill(const CZUV2Doc& doc);
};

// The command "フレーム情報": the dialog on the document's counts.
void ShowFrameInfo(const CZUV2Doc& doc, CWnd* parent = nullptr);

} // namespace zuv2
