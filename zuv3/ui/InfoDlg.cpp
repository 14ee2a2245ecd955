#include "zuv3/ui/InfoDlg.h"

#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/ui/UiIds.h"

using namespace zuv3ui;

CInfoDlg::CInfoDlg(CWnd* parent) : CDialog(IDD_INFO, parent) {}

void CInfoDlg::Fill(const CZUV3Doc& doc)
{
    const CZUV& z = doc.m_ZUV;
    const int counts[kCountCount] = {
        z.m_nNode,  z.m_nMemb,  z.m_nMate,  z.m_nSect,  z.m_nSprg,  z.m_nWall,
        z.m_nGroup, z.m_nHinji, z.m_nNLoad, z.m_nMLoad, z.m_nTLoad, z.m_nNDisp,
        z.m_nSLoad, z.m_nSlab,  z.m_nGLoad, z.m_nComb,  doc.m_DispArray.GetSize(),
        doc.m_StrsArray.GetSize(), doc.m_SprtArray.GetSize(),
    };
    for (int i = 0; i < kCountCount; ++i)
        m_strCount[i].Format(L" %i", counts[i]);
}

BOOL CInfoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int i = 0; i < kCountCount; ++i)
        SetDlgItemText(kInfoControls[i], m_strCount[i]);
    return TRUE;
}
