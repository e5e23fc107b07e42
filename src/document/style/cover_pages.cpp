#include "document/style/style_printing.h"

#include "document/style/style_tables.h"
#include "foundation/system/files.h"
#include "platform/paths.h"
#include "platform/settings.h"

namespace velmora {

void Tsimpression::DessineLogo(const std::string& fichier, float position) {
  std::array<int, 2> taille{};
  const std::string chemin = SystemPath(NativePath(fichier, InstallFolder()));
  if (fichier.empty()) return;
  CalculeTailleImage(chemin, taille);
  if (taille[0] == 0 || taille[1] == 0) return;
  Document->InsereImage(LoadPicture(NativePath(fichier, InstallFolder())), 0, static_cast<float>(taille[0]),
                        static_cast<float>(taille[1]), static_cast<int>(position));
}

void Tsimpression::ImprimeGarde(const std::string&) {}
void Tsimpression::ImprimeGarde2(const std::string&) {}
void Tsimpression::ImprimeIntercalaire(const std::string&) {}
void Tsimpression::ImprimeIntercalairePlus(const std::string&) {}
void Tsimpression::ImprimeIntercalaireMintlex1(const std::string&) {}
void Tsimpression::ImprimeIntercalaireMintlex2(const std::string&) {}

}  // namespace velmora
