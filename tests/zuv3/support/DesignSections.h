// Materials and sections of the design-check tests: steel grades and
// concretes named by their grade, and sections whose design text names a
// steel designation or holds RC bars, added to a document through its
// ModelBuilder.
#pragma once

#include "tests/zuv3/support/ModelBuilder.h"

#include "zuv3/model/Sect.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"

#include <algorithm>

class DesignSections {
public:
    DesignSections(CZUV3Doc& doc, ModelBuilder& builder) : m_doc(doc), m_builder(builder) {}

    // A steel material named by its grade.
    int Steel(const wchar_t* grade)
    {
        CMate m;
        m.SetName(grade);
        m.m_byMaterialKind = CMate::kSteel;
        m.m_dYoungModulus = 20500.0;
        m.m_dShearModulus = 7900.0;
        m_doc.AddMate(m);
        return m_doc.GetRecordCount<CMate>() - 1;
    }
    // A section of the member kind whose design text holds the designation
    // (catalogue number, haunch lengths in cm) in all three blocks, or the
    // blocks given. Stiffness values suit a model of beams and columns.
    int SteelSection(const wchar_t* name, int material, BYTE kind, const wchar_t* designation, int catalogue = -1,
                     double haunchI = 0, double haunchJ = 0, const wchar_t* centre = nullptr)
    {
        const int s = m_builder.Section(material, 100, 50, 50, 1000, 20000, 5000, name);
        CSect* sect = m_doc.GetSect(s);
        sect->m_byMemberKind = kind;
        sect->m_nCatalogueNumber = catalogue;
        DesignTextBlock blocks[3];
        for (DesignTextBlock& b : blocks) {
            b.shape = designation;
            b.number = catalogue;
            b.grade = m_doc.GetMate(material)->GetName();
        }
        if (centre)
            blocks[1].shape = centre;
        blocks[0].haunch = haunchI;
        blocks[2].haunch = haunchJ;
        sect->m_strDesignText = CSectBase::FormatDesignText(blocks, 0.0);
        return s;
    }
    // A concrete named by its grade.
    int Concrete(const wchar_t* grade = L"FC24")
    {
        CMate m;
        m.SetName(grade);
        m.m_byMaterialKind = CMate::kRC;
        m.m_dYoungModulus = 2100;
        m.m_dShearModulus = 900;
        m_doc.AddMate(m);
        return m_doc.GetRecordCount<CMate>() - 1;
    }
    // An RC section b x D (cm) of the member kind whose three design-text
    // blocks hold the two bar fields and the stirrups or hoops, grades SD345
    // and SD295, with the cover (cm); its analysis properties those of the
    // rectangle.
    int RcSection(const wchar_t* name, int material, BYTE kind, double b, double D, const wchar_t* bars1,
                  const wchar_t* bars2, const wchar_t* shear, double cover = 4.0)
    {
        const double A = b * D, Iy = b * D * D * D / 12, Iz = D * b * b * b / 12;
        const int s = m_builder.Section(material, A, A / 1.2, A / 1.2, Iy + Iz, Iy, Iz, name);
        CSect* sect = m_doc.GetSect(s);
        sect->m_byMemberKind = kind;
        DesignTextBlock blocks[3];
        for (DesignTextBlock& blk : blocks) {
            blk.b = b * 10;
            blk.D = D * 10;
            blk.concrete = m_doc.GetMate(material)->GetName();
            blk.bars1 = bars1;
            blk.bars2 = bars2;
            blk.barGrade = L"SD345";
            blk.shear = shear;
            blk.shearGrade = L"SD295";
        }
        sect->m_strDesignText = CSectBase::FormatDesignText(blocks, cover);
        return s;
    }

    // The section as a rectangle of depth D and width b (cm), its
    // properties computed from them (an RC joint is listed only where a
    // rectangular or circular column meets a beam).
    void MakeRectangle(int section, double D, double b)
    {
        CSect* sect = m_doc.GetSect(section);
        sect->m_byShapeCode = 0;
        sect->m_nDimension[0] = static_cast<int32_t>(D * 1000);
        sect->m_nDimension[1] = static_cast<int32_t>(b * 1000);
    }
    // The section as a box of depth D, width B and walls t (mm), as a
    // section given by its shape: the analysis takes its properties from
    // the dimensions, and a steel joint counts it as a box column.
    void MakeBox(int section, int D, int B, int t)
    {
        CSect* sect = m_doc.GetSect(section);
        sect->m_byShapeCode = kShapeBox;
        const int32_t dims[4] = {D * 100, B * 100, t * 100, t * 100};
        std::copy(dims, dims + 4, sect->m_nDimension);
    }

private:
    CZUV3Doc& m_doc;
    ModelBuilder& m_builder;
};
