/*
 * Writes the plane frame's steel member check list. The command picks the output path, and
 * WriteSteelCheckList asks for the long-term and seismic cases. For each steel member it builds
 * the name and value rows and feeds them, with the chosen cases' forces, into one reused CSMemb.
 * It then writes that member's sheet into a working file. Once the file is complete, the members
 * whose sheets failed become the selection.
 */
#include "zuv2/design/SteelCheckList.h"

#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv2/design/SMemb.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/loads/MemberForceVector.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Sect.h"
#include "zuv2/resources/strings/SteelCheckIds.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/report/ReportOutput.h"
#include "zuv_common/report/ReportWorkFile.h"
#include "zuv_common/sections/SectionProperties.h"

#include <vector>

namespace zuv2 {

namespace {

// The member values of a case in kN and kN·m. The results are stored in kN
// and kN·cm in either unit system.
void SteelListForces(CZUV2Doc& doc, const CComb& comb, int member, double out[kForceCount])
{
    comb.GetMembStrs(doc, member, out);
    // Only the i-end, j-end and centre moments are divided by 100 (2500 kN·cm becomes 25 kN·m);
    // axial and shear values stay as read.
    for (int slot : {kCi, kCj, kMo})
        out[slot] /= 100.0;
}

// The line of a member whose rows could not be read.
CString SteelListUncheckedLine(int member, const CMemb& memb)
{
    // Member and node numbers are shown counted from 1; the text ends in two blank lines, as a
    // sheet does.
    return CString::Formatted(
        L"部材%i(%i-%i)：材料名、断面名または断面表示が長すぎるか空白を含むため、検定していません。"
        L"\n\n\n",
        member + 1, memb.nodeI + 1, memb.nodeJ + 1);
}

} // namespace

bool BuildSteelCheckRows(CZUV2Doc& doc, int member, SteelCheckRows& rows)
{
    const CMemb* memb = doc.PeekRecord<CMemb>(member);
    const CSect* sect = memb ? memb->GetSection(doc) : nullptr;
    const CMate* mate = memb ? memb->GetMaterial(doc) : nullptr;
    // A member without section or material gets no rows, and the list writes its unchecked line.
    if (!sect || !mate)
        return false;
    // Left-aligned fields of 10, 10 and 21 characters; a longer name widens its field, which
    // ReadCsvRow then refuses.
    rows.names.Format(L"%-10s %-10s %-21s", mate->m_strName, sect->m_strName, sect->FormatDesignation());
    // The length in cm becomes metres (650 gives 6.5) and fills the length column and the two
    // unused length columns.
    const double L = memb->GetLength(doc) / 100.0;
    const double* p = sect->m_dProp;
    // Five integers and thirteen reals, eighteen values in the order ReadCsvRow reads them.
    rows.values.Format(L"%5i,%5i,%5i,%8u,%4u,%9.1f,%9.2f,%9.2f,%9.2f,%9.2f,%9.2f,%9.2f,%9.2f,%9.2f,%9.2f,%9.2f,%9.2f,"
                       L"%9.2f\n",
                       member + 1, memb->nodeI + 1, memb->nodeJ + 1, unsigned(sect->m_byMemberKind),
                       unsigned(mate->m_byMaterialKind), mate->m_dStrength, L, L, L, memb->rigidZone[0] / 100.0,
                       memb->rigidZone[1] / 100.0, p[kPlanePropA], p[kPlanePropAs], p[kPlanePropI], p[kPlanePropZ],
                       p[kPlanePropi], p[kPlanePropAfh], p[kPlanePropEta]);
    return true;
}

bool WriteSteelCheckList(CZUV2Doc& doc, const CString& path)
{
    const int cases = doc.GetRecordCount<CComb>();
    SteelCheckCasesInput input;
    for (int k = 0; k < cases; ++k)
        input.names.push_back(doc.PeekRecord<CComb>(k)->GetName());
    const CommandDialogs& dialogs = GetCommandDialogs();
    if (!dialogs.askSteelCheckCases || !dialogs.askSteelCheckCases(input))
        return false;
    // An index outside the case list counts as none (-1).
    const int chosen[2] = {input.longTerm >= 0 && input.longTerm < cases ? input.longTerm : -1,
                           input.seismic >= 0 && input.seismic < cases ? input.seismic : -1};
    if (chosen[0] < 0 && chosen[1] < 0)
        return false;
    // Both -1 has already returned, so equal indexes mean one real case used twice, allowed only
    // on OK.
    if (chosen[0] == chosen[1] &&
        AfxMessageBox(LoadResString(strid::kSameLongAndSeismicCase), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return false;

    CSDesign design;
    CSLength length;
    // One check object serves every member; each successful ReadCsvRow replaces the member
    // description.
    CSMemb check(design, length, input.detailed ? 1 : 0);
    const int members = doc.GetRecordCount<CMemb>();
    // One flag per member; members that are not steel or were not checked stay 0.
    std::vector<char> fails(static_cast<size_t>(members), 0);
    const bool written = CReportWorkFile::WriteReplacing(path, CStdioFile::Encoding::Cp932, [&](CStdioFile& out) {
        for (int m = 0; m < members; ++m) {
            const CMemb* memb = doc.PeekRecord<CMemb>(m);
            const CMate* mate = memb ? memb->GetMaterial(doc) : nullptr;
            if (!mate || mate->m_byMaterialKind != CMate::kSteel)
                continue;
            SteelCheckRows rows;
            if (!BuildSteelCheckRows(doc, m, rows) || !check.ReadCsvRow(rows.names, rows.values)) {
                out.WriteString(SteelListUncheckedLine(m, *memb));
                continue;
            }
            for (int slot : {CMember::kLongTerm, CMember::kSeismic}) {
                // A slot without a chosen case is not set.
                if (chosen[slot] < 0)
                    continue;
                double forces[kForceCount];
                SteelListForces(doc, *doc.PeekRecord<CComb>(chosen[slot]), m, forces);
                check.SetForces(slot, forces);
            }
            // True means a ratio above 1.0 or an incomputable one.
            fails[static_cast<size_t>(m)] = check.WriteCheckSheet(out) ? 1 : 0;
        }
    });
    // A failed write returns before the selection is touched.
    if (!written)
        return false;

    bool changed = false;
    doc.ForEachRecord<CMemb>([&](CMemb& memb, int m) {
        // Every record is visited; m < members guards against records beyond the count taken
        // before writing.
        const bool selected = m < members && fails[static_cast<size_t>(m)] != 0;
        changed = changed || memb.m_bSelected != selected;
        memb.m_bSelected = selected;
    });
    doc.UpdateSelectionFlags();
    // Views are redrawn only when some member's flag changed.
    if (changed)
        doc.RedrawViews();
    return true;
}

void OnSteelCheckList(CZUV2Doc& doc)
{
    // Without analysis results there are no member forces to check.
    if (!doc.HasResults())
        return;
    CString path = doc.GetOutputFileStem() + L"-sd.txt";
    if (!ChooseOutputPath(path, L"txt", L"txt(*.txt)|*.txt|ALL(*.*)|*.*||"))
        return;
    // The editor opens only when the list was written.
    if (WriteSteelCheckList(doc, path))
        OpenInEditor(doc.m_strSectionEditor, path);
}

} // namespace zuv2
