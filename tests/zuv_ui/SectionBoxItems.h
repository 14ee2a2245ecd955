// The items of the toolbar's section box, as either program's box lists
// them, against the document's sections.
#pragma once

#include <string>
#include <vector>

// The items against the sections, "n;name" each ("1:未定義" alone without
// any); empty when they agree.
template <class Sect, class Doc>
std::string SectionBoxMismatch(const std::vector<std::string>& items, Doc& doc)
{
    std::string listed, sections;
    for (const std::string& item : items)
        listed += item + " ";
    doc.template ForEachRecord<Sect>([&](const Sect& s, int i) {
        sections += std::to_string(i + 1) + ";" + s.GetName().ToUtf8() + " ";
    });
    if (sections.empty())
        sections = "1:未定義 ";
    return listed == sections ? std::string() : "the box lists " + listed + "for the sections " + sections;
}
