// The shapes of member loads along their line that both programs draw on
// the screen and into DXF: the outline of a distributed load with the
// places of its value labels, and the schematic panels of a slab load.
// Positions are cm from node i along the line, Lt cm long.
#pragma once

// The outline of a distributed load along its line, Lt cm long: its corners
// (cm from node i, and the load there, 0 on the line itself) and its value
// labels (the value, at a corner or, for -1, at the middle of corners 1 and
// 2). False for a load of another type or with values of 0.
struct LineLoadOutline {
    int count = 0;
    double x[4] = {}, w[4] = {};
    int labelCount = 0;
    double labelValue[2] = {};
    int labelAt[2] = {};
};
// With oneLabelWhenEqual a partial load of equal intensities has one label
// at the middle.
bool GetLineLoadOutline(int type, const double* P, double Lt, LineLoadOutline& out, bool oneLabelWhenEqual = false);

// A slab load drawn schematically along its line, Lt cm long: P[1] + 1
// equal panels of p cm, each a trapezoid with 45-degree sides (when the
// load's P[0] is at most half a panel) or a triangle, of the height h: the
// smaller of the view's slab-load length and half a panel's drawn length,
// signed to the side the area load comes from (factor f). lineLength is the
// drawn length of the line and slabLoadLength the view's setting, both in
// the units of the drawing (device pixels or drawing units).
struct SlabLoadPanels {
    int panels = 0;
    double p = 0, h = 0;
    double ramp = 0; // h along the line, in cm
    bool trapezoid = false;
    // The corners of panel k: x cm from node i, raised by h or on the line;
    // returns their number.
    int Corners(int k, double x[4], bool raised[4]) const;
};
SlabLoadPanels GetSlabLoadPanels(const double* P, double Lt, double lineLength, double slabLoadLength, double f);
