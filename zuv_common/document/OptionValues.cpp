/*
 * Converts a document's page setup into the dialog's entry and back: margins between hundredths of
 * a millimetre and millimetres, option bits to checks through the program's form, and the
 * tiled-print list of codes to one flag per fixed diagram.
 */
#include "zuv_common/document/OptionValues.h"

namespace {

// The margins in hundredths of a millimetre in the order of the dialog's
// fields (top, left, right, bottom).
int32_t* PageMarginOf(CRect& r, int i)
{
    int32_t* fields[4] = {&r.top, &r.left, &r.right, &r.bottom};
    return fields[i];
}

} // namespace

PageSetupEntry PageSetupEntryOf(const PageSetupValues& values, const PageSetupForm& form)
{
    PageSetupEntry e;
    // A copy, since PageMarginOf needs a mutable rectangle; a margin of 1234 becomes 12.34 mm.
    CRect margin = values.margin;
    for (int i = 0; i < 4; ++i)
        e.margin[i] = *PageMarginOf(margin, i) / 100.0;
    for (int i = 0; i < 6; ++i)
        e.option[i] = (values.options & form.optionBits[i]) != 0 ? 1 : 0;
    e.displayedOnly = values.displayedOnly ? 1 : 0;
    e.across = values.division[0];
    e.down = values.division[1];
    for (int32_t code : values.items) {
        // With listEndsAtFree the first negative entry ends the list; otherwise a negative code
        // just matches no diagram.
        if (code < 0 && form.listEndsAtFree)
            break;
        for (int k = 0; k < 7; ++k)
            if (kPageDrawingCodes[k] == code)
                e.drawing[k] = 1;
    }
    return e;
}

PageSetupValues PageSetupValuesOf(const PageSetupEntry& entry, PageSetupValues values, const PageSetupForm& form)
{
    // Truncated toward zero: 12.345 mm is stored as 1234.
    for (int i = 0; i < 4; ++i)
        *PageMarginOf(values.margin, i) = static_cast<int32_t>(entry.margin[i] * 100);
    for (int i = 0; i < 6; ++i)
        values.options = entry.option[i] ? values.options | form.optionBits[i] : values.options & ~form.optionBits[i];
    values.displayedOnly = entry.displayedOnly ? TRUE : FALSE;
    values.division = {entry.across, entry.down};
    // Cleared first so that entries after the rebuilt list read as free; at most seven codes fill
    // the ten slots.
    values.items.fill(-1);
    size_t n = 0;
    for (int k = 0; k < 7; ++k)
        if (entry.drawing[k])
            values.items[n++] = kPageDrawingCodes[k];
    return values;
}
