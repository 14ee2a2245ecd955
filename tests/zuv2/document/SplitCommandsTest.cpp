// The division of members and the join of two crossing members through the
// document's commands with a scripted division dialog and message boxes:
// where the pieces lie, which refusals stop the command and what they keep,
// what the piece cut off takes of its member (end data, strengths,
// restraint changes, temperature loads), and the crossing join. Each change
// is taken back whole by one undo.
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/Hinji.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

using namespace zuv2;

namespace {

const wchar_t* const kSplitPieceTooShort = L"分割された部材長が０に近い長さになります。";
const wchar_t* const kSplitTooLong = L"全分割長が部材長さを超えているか、近い数値になってます。";
const wchar_t* const kSplitNoCrossing = L"部材が交差していないか、選択に誤りがあります。";
const wchar_t* const kSplitThreeMembers = L"３つ以上の部材が選択されています。\nこの操作を続行しますか？";

using SplitPieces = std::vector<std::pair<double, double>>;

class SplitCommands : public DocumentFixture {
protected:
    void TearDown() override { SetCommandDialogs(CommandDialogs()); }

    // The division dialog answers OK with the mode, count and text.
    void Divide(int mode, int count, const wchar_t* text)
    {
        CommandDialogs dialogs;
        dialogs.askDivision = [mode, count, text](DivisionInput& input) {
            input.mode = mode;
            input.count = count;
            input.text = text;
            return true;
        };
        SetCommandDialogs(std::move(dialogs));
        doc.OnDivideMembers();
    }
    // Members along X from x = 0 of the lengths (hundredths of a cm), member
    // k at z = 100 k cm between two nodes of its own; all selected.
    void Beams(const std::vector<int>& lengths)
    {
        for (size_t k = 0; k < lengths.size(); ++k) {
            const int z = 10000 * static_cast<int>(k);
            const int i = Node(0, z);
            const int j = Node(lengths[k], z);
            Memb(i, j);
        }
        doc.ForEachRecord<CMemb>([](CMemb& m, int) { m.SetSelected(TRUE); });
        doc.UpdateSelectionFlags();
    }
    // The members lying at z (cm), each as its ends' x (cm) in increasing
    // order, from the left.
    SplitPieces PiecesAt(double z)
    {
        SplitPieces pieces;
        doc.ForEachRecord<CMemb>([&](const CMemb& m, int) {
            const CNode& a = *doc.PeekRecord<CNode>(m.nodeI);
            const CNode& b = *doc.PeekRecord<CNode>(m.nodeJ);
            if (a.z == static_cast<int>(z * 100) && b.z == a.z)
                pieces.emplace_back(std::min(a.x, b.x) / 100.0, std::max(a.x, b.x) / 100.0);
        });
        std::sort(pieces.begin(), pieces.end());
        return pieces;
    }
    CMemb& M(int i) { return *doc.PeekRecord<CMemb>(i); }
};

} // namespace

TEST_F(SplitCommands, DivisionLaysThePiecesFromEndIAndStopsWhereAPieceWouldBe1CmOrLess)
{
    const struct {
        const char* name;
        std::vector<int> lengths;
        int mode, count;
        const wchar_t* text;
        std::vector<SplitPieces> pieces; // per member, after
        const wchar_t* message;
    } cases[] = {
        {"fractions", {100000}, 1, 2, L"0.25,0.5", {{{0, 250}, {250, 750}, {750, 1000}}}, nullptr},
        {"lengths", {100000}, 1, 2, L"200,300", {{{0, 200}, {200, 500}, {500, 1000}}}, nullptr},
        {"equal pieces", {90000}, 0, 3, L"", {{{0, 300}, {300, 600}, {600, 900}}}, nullptr},
        {"lengths beyond the member less 1 cm", {100000}, 1, 2, L"500,499.5", {{{0, 1000}}}, kSplitTooLong},
        {"fractions summing to about 1", {100000}, 1, 2, L"0.5,0.495", {{{0, 1000}}}, kSplitTooLong},
        {"equal pieces below 1 cm", {9000}, 0, 100, L"", {{{0, 90}}}, kSplitPieceTooShort},
        // Pieces the checks let through but a cut refuses: the command
        // stops there, and the next member is not cut.
        {"equal pieces of exactly 1 cm", {200, 100000}, 0, 2, L"", {{{0, 2}}, {{0, 1000}}}, kSplitPieceTooShort},
        {"a first fraction of 1 cm",
         {10000, 100000},
         1,
         2,
         L"0.01,0.5",
         {{{0, 100}}, {{0, 1000}}},
         kSplitPieceTooShort},
        // The second cut of the 6 cm member would leave 1 cm: the members
        // divided before, and the first cut, stay.
        {"a later cut refused inside a member",
         {100000, 600, 100000},
         1,
         2,
         L"2,3",
         {{{0, 2}, {2, 5}, {5, 1000}}, {{0, 2}, {2, 6}}, {{0, 1000}}},
         kSplitPieceTooShort},
        // Each member is checked when its turn comes.
        {"a member the list does not fit",
         {100000, 550},
         1,
         2,
         L"2 3",
         {{{0, 2}, {2, 5}, {5, 1000}}, {{0, 5.5}}},
         kSplitTooLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doc.OnNewDocument();
        Beams(c.lengths);
        doc.m_bResults = TRUE;
        const std::vector<uint8_t> before = TableBytes();
        ScriptedMessageBoxes boxes;

        Divide(c.mode, c.count, c.text);

        bool cut = false;
        for (size_t m = 0; m < c.pieces.size(); ++m) {
            EXPECT_EQ(PiecesAt(100.0 * static_cast<double>(m)), c.pieces[m]) << "member " << m;
            cut = cut || c.pieces[m].size() > 1;
        }
        std::vector<CString> expected;
        if (c.message)
            expected.push_back(c.message);
        EXPECT_EQ(boxes.Texts(), expected);
        EXPECT_EQ(doc.CanUndo() != FALSE, cut);
        EXPECT_EQ(doc.m_bResults == FALSE, cut);
        if (!c.message)
            EXPECT_EQ(doc.m_nSelMemb, 0);
        if (cut) {
            doc.OnEditUndo();
            EXPECT_FALSE(doc.CanUndo()) << "one undo level";
        }
        EXPECT_EQ(TableBytes(), before);
    }
}

// A member of 1000 cm with its end j semi-rigid, its rigid zones, splices,
// faces, ratios, design data and strengths, three restraint changes and a
// temperature load, cut in two at 500 cm: onto a new node (the piece runs
// from the old node j), or onto an existing node numbered below node j (the
// piece runs the member's way). The old end j's data go to the piece's end
// at the old node j either way.
TEST_F(SplitCommands, ThePieceTakesTheOldEndJWhereverItLies)
{
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "onto an existing node" : "onto a new node");
        doc.OnNewDocument();
        Node(0, 0);
        if (existing)
            Node(50000, 0);
        const int farNode = Node(100000, 0);
        CMemb& m = *Memb(0, farNode);
        m.endCode[0] = CMemb::kPin;
        m.endCode[1] = CMemb::kSemiRigid;
        m.spring[1] = 5000;
        m.rigidZone[0] = 1000;
        m.rigidZone[1] = 2000;
        m.spliceI = 100;
        m.spliceJ = 200;
        const int32_t faces[4] = {10, 20, 30, 40};
        std::copy(std::begin(faces), std::end(faces), m.face);
        m.ratio[0] = 1.5;
        m.ratio[2] = 2.5;
        m.checkGroup = 3;
        m.buckling[0] = 1500;
        m.reserved = 7;
        const float strengths[8] = {100, -90, 30, 40, 50, -60, -70, 80};
        std::copy(std::begin(strengths), std::end(strengths), m.strength);
        m.SetSelected(TRUE);
        doc.UpdateSelectionFlags();
        // Released at end i only (passed over), at end j only (moves to the
        // piece), at both ends (a copy goes to the piece).
        const std::array<float, 4> factors[] = {{1, 1, 0, 1}, {0.5f, 1, 1, 0}, {1, 1, 0, 0.3f}};
        for (const auto& f : factors) {
            CHinji h;
            h.member = 0;
            std::copy(f.begin(), f.end(), h.factor);
            doc.AddHinji(h);
        }
        CTLoad t;
        t.m_nMember = 0;
        t.m_dTU = 10;
        t.m_dTB = -5;
        doc.AddTLoad(t);
        const std::vector<uint8_t> before = TableBytes();
        ScriptedMessageBoxes boxes;

        Divide(0, 2, L"");

        EXPECT_TRUE(boxes.Texts().empty());
        const int cutNode = existing ? 1 : 2;
        ASSERT_EQ(doc.GetRecordCount<CNode>(), 3);
        EXPECT_EQ(doc.PeekRecord<CNode>(cutNode)->x, 50000);
        ASSERT_EQ(doc.GetRecordCount<CMemb>(), 2);
        // The member ends at the cut node, its end j cleared.
        EXPECT_EQ(M(0).nodeJ, cutNode);
        EXPECT_EQ(M(0).endCode[0], CMemb::kPin);
        EXPECT_EQ(M(0).endCode[1], CMemb::kRigid);
        EXPECT_EQ(M(0).spring[1], 0);
        EXPECT_EQ((std::array<int32_t, 2>{M(0).rigidZone[0], M(0).rigidZone[1]}), (std::array<int32_t, 2>{1000, 0}));
        EXPECT_EQ(M(0).spliceJ, 0);
        EXPECT_EQ((std::array<int32_t, 4>{M(0).face[0], M(0).face[1], M(0).face[2], M(0).face[3]}),
                  (std::array<int32_t, 4>{10, 0, 30, 0}));

        const CMemb& piece = M(1);
        EXPECT_EQ(piece.nodeI, existing ? cutNode : farNode);
        EXPECT_EQ(piece.nodeJ, existing ? farNode : cutNode);
        const int atFar = existing ? 1 : 0, atCut = 1 - atFar;
        EXPECT_EQ(piece.endCode[atFar], CMemb::kSemiRigid);
        EXPECT_EQ(piece.spring[atFar], 5000);
        EXPECT_EQ(piece.rigidZone[atFar], 2000);
        EXPECT_EQ(atFar == 0 ? piece.spliceI : piece.spliceJ, 200);
        EXPECT_EQ(piece.face[atFar], 20);
        EXPECT_EQ(piece.face[2 + atFar], 40);
        EXPECT_EQ(piece.endCode[atCut], CMemb::kRigid);
        EXPECT_EQ(piece.rigidZone[atCut], 0);
        EXPECT_EQ(piece.ratio[0], 1.5);
        EXPECT_EQ(piece.ratio[2], 2.5);
        EXPECT_EQ(piece.checkGroup, 3);
        EXPECT_EQ(piece.buckling[0], 1500);
        EXPECT_EQ(piece.reserved, 7);
        // Seen from the old node j: the shear strength there is the old
        // end j's, at the cut the smaller of the two; bending as from the
        // other end.
        const std::array<float, 8> fromFar = {100, -90, 40, 30, 80, -70, -60, 50};
        const std::array<float, 8> memberWay = {100, -90, 30, 40, 50, -60, -70, 80};
        std::array<float, 8> got{};
        std::copy(std::begin(piece.strength), std::end(piece.strength), got.begin());
        EXPECT_EQ(got, existing ? memberWay : fromFar);

        ASSERT_EQ(doc.GetRecordCount<CHinji>(), 4);
        const auto hinji = [this](int h) {
            const CHinji& r = *doc.PeekRecord<CHinji>(h);
            return std::make_pair(r.member, std::array<float, 4>{r.factor[0], r.factor[1], r.factor[2], r.factor[3]});
        };
        using HinjiRow = std::pair<int32_t, std::array<float, 4>>;
        EXPECT_EQ(hinji(0), (HinjiRow{0, {1, 1, 0, 1}}));
        EXPECT_EQ(hinji(1), existing ? (HinjiRow{1, {0.5f, 1, 1, 0}}) : (HinjiRow{1, {0.5f, 1, 0, 1}}));
        EXPECT_EQ(hinji(2), (HinjiRow{0, {1, 1, 0, 1}}));
        EXPECT_EQ(hinji(3), existing ? (HinjiRow{1, {1, 1, 1, 0.3f}}) : (HinjiRow{1, {1, 1, 0.3f, 1}}));

        ASSERT_EQ(doc.GetRecordCount<CTLoad>(), 2);
        const CTLoad& copy = *doc.PeekRecord<CTLoad>(1);
        EXPECT_EQ(copy.m_nMember, 1);
        EXPECT_EQ(std::make_pair(copy.m_dTU, copy.m_dTB),
                  existing ? std::make_pair(10.0, -5.0) : std::make_pair(-5.0, 10.0));

        doc.OnEditUndo();
        EXPECT_EQ(TableBytes(), before);
    }
}

TEST_F(SplitCommands, ACutOf1CmOrLessFromEitherEndOrBeyondNodeJIsRefused)
{
    Node(0, 0);
    Node(100000, 0);
    Memb(0, 1);
    const std::vector<uint8_t> before = TableBytes();
    for (double x : {-5.0, 0.5, 1.0, 999.0, 1000.0, 1200.0}) {
        SCOPED_TRACE(x);
        DocumentEdit edit(doc, EditResults::Discarded);
        EXPECT_EQ(doc.SplitMember(edit, 0, x), -1);
    }
    EXPECT_EQ(TableBytes(), before);
    DocumentEdit edit(doc, EditResults::Discarded);
    EXPECT_EQ(doc.SplitMember(edit, 0, 1.01), 1);
    EXPECT_EQ(doc.PeekRecord<CNode>(2)->x, 101);
}

TEST_F(SplitCommands, CrossingMembersAreJoinedThroughOneNode)
{
    using Points = std::vector<std::array<int, 2>>; // cm
    using Pairs = std::vector<std::pair<int, int>>;
    // Two diagonals crossing at (300, 200) and a beam above them.
    const Points three = {{0, 0}, {600, 400}, {0, 400}, {600, 0}, {0, 800}, {600, 800}};
    const Pairs threeMembers = {{0, 1}, {2, 3}, {4, 5}};
    // Where the joined members meet: the node, its place (cm), how many
    // members end there; none (-1) when nothing was joined.
    struct Meeting {
        int node = -1;
        std::array<int, 2> at{};
        int members = 0;
    };
    const struct {
        const char* name;
        Points nodes;
        Pairs members;
        std::vector<int> answers;
        std::vector<const wchar_t*> messages;
        int nodesAfter, membersAfter;
        Meeting meeting;
    } cases[] = {
        {"crossing diagonals",
         {{0, 0}, {600, 400}, {0, 400}, {600, 0}},
         {{0, 1}, {2, 3}},
         {},
         {},
         5,
         4,
         {4, {300, 200}, 4}},
        // The column's node lies on the beam: only the beam is cut, there.
        {"a column ending on a beam",
         {{0, 0}, {1000, 0}, {400, 0}, {400, 300}},
         {{0, 1}, {2, 3}},
         {},
         {},
         4,
         3,
         {2, {400, 0}, 3}},
        {"three members, Yes joins the first two",
         three,
         threeMembers,
         {IDYES},
         {kSplitThreeMembers},
         7,
         5,
         {6, {300, 200}, 4}},
        {"three members, No", three, threeMembers, {IDNO}, {kSplitThreeMembers}, 6, 3, {}},
        {"sharing a node", {{0, 0}, {600, 0}, {600, 400}}, {{0, 1}, {1, 2}}, {}, {kSplitNoCrossing}, 3, 2, {}},
        {"parallel", {{0, 0}, {600, 0}, {0, 400}, {600, 400}}, {{0, 1}, {2, 3}}, {}, {kSplitNoCrossing}, 4, 2, {}},
        {"crossing beyond a member",
         {{0, 0}, {600, 0}, {900, -100}, {900, 100}},
         {{0, 1}, {2, 3}},
         {},
         {kSplitNoCrossing},
         4,
         2,
         {}},
        {"one member", {{0, 0}, {600, 0}}, {{0, 1}}, {}, {kSplitNoCrossing}, 2, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doc.OnNewDocument();
        for (const auto& n : c.nodes)
            Node(n[0] * 100, n[1] * 100);
        for (const auto& [i, j] : c.members)
            Memb(i, j)->SetSelected(TRUE);
        doc.UpdateSelectionFlags();
        const std::vector<uint8_t> before = TableBytes();
        ScriptedMessageBoxes boxes;
        for (int a : c.answers)
            boxes.Plan(a);

        doc.OnJoinCrossingMembers();

        EXPECT_EQ(doc.GetRecordCount<CNode>(), c.nodesAfter);
        EXPECT_EQ(doc.GetRecordCount<CMemb>(), c.membersAfter);
        EXPECT_EQ(boxes.Texts(), std::vector<CString>(c.messages.begin(), c.messages.end()));
        const Meeting& meet = c.meeting;
        EXPECT_EQ(doc.CanUndo() != FALSE, meet.node >= 0);
        if (meet.node < 0) {
            EXPECT_EQ(TableBytes(), before);
            continue;
        }
        const CNode& x = *doc.PeekRecord<CNode>(meet.node);
        EXPECT_EQ((std::array<int, 2>{x.x, x.z}), (std::array<int, 2>{meet.at[0] * 100, meet.at[1] * 100}));
        int there = 0;
        doc.ForEachRecord<CMemb>([&](const CMemb& m, int) { there += m.nodeI == meet.node || m.nodeJ == meet.node; });
        EXPECT_EQ(there, meet.members);
        EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridMembers);
        doc.OnEditUndo();
        EXPECT_FALSE(doc.CanUndo());
        EXPECT_EQ(TableBytes(), before);
    }
}
