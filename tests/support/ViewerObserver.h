// A document observer that records what the text viewer is asked to show:
// the text, the save name, the viewer's size and help context, and how often.
#pragma once

#include "zuv_common/document/DocumentObserver.h"

struct ViewerObserver : DocumentObserver {
    void OnShowTextViewer(const CString& t, const CString& stem, int w, int h, unsigned help) override
    {
        text = t;
        saveStem = stem;
        width = w;
        height = h;
        helpContext = help;
        ++shown;
    }
    CString text, saveStem;
    int width = 0, height = 0;
    unsigned helpContext = 0;
    int shown = 0;
};
