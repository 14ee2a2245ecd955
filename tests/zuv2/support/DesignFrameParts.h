// Pieces of the analysed frames of the plane design tests: the default
// sections and materials taken away, a nodal force of load case 0, and a
// section of a member kind with fixed stiffness.
#pragma once

#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/records/Mate.h"

inline void RemoveSectionsAndMaterials(zuv2::CZUV2Doc& doc)
{
    while (doc.GetRecordCount<zuv2::CSect>() > 0)
        doc.RemoveRecord<zuv2::CSect>(doc.GetRecordCount<zuv2::CSect>() - 1);
    while (doc.GetRecordCount<CMate>() > 0)
        doc.RemoveRecord<CMate>(doc.GetRecordCount<CMate>() - 1);
}

// px, pz in kN on the node in the load case (0 unless given).
inline void AddNodalForce(zuv2::CZUV2Doc& doc, int node, double px, double pz, int load = 0)
{
    zuv2::CNLoad l;
    l.m_nNode = node;
    l.m_nLoadNo = load;
    l.m_dPX = px;
    l.m_dPZ = pz;
    doc.AddNLoad(l);
}

// A section of A 50 cm², As 20 cm², I 8000 cm⁴ of the member kind and
// material.
inline void AddKindSection(zuv2::CZUV2Doc& doc, const wchar_t* name, int kind, int material)
{
    zuv2::CSect s(name, 50.0, 20.0, 8000.0);
    s.m_nMaterial = material;
    s.m_byMemberKind = static_cast<BYTE>(kind);
    doc.AddSect(s);
}
