/*
 * Registers the design sheet kinds of the three-dimensional document. Each table entry pairs a
 * kind, a number and a line count with the check class's row-label printer, a width function, and
 * a function that builds the check for one entry and hands it to a callback as a sheet column. The
 * table, a paper order, the list builder and a test of the document's results flag form one static
 * catalogue, and kind lookups and list building both go through it.
 */
#include "zuv3/design/DesignSheetKinds.h"

#include "zuv3/design/DesignModel.h"
#include "zuv3/design/RColumn.h"
#include "zuv3/design/RGrider.h"
#include "zuv3/design/RPanel.h"
#include "zuv3/design/SBrace.h"
#include "zuv3/design/SColumn.h"
#include "zuv3/design/SGrider.h"
#include "zuv3/design/SPanel.h"
#include "zuv3/design/SPost.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/design/DesignSheetKinds.h"
#include "zuv_common/design/FixedWidthCheckColumn.h"

namespace {

using UseColumn = UseDesignSheetColumn;

// Each sheet function builds the check for one entry on the stack and passes it to use, wrapped
// with its width. The column exists only during that call.
void SteelColumnSheet(CZUV3Doc& doc, const DesignRunState& run, int entry, const UseColumn& use)
{
    CSColumn check(doc, run, entry);
    DesignSheetColumnOf<CSColumn> column(check, SteelColumnSheetWidth(run.sheet));
    use(column);
}
void SteelBeamSheet(CZUV3Doc& doc, const DesignRunState& run, int entry, const UseColumn& use)
{
    CSGrider check(doc, run, entry);
    // A beam's width comes from the built check itself, so it can differ from entry to entry.
    DesignSheetColumnOf<CSGrider> column(check, check.GetSheetWidth());
    use(column);
}
void GeneralMemberSheet(CZUV3Doc& doc, const DesignRunState& run, int entry, const UseColumn& use)
{
    CSPost check(doc, run, entry);
    DesignSheetColumnOf<CSPost> column(check, CSPost::GetSheetWidth(run.sheet));
    use(column);
}
void RcColumnSheet(CZUV3Doc& doc, const DesignRunState& run, int entry, const UseColumn& use)
{
    CRColumn check(doc, run, entry);
    DesignSheetColumnOf<CRColumn> column(check, RcColumnSheetWidth(run.sheet));
    use(column);
}
void RcBeamSheet(CZUV3Doc& doc, const DesignRunState& run, int entry, const UseColumn& use)
{
    // The sheet builds CRGrider with a last argument of true; RcBeamWidth builds it with false.
    CRGrider check(doc, run, entry, true);
    DesignSheetColumnOf<CRGrider> column(check, check.GetSheetWidth());
    use(column);
}
void RcJointSheet(CZUV3Doc& doc, const DesignRunState& run, int entry, const UseColumn& use)
{
    CRPanel check(doc, run, entry);
    DesignSheetColumnOf<CRPanel> column(check, CRPanel::GetSheetWidth(run.sheet));
    use(column);
}

int SteelColumnWidth(CZUV3Doc&, const DesignRunState& run, int) { return SteelColumnSheetWidth(run.sheet); }
// The steel and RC beam width functions build a temporary check for each entry. The other kinds'
// widths depend only on the sheet settings.
int SteelBeamWidth(CZUV3Doc& doc, const DesignRunState& run, int entry)
{
    return CSGrider(doc, run, entry, false).GetSheetWidth();
}
int SteelBraceWidth(CZUV3Doc&, const DesignRunState& run, int) { return SteelBraceSheetWidth(run.sheet); }
int GeneralMemberWidth(CZUV3Doc&, const DesignRunState& run, int) { return CSPost::GetSheetWidth(run.sheet); }
int SteelJointWidth(CZUV3Doc&, const DesignRunState& run, int) { return CSPanel::GetSheetWidth(run.sheet); }
int RcColumnWidth(CZUV3Doc&, const DesignRunState& run, int) { return RcColumnSheetWidth(run.sheet); }
int RcBeamWidth(CZUV3Doc& doc, const DesignRunState& run, int entry)
{
    return CRGrider(doc, run, entry, false).GetSheetWidth();
}
int RcJointWidth(CZUV3Doc&, const DesignRunState& run, int) { return CRPanel::GetSheetWidth(run.sheet); }

} // namespace

const std::vector<DesignSheetKindInfo>& DesignSheetKindTable()
{
    // A function-local static, built on the first call. The steel brace and steel joint use the
    // shared fixed-width column template instead of a local sheet function.
    static const std::vector<DesignSheetKindInfo> table = {
        {DesignSheetKind::SteelColumn, 32912, 50, &CSColumn::PrintRowLabels, &SteelColumnWidth, &SteelColumnSheet},
        {DesignSheetKind::SteelBeam, 32914, 53, &CSGrider::PrintRowLabels, &SteelBeamWidth, &SteelBeamSheet},
        {DesignSheetKind::SteelBrace, 32911, 28, &CSBrace::PrintRowLabels, &SteelBraceWidth,
         &UseFixedWidthCheckColumn<CSBrace, CZUV3Doc>},
        {DesignSheetKind::GeneralMember, 32916, CSPost::kSheetLines, &CSPost::PrintRowLabels, &GeneralMemberWidth,
         &GeneralMemberSheet},
        {DesignSheetKind::SteelJoint, 32915, CSPanel::kSheetLines, &CSPanel::PrintRowLabels, &SteelJointWidth,
         &UseFixedWidthCheckColumn<CSPanel, CZUV3Doc>},
        {DesignSheetKind::RcColumn, 32908, 63, &CRColumn::PrintRowLabels, &RcColumnWidth, &RcColumnSheet},
        {DesignSheetKind::RcBeam, 32909, 64, &CRGrider::PrintRowLabels, &RcBeamWidth, &RcBeamSheet},
        {DesignSheetKind::RcJoint, 32910, 46, &CRPanel::PrintRowLabels, &RcJointWidth, &RcJointSheet},
    };
    return table;
}

// Lookups go through the catalogue, so they see the same table it was built from.
const DesignSheetKindInfo* FindDesignSheetKind(DesignSheetKind kind) { return Zuv3DesignSheetCatalogue().Find(kind); }

std::array<DesignSheetKind, kDesignSheetKinds> PaperSheetOrder()
{
    using K = DesignSheetKind;
    // The paper order differs from the table order: the RC kinds come before the steel joint,
    // which is last.
    return {K::SteelColumn, K::SteelBeam, K::SteelBrace, K::GeneralMember,
            K::RcColumn,    K::RcBeam,    K::RcJoint,    K::SteelJoint};
}

const DesignSheetCatalogue<CZUV3Doc>& Zuv3DesignSheetCatalogue()
{
    // Built once, on first use. The last argument reports whether the document's m_bResults flag
    // is set.
    static const DesignSheetCatalogue<CZUV3Doc> catalogue{DesignSheetKindTable(), PaperSheetOrder(), &BuildMemberLists,
                                                          [](const CZUV3Doc& doc) { return doc.m_bResults != FALSE; }};
    return catalogue;
}

std::optional<DesignSheetKind> MemberSheetKind(CZUV3Doc& doc, int member)
{
    return ClassifyDesignMember<CMemb, CSect>(doc, member);
}

std::vector<std::optional<DesignSheetKind>> JointSheetKinds(CZUV3Doc& doc)
{
    return ClassifyDesignJoints<CMemb, CSect, CNode>(doc);
}

void BuildMemberLists(CZUV3Doc& doc, DesignWindowRecords& records)
{
    // The group callback fills each check group from the document. The true or false result of
    // BuildGroupMemberList is not passed back to the list builder.
    BuildDesignSheetLists<CMemb, CSect, CNode>(
        doc, Zuv3DesignSheetCatalogue(), records,
        [](CZUV3Doc& d, CGroupMembInfo& info) { BuildGroupMemberList(d, info); });
}
