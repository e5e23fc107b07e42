// Small helpers of the calculation library over the record buffers: 16-bit
// items, texts held side by side inside one item, and a guard that gives a
// walked file its buffer and read position back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"

namespace velmora {

// A 16-bit integer item (a 2-byte block), little-endian.
int16_t ItemInt16(const std::string& fichier, int item);
void SetItemInt16(const std::string& fichier, int item, int16_t valeur);
// A 32-bit integer item, little-endian (counts of shares stored in 4 bytes).
int32_t ItemInt32(const std::string& fichier, int item);
void SetItemInt32(const std::string& fichier, int item, int32_t valeur);

// The byte of a one-byte item (a text of no characters, whose length byte
// holds a count).
int ItemByte(const std::string& fichier, int item);
void SetItemByte(const std::string& fichier, int item, uint8_t valeur);

// A text of up to n characters with its own length byte, at a byte offset
// inside an item that holds several of them.
std::string ItemSubText(const std::string& fichier, int item, int decalage, int n);
// Writes such a text; a text that would not fit inside the item is not written.
void SetItemSubText(const std::string& fichier, int item, int decalage, int n,
                    const std::string& texte);

// The record in memory of a file: its size, and emptied.
int BufferSize(const std::string& fichier);
void ClearBuffer(const std::string& fichier);

// Keeps a file's buffer and, given a key name, its read position: on
// destruction the file is read again on the kept key value and the bytes are
// put back.
class SavedBuffer {
 public:
  SavedBuffer(const std::string& fichier, const std::string& cle);
  ~SavedBuffer();
  SavedBuffer(const SavedBuffer&) = delete;
  SavedBuffer& operator=(const SavedBuffer&) = delete;

 private:
  std::string fichier_;
  std::string cle_;
  std::string valeur_;
  std::vector<uint8_t> octets_;
};

}  // namespace velmora
