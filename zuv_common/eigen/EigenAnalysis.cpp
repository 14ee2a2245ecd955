#include "zuv_common/eigen/EigenAnalysis.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/solver/BandEigenSolver.h"
#include "zuv_common/solver/BandMatrix.h"
#include "zuv_common/solver/BandSolver.h"
#include "zuv_common/solver/EigenSolver.h"

#include <algorithm>
#include <climits>
#include <new>
#include <unistd.h>

namespace {

constexpr double kTolerance = 1e-14;
// The relative residual at which a Lanczos pair counts as converged.
constexpr double kLanczosTolerance = 1e-13;

// The eigen data file of one analysis, removed on every way out.
class EigenDataFile {
public:
    explicit EigenDataFile(const wchar_t* prefix) : m_path(CreateTempFile(prefix)) {}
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
bool AskModeCount(const ValueQuestion& ask, const EigenTexts& texts, int masses, int proposed, int& count)
{
    ChoiceList items;
    LoadResStringList(texts.modeCountTexts, items);
    ValueRequest request;
    request.unit = items.GetCount() > 0 ? items[0] : CString();
    request.prompt = CString::Formatted(items.GetCount() > 1 ? items[1].GetString() : L"%i", masses);
    request.value = CString::Formatted(L"%i", proposed);
    request.helpContext = texts.helpContext;
    for (;;) {
        CString typed;
        if (!ask || !ask(request, typed))
            return false;
        count = LeadingInteger(typed);
        if (count >= 1)
            return true;
        AfxMessageBox(texts.modeCountBelowOne, MB_OK | MB_ICONEXCLAMATION);
        request.value = typed;
    }
}

// Empties the modes, keeping the layout of the engine's unknowns.
void Clear(EigenModes& modes)
{
    const int dofsPerNode = modes.dofsPerNode;
    modes = EigenModes();
    modes.dofsPerNode = dofsPerNode;
}

// Exhausted memory ends the run with its message and no modes.
int OutOfMemory(EigenEngine& engine, const EigenTexts& texts, EigenModes& modes)
{
    engine.ReleaseWork();
    Clear(modes);
    AfxMessageBox(texts.outOfMemory, MB_ICONEXCLAMATION);
    return 0;
}

// The dense solution through the work file; the engine's work is released
// once the problem is in the file. False after the message of a file
// failure (failed set) or when the solver refuses the stiffness.
bool SolveDense(EigenEngine& engine, const EigenTexts& texts, int n, int m, EigenModes& modes, bool& failed)
{
    failed = true;
    EigenDataFile data(texts.workFilePrefix);
    if (data.Path().IsEmpty()) {
        engine.ReleaseWork();
        AfxMessageBox(Message::Of(texts.workFileFailed, GetPrivateTempFolder()).Format(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const StepStatus status = engine.WriteDenseProblem(data.Path());
    // The band is no longer needed: the problem is in the file.
    engine.ReleaseWork();
    if (!status.Show().ok())
        return false;
    const size_t order = static_cast<size_t>(n);
    std::vector<double> K, diagonal;
    if (!engine.ReadDenseProblem(data.Path(), n, K, diagonal).Show().ok())
        return false;
    std::vector<double> M(order * order, 0.0);
    for (size_t i = 0; i < order; ++i)
        M[i * order + i] = diagonal[i];
    failed = false;
    CurrentProgress().SetPos(20);
    return SolveGeneralEigen(M.data(), K.data(), n, m, modes.values.data(), modes.shapes.data(), kTolerance);
}

} // namespace

int ComputeEigenModes(EigenEngine& engine, const EigenTexts& texts, const ValueQuestion& ask, int32_t& modeCount,
                      const std::function<void()>& markModified, EigenModes& modes)
{
    ProgressSink& progress = CurrentProgress();
    Clear(modes);
    int n = 0, masses = 0;
    std::vector<double> massOf;
    try {
        // The stiffness of the degrees of freedom that can move: no
        // supports, no loads.
        if (!engine.BuildStiffness().Show().ok()) {
            engine.ReleaseWork();
            return 0;
        }
        // Degrees of freedom and their masses; none with a mass, no modes.
        progress.SetPos(10);
        n = engine.DegreesOfFreedom(modes, massOf, masses);
        if (n == 0 || masses == 0) {
            engine.ReleaseWork();
            AfxMessageBox(texts.noMass, MB_OK | MB_ICONEXCLAMATION);
            return 0;
        }
    } catch (const std::bad_alloc&) {
        return OutOfMemory(engine, texts, modes);
    }
    modes.dofCount = n;
    modes.massCount = masses;

    // The number of modes asked, at most the number of masses.
    int typed = 0;
    if (!AskModeCount(ask, texts, masses, std::max<int>(modeCount, 1), typed)) {
        engine.ReleaseWork();
        return 0;
    }
    if (markModified)
        markModified();
    const int m = std::min(typed, masses);
    modeCount = m;

    try {
        progress.SetPos(5);
        modes.values.assign(size_t(m), 0.0);
        modes.shapes.assign(size_t(m) * size_t(n), 0.0);
        bool solved = false;
        if (n <= kDenseEigenLimit || m + 1 >= n) {
            bool failed = false;
            solved = SolveDense(engine, texts, n, m, modes, failed);
            if (failed) {
                Clear(modes);
                return 0;
            }
        } else {
            progress.SetPos(20);
            solved = engine.SolveOnBand(m, modes, massOf, modes.values, modes.shapes);
            engine.ReleaseWork();
        }
        if (!solved) {
            Clear(modes);
            AfxMessageBox(texts.unstable, MB_OK | MB_ICONEXCLAMATION);
            return 0;
        }
    } catch (const std::bad_alloc&) {
        return OutOfMemory(engine, texts, modes);
    }
    progress.SetPos(60);
    return 1;
}

bool SolveBandEigenModes(BandMatrix& band, int threads, const std::vector<int>& dofOfEquation,
                         const std::vector<double>& masses, int dofCount, int m, std::vector<double>& values,
                         std::vector<double>& shapes)
{
    const int n = band.Size();
    if (m < 1 || m >= n || int(dofOfEquation.size()) != n || int(masses.size()) != dofCount)
        return false;
    std::vector<double> mass(static_cast<size_t>(n), 0.0);
    for (int e = 0; e < n; ++e) {
        const int d = dofOfEquation[size_t(e)];
        if (d >= dofCount)
            return false;
        if (d >= 0)
            mass[size_t(e)] = masses[size_t(d)];
    }
    FactorOptions options;
    options.threads = threads;
    if (!FactorBand(band, {}, options).ok())
        return false;
    // The dense solver's Cholesky factor needs every pivot positive.
    for (int e = 0; e < n; ++e)
        if (!(band.Row(e)[0] > 0))
            return false;
    std::vector<double> X(size_t(m) * size_t(n));
    values.assign(size_t(m), 0.0);
    if (!SolveBandEigen(band, mass.data(), m, values.data(), X.data(), kLanczosTolerance))
        return false;
    shapes.assign(size_t(m) * size_t(dofCount), 0.0);
    for (int k = 0; k < m; ++k)
        for (int e = 0; e < n; ++e)
            if (const int d = dofOfEquation[size_t(e)]; d >= 0)
                shapes[size_t(k) * size_t(dofCount) + size_t(d)] = X[size_t(k) * size_t(n) + size_t(e)];
    return true;
}

CString NaturalPeriodListText(const EigenModes& modes, const std::vector<double>& nodeWeights,
                              const std::vector<PeriodListGroup>& groups, bool groupWeights,
                              const PeriodListLayout& layout)
{
    const CString blanks(L' ', 28);
    const CString order = LoadResItem(layout.modeCountTexts, 0);
    const int D = modes.dofsPerNode;
    const int listed = std::min(modes.nodeCount, int(nodeWeights.size()));
    CString text = LoadResString(layout.heading);
    // Periods and mode shapes, each mode scaled to a largest component of 1.
    for (int k = 0; k < modes.ModeCount(); ++k) {
        text.AppendFormat(L"%3i%s : T = %10.7f[sec] ", k + 1, order, modes.Period(k));
        const double s = modes.LargestComponent(k);
        auto scaled = [s](double v) { return s > 0 ? v / s : 0.0; };
        for (int i = 0; i < listed; ++i) {
            text.AppendFormat(L"%10i: ", i + 1);
            for (int d = 0; d < D; ++d)
                text.AppendFormat(L"%13.10f ", scaled(modes.AtNode(k, i, d)));
            text += L"\r\n" + blanks;
        }
        int b = 0;
        for (const PeriodListGroup& g : groups) {
            text += CenterToWidth(g.name, 11) + L": ";
            for (int d = 0; d < D; ++d) {
                double v = 0;
                if (g.tied & (1u << d))
                    v = scaled(modes.AtBorder(k, b++));
                text.AppendFormat(L"%13.10f ", v);
            }
            text += L"\r\n" + blanks;
        }
        text += L"\r\n";
    }
    // Node weights.
    text += LoadResString(layout.nodeWeightHeading);
    double sum = 0;
    for (size_t i = 0; i < nodeWeights.size(); ++i) {
        sum += nodeWeights[i];
        text.AppendFormat(L"%5i:%7.1f,", int(i) + 1, nodeWeights[i]);
        if ((i + 1) % size_t(layout.nodesPerLine) == 0)
            text += L"\r\n";
    }
    CurrentProgress().SetPos(80);
    text.AppendFormat(L"\r\n SUM : %10.1f\r\n\r\n", sum);
    // Group weights.
    if (groupWeights) {
        text += L"\r\n" + LoadResString(layout.groupWeightHeading);
        double total = 0;
        int count = 0;
        for (const PeriodListGroup& g : groups) {
            total += g.weight;
            // The name right-aligned in 10 ANSI bytes.
            text.AppendFormat(L"%5i %s%s:%7.1f,", g.number, CString(L' ', std::max(0, 10 - g.name.Cp932Length())),
                              g.name, g.weight);
            if (++count % layout.groupsPerLine == 0)
                text += L"\r\n";
        }
        text.AppendFormat(L"\r\n SUM : %10.1f\r\n\r\n", total);
    }
    return text;
}
