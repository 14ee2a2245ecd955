// Opening into a staging document and the replacing save, for a document of
// no program: what each way of failing gives as the outcome and the reason,
// and that a failed save leaves the target as it was.
#include "zuv_common/document/DocumentFile.h"

#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>

namespace {

// Two message ids of the string table that stand for the generic reasons.
constexpr DocumentFileMessages kMessages{3905, 3906};

// Empty type that Staging throws to stand for a refusal; passing it as ReadStaged's template
// argument is what lets the read report StagedRead::Declined with no reason.
struct UserDeclined {};

// Reads one 32-bit value, then does what the test asks of it.
struct Staging {
    // Each value picks what Serialize does after the read: return, or throw the refusal,
    // std::bad_alloc or std::length_error, which the cases pair with Declined, the out-of-memory
    // message and the unexpected-data message.
    enum class Then { Finish, Decline, RunOutOfMemory, MeetUnexpectedData };
    Then then = Then::Finish;
    int32_t value = 0;

    void Serialize(CArchive& ar)
    {
        // The read comes before the switch, so with the two-byte data the archive fails here and
        // none of the chosen throws is reached.
        ar >> value;
        switch (then) {
        case Then::Finish: break;
        case Then::Decline: throw UserDeclined{};
        case Then::RunOutOfMemory: throw std::bad_alloc();
        case Then::MeetUnexpectedData: throw std::length_error("vector");
        }
    }
};

// Reads the file as raw bytes; if it cannot be opened the range is empty and the result is an
// empty string.
std::string FileText(const CString& path)
{
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(StagedRead, EachOutcomeWithItsReason)
{
    // The four bytes read back as 7, which the Read case checks; cut holds only two bytes, so the
    // 32-bit read runs past the end.
    const std::vector<uint8_t> whole = {7, 0, 0, 0}, cut = {7, 0};
    const CString outOfMemory = LoadResString(kMessages.outOfMemory);
    const CString unexpected = LoadResString(kMessages.unexpectedData);
    // Without these checks an empty resource string could make the comparisons pass vacuously,
    // above all the check that the archive's own message differs from both generic reasons.
    ASSERT_FALSE(outOfMemory.IsEmpty());
    ASSERT_FALSE(unexpected.IsEmpty());
    const struct {
        const char* what;
        const std::vector<uint8_t>& data;
        Staging::Then then;
        StagedRead outcome;
        const CString* reason; // null: the archive's own message
    } cases[] = {
        {"read whole", whole, Staging::Then::Finish, StagedRead::Read, nullptr},
        {"declined by the user", whole, Staging::Then::Decline, StagedRead::Declined, nullptr},
        {"file ends early", cut, Staging::Then::Finish, StagedRead::Failed, nullptr},
        {"out of memory", whole, Staging::Then::RunOutOfMemory, StagedRead::Failed, &outOfMemory},
        {"data no check caught", whole, Staging::Then::MeetUnexpectedData, StagedRead::Failed, &unexpected},
    };
    for (const auto& c : cases) {
        // A new Staging for each case, so a value left by an earlier case cannot satisfy the check
        // for 7.
        Staging staging;
        staging.then = c.then;
        CString reason;
        EXPECT_EQ(ReadStaged<UserDeclined>(staging, c.data, L"m.dat", kMessages, reason), c.outcome) << c.what;
        // A pinned reason must match exactly; a failure with the archive's message needs a
        // non-empty text other than either generic one; success and refusal leave the reason
        // empty.
        if (c.reason)
            EXPECT_EQ(reason, *c.reason) << c.what;
        else if (c.outcome == StagedRead::Failed)
            EXPECT_FALSE(reason.IsEmpty() || reason == outOfMemory || reason == unexpected) << c.what;
        else
            EXPECT_TRUE(reason.IsEmpty()) << c.what;
        if (c.outcome == StagedRead::Read) {
            EXPECT_EQ(staging.value, 7) << c.what;
        }
    }
}

TEST(SaveReplacing, AFailedSaveLeavesTheTargetAsItWas)
{
    TestFolder folder;
    const CString target = folder.Path() + L"model.dat";
    const CString outOfMemory = LoadResString(kMessages.outOfMemory);
    // Picks what the byte-producing callback does: return bytes, throw a file error, or throw
    // std::bad_alloc.
    enum class Make { Bytes, FileError, OutOfMemory };
    const struct {
        const char* what;
        CString path;
        Make make;
        bool saved;
    } cases[] = {
        {"saved", target, Make::Bytes, true},
        {"the bytes fail with a file error", target, Make::FileError, false},
        {"the bytes run out of memory", target, Make::OutOfMemory, false},
        {"no such folder", folder.Path() + L"gone/model.dat", Make::Bytes, false},
    };
    for (const auto& c : cases) {
        // Rewritten every round because the saved case replaces the target with "new"; each case
        // then starts from the same old file.
        folder.WriteText(L"model.dat", {L"old"});
        const std::string before = FileText(target);
        CString reason;
        const bool saved = SaveReplacing(
            c.path,
            [&]() -> std::vector<uint8_t> {
                if (c.make == Make::FileError)
                    throw CFileException(CFileException::diskFull, c.path);
                if (c.make == Make::OutOfMemory)
                    throw std::bad_alloc();
                return {'n', 'e', 'w'};
            },
            kMessages, reason);
        EXPECT_EQ(saved, c.saved) << c.what;
        // The target is checked even for the missing-folder case, where the save goes elsewhere,
        // so a failed save must not have touched it.
        EXPECT_EQ(FileText(target), c.saved ? std::string("new") : before) << c.what;
        EXPECT_EQ(reason.IsEmpty(), c.saved) << c.what;
        // Only running out of memory has a fixed message; a file error only has to give some
        // non-empty reason.
        if (c.make == Make::OutOfMemory) {
            EXPECT_EQ(reason, outOfMemory) << c.what;
        }
    }
}
