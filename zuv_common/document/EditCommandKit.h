// What the editing commands of either document share: the one-value input
// read as a number, the "no data changed" message, the edit that opens its
// undo level only at the command's first change, and a typed length as a
// node coordinate.
#pragma once

#include "zuv_common/document/DocumentEdit.h"
#include "zuv_common/messages/ValueQuestion.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace editkit {

// The text typed into the one-value input; false when cancelled or when
// there is no dialog.
bool AskText(const ValueQuestion& ask, const ValueRequest& request, CString& typed);
// Asks until the text typed is a number (a text that is not one is refused
// with the framework's message and asked again, showing what was typed).
// False when cancelled or when there is no dialog.
bool AskNumber(const ValueQuestion& ask, ValueRequest request, double& value);

// The one-value input of a length in cm: the prompt, the value proposed and
// the help context.
ValueRequest CentimetreRequest(const CString& prompt, const CString& value, unsigned helpContext);
// The coordinate the set-coordinate input proposes for the nodes' values
// (hundredths of a cm): their common value in cm as "%-10.2f" trimmed, "0"
// when they differ, empty when there is none.
CString CommonCoordinateText(const std::vector<int32_t>& values);

// Tells that no data was changed (message 3000).
void NothingChanged();

// A length in cm as a node coordinate (hundredths of a cm), truncated toward
// zero and kept within the coordinates' range.
int TruncatedCoordinate(double cm);
// The same, or nullopt when the value lies outside the coordinates' range
// (or is not finite): a command refuses such a result before it changes
// anything.
std::optional<int> CoordinateInRange(double cm);
// A coordinate a command computed (hundredths of a cm), truncated toward
// zero, or rounded half away from zero; nullopt outside the coordinates'
// range or when not finite.
std::optional<int> TruncatedInRange(double units);
std::optional<int> RoundedInRange(double units);
// Tells that a computed coordinate would leave the coordinates' range, so
// the command changes nothing (message 3975).
void CoordinateOutOfRange();

// The indexes of the records of kind T that pass the test, in index order.
template <class T, class Doc, class Test>
std::vector<int> RecordsWhere(Doc& doc, Test test)
{
    std::vector<int> found;
    doc.template ForEachRecord<T>([&found, &test](const T& record, int i) {
        if (test(record))
            found.push_back(i);
    });
    return found;
}

// What a program keeps for as long as it runs (installed dialogs, the
// commands' memory): one value of each type.
template <class T>
T& ProgramRunValue()
{
    static T value;
    return value;
}

// The edit of a command that opens its undo level only at its first change.
template <class Doc>
class LazyEdit {
public:
    LazyEdit(Doc& doc, EditResults results) : m_doc(doc), m_results(results) {}
    BasicDocumentEdit<Doc>& operator*()
    {
        if (!m_edit)
            m_edit.emplace(m_doc, m_results);
        return *m_edit;
    }
    BasicDocumentEdit<Doc>* operator->() { return &**this; }
    bool IsOpen() const { return m_edit.has_value(); }

private:
    Doc& m_doc;
    EditResults m_results;
    std::optional<BasicDocumentEdit<Doc>> m_edit;
};

// The edit a dialog opens after OK (for a material it adds), from a lazy edit.
template <class Doc>
auto EditOpener(LazyEdit<Doc>& edit)
{
    return [&edit]() -> BasicDocumentEdit<Doc>& { return *edit; };
}

} // namespace editkit
