// A copy of a record stores the same bytes as the record: for every counted
// record kind, a record whose stored fields all differ from a new record's
// is copied by construction and by assignment, and both copies are written.
// A field that the copy constructor or operator= forgets is written with its
// default value and the bytes differ.
//
// The record is filled from its own stored bytes: starting from a new
// record's bytes, each byte in turn is changed as long as the changed bytes
// still read back and write again unchanged (a field the reader checks or
// derives keeps the first value it accepts), and each empty string is given
// a character. So every field a reader takes as it stands gets a value that
// is not its default, without the test naming the fields.
#include "framework/base/File.h"
#include "support/DocumentArchive.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/TLoad.h"
#include "zuv_common/records/DLenb.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Hinji.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Version.h"
#include "zuv3/model/Wall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Store(const CObject& record)
{
    return StoredObject(record, L"copy.zu3");
}

// The record the bytes hold, when they are read whole and without a fault.
template <class T>
std::unique_ptr<T> Read(CZUV3Doc& doc, const Bytes& bytes)
{
    try {
        DocumentLoadingArchive in(bytes, L"copy.zu3", doc);
        std::unique_ptr<T> r(static_cast<T*>(in.ar.ReadObject(T::GetThisClass())));
        if (!r || in.ar.BytesRemaining() != 0)
            return nullptr;
        return r;
    } catch (...) {
        return nullptr;
    }
}

template <class T>
bool RoundTrips(CZUV3Doc& doc, const Bytes& bytes)
{
    const std::unique_ptr<T> r = Read<T>(doc, bytes);
    return r && Store(*r) == bytes;
}

// A new record's stored bytes with as many of them changed as still read back
// to themselves.
template <class T>
Bytes FilledBytes(CZUV3Doc& doc, const T& fresh)
{
    // As a reader leaves a new record (it may set bits a new record lacks).
    Bytes bytes = Store(fresh);
    if (const std::unique_ptr<T> read = Read<T>(doc, bytes))
        bytes = Store(*read);
    // An empty string in the Unicode form (FF FE FF 00) gets one character.
    const Bytes empty = {0xFF, 0xFE, 0xFF, 0x00};
    const Bytes oneChar = {0xFF, 0xFE, 0xFF, 0x01, 'Q', 0x00};
    for (size_t at = 0; at + empty.size() <= bytes.size();) {
        if (!std::equal(empty.begin(), empty.end(), bytes.begin() + static_cast<long>(at))) {
            ++at;
            continue;
        }
        Bytes trial = bytes;
        trial.erase(trial.begin() + static_cast<long>(at), trial.begin() + static_cast<long>(at + empty.size()));
        trial.insert(trial.begin() + static_cast<long>(at), oneChar.begin(), oneChar.end());
        if (RoundTrips<T>(doc, trial))
            bytes = std::move(trial);
        at += empty.size();
    }
    for (size_t i = 0; i < bytes.size(); ++i) {
        for (uint8_t flip : {0x01, 0x40, 0x11}) {
            Bytes trial = bytes;
            trial[i] ^= flip;
            if (RoundTrips<T>(doc, trial)) {
                bytes = std::move(trial);
                break;
            }
        }
    }
    return bytes;
}

// The fields a copy leaves as its target has them, by design: the expected
// bytes of a copy take them from the new record the copy was made into.
template <class T>
void KeepTargetFields(T&, const T&)
{
}
// The option flags (shown, lifted, result output) belong to the member in
// its place, not to what is copied into it.
template <>
void KeepTargetFields(CMemb& expected, const CMemb& target)
{
    expected.m_nFlags = target.m_nFlags;
}
template <>
void KeepTargetFields(CSect& expected, const CSect& target)
{
    expected.m_nReserved = target.m_nReserved;
}
template <>
void KeepTargetFields(CWall& expected, const CWall& target)
{
    expected.m_nFlags = target.m_nFlags;
}
template <>
void KeepTargetFields(CComb& expected, const CComb& target)
{
    std::copy(std::begin(target.m_nStoryFactor), std::end(target.m_nStoryFactor), expected.m_nStoryFactor);
}
template <>
void KeepTargetFields(CMLoad& expected, const CMLoad& target)
{
    expected.m_nPiecesFlag = target.m_nPiecesFlag;
}

struct CopyCase {
    std::string kind;
    // The stored bytes of a new record, a filled one, what a copy of it must
    // store, its copy and its assigned copy.
    Bytes fresh, filled, expected, copied, assigned;
};

template <class T>
CopyCase CopyOf(CZUV3Doc& doc)
{
    const T fresh;
    CopyCase c{T::GetThisClass()->m_lpszClassName, Store(fresh), {}, {}, {}, {}};
    c.filled = FilledBytes(doc, fresh);
    const std::unique_ptr<T> filled = Read<T>(doc, c.filled);
    if (!filled)
        return c;
    const std::unique_ptr<T> expected = Read<T>(doc, c.filled);
    KeepTargetFields(*expected, fresh);
    c.expected = Store(*expected);
    const T copied(*filled);
    c.copied = Store(copied);
    T assigned;
    assigned = *filled;
    c.assigned = Store(assigned);
    return c;
}

// The bytes that differ, as offsets, for the message.
std::string Differences(const Bytes& a, const Bytes& b)
{
    std::string out;
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            out += std::to_string(i) + " ";
    return out.empty() ? "none" : out;
}

} // namespace

TEST(RecordCopy, CopiesOfEveryCountedKindStoreTheSameBytes)
{
    CZUV3Doc doc;
    ScriptedMessageBoxes boxes;
    doc.OnNewDocument();
    doc.m_nFileDataVersion = GetDataVersion();
    std::vector<CopyCase> cases;
    ForEachRecordKind(CountedRecordKinds{}, [&]<class T>() { cases.push_back(CopyOf<T>(doc)); });
    ASSERT_FALSE(cases.empty());
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.kind);
        // The fill changed the record; otherwise the copies prove nothing.
        EXPECT_NE(c.filled, c.fresh);
        ASSERT_FALSE(c.copied.empty()) << "the filled bytes do not read back";
        EXPECT_EQ(c.copied, c.expected) << "differing bytes: " << Differences(c.copied, c.expected);
        EXPECT_EQ(c.assigned, c.expected) << "differing bytes: " << Differences(c.assigned, c.expected);
    }
}
