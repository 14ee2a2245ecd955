// Closed-form properties of the standard cross-sections: rectangle, solid
// circle, tube, box (sharp or rounded corners), H shape with root fillets and
// T shape. Lengths in any one unit (the callers use cm). The section records
// of both programs and the steel design checks compute from these, each
// adding the values of its own convention (shear areas, moduli).
#pragma once

#include "zuv_common/units/Units.h"

#include <initializer_list>

// H-shape root fillets of radius r: the area of four fillets per r² (4 - pi),
// of one (1 - pi/4) and of two; the distance of a fillet's centroid from the
// two faces it joins, per r ((10 - 3 pi) / (3 (4 - pi))); a fillet's second
// moment about its own centroid, per r⁴.
constexpr double kFilletArea4 = 0.85840734641021;
constexpr double kFilletArea1 = 0.2146018366025525;
constexpr double kFilletArea2 = 0.429203673205105;
constexpr double kFilletOffset = 0.22336793894575502;
constexpr double kFilletInertia = 0.0075451156415972664;

// Rounded box corners: the centroid offset of a quarter disc, per radius
// (1 - 4/(3 pi)), and the second moment of four quarter discs about their own
// centroids, per r⁴ (pi/4 - 16/(9 pi)).
constexpr double kQuarterDiscOffset = 0.575586818421612;
constexpr double kQuarterDiscInertia = 0.21951392129293013;

// Torsion constant of a solid rectangle of sides p1 and p2.
double RectangleTorsion(double p1, double p2);

// Torsion constant of a thin-walled closed box of depth H and width B, with
// walls tw (parallel to the depth) and tf.
double BoxTorsion(double H, double B, double tw, double tf);

// Torsion constant of an open section made of thin plates, each given as
// {length, thickness}: the sum of length * thickness³ / 3.
struct ThinPlate {
    double length;
    double thickness;
};
double OpenSectionTorsion(std::initializer_list<ThinPlate> plates);

// Area and second moments of a section symmetric about both axes: inertiaDepth
// about the axis at right angles to the depth, inertiaWidth about the other.
struct DoublySymmetricSection {
    double area = 0;
    double inertiaDepth = 0;
    double inertiaWidth = 0;
};

// Solid rectangle of depth D and width b.
DoublySymmetricSection RectangleSection(double D, double b);
// Solid circle of diameter D.
DoublySymmetricSection CircleSection(double D);
// Circular tube of outer diameter D and wall t.
DoublySymmetricSection TubeSection(double D, double t);
// Box of depth H, width B, walls tw (parallel to the depth) and tf, sharp
// corners.
DoublySymmetricSection SharpBoxSection(double H, double B, double tw, double tf);
// Box of one wall thickness t with outer corner radius r: straight strips
// between the corners and four quarter annuli of radii r and r - t; a
// radius below t leaves the inner corners sharp (the rounded outer outline
// less the inner rectangle).
DoublySymmetricSection RoundedBoxSection(double H, double B, double t, double r);
// Whether a box of depth H, width B, wall t (P4 = tf) and outer corner radius
// r > 0 can be computed, by the rule of the section records
// (CheckSectionDimensions): the walls fit (2t within H and B), the corners
// fit within the smaller side, and tf is not negative and fits within half
// the width (the flanges' shear area 2 tf (B - 2 tf)) and half the depth
// (the torsion constant).
bool RoundedBoxFits(double H, double B, double t, double tf, double r);

// H shape of depth H, flange width B, web tw, flanges tf and root fillets of
// radius r.
struct HShapeSection {
    double area = 0;
    double flangeArea = 0;    // both flanges, 2 B tf
    double webArea = 0;       // the clear web with the four fillets
    double inertiaStrong = 0; // about the axis parallel to the flanges
    double inertiaWeak = 0;   // about the web axis
    double torsion = 0;       // open thin-walled section: ((H - tf) tw³ + 2 B tf³) / 3
    // Lateral buckling: the compression flange with a sixth of the web. Its
    // second moment about the web axis counts one fillet, its area two.
    double flangeInertia = 0;
    double flangeZoneArea = 0;
};
HShapeSection ComputeHShapeSection(double H, double B, double tw, double tf, double r);

// T shape of depth H, stem tw and flange outstand bo (the flange is tw + bo
// wide and tf thick).
struct TShapeSection {
    double area = 0;
    double centroid = 0;      // distance of the centroid from the flange face
    double inertiaStrong = 0; // about the axis parallel to the flange
    double inertiaWeak = 0;   // about the stem axis
};
TShapeSection ComputeTShapeSection(double H, double tw, double bo, double tf);
