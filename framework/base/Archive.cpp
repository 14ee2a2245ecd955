/*
 * Reads and writes a binary stream through a 64 KB buffer over a CFile, in the one direction
 * chosen at construction. When storing, bytes collect in the buffer and are written out on Flush,
 * Close or destruction; when loading, FillBuffer refills the buffer and Read hands the bytes out.
 * Strings and counts carry length prefixes that grow: a short field whose all-ones value announces
 * a wider one. Objects are written as a tag that is zero for null, a back-reference index for an
 * object already written, or a class (new or referenced) followed by the object's own Serialize.
 * Both directions number classes and objects with one counter, in the order they first appear, so
 * m_storeMap when writing and m_loadMap when reading must give the same index to the same entry.
 */
#include "framework/base/Archive.h"

#include "framework/base/File.h"

#include <algorithm>
#include <cstring>

namespace {
// Tag values of the object stream: 0 is null, 0xFFFF introduces a new class, a set 0x8000 bit
// marks a 16-bit class reference, and 0x7FFF escapes to a 32-bit tag in which 0x80000000 plays the
// class bit's role.
constexpr uint16_t wNullTag = 0;
constexpr uint16_t wNewClassTag = 0xFFFF;
constexpr uint16_t wClassTag = 0x8000;
constexpr uint32_t dwBigClassTag = 0x80000000u;
constexpr uint16_t wBigObjectTag = 0x7FFF;
constexpr uint32_t nMaxMapCount = 0x3FFFFFFEu;
constexpr size_t kBufferSize = 64 * 1024;
// Limits the loader puts on a class name's length and on how deeply objects may nest inside one
// another's Serialize.
constexpr unsigned kMaxClassNameLength = 64;
constexpr int kMaxNesting = 64;
} // namespace

CArchive::CArchive(CFile* file, unsigned mode)
    : m_file(file), m_loading((mode & load) != 0), m_mode(mode)
{
    m_buf.resize(kBufferSize);
    // Slot 0 stays empty so that object tag 0 can mean null and never index an entry.
    if (m_loading)
        m_loadMap.resize(1); // index 0 is the null tag
}

CArchive::~CArchive()
{
    // Only a storing archive has bytes to flush; exceptions are swallowed because a destructor
    // must not throw.
    if (!m_loading && m_file && !(m_mode & bNoFlushOnDelete)) {
        try {
            Flush();
        } catch (...) {
        }
    }
}

CString CArchive::GetFileName() const
{
    return m_file ? m_file->GetFileName() : CString();
}

void CArchive::ThrowException(CArchiveException::Cause cause, const CString& detail) const
{
    throw CArchiveException(cause, m_file ? m_file->GetFilePath() : CString(), detail);
}

void CArchive::Flush()
{
    if (!m_loading && m_bufLen) {
        m_file->Write(m_buf.data(), static_cast<unsigned>(m_bufLen));
        m_bufLen = 0;
    }
}

void CArchive::Close()
{
    Flush();
    m_file = nullptr;
}

void CArchive::Abort()
{
    // Drops the buffered bytes without writing them, unlike Close.
    m_bufLen = 0;
    m_file = nullptr;
}

void CArchive::FillBuffer()
{
    if (!m_file)
        ThrowException(CArchiveException::endOfFile);
    // Unread bytes move to the front before the refill, so none are lost and the rest of the
    // buffer takes the new data.
    if (m_bufPos < m_bufLen) {
        std::memmove(m_buf.data(), m_buf.data() + m_bufPos, m_bufLen - m_bufPos);
        m_bufLen -= m_bufPos;
    } else {
        m_bufLen = 0;
    }
    m_bufPos = 0;
    m_bufLen += m_file->Read(m_buf.data() + m_bufLen, static_cast<unsigned>(m_buf.size() - m_bufLen));
}

unsigned CArchive::Read(void* buffer, unsigned count)
{
    if (!m_loading)
        ThrowException(CArchiveException::writeOnly);
    uint8_t* out = static_cast<uint8_t*>(buffer);
    unsigned done = 0;
    while (done < count) {
        if (m_bufPos >= m_bufLen) {
            size_t before = m_bufLen - m_bufPos;
            FillBuffer();
            // If the refill added nothing, the file is at its end and a short count is returned;
            // ReadExact turns that into endOfFile.
            if (m_bufLen - m_bufPos == before)
                break;
        }
        size_t n = std::min<size_t>(count - done, m_bufLen - m_bufPos);
        std::memcpy(out + done, m_buf.data() + m_bufPos, n);
        m_bufPos += n;
        done += static_cast<unsigned>(n);
    }
    return done;
}

void CArchive::ReadExact(void* buffer, unsigned count)
{
    if (Read(buffer, count) != count)
        ThrowException(CArchiveException::endOfFile);
}

void CArchive::Write(const void* buffer, unsigned count)
{
    if (m_loading)
        ThrowException(CArchiveException::readOnly);
    if (!m_file)
        ThrowException(CArchiveException::genericException);
    const uint8_t* in = static_cast<const uint8_t*>(buffer);
    while (count) {
        // A full buffer is written out before more is copied in; for example, 100 KB fills 64 KB,
        // flushes it, and leaves 36 KB buffered until the next Flush.
        if (m_bufLen == m_buf.size())
            Flush();
        size_t n = std::min<size_t>(count, m_buf.size() - m_bufLen);
        std::memcpy(m_buf.data() + m_bufLen, in, n);
        m_bufLen += n;
        in += n;
        count -= static_cast<unsigned>(n);
    }
}

uint64_t CArchive::BytesRemaining() const
{
    if (!m_loading || !m_file)
        return 0;
    // The file does not change while it is read: its length is asked once.
    if (m_fileLength == UINT64_MAX)
        m_fileLength = m_file->GetLength();
    uint64_t len = m_fileLength;
    uint64_t pos = m_file->GetPosition();
    uint64_t inFile = len > pos ? len - pos : 0;
    // Bytes already read ahead into the buffer but not yet handed out count too, since the file
    // position is already past them.
    return inFile + (m_bufLen - m_bufPos);
}

void CArchive::CheckAvailable(uint64_t count, uint64_t minBytesEach) const
{
    if (count == 0)
        return;
    uint64_t remaining = BytesRemaining();
    if (minBytesEach == 0)
        minBytesEach = 1;
    // Dividing the remaining bytes, instead of multiplying the count, cannot overflow; for
    // example, 1000 items of 2 bytes against 1500 remaining gives 750 < 1000, so it throws.
    if (count > remaining / minBytesEach)
        ThrowException(CArchiveException::endOfFile,
                       CString::Formatted(L"件数 %u は残りのデータ (%u バイト) に収まりません。",
                                          static_cast<unsigned long long>(count), static_cast<unsigned long long>(remaining)));
}

CArchive& CArchive::operator<<(float v)
{
    uint32_t u;
    // The value travels as its raw bit pattern, written through WriteLE.
    std::memcpy(&u, &v, 4);
    return WriteLE(u);
}

CArchive& CArchive::operator<<(double v)
{
    uint64_t u;
    std::memcpy(&u, &v, 8);
    return WriteLE(u);
}

CArchive& CArchive::operator>>(float& v)
{
    uint32_t u;
    ReadLE(u);
    std::memcpy(&v, &u, 4);
    return *this;
}

CArchive& CArchive::operator>>(double& v)
{
    uint64_t u;
    ReadLE(u);
    std::memcpy(&v, &u, 8);
    return *this;
}

// ---- strings ----

void CArchive::WriteString(const CString& s)
{
    std::u16string u = s.ToUtf16();
    uint64_t len = u.size();
    *this << static_cast<uint8_t>(0xFF) << static_cast<uint16_t>(0xFFFE);
    if (len < 255) {
        *this << static_cast<uint8_t>(len);
    } else if (len < 0xFFFE) {
        *this << static_cast<uint8_t>(0xFF) << static_cast<uint16_t>(len);
    } else {
        *this << static_cast<uint8_t>(0xFF) << static_cast<uint16_t>(0xFFFF) << static_cast<uint32_t>(len);
    }
    for (char16_t c : u)
        WriteLE(static_cast<uint16_t>(c));
}

uint64_t CArchive::ReadStringLength(unsigned& charSize)
{
    charSize = 1;
    uint8_t b;
    *this >> b;
    // A first byte below 0xFF is the whole length of a string of one-byte characters, which
    // ReadString decodes with FromCp932.
    if (b < 0xFF)
        return b;
    uint16_t w;
    *this >> w;
    if (w == 0xFFFE) {
        // Unicode marker: the length follows in the same form.
        charSize = 2;
        *this >> b;
        if (b < 0xFF)
            return b;
        *this >> w;
    }
    // 0xFFFF escalates to a 32-bit length, and 0xFFFFFFFF escalates again to a 64-bit one.
    if (w < 0xFFFF)
        return w;
    uint32_t d;
    *this >> d;
    if (d < 0xFFFFFFFFu)
        return d;
    uint64_t q;
    *this >> q;
    return q;
}

CString CArchive::ReadString()
{
    unsigned charSize = 1;
    const uint64_t len = ReadStringLength(charSize);
    // Checking the length against what the file still holds, before allocating, keeps a corrupt
    // length from asking for a huge string.
    CheckAvailable(len, charSize);
    if (charSize == 2) {
        std::u16string u(static_cast<size_t>(len), u'\0');
        for (auto& c : u) {
            uint16_t w;
            ReadLE(w);
            c = static_cast<char16_t>(w);
        }
        return CString::FromUtf16(u);
    }
    std::string bytes(static_cast<size_t>(len), '\0');
    if (len)
        ReadExact(bytes.data(), static_cast<unsigned>(len));
    return CString::FromCp932(bytes);
}

void CArchive::WriteRawChars(const wchar_t* chars, int count)
{
    // The characters go out as bare 16-bit units with no length, so the reader must pass the same
    // count to ReadRawChars.
    for (int i = 0; i < count; ++i)
        WriteLE(static_cast<uint16_t>(chars[i]));
}

void CArchive::ReadRawChars(wchar_t* chars, int count)
{
    for (int i = 0; i < count; ++i) {
        uint16_t w;
        ReadLE(w);
        chars[i] = static_cast<wchar_t>(w);
    }
}

// ---- counts ----

void CArchive::WriteCount(uint32_t count)
{
    // A count below 0xFFFF takes one word; a larger one, such as 70000, writes the 0xFFFF escape
    // followed by the full 32-bit value.
    if (count < 0xFFFF) {
        *this << static_cast<uint16_t>(count);
    } else {
        *this << static_cast<uint16_t>(0xFFFF) << count;
    }
}

uint32_t CArchive::ReadCount()
{
    uint16_t w;
    *this >> w;
    if (w != 0xFFFF)
        return w;
    uint32_t d;
    *this >> d;
    return d;
}

// ---- objects ----

unsigned CArchive::GetObjectSchema()
{
    // Hands out the schema of the object whose Serialize is running and resets it to (unsigned)-1,
    // so only the first call returns the schema.
    unsigned s = m_nObjectSchema;
    m_nObjectSchema = static_cast<unsigned>(-1);
    return s;
}

void CArchive::WriteClass(const CRuntimeClass* cls)
{
    auto it = m_storeMap.find(cls);
    if (it != m_storeMap.end()) {
        uint32_t idx = it->second;
        // A known class is written as a reference: its index with the 0x8000 bit, or the 0x7FFF
        // escape followed by a 32-bit index with 0x80000000 set.
        if (idx < wBigObjectTag) {
            *this << static_cast<uint16_t>(wClassTag | idx);
        } else {
            *this << wBigObjectTag << static_cast<uint32_t>(dwBigClassTag | idx);
        }
        return;
    }
    if (m_nMapCount >= nMaxMapCount)
        ThrowException(CArchiveException::badIndex);
    *this << wNewClassTag;
    *this << static_cast<uint16_t>(cls->GetSchemaNumber());
    size_t nameLen = std::strlen(cls->m_lpszClassName);
    *this << static_cast<uint16_t>(nameLen);
    Write(cls->m_lpszClassName, static_cast<unsigned>(nameLen));
    m_storeMap[cls] = m_nMapCount++;
}

void CArchive::WriteObject(const CObject* obj)
{
    if (m_loading)
        ThrowException(CArchiveException::readOnly);
    if (!obj) {
        *this << wNullTag;
        return;
    }
    // Objects share the index counter with classes; a repeated object is written as its bare
    // index, with no class bit.
    auto it = m_storeMap.find(obj);
    if (it != m_storeMap.end()) {
        uint32_t idx = it->second;
        if (idx < wBigObjectTag) {
            *this << static_cast<uint16_t>(idx);
        } else {
            *this << wBigObjectTag << idx;
        }
        return;
    }
    const CRuntimeClass* cls = obj->GetRuntimeClass();
    if (!cls->m_pfnCreateObject)
        ThrowException(CArchiveException::badClass, CString::FromUtf8(cls->m_lpszClassName));
    WriteClass(cls);
    if (m_nMapCount >= nMaxMapCount)
        ThrowException(CArchiveException::badIndex);
    // The index is taken before Serialize, so a reference from within the object's own data back
    // to it finds it.
    m_storeMap[obj] = m_nMapCount++;
    const_cast<CObject*>(obj)->Serialize(*this);
}

const CRuntimeClass* CArchive::ReadClass(uint32_t obTag, uint16_t wTag, unsigned* schema)
{
    if (wTag == wNewClassTag) {
        uint16_t wSchema, nameLen;
        *this >> wSchema >> nameLen;
        // The name must be 1 to 64 bytes of printable ASCII, checked before the lookup.
        if (nameLen == 0 || nameLen > kMaxClassNameLength)
            ThrowException(CArchiveException::badClass, L"クラス名の長さが正しくありません。");
        char name[kMaxClassNameLength + 1];
        ReadExact(name, nameLen);
        name[nameLen] = 0;
        for (unsigned i = 0; i < nameLen; ++i)
            if (static_cast<unsigned char>(name[i]) < 0x20 || static_cast<unsigned char>(name[i]) > 0x7E)
                ThrowException(CArchiveException::badClass, L"クラス名が正しくありません。");
        const CRuntimeClass* cls = CRuntimeClass::FromName(name);
        if (!cls || !cls->m_pfnCreateObject)
            ThrowException(CArchiveException::badClass, CString::Formatted(L"不明なクラス \"%s\"", CString::FromUtf8(name)));
        // A different schema is accepted only from a versionable class, whose Serialize can read
        // the schema through GetObjectSchema.
        if (wSchema != cls->GetSchemaNumber() && !cls->IsVersionable())
            ThrowException(CArchiveException::badSchema, CString::FromUtf8(name));
        if (m_nMapCount >= nMaxMapCount)
            ThrowException(CArchiveException::badIndex);
        LoadEntry e;
        e.cls = cls;
        e.schema = wSchema;
        m_loadMap.push_back(e);
        ++m_nMapCount;
        *schema = wSchema;
        return cls;
    }
    // Any other tag is a class reference, and its index must point at a class entry, not at an
    // object's entry or at slot 0.
    uint32_t idx = obTag & ~dwBigClassTag;
    if (idx == 0 || idx >= m_loadMap.size() || !m_loadMap[idx].cls)
        ThrowException(CArchiveException::badIndex, L"クラスの参照番号が正しくありません。");
    *schema = m_loadMap[idx].schema;
    return m_loadMap[idx].cls;
}

CObject* CArchive::ReadObject(const CRuntimeClass* requested)
{
    return ReadObjectImpl(requested, false);
}

CObject* CArchive::ReadOwnedObject(const CRuntimeClass* requested)
{
    return ReadObjectImpl(requested, true);
}

CObject* CArchive::ReadObjectImpl(const CRuntimeClass* requested, bool owned)
{
    if (!m_loading)
        ThrowException(CArchiveException::writeOnly);
    uint16_t wTag;
    *this >> wTag;
    uint32_t obTag;
    if (wTag == wBigObjectTag) {
        *this >> obTag;
    } else {
        // Moves the 0x8000 bit up to 0x80000000, so 0x8003 becomes class reference 3 and 0x0005
        // becomes object reference 5.
        obTag = (static_cast<uint32_t>(wTag & wClassTag) << 16) | (wTag & ~wClassTag);
    }
    // 0xFFFF would otherwise read as class reference 0x7FFF; the bare high bit sends it to
    // ReadClass, which checks wTag for a new class.
    if (wTag == wNewClassTag)
        obTag = dwBigClassTag; // marks a class tag below

    if (!(obTag & dwBigClassTag)) {
        // Null or a reference to an object read before.
        if (obTag == 0)
            return nullptr;
        if (obTag >= m_loadMap.size() || !m_loadMap[obTag].obj)
            ThrowException(CArchiveException::badIndex, L"オブジェクトの参照番号が正しくありません。");
        // An owned read must get a fresh object, because a reference to one read earlier would
        // give that object two owners.
        if (owned)
            ThrowException(CArchiveException::badIndex, L"同じデータが二度参照されています。");
        CObject* obj = m_loadMap[obTag].obj;
        if (requested && !obj->IsKindOf(requested))
            ThrowException(CArchiveException::badClass);
        return obj;
    }

    unsigned schema = 0;
    const CRuntimeClass* cls = ReadClass(obTag, wTag, &schema);
    if (requested && !cls->IsDerivedFrom(requested))
        ThrowException(CArchiveException::badClass,
                       CString::Formatted(L"\"%s\" はここに置けません。", CString::FromUtf8(cls->m_lpszClassName)));
    // Caps at 64 the depth to which Serialize calls may nest while reading a file.
    if (m_depth >= kMaxNesting)
        ThrowException(CArchiveException::genericException, L"データの入れ子が深すぎます。");
    if (m_nMapCount >= nMaxMapCount)
        ThrowException(CArchiveException::badIndex);

    CObject* obj = cls->CreateObject();
    LoadEntry e;
    e.obj = obj;
    const size_t slot = m_loadMap.size();
    // The entry is added before Serialize, matching WriteObject's order, so references inside the
    // object's data back to it resolve.
    m_loadMap.push_back(e);
    ++m_nMapCount;
    // Saved and restored around Serialize because nested ReadObject calls set their own schema.
    unsigned savedSchema = m_nObjectSchema;
    m_nObjectSchema = schema;
    ++m_depth;
    try {
        obj->Serialize(*this);
    } catch (...) {
        --m_depth;
        // The object and whatever it read are gone: no entry may point at them.
        for (size_t k = slot; k < m_loadMap.size(); ++k)
            m_loadMap[k].obj = nullptr;
        delete obj;
        throw;
    }
    --m_depth;
    m_nObjectSchema = savedSchema;
    return obj;
}
