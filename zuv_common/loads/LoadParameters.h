// The parameters P1..P6 of a member load as both programs show, type and
// mirror them: the unit quantity of each parameter by load type, the display
// values, the defaults of a type, the grid cells of the parameters, the
// mirroring over the span when the load's ends are exchanged and the
// parameter part of the report rows.
#pragma once

#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/loads/MemberLoadTypes.h"

namespace memberload {

// The quantity of a parameter: a unit factor of UnitSystem it is shown with,
// a length (stored as its absolute value), the slab-load beam count, or a
// parameter the type does not use.
enum ParamKind : int { kUnused = -2, kCount = -1, kLength = 0, kForce, kMomentValue, kPerLength, kPerArea };

ParamKind ParameterKind(int type, int k);
// The unit factor of a kind (1 for lengths and counts).
double KindFactor(ParamKind kind);

// The display values of the parameters the type uses; the others are left
// as given.
void GetDisplayParameters(int type, const double P[6], double display[6]);
// Stores display values as P1..P6 by the type (nothing for type 0 and
// above 9); lengths as absolute values, the beam count at most 15.
void SetDisplayParameters(int type, double P[6], const double display[6]);
// Zeroes P1..P6 and sets the defaults of the type in the current units.
void SetDefaultParameters(int type, double P[6]);

// The grid text of parameter k (0..5): "-" where the type does not use it.
CString GetParameterCellText(int type, const double P[6], int k);
// Stores the typed text as parameter k: false when the type does not use it
// (nothing changed).
bool SetParameterCell(int type, double P[6], int k, const CString& text);

// Mirrors the parameters over a span of length L when node i and node j are
// exchanged (the direct-input values are the caller's); flip negates the
// values of a direction in member axes.
void ReverseParameters(int type, double P[6], double L, bool flip);

// The parameter part of a report row of a load that is not of type 0, with
// the display values d: text and HTML cells.
CString FormatParameterReportText(int type, const double d[6]);
CString FormatParameterReportHtml(int type, const double d[6]);

// The type's item of the type list ("??" outside 0..9); the direction's
// item of the program's direction list ("   -   " for type 0, "??" outside
// 0..count - 1).
CString GetTypeName(int type);
CString GetDirectionName(int type, int direction, unsigned directionsId, int count);
// The first count items of a choice list (each cut to a cell); their number.
int GetChoiceItems(unsigned id, int count, ChoiceList& choices);
// The head of a report row: the member's node numbers (from 1), the load
// number, the type and direction names (text: padded to 13 and 7 bytes).
CString FormatReportHeadText(int nodeI, int nodeJ, int loadNo, const CString& type, const CString& direction);
CString FormatReportHeadHtml(int nodeI, int nodeJ, int loadNo, const CString& type, const CString& direction);

} // namespace memberload
