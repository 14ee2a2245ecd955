// Models for the design-check tests: an engine-test document (kN system,
// shear deformation ignored) with steel materials, sections whose design
// text names a steel designation, output load cases chosen as design load
// rows, and the run state the check objects read. The sheets are drawn into
// recordings and read back one line per sheet row.
#pragma once

#include "tests/support/GoldenFile.h"
#include "tests/zuv3/analysis/EngineTestModel.h"

#include "framework/gdi/RecordingDC.h"
#include "zuv3/loads/Comb.h"
#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/SClmSet.h"
#include "zuv_common/design/SGrdSet.h"
#include "zuv_common/design/SBrcSet.h"
#include "zuv_common/design/Setting.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

class DesignFixture : public EngineModel {
protected:
    void SetUp() override
    {
        EngineModel::SetUp();
        SetProgramFolder(CString()); // the catalogue files beside the test program
        run.sheet.lineHeight = 20;
    }

    // A steel material named by its grade.
    int Steel(const wchar_t* grade)
    {
        CMate m;
        m.SetName(grade);
        m.m_byMaterialKind = CMate::kSteel;
        m.m_dYoungModulus = kE;
        m.m_dShearModulus = kG;
        doc.AddMate(m);
        return doc.GetRecordCount<CMate>() - 1;
    }
    // A section of the member kind whose design text holds the designation
    // (catalogue number, haunch lengths in cm) in all three blocks, or the
    // blocks given. Stiffness values suit a model of beams and columns.
    int SteelSection(const wchar_t* name, int material, BYTE kind, const wchar_t* designation, int catalogue = -1,
                     double haunchI = 0, double haunchJ = 0, const wchar_t* centre = nullptr)
    {
        const int s = ModelBuilder::Section(material, 100, 50, 50, 1000, 20000, 5000, name);
        CSect* sect = doc.GetSect(s);
        sect->m_byMemberKind = kind;
        sect->m_nCatalogueNumber = catalogue;
        DesignTextBlock blocks[3];
        for (DesignTextBlock& b : blocks) {
            b.shape = designation;
            b.number = catalogue;
            b.grade = doc.GetMate(material)->GetName();
        }
        if (centre)
            blocks[1].shape = centre;
        blocks[0].haunch = haunchI;
        blocks[2].haunch = haunchJ;
        sect->m_strDesignText = CSectBase::FormatDesignText(blocks, 0.0);
        return s;
    }
    // Output load cases (name, basic load, factor) chosen as the design
    // load rows in order with their load kinds; the first is the long-term
    // row. Returns the index of each case.
    std::vector<int> Rows(std::vector<std::tuple<const wchar_t*, int, double, int>> rows)
    {
        std::vector<int> cases;
        DesignLoadSelection sel;
        for (int& i : sel.index)
            i = -1;
        for (size_t k = 0; k < rows.size(); ++k) {
            const auto& [name, load, factor, kind] = rows[k];
            doc.AddComb(name, load, factor);
            cases.push_back(doc.GetRecordCount<CComb>() - 1);
            sel.index[k] = cases.back();
            sel.kind[k] = kind;
            run.sheet.rowKind[k] = kind;
            run.sheet.rowName[k] = name;
        }
        doc.m_DesignLoads = sel;
        run.sheet.rowCount = static_cast<int>(rows.size());
        return cases;
    }
    CComb& Case(int index) { return *doc.GetComb(index); }
    template <class T>
    T& Setting(int kind, int number = 0)
    {
        CSetting* s = doc.FindSetting(kind, number);
        EXPECT_NE(s, nullptr);
        return *static_cast<T*>(s);
    }
    // An empty bracing record for every member, of the member's length.
    void EmptyBracing()
    {
        run.bracing.assign(static_cast<size_t>(doc.GetRecordCount<CMemb>()), CLenbMemb());
        for (int m = 0; m < doc.GetRecordCount<CMemb>(); ++m)
            run.bracing[static_cast<size_t>(m)].m_length = doc.GetMemb(m)->GetLength(doc);
    }

    DesignRunState run;
};

// The sheet as text: one line per sheet row (the texts drawn at one height
// joined by " | " from left to right), "----" for a rule across the columns,
// "! " and each line of a red warning.
inline std::string SheetText(const CRecordingDC& dc)
{
    struct Item {
        int y, kind, x; // kind 0 rule, 1 text, 2 warning
        CString text;
    };
    std::vector<Item> items;
    for (const CRecordingDC::Record& r : dc.GetRecords()) {
        if (r.op == CRecordingDC::Op::Line && r.points[0].y == r.points[1].y)
            items.push_back({r.points[0].y, 0, r.points[0].x, CString()});
        else if (r.op == CRecordingDC::Op::TextOut)
            items.push_back({r.points[0].y, 1, r.points[0].x, r.text});
        else if (r.op == CRecordingDC::Op::DrawText)
            items.push_back({r.rect.top, 2, r.rect.left, r.text});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::tie(a.y, a.kind, a.x) < std::tie(b.y, b.kind, b.x);
    });
    std::string out;
    for (size_t i = 0; i < items.size();) {
        size_t j = i;
        while (j < items.size() && items[j].y == items[i].y && items[j].kind == items[i].kind)
            ++j;
        if (items[i].kind == 0) {
            out += "----\n";
        } else if (items[i].kind == 1) {
            std::string line;
            for (size_t k = i; k < j; ++k)
                line += (k > i ? " | " : "") + items[k].text.ToUtf8();
            out += line + "\n";
        } else {
            std::string w = items[i].text.ToUtf8();
            std::istringstream in(w);
            std::string part;
            while (std::getline(in, part)) {
                if (!part.empty() && part.back() == '\r')
                    part.pop_back();
                if (!part.empty() && part.front() == '\r')
                    part.erase(0, 1);
                if (!part.empty())
                    out += "! " + part + "\n";
            }
        }
        i = j;
    }
    return out;
}

#ifndef ZUV3_DESIGN_GOLDEN_DIR
#error "ZUV3_DESIGN_GOLDEN_DIR names the folder of the golden sheets"
#endif

// Compares a sheet with its golden file (ZUV_WRITE_GOLDEN=1 writes it).
inline void ExpectGoldenSheet(const std::string& name, const std::string& text)
{
    ExpectGoldenBytes(text, std::string(ZUV3_DESIGN_GOLDEN_DIR) + "/" + name);
}
