// Reads arbitrary bytes as an archive: strings, counts, values and object
// arrays and lists of a few classes that nest and refer to each other. Any
// input must end either normally or in an archive exception; what was read
// must also survive being written and read again.
#include "framework/base/Archive.h"
#include "framework/base/Collections.h"
#include "framework/base/File.h"

#include <cstddef>
#include <cstdint>
#include <set>

namespace {

// Every object the reader creates, so that one input's objects can all be
// deleted whatever references they hold to each other.
std::set<CObject*>& Live()
{
    static std::set<CObject*> live;
    return live;
}

} // namespace

class CFzBase : public CObject {
public:
    CFzBase() { Live().insert(this); }
    ~CFzBase() override { Live().erase(this); }
};

// A leaf: a double, a time and a text.
class CFzLeaf : public CFzBase {
    DECLARE_SERIAL(CFzLeaf)
public:
    double value = 0;
    CTime time;
    CString text;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << value << time << text;
        else
            ar >> value >> time >> text;
    }
};
IMPLEMENT_SERIAL(CFzLeaf, CObject, 1)

// A versionable node: schema 1 holds an id and a name; schema 2 adds children;
// schema 3 adds a reference to any object.
class CFzNode : public CFzBase {
    DECLARE_SERIAL(CFzNode)
public:
    int32_t id = 0;
    CString name;
    CTypedPtrArray<CFzNode> children; // not deleted here: Live() owns every object
    CObject* ref = nullptr;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << id << name;
            children.Serialize(ar);
            ar.WriteObject(ref);
            return;
        }
        unsigned schema = ar.GetObjectSchema();
        ar >> id >> name;
        if (schema >= 2)
            children.Serialize(ar);
        if (schema >= 3)
            ref = ar.ReadObject(nullptr);
    }
};
IMPLEMENT_SERIAL(CFzNode, CObject, VERSIONABLE_SCHEMA | 3)

namespace {

struct Content {
    uint32_t version = 0;
    CString title;
    uint32_t count = 0;
    uint8_t raw[16] = {};
    CObArray any;
    CTypedPtrArray<CFzNode> nodes;
    CTypedPtrList<CFzLeaf> leaves;

    void Serialize(CArchive& ar)
    {
        if (ar.IsStoring()) {
            ar << version << title;
            ar.WriteCount(count);
            ar.Write(raw, sizeof raw);
        } else {
            ar >> version >> title;
            count = ar.ReadCount();
            ar.ReadExact(raw, sizeof raw);
        }
        any.Serialize(ar);
        nodes.Serialize(ar);
        leaves.Serialize(ar);
    }
};

void DeleteAllObjects()
{
    while (!Live().empty())
        delete *Live().begin();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Content c;
    bool ok = false;
    {
        CMemFile f(std::vector<uint8_t>(data, data + size));
        CArchive ar(&f, CArchive::load);
        try {
            c.Serialize(ar);
            ok = true;
        } catch (const CArchiveException&) {
        }
    }
    if (ok) {
        // What was read is written again and must read back.
        CMemFile out;
        {
            CArchive ar(&out, CArchive::store);
            c.Serialize(ar);
            ar.Close();
        }
        std::vector<uint8_t> bytes = out.Detach();
        Content again;
        CMemFile in(bytes);
        CArchive ar(&in, CArchive::load);
        try {
            again.Serialize(ar);
        } catch (const CArchiveException&) {
            __builtin_trap();
        }
        if (again.title != c.title || again.any.GetSize() != c.any.GetSize() || again.nodes.GetSize() != c.nodes.GetSize())
            __builtin_trap();
    }
    DeleteAllObjects();
    return 0;
}
