// The document's program options, pens, fonts and grid column widths in the
// application profile: read at construction (with the one-time conversion of
// entries written in device units by older versions), partly again for
// every new document, and written back at destruction.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Geometry.h"
#include "framework/base/Profile.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/document/ProfileSettings.h"
#include "zuv3/resources/strings/DocumentIds.h"
#include "zuv3/resources/strings/OptionsIds.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kDefaultNodeSize = 20;
constexpr int kMinNodeSize = 5;
constexpr int kLastKindWithColumns = 21;
constexpr int kFloorBeamPen = 12;
constexpr COLORREF kFloorBeamGreen = 65280;
// Profiles of versions before this one (3.4.5) have no colour for the floor
// beam pen.
constexpr int kFloorBeamPenVersion = 345;

// The full path of a program found along PATH; empty when it is not there.
CString FindOnPath(const CString& program)
{
    if (program.IsEmpty())
        return CString();
    const std::string name = program.ToUtf8();
    if (name.find('/') != std::string::npos)
        return ::access(name.c_str(), X_OK) == 0 ? program : CString();
    const char* path = std::getenv("PATH");
    std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t colon = dirs.find(':', start);
        std::string dir = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (!dir.empty() && dir[0] == '/') {
            std::string candidate = dir + "/" + name;
            if (::access(candidate.c_str(), X_OK) == 0)
                return CString::FromUtf8(candidate);
        }
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    return CString();
}

// Texts are opened by the desktop's program for their type: the default of
// the editor options is the program named by the option's third item, found
// along PATH, and stays empty when it is not installed.
CString DefaultEditor(unsigned id)
{
    return FindOnPath(LoadResItem(id, 2));
}

// The backup copy before a calculation lies in the user's own cache folder,
// not in the shared temporary folder, where another user could prepare its
// fixed name. Whoever writes the copy creates the folder.
CString DefaultBackupFolder()
{
    const char* cache = std::getenv("XDG_CACHE_HOME");
    CString base = cache && cache[0] == '/' ? CString::FromUtf8(cache) : GetHomeFolder() + L"/.cache";
    if (base.GetLength() > 1 && base[base.GetLength() - 1] == L'/')
        base.Truncate(base.GetLength() - 1);
    return base + L"/Kestrow/ZUV3/";
}

// A font height written by older versions in device units (negative) in
// tenths of a point: 5 x MulDiv(-height, 720, 480). False when the entry
// holds a height that cannot be converted.
bool ConvertDeviceFontHeight(int32_t& height)
{
    if (height == INT32_MIN)
        return false;
    const int points = MulDiv(-height, 720, 480);
    if (points < 0 || points > INT32_MAX / 5)
        return false;
    height = 5 * points;
    return true;
}

// A pen width of such a profile in tenths of a point: MulDiv(width, 720, 96),
// or 5 for a width of 0. False when it cannot be converted.
bool ConvertDevicePenWidth(int& width)
{
    if (width == 0) {
        width = 5;
        return true;
    }
    const int converted = MulDiv(width, 720, 96);
    if (converted < 0)
        return false;
    width = converted;
    return true;
}

// The version of the program that last ran, from "Settings"/"Version": the
// digits at positions 0, 2 and 4 as major x 100 + minor x 10 + build.
int LastRunVersion()
{
    const CString text = GetProfileString(L"Settings", L"Version");
    auto digit = [&](int i) { return i < text.GetLength() && text[i] >= L'0' && text[i] <= L'9' ? text[i] - L'0' : 0; };
    return 100 * digit(0) + 10 * digit(2) + digit(4);
}

} // namespace

void CZUV3Doc::ReadOptions()
{
    m_strReportEditor = ReadStringOption(strid::kReportEditor, DefaultEditor(strid::kReportEditor));
    m_strSectionEditor = ReadStringOption(strid::kSectionEditor, DefaultEditor(strid::kSectionEditor));
    m_strCadProgram = ReadStringOption(strid::kCadProgram, CString());
    // The folder the file dialogs start in. The process's own working folder
    // is left alone: paths given on the command line stay relative to the
    // folder the program was started from.
    m_strCurrentFolder = ReadStringOption(strid::kCurrentFolder, GetDocumentsFolder());
    m_strBackupFolder = ReadStringOption(strid::kBackupFolder, DefaultBackupFolder());

    m_bSetTitle = ReadIntOption(strid::kSetTitle);
    m_nUndoCount = ReadIntOption(strid::kUndoCount);
    m_nNodeSize = ReadIntOption(strid::kNodeSize);
    if (m_nNodeSize < kMinNodeSize)
        m_nNodeSize = kDefaultNodeSize;
    m_nReadCadApp = ReadIntOption(strid::kReadCadApp);
    m_nGlLight = ReadIntOption(strid::kGlLight);
    m_bBackup = ReadIntOption(strid::kBackup);
    m_nRepOut = ReadIntOption(strid::kRepOut);
    m_nSecOut = ReadIntOption(strid::kSecOut);
    for (int i = 0; i < 5; ++i)
        m_GlColor[i] = static_cast<COLORREF>(ReadIntOption(strid::kGlColor0 + static_cast<unsigned>(i)));
    for (COLORREF& c : m_GlColorEx)
        c = m_GlColor[0];
    m_nGridColWidthScale = ReadIntOption(strid::kGridColWidthScale);
    m_nHtmlLineHeight = ReadIntOption(strid::kHtmlLineHeight);
    m_nHtmlFontSize = ReadIntOption(strid::kHtmlFontSize);
}

void CZUV3Doc::ReadPensAndFonts()
{
    for (int i = 0; i < kPenCount; ++i) {
        std::vector<int> v;
        LoadResInts(strid::kPenDefaults + static_cast<unsigned>(i), v);
        v.resize(3, 0);
        m_Pen[i].lopnWidth = CPoint(v[0], 0);
        m_Pen[i].lopnStyle = static_cast<UINT>(v[1]);
        m_Pen[i].lopnColor = static_cast<COLORREF>(v[2]);
    }
    const LOGFONT defaultFont = MakeDefaultFont(80);
    for (int i = 0; i < kFontCount; ++i) {
        m_Font[i] = defaultFont;
        m_FontColor[i] = 0;
    }

    // Older versions wrote font heights and pen widths in device units; a
    // negative font height marks such a profile. Its fonts are converted and
    // written back in tenths of a point, and its pens widened and written
    // back with them, so the next start finds nothing left to convert.
    bool deviceUnits = false;
    for (int i = 0; i < kFontCount; ++i) {
        LOGFONT font = m_Font[i];
        COLORREF colour = m_FontColor[i];
        bool held = LoadFontSetting(font, colour, i);
        bool converted = false;
        if (held && font.lfHeight < 0)
            held = converted = ConvertDeviceFontHeight(font.lfHeight);
        deviceUnits = deviceUnits || converted;
        if (held) {
            m_Font[i] = font;
            m_FontColor[i] = colour;
        }
        if (!held || converted)
            SaveFontSetting(m_FontColor[i], i, m_Font[i]);
    }
    for (int i = 0; i < kPenCount; ++i) {
        LOGPEN pen = m_Pen[i];
        bool held = LoadPenSetting(pen, i);
        if (held && deviceUnits) {
            int width = pen.lopnWidth.x;
            held = ConvertDevicePenWidth(width);
            pen.lopnWidth = CPoint(width, 0);
        }
        if (held)
            m_Pen[i] = pen;
        if (!held || deviceUnits)
            SavePenSetting(m_Pen[i], i);
    }
}

void CZUV3Doc::ReadGridColWidths()
{
    int offset = 0;
    for (int kind = 0; kind <= kLastKindWithColumns; ++kind) {
        const int count = m_GridColCounts[kind];
        if (count <= 0 || offset + count > kGridColumnWidths)
            break;
        BYTE* run = m_GridColWidths + offset;
        // An entry with another number of widths than the kind has columns
        // is replaced by the defaults.
        if (LoadGridColWidths(run, count, kind, FALSE) != count)
            LoadGridColWidths(run, count, kind, TRUE);
        offset += count;
    }
}

void CZUV3Doc::ReadNewDocumentOptions()
{
    for (int i = 0; i < 3; ++i) {
        m_GridDiv[i] = ReadIntOption(strid::kGridDivX + static_cast<unsigned>(i));
        m_Unit[i] = ReadIntOption(strid::kUnitForce + static_cast<unsigned>(i));
    }
}

void CZUV3Doc::ReloadPensAndFonts()
{
    // An absent or malformed entry leaves the pen or font as it is.
    for (int i = 0; i < kPenCount; ++i)
        LoadPenSetting(m_Pen[i], i);
    for (int i = 0; i < kFontCount; ++i)
        LoadFontSetting(m_Font[i], m_FontColor[i], i);

    // Profiles of versions that had no floor beam colour get it once.
    LOGPEN& floorBeams = m_Pen[kFloorBeamPen];
    if (LastRunVersion() < kFloorBeamPenVersion && floorBeams.lopnColor == 0) {
        floorBeams.lopnStyle = 0;
        floorBeams.lopnWidth = CPoint(1, 0);
        floorBeams.lopnColor = kFloorBeamGreen;
        SavePenSetting(floorBeams, kFloorBeamPen);
    }
}

void CZUV3Doc::WriteOptions()
{
    WriteStringOption(strid::kReportEditor, m_strReportEditor);
    WriteStringOption(strid::kSectionEditor, m_strSectionEditor);
    WriteStringOption(strid::kCadProgram, m_strCadProgram);
    WriteStringOption(strid::kCurrentFolder, m_strCurrentFolder);
    WriteStringOption(strid::kBackupFolder, m_strBackupFolder);
    WriteIntOption(strid::kBackup, m_bBackup);
    WriteIntOption(strid::kRepOut, m_nRepOut);
    WriteIntOption(strid::kSecOut, m_nSecOut);
    WriteIntOption(strid::kSetTitle, m_bSetTitle);
    WriteIntOption(strid::kUndoCount, m_nUndoCount);
    WriteIntOption(strid::kReadCadApp, m_nReadCadApp);
    for (int i = 0; i < 5; ++i)
        WriteIntOption(strid::kGlColor0 + static_cast<unsigned>(i), static_cast<int>(m_GlColor[i]));
    WriteIntOption(strid::kGlLight, m_nGlLight);
    WriteIntOption(strid::kGridColWidthScale, m_nGridColWidthScale);
    WriteIntOption(strid::kHtmlLineHeight, m_nHtmlLineHeight);
    WriteIntOption(strid::kHtmlFontSize, m_nHtmlFontSize);

    int offset = 0;
    for (int kind = 0; kind <= kLastKindWithColumns; ++kind) {
        const int count = m_GridColCounts[kind];
        if (count <= 0 || offset + count > kGridColumnWidths)
            break;
        SaveGridColWidths(m_GridColWidths + offset, count, kind);
        offset += count;
    }
}

void CZUV3Doc::SaveDefaultOptions()
{
    WriteIntOption(strid::kNodeSize, m_nNodeSize);
    for (int i = 0; i < 3; ++i)
        WriteIntOption(strid::kGridDivX + static_cast<unsigned>(i), m_GridDiv[i]);
}

BOOL CZUV3Doc::SavePenStyles()
{
    for (int i = 0; i < kPenCount; ++i)
        SavePenSetting(m_Pen[i], i);
    for (int i = 0; i < kFontCount; ++i)
        SaveFontSetting(m_FontColor[i], i, m_Font[i]);
    return TRUE;
}

PageSetupValues CZUV3Doc::GetPageSetup() const
{
    PageSetupValues v;
    v.margin = m_rcMargin;
    v.options = m_nPageOptions;
    v.displayedOnly = m_bPrintDisplayedOnly;
    v.division = {m_PrintDiv[0], m_PrintDiv[1]};
    std::copy(std::begin(m_PrintItems), std::end(m_PrintItems), v.items.begin());
    return v;
}

void CZUV3Doc::SetPageSetup(const PageSetupValues& v)
{
    m_rcMargin = v.margin;
    m_nPageOptions = v.options;
    m_bPrintDisplayedOnly = v.displayedOnly;
    m_PrintDiv[0] = v.division[0];
    m_PrintDiv[1] = v.division[1];
    std::copy(v.items.begin(), v.items.end(), std::begin(m_PrintItems));
}
