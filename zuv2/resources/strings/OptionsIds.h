// Names of the texts in Options.inc, for the code that shows them.
#pragma once

namespace strid {

enum OptionsId : unsigned {
    kPenDefaults = 2400,       // "5,0,0"
    kGridWidthDefaults = 2421, // "40,100,100, 80, 80, 80, 80, 80, 80, 80, 80, 80,100, 80, 80"
    kReportEditor = 2801,      // "Editor,Report,xdg-open"
    kSectionEditor = 2802,     // "Editor,Section,xdg-open"
    kCadProgram = 2803,        // "Editor,DxfCad,"
    kCurrentFolder = 2804,     // "Folder,Current,"
    kBackupFolder = 2805,      // "Folder,Backup,"
    kSetTitle = 2806,          // "Option,SetTitle,1"
    kUndoCount = 2807,         // "Option,UndoCount,15"
    kNodeSize = 2808,          // "Option,NSize,20"
    kReadCadApp = 2809,        // "Option,ReadCadApp,0"
    kBackup = 2810,            // "Option,Backup,1"
    kRepOut = 2811,            // "Option,RepOut,0"
    kSecOut = 2812,            // "Option,SecOut,1"
    kGlColor0 = 2813,          // "Option,GlColor0,7566335"
    kGridDivX = 2818,          // "Grid,Xdiv,100"
    kGridDivZ = 2820,          // "Grid,Zdiv,100"
    kUnitForce = 2821,         // "Unit,Force,1"
    kGridColWidthScale = 2825, // "Option,GridColWidth,100"
    kHtmlLineHeight = 2826,    // "Option,HtmlLineHeight,90"
    kHtmlFontSize = 2827,      // "Option,HtmlFontSize,90"
};

} // namespace strid
