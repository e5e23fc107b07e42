// Settings of the installation that lived in the Windows registry, kept in
// the ini file "registry.ini" beside sys.qor: one section per registry key,
// named by its full path ("HKEY_CURRENT_USER\Control Panel\Desktop"), one
// line per value. The section "Programs" names the executable of each
// outside program of the suite ("LUMIRAL.EXE=/opt/velmora/bin/lumiral").
#pragma once

#include <string>
#include <string_view>

namespace velmora {

class IniDocument;

// The installation's program folder (native path, no trailing separator):
// the folder of sys.qor, from which "..\FIC01\PARAM.DTA" is found. The
// current folder until the start-up sets it.
std::string InstallFolder();
void SetInstallFolder(const std::string& nativeFolder);

// Native path of the settings file.
std::string SettingsFilePath();

bool RegistryKeyExists(std::string_view key);

// The value as an integer; false when the key or value is missing or is not
// a whole number.
bool RegistryReadInteger(std::string_view key, std::string_view name, int& value);
// The same, from the settings file already read.
bool RegistryReadInteger(const IniDocument& settings, std::string_view key,
                         std::string_view name, int& value);

std::string RegistryReadString(std::string_view key, std::string_view name,
                               std::string_view defaultValue = {},
                               bool* found = nullptr);

bool RegistryWriteString(std::string_view key, std::string_view name,
                         std::string_view value);

// The configured executable (native path) of an outside program of the suite,
// looked up by its Windows file name regardless of case; empty when none.
std::string OutsideProgramPath(std::string_view programName);

}  // namespace velmora
