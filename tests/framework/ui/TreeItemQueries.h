// What a test reads from a tree control: an item by its text, an item's
// image, and the images and texts of an item's children.
#pragma once

#include "framework/ui/TreeCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The first visible item with the text (a failure when there is none).
inline HTREEITEM VisibleTreeItem(const CTreeItems& tree, const wchar_t* text)
{
    for (HTREEITEM i = tree.GetRootItem(); i; i = tree.GetNextVisibleItem(i))
        if (tree.GetItemText(i) == text)
            return i;
    ADD_FAILURE() << "no item " << CString(text).ToUtf8();
    return nullptr;
}

inline int TreeItemImage(const CTreeItems& tree, HTREEITEM item)
{
    int image = -1, selected = -1;
    tree.GetItemImage(item, image, selected);
    return image;
}

inline std::vector<int> TreeChildImages(const CTreeItems& tree, HTREEITEM parent)
{
    std::vector<int> images;
    for (HTREEITEM c = tree.GetChildItem(parent); c; c = tree.GetNextSiblingItem(c))
        images.push_back(TreeItemImage(tree, c));
    return images;
}

inline std::vector<std::string> TreeChildTexts(const CTreeItems& tree, HTREEITEM parent)
{
    std::vector<std::string> texts;
    for (HTREEITEM c = tree.GetChildItem(parent); c; c = tree.GetNextSiblingItem(c))
        texts.push_back(tree.GetItemText(c).ToUtf8());
    return texts;
}
