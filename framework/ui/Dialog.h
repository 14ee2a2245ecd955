// Dialogs built from the program's dialog templates. A dialog class works on
// its controls by id and exchanges its fields with them in DoDataExchange:
//
//     void CInputDlg::DoDataExchange(CDataExchange* pDX)
//     {
//         CDialog::DoDataExchange(pDX);
//         DDX_Text(pDX, 1199, m_value);
//         DDX_Text(pDX, 1205, m_height);
//         DDV_MinMaxDouble(pDX, m_height, 0, 99.99);
//     }
//
// DoModal shows the dialog and returns IDOK or IDCANCEL (-1 when it cannot
// run); Create shows it modeless. OnInitDialog loads the fields into the
// controls; OnOK takes them back and closes only when every value passes.
#pragma once

#include "framework/base/Exception.h"
#include "framework/base/InputRefusals.h"
#include "framework/base/Services.h"
#include "framework/ui/Controls.h"
#include "framework/ui/Menu.h"
#include "framework/ui/Resources.h"
#include "framework/ui/Wnd.h"

class CDataExchange;

// The run of a modal window: its result and whether it ended.
struct ModalRun {
    int result = -1;
    bool ended = false;
    bool inLoop = false;

    void Start(int initialResult)
    {
        result = initialResult;
        ended = false;
    }
    // Runs the backend's modal loop unless the window already ended; the
    // result.
    int Run(CWnd& wnd);
    void End(CWnd& wnd, int code);
};

// The owner of a modal window is disabled while it runs; afterwards it is
// enabled again (when it was enabled before) and the focus goes back where
// it was.
class ModalOwnerScope {
public:
    explicit ModalOwnerScope(CWnd* parent);
    ~ModalOwnerScope();
    ModalOwnerScope(const ModalOwnerScope&) = delete;
    ModalOwnerScope& operator=(const ModalOwnerScope&) = delete;
    CWnd* Owner() const { return m_owner; }

private:
    CWnd* m_owner;
    CWnd* m_oldFocus;
    bool m_disabled = false;
};

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId = 0, CWnd* parent = nullptr);
    ~CDialog() override;

    WindowKind GetWindowKind() const override { return WindowKind::Dialog; }

    // Runs the dialog modally: its owner is disabled while it runs.
    virtual int DoModal();
    // Creates the dialog modeless; it lives until DestroyWindow.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    // Ends the dialog with a result (a modeless dialog is hidden).
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    // The window's close box: the cancel button's command.
    void OnClose() override;
    virtual void OnOK();
    virtual void OnCancel();
    // Loads the fields into the controls (FALSE) or takes and checks them
    // (TRUE); false when a value was refused (the message was shown and the
    // focus is in the refusing control).
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    // ---- controls by id ----
    void SetDlgItemText(UINT id, const wchar_t* text);
    int GetDlgItemText(UINT id, CString& text) const;
    CString GetDlgItemTextValue(UINT id) const;
    void SetDlgItemInt(UINT id, int value, BOOL isSigned = TRUE);
    // The control's text as an integer; translated tells whether it was one.
    int GetDlgItemInt(UINT id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void CheckDlgButton(UINT id, UINT check);
    UINT IsDlgButtonChecked(UINT id) const;
    // Checks one radio button of an id range and clears the others.
    void CheckRadioButton(UINT first, UINT last, UINT check);
    int GetCheckedRadioButton(UINT first, UINT last) const;
    // Moves the focus to a control (an edit gets its text selected).
    void GotoDlgCtrl(CWnd* control);
    // A control of a given class, or null.
    template <class T>
    T* GetDlgItemAs(UINT id) const
    {
        return dynamic_cast<T*>(GetDlgItem(id));
    }
    // The default push button, or null.
    CButton* GetDefaultButton() const;

    UINT GetTemplateId() const { return m_nIDTemplate; }
    const DialogTemplate* GetTemplate() const;
    // Pixels of 4 horizontal and 8 vertical dialog units.
    CSize GetBaseUnits() const { return m_baseUnits; }
    void MapDialogRect(CRect* rect) const;
    bool IsModal() const { return m_bModal; }
    bool IsEnded() const { return m_run.ended; }
    int GetResult() const { return m_run.result; }
    // The help context of the dialog (0: none).
    UINT m_nIDHelp = 0;

protected:
    void DeclareCommands(CommandMap& map) override;
public:
    // The dialog's own handlers; framework commands (help) it does not
    // handle go on to the application.
    bool OnCmdMsg(UINT id, int code, CCmdUI* ui, bool probe) override;
protected:
    // Builds the window and its controls from the template; owner is the
    // dialog's owner (top-level) or parent (a child page).
    BOOL CreateFromTemplate(CWnd* parentOrOwner, bool asChild);
    // OnInitDialog, the first focus and the greying of framework buttons
    // without a handler.
    void RunInitDialog();
    CWnd* FirstTabStop() const;

    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

private:
    std::unique_ptr<CMenu> m_ownMenu;
    CSize m_baseUnits;
    ModalRun m_run;
    bool m_bModal = false;
};

// ---- data exchange ----

// The refusal of a value: the message was shown, the focus is in the field.
class CUserException : public CException {
public:
    CString GetErrorMessage() const override { return CString(); }
};

class CDataExchange {
public:
    CDataExchange(CDialog* dialog, BOOL saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    // The control of an id, remembered as the one a refusal puts the focus
    // in (null when the dialog has no such control).
    CWnd* PrepareCtrl(UINT id);
    CWnd* PrepareEditCtrl(UINT id);
    // Puts the focus in the last prepared control and ends the exchange.
    [[noreturn]] void Fail();

    CDialog* m_pDlgWnd;
    BOOL m_bSaveAndValidate;
    UINT m_idLastControl = 0;
    bool m_bEditLastControl = false;
};

// Text fields: an int is written with "%d", a double with 15 significant
// digits ("%.15g"); reading refuses text that is not a whole number of the
// kind with "整数を入力してください。" or "数字を入力してください。".
void DDX_Text(CDataExchange* pDX, UINT id, int& value);
void DDX_Text(CDataExchange* pDX, UINT id, double& value);
void DDX_Text(CDataExchange* pDX, UINT id, CString& value);
// Check box state 0, 1, 2.
void DDX_Check(CDataExchange* pDX, UINT id, int& value);
// The index of the checked button of the radio group that starts at id; -1
// when none is checked.
void DDX_Radio(CDataExchange* pDX, UINT id, int& value);
// Combo and list box selections; -1 for none.
void DDX_CBIndex(CDataExchange* pDX, UINT id, int& index);
void DDX_CBString(CDataExchange* pDX, UINT id, CString& value);
void DDX_LBIndex(CDataExchange* pDX, UINT id, int& index);
void DDX_LBString(CDataExchange* pDX, UINT id, CString& value);
void DDX_Slider(CDataExchange* pDX, UINT id, int& value);

// Range checks of the value just exchanged, on reading only: "%1 から %2
// までの整数を入力してください。" and "%1 から %2 までの数字を入力してください。"
// (the bounds as int, and with 15 significant digits).
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue);
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minValue, double maxValue);
// Limits what the user can type into the field just exchanged.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars);

// The framework's refusal texts.
namespace ddx_text {
inline constexpr const wchar_t* kIntRange = L"%1 から %2 までの整数を入力してください。";
inline constexpr const wchar_t* kRealRange = L"%1 から %2 までの数字を入力してください。";
inline constexpr const wchar_t* kReal = kNotANumberText;
inline constexpr const wchar_t* kInt = L"整数を入力してください。";
} // namespace ddx_text

// The framework's forms of numbers in dialog fields.
CString FormatDialogDouble(double value);
CString FormatDialogInt(int value);
