// The design conditions of the plane document: the six default records of a
// new document, the search of the list, and the five commands that edit the
// records of number 0 through the installed dialog (no undo step; the
// document marked modified and the design views refreshed on OK only).
#include "tests/zuv2/document/DocumentFixture.h"

#include "tests/support/WindowCalls.h"
#include "zuv2/document/DesignDataDialogs.h"
#include "zuv_common/design/RClmSet.h"
#include "zuv_common/design/RGrdSet.h"
#include "zuv_common/design/RWalSet.h"
#include "zuv_common/design/SBrcSet.h"
#include "zuv_common/design/SClmSet.h"
#include "zuv_common/design/SGrdSet.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace zuv2;

namespace {

class DesignConditions : public DocumentFixture {
protected:
    void TearDown() override { SetDesignDataDialogs(DesignDataDialogs()); }

    std::vector<int> Kinds()
    {
        std::vector<int> kinds;
        for (CSetting* s : doc.m_SettingList)
            kinds.push_back(s->m_nKind);
        return kinds;
    }
};

TEST_F(DesignConditions, ANewDocumentHoldsTheSixDefaultRecordsInOrder)
{
    // A second new document starts again from six, not from twelve.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        doc.OnNewDocument();
        EXPECT_EQ(Kinds(),
                  (std::vector<int>{CSetting::kSteelColumn, CSetting::kSteelBeam, CSetting::kSteelBrace,
                                    CSetting::kRcColumn, CSetting::kRcBeam, CSetting::kRcWall}));
        for (CSetting* s : doc.m_SettingList) {
            EXPECT_EQ(s->GetName(), CString(L"Default"));
            EXPECT_EQ(s->m_nNumber, 0);
            EXPECT_EQ(doc.FindSetting(s->m_nKind, 0), s) << s->m_nKind;
        }
    }
    const auto* brace = static_cast<CSBrcSet*>(doc.FindSetting(CSetting::kSteelBrace, 0));
    EXPECT_EQ(brace->m_dFactorAxial, 1.0);
    EXPECT_EQ(brace->m_dCompressionAreaLoss, 0.0);
    EXPECT_EQ(brace->m_dTensionAreaLoss, 0.0);
    const auto* wall = static_cast<CRWalSet*>(doc.FindSetting(CSetting::kRcWall, 0));
    EXPECT_EQ(wall->m_dWallValue1, 0.0);
    EXPECT_EQ(wall->m_dWallValue2, 1.0);
}

TEST_F(DesignConditions, FindSettingTakesTheFirstRecordOfTheKindsClass)
{
    // Before the defaults: a bare record of kind 10 (as a file may hold
    // one), a steel column record of number 3 and one of kind 11 with a
    // number the defaults have too.
    auto* bare = new CSetting;
    bare->m_nKind = CSetting::kSteelColumn;
    auto* three = new CSClmSet;
    three->m_nNumber = 3;
    auto* beam = new CSGrdSet;
    doc.m_SettingList.AddHead(beam);
    doc.m_SettingList.AddHead(three);
    doc.m_SettingList.AddHead(bare);

    const struct {
        const char* name;
        int kind, number;
        bool found;
    } cases[] = {
        {"steel column 0, past the bare record", CSetting::kSteelColumn, 0, true},
        {"steel column 3", CSetting::kSteelColumn, 3, true},
        {"steel beam 0, the first of two", CSetting::kSteelBeam, 0, true},
        {"a number nobody has", CSetting::kRcBeam, 1, false},
        {"an unknown kind", 5, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSetting* found = doc.FindSetting(c.kind, c.number);
        ASSERT_EQ(found != nullptr, c.found);
        if (!found)
            continue;
        EXPECT_NE(found, bare);
        EXPECT_EQ(found->m_nKind, c.kind);
        EXPECT_EQ(found->m_nNumber, c.number);
    }
    EXPECT_EQ(doc.FindSetting(CSetting::kSteelColumn, 3), three);
    EXPECT_EQ(doc.FindSetting(CSetting::kSteelBeam, 0), beam);
}

TEST_F(DesignConditions, EachCommandEditsItsKindsRecordOfNumberZeroWithoutAnUndoStep)
{
    // A record of number 1 of each kind first: the command takes number 0.
    for (int kind : {CSetting::kSteelColumn, CSetting::kRcBeam}) {
        CSetting* other = kind == CSetting::kSteelColumn ? static_cast<CSetting*>(new CSClmSet)
                                                         : static_cast<CSetting*>(new CRGrdSet);
        other->m_nNumber = 1;
        doc.m_SettingList.AddHead(other);
    }
    WindowCalls windows;
    doc.AddObserver(&windows);
    const struct {
        int kind;
        void (CZUV2Doc::*command)();
    } cases[] = {
        {CSetting::kSteelColumn, &CZUV2Doc::OnSteelColumnConditions},
        {CSetting::kSteelBeam, &CZUV2Doc::OnSteelBeamConditions},
        {CSetting::kSteelBrace, &CZUV2Doc::OnSteelBraceConditions},
        {CSetting::kRcColumn, &CZUV2Doc::OnRcColumnConditions},
        {CSetting::kRcBeam, &CZUV2Doc::OnRcBeamConditions},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        for (bool ok : {false, true}) {
            doc.SetModifiedFlag(FALSE);
            windows.calls.clear();
            CSetting* edited = nullptr;
            DesignDataDialogs dialogs;
            dialogs.editSetting = [&edited, ok](CSetting& record) {
                edited = &record;
                return ok;
            };
            SetDesignDataDialogs(std::move(dialogs));
            (doc.*c.command)();
            EXPECT_EQ(edited, doc.FindSetting(c.kind, 0));
            EXPECT_EQ(doc.IsModified() != FALSE, ok);
            EXPECT_EQ(windows.Count("design views"), ok ? 1 : 0);
            EXPECT_EQ(doc.m_nUndoLevel, 0u);
        }
    }
    doc.RemoveObserver(&windows);
}

TEST_F(DesignConditions, WithoutTheRecordOrADialogNothingHappens)
{
    bool asked = false;
    DesignDataDialogs dialogs;
    dialogs.editSetting = [&asked](CSetting&) { return asked = true; };
    SetDesignDataDialogs(std::move(dialogs));
    // The RC column record of number 0 is gone.
    auto& records = doc.m_SettingList.list();
    for (auto it = records.begin(); it != records.end();) {
        if ((*it)->m_nKind == CSetting::kRcColumn) {
            delete *it;
            it = records.erase(it);
        } else {
            ++it;
        }
    }
    doc.SetModifiedFlag(FALSE);
    doc.OnRcColumnConditions();
    EXPECT_FALSE(asked);
    EXPECT_FALSE(doc.IsModified());

    SetDesignDataDialogs(DesignDataDialogs());
    EXPECT_FALSE(doc.EditDesignConditions(CSetting::kSteelColumn));
    EXPECT_FALSE(doc.IsModified());
}

} // namespace
