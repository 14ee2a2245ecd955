// Damaged, foreign and newer files, and failed saves: each ends with a clear
// message and leaves the open document as it was.
#include "DocumentFileFixture.h"
#include "tests/support/TestPaths.h"

#include "zuv3/loads/Comb.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/model/Disp.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Label.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprt.h"
#include "zuv3/model/Strs.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class DocumentFileFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        // The open document: a small model with an undo step, saved once.
        doc.PushUndoLevel(1);
        CNode n;
        n.SetCoords(doc, 100, 200, 300);
        doc.AddNode(n);
        ASSERT_TRUE(doc.OnSaveDocument(folder.Path("open.zu3")));
        before = doc.SaveDocumentData();
        boxes.Clear();
    }
    void TearDown() override { UnitSystem::Select(1); }

    // The open document is exactly as it was before the failed open.
    void ExpectUnchanged(const char* what)
    {
        EXPECT_EQ(FirstDifference(doc.SaveDocumentData(), before), "") << what;
        EXPECT_EQ(doc.GetPathName(), folder.Path("open.zu3")) << what;
        EXPECT_TRUE(doc.CanUndo()) << what;
        EXPECT_EQ(g_pDoc, &doc) << what;
    }
    // A model with a record of every kind, as it is held after reading.
    std::vector<uint8_t> FullModel()
    {
        CZUV3Doc other;
        other.OnNewDocument();
        FillEveryKind(other);
        other.OpenDocumentData(other.SaveDocumentData(), L"full.zu3");
        std::vector<uint8_t> bytes = other.SaveDocumentData();
        g_pDoc = &doc;
        return bytes;
    }

    ScriptedMessageBoxes boxes;
    TempFolder folder;
    CZUV3Doc doc;
    std::vector<uint8_t> before;
};

} // namespace

// Where the records of a document's file begin and end, counted from the
// current display on: written again one by one in the order of the file
// (the bytes written so are returned too).
std::vector<size_t> RecordBoundaries(CZUV3Doc& d, std::vector<uint8_t>& bytes)
{
    std::vector<size_t> ends;
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    auto mark = [&] {
        ar.Flush();
        ends.push_back(static_cast<size_t>(file.GetLength()));
    };
    auto table = [&](auto& arr) {
        ar.WriteCount(static_cast<uint32_t>(arr.GetCount()));
        mark();
        for (auto* o : arr) {
            ar.WriteObject(o);
            mark();
        }
    };
    d.m_ViewPos.Serialize(ar);
    mark();
    d.m_ZUV.Serialize(ar);
    mark();
    table(d.m_NodeArray);
    table(d.m_MembArray);
    table(d.m_MateArray);
    table(d.m_SectArray);
    table(d.m_SprgArray);
    table(d.m_SpareA);
    table(d.m_WallArray);
    table(d.m_CombArray);
    table(d.m_SlabArray);
    table(d.m_GroupArray);
    table(d.m_GLoadArray);
    table(d.m_SLoadArray);
    table(d.m_NLoadArray);
    table(d.m_MLoadArray);
    table(d.m_TLoadArray);
    table(d.m_NDispArray);
    table(d.m_SpareB);
    table(d.m_LabelArray);
    table(d.m_ViewPosArray);
    table(d.m_DLenbArray);
    table(d.m_SettingList);
    table(d.m_HinjiArray);
    table(d.m_SpareD);
    table(d.m_DispArray);
    table(d.m_StrsArray);
    table(d.m_SprtArray);
    ar.Close();
    bytes = file.Data();
    return ends;
}

TEST_F(DocumentFileFaults, AFileCutAtAnyRecordBoundaryIsRefused)
{
    const std::vector<uint8_t> full = FullModel();
    std::vector<size_t> cuts;
    {
        CZUV3Doc read;
        ASSERT_TRUE(read.OpenDocumentData(full, L"full.zu3"));
        std::vector<uint8_t> tail;
        const std::vector<size_t> ends = RecordBoundaries(read, tail);
        const size_t tables = full.size() - ends.back();
        ASSERT_TRUE(std::equal(tail.begin(), tail.end(), full.begin() + static_cast<std::ptrdiff_t>(tables)));
        for (size_t end : ends)
            for (size_t cut : {tables + end - 1, tables + end, tables + end + 1})
                if (cut < full.size())
                    cuts.push_back(cut);
        // Inside the fixed fields too.
        for (size_t cut = 0; cut < tables; cut += 61)
            cuts.push_back(cut);
        g_pDoc = &doc;
    }
    ASSERT_GT(cuts.size(), 300u);
    for (size_t cut : cuts) {
        boxes.Clear();
        const std::vector<uint8_t> part(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut));
        ASSERT_FALSE(doc.OpenDocumentData(part, folder.Path("cut.zu3"))) << cut;
        ASSERT_EQ(boxes.Texts().size(), 1u) << cut;
        ASSERT_GE(boxes.Texts()[0].Find(L"cut.zu3 を開けませんでした。"), 0) << cut;
    }
    ExpectUnchanged("cut");
    EXPECT_TRUE(doc.OpenDocumentData(full, folder.Path("whole.zu3")));
}

TEST_F(DocumentFileFaults, RandomBytesAreRefused)
{
    std::mt19937 random(12345);
    for (int k = 0; k < 200; ++k) {
        std::vector<uint8_t> bytes(static_cast<size_t>(random() % 3000));
        for (uint8_t& b : bytes)
            b = static_cast<uint8_t>(random());
        // Small versions read on; a newer one is read on when asked.
        if (k % 2 == 0 && bytes.size() >= 4)
            bytes[1] = bytes[2] = bytes[3] = 0;
        boxes.Plan(IDNO);
        const wchar_t* name = k % 3 == 0 ? L"random.zu2" : L"random.zu3";
        EXPECT_FALSE(doc.OpenDocumentData(bytes, folder.Path(CString(name).ToUtf8().c_str()))) << k;
    }
    ExpectUnchanged("random");
}

TEST_F(DocumentFileFaults, AClassTheProgramDoesNotKnowIsNamedInTheMessage)
{
    std::vector<uint8_t> bytes = FullModel();
    const std::string name = "CNode";
    auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
    ASSERT_NE(at, bytes.end());
    at[4] = 'X';
    EXPECT_FALSE(doc.OpenDocumentData(bytes, folder.Path("foreign.zu3")));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_GE(boxes.Texts()[0].Find(L"CNodX"), 0);
    ExpectUnchanged("class name");
}

TEST_F(DocumentFileFaults, TablesWhoseCountsDoNotMatchTheirSlotsAreRefused)
{
    Zu3Fields f;
    Zu3Tables tables;
    tables.nodes.Add(new CNode);
    tables.nodes.Add(nullptr);
    std::array<int32_t, 21> counts{};
    for (int32_t nodes : {2, 3, -1}) {
        counts[0] = nodes;
        boxes.Clear();
        EXPECT_FALSE(doc.OpenDocumentData(Zu3File(f, tables, counts), folder.Path("counts.zu3"))) << nodes;
        EXPECT_EQ(boxes.Texts().size(), 1u);
    }
    counts[0] = 1;
    EXPECT_TRUE(doc.OpenDocumentData(Zu3File(f, tables, counts), folder.Path("counts.zu3")));
    EXPECT_EQ(doc.m_ZUV.m_nNode, 1);
}

TEST_F(DocumentFileFaults, OneObjectInTwoSlotsIsRefused)
{
    // The second slot of the node table refers back to the first object:
    // the document would own it twice.
    Zu3Fields f;
    ByteFixture b;
    f.Append(b);
    AppendDisplay(b, f.version);
    std::array<int32_t, 21> counts{};
    counts[0] = 2;
    AppendHeader(b, counts);
    b.u16(2);
    b.newClass("CNode", 2);
    CNode node;
    CMemFile fields;
    {
        CArchive ar(&fields, CArchive::store);
        node.Serialize(ar);
        ar.Close();
    }
    for (uint8_t x : fields.Data())
        b.u8(x);
    b.u16(2); // the object read as index 2 (the class took index 1)
    EXPECT_FALSE(doc.OpenDocumentData(b.bytes(), folder.Path("twice.zu3")));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    ExpectUnchanged("back-reference");
}

TEST_F(DocumentFileFaults, AFloorFramingThatContainsItselfIsRefused)
{
    CZUV3Doc other;
    other.OnNewDocument();
    CSlab slab(L"F1");
    slab.m_nBeamCount = 1;
    other.AddSlab(slab);
    other.m_SlabArray[0]->m_nPanel[0] = -1;
    std::vector<uint8_t> bytes = other.SaveDocumentData();
    g_pDoc = &doc;
    EXPECT_FALSE(doc.OpenDocumentData(bytes, folder.Path("cycle.zu3")));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    ExpectUnchanged("cycle");
}

TEST_F(DocumentFileFaults, ANewerFileIsReadOnlyWhenTheUserInsists)
{
    std::vector<uint8_t> newer = FullModel();
    newer[0] = 0x77; // data version 375

    // Yes: the file is not read; the question was the only message.
    boxes.Plan(IDYES);
    EXPECT_FALSE(doc.OpenDocumentData(newer, folder.Path("newer.zu3")));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], LoadResString(3051));
    ExpectUnchanged("declined");

    // No, and the file has a layout this version knows: the model is read,
    // but not bound to the newer file, so that a save cannot overwrite it.
    boxes.Clear();
    boxes.Plan(IDNO);
    ASSERT_TRUE(doc.OpenDocumentData(newer, folder.Path("newer.zu3")));
    EXPECT_EQ(doc.m_ZUV.m_nNode, 7);
    EXPECT_EQ(doc.m_nFileDataVersion, 375u);
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
    EXPECT_EQ(doc.GetTitle(), CString(L"無題"));
}

TEST_F(DocumentFileFaults, ANewerFileOfAnotherLayoutLeavesTheDocument)
{
    // A newer version with a field this one does not know: the tables do not
    // line up and the open fails after the question.
    Zu3Fields f;
    f.version = 380;
    ByteFixture b;
    f.Append(b);
    b.i32(12345).i32(678);
    AppendDisplay(b, f.version);
    AppendHeader(b);
    Zu3Tables tables;
    tables.Append(b, f.version);
    boxes.Plan(IDNO);
    EXPECT_FALSE(doc.OpenDocumentData(b.bytes(), folder.Path("future.zu3")));
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0], LoadResString(3051));
    ExpectUnchanged("future layout");
}

TEST_F(DocumentFileFaults, MissingFilesAndForeignNamesAreReported)
{
    EXPECT_FALSE(doc.OnOpenDocument(folder.Path("missing.zu3")));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_GE(boxes.Texts()[0].Find(L"ファイルが見つかりません。"), 0);
    ExpectUnchanged("missing");

    boxes.Clear();
    WriteBytes(folder.Path("model.txt"), before);
    EXPECT_FALSE(doc.OnOpenDocument(folder.Path("model.txt")));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_GE(boxes.Texts()[0].Find(L"開けません"), 0);
    ExpectUnchanged("foreign name");
}

TEST_F(DocumentFileFaults, SavingReplacesTheFileThroughATemporaryOneBesideIt)
{
    const CString path = folder.Path("open.zu3");
    ASSERT_EQ(::chmod(path.ToUtf8().c_str(), 0640), 0);
    CNode n;
    n.SetCoords(doc, 500, 0, 0);
    doc.AddNode(n);
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_EQ(ReadBytes(path), doc.SaveDocumentData());
    struct stat st;
    ASSERT_EQ(::stat(path.ToUtf8().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"open.zu3"});
}

TEST_F(DocumentFileFaults, AFailedSaveLeavesWhatWasThere)
{
    // The target is a folder that cannot be replaced by a file.
    const CString target = folder.Path("busy.zu3");
    ASSERT_EQ(::mkdir(target.ToUtf8().c_str(), 0755), 0);
    WriteBytes(folder.Path("busy.zu3/inside"), {1, 2, 3});
    EXPECT_FALSE(doc.OnSaveDocument(target));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_GE(boxes.Texts()[0].Find(L"busy.zu3 を保存できませんでした。"), 0);
    EXPECT_EQ(ReadBytes(folder.Path("busy.zu3/inside")), (std::vector<uint8_t>{1, 2, 3}));
    auto files = folder.Files();
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"busy.zu3", "open.zu3"}));
    EXPECT_EQ(doc.GetPathName(), folder.Path("open.zu3"));

    // A folder that does not exist.
    boxes.Clear();
    EXPECT_FALSE(doc.OnSaveDocument(folder.Path("no/such/model.zu3")));
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

TEST_F(DocumentFileFaults, AReadOnlyFileIsNotReplaced)
{
    const CString path = folder.Path("open.zu3");
    const std::vector<uint8_t> saved = ReadBytes(path);
    ASSERT_EQ(::chmod(path.ToUtf8().c_str(), 0444), 0);
    CNode n;
    n.SetCoords(doc, 500, 0, 0);
    doc.AddNode(n);
    doc.SetModifiedFlag();
    EXPECT_FALSE(doc.OnSaveDocument(path));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_GE(boxes.Texts()[0].Find(L"open.zu3 を保存できませんでした。"), 0);
    EXPECT_GE(boxes.Texts()[0].Find(L"ファイルへのアクセスが拒否されました。"), 0);
    EXPECT_EQ(ReadBytes(path), saved);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"open.zu3"});
}

TEST_F(DocumentFileFaults, SavingThroughALinkReplacesTheFileItPointsTo)
{
    ASSERT_EQ(::mkdir(folder.Path("models").ToUtf8().c_str(), 0755), 0);
    const CString link = folder.Path("models/link.zu3");
    ASSERT_EQ(::symlink("../open.zu3", link.ToUtf8().c_str()), 0);
    CNode n;
    n.SetCoords(doc, 500, 0, 0);
    doc.AddNode(n);
    ASSERT_TRUE(doc.OnSaveDocument(link));
    struct stat st;
    ASSERT_EQ(::lstat(link.ToUtf8().c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadBytes(folder.Path("open.zu3")), doc.SaveDocumentData());
    EXPECT_EQ(doc.GetPathName(), link);
    auto files = folder.Files();
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"models", "open.zu3"}));
}

TEST_F(DocumentFileFaults, ADocumentOfTheLongestNameCanBeSaved)
{
    const std::string name = std::string(246, 'm') + ".zu3"; // 250 bytes
    ASSERT_TRUE(doc.OnSaveDocument(folder.Path(name.c_str())));
    ASSERT_TRUE(doc.OnSaveDocument(folder.Path(name.c_str())));
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(ReadBytes(folder.Path(name.c_str())), before);
    EXPECT_EQ(folder.Files().size(), 2u);
}

TEST_F(DocumentFileFaults, AFileLeftByAKilledSaveIsNoDocument)
{
    // The replacement of the document's file is stopped while it writes: its
    // source is a FIFO that gives no bytes until the process is killed.
    const CString path = folder.Path("open.zu3");
    const std::vector<uint8_t> saved = ReadBytes(path);
    const std::string fifo = folder.Path("source").ToUtf8();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int writer = ::open(fifo.c_str(), O_RDWR | O_CLOEXEC); // never writes
    ASSERT_GE(writer, 0);
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            CFile::ReplaceWithCopy(path, CString::FromUtf8(fifo));
        } catch (...) {
        }
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    std::vector<std::string> left;
    for (int wait = 0; wait < 1000 && left.empty(); ++wait) {
        for (const std::string& name : folder.Files())
            if (name != "open.zu3" && name != "source")
                left.push_back(name);
        if (left.empty())
            ::usleep(10000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(writer);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(ReadBytes(path), saved);
    // The file left behind does not carry the document's name and is not
    // opened as a document.
    EXPECT_EQ(left[0].find("open"), std::string::npos) << left[0];
    EXPECT_FALSE(doc.OnOpenDocument(folder.Path(left[0].c_str())));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_GE(boxes.Texts()[0].Find(L"開けません"), 0);
    ExpectUnchanged("left by a killed save");
}

TEST_F(DocumentFileFaults, AFifoIsRefusedWithoutWaiting)
{
    const CString path = folder.Path("pipe.zu3");
    ASSERT_EQ(::mkfifo(path.ToUtf8().c_str(), 0600), 0);
    EXPECT_FALSE(doc.OnOpenDocument(path));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_GE(boxes.Texts()[0].Find(L"pipe.zu3 を開けませんでした。"), 0);
    EXPECT_GE(boxes.Texts()[0].Find(L"無効なファイルです。"), 0);
    ExpectUnchanged("fifo");
}

TEST_F(DocumentFileFaults, FilesOfTheFuzzCorpusOpenOrAreRefusedCleanly)
{
    // A corpus file is a byte choosing the reader (odd: plane frames) and
    // the file. Among them: header counts of 2147483647 with one floor
    // framing or one floor load (the records were named from the count
    // before it was checked), and a member between nodes at the two ends of
    // the coordinate range (its length overflowed the member-length graph);
    // values at the ends of the int range and values that are no number,
    // which open as they are (the data check refuses what it must).
    const struct {
        const char* name;
        bool opens;
    } cases[] = {{"count-overflow-floor-framing", false}, {"count-overflow-floor-load", false},
                 {"longest-member", true},               {"every-kind", true},
                 {"plane-frame", true},                  {"version-231", true},
                 {"report-page-limits", true},           {"index-limits", true},
                 {"axis-angle-limit", true},             {"not-finite", true},
                 {"zu2-report-page-limits", true},       {"zu2-display-origin-limit", true},
                 {"zu2-labels-at-120-dpi", true},        {"zu2-lateral-restraint-limit", true},
                 {"zu2-not-finite", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> file =
            ReadBytes(CString::FromUtf8(std::string(TestPath(ZUV_DOCUMENT_CORPUS "/")) + c.name));
        ASSERT_FALSE(file.empty());
        const std::vector<uint8_t> bytes(file.begin() + 1, file.end());
        const CString path = folder.Path((file[0] & 1) != 0 ? "corpus.zu2" : "corpus.zu3");
        boxes.Clear();
        boxes.Plan(IDNO);
        if (!c.opens) {
            EXPECT_FALSE(doc.OpenDocumentData(bytes, path));
            ASSERT_EQ(boxes.Texts().size(), 1u);
            EXPECT_GE(boxes.Texts()[0].Find(L"corpus.zu3 を開けませんでした。"), 0);
            ExpectUnchanged(c.name);
            continue;
        }
        ASSERT_TRUE(doc.OpenDocumentData(bytes, path));
        EXPECT_TRUE(boxes.Texts().empty());
        // What was read saves and reads back; from the second save on the
        // bytes stay the same (the first may differ where reading rebuilds
        // fields).
        ASSERT_TRUE(doc.OnSaveDocument(folder.Path("corpus-saved.zu3")));
        ASSERT_TRUE(doc.OnOpenDocument(folder.Path("corpus-saved.zu3")));
        const std::vector<uint8_t> second = doc.SaveDocumentData();
        ASSERT_TRUE(doc.OpenDocumentData(second, folder.Path("again.zu3")));
        EXPECT_EQ(FirstDifference(doc.SaveDocumentData(), second), "");
        ASSERT_TRUE(doc.OpenDocumentData(before, folder.Path("open.zu3")));
    }
}

TEST_F(DocumentFileFaults, ADocumentIsSavedOnlyUnderAZu3Name)
{
    EXPECT_FALSE(doc.OnSaveDocument(folder.Path("plane.zu2")));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_GE(boxes.Texts()[0].Find(L"zu3"), 0);
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"open.zu3"});
    EXPECT_TRUE(doc.OnSaveDocument(folder.Path("UPPER.ZU3")));
}

TEST_F(DocumentFileFaults, ImportAsksFirstAndKeepsTheDocumentWhenTheFileFails)
{
    WriteBytes(folder.Path("broken.zu3"), std::vector<uint8_t>(before.begin(), before.begin() + 300));
    boxes.Plan(IDNO);
    EXPECT_FALSE(doc.ImportDocument(folder.Path("broken.zu3")));
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{LoadResString(3097)});
    ExpectUnchanged("import declined");

    boxes.Clear();
    boxes.Plan(IDYES);
    EXPECT_FALSE(doc.ImportDocument(folder.Path("broken.zu3")));
    EXPECT_EQ(boxes.Texts().size(), 2u);
    ExpectUnchanged("import failed");

    // A readable file becomes a new untitled document.
    boxes.Clear();
    boxes.Plan(IDYES);
    ASSERT_TRUE(doc.ImportDocument(folder.Path("open.zu3")));
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
    EXPECT_EQ(doc.GetTitle(), CString(L"無題"));
    EXPECT_EQ(doc.m_ZUV.m_nNode, 1);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_EQ(doc.m_SettingList.GetCount(), 6);
}
