// CSectDlg: the dialog of one section ("断面設定"): name, shape, member
// kind, material, tension flag, the shape's dimensions in mm and, for the
// direct shape, the section properties; the properties used only for the
// stress file. The fields a shape uses are enabled. "定形断面の読み込み"
// fills the dimensions and properties from a standard steel shape
// (CSectDlg2); a change of shape leaves the standard shape, except between
// the strong and the weak axis of an H shape. The programs number its
// controls differently, show their own properties (each with the catalogue
// fields it is read from) and register the template with these data.
//
// OK refuses dimensions that give no section of the shape (the rule of the
// section properties), so that a section never holds properties of other
// dimensions through its dialog.
//
// The section's dialog edit for either document: OK stores the values
// through one edit level (results discarded), recomputes the properties and
// refreshes the design text; the section table becomes the current table.
// Choosing "新規材料" adds a material through its dialog in the same step.
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv_common/document/RecordEdit.h"
#include "zuv_common/records/SectBase.h"
#include "zuv_ui/MateDlg.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace zuvui {

// One section property of the dialog: its field, label and unit text
// (none: null), and the catalogue field it is read from as the shape stands
// in the catalogue and turned by 90 degrees (-1: it reads 0).
struct SectDlgProperty {
    UINT id = 0;
    const wchar_t* label = nullptr;
    const wchar_t* unit = nullptr;
    int slot = -1;
    int turnedSlot = -1;
};

struct SectDlgIds {
    static constexpr int kMaxProperties = 12;

    SectDlgIds() = default;
    // The numbers from the program's tables; the properties of its section
    // in their order, the first directCount typed ("直接入力"), the others
    // for the stress file; the dimensions the direct shape (7) keeps enabled.
    template <size_t N>
    SectDlgIds(UINT templateId, UINT name, UINT shape, UINT kind, UINT material, UINT tension, const UINT (&dims)[5],
               UINT designation, UINT picture, UINT catalogue, const SectDlgProperty (&properties)[N], int directCount,
               int directDimensions)
        : SectDlgIds(templateId, name, shape, kind, material, tension, dims, designation, picture, catalogue,
                     properties, static_cast<int>(N), directCount, directDimensions)
    {
        static_assert(N <= kMaxProperties);
    }
    SectDlgIds(UINT templateId, UINT name, UINT shape, UINT kind, UINT material, UINT tension, const UINT (&dims)[5],
               UINT designation, UINT picture, UINT catalogue, const SectDlgProperty* properties, int count,
               int directCount, int directDimensions);

    UINT templateId = 0;
    UINT name = 0, shape = 0, kind = 0, material = 0, tension = 0;
    UINT dims[5] = {}; // P1..P5
    UINT designation = 0, picture = 0, catalogue = 0;
    int propertyCount = 0;
    int directCount = 0;
    SectDlgProperty properties[kMaxProperties] = {};
    int directDimensions = 0;
};

// Registers the template with the data and keeps them for the dialog.
void RegisterSectDlg(const SectDlgIds& ids);
const SectDlgIds& RegisteredSectDlgIds();

} // namespace zuvui

// Draws the picture of a section shape (0..7) into the frame: the outline
// filled grey for a typed section, blue for one taken from the catalogue.
void DrawSectionShape(CDC& dc, const CRect& frame, int shape, bool catalogue);

class CSectDlg;

// The picture of the dialog's shape, over its picture frame.
class CSectShapePicture : public CWnd {
public:
    explicit CSectShapePicture(const CSectDlg& owner) : m_owner(owner) {}
    void OnPaint(CDC* dc) override;

private:
    const CSectDlg& m_owner;
};

class CSectDlg : public CDialog {
public:
    static constexpr int kMaxProperties = zuvui::SectDlgIds::kMaxProperties;

    explicit CSectDlg(CWnd* parent = nullptr);

    CString m_strName;
    int m_nShape = 0;
    int m_nKind = 0;     // member kind
    int m_nMaterial = 0; // index into m_materials
    int m_nTension = 0;
    double m_dDim[5] = {};               // P1..P5, mm
    double m_dProp[kMaxProperties] = {}; // the program's properties in its order
    CString m_strDesignation;            // the standard shape's, empty for a typed section
    int m_nCatalogue = -1;
    int m_bTurned = 0;
    std::vector<CString> m_materials; // "%i:%s" per material, then "新規材料"

    // The properties the section gets from the dialog's shape and
    // dimensions, as it stores them after OK (a direct shape keeps what it
    // holds): the opener's, shown after a standard shape was read, so that
    // the dialog shows what the section will hold and not the catalogue's
    // own numbers (its "η" field is another quantity).
    std::function<void(CSectDlg&)> m_computeProperties;

    // The values of a section of the document (its properties in the
    // program's order).
    template <class Doc, class Sect>
    void FromSect(Doc& doc, const Sect& sect)
    {
        FromSectFields(sect);
        // A material the document does not have shows no item, and stays.
        m_nMaterial = zuvui::MaterialItemOf(doc, sect.m_nMaterial);
        m_materials = zuvui::MaterialChoiceItems(doc);
        TakeProperties(sect);
    }
    template <class Sect>
    void TakeProperties(const Sect& sect)
    {
        constexpr int n = std::min<int>(std::extent_v<decltype(Sect::m_dProp)>, kMaxProperties);
        for (int i = 0; i < n; ++i)
            m_dProp[i] = sect.m_dProp[i];
    }
    // The values into the section (dimensions as absolute hundredths of a
    // millimetre; a box with a corner radius takes P3 as P4 too, as the
    // grid keeps it); the properties are not recomputed here.
    template <class Sect>
    void ToSect(Sect& sect) const
    {
        ToSectFields(sect);
        constexpr int n = std::min<int>(std::extent_v<decltype(Sect::m_dProp)>, kMaxProperties);
        for (int i = 0; i < n; ++i)
            sect.m_dProp[i] = m_dProp[i];
    }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    const CSectShapePicture& Picture() const { return m_picture; }

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    CSectShapePicture m_picture{*this};

    void FromSectFields(const CSectBase& sect);
    void ToSectFields(CSectBase& sect) const;
    // On OK: dimensions that give no section of the shape, as the section
    // would store them, are refused with a message that names the dimension
    // and the condition; the focus goes to its field and the dialog stays.
    void DDV_SectionDimensions(CDataExchange* pDX) const;
    void OnShapeChange();
    void OnCatalogue();
    void EnableFields();
};

namespace zuvui {

// Runs the dialog on a section that is not in the document; on OK the
// values are in it with its properties recomputed, and a new material, when
// one was asked for, is added through the edit (cancelled, the material
// stays). The edit is asked for only after OK. False when cancelled.
template <class Doc, class Sect>
bool EditSectValues(Doc& doc, Sect& sect,
                    const std::function<BasicDocumentEdit<std::type_identity_t<Doc>>&()>& editAfterOK, CWnd* parent)
{
    CSectDlg dlg(parent);
    dlg.FromSect(doc, sect);
    dlg.m_computeProperties = [&doc, &sect](CSectDlg& d) {
        Sect probe(sect);
        d.ToSect(probe);
        probe.UpdateProperties(doc);
        d.TakeProperties(probe);
    };
    const int shapeBefore = sect.m_byShapeCode;
    if (dlg.DoModal() != IDOK)
        return false;
    BasicDocumentEdit<Doc>& edit = editAfterOK();
    dlg.m_nMaterial = ChosenMaterialItem(doc, edit, dlg.m_nMaterial, sect.m_nMaterial, parent);
    dlg.ToSect(sect);
    sect.UpdateProperties(doc);
    if (sect.m_byShapeCode != shapeBefore)
        sect.m_strDesignText.Empty();
    return true;
}

// Edits the section at the index in its dialog: one edit level (results
// discarded) that shows the table gridKind. TRUE when the user pressed OK.
template <class Sect, class Doc>
BOOL EditSectRecord(Doc& doc, int index, int gridKind, CWnd* parent)
{
    const Sect* sect = index >= 0 ? doc.template PeekRecord<Sect>(index) : nullptr;
    if (!sect)
        return FALSE;
    Sect changed(*sect);
    std::optional<BasicDocumentEdit<Doc>> edit;
    const auto open = [&]() -> BasicDocumentEdit<Doc>& {
        edit.emplace(doc, EditResults::Discarded);
        return *edit;
    };
    if (!EditSectValues(doc, changed, open, parent))
        return FALSE;
    Sect* target = edit->template Modify<Sect>(index);
    *target = changed;
    target->RefreshDesignText(doc);
    return CommitRecordEdit(doc, *edit, gridKind, 0);
}

// A new section with its defaults filled in its dialog and added through
// the edit (with a new material when one was asked for); its index, or -1
// when the user cancelled (nothing added).
template <class Sect, class Doc>
int AddSectThroughDialog(Doc& doc, BasicDocumentEdit<Doc>& edit, CWnd* parent)
{
    Sect sect;
    if (!EditSectValues(
            doc, sect, [&]() -> BasicDocumentEdit<Doc>& { return edit; }, parent))
        return -1;
    if (!edit.template Add<Sect>(sect))
        return -1;
    return doc.template GetRecordCount<Sect>() - 1;
}

} // namespace zuvui
