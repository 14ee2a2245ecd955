// CElement: common base of the records that are drawn and selected one by one
// (nodes, members, labels, walls, ...; each program says which). Its two
// flags live in memory only: never stored, never copied.
#pragma once

#include "framework/base/Object.h"
#include "framework/base/Types.h"

class CElement : public CObject {
    DECLARE_DYNAMIC(CElement)
public:
    // Stores whether state is non-zero; TRUE when the flag changed.
    BOOL SetSelected(BOOL state);
    bool IsSelected() const { return m_bSelected; }

    bool m_bSelected = false;
    bool m_bCopyOnDrag = false; // text labels only: Ctrl held over a selected label

protected:
    CElement() = default;
    // Copies of a record start unselected: the flags are not copied.
    CElement(const CElement&) : CObject() {}
    CElement& operator=(const CElement&) { return *this; }
};
