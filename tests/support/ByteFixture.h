// Builds archive bytes by hand, field by field, for fixtures of stored
// layouts: little-endian values, the Unicode string form and class tags.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/File.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

class ByteFixture {
public:
    ByteFixture& u8(uint8_t v) { m_v.push_back(v); return *this; }
    ByteFixture& u16(uint16_t v) { return le(v, 2); }
    ByteFixture& i32(int32_t v) { return le(static_cast<uint32_t>(v), 4); }
    ByteFixture& i64(int64_t v) { return le(static_cast<uint64_t>(v), 8); }
    ByteFixture& f64(double v)
    {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        return le(bits, 8);
    }
    // The Unicode string form: 0xFF, 0xFFFE, the length (one byte below
    // 255, else 0xFF and 16 bits), UTF-16LE.
    ByteFixture& str(const wchar_t* s)
    {
        const size_t n = std::wcslen(s);
        u8(0xFF).u16(0xFFFE);
        if (n < 255)
            u8(static_cast<uint8_t>(n));
        else
            u8(0xFF).u16(static_cast<uint16_t>(n));
        for (size_t i = 0; i < n; ++i)
            u16(static_cast<uint16_t>(s[i]));
        return *this;
    }
    // The tag of a class not seen before: 0xFFFF, schema, name length, name.
    ByteFixture& newClass(const char* name, uint16_t schema)
    {
        u16(0xFFFF).u16(schema).u16(static_cast<uint16_t>(std::strlen(name)));
        for (const char* p = name; *p; ++p)
            u8(static_cast<uint8_t>(*p));
        return *this;
    }
    const std::vector<uint8_t>& bytes() const { return m_v; }

private:
    ByteFixture& le(uint64_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            m_v.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    std::vector<uint8_t> m_v;
};

// The bytes an archive stores for an object with its class tag, in a file of
// the given name (the extension chooses the layouts).
inline std::vector<uint8_t> StoredObject(const CObject& object, const wchar_t* fileName = L"a.zu3")
{
    CMemFile f;
    f.SetFilePath(fileName);
    {
        CArchive ar(&f, CArchive::store);
        ar.WriteObject(&object);
    }
    return f.Data();
}

// A loading archive over bytes, as a file of the given name (the extension
// chooses the zu3 or the plane-frame layouts).
struct LoadingArchive {
    LoadingArchive(const std::vector<uint8_t>& bytes, const wchar_t* fileName)
        : file(bytes), ar(&file, CArchive::load)
    {
        file.SetFilePath(fileName);
    }
    CMemFile file;
    CArchive ar;
};
