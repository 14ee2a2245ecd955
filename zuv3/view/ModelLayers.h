// The drawing of the whole model as layers, bottom first: the result
// diagrams of the output load case shown, the loads, springs, groups, names,
// dimension lines, walls, members with their section-check marks, nodes and
// the text labels. Each layer selects its pen, font and text colour of the
// document's settings (made once per pass by the draw context) and gives
// them back. The frame view draws its model with this on the screen, on
// paper and into copies.
#pragma once

class CComb;
class CZUV3Doc;
class DrawContext;

// The output load case whose results and load factors the drawing shows;
// null (and the view's index set to -1) when the index names none.
CComb* ValidateOutputLoad(DrawContext& ctx);
CComb* ValidateOutputLoad(CZUV3Doc& doc);
// The factor a load of the basic load case is drawn with: 1.0 without an
// output load case, else the case's summed factor; false when the case holds
// the load with no factor other than 0 (the load is not drawn).
bool GetLoadFactor(const CComb* comb, int loadCase, double& factor);
// Every layer of the model, then the labels.
void DrawModel(DrawContext& ctx);
// The text labels: each label waiting to be fitted is measured first.
void DrawLabels(DrawContext& ctx);
