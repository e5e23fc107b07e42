#include "calc/record_access.h"

#include <algorithm>
#include <cstring>

namespace velmora {

namespace {

uint8_t* ItemBytes(const std::string& fichier, int item) {
  const FichierHF* f = TrouveFichierHF(fichier);
  if (!f || !f->tampon || item < 1 || item > static_cast<int>(f->items.size())) return nullptr;
  return f->tampon + f->items[static_cast<size_t>(item - 1)].offset;
}

}  // namespace

int16_t ItemInt16(const std::string& fichier, int item) {
  const uint8_t* p = ItemBytes(fichier, item);
  if (!p) return 0;
  return static_cast<int16_t>(p[0] | (p[1] << 8));
}

int32_t ItemInt32(const std::string& fichier, int item) {
  const uint8_t* p = ItemBytes(fichier, item);
  if (!p) return 0;
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                              (static_cast<uint32_t>(p[2]) << 16) |
                              (static_cast<uint32_t>(p[3]) << 24));
}

void SetItemInt32(const std::string& fichier, int item, int32_t valeur) {
  uint8_t* p = ItemBytes(fichier, item);
  if (!p) return;
  const auto v = static_cast<uint32_t>(valeur);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

void SetItemInt16(const std::string& fichier, int item, int16_t valeur) {
  uint8_t* p = ItemBytes(fichier, item);
  if (!p) return;
  const auto v = static_cast<uint16_t>(valeur);
  p[0] = static_cast<uint8_t>(v & 0xFF);
  p[1] = static_cast<uint8_t>(v >> 8);
}

int ItemByte(const std::string& fichier, int item) {
  const uint8_t* p = ItemBytes(fichier, item);
  return p ? p[0] : 0;
}

void SetItemByte(const std::string& fichier, int item, uint8_t valeur) {
  if (uint8_t* p = ItemBytes(fichier, item)) p[0] = valeur;
}

std::string ItemSubText(const std::string& fichier, int item, int decalage, int n) {
  const FichierHF* f = TrouveFichierHF(fichier);
  const uint8_t* p = ItemBytes(fichier, item);
  if (!p || decalage + n + 1 > f->items[static_cast<size_t>(item - 1)].octets) return {};
  return ReadRecordText(p + decalage, n);
}

void SetItemSubText(const std::string& fichier, int item, int decalage, int n,
                    const std::string& texte) {
  const FichierHF* f = TrouveFichierHF(fichier);
  uint8_t* p = ItemBytes(fichier, item);
  if (!p || decalage < 0 || decalage + n + 1 > f->items[static_cast<size_t>(item - 1)].octets)
    return;
  WriteRecordText(p + decalage, n, texte);
}

int BufferSize(const std::string& fichier) {
  const FichierHF* f = TrouveFichierHF(fichier);
  return f ? f->tailleMemoire : 0;
}

void ClearBuffer(const std::string& fichier) {
  if (uint8_t* b = TamponHF(fichier)) std::memset(b, 0, static_cast<size_t>(BufferSize(fichier)));
}

SavedBuffer::SavedBuffer(const std::string& fichier, const std::string& cle)
    : fichier_(fichier), cle_(cle) {
  if (const uint8_t* b = TamponHF(fichier)) octets_.assign(b, b + BufferSize(fichier));
  if (!cle_.empty()) valeur_ = TexteCleHF(fichier, cle);
}

SavedBuffer::~SavedBuffer() {
  uint8_t* b = TamponHF(fichier_);
  if (!b) return;
  if (!cle_.empty() && !valeur_.empty()) HLitRecherche(fichier_, cle_, valeur_);
  std::copy(octets_.begin(), octets_.end(), b);
}

}  // namespace velmora
