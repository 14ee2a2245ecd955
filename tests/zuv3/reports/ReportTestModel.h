// A small model for the report tests: a document in the kN system with
// helpers for nodes, sections, members and output load cases, results filled
// by hand per basic load case, and a private folder for the files written.
#pragma once

#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/model/Disp.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprt.h"
#include "zuv3/model/Strs.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/units/UnitSystem.h"
#include "support/ModelBuilder.h"
#include "tests/support/ReportFiles.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

// The private folder of one test (TempDir) and the readable output of wide
// texts come from the framework tests.
using ScratchFolder = TempDir;

inline int CountFiles(const TempDir& folder)
{
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.Path("")))
        ++n;
    return n;
}

// Everything written to a text file by a writer.
template <class Write>
CString WrittenText(const ScratchFolder& folder, Write&& write, CStdioFile::Encoding enc = CStdioFile::Encoding::Cp932)
{
    const CString path = folder.WPath("rows.txt");
    {
        CStdioFile f;
        if (!f.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText, enc))
            return CString();
        write(f);
        f.Close();
    }
    return enc == CStdioFile::Encoding::Cp932 ? ReadCp932File(path) : ReadUtf8File(path);
}

// A progress sink whose Cancel button has been pressed; it keeps the last
// status line.
class PressedCancel : public ProgressSink {
public:
    void SetPos(int) override {}
    void SetStatus(const CString& text) override { status = text; }
    bool CancelRequested() override { return true; }
    CString status;
};

class ReportTestModel : public ::testing::Test, public ModelBuilder {
protected:
    ReportTestModel() : ModelBuilder(doc) {}

    void SetUp() override
    {
        doc.OnNewDocument();
        UnitSystem::Select(1);
        doc.ShearDeformationMode() = 2;
        SetProgramFolder(CString()); // the test executable's folder, with the templates
    }
    void TearDown() override { UnitSystem::Select(1); }

    // A node at a point in cm with frame numbers X, Y, Z; its index.
    int Node(double x, double y, double z, int fx = 0, int fy = 0, int fz = 0, int restraint = 0)
    {
        CNode n;
        n.m_byFrame[0] = static_cast<BYTE>(fx);
        n.m_byFrame[1] = static_cast<BYTE>(fy);
        n.m_byFrame[2] = static_cast<BYTE>(fz);
        n.m_nRestraint = restraint;
        const int k = NodeLike(n, x, y, z);
        doc.m_NodeArray[k]->UpdateScreenPos(doc);
        return k;
    }
    // A steel material (F 235) and a section of it given by its properties;
    // the section's index.
    int Section(const CString& name, int memberKind, double A = 100, double Iy = 20000, double Iz = 8000)
    {
        if (doc.m_ZUV.m_nMate == 0) {
            CMate mate(L"SN400", 0, 1, 235);
            doc.AddMate(mate);
        }
        CSect s(name, 0, A, A * 0.6, A * 0.4, Iy + Iz, Iy, Iz);
        s.m_byMemberKind = static_cast<BYTE>(memberKind);
        doc.AddSect(s);
        return doc.m_ZUV.m_nSect - 1;
    }
    // An output load case with one pair.
    CComb* Case(const CString& name, int load, double factor)
    {
        return doc.InsertComb(CComb(name, load, factor));
    }

    // Empty results for the basic load cases: one displacement and reaction
    // per node and one end-force record per member and effective wall.
    void PrepareResults(int loads)
    {
        int walls = 0;
        doc.ForEachRecord<CWall>([&](CWall& w, int) { walls += w.IsEffective() ? 1 : 0; });
        const int perLoad = doc.m_ZUV.m_nMemb + walls;
        for (int k = 0; k < loads; ++k) {
            for (int n = 0; n < doc.m_ZUV.m_nNode; ++n) {
                CDisp* d = new CDisp;
                CSprt* s = new CSprt;
                d->m_nNode = s->m_nNode = n;
                d->m_nLoad = s->m_nLoad = k;
                doc.m_DispArray.Add(d);
                doc.m_SprtArray.Add(s);
            }
            for (int e = 0; e < perLoad; ++e) {
                CStrs* r = new CStrs;
                r->m_nElement = e;
                r->m_nLoad = k;
                doc.m_StrsArray.Add(r);
            }
        }
        doc.m_ZUV.m_nStrsPerLoad = perLoad;
        doc.m_nBasicLoadCount = loads;
        doc.m_bResults = TRUE;
    }
    CDisp& Disp(int load, int node) { return *doc.m_DispArray[load * doc.m_ZUV.m_nNode + node]; }
    CSprt& Sprt(int load, int node) { return *doc.m_SprtArray[load * doc.m_ZUV.m_nNode + node]; }
    CStrs& Strs(int load, int element) { return *doc.m_StrsArray[load * doc.m_ZUV.m_nStrsPerLoad + element]; }
    // Sets the 18 stored end forces (kN, kN cm) of an element.
    void SetEndForces(int load, int element, const MemberForceVector& v)
    {
        for (int i = 0; i < 18; ++i)
            Strs(load, element).m_dValue[i] = v[static_cast<size_t>(i)];
    }

    CZUV3Doc doc;
    ScriptedMessageBoxes boxes;
    ScratchFolder folder;
};
