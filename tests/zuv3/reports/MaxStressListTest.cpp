#include "WholeReportModel.h"
#include "tests/support/MaxStressHeadings.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/model/Strs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The columns C1 (members 1-2 and 3-4) and the beam G1 of the portal frame.
// Member 1-2: N 20 kN in compression, Qz 5 kN, My 9 / 3 kN m at the ends
// and 12 kN m at mid-span. Member 3-4: 15 kN in tension, My 12 kN m at end
// i (a tie with member 1-2), torsion 0.004 kN m (below the 0.01 shown).
class MaxStressListTest : public WholeReportModel {
protected:
    void SetUp() override
    {
        WholeReportModel::SetUp();
        double* m0 = Strs(0, 0).m_dValue;
        m0[kCmqNi] = 20, m0[kCmqNj] = -20, m0[kCmqMyj] = 300, m0[kCmqMyc] = 1200;
        double* m2 = Strs(0, 2).m_dValue;
        m2[kCmqNi] = -15, m2[kCmqNj] = 15, m2[kCmqMyi] = 1200, m2[kCmqTi] = 0.4;
    }
};

} // namespace

TEST_F(MaxStressListTest, LargestStressesPerSectionAndCase)
{
    // A case naming a basic load without results (even with factor 0) is
    // left out.
    CComb* later = Case(L"X", 0, 1.0);
    later->m_nLoad[2] = 5;
    const CString member12 =
        L"(   1-   2)    -20.00     -0.00      5.00      0.00      9.00      0.00    -20.00      0.00      5.00     -0.00"
        L"     -3.00     -0.00    -12.00     -0.00 \r\n";
    EXPECT_EQ(doc.GetMaxStressListText(),
              L"最大応力部材一覧\r\n"
              L"C1：直接入力\r\n"
              L"    D      ( i  -  j )    Ni(kN)   Qyi(kN)   Qzi(kN) Txi(kN･m) Myi(kN･m) Mzi(kN･m)    Nj(kN)   Qyj(kN)"
              L"   Qzj(kN) Txj(kN･m) Myj(kN･m) Mzj(kN･m)  Mcy(kN･m) Mcz(kN･m)\r\n"
              L"    |My|max" + member12 + L"    |Qz|max" + member12 + L"     N comp" + member12 +
                  L"     N tens(   3-   4)     15.00     -0.00      0.00      0.00     12.00      0.00     15.00"
                  L"      0.00     -0.00     -0.00     -0.00     -0.00     -0.00     -0.00 \r\n"
                  L"\r\n"
                  L"G1：直接入力\r\n"
                  L"    D      ( i  -  j )    Ni(kN)   Qyi(kN)   Qzi(kN) Txi(kN･m) Myi(kN･m) Mzi(kN･m)    Nj(kN)   Qyj(kN)"
                  L"   Qzj(kN) Txj(kN･m) Myj(kN･m) Mzj(kN･m)  Mcy(kN･m) Mcz(kN･m)\r\n"
                  L"\r\n");
}

TEST_F(MaxStressListTest, UnitLabelsOfTheCurrentSystemAndSaving)
{
    UnitSystem::Select(0);
    const CString text = doc.GetMaxStressListText();
    EXPECT_NE(text.Find(L"    D      ( i  -  j )    Ni(tf)   Qyi(tf)   Qzi(tf) Txi(tf･m) Myi(tf･m)"), -1);
    EXPECT_EQ(text.Find(L"kN"), -1);
    // 12 kN m = 1.22 tf m (1200 / 980.665).
    EXPECT_NE(text.Find(L"    |My|max(   1-   2)"), -1);
    EXPECT_NE(text.Find(L"    -1.22     -0.00 \r\n"), -1);

    // The list is saved as CP932 text with its line ends as they are.
    const CString path = folder.WPath("frame-max.txt");
    EXPECT_TRUE(doc.SaveListText(path, text));
    EXPECT_EQ(ReadBytes(path), text.ToCp932());
    EXPECT_FALSE(doc.SaveListText(folder.WPath("no/such/folder/frame-max.txt"), text));
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

// Case names that fill the heading's field (ten bytes) and differ only in
// their last byte: every heading holds its whole name, so no two cases share
// a heading.
TEST_F(MaxStressListTest, CaseNamesOfTenBytesStandWholeInTheirHeadings)
{
    const std::vector<std::wstring> names = {L"長期+地震X", L"長期+地震Y", L"CASE-ABC-1", L"CASE-ABC-2"};
    for (const std::wstring& name : names)
        Case(CString(name), 0, 1.0);
    std::map<std::wstring, int> count;
    for (const std::wstring& name : HeadedCaseNames(std::wstring(doc.GetMaxStressListText())))
        ++count[name];
    for (const std::wstring& name : names)
        EXPECT_EQ(count[name], 2) << CString(name.c_str()).ToUtf8(); // once in each section
}
