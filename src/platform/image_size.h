// Pixel size of a picture file, read from its header: BMP, JPEG, PNG, icon,
// Windows metafile (placeable) and enhanced metafile.
#pragma once

#include <string>

namespace velmora {

// False when the file is missing or is none of those formats.
bool ReadImageSize(const std::string& nativePath, int& width, int& height);

// Whether the file opens with the signature of one of those formats (its
// first bytes only; the rest is not checked).
bool HasImageSignature(const std::string& nativePath);

}  // namespace velmora
