/*
 * Implements CComb's construction, copy, archive layout, load queries, grid cell edit and
 * definition report by handing the field work to CombFields and the model context. Loading reads
 * the layout by the schema found in the file, while storing writes the current one.
 */
#include "zuv3/loads/Comb.h"

#include "framework/base/File.h"
#include "zuv3/model/ModelContext.h"
#include "zuv_common/text/CellText.h"
#include "zuv_common/text/HtmlText.h"
#include "zuv3/resources/strings/ModelIds.h"

#include <algorithm>

// Schema 3 is the one written; VERSIONABLE_SCHEMA lets older schemas be loaded, with
// GetObjectSchema telling which one the file holds.
IMPLEMENT_SERIAL(CComb, CObject, VERSIONABLE_SCHEMA | 3)

CComb::CComb() = default;

// Delegating to the default constructor sets every default first; the name and pair 1 then
// overwrite them.
CComb::CComb(const CString& name, int load, double factor) : CComb()
{
    SetName(name);
    m_nLoad[0] = load;
    m_dFactor[0] = factor;
}

CComb& CComb::operator=(const CComb& other)
{
    CopyFields(other);
    return *this;
}

// ---- file layout ----

// A plane-frame document also sets bit 3 for an option of its own, which
// is ignored here.
void CComb::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        WriteFields(ar, 0);
    else
        ReadFields(ar, ar.GetObjectSchema());
}

// ---- queries ----

BOOL CComb::FindLoad(int load) const
{
    return CombFields::FindLoad(load) ? TRUE : FALSE;
}

BOOL CComb::IsBasicOnly(const ModelContext& model) const
{
    if (!model.HasResults())
        return TRUE;
    // Loads with stored results number below the stored load count, so one pair at or above it
    // makes the case not basic-only.
    return AllLoadsBelow(model.GetStoredLoadCount(), false) ? TRUE : FALSE;
}

// ---- grid ----

CellChange CComb::SetCellText(const ModelContext& model, int column, const CString& text)
{
    // The basic load count is the bound that a typed load number is checked against.
    return CombFields::SetCellText(column, text, model.GetBasicLoadCount());
}

// ---- definition report ----

void CComb::WriteDefinitionText(CStdioFile& file) const
{
    file.WriteString(GetDefinitionText());
}

int CComb::WriteDefinitionHtml(CStdioFile& file) const
{
    int rows = 0;
    // GetDefinitionHtml sets rows to the number of rows it produced, which is returned.
    file.WriteString(GetDefinitionHtml(&rows));
    return rows;
}
