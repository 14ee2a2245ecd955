// CGroup: a node group that ties nodes together in the analysis: an
// equal-displacement group (chosen degrees of freedom shared), a rigid floor
// (horizontal rigid body with its centre of gravity and weight) or an invalid
// group kept in the model but ignored.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Collections.h"
#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "zuv3/model/Element.h"
#include "zuv_common/text/CellText.h"

#include <cstdint>

class CStdioFile;
class ModelContext;

class CGroup : public CElement {
    DECLARE_SERIAL(CGroup)
public:
    // The columns of the group table (0 is the row number).
    enum Column : int {
        kColName = 1,
        kColStorey,
        kColKind,
        kColTieX,
        kColTieY,
        kColTieZ,
        kColTieRx,
        kColTieRy,
        kColTieRz,
        kColWeightSource,
        kColCentreX,
        kColCentreY,
    };

    static constexpr int kColumnCount = kColCentreY;
    static constexpr int kNameLength = 10;
    static constexpr uint32_t kRigidFloorBit = 1u << 6;
    static constexpr uint32_t kInvalidBit = 1u << 7;

    CGroup();
    CGroup(const CString& name, uint32_t flags);
    CGroup(const CGroup& other) : CElement(other) { *this = other; }
    // Copies every field but the node list.
    CGroup& operator=(const CGroup& other);

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name);
    bool IsInvalid() const { return (m_nFlags & kInvalidBit) != 0; }
    bool IsRigidFloor() const { return !IsInvalid() && (m_nFlags & kRigidFloorBit) != 0; }

    void Serialize(CArchive& ar) override;
    void ReadPlaneRecord(CArchive& ar);

    // Appends the node unless it is listed.
    void AddNode(int node);
    // The node count when every index is a node of the document, else 0.
    int CheckNodes(const ModelContext& model) const;
    // Ascending; false for an empty list.
    bool SortNodes();
    // A negative node empties the list; else removes the first occurrence
    // when every index is valid. False when absent or the list is invalid.
    bool RemoveNode(const ModelContext& model, int node);
    // Every node valid and shown (true for an empty list).
    bool IsAllVisible(const ModelContext& model) const;

    static int GetColumnChoiceCount(int column);
    static void GetColumnChoices(int column, ChoiceList& choices);
    int GetCellText(int column, CString& text) const;
    CellChange SetCellText(int column, const CString& text);

    // Report rows of the group numbered index + 1; the functions return the
    // number of rows (text lines, table rows plus line breaks).
    CString GetReportText(const ModelContext& model, int index, int* rows = nullptr) const;
    CString GetReportHtml(const ModelContext& model, int index, int* rows = nullptr) const;
    int WriteReportText(const ModelContext& model, CStdioFile& file, int index) const;
    int WriteReportHtml(const ModelContext& model, CStdioFile& file, int index) const;

    CString m_strName;
    int32_t m_nStoreyNumber = 0;
    // Bits 0..5 tie dX, dY, dZ, rX, rY, rZ; bit 6 rigid floor; bit 7 invalid.
    uint32_t m_nFlags = 0;
    int32_t m_nWeightSource = 0; // 0 set value, 1 from the node weights
    double m_dWeight = 0;        // kN
    int32_t m_nGroupValue1 = 0;
    double m_dAddedWeight = 0; // kN
    int32_t m_nGroupValue2 = 0;
    int32_t m_nCentre[3] = {0, 0, 0}; // GX, GY (hundredths of a cm), spare
    double m_dCentreValue[3] = {0, 0, 0};
    CUIntArray m_Nodes;
};
