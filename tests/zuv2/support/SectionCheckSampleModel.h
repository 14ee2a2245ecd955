// The sample of the section check's end-to-end tests: the frame of
// DesignWindowModel.h (five BCR295 columns, a check group of three beams
// braced at half its length, an RC column and beam meeting at a joint, an
// SRC column, an RC brace, a "BCP325T" column) with real shapes: the tube
// columns boxes of 300 x 300 x 12, the steel beams H-400 x 200 x 8 x 13,
// the RC members rectangles; and a seismic load: 40 kN across every head
// in load case 1, output load case "長期+地震X" = case 0 + case 1.
#pragma once

#include "tests/zuv2/support/DesignWindowModel.h"
#include "zuv2/model/Comb.h"
#include "zuv_common/sections/SectionProperties.h"

#include <initializer_list>

inline PlaneDesignWindowModel BuildSectionCheckSampleModel(zuv2::CZUV2Doc& doc)
{
    using namespace zuv2;
    PlaneDesignWindowModel model = BuildPlaneDesignWindowModel(doc, 5);
    // Dimensions P1..P5 in mm.
    const auto shape = [&](const wchar_t* name, unsigned code, std::initializer_list<int> mm) {
        const int s = doc.FindSectByName(name);
        CSect* sect = doc.GetSect(s);
        sect->m_byShapeCode = static_cast<BYTE>(code);
        int k = 0;
        for (int d : mm)
            sect->m_nDimension[k++] = d * 100;
        sect->UpdateProperties(false);
    };
    shape(L"C", kShapeBox, {300, 300, 12, 12, 0});
    shape(L"CT", kShapeBox, {300, 300, 12, 12, 0});
    shape(L"G", kShapeH, {400, 200, 8, 13, 16});
    shape(L"RC", kShapeRectangle, {600, 600});
    shape(L"RG", kShapeRectangle, {600, 300});
    shape(L"SC", kShapeRectangle, {600, 600});
    shape(L"RB", kShapeRectangle, {300, 300});
    std::vector<int> heads = model.heads;
    heads.push_back(model.bcpHead);
    for (int head : heads) {
        CNLoad load;
        load.m_nNode = head;
        load.m_nLoadNo = 1;
        load.m_dPX = 40.0;
        doc.AddNLoad(load);
    }
    CComb* seismic = doc.AddComb(L"長期+地震X", 0, 1.0);
    seismic->m_nLoad[1] = 1;
    seismic->m_dFactor[1] = 1.0;
    return model;
}
