// What the user sees of a command in a program started headless: its item
// in the menu bar with the popups opened as the user opens them, and the
// state the frame's update routing gives every item of it (menu item, key,
// tool-bar button); and the check that the document's command rules hold
// there.
#pragma once

#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Frame.h"
#include "framework/ui/Menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// Whether the command's item in the frame's menu bar is grey.
inline bool MenuItemGrey(HeadlessBackend& ui, CWnd& frame, UINT id)
{
    for (int i = 0; i < frame.GetMenu()->GetMenuItemCount(); ++i)
        ui.OpenMenu(frame, i);
    const UINT state = frame.GetMenu()->GetMenuState(id, MF_BYCOMMAND);
    EXPECT_NE(state, static_cast<UINT>(-1)) << id << " not in the menus";
    return (state & MF_GRAYED) != 0;
}

// Whether something along the frame's routing handles the command.
inline bool CommandHandled(CFrameWnd& frame, UINT id) { return frame.OnCmdMsg(id, CN_COMMAND, nullptr, true); }

// Whether the frame's update routing enables the command's items.
inline bool CommandEnabled(CFrameWnd& frame, UINT id)
{
    CCmdUI state;
    state.m_nID = id;
    state.DoUpdate(&frame, true);
    return !state.m_enabled || *state.m_enabled;
}

// Every command the document's rules govern is enabled exactly when its
// rule allows it and something handles it.
template <class Doc>
void ExpectEveryRuleHolds(CFrameWnd& frame, const Doc& doc)
{
    std::vector<UINT> commands = Doc::GetStatedCommands();
    std::sort(commands.begin(), commands.end());
    commands.erase(std::unique(commands.begin(), commands.end()), commands.end());
    for (UINT id : commands) {
        const auto rule = doc.GetCommandState(id);
        ASSERT_TRUE(rule.has_value()) << id;
        EXPECT_EQ(CommandEnabled(frame, id), rule->enabled && CommandHandled(frame, id)) << "command " << id;
    }
}

// After the bars' update, no button of a command the rules govern has become
// a check box, but the command that shows a check mark.
template <class Doc>
void ExpectRuledButtonsStayButtons(CFrameWnd& frame, const Doc& doc, const std::vector<CToolBar*>& bars,
                                   UINT checkMarkCommand)
{
    for (CToolBar* bar : bars) {
        bar->OnUpdateCmdUI(&frame, TRUE);
        for (int i = 0; i < bar->GetCount(); ++i) {
            const UINT id = bar->GetItemID(i);
            if (id != checkMarkCommand && doc.GetCommandState(id))
                EXPECT_FALSE(bar->GetButtonStyle(i) & TBBS_CHECKBOX) << "button of command " << id;
        }
    }
}
