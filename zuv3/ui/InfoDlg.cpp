/*
 * Hands the frame information dialog the document's record counts in the order it shows them:
 * sixteen input tables, then displacements, end forces and reactions.
 */
#include "zuv3/ui/InfoDlg.h"

#include "zuv3/document/ZUV3Doc.h"

void CInfoDlg::Fill(const CZUV3Doc& doc)
{
    const CZUV& z = doc.m_ZUV;
    SetCounts({
        z.m_nNode,  z.m_nMemb,  z.m_nMate,  z.m_nSect,  z.m_nSprg,  z.m_nWall,
        z.m_nGroup, z.m_nHinji, z.m_nNLoad, z.m_nMLoad, z.m_nTLoad, z.m_nNDisp,
        z.m_nSLoad, z.m_nSlab,  z.m_nGLoad, z.m_nComb,  static_cast<int>(doc.m_DispArray.GetSize()),
        static_cast<int>(doc.m_StrsArray.GetSize()), static_cast<int>(doc.m_SprtArray.GetSize()),
    });
}
