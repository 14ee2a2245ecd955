/*
 * Tests the INI-style profile store: defaults, writing and replacing keys, file layout and
 * permissions, keeping unknown lines and keys from other writers, integer parsing,
 * special-character values, and where the file path comes from. The fixture points the store at a
 * file in a fresh temporary folder before each test and clears that override afterwards. Calling
 * SetProfilePath again with the same path starts a new session that rereads the file.
 */
#include "framework/base/Profile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>

class ProfileTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.Ok());
        // The cfg/Kestrow folders do not exist yet, so the first write has to create them.
        path = dir.Path("cfg/Kestrow/ZUV3.ini");
        SetProfilePath(CString::FromUtf8(path));
    }
    // An empty path drops the override, so later tests do not use a removed folder.
    void TearDown() override { SetProfilePath(CString()); }
    TempDir dir;
    std::string path;
};

TEST_F(ProfileTest, WritesSectionsAndKeysAndReadsThemBack)
{
    // No file exists yet, so both reads return their defaults.
    EXPECT_EQ(GetProfileString(L"Settings", L"Font", L"def"), L"def");
    EXPECT_EQ(GetProfileInt(L"Settings", L"Version", 17), 17);

    EXPECT_TRUE(WriteProfileString(L"Settings", L"Font", L"ＭＳ ゴシック"));
    EXPECT_TRUE(WriteProfileInt(L"Settings", L"Version", -374));
    EXPECT_TRUE(WriteProfileString(L"Recent File List", L"File1", L"/home/u/構造 1.zu3"));
    // Rewriting a key replaces its line in place. The file uses LF endings and a blank line
    // between sections.
    EXPECT_TRUE(WriteProfileInt(L"Settings", L"Version", 375)); // replaces the line
    EXPECT_EQ(TempDir::ReadAll(path),
              "[Settings]\nFont=ＭＳ ゴシック\nVersion=375\n\n[Recent File List]\nFile1=/home/u/構造 1.zu3\n");
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The file is readable and writable by its owner only.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A new session reads the file afresh; names ignore ASCII case.
    SetProfilePath(CString::FromUtf8(path));
    // Both the section and key lookups here differ only in ASCII case.
    EXPECT_EQ(GetProfileString(L"settings", L"FONT"), L"ＭＳ ゴシック");
    EXPECT_EQ(GetProfileInt(L"Settings", L"Version", 0), 375);
    EXPECT_EQ(GetProfileString(L"Recent File List", L"File1"), L"/home/u/構造 1.zu3");
    EXPECT_EQ(GetProfileString(L"Recent File List", L"File2", L"none"), L"none");
}

TEST_F(ProfileTest, KeepsLinesItDoesNotKnow)
{
    std::filesystem::create_directories(dir.Path("cfg/Kestrow"));
    // The input has CRLF endings, a comment, a line without '=' and spaces around '='.
    TempDir::WriteAll(path, "; kept comment\r\n[Other]\r\nx = 1\r\nodd line\r\n\r\n[Settings]\r\nA=old\r\n");
    EXPECT_EQ(GetProfileString(L"Other", L"x"), L"1");
    EXPECT_TRUE(WriteProfileString(L"Other", L"y", L"2"));
    EXPECT_TRUE(WriteProfileString(L"Settings", L"A", L"new"));
    // Every line is rewritten with LF. Unknown lines stay, and a new key goes at the end of its
    // section, before the blank line.
    EXPECT_EQ(TempDir::ReadAll(path), "; kept comment\n[Other]\nx = 1\nodd line\ny=2\n\n[Settings]\nA=new\n");
}

TEST_F(ProfileTest, AnotherWritersKeysSurvive)
{
    ASSERT_TRUE(WriteProfileInt(L"Settings", L"A", 1));
    // Another instance of the program adds a key meanwhile.
    TempDir::WriteAll(path, TempDir::ReadAll(path) + "B=2\n");
    // The key B added by another writer survives, because the write works from the current file
    // contents.
    ASSERT_TRUE(WriteProfileInt(L"Settings", L"C", 3));
    EXPECT_EQ(TempDir::ReadAll(path), "[Settings]\nA=1\nB=2\nC=3\n");
    EXPECT_EQ(GetProfileInt(L"Settings", L"B", 0), 2);

    // It then replaces the file by a new one of the same size, as a save does:
    // the next read sees its value, and a write keeps it.
    const std::string replacement = path + ".other";
    // The replacement is the same 23 bytes long as the file it replaces, yet the read must return
    // the new A.
    TempDir::WriteAll(replacement, "[Settings]\nA=7\nB=2\nC=3\n");
    ASSERT_EQ(std::rename(replacement.c_str(), path.c_str()), 0);
    EXPECT_EQ(GetProfileInt(L"Settings", L"A", 0), 7);
    ASSERT_TRUE(WriteProfileInt(L"Settings", L"C", 4));
    EXPECT_EQ(TempDir::ReadAll(path), "[Settings]\nA=7\nB=2\nC=4\n");
}

TEST_F(ProfileTest, IntegersParseTheLeadingNumber)
{
    struct Case {
        const wchar_t* text;
        int expected;
    };
    // Leading blanks are skipped, a sign is accepted and parsing stops at the first non-digit;
    // "0x1F" reads as hexadecimal. A key whose text holds no number gives 0, not the default 99.
    // INT_MIN is written as -2147483647-1 because 2147483648 is not an int literal.
    const Case cases[] = {{L"42", 42}, {L"  -7 px", -7}, {L"+12", 12}, {L"abc", 0}, {L"", 0},
                          {L"0x1F", 31}, {L"3.9", 3}, {L"-2147483648", -2147483647 - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        ASSERT_TRUE(WriteProfileString(L"S", L"k", c.text));
        EXPECT_EQ(GetProfileInt(L"S", L"k", 99), c.expected);
    }
}

TEST_F(ProfileTest, ValuesThatTheLineFormWouldChangeRoundTrip)
{
    // Each value contains spaces at the ends, line breaks, quotes, backslashes, tabs, '=' or
    // brackets, which a plain key=value line would alter.
    const wchar_t* values[] = {L"  leading and trailing  ", L"two\nlines\r\n", L"\"quoted\"", L"back\\slash",
                               L"tab\there", L"=x=", L"[not a section]"};
    for (const wchar_t* v : values) {
        SCOPED_TRACE(CString(v).ToUtf8());
        ASSERT_TRUE(WriteProfileString(L"V", L"k", v));
        // Resetting the path between the write and the read makes the value come from the file
        // rather than memory.
        SetProfilePath(CString::FromUtf8(path)); // read from the file
        EXPECT_EQ(GetProfileString(L"V", L"k"), v);
    }
    // A null value deletes the key, so the default comes back.
    EXPECT_TRUE(WriteProfileString(L"V", L"k", nullptr)); // removes the key
    EXPECT_EQ(GetProfileString(L"V", L"k", L"gone"), L"gone");
}

TEST(ProfilePath, FollowsXdgConfigHome)
{
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copies are taken before the setenv calls that may invalidate the pointers.
    std::string xdg = oldXdg ? oldXdg : "", home = oldHome ? oldHome : "";
    setenv("XDG_CONFIG_HOME", "/cfg/x", 1);
    SetProfileProgram(L"Kestrow", L"ZUV2");
    EXPECT_EQ(GetProfilePath(), L"/cfg/x/Kestrow/ZUV2.ini");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/作業", 1);
    // Without XDG_CONFIG_HOME the path falls back to HOME plus .config. An explicit path set
    // afterwards overrides both.
    EXPECT_EQ(GetProfilePath(), L"/home/作業/.config/Kestrow/ZUV2.ini");
    SetProfilePath(L"/elsewhere/p.ini");
    EXPECT_EQ(GetProfilePath(), L"/elsewhere/p.ini");
    SetProfilePath(CString());
    oldXdg ? setenv("XDG_CONFIG_HOME", xdg.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
    oldHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
}
