// Models for the eigenvalue analysis and the seismic lists: the engine test
// model with node weights, rigid floors, the mode-count question answered
// from a plan and the text viewer recorded.
#pragma once

#include "analysis/EngineTestModel.h"

#include "TestSupport.h"
#include "tests/support/PlannedValues.h"
#include "tests/support/ViewerObserver.h"
#include "zuv_common/eigen/EigenModes.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Node.h"
#include "zuv_common/units/Units.h"

#include <cmath>
#include <vector>

using units::kPi;
// Weight (kN) to mass (kN s^2 / cm).
constexpr double kMassOf = 1.0 / 980.665;

class EigenModel : public EngineModel {
protected:
    void SetUp() override
    {
        EngineModel::SetUp();
        doc.AddObserver(&viewer);
    }
    void TearDown() override
    {
        doc.RemoveObserver(&viewer);
        EngineModel::TearDown();
    }

    // A node with a weight (kN) entered.
    int WeightedNode(double x, double y, double z, double weight, int32_t restraint = 0)
    {
        const int n = Node(x, y, z, restraint);
        doc.m_NodeArray[n]->m_dWeight = weight;
        return n;
    }
    int RigidFloor(const std::vector<int>& nodes, const wchar_t* name = L"RF")
    {
        CGroup g(name, CGroup::kRigidFloorBit);
        for (int n : nodes)
            g.AddNode(n);
        doc.AddGroup(g);
        return doc.m_ZUV.m_nGroup - 1;
    }

    // Answers the mode-count question with the texts in turn, then Cancel;
    // every request is recorded.
    ValueQuestion Answer(std::vector<CString> typed) { return PlannedValues(requests, std::move(typed)); }
    // The analysis with that many modes asked; the modes (none when it failed).
    EigenModes Modes(int count)
    {
        EigenModes modes;
        ProgressScope scope(progress);
        result = doc.ComputeEigenModes(Answer({CString::Formatted(L"%i", count)}), modes);
        return modes;
    }
    // The natural period list with that many modes asked.
    CString List(int count)
    {
        ProgressScope scope(progress);
        doc.OnEigenvalues(Answer({CString::Formatted(L"%i", count)}));
        return viewer.text;
    }

    ViewerObserver viewer;
    std::vector<ValueRequest> requests;
    int result = 0;
};

// The natural period of a mass on a spring.
inline double Period(double mass, double stiffness)
{
    return 2 * kPi * std::sqrt(mass / stiffness);
}
