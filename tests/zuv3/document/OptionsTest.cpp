/*
 * Tests the document's options kept in the profile file: the defaults a first construction takes
 * and writes, the options the destructor writes and the next document reads back, the node size
 * and grid divisions stored only by SaveDefaultOptions, and the parsing of pen, font and grid
 * width entries. They also cover the one-time conversion of device-unit pens and fonts and the
 * editor and backup folder defaults taken from the environment. Each test works on its own empty
 * temporary profile, set in SetUp and restored in TearDown. The constructor reads the profile and
 * the destructor writes it, so inner scopes fix when a document's options reach the file.
 */
#include "framework/base/Profile.h"
#include "framework/base/Services.h"
#include "zuv_common/document/ProfileSettings.h"
#include "zuv3/document/ZUV3Doc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every test starts from its own empty profile.
class OptionsTest : public ::testing::Test {
protected:
    // Saves the current profile path before switching so TearDown can restore it; mkstemp gives a
    // new empty file for each test, so no test sees another's entries.
    void SetUp() override
    {
        m_saved = GetProfilePath();
        // mkstemp rewrites the XXXXXX in place, so the template must be a writable array, not a
        // literal.
        char path[] = "/tmp/zuv3-options-XXXXXX";
        int fd = mkstemp(path);
        ASSERT_GE(fd, 0);
        // Only the unique name is needed; the descriptor is closed so the profile code opens the
        // file itself.
        close(fd);
        m_path = path;
        SetProfilePath(CString::FromUtf8(m_path));
    }
    void TearDown() override
    {
        // Restores the old path before deleting the file, so nothing afterwards uses the removed
        // profile.
        SetProfilePath(m_saved);
        std::remove(m_path.c_str());
    }
    static void Put(const wchar_t* section, const wchar_t* key, const wchar_t* value)
    {
        // ASSERT in a void helper returns only from the helper, so a failed write still lets the
        // calling test run on.
        ASSERT_TRUE(WriteProfileString(section, key, value));
    }
    static CString Get(const wchar_t* section, const wchar_t* key)
    {
        // The "<absent>" default tells a missing key apart from one stored as an empty string.
        return GetProfileString(section, key, L"<absent>");
    }
    // The widths of a grid kind in the document, as text.
    static CString Widths(const CZUV3Doc& doc, int kind)
    {
        // The widths of all kinds sit in one flat array, so a kind starts after the columns of
        // every kind before it; kind 0 has 23 columns, so kind 1 starts at offset 23.
        int offset = 0;
        for (int k = 0; k < kind; ++k)
            offset += doc.m_GridColCounts[k];
        CString text;
        // The first width has no leading comma, giving the same "a,b,c" form the profile stores.
        for (int i = 0; i < doc.m_GridColCounts[kind]; ++i)
            text += CString::Formatted(i ? L",%u" : L"%u", doc.m_GridColWidths[offset + i]);
        return text;
    }

    CString m_saved;
    std::string m_path;
};

// The default widths of kinds 0 and 3, shared by the first-run and malformed-entry tests.
const wchar_t* const kKind0Widths = L"40,100,100,100,60,60,60,60,60,60,90,55,55,55,55,55,55,80,80,80,100,80,80";
const wchar_t* const kKind3Widths = L"40,90,110,100,90,50,50,50,50,50,80,80,80,90,90,90,105";

// Sets an environment variable for the lifetime of the guard.
class ScopedEnv {
public:
    // Records whether the variable existed and its old value, so the destructor can undo the
    // change exactly; m_name keeps the caller's pointer, so the name must outlive the guard.
    ScopedEnv(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* old = std::getenv(name)) {
            m_had = true;
            m_old = old;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        // A variable that was unset before is removed again rather than left set to an empty
        // string.
        if (m_had)
            setenv(m_name, m_old.c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had = false;
    std::string m_old;
};

} // namespace

// With an empty profile every option takes its default, and the constructor writes the pens and
// fonts out at once, before any destruction.
TEST_F(OptionsTest, FirstRunTakesTheDefaultsAndWritesPensAndFonts)
{
    CZUV3Doc doc;
    EXPECT_EQ(doc.m_bSetTitle, 1);
    EXPECT_EQ(doc.m_nUndoCount, 15);
    EXPECT_EQ(doc.m_nNodeSize, 20);
    EXPECT_EQ(doc.m_nReadCadApp, 0);
    EXPECT_EQ(doc.m_bBackup, 1);
    EXPECT_EQ(doc.m_nRepOut, 0);
    EXPECT_EQ(doc.m_nSecOut, 1);
    const COLORREF colours[5] = {7566335, 13421772, 8355711, 5023436, 16744319};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(doc.m_GlColor[i], colours[i]);
        EXPECT_EQ(doc.m_GlColorEx[i], 7566335u);
    }
    EXPECT_EQ(doc.m_nGlLight, 60);
    EXPECT_EQ(doc.m_nGridColWidthScale, 100);
    EXPECT_EQ(doc.m_nHtmlLineHeight, 90);
    EXPECT_EQ(doc.m_nHtmlFontSize, 90);
    EXPECT_TRUE(doc.m_strCadProgram.IsEmpty());
    // The current folder defaults to the documents folder.
    EXPECT_EQ(doc.m_strCurrentFolder, GetDocumentsFolder());

    // Pens from the string table: width, style, colour.
    EXPECT_EQ(doc.m_Pen[11], (LOGPEN{0, CPoint(20, 0), 255}));
    EXPECT_EQ(doc.m_Pen[3], (LOGPEN{3, CPoint(10, 0), 0}));
    EXPECT_EQ(doc.m_Pen[8], (LOGPEN{1, CPoint(3, 0), 4605510}));
    EXPECT_EQ(doc.m_Pen[19], (LOGPEN{0, CPoint(1, 0), 0}));
    // ... written style first.
    EXPECT_EQ(Get(L"PenStyle", L"Pen11"), CString(L"0,20,255"));
    // Each pen is written as "style,width,colour" under its index.
    EXPECT_EQ(Get(L"PenStyle", L"Pen5"), CString(L"0,5,13158600"));
    EXPECT_EQ(Get(L"PenStyle", L"Pen19"), CString(L"0,1,0"));

    // Every font slot gets the same default font, face and colour.
    for (int i = 0; i < CZUV3Doc::kFontCount; ++i) {
        EXPECT_EQ(doc.m_Font[i].lfHeight, 80);
        EXPECT_EQ(doc.m_Font[i].lfWeight, 400);
        EXPECT_EQ(doc.m_Font[i].lfCharSet, 128);
        EXPECT_EQ(doc.m_Font[i].lfClipPrecision, 16);
        EXPECT_EQ(doc.m_Font[i].GetFaceName(), CString(L"ＭＳ 明朝"));
        EXPECT_EQ(doc.m_FontColor[i], 0u);
    }
    // A font is written as its thirteen numeric fields in structure order, with the face under a
    // separate Name key and the colour in the FontColor section.
    EXPECT_EQ(Get(L"FontStyle", L"Font0"), CString(L"80,0,0,0,400,0,0,0,128,0,16,0,0"));
    EXPECT_EQ(Get(L"FontStyle", L"Name19"), CString(L"ＭＳ 明朝"));
    EXPECT_EQ(Get(L"FontColor", L"Font7"), CString(L"0"));

    EXPECT_EQ(Widths(doc, 0), CString(kKind0Widths));
    EXPECT_EQ(Widths(doc, 20), CString(L"40,150,200,200"));
    EXPECT_EQ(Widths(doc, 21), CString(L"40,100,100,100,100,100,100,100,100"));
}

TEST_F(OptionsTest, OptionsAreWrittenAtDestructionAndReadBack)
{
    {
        CZUV3Doc doc;
        doc.m_nUndoCount = 30;
        doc.m_nRepOut = 1;
        doc.m_bSetTitle = 0;
        doc.m_GlColor[2] = 123;
        doc.m_GlColor[0] = 99;
        doc.m_nGridColWidthScale = 150;
        doc.m_strReportEditor = L"/opt/editor";
        doc.m_strCurrentFolder = L"/data/frames/";
        doc.m_strCadProgram = L"/opt/cad";
        doc.m_nNodeSize = 35;
        doc.m_GridDiv[0] = 50;
        doc.m_Unit[0] = 0;
        doc.m_GridColWidths[5] = 77;
    }
    EXPECT_EQ(Get(L"Option", L"UndoCount"), CString(L"30"));
    EXPECT_EQ(Get(L"Option", L"GlColor2"), CString(L"123"));
    EXPECT_EQ(Get(L"Editor", L"Report"), CString(L"/opt/editor"));
    EXPECT_EQ(Get(L"Folder", L"Current"), CString(L"/data/frames/"));
    // The node size, grid divisions and units are not written here.
    EXPECT_EQ(Get(L"Option", L"NSize"), CString(L"<absent>"));
    EXPECT_EQ(Get(L"Grid", L"Xdiv"), CString(L"<absent>"));
    EXPECT_EQ(Get(L"Unit", L"Force"), CString(L"<absent>"));
    // Only the sixth width of kind 0 changed, 60 to 77; the others keep their defaults.
    EXPECT_EQ(Get(L"Grid", L"GridColWidth0"),
              CString(L"40,100,100,100,60,77,60,60,60,60,90,55,55,55,55,55,55,80,80,80,100,80,80"));

    // A second document reads the written values back; the node size returns to 20 because the
    // destructor did not store 35.
    CZUV3Doc doc;
    EXPECT_EQ(doc.m_nUndoCount, 30);
    EXPECT_EQ(doc.m_nRepOut, 1);
    EXPECT_EQ(doc.m_bSetTitle, 0);
    EXPECT_EQ(doc.m_GlColor[2], 123u);
    EXPECT_EQ(doc.m_GlColorEx[4], 99u);
    EXPECT_EQ(doc.m_nGridColWidthScale, 150);
    EXPECT_EQ(doc.m_strReportEditor, CString(L"/opt/editor"));
    EXPECT_EQ(doc.m_strCadProgram, CString(L"/opt/cad"));
    EXPECT_EQ(doc.m_nNodeSize, 20);
    EXPECT_EQ(doc.m_GridColWidths[5], 77);
}

TEST_F(OptionsTest, SetAsDefaultWritesNodeSizeAndGridDivisionsForLaterDocuments)
{
    {
        CZUV3Doc doc;
        doc.m_nNodeSize = 35;
        doc.m_GridDiv[0] = 50;
        doc.m_GridDiv[1] = 60;
        doc.m_GridDiv[2] = 70;
        doc.m_Unit[0] = 0;
        // SaveDefaultOptions writes the node size and grid divisions that the destructor leaves
        // out.
        doc.SaveDefaultOptions();
    }
    CZUV3Doc doc;
    EXPECT_EQ(doc.m_nNodeSize, 35);
    // Set to 1 so the check after OnNewDocument shows the division was read again from the
    // profile.
    doc.m_GridDiv[0] = 1;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_GridDiv[0], 50);
    EXPECT_EQ(doc.m_GridDiv[1], 60);
    EXPECT_EQ(doc.m_GridDiv[2], 70);
    EXPECT_EQ(doc.m_Unit[0], 1); // the unit options are never written
}

TEST_F(OptionsTest, NodeSizeBelowFiveTakesTheDefault)
{
    const struct {
        const wchar_t* stored;
        int expected;
    } cases[] = {{L"3", 20}, {L"-7", 20}, {L"5", 5}, {L"12", 12}};
    for (const auto& c : cases) {
        Put(L"Option", L"NSize", c.stored);
        CZUV3Doc doc;
        EXPECT_EQ(doc.m_nNodeSize, c.expected) << CString(c.stored).ToUtf8();
    }
}

TEST_F(OptionsTest, DeviceUnitEntriesAreConvertedOnce)
{
    // The negative height of Font0 is converted; the positive 90 of Font1 is kept as it is.
    Put(L"FontStyle", L"Font0", L"-16,0,0,0,700,0,0,0,128,0,16,0,0");
    Put(L"FontStyle", L"Name0", L"Sans");
    Put(L"FontStyle", L"Font1", L"90,0,0,0,400,0,0,0,128,0,16,0,0");
    Put(L"FontStyle", L"Name1", L"Serif");
    // Pen widths run through MulDiv(width, 720, 96): 8 gives 60, 10 gives 75, and 0 is stored as
    // 5.
    Put(L"PenStyle", L"Pen1", L"0,8,0");
    Put(L"PenStyle", L"Pen2", L"0,0,0");
    Put(L"PenStyle", L"Pen4", L"2,10,255");
    // Three starts in a row: the first converts the entries and writes them back in the new units,
    // and later starts read those values unchanged, so 120 and 60 do not grow again.
    for (int start = 0; start < 3; ++start) {
        CZUV3Doc doc;
        // 5 x MulDiv(16, 720, 480) = 120 tenths of a point.
        EXPECT_EQ(doc.m_Font[0].lfHeight, 120);
        EXPECT_EQ(doc.m_Font[0].lfWeight, 700);
        EXPECT_EQ(doc.m_Font[0].GetFaceName(), CString(L"Sans"));
        EXPECT_EQ(doc.m_Font[1].lfHeight, 90);
        // MulDiv(width, 720, 96); a width of 0 becomes 5.
        EXPECT_EQ(doc.m_Pen[1].lopnWidth, CPoint(60, 0));
        EXPECT_EQ(doc.m_Pen[2].lopnWidth, CPoint(5, 0));
        EXPECT_EQ(doc.m_Pen[4], (LOGPEN{2, CPoint(75, 0), 255}));
        // Pens the profile did not hold get their defaults, unconverted.
        EXPECT_EQ(doc.m_Pen[0].lopnWidth, CPoint(5, 0));
        EXPECT_EQ(Get(L"FontStyle", L"Font0"), CString(L"120,0,0,0,700,0,0,0,128,0,16,0,0"));
        EXPECT_EQ(Get(L"PenStyle", L"Pen1"), CString(L"0,60,0"));
        EXPECT_EQ(Get(L"PenStyle", L"Pen2"), CString(L"0,5,0"));
        EXPECT_EQ(Get(L"PenStyle", L"Pen0"), CString(L"0,5,0"));
    }
}

TEST_F(OptionsTest, UnconvertibleDeviceHeightCountsAsMissing)
{
    // The entry counts as missing, so Font2 falls back to its default height 80 and the default is
    // written back in full.
    Put(L"FontStyle", L"Font2", L"-2147483648,0,0,0,400");
    Put(L"FontStyle", L"Name2", L"Sans");
    Put(L"PenStyle", L"Pen1", L"0,8,0");
    CZUV3Doc doc;
    EXPECT_EQ(doc.m_Font[2].lfHeight, 80);
    EXPECT_EQ(doc.m_Pen[1].lopnWidth, CPoint(8, 0)); // nothing was converted
    EXPECT_EQ(Get(L"FontStyle", L"Font2"), CString(L"80,0,0,0,400,0,0,0,128,0,16,0,0"));
}

TEST_F(OptionsTest, PenEntries)
{
    // Leading spaces, a hex width and text after the third number are accepted; fewer than three
    // numbers, a negative width, letters, other separators, a space before a comma or a colour
    // beyond 32 bits make the entry not held.
    const struct {
        const wchar_t* text;
        BOOL held;
        LOGPEN pen;
    } cases[] = {
        {L"1,25,4294967295", TRUE, {1, CPoint(25, 0), 4294967295u}},
        {L" 2,0x10,255 and more", TRUE, {2, CPoint(16, 0), 255}},
        {L"0,0,0", TRUE, {0, CPoint(0, 0), 0}},
        {L"", FALSE, {}},
        {L"0,8", FALSE, {}},
        {L"0,-1,0", FALSE, {}},
        {L"x,1,2", FALSE, {}},
        {L"0;8;0", FALSE, {}},
        {L"0 ,8,0", FALSE, {}},
        {L"0,8,4294967296", FALSE, {}},
    };
    // A sentinel pen shows that an entry not held leaves the pen untouched.
    const LOGPEN before{7, CPoint(7, 0), 7};
    for (const auto& c : cases) {
        Put(L"PenStyle", L"Pen3", c.text);
        LOGPEN pen = before;
        EXPECT_EQ(LoadPenSetting(pen, 3), c.held) << CString(c.text).ToUtf8();
        EXPECT_EQ(pen, c.held ? c.pen : before) << CString(c.text).ToUtf8();
    }
    // SavePenSetting writes the same three-number form LoadPenSetting reads, including a colour at
    // the 32-bit maximum.
    SavePenSetting(LOGPEN{1, CPoint(25, 0), 4294967295u}, 6);
    EXPECT_EQ(Get(L"PenStyle", L"Pen6"), CString(L"1,25,4294967295"));

    // A malformed entry is replaced by the default at the next start.
    Put(L"PenStyle", L"Pen11", L"0,-4,255");
    // At construction a malformed entry gives way to the default, which is then written back over
    // it.
    CZUV3Doc doc;
    EXPECT_EQ(doc.m_Pen[11], (LOGPEN{0, CPoint(20, 0), 255}));
    EXPECT_EQ(Get(L"PenStyle", L"Pen11"), CString(L"0,20,255"));
}

TEST_F(OptionsTest, FontEntries)
{
    LOGFONT font;
    font.lfHeight = 1;
    COLORREF colour = 5;
    // Missing face name, too many numbers: not held, nothing changes.
    Put(L"FontStyle", L"Font4", L"100,5");
    // Name4 does not exist yet, so even a readable Font4 is not held.
    EXPECT_FALSE(LoadFontSetting(font, colour, 4));
    Put(L"FontStyle", L"Name4", L"Mono");
    // Fourteen numbers is one more than the font has fields, so the entry is refused and the font
    // and colour stay 1 and 5.
    Put(L"FontStyle", L"Font4", L"1,2,3,4,5,6,7,8,9,10,11,12,13,14");
    EXPECT_FALSE(LoadFontSetting(font, colour, 4));
    EXPECT_EQ(font.lfHeight, 1);
    EXPECT_EQ(colour, 5u);

    // Fewer numbers than thirteen: the rest are 0; empty items are 0.
    Put(L"FontStyle", L"Font4", L"100,,3");
    Put(L"FontColor", L"Font4", L"255");
    // "100,,3" fills height 100, width 0 from the empty item and escapement 3; all later fields
    // become 0.
    ASSERT_TRUE(LoadFontSetting(font, colour, 4));
    EXPECT_EQ(font.lfHeight, 100);
    EXPECT_EQ(font.lfWidth, 0);
    EXPECT_EQ(font.lfEscapement, 3);
    EXPECT_EQ(font.lfWeight, 0);
    EXPECT_EQ(font.lfCharSet, 0);
    EXPECT_EQ(font.GetFaceName(), CString(L"Mono"));
    EXPECT_EQ(colour, 255u);

    // A face name longer than the field is cut to 31 characters.
    Put(L"FontStyle", L"Name4", L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij");
    // The face field holds 32 characters including the terminator, so 31 are kept.
    ASSERT_TRUE(LoadFontSetting(font, colour, 4));
    EXPECT_EQ(font.GetFaceName(), CString(L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcde"));

    LOGFONT f;
    f.lfHeight = 105;
    f.lfWidth = -3;
    f.lfEscapement = 900;
    f.lfOrientation = 450;
    f.lfWeight = 700;
    f.lfItalic = 1;
    f.lfUnderline = 1;
    f.lfStrikeOut = 0;
    f.lfCharSet = 128;
    f.lfOutPrecision = 3;
    f.lfClipPrecision = 2;
    f.lfQuality = 4;
    f.lfPitchAndFamily = 49;
    f.SetFaceName(L"Gothic");
    // The save takes colour, index and font in that order; loading index 9 back gives an equal
    // font and colour.
    SaveFontSetting(16711680, 9, f);
    EXPECT_EQ(Get(L"FontStyle", L"Font9"), CString(L"105,-3,900,450,700,1,1,0,128,3,2,4,49"));
    EXPECT_EQ(Get(L"FontStyle", L"Name9"), CString(L"Gothic"));
    EXPECT_EQ(Get(L"FontColor", L"Font9"), CString(L"16711680"));
    LOGFONT back;
    COLORREF backColour = 0;
    ASSERT_TRUE(LoadFontSetting(back, backColour, 9));
    EXPECT_EQ(back, f);
    EXPECT_EQ(backColour, 16711680u);
}

TEST_F(OptionsTest, NewDocumentRereadsPensAndFonts)
{
    // The document exists before these writes, so only OnNewDocument can pick them up.
    CZUV3Doc doc;
    Put(L"PenStyle", L"Pen0", L"1,12,255");
    Put(L"FontStyle", L"Font3", L"120,0,0,0,700,0,0,0,128,0,16,0,0");
    Put(L"FontStyle", L"Name3", L"Serif");
    Put(L"FontColor", L"Font3", L"65280");
    Put(L"PenStyle", L"Pen1", L"garbage");
    doc.m_Pen[1].lopnWidth = CPoint(33, 0);
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_Pen[0], (LOGPEN{1, CPoint(12, 0), 255}));
    EXPECT_EQ(doc.m_Font[3].lfHeight, 120);
    EXPECT_EQ(doc.m_FontColor[3], 65280u);
    // Unlike construction, OnNewDocument does not replace a bad entry with the default; the pen
    // keeps the 33 set by hand.
    EXPECT_EQ(doc.m_Pen[1].lopnWidth, CPoint(33, 0)); // a bad entry leaves the pen
}

TEST_F(OptionsTest, FloorBeamPenOfProfilesBeforeVersion345)
{
    const struct {
        const wchar_t* version; // null: no entry
        const wchar_t* pen;
        LOGPEN expected;
    } cases[] = {
        {nullptr, L"0,8,0", {0, CPoint(1, 0), 65280}},
        {L"3.4.4", L"0,8,0", {0, CPoint(1, 0), 65280}},
        {L"3.7.4", L"0,8,0", {0, CPoint(8, 0), 0}},
        {L"3.4.5", L"0,8,0", {0, CPoint(8, 0), 0}},
        {nullptr, L"2,8,255", {2, CPoint(8, 0), 255}},
    };
    for (const auto& c : cases) {
        // A null value deletes the key, so the first and last cases start with no version entry.
        WriteProfileString(L"Settings", L"Version", c.version); // null removes it
        Put(L"PenStyle", L"Pen12", c.pen);
        CZUV3Doc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        EXPECT_EQ(doc.m_Pen[12], c.expected) << (c.version ? CString(c.version).ToUtf8() : "none");
        // The profile holds whatever pen the document ended with, replaced or kept.
        EXPECT_EQ(Get(L"PenStyle", L"Pen12"),
                  CString::Formatted(L"%u,%i,%u", c.expected.lopnStyle, c.expected.lopnWidth.x, c.expected.lopnColor));
    }
}

TEST_F(OptionsTest, GridWidthEntries)
{
    // In these entries a width count other than the kind's column count leaves the kind's
    // defaults: kind 3 has 16 of 17 and kind 21 has 20 for its 9 columns, while the empty kind 5
    // also takes its defaults.
    Put(L"Grid", L"GridColWidth3", L"40,90,110,100,90,50,50,50,50,50,80,80,80,90,90,90"); // 16 of 17
    Put(L"Grid", L"GridColWidth0",
        L"25,100,100,100,60,60,60,60,60,60,90,55,55,55,55,55,55,80,80,80,100,80,300");
    Put(L"Grid", L"GridColWidth5", L"");
    Put(L"Grid", L"GridColWidth20", L"40,150,200,210");
    // More widths than kind 21 has columns: nothing is stored past its run.
    Put(L"Grid", L"GridColWidth21", L"41,41,41,41,41,41,41,41,41,41,41,41,41,41,41,41,41,41,41,41");
    CZUV3Doc doc;
    EXPECT_EQ(Widths(doc, 3), CString(kKind3Widths));
    // A width over 255 does not fit the byte array and is stored as 255.
    EXPECT_EQ(Widths(doc, 0), CString(L"40,100,100,100,60,60,60,60,60,60,90,55,55,55,55,55,55,80,80,80,100,80,255"));
    EXPECT_EQ(Widths(doc, 5), CString(L"40,100,160,110,100,40,40,40,40,80,80,80,80,120,105,105,105,80"));
    EXPECT_EQ(Widths(doc, 20), CString(L"40,150,200,210"));
    EXPECT_EQ(Widths(doc, 21), CString(L"40,100,100,100,100,100,100,100,100"));

    // Six bytes of sentinel 1 show how far a load writes.
    BYTE widths[6] = {1, 1, 1, 1, 1, 1};
    // Only the four requested widths are filled, yet the return is the 20 values the entry holds,
    // so the caller can see the count is wrong.
    EXPECT_EQ(LoadGridColWidths(widths, 4, 21, FALSE), 20);
    EXPECT_EQ(widths[3], 41);
    EXPECT_EQ(widths[4], 1);
    // With TRUE the kind's own defaults are loaded and the return is its column count, 4 for kind
    // 20.
    EXPECT_EQ(LoadGridColWidths(widths, 4, 20, TRUE), 4); // the defaults, not the profile
    EXPECT_EQ(widths[3], 200);
}

TEST_F(OptionsTest, GridWidthsDoNotDriftOverStarts)
{
    {
        // The destructor writes these widths; three further starts must each read and rewrite the
        // same entries.
        CZUV3Doc doc;
        doc.m_GridColWidths[1] = 133;
        doc.m_GridColWidths[297] = 255;
    }
    const CString first = Get(L"Grid", L"GridColWidth0");
    const CString last = Get(L"Grid", L"GridColWidth21");
    for (int start = 0; start < 3; ++start) {
        CZUV3Doc doc;
        EXPECT_EQ(doc.m_GridColWidths[1], 133);
        EXPECT_EQ(doc.m_GridColWidths[297], 255);
    }
    EXPECT_EQ(Get(L"Grid", L"GridColWidth0"), first);
    EXPECT_EQ(Get(L"Grid", L"GridColWidth21"), last);
}

TEST_F(OptionsTest, EditorAndBackupDefaultsOnThisSystem)
{
    // A directory holding an empty executable named xdg-open, placed second on PATH behind a
    // directory that does not exist.
    char dir[] = "/tmp/zuv3-path-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string opener = std::string(dir) + "/xdg-open";
    FILE* f = std::fopen(opener.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    // Given execute permission, as a program found on PATH would have.
    chmod(opener.c_str(), 0700);
    {
        ScopedEnv path("PATH", std::string("/nonexistent:") + dir);
        // An absolute XDG_CACHE_HOME is used as the root of the backup folder.
        ScopedEnv cache("XDG_CACHE_HOME", "/srv/cache/");
        CZUV3Doc doc;
        EXPECT_EQ(doc.m_strReportEditor, CString::FromUtf8(opener));
        EXPECT_EQ(doc.m_strSectionEditor, CString::FromUtf8(opener));
        EXPECT_EQ(doc.m_strBackupFolder, CString(L"/srv/cache/Kestrow/ZUV3/"));
    }
    // The destruction above stored the values; start again without them.
    WriteProfileString(L"Editor", nullptr, nullptr);
    WriteProfileString(L"Folder", nullptr, nullptr);
    {
        ScopedEnv path("PATH", "/nonexistent");
        // A relative XDG_CACHE_HOME is passed over and the backup folder falls back to .cache
        // under HOME; with no opener on PATH the editor stays empty.
        ScopedEnv cache("XDG_CACHE_HOME", "relative/cache");
        ScopedEnv home("HOME", "/home/someone");
        CZUV3Doc doc;
        EXPECT_TRUE(doc.m_strReportEditor.IsEmpty());
        EXPECT_EQ(doc.m_strBackupFolder, CString(L"/home/someone/.cache/Kestrow/ZUV3/"));
    }
    // Removes the fake opener and its directory; rmdir needs the directory empty.
    std::remove(opener.c_str());
    rmdir(dir);
}
