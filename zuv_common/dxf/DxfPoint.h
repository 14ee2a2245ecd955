// A point of the DXF drawing plane, in drawing units: what the writer takes
// and what the records' drawing points are.
#pragma once

struct DxfPoint {
    double x = 0;
    double y = 0;
    double z = 0;
};
