/*
 * Checks how a document reads its display options from the profile and writes them back. Each test
 * gets a fresh profile through the fixture's PrivateProfile member. Constructing a CZUV2Doc reads
 * the profile and fills in any missing pens and fonts. Destroying it writes the options back.
 * OnNewDocument then takes the grid pitch and units of a new model from the profile.
 */
#include "tests/zuv2/document/DocumentFixture.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace zuv2;

namespace {

// Every test starts from its own empty profile.
class Options : public ::testing::Test {
protected:
    static void Put(const wchar_t* section, const wchar_t* key, const wchar_t* value)
    {
        // Asserting here stops the test on a failed write, before any document reads a
        // half-written profile.
        ASSERT_TRUE(WriteProfileString(section, key, value));
    }
    static CString Get(const wchar_t* section, const wchar_t* key)
    {
        // The "<absent>" fallback lets a test tell a key that was never written from one written
        // with an empty value.
        return GetProfileString(section, key, L"<absent>");
    }
    PrivateProfile profile;
};

} // namespace

TEST_F(Options, AFirstStartWritesEveryPenAndFont)
{
    // Only constructing the document, on an empty profile, writes Pen0 through Pen10 and the
    // fonts; Pen11 stays absent.
    CZUV2Doc doc;
    EXPECT_EQ(Get(L"PenStyle", L"Pen0"), CString(L"0,5,0"));
    EXPECT_EQ(Get(L"PenStyle", L"Pen10"), CString(L"0,20,255"));
    EXPECT_EQ(Get(L"PenStyle", L"Pen7"), CString(L"1,3,4605510"));
    EXPECT_EQ(doc.m_Pen[3].lopnStyle, 3u);
    EXPECT_EQ(doc.m_Pen[3].lopnWidth.x, 10);
    EXPECT_NE(Get(L"FontStyle", L"Font10"), CString(L"<absent>"));
    EXPECT_EQ(doc.m_Font[10].lfHeight, 80);
    EXPECT_EQ(Get(L"PenStyle", L"Pen11"), CString(L"<absent>"));
}

TEST_F(Options, ANodeSizeBelowFiveBecomesTwentyAndIsWrittenAtOnce)
{
    Put(L"Option", L"NSize", L"3");
    CZUV2Doc doc;
    EXPECT_EQ(doc.m_nNodeSize, 20);
    EXPECT_EQ(Get(L"Option", L"NSize"), CString(L"20"));
}

// Heights of older versions in pixels become tenths of a point, and the pens
// of such a profile are converted with them.
TEST_F(Options, OldPixelFontsAreConvertedWithThePens)
{
    // Pixel height -16 becomes 120 and pen width 2 becomes 15, both scaled by 7.5, while a zero
    // width comes out as 5.
    Put(L"FontStyle", L"Font0", L"-16,0,0,0,400,0,0,0,128,0,16,0,0");
    Put(L"FontStyle", L"Name0", L"Face");
    Put(L"PenStyle", L"Pen1", L"0,2,0");
    Put(L"PenStyle", L"Pen2", L"0,0,0");
    CZUV2Doc doc;
    EXPECT_EQ(doc.m_Font[0].lfHeight, 120);
    EXPECT_EQ(doc.m_Pen[1].lopnWidth.x, 15);
    EXPECT_EQ(doc.m_Pen[2].lopnWidth.x, 5);
    EXPECT_EQ(Get(L"PenStyle", L"Pen1"), CString(L"0,15,0"));
}

TEST_F(Options, AGridWidthListOfAnotherLengthGivesWayToTheDefaults)
{
    // The node list's 14 entries do not fit, so the node defaults 40 and 100 apply; the member
    // list's 60 is kept, as column 16 shows.
    Put(L"Grid", L"GridColWidth0", L"50,50,50,50,50,50,50,50,50,50,50,50,50,50");
    Put(L"Grid", L"GridColWidth1", L"60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60,60");
    CZUV2Doc doc;
    doc.m_GridKind = CZUV2Doc::kGridNodes;
    EXPECT_EQ(doc.GetGridColWidth(0), 40);
    EXPECT_EQ(doc.GetGridColWidth(1), 100);
    doc.m_GridKind = CZUV2Doc::kGridMembers;
    EXPECT_EQ(doc.GetGridColWidth(16), 60);
}

TEST_F(Options, OptionsAreWrittenBackButNotTheNodeSizeGridOrUnits)
{
    {
        CZUV2Doc doc;
        doc.m_nUndoCount = 7;
        doc.m_bSetTitle = FALSE;
        doc.m_nNodeSize = 33;
        doc.m_GridPitch[0] = 250;
    }
    EXPECT_EQ(Get(L"Option", L"UndoCount"), CString(L"7"));
    EXPECT_EQ(Get(L"Option", L"SetTitle"), CString(L"0"));
    EXPECT_EQ(Get(L"Option", L"NSize"), CString(L"<absent>"));
    EXPECT_EQ(Get(L"Grid", L"Xdiv"), CString(L"<absent>"));
    CZUV2Doc again;
    EXPECT_EQ(again.m_nUndoCount, 7);
}

// The grid spacing and the units of a new document come from the profile.
TEST_F(Options, ANewDocumentTakesItsGridAndUnitsFromTheProfile)
{
    Put(L"Grid", L"Xdiv", L"250");
    Put(L"Grid", L"Zdiv", L"300");
    Put(L"Unit", L"Length", L"0");
    CZUV2Doc doc;
    // Construction leaves the pitch at 100; only OnNewDocument takes Xdiv and Zdiv from the
    // profile.
    EXPECT_EQ(doc.m_GridPitch[0], 100);
    doc.OnNewDocument();
    EXPECT_EQ(doc.m_GridPitch[0], 250);
    EXPECT_EQ(doc.m_GridPitch[1], 300);
    EXPECT_EQ(doc.m_Unit[0], 1);
    EXPECT_EQ(doc.m_Unit[1], 0);
}

// The force unit of a new document chooses the units of the shown values.
TEST_F(Options, ANewDocumentSelectsTheUnitsOfItsForceUnit)
{
    CZUV2Doc doc;
    // The profile is changed between the two OnNewDocument calls, and the factor is checked only
    // after the call made with Force set to 1.
    Put(L"Unit", L"Force", L"0");
    doc.OnNewDocument();
    const CString tf = GetUnitLabel(UnitSystem::Force);
    Put(L"Unit", L"Force", L"1");
    doc.OnNewDocument();
    const CString kN = GetUnitLabel(UnitSystem::Force);
    EXPECT_NE(tf, kN);
    EXPECT_DOUBLE_EQ(UnitSystem::Factor(UnitSystem::Force), 1.0);
}

