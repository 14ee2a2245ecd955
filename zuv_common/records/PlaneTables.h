// The order of the record tables in a plane-frame document file (*.zu2),
// read by both programs and written by the plane program.
#pragma once

#include "framework/base/Archive.h"

// The tables from the nodes to the labels, each through its own Serialize
// (owned objects, empty slots included). The restraint changes stand after
// the output load cases in files of data version 230 and later; without
// restraintChangesInPlace the caller places them (after the design
// conditions in older files, nowhere in the oldest layout). The document,
// of either program, holds the tables under the plane document's names.
template <class Doc>
void SerializePlaneRecordTables(CArchive& ar, Doc& doc, bool restraintChangesInPlace)
{
    doc.m_NodeArray.Serialize(ar);
    doc.m_MembArray.Serialize(ar);
    doc.m_MateArray.Serialize(ar);
    doc.m_SectArray.Serialize(ar);
    doc.m_SprgArray.Serialize(ar);
    doc.m_SpareA.Serialize(ar);
    doc.m_WallArray.Serialize(ar);
    doc.m_CombArray.Serialize(ar);
    if (restraintChangesInPlace)
        doc.m_HinjiArray.Serialize(ar);
    doc.m_GroupArray.Serialize(ar);
    doc.m_NLoadArray.Serialize(ar);
    doc.m_MLoadArray.Serialize(ar);
    doc.m_TLoadArray.Serialize(ar);
    doc.m_NDispArray.Serialize(ar);
    doc.m_SpareB.Serialize(ar);
    doc.m_LabelArray.Serialize(ar);
}
