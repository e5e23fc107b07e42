// One record read aside from its file's buffer, as it lies in memory: for
// checks that must not move a caller's record or walk.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The record whose key is exactly valeur (trailing blanks aside); false when
// there is none. The file's buffer and walks are left as they are.
bool LitImageExacte(std::string_view fichier, std::string_view cle, std::string_view valeur,
                    std::vector<uint8_t>& image);

// The first record whose key begins with prefixe; the same otherwise.
bool LitImagePrefixe(std::string_view fichier, std::string_view cle, std::string_view prefixe,
                     std::vector<uint8_t>& image);

// Every record whose key begins with prefixe, in key order, with its key.
struct ImageCle {
  std::string cle;
  std::vector<uint8_t> image;
};
std::vector<ImageCle> ImagesPrefixe(std::string_view fichier, std::string_view cle,
                                    std::string_view prefixe);

}  // namespace velmora
