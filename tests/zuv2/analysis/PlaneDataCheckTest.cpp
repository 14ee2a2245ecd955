// The data check before an analysis: every fault it names is triggered by a
// minimal change of a model that passes, and the preparations it makes
// (members turned end for end in their own undo level, load-case count,
// first load of the restraint changes) are checked on small models.
#include "tests/zuv2/analysis/CantileverFixture.h"

#include "zuv2/analysis/PlaneDataCheck.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "framework/base/Services.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/Hinji.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Sprg.h"
#include "zuv2/model/Wall.h"
#include "zuv2/resources/strings/DataCheckIds.h"
#include "zuv_common/messages/AnalysisMessageIds.h"
#include "zuv_common/records/Mate.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <sys/stat.h>
#include <string>
#include <utility>
#include <vector>

using namespace zuv2;

namespace {

// The cantilever, which passes the check, with the records the faults need.
class PlaneCheck : public CantileverFixture {
public:
    // Adds a nodal spring on the node index as given, with k[0], k[1] and k[2] taking the X, Z and
    // rotation stiffness; an index with no node behind it, such as 9 or INT32_MAX, reaches the
    // check unchanged, which the node rows rely on.
    void Spring(int node, double kx, double kz, double kr)
    {
        CSprg s;
        s.node = node;
        s.k[0] = kx;
        s.k[1] = kz;
        s.k[2] = kr;
        doc.AddSprg(s);
    }
    // Adds a forced displacement of the node in load case load, dx along X and dz along Z (0 by
    // default); node and load are stored as passed, so rows can put two records on one node and
    // load, or one on a node that does not exist.
    void Forced(int node, int load, double dx, double dz = 0)
    {
        CNDisp d;
        d.node = node;
        d.loadNo = load;
        d.d[0] = dx;
        d.d[1] = dz;
        doc.AddNDisp(d);
    }
    // Adds a restraint-change record for member in load case load; after a passing check the
    // smallest load of these records is result.firstChangeLoad, and with none it stays INT_MAX.
    void Change(int member, int load)
    {
        CHinji h;
        h.member = member;
        h.loadNo = load;
        doc.AddHinji(h);
    }
    // A group tying dirs (bit 0 X, 1 Z, 2 rotation) of the nodes.
    void Group(int dirs, std::initializer_list<int> nodes)
    {
        // m_nFlags takes dirs as given, so 0 ties no direction at all, which the check reports as
        // a group without a direction even when its nodes are valid.
        CGroup g;
        g.m_nFlags = dirs;
        for (int n : nodes)
            g.AddNode(n);
        doc.AddGroup(g);
    }
    // A wall on the four corners, without weight.
    CWall* Wall(int a, int b, int c, int d)
    {
        // The corners go to the wall in the order given; rows that repeat one, as in 0, 1, 2, 1,
        // are reported as a wall whose node numbers are wrong.
        const int corners[4] = {a, b, c, d};
        return doc.AddWall(CWall(L"W", CWall::kBrace, 0, 20.0, 0.0, corners));
    }
    // A wall without weight on the cantilever and two nodes above it.
    CWall* SquareWall()
    {
        // The cantilever's nodes 0 and 1 lie at (0, 0) and (40000, 0), so these become nodes 2 and
        // 3 above them, and the corners 0, 1, 3, 2 go round the square.
        Node(0, 40000);
        Node(40000, 40000);
        return Wall(0, 1, 3, 2);
    }
    // The first section typed with its area, shear area and second moment.
    void TypedSection(double A, double As, double I)
    {
        // Marking section 0 as kShapeDirect makes these three typed values the ones the check
        // tests; the fault rows give one of them a negative value and expect the section parameter
        // message.
        CSect* s = doc.PeekRecord<CSect>(0);
        s->m_byShapeCode = kShapeDirect;
        s->m_dProp[kPlanePropA] = A;
        s->m_dProp[kPlanePropAs] = As;
        s->m_dProp[kPlanePropI] = I;
    }
    // A second member in line beyond the tip, and a uniform load from node 0
    // to its far end (no member joins them: the load goes along the chain).
    void ChainLoad(int load, int direction)
    {
        // Node 2 at (80000, 0) lies in line beyond the tip at node 1, and member 1-2 reaches it;
        // the length graph is built after this member is added and before the load that runs over
        // both members.
        Node(80000, 0);
        Memb(1, 2, 0);
        doc.BuildMemberLengthGraph();
        CMLoad l;
        l.m_nNodeI = 0;
        l.m_nNodeJ = 2;
        l.m_nLoadNo = load;
        // A uniform load from node 0 to node 2 with no single member between them; the direction
        // is passed through, so 9 reaches the check as a direction it does not know.
        l.m_nType = memberload::kUniform;
        l.m_nDirection = direction;
        l.m_dP[0] = 0.1;
        doc.AddMLoad(l);
    }
    void Temperature(int member, int load)
    {
        // Only the member and load case are set; the temperature values stay as constructed, and
        // the row that zeroes the thermal coefficient pairs with this.
        CTLoad t;
        t.m_nMember = member;
        t.m_nLoadNo = load;
        doc.AddTLoad(t);
    }

    // Runs the check on doc, appending each formatted note, such as a turned member, to notes and
    // filling result with the load count, first change load and reversed count; both are fixture
    // fields and keep their contents between calls.
    StepStatus Check()
    {
        return CheckPlaneData(doc, [this](const Message& m) { notes.push_back(m.Format()); }, result);
    }

    // Each fault on the passing model: the check stops with its message.
    template <class Fault>
    void ExpectEachFault(const std::vector<Fault>& faults)
    {
        for (const Fault& f : faults) {
            SCOPED_TRACE(f.what);
            // Each row starts from a fresh passing cantilever: TearDown, clearing the document and
            // SetUp rebuild it, so no row sees the records of the row before.
            TearDown();
            doc.DeleteContents();
            SetUp();
            f.change(*this);
            const StepStatus s = Check();
            // A failed outcome with the row's message id is required; the formatted text is
            // compared too when the row gives one.
            EXPECT_EQ(s.outcome(), StepStatus::Outcome::Failed);
            EXPECT_EQ(s.message().Id(), f.id);
            if (!f.text.empty()) {
                EXPECT_EQ(std::wstring(s.message().Format().GetString()), f.text);
            }
        }
    }

    // Filled by each Check; tests read loadCount, firstChangeLoad and reversedMembers from it.
    PlaneCheckResult result;
    // Notes are appended by Check and never replaced there, so a test that counts them clears them
    // first or starts from a rebuilt model.
    std::vector<CString> notes;
};

TEST_F(PlaneCheck, MinimalModelPasses)
{
    // The untouched cantilever has loads only in case 0, hence one load case; without restraint
    // changes firstChangeLoad stays INT_MAX, and no member is turned, so there is no note.
    ASSERT_TRUE(Check().ok());
    EXPECT_EQ(result.loadCount, 1);
    EXPECT_EQ(result.firstChangeLoad, INT_MAX);
    EXPECT_TRUE(notes.empty());
}

// Each row breaks the passing model in one way; the check stops with the
// message that names the fault, formatted with the element numbers.
struct Fault {
    const char* what;
    std::function<void(PlaneCheck&)> change;
    unsigned id;
    std::wstring text; // the formatted message; empty: only the id is compared
};

TEST_F(PlaneCheck, EachFaultStopsWithItsMessage)
{
    // Element numbers in the expected texts are one-based: section index 4 is printed as 5, node
    // index 7 as 8, member index 3 as 4.
    const std::vector<Fault> faults = {
        {"no nodes",
         [](PlaneCheck& t) {
             // With every node removed the members point at nothing, yet the message expected is
             // the one for no nodes, which the walk meets first.
             t.template RemoveAll<CNode>();
         },
         strid::kMsgNoNodes, L"節点がない。"},
        {"no members", [](PlaneCheck& t) { t.template RemoveAll<CMemb>(); }, strid::kMsgNoMembers, L""},
        {"no materials", [](PlaneCheck& t) { t.template RemoveAll<CMate>(); }, strid::kMsgNoMaterials, L""},
        {"no sections", [](PlaneCheck& t) { t.template RemoveAll<CSect>(); }, strid::kMsgNoSections, L""},
        {"section outside", [](PlaneCheck& t) { t.doc.PeekRecord<CMemb>(0)->section = 4; }, strid::kMsgSectionUndefined,
         L"断面(5)が定義されていない。"},
        {"rigid zones eat the length",
         [](PlaneCheck& t) {
             // Two rigid zones of 20000 each add up to the whole 40000 length of member 0 from
             // node 0 to node 1, leaving no flexible length.
             t.doc.PeekRecord<CMemb>(0)->rigidZone[0] = 20000;
             t.doc.PeekRecord<CMemb>(0)->rigidZone[1] = 20000;
         },
         strid::kMsgZeroLength, L"部材(1)の（可とう）長さが０である。"},
        {"second member on the same nodes, either way round",
         [](PlaneCheck& t) {
             // Node 2 and member 0-2 come first, so the member 1-0 added last is the third; it
             // joins the same nodes as member 0-1 in the other order and is still named by its
             // number, 3.
             t.Node(0, 40000);
             t.Memb(0, 2, 0);
             t.Memb(1, 0, 0);
         },
         strid::kMsgSameEnds, L"両端の節点番号が同一の部材(3)が存在する。"},
        {"no loads", [](PlaneCheck& t) { t.template RemoveAll<CNLoad>(); }, strid::kMsgNoLoads, L""},
        {"wall of a missing material", [](PlaneCheck& t) { t.Node(0, 40000); t.Wall(0, 1, 2, 2)->m_nMaterial = 3; },
         strid::kMsgWallMaterial, L"壁(1番目)の材料が定義されていない。"},
        {"wall material without Young's modulus",
         [](PlaneCheck& t) {
             t.Node(0, 40000);
             t.Node(40000, 40000);
             t.Wall(0, 1, 3, 2);
             // The wall and the section both use material 0, so with its Young's modulus at zero
             // the wall row and the later section row get the same message id; only this row
             // compares the text.
             t.doc.PeekRecord<CMate>(0)->m_dYoungModulus = 0;
         },
         strid::kMsgZeroYoungModulus, L"材料(1番目)のヤング係数が０になっている"},
        {"wall with a corner twice", [](PlaneCheck& t) { t.Node(0, 40000); t.Wall(0, 1, 2, 1); },
         strid::kMsgWallCorners, L"壁(1番目)の節点番号に誤りがある。"},
        {"wall weight without a traceable outline",
         [](PlaneCheck& t) {
             t.Node(0, 40000);
             t.Node(40000, 40000);
             t.Wall(0, 1, 3, 2)->m_dWeightPerArea = 1e-4;
         },
         strid::kMsgWallWeight, L"壁(1番目)の自重が計算できません。"},
        {"uplift without Z held",
         [](PlaneCheck& t) { t.doc.PeekRecord<CNode>(0)->restraint = 1 | (1 << PlaneNodeFields::kUpliftBit); },
         strid::kMsgUpliftNotHeld, L""},
        {"two nodes on one point",
         [](PlaneCheck& t) {
             // The new node, index 2, sits on the tip node's point at (40000, 0), so the message
             // pairs them as 2 = 3 in one-based numbers.
             t.Node(40000, 0);
             t.Memb(0, 2, 0);
         },
         strid::kMsgSamePoint, L"同一座標の節点がある(2 = 3)。"},
        {"section of a missing material", [](PlaneCheck& t) { t.doc.PeekRecord<CSect>(0)->m_nMaterial = 2; },
         strid::kMsgSectionMaterial, L"断面(1番目)の材料が定義されていない。"},
        {"section material without Young's modulus",
         [](PlaneCheck& t) { t.doc.PeekRecord<CMate>(0)->m_dYoungModulus = 0; }, strid::kMsgZeroYoungModulus, L""},
        {"section of an unknown shape", [](PlaneCheck& t) { t.doc.PeekRecord<CSect>(0)->m_byShapeCode = 99; },
         strid::kMsgSectionParameters, L"断面(1番目)のパラメータに誤りがある。"},
        // Stiffness values below zero, typed or read from a file, each named
        // by its record; the material by its Young's modulus.
        {"material of a negative Young's modulus",
         [](PlaneCheck& t) { t.doc.PeekRecord<CMate>(0)->m_dYoungModulus = -20500; },
         strid::kMsgNegativeYoungModulus, L"材料(1番目)のヤング係数が負になっている"},
        {"wall on a material of a negative Young's modulus",
         [](PlaneCheck& t) {
             t.SquareWall();
             t.doc.PeekRecord<CMate>(0)->m_dYoungModulus = -20500;
         },
         strid::kMsgNegativeYoungModulus, L"材料(1番目)のヤング係数が負になっている"},
        {"typed section of a negative area", [](PlaneCheck& t) { t.TypedSection(-10, 80, 5000); },
         strid::kMsgSectionParameters, L"断面(1番目)のパラメータに誤りがある。"},
        {"typed section of a negative shear area", [](PlaneCheck& t) { t.TypedSection(100, -1, 5000); },
         strid::kMsgSectionParameters, L"断面(1番目)のパラメータに誤りがある。"},
        {"typed section of a negative second moment", [](PlaneCheck& t) { t.TypedSection(100, 80, -100); },
         strid::kMsgSectionParameters, L"断面(1番目)のパラメータに誤りがある。"},
        {"box whose corners do not fit",
         [](PlaneCheck& t) {
             CSect* s = t.doc.PeekRecord<CSect>(0);
             s->m_byShapeCode = kShapeBox;
             const int32_t dims[5] = {10000, 1300, 500, 500, 116827};
             std::copy(std::begin(dims), std::end(dims), s->m_nDimension);
         },
         strid::kMsgSectionParameters, L"断面(1番目)のパラメータに誤りがある。"},
        {"member of a negative stiffness ratio", [](PlaneCheck& t) { t.doc.PeekRecord<CMemb>(0)->ratio[2] = -1; },
         strid::kMsgMemberParameters, L"部材(1)のパラメータに誤りがある。"},
        {"member of a negative end spring",
         [](PlaneCheck& t) {
             // The end spring is marked semi-rigid so the negative value takes part; the last
             // sound model puts -5 on an end that is not semi-rigid and passes.
             CMemb* m = t.doc.PeekRecord<CMemb>(0);
             m->endCode[1] = CMemb::kSemiRigid;
             m->spring[1] = -5;
         },
         strid::kMsgMemberParameters, L"部材(1)のパラメータに誤りがある。"},
        {"wall of a negative thickness", [](PlaneCheck& t) { t.SquareWall()->m_dThickness = -15; },
         strid::kMsgWallParameters, L"壁(1番目)のパラメータに誤りがある。"},
        {"wall of a negative opening reduction", [](PlaneCheck& t) { t.SquareWall()->m_dOpeningReduction = -0.8; },
         strid::kMsgWallParameters, L"壁(1番目)のパラメータに誤りがある。"},
        {"wall whose openings reduce it below nothing",
         [](PlaneCheck& t) { t.SquareWall()->m_dOpeningReduction = 1.5; }, strid::kMsgWallParameters,
         L"壁(1番目)のパラメータに誤りがある。"},
        {"direct wall of a negative typed area",
         [](PlaneCheck& t) {
             CWall* w = t.SquareWall();
             // With the method set to kBraceDirect, a negative typed section area is reported as a
             // wall parameter fault.
             w->m_byMethod = CWall::kBraceDirect;
             w->m_dSectionA = -50;
         },
         strid::kMsgWallParameters, L"壁(1番目)のパラメータに誤りがある。"},
        {"spring on a missing node", [](PlaneCheck& t) { t.Spring(9, 1, 0, 0); }, strid::kMsgSpringNode,
         L"節点(10)にバネが配置されている。"},
        {"rotation spring on a node fixed in rotation", [](PlaneCheck& t) { t.Spring(0, 0, 0, 5); },
         strid::kMsgSpringHeld, L"バネが配置されている節点(1)が拘束されている。"},
        {"group without a direction",
         [](PlaneCheck& t) {
             t.Node(0, 40000);
             t.Group(0, {1, 2});
         },
         strid::kMsgGroupNoDirection, L"同一変位グループ(1)の設定がすべて無効です。"},
        {"group of one node", [](PlaneCheck& t) { t.Group(1, {1}); }, strid::kMsgGroupNodes, L""},
        {"group on a missing node", [](PlaneCheck& t) { t.Group(1, {1, 8}); }, strid::kMsgGroupNodes, L""},
        {"group on a skewed support",
         [](PlaneCheck& t) {
             // Node 0 is given a skew of 30 and put in the group with the new node, so the message
             // names group 1 and node 1.
             t.Node(0, 40000);
             t.doc.PeekRecord<CNode>(0)->skewAngle = 30;
             t.Group(1, {2, 0});
         },
         strid::kMsgGroupSkewed, L"同一変位グループ(1)の節点(1)が傾斜している"},
        {"node in two groups sharing a direction",
         [](PlaneCheck& t) {
             t.Node(0, 40000);
             t.Node(40000, 40000);
             // Group 1 ties X (bit value 1) of nodes 1 and 2, group 2 ties X and Z (value 3) of
             // nodes 3 and 1; node 1, shown as 2, is in both with X shared, and the second group
             // is the one named.
             t.Group(1, {1, 2});
             t.Group(3, {3, 1});
         },
         strid::kMsgGroupTwice, L"同一変位グループ(2)の節点(2)は既に\n他のグループ設定されている"},
        {"group on a held direction", [](PlaneCheck& t) { t.Group(4, {1, 0}); }, strid::kMsgGroupHeld,
         L"同一変位グループ(1)の節点(1)が拘束されている。"},
        {"no support", [](PlaneCheck& t) { t.doc.PeekRecord<CNode>(0)->restraint = 0; }, strid::kMsgNoSupport, L""},
        {"load on a missing node", [](PlaneCheck& t) { t.Force(7, 0); }, strid::kMsgLoadNode,
         L"節点(8)に荷重が配置されている。"},
        {"forced displacement on a missing node", [](PlaneCheck& t) { t.Forced(5, 0, 1); }, strid::kMsgDispNode, L""},
        {"two forced displacements of one node and load",
         [](PlaneCheck& t) {
             // The first and third records both force node 0 in load 1 (along X, then along Z) and
             // the second is in load 2, so the message lists the clashing records by one-based
             // position, 1 and 3.
             t.Forced(0, 1, 1);
             t.Forced(0, 2, 1);
             t.Forced(0, 1, 0, 1);
         },
         strid::kMsgDispTwice, L"同一荷重番号で同一節点に作用する強制変位がある。\n 1 , 3"},
        {"forced displacement in a free direction", [](PlaneCheck& t) { t.Forced(1, 0, 1); }, strid::kMsgDispFree,
         L"強制変位が配置されている節点(2)の拘束がない。"},
        {"forced displacement on a skewed support",
         [](PlaneCheck& t) {
             // Node 0 is held in X on the cantilever, so a forced X there passes on its own (see
             // the sound models); the skew alone makes it a fault.
             t.doc.PeekRecord<CNode>(0)->skewAngle = 30;
             t.Forced(0, 0, 1);
         },
         strid::kMsgDispSkewed, L""},
        {"member load between nodes no member joins",
         [](PlaneCheck& t) {
             // CMLoad(doc, 0, 0) starts from member 0 in load 0; moving its far node to 5, where
             // no node exists, leaves no chain of members between its ends.
             CMLoad l(t.doc, 0, 0);
             l.m_nNodeJ = 5;
             t.doc.AddMLoad(l);
         },
         strid::kMsgMemberLoadPath, L"1 番目の部材荷重に誤りがある。"},
        {"member load of no known direction",
         [](PlaneCheck& t) {
             CMLoad l(t.doc, 0, 0);
             l.m_dP[0] = 0.1;
             l.m_nDirection = 9;
             t.doc.AddMLoad(l);
         },
         strid::kMsgMemberLoadValues, L"1 番目の部材荷重に誤りがある。"},
        {"load along a chain of no known direction", [](PlaneCheck& t) { t.ChainLoad(0, 9); },
         strid::kMsgChainLoadValues, L"1 番目の部材荷重に誤りがある。"},
        {"temperature load on a missing member", [](PlaneCheck& t) { t.Temperature(3, 0); }, strid::kMsgTempMember,
         L"部材(4)に温度荷重が配置されている。"},
        {"temperature load without expansion",
         [](PlaneCheck& t) {
             // A zero coefficient is still finite, so the check gets past the test for values that
             // are no numbers and reaches the expansion test, naming material 1.
             t.doc.PeekRecord<CMate>(0)->m_dThermalCoefficient = 0;
             t.Temperature(0, 0);
         },
         strid::kMsgNoExpansion, L"材料(1番目)の熱膨張係数が０になっている"},
        {"restraint change on a missing member", [](PlaneCheck& t) { t.Change(2, 1); }, strid::kMsgChangeMember, L""},
        {"restraint change on a tension-only member",
         [](PlaneCheck& t) {
             // Member 0's section is tension-only, so a restraint change on the member is refused;
             // the text names the change record by its one-based position, 1.
             t.doc.PeekRecord<CSect>(0)->m_nTensionOnly = 1;
             t.Change(0, 1);
         },
         strid::kMsgChangeTension, L"テンション部材に拘束変更データが設定されている。\n拘束変更データ:1"},
        {"two restraint changes of one member and load",
         [](PlaneCheck& t) {
             // Records 1 and 3 both change member 0 in load 1; the message pairs them as 1=3,
             // while record 2 in load 2 takes no part.
             t.Change(0, 1);
             t.Change(0, 2);
             t.Change(0, 1);
         },
         strid::kMsgChangeTwice, L"同一荷重番号で同一部材に設定されている拘束変更データがある。\n拘束変更データ:1=3"},
    };
    ExpectEachFault(faults);
}

// What a file may hold and the check must name as it is: an index of the
// largest int (shown one more, not as the overflow), and a real value that
// is no number (the table, the record, the column and the value).
TEST_F(PlaneCheck, IndexesAtTheIntLimitAndValuesThatAreNoNumbers)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // An index of INT32_MAX must print one-based as 2147483648, so the number is raised without
    // wrapping to a negative int; values that are no numbers are named by table, one-based record,
    // column and the value printed as nan, inf or -inf.
    const std::vector<Fault> faults = {
        {"section", [](PlaneCheck& t) { t.doc.PeekRecord<CMemb>(0)->section = INT32_MAX; }, strid::kMsgSectionUndefined,
         L"断面(2147483648)が定義されていない。"},
        {"spring node", [](PlaneCheck& t) { t.Spring(INT32_MAX, 1, 0, 0); }, strid::kMsgSpringNode,
         L"節点(2147483648)にバネが配置されている。"},
        {"load node", [](PlaneCheck& t) { t.Force(INT32_MAX, 0); }, strid::kMsgLoadNode,
         L"節点(2147483648)に荷重が配置されている。"},
        {"forced displacement node", [](PlaneCheck& t) { t.Forced(INT32_MAX, 0, 1); }, strid::kMsgDispNode,
         L"節点(2147483648)に強制変位が配置されている。"},
        {"temperature load member", [](PlaneCheck& t) { t.Temperature(INT32_MAX, 0); }, strid::kMsgTempMember,
         L"部材(2147483648)に温度荷重が配置されている。"},
        {"restraint change member", [](PlaneCheck& t) { t.Change(INT32_MAX, 1); }, strid::kMsgChangeMember,
         L"部材(2147483648)に拘束変更が設定されている"},
        {"material unit weight", [](PlaneCheck& t) { t.doc.PeekRecord<CMate>(0)->m_dUnitWeight = kNaN; },
         strid::kMsgNonFiniteInput, L"材料(1番目)の5列目の値(nan)が数値ではない。"},
        {"thermal coefficient", [](PlaneCheck& t) { t.doc.PeekRecord<CMate>(0)->m_dThermalCoefficient = -kInf; },
         strid::kMsgNonFiniteInput, L"材料(1番目)の6列目の値(-inf)が数値ではない。"},
        {"member stiffness ratio", [](PlaneCheck& t) { t.doc.PeekRecord<CMemb>(0)->ratio[2] = kInf; },
         strid::kMsgNonFiniteInput, L"部材(1番目)の12列目の値(inf)が数値ではない。"},
        {"member weight", [](PlaneCheck& t) { t.doc.PeekRecord<CMemb>(0)->weight = kNaN; },
         strid::kMsgNonFiniteInput, L"部材(1番目)の13列目の値(nan)が数値ではない。"},
        {"node skew angle", [](PlaneCheck& t) { t.doc.PeekRecord<CNode>(1)->skewAngle = kNaN; },
         strid::kMsgNonFiniteInput, L"節点(2番目)の6列目の値(nan)が数値ではない。"},
        {"member strength", [](PlaneCheck& t) { t.doc.PeekRecord<CMemb>(0)->strength[3] = float(kInf); },
         strid::kMsgNonFiniteInput, L"部材耐力(1番目)の5列目の値(inf)が数値ではない。"},
        {"output load factor",
         [](PlaneCheck& t) {
             // An output load case is added first so that record 0 exists; then its first factor
             // is made NaN.
             t.doc.AddComb(L"LC", 0, 1.0);
             t.doc.PeekRecord<CComb>(0)->m_dFactor[0] = kNaN;
         },
         strid::kMsgNonFiniteInput, L"出力荷重(1番目)の3列目の値(nan)が数値ではない。"},
        {"nodal load", [](PlaneCheck& t) { t.doc.PeekRecord<CNLoad>(0)->m_dPZ = kInf; }, strid::kMsgNonFiniteInput,
         L"節点荷重(1番目)の4列目の値(inf)が数値ではない。"},
    };
    ExpectEachFault(faults);
}

// Each document holds two faults; the check reports the one it meets first
// walking the record kinds in order and each record through all its tests
// (members one by one: section, length, turn, twin), with the notes of the
// members it turned before it stopped. Without the first fault the same
// document reports the second, so every row holds two real faults.
struct TwoFaults {
    const char* what;
    std::function<void(PlaneCheck&)> base;   // records both faults need; none when empty
    std::function<void(PlaneCheck&)> first;  // made first
    std::function<void(PlaneCheck&)> second; // made after it
    std::wstring firstText;                  // reported with both faults
    size_t notes;                            // members turned before it
    std::wstring secondText;                 // reported without the first fault
};

TEST_F(PlaneCheck, TheFirstFaultOnTheWalkIsReported)
{
    // Adds node 2 at (0, 40000), above node 0.
    const auto node2 = [](PlaneCheck& t) { t.Node(0, 40000); };
    // A member from node 2 to node 1 as a file may hold it (the add
    // operation would put its ends in order).
    const auto reversed = [](PlaneCheck& t) {
        // Memb adds 1-2 in order; swapping afterwards leaves the record running from node 2 to
        // node 1.
        CMemb* m = t.Memb(1, 2, 0);
        std::swap(m->nodeI, m->nodeJ);
    };
    // The same fault as the member-load path row: the far node 5 does not exist.
    const auto badLoadPath = [](PlaneCheck& t) {
        CMLoad l(t.doc, 0, 0);
        l.m_nNodeJ = 5;
        t.doc.AddMLoad(l);
    };
    // Restraint 1 holds X only while the uplift bit is set, so Z is not held.
    const auto uplift = [](PlaneCheck& t, int node) {
        t.doc.PeekRecord<CNode>(node)->restraint = 1 | (1 << PlaneNodeFields::kUpliftBit);
    };
    const std::vector<TwoFaults> rows = {
        {"a twin member before a member of no section", node2, [](PlaneCheck& t) { t.Memb(0, 1, 0); },
         [](PlaneCheck& t) { t.Memb(1, 2, 4); }, L"両端の節点番号が同一の部材(2)が存在する。", 0,
         L"断面(5)が定義されていない。"},
        {"a member of no section before a twin member", node2, [](PlaneCheck& t) { t.Memb(1, 2, 4); },
         [](PlaneCheck& t) { t.Memb(0, 1, 0); }, L"断面(5)が定義されていない。", 0,
         L"両端の節点番号が同一の部材(2)が存在する。"},
        {"a twin member before a member without flexible length", node2, [](PlaneCheck& t) { t.Memb(0, 1, 0); },
         [](PlaneCheck& t) { t.Memb(1, 2, 0)->rigidZone[0] = 60000; }, L"両端の節点番号が同一の部材(2)が存在する。",
         0, L"部材(2)の（可とう）長さが０である。"},
        {"a member without flexible length before a twin member", node2,
         [](PlaneCheck& t) { t.Memb(1, 2, 0)->rigidZone[1] = 60000; }, [](PlaneCheck& t) { t.Memb(0, 1, 0); },
         L"部材(2)の（可とう）長さが０である。", 0, L"両端の節点番号が同一の部材(2)が存在する。"},
        {"a turned member, then a member of no section before a twin member",
         [node2, reversed](PlaneCheck& t) {
             // Member 1 is entered as 2-1 and is turned before the check reaches member 2, which
             // has no section, so one note is counted before the stop.
             node2(t);
             reversed(t);
         },
         [](PlaneCheck& t) { t.Memb(0, 2, 4); }, [](PlaneCheck& t) { t.Memb(0, 1, 0); },
         L"断面(5)が定義されていない。", 1, L"両端の節点番号が同一の部材(3)が存在する。"},
        {"a member that turned becomes the twin of an earlier one",
         [node2](PlaneCheck& t) {
             // Member 1-2 is already in order; the reversed step then adds 2-1 as member index 2,
             // which once turned joins the same ends as member 1, hence the twin number 3.
             node2(t);
             t.Memb(1, 2, 0);
         },
         reversed, [](PlaneCheck& t) { t.Memb(0, 2, 4); }, L"両端の節点番号が同一の部材(3)が存在する。", 1,
         L"断面(5)が定義されていない。"},
        {"a member fault before a wall fault", node2,
         [](PlaneCheck& t) { t.doc.PeekRecord<CMemb>(0)->section = 2; }, [](PlaneCheck& t) { t.Wall(0, 1, 2, 1); },
         L"断面(3)が定義されていない。", 0, L"壁(1番目)の節点番号に誤りがある。"},
        {"a wall fault before the lack of loads", node2, [](PlaneCheck& t) { t.Wall(0, 1, 2, 1); },
         [](PlaneCheck& t) { t.template RemoveAll<CNLoad>(); }, L"壁(1番目)の節点番号に誤りがある。", 0,
         L"荷重がない。"},
        {"the lack of loads before a node fault", nullptr, [](PlaneCheck& t) { t.template RemoveAll<CNLoad>(); },
         [uplift](PlaneCheck& t) { uplift(t, 0); }, L"荷重がない。", 0,
         L"浮き上がり考慮の節点(1)のZ方向が拘束されていない。"},
        {"a node's uplift fault before its place on another node",
         [](PlaneCheck& t) {
             // Node 2 at (80000, 0) is joined by member 0-2; moving it to x 40000 later puts it on
             // node 1's point, the second fault.
             t.Node(80000, 0);
             t.Memb(0, 2, 0);
         },
         [uplift](PlaneCheck& t) { uplift(t, 2); }, [](PlaneCheck& t) { t.doc.PeekRecord<CNode>(2)->x = 40000; },
         L"浮き上がり考慮の節点(3)のZ方向が拘束されていない。", 0, L"同一座標の節点がある(2 = 3)。"},
        {"a node fault before a section fault", nullptr, [](PlaneCheck& t) { t.Node(0, 0); },
         [](PlaneCheck& t) { t.doc.PeekRecord<CSect>(0)->m_byShapeCode = 99; }, L"同一座標の節点がある(1 = 3)。", 0,
         L"断面(1番目)のパラメータに誤りがある。"},
        {"a section fault before a spring fault", nullptr,
         [](PlaneCheck& t) { t.doc.PeekRecord<CSect>(0)->m_nMaterial = 2; },
         [](PlaneCheck& t) { t.Spring(9, 1, 0, 0); }, L"断面(1番目)の材料が定義されていない。", 0,
         L"節点(10)にバネが配置されている。"},
        {"a spring fault before a group fault", nullptr, [](PlaneCheck& t) { t.Spring(0, 0, 0, 5); },
         [](PlaneCheck& t) { t.Group(1, {1}); }, L"バネが配置されている節点(1)が拘束されている。", 0,
         L"同一変位グループ(1)の節点数が１以下か、\n無効な節点が設定されています。"},
        {"a group fault before the lack of supports", nullptr, [](PlaneCheck& t) { t.Group(0, {0, 1}); },
         [](PlaneCheck& t) { t.doc.PeekRecord<CNode>(0)->restraint = 0; },
         L"同一変位グループ(1)の設定がすべて無効です。", 0, L"節点の拘束がされていない。"},
        {"the lack of supports before a load fault", nullptr,
         [](PlaneCheck& t) { t.doc.PeekRecord<CNode>(0)->restraint = 0; }, [](PlaneCheck& t) { t.Force(7, 0); },
         L"節点の拘束がされていない。", 0, L"節点(8)に荷重が配置されている。"},
        {"a nodal load fault before a forced displacement fault", nullptr, [](PlaneCheck& t) { t.Force(7, 0); },
         [](PlaneCheck& t) { t.Forced(5, 0, 1); }, L"節点(8)に荷重が配置されている。", 0,
         L"節点(6)に強制変位が配置されている。"},
        {"a forced displacement fault before a member load fault", nullptr,
         [](PlaneCheck& t) { t.Forced(1, 0, 1); }, badLoadPath, L"強制変位が配置されている節点(2)の拘束がない。", 0,
         L"1 番目の部材荷重に誤りがある。"},
        {"a member load fault before a temperature load fault", nullptr, badLoadPath,
         [](PlaneCheck& t) { t.Temperature(3, 0); }, L"1 番目の部材荷重に誤りがある。", 0,
         L"部材(4)に温度荷重が配置されている。"},
        {"a temperature load fault before a restraint change fault", nullptr,
         [](PlaneCheck& t) { t.Temperature(3, 0); }, [](PlaneCheck& t) { t.Change(2, 1); },
         L"部材(4)に温度荷重が配置されている。", 0, L"部材(3)に拘束変更が設定されている"},
    };
    // Each run rebuilds the model and clears notes, applies base, then first only when asked, then
    // second, so the second fault is in both runs and only the presence of the first changes.
    const auto check = [this](const TwoFaults& r, bool withFirst) {
        TearDown();
        doc.DeleteContents();
        SetUp();
        notes.clear();
        if (r.base)
            r.base(*this);
        if (withFirst)
            r.first(*this);
        r.second(*this);
        const StepStatus s = Check();
        EXPECT_EQ(s.outcome(), StepStatus::Outcome::Failed);
        return std::wstring(s.message().Format().GetString());
    };
    for (const TwoFaults& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(check(r, true), r.firstText);
        // notes holds the members turned before the stop in the run with both faults, read before
        // the second run clears it.
        EXPECT_EQ(notes.size(), r.notes);
        EXPECT_EQ(check(r, false), r.secondText);
    }
}

// Models that look close to a fault but are sound.
struct Sound {
    const char* what;
    std::function<void(PlaneCheck&)> change;
    int loadCount;
};

TEST_F(PlaneCheck, SoundModelsPassWithTheirLoadCount)
{
    // Each model is rebuilt; loadCount is one more than the highest load number used, so a load in
    // case 6 gives 7 and a forced displacement in case 4 gives 5.
    const std::vector<Sound> models = {
        {"self weight only, in case 2",
         [](PlaneCheck& t) {
             // With the nodal loads gone, member weight alone loads the model; m_CalcOption[1] = 2
             // puts the self weight in case 2, giving three load cases.
             t.template RemoveAll<CNLoad>();
             t.doc.PeekRecord<CMemb>(0)->weight = 0.01;
             t.doc.m_CalcOption[1] = 2;
         },
         3},
        {"springs alone hold the frame",
         [](PlaneCheck& t) {
             // Node 0 loses all its restraints; springs in all three directions are enough for the
             // check to pass without the no-support fault.
             t.doc.PeekRecord<CNode>(0)->restraint = 0;
             t.Spring(0, 100, 100, 1000);
         },
         1},
        {"X spring on a skewed support held in X",
         [](PlaneCheck& t) {
             // Restraint 3 holds X and Z; on this skewed support the X spring passes, unlike a
             // rotation spring on a node fixed in rotation.
             t.doc.PeekRecord<CNode>(0)->restraint = 3;
             t.doc.PeekRecord<CNode>(0)->skewAngle = 30;
             t.Spring(0, 100, 0, 0);
         },
         1},
        {"forced displacement in a held direction, case 4", [](PlaneCheck& t) { t.Forced(0, 4, 0.5); }, 5},
        {"the same node forced in two load cases",
         [](PlaneCheck& t) {
             t.Forced(0, 1, 0.5);
             t.Forced(0, 2, 0.5);
         },
         3},
        {"a node in two groups of different directions",
         [](PlaneCheck& t) {
             // Group 1 ties X (value 1) and group 2 ties Z (value 2); node 1 is in both, but with
             // no direction shared.
             t.Node(0, 40000);
             t.Node(40000, 40000);
             t.Memb(2, 3, 0);
             t.Group(1, {1, 2});
             t.Group(2, {3, 1});
         },
         1},
        {"loads up to case 6", [](PlaneCheck& t) { t.Force(1, 6); }, 7},
        {"uniform member load in case 2",
         [](PlaneCheck& t) {
             CMLoad l(t.doc, 0, 2);
             l.m_dP[0] = 0.1;
             t.doc.AddMLoad(l);
         },
         3},
        {"temperature load in case 3", [](PlaneCheck& t) { t.Temperature(0, 3); }, 4},
        {"uniform load along a chain of two members in case 1",
         [](PlaneCheck& t) { t.ChainLoad(1, CMLoad::kGlobalZ); }, 2},
        // Zero stiffness is left to the solver; a nodal spring keeps its
        // sign; a spring on an end that is not semi-rigid takes no part.
        {"zero and negative nodal springs, a zero ratio, an unused end spring, a wall of full openings",
         [](PlaneCheck& t) {
             t.Spring(1, -50, 0, 0);
             t.doc.PeekRecord<CMemb>(0)->ratio[0] = 0;
             t.doc.PeekRecord<CMemb>(0)->spring[1] = -5; // a rigid end
             t.SquareWall()->m_dOpeningReduction = 1;
         },
         1},
    };
    for (const Sound& m : models) {
        SCOPED_TRACE(m.what);
        TearDown();
        doc.DeleteContents();
        SetUp();
        m.change(*this);
        // Check runs a second time only to print the message when the assertion fails.
        ASSERT_TRUE(Check().ok()) << std::string(Check().message().Format().ToUtf8());
        EXPECT_EQ(result.loadCount, m.loadCount);
    }
}

// The support marks of the nodes (X, Z, rotation) follow their restraints
// and springs, whatever they were before; a skewed support shows X and Z. The
// user's choice of showing reaction values stays as it was.
struct SupportMarks {
    const char* what;
    int restraint;
    double skew;
    double spring[3]; // at node 1, the free tip
    int marks0, marks1; // expected bits X 1, Z 2, rotation 4 of nodes 0 and 1
};

TEST_F(PlaneCheck, SupportMarksFollowRestraintsAndSprings)
{
    // Restraint 2 | 4 holds Z and rotation, so the base shows 6; with a skew of 30 it also shows
    // X, giving 7; a spring at the tip marks its direction there.
    const std::vector<SupportMarks> cases = {
        {"fixed", 7, 0, {0, 0, 0}, 7, 0},
        {"roller held in Z", 2 | 4, 0, {0, 0, 0}, 6, 0},
        {"skewed roller", 2 | 4, 30, {0, 0, 0}, 7, 0},
        {"spring along X at the tip", 7, 0, {50, 0, 0}, 7, 1},
        {"rotation spring at the tip", 7, 0, {0, 0, 80}, 7, 4},
    };
    // Shifted down by kSupportedX, the marks compare with the table's X 1, Z 2, rotation 4.
    const int kMarks = (1 << CNode::kSupportedX) | (1 << CNode::kSupportedZ) | (1 << CNode::kSupportedTheta);
    for (const SupportMarks& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        doc.DeleteContents();
        SetUp();
        CNode* base = doc.PeekRecord<CNode>(0);
        CNode* tip = doc.PeekRecord<CNode>(1);
        base->restraint = c.restraint;
        base->skewAngle = c.skew;
        // A spring is added only when the row gives a nonzero stiffness, and always at node 1, the
        // free tip.
        if (c.spring[0] != 0 || c.spring[1] != 0 || c.spring[2] != 0)
            Spring(1, c.spring[0], c.spring[1], c.spring[2]);
        // Stale marks of an earlier model, and the reaction values shown at
        // the tip only.
        base->state = (1 << CNode::kShowDisplacement);
        // The tip starts with all three marks set, so a mark left over would show in the result;
        // the base starts with none.
        tip->state = kMarks | (1 << CNode::kShowReaction);
        ASSERT_TRUE(Check().ok()) << std::string(Check().message().Format().ToUtf8());
        EXPECT_EQ((base->state & kMarks) >> CNode::kSupportedX, c.marks0);
        EXPECT_EQ((tip->state & kMarks) >> CNode::kSupportedX, c.marks1);
        // Bits outside the marks, the shown displacement and the shown reaction, come out as they
        // went in.
        EXPECT_EQ(base->state & ~kMarks, 1 << CNode::kShowDisplacement);
        EXPECT_EQ(tip->state & ~kMarks, 1 << CNode::kShowReaction);
    }
}

// Output load cases that name a load case beyond the counted ones are marked,
// whatever the factor; the others are not.
TEST_F(PlaneCheck, OutputLoadCasesBeyondTheLoadCasesAreMarked)
{
    // A force in load 1 makes two load cases, 0 and 1; comb A uses load 1 and is inside, comb B
    // names load 2 and is beyond, and A's flag left from before must be cleared.
    Force(1, 1); // load cases 0 and 1
    CComb* inside = doc.AddComb(L"A", 1, 1.0);
    CComb* beyond = doc.AddComb(L"B", 0, 1.0);
    // Only the load number 2 is set in the fifth pair; the factor stays as constructed, and the
    // mark follows the load number whatever the factor.
    beyond->m_nLoad[4] = 2; // an unused pair
    inside->m_bBeyondLoadCases = true; // of an earlier check
    ASSERT_TRUE(Check().ok());
    EXPECT_FALSE(doc.PeekRecord<CComb>(0)->m_bBeyondLoadCases);
    EXPECT_TRUE(doc.PeekRecord<CComb>(1)->m_bBeyondLoadCases);
    EXPECT_FALSE(doc.PeekRecord<CComb>(1)->m_bIncremental);
}

TEST_F(PlaneCheck, FirstChangeLoadIsTheSmallest)
{
    // Member index 1 joins node 0 to node 2; changes in loads 3, 1 and 2 are added out of order,
    // and the result keeps the smallest, 1.
    Node(0, 40000);
    Memb(0, 2, 0);
    Change(0, 3);
    Change(1, 1);
    Change(0, 2);
    ASSERT_TRUE(Check().ok());
    EXPECT_EQ(result.firstChangeLoad, 1);
}

TEST_F(PlaneCheck, ReversedMemberIsTurnedInAnUndoLevelOfItsOwn)
{
    // Member index 1 runs from node 2 to node 0 with a rigid zone at its i end; turning it must
    // move the zone to rigidZone[1] and swap the temperature values, TU 10 and TB 20.
    Node(0, 40000);
    CMemb* m = Memb(0, 2, 0);
    // Entered from the higher node: a file or an edit may leave it so.
    m->nodeI = 2;
    m->nodeJ = 0;
    m->rigidZone[0] = 100; // at node 2
    Temperature(1, 0);
    doc.PeekRecord<CTLoad>(0)->m_dTU = 10;
    doc.PeekRecord<CTLoad>(0)->m_dTB = 20;
    // The user's own last level, which the check must leave alone.
    doc.PushUndoLevel(0);
    doc.RecordChange<CNode>(1);
    doc.PeekRecord<CNode>(1)->x = 30000;
    // The calculation suspends recording while it runs.
    doc.m_bUndoSuspended = TRUE;
    ASSERT_TRUE(Check().ok());
    doc.m_bUndoSuspended = FALSE;

    // One note names member 2 in one-based numbers as turned because its i node is the higher.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(std::wstring(notes[0].GetString()), L"2 部材の節点番号を入れ替えます。i > j");
    EXPECT_EQ(result.reversedMembers, 1);
    const CMemb* turned = doc.PeekRecord<CMemb>(1);
    EXPECT_EQ(turned->nodeI, 0);
    EXPECT_EQ(turned->nodeJ, 2);
    EXPECT_EQ(turned->rigidZone[1], 100);
    EXPECT_EQ(doc.PeekRecord<CTLoad>(0)->m_dTU, 20);

    // One undo takes back the turn only; the next one the user's change.
    doc.OnEditUndo();
    EXPECT_EQ(doc.PeekRecord<CMemb>(1)->nodeI, 2);
    EXPECT_EQ(doc.PeekRecord<CMemb>(1)->rigidZone[0], 100);
    EXPECT_EQ(doc.PeekRecord<CTLoad>(0)->m_dTU, 10);
    EXPECT_EQ(doc.PeekRecord<CNode>(1)->x, 30000);
    doc.OnEditUndo();
    EXPECT_EQ(doc.PeekRecord<CNode>(1)->x, 40000);
}

TEST_F(PlaneCheck, OrderedModelOpensNoUndoLevel)
{
    // With nothing to turn the check pushes no level: one undo takes back the user's change and
    // leaves nothing more to undo.
    doc.PushUndoLevel(0);
    doc.RecordChange<CNode>(1);
    doc.PeekRecord<CNode>(1)->x = 30000;
    ASSERT_TRUE(Check().ok());
    doc.OnEditUndo();
    EXPECT_EQ(doc.PeekRecord<CNode>(1)->x, 40000);
    EXPECT_FALSE(doc.CanUndo());
}

// The command: a first output load case, the backup copy, then the verdict
// (or the first fault alone) in one exclamation box.
TEST_F(PlaneCheck, CommandAddsLoadCase0WritesTheBackupAndSaysWhenNothingIsWrong)
{
    // ScriptedMessageBoxes records the text and flags of each box the command shows.
    ScriptedMessageBoxes boxes;
    doc.m_bBackup = TRUE;
    doc.m_strBackupFolder = GetPrivateTempFolder() + L"backup/f6";
    doc.SetPathName(L"/nonexistent/check.zu2");
    doc.SetModifiedFlag(FALSE);
    // The document has no output load case, so the command adds LoadCase0 using load 0 with factor
    // 1, then writes the backup and shows one box.
    doc.OnDataCheck();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"データに問題ありません。"));
    EXPECT_EQ(boxes.Flags()[0] & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
    ASSERT_EQ(doc.GetRecordCount<CComb>(), 1);
    const CComb* comb = doc.PeekRecord<CComb>(0);
    EXPECT_EQ(comb->GetName(), CString(L"LoadCase0"));
    EXPECT_EQ(comb->m_nLoad[0], 0);
    EXPECT_EQ(comb->m_dFactor[0], 1.0);
    // The backup is written as temp.zu2 in the backup folder and is not empty.
    struct stat st {};
    EXPECT_EQ(stat((doc.m_strBackupFolder + L"/temp.zu2").ToUtf8().c_str(), &st), 0);
    EXPECT_GT(st.st_size, 0);
    // The copy is not the document's file: it keeps its name and stays modified.
    EXPECT_EQ(doc.GetPathName(), CString(L"/nonexistent/check.zu2"));
    EXPECT_TRUE(doc.IsModified());

    // A second run keeps the output load case; a fault is the only word.
    boxes.Clear();
    // The second run has backup off and an unsupported node; the existing output load case stays
    // the only one, and the fault replaces the verdict in the single box.
    doc.m_bBackup = FALSE;
    doc.PeekRecord<CNode>(0)->restraint = 0;
    doc.OnDataCheck();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"節点の拘束がされていない。"));
    EXPECT_EQ(doc.GetRecordCount<CComb>(), 1);
}

TEST_F(PlaneCheck, CommandShowsTheTurnedMemberAsANote)
{
    ScriptedMessageBoxes boxes;
    doc.m_bBackup = FALSE;
    // Member 0 is entered as 1-0; the note of its turn is shown in a box of its own before the
    // verdict.
    doc.PeekRecord<CMemb>(0)->nodeI = 1;
    doc.PeekRecord<CMemb>(0)->nodeJ = 0;
    doc.OnDataCheck();
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"1 部材の節点番号を入れ替えます。i > j"));
    EXPECT_EQ(boxes.Texts()[1], CString(L"データに問題ありません。"));
}

} // namespace
