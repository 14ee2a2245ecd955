// The string table of ZUV3: messages, default names, choice lists, report
// titles and unit texts, by numeric id.
#pragma once

// Registers the table with the framework; called once at start-up (and by
// tests that read texts).
void RegisterZuv3Strings();
