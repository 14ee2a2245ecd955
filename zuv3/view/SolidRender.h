// The render display of the graphic view: the model as lit solids drawn by
// COpenGL. One frame sets up the camera from the current display (the same
// origin, scale and angles as the layered drawing, so a point lies where the
// projection puts it), clears to white and draws the members as extruded
// sections, the structural walls, and with the load display of an output
// load case the floor loads, floor framings with their secondary beams and
// the walls that only carry self weight.
#pragma once

#include "framework/base/Geometry.h"

class COpenGL;
class CZUV3Doc;

// One frame into the renderer's GL on a drawing area of client size (device
// pixels) at the resolution dpiX, dpiY. Prepares the document for the pass
// as every drawing pass does (resolution, visible rectangle, node screen
// points) and leaves depth test, blending and lighting off. The host shows
// the frame (swaps the buffers) afterwards.
void RenderSolid(COpenGL& renderer, CZUV3Doc& doc, const CRect& client, int dpiX, int dpiY);
