// CMember: the base of the member-check records of the plane program's steel
// member list: what a check reads of one member (names, end nodes, design
// strength, length and the forces of a long-term and a seismic case at the i
// end, the centre and the j end) and the writing of its lines. The list
// feeds every member through one record in turn.
#pragma once

#include "framework/base/Object.h"
#include "framework/base/String.h"

class CStdioFile;

namespace zuv2 {

class CMember : public CObject {
public:
    static constexpr int kPositions = 3; // i end, centre, j end
    static constexpr int kSlots = 4;     // 0 long-term, 1 seismic; 2 and 3 stay 0
    static constexpr int kLongTerm = 0, kSeismic = 1;

    CMember() = default;
    // Nothing of a check record is stored.
    void Serialize(CArchive&) override {}

    // Writes the member's lines; true when the member fails its check. The
    // base checks nothing, writes nothing and answers true.
    virtual bool WriteCheckSheet(CStdioFile& file);
    virtual int GetFamilyCode() const { return 3000; }
    virtual int GetKindCode() const { return 5000; }

    CString m_strSection; // the sheet's "部材符号"
    CString m_strMaterial;
    CString m_strDesignation;
    CString m_strZoneDesignation[2]; // of the i-end and the j-end zone
    int m_nNodeI = 0, m_nNodeJ = 0;  // end node numbers from 1
    double m_dF = 0;                 // design strength, N/mm²
    // [position][slot]: M in N·mm, Q and N in N (N ≥ 0 is compression).
    double m_dMoment[kPositions][kSlots] = {};
    double m_dShear[kPositions][kSlots] = {};
    double m_dAxial[kPositions][kSlots] = {};
    double m_dLength = 0;                // mm
    double m_dRigidZone[2] = {};         // as the input row gives them; not read by the check
    double m_dPosition[kPositions] = {}; // 0, L/2, L (mm)
    int m_nDetailed = 1;                 // 1: the detailed tables too
};

} // namespace zuv2
