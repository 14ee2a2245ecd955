// Checks the id headers beside a program's string files: every named id is a
// text of the string file the header stands beside; the shared core's id
// headers, whose texts every program's table holds, name texts of the table;
// and no two names of the program and the shared core share an id. A name
// whose number is not in the table shows an empty text; two names for one
// number mean one of them points at the wrong text or names it twice.
#pragma once

#include "framework/base/StringTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace string_ids {

inline std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The "kName = number" lines of one id header.
inline std::map<std::string, unsigned> DeclaredIds(const std::string& text)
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
inline std::set<unsigned> FileIds(const std::string& text)
{
    std::set<unsigned> ids;
    static const std::regex entry(R"(\{(\d+),\s*L")");
    for (std::sregex_iterator i(text.begin(), text.end(), entry), end; i != end; ++i)
        ids.insert(static_cast<unsigned>(std::stoul((*i)[1].str())));
    return ids;
}

inline std::vector<std::filesystem::path> IdHeaders(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> headers;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.size() > 5 && name.ends_with("Ids.h"))
            headers.push_back(e.path());
    }
    return headers;
}

// The table: the program's entries; folder: its strings folder; shared: the
// shared core's id headers.
inline void CheckIdHeaders(const StringTableEntry* e, size_t n, const std::filesystem::path& folder,
                           const std::vector<std::filesystem::path>& shared = {})
{
    std::set<unsigned> table;
    for (size_t i = 0; i < n; ++i)
        table.insert(e[i].id);

    std::map<unsigned, std::string> byValue;
    auto namedOnce = [&byValue](const std::filesystem::path& header, const std::string& name, unsigned id) {
        const std::string qualified = header.filename().string() + ": " + name;
        const auto [it, added] = byValue.emplace(id, qualified);
        EXPECT_TRUE(added) << qualified << " and " << it->second << " are both " << id;
    };
    for (const auto& header : shared) {
        const auto ids = DeclaredIds(ReadAll(header));
        EXPECT_FALSE(ids.empty()) << header;
        for (const auto& [name, id] : ids) {
            EXPECT_TRUE(table.count(id)) << header.filename() << ": " << name << " = " << id << " is not in the table";
            namedOnce(header, name, id);
        }
    }

    const auto headers = IdHeaders(folder);
    ASSERT_FALSE(headers.empty());
    for (const auto& header : headers) {
        const std::string stem = header.stem().string();
        const std::filesystem::path inc = folder / (stem.substr(0, stem.size() - 3) + ".inc");
        ASSERT_TRUE(std::filesystem::exists(inc)) << header << " has no string file beside it";
        const std::set<unsigned> own = FileIds(ReadAll(inc));
        const auto ids = DeclaredIds(ReadAll(header));
        EXPECT_FALSE(ids.empty()) << header;
        for (const auto& [name, id] : ids) {
            EXPECT_TRUE(table.count(id)) << header.filename() << ": " << name << " = " << id << " is not in the table";
            EXPECT_TRUE(own.count(id)) << header.filename() << ": " << name << " = " << id << " is not in "
                                       << inc.filename();
            namedOnce(header, name, id);
        }
    }
}

} // namespace string_ids
