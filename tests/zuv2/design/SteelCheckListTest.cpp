// The steel member check list of the plane frame on analysed models: the
// bundled sample against its golden list; a frame whose weak column fails
// and is selected while the other members are deselected; the same list in
// the tf system; members whose rows cannot be read; the choice of the cases;
// and the command with its overwrite question and the editor.
#include "tests/support/GoldenFile.h"
#include "tests/support/ReportFiles.h"
#include "tests/support/TestFolder.h"
#include "tests/support/TestPaths.h"
#include "tests/zuv2/document/DocumentFixture.h"
#include "tests/zuv2/support/DesignFrameParts.h"
#include "tests/zuv2/support/PlaneAnalysis.h"

#include "framework/base/Services.h"
#include "zuv2/design/SteelCheckList.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"
#include "zuv_common/units/UnitSystem.h"
#include "tests/support/CStringPrinter.h"

#include <functional>
#include <string>
#include <vector>

namespace zuv2_steel_check_list_test {

using namespace zuv2;

class SteelCheckListFixture : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        UnitSystem::Select(1);
        CommandDialogs dialogs;
        dialogs.askSteelCheckCases = [this](SteelCheckCasesInput& input) {
            asked.push_back(input);
            return answer ? answer(input) : true;
        };
        SetCommandDialogs(std::move(dialogs));
    }
    void TearDown() override
    {
        SetCommandDialogs(CommandDialogs());
        UnitSystem::Select(1);
    }

    void Analyse()
    {
        ASSERT_TRUE(RunPlaneAnalysis(doc).ok());
        ASSERT_TRUE(doc.HasResults());
    }
    CString Write(const wchar_t* name = L"list-sd.txt")
    {
        const CString path = folder.Path() + name;
        EXPECT_TRUE(WriteSteelCheckList(doc, path));
        return ReadCp932File(path);
    }
    std::vector<bool> Selected()
    {
        std::vector<bool> flags;
        doc.ForEachRecord<CMemb>([&](const CMemb& m, int) { flags.push_back(m.m_bSelected); });
        return flags;
    }
    void SelectAll()
    {
        doc.ForEachRecord<CMemb>([](CMemb& m, int) { m.m_bSelected = true; });
        doc.UpdateSelectionFlags();
    }

    TestFolder folder;
    ScriptedMessageBoxes boxes;
    std::vector<SteelCheckCasesInput> asked;
    std::function<bool(SteelCheckCasesInput&)> answer;
};

// ---- the bundled sample ----

TEST_F(SteelCheckListFixture, TheSampleListMatchesItsGoldenFile)
{
    const CString sample = folder.Path() + L"Sample2.zu2";
    CFile::ReplaceWithCopy(sample, CString::FromUtf8(TestPath(ZUV2_RESOURCE_DIR "/samples/Sample2.zu2")));
    ASSERT_TRUE(doc.OnOpenDocument(sample));
    Analyse();
    const CString path = folder.Path() + L"Sample2-sd.txt";
    ASSERT_TRUE(WriteSteelCheckList(doc, path));
    ExpectGoldenBytes(ReadBytes(path), TestPath(ZUV2_DESIGN_GOLDEN_DIR "/Sample2-sd.txt"));
    // The dialog opened on the sample's cases, the first long-term, the
    // second (the horizontal forces alone) seismic, detailed output on.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].names, (std::vector<CString>{L"長期", L"地震X", L"地震-X", L"長期+地震X", L"長期-地震X"}));
    EXPECT_EQ(asked[0].longTerm, 0);
    EXPECT_EQ(asked[0].seismic, 1);
    EXPECT_TRUE(asked[0].detailed);
    // The sample's steel members pass: none is selected.
    EXPECT_EQ(Selected(), std::vector<bool>(static_cast<size_t>(doc.GetRecordCount<CMemb>()), false));
    EXPECT_EQ(doc.m_nSelMemb, 0);
    EXPECT_TRUE(boxes.Texts().empty());
}

// ---- a portal frame with one weak column ----

// Two columns 0 → 1 ("C", strong) and 2 → 3 ("W": the same stiffness, a
// tenth of C's modulus and radius of gyration), the steel beam 1 → 3 ("G")
// and the RC brace 0 → 3 ("R"); 10 kN across at node 1 and 100 kN down at
// nodes 1 and 3 in load case 0. The cases "長期" (load 0) and "地震"
// (load 0 × 0.5).
class SteelCheckFrame : public SteelCheckListFixture {
protected:
    void SetUp() override
    {
        SteelCheckListFixture::SetUp();
        RemoveSectionsAndMaterials(doc);
        CMate steel(L"SS400", CMate::kSteel, 1, 0);
        doc.AddMate(steel);
        CMate concrete(L"FC24", CMate::kRC, 1, 0);
        doc.AddMate(concrete);
        // H 300 x 150 x 6.5 x 9: A, As, I, Z, i, 89000·Af/h, ib·h/Af.
        const double h300[7] = {46.78, 17.33, 7210, 481, 3.29, 40050, 8.84};
        AddSection(L"C", 0, h300, 1.0);
        AddSection(L"W", 0, h300, 0.1);
        AddSection(L"G", 0, h300, 1.0);
        const double rc[7] = {2000, 1666, 666667, 0, 0, 0, 0};
        AddSection(L"R", 1, rc, 1.0);
        const int points[4][2] = {{0, 0}, {0, 40000}, {60000, 0}, {60000, 40000}};
        for (const auto& p : points)
            Node(p[0], p[1]);
        doc.PeekRecord<CNode>(0)->restraint = 7;
        doc.PeekRecord<CNode>(2)->restraint = 7;
        Memb(0, 1, 0);
        Memb(2, 3, 1);
        Memb(1, 3, 2);
        Memb(0, 3, 3);
        Force(1, 10, -100);
        Force(3, 0, -100);
        doc.m_CalcOption[0] = ModelContext::kShearIgnored;
        doc.AddComb(L"長期", 0, 1.0);
        doc.AddComb(L"地震", 0, 0.5);
        Analyse();
    }
    void AddSection(const wchar_t* name, int material, const double (&props)[7], double weak)
    {
        CSect s(name, props[0], props[1], props[2]);
        s.m_nMaterial = material;
        s.m_byMemberKind = CSect::kColumn;
        for (int k = 3; k < 7; ++k)
            s.m_dProp[k] = props[k];
        s.m_dProp[kPlanePropZ] *= weak;
        s.m_dProp[kPlanePropi] *= weak;
        doc.AddSect(s);
    }
    void Force(int node, double px, double pz) { AddNodalForce(doc, node, px, pz); }
};

TEST_F(SteelCheckFrame, AFailingMemberIsSelectedAndTheOthersAreNot)
{
    SelectAll();
    const CString text = Write();
    // The weak column fails, the strong one and the beam pass; the RC brace
    // is neither checked nor left selected.
    EXPECT_EQ(Selected(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(doc.m_nSelMemb, 1);
    const std::vector<CString> lines = SplitLines(text);
    int headers = 0, failures = 0;
    for (const CString& line : lines) {
        headers += line.Find(L"部材符号：") == 0;
        failures += line == L"◆◆検定値が1.0を越えています。◆◆";
    }
    EXPECT_EQ(headers, 3);
    EXPECT_EQ(failures, 1);
    EXPECT_GE(text.Find(L"部材符号：W(3-4) Ｌ＝ 400.0cm 断面：直接入力 材料：SS400 Ｆ値：235N/mm2 Λ＝ 119.8\r\n"), 0)
        << text.ToUtf8();
    EXPECT_EQ(text.Find(L"部材符号：R"), -1);
    EXPECT_EQ(text.Find(L"inf"), -1);

    // Without steel members: an empty list and no member selected.
    doc.PeekRecord<CMate>(0)->m_byMaterialKind = CMate::kRC;
    SelectAll();
    EXPECT_EQ(Write(L"none-sd.txt"), CString());
    EXPECT_EQ(Selected(), std::vector<bool>(4, false));
    EXPECT_EQ(doc.m_nSelMemb, 0);
}

TEST_F(SteelCheckFrame, TheForcesEnterInKilonewtonsInEitherUnitSystem)
{
    const CString kN = Write(L"kN-sd.txt");
    // The long-term axial force of the strong column's i end, as stored.
    double f[CComb::kStrsCount];
    doc.PeekRecord<CComb>(0)->GetMembStrs(doc, 0, f);
    EXPECT_GE(kN.Find(CString::Formatted(L"ｉ端 %7.01f %7.01f", f[2] / 100.0, f[0])), 0) << kN.ToUtf8();
    doc.m_Unit[0] = 0;
    doc.SetUnitSystem();
    ASSERT_EQ(UnitSystem::Factor(UnitSystem::Force), 9.80665);
    EXPECT_EQ(Write(L"tf-sd.txt"), kN);
}

TEST_F(SteelCheckFrame, AMemberWhoseRowsCannotBeReadIsNotCheckedNorSelected)
{
    const struct {
        const char* what;
        std::function<void(CSect&)> spoil;
    } cases[] = {
        {"a blank in the section name", [](CSect& s) { s.m_strName = L"W 1"; }},
        {"a designation of 23 characters",
         [](CSect& s) {
             s.m_strCatalogueName = L"H-1000x1000x100x100x100";
             s.m_nCatalogueNumber = 1;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CSect saved = *doc.PeekRecord<CSect>(1);
        c.spoil(*doc.PeekRecord<CSect>(1));
        SelectAll();
        const CString text = Write();
        EXPECT_GE(
            text.Find(L"部材2(3-4)：材料名、断面名または断面表示が長すぎるか空白を含むため、検定していません。\r\n"), 0)
            << text.ToUtf8();
        // The member after it is written with its own data.
        EXPECT_GE(text.Find(L"部材符号：G(2-4)"), 0);
        EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false, false}));
        *doc.PeekRecord<CSect>(1) = saved;
    }
}

TEST_F(SteelCheckFrame, TheCasesAreAskedAndTheSameCaseTwiceIsConfirmed)
{
    const CString path = folder.Path() + L"cases-sd.txt";
    // Cancel, and a dialog with no case chosen: nothing written.
    answer = [](SteelCheckCasesInput&) { return false; };
    EXPECT_FALSE(WriteSteelCheckList(doc, path));
    answer = [](SteelCheckCasesInput& in) {
        in.longTerm = in.seismic = -1;
        return true;
    };
    EXPECT_FALSE(WriteSteelCheckList(doc, path));
    EXPECT_FALSE(CFile::Exists(path));

    // The same case twice asks 3114: Cancel writes nothing, OK writes.
    answer = [](SteelCheckCasesInput& in) {
        in.seismic = 0;
        return true;
    };
    boxes.Plan(IDCANCEL);
    EXPECT_FALSE(WriteSteelCheckList(doc, path));
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{L"長期と地震時の荷重番号が同一です。実行しますか？"});
    EXPECT_FALSE(CFile::Exists(path));
    boxes.Plan(IDOK);
    EXPECT_TRUE(WriteSteelCheckList(doc, path));

    // Only the long-term case, without detailed output: the seismic values
    // stay zero and the sheets hold the ratio tables only.
    answer = [](SteelCheckCasesInput& in) {
        in.seismic = -1;
        in.detailed = false;
        return true;
    };
    const CString text = Write(L"long-sd.txt");
    EXPECT_EQ(text.Find(L"断面定数"), -1);
    EXPECT_GE(text.Find(L"検定値一覧"), 0);
}

// ---- the command ----

TEST_F(SteelCheckFrame, TheCommandWritesBesideTheDocumentAndOpensTheEditor)
{
    RecordedOutsidePrograms programs;
    doc.SetPathName(folder.Path() + L"frame.zu2");
    doc.m_strSectionEditor = L"/usr/bin/editor";
    const CString path = folder.Path() + L"frame-sd.txt";

    OnSteelCheckList(doc);
    ASSERT_TRUE(CFile::Exists(path));
    ASSERT_EQ(programs.started.size(), 1u);
    EXPECT_EQ(programs.started[0].first, CString(L"/usr/bin/editor"));
    EXPECT_EQ(programs.started[0].second, std::vector<CString>{path});
    const std::string first = ReadBytes(path);

    // Again: the overwrite question names the path. No offers the save
    // dialog on it; its choice is written instead.
    const CString other = folder.Path() + L"other.txt";
    programs.saveAnswer = other;
    boxes.Plan(IDNO);
    OnSteelCheckList(doc);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], L"ファイル\n" + path + L"\nは既に存在しています。上書きしてよろしいですか？");
    ASSERT_EQ(programs.requests.size(), 1u);
    EXPECT_EQ(programs.requests[0].initialPath, path);
    EXPECT_EQ(programs.requests[0].defaultExtension, CString(L"txt"));
    EXPECT_EQ(ReadBytes(other), first);
    EXPECT_EQ(programs.started.back().second, std::vector<CString>{other});

    // Cancel ends the command; an editor that cannot start is named, the
    // list stays.
    boxes.Clear();
    boxes.Plan(IDCANCEL);
    OnSteelCheckList(doc);
    EXPECT_EQ(programs.started.size(), 2u);
    programs.startSucceeds = false;
    boxes.Clear();
    boxes.Plan(IDYES);
    OnSteelCheckList(doc);
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[1].Find(L"プログラム「/usr/bin/editor」が見つからないため、ファイル\n"), 0);
    EXPECT_EQ(ReadBytes(path), first);

    // Without results the command does nothing.
    doc.ClearResults();
    boxes.Clear();
    OnSteelCheckList(doc);
    EXPECT_TRUE(boxes.Texts().empty());
}

} // namespace zuv2_steel_check_list_test
