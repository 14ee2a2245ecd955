// Pictures of the section, material, design-section and lateral-restraint
// dialogs and of the catalogue pickers on real Qt widgets, saved into the
// build folder for a reviewer.
#include "tests/zuv3/ui/QtSupport.h"
#include "tests/zuv3/ui/UiFixture.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Sect.h"
#include "zuv3/ui/DLenbDlg.h"
#include "zuv3/ui/MateDlg.h"
#include "zuv3/ui/SectDlg.h"
#include "zuv3/ui/SectionDlg.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"

namespace {

// Each test gets its own document, a private profile and scripted message boxes, all fields of
// this fixture, so no test sees another's materials or settings.
class QtSectionDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dialogs' resources are registered before any test builds a dialog.
        RegisterZuv3UiResources();
        SetProgramFolder(ResourceFolder());
        UnitSystem::Select(1);
        // The document is made new before the two materials are added, so every dialog below opens
        // on a document holding them.
        doc.OnNewDocument();
        doc.AddMate(CMate(L"SS400", CMate::kSteel, 1, 0));
        doc.AddMate(CMate(L"Fc24", CMate::kRC, 1, 24));
    }
    // Clears the program folder that SetUp set, so later tests of the process do not inherit it.
    void TearDown() override { SetProgramFolder(CString()); }
    ScopedProfile profile;
    ScriptedMessageBoxes boxes;
    CZUV3Doc doc;
};

TEST_F(QtSectionDialogs, PicturesOfTheSectionAndMaterialDialogs)
{
    {
        // Each dialog is built in its own block, so it is destroyed before the next one is built
        // and pictured.
        CMateDlg dlg;
        dlg.FromMate(*doc.m_MateArray[1], 1);
        SaveModalPicture(dlg, "zuv3-dialog-material");
    }
    {
        CMateDlg2 dlg;
        SaveModalPicture(dlg, "zuv3-dialog-material-catalogue");
    }
    {
        CSect sect(doc, L"G1", CSectBase::kBeam);
        sect.m_byShapeCode = kShapeH;
        sect.m_nCatalogueNumber = 12;
        sect.m_strCatalogueName = L"Ｈ-300x150x6.5x9";
        CSectDlg dlg;
        dlg.FromSect(doc, sect);
        SaveModalPicture(dlg, "zuv3-dialog-section");
    }
    {
        CSectDlg2 dlg;
        dlg.m_nCatalogue = 2005;
        SaveModalPicture(dlg, "zuv3-dialog-steel-catalogue");
    }
    {
        CSect sect(doc, L"FG1", CSectBase::kBeam);
        sect.m_nMaterial = 1;
        CSectionDlg dlg;
        dlg.m_nMemberKind = CSectBase::kBeam;
        dlg.m_nMaterialKind = CMate::kRC;
        // The opened and default texts are both the section's design text as the document gives
        // it.
        dlg.m_strOpened = sect.GetDesignText(doc);
        dlg.m_strDefault = dlg.m_strOpened;
        SaveModalPicture(dlg, "zuv3-dialog-design-section");
    }
    {
        CDLenb record;
        record.m_nLb[0] = 300000;
        record.m_nLb[1] = 250;
        CDLenbDlg dlg;
        dlg.FromDLenb(record);
        SaveModalPicture(dlg, "zuv3-dialog-lateral-restraints");
    }
}

} // namespace
