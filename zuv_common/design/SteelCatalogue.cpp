/*
 * Reads the catalogue text files: entry names and titles for the pickers, entry rows by index for
 * the checks, and the section properties of a steel designation. Row reads go through
 * CatalogueEntries, which keeps each file's entry lines in a mutex-guarded map keyed by path and
 * reads a file again only when its size or write time has changed. ReadSteelTableStatus and its
 * beam form either compute a formula shape or turn a catalogue number into a file and a row, parse
 * the row's numbers, reject the row when its dimensions differ from the designation's, and copy
 * the fields into the properties. The same comment-line test filters entries in every reader, so
 * row indexes agree.
 */
#include "zuv_common/design/SteelCatalogue.h"

#include "framework/base/File.h"
#include "framework/base/Services.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace {
bool IsFieldSeparator(wchar_t c)
{
    return c == L' ' || c == L',' || c == L'\t';
}

bool MatchesRow(const double dims[6], const double (&f)[kSteelCatalogueFields]);

// The entry lines of the catalogue files read so far, kept while the file
// keeps its size and time: the checks read rows on every paint and page.
struct CachedCatalogue {
    // Together with size, this is the stamp seen when the entries were read; a cached entry is
    // returned only while both still equal the file's current ones.
    std::filesystem::file_time_type time;
    uintmax_t size = 0;
    // Shared and const, so a caller keeps its vector alive even after a later read replaces the
    // map entry.
    std::shared_ptr<const std::vector<CString>> entries;
};
// Guards s_cache only; the file itself is read outside the lock, so two threads may read the same
// file at once and the later store wins.
std::mutex s_cacheMutex;
std::map<std::string, CachedCatalogue> s_cache;

// The entries of the file; throws CFileException when it cannot be opened.
std::shared_ptr<const std::vector<CString>> CatalogueEntries(const CString& path)
{
    const std::string key = path.ToUtf8();
    std::error_code ec;
    const std::filesystem::path file(key);
    // When the time cannot be read, ec stays set and size is 0; when the size cannot be read, ec
    // is set too. Either way the map is neither consulted nor updated, and the file is read on
    // every call.
    const auto time = std::filesystem::last_write_time(file, ec);
    const uintmax_t size = ec ? 0 : std::filesystem::file_size(file, ec);
    if (!ec) {
        const std::lock_guard<std::mutex> lock(s_cacheMutex);
        const auto it = s_cache.find(key);
        if (it != s_cache.end() && it->second.time == time && it->second.size == size)
            return it->second.entries;
    }
    // Opened even after a failed stat, so a file that cannot be opened throws here rather than
    // being served from the cache.
    CStdioFile in(path, CFile::modeRead | CFile::typeText);
    CachedCatalogue c;
    c.time = time;
    c.size = size;
    auto entries = std::make_shared<std::vector<CString>>();
    CString line;
    // Blank and comment lines are dropped by the same test ReadCatalogueEntries applies, so entry
    // r here is name r in the pickers.
    while (in.ReadString(line))
        if (!IsCatalogueCommentLine(line))
            entries->push_back(line);
    c.entries = entries;
    if (!ec) {
        const std::lock_guard<std::mutex> lock(s_cacheMutex);
        s_cache[key] = c;
    }
    return c.entries;
}

// Where a catalogue number's row stands: the row's values when it is in the
// file and its dimensions match the designation's.
SteelTableStatus ReadSteelFields(int catalogueNumber, const double dims[6], double (&f)[kSteelCatalogueFields])
{
    CString line;
    if (!ReadSteelCatalogueRow(catalogueNumber, line))
        return SteelTableStatus::NoRow;
    // Field 0, the designation, is parsed as a number too; fields 2 to 5 hold the dimensions that
    // MatchesRow compares.
    ReadCatalogueNumbers(line, f, kSteelCatalogueFields);
    return MatchesRow(dims, f) ? SteelTableStatus::Filled : SteelTableStatus::RowMismatch;
}

// The designation's first four dimensions (cm) against the row's fields 2 to
// 5 (mm): a row that no longer matches the section text is not used.
bool MatchesRow(const double dims[6], const double (&f)[kSteelCatalogueFields])
{
    for (int i = 0; i < 4; ++i)
        if (dims[i] != 0.0 && std::fabs(dims[i] * 10.0 - f[2 + i]) > 1e-5)
            return false;
    return true;
}

// The fields both readers take as they stand.
void FillCommon(const double (&f)[kSteelCatalogueFields], SteelSectionProps& p)
{
    // Fields 9 to 17, 20, 23, 27 and 28 map one to one; the Y-direction afh and ib have no field
    // and are set to zero.
    p.m_area = f[9];
    p.m_inertiaX = f[10];
    p.m_inertiaY = f[11];
    p.m_torsion = f[12];
    p.m_radiusX = f[13];
    p.m_radiusY = f[14];
    p.m_radiusMin = f[15];
    p.m_modulusX = f[16];
    p.m_modulusY = f[17];
    p.m_ibX = f[20];
    p.m_afhX = f[23];
    p.m_ratioFlange = f[27];
    p.m_ratioWeb = f[28];
    p.m_afhY = 0.0;
    p.m_ibY = 0.0;
}
} // namespace

CString CatalogueFilePath(const CString& folder, const wchar_t* stem, int index)
{
    // index + 1 gives the file number: stem STEEL and index 0 yield STEEL1.DAT after the folder.
    return CString::Formatted(L"%s%s%i.DAT", folder, stem, index + 1);
}

bool IsCatalogueCommentLine(const CString& line)
{
    // A "//" anywhere on the line makes it a comment line, even after data.
    if (line.Find(L"//") >= 0)
        return true;
    // A line that is empty or holds only separators and carriage returns counts as blank.
    for (int i = 0; i < line.GetLength(); ++i)
        if (!IsFieldSeparator(line[i]) && line[i] != L'\r')
            return false;
    return true;
}

CString CatalogueEntryName(const CString& line)
{
    const int comma = line.Find(L',');
    // Without a comma, the whole line is the name.
    return comma < 0 ? line : line.Left(comma);
}

std::vector<CString> SplitCatalogueFields(const CString& line)
{
    std::vector<CString> fields;
    const std::wstring& s = line.str();
    size_t i = 0;
    // Runs of separators count as one, so an empty field between two commas gives no field and the
    // later fields move down a place; leading and trailing separators give no field either.
    while (i < s.size()) {
        while (i < s.size() && IsFieldSeparator(s[i]))
            ++i;
        size_t j = i;
        while (j < s.size() && !IsFieldSeparator(s[j]))
            ++j;
        if (j > i)
            fields.emplace_back(s.substr(i, j - i).c_str());
        i = j;
    }
    return fields;
}

int ReadCatalogueNumbers(const CString& line, double* values, int count)
{
    // Zeroed first, so fields the line lacks read 0.
    for (int i = 0; i < count; ++i)
        values[i] = 0.0;
    const std::vector<CString> fields = SplitCatalogueFields(line);
    int n = 0;
    // Stops at count or at the last field, whichever comes first; n is how many values were taken
    // from the line.
    for (; n < count && n < static_cast<int>(fields.size()); ++n)
        values[n] = ToDouble(fields[static_cast<size_t>(n)]);
    return n;
}

std::vector<CString> ReadCatalogueTitles(const CString& folder, const wchar_t* stem)
{
    std::vector<CString> titles;
    // Probes files 1, 2, ... by opening them; the first one that fails ends the list, so a gap
    // hides every later file.
    for (int index = 0;; ++index) {
        CStdioFile file;
        if (!file.Open(CatalogueFilePath(folder, stem, index), CFile::modeRead | CFile::typeText))
            break;
        CString first;
        file.ReadString(first);
        // Mid(3) drops the leading "// " of the title line.
        titles.push_back(first.Mid(3));
    }
    return titles;
}

bool ReadCatalogueEntries(const CString& path, std::vector<CString>& names)
{
    // Cleared first, so a false return leaves no names. The file is read directly, bypassing the
    // cache, and a file that cannot be opened gives false rather than an exception.
    names.clear();
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText))
        return false;
    CString line;
    while (file.ReadString(line))
        if (!IsCatalogueCommentLine(line))
            names.push_back(CatalogueEntryName(line));
    return true;
}

bool ReadCatalogueRow(const CString& path, int row, CString& line)
{
    const std::shared_ptr<const std::vector<CString>> entries = CatalogueEntries(path);
    // Negative rows are rejected too; line is emptied on failure.
    if (row >= 0 && row < static_cast<int>(entries->size())) {
        line = (*entries)[static_cast<size_t>(row)];
        return true;
    }
    line.Empty();
    return false;
}

bool ReadSteelCatalogueRow(int catalogueNumber, CString& line, const CString& folder)
{
    // A negative number returns false before any file is touched, leaving line as it was.
    if (catalogueNumber < 0)
        return false;
    // For example, number 2015 reads entry 15 of file index 2, which is STEEL3.DAT.
    const CString dir = folder.IsEmpty() ? GetProgramFolder() : folder;
    return ReadCatalogueRow(CatalogueFilePath(dir, kSteelCatalogueStem, catalogueNumber / kCatalogueRowsPerFile),
                            catalogueNumber % kCatalogueRowsPerFile, line);
}

bool ReadSteelTable(int shape, const double dims[6], SteelSectionProps& out, int webOption, int catalogueNumber,
                    double scallop, double kAe, double kx, double ky)
{
    return ReadSteelTableStatus(shape, dims, out, webOption, catalogueNumber, scallop, kAe, kx, ky) ==
           SteelTableStatus::Filled;
}

SteelTableStatus ReadSteelTableStatus(int shape, const double dims[6], SteelSectionProps& out, int webOption,
                                      int catalogueNumber, double scallop, double kAe, double kx, double ky)
{
    // Formula shapes are computed from dims and never open a catalogue file.
    if (IsFormulaShape(shape))
        return ComputeSteelColumnProps(shape, dims, SteelColumnOptions{webOption, scallop, kAe, kx, ky}, out)
                   ? SteelTableStatus::Filled
                   : SteelTableStatus::NotComputed;
    double f[kSteelCatalogueFields];
    const SteelTableStatus status = ReadSteelFields(catalogueNumber, dims, f);
    // Every status other than Filled returns before out is written.
    if (status != SteelTableStatus::Filled)
        return status;
    FillCommon(f, out);
    out.m_plasticX = f[21];
    out.m_plasticY = f[22];
    // A zero field 24 falls back to the gross area times kAe: an area of 100 with kAe 0.9 gives
    // 90.
    out.m_effectiveArea = f[24] != 0.0 ? f[24] : f[9] * kAe;
    // The shear areas are scaled by kx and ky here, unlike in the beam reader.
    out.m_shearAreaX = f[25] * kx;
    out.m_shearAreaY = f[26] * ky;
    return SteelTableStatus::Filled;
}

bool ReadSteelTableBeam(int shape, const double dims[6], SteelSectionProps& out, int webOption, bool flangesBolted,
                        bool webBolted, int catalogueNumber, double scallop, double boltDiameter, double kx)
{
    return ReadSteelTableBeamStatus(shape, dims, out, webOption, flangesBolted, webBolted, catalogueNumber, scallop,
                                    boltDiameter, kx) == SteelTableStatus::Filled;
}

SteelTableStatus ReadSteelTableBeamStatus(int shape, const double dims[6], SteelSectionProps& out, int webOption,
                                          bool flangesBolted, bool webBolted, int catalogueNumber, double scallop,
                                          double boltDiameter, double kx)
{
    if (IsFormulaShape(shape))
        return ComputeSteelBeamProps(shape, dims,
                                     SteelBeamOptions{webOption, flangesBolted, webBolted, scallop, boltDiameter, kx}, out)
                   ? SteelTableStatus::Filled
                   : SteelTableStatus::NotComputed;
    double f[kSteelCatalogueFields];
    const SteelTableStatus status = ReadSteelFields(catalogueNumber, dims, f);
    if (status != SteelTableStatus::Filled)
        return status;
    FillCommon(f, out);
    // The beam reader zeroes the plastic moduli, takes the gross area as the effective one and
    // uses the shear areas unscaled; kx reaches only the formulas.
    out.m_plasticX = 0.0;
    out.m_plasticY = 0.0;
    out.m_effectiveArea = f[9];
    out.m_shearAreaX = f[25];
    out.m_shearAreaY = f[26];
    return SteelTableStatus::Filled;
}
