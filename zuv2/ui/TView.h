// CTView: the plane program's tree pane, the shared CTableTree
// (zuv_ui/TableTree.h) with the plane program's tables: thirteen of the
// model, three of the results and five of the design data. A table item
// chosen hands its table to setGridKind (kind, hint 0), which makes it the
// grid's table; without one the tree makes it current itself.
#pragma once

#include "zuv_ui/TableTree.h"

#include <functional>

namespace zuv2 {

class CZUV2Doc;

class CTView : public CTableTree {
public:
    CTView(CZUV2Doc& doc, std::function<void(int kind, int hint)> setGridKind);

protected:
    int GetTableRowCount(int table) override;
    int GetCurrentTable() const override;
    void ChooseTable(int table) override;
    TreeDisplayValues GetDisplayValues() override;
    std::vector<CString> GetOutputLoadNames() override;

private:
    CZUV2Doc& m_doc;
    std::function<void(int kind, int hint)> m_setGridKind;
};

} // namespace zuv2
