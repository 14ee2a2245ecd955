// The result part of both programs' reports, one walk for both formats:
// node displacements, the member forces (at focus points or at the ends,
// either may be cancelled), wall forces, reactions, storey shears and drift.
// The program gives its output load cases, whose result writers have the
// same names in both programs, and the lines of each block in its template.
#pragma once

#include "framework/base/File.h"
#include "zuv_common/report/ReportOutput.h"
#include "zuv_common/report/ReportWalker.h"

#include <functional>
#include <type_traits>

// The lines of the input part in one template: the title and counts, the
// blocks of the model's records, the definitions of the output load cases
// and the heading of the results.
struct InputPartLines {
    ReportLines title;
    ReportBlockLines combs;
    // The user may stop between the input and the results.
    bool cancelBeforeResults = false;
    ReportLine resultsHeading;
};

// Writes the input part: the title, every block b of count whose
// isWritten(b) holds (its lines around rows(b)), the output load cases'
// block around combRows(), then the results heading. False when the user
// stopped before the results.
bool WriteInputPart(CReportWalker& walker, const InputPartLines& lines, const ReportBlockLines* blocks, int count,
                    const std::function<bool(int)>& isWritten, const std::function<void(int)>& rows,
                    const std::function<void()>& combRows);

// The lines of the result blocks in one template.
struct ResultBlockLines {
    ReportBlockLines nodeDisp;
    ReportLines stressHeading; // before either member force block
    ReportBlockLines detailStrs, membStrs, wallStrs, reactions, share, drift;
    // The share and drift blocks open only for the cases of the reactions
    // block that have the option, not for any case.
    bool shareFromReactions = false;
};

// What the walk needs of the document besides its cases.
struct ResultOptions {
    bool html = false;
    bool focusStress = false;   // forces at focus points instead of the ends
    bool effectiveWall = false; // a wall takes part in the analysis
};

// Writes the result blocks. getComb(i) gives output load case i (null for
// none) of count; a case takes part when its data output is on and all its
// loads have results. afterNodeDisp(takes) writes what the program has
// between the displacements and the member forces. False when the user
// cancelled in the member forces.
template <class Doc, class GetComb, class AfterNodeDisp>
bool WriteResultBlocks(Doc& doc, CReportWalker& walker, const ResultBlockLines& layout, const ResultOptions& options,
                       int count, GetComb&& getComb, AfterNodeDisp&& afterNodeDisp)
{
    using Comb = std::remove_pointer_t<decltype(getComb(0))>;
    CStdioFile& file = walker.File();
    const bool html = options.html;
    auto basic = [&doc](const Comb* c) { return c && c->IsBasicOnly(doc); };
    const std::function<bool(int)> selected = [&](int i) {
        const Comb* c = getComb(i);
        return c && c->m_bDataOutput && basic(c);
    };
    // The rows of a case by one of its writers of each format.
    auto rows = [&](auto text, auto htmlRows) {
        return [&, text, htmlRows](int i) {
            Comb& c = *getComb(i);
            if (html)
                (c.*htmlRows)(doc, file);
            else
                (c.*text)(doc, file);
            return true;
        };
    };

    ShowReportSection(1, 20);
    walker.CaseBlock(layout.nodeDisp, count, selected, rows(&Comb::WriteNodeDispText, &Comb::WriteNodeDispHtml));
    afterNodeDisp(selected);

    ShowReportSection(2, 40);
    walker.Write(layout.stressHeading);
    // The member writers may be cancelled; the report then ends.
    const bool complete =
        options.focusStress
            ? walker.CaseBlock(layout.detailStrs, count, selected,
                               [&](int i) {
                                   Comb& c = *getComb(i);
                                   return html ? c.WriteMembDetailStrsHtml(doc, file) != Comb::kReportCancelled
                                               : c.WriteMembDetailStrsText(doc, file) != 0;
                               })
            : walker.CaseBlock(layout.membStrs, count, selected, [&](int i) {
                  Comb& c = *getComb(i);
                  return html ? c.WriteMembStrsHtml(doc, file) != Comb::kReportCancelled
                              : c.WriteMembStrsText(doc, file) != 0;
              });
    if (!complete)
        return false;
    if (options.effectiveWall)
        walker.CaseBlock(layout.wallStrs, count, selected, rows(&Comb::WriteWallStrsText, &Comb::WriteWallStrsHtml));

    ShowReportSection(3, 60);
    bool share = false, drift = false;
    auto reactions = rows(&Comb::WriteReactionsText, &Comb::WriteReactionsHtml);
    walker.CaseBlock(layout.reactions, count, selected, [&](int i) {
        const Comb& c = *getComb(i);
        share = share || c.m_bShareRatio;
        drift = drift || c.m_bDrift;
        return reactions(i);
    });
    if (!layout.shareFromReactions) {
        share = drift = false;
        for (int i = 0; i < count; ++i) {
            if (const Comb* c = getComb(i)) {
                share = share || c->m_bShareRatio;
                drift = drift || c->m_bDrift;
            }
        }
    }

    ShowReportSection(4, 80);
    if (share)
        walker.CaseBlock(
            layout.share, count, [&](int i) { return basic(getComb(i)) && getComb(i)->m_bShareRatio; },
            rows(&Comb::WriteStoryShearText, &Comb::WriteStoryShearHtml));
    ShowReportSection(5, 100);
    if (drift)
        walker.CaseBlock(
            layout.drift, count, [&](int i) { return basic(getComb(i)) && getComb(i)->m_bDrift; },
            rows(&Comb::WriteStoryDriftText, &Comb::WriteStoryDriftHtml));
    return true;
}
