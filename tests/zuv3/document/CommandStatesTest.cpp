// The command states of the document: which commands the menus and toolbars
// enable for a state of the selection, the tables, the results, undo and
// the display, one row per rule and its boundary.
#include "tests/zuv3/support/ModelBuilder.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Label.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/ViewPos.h"
#include "zuv_common/records/DLenb.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A bay of two nodes and one member on one section and material; nothing
// selected, no loads, no results.
class CommandStatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        ModelBuilder b(doc);
        const int mate = b.Material(20500, 7900);
        b.Section(mate, 100, 50, 50, 500, 4000, 3000);
        b.Node(0);
        b.Node(600);
        b.Member(0, 1);
    }
    bool Enabled(UINT id) const
    {
        const auto state = doc.GetCommandState(id);
        return !state || state->enabled;
    }
    CZUV3Doc doc;
};

using StateSetup = std::function<void(CZUV3Doc&)>;

void Nothing(CZUV3Doc&) {}
void NodeSelected(CZUV3Doc& d) { d.m_nSelNode = 1; }
void MemberSelected(CZUV3Doc& d) { d.m_nSelMemb = 1; }
void LoadDiagram(CZUV3Doc& d) { d.m_ViewPos.m_nGroup[CViewPos::LoadGroup] |= 1; }
void FrameDiagramOnly(CZUV3Doc& d) { d.m_ViewPos.m_nGroup[CViewPos::LoadGroup] &= ~1; }
void MemberLoad(CZUV3Doc& d) { d.AddMLoad(CMLoad(d, 0, 0, CMLoad::kUniform)); }
void NodalLoad(CZUV3Doc& d) { d.AddNLoad(CNLoad()); }
void ForcedDisp(CZUV3Doc& d) { d.AddNDisp(CNDisp()); }
void Spring(CZUV3Doc& d) { d.AddSprg(CSprg()); }
void LabelSelected(CZUV3Doc& d)
{
    CLabel* label = d.AddLabel(L"A", CRect(0, 0, 10, 10), nullptr);
    label->m_bSelected = true;
}

StateSetup All(std::initializer_list<StateSetup> steps)
{
    std::vector<StateSetup> list(steps);
    return [list](CZUV3Doc& d) {
        for (const StateSetup& s : list)
            s(d);
    };
}

TEST_F(CommandStatesTest, EachRuleEnablesItsCommandsOnlyInItsState)
{
    const struct {
        const char* state;
        StateSetup setup;
        std::vector<UINT> enabled, disabled;
    } cases[] = {
        {"nothing selected", &Nothing, {32948, 32943, 34000, 32968},
         {32771, 32837, 32830, 32782, 32826, 32979, 32859, 34008, 57643, 57644, 32781, 32796, 32960, 32942, 32991}},
        {"a node", &NodeSelected, {32771, 32773, 32774, 32788, 32815, 32831, 32836, 32837, 32972, 32975},
         {32782, 32826, 32976, 32829, 32828}},
        {"a member", &MemberSelected, {32782, 32784, 32817, 32819, 32822, 32823, 32826, 34021, 34022, 32979, 32977},
         {32771, 32837, 32818, 34014}},
        {"only a label", &LabelSelected, {32859, 34008}, {32771, 32782}},
        {"a wall", [](CZUV3Doc& d) { d.m_nSelWall = 1; }, {32859, 34008}, {}},
        {"a floor load", [](CZUV3Doc& d) { d.m_nSelSLoad = 1; }, {32859, 34008}, {}},
        {"a floor framing", [](CZUV3Doc& d) { d.m_nSelSlab = 1; }, {32859, 34008}, {}},
        {"results", [](CZUV3Doc& d) { d.m_bResults = TRUE; }, {32796, 32806, 32848, 32880, 32881}, {32960}},
        {"results and a member", All({[](CZUV3Doc& d) { d.m_bResults = TRUE; }, &MemberSelected}), {32960}, {}},
        {"a group", [](CZUV3Doc& d) { d.AddGroup(CGroup(L"G", 0)); }, {32781, 32814, 32816}, {}},
        {"member load shown", All({&MemberSelected, &MemberLoad, &LoadDiagram}), {32818, 34020}, {}},
        {"member load, frame diagram", All({&MemberSelected, &MemberLoad, &FrameDiagramOnly}), {}, {32818, 34020}},
        {"member load, no member", All({&MemberLoad, &LoadDiagram}), {}, {32818, 34020}},
        {"nodal load shown", All({&NodeSelected, &NodalLoad, &LoadDiagram}), {32828, 34015}, {32827, 34018}},
        {"nodal load, frame diagram", All({&NodeSelected, &NodalLoad, &FrameDiagramOnly}), {}, {32828, 34015}},
        {"forced displacement shown", All({&NodeSelected, &ForcedDisp, &LoadDiagram}), {32827, 34018}, {}},
        {"spring, no load diagram", All({&NodeSelected, &Spring, &FrameDiagramOnly}), {32829, 34017}, {}},
        {"spring, no node", &Spring, {}, {32829, 34017}},
        {"bracing and a member", All({&MemberSelected, [](CZUV3Doc& d) { d.AddDLenb(CDLenb()); }}), {34014}, {}},
        {"a registered view", [](CZUV3Doc& d) { d.AddViewPos(L"V"); }, {32956, 34038}, {}},
        {"no material",
         [](CZUV3Doc& d) {
             d.OnNewDocument();
             ModelBuilder b(d);
             b.Section(0, 100, 50, 50, 500, 4000, 3000);
             b.Node(0);
             b.Node(600);
             b.Member(0, 1);
         },
         {32943},
         {32948}},
        {"no member", [](CZUV3Doc& d) { d.DeleteMemb(0); }, {34000}, {32943, 32948}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        SetUp();
        c.setup(doc);
        for (UINT id : c.enabled)
            EXPECT_TRUE(Enabled(id)) << id;
        for (UINT id : c.disabled)
            EXPECT_FALSE(Enabled(id)) << id;
    }
}

TEST_F(CommandStatesTest, UndoAndRedoFollowTheLevelsAndRenderIsACheckMark)
{
    EXPECT_FALSE(Enabled(57643));
    doc.PushUndoLevel(0);
    EXPECT_TRUE(Enabled(57643));
    EXPECT_FALSE(Enabled(57644));
    doc.OnEditUndo();
    EXPECT_FALSE(Enabled(57643));
    EXPECT_TRUE(Enabled(57644));

    EXPECT_FALSE(doc.GetCommandState(32968)->checked);
    doc.m_ViewPos.m_nRendering = 1;
    EXPECT_TRUE(doc.GetCommandState(32968)->checked);
    EXPECT_TRUE(doc.GetCommandState(32968)->enabled);
}

TEST_F(CommandStatesTest, CommandsWithoutARuleHaveNoState)
{
    // The add-section and frame-information commands are always enabled.
    for (UINT id : {32789u, 32785u, 32772u, 32801u})
        EXPECT_FALSE(doc.GetCommandState(id).has_value()) << id;
    for (UINT id : CZUV3Doc::GetStatedCommands())
        EXPECT_TRUE(doc.GetCommandState(id).has_value()) << id;
}

} // namespace
