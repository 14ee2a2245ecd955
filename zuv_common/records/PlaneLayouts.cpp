/*
 * Reads and writes the plane-frame records field by field in a fixed order, so each Write must
 * match, item for item, the Read of the current schema. Members and sections also read older
 * schemas, ending early or reading and dropping items. Anything an older schema lacks keeps the
 * value the object already holds. For members, the caller runs RepairForDataVersion after Read to
 * fix what older data versions meant differently. Every Write stores only the current layout.
 */
#include "zuv_common/records/PlaneLayouts.h"

#include "zuv_common/records/RecordArchive.h"
#include "zuv_common/records/SectBase.h"

#include <cstring>

void PlaneNodeFields::Read(CArchive& ar)
{
    ar >> number >> x >> z >> restraint >> skewAngle >> frameX >> frameZ;
    ar >> addedWeight >> secondWeight >> upliftResistance >> floorHeight >> state;
}

void PlaneNodeFields::Write(CArchive& ar) const
{
    ar << number << x << z << restraint << skewAngle << frameX << frameZ;
    ar << addedWeight << secondWeight << upliftResistance << floorHeight << state;
}

// Schema 1 ends after three dropped words. Schema 2 ends after the design words, and schema 3
// after the reserved word.
void PlaneMembFields::Read(CArchive& ar, unsigned schema)
{
    ar >> nodeI >> nodeJ >> section >> weight >> options;
    const bool focusWithEnds = schema >= 1 && schema <= 3;
    for (int k = 0; k < 3; ++k) {
        ar >> endCode[k] >> rigidZone[k] >> spring[k] >> ratio[k];
        if (focusWithEnds)
            ar >> focus[k];
    }
    if (schema == 1) {
        int32_t dropped;
        ar >> dropped >> dropped >> dropped;
        // For data versions 350 and older, RepairForDataVersion then raises this by one: -1 + 1 =
        // 0, no restraint.
        lateralRestraint = -1;
        return;
    }
    // Schema 4 stores all six focus points together after the three end groups, where Write puts
    // them; schemas 2 and 3 stored only L1-L3, inside the end groups.
    if (!focusWithEnds)
        for (int32_t& f : focus)
            ar >> f;
    ar >> spliceI >> spliceJ >> buckling[0] >> buckling[1] >> lateralRestraint >> checkGroup;
    if (schema == 2)
        return;
    for (int32_t& f : face)
        ar >> f;
    ar >> reserved;
    if (schema == 3)
        return;
    // Each strength is carried as its raw 4-byte bit pattern through uint32. Every pair is
    // followed by its yield mark: strength 0, strength 1, mark 0, strength 2, strength 3, mark 1,
    // and so on.
    for (int k = 0; k < 4; ++k) {
        uint32_t a, b;
        ar >> a >> b >> yieldMark[k];
        std::memcpy(&strength[2 * k], &a, 4);
        std::memcpy(&strength[2 * k + 1], &b, 4);
    }
}

void PlaneMembFields::RepairForDataVersion(unsigned dataVersion)
{
    if (dataVersion <= 201) {
        focus[0] = focus[1] = focus[2] = 0;
        spliceI = spliceJ = 0;
        buckling[0] = buckling[1] = 2000;
    }
    // This runs after the reset above, so for 201 and older, L6 also becomes 0.
    if (dataVersion < 220)
        focus[5] = focus[2];
    if (dataVersion <= 350)
        lateralRestraint = LateralRestraintFromZeroBased(lateralRestraint);
}

void PlaneMembFields::Write(CArchive& ar) const
{
    ar << nodeI << nodeJ << section << weight << options;
    for (int k = 0; k < 3; ++k)
        ar << endCode[k] << rigidZone[k] << spring[k] << ratio[k];
    for (int32_t f : focus)
        ar << f;
    ar << spliceI << spliceJ << buckling[0] << buckling[1] << lateralRestraint << checkGroup;
    for (int32_t f : face)
        ar << f;
    ar << reserved;
    for (int k = 0; k < 4; ++k) {
        uint32_t a, b;
        std::memcpy(&a, &strength[2 * k], 4);
        std::memcpy(&b, &strength[2 * k + 1], 4);
        ar << a << b << yieldMark[k];
    }
}

void PlaneHeaderFields::Read(CArchive& ar)
{
    ar >> project >> title >> date >> comment;
    for (int32_t& c : count)
        ar >> c;
    ar >> calcTime;
    for (int k = 0; k < 3; ++k)
        ar >> maxDisp[k] >> maxForce[k] >> maxThird[k];
}

void PlaneHeaderFields::Write(CArchive& ar) const
{
    ar << project << title << date << comment;
    for (int32_t c : count)
        ar << c;
    ar << calcTime;
    for (int k = 0; k < 3; ++k)
        ar << maxDisp[k] << maxForce[k] << maxThird[k];
}

void PlaneHeaderFields::ReadLegacy(CArchive& ar, int32_t& oldScale, int32_t (&oldOrigin)[2])
{
    ar >> project >> title >> date >> comment;
    ar >> oldScale >> oldOrigin[0] >> oldOrigin[1];
    // Only the first kLegacyCounts (15) counts are stored. The lateral-restraint,
    // orthogonal-stress and restraint-change counts keep what this header already holds.
    for (int k = 0; k < kLegacyCounts; ++k)
        ar >> count[k];
    for (int k = 0; k < 3; ++k)
        ar >> maxDisp[k] >> maxForce[k] >> maxThird[k];
    // Five trailing words of the old layout are read to keep the archive in step, then dropped.
    int32_t dropped;
    for (int k = 0; k < 5; ++k)
        ar >> dropped;
    calcTime = 0;
}

void PlaneViewFields::Read(CArchive& ar)
{
    ar >> name >> origin[0] >> origin[1] >> scale >> outputLoad;
    for (int k = 0; k < kRows; ++k)
        ar >> choice[k] >> word[k] >> digit[k];
    for (int k = 0; k < 3; ++k)
        ar >> minStress[k] >> minDisp[k] >> minReact[k];
    // Each length is followed by a spare word: reading discards it and Write stores 0.
    for (int32_t& l : length) {
        int32_t spare;
        ar >> l >> spare;
    }
    print = ReadRect(ar);
}

void PlaneViewFields::Write(CArchive& ar) const
{
    ar << name << origin[0] << origin[1] << scale << outputLoad;
    for (int k = 0; k < kRows; ++k)
        ar << choice[k] << word[k] << digit[k];
    for (int k = 0; k < 3; ++k)
        ar << minStress[k] << minDisp[k] << minReact[k];
    for (int32_t l : length)
        ar << l << int32_t(0);
    WriteRect(ar, print);
}

void PlaneSectFields::Read(CArchive& ar, unsigned schema, CSectBase& sect, double (&props)[kPropertyCount])
{
    // The name and catalogue name go through locals so that SetName and Left cut them to their
    // field lengths.
    CString name, catalogue;
    ar >> name >> sect.m_nMaterial >> sect.m_byMemberKind >> sect.m_byShapeCode;
    for (int i = 0; i < 6; ++i)
        ar >> sect.m_nDimension[i];
    ar >> sect.m_nRotationAngle;
    for (double& p : props)
        ar >> p;
    ar >> sect.m_nCatalogueNumber >> catalogue;
    sect.SetName(name);
    sect.m_strCatalogueName = catalogue.Left(CSectBase::kCatalogueNameLength);
    // Any schema other than 1 and 2 reads as schema 3.
    if (schema == 1)
        return;
    ar >> sect.m_nTensionOnly >> sect.m_strDesignText;
    if (schema == 2) {
        CString dropped;
        ar >> dropped >> dropped;
    }
}

void PlaneSectFields::Write(CArchive& ar, const CSectBase& sect, const double (&props)[kPropertyCount])
{
    ar << sect.m_strName << sect.m_nMaterial << sect.m_byMemberKind << sect.m_byShapeCode;
    for (int i = 0; i < 6; ++i)
        ar << sect.m_nDimension[i];
    ar << sect.m_nRotationAngle;
    for (double p : props)
        ar << p;
    ar << sect.m_nCatalogueNumber << sect.m_strCatalogueName << sect.m_nTensionOnly << sect.m_strDesignText;
}
