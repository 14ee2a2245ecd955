// The plane document's program options, pens, fonts and grid column widths
// in the application profile: read at construction, partly again for every
// new document, and written back at destruction; the options and page setup
// commands over them.
#include "zuv2/document/ZUV2Doc.h"

#include "framework/base/Services.h"
#include "zuv2/resources/strings/OptionsIds.h"
#include "zuv_common/document/ProfileSettings.h"

#include <algorithm>
#include <iterator>

namespace zuv2 {

// When ReadSharedOptions returns true, the node size is written back to the profile at once,
// before the pens, fonts and grid widths are read.
void CZUV2Doc::ReadOptions()
{
    if (ReadSharedOptions(*this, m_strDxfCad, L"ZUV2"))
        WriteIntOption(strid::kNodeSize, m_nNodeSize);

    ReadProfilePensAndFonts(m_Pen, kPenCount, m_Font, m_FontColor, kFontCount);
    // One width per grid column, with a column count for each grid kind below kGridNone.
    ReadProfileGridColWidths(m_GridColWidths, kGridColumnWidths, m_GridColCounts, kGridNone);
}

// Only the grid divisions and units are read again for each new document, so changes saved with
// "set as default" reach documents created later.
void CZUV2Doc::ReadNewDocumentOptions()
{
    m_GridPitch[0] = ReadIntOption(strid::kGridDivX);
    m_GridPitch[1] = ReadIntOption(strid::kGridDivZ);
    // The three unit options have consecutive string ids starting at kUnitForce.
    for (int i = 0; i < 3; ++i)
        m_Unit[i] = ReadIntOption(strid::kUnitForce + static_cast<unsigned>(i));
}

void CZUV2Doc::ReloadPensAndFonts()
{
    // An absent or malformed entry leaves the pen or font as it is.
    for (int i = 0; i < kPenCount; ++i)
        LoadPenSetting(m_Pen[i], i);
    // Each font is loaded together with its colour, by the same index.
    for (int i = 0; i < kFontCount; ++i)
        LoadFontSetting(m_Font[i], m_FontColor[i], i);
}

// Boolean flags are stored as integers, the same way the counts are.
void CZUV2Doc::WriteOptions()
{
    WriteStringOption(strid::kReportEditor, m_strReportEditor);
    WriteStringOption(strid::kSectionEditor, m_strSectionEditor);
    WriteStringOption(strid::kCadProgram, m_strDxfCad);
    WriteStringOption(strid::kCurrentFolder, m_strCurrentFolder);
    WriteStringOption(strid::kBackupFolder, m_strBackupFolder);
    WriteIntOption(strid::kSetTitle, m_bSetTitle);
    WriteIntOption(strid::kUndoCount, m_nUndoCount);
    WriteIntOption(strid::kReadCadApp, m_nReadCadApp);
    WriteIntOption(strid::kBackup, m_bBackup);
    WriteIntOption(strid::kRepOut, m_nRepOut);
    WriteIntOption(strid::kSecOut, m_nSecOut);
    // The five colour options have consecutive ids starting at kGlColor0, and each colour is
    // stored as an int.
    for (int i = 0; i < 5; ++i)
        WriteIntOption(strid::kGlColor0 + static_cast<unsigned>(i), static_cast<int>(m_GlColor[i]));
    WriteIntOption(strid::kGridColWidthScale, m_nGridColWidthScale);
    WriteIntOption(strid::kHtmlLineHeight, m_nHtmlLineHeight);
    WriteIntOption(strid::kHtmlFontSize, m_nHtmlFontSize);
    SaveProfileGridColWidths(m_GridColWidths, kGridColumnWidths, m_GridColCounts, kGridNone);
}

// ---- the options and the page setup ----

const PageSetupForm CZUV2Doc::kPageSetupForm{{0x2, 0x4, 0x8, 0x10, 0x20, 0x40}, false};

// ReadOptionValues supplies the shared values, and the pens and grid divisions are then taken from
// this document's own arrays.
OptionValues CZUV2Doc::GetOptionValues() const
{
    OptionValues v;
    ReadOptionValues(*this, v);
    v.pens.assign(std::begin(m_Pen), std::end(m_Pen));
    v.gridDiv.assign(std::begin(m_GridPitch), std::end(m_GridPitch));
    return v;
}

bool CZUV2Doc::OnOptions(const OptionsQuestion& ask, const ApplyFontsCallback& applyFonts)
{
    OptionValues v = GetOptionValues();
    // If there is no question callback, or the user cancels, the method returns false with nothing
    // changed and no edit opened.
    if (!ask || !ask(v))
        return false;

    // The edit is opened only after confirmation, and StoreOptionValues stores the shared values
    // through it.
    BasicSettingsEdit<CZUV2Doc> edit(*this);
    StoreOptionValues(*this, edit, v, applyFonts);
    // Both loops stop at the shorter of the two lengths, so entries the question did not return
    // keep their old values.
    for (size_t i = 0; i < v.pens.size() && i < std::size(m_Pen); ++i)
        m_Pen[i] = v.pens[i];
    for (size_t i = 0; i < v.gridDiv.size() && i < std::size(m_GridPitch); ++i)
        m_GridPitch[i] = v.gridDiv[i];

    // The unit system is rebuilt only after the new values are stored.
    SetUnitSystem();
    // The pens and fonts go to the profile, and so do the grid divisions and node size that the
    // new-document read uses.
    if (v.setDefault) {
        SavePenStyles();
        SaveDefaultOptions();
    }
    // All views are refreshed before the edit is committed.
    edit.Refresh(kRefreshAllViews);
    edit.Commit();
    return true;
}

PageSetupValues CZUV2Doc::GetPageSetup() const
{
    PageSetupValues v;
    v.margin = m_rcMargin;
    v.options = m_nPrintFlags;
    v.displayedOnly = m_bSingleViewPrint;
    v.division = {m_PrintDiv[0], m_PrintDiv[1]};
    std::copy(std::begin(m_PrintModes), std::end(m_PrintModes), v.items.begin());
    return v;
}

// Field by field, this is the reverse of GetPageSetup.
void CZUV2Doc::SetPageSetup(const PageSetupValues& v)
{
    m_rcMargin = v.margin;
    m_nPrintFlags = v.options;
    m_bSingleViewPrint = v.displayedOnly;
    m_PrintDiv[0] = v.division[0];
    m_PrintDiv[1] = v.division[1];
    std::copy(v.items.begin(), v.items.end(), std::begin(m_PrintModes));
}

bool CZUV2Doc::OnPageSetup(const PageSetupQuestion& ask, bool previewOpen)
{
    // kPageSetupForm gives the page setup dialog its option bits and form settings.
    return ChangePageSetup(*this, ask, previewOpen, kPageSetupForm);
}

BOOL CZUV2Doc::SavePenStyles()
{
    for (int i = 0; i < kPenCount; ++i)
        SavePenSetting(m_Pen[i], i);
    for (int i = 0; i < kFontCount; ++i)
        SaveFontSetting(m_FontColor[i], i, m_Font[i]);
    // This method always reports success.
    return TRUE;
}

void CZUV2Doc::SaveDefaultOptions()
{
    // These are the same keys that ReadNewDocumentOptions reads.
    WriteIntOption(strid::kGridDivX, m_GridPitch[0]);
    WriteIntOption(strid::kGridDivZ, m_GridPitch[1]);
    WriteIntOption(strid::kNodeSize, m_nNodeSize);
}

} // namespace zuv2
