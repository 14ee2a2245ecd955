#include "tests/support/ByteFixture.h"
#include "support/DocumentArchive.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Sect.h"

#include <gtest/gtest.h>

#include <string>

namespace {

enum { kSteel = 0, kConcrete = 1, kComposite = 2, kTimber = 3 };

class DesignText : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        doc.AddMate(CMate(L"SS400", CMate::kSteel, 1, 0));
        doc.AddMate(CMate(L"Fc24", CMate::kRC, 1, 24));
        doc.AddMate(CMate(L"Fc30S", CMate::kSRC, 1, 30));
        doc.AddMate(CMate(L"Hinoki", CMate::kWood, 1, 0));
    }
    static CSect Make(const wchar_t* name, int material, int memberKind, int shape, std::initializer_list<int> dims)
    {
        CSect s;
        s.m_strName = name;
        s.m_nMaterial = material;
        s.m_byMemberKind = static_cast<BYTE>(memberKind);
        s.m_byShapeCode = static_cast<BYTE>(shape);
        int i = 0;
        for (int d : dims)
            s.m_nDimension[i++] = d;
        return s;
    }
    CZUV3Doc doc;
};

const CString k26(L' ', 26);
const CString k7(L' ', 7);

// A block of the concrete layout: no steel, haunch 0.0, b x D, grade and bars.
CString ConcreteBlock(const wchar_t* bd, const wchar_t* grade, const wchar_t* bars1, const wchar_t* bars2,
                      const wchar_t* shear)
{
    return k26 + L" " + L"    0" + L" " + k7 + L" " + L"   0.0" + L" " + bd + L" " + grade + L" " + bars1 + L" " +
           bars2 + L" " + L"SD345 " + L" " + shear + L" " + L"SD295 " + L" ";
}

// A designation field: the text padded to 26 columns.
std::wstring Field26(const wchar_t* text)
{
    std::wstring s(text);
    s.resize(26, L' ');
    return s;
}

} // namespace

TEST_F(DesignText, ConcreteBeamOfTheExample)
{
    CSect s = Make(L"FG1", kConcrete, CSect::kBeam, 0, {80000, 40000});
    const CString end = ConcreteBlock(L"  400X  800", L"Fc24", L"3-D22        ", L"2-D22        ", L"2-D10-200   ");
    const CString centre = ConcreteBlock(L"  400X  800", L"Fc24", L"2-D22        ", L"3-D22        ", L"2-D10-200   ");
    ASSERT_EQ(end.GetLength(), 120);
    EXPECT_EQ(s.BuildDesignText(doc), end + centre + end + L" 5.0");
    // GetDesignText stores it; 364 characters.
    EXPECT_EQ(s.GetDesignText(doc).GetLength(), 364);
    EXPECT_EQ(s.m_strDesignText, end + centre + end + L" 5.0");
}

TEST_F(DesignText, ConcreteColumnsAndCover)
{
    CSect g1 = Make(L"G1", kConcrete, CSect::kColumn, 1, {60000, 30000});
    const CString i = ConcreteBlock(L"    0X  600", L"Fc24", L"12-D22       ", L"12-D22       ", L"22-D10-100  ");
    const CString c = ConcreteBlock(L"    0X  600", L"Fc24", CString(L' ', 13), CString(L' ', 13), CString(L' ', 12));
    const CString j = ConcreteBlock(L"    0X  600", L"Fc24", L"10-D22       ", L"10-D22       ", L"22-D10-100  ");
    EXPECT_EQ(g1.BuildDesignText(doc), i + c + j + L" 4.0");

    CSect rect = Make(L"C1", kConcrete, CSect::kColumn, 0, {60000, 50000});
    const CString e = ConcreteBlock(L"  500X  600", L"Fc24", L"3-D22        ", L"3-D22        ", L"22-D10-100  ");
    const CString m = ConcreteBlock(L"  500X  600", L"Fc24", CString(L' ', 13), CString(L' ', 13), CString(L' ', 12));
    EXPECT_EQ(rect.BuildDesignText(doc), e + m + e + L" 4.0");
}

TEST_F(DesignText, SteelCompositeAndTimberDefaults)
{
    CSect h = Make(L"B1", kSteel, CSect::kBeam, 4, {30000, 15000, 650, 900});
    h.m_nCatalogueNumber = 12;
    const CString steel = CString(L"Ｈ-300x150x6.5x9") + CString(L' ', 11) + L" " + L"   12" + L" " + L"SS400  " + L" " +
                          L"   0.0" + L" " + L"    0X    0" + L" " + CString(L' ', 4) + L" " + CString(L' ', 13) + L" " +
                          CString(L' ', 13) + L" " + CString(L' ', 6) + L" " + CString(L' ', 12) + L" " +
                          CString(L' ', 6) + L" ";
    ASSERT_EQ(steel.GetLength(), 120);
    EXPECT_EQ(h.BuildDesignText(doc), steel + steel + steel + L" 0.0");

    CSect src = Make(L"FC1", kComposite, CSect::kColumn, 4, {40000, 40000, 1300, 2100});
    const CString head = CString(L"Ｈ-400x400x13x21") + CString(L' ', 11) + L" " + L"   -1" + L" " + L"Fc30S  " + L" " +
                         L"   0.0" + L" " + L"  400X  400" + L" " + L"Fc30" + L" ";
    const CString endBars = CString(L"3-D22        ") + L" " + L"3-D22        " + L" " + L"SD345 " + L" " +
                            L"22-D10-200  " + L" " + L"SD295 " + L" ";
    const CString midBars = CString(L' ', 13) + L" " + CString(L' ', 13) + L" " + L"SD345 " + L" " +
                            CString(L' ', 12) + L" " + L"SD295 " + L" ";
    EXPECT_EQ(src.BuildDesignText(doc), head + endBars + head + midBars + head + endBars + L" 5.0");

    CSect wood = Make(L"W1", kTimber, CSect::kBeam, 0, {24000, 12000});
    const CString timber = k26 + L" " + L"    0" + L" " + k7 + L" " + L"   0.0" + L" " + L"  120X  240" + L" " + L"Hino" +
                           L" " + CString(L' ', 13) + L" " + CString(L' ', 13) + L" " + CString(L' ', 6) + L" " +
                           CString(L' ', 12) + L" " + CString(L' ', 6) + L" ";
    EXPECT_EQ(wood.BuildDesignText(doc), timber + timber + timber + L" 0.0");

    // Without a material there is no text, and a stored one is left alone.
    CSect none = Make(L"X", 9, 0, 0, {60000, 30000});
    none.m_strDesignText = L"kept";
    EXPECT_TRUE(none.BuildDesignText(doc).IsEmpty());
    EXPECT_TRUE(none.GetDesignText(doc).IsEmpty());
    none.RefreshDesignText(doc);
    EXPECT_EQ(none.m_strDesignText, CString(L"kept"));
}

TEST_F(DesignText, GradesFollowTheMaterial)
{
    CSect h = Make(L"B1", kSteel, CSect::kBeam, 4, {30000, 15000, 650, 900});
    h.GetDesignText(doc);
    doc.m_MateArray[kSteel]->m_strName = L" SN 490B  ";
    const CString text = h.GetDesignText(doc);
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(text.Mid(b * 120 + 33, 7), CString(L"SN 490B")) << b;
        EXPECT_EQ(text.Mid(b * 120 + 60, 4), CString(L"    ")) << b;
    }

    CSect beam = Make(L"G1", kConcrete, CSect::kBeam, 0, {80000, 40000});
    beam.GetDesignText(doc);
    doc.m_MateArray[kConcrete]->m_strName = L"  FC36";
    const CString rc = beam.GetDesignText(doc);
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(rc.Mid(b * 120 + 33, 7), k7) << b;
        EXPECT_EQ(rc.Mid(b * 120 + 60, 4), CString(L"FC36")) << b;
    }
}

TEST_F(DesignText, ChangeOfMaterialKindRebuildsTheText)
{
    // A steel section's text read for a concrete material: its outline
    // columns hold blanks, so the text is built anew.
    CSect s = Make(L"G1", kSteel, CSect::kBeam, 0, {80000, 40000});
    s.GetDesignText(doc);
    s.m_nMaterial = kConcrete;
    CSect expected = s;
    expected.m_strDesignText.Empty();
    EXPECT_EQ(s.GetDesignText(doc), expected.BuildDesignText(doc));

    // And back: a concrete text begins with blanks.
    s.m_nMaterial = kSteel;
    EXPECT_EQ(s.GetDesignText(doc).Left(10), CString(L"bD-400x800"));

    // The same through the grid, whose material change refreshes the text.
    CSect g = Make(L"G2", kSteel, CSect::kBeam, 0, {80000, 40000});
    g.GetDesignText(doc);
    EXPECT_EQ(g.SetCellText(doc, 2, L"2:Fc24"), CellChange::ResultsDiscarded);
    EXPECT_EQ(g.m_strDesignText.Mid(65, 13), CString(L"3-D22        "));
    EXPECT_EQ(g.m_strDesignText.Mid(48, 11), CString(L"  400X  800"));
    EXPECT_EQ(g.SetCellText(doc, 2, L"1"), CellChange::ResultsDiscarded);
    EXPECT_EQ(g.m_strDesignText.Left(32), CString(L"bD-400x800") + CString(L' ', 16) + L" " + L"   -1");
}

TEST_F(DesignText, RefreshRewritesTheOutlineOnly)
{
    CSect beam = Make(L"G1", kConcrete, CSect::kBeam, 0, {80000, 40000});
    beam.GetDesignText(doc);
    beam.m_strDesignText.str().replace(65, 5, L"4-D25");
    EXPECT_EQ(beam.SetCellText(doc, 5, L"900"), CellChange::ResultsDiscarded);
    for (int b = 0; b < 3; ++b)
        EXPECT_EQ(beam.m_strDesignText.Mid(b * 120 + 48, 11), CString(L"  400X  900")) << b;
    EXPECT_EQ(beam.m_strDesignText.Mid(65, 5), CString(L"4-D25"));

    // A circular column keeps the width 0 that marks it circular.
    CSect round = Make(L"C1", kConcrete, CSect::kColumn, 1, {60000, 30000});
    round.GetDesignText(doc);
    EXPECT_EQ(round.SetCellText(doc, 5, L"700"), CellChange::ResultsDiscarded);
    EXPECT_EQ(round.m_strDesignText.Mid(48, 11), CString(L"    0X  700"));

    CSect h = Make(L"B1", kSteel, CSect::kBeam, 4, {30000, 15000, 650, 900});
    h.m_nCatalogueNumber = 8;
    h.GetDesignText(doc);
    h.m_strDesignText.str().replace(41, 6, L"  50.0");
    EXPECT_EQ(h.SetCellText(doc, 6, L"200"), CellChange::ResultsDiscarded);
    for (int b = 0; b < 3; ++b)
        EXPECT_EQ(h.m_strDesignText.Mid(b * 120, 33),
                  CString(L"Ｈ-300x200x6.5x9") + CString(L' ', 11) + L" " + L"   -1" + L" ") << b;
    EXPECT_EQ(h.m_strDesignText.Mid(41, 6), CString(L"  50.0"));
}

TEST_F(DesignText, EndDepthsWidthsAndHaunches)
{
    // A rotated steel H takes its flange widths from the designations.
    CSect h = Make(L"B1", kSteel, CSect::kBeam, 4, {30000, 15000, 650, 900});
    h.m_nRotationAngle = 9000;
    double i = 0, j = 0;
    h.GetEndDepths(doc, i, j); // builds the text first
    EXPECT_DOUBLE_EQ(i, 15.0);
    EXPECT_DOUBLE_EQ(j, 15.0);
    h.GetEndWidths(doc, i, j);
    EXPECT_DOUBLE_EQ(i, 30.0);
    h.m_nRotationAngle = 0;
    // A haunched member: a deeper designation at the j end.
    h.m_strDesignText.str().replace(240, 26, Field26(L"Ｈ-450x200x9x14"));
    h.GetEndDepths(doc, i, j);
    EXPECT_DOUBLE_EQ(i, 30.0);
    EXPECT_DOUBLE_EQ(j, 45.0);
    h.GetEndWidths(doc, i, j);
    EXPECT_DOUBLE_EQ(i, 15.0);
    EXPECT_DOUBLE_EQ(j, 20.0);
    // A designation that names no shape gives the section's own depth.
    h.m_strDesignText.str().replace(0, 26, Field26(L"直接入力"));
    h.GetEndDepths(doc, i, j);
    EXPECT_DOUBLE_EQ(i, 30.0);

    CSect beam = Make(L"G1", kConcrete, CSect::kBeam, 0, {80000, 40000});
    beam.GetEndDepths(doc, i, j);
    EXPECT_DOUBLE_EQ(i, 80.0);
    EXPECT_DOUBLE_EQ(j, 80.0);
    beam.m_strDesignText.str().replace(294, 5, L" 1000");
    beam.m_strDesignText.str().replace(48, 5, L"  450");
    beam.GetEndDepths(doc, i, j);
    EXPECT_DOUBLE_EQ(j, 100.0);
    beam.GetEndWidths(doc, i, j);
    EXPECT_DOUBLE_EQ(i, 45.0);
    EXPECT_DOUBLE_EQ(j, 40.0);

    // A circular column's zero width means its own diameter.
    CSect round = Make(L"C1", kConcrete, CSect::kColumn, 1, {60000, 30000});
    round.GetDesignText(doc);
    round.GetEndWidths(doc, i, j);
    EXPECT_DOUBLE_EQ(i, 60.0);

    // An empty text is not built for widths; without a material both ends
    // take the section's own values.
    CSect fresh = Make(L"G2", kConcrete, CSect::kBeam, 0, {80000, 40000});
    fresh.GetEndWidths(doc, i, j);
    EXPECT_DOUBLE_EQ(i, 40.0);
    EXPECT_TRUE(fresh.m_strDesignText.IsEmpty());
    CSect none = Make(L"X", 7, 0, 0, {80000, 40000});
    none.GetEndDepths(doc, i, j);
    EXPECT_DOUBLE_EQ(j, 80.0);

    double haunch[2] = {-1, -1};
    beam.m_strDesignText.str().replace(41, 6, L"  50.0");
    beam.m_strDesignText.str().replace(281, 6, L"  35.5");
    beam.GetHaunchLengths(haunch);
    EXPECT_DOUBLE_EQ(haunch[0], 50.0);
    EXPECT_DOUBLE_EQ(haunch[1], 35.5);
    beam.m_strDesignText = L"short";
    beam.GetHaunchLengths(haunch);
    EXPECT_DOUBLE_EQ(haunch[0], 0.0);
    EXPECT_DOUBLE_EQ(haunch[1], 0.0);
}

TEST_F(DesignText, OlderTextsAreConvertedOnLoading)
{
    // The current text of a steel section whose i-end designation holds four
    // full-width characters and whose other designations hold one; older
    // files counted each as two columns and so wrote that many blanks fewer
    // in front of the catalogue number.
    CSect s = Make(L"B1", kSteel, CSect::kBeam, 4, {30000, 15000, 650, 900});
    s.GetDesignText(doc);
    std::wstring current = s.m_strDesignText.str();
    current.replace(0, 26, Field26(L"ＢＨ形鋼-300x150"));
    std::wstring old = current;
    old.erase(240 + 25, 1);
    old.erase(120 + 25, 1);
    old.erase(22, 4);
    ASSERT_EQ(old.size(), 358u);

    auto load = [&](const std::wstring& text, unsigned version) {
        doc.m_nFileDataVersion = version;
        ByteFixture b;
        b.newClass("CSect", 3).str(L"B1").i32(kSteel).u8(1).u8(4).i32(-1).str(L"");
        for (int d : {30000, 15000, 650, 900, 0, 0, 0, 0, 0, 0})
            b.i32(d);
        for (int k = 0; k < 12; ++k)
            b.f64(0);
        b.i32(0).i32(0).i32(0).str(text.c_str());
        DocumentLoadingArchive in(b.bytes(), L"old.zu3", doc);
        auto* read = static_cast<CSect*>(in.ar.ReadObject(RUNTIME_CLASS(CSect)));
        EXPECT_NE(read, nullptr);
        CString result = read ? read->m_strDesignText : CString();
        delete read;
        return result;
    };
    EXPECT_EQ(load(old, 219), CString(current));
    // A text of the full length, an empty one and one too short to scan stay.
    EXPECT_EQ(load(current, 219), CString(current));
    EXPECT_TRUE(load(L"", 219).IsEmpty());
    EXPECT_EQ(load(L"ＨＨ-10", 219), CString(L"ＨＨ-10"));
    // From version 220 only a text shorter than one block is replaced.
    EXPECT_EQ(load(old, 220), CString(old));
    EXPECT_EQ(load(L"Ｈ-300x150x6.5x9", 231), s.BuildDesignText(doc));
}

TEST_F(DesignText, DesignDataCells)
{
    CSect h = Make(L"B1", kSteel, CSect::kBeam, 4, {30000, 15000, 650, 900});
    const wchar_t* cells[] = {L"B1", L"Ｈ-300x150x6.5x9", L"行番号をダブルクリック", L""};
    for (int col = 1; col <= 4; ++col) {
        CString text = L"x";
        h.GetDesignCellText(col, text);
        EXPECT_EQ(text, CString(cells[col - 1])) << col;
    }
}
