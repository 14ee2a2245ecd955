// The fixture of the drawing tests: a document in the kN system with
// scripted message boxes, models built node by node (the engine tests'
// builder), drawing passes into a recording device context, and readers of
// what was drawn. Every test ends with no drawing object leaked and none left
// selected.
#pragma once

#include "analysis/EngineTestModel.h"
#include "framework/base/Services.h"
#include "framework/gdi/RecordingDC.h"
#include "tests/support/RecordedCalls.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/view/DrawContext.h"
#include "zuv_common/units/UnitSystem.h"
#include "tests/support/CStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Op = CRecordingDC::Op;
using Record = CRecordingDC::Record;

// The engine tests' model builder (Node, Member, the scripted boxes and the
// document) with what the drawing tests add.
class DrawingTest : public EngineModel {
protected:
    void SetUp() override
    {
        EngineModel::SetUp();
        m_live = GdiLiveObjectCount();
        m_faults = GdiSelectionFaultCount();
    }
    void TearDown() override
    {
        EXPECT_EQ(GdiLiveObjectCount(), m_live) << "drawing objects made and not released";
        EXPECT_EQ(GdiSelectionFaultCount(), m_faults) << "drawing objects left selected";
        EngineModel::TearDown();
    }

    // A view without tilt, roll and plan rotation (the front view), at the
    // scale, with the model origin at the device's origin.
    void FrontView(int scale = 100, CPoint origin = CPoint(0, 0))
    {
        CViewPos& v = doc.m_ViewPos;
        v.m_nTilt = v.m_nInPlane = v.m_nPlan = 0;
        v.m_nScale = scale;
        v.m_ptOrigin = origin;
    }
    // A steel section of a member kind; its index. The first one brings the
    // steel material.
    int Section(const wchar_t* name = L"S", int kind = CSect::kBeam)
    {
        if (doc.m_ZUV.m_nMate == 0)
            doc.AddMate(CMate(L"SN400", 0, 1, 235.0));
        CSect s(name, 0, 100, 50, 50, 500, 4000, 3000);
        s.m_byMemberKind = static_cast<BYTE>(kind);
        doc.AddSect(s);
        return doc.m_ZUV.m_nSect - 1;
    }
    int Member(int i, int j, int section = 0) { return EngineModel::Member(i, j, section); }

    // The calls of one kind, in order.
    static std::vector<const Record*> Calls(const CRecordingDC& dc, Op op) { return RecordedCalls(dc, op); }
    // The texts written by TextOut and DrawText, in order.
    static std::vector<CString> Texts(const CRecordingDC& dc) { return RecordedTexts(dc); }
    // The first TextOut of the text, or null.
    static const Record* FindText(const CRecordingDC& dc, const CString& text)
    {
        for (const Record& r : dc.GetRecords())
            if ((r.op == Op::TextOut || r.op == Op::DrawText) && r.text == text)
                return &r;
        return nullptr;
    }

    CRect visible{-2000, -2000, 4000, 4000};

private:
    long m_live = 0;
    long m_faults = 0;
};

inline void PrintTo(const CPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
