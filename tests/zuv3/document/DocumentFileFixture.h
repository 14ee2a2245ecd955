// Helpers of the document file tests: a private folder for files, a model
// with every kind of record, settings and results, and hand-made zu3 and zu2
// files laid out field by field as the file format describes them.
#pragma once

#include "framework/base/Collections.h"
#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "tests/support/ByteFixture.h"
#include "support/EveryKindModel.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

// A private folder removed with its files at the end of a test.
class TempFolder {
public:
    TempFolder()
    {
        char name[] = "/tmp/zuv3-file-test-XXXXXX";
        if (::mkdtemp(name))
            m_path = name;
    }
    ~TempFolder()
    {
        if (!m_path.empty())
            std::filesystem::remove_all(m_path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    CString Path(const char* name) const { return CString::FromUtf8(m_path + "/" + name); }
    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(m_path))
            names.push_back(e.path().filename().string());
        return names;
    }

private:
    std::string m_path;
};

// The records of the table that references of a kind point into, in order.
inline std::vector<const void*> ReferenceTargets(CZUV3Doc& d, RefKind kind)
{
    std::vector<const void*> v;
    auto take = [&v](const auto& arr, int count) {
        for (int i = 0; i < count && i < arr.GetSize(); ++i)
            v.push_back(arr[i]);
    };
    switch (kind) {
    case RefKind::Node: take(d.m_NodeArray, d.m_ZUV.m_nNode); break;
    case RefKind::Memb: take(d.m_MembArray, d.m_ZUV.m_nMemb); break;
    case RefKind::Sect: take(d.m_SectArray, d.m_ZUV.m_nSect); break;
    case RefKind::Mate: take(d.m_MateArray, d.m_ZUV.m_nMate); break;
    case RefKind::Group: take(d.m_GroupArray, d.m_ZUV.m_nGroup); break;
    case RefKind::Comb: take(d.m_CombArray, d.m_ZUV.m_nComb); break;
    case RefKind::DLenb: take(d.m_DLenbArray, d.m_ZUV.m_nDLenb); break;
    case RefKind::SLoad: take(d.m_SLoadArray, d.m_ZUV.m_nSLoad); break;
    case RefKind::Slab: take(d.m_SlabArray, d.m_ZUV.m_nSlab); break;
    case RefKind::None: break;
    }
    return v;
}

inline std::vector<uint8_t> ReadBytes(const CString& path)
{
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const CString& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path.ToUtf8(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Empty when the bytes are equal, else where they first differ.
inline std::string FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return "byte " + std::to_string(i) + ": " + std::to_string(a[i]) + " vs " + std::to_string(b[i]);
    if (a.size() != b.size())
        return "sizes " + std::to_string(a.size()) + " vs " + std::to_string(b.size());
    return std::string();
}

// ---- hand-made files ----

// The fields of a zu3 file before the current display, with the values a
// new document of the kN system writes. Bytes() lays them out as a writer
// of the data version does (fields present only from some version on are
// left out for older ones).
struct Zu3Fields {
    uint32_t version = 374;
    int32_t results = 0, gridKind = 0, currentSection = 0, basicLoads = 0, spare1 = 0;
    uint8_t structKind = 0;
    int32_t gridX = 100, gridY = 100;
    int32_t margin[4] = {1500, 1500, 1500, 1500};
    uint16_t orientation = 1, paperSize = 9;
    int32_t reportLines = 65, displayedOnly = 0, pageOptions = 2147483647, spare2 = 2147483647;
    int32_t showGrid = 1;
    double gravity = 9.80665;
    int32_t workZ = 0, gridZ = 100, printAcross = 2, printDown = 2, focusStress = 0, firstPage = 1, noBreak = 0;
    int32_t dpi[2] = {96, 96};
    int32_t designIndex[10] = {0, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t designKind[10] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    uint8_t maxFrame[6] = {};
    int32_t calc[10] = {0, 0, 0, 0, 1, 0, 0, 1000, 500, 0};
    int32_t unit[10] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    int32_t printItems[10] = {0, 10, 20, 31, 33, 35, 50, -1, -1, -1};
    struct Font {
        int32_t height = 80, width = 0, escapement = 0, orientation = 0, weight = 400;
        uint8_t bytes[8] = {0, 0, 0, 128, 0, 16, 0, 0}; // italic .. pitch and family
        std::wstring face = L"ＭＳ 明朝";
        uint32_t colour = 0;
    } font[20];
    struct Pen {
        int32_t width = 3, style = 0;
        uint32_t colour = 0;
    } pen[20];
    struct Row {
        int32_t a = -1, b = 0, c = 30;
        double d = 0.0;
    } reserved[10];
    int32_t ecc[10] = {0, 0, 1, 2, -1, -1, -1, -1, -1, -1};
    std::wstring frameNames[3][256];

    Zu3Fields()
    {
        reserved[0].a = 0;
        reserved[1].a = 1;
        const wchar_t axis[3] = {L'X', L'Y', L'Z'};
        for (int a = 0; a < 3; ++a)
            for (int i = 0; i < 256; ++i)
                frameNames[a][i] = axis[a] + std::to_wstring(i);
    }

    void Append(ByteFixture& b) const
    {
        const unsigned v = version;
        b.i32(static_cast<int32_t>(version)).i32(results).i32(gridKind).i32(currentSection).i32(basicLoads).i32(spare1);
        b.u8(structKind).i32(gridX).i32(gridY);
        for (int32_t m : margin)
            b.i32(m);
        b.u16(orientation).u16(paperSize).i32(reportLines).i32(displayedOnly).i32(pageOptions).i32(spare2);
        b.f64(100.0).i32(showGrid).f64(gravity).i32(workZ).i32(gridZ).i32(printAcross).i32(printDown).i32(0);
        b.i32(focusStress).i32(firstPage).i32(noBreak);
        if (v > 362)
            b.i32(dpi[0]).i32(dpi[1]);
        for (int32_t i : designIndex)
            b.i32(i);
        if (v >= 207)
            for (int32_t k : designKind)
                b.i32(k);
        for (uint8_t f : maxFrame)
            b.u8(f);
        for (int i = 0; i < 10; ++i)
            b.i32(calc[i]).i32(unit[i]).i32(printItems[i]);
        for (const Font& f : font) {
            if (v > 350) {
                b.i32(f.height).i32(f.width).i32(f.escapement).i32(f.orientation).i32(f.weight);
                for (uint8_t x : f.bytes)
                    b.u8(x);
            } else {
                b.i32(f.height);
                for (int k = 0; k < 4; ++k)
                    b.u8(f.bytes[k]);
            }
            b.str(f.face.c_str()).i32(static_cast<int32_t>(f.colour));
        }
        for (const Pen& p : pen)
            b.i32(p.width).i32(0).i32(p.style).i32(static_cast<int32_t>(p.colour));
        if (v >= 220)
            for (const Row& r : reserved)
                b.i32(r.a).i32(r.b).i32(r.c).f64(r.d);
        if (v >= 349) {
            for (int32_t e : ecc)
                b.i32(e);
            for (int i = 0; i < 30; ++i)
                b.i32(0);
        }
        if (v >= 357)
            for (const auto& axis : frameNames)
                for (const std::wstring& name : axis)
                    b.str(name.c_str());
    }
};

// The current display stored in place: the layout of schema 2 (data version
// above 357) or of schema 1, with plain values.
inline void AppendDisplay(ByteFixture& b, unsigned version, const wchar_t* name = L"全体", int32_t scale = 100)
{
    b.str(name).str(L"");
    b.i32(0).i32(0).i32(scale).i32(0).i32(0).i32(0).i32(-1).i32(0);
    for (int i = 0; i < 10; ++i) {
        b.i32(0).i32(1);
        if (version <= 357)
            b.i32(60);
        b.u8(i < 9 ? '2' : 0);
    }
    for (int i = 0; i < 18; ++i)
        b.f64(0.0);
    if (version > 357)
        for (int k = 0; k < 15; ++k)
            b.i32(60).i32(0);
    b.i32(0).i32(0).i32(0).i32(0);
}

// The model header stored in place: four texts, the 21 counts (node,
// member, material, section, spring, spare, wall, output load, floor
// framing, floor load, rigid-floor load, nodal load, member load,
// temperature load, forced displacement, reserved, group, end-force records,
// lateral restraint, reserved, restraint change), the time and six triples.
inline void AppendHeader(ByteFixture& b, const std::array<int32_t, 21>& counts = {})
{
    b.str(L"P").str(L"T").str(L"2024/01/01").str(L"");
    for (int32_t c : counts)
        b.i32(c);
    b.i64(0);
    for (int i = 0; i < 18; ++i)
        b.f64(0.0);
}

// The tables of a zu3 file from field 42 on, written by the archive from
// the arrays given (all empty unless filled): the objects' own layouts are
// the records', the order and the empty slots the document's.
struct Zu3Tables {
    CTypedPtrArray<CNode> nodes;
    CTypedPtrArray<CMemb> members;
    CTypedPtrArray<CMate> materials;
    CTypedPtrArray<CSect> sections;
    CTypedPtrArray<CObject> tenth; // floor framings, or restraint changes in version 231
    CTypedPtrArray<CHinji> hinji;
    CTypedPtrArray<CObject> spareC;
    CTypedPtrList<CSetting> settings;
    CTypedPtrArray<CDisp> disp;
    CTypedPtrArray<CStrs> strs;
    CTypedPtrArray<CSprt> sprt;
    bool results = false;

    ~Zu3Tables()
    {
        nodes.DeleteAll();
        members.DeleteAll();
        materials.DeleteAll();
        sections.DeleteAll();
        tenth.DeleteAll();
        hinji.DeleteAll();
        spareC.DeleteAll();
        settings.DeleteAll();
        disp.DeleteAll();
        strs.DeleteAll();
        sprt.DeleteAll();
    }

    // Appends the tables through an archive (its object indexes start at
    // 1, as in a file: nothing before the tables is an object).
    void Append(ByteFixture& b, unsigned version)
    {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            CTypedPtrArray<CObject> empty;
            nodes.Serialize(ar);
            members.Serialize(ar);
            materials.Serialize(ar);
            sections.Serialize(ar);
            empty.Serialize(ar); // springs
            empty.Serialize(ar); // spare A
            empty.Serialize(ar); // walls
            empty.Serialize(ar); // output loads
            if (version == 231)
                hinji.Serialize(ar);
            else
                tenth.Serialize(ar);
            for (int k = 0; k < 11; ++k) // groups .. lateral restraints
                empty.Serialize(ar);
            settings.Serialize(ar);
            if (version == 231)
                spareC.Serialize(ar);
            else
                hinji.Serialize(ar);
            empty.Serialize(ar); // spare D
            if (results) {
                disp.Serialize(ar);
                strs.Serialize(ar);
                sprt.Serialize(ar);
            }
            ar.Close();
        }
        for (uint8_t x : file.Data())
            b.u8(x);
    }
};

// A whole zu3 file: fields, current display, header and tables.
inline std::vector<uint8_t> Zu3File(const Zu3Fields& f, Zu3Tables& tables, const std::array<int32_t, 21>& counts = {})
{
    ByteFixture b;
    f.Append(b);
    AppendDisplay(b, f.version);
    AppendHeader(b, counts);
    tables.results = f.results != 0;
    tables.Append(b, f.version);
    return b.bytes();
}

inline std::vector<uint8_t> Zu3File(const Zu3Fields& f)
{
    Zu3Tables tables;
    return Zu3File(f, tables);
}
