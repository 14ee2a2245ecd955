// CGroup: an equal-displacement group of the plane frame: a named list of
// nodes whose chosen degrees of freedom (dX, dZ, rotation) move together.
#pragma once

#include "framework/base/Collections.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/text/CellText.h"

#include <cstdint>

namespace zuv2 {

class ModelContext;

class CGroup : public CObject {
    DECLARE_SERIAL(CGroup)
public:
    static constexpr int kNameLength = 10;

    // Named by the first item of the group kinds, nothing tied, no nodes.
    CGroup();
    CGroup(const CGroup& other) : CObject() { *this = other; }
    // Assigns the name, the flags and the spare words; the callers that
    // need the node list copy it.
    CGroup& operator=(const CGroup& other);

    void Serialize(CArchive& ar) override;

    CString GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name.Left(kNameLength); }
    bool IsTied(int dof) const { return ((m_nFlags >> dof) & 1) != 0; }

    // ---- node list ----
    // The node count when every node is in the model, else 0.
    int CheckNodes(ModelContext& model) const;
    // A list with a node outside the model counts as empty.
    bool HasNode(ModelContext& model, int node) const;
    // A negative node empties the list.
    bool RemoveNode(ModelContext& model, int node);
    void AddNode(int node);
    bool SortNodes();

    // ---- grid ----
    CString GetCellText(int column) const;
    CellChange SetCellText(int column, const CString& text);
    int GetColumnChoices(int column, ChoiceList& choices) const;

    // ---- report rows (index from 0) ----
    // The number, the name, the three tied switches and the nodes from 1,
    // ten to a line; a list with a node outside the model shows its first
    // node only, an empty list none.
    CString GetReportText(ModelContext& model, int index) const;
    // The same as one table row, broken after as many nodes as the model's
    // node count leaves room for; lines: the lines the row takes.
    CString GetReportHtml(ModelContext& model, int index, int* lines = nullptr) const;

    CString m_strName;
    int32_t m_nFlags = 0;        // bit 0 dX, 1 dZ, 2 rotation tied
    uint64_t m_nSpare[2] = {};   // copied, not stored
    CUIntArray m_Nodes;
};

} // namespace zuv2
