#include "zuv_common/design/SteelCatalogue.h"

#include "tests/support/TestFolder.h"
#include "framework/base/Exception.h"
#include "framework/base/Services.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
constexpr const wchar_t* kTitle = L"// 山形鋼";
constexpr const wchar_t* kHeading = L"//名称,形状,寸法";
constexpr const wchar_t* kRow0 = L"Ｌ-40x40x3,7,40,40,3,0,0,0,0,2.336,3.53,3.53,0.07,1.23,1.23,0.79,1.21,1.21";
constexpr const wchar_t* kRow1 = L"Ｌ-65x65x6, 7, 65, 65, 6, 0,0,0,0,\t7.527,29.4,29.4,0.9,1.98,1.98,1.27,6.26,6.26,"
                                 L"3.5,3.9,0,11.4,11.4,0,0,3.54,3.9,10.83,10.83";

// Reads the angle of catalogue row number as the column check would.
bool ReadAngle(double a, double b, double t, int number, SteelSectionProps& p)
{
    const double dims[6] = {a, b, t, 0, 0, 0};
    return ReadSteelTable(kSteelAngle, dims, p, 0, number, 3.5, 0.85, 1.0, 1.0);
}

class SteelCatalogueFiles : public ::testing::Test {
protected:
    void SetUp() override { SetProgramFolder(m_folder.Path()); }
    void TearDown() override { SetProgramFolder(CString()); }
    TestFolder m_folder;
};

// A comment line among the rows moves neither the picker's list nor the
// row the checks read for a catalogue number: both count entries only.
TEST_F(SteelCatalogueFiles, StrayCommentLineDoesNotShiftRows)
{
    m_folder.WriteText(L"STEEL1.DAT", {kTitle, kHeading, kRow0, L"// 追加", L"", kRow1});
    std::vector<CString> names;
    ASSERT_TRUE(ReadCatalogueEntries(m_folder.Path() + L"STEEL1.DAT", names));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1], L"Ｌ-65x65x6");

    SteelSectionProps p;
    ASSERT_TRUE(ReadAngle(6.5, 6.5, 0.6, 1, p));
    EXPECT_DOUBLE_EQ(p.m_area, 7.527);
    EXPECT_DOUBLE_EQ(p.m_radiusMin, 1.27);
    EXPECT_DOUBLE_EQ(p.m_effectiveArea, 7.527 * 0.85); // field 24 is 0: A x kAe
    EXPECT_DOUBLE_EQ(p.m_shearAreaX, 3.54);
    EXPECT_DOUBLE_EQ(p.m_ratioWeb, 10.83);
    // Row 0 is the smaller angle; asking it for the 65 angle fails the test
    // of the dimensions and fills nothing.
    SteelSectionProps q;
    EXPECT_FALSE(ReadAngle(6.5, 6.5, 0.6, 0, q));
    EXPECT_EQ(q.m_area, 0);
    // A row past the end of the file.
    EXPECT_FALSE(ReadAngle(6.5, 6.5, 0.6, 2, q));
    EXPECT_FALSE(ReadAngle(6.5, 6.5, 0.6, -1, q));
}

TEST_F(SteelCatalogueFiles, DimensionTolerance)
{
    m_folder.WriteText(L"STEEL1.DAT", {kTitle, kHeading, L"Ｌ-65x65x6,7,65,65.000005,6,12345", L"Ｌ-65x65x6,7,65,65.0001,6"});
    SteelSectionProps p;
    EXPECT_TRUE(ReadAngle(6.5, 6.5, 0.6, 0, p)); // field 5 is not compared: no fourth dimension
    EXPECT_FALSE(ReadAngle(6.5, 6.5, 0.6, 1, p));
}

TEST_F(SteelCatalogueFiles, BeamVariantTakesTheFieldsAsTheyStand)
{
    m_folder.WriteText(L"STEEL1.DAT", {kTitle, kHeading, kRow1});
    SteelSectionProps p;
    const double dims[6] = {6.5, 6.5, 0.6};
    ASSERT_TRUE(ReadSteelTableBeam(kSteelAngle, dims, p, 0, true, true, 0, 3.5, 2.2, 0.5));
    EXPECT_DOUBLE_EQ(p.m_effectiveArea, 7.527);
    EXPECT_DOUBLE_EQ(p.m_shearAreaX, 3.54);
    EXPECT_EQ(p.m_plasticX, 0);
}

TEST_F(SteelCatalogueFiles, MissingFileIsAFileError)
{
    SteelSectionProps p;
    EXPECT_THROW(ReadAngle(6.5, 6.5, 0.6, 1005, p), CFileException);
    // Formula shapes never read the catalogue.
    const double h[6] = {30, 15, 0.65, 0.9};
    EXPECT_TRUE(ReadSteelTable(kSteelH, h, p, 0, 1005, 3.5, 1, 1, 1));
}

// The checks read rows on every paint: a file's rows stay in memory after
// the first read until the file changes its size or time.
TEST_F(SteelCatalogueFiles, RowsStayInMemoryUntilTheFileChanges)
{
    m_folder.WriteText(L"STEEL1.DAT", {kTitle, kHeading, L"Ｌ-65x65x6,7,65,65,6,0,0,0,0,7.527"});
    const std::string path = (m_folder.Path() + L"STEEL1.DAT").ToUtf8();
    SteelSectionProps p;
    ASSERT_TRUE(ReadAngle(6.5, 6.5, 0.6, 0, p));
    EXPECT_EQ(p.m_area, 7.527);
    // The same size and time: the rows in memory.
    const auto time = std::filesystem::last_write_time(path);
    m_folder.WriteText(L"STEEL1.DAT", {kTitle, kHeading, L"Ｌ-65x65x6,7,65,65,6,0,0,0,0,9.999"});
    std::filesystem::last_write_time(path, time);
    ASSERT_TRUE(ReadAngle(6.5, 6.5, 0.6, 0, p));
    EXPECT_EQ(p.m_area, 7.527);
    // Another size: read again.
    m_folder.WriteText(L"STEEL1.DAT", {kTitle, kHeading, L"Ｌ-65x65x6,7,65,65,6,0,0,0,0,10.25"});
    ASSERT_TRUE(ReadAngle(6.5, 6.5, 0.6, 0, p));
    EXPECT_EQ(p.m_area, 10.25);
    // Gone: the read fails as for a file never there.
    std::filesystem::remove(path);
    EXPECT_THROW(ReadAngle(6.5, 6.5, 0.6, 0, p), CFileException);
}

TEST_F(SteelCatalogueFiles, TitlesStopAtTheFirstMissingFile)
{
    m_folder.WriteText(L"MATERIAL1.DAT", {L"// 鋼材", kHeading});
    m_folder.WriteText(L"MATERIAL2.DAT", {L"// コンクリート", kHeading});
    m_folder.WriteText(L"MATERIAL4.DAT", {L"// 木材", kHeading});
    const std::vector<CString> titles = ReadCatalogueTitles(m_folder.Path(), kMaterialCatalogueStem);
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0], L"鋼材");
    EXPECT_EQ(titles[1], L"コンクリート");
    EXPECT_TRUE(ReadCatalogueTitles(m_folder.Path(), kSteelCatalogueStem).empty());
}

TEST(SteelCatalogueLines, FieldsAndNumbers)
{
    EXPECT_TRUE(IsCatalogueCommentLine(L"//名称,形状"));
    EXPECT_TRUE(IsCatalogueCommentLine(L"Ｈ-100x50,4 // note"));
    EXPECT_TRUE(IsCatalogueCommentLine(L" \t , "));
    EXPECT_FALSE(IsCatalogueCommentLine(L"SS400,0"));
    EXPECT_EQ(CatalogueEntryName(L"SS400,0,20500"), L"SS400");
    EXPECT_EQ(CatalogueEntryName(L"SS400 0 20500"), L"SS400 0 20500");

    double v[5];
    // Runs of separators count once; missing fields read 0; extra ones are
    // ignored; the name reads as a number too.
    EXPECT_EQ(ReadCatalogueNumbers(L"SS400, ,0\t20500 ,, 7900", v, 5), 4);
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(v[1], 0);
    EXPECT_EQ(v[2], 20500);
    EXPECT_EQ(v[3], 7900);
    EXPECT_EQ(v[4], 0);
    EXPECT_EQ(ReadCatalogueNumbers(L"12,1,2,3,4,5,6,7", v, 5), 5);
    EXPECT_EQ(v[0], 12);
    EXPECT_EQ(v[4], 4);
    EXPECT_EQ(CatalogueFilePath(L"/opt/zuv/", kSteelCatalogueStem, 2), L"/opt/zuv/STEEL3.DAT");
}
} // namespace
