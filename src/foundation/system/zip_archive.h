// The zip archive builder: packs a file, a mask or the files of an "@list"
// file into one archive under their plain names, showing the progress in the
// gauge of the open host window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// Results of CompresseFichiers besides 0 (success) and the zip library's own
// error codes (below 100).
constexpr int kZipListeIllisible = 101;       // the "@" list file cannot be read
constexpr int kZipFichierAbsent = 102;        // a listed name or mask finds no file
constexpr int kZipRienAEmpaqueter = 103;      // nothing listed
constexpr int kZipNomEnDouble = 104;          // two files with the same plain name
constexpr int kZipVerificationEchouee = 105;  // the archive does not read back whole

// `fichiers`: a file name or mask, or "@" and the name of a list file holding
// one name or mask a line. `recursif` looks for a mask's files in sub-folders
// too. Members are named by the files' plain names. The archive is replaced,
// then opened again and its members counted before 0 is returned; any
// failure returns its code, leaves no archive behind and is logged. Path
// rewriting, relative paths and volume splitting have no use here.
int CompresseFichiers(std::string_view archive, std::string_view fichiers, int inutilise = 0,
                      bool recursif = false, bool cheminsRelatifs = false,
                      uint16_t optionsVolumes = 0, std::string_view legende = {},
                      std::string_view texte = {});

// The gauge and caption of the open host window for one progress step.
void ProgressionSauvegarde(std::string_view element, int pourcentage, bool& annuler);

// The text of a result of CompresseFichiers, for a message.
std::string TexteErreurZip(int code);

}  // namespace velmora
