// The eigenvalue analysis of the frame and its list: natural periods, mode
// shapes per node and group, and the weights that entered as masses.
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/analysis/StressCalcRun.h"
#include "zuv3/analysis/ZUVEngineSupport.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/EigenModes.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Node.h"
#include "zuv_common/solver/EigenSolver.h"
#include "zuv3/resources/strings/EngineIds.h"
#include "zuv3/resources/strings/SeismicIds.h"

#include <algorithm>
#include <climits>
#include <new>
#include <unistd.h>

namespace {

constexpr unsigned kHelpContext = 0x1801B;
constexpr double kTolerance = 1e-14;
// Degrees of freedom up to which the dense solver serves.
constexpr int kDenseEigenLimit = 300;

// The eigen data file of one analysis, removed on every way out.
class EigenDataFile {
public:
    EigenDataFile() : m_path(CreateTempFile(L"~Z3")) {}
    ~EigenDataFile()
    {
        if (!m_path.IsEmpty())
            ::unlink(m_path.ToUtf8().c_str());
    }
    EigenDataFile(const EigenDataFile&) = delete;
    EigenDataFile& operator=(const EigenDataFile&) = delete;
    const CString& Path() const { return m_path; }

private:
    CString m_path;
};

// The integer of the typed text's leading digits (after blanks and a sign),
// 0 when there are none.
int LeadingInteger(const CString& text)
{
    const long long v = ToInt64(text);
    return int(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// Asks the number of modes until it is at least 1; false on Cancel.
bool AskModeCount(const ValueQuestion& ask, int masses, int proposed, int& count)
{
    ChoiceList texts;
    LoadResStringList(strid::kModeCountTexts, texts);
    ValueRequest request;
    request.unit = texts.GetCount() > 0 ? texts[0] : CString();
    request.prompt = CString::Formatted(texts.GetCount() > 1 ? texts[1].GetString() : L"%i", masses);
    request.value = CString::Formatted(L"%i", proposed);
    request.helpContext = kHelpContext;
    for (;;) {
        CString typed;
        if (!ask || !ask(request, typed))
            return false;
        count = LeadingInteger(typed);
        if (count >= 1)
            return true;
        AfxMessageBox(strid::kMsgModeCountBelowOne, MB_OK | MB_ICONEXCLAMATION);
        request.value = typed;
    }
}

} // namespace

int CZUV3Doc::ComputeEigenModes(const ValueQuestion& askModeCount, EigenModes& modes)
{
    ProgressSink& progress = CurrentProgress();
    modes = EigenModes();
    // Data check.
    StressCalcRun run(*this);
    if (!run.CheckData().Show().ok())
        return 0;
    RefreshGrids(0);
    progress.SetPos(3);

    int n = 0, masses = 0;
    std::vector<double> massOf;
    try {
        // The stiffness of the degrees of freedom that can move: springs,
        // skewed supports and groups; no supports, no loads.
        if (!run.BuildEigenStiffness().Show().ok()) {
            run.ReleaseWork();
            return 0;
        }
        // Degrees of freedom and their masses; none with a mass, no modes.
        progress.SetPos(10);
        n = run.EigenDegreesOfFreedom(modes.map, massOf, masses);
        modes.nodeMap = run.GetNodeMap();
        modes.nodeCount = run.Work().nodeCount;
        if (n == 0 || masses == 0) {
            run.ReleaseWork();
            AfxMessageBox(strid::kMsgNoMass, MB_OK | MB_ICONEXCLAMATION);
            return 0;
        }
    } catch (const std::bad_alloc&) {
        run.ReleaseWork();
        AfxMessageBox(strid::kMsgOutOfMemory, MB_ICONEXCLAMATION);
        return 0;
    }
    modes.dofCount = n;
    modes.massCount = masses;

    // The number of modes asked, at most the number of masses.
    int typed = 0;
    if (!AskModeCount(askModeCount, masses, std::max(ModeCountSetting(), 1), typed)) {
        run.ReleaseWork();
        return 0;
    }
    SetModifiedFlag(TRUE);
    const int m = std::min(typed, masses);
    ModeCountSetting() = m;

    // Small problems (and requests for nearly every mode) go to the
    // dense solver; the others to Lanczos on the band.
    try {
        progress.SetPos(5);
        modes.values.assign(size_t(m), 0.0);
        modes.shapes.assign(size_t(m) * size_t(n), 0.0);
        bool solved = false;
        if (n <= kDenseEigenLimit || m + 1 >= n) {
            EigenDataFile data;
            if (data.Path().IsEmpty()) {
                run.ReleaseWork();
                modes = EigenModes();
                return 0;
            }
            int written = 0, nonzero = 0;
            std::vector<int> map;
            const StepStatus status = run.WriteEigenData(data.Path(), written, nonzero, map);
            // The band is no longer needed: the problem is in the file.
            run.ReleaseWork();
            if (!status.Show().ok()) {
                modes = EigenModes();
                return 0;
            }
            const size_t order = static_cast<size_t>(n);
            std::vector<double> K(order * order), M(order * order, 0.0), diagonal(order);
            try {
                engine::ReadDoubles(data.Path(), K.data(), K.size());
                engine::ReadDoubles(data.Path(), diagonal.data(), diagonal.size(), K.size());
            } catch (const engine::WorkFileFailure& failure) {
                StepStatus::Failed(failure.message).Show();
                modes = EigenModes();
                return 0;
            }
            for (int i = 0; i < n; ++i)
                M[size_t(i) * size_t(n) + size_t(i)] = diagonal[size_t(i)];
            progress.SetPos(20);
            solved = SolveGeneralEigen(M.data(), K.data(), n, m, modes.values.data(), modes.shapes.data(), kTolerance);
        } else {
            progress.SetPos(20);
            solved = run.SolveEigenModes(m, modes.map, massOf, modes.values, modes.shapes);
            run.ReleaseWork();
        }
        if (!solved) {
            modes = EigenModes();
            AfxMessageBox(strid::kMsgUnstable, MB_OK | MB_ICONEXCLAMATION);
            return 0;
        }
    } catch (const std::bad_alloc&) {
        run.ReleaseWork();
        modes = EigenModes();
        AfxMessageBox(strid::kMsgOutOfMemory, MB_ICONEXCLAMATION);
        return 0;
    }
    progress.SetPos(60);
    return 1;
}

CString CZUV3Doc::GetNaturalPeriodListText(const EigenModes& modes)
{
    const CString blanks(L' ', 28);
    const CString order = LoadResItem(strid::kModeCountTexts, 0);
    CString text = LoadResString(strid::kPeriodListHeading);
    // Periods and mode shapes, each mode scaled to a largest component of 1.
    for (int k = 0; k < modes.ModeCount(); ++k) {
        text.AppendFormat(L"%3i%s : T = %10.7f[sec] ", k + 1, order, modes.Period(k));
        const double s = modes.LargestComponent(k);
        auto scaled = [s](double v) { return s > 0 ? v / s : 0.0; };
        for (int i = 0; i < modes.nodeCount && i < m_ZUV.m_nNode; ++i) {
            text.AppendFormat(L"%10i: ", i + 1);
            for (int d = 0; d < 6; ++d)
                text.AppendFormat(L"%13.10f ", scaled(modes.AtNode(k, i, d)));
            text += L"\r\n" + blanks;
        }
        int b = 0;
        ForEachRecord<CGroup>([&](CGroup& g, int) {
            if (g.IsInvalid())
                return;
            text += CenterToWidth(g.GetName(), 11) + L": ";
            for (int d = 0; d < 6; ++d) {
                double v = 0;
                if (g.m_nFlags & (1u << d))
                    v = scaled(modes.AtBorder(k, b++));
                text.AppendFormat(L"%13.10f ", v);
            }
            text += L"\r\n" + blanks;
        });
        text += L"\r\n";
    }
    // Node weights, nine to a line.
    text += LoadResString(strid::kNodeWeightHeading);
    double sum = 0;
    ForEachRecord<CNode>([&](CNode& node, int i) {
        const double w = node.m_dWeight + node.m_dCalcWeight;
        sum += w;
        text.AppendFormat(L"%5i:%7.1f,", i + 1, w);
        if ((i + 1) % 9 == 0)
            text += L"\r\n";
    });
    CurrentProgress().SetPos(80);
    text.AppendFormat(L"\r\n SUM : %10.1f\r\n\r\n", sum);
    // Group weights, five to a line.
    if (m_ZUV.m_nGroup > 0) {
        text += L"\r\n" + LoadResString(strid::kGroupWeightHeading);
        double total = 0;
        int listed = 0;
        ForEachRecord<CGroup>([&](CGroup& g, int index) {
            if (g.IsInvalid())
                return;
            const double w = g.m_dWeight + g.m_dAddedWeight;
            total += w;
            // The name right-aligned in 10 ANSI bytes.
            const CString name = g.GetName();
            text.AppendFormat(L"%5i %s%s:%7.1f,", index + 1, CString(L' ', std::max(0, 10 - name.Cp932Length())), name,
                              w);
            if (++listed % 5 == 0)
                text += L"\r\n";
        });
        text.AppendFormat(L"\r\n SUM : %10.1f\r\n\r\n", total);
    }
    return text;
}
