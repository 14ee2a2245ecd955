// The storey share factors of the output load cases, computed from the
// stored results: by the stress calculation once its results are stored,
// and again when an edit that keeps the results moves nodes to other
// storeys (their Z frame numbers), so that the design checks and the
// reports read the factors of the storeys as they now are, as a new
// calculation would give them. The analysis does not read frame numbers,
// so the stored results are those a new calculation would store.
//
// Doc offers GetStoredLoadCount and ForEachRecord<Comb> (and, to record,
// what undo::AppendValue needs); Comb offers m_bShareRatio, AllLoadsBelow,
// CalcShareFactors(doc) and m_nStoryFactor.
#pragma once

#include "zuv_common/document/SharedUndoSteps.h"
#include "zuv_common/document/Undo.h"
#include "zuv_common/document/UndoSteps.h"

// The output load cases with the storey-share option whose ten load numbers
// all have results recompute their share factors; the others keep theirs.
// With recordUndo, the factors of each case that change are recorded
// before into the current undo level, so that undo and redo of the edit
// that moved the storeys take them along.
template <class Comb, class Doc>
void RecomputeShareFactors(Doc& doc, bool recordUndo = false)
{
    const int stored = doc.GetStoredLoadCount();
    doc.template ForEachRecord<Comb>([&](Comb& comb, int index) {
        if (!comb.m_bShareRatio || !comb.AllLoadsBelow(stored, false))
            return;
        const auto before = FieldValueOf<&Comb::m_nStoryFactor>(comb);
        comb.CalcShareFactors(doc);
        if (recordUndo && FieldValueOf<&Comb::m_nStoryFactor>(comb) != before)
            undo::AppendValue(doc, kUndoCombStoryFactors, before, index);
    });
}
