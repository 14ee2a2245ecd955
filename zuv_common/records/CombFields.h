// What both programs' output load cases share: the stored fields (a name, ten
// pairs of basic load number and factor, the report options and the
// per-storey factors), their file layout, the factor queries and the grid
// cells. A pair whose factor is 0 is empty.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/records/SharedStringIds.h"
#include "zuv_common/text/CellText.h"

#include <climits>
#include <cstdint>
#include <functional>

// A storey's shear split between the frame and the walls and braces: the
// total, the frame's signed part, beta (the walls' and braces' part in
// magnitude) and the stress factor 1 + 0.7 beta, capped at 1.5 from beta
// 5/7 on. A total below 1.0 in magnitude gives 0 parts and factor 1.0.
struct StoryShare {
    double total = 0, frame = 0, beta = 0, factor = 1.0;
    static StoryShare Of(double frameShear, double wallShear);
};

struct CombFields {
    static constexpr int kNameLength = 10;
    static constexpr int kPairCount = 10;
    static constexpr int kStoryCount = 256;
    static constexpr int16_t kUnitStoryFactor = 10000; // 1.0
    static constexpr int kColumnCount = 24;
    static constexpr unsigned kLoadCaseNameId = strid::kDefaultLoadCaseName;
    static constexpr unsigned kNoYesChoicesId = strid::kNoYesChoices;
    // The columns of the output-load table (0 is the row number): the name,
    // the load and factor of each pair in turn, then the three options.
    enum Column : int {
        kColName = 1, kColLoad1, kColLastFactor = kColLoad1 + 2 * kPairCount - 1,
        kColDataOutput, kColShareRatio, kColDrift
    };
    // The bits of the stored options word.
    enum OptionBit : int32_t { kDataOutputBit = 1, kShareRatioBit = 2, kDriftBit = 4, kIncrementalBit = 8 };

    // Named "LoadCase", pair 1 (load 0, factor 1.0), data output on, storey
    // factors 1.0.
    CombFields();
    void SetName(const CString& name) { m_strName = name.Left(kNameLength); }
    // Copies the name, the pairs and the three options; not the storey
    // factors.
    void CopyFields(const CombFields& other);

    // Name, ten pairs, 256 storey factors, the options word (the three
    // options and the extra bits). Schemas 2 and 3 carry ten pairs, others
    // four; schemas below 3 carry no storey factors. Reading returns the
    // options word.
    void WriteFields(CArchive& ar, int32_t extraBits) const;
    int32_t ReadFields(CArchive& ar, unsigned schema);

    // The sum of the factors of the pairs with that load number.
    double GetFactor(int load) const;
    // True when a pair has that load number and a factor other than 0.
    bool FindLoad(int load) const;
    // True when every load number is below count: of all ten pairs, or of
    // the pairs whose factor is not 0 only.
    bool AllLoadsBelow(int count, bool usedPairsOnly) const;

    // Resets every storey factor to 1.0, then, from the top storey
    // (floors - 1) down to 1, stores factorOf(storey) x 10000 (truncated);
    // the top floor takes the factor of the storey below it.
    void StoreStoryFactors(int floors, const std::function<double(int storey)>& factorOf);

    // The definition rows of the reports: the name and the used pairs, the
    // text in two lines of five pairs, the HTML in one row or, when a pair
    // 6..10 is used, two (rows receives the count).
    CString GetDefinitionText() const;
    CString GetDefinitionHtml(int* rows = nullptr) const;

    static int GetColumnChoiceCount(int column);
    // "0:しない" and "1:する" for the option columns.
    static void GetColumnChoices(int column, ChoiceList& choices);
    // Columns 1..24: name; load and factor of pairs 1..10 ("%.4f ", empty
    // for a factor of 0); the three options. Any other column is empty.
    // Returns the length written.
    int GetCellText(int column, CString& text) const;
    // The grid column of the first real value that is not finite (with the
    // value), 0 when every value is finite.
    int NonFiniteColumn(double& value) const;
    // A load number is taken as its absolute value and refused from
    // loadLimit on. Unchanged (also for a refused text) or changed with the
    // results kept.
    CellChange SetCellText(int column, const CString& text, int loadLimit = INT_MAX);

    CString m_strName;
    int32_t m_nLoad[kPairCount] = {};
    double m_dFactor[kPairCount] = {1.0};
    bool m_bDataOutput = true;
    bool m_bShareRatio = false;
    bool m_bDrift = false;
    // Per-storey stress factor x 10000, by storey number.
    int16_t m_nStoryFactor[kStoryCount];
};

// The factor a drawing shows a load of the number with: 1 when no case is
// shown (null), else the case's factor of the number when the case holds it
// with a factor other than 0; false when the case does not hold it.
bool ShownLoadFactor(const CombFields* comb, int load, double& factor);
