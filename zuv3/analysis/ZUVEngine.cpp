// The engine's services shared by all steps: the run and its work memory,
// the cancel test, the work files and the helpers of ZUVEngineSupport.h.
#include "zuv3/analysis/StressCalcRun.h"
#include "zuv3/analysis/ZUVEngineSupport.h"
#include "zuv3/analysis/ZUVWork.h"

#include "framework/base/Exception.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Wall.h"
#include "zuv3/model/ZUV.h"
#include "framework/base/Profile.h"
#include "zuv_common/geometry/GeometryHelpers.h"
#include "zuv_common/solver/WorkerTeam.h"
#include "zuv3/resources/strings/EngineIds.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

// ---- the run ----

StressCalcRun::StressCalcRun(CZUV3Doc& doc, EngineQuestions questions)
    : m_doc(doc), m_zuv(doc.m_ZUV), m_questions(std::move(questions))
{
}

// Releasing the work here also unlinks any work files, so a run that is destroyed in the middle of
// a step leaves none behind.
StressCalcRun::~StressCalcRun()
{
    ReleaseWork();
}

int StressCalcRun::GetEquationCount() const
{
    return m_work.band.Size();
}

int StressCalcRun::GetHalfBand() const
{
    // The half band is only read once the band is allocated, so this reports 0 before allocation
    // or after ReleaseWork.
    return m_work.band.IsAllocated() ? m_work.band.HalfBand() : 0;
}

int StressCalcRun::GetTallColumnCount() const
{
    return m_work.band.TallCount();
}

int StressCalcRun::GetGroupUnknownCount() const
{
    // The count is one per entry of w.groups, since each entry is a single unknown.
    return int(m_work.groups.size());
}

int StressCalcRun::GetThreadCount() const
{
    // This delegates to EngineThreads, so the reported count matches the one the solver uses,
    // clamped to 1 to 256.
    return engine::EngineThreads(m_options);
}

const std::vector<int>& StressCalcRun::GetNodeMap() const
{
    return m_work.nodeMap;
}

// ---- cancel, work files, release ----

bool StressCalcRun::CancelConfirmed()
{
    // A cancel needs both a request on the progress and a yes from the cancel question; with no
    // question callback set, the request is ignored.
    if (!CurrentProgress().CancelRequested())
        return false;
    return m_questions.cancel && m_questions.cancel(Message::Of(strid::kMsgCancelQuestion));
}

bool StressCalcRun::CheckCancel()
{
    if (!CancelConfirmed())
        return false;
    // After a confirmed cancel the band, vectors and work files are gone, so a caller that gets
    // true must leave the step without touching them.
    ReleaseWork();
    return true;
}

StepStatus StressCalcRun::CreateWorkFiles()
{
    ZUVWork& w = m_work;
    // Each slot of w.file gets its own temporary file; if any one fails, every file made so far is
    // unlinked and its name emptied, so no partial set remains.
    for (CString& name : w.file) {
        // Made with mkstemp in the process's private folder; the file stays
        // and is written in place.
        name = CreateTempFile(L"~Z3");
        if (name.IsEmpty()) {
            for (CString& made : w.file) {
                if (!made.IsEmpty())
                    ::unlink(made.ToUtf8().c_str());
                made.Empty();
            }
            return StepStatus::Failed(Message());
        }
    }
    return StepStatus::Done();
}

void StressCalcRun::ReleaseWork()
{
    ZUVWork& w = m_work;
    w.band.Release();
    std::vector<int>().swap(w.envelope);
    w.numbering = EquationNumbering();
    // Swapping with empty vectors gives the memory back.
    std::vector<double>().swap(w.loads);
    std::vector<double>().swap(w.solution);
    std::vector<double>().swap(w.forced);
    std::vector<double>().swap(w.elementForces);
    std::vector<double>().swap(w.rhs);
    std::vector<double>().swap(w.displacement);
    std::vector<int>().swap(w.nodeMap);
    std::vector<int>().swap(w.nodeOfEquation);
    std::vector<GroupUnknown>().swap(w.groups);
    std::vector<int>().swap(w.elementStart);
    std::vector<int>().swap(w.elementsAt);
    std::vector<SkewSupport>().swap(w.skew);
    std::vector<int>().swap(w.skewOf);
    w.loadCount = 0;
    w.nodeCount = 0;
    // Names are emptied after unlinking, so a second release (CheckCancel, then the destructor)
    // does not unlink again.
    for (CString& name : w.file) {
        if (!name.IsEmpty())
            ::unlink(name.ToUtf8().c_str());
        name.Empty();
    }
}

namespace {
// Reads the data from its work file.
StepStatus ReadWorkFile(const CString& path, double* data, size_t count)
{
    // The thrown WorkFileFailure is turned into a failed status carrying its message.
    try {
        engine::ReadDoubles(path, data, count);
    } catch (const engine::WorkFileFailure& failure) {
        return StepStatus::Failed(failure.message);
    }
    return StepStatus::Done();
}
} // namespace

StepStatus StressCalcRun::LoadMatrix(const CString& path)
{
    // Exactly ValueCount doubles are read into the band's storage, so the band must already be
    // allocated at the size written; a shorter file fails.
    return ReadWorkFile(path, m_work.band.Data(), m_work.band.ValueCount());
}

StepStatus StressCalcRun::LoadLoadVectors(const CString& path)
{
    // The loads vector must already have the size of the data in the file.
    return ReadWorkFile(path, m_work.loads.data(), m_work.loads.size());
}

// ---- band access ----

double* StressCalcRun::StiffnessAt(int i, int j)
{
    ZUVWork& w = m_work;
    const int full = w.numbering.FullSize();
    // A full index outside 0..FullSize, or one whose EquationOf is negative, becomes -1; if either
    // side is -1, both are passed as -1 to reach the scratch cell.
    const int a = i >= 0 && i < full ? w.EquationOf(i) : -1;
    const int b = j >= 0 && j < full ? w.EquationOf(j) : -1;
    // Outside: the band's own scratch cell.
    return w.band.StiffnessAt(a < 0 || b < 0 ? -1 : a, b < 0 ? -1 : b);
}

void StressCalcRun::AddMemberStiffness(const CMemb& member, double sign)
{
    ZUVWork& w = m_work;
    Matrix12 K;
    int nodes[2];
    // Members with an end node index outside 0..nodeCount are skipped silently; sign lets the same
    // call add (+1) or take out (-1) a member.
    if (engine::HasValidNodes(member, w.nodeCount) &&
        engine::GetBandMemberStiffness(m_doc, member, w.nodeMap.data(), K, nodes[0], nodes[1]))
        w.numbering.AddElement(w.band, nodes, 2, K.data(), sign);
}

// ---- helpers of the steps ----

namespace engine {

const wchar_t* DofLabel(int dof)
{
    static const wchar_t* const kLabels[6] = {L"X", L"Y", L"Z", L"Rx", L"Ry", L"Rz"};
    // Any dof outside 0..5 gives an empty label.
    return dof >= 0 && dof < 6 ? kLabels[dof] : L"";
}

namespace {
[[noreturn]] void FileFailure(const CString& path, int err, int fd)
{
    // The descriptor is closed before throwing so it does not leak; callers pass -1 when none is
    // open.
    if (fd >= 0)
        ::close(fd);
    const CFileException e(CFileException::CauseFromErrno(err), path, err);
    throw WorkFileFailure{Message::Text(e.GetErrorMessage())};
}
} // namespace

void WriteDoubles(const CString& path, const double* data, size_t count)
{
    // O_TRUNC rewrites the file from its start, with owner-only mode 0600.
    const int fd = ::open(path.ToUtf8().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        FileFailure(path, errno, -1);
    const char* p = reinterpret_cast<const char*>(data);
    size_t left = count * sizeof(double);
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        // A write that returns 0 makes no progress and is reported as ENOSPC, which keeps the loop
        // from spinning.
        if (n <= 0)
            FileFailure(path, n < 0 ? errno : ENOSPC, fd);
        p += n;
        left -= size_t(n);
    }
    // A failing close is reported too, since a write error can first surface there.
    if (::close(fd) != 0)
        FileFailure(path, errno, -1);
}

void ReadDoubles(const CString& path, double* data, size_t count, size_t offset)
{
    const int fd = ::open(path.ToUtf8().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        FileFailure(path, errno, -1);
    char* p = reinterpret_cast<char*>(data);
    size_t left = count * sizeof(double);
    // The offset counts doubles; for example, offset 10 starts at byte 80.
    off_t at = off_t(offset * sizeof(double));
    while (left > 0) {
        // pread reads at an explicit position, so the loop does not depend on the descriptor's
        // file offset.
        const ssize_t n = ::pread(fd, p, left, at);
        if (n < 0 && errno == EINTR)
            continue;
        // A work file shorter than the data it must hold fails as well.
        if (n <= 0)
            FileFailure(path, n < 0 ? errno : EIO, fd);
        p += n;
        at += n;
        left -= size_t(n);
    }
    ::close(fd);
}

bool GetSupportSkew(const CNode& node, Matrix6& Ts)
{
    return node.IsSkewSupport() && node.GetSkewTransform(Ts);
}

namespace {
// v := Ts v, or Ts^T v when transposed, for six values.
void Turn(const Matrix6& Ts, double* v, bool transposed)
{
    // The result goes to r first because v is both input and output; writing into v directly would
    // feed already turned values into later rows.
    double r[6];
    for (int i = 0; i < 6; ++i) {
        double s = 0;
        for (int j = 0; j < 6; ++j)
            s += (transposed ? Ts(j, i) : Ts(i, j)) * v[j];
        r[i] = s;
    }
    std::copy(r, r + 6, v);
}
} // namespace

void ToNodeAxes(const Matrix6& Ts, double* v)
{
    // Global to node axes uses Ts transposed, and ToGlobalAxes uses Ts itself.
    Turn(Ts, v, true);
}

void ToGlobalAxes(const Matrix6& Ts, double* v)
{
    Turn(Ts, v, false);
}

int GroupUnknownIndex(const ZUVWork& w, int group, int dof)
{
    // The search is linear; the result is a full index past the node unknowns, so with nodeCount
    // 10 and b 2 it is 62, and -1 when the pair is absent.
    for (size_t b = 0; b < w.groups.size(); ++b)
        if (w.groups[b].group == group && w.groups[b].dof == dof)
            return 6 * w.nodeCount + int(b);
    return -1;
}

void TurnSkewLoads(const ZUVWork& w, double* P)
{
    for (const SkewSupport& s : w.skew)
        ToNodeAxes(s.Ts, P + 6 * w.nodeMap[size_t(s.node)]);
}

std::vector<int> ApplicableChanges(CZUV3Doc& doc, int k)
{
    std::vector<int> changes;
    doc.ForEachRecord<CHinji>([&](CHinji& h, int index) {
        // A change is kept only if it applies to case k and its member record exists.
        if (h.AppliesTo(k) && doc.PeekRecord<CMemb>(h.m_nMember))
            changes.push_back(index);
    });
    return changes;
}

bool HasValidNodes(const CMemb& m, int nodeCount)
{
    return m.m_nNodeI >= 0 && m.m_nNodeI < nodeCount && m.m_nNodeJ >= 0 && m.m_nNodeJ < nodeCount;
}

bool GetBandMemberStiffness(CZUV3Doc& doc, const CMemb& member, const int* map, Matrix12& K, int& lo, int& hi)
{
    // With no section or material the result is false and K is left as it was.
    const CSect* section = member.GetSectionOf(doc);
    const CMate* material = member.GetMaterialOf(doc);
    if (!section || !material)
        return false;
    // A copy is used so SwapEndData never changes the document's member; the number is set again
    // explicitly.
    CMemb copy(member);
    copy.m_nNumber = member.m_nNumber;
    Matrix12 T;
    // When GetDofMap returns true, the copy's end data is swapped before the stiffness is built,
    // so K is built in the end order that GetDofMap reported through lo and hi.
    if (copy.GetDofMap(doc, T, lo, hi, map))
        copy.SwapEndData();
    copy.GetStiffnessMatrix(doc, *section, *material, K, 0.0);
    TransformMatrix(K, T);
    return true;
}

void AddElementColumn(CZUV3Doc& doc, ZUVWork& w, int p, int d, double value, double* F)
{
    // The node-to-element index is built lazily on the first call and kept in w; ReleaseWork
    // clears elementStart, so each run builds it afresh.
    if (w.elementStart.empty()) {
        // The members and effective walls at every node, once per run.
        const int N = w.nodeCount;
        // count[node+1] first counts the elements at each node, then the prefix sum turns it into
        // start offsets. For example, counts 2, 0, 1 give [0,2,0,1], which becomes [0,2,2,3].
        std::vector<int> count(size_t(N) + 1, 0);
        // The same visiting sequence runs twice, once to count and once to fill, so both passes
        // see the elements in one order.
        auto each = [&](auto&& visit) {
            doc.ForEachRecord<CMemb>([&](CMemb& m, int index) {
                if (HasValidNodes(m, N)) {
                    visit(m.m_nNodeI, index);
                    // A member whose ends are the same node is listed there once.
                    if (m.m_nNodeJ != m.m_nNodeI)
                        visit(m.m_nNodeJ, index);
                }
            });
            doc.ForEachRecord<CWall>([&](CWall& wall, int index) {
                if (!wall.IsEffective())
                    return;
                for (int c = 0; c < 4; ++c) {
                    // Walls are stored as -1-index, so wall 0 becomes -1 and the sign tells walls
                    // from members; a corner repeated in a wall is listed once.
                    const int node = wall.m_nCorner[c];
                    bool repeated = false;
                    for (int e = 0; e < c; ++e)
                        repeated = repeated || wall.m_nCorner[e] == node;
                    if (node >= 0 && node < N && !repeated)
                        visit(node, -1 - index);
                }
            });
        };
        each([&](int node, int) { ++count[size_t(node) + 1]; });
        for (int k = 0; k < N; ++k)
            count[size_t(k) + 1] += count[size_t(k)];
        // The starts are saved before the fill, because the fill uses count[node] as a moving
        // cursor and leaves it shifted by one node.
        w.elementStart = count;
        w.elementsAt.resize(size_t(count[size_t(N)]));
        each([&](int node, int element) { w.elementsAt[size_t(count[size_t(node)]++)] = element; });
    }
    // An invalid p returns only after the index is built.
    if (p < 0 || p >= w.nodeCount)
        return;
    const int e = w.nodeMap[size_t(p)];
    for (int s = w.elementStart[size_t(p)]; s < w.elementStart[size_t(p) + 1]; ++s) {
        const int element = w.elementsAt[size_t(s)];
        if (element >= 0) {
            CMemb* m = doc.PeekRecord<CMemb>(element);
            Matrix12 K;
            int nodes[2];
            // Released members add nothing.
            if (!m || m->m_byReleased || !GetBandMemberStiffness(doc, *m, w.nodeMap.data(), K, nodes[0], nodes[1]))
                continue;
            // The column of the end at the node (both when its ends are one node).
            for (int end = 0; end < 2; ++end) {
                if (nodes[end] != e)
                    continue;
                const int c = 6 * end + d;
                for (int r = 0; r < 12; ++r)
                    F[6 * nodes[r / 6] + r % 6] += K(std::min(r, c), std::max(r, c)) * value;
            }
        } else {
            CWall* wall = doc.PeekRecord<CWall>(-1 - element);
            const CMate* material = wall ? doc.PeekRecord<CMate>(wall->m_nMaterial) : nullptr;
            if (!material)
                material = doc.PeekRecord<CMate>(0);
            if (!wall || !material)
                continue;
            CSect section;
            wall->GetEquivalentSection(doc, section);
            Matrix24 Kw, G;
            int nodes[4];
            wall->GetElementStiffness(doc, section, *material, Kw);
            wall->GetCornerTransform(doc, G, nodes, w.nodeMap.data());
            TransformMatrix(Kw, G);
            for (int corner = 0; corner < 4; ++corner) {
                if (nodes[corner] != e)
                    continue;
                const int c = 6 * corner + d;
                for (int r = 0; r < 24; ++r)
                    F[6 * nodes[r / 6] + r % 6] += Kw(std::min(r, c), std::max(r, c)) * value;
            }
        }
    }
}

int EngineThreads(const EngineOptions& options)
{
    // The thread count comes from the options, then the SolverThreads profile value, then the
    // machine's thread count, each taken only if positive.
    int threads = options.threads;
    if (threads <= 0)
        threads = GetProfileInt(L"Option", L"SolverThreads", 0);
    if (threads <= 0)
        threads = WorkerTeam::MachineThreads();
    return std::clamp(threads, 1, 256);
}

} // namespace engine
