// The undo steps of a document that are not whole-record snapshots, as one
// table of {code, how the record is applied}. Most are fields of a record of
// a counted table that a change exchanges with the stored value
// (FieldStep); the others name their own function.
//
//   const UndoStep<Doc> kSteps[] = {
//       FieldStep<Doc, &CNode::m_nRestraint>(kUndoNodeRestraint),
//       FieldStep<Doc, &CNode::m_nX, &CNode::m_nY, &CNode::m_nZ>(kUndoNodeCoords, kThenAfterExchange),
//       {kUndoPrintRange, &ExchangePrintRange},
//   };
//   ApplyUndoStep(doc, record, kSteps);
#pragma once

#include "zuv_common/document/RecordTable.h"
#include "zuv_common/document/Undo.h"

#include <array>
#include <cstddef>
#include <span>
#include <type_traits>

template <class Doc>
struct UndoStep {
    int code = 0;
    // Applies the record and rewrites it for the opposite direction.
    void (*apply)(Doc& doc, UndoRecord& record) = nullptr;
};

// Whether the record kind's AfterExchange follows the exchange of fields.
enum UndoFollowUp : bool { kExchangeOnly = false, kThenAfterExchange = true };

namespace undosteps {

template <class M>
struct MemberOf;
template <class C, class F>
struct MemberOf<F C::*> {
    using Class = C;
    using Field = F;
};

// A field as elements: a scalar is one element, an array its elements.
template <class F>
struct ElementsOf {
    using Element = F;
    static constexpr size_t kCount = 1;
    static const Element* Begin(const F& f) { return &f; }
    static Element* Begin(F& f) { return &f; }
};
template <class E, size_t N>
struct ElementsOf<E[N]> {
    using Element = E;
    static constexpr size_t kCount = N;
    static const Element* Begin(const E (&f)[N]) { return f; }
    static Element* Begin(E (&f)[N]) { return f; }
};

template <auto First, auto... Rest>
struct Fields {
    using Record = typename MemberOf<decltype(First)>::Class;
    using FirstField = typename MemberOf<decltype(First)>::Field;
    using Element = typename ElementsOf<FirstField>::Element;
    static_assert((std::is_same_v<Record, typename MemberOf<decltype(Rest)>::Class> && ...),
                  "the fields of one step belong to one record");
    static_assert(
        (std::is_same_v<Element, typename ElementsOf<typename MemberOf<decltype(Rest)>::Field>::Element> && ...),
        "the fields of one step hold elements of one type");
    static constexpr size_t kCount = (ElementsOf<FirstField>::kCount + ... +
                                      ElementsOf<typename MemberOf<decltype(Rest)>::Field>::kCount);
    // One scalar field is stored as its own type, anything else as an array
    // of the elements of the fields in their order.
    static constexpr bool kScalar = sizeof...(Rest) == 0 && ElementsOf<FirstField>::kCount == 1;
    using Value = std::conditional_t<kScalar, Element, std::array<Element, kCount>>;

    static void Exchange(Record& r, UndoRecord& u)
    {
        if constexpr (kScalar) {
            u.Exchange(r.*First);
        } else {
            Value value = Gather(r);
            u.Exchange(value);
            size_t at = 0;
            auto scatter = [&]<auto M>() {
                using E = ElementsOf<typename MemberOf<decltype(M)>::Field>;
                auto* p = E::Begin(r.*M);
                for (size_t k = 0; k < E::kCount; ++k)
                    p[k] = value[at++];
            };
            scatter.template operator()<First>();
            (scatter.template operator()<Rest>(), ...);
        }
    }
    // The fields' value as a step of them records it.
    static Value Gather(const Record& r)
    {
        if constexpr (kScalar) {
            return r.*First;
        } else {
            Value value;
            size_t at = 0;
            auto gather = [&]<auto M>() {
                using E = ElementsOf<typename MemberOf<decltype(M)>::Field>;
                const auto* p = E::Begin(r.*M);
                for (size_t k = 0; k < E::kCount; ++k)
                    value[at++] = p[k];
            };
            gather.template operator()<First>();
            (gather.template operator()<Rest>(), ...);
            return value;
        }
    }
};

template <class Doc, class T, UndoFollowUp FollowUp, auto... Members>
void ExchangeRecordFields(Doc& doc, UndoRecord& u)
{
    using F = Fields<Members...>;
    T* record = doc.template PeekRecord<T>(u.m_nIndex);
    if (!record)
        return;
    F::Exchange(*record, u);
    // (A kind without AfterExchange has nothing to follow.)
    if constexpr (FollowUp == kThenAfterExchange && requires { RecordTraits<T>::AfterExchange(doc, *record); })
        RecordTraits<T>::AfterExchange(doc, *record);
}

} // namespace undosteps

// The value a FieldStep records before the change: the field's own type for
// one scalar field, else std::array of the elements of the fields in order.
template <auto... Members>
using UndoFieldValue = typename undosteps::Fields<Members...>::Value;

// The current value of the fields of a record, as a FieldStep of them
// records it before a change.
template <auto... Members, class T>
UndoFieldValue<Members...> FieldValueOf(const T& record)
{
    return undosteps::Fields<Members...>::Gather(record);
}

// A step that exchanges fields of the record of a counted table at the
// record's index (the table of the fields' class) with the stored value. A
// payload of another type changes nothing.
template <class Doc, auto... Members>
constexpr UndoStep<Doc> FieldStep(int code, UndoFollowUp followUp = kExchangeOnly)
{
    using T = typename undosteps::Fields<Members...>::Record;
    return {code, followUp == kThenAfterExchange ? &undosteps::ExchangeRecordFields<Doc, T, kThenAfterExchange, Members...>
                                                 : &undosteps::ExchangeRecordFields<Doc, T, kExchangeOnly, Members...>};
}

// The same for fields the record of table T inherits from a base class
// shared by both programs: FieldStepOf<Doc, CSect, &CSect::m_nMaterial>.
template <class Doc, class T, auto... Members>
constexpr UndoStep<Doc> FieldStepOf(int code, UndoFollowUp followUp = kExchangeOnly)
{
    return {code, followUp == kThenAfterExchange ? &undosteps::ExchangeRecordFields<Doc, T, kThenAfterExchange, Members...>
                                                 : &undosteps::ExchangeRecordFields<Doc, T, kExchangeOnly, Members...>};
}

// Applies the step of the table that has the record's code; false when none has it.
template <class Doc>
bool ApplyUndoStep(Doc& doc, UndoRecord& record, std::span<const UndoStep<Doc>> steps)
{
    for (const UndoStep<Doc>& step : steps) {
        if (step.code == record.m_nCode) {
            step.apply(doc, record);
            return true;
        }
    }
    return false;
}
