// The window of detailed member stresses of both programs: a list of the
// offered output load cases on the left and a white drawing area beside it
// in which the program draws the diagrams of the member for the case of the
// selected row. Menu commands switch each diagram and the title texts on
// and off (with their check marks), choose the diagram font and copy the
// picture to the clipboard. With no row selected (no case to offer) the
// area stays white and a copy puts nothing on the clipboard.
//
// A program's window derives from it: it registers its template and menu,
// keeps its cases, builds its member's section-force positions and draws.
#pragma once

#include "framework/gdi/GdiTypes.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Resources.h"

#include <vector>

class CDetailStrsWindow;

// The window's template: "詳細な部材応力図" in the dialog face at 12 points,
// resizable, with its menu and the list of cases (the drawing area is made
// when the window opens).
DialogTemplate DetailStrsTemplate(UINT dialogId, UINT menuId, UINT caseListId);

// The white drawing area of the window.
class CDetailStrsArea : public CWnd {
public:
    explicit CDetailStrsArea(CDetailStrsWindow& owner) : m_owner(owner) {}
    void OnPaint(CDC* dc) override;

private:
    CDetailStrsWindow& m_owner;
};

class CDetailStrsWindow : public CDialog {
public:
    // The ids of the template, its list and drawing area, the copy and font
    // commands and the command of each switch (in the switches' order).
    struct Ids {
        UINT dialog, caseList, area, copy, font;
        std::vector<UINT> switches;
    };
    // The width of the case list, device units.
    static constexpr int kListWidth = 90;

    CDetailStrsWindow(const Ids& ids, CWnd* parent);

    // Set by the opener: the member and the row selected at the start.
    int m_nMember = -1;
    int m_nInitialRow = 0;
    // The switches, all on when the window opens.
    std::vector<BYTE> m_bySwitch;

    CDetailStrsArea& Area() { return m_area; }
    // The selected row, -1 when none (or beyond the offered cases).
    int SelectedRow() const;
    // Draws the diagrams of the selected row's case into the rectangle;
    // false (nothing drawn) when no row is selected.
    bool DrawPicture(CDC& dc, const CRect& rect);

    void OnCopy();
    void OnFont();

    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL DestroyWindow() override;

protected:
    void DeclareCommands(CommandMap& map) override;

    // ---- the program's part ----
    virtual int GetCaseCount() const = 0;
    virtual CString GetCaseName(int row) const = 0;
    // The offered cases are let go (the window closes).
    virtual void ReleaseCases() {}
    // The member's positions, for every case the list offers.
    virtual void BuildDetail() = 0;
    virtual void DrawCase(CDC& dc, int row, const CRect& rect) = 0;
    virtual LOGFONT GetDiagramFont() const = 0;
    virtual void SetDiagramFont(const LOGFONT& font) = 0;

private:
    void Layout(int cx, int cy);
    void Redraw();
    Ids m_ids;
    CDetailStrsArea m_area;
};

// The window over a program's output load cases (Comb: its CComb, with
// GetName): the offered cases, not owned, let go when the window closes.
template <class Comb>
class CDetailStrsCaseWindow : public CDetailStrsWindow {
public:
    using CDetailStrsWindow::CDetailStrsWindow;

    std::vector<const Comb*> m_cases;

    // The row of the case among the offered ones, the first row when it is
    // not offered (or null).
    void StartOnCase(const Comb* current)
    {
        m_nInitialRow = 0;
        for (size_t row = 0; row < m_cases.size(); ++row)
            if (current && m_cases[row] == current)
                m_nInitialRow = static_cast<int>(row);
    }
    // The case of the selected row; null when no row is selected.
    const Comb* SelectedCase() const
    {
        const int row = SelectedRow();
        return row >= 0 ? m_cases[static_cast<size_t>(row)] : nullptr;
    }

protected:
    int GetCaseCount() const override { return static_cast<int>(m_cases.size()); }
    CString GetCaseName(int row) const override
    {
        const Comb* comb = m_cases[static_cast<size_t>(row)];
        return comb ? comb->GetName() : CString();
    }
    void ReleaseCases() override { m_cases.clear(); }
};
