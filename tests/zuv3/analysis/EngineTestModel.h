// Models for the stress-calculation tests: a document in the kN system with
// shear deformation ignored, built node by node, and the results read back
// after the command ran headless (scripted message boxes, recorded progress).
#pragma once

#include "framework/base/Services.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Sprt.h"
#include "zuv_common/units/UnitSystem.h"
#include "support/ModelBuilder.h"
#include "tests/support/RecordingProgress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <dirent.h>
#include <functional>
#include <string>
#include <vector>

// The engine's work files that exist in the private temporary folder.
inline int CountWorkFiles()
{
    const std::string folder = GetPrivateTempFolder().ToUtf8();
    int count = 0;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            if (std::string(e->d_name).rfind("~Z3", 0) == 0)
                ++count;
        closedir(d);
    }
    return count;
}

class EngineModel : public ::testing::Test, public ModelBuilder {
protected:
    EngineModel() : ModelBuilder(doc) {}

    // Steel: E and G in kN/cm2.
    static constexpr double kE = 20500.0;
    static constexpr double kG = 7900.0;
    // The cantilever of the command tests: length and strong-axis inertia.
    static constexpr double kL = 300, kIy = 4000;

    void SetUp() override
    {
        doc.OnNewDocument();
        UnitSystem::Select(1);
        doc.ShearDeformationMode() = 2;
        doc.m_bBackup = FALSE;
        doc.SetPathName(L"/nonexistent/engine-test.zu3");
    }
    void TearDown() override { UnitSystem::Select(1); }

    // A material and a section of it given by its properties (cm2, cm4).
    int Section(double A, double Iy, double Iz, double J, double E = kE, double G = kG)
    {
        return ModelBuilder::Section(Material(E, G, 1.2e-5), A, A / 2, A / 2, J, Iy, Iz);
    }
    // Both ends pinned about every axis: an axial bar.
    int Bar(int i, int j, int section)
    {
        const int m = Member(i, j, section);
        for (int k = 0; k < 3; ++k)
            doc.m_MembArray[m]->m_szEndCodeI[k] = doc.m_MembArray[m]->m_szEndCodeJ[k] = '1';
        return m;
    }
    // A uniform member load along global Z (kN/cm, negative downwards).
    void UniformLoad(int member, int load, double w)
    {
        CMLoad l(doc, member, load, CMLoad::kUniform);
        l.m_nDirection = CMLoad::kGlobalZ;
        l.m_dP[0] = w;
        doc.AddMLoad(l);
    }
    void ForcedDisplacement(int node, int load, int dof, double value)
    {
        CNDisp f;
        f.m_nNode = node;
        f.m_nLoadNo = load;
        f.m_dDisplacement[dof] = value;
        doc.AddNDisp(f);
    }
    void Spring(int node, int dof, double k)
    {
        CSprg s;
        s.m_nNode = node;
        s.m_dSpringConstant[dof] = k;
        doc.AddSprg(s);
    }

    // A cantilever along X, fixed at node 0, with a tip load in every basic
    // load case given (load case k pushes -10·(k+1) kN along Z).
    void Cantilever(std::initializer_list<int> loads)
    {
        const int a = Node(0, 0, 0, 63), b = Node(kL, 0, 0);
        Member(a, b, Section(100, kIy, 3000, 500));
        for (int k : loads)
            NodalLoad(b, k, {0, 0, -10.0 * (k + 1), 0, 0, 0});
    }

    // A continuous beam along X over four supports that may lift off (spans
    // L), clamped at its far end, pulled up by P at its first support; the
    // five nodes go to 'nodes'.
    void BeamOnLiftingSupports(int (&nodes)[5], double P, double L)
    {
        for (int i = 0; i < 4; ++i)
            nodes[i] = Node(i * L, 0, 0, 4 | CNode::kUpliftMask);
        nodes[4] = Node(4 * L, 0, 0, 63);
        const int s = Section(100, kIy, 3000, 500);
        for (int i = 0; i < 4; ++i)
            Member(nodes[i], nodes[i + 1], s);
        NodalLoad(nodes[0], 0, {0, 0, P, 0, 0, 0});
    }

    // Runs the stress calculation; true when results were stored.
    bool Run()
    {
        ProgressScope scope(progress);
        doc.OnStressCalc();
        return doc.m_bResults != FALSE;
    }

    const CDisp& Disp(int load, int node) { return *doc.m_DispArray[load * doc.m_ZUV.m_nNode + node]; }
    const CSprt& Reaction(int load, int node) { return *doc.m_SprtArray[load * doc.m_ZUV.m_nNode + node]; }
    const CStrs& Forces(int load, int element) { return *doc.m_StrsArray[load * doc.m_ZUV.m_nStrsPerLoad + element]; }

    // The reactions of all nodes and the given applied forces and moments
    // (at nodes, about the origin) balance: six sums of 0.
    // With forcesOnly the moments are not compared (a tie between nodes of
    // an equal-displacement group passes forces without their moment).
    void ExpectEquilibrium(int load, const std::vector<std::pair<int, std::array<double, 6>>>& applied, double scale,
                           bool forcesOnly = false)
    {
        double sum[6] = {};
        auto add = [&](int node, const double* f) {
            const CNode& n = *doc.m_NodeArray[node];
            const double r[3] = {n.m_nX / 100.0, n.m_nY / 100.0, n.m_nZ / 100.0};
            for (int i = 0; i < 3; ++i)
                sum[i] += f[i];
            sum[3] += f[3] + r[1] * f[2] - r[2] * f[1];
            sum[4] += f[4] + r[2] * f[0] - r[0] * f[2];
            sum[5] += f[5] + r[0] * f[1] - r[1] * f[0];
        };
        for (int p = 0; p < doc.m_ZUV.m_nNode; ++p)
            add(p, Reaction(load, p).m_dValue);
        for (const auto& a : applied)
            add(a.first, a.second.data());
        for (int i = 0; i < (forcesOnly ? 3 : 6); ++i)
            EXPECT_NEAR(sum[i], 0.0, 1e-9 * scale) << "component " << i;
    }

    ScriptedMessageBoxes boxes;
    RecordingProgress progress;
    CZUV3Doc doc;
};

// |actual - expected| within 1e-9 of the expected value (or of the scale
// when the expected value is 0).
#define EXPECT_REL(actual, expected, scale)                                                                          \
    EXPECT_NEAR((actual), (expected), 1e-9 * std::max(std::fabs(expected), (scale)))
