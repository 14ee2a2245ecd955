// The text model import of the plane document: nodes (number, X, Z in cm),
// sections (number, name) and members (node numbers from 1, section name)
// added to the model; nothing is removed. Numbers are read as the decimal
// number their field begins with (0 without any), as the file's other
// programs write them.
#include "zuv2/document/ZUV2Doc.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/EditCommandSupport.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/resources/strings/DocumentFileIds.h"
#include "zuv2/resources/strings/GenerateIds.h"
#include "zuv_common/document/BulkInput.h"
#include "zuv_common/document/TextImport.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zuv2 {

using namespace editcmd;

namespace {

// A good data line of a block has its field count and starts its number
// fields with a number (a section's number too, though it is not used), so
// that a heading such as "Member list" after the sections starts a block.
bool IsPlaneImportData(bulk::TextBlock block, const std::vector<CString>& fields)
{
    if (static_cast<int>(fields.size()) != bulk::TextBlockFieldCount(block, 2))
        return false;
    switch (block) {
    case bulk::TextBlock::kNode: return bulk::HasLeadingNumber(fields[1]) && bulk::HasLeadingNumber(fields[2]);
    case bulk::TextBlock::kSection: return bulk::HasLeadingNumber(fields[0]);
    case bulk::TextBlock::kMember: return bulk::HasLeadingInteger(fields[0]) && bulk::HasLeadingInteger(fields[1]);
    case bulk::TextBlock::kNone: break;
    }
    return false;
}

} // namespace

void CZUV2Doc::ImportText()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    CString path;
    if (dialogs.askImportFile && dialogs.askImportFile(path))
        ImportTextFile(path);
}

bool CZUV2Doc::ImportTextFile(const CString& path)
{
    std::string bytes;
    if (!bulk::ReadTextModelFile(path, bytes, strid::kDocumentOpenFailed))
        return false;
    DocumentEdit edit(*this, EditResults::Discarded);
    auto counts = [this] {
        return std::array<int, 3>{GetRecordCount<CNode>(), GetRecordCount<CSect>(), GetRecordCount<CMemb>()};
    };
    const std::array<int, 3> before = counts();
    // Nodes and section names are found through indexes, so that the import
    // costs in proportion to the file, not to its square.
    bulk::ModelFinder<CZUV2Doc, PlaneModelForm> finder(*this);
    bulk::ImportSectionNames sections(bulk::FirstRecordOfEachName<CSect>(*this));
    int skipped = 0;
    bulk::ForEachTextModelLine(bytes, &IsPlaneImportData, [&](const bulk::TextModelLine& line) {
        const std::vector<CString>& f = line.fields;
        if (static_cast<int>(f.size()) != bulk::TextBlockFieldCount(line.block, 2))
            return;
        // Text that is no CP932 would give names and numbers nobody wrote.
        if (line.unreadable) {
            ++skipped;
            return;
        }
        switch (line.block) {
        case bulk::TextBlock::kNode: {
            // A coordinate beyond the double range is out of range as 1e308 is.
            const std::optional<int> x = CoordinateInRange(ToDoubleSaturated(f[1]));
            const std::optional<int> z = CoordinateInRange(ToDoubleSaturated(f[2]));
            if (!x || !z) {
                ++skipped;
                break;
            }
            finder.FindOrAddNode({*x, 0, *z});
            break;
        }
        case bulk::TextBlock::kSection:
            if (edit.Add(CSect(*this, f[1], CSect::kColumn)))
                sections.Define(f[1], GetRecordCount<CSect>() - 1);
            break;
        case bulk::TextBlock::kMember: {
            const int i = ToInt(f[0]), j = ToInt(f[1]);
            // A node number outside the nodes passes the line over; both
            // ends on one node would make a member of length zero, and the
            // line is refused and counted.
            if (const auto fault = bulk::MemberLineNodeFault(i, j, GetRecordCount<CNode>())) {
                if (*fault == bulk::TextModelFault::kSameNode)
                    ++skipped;
                break;
            }
            const int section = sections.Find(f[2]);
            if (section < 0) {
                ++skipped;
                break;
            }
            edit.Add(CMemb(i - 1, j - 1, section, 0.0));
            break;
        }
        case bulk::TextBlock::kNone: break;
        }
    });
    const bool added = counts() != before;
    if (added) {
        edit.Refresh(kRefreshExtents | kRefreshMemberGraph | kRefreshAllViews);
        edit.Commit();
    }
    if (skipped > 0)
        AfxMessageBox(CString::Formatted(LoadResString(strid::kMsgImportSkipped), skipped), MB_OK | MB_ICONEXCLAMATION);
    return added;
}

} // namespace zuv2
