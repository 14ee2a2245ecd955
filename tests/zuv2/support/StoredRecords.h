// A plane record written to archive bytes with its class tag, and read back
// from bytes as a plane-frame file, with the model the reader gives it.
#pragma once

#include "tests/support/ByteFixture.h"
#include "zuv2/model/RecordArchive.h"

#include <memory>
#include <vector>

template <class T>
std::vector<uint8_t> Stored(T& record)
{
    CMemFile f;
    {
        CArchive ar(&f, CArchive::store);
        ar.WriteObject(&record);
    }
    return f.Data();
}

template <class T>
std::unique_ptr<T> Loaded(const std::vector<uint8_t>& bytes, zuv2::ModelContext* model = nullptr)
{
    LoadingArchive in(bytes, L"a.zu2");
    zuv2::SetArchiveModel(in.ar, model);
    return std::unique_ptr<T>(static_cast<T*>(in.ar.ReadObject(T::GetThisClass())));
}
