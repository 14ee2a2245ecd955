// The growth of the plane program's bulk commands with what they make: the
// import of plane frames of 20,000 to 160,000 members and of 2,500 to
// 40,000 sections (the toolbar's section box listing them), with its undo
// and redo; the
// parallel copy, the arc and the division of a row of 1,000 beams, each
// making 12,500 to 50,000 members through its menu command; the automatic
// buckling-length factors of one column line without beams cut into 250 to
// 2,000 pieces.
#include "bench/GrowthModels.h"
#include "framework/base/File.h"
#include "framework/base/Profile.h"
#include "framework/base/Services.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/resources/StringTable.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace zuv2;

namespace {

std::unique_ptr<CZUV2Doc> EmptyDocument()
{
    static bool prepared = false;
    if (!prepared) {
        prepared = true;
        RegisterZuv2Strings();
        SetProfilePath(CreateTempFile(L"~Z2growth", L".ini"));
    }
    auto doc = std::make_unique<CZUV2Doc>();
    doc->OnNewDocument();
    return doc;
}

// A row of 1,000 beams of 6 m along X, all selected.
std::unique_ptr<CZUV2Doc> BeamRow()
{
    auto doc = EmptyDocument();
    for (int i = 0; i <= bench::kRowBeams; ++i)
        doc->AddNode(CNode(i * bench::kRowBay, 0));
    return bench::MembersInLine<CMemb>(std::move(doc), bench::kRowBeams, 0);
}

// One steel column line of 1 m pieces, fixed at its foot, without beams.
std::unique_ptr<CZUV2Doc> ColumnLine(int pieces)
{
    auto doc = EmptyDocument();
    CMate steel;
    steel.m_dYoungModulus = 20500;
    steel.m_dShearModulus = 7900;
    const int material = doc->GetRecordCount<CMate>();
    doc->AddMate(steel);
    CSect column(L"C1", 200, 80, 50000);
    column.m_nMaterial = material;
    column.m_byMemberKind = CSect::kColumn;
    const int section = doc->GetRecordCount<CSect>();
    doc->AddSect(column);
    for (int k = 0; k <= pieces; ++k) {
        CNode n(0, k * 10000);
        n.restraint = k == 0 ? 7 : 0;
        doc->AddNode(n);
    }
    return bench::MembersInLine<CMemb>(std::move(doc), pieces, section);
}

const bool kGrowthRegistered = bench::RegisterGrowthBenchmarks<CNode, CSect, CMemb>(
    "BM_Plane", bench::GrowthSubject<CZUV2Doc, CommandDialogs>{&EmptyDocument, &BeamRow, &ColumnLine, false,
                                                              &CZUV2Doc::OnCopyMembers, &CZUV2Doc::OnArcMembers,
                                                              &CZUV2Doc::OnDivideMembers, &SetCommandDialogs});

} // namespace

BENCHMARK_MAIN();
