// The shape of a distributed member load along its line that both programs
// draw on the screen and into DXF: its outline with the places of its value
// labels. Positions are cm from node i along the line, Lt cm long.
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
