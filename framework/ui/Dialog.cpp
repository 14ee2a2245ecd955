/*
 * Builds dialogs from templates, runs them modal or modeless, and moves values between a dialog's
 * fields and its controls. DoModal and Create both go through CreateFromTemplate and then
 * RunInitDialog, which calls OnInitDialog and, through it, UpdateData(FALSE). A ModalRun records
 * the result and whether EndDialog was already called, so a dialog ended during initialisation
 * never enters the backend's modal loop. UpdateData wraps DoDataExchange: each DDX_ call prepares
 * a control in a CDataExchange, and each DDV_ check that follows it works on that last prepared
 * control. A refusal shows a message, moves the focus and throws CUserException, which UpdateData
 * turns into FALSE.
 */
#include "framework/ui/Dialog.h"

#include "framework/base/Services.h"
#include "framework/ui/Menu.h"
#include "framework/ui/WinApp.h"

#include <cstdio>

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog()
{
    // A dialog object deleted while its window is still open tears the window down first.
    if (IsCreated())
        DestroyWindow();
}

const DialogTemplate* CDialog::GetTemplate() const { return FindDialogTemplate(m_nIDTemplate); }

BOOL CDialog::CreateFromTemplate(CWnd* parentOrOwner, bool asChild)
{
    const DialogTemplate* t = GetTemplate();
    if (!t)
        return FALSE;
    // The base units come from the template's font and scale every template coordinate: the client
    // size here, each control below, and MapDialogRect later.
    m_baseUnits = GetUiBackend().DialogBaseUnits(t->fontFace, t->fontPoints);
    CRect client = DialogUnitsToPixels(CRect(0, 0, t->size.cx, t->size.cy), m_baseUnits);
    // asChild adds WS_CHILD so the same template can be embedded as a page inside another window;
    // a top-level dialog keeps the template's style unchanged.
    DWORD style = t->style | (asChild ? static_cast<DWORD>(WS_CHILD) : 0u);
    if (!CreateCommon(t->caption, style, client, parentOrOwner, m_nIDTemplate))
        return FALSE;
    // A menuId of zero means no menu. A menu that fails to load is dropped without failing the
    // dialog; a loaded one is kept in m_ownMenu so it lives as long as the dialog.
    if (t->menuId) {
        auto menu = std::make_unique<CMenu>();
        if (menu->LoadMenu(t->menuId)) {
            SetMenu(menu.get());
            m_ownMenu = std::move(menu);
        }
    }
    // previous is the last control that was actually made, in template order. A control whose
    // creation fails is skipped without updating it, so an auto-buddy spin button pairs with the
    // nearest earlier control that exists.
    CWnd* previous = nullptr;
    for (const ControlTemplate& ct : t->controls) {
        std::unique_ptr<CWnd> control = CreateControlFromTemplate(ct, this, m_baseUnits);
        if (!control)
            continue;
        CWnd* made = control.get();
        // A spin button that is the first control gets a null buddy.
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(made); spin && (ct.style & UDS_AUTOBUDDY))
            spin->SetBuddy(previous);
        // made is taken before the move because control is empty afterwards; AdoptChild takes
        // ownership.
        AdoptChild(this, std::move(control));
        previous = made;
    }
    // Only top-level dialogs are centred; a child page is placed by its parent.
    if (!asChild)
        CenterWindow();
    return TRUE;
}

CWnd* CDialog::FirstTabStop() const
{
    // Children are scanned in order, and the first one that is enabled, shown and of an input kind
    // wins. Static and other kinds are skipped, and the tab-stop style itself is not checked.
    for (CWnd* child : GetChildren()) {
        auto* control = dynamic_cast<CControlWnd*>(child);
        if (!control || !control->IsWindowEnabled() || !control->IsShownFlag())
            continue;
        switch (control->GetControlKind()) {
        case ControlKind::Edit:
        case ControlKind::PushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::ComboBox:
        case ControlKind::ListBox:
        case ControlKind::Slider:
        case ControlKind::Tree:
            return control;
        default:
            break;
        }
    }
    return nullptr;
}

void CDialog::RunInitDialog()
{
    // OnInitDialog may end or even destroy the dialog, which is why each step below checks again.
    BOOL defaultFocus = OnInitDialog();
    if (!IsCreated())
        return;
    // Framework commands (help) that nobody handles stay grey.
    for (CWnd* child : GetChildren()) {
        auto* button = dynamic_cast<CButton*>(child);
        UINT id = child->GetDlgCtrlID();
        // The range is half-open: framework ids up to but excluding the first system command.
        // OnCmdMsg is called with probe true, so it only asks whether a handler exists and does
        // not run it.
        if (button && button->GetControlKind() == ControlKind::PushButton && id >= ID_FIRST_FRAMEWORK_COMMAND &&
            id < ID_FIRST_SYSTEM_COMMAND && !OnCmdMsg(id, CN_COMMAND, nullptr, true))
            button->EnableWindow(FALSE);
    }
    // A FALSE from OnInitDialog means the derived dialog placed the focus itself. An ended dialog
    // gets no focus change.
    if (defaultFocus && !m_run.ended)
        if (CWnd* first = FirstTabStop())
            GotoDlgCtrl(first);
}

int ModalRun::Run(CWnd& wnd)
{
    // When End was called before Run, for example from OnInitDialog, the loop is skipped and the
    // result End stored is returned.
    if (!ended) {
        inLoop = true;
        int loop = GetUiBackend().RunModalLoop(wnd);
        inLoop = false;
        // If End ran during the loop, its code is kept; the loop's own return value is used only
        // when the loop stopped some other way.
        if (!ended)
            result = loop;
    }
    return result;
}

void ModalRun::End(CWnd& wnd, int code)
{
    result = code;
    ended = true;
    // Before the loop starts, setting ended is enough, because Run checks it.
    if (inLoop)
        GetUiBackend().EndModalLoop(wnd, code);
}

// The owner is the parent's top-level window, or the main window when no parent is given. The
// focus is captured before the owner is disabled.
ModalOwnerScope::ModalOwnerScope(CWnd* parent)
    : m_owner(parent ? parent->GetTopLevelParent() : AfxGetMainWnd()), m_oldFocus(CWnd::GetFocus())
{
    // m_disabled records whether this scope did the disabling, so an owner that was already
    // disabled stays disabled afterwards.
    if (m_owner && m_owner->IsCreated() && m_owner->IsWindowEnabled()) {
        m_owner->EnableWindow(FALSE);
        m_disabled = true;
    }
}

ModalOwnerScope::~ModalOwnerScope()
{
    // Either window may have been destroyed while the dialog ran, so both are checked with IsLive
    // before use.
    if (m_disabled && CWnd::IsLive(m_owner))
        m_owner->EnableWindow(TRUE);
    if (m_oldFocus && CWnd::IsLive(m_oldFocus) && m_oldFocus->IsCreated())
        m_oldFocus->SetFocus();
}

// Returns -1 when there is no template or the window cannot be built.
int CDialog::DoModal()
{
    if (!GetTemplate())
        return -1;
    // The scope is destroyed at the end of this function, after DestroyWindow, so the owner is
    // re-enabled and the focus restored only once the dialog is gone.
    ModalOwnerScope ownerScope(m_pParentWnd);
    m_bModal = true;
    // Start resets ended, so a dialog object can be run again after an earlier EndDialog.
    m_run.Start(-1);
    int result = -1;
    if (CreateFromTemplate(ownerScope.Owner(), false)) {
        RunInitDialog();
        if (IsCreated() && !m_run.ended)
            ShowWindow(SW_SHOW);
        // If initialisation destroyed the window, the result recorded by EndDialog (or the initial
        // -1) is returned without running the loop.
        result = IsCreated() ? m_run.Run(*this) : m_run.result;
        DestroyWindow();
    }
    m_bModal = false;
    return result;
}

// Returns FALSE when the window already exists.
BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    if (IsCreated())
        return FALSE;
    m_nIDTemplate = templateId;
    m_pParentWnd = parent;
    m_bModal = false;
    // A modeless dialog's result is 0 until EndDialog sets one.
    m_run.Start(0);
    // The owner is chosen the same way ModalOwnerScope chooses it, but nothing is disabled.
    CWnd* owner = parent ? parent->GetTopLevelParent() : AfxGetMainWnd();
    if (!CreateFromTemplate(owner, false))
        return FALSE;
    RunInitDialog();
    if (IsCreated() && !m_run.ended)
        ShowWindow(SW_SHOW);
    // A dialog ended during OnInitDialog still returns TRUE here, created but hidden.
    return IsCreated() ? TRUE : FALSE;
}

// A modal dialog's window is destroyed later by DoModal; a modeless one is only hidden and lives
// until DestroyWindow.
void CDialog::EndDialog(int result)
{
    m_run.End(*this, result);
    if (!m_bModal && IsCreated())
        ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // A refused value keeps the dialog open, with the focus already in the refusing field.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// Routing through the command dispatch lets whatever handles IDCANCEL run, including an overridden
// OnCancel.
void CDialog::OnClose() { OnCommand(IDCANCEL, BN_CLICKED, nullptr); }

// Only CUserException is caught; any other exception propagates. Fields exchanged before the
// refusing one have already been written.
BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    if (!IsCreated())
        return FALSE;
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::DeclareCommands(CommandMap& map)
{
    CWnd::DeclareCommands(map);
    // The lambdas call the virtual OnOK and OnCancel, so derived overrides are the ones that run.
    map.On(IDOK, [this] { OnOK(); });
    map.On(IDCANCEL, [this] { OnCancel(); });
}

bool CDialog::OnCmdMsg(UINT id, int code, CCmdUI* ui, bool probe)
{
    // The dialog's own handlers come first; only unhandled framework-range commands and their UI
    // updates go on to the application.
    if (CWnd::OnCmdMsg(id, code, ui, probe))
        return true;
    if ((code == CN_COMMAND || code == CN_UPDATE_COMMAND_UI) && id >= ID_FIRST_FRAMEWORK_COMMAND &&
        id < ID_FIRST_SYSTEM_COMMAND)
        if (CWinApp* app = AfxGetApp())
            return app->OnCmdMsg(id, code, ui, probe);
    return false;
}

// ---- controls by id ----

void CDialog::SetDlgItemText(UINT id, const wchar_t* text)
{
    if (CWnd* c = GetDlgItem(id))
        c->SetWindowText(text);
}

int CDialog::GetDlgItemText(UINT id, CString& text) const
{
    text = GetDlgItemTextValue(id);
    return text.GetLength();
}

CString CDialog::GetDlgItemTextValue(UINT id) const
{
    CWnd* c = GetDlgItem(id);
    return c ? c->GetWindowTextValue() : CString();
}

void CDialog::SetDlgItemInt(UINT id, int value, BOOL isSigned)
{
    // In unsigned mode a negative value is shown as its unsigned bit pattern; with a 32-bit
    // unsigned, -1 shows as 4294967295.
    SetDlgItemText(id, isSigned ? CString::Formatted(L"%d", value) : CString::Formatted(L"%u", static_cast<unsigned>(value)));
}

int CDialog::GetDlgItemInt(UINT id, BOOL* translated, BOOL isSigned) const
{
    int value = 0;
    // In unsigned mode a parsed negative number is not translated: "-5" gives *translated FALSE
    // and a return of 0.
    bool ok = ParseWholeInt(GetDlgItemTextValue(id), value) && (isSigned || value >= 0);
    if (translated)
        *translated = ok ? TRUE : FALSE;
    return ok ? value : 0;
}

void CDialog::CheckDlgButton(UINT id, UINT check)
{
    if (auto* b = GetDlgItemAs<CButton>(id))
        b->SetCheck(static_cast<int>(check));
}

UINT CDialog::IsDlgButtonChecked(UINT id) const
{
    auto* b = GetDlgItemAs<CButton>(id);
    return b ? static_cast<UINT>(b->GetCheck()) : 0;
}

void CDialog::CheckRadioButton(UINT first, UINT last, UINT check)
{
    // Every button in the inclusive range is set, not only radio buttons. A check id outside the
    // range clears them all.
    for (CWnd* child : GetChildren()) {
        auto* b = dynamic_cast<CButton*>(child);
        UINT id = child->GetDlgCtrlID();
        if (b && id >= first && id <= last)
            b->SetCheck(id == check ? BST_CHECKED : BST_UNCHECKED);
    }
}

int CDialog::GetCheckedRadioButton(UINT first, UINT last) const
{
    // Returns the first checked button in child order, or 0 when none in the range is checked.
    for (CWnd* child : GetChildren()) {
        auto* b = dynamic_cast<CButton*>(child);
        UINT id = child->GetDlgCtrlID();
        if (b && id >= first && id <= last && b->GetCheck() == BST_CHECKED)
            return static_cast<int>(id);
    }
    return 0;
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (!control)
        return;
    control->SetFocus();
    // SetSel(0, -1) selects the whole text.
    if (auto* edit = dynamic_cast<CEdit*>(control))
        edit->SetSel(0, -1);
}

CButton* CDialog::GetDefaultButton() const
{
    // The first default push button in child order.
    for (CWnd* child : GetChildren())
        if (auto* b = dynamic_cast<CButton*>(child); b && b->GetControlKind() == ControlKind::PushButton && b->IsDefault())
            return b;
    return nullptr;
}

void CDialog::MapDialogRect(CRect* rect) const
{
    // A null rect is ignored. The base units are those of the last CreateFromTemplate call.
    if (rect)
        *rect = DialogUnitsToPixels(*rect, m_baseUnits);
}

// ---- data exchange ----

CWnd* CDataExchange::PrepareCtrl(UINT id)
{
    // A missing control is reported on stderr and m_idLastControl is left unchanged, so a later
    // Fail focuses the previously prepared control.
    CWnd* c = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
    if (!c) {
        std::fprintf(stderr, "dialog %u has no control %u\n", m_pDlgWnd ? m_pDlgWnd->GetTemplateId() : 0u, id);
        return nullptr;
    }
    m_idLastControl = id;
    // The edit flag is reset so that Fail uses a plain SetFocus unless PrepareEditCtrl marks the
    // control as an edit.
    m_bEditLastControl = false;
    return c;
}

CWnd* CDataExchange::PrepareEditCtrl(UINT id)
{
    CWnd* c = PrepareCtrl(id);
    if (c)
        m_bEditLastControl = true;
    return c;
}

void CDataExchange::Fail()
{
    // The focus moves only while saving, but the exception is thrown in both directions.
    if (m_bSaveAndValidate && m_pDlgWnd) {
        if (CWnd* c = m_pDlgWnd->GetDlgItem(m_idLastControl)) {
            if (m_bEditLastControl)
                m_pDlgWnd->GotoDlgCtrl(c);
            else
                c->SetFocus();
        }
    }
    throw CUserException();
}

// With 15 significant digits, 0.1 prints as "0.1" rather than showing the binary rounding error.
CString FormatDialogDouble(double value) { return CString::Formatted(L"%.15g", value); }
CString FormatDialogInt(int value) { return CString::Formatted(L"%d", value); }

namespace {

[[noreturn]] void Refuse(CDataExchange* pDX, const CString& text)
{
    // The message box is shown before Fail moves the focus and throws.
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}

CString RangeText(const wchar_t* form, const CString& low, const CString& high)
{
    // The low bound replaces %1 and the high bound %2; DDV_MinMaxDouble with 0 and 99.99 inserts
    // "0" and "99.99".
    CString text = form;
    text.Replace(L"%1", low);
    text.Replace(L"%2", high);
    return text;
}

} // namespace

void DDX_Text(CDataExchange* pDX, UINT id, int& value)
{
    CWnd* c = pDX->PrepareEditCtrl(id);
    if (!c)
        return;
    if (pDX->m_bSaveAndValidate) {
        int v = 0;
        // On text that does not parse, Refuse throws before the assignment, so the field keeps its
        // old value.
        if (!ParseWholeInt(c->GetWindowTextValue(), v))
            Refuse(pDX, ddx_text::kInt);
        value = v;
    } else {
        c->SetWindowText(FormatDialogInt(value));
    }
}

void DDX_Text(CDataExchange* pDX, UINT id, double& value)
{
    CWnd* c = pDX->PrepareEditCtrl(id);
    if (!c)
        return;
    if (pDX->m_bSaveAndValidate) {
        double v = 0;
        // As with int, a refusal leaves the double field unchanged.
        if (!ParseWholeDouble(c->GetWindowTextValue(), v))
            Refuse(pDX, ddx_text::kReal);
        value = v;
    } else {
        c->SetWindowText(FormatDialogDouble(value));
    }
}

void DDX_Text(CDataExchange* pDX, UINT id, CString& value)
{
    CWnd* c = pDX->PrepareEditCtrl(id);
    if (!c)
        return;
    if (pDX->m_bSaveAndValidate)
        value = c->GetWindowTextValue();
    else
        c->SetWindowText(value);
}

void DDX_Check(CDataExchange* pDX, UINT id, int& value)
{
    auto* b = dynamic_cast<CButton*>(pDX->PrepareCtrl(id));
    if (!b)
        return;
    if (pDX->m_bSaveAndValidate)
        value = b->GetCheck();
    else
        b->SetCheck(value);
}

void DDX_Radio(CDataExchange* pDX, UINT id, int& value)
{
    auto* first = dynamic_cast<CButton*>(pDX->PrepareCtrl(id));
    if (!first)
        return;
    // The value is an index into the group that starts at id, not a control id.
    std::vector<CButton*> group = first->RadioGroup();
    if (pDX->m_bSaveAndValidate) {
        value = -1;
        for (size_t i = 0; i < group.size(); ++i)
            if (group[i]->GetCheck() == BST_CHECKED) {
                value = static_cast<int>(i);
                break;
            }
    } else {
        // An index outside the group, such as -1, clears every button in it.
        for (size_t i = 0; i < group.size(); ++i)
            group[i]->SetCheck(static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED);
    }
}

void DDX_CBIndex(CDataExchange* pDX, UINT id, int& index)
{
    auto* combo = dynamic_cast<CComboBox*>(pDX->PrepareCtrl(id));
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate)
        index = combo->GetCurSel();
    else
        combo->SetCurSel(index);
}

void DDX_CBString(CDataExchange* pDX, UINT id, CString& value)
{
    auto* combo = dynamic_cast<CComboBox*>(pDX->PrepareCtrl(id));
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = combo->GetWindowTextValue();
        return;
    }
    // An item that begins with the text is chosen; a drop-down with an edit
    // field shows the text as it is when none does.
    if (combo->SelectString(-1, value) == CB_ERR && combo->HasEdit())
        combo->SetWindowText(value);
}

void DDX_LBIndex(CDataExchange* pDX, UINT id, int& index)
{
    auto* list = dynamic_cast<CListBox*>(pDX->PrepareCtrl(id));
    if (!list)
        return;
    if (pDX->m_bSaveAndValidate)
        index = list->GetCurSel();
    else
        list->SetCurSel(index);
}

void DDX_LBString(CDataExchange* pDX, UINT id, CString& value)
{
    auto* list = dynamic_cast<CListBox*>(pDX->PrepareCtrl(id));
    if (!list)
        return;
    if (pDX->m_bSaveAndValidate) {
        int i = list->GetCurSel();
        // With no selection the string becomes empty.
        value = i >= 0 ? list->GetTextValue(i) : CString();
    } else {
        list->SelectString(-1, value);
    }
}

void DDX_Slider(CDataExchange* pDX, UINT id, int& value)
{
    auto* slider = dynamic_cast<CSliderCtrl*>(pDX->PrepareCtrl(id));
    if (!slider)
        return;
    if (pDX->m_bSaveAndValidate)
        value = slider->GetPos();
    else
        slider->SetPos(value);
}

// The bounds are inclusive. The check has to follow the DDX call for its control, because a
// refusal focuses the last prepared control.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue)
{
    if (!pDX->m_bSaveAndValidate)
        return;
    if (value < minValue || value > maxValue)
        Refuse(pDX, RangeText(ddx_text::kIntRange, FormatDialogInt(minValue), FormatDialogInt(maxValue)));
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minValue, double maxValue)
{
    if (!pDX->m_bSaveAndValidate)
        return;
    // The comparison is written as a negated conjunction so that a NaN value, for which both
    // comparisons are false, is refused.
    if (!(value >= minValue && value <= maxValue))
        Refuse(pDX, RangeText(ddx_text::kRealRange, FormatDialogDouble(minValue), FormatDialogDouble(maxValue)));
}

void DDV_MaxChars(CDataExchange* pDX, const CString&, int maxChars)
{
    // Unlike the range checks, this acts only while loading, limiting the last prepared edit or
    // combo box.
    if (pDX->m_bSaveAndValidate || !pDX->m_pDlgWnd)
        return;
    CWnd* c = pDX->m_pDlgWnd->GetDlgItem(pDX->m_idLastControl);
    if (auto* edit = dynamic_cast<CEdit*>(c))
        edit->LimitText(maxChars);
    else if (auto* combo = dynamic_cast<CComboBox*>(c))
        combo->LimitText(maxChars);
}
