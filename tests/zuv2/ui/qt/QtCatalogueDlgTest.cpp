// Pictures of the plane program's material, section and design-section
// dialogs and of its catalogue pickers on real Qt widgets (offscreen), on
// the catalogue files the build puts beside the program, saved into the
// build folder for a reviewer.
#include "tests/framework/qtui/QtPictures.h"
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "zuv2/model/Sect.h"
#include "zuv2/ui/PlaneDialogTemplates.h"
#include "zuv_common/design/SteelCatalogue.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_ui/CataloguePicker.h"
#include "zuv_ui/MateDlg.h"
#include "zuv_ui/SectDlg.h"
#include "zuv_ui/SectionDlg.h"

using namespace zuv2;

namespace {

class QtPlaneCatalogueDialogs : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        RegisterPlaneDialogTemplates();
        SetProgramFolder(CString());
        UnitSystem::Select(1);
        doc.AddMate(CMate(L"SS400", CMate::kSteel, 1, 0));
        doc.AddMate(CMate(L"Fc24", CMate::kRC, 1, 24));
    }
    ScriptedMessageBoxes boxes;
};

TEST_F(QtPlaneCatalogueDialogs, PicturesOfEveryDialog)
{
    // The build puts the catalogues beside the program.
    EXPECT_GE(ReadCatalogueTitles(GetProgramFolder(), kMaterialCatalogueStem).size(), 2u);
    EXPECT_GE(ReadCatalogueTitles(GetProgramFolder(), kSteelCatalogueStem).size(), 3u);
    {
        CMateDlg dlg;
        dlg.FromMate(*doc.m_MateArray[1], 1);
        SaveModalPicture(dlg, "zuv2-dialog-material");
    }
    {
        CMateDlg2 dlg;
        SaveModalPicture(dlg, "zuv2-dialog-material-catalogue");
    }
    {
        CSect sect(doc, L"G1", CSectBase::kBeam);
        sect.m_byShapeCode = kShapeH;
        sect.m_nCatalogueNumber = 12;
        sect.m_strCatalogueName = L"Ｈ-300x150x6.5x9";
        CSectDlg dlg;
        dlg.FromSect(doc, sect);
        SaveModalPicture(dlg, "zuv2-dialog-section");
    }
    {
        CSectDlg2 dlg;
        dlg.m_nCatalogue = 2002;
        SaveModalPicture(dlg, "zuv2-dialog-steel-catalogue");
    }
    {
        CSect sect(doc, L"FG1", CSectBase::kBeam);
        sect.m_nMaterial = 1;
        CSectionDlg dlg;
        dlg.m_nMemberKind = CSectBase::kBeam;
        dlg.m_nMaterialKind = CMate::kRC;
        dlg.m_strOpened = sect.GetDesignText(doc);
        dlg.m_strDefault = dlg.m_strOpened;
        SaveModalPicture(dlg, "zuv2-dialog-design-section");
    }
}

} // namespace
