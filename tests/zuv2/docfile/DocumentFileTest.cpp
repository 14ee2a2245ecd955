// Saving and reading plane documents: every kind of record comes back, a
// second save gives the same bytes, and a file that cannot be read leaves
// the open document as it was.
#include "FileFixture.h"
#include "tests/support/TestPaths.h"

#include "framework/base/File.h"
#include "zuv2/model/DStrs.h"
#include "zuv2/model/Label.h"
#include "zuv2/model/Results.h"
#include "tests/support/ByteFixture.h"
#include "zuv_common/records/PlaneHead.h"
#include "zuv_common/document/DocumentFile.h"
#include "zuv_common/units/UnitSystem.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

using namespace zuv2;

namespace {

// Empty when the bytes are equal, else where they first differ.
std::string FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return "byte " + std::to_string(i) + ": " + std::to_string(a[i]) + " vs " + std::to_string(b[i]);
    return a.size() == b.size() ? std::string() : "sizes " + std::to_string(a.size()) + " vs " + std::to_string(b.size());
}

const std::string kFixture = TestPath(ZUV_SOURCE_DIR "/tests/data/zu2/every-kind.zu2");

// The model of every kind as it is held once read (reading derives a few
// fields the built model leaves out: support marks, design texts).
class PlaneDocumentFile : public PlaneFileTest {
protected:
    void SetUp() override
    {
        FillEveryPlaneKind(*doc);
        ASSERT_TRUE(doc->OpenDocumentData(State(), L"built.zu2"));
    }
};

TEST_F(PlaneDocumentFile, EveryKindSavesAndReopensToTheSameModel)
{
    const std::vector<uint8_t> saved = State();
    ASSERT_TRUE(doc->OpenDocumentData(saved, folder.Path() + L"every.zu2"));
    EXPECT_TRUE(boxes.Texts().empty());
    const std::vector<uint8_t> again = State();
    EXPECT_EQ(again.size(), saved.size());
    EXPECT_TRUE(again == saved) << FirstDifference(again, saved);

    const int32_t* c = doc->m_ZUV.count;
    EXPECT_EQ(c[PlaneHeaderFields::kNodes], 6);
    EXPECT_EQ(c[PlaneHeaderFields::kMembers], 5);
    EXPECT_EQ(c[PlaneHeaderFields::kOrthogonalStresses], 1);
    EXPECT_EQ(c[PlaneHeaderFields::kRestraintChanges], 1);
    const CDStrs* d = doc->FindDStrs(2, 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->qyi, 3.5);
    EXPECT_EQ(d->mzc, -120.0);
    EXPECT_EQ(doc->FindDStrs(2, 0), nullptr);
    EXPECT_EQ(doc->m_MembArray[3]->lateralRestraint, -1);
    EXPECT_EQ(doc->m_LabelArray[0]->GetText(), CString(L"通り芯 X1"));
    EXPECT_EQ(doc->m_ViewPosArray[0]->GetName(), CString(L"南立面"));
    EXPECT_EQ((*doc->m_SettingList.begin())->GetName(), CString(L"柱A"));
    EXPECT_TRUE(doc->m_bResults);
    EXPECT_EQ(doc->m_StrsArray.GetSize(), 10);
    EXPECT_EQ(doc->m_FrameNames[1][1], CString(L"2FL"));
    EXPECT_EQ(doc->m_Font[3].lfHeight, 140);
    EXPECT_EQ(doc->m_IncValues[1], 1.75);
    EXPECT_EQ(doc->m_nReservedWord, 12345);
    // The labels' resolution is the screen's the document was drawn on.
    EXPECT_EQ(doc->m_ScreenDpi[0], 120);
    EXPECT_EQ(doc->GetPathName(), folder.Path() + L"every.zu2");
    EXPECT_FALSE(doc->IsModified());
}

// The file both programs' tests read: the plane program writes it, the
// three-dimensional program imports it. ZUV_WRITE_FIXTURES=1 writes it anew.
TEST_F(PlaneDocumentFile, TheSharedFixtureIsWhatThisProgramWrites)
{
    const std::vector<uint8_t> saved = State();
    if (std::getenv("ZUV_WRITE_FIXTURES")) {
        std::filesystem::create_directories(std::filesystem::path(kFixture).parent_path());
        std::ofstream(kFixture, std::ios::binary)
            .write(reinterpret_cast<const char*>(saved.data()), static_cast<std::streamsize>(saved.size()));
    }
    EXPECT_EQ(ReadWholeFile(CString::FromUtf8(kFixture)), saved);
}

TEST_F(PlaneDocumentFile, SaveReplacesTheFileAndLeavesNothingBeside)
{
    const CString path = folder.Path() + L"frame.zu2";
    {
        std::ofstream(path.ToUtf8(), std::ios::binary) << "older contents";
    }
    ASSERT_TRUE(doc->OnSaveDocument(path));
    EXPECT_EQ(ReadWholeFile(path), State());
    EXPECT_EQ(doc->GetTitle(), CString(L"frame.zu2"));
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.Path().ToUtf8()))
        ++files;
    EXPECT_EQ(files, 2u); // the document and the profile
    // A target that cannot be written: reported, nothing else changes.
    EXPECT_FALSE(doc->OnSaveDocument(folder.Path() + L"missing/frame.zu2"));
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(doc->GetPathName(), path);
}

// The resolution a saved document records for its labels.
CSize RecordedDpi(const std::vector<uint8_t>& bytes)
{
    LoadingArchive in(bytes, L"dpi.zu2");
    uint32_t version;
    in.ar >> version;
    PlaneHeadFields head;
    head.Read(in.ar, version);
    return CSize(head.dpi[0], head.dpi[1]);
}

// Items 26 and 27: the resolution the label rectangles are in. Once a file
// was read that is the one they were converted to (the screen's last drawn
// on, else 96); in a document never read, the screen's they were drawn on.
TEST_F(PlaneDocumentFile, TheResolutionWrittenIsTheLabelRectangles)
{
    const struct {
        int32_t device, screen, written;
    } rows[] = {{144, 120, 120}, {0, 120, 120}, {144, 0, 144}, {0, 0, 96}};
    for (const auto& r : rows) {
        doc->m_DeviceDpi[0] = doc->m_DeviceDpi[1] = r.device;
        doc->m_ScreenDpi[0] = doc->m_ScreenDpi[1] = r.screen;
        EXPECT_EQ(RecordedDpi(State()), CSize(r.written, r.written)) << r.device << " " << r.screen;
    }
}

// A file that records 120 dpi, opened where nothing was drawn yet: the
// labels are converted to 96 once, and every later open and save keeps
// them (they used to shrink by a fifth at every cycle).
TEST_F(PlaneDocumentFile, LabelsKeepTheirSizeOverOpenAndSave)
{
    doc->m_DeviceDpi[0] = doc->m_DeviceDpi[1] = 0;
    doc->m_ScreenDpi[0] = doc->m_ScreenDpi[1] = 120;
    doc->m_LabelArray[0]->m_block.rect = CRect(10, 20, 210, 60);
    const std::vector<uint8_t> at120 = State();
    ASSERT_EQ(RecordedDpi(at120), CSize(120, 120));

    ASSERT_TRUE(doc->OpenDocumentData(at120, L"a.zu2"));
    EXPECT_EQ(doc->m_LabelArray[0]->m_block.rect, CRect(8, 16, 168, 48));
    const std::vector<uint8_t> first = State();
    ASSERT_TRUE(doc->OpenDocumentData(first, L"a.zu2"));
    const std::vector<uint8_t> second = State();
    ASSERT_TRUE(doc->OpenDocumentData(second, L"a.zu2"));
    EXPECT_TRUE(State() == second) << FirstDifference(State(), second);
    EXPECT_TRUE(second == first) << FirstDifference(second, first);
    EXPECT_EQ(doc->m_LabelArray[0]->m_block.rect, CRect(8, 16, 168, 48));
    EXPECT_EQ(RecordedDpi(second), CSize(96, 96));
}

class PlaneDocumentFailures : public PlaneDocumentFile {
protected:
    void SetUp() override
    {
        PlaneDocumentFile::SetUp();
        doc->SetPathName(L"/somewhere/open.zu2");
        doc->SetModifiedFlag(TRUE);
        UnitSystem::Select(0);
        doc->m_Unit[0] = 0;
        m_state = State();
        m_undo = doc->GetUndoList().size();
    }
    void TearDown() override { UnitSystem::Select(1); }

    // The open document is as it was, and one message said why.
    void ExpectUntouched(const char* what, size_t messages = 1)
    {
        SCOPED_TRACE(what);
        EXPECT_EQ(boxes.Texts().size(), messages);
        EXPECT_EQ(State(), m_state);
        EXPECT_EQ(doc->GetUndoList().size(), m_undo);
        EXPECT_EQ(doc->GetPathName(), CString(L"/somewhere/open.zu2"));
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(UnitSystem::Factor(UnitSystem::Force), m_tfForce);
        boxes.Clear();
    }

    std::vector<uint8_t> m_state;
    size_t m_undo = 0;
    double m_tfForce = UnitSystem::Factor(UnitSystem::Force);
};

TEST_F(PlaneDocumentFailures, ACutFileLeavesTheOpenDocument)
{
    m_tfForce = UnitSystem::Factor(UnitSystem::Force);
    const std::vector<uint8_t> full = m_state;
    for (size_t cut = 0; cut < full.size(); cut += cut < 9000 ? 97 : 13) {
        ASSERT_FALSE(doc->OpenDocumentData(std::vector<uint8_t>(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut)),
                                           L"cut.zu2"))
            << cut;
        ASSERT_EQ(boxes.Texts().size(), 1u) << cut;
        boxes.Clear();
    }
    EXPECT_FALSE(doc->OpenDocumentData({1, 2}, L"cut.zu2"));
    ExpectUntouched("cut");
}

// Replaces the first occurrence of a byte run.
bool Replace(std::vector<uint8_t>& bytes, const std::string& from, const std::string& to)
{
    auto it = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    if (it == bytes.end())
        return false;
    std::copy(to.begin(), to.end(), it);
    return true;
}

TEST_F(PlaneDocumentFailures, DamagedAndForeignFilesLeaveTheOpenDocument)
{
    m_tfForce = UnitSystem::Factor(UnitSystem::Force);
    std::vector<uint8_t> unknownClass = m_state;
    ASSERT_TRUE(Replace(unknownClass, "CNode", "CNodx"));
    std::vector<uint8_t> unknownSchema = m_state;
    ASSERT_TRUE(Replace(unknownSchema, std::string("\x01\x00\x06\x00" "CDStrs", 10), std::string("\x07\x00\x06\x00" "CDStrs", 10)));
    const std::vector<uint8_t> zipLike = {'P', 'K', 3, 4, 'h', 'e', 'l', 'l', 'o'};
    const std::vector<uint8_t> oldNumber = {16, 0, 0, 0, 'x', 'y'};
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        int answer; // to the newer-version question, 0 when none comes
    } rows[] = {
        {"unknown class", unknownClass, 0},
        {"unknown schema", unknownSchema, 0},
        {"foreign bytes read on as newer", zipLike, IDNO},
        {"foreign bytes of an old version number", oldNumber, 0},
        {"empty", {}, 0},
    };
    for (const auto& r : rows) {
        if (r.answer)
            boxes.Plan(r.answer);
        EXPECT_FALSE(doc->OpenDocumentData(r.bytes, L"bad.zu2")) << r.what;
        ExpectUntouched(r.what, r.answer ? 2 : 1);
    }
}

TEST_F(PlaneDocumentFailures, CountsThatDoNotMatchTheirSlots)
{
    m_tfForce = UnitSystem::Factor(UnitSystem::Force);
    const struct {
        const char* what;
        int count;
        int32_t value;
    } rows[] = {
        {"more nodes than slots", PlaneHeaderFields::kNodes, 500},
        {"negative members", PlaneHeaderFields::kMembers, -1},
        {"orthogonal stresses beyond their slots", PlaneHeaderFields::kOrthogonalStresses, 31},
    };
    for (const auto& r : rows) {
        CZUV2Doc source(*doc, CZUV2Doc::StagingTag{});
        ASSERT_TRUE(source.OpenDocumentData(m_state, L"source.zu2"));
        source.m_ZUV.count[r.count] = r.value;
        const std::vector<uint8_t> bytes = source.SaveDocumentData();
        boxes.Clear();
        EXPECT_FALSE(doc->OpenDocumentData(bytes, L"bad.zu2")) << r.what;
        ExpectUntouched(r.what);
    }
}

TEST_F(PlaneDocumentFailures, NewerFileYesDeclinesNoReadsOnUntitled)
{
    std::vector<uint8_t> newer = m_state;
    newer[0] = 375 & 0xFF;
    newer[1] = 375 >> 8;
    boxes.Plan(IDYES);
    EXPECT_FALSE(doc->OpenDocumentData(newer, L"/x/newer.zu2"));
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{LoadResString(3051)});
    boxes.Clear();
    EXPECT_EQ(State(), m_state);
    EXPECT_EQ(doc->GetPathName(), CString(L"/somewhere/open.zu2"));

    boxes.Plan(IDNO);
    ASSERT_TRUE(doc->OpenDocumentData(newer, L"/x/newer.zu2"));
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_TRUE(doc->GetPathName().IsEmpty());
    EXPECT_EQ(doc->GetTitle(), CString(L"無題"));
    EXPECT_EQ(doc->m_ZUV.count[PlaneHeaderFields::kNodes], 6);
    // Saved, it is the program's layout again.
    const std::vector<uint8_t> saved = State();
    EXPECT_EQ(saved[0] | saved[1] << 8, 374);
}

} // namespace
