// An attached window that writes down what the document tells its windows,
// one short text per call in the order of the calls; and one that writes
// down each refill of the toolbar's section box (the index to select).
#pragma once

#include "zuv_common/document/DocumentObserver.h"

#include <algorithm>
#include <string>
#include <vector>

class WindowCalls : public DocumentObserver {
public:
    std::vector<std::string> calls;
    void OnUpdateAllViews() override { calls.push_back("update"); }
    void OnRedrawViews() override { calls.push_back("redraw"); }
    void OnRefreshGrids(int) override { calls.push_back("grids"); }
    void OnRefreshOutputLoads(int current) override { calls.push_back("loads " + std::to_string(current)); }
    void OnRefreshDesignViews() override { calls.push_back("design views"); }
    void OnCloseDesignWindow() override { calls.push_back("close design"); }
    void OnRefreshFrameCombo(int select) override { calls.push_back("frames " + std::to_string(select)); }
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

class SectionBoxFills : public DocumentObserver {
public:
    std::vector<int> indexes;
    void OnRefreshSectionCombo(int index) override { indexes.push_back(index); }
};
