// The dialogs of single loads both programs share: the nodal load
// ("節点荷重"), the forced displacement ("強制変位"), the member load
// ("部材荷重", with the picture of its type) and the temperature load
// ("温度荷重"). Each program describes its templates as data (control
// numbers, titles, ranges, units and picture) and registers them once with
// RegisterLoadDlgs; the classes read their program's description.
//
// Each dialog holds the values as the user types them; the opener converts
// the stored values into the current unit system and back.
#pragma once

#include "framework/ui/Dialog.h"
#include "framework/ui/Resources.h"
#include "zuv_ui/DialogFields.h"
#include "zuv_ui/DialogPicture.h"

#include <vector>

namespace zuvui {

// The unit text a value row shows after its field.
enum class LoadUnit { None, Fixed, Force, Moment };

// One titled value of a load dialog, left to right: title, field (with its
// accepted range) and unit.
struct LoadValueRow {
    const wchar_t* title = L"";
    UINT id = 0;
    double low = -dlgfields::kValueLimit;
    double high = dlgfields::kValueLimit;
    LoadUnit unit = LoadUnit::None;
    UINT unitId = 0xFFFF;       // the static of the unit text
    const wchar_t* unitText = L""; // the text of a fixed unit
};

// A dialog of a load number and a column of values beside a picture.
struct LoadValuesLayout {
    UINT templateId = 0;
    const wchar_t* caption = L"";
    const wchar_t* group = L""; // the title of the values' group box
    std::vector<LoadValueRow> rows;
    int titleWidth = 20;
    int fieldWidth = 70;
    UINT picture = 0; // the frame the picture covers
    CPictureArea::DrawFn draw;
};

// A field placed in the member load's group of directly given end forces,
// at (x, y) inside the group; a hidden field takes no input.
struct PlacedField {
    const wchar_t* title = L"";
    UINT id = 0;
    int x = 0, y = 0;
    int titleWidth = 24;
    int width = 80;
    bool hidden = false;
};

struct MLoadLayout {
    UINT templateId = 0;
    UINT type = 0;      // the load type list
    UINT direction = 0; // the direction list
    std::vector<const wchar_t*> directions;
    UINT parameters[6] = {}; // P1 .. P6
    std::vector<PlacedField> direct;
    int directHeight = 60; // the height of the group of the direct fields
    UINT picture = 0;
};

struct LoadDlgLayouts {
    UINT loadNumber = 0; // the load number's field
    UINT loadSpin = 0;   // and its up-down control
    LoadValuesLayout nodal, forcedDisp, temperature;
    MLoadLayout member;
};

// Registers the templates of the four dialogs and keeps the layouts for the
// classes; calling it again registers the same.
void RegisterLoadDlgs(const LoadDlgLayouts& layouts);
// The registered layouts.
const LoadDlgLayouts& RegisteredLoadDlgs();

// "荷重番号" with its field, its up-down control and the range text at
// (x, y), for the templates of a program's further load dialogs.
void AddLoadNumberControls(std::vector<ControlTemplate>& controls, int x, int y, const wchar_t* range = L"0 ～");
// OK, Cancel and (with help) Help in a row ending at the right edge cx.
void AddLoadDialogButtons(std::vector<ControlTemplate>& controls, int cx, int y, bool help = true);

} // namespace zuvui

// A dialog with a load number field (0 .. 100) and its up-down control.
class CLoadNumberDlg : public CDialog {
public:
    using CDialog::CDialog;
    int m_nLoadNo = 0;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// A load number and the values of the layout's rows, in their order.
class CLoadValuesDlg : public CLoadNumberDlg {
public:
    static constexpr int kMaxValues = 6;
    CLoadValuesDlg(const zuvui::LoadValuesLayout& layout, CWnd* parent);
    double m_dValue[kMaxValues] = {};
    CString m_strForceUnit, m_strMomentUnit; // the units of force and moment rows

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    CPictureArea m_picture;

private:
    const zuvui::LoadValuesLayout& m_layout;
};

// The nodal load: forces in the force unit, moments in the moment unit.
class CNLoadDlg : public CLoadValuesDlg {
public:
    explicit CNLoadDlg(CWnd* parent = nullptr);
};

// The forced displacement: displacements in cm, rotations in rad.
class CNDispDlg : public CLoadValuesDlg {
public:
    explicit CNDispDlg(CWnd* parent = nullptr);
};

// The temperature load: the section's dimensions in cm, temperatures in ℃.
class CTLoadDlg : public CLoadValuesDlg {
public:
    explicit CTLoadDlg(CWnd* parent = nullptr);
};

class CMLoadDlg : public CLoadNumberDlg {
public:
    static constexpr int kMaxDirect = 15;
    explicit CMLoadDlg(CWnd* parent = nullptr);
    int m_nType = 0;      // 0 .. 9; -1 none
    int m_nDirection = 0; // an item of the layout's directions; -1 none
    double m_dP[6] = {};  // P1..P6 in display units
    // The directly given end forces in the order of the layout's fields,
    // in display units.
    double m_dDirect[kMaxDirect] = {};

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The type whose shape the picture shows.
    int PictureType() const { return m_nPictureType; }
    CPictureArea m_picture;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    // Enables the fields the type uses and shows its picture.
    void ApplyType();
    int m_nPictureType = 0;
};
