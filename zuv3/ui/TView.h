// CTView: ZUV3's tree pane, the shared CTableTree (zuv_ui/TableTree.h) with
// ZUV3's tables: sixteen of the model, three of the results and three of
// the design data. A table item chosen switches the grid through the
// document target.
#pragma once

#include "zuv_ui/TableTree.h"

class CZUV3Doc;
class CZUV3DocTarget;

class CTView : public CTableTree {
public:
    explicit CTView(CZUV3DocTarget& target);

protected:
    int GetTableRowCount(int table) override;
    int GetCurrentTable() const override;
    void ChooseTable(int table) override;
    TreeDisplayValues GetDisplayValues() override;
    std::vector<CString> GetOutputLoadNames() override;

private:
    CZUV3Doc& Doc() const;

    CZUV3DocTarget& m_target;
};
