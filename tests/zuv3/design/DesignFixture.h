// Models for the design-check tests: an engine-test document (kN system,
// shear deformation ignored) with steel materials, sections whose design
// text names a steel designation, output load cases chosen as design load
// rows, and the run state the check objects read. The sheets are drawn into
// recordings and read back one line per sheet row.
#pragma once

#include "tests/support/DesignRows.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/SheetText.h"
#include "tests/support/TestPaths.h"
#include "tests/zuv3/analysis/EngineTestModel.h"
#include "tests/zuv3/support/DesignSections.h"
#include "tests/support/SheetText.h"

#include "framework/gdi/RecordingDC.h"
#include "zuv3/loads/Comb.h"
#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/SClmSet.h"
#include "zuv_common/design/SGrdSet.h"
#include "zuv_common/design/SBrcSet.h"
#include "zuv_common/design/Setting.h"
#include "tests/support/CStringPrinter.h"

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

    // The design materials and sections (DesignSections.h).
    int Steel(const wchar_t* grade) { return m_sections.Steel(grade); }
    int SteelSection(const wchar_t* name, int material, BYTE kind, const wchar_t* designation, int catalogue = -1,
                     double haunchI = 0, double haunchJ = 0, const wchar_t* centre = nullptr)
    {
        return m_sections.SteelSection(name, material, kind, designation, catalogue, haunchI, haunchJ, centre);
    }
    int Concrete(const wchar_t* grade = L"FC24") { return m_sections.Concrete(grade); }
    void MakeRectangle(int section, double D, double b) { m_sections.MakeRectangle(section, D, b); }
    void MakeBox(int section, int D, int B, int t) { m_sections.MakeBox(section, D, B, t); }
    int RcSection(const wchar_t* name, int material, BYTE kind, double b, double D, const wchar_t* bars1,
                  const wchar_t* bars2, const wchar_t* shear, double cover = 4.0)
    {
        return m_sections.RcSection(name, material, kind, b, D, bars1, bars2, shear, cover);
    }
    // Output load cases (name, basic load, factor) chosen as the design
    // load rows in order with their load kinds; the first is the long-term
    // row. Returns the index of each case.
    std::vector<int> Rows(std::vector<std::tuple<const wchar_t*, int, double, int>> rows)
    {
        return ChooseDesignRows<CComb>(doc, run, rows);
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
    void EmptyBracing() { SetEmptyDesignBracing<CMemb>(doc, run); }
    // The row labels and one column drawn as the design window draws them.
    template <class Check>
    std::string Sheet(Check& check)
    {
        return CheckSheetText(check, run.sheet);
    }

    DesignRunState run;

private:
    DesignSections m_sections{doc, *this};
};

#ifndef ZUV3_DESIGN_GOLDEN_DIR
#error "ZUV3_DESIGN_GOLDEN_DIR names the folder of the golden sheets"
#endif

// Compares a sheet with its golden file (ZUV_WRITE_GOLDEN=1 writes it).
inline void ExpectGoldenSheet(const std::string& name, const std::string& text)
{
    ExpectGoldenBytes(text, std::string(TestPath(ZUV3_DESIGN_GOLDEN_DIR)) + "/" + name);
}
