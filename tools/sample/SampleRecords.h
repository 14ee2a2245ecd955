// The records both sample generators add the same way, over either
// program's document: materials and steel shapes taken from the catalogue
// files by their entry names and filled in as the material and section
// dialogs fill them from their pickers ("材料選択", "定型断面選択"), RC
// rectangles with the bars typed in the "検定断面" dialog, members, output
// load cases and the section check's stored load rows.
#pragma once

#include "zuv_common/design/DesignLoadSelection.h"
#include "zuv_common/design/SteelCatalogue.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/records/SectBase.h"
#include "zuv_common/sections/SectionProperties.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

namespace sample {

// The catalogue files are ZUV3's, which the build copies beside both
// programs.
inline CString CatalogueFolder() { return CString::FromUtf8(ZUV3_RESOURCE_DIR "/"); }

// The catalogue number (file index x 1000 + row) and line of the entry
// named name among the catalogue files of the stem; the run ends with a
// message when there is none, as a sample must not be written without it.
inline int FindCatalogueEntry(const wchar_t* stem, const CString& name, CString& line)
{
    const CString folder = CatalogueFolder();
    for (int file = 0; file < static_cast<int>(ReadCatalogueTitles(folder, stem).size()); ++file) {
        std::vector<CString> names;
        if (!ReadCatalogueEntries(CatalogueFilePath(folder, stem, file), names))
            continue;
        for (int row = 0; row < static_cast<int>(names.size()); ++row)
            if (names[static_cast<size_t>(row)] == name &&
                ReadCatalogueRow(CatalogueFilePath(folder, stem, file), row, line))
                return file * kCatalogueRowsPerFile + row;
    }
    std::fprintf(stderr, "no catalogue entry %s in %s\n", name.ToUtf8().c_str(), folder.ToUtf8().c_str());
    std::exit(1);
}

// Adds the catalogue's material (kN system): its name, kind, E, G, unit
// weight, thermal coefficient and F. Its index.
template <class Doc>
int AddMaterial(Doc& doc, const wchar_t* name)
{
    CString line;
    FindCatalogueEntry(kMaterialCatalogueStem, name, line);
    double v[kSteelCatalogueFields] = {};
    ReadCatalogueNumbers(line, v, kSteelCatalogueFields);
    CMate mate;
    mate.SetName(name);
    mate.m_byMaterialKind = static_cast<BYTE>(std::trunc(v[1]));
    mate.m_dYoungModulus = v[2];
    mate.m_dShearModulus = v[3];
    mate.m_dUnitWeight = v[4];
    mate.m_dThermalCoefficient = v[5];
    mate.m_dStrength = v[6];
    doc.AddMate(mate);
    return doc.template GetRecordCount<CMate>() - 1;
}

// The section type of the document.
template <class Doc>
using SectOf = std::remove_pointer_t<decltype(std::declval<Doc&>().GetSect(0))>;

// Adds a section of the material and member kind, shaped by fill, with its
// properties computed from the shape and its design text built. Its index.
template <class Doc, class Fill>
int AddSection(Doc& doc, const wchar_t* name, int material, BYTE kind, Fill fill)
{
    SectOf<Doc> sect;
    sect.SetName(name);
    sect.m_nMaterial = material;
    sect.m_byMemberKind = kind;
    fill(sect);
    sect.UpdateProperties(doc);
    doc.AddSect(sect)->RefreshDesignText(doc);
    return doc.template GetRecordCount<SectOf<Doc>>() - 1;
}

// Adds a steel section of the catalogue's shape: the shape code, its five
// dimensions (mm), the catalogue number and the designation, as the
// section dialog takes them from its picker.
template <class Doc>
int AddSteelSection(Doc& doc, const wchar_t* name, int material, BYTE kind, const wchar_t* designation)
{
    return AddSection(doc, name, material, kind, [&](CSectBase& sect) {
        CString line;
        const int number = FindCatalogueEntry(kSteelCatalogueStem, designation, line);
        double f[kSteelCatalogueFields] = {};
        ReadCatalogueNumbers(line, f, kSteelCatalogueFields);
        sect.m_byShapeCode = static_cast<BYTE>(std::trunc(f[1]));
        for (int i = 0; i < 5; ++i)
            sect.m_nDimension[i] = static_cast<int32_t>(std::lround(std::fabs(f[2 + i]) * 100));
        sect.m_nCatalogueNumber = number;
        sect.m_strCatalogueName = CString(designation).Left(CSectBase::kCatalogueNameLength);
    });
}

// Adds an RC rectangle b x D (mm) whose design text holds the bars of each
// block (i end, centre, j end; main bars SD345, shear bars SD295) with the
// cover the program gives the section.
template <class Doc>
int AddRcSection(Doc& doc, const wchar_t* name, int material, BYTE kind, int b, int D,
                 const std::array<DesignTextBars, 3>& bars)
{
    const int s = AddSection(doc, name, material, kind, [&](CSectBase& sect) {
        sect.m_byShapeCode = kShapeRectangle;
        sect.m_nDimension[0] = D * 100;
        sect.m_nDimension[1] = b * 100;
    });
    auto* sect = doc.GetSect(s);
    const CString built = sect->GetDesignText(doc);
    DesignTextBlock blocks[3];
    for (int k = 0; k < 3; ++k) {
        DesignTextBlock& blk = blocks[k];
        blk.b = b;
        blk.D = D;
        blk.concrete = doc.GetMate(material)->GetNameLeft(4);
        blk.bars1 = bars[k].bars1;
        blk.bars2 = bars[k].bars2;
        blk.barGrade = L"SD345";
        blk.shear = bars[k].shear;
        blk.shearGrade = L"SD295";
    }
    sect->m_strDesignText =
        CSectBase::FormatDesignText(blocks, ToDouble(built.Mid(3 * CSectBase::kDesignBlockLength, 4)));
    return s;
}

// The bars of the samples' RC members: columns 4-D22 on each face with
// two-legged D13 hoops at 100; beams 4-D22 over 3-D22 at the ends and
// 2-D22 over 3-D22 at the centre with two-legged D10 stirrups at 150.
inline const std::array<DesignTextBars, 3> kRcColumnBars = {
    {{L"4-D22", L"4-D22", L"22-D13-100"}, {L"", L"", L""}, {L"4-D22", L"4-D22", L"22-D13-100"}}};
inline const std::array<DesignTextBars, 3> kRcBeamBars = {
    {{L"4-D22", L"3-D22", L"2-D10-150"}, {L"2-D22", L"3-D22", L"2-D10-150"}, {L"4-D22", L"3-D22", L"2-D10-150"}}};

// Adds a member between two nodes on a section. Its index.
template <class Doc>
int AddMember(Doc& doc, int i, int j, int section)
{
    using Memb = std::remove_pointer_t<decltype(doc.GetMemb(0))>;
    doc.AddMemb(Memb(i, j, section, 0.0));
    return doc.template GetRecordCount<Memb>() - 1;
}

// The design data every member of a sample gets: buckling-length factors
// of 1.0, 2.0 for the members on the post section (free-standing, clamped
// at their feet), the steel columns' computed by the program as its
// automatic command does, and the face positions of all members.
template <class Doc, class Memb, auto Factors, auto Section>
void SetDesignData(Doc& doc, int post)
{
    for (int m = 0; m < doc.template GetRecordCount<Memb>(); ++m) {
        Memb& memb = *doc.GetMemb(m);
        (memb.*Factors)[0] = (memb.*Factors)[1] = memb.*Section == post ? 2000 : 1000;
    }
    CString list;
    std::vector<std::array<int32_t, 3>> factors;
    if (doc.ComputeBucklingFactorList(true, list, factors) > 0)
        for (const auto& [m, aboutY, aboutZ] : factors) {
            (doc.GetMemb(m)->*Factors)[0] = aboutY;
            (doc.GetMemb(m)->*Factors)[1] = aboutZ;
        }
    doc.ComputeFacePositions(true);
}

// Adds an output load case of (basic load, factor) pairs. Its index.
template <class Doc>
int AddLoadCase(Doc& doc, const wchar_t* name, std::initializer_list<std::pair<int, double>> pairs)
{
    auto* comb = doc.AddComb(name, pairs.begin()->first, pairs.begin()->second);
    int k = 0;
    for (const auto& [load, factor] : pairs) {
        comb->m_nLoad[k] = load;
        comb->m_dFactor[k] = factor;
        ++k;
    }
    return doc.template GetRecordCount<std::remove_pointer_t<decltype(comb)>>() - 1;
}

// The section check's stored rows: the long-term case, then seismic rows.
template <class Doc>
void StoreDesignRows(Doc& doc, int longTerm, std::initializer_list<int> seismic)
{
    DesignLoadSelection rows;
    rows.index[0] = longTerm;
    rows.kind[0] = 0;
    int r = 1;
    for (int c : seismic) {
        rows.index[r] = c;
        rows.kind[r++] = 1;
    }
    doc.m_DesignLoads = rows;
}

} // namespace sample
