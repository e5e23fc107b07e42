// The look of report tables as data: numbered presets (font, sizes, colours,
// shadings, line widths, borders) and named row-style models, each row style
// holding one value per column for each of its properties.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "document/base/print_constants.h"
#include "document/base/report_document.h"

namespace velmora {

class TStyleTableau {
 public:
  // Presets 1 to 4; another number leaves every field empty.
  explicit TStyleTableau(int preset);

  std::string Police;
  int TailleTexte = 0;
  int TailleLigne = 0;
  int Mode = 0;
  int Reserve1 = 0;
  std::array<Rcouleur, 6> Couleurs{};
  int Ombrage1 = 0;
  int Ombrage2 = 0;
  std::array<int, 3> Epaisseurs{};
  std::array<int, 4> Bordures{};
  int Reserve2 = 0;
  std::string Nom;
};

namespace outils_tableau {

// A named row-style model of a table ("QV01TABLEAU"...); lines of the
// property list read <row style><property>=<value>,<value>,... column 1 first.
class TTableau {
 public:
  TTableau(const std::string& modele, Timp_rtf_document* document);

  void ChargeModele(const std::string& modele, int numero);
  void DefinitPropriete(const std::string& style, const std::string& propriete,
                        const std::string& definition);
  // The value list of a row style's property; empty when not defined.
  std::string Valeur(const std::string& style, const std::string& propriete) const;

  Timp_rtf_document* Document;
  std::string Modele;
  int Numero = 0;
  std::vector<std::string> Proprietes;
  std::array<std::string, 4> Suites;
  int Largeur = 240;
  std::array<int, 4> Drapeaux{};
};

}  // namespace outils_tableau
}  // namespace velmora
