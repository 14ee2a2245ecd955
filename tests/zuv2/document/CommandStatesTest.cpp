// The command states of the plane document: which commands the menus and
// toolbars enable for a state of the selection, the tables, the results,
// undo and the display, one row per rule and its boundary.
#include "tests/zuv2/document/DocumentFixture.h"

#include "zuv2/model/ViewPos.h"
#include "zuv_common/records/DLenb.h"

#include <functional>
#include <vector>

using namespace zuv2;

namespace {

// A bay of two nodes and one member on one section and material; nothing
// selected, no loads, no results, the load diagram shown.
class PlaneCommandStates : public DocumentFixture {
protected:
    // Each case starts again from this bay. OnNewDocument comes first, so whatever the previous
    // case's setup added or removed is discarded.
    void Bay()
    {
        doc.OnNewDocument();
        doc.AddMate(CMate());
        Sect(L"S1");
        Node(0, 0);
        Node(60000, 0);
        Memb(0, 1);
        // Bit 1 of the load group is what LoadsHidden clears. The "shown" and "hidden" cases
        // differ only in this bit.
        doc.m_ViewPos.m_nGroup[CViewPos::LoadGroup] |= 1;
    }
    // A command without a state counts as enabled, so a disabled expectation passes only when the
    // command has a state whose enabled flag is false.
    bool Enabled(UINT id) const
    {
        const auto state = doc.GetCommandState(id);
        return !state || state->enabled;
    }
};

using PlaneStateSetup = std::function<void(CZUV2Doc&)>;

void NothingMore(CZUV2Doc&) {}
// Selects node 0 and then refreshes the document's selection flags, in the same way as
// AMemberSelected does for member 0.
void ANodeSelected(CZUV2Doc& d)
{
    d.PeekRecord<CNode>(0)->SetSelected(TRUE);
    d.UpdateSelectionFlags();
}
void AMemberSelected(CZUV2Doc& d)
{
    d.PeekRecord<CMemb>(0)->SetSelected(TRUE);
    d.UpdateSelectionFlags();
}
void LoadsHidden(CZUV2Doc& d) { d.m_ViewPos.m_nGroup[CViewPos::LoadGroup] &= ~1; }
// Runs between nodes 0 and 1, the two ends of the bay's only member.
void AMemberLoad(CZUV2Doc& d)
{
    CMLoad load;
    load.m_nNodeI = 0;
    load.m_nNodeJ = 1;
    d.AddMLoad(load);
}
void ANodalLoad(CZUV2Doc& d) { d.AddNLoad(CNLoad()); }
void AForcedDisp(CZUV2Doc& d) { d.AddNDisp(CNDisp()); }
void ASpring(CZUV2Doc& d) { d.AddSprg(CSprg()); }
// Sets the results flag directly, without any analysis being run.
void Results(CZUV2Doc& d) { d.m_bResults = TRUE; }

// Runs a and then b on the same document. With LoadsHidden placed last, a load is added before its
// display is turned off.
PlaneStateSetup Both(PlaneStateSetup a, PlaneStateSetup b)
{
    return [a, b](CZUV2Doc& d) {
        a(d);
        b(d);
    };
}
// Runs a, b and c in that order.
PlaneStateSetup Three(PlaneStateSetup a, PlaneStateSetup b, PlaneStateSetup c) { return Both(Both(a, b), c); }

// Each case lists the commands that must be enabled and those that must be disabled after its
// setup.
TEST_F(PlaneCommandStates, EachRuleEnablesItsCommandsOnlyInItsState)
{
    const struct {
        const char* state;
        PlaneStateSetup setup;
        std::vector<UINT> enabled, disabled;
    } cases[] = {
        {"nothing selected", &NothingMore, {32948, 32943, 34000, 32968, 32813, 32932, 34023},
         {32771, 32788, 32837, 32944, 32830, 32782, 32826, 34059, 32859, 34008, 57643, 57644, 32814, 32816, 32810,
          32804, 32960, 32956}},
        {"a node", &ANodeSelected,
         {32771, 32773, 32774, 32783, 32788, 32792, 32794, 32815, 32830, 32831, 32832, 32834, 32835, 32837, 32936,
          32940, 32941, 32944, 32946, 32972, 32973, 32974, 32975, 32859, 34008},
         {32782, 32826, 32976, 32829, 32828, 32827, 34017}},
        {"a member", &AMemberSelected,
         {32782, 32784, 32817, 32819, 32820, 32821, 32823, 32824, 32826, 34021, 34022, 32842, 32843, 32845, 32846,
          32847, 34028, 34029, 32853, 32931, 32935, 32937, 32938, 32939, 32947, 32976, 32977, 34040, 34059, 32859},
         {32771, 32837, 32944, 32818, 34020, 34014, 32960}},
        {"only a label",
         [](CZUV2Doc& d) { d.AddLabel(L"A", CRect(0, 0, 10, 10), nullptr)->SetSelected(TRUE); },
         {32859, 34008},
         {32771, 32782}},
        {"a wall", [](CZUV2Doc& d) { d.m_nSelWall = 1; }, {32859, 34008}, {32771, 32782}},
        {"results", &Results, {32804, 32806, 32810, 32848, 32880, 32881}, {32960}},
        {"results and a member", Both(&Results, &AMemberSelected), {32960}, {}},
        {"a group",
         [](CZUV2Doc& d) {
             CGroup g;
             g.m_Nodes.Add(0);
             d.AddGroup(g);
         },
         {32814, 32816},
         {32774}},
        {"member load shown", Both(&AMemberSelected, &AMemberLoad), {32818, 34020}, {}},
        {"member load hidden", Three(&AMemberSelected, &AMemberLoad, &LoadsHidden), {32782}, {32818, 34020}},
        {"member load, no member selected", &AMemberLoad, {}, {32818, 34020}},
        {"nodal load shown", Both(&ANodeSelected, &ANodalLoad), {32828, 34015}, {32827, 34018}},
        {"nodal load hidden", Three(&ANodeSelected, &ANodalLoad, &LoadsHidden), {32783}, {32828, 34015}},
        {"forced displacement shown", Both(&ANodeSelected, &AForcedDisp), {32827, 34018}, {32828}},
        {"forced displacement hidden", Three(&ANodeSelected, &AForcedDisp, &LoadsHidden), {}, {32827, 34018}},
        {"spring with loads hidden", Three(&ANodeSelected, &ASpring, &LoadsHidden), {32829, 34017}, {}},
        {"spring, no node selected", &ASpring, {}, {32829, 34017}},
        {"bracing and a member", Both(&AMemberSelected, [](CZUV2Doc& d) { d.AddDLenb(CDLenb()); }), {34014}, {}},
        {"a registered view", [](CZUV2Doc& d) { d.AddViewPos(L"V"); }, {32956, 34038}, {}},
        {"no material",
         [](CZUV2Doc& d) {
             // Replaces the bay with two nodes, one member and a section, but adds no material
             // record.
             d.OnNewDocument();
             d.AddNode(CNode(0, 0));
             d.AddNode(CNode(100, 0));
             d.AddMemb(CMemb(0, 1, 0, 0.0));
             d.AddSect(CSect());
         },
         {32943, 34000},
         {32948}},
        {"no member", [](CZUV2Doc& d) { d.DeleteMemb(0); }, {34000}, {32943, 32948}},
        {"no node", [](CZUV2Doc& d) { d.OnNewDocument(); }, {}, {34000, 32943}},
    };
    // Bay runs inside the loop, so no case inherits another case's setup.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        Bay();
        c.setup(doc);
        for (UINT id : c.enabled)
            EXPECT_TRUE(Enabled(id)) << id;
        for (UINT id : c.disabled)
            EXPECT_FALSE(Enabled(id)) << id;
    }
}

// Undo and redo are enabled by the undo level alone, here in a bay with no edits.
TEST_F(PlaneCommandStates, UndoAndRedoFollowTheLevelsAndRenderIsACheckMark)
{
    Bay();
    EXPECT_FALSE(Enabled(57643));
    // One pushed level makes undo available while redo still has nothing to take back. OnEditUndo
    // then turns the two round.
    doc.PushUndoLevel(0);
    EXPECT_TRUE(Enabled(57643));
    EXPECT_FALSE(Enabled(57644));
    doc.OnEditUndo();
    EXPECT_FALSE(Enabled(57643));
    EXPECT_TRUE(Enabled(57644));

    // GetCommandState is dereferenced here, so this command must have a state even while rendering
    // is off; setting m_nRendering to 1 checks it and keeps it enabled.
    EXPECT_FALSE(doc.GetCommandState(32968)->checked);
    doc.m_ViewPos.m_nRendering = 1;
    EXPECT_TRUE(doc.GetCommandState(32968)->checked);
    EXPECT_TRUE(doc.GetCommandState(32968)->enabled);
}

// The add commands of records that need no selection, the standard section
// and the deletion of unused nodes have no rule; every listed command has.
TEST_F(PlaneCommandStates, CommandsWithoutARuleHaveNoState)
{
    Bay();
    // These seven commands must have no state at all.
    for (UINT id : {32789u, 32785u, 32772u, 32801u, 32813u, 32932u, 32787u})
        EXPECT_FALSE(doc.GetCommandState(id).has_value()) << id;
    // Every command that GetStatedCommands reports must return a state in the bay.
    for (UINT id : CZUV2Doc::GetStatedCommands())
        EXPECT_TRUE(doc.GetCommandState(id).has_value()) << id;
}

} // namespace
