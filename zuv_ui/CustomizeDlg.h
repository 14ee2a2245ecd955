// CCustomizeDlg: the user's own toolbars ("カスタマイズ"): up to ten, each a
// name and a row of commands of the main menu, kept in the profile.
#pragma once

#include "framework/ui/Dialog.h"

#include <vector>

struct UserToolbar {
    CString name;
    std::vector<UINT> commands;
};

inline constexpr int kMaxUserToolbars = 10;

// The user toolbars in the profile (section "UserToolbars"); commands that
// are not offered any more are dropped.
std::vector<UserToolbar> LoadUserToolbarSettings();
void SaveUserToolbarSettings(const std::vector<UserToolbar>& bars);

class CCustomizeDlg : public CDialog {
public:
    explicit CCustomizeDlg(CWnd* parent = nullptr);

    std::vector<UserToolbar> m_bars;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void FillToolbars(int select);
    void FillButtons();
    void OnNew();
    void OnDelete();
    void OnAdd();
    void OnRemove();
    int CurrentBar() const;
    void UpdateButtons();
    std::vector<UINT> m_commands;
};
