// The id headers beside the string files name the texts the code shows. A name
// whose number is not in the table shows an empty text; two names for one
// number in a header mean one of them points at the wrong text.
#include "framework/base/StringTable.h"
#include "zuv3/resources/StringTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The "kName = number" lines of one id header.
std::map<std::string, unsigned> DeclaredIds(const std::string& text)
{
    std::map<std::string, unsigned> ids;
    static const std::regex line(R"(^\s*(k\w+)\s*=\s*(\d+)\s*,)");
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        std::smatch m;
        if (std::regex_search(l, m, line))
            ids[m[1].str()] = static_cast<unsigned>(std::stoul(m[2].str()));
    }
    return ids;
}

// The ids of the {id, L"text"} lines of a string file.
std::set<unsigned> FileIds(const std::string& text)
{
    std::set<unsigned> ids;
    static const std::regex entry(R"(\{(\d+),\s*L")");
    for (std::sregex_iterator i(text.begin(), text.end(), entry), end; i != end; ++i)
        ids.insert(static_cast<unsigned>(std::stoul((*i)[1].str())));
    return ids;
}

std::vector<std::filesystem::path> IdHeaders(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> headers;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.size() > 5 && name.ends_with("Ids.h"))
            headers.push_back(e.path());
    }
    return headers;
}

} // namespace

TEST(Zuv3StringIds, EveryNamedIdIsATextOfItsOwnFile)
{
    size_t n = 0;
    const StringTableEntry* e = Zuv3StringEntries(n);
    std::set<unsigned> table;
    for (size_t i = 0; i < n; ++i)
        table.insert(e[i].id);

    const std::filesystem::path folder = std::filesystem::path(ZUV_SOURCE_DIR) / "zuv3/resources/strings";
    const auto headers = IdHeaders(folder);
    ASSERT_FALSE(headers.empty());
    for (const auto& header : headers) {
        const std::string stem = header.stem().string();
        const std::filesystem::path inc = folder / (stem.substr(0, stem.size() - 3) + ".inc");
        ASSERT_TRUE(std::filesystem::exists(inc)) << header << " has no string file beside it";
        const std::set<unsigned> own = FileIds(ReadAll(inc));
        const auto ids = DeclaredIds(ReadAll(header));
        EXPECT_FALSE(ids.empty()) << header;
        std::map<unsigned, std::string> byValue;
        for (const auto& [name, id] : ids) {
            EXPECT_TRUE(table.count(id)) << header.filename() << ": " << name << " = " << id << " is not in the table";
            EXPECT_TRUE(own.count(id)) << header.filename() << ": " << name << " = " << id << " is not in "
                                       << inc.filename();
            const auto [it, added] = byValue.emplace(id, name);
            EXPECT_TRUE(added) << header.filename() << ": " << name << " and " << it->second << " are both " << id;
        }
    }
}
