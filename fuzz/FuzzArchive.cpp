// Reads arbitrary bytes as an archive: strings, counts, values, object
// arrays and lists of a few classes that nest and refer to each other, and a
// table of the program's own records of any class, read with the layouts of
// the data version the input names. Any input must end either normally or in
// an archive exception; what was read must write and read back, and from the
// second writing on must give the same bytes.
#include "FuzzSupport.h"

#include "framework/base/Archive.h"
#include "framework/base/Collections.h"
#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Element.h"
#include "zuv3/model/Version.h"
#include "zuv3/resources/StringTable.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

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
    DECLARE_DYNAMIC(CFzBase)
public:
    CFzBase() { Live().insert(this); }
    ~CFzBase() override { Live().erase(this); }
};
IMPLEMENT_DYNAMIC(CFzBase, CObject)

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
IMPLEMENT_SERIAL(CFzLeaf, CFzBase, 1)

// A versionable node: schema 1 holds an id and a name; schema 2 adds children;
// schema 3 adds a reference to a test object.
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
            ref = ar.ReadObject(RUNTIME_CLASS(CFzBase));
    }
};
IMPLEMENT_SERIAL(CFzNode, CFzBase, VERSIONABLE_SCHEMA | 3)

namespace {

// The model the records read reach through the archive: an empty document,
// as a file's records find theirs while it is read.
CZUV3Doc* g_model = nullptr;

struct Content {
    uint32_t version = 0; // the data version whose layouts the records are read with
    CString title;
    uint32_t count = 0;
    uint8_t raw[16] = {};
    CObArray any;
    CTypedPtrArray<CFzNode> nodes;
    CTypedPtrList<CFzLeaf> leaves;
    CTypedPtrArray<CObject> records; // owned

    void Serialize(CArchive& ar)
    {
        if (ar.IsStoring()) {
            ar << version << title;
            ar.WriteCount(count);
            ar.Write(raw, sizeof raw);
        } else {
            ar >> version >> title;
            // The records read the layouts of that version, as a document's
            // reader has them read after its header.
            ar.m_nDataVersion = version;
            SetArchiveModel(ar, g_model);
            count = ar.ReadCount();
            ar.ReadExact(raw, sizeof raw);
        }
        any.Serialize(ar);
        nodes.Serialize(ar);
        leaves.Serialize(ar);
        records.Serialize(ar);
    }

    // Deletes every object the reading created, each once: the records, the
    // program's objects that only the array of any objects holds (read at the
    // top level, where no object is half read, it holds whole objects only),
    // and the test objects.
    ~Content()
    {
        std::set<CObject*> others;
        for (CObject* o : any)
            if (o && !dynamic_cast<CFzBase*>(o))
                others.insert(o);
        records.DeleteAll();
        for (CObject* o : others)
            delete o;
        while (!Live().empty())
            delete *Live().begin();
    }
};

// Reads the bytes and writes what was read, the records in the program's
// own layout as a save does; false when the bytes are refused.
bool ReadAndWrite(const std::vector<uint8_t>& bytes, std::vector<uint8_t>& written)
{
    Content c;
    {
        CMemFile in(bytes);
        CArchive ar(&in, CArchive::load);
        try {
            c.Serialize(ar);
        } catch (const CArchiveException&) {
            return false;
        }
    }
    c.version = GetDataVersion();
    CMemFile out;
    {
        CArchive ar(&out, CArchive::store);
        c.Serialize(ar);
        ar.Close();
    }
    written = out.Detach();
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RegisterZuv3Strings();
    UsePrivateProfile();
    g_model = new CZUV3Doc;
    g_model->OnNewDocument();
    RemovePrivateProfile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> first, second, third;
    if (!ReadAndWrite(std::vector<uint8_t>(data, data + size), first))
        return 0;
    // What was written reads back; from the second writing on the bytes stay
    // the same (the first may differ where reading an older layout leaves a
    // field that the current layout's reading rebuilds).
    if (!ReadAndWrite(first, second) || !ReadAndWrite(second, third) || third != second)
        __builtin_trap();
    return 0;
}
