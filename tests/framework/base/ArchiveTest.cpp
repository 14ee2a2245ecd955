// Archive bytes worked out by hand from the archive format: little-endian
// values, the string and count forms, and object references with one shared
// index counter for classes and objects.
#include "framework/base/Archive.h"
#include "framework/base/Collections.h"
#include "framework/base/File.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>

using Bytes = std::vector<uint8_t>;

// Test records: A is a plain class with schema 1, B is versionable with schema
// 2, CTestLink holds a reference to another object.
class CTestA : public CObject {
    DECLARE_SERIAL(CTestA)
public:
    int32_t value = 0;
    unsigned schemaRead = 0;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << value;
        } else {
            schemaRead = ar.GetObjectSchema();
            ar >> value;
        }
    }
};
IMPLEMENT_SERIAL(CTestA, CObject, 1)

class CTestB : public CObject {
    DECLARE_SERIAL(CTestB)
public:
    CString text;
    unsigned schemaRead = 0;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << text;
        } else {
            schemaRead = ar.GetObjectSchema();
            ar >> text;
        }
    }
};
IMPLEMENT_SERIAL(CTestB, CObject, VERSIONABLE_SCHEMA | 2)

class CTestLink : public CObject {
    DECLARE_SERIAL(CTestLink)
public:
    CObject* next = nullptr; // not owned
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar.WriteObject(next);
        else
            next = ar.ReadObject(nullptr);
    }
};
IMPLEMENT_SERIAL(CTestLink, CObject, 1)

namespace {

Bytes Store(const std::function<void(CArchive&)>& write)
{
    CMemFile f;
    {
        CArchive ar(&f, CArchive::store);
        write(ar);
        ar.Close();
    }
    return f.Detach();
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes Ascii(const char* s) { return Bytes(s, s + std::char_traits<char>::length(s)); }

// n UTF-16LE units of 'a' + i % 26.
Bytes Utf16Letters(size_t n)
{
    Bytes out;
    for (size_t i = 0; i < n; ++i) {
        out.push_back(static_cast<uint8_t>('a' + i % 26));
        out.push_back(0);
    }
    return out;
}

CString Letters(size_t n)
{
    std::wstring s;
    for (size_t i = 0; i < n; ++i)
        s += static_cast<wchar_t>(L'a' + i % 26);
    return CString(s);
}

// Runs the reader over the bytes and returns the archive exception's cause,
// or none when it finished.
CArchiveException::Cause LoadCause(const Bytes& bytes, const std::function<void(CArchive&)>& read)
{
    CMemFile f(bytes);
    CArchive ar(&f, CArchive::load);
    try {
        read(ar);
    } catch (const CArchiveException& e) {
        EXPECT_FALSE(e.GetErrorMessage().IsEmpty());
        return e.m_cause;
    }
    return CArchiveException::none;
}

void DeleteAll(CObArray& a)
{
    // Back-references make one object appear in several slots.
    std::vector<CObject*> seen;
    for (CObject* o : a) {
        if (o && std::find(seen.begin(), seen.end(), o) == seen.end()) {
            seen.push_back(o);
            delete o;
        }
    }
    a.RemoveAll();
}

} // namespace

TEST(Archive, FixedWidthValuesAreLittleEndian)
{
    Bytes b = Store([](CArchive& ar) {
        ar << int32_t(-2) << uint32_t(0x01020304) << uint16_t(0xABCD) << uint8_t(0x7F) << 1.5f << 1.0
           << CTime(0x0102030405060708LL);
    });
    Bytes expected = {0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0xCD, 0xAB, 0x7F,
                      0x00, 0x00, 0xC0, 0x3F,                         // 1.5f
                      0, 0, 0, 0, 0, 0, 0xF0, 0x3F,                   // 1.0
                      0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}; // time
    EXPECT_EQ(b, expected);

    CMemFile f(b);
    CArchive ar(&f, CArchive::load);
    int32_t i;
    uint32_t u;
    uint16_t w;
    uint8_t by;
    float fl;
    double d;
    CTime t;
    ar >> i >> u >> w >> by >> fl >> d >> t;
    EXPECT_EQ(i, -2);
    EXPECT_EQ(u, 0x01020304u);
    EXPECT_EQ(w, 0xABCD);
    EXPECT_EQ(by, 0x7F);
    EXPECT_EQ(fl, 1.5f);
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(t.GetTime(), 0x0102030405060708LL);
    EXPECT_EQ(ar.BytesRemaining(), 0u);
}

TEST(Archive, ShortRawBlockIsEndOfFile)
{
    Bytes b = {1, 2, 3, 4, 5};
    {
        CMemFile f(b);
        CArchive ar(&f, CArchive::load);
        uint8_t buf[16];
        EXPECT_EQ(ar.Read(buf, 16), 5u);
    }
    EXPECT_EQ(LoadCause(b, [](CArchive& ar) { uint8_t buf[16]; ar.ReadExact(buf, 16); }), CArchiveException::endOfFile);
    EXPECT_EQ(LoadCause({1, 2, 3}, [](CArchive& ar) { int32_t v; ar >> v; }), CArchiveException::endOfFile);
    EXPECT_EQ(LoadCause({1}, [](CArchive& ar) { double v; ar >> v; }), CArchiveException::endOfFile);
}

TEST(Archive, StringLengthForms)
{
    struct Case {
        size_t length;
        Bytes header; // after the 0xFF 0xFFFE marker
    };
    const Case cases[] = {
        {0, {0x00}},
        {1, {0x01}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const CString text = Letters(c.length);
        Bytes expected = Cat({{0xFF, 0xFE, 0xFF}, c.header, Utf16Letters(c.length)});
        EXPECT_EQ(Store([&](CArchive& ar) { ar << text; }), expected);
        CMemFile f(expected);
        CArchive ar(&f, CArchive::load);
        CString back;
        ar >> back;
        EXPECT_EQ(back, text);
        EXPECT_EQ(ar.BytesRemaining(), 0u);
    }
}

TEST(Archive, StringsOfEveryKindRoundTrip)
{
    const CString texts[] = {L"", L"節点 X1", L"㎡①～ｶﾀｶﾅ", CString(std::wstring(1, static_cast<wchar_t>(0x2000B)))};
    Bytes b = Store([&](CArchive& ar) {
        for (const auto& t : texts)
            ar << t;
    });
    CMemFile f(b);
    CArchive ar(&f, CArchive::load);
    for (const auto& t : texts) {
        CString back;
        ar >> back;
        EXPECT_EQ(back, t);
    }
    // The character outside the basic plane is one surrogate pair: 0xD840 0xDC0B.
    Bytes tail(b.end() - 4, b.end());
    EXPECT_EQ(tail, (Bytes{0x40, 0xD8, 0x0B, 0xDC}));
}

TEST(Archive, ReadsMarkerlessSingleByteStrings)
{
    // "abc"; CP932 "日本" (93 FA 96 7B); 300 bytes with the 16-bit length form.
    Bytes b = Cat({{0x03}, Ascii("abc"), {0x04, 0x93, 0xFA, 0x96, 0x7B}, {0xFF, 0x2C, 0x01}});
    Bytes x300(300, 'x');
    b.insert(b.end(), x300.begin(), x300.end());
    CMemFile f(b);
    CArchive ar(&f, CArchive::load);
    CString s1, s2, s3;
    ar >> s1 >> s2 >> s3;
    EXPECT_EQ(s1, L"abc");
    EXPECT_EQ(s2, L"日本");
    EXPECT_EQ(s3, CString(L'x', 300));
}

TEST(Archive, BadStringsEndInArchiveException)
{
    auto readString = [](CArchive& ar) { CString s; ar >> s; };
    // Ten characters announced, three present.
    EXPECT_EQ(LoadCause({0xFF, 0xFE, 0xFF, 0x0A, 'a', 0, 'b', 0, 'c', 0}, readString), CArchiveException::endOfFile);
    // A 32-bit length of 0x7FFFFFFF characters in a file of a few bytes: refused
    // before anything is allocated.
    EXPECT_EQ(LoadCause({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 0}, readString),
              CArchiveException::endOfFile);
    // The 64-bit length form with an impossible length.
    EXPECT_EQ(LoadCause({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0x10}, readString),
              CArchiveException::endOfFile);
    // Truncated inside the length itself.
    EXPECT_EQ(LoadCause({0xFF, 0xFE}, readString), CArchiveException::endOfFile);
    EXPECT_EQ(LoadCause({0xFF, 0xFE, 0xFF, 0xFF, 0x00}, readString), CArchiveException::endOfFile);
}

TEST(Archive, CountForms)
{
    struct Case {
        uint32_t count;
        Bytes bytes;
    };
    const Case cases[] = {
        {0, {0x00, 0x00}},
        {0x1234, {0x34, 0x12}},
        {0xFFFE, {0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {0x10000, {0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(Store([&](CArchive& ar) { ar.WriteCount(c.count); }), c.bytes);
        CMemFile f(c.bytes);
        CArchive ar(&f, CArchive::load);
        EXPECT_EQ(ar.ReadCount(), c.count);
    }
}

namespace {

// An array holding a new class, a null slot, a second new class, an object of
// a known class, a back-reference and a trailing null slot.
// Index counter: class CTestA 1, A(7) 2, class CTestB 3, B("x") 4, A(8) 5.
const Bytes kMixedArray = Cat({
    {0x06, 0x00},                                                   // count: 6 slots
    {0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00}, Ascii("CTestA"), {7, 0, 0, 0}, // new class, schema 1
    {0x00, 0x00},                                                   // null
    {0xFF, 0xFF, 0x02, 0x00, 0x06, 0x00}, Ascii("CTestB"),             // new class, schema 2
    {0xFF, 0xFE, 0xFF, 0x01, 'x', 0x00},                            //   its text "x"
    {0x01, 0x80}, {8, 0, 0, 0},                                     // known class 1 (0x8000 | 1)
    {0x02, 0x00},                                                   // back-reference to object 2
    {0x00, 0x00},                                                   // null
});

} // namespace

TEST(Archive, ObjectArrayWithAllTagKinds)
{
    CTestA a7, a8;
    a7.value = 7;
    a8.value = 8;
    CTestB b;
    b.text = L"x";
    CObArray arr;
    arr.Add(&a7);
    arr.Add(nullptr);
    arr.Add(&b);
    arr.Add(&a8);
    arr.Add(&a7);
    arr.Add(nullptr);
    EXPECT_EQ(Store([&](CArchive& ar) { arr.Serialize(ar); }), kMixedArray);

    CMemFile f(kMixedArray);
    CArchive ar(&f, CArchive::load);
    CObArray back;
    back.Serialize(ar);
    ASSERT_EQ(back.GetSize(), 6);
    auto* r0 = dynamic_cast<CTestA*>(back[0]);
    auto* r2 = dynamic_cast<CTestB*>(back[2]);
    auto* r3 = dynamic_cast<CTestA*>(back[3]);
    ASSERT_TRUE(r0 && r2 && r3);
    EXPECT_EQ(r0->value, 7);
    EXPECT_EQ(r0->schemaRead, 1u);
    EXPECT_EQ(r2->text, L"x");
    EXPECT_EQ(r2->schemaRead, 2u);
    EXPECT_EQ(r3->value, 8);
    EXPECT_EQ(r3->schemaRead, 1u);
    EXPECT_EQ(back[1], nullptr);
    EXPECT_EQ(back[4], r0);
    EXPECT_EQ(back[5], nullptr);
    EXPECT_EQ(ar.BytesRemaining(), 0u);
    DeleteAll(back);
}

TEST(Archive, ObjectIsKnownBeforeItsFieldsAreRead)
{
    // A link object whose own field refers back to itself: class 1, object 2,
    // then the back-reference 2 inside its fields.
    const Bytes bytes = Cat({{0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00}, Ascii("CTestLink"), {0x02, 0x00}});
    CTestLink self;
    self.next = &self;
    EXPECT_EQ(Store([&](CArchive& ar) { ar << static_cast<const CObject*>(&self); }), bytes);

    CMemFile f(bytes);
    CArchive ar(&f, CArchive::load);
    CObject* o = ar.ReadObject(RUNTIME_CLASS(CTestLink));
    auto* link = dynamic_cast<CTestLink*>(o);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->next, link);
    delete link;
}

TEST(Archive, BigIndexForms)
{
    // 0x7FFE objects of A take indexes 2..0x7FFF (class A is 1); class B then
    // gets 0x8000, which no longer fits the 15-bit class tag.
    const int nA = 0x7FFE;
    std::vector<CTestA> as(nA);
    for (int i = 0; i < nA; ++i)
        as[static_cast<size_t>(i)].value = i;
    CTestB b1, b2;
    b1.text = L"p";
    b2.text = L"q";
    CObArray arr;
    for (auto& a : as)
        arr.Add(&a);
    arr.Add(&b1);
    arr.Add(&b2);
    arr.Add(&as.back());            // object index 0x7FFF: big form
    arr.Add(&as[as.size() - 2]);    // object index 0x7FFE: still the short form
    Bytes stored = Store([&](CArchive& ar) { arr.Serialize(ar); });

    // count 0x8002, first A with its class (16 bytes), the other As 6 bytes each.
    size_t tailAt = 2 + 16 + static_cast<size_t>(nA - 1) * 6;
    Bytes head(stored.begin(), stored.begin() + 2);
    EXPECT_EQ(head, (Bytes{0x02, 0x80}));
    Bytes lastA(stored.begin() + static_cast<long>(tailAt) - 6, stored.begin() + static_cast<long>(tailAt));
    EXPECT_EQ(lastA, (Bytes{0x01, 0x80, 0xFD, 0x7F, 0x00, 0x00}));
    Bytes tail(stored.begin() + static_cast<long>(tailAt), stored.end());
    Bytes expectedTail = Cat({
        {0xFF, 0xFF, 0x02, 0x00, 0x06, 0x00}, Ascii("CTestB"), {0xFF, 0xFE, 0xFF, 0x01, 'p', 0}, // class 0x8000, object 0x8001
        {0xFF, 0x7F, 0x00, 0x80, 0x00, 0x80}, {0xFF, 0xFE, 0xFF, 0x01, 'q', 0},                 // big class tag 0x80008000
        {0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00},                                                  // big back-reference 0x7FFF
        {0xFE, 0x7F},                                                                          // back-reference 0x7FFE
    });
    EXPECT_EQ(tail, expectedTail);

    CMemFile f(stored);
    CArchive ar(&f, CArchive::load);
    CObArray back;
    back.Serialize(ar);
    ASSERT_EQ(back.GetSize(), nA + 4);
    EXPECT_EQ(static_cast<CTestB*>(back[nA])->text, L"p");
    EXPECT_EQ(static_cast<CTestB*>(back[nA + 1])->text, L"q");
    EXPECT_EQ(back[nA + 2], back[nA - 1]);
    EXPECT_EQ(back[nA + 3], back[nA - 2]);
    EXPECT_EQ(static_cast<CTestA*>(back[nA - 1])->value, nA - 1);
    DeleteAll(back);
}

TEST(Archive, SchemaOfObjectSerializedInPlace)
{
    CTestA a;
    a.value = 5;
    Bytes b = Store([&](CArchive& ar) { a.Serialize(ar); });
    EXPECT_EQ(b, (Bytes{5, 0, 0, 0}));
    CMemFile f(b);
    CArchive ar(&f, CArchive::load);
    CTestA back;
    ar.SetObjectSchema(3);
    back.Serialize(ar);
    EXPECT_EQ(back.value, 5);
    EXPECT_EQ(back.schemaRead, 3u);
    // The schema is handed out once.
    EXPECT_EQ(ar.GetObjectSchema(), static_cast<unsigned>(-1));
}

TEST(Archive, CorruptObjectReferencesEndInArchiveException)
{
    auto readArray = [](CArchive& ar) {
        CObArray a;
        try {
            a.Serialize(ar);
        } catch (...) {
            DeleteAll(a);
            throw;
        }
        DeleteAll(a);
    };
    auto withName = [](uint16_t schema, const char* name) {
        Bytes b = {0x01, 0x00, 0xFF, 0xFF, static_cast<uint8_t>(schema), static_cast<uint8_t>(schema >> 8),
                   static_cast<uint8_t>(std::char_traits<char>::length(name)), 0x00};
        Bytes n = Ascii(name);
        b.insert(b.end(), n.begin(), n.end());
        b.insert(b.end(), {1, 0, 0, 0, 0xFF, 0xFE, 0xFF, 0x00});
        return b;
    };
    struct Case {
        const char* what;
        Bytes bytes;
        CArchiveException::Cause cause;
    };
    const Case cases[] = {
        {"unknown class", withName(1, "CNoSuchClass"), CArchiveException::badClass},
        {"class without dynamic creation", withName(1, "CObject"), CArchiveException::badClass},
        {"other schema of a fixed class", withName(5, "CTestA"), CArchiveException::badSchema},
        {"back-reference to nothing", {0x01, 0x00, 0x05, 0x00}, CArchiveException::badIndex},
        {"known-class tag before any class", {0x01, 0x00, 0x01, 0x80, 0, 0, 0, 0}, CArchiveException::badIndex},
        {"big back-reference to nothing", {0x01, 0x00, 0xFF, 0x7F, 0x00, 0x00, 0x01, 0x00}, CArchiveException::badIndex},
        {"big class tag to nothing", {0x01, 0x00, 0xFF, 0x7F, 0x09, 0x00, 0x00, 0x80}, CArchiveException::badIndex},
        {"class name of length 0", {0x01, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00}, CArchiveException::badClass},
        {"class name longer than any class", {0x01, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0xC8, 0x00}, CArchiveException::badClass},
        {"count beyond the file", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}, CArchiveException::endOfFile},
        {"count of 0xFFFE with two slots present", {0xFE, 0xFF, 0x00, 0x00, 0x00, 0x00}, CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LoadCause(c.bytes, readArray), c.cause);
    }
    // A known-class tag that names an object: object A(7) is index 2.
    Bytes classTagOnObject = kMixedArray;
    classTagOnObject[classTagOnObject.size() - 10] = 0x02; // the 0x8001 tag becomes 0x8002
    EXPECT_EQ(LoadCause(classTagOnObject, readArray), CArchiveException::badIndex);
    // A back-reference to a class index.
    Bytes refToClass = kMixedArray;
    refToClass[refToClass.size() - 4] = 0x01;
    EXPECT_EQ(LoadCause(refToClass, readArray), CArchiveException::badIndex);
}

TEST(Archive, EveryTruncationOfAValidFileEndsInArchiveException)
{
    for (size_t n = 0; n < kMixedArray.size(); ++n) {
        SCOPED_TRACE(n);
        Bytes cut(kMixedArray.begin(), kMixedArray.begin() + static_cast<long>(n));
        EXPECT_EQ(LoadCause(cut, [](CArchive& ar) {
                      CObArray a;
                      try {
                          a.Serialize(ar);
                      } catch (...) {
                          DeleteAll(a);
                          throw;
                      }
                      DeleteAll(a);
                  }),
                  CArchiveException::endOfFile);
    }
}

TEST(Archive, OwningArraysRefuseSharedAndForeignObjects)
{
    auto readTyped = [](CArchive& ar) {
        CTypedPtrArray<CTestA> a;
        try {
            a.Serialize(ar);
        } catch (...) {
            a.DeleteAll();
            throw;
        }
        a.DeleteAll();
    };
    // Two slots: A(1), then a back-reference to it.
    Bytes shared = Cat({{0x02, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00}, Ascii("CTestA"), {1, 0, 0, 0}, {0x02, 0x00}});
    EXPECT_EQ(LoadCause(shared, readTyped), CArchiveException::badIndex);
    // An object of another class in an array of A.
    Bytes foreign = Cat({{0x01, 0x00, 0xFF, 0xFF, 0x02, 0x00, 0x06, 0x00}, Ascii("CTestB"), {0xFF, 0xFE, 0xFF, 0x00}});
    EXPECT_EQ(LoadCause(foreign, readTyped), CArchiveException::badClass);
}

TEST(Archive, DeepNestingIsRefusedWithoutExhaustingTheStack)
{
    // 100000 links, each the new/known class tag of the next: far deeper than
    // any real file.
    Bytes b = Cat({{0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00}, Ascii("CTestLink")});
    for (int i = 0; i < 100000; ++i)
        b.insert(b.end(), {0x01, 0x80});
    b.insert(b.end(), {0x00, 0x00});
    EXPECT_EQ(LoadCause(b, [](CArchive& ar) { delete ar.ReadObject(nullptr); }), CArchiveException::genericException);
}

TEST(Archive, FileNameAndErrorMessage)
{
    char dir[] = "/tmp/zuv-archive-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    CString path = CString::FromUtf8(dir) + L"/構造.zu3";
    {
        CFile f(path, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&f, CArchive::store);
        EXPECT_EQ(ar.GetFileName(), L"構造.zu3");
        ar << CString(L"abc") << int32_t(1);
        ar.Close();
        f.Close();
    }
    CFile f(path, CFile::modeRead);
    CArchive ar(&f, CArchive::load);
    CString s;
    int32_t a, b;
    ar >> s >> a;
    EXPECT_EQ(s, L"abc");
    EXPECT_EQ(a, 1);
    try {
        ar >> b;
        ADD_FAILURE() << "no exception at the end of the file";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        EXPECT_NE(e.GetErrorMessage().Find(L"構造.zu3"), -1);
        EXPECT_NE(e.GetErrorMessage().Find(L"ファイルが途中で終わっています。"), -1);
    }
    f.Close();
    ::unlink(path.ToUtf8().c_str());
    ::rmdir(dir);
}
