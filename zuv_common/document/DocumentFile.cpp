#include "zuv_common/document/DocumentFile.h"

std::vector<uint8_t> ReadWholeFile(const CString& path)
{
    CFile file(path, CFile::modeRead | CFile::typeBinary);
    const uint64_t length = file.GetLength();
    if (length > 0x7FFFFFFFu)
        throw CFileException(CFileException::invalidFile, path);
    std::vector<uint8_t> data(static_cast<size_t>(length));
    size_t done = 0;
    while (done < data.size()) {
        const unsigned n = file.Read(data.data() + done, static_cast<unsigned>(data.size() - done));
        if (n == 0)
            break;
        done += n;
    }
    data.resize(done);
    file.Close();
    return data;
}
