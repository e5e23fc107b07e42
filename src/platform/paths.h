// The system writes Windows paths ("..\FIC01\PARAM.DTA"); this is the one
// place that turns them into paths of this machine's file system.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Turns a Windows path of the system (Windows-1252 text) into a native path:
// "\" becomes "/", a drive letter ("C:") is dropped so the path starts at the
// root, repeated separators collapse, and each component that exists on disk
// is matched regardless of case (an exact match wins; among several
// case-insensitive matches the first in byte order). Components that do not
// exist are kept as written, so the result also names files to be created.
// The result is in the file system's encoding (UTF-8); a trailing separator
// is kept. An empty path gives an empty result.
std::string NativePath(std::string_view windowsPath);

// The same, with a relative path taken from `nativeBase` (a native folder)
// instead of the current folder.
std::string NativePath(std::string_view windowsPath, const std::string& nativeBase);

// The native path of `name` inside `folder` (a native folder path), or an
// empty text when `name` would leave it: a name from data (a dossier code, a
// member of an archive) must be a single component, not "." or "..", with no
// separator, drive or control character.
std::string NativePathInside(std::string_view folder, std::string_view name);

// Whether a path of the system ("..\BASE\", "C:\X", "/tmp/x") is relative:
// empty, or starting with neither a separator nor a drive.
bool IsRelativePath(std::string_view path);

// A native path as the user is shown it in a message: the system's own
// separators, Windows-1252 like every text of the program.
std::string ShownPath(std::string_view nativePath);

// A native path turned into the system's text: Windows-1252, "/" written
// "\", for names read from the file system that the system shows, compares
// or builds on.
std::string SystemPath(std::string_view nativePath);

// Upper-case form used to compare names regardless of case (Windows-1252
// letters, accented ones included).
std::string FoldNameCase(std::string_view cp1252Name);

}  // namespace velmora
