/*
 * Keeps the preset radios and the restraint boxes consistent with each other, using the bits each
 * program gives per preset.
 */
#include "zuv_ui/SprtDlg.h"

CSprtDlgBase::CSprtDlgBase(const zuvui::SprtDlgIds& ids, CWnd* parent)
    : CDialog(ids.templateId, parent), m_nPattern(ids.initialPreset), m_ids(ids)
{
}

int CSprtDlgBase::BoxBits() const
{
    int bits = 0;
    // Box k sets bit k. With boxes 0 and 2 ticked, the result is 0b101, which is 5.
    for (int k = 0; k < m_ids.boxCount; ++k)
        if (m_bFix[k] != 0)
            bits |= 1 << k;
    return bits;
}

int CSprtDlgBase::PatternOf(const int* fix) const
{
    int bits = 0;
    for (int k = 0; k < m_ids.boxCount; ++k)
        if (fix[k] != 0)
            bits |= 1 << k;
    // The first preset whose bits are equal wins, so when two presets share bits the lower one is
    // chosen.
    for (int p = 0; p < zuvui::SprtDlgIds::kPresetCount; ++p)
        if (m_ids.presetBits[p] == bits)
            return p;
    return -1;
}

void CSprtDlgBase::BoxesOf(int pattern, int* fix) const
{
    // -1 or any index out of range leaves the boxes as they were.
    if (pattern < 0 || pattern >= zuvui::SprtDlgIds::kPresetCount)
        return;
    for (int k = 0; k < m_ids.boxCount; ++k)
        fix[k] = (m_ids.presetBits[pattern] >> k) & 1;
}

void CSprtDlgBase::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    for (int k = 0; k < m_ids.boxCount; ++k)
        map.On(m_ids.boxes[k], [this] {
            UpdateData(TRUE);
            m_nPattern = PatternOf(m_bFix);
            UpdateData(FALSE);
        });
    for (int p = 0; p < zuvui::SprtDlgIds::kPresetCount; ++p)
        map.On(m_ids.firstPreset + p, [this] {
            UpdateData(TRUE);
            BoxesOf(m_nPattern, m_bFix);
            UpdateData(FALSE);
        });
}

void CSprtDlgBase::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, m_ids.prompt, m_strNodes);
    DDX_Radio(pDX, m_ids.firstPreset, m_nPattern);
    for (int k = 0; k < m_ids.boxCount; ++k)
        DDX_Check(pDX, m_ids.boxes[k], m_bFix[k]);
}
