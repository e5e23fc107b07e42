#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <sstream>
#include <string>

#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/items/clisoc.h"
#include "foundation/database/items/enfant.h"
#include "foundation/database/items/foncier.h"
#include "foundation/database/items/particip.h"
#include "foundation/database/items/rachpart.h"
#include "foundation/database/items/utilisat.h"

namespace velmora {
namespace {

struct Fichier {
  const char* nom;
  const char* entete;  // under src/foundation/database/items/
  std::span<const items::Item> nommes;
};
const Fichier kFichiers[] = {
    {items::client::kFichier, "client.h", items::client::kNommes},
    {items::clipart::kFichier, "clipart.h", items::clipart::kNommes},
    {items::clisoc::kFichier, "clisoc.h", items::clisoc::kNommes},
    {items::enfant::kFichier, "enfant.h", items::enfant::kNommes},
    {items::foncier::kFichier, "foncier.h", items::foncier::kNommes},
    {items::particip::kFichier, "particip.h", items::particip::kNommes},
    {items::rachpart::kFichier, "rachpart.h", items::rachpart::kNommes},
    {items::utilisat::kFichier, "utilisat.h", items::utilisat::kNommes},
};

// A name whose number, kind or size differs from the layout table would have
// its readers take bytes of a neighbouring item.
TEST(ItemsNommes, MatchTheLayoutTable) {
  for (const Fichier& f : kFichiers) {
    const FichierHF* fichier = TrouveFichierHF(f.nom);
    ASSERT_NE(fichier, nullptr) << f.nom;
    std::set<int> vus;
    for (const items::Item& item : f.nommes) {
      const std::string ou = std::string(f.nom) + " item " + std::to_string(item.numero);
      EXPECT_TRUE(vus.insert(item.numero).second) << ou << " is named twice";
      ASSERT_GE(item.numero, 1) << ou;
      ASSERT_LE(item.numero, fichier->nbItems) << ou;
      const ItemHF& decrit = fichier->items[static_cast<size_t>(item.numero - 1)];
      EXPECT_EQ(item.symbole, decrit.symbole) << ou;
      EXPECT_EQ(item.taille, decrit.taille) << ou;
    }
  }
}

// Every name a header declares is in its checked list.
TEST(ItemsNommes, EveryDeclaredNameIsChecked) {
  for (const Fichier& f : kFichiers) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/src/foundation/database/items/" +
                     f.entete);
    ASSERT_TRUE(in) << f.entete;
    std::stringstream texte;
    texte << in.rdbuf();
    const std::string s = texte.str();
    size_t declares = 0;
    for (size_t p = s.find("inline constexpr Item "); p != std::string::npos;
         p = s.find("inline constexpr Item ", p + 1))
      ++declares;
    EXPECT_EQ(declares, f.nommes.size() + 1) << f.entete;  // the list itself
  }
}

// Texts held side by side inside one item: each with its length byte must
// fit the item's bytes.
TEST(ItemsNommes, SideBySideTextsFitTheirItem) {
  struct Cas {
    const char* fichier;
    int item;
    int textes, largeur;
  };
  const Cas cas[] = {
      {"CLIENT", items::client::Indicateurs, 8, 1},
      {"CLIENT", items::client::CaissesCompl, 2, 5},
      {"RACHPART", items::rachpart::Ages, 2, 3},
      {"UTILISAT", items::utilisat::Adresse, 3, 70},
      {"PARTICIP", items::particip::FichiersLies, 4, 8},
      {"PARTICIP", items::particip::ClesLiees, 4, 17},
      {"FONCIER", items::foncier::FichiersLies, 3, 8},
      {"FONCIER", items::foncier::ClesLiees, 3, 17},
  };
  for (const Cas& c : cas) {
    const FichierHF* f = TrouveFichierHF(c.fichier);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->items[static_cast<size_t>(c.item - 1)].octets, c.textes * (c.largeur + 1))
        << c.fichier << " item " << c.item;
  }
}

}  // namespace
}  // namespace velmora
