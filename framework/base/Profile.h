// The application profile: one INI file per program in the user's
// configuration folder ($XDG_CONFIG_HOME/Kestrow/<program>.ini, else
// ~/.config/Kestrow/<program>.ini), with the registry's sections and keys.
#pragma once

#include "framework/base/String.h"

// Chooses the program whose profile is used ("ZUV3" or "ZUV2") and the
// company folder ("Kestrow"). Tests may point the profile at any file.
void SetProfileProgram(const CString& company, const CString& program);
void SetProfilePath(const CString& iniPath);
CString GetProfilePath();

CString GetProfileString(const wchar_t* section, const wchar_t* key, const wchar_t* defaultValue = L"");
int GetProfileInt(const wchar_t* section, const wchar_t* key, int defaultValue);
bool WriteProfileString(const wchar_t* section, const wchar_t* key, const wchar_t* value);
bool WriteProfileInt(const wchar_t* section, const wchar_t* key, int value);
