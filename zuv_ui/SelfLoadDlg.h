// CSelfLoadDlg: the increase factors of the member self weights ("自重の割増
// 率") for columns, beams, braces and other members, each 0 to 1e20; the
// wall's factor is shown, not typed. The programs number its fields
// differently and register the template with their numbers.
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv_common/document/EditInputs.h"

namespace zuvui {

struct SelfLoadDlgIds {
    UINT templateId = 0;
    UINT factors[5] = {}; // column, beam, brace, other, wall
};

// Registers the template with the numbers and keeps them for the dialog.
void RegisterSelfLoadDlg(const SelfLoadDlgIds& ids);

} // namespace zuvui

class CSelfLoadDlg : public CDialog {
public:
    using Values = SelfWeightFactors;
    explicit CSelfLoadDlg(CWnd* parent = nullptr);
    Values m_v;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// The factors asked on the ones given (the remembered ones): false on
// Cancel, the factors untouched.
bool AskSelfWeightFactors(SelfWeightFactors& factors, CWnd* parent = nullptr);
