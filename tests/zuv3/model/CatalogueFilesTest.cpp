// The catalogue files beside the program: made by the generator from the
// tables in tools/catalogue, read as the pickers and the steel checks read
// them.
#include "tests/support/TestFolder.h"
#include "framework/base/Services.h"
#include "tests/support/TestPaths.h"
#include "tools/catalogue/CatalogueGenerator.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/design/RolledShapes.h"
#include "zuv_common/design/SteelCatalogue.h"
#include "zuv_common/sections/SectionProperties.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {
const CString kSourceResources = CString::FromUtf8(TestPath(ZUV_SOURCE_DIR "/zuv3/resources/"));

std::string Bytes(const CString& path)
{
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<CString> Rows(const CString& path)
{
    std::vector<CString> rows;
    CStdioFile file(path, CFile::modeRead | CFile::typeText);
    CString line;
    while (file.ReadString(line))
        if (!IsCatalogueCommentLine(line))
            rows.push_back(line);
    return rows;
}

// Steel file number (from 1) and the shape numbers of its rows.
struct SteelFile {
    int number;
    int shape;
    int dialogShape;
};
constexpr SteelFile kSteelFiles[] = {
    {1, kSteelH, 4},     {2, kSteelBox, 3},   {3, kSteelAngle, 7},         {4, kSteelAngle, 7},
    {5, kSteelChannel, 7}, {6, kSteelI, 7},   {7, kSteelLippedChannel, 7}, {8, kSteelCutT, 7},
    {9, kSteelTube, 2},
};

TEST(CatalogueFiles, GeneratorGivesTheCommittedFiles)
{
    TestFolder out;
    CString error;
    ASSERT_TRUE(WriteCatalogueFiles(CString::FromUtf8(TestPath(ZUV_SOURCE_DIR "/tools/catalogue/")), out.Path(), error))
        << error.ToUtf8();
    std::vector<CString> names = {L"MATERIAL1.DAT", L"MATERIAL2.DAT"};
    for (const SteelFile& f : kSteelFiles)
        names.push_back(CString::Formatted(L"STEEL%i.DAT", f.number));
    for (const CString& name : names) {
        const std::string made = Bytes(out.Path() + name);
        ASSERT_FALSE(made.empty()) << name.ToUtf8();
        EXPECT_EQ(made, Bytes(kSourceResources + name)) << name.ToUtf8();
    }
    // No file past the last one, so the pickers' lists end there.
    EXPECT_FALSE(CFile::Exists(out.Path() + L"STEEL10.DAT"));
    EXPECT_FALSE(CFile::Exists(out.Path() + L"MATERIAL3.DAT"));
}

TEST(CatalogueFiles, CopiedBesideTheProgramInCp932WithCrLf)
{
    const CString folder = GetProgramFolder();
    EXPECT_EQ(ReadCatalogueTitles(folder, kSteelCatalogueStem).size(), std::size(kSteelFiles));
    EXPECT_EQ(ReadCatalogueTitles(folder, kMaterialCatalogueStem).size(), 2u);
    const std::string bytes = Bytes(folder + L"STEEL1.DAT");
    EXPECT_EQ(bytes.substr(0, 5), "// \x82\x67"); // "// Ｈ" in CP932
    EXPECT_NE(bytes.find("\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("\r\n") + 2, bytes.find('/', 3)); // line 2 starts after CRLF
    EXPECT_EQ(Bytes(folder + L"STEEL3.DAT"), Bytes(kSourceResources + L"STEEL3.DAT"));
}

// Every row's designation, read as the checks read a section text, gives
// the row's fields 2 to 5 and the file's shape; rows of the formula shapes
// give the row's values from the designation and fifth dimension too.
TEST(CatalogueFiles, EveryDesignationParsesToItsFields)
{
    for (const SteelFile& f : kSteelFiles) {
        const std::vector<CString> rows = Rows(CatalogueFilePath(kSourceResources, kSteelCatalogueStem, f.number - 1));
        ASSERT_GT(rows.size(), 5u) << f.number;
        for (const CString& line : rows) {
            SCOPED_TRACE(line.ToUtf8());
            double v[kSteelCatalogueFields];
            ASSERT_EQ(ReadCatalogueNumbers(line, v, kSteelCatalogueFields), kSteelCatalogueRowFields);
            const CString name = CatalogueEntryName(line);
            SteelSectionText text;
            ParseSteelSection(CString::Formatted(L"%-26s %5i SS400", name, 0), text);
            EXPECT_EQ(GetShapeNo(text.designation.code), f.shape);
            EXPECT_EQ(v[1], f.dialogShape);
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(text.designation.dims[i] * 10.0, v[2 + i], 1e-9) << i;
        }
    }
}

// Every row the section dialog takes with its dimensions (shapes 0 to 6)
// gives a section by the rule of the section properties: picking a
// standard shape is never refused.
TEST(CatalogueFiles, EveryFormulaShapeRowGivesASection)
{
    int checked = 0;
    for (const SteelFile& f : kSteelFiles) {
        if (f.dialogShape >= kShapeDirect)
            continue;
        for (const CString& line : Rows(CatalogueFilePath(kSourceResources, kSteelCatalogueStem, f.number - 1))) {
            double v[kSteelCatalogueFields];
            ASSERT_EQ(ReadCatalogueNumbers(line, v, kSteelCatalogueFields), kSteelCatalogueRowFields);
            // The catalogue's dimensions are in mm, the rule's in cm.
            const double P[5] = {v[2] / 10, v[3] / 10, v[4] / 10, v[5] / 10, v[6] / 10};
            const SectionDimensionCheck check = CheckSectionDimensions(static_cast<unsigned>(v[1]), P);
            EXPECT_TRUE(check.Valid()) << line.ToUtf8() << " P" << check.dimension + 1;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(CatalogueFiles, PublishedValuesOfTheNamedRows)
{
    SetProgramFolder(kSourceResources);
    // 2005: the third file, row 5 (the sixth row).
    CString line;
    ASSERT_TRUE(ReadSteelCatalogueRow(2005, line));
    EXPECT_EQ(CatalogueEntryName(line), L"Ｌ-65x65x6");
    SteelSectionProps p;
    const double angle[6] = {6.5, 6.5, 0.6};
    ASSERT_TRUE(ReadSteelTable(kSteelAngle, angle, p, 0, 2005, 3.5, 1.0, 1.0, 1.0));
    EXPECT_NEAR(p.m_area, 7.527, 0.0015);
    std::vector<CString> names;
    ASSERT_TRUE(ReadCatalogueEntries(kSourceResources + L"STEEL3.DAT", names));
    EXPECT_EQ(names[5], L"Ｌ-65x65x6");

    double v[kSteelCatalogueFields];
    const std::vector<CString> h = Rows(kSourceResources + L"STEEL1.DAT");
    auto it = std::find_if(h.begin(), h.end(),
                           [](const CString& l) { return CatalogueEntryName(l) == L"Ｈ-300x150x6.5x9"; });
    ASSERT_NE(it, h.end());
    ReadCatalogueNumbers(*it, v, kSteelCatalogueFields);
    EXPECT_NEAR(v[kFieldArea], 46.78, 0.005);
    EXPECT_NEAR(v[kFieldIx], 7210, 5);
    EXPECT_EQ(v[kFieldDim5], 13); // the fillet radius, P5 of the section dialog
    SetProgramFolder(CString());
}

TEST(CatalogueFiles, MaterialsHoldTheStandardConstants)
{
    struct File {
        int number;
        int kind;
        const wchar_t* first;
        const wchar_t* last;
    } files[] = {{1, CMate::kSteel, L"SS400", L"SSC400"}, {2, CMate::kRC, L"Fc18", L"Fc60"}};
    for (const File& f : files) {
        const std::vector<CString> rows = Rows(CatalogueFilePath(kSourceResources, kMaterialCatalogueStem, f.number - 1));
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(CatalogueEntryName(rows.front()), f.first);
        EXPECT_EQ(CatalogueEntryName(rows.back()), f.last);
        for (const CString& line : rows) {
            SCOPED_TRACE(line.ToUtf8());
            double v[7];
            ASSERT_EQ(ReadCatalogueNumbers(line, v, 7), 7);
            EXPECT_EQ(v[1], f.kind);
            const CMate m(CatalogueEntryName(line), static_cast<int>(v[1]), 1, v[6]);
            EXPECT_EQ(m.GetName(), CatalogueEntryName(line));
            EXPECT_DOUBLE_EQ(v[2], m.m_dYoungModulus);
            EXPECT_DOUBLE_EQ(v[3], m.m_dShearModulus);
            EXPECT_DOUBLE_EQ(v[4], m.m_dUnitWeight);
            EXPECT_DOUBLE_EQ(v[5], m.m_dThermalCoefficient);
            EXPECT_DOUBLE_EQ(v[6], m.m_dStrength);
        }
    }
}
} // namespace
