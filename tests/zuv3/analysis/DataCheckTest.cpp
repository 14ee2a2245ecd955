// The data check before an analysis: every refusal on a model that is valid
// but for one fault, what the check prepares on a valid model, the members it
// turns end for end and the output load cases it removes, with their undo.
#include "tests/support/BoxTexts.h"
#include "framework/base/Services.h"
#include "zuv3/analysis/StressCalcRun.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Hinji.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/units/UnitSystem.h"
#include "support/ModelBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A portal frame in the X-Z plane: columns n0-n1 and n3-n2 fixed at their
// feet n0 and n3, beam n1-n2 (500 cm), one section of one material, and a
// horizontal nodal load at n1 in load case 0.
class DataCheck : public ::testing::Test, public ModelBuilder {
protected:
    // ModelBuilder is handed the fixture's own document, so Node and Member add to the same model
    // that the check later runs on.
    DataCheck() : ModelBuilder(doc) {}

    // Rebuilds the whole model from an empty document. Several tests call it again in a loop or
    // between stages, so each call starts over and leaves no record from the previous stage.
    void SetUp() override
    {
        doc.OnNewDocument();
        // Unit system 1 is selected both here and in TearDown, so a test that changes the units
        // does not leak the change into the next one.
        UnitSystem::Select(1);
        CMate mate;
        // A nonzero Young's modulus and thermal coefficient let the valid model pass. Refusal
        // cases set one of them to zero or below to reach a single material message.
        mate.m_dYoungModulus = 20500;
        mate.m_dShearModulus = 7900;
        mate.m_dThermalCoefficient = 1.2e-5;
        doc.AddMate(mate);
        // The only section, with section index 0 taken by every member. Its first dimension is
        // nonzero; TempLoadWithoutDepth zeroes that dimension to refuse a temperature load.
        doc.AddSect(CSect(L"C1", 0, 100, 60, 40, 5000, 20000, 8000));
        // Nodes get indices 0 to 3 in the order added. Messages name them one higher, so n3
        // appears as node 4.
        Node(0, 0, 0, kFixed);
        Node(0, 0, 300);
        Node(500, 0, 300);
        Node(500, 0, 0, kFixed);
        // Members 0, 1 and 2 are the left column, the beam and the right column. Messages name
        // them one higher, so the beam is member 2.
        Member(0, 1);
        Member(1, 2);
        Member(2, 3);
        // The single load is in load case 0, so the valid model has exactly one basic load case.
        CNLoad load;
        load.m_nNode = 1;
        load.m_dLoad[0] = 10;
        doc.AddNLoad(load);
        // Messages shown while building the model are dropped, so a test sees only what the check
        // itself shows.
        boxes.Clear();
    }
    void TearDown() override { UnitSystem::Select(1); }

public:
    // The restraint word given to the feet n0 and n3.
    static constexpr int kFixed = 63;

    // A member stored exactly with these ends (the add operation orders them).
    int StoredMember(int i, int j)
    {
        // Member orders the two ends when it adds. Writing them back keeps a backwards (3, 1) or
        // equal-ended (1, 1) member as given, so the check's turning, zero-length and duplicate
        // tests can be reached.
        const int k = Member(i, j);
        Memb(k).m_nNodeI = i;
        Memb(k).m_nNodeJ = j;
        return k;
    }
    CGroup& Group(unsigned flags, std::initializer_list<unsigned> nodes)
    {
        // A group with the given flag word. The node list is written a second time on the stored
        // record, so it holds exactly these nodes in this order, whatever AddGroup kept. An
        // invalid node such as 30 can then stay for the check to find.
        CGroup g(L"G", flags);
        for (unsigned n : nodes)
            g.m_Nodes.Add(n);
        doc.AddGroup(g);
        // The record just added is the last one, at index m_nGroup - 1. The returned reference
        // lets a test change the stored group directly.
        CGroup& added = *doc.m_GroupArray[doc.m_ZUV.m_nGroup - 1];
        added.m_Nodes.RemoveAll();
        for (unsigned n : nodes)
            added.m_Nodes.Add(n);
        return added;
    }
    CWall& Wall(int n0, int n1, int n2, int n3, int material = 0)
    {
        // A brace wall on four corner nodes, with material index 0 unless given. Refusal cases
        // repeat a corner, name a missing node, or give a missing material.
        const int corners[4] = {n0, n1, n2, n3};
        doc.AddWall(CWall(L"W", CWall::kBrace, material, corners, 20.0, 0.0));
        return *doc.m_WallArray[doc.m_ZUV.m_nWall - 1];
    }
    CNDisp& Forced(int node, int load, int dof, double value)
    {
        // A forced displacement on one degree of freedom of one node in one load case; every other
        // component keeps its constructed value.
        CNDisp d;
        d.m_nNode = node;
        d.m_nLoadNo = load;
        d.m_dDisplacement[dof] = value;
        return *doc.AddNDisp(d);
    }
    CMLoad& MemberLoad(int nodeI, int nodeJ, int type, std::initializer_list<double> p, int load = 0)
    {
        // The load is placed by its end nodes, not by a member index. The check finds the member,
        // or a chain of members, between them and stores it in m_nMember or as pieces.
        CMLoad l;
        l.m_nNodeI = nodeI;
        l.m_nNodeJ = nodeJ;
        l.m_nType = type;
        l.m_nDirection = CMLoad::kMemberZ;
        l.m_nLoadCase = load;
        // The values fill m_dP from index 0 in the order given. A caller must not pass more values
        // than m_dP holds.
        int k = 0;
        for (double v : p)
            l.m_dP[k++] = v;
        return *doc.AddMLoad(l);
    }
    CTLoad& TempLoad(int member, int load = 0)
    {
        // Upper 30, lower 10 and side 25 are chosen so that turning the member is visible: the
        // side becomes 30 + 10 - 25 = 15.
        CTLoad t;
        t.m_nMember = member;
        t.m_nLoadCase = load;
        t.m_dUpper = 30;
        t.m_dLower = 10;
        t.m_dSide = 25;
        return *doc.AddTLoad(t);
    }
    CHinji& Hinji(int member, int load)
    {
        // Only the member and the load number are set. The factors keep the values the record is
        // constructed with, which the turning test expects to be 1 where it sets none.
        CHinji h;
        h.m_nMember = member;
        h.m_nLoadNo = load;
        return *doc.AddHinji(h);
    }
    CGLoad& FloorRigidLoad(int group)
    {
        // A rigid floor load on a group index, with only Fx set. The load case stays as
        // constructed unless a test changes it.
        CGLoad g;
        g.m_nGroup = group;
        g.m_dFx = 5;
        return *doc.AddGLoad(g);
    }
    CSprg& Spring(int node, int dof, double k)
    {
        // A nodal spring with one constant on one degree of freedom.
        CSprg s;
        s.m_nNode = node;
        s.m_dSpringConstant[dof] = k;
        return *doc.AddSprg(s);
    }

    CNode& node(int i) { return *doc.m_NodeArray[i]; }
    CSect& sect(int i) { return *doc.m_SectArray[i]; }
    CMate& mate(int i) { return *doc.m_MateArray[i]; }

    // The check as the command runs it: its refusal shown once.
    int Check()
    {
        boxes.Clear();
        StressCalcRun run(doc);
        return run.CheckData().Show().ok() ? 1 : 0;
    }
    std::vector<std::wstring> Texts() const { return BoxTexts(boxes); }

    // The document every helper and the check act on. ModelBuilder holds it too.
    CZUV3Doc doc;
    // Collects every message box shown, with its text and flags, in order, for Texts and the icon
    // check.
    ScriptedMessageBoxes boxes;
};

// ---- one case per message ----

struct RefusalCase {
    const char* name;
    // Turns the valid SetUp model into one with a single fault. It runs after SetUp and before
    // Check.
    void (*spoil)(DataCheck&);
    const wchar_t* message; // the check's message
    // What Check must return: 0 for a refusal, and 1 where the check announces a change but still
    // passes.
    int result;
    // Set only when a record operation shows its own message before the check's message, as a
    // point load placed beyond its member does.
    const wchar_t* before = nullptr; // a message of a record operation shown first
};

// Makes gtest print a case by its name instead of by the bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class DataCheckRefusal : public DataCheck, public ::testing::WithParamInterface<RefusalCase> {};

// Indices in the messages are shown one higher than stored. For example, Memb(1).m_nSection = 5 is
// reported as section 6, and a fourth member added by StoredMember is reported as member 4.
const RefusalCase kRefusals[] = {
    {"NoNode", [](DataCheck& t) { t.doc.OnNewDocument(); }, L"節点がない。", 0},
    {"NoMember",
     [](DataCheck& t) {
         // A document with one node but no member, so the member message comes before any later
         // fault.
         t.doc.OnNewDocument();
         t.Node(0, 0, 0);
     },
     L"部材がない。", 0},
    {"NoMaterial",
     [](DataCheck& t) {
         t.doc.OnNewDocument();
         t.Member(t.Node(0, 0, 0), t.Node(100, 0, 0));
     },
     L"材料がない。", 0},
    {"NoSection",
     [](DataCheck& t) {
         t.doc.OnNewDocument();
         t.Member(t.Node(0, 0, 0), t.Node(100, 0, 0));
         t.doc.AddMate(CMate());
     },
     L"断面がない。", 0},
    {"MemberSection", [](DataCheck& t) { t.Memb(1).m_nSection = 5; }, L"断面(6)が定義されていない。", 0},
    {"MemberNodeMissing", [](DataCheck& t) { t.Memb(1).m_nNodeJ = 40; },
     L"不正なデータが検出されました。(節点)\n一度ファイルを閉じてください。", 0},
    {"MemberOfZeroLength", [](DataCheck& t) { t.StoredMember(1, 1); }, L"部材(4)の（可とう）長さが０である。", 0},
    {"RigidZonesFillTheMember",
     [](DataCheck& t) {
         // Two rigid zones on the 500 cm beam that together leave no flexible length. This gives
         // the same zero-length message as a member whose ends coincide, naming member 2.
         t.Memb(1).m_nRigidZone[1] = 20000;
         t.Memb(1).m_nRigidZone[4] = 30000;
     },
     L"部材(2)の（可とう）長さが０である。", 0},
    {"DuplicateMember", [](DataCheck& t) { t.StoredMember(1, 2); }, L"両端の節点番号が同一の部材(4)が存在する。", 0},
    {"DuplicateMemberInOppositeOrder", [](DataCheck& t) { t.StoredMember(2, 1); },
     L"両端の節点番号が同一の部材(4)が存在する。", 0},
    {"WallMaterial", [](DataCheck& t) { t.Wall(0, 3, 1, 2, 9); }, L"壁(1番目)の材料が定義されていない。", 0},
    {"DirectWallWithoutThicknessNeedsItsMaterial",
     [](DataCheck& t) {
         // A direct wall with no thickness but a section area still needs its material. Material 9
         // does not exist.
         CWall& w = t.Wall(0, 3, 1, 2, 9);
         w.m_byMethod = CWall::kBraceDirect;
         w.m_dThickness = 0;
         w.m_dSectionA = 50;
     },
     L"壁(1番目)の材料が定義されていない。", 0},
    {"WallMaterialWithoutStiffness",
     [](DataCheck& t) {
         // A second, default material is added at index 1 and given to the wall. The message names
         // it as the second, with its Young's modulus at zero.
         t.doc.AddMate(CMate());
         t.Wall(0, 3, 1, 2, 1);
     },
     L"材料(2番目)のヤング係数が０になっている", 0},
    {"WallCornersRepeat", [](DataCheck& t) { t.Wall(0, 0, 1, 2); }, L"壁(1番目)の節点番号に誤りがある。", 0},
    {"WallCornerMissing", [](DataCheck& t) { t.Wall(0, 3, 1, 12); }, L"壁(1番目)の節点番号に誤りがある。", 0},
    {"WallWeightWithoutBoundary",
     [](DataCheck& t) {
         // No member joins the feet n0 and n3: the boundary cannot be traced.
         t.Wall(0, 3, 1, 2).m_dWeightPerArea = 0.0005;
     },
     L"壁(1番目)の自重が計算できません。", 0},
    {"NoLoad", [](DataCheck& t) { t.doc.DeleteNLoad(0); }, L"荷重がない。", 0},
    {"UpliftWithoutZ", [](DataCheck& t) { t.node(3).m_nRestraint = 0x3 | 0x400; },
     L"浮き上がり考慮の節点(4)のZ方向が拘束されていない。", 0},
    {"DuplicateNode", [](DataCheck& t) { t.Node(500, 0, 300); }, L"同一座標の節点がある(3 = 5)。", 0},
    {"SectionMaterial", [](DataCheck& t) { t.sect(0).m_nMaterial = 7; }, L"断面(1番目)の材料が定義されていない。", 0},
    {"SectionMaterialWithoutStiffness", [](DataCheck& t) { t.mate(0).m_dYoungModulus = 0; },
     L"材料(1番目)のヤング係数が０になっている", 0},
    {"SectionDimensions",
     [](DataCheck& t) {
         // A section whose first dimension is negative, added as the second section.
         CSect s(t.doc, L"R", CSect::kBeam);
         s.m_nDimension[0] = -100;
         t.doc.AddSect(s);
     },
     L"断面(2番目)のパラメータに誤りがある。", 0},
    // Stiffness values below zero, typed or read from a file, each named by
    // its record; the material by its Young's modulus.
    {"NegativeYoungModulus", [](DataCheck& t) { t.mate(0).m_dYoungModulus = -20500; },
     L"材料(1番目)のヤング係数が負になっている", 0},
    {"WallMaterialOfNegativeYoungModulus",
     [](DataCheck& t) {
         CMate m;
         m.m_dYoungModulus = -20500;
         t.doc.AddMate(m);
         t.Wall(0, 3, 1, 2, 1);
     },
     L"材料(2番目)のヤング係数が負になっている", 0},
    {"TypedSectionOfNegativeArea", [](DataCheck& t) { t.sect(0).m_dProp[kPropA] = -10; },
     L"断面(1番目)のパラメータに誤りがある。", 0},
    {"TypedSectionOfNegativeShearArea", [](DataCheck& t) { t.sect(0).m_dProp[kPropAsz] = -1; },
     L"断面(1番目)のパラメータに誤りがある。", 0},
    {"TypedSectionOfNegativeTorsion", [](DataCheck& t) { t.sect(0).m_dProp[kPropIx] = -1; },
     L"断面(1番目)のパラメータに誤りがある。", 0},
    {"TypedSectionOfNegativeSecondMoment", [](DataCheck& t) { t.sect(0).m_dProp[kPropIy] = -100; },
     L"断面(1番目)のパラメータに誤りがある。", 0},
    {"BoxWhoseCornersDoNotFit",
     [](DataCheck& t) {
         CSect s(t.doc, L"B", CSect::kBeam);
         s.m_byShapeCode = kShapeBox;
         // Five dimensions that the shape check rejects for a box section.
         const int32_t dims[5] = {10000, 1300, 500, 500, 116827};
         std::copy(std::begin(dims), std::end(dims), s.m_nDimension);
         t.doc.AddSect(s);
     },
     L"断面(2番目)のパラメータに誤りがある。", 0},
    {"MemberOfNegativeAxialRatio", [](DataCheck& t) { t.Memb(1).m_dStiffnessFactor[0] = -1; },
     L"部材(2)のパラメータに誤りがある。", 0},
    {"MemberOfNegativeBendingRatio", [](DataCheck& t) { t.Memb(2).m_dStiffnessFactor[5] = -1; },
     L"部材(3)のパラメータに誤りがある。", 0},
    {"MemberOfNegativeEndSpring",
     [](DataCheck& t) {
         // The negative end spring is refused only because that end is made semi-rigid. A negative
         // spring on a rigid end passes in
         // ZeroStiffnessNegativeNodalSpringsAndUnusedEndSpringsPass.
         t.Memb(1).m_szEndCodeJ[2] = CMemb::kEndSemiRigid;
         t.Memb(1).m_dEndSpring[5] = -5;
     },
     L"部材(2)のパラメータに誤りがある。", 0},
    {"WallOfNegativeThickness", [](DataCheck& t) { t.Wall(0, 3, 1, 2).m_dThickness = -15; },
     L"壁(1番目)のパラメータに誤りがある。", 0},
    {"WallOfNegativeOpeningReduction", [](DataCheck& t) { t.Wall(0, 3, 1, 2).m_dOpeningReduction = -0.8; },
     L"壁(1番目)のパラメータに誤りがある。", 0},
    {"WallWhoseOpeningsReduceBelowNothing", [](DataCheck& t) { t.Wall(0, 3, 1, 2).m_dOpeningReduction = 1.5; },
     L"壁(1番目)のパラメータに誤りがある。", 0},
    {"DirectWallOfNegativeSecondMoment",
     [](DataCheck& t) {
         // A direct-element wall with a positive area but a negative second moment.
         CWall& w = t.Wall(0, 3, 1, 2);
         w.m_byMethod = CWall::kElementDirect;
         w.m_dSectionA = 50;
         w.m_dSectionI = -100;
     },
     L"壁(1番目)のパラメータに誤りがある。", 0},
    {"SpringNodeMissing", [](DataCheck& t) { t.Spring(99, 0, 10); }, L"節点(100)にバネが配置されている。", 0},
    {"SpringOnRestrainedDof", [](DataCheck& t) { t.Spring(0, 2, 10); },
     L"バネが配置されている節点(1)が拘束されている。", 0},
    {"GroupTiesNothing", [](DataCheck& t) { t.Group(0, {1, 2}); }, L"同一変位グループ(1)の設定がすべて無効です。", 0},
    {"GroupOfOneNode", [](DataCheck& t) { t.Group(1, {1}); },
     L"剛床・同一変位グループ(1)の節点数が１以下か、\n無効な節点が設定されています。", 0},
    {"GroupNodeMissing", [](DataCheck& t) { t.Group(1, {1, 2}).m_Nodes.Add(30); },
     L"剛床・同一変位グループ(1)の節点数が１以下か、\n無効な節点が設定されています。", 0},
    {"GroupWithSkewedSupport",
     [](DataCheck& t) {
         // n0 is skewed and then tied by a group with n1. Only the skew of a grouped support is
         // reported.
         t.node(0).m_bySkewOrder = 1;
         t.node(0).m_nSkew[2] = 3000;
         t.Group(1, {0, 1});
     },
     L"剛床・同一変位(剛床)グループ(1)の節点(1)が傾斜している", 0},
    {"TwoRigidFloorsShareANode",
     [](DataCheck& t) {
         // Two rigid floors on n1 and n2. The second group is refused at its first node, n1, shown
         // as node 2.
         t.Group(CGroup::kRigidFloorBit, {1, 2});
         t.Group(CGroup::kRigidFloorBit, {1, 2});
     },
     L"剛床・同一変位グループ(2)の節点(2)は既に\n他のグループ設定されている。", 0},
    {"DofTiedAgainAfterAnotherGroup",
     [](DataCheck& t) {
         // A node may be in an X group and a Y group, but the third group ties X again and is
         // refused.
         t.Group(1, {1, 2}); // X
         t.Group(2, {1, 2}); // Y
         t.Group(1, {1, 2}); // X again
     },
     L"剛床・同一変位グループ(3)の節点(2)は既に\n他のグループ設定されている。", 0},
    {"GroupTiesRestrainedDof", [](DataCheck& t) { t.Group(4, {0, 1}); },
     L"剛床・同一変位グループ(1)の節点(1)が拘束されている。", 0},
    {"NoSupport",
     [](DataCheck& t) {
         // With both feet free, no node is restrained.
         t.node(0).m_nRestraint = 0;
         t.node(3).m_nRestraint = 0;
     },
     L"節点の拘束がされていない。", 0},
    {"SelfWeightLoadNumber",
     [](DataCheck& t) {
         // A member weight brings in a self-weight load, so its load number -1 is checked.
         t.Memb(0).m_dWeightPerLength = 0.01;
         t.doc.SelfWeightLoadNo() = -1;
     },
     L"自重の荷重番号(-1)に誤りがある。", 0},
    {"NodalLoadNodeMissing", [](DataCheck& t) { t.doc.m_NLoadArray[0]->m_nNode = 50; }, L"節点(51)に荷重が配置されている。", 0},
    {"NodalLoadNumber", [](DataCheck& t) { t.doc.m_NLoadArray[0]->m_nLoadCase = -1; },
     L"節点荷重(1番目)の荷重番号(-1)に誤りがある。", 0},
    {"ForcedNodeMissing", [](DataCheck& t) { t.Forced(50, 0, 2, 1); }, L"節点(51)に強制変位が配置されている。", 0},
    {"TwoForcedOnOneNodeAndLoad",
     [](DataCheck& t) {
         // Records 1 and 3, shown one-based, act on n0 in load case 1 with different degrees of
         // freedom. They are still reported as a pair.
         t.Forced(0, 1, 2, -1);
         t.Forced(3, 1, 2, -1);
         t.Forced(0, 1, 0, 1);
     },
     L"同一荷重番号で同一節点に作用する強制変位がある。\n 1 , 3", 0},
    {"ForcedOnFreeDof", [](DataCheck& t) { t.Forced(1, 0, 0, 1); }, L"強制変位が配置されている節点(2)の拘束がない。", 0},
    {"ForcedOnSkewedSupport",
     [](DataCheck& t) {
         // A nonzero skew on the fixed foot n3 is enough to refuse a forced displacement there.
         t.node(3).m_nSkew[0] = 1500;
         t.Forced(3, 0, 2, -1);
     },
     L"強制変位が配置されている節点(4)が傾斜している。", 0},
    {"MemberLoadWithoutPath",
     [](DataCheck& t) {
         // n4 stands apart from the frame, fixed but joined by no member, so no path leads from n0
         // to it.
         t.Node(900, 0, 0, DataCheck::kFixed);
         t.MemberLoad(0, 4, CMLoad::kUniform, {-0.1});
     },
     L"1 番目の部材荷重に誤りがある。", 0},
    {"MemberLoadOutsideItsMember", [](DataCheck& t) { t.MemberLoad(1, 2, CMLoad::kPoint, {10, 800}); },
     L"1 番目の部材荷重に誤りがある。", 0, L"1:集中荷重の作用位置に誤りがある。"},
    {"MemberLoadNumber", [](DataCheck& t) { t.MemberLoad(1, 2, CMLoad::kUniform, {-0.1}, -3); },
     L"部材荷重(1番目)の荷重番号(-3)に誤りがある。", 0},
    {"TempLoadMemberMissing", [](DataCheck& t) { t.TempLoad(9); }, L"部材(10)に温度荷重が配置されている。", 0},
    {"TempLoadWithoutExpansion",
     [](DataCheck& t) {
         t.mate(0).m_dThermalCoefficient = 0;
         t.TempLoad(1);
     },
     L"材料(1番目)の熱膨張係数が０になっている", 0},
    {"TempLoadWithoutDepth",
     [](DataCheck& t) {
         t.sect(0).m_nDimension[0] = 0;
         t.TempLoad(1);
     },
     L"1 番目の温度荷重に誤りがある。", 0},
    {"TempLoadOnNegativeMember", [](DataCheck& t) { t.TempLoad(-1); }, L"1 番目の温度荷重に誤りがある。", 0},
    {"FloorLoadNodeMissing",
     [](DataCheck& t) {
         // A floor load whose node slots are -1 except the first three. The third names node 99,
         // which does not exist.
         int slots[25];
         std::fill(std::begin(slots), std::end(slots), -1);
         slots[0] = 0;
         slots[1] = 1;
         slots[2] = 99;
         t.doc.AddSLoad(CSLoad(L"F", 0, 2, slots, 0.001, 0));
     },
     L"1 番目の床荷重に誤りがある。", 0},
    {"FramingWithASideOfNoLength",
     [](DataCheck& t) {
         CSlab slab(L"S");
         // Corners 0, 1, 1, 2 repeat a node, so one side of the framing has no length.
         const int corners[4] = {0, 1, 1, 2};
         std::copy(std::begin(corners), std::end(corners), slab.m_nCorner);
         t.doc.AddSlab(slab);
     },
     L"1 番目の床組荷重に誤りがある。", 0},
    {"RigidFloorLoadGroupMissing", [](DataCheck& t) { t.FloorRigidLoad(3); }, L"剛床(4)に剛床荷重が配置されている。", 0},
    {"RigidFloorLoadOnInvalidGroup",
     [](DataCheck& t) {
         // Group 0 is a rigid floor marked invalid, and the load is placed on it.
         t.Group(CGroup::kInvalidBit | CGroup::kRigidFloorBit, {1, 2});
         t.FloorRigidLoad(0);
     },
     L"剛床荷重が配置されている剛床(1)は無効に設定されている。", 0},
    {"RigidFloorLoadOnEqualDisplacementGroup",
     [](DataCheck& t) {
         // Group 0 ties a displacement but is not a rigid floor.
         t.Group(1, {1, 2});
         t.FloorRigidLoad(0);
     },
     L"剛床荷重が配置されている剛床(1)が同一変位に設定されている。", 0},
    {"RestraintChangeMemberMissing", [](DataCheck& t) { t.Hinji(7, 1); }, L"部材(8)に拘束変更が設定されている", 0},
    {"RestraintChangeOnTensionMember",
     [](DataCheck& t) {
         // A tension-only section is added as section 1 and given to the diagonal n0-n2, member 3.
         // Of the two restraint changes, only the second, on the tension member, is reported.
         CSect brace(L"B", 0, 10, 0, 0, 0, 0, 0);
         brace.m_nTensionOnly = 1;
         t.doc.AddSect(brace);
         t.Memb(t.Member(0, 2)).m_nSection = 1;
         t.Hinji(0, 1);
         t.Hinji(3, 1);
     },
     L"テンション部材に拘束変更データが設定されている。\n拘束変更データ:2", 0},
    {"TwoRestraintChangesOnOneMemberAndLoad",
     [](DataCheck& t) {
         // Records 1 and 3 repeat member 1 in load case 2. Record 2, in load case 3, is not part
         // of the pair.
         t.Hinji(1, 2);
         t.Hinji(1, 3);
         t.Hinji(1, 2);
     },
     L"同一荷重番号で同一部材に設定されている拘束変更データがある。\n拘束変更データ:1=3", 0},
    {"OutputLoadBeyondTheLoads", [](DataCheck& t) { t.doc.AddComb(L"L4", 4, 1.0); }, L"出力番号に誤りがある。削除します。", 1},
    // An index of the largest int read from a file is shown one more, not
    // as the overflow.
    {"MemberSectionAtTheIntLimit", [](DataCheck& t) { t.Memb(1).m_nSection = INT_MAX; },
     L"断面(2147483648)が定義されていない。", 0},
    {"SpringNodeAtTheIntLimit", [](DataCheck& t) { t.Spring(INT_MAX, 0, 10); },
     L"節点(2147483648)にバネが配置されている。", 0},
    {"NodalLoadNodeAtTheIntLimit", [](DataCheck& t) { t.doc.m_NLoadArray[0]->m_nNode = INT_MAX; },
     L"節点(2147483648)に荷重が配置されている。", 0},
    {"NodalLoadNumberAtTheIntLimit", [](DataCheck& t) { t.doc.m_NLoadArray[0]->m_nLoadCase = INT_MAX; },
     L"節点荷重(1番目)の荷重番号(2147483647)に誤りがある。", 0},
    {"ForcedNodeAtTheIntLimit", [](DataCheck& t) { t.Forced(INT_MAX, 0, 2, 1); },
     L"節点(2147483648)に強制変位が配置されている。", 0},
    {"TempLoadMemberAtTheIntLimit", [](DataCheck& t) { t.TempLoad(INT_MAX); },
     L"部材(2147483648)に温度荷重が配置されている。", 0},
    {"RigidFloorLoadGroupAtTheIntLimit", [](DataCheck& t) { t.FloorRigidLoad(INT_MAX); },
     L"剛床(2147483648)に剛床荷重が配置されている。", 0},
    {"RestraintChangeMemberAtTheIntLimit", [](DataCheck& t) { t.Hinji(INT_MAX, 1); },
     L"部材(2147483648)に拘束変更が設定されている", 0},
    // A real value that is no number (a file may hold NaN or an infinity):
    // the table, the record, the grid column and the value.
    {"MaterialUnitWeightIsNoNumber", [](DataCheck& t) { t.mate(0).m_dUnitWeight = std::nan(""); },
     L"材料(1番目)の5列目の値(nan)が数値ではない。", 0},
    {"MaterialStrengthIsInfinite", [](DataCheck& t) { t.mate(0).m_dStrength = -HUGE_VAL; },
     L"材料(1番目)の7列目の値(-inf)が数値ではない。", 0},
    {"MemberWeightIsNoNumber", [](DataCheck& t) { t.Memb(2).m_dWeightPerLength = std::nan(""); },
     L"部材(3番目)の15列目の値(nan)が数値ではない。", 0},
    {"MemberStiffnessFactorIsInfinite", [](DataCheck& t) { t.Memb(0).m_dStiffnessFactor[4] = HUGE_VAL; },
     L"部材(1番目)の20列目の値(inf)が数値ではない。", 0},
    {"NodalLoadIsNoNumber", [](DataCheck& t) { t.doc.m_NLoadArray[0]->m_dLoad[2] = std::nan(""); },
     L"節点荷重(1番目)の5列目の値(nan)が数値ではない。", 0},
    {"OutputLoadFactorIsNoNumber",
     [](DataCheck& t) {
         // The output load case is valid until its first factor is made NaN.
         t.doc.AddComb(L"L1", 0, 1.0);
         t.doc.m_CombArray[0]->m_dFactor[0] = std::nan("");
     },
     L"出力荷重(1番目)の3列目の値(nan)が数値ではない。", 0},
    {"SpringConstantIsInfinite", [](DataCheck& t) { t.Spring(1, 3, HUGE_VAL); },
     L"バネ(1番目)の5列目の値(inf)が数値ではない。", 0},
};

// Runs one refusal case: apply the fault, check, then compare every shown text in order. Each box
// must use the exclamation icon.
TEST_P(DataCheckRefusal, ShowsItsMessage)
{
    GetParam().spoil(*this);
    EXPECT_EQ(Check(), GetParam().result);
    std::vector<std::wstring> expected{GetParam().message};
    // A record operation's own message precedes the check's message.
    if (GetParam().before)
        expected.insert(expected.begin(), GetParam().before);
    EXPECT_EQ(Texts(), expected);
    for (unsigned flags : boxes.Flags())
        EXPECT_EQ(flags, static_cast<unsigned>(MB_ICONEXCLAMATION));
}

// Each instance is named by its case name, so a failing fault can be read from the test name.
INSTANTIATE_TEST_SUITE_P(EachFault, DataCheckRefusal, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// ---- a valid model ----

TEST_F(DataCheck, PassesAValidModelSilently)
{
    // The valid model passes with no box and with one basic load case. With no restraint change,
    // the first restraint-change load stays at INT_MAX. No undo level is pushed when nothing is
    // changed.
    EXPECT_EQ(Check(), 1);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(doc.m_nBasicLoadCount, 1);
    EXPECT_EQ(doc.m_ZUV.m_nFirstHinjiLoad, INT_MAX);
    EXPECT_FALSE(doc.CanUndo());
}

// Zero stiffness is left to the solver, which reports the unstable frame;
// a nodal spring keeps its sign, and a spring on an end that is not
// semi-rigid takes no part.
TEST_F(DataCheck, ZeroStiffnessNegativeNodalSpringsAndUnusedEndSpringsPass)
{
    // A negative nodal spring, a zero spring, a zero stiffness factor, a negative spring on a
    // rigid end and an opening reduction of exactly 1 all pass.
    Spring(1, 0, -50);
    Spring(2, 1, 0);
    Memb(0).m_dStiffnessFactor[4] = 0;
    Memb(1).m_dEndSpring[1] = -5; // a rigid end
    Wall(0, 3, 1, 2).m_dOpeningReduction = 1;
    EXPECT_EQ(Check(), 1);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(DataCheck, CountsTheBasicLoadCasesOfEveryKind)
{
    // Each kind of load raises the basic load count to its highest load number plus one. For
    // example, a member load in case 4 gives 5, and self weight at 5 gives 6.
    struct Case {
        const char* name;
        void (*add)(DataCheck&);
        int count;
    };
    const Case cases[] = {
        {"nodal", [](DataCheck& t) { t.doc.m_NLoadArray[0]->m_nLoadCase = 2; }, 3},
        {"member", [](DataCheck& t) { t.MemberLoad(1, 2, CMLoad::kUniform, {-0.1}, 4); }, 5},
        {"temperature", [](DataCheck& t) { t.TempLoad(1, 3); }, 4},
        {"forced", [](DataCheck& t) { t.Forced(0, 6, 2, -0.5); }, 7},
        {"rigid floor",
         [](DataCheck& t) {
             t.Group(CGroup::kRigidFloorBit, {1, 2});
             t.FloorRigidLoad(0).m_nLoadCase = 2;
         },
         3},
        {"self weight", [](DataCheck& t) {
             t.Memb(1).m_dWeightPerLength = 0.01;
             t.doc.SelfWeightLoadNo() = 5;
         },
         6},
    };
    for (const Case& c : cases) {
        // Each case starts again from the valid model, so one case's load does not raise the next
        // case's count.
        SetUp();
        c.add(*this);
        EXPECT_EQ(Check(), 1) << c.name;
        EXPECT_EQ(doc.m_nBasicLoadCount, c.count) << c.name;
    }
}

TEST_F(DataCheck, SelfWeightAloneIsALoad)
{
    // With the nodal load removed, self weight in load case 2 is the only load. The count is still
    // 2 + 1 = 3.
    doc.DeleteNLoad(0);
    Memb(1).m_dWeightPerLength = 0.02;
    doc.SelfWeightLoadNo() = 2;
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(doc.m_nBasicLoadCount, 3);
}

TEST_F(DataCheck, MarksSupportsSpringsForcedNodesAndClearsRunFlags)
{
    // The support field of m_nState, bits 16 and up, is compared with the restraint, skew, springs
    // and forced displacements below. Bit 2 of m_nState is set only on nodes that have one of
    // them.
    node(0).m_nRestraint = 0x7 | 0x400; // pinned, uplift considered
    node(3).m_bySkewOrder = 1;          // skewed fixed support
    node(3).m_nSkew[2] = 3000;
    node(1).m_nLifted = 1;
    node(1).m_nAnalysisFlag = 0x41;
    // A negative restraint word is treated as no restraint and is written back as 0.
    node(1).m_nRestraint = -5; // a broken word counts as no restraint
    Spring(2, 1, 50);
    Spring(2, 5, 1e6);
    // A free node splits the beam path, so it has neither support bits nor bit 2.
    const int free = Node(250, 0, 300);
    Member(1, free);
    Member(free, 2);
    // pushed is restrained in one direction and carries a forced displacement there, giving
    // support bits 0x4.
    const int pushed = Node(900, 0, 0, 4);
    Member(3, pushed);
    Forced(pushed, 0, 2, -0.5);
    ASSERT_EQ(Check(), 1);
    auto supported = [this](int n) { return (node(n).m_nState >> 16) & 0x3F; };
    // n0's uplift flag stays out of the support field, leaving 0x7.
    EXPECT_EQ(supported(0), 0x7);
    EXPECT_EQ(supported(3), 0x3F);
    // Springs on degrees of freedom 1 and 5 of the free node n2 give bits 1 and 5, that is 0x22.
    EXPECT_EQ(supported(2), (1 << 1) | (1 << 5));
    EXPECT_EQ(supported(1), 0);
    EXPECT_EQ(supported(pushed), 0x4);
    for (int n : {0, 2, 3, pushed})
        EXPECT_NE(node(n).m_nState & 4, 0) << n;
    for (int n : {1, free})
        EXPECT_EQ(node(n).m_nState & 4, 0) << n;
    // The check also clears n1's lifted and analysis flags, which an earlier run could have left.
    EXPECT_EQ(node(1).m_nRestraint, 0);
    EXPECT_EQ(node(1).m_nLifted, 0);
    EXPECT_EQ(node(1).m_nAnalysisFlag, 0);
}

TEST_F(DataCheck, SkewedSupportSpringActsOnItsTranslations)
{
    node(3).m_bySkewOrder = 1;
    node(3).m_nSkew[2] = 3000;
    // The skewed support leaves degree of freedom 0 free, so a spring there passes and completes
    // the field to 0x3F. A spring on degree of freedom 3, which is restrained, is refused.
    node(3).m_nRestraint = 0x4 | 0x38;
    Spring(3, 0, 100); // X of the support's own axes, beside the restraints
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ((node(3).m_nState >> 16) & 0x3F, 0x3F);
    Spring(3, 3, 100); // a restrained rotation
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(Texts().back(), L"バネが配置されている節点(4)が拘束されている。");
}

TEST_F(DataCheck, GivesGroupsTheirBitsAndRigidFloorsTheirTies)
{
    // extra is joined to n1, so the check does not refuse it, and it can be tied with n2.
    const int extra = Node(250, 0, 300);
    Member(1, extra);
    CGroup& floor = Group(CGroup::kRigidFloorBit, {1, 2});
    // Both the weight source and the centre are set before the check. After a passing check, the
    // rigid floor's flag word reads 0x63 and its centre reads 0, 0.
    floor.m_nWeightSource = 1;
    floor.m_nCentre[0] = 25000;
    floor.m_nCentre[1] = 100;
    CGroup& zTie = Group(4, {2u, static_cast<unsigned>(extra)});
    // An invalid group keeps its flags, and its nodes take no flags from it.
    CGroup& off = Group(CGroup::kInvalidBit | 1, {1, 2});
    ASSERT_EQ(Check(), 1);
    EXPECT_EQ(floor.m_nFlags, 0x63u);
    EXPECT_EQ(floor.m_nCentre[0], 0);
    EXPECT_EQ(floor.m_nCentre[1], 0);
    EXPECT_EQ(zTie.m_nFlags, 4u);
    EXPECT_EQ(off.m_nFlags, CGroup::kInvalidBit | 1);
    // n1 lies in the rigid floor and in the invalid group, so it takes the floor's 0x63. n2 lies
    // in the floor and the Z tie and ends with 4, the flags of the later valid group.
    EXPECT_EQ(node(1).m_nAnalysisFlag, 0x63);
    EXPECT_EQ(node(2).m_nAnalysisFlag, 4); // the last group that holds it
    EXPECT_EQ(node(extra).m_nAnalysisFlag, 4);
    EXPECT_EQ(node(0).m_nAnalysisFlag, 0);
}

TEST_F(DataCheck, FindsTheFirstRestraintChangeLoad)
{
    // Records in load cases 7, 5 and 9 give 5: the smallest load number, not the first record's.
    Hinji(1, 7);
    Hinji(0, 5);
    Hinji(2, 9);
    ASSERT_EQ(Check(), 1);
    EXPECT_EQ(doc.m_ZUV.m_nFirstHinjiLoad, 5);
    EXPECT_EQ(doc.m_nBasicLoadCount, 1); // restraint changes raise no load case
}

TEST_F(DataCheck, ComputesFixedEndForcesOfMemberLoadsAndTheirPieces)
{
    // For the beam, with w = -0.2 and L = 500, the end shear is w L / 2 = -50 and the end moment
    // is -w L^2 / 12, about 4166.67.
    const double w = -0.2;
    CMLoad& beam = MemberLoad(1, 2, CMLoad::kUniform, {w});
    // A load from n0 to n2 has no single member, so it is split into one piece per member along
    // the path. The column piece (300 cm) gives -0.2 * 300 / 2 = -30, and the beam piece gives
    // -50.
    CMLoad& chain = MemberLoad(0, 2, CMLoad::kUniform, {w}); // column n0-n1 and beam n1-n2
    ASSERT_EQ(Check(), 1);
    EXPECT_EQ(beam.m_nMember, 1);
    EXPECT_NEAR(beam.m_Cmq[2], w * 500 / 2, 1e-9);
    EXPECT_NEAR(beam.m_Cmq[4], -w * 500 * 500 / 12, 1e-6);
    ASSERT_EQ(chain.GetPieceCount(), 2);
    EXPECT_EQ(chain.GetPiece(0)->m_nMember, 0);
    EXPECT_NEAR(chain.GetPiece(0)->m_Cmq[2], w * 300 / 2, 1e-9);
    EXPECT_EQ(chain.GetPiece(1)->m_nMember, 1);
    EXPECT_NEAR(chain.GetPiece(1)->m_Cmq[2], w * 500 / 2, 1e-9);
}

// The three faults of a member load share one text; where the load stands
// tells which test refused it.
TEST_F(DataCheck, TellsMemberLoadFaultsApartByWhereTheLoadStands)
{
    const std::wstring refusal = L"1 番目の部材荷重に誤りがある。";
    // No path: neither a member nor pieces.
    const int away = Node(900, 0, 0, kFixed);
    // n0 to the separate node has no path, so the load gets neither a member nor pieces.
    CMLoad* load = &MemberLoad(0, away, CMLoad::kUniform, {-0.1});
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(Texts(), std::vector<std::wstring>{refusal});
    EXPECT_LT(load->m_nMember, 0);
    EXPECT_EQ(load->GetPieceCount(), 0);
    // On its member, outside it.
    SetUp();
    load = &MemberLoad(1, 2, CMLoad::kPoint, {10, 800});
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"1:集中荷重の作用位置に誤りがある。", refusal}));
    EXPECT_EQ(load->m_nMember, 1);
    // Spread over the column and the beam, with a piece that cannot be computed.
    SetUp();
    // The load is spread over the column and the beam. Pieces exist, but one piece's placement at
    // 400 fails, so the load gets no member.
    load = &MemberLoad(0, 2, CMLoad::kSlab, {-0.1, -0.1, 400, 400});
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"4:不等分布の作用位置に誤りがある。", refusal}));
    EXPECT_LT(load->m_nMember, 0);
    EXPECT_GT(load->GetPieceCount(), 0);
}

TEST_F(DataCheck, ResetsRestraintChangeFactorsAndNumbersMembers)
{
    // A release factor of 0 and a wrong member number are both reset: the factor to 1 and the
    // number to the member's index, 2.
    Memb(2).m_fReleaseFactor[3] = 0;
    Memb(2).m_nNumber = 17;
    ASSERT_EQ(Check(), 1);
    EXPECT_EQ(Memb(2).m_fReleaseFactor[3], 1.0f);
    EXPECT_EQ(Memb(2).m_nNumber, 2);
}

// ---- members turned end for end ----

TEST_F(DataCheck, TurnsAMemberStoredBackwardsWithWhatDependsOnItsDirection)
{
    // The diagonal n3 to n1 is added as member 3 and kept backwards. The check turns it and names
    // it as member 4.
    const int k = StoredMember(3, 1); // the diagonal n3 -> n1
    CMemb& m = Memb(k);
    m.m_szEndCodeI[2] = '1';
    m.m_nRigidZone[4] = 1500;
    m.m_nAxisAngle = 900;
    CTLoad& temp = TempLoad(k);
    CHinji& change = Hinji(k, 1);
    change.m_fFactor[3] = 0.25f;
    change.m_fFactor[6] = 0.5f;
    CTLoad& other = TempLoad(1);
    ASSERT_EQ(Check(), 1);
    EXPECT_EQ(Texts(), std::vector<std::wstring>{L"4 部材の節点番号を入れ替えます。i > j"});
    EXPECT_EQ(m.m_nNodeI, 1);
    EXPECT_EQ(m.m_nNodeJ, 3);
    // Turning moves the I-end code to the J end and rigid zone 4 to zone 1, and negates the axis
    // angle from 900 to -900.
    EXPECT_EQ(m.m_szEndCodeJ[2], '1');
    EXPECT_EQ(m.m_nRigidZone[1], 1500);
    EXPECT_EQ(m.m_nAxisAngle, -900);
    // The turned member's temperature side becomes upper + lower - side = 30 + 10 - 25 = 15. The
    // beam's load keeps 25.
    EXPECT_DOUBLE_EQ(temp.m_dSide, 30 + 10 - 25);
    EXPECT_DOUBLE_EQ(other.m_dSide, 25);
    // Factors 3 and 5 trade places (0.25 moves to index 5), and so do 4 and 6 (0.5 moves to index
    // 4). The others stay 1.
    const float expected[7] = {1, 1, 1, 1, 0.5f, 0.25f, 1};
    for (int f = 0; f < 7; ++f)
        EXPECT_EQ(change.m_fFactor[f], expected[f]) << f;
    // A second check finds nothing to turn.
    ASSERT_EQ(Check(), 1);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(DataCheck, UndoTakesTheTurnBackInOneLevelOfItsOwn)
{
    const int k = StoredMember(3, 1);
    TempLoad(k);
    Hinji(k, 1).m_fFactor[3] = 0.25f;
    // The user's own last change.
    doc.PushUndoLevel(1);
    doc.RecordChange<CNode>(2);
    node(2).m_nY = 700;
    const UINT userLevel = doc.m_nUndoLevel;
    ASSERT_EQ(Check(), 1);
    // The turn adds exactly one undo level above the user's.
    EXPECT_EQ(doc.m_nUndoLevel, userLevel + 1);
    // The first undo restores the backwards ends, the side of 25, factor 3 at 0.25 and factor 5 at
    // 1. The user's node change is still in place.
    doc.OnEditUndo();
    CMemb& m = Memb(k);
    EXPECT_EQ(m.m_nNodeI, 3);
    EXPECT_EQ(m.m_nNodeJ, 1);
    EXPECT_DOUBLE_EQ(doc.m_TLoadArray[0]->m_dSide, 25);
    EXPECT_EQ(doc.m_HinjiArray[0]->m_fFactor[3], 0.25f);
    EXPECT_EQ(doc.m_HinjiArray[0]->m_fFactor[5], 1.0f);
    EXPECT_EQ(node(2).m_nY, 700); // the user's change is still there
    // The second undo reaches the user's own level.
    doc.OnEditUndo();
    EXPECT_EQ(node(2).m_nY, 0);
}

// ---- output load cases beyond the loads ----

TEST_F(DataCheck, RemovesOutputLoadCasesBeyondTheLoadsAndKeepsTheOthers)
{
    // L4 names load 4, and L9 names load 9 in its eighth entry. With a member load in case 3, the
    // basic load count is 4, so only loads 0 to 3 exist.
    doc.AddComb(L"L0", 0, 1.0);
    doc.AddComb(L"L4", 4, 1.0);
    CComb* far = doc.AddComb(L"L9", 0, 1.0);
    far->m_nLoad[7] = 9;
    far->m_dFactor[7] = 0.5;
    doc.AddComb(L"L0b", 0, 2.0);
    MemberLoad(1, 2, CMLoad::kUniform, {-0.1}, 3);
    ASSERT_EQ(Check(), 1);
    EXPECT_EQ(doc.m_nBasicLoadCount, 4);
    // One notice is shown for each removed output load case. L0 and L0b stay, in their order.
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"出力番号に誤りがある。削除します。", L"出力番号に誤りがある。削除します。"}));
    ASSERT_EQ(doc.m_ZUV.m_nComb, 2);
    EXPECT_EQ(doc.GetOutputLoadName(0), CString(L"L0"));
    EXPECT_EQ(doc.GetOutputLoadName(1), CString(L"L0b"));
}

TEST_F(DataCheck, RemovedOutputLoadCasesComeBackWithUndoAlsoWhenRecordingWasSuspended)
{
    // The same removal is run with undo recording on and then suspended.
    for (BOOL suspended : {FALSE, TRUE}) {
        SetUp();
        doc.AddComb(L"L0", 0, 1.0);
        doc.AddComb(L"L4", 4, 1.0);
        doc.PushUndoLevel(1);
        doc.RecordChange<CNode>(2);
        node(2).m_nY = 700;
        const UINT userLevel = doc.m_nUndoLevel;
        // The check must leave the suspended flag as it found it, yet still record the removal as
        // one undo level.
        doc.m_bUndoSuspended = suspended; // as during the stress calculation
        ASSERT_EQ(Check(), 1);
        EXPECT_EQ(doc.m_bUndoSuspended, suspended);
        doc.m_bUndoSuspended = FALSE;
        EXPECT_EQ(doc.m_ZUV.m_nComb, 1);
        EXPECT_EQ(doc.m_nUndoLevel, userLevel + 1) << suspended;
        // Undo puts L4 back at index 1 while the user's node change remains.
        doc.OnEditUndo();
        ASSERT_EQ(doc.m_ZUV.m_nComb, 2) << suspended;
        EXPECT_EQ(doc.GetOutputLoadName(1), CString(L"L4"));
        EXPECT_EQ(node(2).m_nY, 700) << suspended;
    }
}

} // namespace
