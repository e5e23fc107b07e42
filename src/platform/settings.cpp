#include "platform/settings.h"

#include <cerrno>
#include <cstdlib>
#include <mutex>

#include "platform/files.h"
#include "platform/ini_file.h"

namespace velmora {
namespace {

std::mutex gSettingsMutex;
std::string gInstallFolder;  // empty: the current folder

}  // namespace

std::string InstallFolder() {
  {
    std::lock_guard<std::mutex> lock(gSettingsMutex);
    if (!gInstallFolder.empty()) return gInstallFolder;
  }
  return CurrentFolder();
}

void SetInstallFolder(const std::string& nativeFolder) {
  std::string folder = nativeFolder;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  std::lock_guard<std::mutex> lock(gSettingsMutex);
  gInstallFolder = folder;
}

std::string SettingsFilePath() { return InstallFolder() + "/registry.ini"; }

bool RegistryKeyExists(std::string_view key) {
  return IniSectionExists(SettingsFilePath(), key);
}

namespace {

bool SettingsIntegerFrom(const std::string& text, bool found, int& value) {
  if (!found || text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 0);
  if (errno != 0 || *end != '\0' || v < -2147483648L || v > 2147483647L) return false;
  value = static_cast<int>(v);
  return true;
}

}  // namespace

bool RegistryReadInteger(std::string_view key, std::string_view name, int& value) {
  bool found = false;
  const std::string text = IniReadString(SettingsFilePath(), key, name, {}, &found);
  return SettingsIntegerFrom(text, found, value);
}

bool RegistryReadInteger(const IniDocument& settings, std::string_view key,
                         std::string_view name, int& value) {
  bool found = false;
  const std::string text = settings.ReadString(key, name, {}, &found);
  return SettingsIntegerFrom(text, found, value);
}

std::string RegistryReadString(std::string_view key, std::string_view name,
                               std::string_view defaultValue, bool* found) {
  return IniReadString(SettingsFilePath(), key, name, defaultValue, found);
}

bool RegistryWriteString(std::string_view key, std::string_view name,
                         std::string_view value) {
  return IniWriteString(SettingsFilePath(), key, name, value);
}

std::string OutsideProgramPath(std::string_view programName) {
  const size_t sep = programName.find_last_of("\\/");
  const std::string_view base =
      sep == std::string_view::npos ? programName : programName.substr(sep + 1);
  if (base.empty()) return std::string();
  return IniReadString(SettingsFilePath(), "Programs", base);
}

}  // namespace velmora
