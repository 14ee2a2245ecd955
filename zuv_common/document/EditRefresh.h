// What a change of the document brings up to date once it is done: the
// bits a committed edit, an undo or a redo collects, and that the document
// then does once each, in its own order (RefreshAfterCommit).
#pragma once

enum EditRefresh : unsigned {
    kRefreshNothing = 0,
    kRefreshExtents = 1u << 0,        // model extents and largest frame numbers
    kRefreshMemberGraph = 1u << 1,    // member-length graph and load paths
    kRefreshFrameCombo = 1u << 2,     // the frame combo box
    kRefreshOutputLoadTree = 1u << 3, // the output-load items of the tree
    kRefreshTreeItems = 1u << 4,      // the table items of the tree
    kRefreshGrids = 1u << 5,          // the grid views and the tree's table icons
    kRefreshAllViews = 1u << 6,       // every view updated
    kRefreshRedraw = 1u << 7,         // the graphic views redrawn
    // The open design-check window follows the model: its lists and records
    // built anew (a check group's record keeps the names, frames, faces,
    // splices and bracing points of its chain), then its panes and a
    // preview of them that runs show the sheets as a print made now. Every
    // change the sheets print that keeps the results asks for it.
    kRefreshDesignViews = 1u << 8,
    kRefreshCloseDesignWindow = 1u << 9,
    // Nodes moved to other storeys (their Z frame numbers changed): while
    // the results are kept, the output load cases' storey share factors
    // are computed again from them, as the stress calculation computes
    // them, and recorded in the edit's level.
    kRefreshStoreys = 1u << 10,
    // Records put into a table or taken out: the grid views and the tree's
    // table icons, which tell whether each table holds rows, unless every
    // view is updated anyway.
    kRefreshTableRows = 1u << 11,
};
