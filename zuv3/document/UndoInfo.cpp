#include "zuv3/document/UndoInfo.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"

#include <algorithm>
#include <array>
#include <utility>

IMPLEMENT_DYNAMIC(CUndoInfo, CObject)

CUndoInfo::CUndoInfo(UINT level, int code, int index, std::unique_ptr<UndoPayload> data)
    : m_nLevel(level), m_nIndex(index), m_nCode(code), m_pData(std::move(data))
{
}

namespace {

template <class V>
void Exchange(CUndoInfo& u, V& field)
{
    if (V* stored = u.Value<V>())
        std::swap(*stored, field);
}

// The insert, delete and change codes of one record kind. True when the code
// belongs to the kind.
template <class T>
bool ApplyRecordKind(CZUV3Doc& doc, CUndoInfo& u)
{
    using Tr = RecordTraits<T>;
    const int k = Tr::kUndoKind;
    if (u.m_nCode == k + kUndoInsertOffset) {
        // An insertion is taken back by deleting the element; the record
        // keeps it as it is now, for the redo.
        if (T* current = doc.PeekRecord<T>(u.m_nIndex)) {
            if (T* snap = u.Value<T>())
                *snap = *current;
            else
                u.m_pData = std::make_unique<UndoValue<T>>(*current);
        }
        Tr::Delete(doc, u.m_nIndex);
        u.m_nCode = k + kUndoDeleteOffset;
        return true;
    }
    if (u.m_nCode == k + kUndoDeleteOffset) {
        if (T* snap = u.Value<T>()) {
            if (T* inserted = Tr::Add(doc, *snap, u.m_nIndex))
                *snap = *inserted;
        }
        u.m_nCode = k + kUndoInsertOffset;
        return true;
    }
    if (u.m_nCode == k + kUndoChangeOffset) {
        T* current = doc.PeekRecord<T>(u.m_nIndex);
        T* snap = u.Value<T>();
        if (current && snap) {
            T previous;
            previous = *current;
            *current = *snap;
            *snap = previous;
            if constexpr (requires { Tr::AfterExchange(doc, *current); })
                Tr::AfterExchange(doc, *current);
        }
        return true;
    }
    return false;
}

template <class... T>
bool ApplyAnyRecordKind(CZUV3Doc& doc, CUndoInfo& u, RecordKindList<T...>)
{
    return (ApplyRecordKind<T>(doc, u) || ...);
}

} // namespace

int CUndoInfo::ApplyUndoRecord(CZUV3Doc& doc)
{
    if (ApplyAnyRecordKind(doc, *this, CountedRecordKinds{}))
        return 1;

    CNode* node = doc.PeekRecord<CNode>(m_nIndex);
    CLabel* label = m_nIndex >= 0 && m_nIndex < doc.m_LabelArray.GetSize() ? doc.m_LabelArray[m_nIndex] : nullptr;
    switch (m_nCode) {
    case kUndoNodeCoords:
        if (node) {
            std::array<int32_t, 3> xyz = {node->m_nX, node->m_nY, node->m_nZ};
            Exchange(*this, xyz);
            node->SetCoords(xyz[0], xyz[1], xyz[2]);
        }
        break;
    case kUndoNodeFrames:
        if (node) {
            std::array<BYTE, 3> frames = {node->m_byFrame[0], node->m_byFrame[1], node->m_byFrame[2]};
            Exchange(*this, frames);
            std::copy(frames.begin(), frames.end(), node->m_byFrame);
        }
        break;
    case kUndoNodeRestraint:
    case kUndoNodeFloorHeight:
    case kUndoNodeState:
        if (node)
            Exchange(*this, m_nCode == kUndoNodeRestraint ? node->m_nRestraint
                            : m_nCode == kUndoNodeFloorHeight ? node->m_nFloorHeight
                                                               : node->m_nState);
        break;
    case kUndoLabelInserted:
        doc.DeleteLabel(m_nIndex);
        m_nCode = kUndoLabelDeleted;
        break;
    case kUndoLabelDeleted:
        doc.InsertLabel(m_nIndex);
        m_nCode = kUndoLabelInserted;
        break;
    case kUndoLabelBlock:
        if (label)
            Exchange(*this, label->m_block);
        break;
    case kUndoLabelRect:
        if (label)
            Exchange(*this, label->m_block.rect);
        break;
    case kUndoLabelText:
        if (label)
            Exchange(*this, label->m_strText);
        break;
    case kUndoPrintRange:
        Exchange(*this, doc.m_ViewPos.m_rcPrint);
        break;
    default:
        break;
    }
    return 1;
}
