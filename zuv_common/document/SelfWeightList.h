// The member self weights from section and material, and their list per
// section ("-w"), for both documents: every member whose section and
// material exist takes the self weight of its section's area and its
// material's unit weight times the factor of the section's member kind; the
// list gives per section the factor, the weight per length, the length of
// its members and their weight, then the sums. A member without a section or
// material keeps its weight and is named in a message instead of the list.
#pragma once

#include "framework/base/Services.h"
#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/document/DocumentEdit.h"
#include "zuv_common/document/DocumentObserver.h"
#include "zuv_common/document/EditCommandKit.h"
#include "zuv_common/document/EditInputs.h"
#include "zuv_common/document/SharedUndoSteps.h"
#include "zuv_common/document/UnsoundSections.h"
#include "zuv_common/units/UnitSystem.h"

#include <vector>

namespace selfweight {

// The factor of a member kind (0 column, 1 beam, 2 brace, 3 other; a kind
// beyond them counts as other).
double FactorOfKind(const SelfWeightFactors& factors, int memberKind);

// A section as the list names it.
struct SectionRow {
    CString name;
    int memberKind = 0;
};

// What the command gathers while it sets the weights.
class Tally {
public:
    explicit Tally(int sections);
    // A member of the section that took its weight: the section's weight per
    // length (shown unit) is that of its first member whose weight is not
    // 0; the member's length (cm) is added to the section's.
    void AddMember(int section, double weightPerLength, double lengthCm);
    // A member (index) without a section or material: "n," with its number.
    void AddMissing(int member);
    bool AnyMissing() const { return !m_missing.IsEmpty(); }
    const CString& MissingNumbers() const { return m_missing; }
    // The list: the header with the unit labels of force per length and of
    // force put in, a row per section (its name centred in 11 columns, the
    // factor of its kind, its weight per length, its members' length in
    // metres and their weight), then the sums of length and weight.
    CString ListText(const CString& header, const std::vector<SectionRow>& sections,
                     const SelfWeightFactors& factors) const;

private:
    std::vector<double> m_weight, m_length;
    CString m_missing;
};

// Where a program keeps the command's texts and how its viewer shows the
// list: the string ids of the message's head and of the list's header, the
// viewer's size and the help context.
struct ListTexts {
    unsigned missingHead = 0;
    unsigned header = 0;
    int viewerWidth = 800;
    int viewerHeight = 600;
    unsigned helpContext = 0;
};

// The command after its dialog: one undo level that discards the results
// (each weight recorded before it changes), the views redrawn, then the list
// in the text viewer saved as the output stem + "-w", or the message naming
// the members that lack a section or material. The member table is shown.
// A section of a member that the analysis would refuse (its area may belong
// to other dimensions) is named instead and nothing changes.
// Section and Weight are member pointers to the member's section index and
// weight per length.
template <auto Section, auto Weight, class Memb, class Sect, class Mate, class Doc>
void SetSelfWeights(Doc& doc, const SelfWeightFactors& factors, const ListTexts& texts)
{
    if (unsound::RefuseMemberSection<Memb, Sect>(doc))
        return;
    const double perLength = UnitSystem::Factor(UnitSystem::ForcePerLength);
    Tally tally(doc.template GetRecordCount<Sect>());
    BasicDocumentEdit<Doc> edit(doc, EditResults::Discarded);
    doc.template ForEachRecord<Memb>([&](Memb& m, int i) {
        const Sect* section = doc.template PeekRecord<Sect>(m.*Section);
        if (!section || !doc.template PeekRecord<Mate>(section->m_nMaterial)) {
            tally.AddMissing(i);
            return;
        }
        editkit::RecordFields<Weight>(edit, kUndoMembWeight, m, i);
        m.SetSelfWeight(doc, FactorOfKind(factors, section->m_byMemberKind));
        tally.AddMember(m.*Section, m.*Weight / perLength, m.GetLength(doc));
    });
    edit.Refresh(kRefreshRedraw);
    edit.Commit();
    if (tally.AnyMissing()) {
        AfxMessageBox(LoadResString(texts.missingHead) + tally.MissingNumbers(), MB_OK | MB_ICONEXCLAMATION);
    } else {
        std::vector<SectionRow> sections;
        doc.template ForEachRecord<Sect>([&sections](const Sect& s, int) {
            sections.push_back({s.GetName(), s.m_byMemberKind});
        });
        doc.NotifyAll(&DocumentObserver::OnShowTextViewer,
                      tally.ListText(LoadResString(texts.header), sections, factors), doc.GetOutputFileStem() + L"-w",
                      texts.viewerWidth, texts.viewerHeight, texts.helpContext);
    }
    editkit::ShowTable(doc, Doc::kGridMembers);
}

} // namespace selfweight
