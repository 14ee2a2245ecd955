// The reference plane frame of the report tests: two storeys and one bay
// with a wall in the lower storey, a rotational spring at a foot, a beam
// load, nodal loads and a temperature load, two output load cases with the
// share and drift options, analysed by the stress calculation command (F5);
// the member strengths and the incremental run go through their commands
// too. The files written go into a private folder.
#pragma once

#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "tests/zuv2/document/DocumentFixture.h"
#include "zuv2/analysis/PlaneStressRun.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Sprg.h"
#include "zuv2/model/Wall.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"
#include "zuv_common/units/UnitSystem.h"

#include "TestSupport.h"
#include "tests/support/ReportFiles.h"

#include <cmath>
#include <cwchar>
#include <string>
#include <vector>

// The lines that hold a text.
inline std::vector<CString> LinesWith(const std::vector<CString>& lines, const wchar_t* text)
{
    std::vector<CString> found;
    for (const CString& l : lines)
        if (l.Find(text) >= 0)
            found.push_back(l);
    return found;
}
// The numbers of a line, in order (words that are no numbers skipped).
inline std::vector<double> NumbersOf(const CString& line)
{
    std::vector<double> v;
    const std::wstring& s = line.str();
    for (size_t i = 0; i < s.size();) {
        wchar_t* end = nullptr;
        const double x = std::wcstod(s.c_str() + i, &end);
        const size_t used = static_cast<size_t>(end - (s.c_str() + i));
        if (used > 0 && (std::iswdigit(s[i]) || s[i] == L'-' || s[i] == L'.' || s[i] == L' ')) {
            v.push_back(x);
            i += used;
        } else {
            ++i;
        }
    }
    return v;
}

// A progress sink whose Cancel button is pressed after a number of polls.
class CancelAfter : public ProgressSink {
public:
    explicit CancelAfter(int polls) : m_polls(polls) {}
    void SetPos(int) override {}
    void SetStatus(const CString& text) override { status = text; }
    bool CancelRequested() override { return --m_polls < 0; }
    CString status;

private:
    int m_polls;
};

class PlaneReportModel : public DocumentFixture {
protected:
    static constexpr double H = 400, B = 600; // storey height and bay, cm
    static constexpr double P2 = 30, P3 = 20; // horizontal loads at floors 2 and 3, kN
    static constexpr double W = 10;           // beam load, kN/m

    void SetUp() override
    {
        DocumentFixture::SetUp();
        UnitSystem::Select(1);
        SetProgramFolder(CString()); // the test executable's folder, with the templates
        doc.m_CalcOption[0] = zuv2::ModelContext::kShearIgnored;
        BuildFrame();
    }
    void TearDown() override { UnitSystem::Select(1); }

    int Section(const wchar_t* name, int kind, double A, double I)
    {
        zuv2::CSect* s = Sect(name, 0);
        // Properties given as numbers: the analysis keeps them.
        s->m_byShapeCode = kShapeDirect;
        s->m_byMemberKind = static_cast<BYTE>(kind);
        s->m_dProp[kPlanePropA] = A;
        s->m_dProp[kPlanePropAs] = A;
        s->m_dProp[kPlanePropI] = I;
        return doc.GetRecordCount<zuv2::CSect>() - 1;
    }
    int At(double x, double z, int floor, int restraint = 0)
    {
        zuv2::CNode n(static_cast<int>(std::lround(x * 100)), static_cast<int>(std::lround(z * 100)));
        n.frameZ = static_cast<uint8_t>(floor);
        n.restraint = restraint;
        n.UpdateSupportBits();
        doc.AddNode(n);
        return doc.GetRecordCount<zuv2::CNode>() - 1;
    }
    int Bar(int i, int j, int section)
    {
        Memb(i, j, section);
        return doc.GetRecordCount<zuv2::CMemb>() - 1;
    }
    void BuildFrame()
    {
        CMate mate;
        mate.m_dYoungModulus = 20500;
        mate.m_dShearModulus = 20500 / 2.6;
        mate.m_dThermalCoefficient = 1.0e-5;
        doc.AddMate(mate);
        column = Section(L"C1", zuv2::CSect::kColumn, 120, 30000);
        beam = Section(L"G1", zuv2::CSect::kBeam, 80, 40000);
        a = At(0, 0, 1, 7);
        b = At(B, 0, 1, 3); // pinned foot held by a rotational spring
        c = At(0, H, 2);
        d = At(B, H, 2);
        e = At(0, 2 * H, 3);
        f = At(B, 2 * H, 3);
        Bar(a, c, column);
        Bar(b, d, column);
        Bar(c, e, column);
        Bar(d, f, column);
        beamLower = Bar(c, d, beam);
        beamUpper = Bar(e, f, beam);

        zuv2::CSprg spring;
        spring.node = b;
        spring.k[2] = 5e6;
        doc.AddSprg(spring);
        spring.MarkSupportedNode(doc);
        const int corners[4] = {a, b, c, d};
        doc.AddWall(zuv2::CWall(L"W1", zuv2::CWall::kBrace, 0, 15.0, 1.0, corners));

        Push(c, P2);
        Push(e, P3);
        zuv2::CMLoad load(doc, beamUpper, 1);
        const double w[6] = {-W, 0, 0, 0, 0, 0};
        load.SetParameters(w);
        doc.AddMLoad(load);
        zuv2::CTLoad t;
        t.m_nMember = beamLower;
        t.m_nLoadNo = 1;
        t.m_dTU = 20.0;
        doc.AddTLoad(t);

        zuv2::CComb* lateral = doc.AddComb(L"水平", 0, 1.0);
        lateral->m_bShareRatio = true;
        lateral->m_bDrift = true;
        doc.AddComb(L"鉛直", 1, 1.0);
    }
    void Push(int node, double px)
    {
        zuv2::CNLoad l;
        l.m_nNode = node;
        l.m_nLoadNo = 0;
        l.m_dPX = px;
        doc.AddNLoad(l);
    }
    // The stress calculation command (F5) on the frame saved as frame.zu2
    // in the private folder (an untitled frame would be saved first).
    void Analyse()
    {
        if (doc.GetPathName().IsEmpty())
            doc.SetPathName(folder.WPath("frame.zu2"));
        doc.m_bBackup = FALSE;
        doc.OnStressCalc();
        ASSERT_TRUE(doc.HasResults()) << (boxes.Texts().empty() ? std::string() : boxes.Texts().back().ToUtf8());
    }
    // The plastic moment of every member (kN·m) through the member strength
    // command; the other strengths keep their defaults.
    void PlasticMoments(double mp)
    {
        doc.ForEachRecord<zuv2::CMemb>([](zuv2::CMemb& m, int) { m.SetSelected(TRUE); });
        ASSERT_TRUE(doc.OnMemberStrength([&](zuv2::StrengthEntry& e) {
            for (int k = 0; k < 8; ++k) {
                e.checked[k] = k >= 4;
                if (k >= 4)
                    e.value[k] = mp;
            }
            return true;
        }));
        doc.ForEachRecord<zuv2::CMemb>([](zuv2::CMemb& m, int) { m.SetSelected(FALSE); });
    }
    // The incremental analysis command: the lateral loads (load case 0)
    // raised from the forces of the vertical output load, up to the drift
    // 1/n; its step count.
    int Increment(int n)
    {
        return doc.OnIncrementalAnalysis([n](zuv2::IncrementalEntry& e) {
            e.longTerm = 1;
            e.incrementLoad = 0;
            e.driftDenominator = n;
            e.stepLimit = 0;
            return true;
        });
    }
    zuv2::CComb& Comb(int i) { return *doc.PeekRecord<zuv2::CComb>(i); }

    int column = 0, beam = 0, beamLower = 0, beamUpper = 0;
    int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    ScriptedMessageBoxes boxes;
    TempDir folder;
};
