// A plane frame for the design-check window: a row of steel tube columns
// ("C", BCR295, 300 cm, fixed bases) 600 cm apart with steel beams ("G")
// between their heads, the first three beams one check group braced at
// half its length (lateral-bracing record 1 on its first member); an RC
// column ("RC") on the last head with an RC beam ("RG") beside it; an SRC
// column and an RC brace, which get no sheet; a "BCP325T" column ("CT")
// 1200 cm before the row, its head joined to the first head by a steel
// beam. Loads: 100 kN down on every head and 10 kN across the first,
// output load case "長期".
#pragma once

#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"

#include <vector>

struct PlaneDesignWindowModel {
    std::vector<int> columns, beams, heads; // of the BCR295 row
    int rcColumn = -1, rcBeam = -1;
    int bcpColumn = -1, bcpBeam = -1, bcpHead = -1;
};

inline PlaneDesignWindowModel BuildPlaneDesignWindowModel(zuv2::CZUV2Doc& doc, int columnCount)
{
    using namespace zuv2;
    PlaneDesignWindowModel model;
    const auto mate = [&](const wchar_t* name, int kind) {
        doc.AddMate(CMate(name, kind, 1, 0));
        return doc.GetRecordCount<CMate>() - 1;
    };
    const auto section = [&](const wchar_t* name, int material, BYTE kind) {
        CSect s(name, 100.0, 50.0, 20000.0);
        s.m_nMaterial = material;
        s.m_byMemberKind = kind;
        doc.AddSect(s);
        return doc.GetRecordCount<CSect>() - 1;
    };
    const int tube = mate(L"BCR295", CMate::kSteel);
    const int steel = mate(L"SN490B", CMate::kSteel);
    const int concrete = mate(L"FC24", CMate::kRC);
    const int src = mate(L"SRC", CMate::kSRC);
    const int bcp = mate(L"BCP325T", CMate::kSteel);
    const int column = section(L"C", tube, CSect::kColumn);
    const int beam = section(L"G", steel, CSect::kBeam);
    const int rcColumn = section(L"RC", concrete, CSect::kColumn);
    doc.GetSect(rcColumn)->m_byShapeCode = 0; // rectangular
    const int rcBeam = section(L"RG", concrete, CSect::kBeam);
    const int srcColumn = section(L"SC", src, CSect::kColumn);
    const int rcBrace = section(L"RB", concrete, CSect::kBrace);
    const int bcpSection = section(L"CT", bcp, CSect::kColumn);
    const auto node = [&](int xCm, int zCm, int restraint = 0) {
        doc.AddNode(CNode(xCm * 100, zCm * 100));
        const int n = doc.GetRecordCount<CNode>() - 1;
        doc.PeekRecord<CNode>(n)->restraint = restraint;
        return n;
    };
    const auto member = [&](int i, int j, int s) {
        doc.AddMemb(CMemb(i, j, s, 0.0));
        return doc.GetRecordCount<CMemb>() - 1;
    };
    for (int k = 0; k < columnCount; ++k) {
        const int foot = node(600 * k, 0, 7);
        model.heads.push_back(node(600 * k, 300));
        model.columns.push_back(member(foot, model.heads.back(), column));
    }
    for (int k = 0; k + 1 < columnCount; ++k) {
        model.beams.push_back(member(model.heads[k], model.heads[k + 1], beam));
        if (k < 3)
            doc.GetMemb(model.beams.back())->checkGroup = 0;
    }
    const int last = model.heads.back();
    const int top = node(600 * (columnCount - 1), 600);
    model.rcColumn = member(last, top, rcColumn);
    model.rcBeam = member(top, node(600 * columnCount, 600, 7), rcBeam);
    member(node(600 * columnCount, 0, 7), node(600 * columnCount, 300), srcColumn);
    member(model.heads.front(), node(-600, 0, 7), rcBrace);
    model.bcpHead = node(-1200, 300);
    model.bcpColumn = member(node(-1200, 0, 7), model.bcpHead, bcpSection);
    model.bcpBeam = member(model.bcpHead, model.heads.front(), beam);
    CDLenb half;
    half.m_nLb[0] = 500; // half the length
    doc.AddDLenb(half);
    if (!model.beams.empty())
        doc.GetMemb(model.beams.front())->lateralRestraint = 1;
    std::vector<int> loaded = model.heads;
    loaded.push_back(model.bcpHead);
    for (int head : loaded) {
        CNLoad load;
        load.m_nNode = head;
        load.m_nLoadNo = 0;
        load.m_dPX = head == model.heads.front() ? 10.0 : 0.0;
        load.m_dPZ = -100.0;
        doc.AddNLoad(load);
    }
    doc.AddComb(L"長期", 0, 1.0);
    return model;
}
