// A small reader of the groups of a DXF file, independent of the writer:
// the tests of every module that writes DXF take its entities apart with it.
#pragma once

#include "framework/base/String.h"
#include "zuv_common/dxf/DxfPoint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>


struct Tag {
    int code = 0;
    std::string value;
};

// Splits the file into pairs of group code and value. Every line must end
// in CR LF and every code line be three characters wide.
inline std::vector<Tag> Tags(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        const size_t end = bytes.find("\r\n", pos);
        if (end == std::string::npos) {
            ADD_FAILURE() << "the file does not end with CR LF";
            break;
        }
        std::string line = bytes.substr(pos, end - pos);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a bare line break in " << line;
        lines.push_back(std::move(line));
        pos = end + 2;
    }
    EXPECT_EQ(lines.size() % 2, 0u) << "a group code without its value";
    std::vector<Tag> tags;
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        EXPECT_EQ(lines[i].size(), 3u) << "code line '" << lines[i] << "'";
        tags.push_back({std::stoi(lines[i]), lines[i + 1]});
    }
    return tags;
}

struct Entity {
    std::string type;
    std::vector<Tag> tags; // the groups after the type

    bool Has(int code) const
    {
        for (const Tag& t : tags) {
            if (t.code == code)
                return true;
        }
        return false;
    }
    std::string Str(int code) const
    {
        for (const Tag& t : tags) {
            if (t.code == code)
                return t.value;
        }
        ADD_FAILURE() << type << " has no group " << code;
        return {};
    }
    double Real(int code) const { return std::stod(Str(code)); }
    DxfPoint Point(int code) const { return {Real(code), Real(code + 10), Real(code + 20)}; }
    CString Text() const { return CString::FromCp932(Str(1)); }
    std::string Layer() const { return Str(8); }
};

// The entities of the ENTITIES section, in order.
inline std::vector<Entity> EntitiesOf(const std::string& bytes)
{
    const std::vector<Tag> tags = Tags(bytes);
    std::vector<Entity> out;
    bool inside = false;
    for (size_t i = 0; i < tags.size(); ++i) {
        const Tag& t = tags[i];
        if (!inside) {
            inside = t.code == 2 && t.value == "ENTITIES";
            continue;
        }
        if (t.code == 0 && t.value == "ENDSEC")
            break;
        if (t.code == 0)
            out.push_back({t.value, {}});
        else if (!out.empty())
            out.back().tags.push_back(t);
    }
    return out;
}

inline std::vector<Entity> Only(const std::vector<Entity>& all, const std::string& type, const char* layer = nullptr)
{
    std::vector<Entity> out;
    for (const Entity& e : all) {
        if (e.type == type && (!layer || e.Layer() == layer))
            out.push_back(e);
    }
    return out;
}

// The decoded texts of the TEXT entities on the layer, in order.
inline std::vector<CString> TextsOn(const std::vector<Entity>& all, const char* layer)
{
    std::vector<CString> out;
    for (const Entity& t : Only(all, "TEXT", layer))
        out.push_back(t.Text());
    return out;
}
