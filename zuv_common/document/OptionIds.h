// Names of the options both programs keep, under the same ids of their
// string tables ("section,key,default"); a program's own option ids header
// names the rest.
#pragma once

namespace strid {
enum SharedOptionId : unsigned {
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
    kUnitForce = 2821,         // "Unit,Force,1"
    kGridColWidthScale = 2825, // "Option,GridColWidth,100"
    kHtmlLineHeight = 2826,    // "Option,HtmlLineHeight,90"
    kHtmlFontSize = 2827,      // "Option,HtmlFontSize,90"
};
} // namespace strid
