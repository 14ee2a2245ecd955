// The case names the largest-stress list of either program heads its blocks
// with: the text before the nodes' heading "( i  -  j )" of every heading
// line, without the blanks that centre it, in the order of the list.
#pragma once

#include <string>
#include <vector>

inline std::vector<std::wstring> HeadedCaseNames(const std::wstring& list)
{
    std::vector<std::wstring> names;
    const std::wstring nodes = L"( i  -  j )";
    for (size_t at = list.find(nodes); at != std::wstring::npos; at = list.find(nodes, at + 1)) {
        const size_t start = list.rfind(L'\n', at) == std::wstring::npos ? 0 : list.rfind(L'\n', at) + 1;
        std::wstring name = list.substr(start, at - start);
        const size_t first = name.find_first_not_of(L' ');
        name = first == std::wstring::npos ? std::wstring() : name.substr(first, name.find_last_not_of(L' ') - first + 1);
        names.push_back(name);
    }
    return names;
}
