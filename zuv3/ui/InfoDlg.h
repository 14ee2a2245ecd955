// CInfoDlg: the frame information of ZUV3 (zuv_ui/FrameInfoDlg.h): the
// counts of its sixteen input tables, then of the node displacement, member
// end force and support reaction records.
#pragma once

#include "zuv_ui/FrameInfoDlg.h"

class CZUV3Doc;

class CInfoDlg : public CFrameInfoDlg {
public:
    explicit CInfoDlg(CWnd* parent = nullptr) : CFrameInfoDlg(parent) {}

    // Takes the counts of the document.
    void Fill(const CZUV3Doc& doc);
};
