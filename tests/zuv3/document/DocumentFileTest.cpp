// The zu3 document file: the layout written, a whole model saved and
// reopened, and the conversions of files written by older versions.
#include "DocumentFileFixture.h"

#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/model/Disp.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Label.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprt.h"
#include "zuv3/model/Strs.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

namespace {

// Each test starts from a document reset by OnNewDocument. TearDown selects unit system 1 again,
// because UnitSystem::Select is a static call and its choice would otherwise carry into the next
// test.
class DocumentFile : public ::testing::Test {
protected:
    void SetUp() override { doc.OnNewDocument(); }
    void TearDown() override { UnitSystem::Select(1); }

    // Opens hand-made bytes as a zu3 file; every message is recorded.
    bool Open(const std::vector<uint8_t>& bytes, const wchar_t* name = L"/tmp/model.zu3")
    {
        // The result is compared with FALSE, so any nonzero BOOL from OpenDocumentData counts as
        // success. The name is handed over with the bytes and is the path the opened document
        // reports.
        return doc.OpenDocumentData(bytes, name) != FALSE;
    }

    // Declared before doc, so it is constructed before the document and destroyed after it. The
    // folder, declared last, is destroyed first and removes its files while the document still
    // exists.
    ScriptedMessageBoxes boxes;
    CZUV3Doc doc;
    TempFolder folder;
};

// The fields of a document as Zu3Fields describes them.
Zu3Fields FieldsOf(const CZUV3Doc& d)
{
    // Starts from the Zu3Fields defaults and overwrites only the fields a document holds for
    // itself (fonts, pens, calculation options, units, paper, grid divisions, resolution). Every
    // other field keeps the value Zu3Fields gives a new kN document, so comparing with a saved new
    // document also checks those defaults.
    Zu3Fields f;
    for (int i = 0; i < 20; ++i) {
        const LOGFONT& lf = d.m_Font[i];
        f.font[i].height = lf.lfHeight;
        f.font[i].width = lf.lfWidth;
        f.font[i].escapement = lf.lfEscapement;
        f.font[i].orientation = lf.lfOrientation;
        f.font[i].weight = lf.lfWeight;
        // The eight byte fields of a LOGFONT are taken in the order Zu3Fields::Append writes them,
        // from italic to pitch and family.
        const uint8_t bytes[8] = {lf.lfItalic, lf.lfUnderline, lf.lfStrikeOut, lf.lfCharSet, lf.lfOutPrecision,
                                  lf.lfClipPrecision, lf.lfQuality, lf.lfPitchAndFamily};
        std::copy(std::begin(bytes), std::end(bytes), f.font[i].bytes);
        f.font[i].face = lf.lfFaceName;
        f.font[i].colour = d.m_FontColor[i];
        // Only the x of the pen width is taken, because Append writes a 0 in the place of the
        // second component.
        f.pen[i].width = d.m_Pen[i].lopnWidth.x;
        f.pen[i].style = static_cast<int32_t>(d.m_Pen[i].lopnStyle);
        f.pen[i].colour = d.m_Pen[i].lopnColor;
    }
    std::copy(std::begin(d.m_CalcOption), std::end(d.m_CalcOption), f.calc);
    std::copy(std::begin(d.m_Unit), std::end(d.m_Unit), f.unit);
    f.orientation = d.m_wOrientation;
    f.paperSize = d.m_wPaperSize;
    f.gridX = d.m_GridDiv[0];
    f.gridY = d.m_GridDiv[1];
    f.gridZ = d.m_GridDiv[2];
    // A document never shown on a screen records the usual resolution.
    f.dpi[0] = d.m_ScreenDpi[0] > 0 ? d.m_ScreenDpi[0] : 96;
    f.dpi[1] = d.m_ScreenDpi[1] > 0 ? d.m_ScreenDpi[1] : 96;
    return f;
}

} // namespace

TEST_F(DocumentFile, ANewDocumentIsWrittenFieldByFieldWithItsEmptySlots)
{
    Zu3Fields fields = FieldsOf(doc);
    ByteFixture expected;
    fields.Append(expected);
    // The expected bytes cover only the fields up to the current display. The written file must be
    // longer (display, header and tables follow), and only its prefix of the same length is
    // compared.
    const std::vector<uint8_t> written = doc.SaveDocumentData();
    ASSERT_GT(written.size(), expected.bytes().size());
    EXPECT_EQ(FirstDifference(expected.bytes(), std::vector<uint8_t>(written.begin(), written.begin() + expected.bytes().size())), "");

    // Reading the same bytes back into the tables shows every presized slot
    // as an empty reference: nodes and members 100, the other counted
    // tables their presize, the design conditions of a new document.
    ASSERT_TRUE(Open(written));
    EXPECT_EQ(doc.m_NodeArray.GetSize(), 100);
    EXPECT_EQ(doc.m_MembArray.GetSize(), 100);
    EXPECT_EQ(doc.m_MateArray.GetSize(), 3);
    EXPECT_EQ(doc.m_SectArray.GetSize(), 30);
    EXPECT_EQ(doc.m_GroupArray.GetSize(), 5);
    EXPECT_EQ(doc.m_GLoadArray.GetSize(), 10);
    EXPECT_EQ(doc.m_HinjiArray.GetSize(), 5);
    EXPECT_EQ(doc.m_SlabArray.GetSize(), 0);
    EXPECT_EQ(doc.m_SettingList.GetCount(), 6);
    // A document reopened from its own bytes saves the same bytes again, empty slots included.
    EXPECT_EQ(FirstDifference(doc.SaveDocumentData(), written), "");

    // Counts of 100 followed by 100 null tags, written twice in a row for
    // the nodes and the members right after the model header.
    std::vector<uint8_t> slots = {100, 0};
    // The bytes 100, 0 are the count, and 200 zero bytes hold the 100 null tags, two bytes each.
    // That gives 202 bytes per table and 404 for the node and member tables together.
    slots.insert(slots.end(), 200, 0);
    slots.push_back(100);
    slots.push_back(0);
    slots.insert(slots.end(), 200, 0);
    // std::search only checks that the run appears somewhere in the file, not where it starts.
    EXPECT_NE(std::search(written.begin(), written.end(), slots.begin(), slots.end()), written.end());
}

TEST_F(DocumentFile, EveryKindOfRecordSavesAndReopensToTheSameModel)
{
    // A model made in memory is taken through the readers once: records
    // complete some fields when they are read (the design text of a
    // section, the reaction components of a node).
    FillEveryKind(doc);
    // The model goes through one save and open, so fields completed on reading are in place before
    // the bytes that are compared are made.
    ASSERT_TRUE(doc.OpenDocumentData(doc.SaveDocumentData(), folder.Path("made.zu3")));
    // Set to the value an open gives, so the bytes saved here match those saved after the reopen
    // below.
    doc.m_nCurSect = 0;

    const CString path = folder.Path("model.zu3");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const std::vector<uint8_t> first = ReadBytes(path);
    // The file on disk holds exactly the bytes SaveDocumentData produces for the same document.
    EXPECT_EQ(first, doc.SaveDocumentData());

    doc.OnNewDocument();
    ASSERT_TRUE(doc.OnOpenDocument(path));
    // The ternary avoids indexing an empty vector when no message was shown. When a message was
    // shown, its first text is printed.
    EXPECT_TRUE(boxes.Texts().empty()) << (boxes.Texts().empty() ? "" : boxes.Texts()[0].ToUtf8());
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_EQ(doc.GetTitle(), CString(L"model.zu3"));
    EXPECT_FALSE(doc.IsModified());

    // Spot checks of what came back ...
    EXPECT_EQ(doc.m_ZUV.m_nNode, 7);
    EXPECT_EQ(doc.m_NodeArray[2]->m_nZ, 35000);
    EXPECT_EQ(doc.m_ZUV.m_nMemb, 7);
    EXPECT_EQ(doc.m_MembArray[4]->m_nNodeI, 3);
    // A member without lateral restraint keeps -1 through the round trip.
    EXPECT_EQ(doc.m_MembArray[2]->m_nLateralRestraint, -1);
    EXPECT_EQ(doc.m_ZUV.m_nWall, 1);
    EXPECT_EQ(doc.m_ZUV.m_nComb, 2);
    EXPECT_EQ(doc.GetOutputLoadName(1), CString(L"LC2"));
    EXPECT_EQ(doc.m_ZUV.m_nSlab, 1);
    EXPECT_EQ(doc.m_SlabArray[0]->m_nPanel[0], 1);
    EXPECT_EQ(doc.m_GroupArray[0]->m_Nodes.GetSize(), 3);
    EXPECT_EQ(doc.m_ZUV.m_nSLoad, 1);
    EXPECT_EQ(doc.m_ZUV.m_nHinji, 1);
    EXPECT_FLOAT_EQ(doc.m_HinjiArray[0]->m_fFactor[0], 0.5f);
    ASSERT_EQ(doc.m_SpareA.GetSize(), 1);
    // The spare arrays hold objects of different classes, and each comes back as its own runtime
    // class.
    EXPECT_TRUE(doc.m_SpareA[0]->IsKindOf(RUNTIME_CLASS(CMSprg)));
    EXPECT_TRUE(doc.m_SpareB[0]->IsKindOf(RUNTIME_CLASS(CFLoad)));
    EXPECT_TRUE(doc.m_SpareD[0]->IsKindOf(RUNTIME_CLASS(CSlabLoc)));
    ASSERT_EQ(doc.m_LabelArray.GetSize(), 1);
    EXPECT_EQ(doc.m_LabelArray[0]->m_strText, CString(L"通り芯 X1"));
    EXPECT_EQ(doc.m_ViewPosArray[0]->m_strName, CString(L"南立面"));
    EXPECT_EQ((*doc.m_SettingList.begin())->GetName(), CString(L"柱A"));
    EXPECT_TRUE(doc.m_bResults);
    EXPECT_EQ(doc.m_DispArray.GetSize(), 14);
    EXPECT_EQ(doc.m_StrsArray.GetSize(), 14);
    EXPECT_EQ(doc.m_SprtArray[8]->m_nLifted, 1);
    EXPECT_DOUBLE_EQ(doc.m_DispArray[13]->m_dValue[2], -0.14);
    EXPECT_EQ(doc.m_nWorkZ, 29);
    EXPECT_EQ(doc.m_GridDiv[1], 300);
    EXPECT_EQ(doc.m_FrameNames[0][1], CString(L"X通り2"));
    EXPECT_EQ(doc.m_Font[3].lfHeight, 120);
    EXPECT_EQ(doc.m_Pen[5].lopnWidth.x, 7);
    EXPECT_EQ(doc.m_ZUV.m_strProject, CString(L"事務所棟"));
    // ... the floor load of the results got its member loads again ...
    EXPECT_GT(doc.m_SLoadArray[0]->GetGeneratedCount(), 0);

    // ... and everything else: saving again gives the same bytes.
    const CString again = folder.Path("again.zu3");
    ASSERT_TRUE(doc.OnSaveDocument(again));
    // A byte-equal second save covers every field the spot checks above do not look at.
    EXPECT_EQ(FirstDifference(ReadBytes(again), first), "");
}

TEST_F(DocumentFile, FieldsReadAsStoredAndKeptWhenSavedAgain)
{
    Zu3Fields f;
    f.currentSection = 3;
    f.basicLoads = 4;
    f.workZ = 29;
    f.gravity = 9.81;
    f.margin[2] = 1234;
    f.designIndex[3] = 2;
    f.designKind[3] = 0;
    f.ecc[0] = 5;
    f.frameNames[1][7] = L"Y-七";
    f.calc[0] = 2;
    f.unit[2] = 1;
    f.font[4].height = 95;
    f.pen[2].width = 4;
    f.reserved[9].d = 1.25;
    const std::vector<uint8_t> bytes = Zu3File(f);
    CZUV3Doc read;
    {
        CMemFile file(bytes);
        file.SetFilePath(L"read.zu3");
        CArchive ar(&file, CArchive::load);
        // Serialize is called directly, without OpenDocumentData, so the fields are read with none
        // of the adjustments an open makes. The scope ends the archive before the checks.
        read.Serialize(ar);
    }
    EXPECT_EQ(read.m_nCurSect, 3);
    EXPECT_EQ(read.m_nBasicLoadCount, 4);
    EXPECT_EQ(read.m_nWorkZ, 29);
    EXPECT_DOUBLE_EQ(read.m_dGravity, 9.81);
    // margin[2] is the third of the four stored margins and lands in the rectangle's third value,
    // while the others keep 1500.
    EXPECT_EQ(read.m_rcMargin, CRect(1500, 1500, 1234, 1500));
    EXPECT_EQ(read.m_DesignLoads.index[3], 2);
    EXPECT_EQ(read.m_DesignLoads.kind[3], 0);
    EXPECT_EQ(read.m_EccChoices[0], 5);
    EXPECT_EQ(read.m_FrameNames[1][7], CString(L"Y-七"));
    // calc[0] = 2 is what ShearDeformationMode reports.
    EXPECT_EQ(read.ShearDeformationMode(), 2);
    EXPECT_EQ(read.m_Unit[2], 1);
    EXPECT_EQ(read.m_Font[4].lfHeight, 95);
    EXPECT_EQ(read.m_Pen[2].lopnWidth.x, 4);
    EXPECT_DOUBLE_EQ(read.m_Reserved[9].d, 1.25);
    // The reader and writer agree on every field, so the bytes built by hand come back unchanged.
    EXPECT_EQ(read.SaveDocumentData(), bytes);
}

TEST_F(DocumentFile, OpeningMakesTheFirstSectionTheStandardOne)
{
    Zu3Fields f;
    f.currentSection = 3;
    ASSERT_TRUE(Open(Zu3File(f)));
    // The file stores 3, and reading alone keeps it (see the test above), so setting it back to 0
    // is done by opening.
    EXPECT_EQ(doc.m_nCurSect, 0);
}

// ---- files of older versions ----

TEST_F(DocumentFile, FontsAndPensOfVersion362AreConvertedFromScreenUnits)
{
    // Version 362 is the last one whose fonts and pens are converted. Its file has no resolution
    // field, since Append writes the dpi only above 362. Version 363 stores 120 and is read as
    // stored.
    for (uint32_t version : {362u, 363u}) {
        Zu3Fields f;
        f.version = version;
        f.font[0].height = -13;
        f.font[1].height = -16;
        f.font[2].height = INT32_MIN; // a damaged file
        f.pen[0].width = 0;
        f.pen[1].width = 2;
        f.dpi[0] = 120;
        f.dpi[1] = 120;
        ASSERT_TRUE(Open(Zu3File(f))) << version;
        if (version == 362) {
            // 5 x MulDiv(13, 720, 480) = 5 x 20 (19.5 rounded); 16 -> 5 x 24.
            EXPECT_EQ(doc.m_Font[0].lfHeight, 100);
            EXPECT_EQ(doc.m_Font[1].lfHeight, 120);
            // Negating INT32_MIN cannot be represented, and the converted height saturates at
            // INT32_MAX instead.
            EXPECT_EQ(doc.m_Font[2].lfHeight, INT32_MAX);
            // A zero pen width comes out as 1, not 0.
            EXPECT_EQ(doc.m_Pen[0].lopnWidth.x, 1);
            EXPECT_EQ(doc.m_Pen[1].lopnWidth.x, 15); // 2 x 720 / 96
            // No resolution stored before 363: the screen of then.
            EXPECT_EQ(doc.m_ScreenDpi[0], 96);
        } else {
            // From 363 on, heights and widths are kept exactly as stored, and the stored
            // resolution is used.
            EXPECT_EQ(doc.m_Font[0].lfHeight, -13);
            EXPECT_EQ(doc.m_Pen[0].lopnWidth.x, 0);
            EXPECT_EQ(doc.m_Pen[1].lopnWidth.x, 2);
            EXPECT_EQ(doc.m_ScreenDpi[0], 120);
        }
    }
}

TEST_F(DocumentFile, FontsOfVersion350HoldHeightFourBytesFaceAndColour)
{
    // The fields a short font does not store keep the document's values.
    doc.m_Font[2].lfWeight = 700;
    Zu3Fields f;
    f.version = 350;
    f.font[2].height = -12;
    f.font[2].bytes[0] = 1; // italic
    f.font[2].face = L"ＭＳ ゴシック";
    f.font[2].colour = 0x0000FF;
    ASSERT_TRUE(Open(Zu3File(f)));
    // MulDiv(12, 720, 480) = 18, times 5 gives 90, the same conversion as in version 362.
    EXPECT_EQ(doc.m_Font[2].lfHeight, 5 * 18);
    EXPECT_EQ(doc.m_Font[2].lfItalic, 1);
    EXPECT_EQ(doc.m_Font[2].lfWeight, 700);
    EXPECT_EQ(doc.m_Font[2].GetFaceName(), CString(L"ＭＳ ゴシック"));
    EXPECT_EQ(doc.m_FontColor[2], 0x0000FFu);
}

TEST_F(DocumentFile, Version231HoldsTheRestraintChangesInTheFloorFramingsPlace)
{
    for (uint32_t version : {230u, 231u, 232u}) {
        Zu3Fields f;
        f.version = version;
        Zu3Tables tables;
        // The tables own h and delete it in their destructor.
        CHinji* h = new CHinji;
        h->m_nMember = 0;
        h->m_nLoadNo = 7;
        tables.hinji.Add(h);
        std::array<int32_t, 21> counts{};
        counts[20] = 1; // restraint changes
        // Only in version 231 does Zu3Tables write the spare C table, in the place the other
        // versions use for the restraint changes.
        if (version == 231)
            tables.spareC.Add(new CFLoad);
        // counts[20] = 1 declares one restraint change. In 231 it is found in the floor framing
        // slot, yet it must not be counted as a floor framing (slab count 0).
        ASSERT_TRUE(Open(Zu3File(f, tables, counts))) << version;
        ASSERT_EQ(doc.m_ZUV.m_nHinji, 1);
        EXPECT_EQ(doc.m_HinjiArray[0]->m_nLoadNo, 7);
        EXPECT_EQ(doc.m_ZUV.m_nSlab, 0);
        EXPECT_EQ(doc.m_SpareC.GetSize(), version == 231 ? 1 : 0);
    }
}

TEST_F(DocumentFile, DesignLoadRowsOfOldVersions)
{
    // Before 220 the rows a file holds are dropped (those of 204 and older
    // keep only their first row, those before 207 have no kinds); the fields
    // after them line up in every layout.
    for (uint32_t version : {204u, 205u, 206u, 207u, 219u, 220u}) {
        Zu3Fields f;
        f.version = version;
        f.designIndex[0] = 2;
        f.designIndex[1] = 3;
        f.designKind[0] = 1;
        f.designKind[1] = 0;
        f.calc[0] = 2;
        f.printItems[9] = 42;
        // calc[0] and printItems[9] follow the design load rows, so reading them correctly shows
        // that the rows of each layout were skipped by the right number of bytes.
        ASSERT_TRUE(Open(Zu3File(f))) << version;
        EXPECT_EQ(doc.ShearDeformationMode(), 2) << version;
        EXPECT_EQ(doc.m_PrintItems[9], 42) << version;
        if (version < 220) {
            EXPECT_TRUE(std::all_of(std::begin(doc.m_DesignLoads.index), std::end(doc.m_DesignLoads.index),
                                    [](int32_t i) { return i == -1; }))
                << version;
            EXPECT_TRUE(std::all_of(std::begin(doc.m_DesignLoads.kind), std::end(doc.m_DesignLoads.kind),
                                    [](int32_t k) { return k == 1; }))
                << version;
            // The reserved rows are written only from 220 on, so older files leave the document's
            // own rows: a = 0 and 1 for the first two rows, then -1, with c = 30.
            EXPECT_EQ(doc.m_Reserved[0].a, 0);
            EXPECT_EQ(doc.m_Reserved[1].a, 1);
            EXPECT_EQ(doc.m_Reserved[2].a, -1);
            EXPECT_EQ(doc.m_Reserved[2].c, 30);
        } else {
            EXPECT_EQ(doc.m_DesignLoads.index[0], 2);
            EXPECT_EQ(doc.m_DesignLoads.index[1], 3);
            EXPECT_EQ(doc.m_DesignLoads.kind[0], 1);
            EXPECT_EQ(doc.m_DesignLoads.kind[1], 0);
        }
    }
}

TEST_F(DocumentFile, VersionsWithoutLaterFieldsGetTheirDefaults)
{
    Zu3Fields f;
    f.version = 348;
    f.ecc[0] = 9;
    f.frameNames[0][2] = L"A";
    f.unit[3] = 7;
    f.calc[7] = 0;
    f.calc[8] = -4;
    // Version 348 precedes both the eccentricity choices (written from 349) and the frame names
    // (from 357), so neither stored value may be used.
    ASSERT_TRUE(Open(Zu3File(f)));
    const int32_t ecc[10] = {0, 0, 1, 2, -1, -1, -1, -1, -1, -1};
    EXPECT_TRUE(std::equal(std::begin(ecc), std::end(ecc), doc.m_EccChoices));
    // Default frame names are the axis letter followed by the index, from X0 to Z255.
    EXPECT_EQ(doc.m_FrameNames[0][2], CString(L"X2"));
    EXPECT_EQ(doc.m_FrameNames[2][255], CString(L"Z255"));
    // Before 366 a unit choice of 7 is replaced by 0, and before 367 the limits 0 and -4 are
    // replaced by 1000 and 500.
    EXPECT_EQ(doc.m_Unit[3], 0);
    EXPECT_EQ(doc.m_CalcOption[7], 1000);
    EXPECT_EQ(doc.m_CalcOption[8], 500);

    f.version = 357;
    // The same fields as 348, now with the eccentricity choices and frame names written and kept.
    ASSERT_TRUE(Open(Zu3File(f)));
    EXPECT_EQ(doc.m_EccChoices[0], 9);
    EXPECT_EQ(doc.m_FrameNames[0][2], CString(L"A"));

    // Unit choices 1 to 9 are kept from 366 on, the limits from 367 on.
    f.version = 366;
    ASSERT_TRUE(Open(Zu3File(f)));
    EXPECT_EQ(doc.m_Unit[3], 7);
    EXPECT_EQ(doc.m_CalcOption[7], 1000);
    f.version = 367;
    ASSERT_TRUE(Open(Zu3File(f)));
    // From 367 on the limits are taken as stored, even 0 and a negative value.
    EXPECT_EQ(doc.m_CalcOption[7], 0);
    EXPECT_EQ(doc.m_CalcOption[8], -4);
}

TEST_F(DocumentFile, DesignConditionsOfVersion207AndOlderAreTheDefaults)
{
    for (uint32_t version : {207u, 208u}) {
        Zu3Fields f;
        f.version = version;
        ASSERT_TRUE(Open(Zu3File(f)));
        // The fixture's settings table is empty. Version 208 reads it and ends with no settings,
        // while 207 ignores it and keeps the six default conditions.
        EXPECT_EQ(doc.m_SettingList.GetCount(), version == 207 ? 6 : 0) << version;
    }
}

TEST_F(DocumentFile, OutOfRangeValuesAreRepaired)
{
    Zu3Fields f;
    f.gridKind = 23;
    f.gridZ = 0;
    f.firstPage = 0;
    f.printAcross = 0;
    f.printDown = 0;
    f.dpi[1] = 0;
    ASSERT_TRUE(Open(Zu3File(f)));
    // Grid kind 23 is out of range and becomes 0, while 22 is kept further below.
    EXPECT_EQ(doc.m_GridKind, 0);
    EXPECT_EQ(doc.m_GridDiv[2], 100);
    EXPECT_EQ(doc.m_nReportFirstPage, 1);
    // Both print divisions at 0 become 2 and 2. With 0 across and 3 down (below), the 0 is kept,
    // so only a pair of zeros is repaired.
    EXPECT_EQ(doc.m_PrintDiv[0], 2);
    EXPECT_EQ(doc.m_PrintDiv[1], 2);
    EXPECT_EQ(doc.m_ScreenDpi[0], 96);
    // A zero vertical resolution is replaced by 96.
    EXPECT_EQ(doc.m_ScreenDpi[1], 96);

    // The report's page settings come into the range of the options dialog:
    // a first page number whose pages would overflow, lines per page that
    // would pad a report to gigabytes.
    for (const auto& [lines, page, expectLines, expectPage] :
         {std::tuple{INT32_MAX, INT32_MAX, 999999, 999999}, std::tuple{-3, -3, 0, 1}, std::tuple{12, 5, 12, 5}}) {
        f.reportLines = lines;
        f.firstPage = page;
        ASSERT_TRUE(Open(Zu3File(f)));
        EXPECT_EQ(doc.m_nReportLines, expectLines) << lines;
        EXPECT_EQ(doc.m_nReportFirstPage, expectPage) << page;
    }
    // Restored so the remaining cases test only grid kind and print divisions.
    f.reportLines = 65;
    f.firstPage = 1;

    f.gridKind = 22;
    f.printAcross = 0;
    f.printDown = 3;
    ASSERT_TRUE(Open(Zu3File(f)));
    EXPECT_EQ(doc.m_GridKind, 22);
    EXPECT_EQ(doc.m_PrintDiv[0], 0);
}

TEST_F(DocumentFile, ResultArraysAreStoredOnlyWithTheResultsFlag)
{
    FillEveryKind(doc);
    doc.m_bResults = FALSE;
    const std::vector<uint8_t> without = doc.SaveDocumentData();
    doc.m_bResults = TRUE;
    const std::vector<uint8_t> with = doc.SaveDocumentData();
    // The result tables add bytes only when the flag is set.
    EXPECT_GT(with.size(), without.size());

    ASSERT_TRUE(Open(without));
    EXPECT_FALSE(doc.m_bResults);
    EXPECT_EQ(doc.m_DispArray.GetSize(), 0);
    // Without results no floor load builds its member loads.
    EXPECT_EQ(doc.m_SLoadArray[0]->GetGeneratedCount(), 0);
}

TEST_F(DocumentFile, TheWrittenResolutionIsTheScreensNotThePrintersLast)
{
    doc.m_ScreenDpi[0] = doc.m_ScreenDpi[1] = 144;
    doc.m_OutputDpi[0] = doc.m_OutputDpi[1] = 600; // last drawn on a printer
    ASSERT_TRUE(Open(doc.SaveDocumentData()));
    // The file records the screen's resolution of 144, not the printer's 600 that was used last.
    EXPECT_EQ(doc.m_ScreenDpi[0], 144);
    EXPECT_EQ(doc.m_ScreenDpi[1], 144);
}

namespace {

// The windows' side of opening and saving.
class WindowsSide : public DocumentObserver {
public:
    // Each notification is recorded in the order it arrives.
    std::vector<std::string> calls;
    // The printer starts with 2 and 8, which differ from the 1 and 9 of the file below, so each
    // direction of the paper transfer can be seen.
    WORD orientation = 2, paperSize = 8; // the printer's
    void OnUpdateAllViews() override { calls.push_back("update"); }
    void OnRefreshGrids(int hint) override { calls.push_back("grids " + std::to_string(hint)); }
    bool OnSelectTableItem(int kind) override
    {
        calls.push_back("table " + std::to_string(kind));
        return true;
    }
    void OnRefreshOutputLoads(int current) override { calls.push_back("loads " + std::to_string(current)); }
    void OnRefreshFrameCombo(int select) override { calls.push_back("frames " + std::to_string(select)); }
    void OnRefreshSectionCombo(int index) override { calls.push_back("sections " + std::to_string(index)); }
    void GetPrinterPaper(WORD& o, WORD& p) override
    {
        o = orientation;
        p = paperSize;
    }
    void SetPrinterPaper(WORD o, WORD p) override
    {
        orientation = o;
        paperSize = p;
        calls.push_back("printer");
    }
};

} // namespace

TEST_F(DocumentFile, TheWindowsFollowAnOpenAndThePrinterIsSavedAndRestored)
{
    WindowsSide windows;
    doc.AddObserver(&windows);
    // Saving copies the printer's orientation and paper size into the document.
    const std::vector<uint8_t> saved = doc.SaveDocumentData();
    EXPECT_EQ(doc.m_wOrientation, 2);
    EXPECT_EQ(doc.m_wPaperSize, 8);

    Zu3Fields f;
    f.gridKind = 4;
    f.orientation = 1;
    f.paperSize = 9;
    windows.calls.clear();
    ASSERT_TRUE(Open(Zu3File(f)));
    EXPECT_EQ(windows.orientation, 1);
    EXPECT_EQ(windows.paperSize, 9);
    const std::vector<std::string>& c = windows.calls;
    // Each expected call is looked for anywhere in the list, so the order is not checked. Table 4
    // is the grid kind in the file, and sections 0 is the standard section set by opening.
    for (const char* call : {"printer", "table 4", "grids 0", "loads -1", "frames -1", "sections 0", "update"})
        EXPECT_NE(std::find(c.begin(), c.end(), call), c.end()) << call;

    // A failed open tells the windows nothing.
    windows.calls.clear();
    // The first 100 bytes end inside the fields, so the read fails before any observer is told.
    EXPECT_FALSE(Open(std::vector<uint8_t>(saved.begin(), saved.begin() + 100)));
    EXPECT_TRUE(windows.calls.empty());
    // The observer is removed before windows leaves scope, because the document outlives it until
    // the fixture is torn down.
    doc.RemoveObserver(&windows);
}
