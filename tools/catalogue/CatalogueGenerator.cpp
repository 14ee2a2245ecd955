#include "tools/catalogue/CatalogueGenerator.h"

#include "framework/base/Exception.h"
#include "framework/base/File.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"
#include "zuv_common/design/RolledShapes.h"
#include "zuv_common/design/SteelCatalogue.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {
// Column headings (line 2) of the two kinds of catalogue.
constexpr const wchar_t* kMaterialHeading =
    L"//名称,種別,E(kN/cm2),G(kN/cm2),単位体積重量(kN/m3),熱膨張係数(1/℃),F(N/mm2)";
constexpr const wchar_t* kSteelHeading =
    L"//名称,形状,寸法1,寸法2,寸法3,寸法4,P5,r1,r2,A,Ix,Iy,J,ix,iy,iv,Zx,Zy,Asz,Asy,ib,Zpx,Zpy,89000Af/h,Ae,"
    L"As(ウェブ),As(フランジ),幅厚比(フランジ),幅厚比(ウェブ)";

const std::map<std::wstring, RolledShapeKind> kKinds = {
    {L"H", RolledShapeKind::H},
    {L"BOX", RolledShapeKind::RectangularTube},
    {L"EQUAL_ANGLE", RolledShapeKind::EqualAngle},
    {L"UNEQUAL_ANGLE", RolledShapeKind::UnequalAngle},
    {L"CHANNEL", RolledShapeKind::Channel},
    {L"I", RolledShapeKind::IShape},
    {L"LIPPED_CHANNEL", RolledShapeKind::LippedChannel},
    {L"CUT_T", RolledShapeKind::CutT},
    {L"PIPE", RolledShapeKind::CircularTube},
};

// One catalogue file being collected.
struct Catalogue {
    int number = 0;
    std::wstring kind;
    std::wstring title;
    std::vector<CString> lines;
};

CString Number(double v)
{
    return CString::Formatted(L"%.10g", v);
}

// A steel row: dimensions as given, section values at the significant
// digits of steel tables (the area to four, the others to three),
// width-thickness ratios to four.
CString SteelLine(const SteelCatalogueRow& row)
{
    CString s = row.designation.c_str();
    for (int k = 1; k < kSteelCatalogueRowFields; ++k) {
        double v = row.fields[k];
        if (k == kFieldArea || k == kFieldRatioFlange || k == kFieldRatioWeb)
            v = RoundSignificant(4, v);
        else if (k > kFieldArea)
            v = RoundSignificant(3, v);
        s += L",";
        s += Number(v);
    }
    return s;
}

CString MaterialLine(const std::wstring& name, int kind, double strength)
{
    const CMate m(name.c_str(), kind, 1, strength);
    return CString::Formatted(L"%s,%i,%s,%s,%s,%s,%s", m.GetName(), static_cast<int>(m.m_byMaterialKind),
                              Number(m.m_dYoungModulus), Number(m.m_dShearModulus), Number(m.m_dUnitWeight),
                              Number(m.m_dThermalCoefficient), Number(m.m_dStrength));
}

// Reads one table; appends its catalogues.
bool ReadTable(const CString& path, std::vector<Catalogue>& out, CString& error)
{
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText, CStdioFile::Encoding::Utf8Bom)) {
        error = L"cannot read " + path;
        return false;
    }
    CString text;
    int lineNo = 0;
    auto fail = [&](const wchar_t* why) {
        error = CString::Formatted(L"%s line %i: %s", path, lineNo, why);
        return false;
    };
    while (file.ReadString(text)) {
        ++lineNo;
        std::wistringstream in(text.str());
        std::wstring first;
        if (!(in >> first) || first[0] == L'#')
            continue;
        if (first == L"file") {
            Catalogue c;
            if (!(in >> c.number >> c.kind) || c.number < 1)
                return fail(L"expected: file <number> <kind> <title>");
            if (c.kind != L"MATERIAL" && !kKinds.count(c.kind))
                return fail(L"unknown kind");
            std::getline(in >> std::ws, c.title);
            out.push_back(c);
            continue;
        }
        if (out.empty())
            return fail(L"a row before the first file line");
        Catalogue& c = out.back();
        if (c.kind == L"MATERIAL") {
            int kind = 0;
            double strength = 0;
            if (!(in >> kind >> strength) || kind < 0 || kind > 4 || first.size() > CMate::kNameLength)
                return fail(L"expected: <name> <kind 0..4> <strength>");
            c.lines.push_back(MaterialLine(first, kind, strength));
            continue;
        }
        RolledShape shape;
        shape.kind = kKinds.at(c.kind);
        std::wistringstream all(text.str());
        int n = 0;
        while (n < 6 && all >> shape.dims[n])
            ++n;
        SteelCatalogueRow row;
        if (n == 0 || !all.eof() || !BuildSteelCatalogueRow(shape, row))
            return fail(L"dimensions that describe no section");
        c.lines.push_back(SteelLine(row));
    }
    return true;
}

bool WriteCatalogue(const CString& outFolder, const Catalogue& c, CString& error)
{
    const bool material = c.kind == L"MATERIAL";
    const CString path =
        CatalogueFilePath(outFolder, material ? kMaterialCatalogueStem : kSteelCatalogueStem, c.number - 1);
    if (!material && c.lines.size() > static_cast<size_t>(kCatalogueRowsPerFile)) {
        error = L"too many rows for " + path;
        return false;
    }
    try {
        CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        file.WriteString(CString(L"// ") + c.title.c_str() + L"\n");
        file.WriteString(CString(material ? kMaterialHeading : kSteelHeading) + L"\n");
        for (const CString& line : c.lines)
            file.WriteString(line + L"\n");
        file.Close();
    } catch (const CFileException& e) {
        error = L"cannot write " + path;
        return false;
    }
    return true;
}
} // namespace

bool WriteCatalogueFiles(const CString& dataFolder, const CString& outFolder, CString& error)
{
    std::vector<Catalogue> catalogues;
    if (!ReadTable(dataFolder + L"materials.txt", catalogues, error) ||
        !ReadTable(dataFolder + L"steel_shapes.txt", catalogues, error))
        return false;
    for (const Catalogue& c : catalogues)
        if (!WriteCatalogue(outFolder, c, error))
            return false;
    return true;
}
