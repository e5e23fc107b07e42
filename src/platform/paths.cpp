#include "platform/paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <vector>

#include "platform/text_encoding.h"

namespace velmora {
namespace {

bool Exists(const std::string& nativePath) {
  struct stat st;
  return lstat(nativePath.c_str(), &st) == 0;
}

// The entry of `dir` that names `component` regardless of case, or an empty
// text when there is none. `component` is system text (Windows-1252).
std::string MatchInFolder(const std::string& dir, std::string_view component) {
  const std::string exact = Cp1252ToUtf8(component);
  const std::string prefix = dir.empty() ? std::string() : dir + "/";
  if (Exists(prefix + exact)) return exact;
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return std::string();
  const std::string wanted = FoldNameCase(component);
  std::string best;
  while (const dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    if (FoldNameCase(Utf8ToCp1252(name)) != wanted) continue;
    if (best.empty() || name < best) best = name;
  }
  closedir(d);
  return best;
}

}  // namespace

std::string FoldNameCase(std::string_view name) {
  std::string out(name);
  for (char& ch : out) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z') {
      ch = static_cast<char>(c - 32);
    } else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
      ch = static_cast<char>(c - 32);
    } else if (c == 0x9A || c == 0x9C || c == 0x9E) {  // š œ ž
      ch = static_cast<char>(c - 16);
    } else if (c == 0xFF) {  // ÿ
      ch = static_cast<char>(0x9F);
    }
  }
  return out;
}

std::string NativePath(std::string_view windowsPath) {
  return NativePath(windowsPath, std::string());
}

std::string NativePath(std::string_view windowsPath, const std::string& nativeBase) {
  std::string s(windowsPath);
  for (char& c : s)
    if (c == '\\') c = '/';
  if (s.size() >= 2 && s[1] == ':' &&
      ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z'))) {
    s.erase(0, 2);
    if (s.empty() || s[0] != '/') s.insert(0, "/");
  }
  if (s.empty()) return s;
  const bool absolute = s[0] == '/';
  const bool trailing = s.back() == '/' && s.size() > 1;

  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= s.size()) {
    size_t end = s.find('/', start);
    if (end == std::string::npos) end = s.size();
    if (end > start) parts.push_back(s.substr(start, end - start));
    start = end + 1;
  }

  std::string out = absolute ? "/" : nativeBase;
  bool matching = true;  // false once a component is missing on disk
  for (const std::string& part : parts) {
    // The folder listed for this component: what has been built so far.
    std::string dir = out;
    if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    std::string native;
    if (part == "." || part == "..") {
      native = part;
    } else if (matching) {
      native = MatchInFolder(dir, part);
      if (native.empty()) {
        matching = false;
        native = Cp1252ToUtf8(part);
      }
    } else {
      native = Cp1252ToUtf8(part);
    }
    if (!out.empty() && out.back() != '/') out += '/';
    out += native;
  }
  if (trailing && out.back() != '/') out += '/';
  return out;
}

std::string NativePathInside(std::string_view folder, std::string_view name) {
  if (name.empty() || name == "." || name == "..") return std::string();
  for (const char ch : name) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':')
      return std::string();
  }
  std::string dir(folder);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  std::string native = MatchInFolder(dir, name);
  if (native.empty()) native = Cp1252ToUtf8(name);
  if (dir.empty()) return native;
  return dir == "/" ? "/" + native : dir + "/" + native;
}

bool IsRelativePath(std::string_view path) {
  if (path.empty()) return true;
  if (path[0] == '/' || path[0] == '\\') return false;
  return !(path.size() >= 2 && path[1] == ':');
}

std::string ShownPath(std::string_view nativePath) { return Utf8ToCp1252(nativePath); }

std::string SystemPath(std::string_view nativePath) {
  std::string s = Utf8ToCp1252(nativePath);
  for (char& c : s)
    if (c == '/') c = '\\';
  return s;
}

}  // namespace velmora
