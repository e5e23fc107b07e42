#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <sstream>
#include <string>

#include "foundation/database/catalogue.h"
#include "foundation/database/items/abatteme.h"
#include "foundation/database/items/adresses.h"
#include "foundation/database/items/annexe.h"
#include "foundation/database/items/auxilmed.h"
#include "foundation/database/items/barimpot.h"
#include "foundation/database/items/benefipu.h"
#include "foundation/database/items/bienrecu.h"
#include "foundation/database/items/biensdon.h"
#include "foundation/database/items/caissret.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/items/clisoc.h"
#include "foundation/database/items/commente.h"
#include "foundation/database/items/communs.h"
#include "foundation/database/items/depenses.h"
#include "foundation/database/items/donateur.h"
#include "foundation/database/items/donation.h"
#include "foundation/database/items/dossier.h"
#include "foundation/database/items/emprunts.h"
#include "foundation/database/items/enfant.h"
#include "foundation/database/items/erosion.h"
#include "foundation/database/items/foncier.h"
#include "foundation/database/items/immobusa.h"
#include "foundation/database/items/immorapp.h"
#include "foundation/database/items/impots.h"
#include "foundation/database/items/interfa.h"
#include "foundation/database/items/liquidit.h"
#include "foundation/database/items/madelin.h"
#include "foundation/database/items/messages.h"
#include "foundation/database/items/paramdta.h"
#include "foundation/database/items/paramir.h"
#include "foundation/database/items/particip.h"
#include "foundation/database/items/periocli.h"
#include "foundation/database/items/plafsecu.h"
#include "foundation/database/items/poste.h"
#include "foundation/database/items/prevpers.h"
#include "foundation/database/items/primeuni.h"
#include "foundation/database/items/produits.h"
#include "foundation/database/items/profcli.h"
#include "foundation/database/items/profes.h"
#include "foundation/database/items/rachpart.h"
#include "foundation/database/items/retcosal.h"
#include "foundation/database/items/retraite.h"
#include "foundation/database/items/retrpers.h"
#include "foundation/database/items/retrsouh.h"
#include "foundation/database/items/revenus.h"
#include "foundation/database/items/rfoncier.h"
#include "foundation/database/items/rubrique.h"
#include "foundation/database/items/salcli.h"
#include "foundation/database/items/simulpat.h"
#include "foundation/database/items/societe.h"
#include "foundation/database/items/succrese.h"
#include "foundation/database/items/tarif.h"
#include "foundation/database/items/utilisat.h"

namespace velmora {
namespace {

struct Fichier {
  const char* nom;
  const char* entete;  // under src/foundation/database/items/
  std::span<const items::Item> nommes;
};
const Fichier kFichiers[] = {
    {items::abatteme::kFichier, "abatteme.h", items::abatteme::kNommes},
    {items::adresses::kFichier, "adresses.h", items::adresses::kNommes},
    {items::annexe::kFichier, "annexe.h", items::annexe::kNommes},
    {items::auxilmed::kFichier, "auxilmed.h", items::auxilmed::kNommes},
    {items::barimpot::kFichier, "barimpot.h", items::barimpot::kNommes},
    {items::benefipu::kFichier, "benefipu.h", items::benefipu::kNommes},
    {items::bienrecu::kFichier, "bienrecu.h", items::bienrecu::kNommes},
    {items::biensdon::kFichier, "biensdon.h", items::biensdon::kNommes},
    {items::caissret::kFichier, "caissret.h", items::caissret::kNommes},
    {items::client::kFichier, "client.h", items::client::kNommes},
    {items::clipart::kFichier, "clipart.h", items::clipart::kNommes},
    {items::clisoc::kFichier, "clisoc.h", items::clisoc::kNommes},
    {items::commente::kFichier, "commente.h", items::commente::kNommes},
    {items::depenses::kFichier, "depenses.h", items::depenses::kNommes},
    {items::donateur::kFichier, "donateur.h", items::donateur::kNommes},
    {items::donation::kFichier, "donation.h", items::donation::kNommes},
    {items::dossier::kFichier, "dossier.h", items::dossier::kNommes},
    {items::emprunts::kFichier, "emprunts.h", items::emprunts::kNommes},
    {items::enfant::kFichier, "enfant.h", items::enfant::kNommes},
    {items::erosion::kFichier, "erosion.h", items::erosion::kNommes},
    {items::foncier::kFichier, "foncier.h", items::foncier::kNommes},
    {items::immobusa::kFichier, "immobusa.h", items::immobusa::kNommes},
    {items::immorapp::kFichier, "immorapp.h", items::immorapp::kNommes},
    {items::impots::kFichier, "impots.h", items::impots::kNommes},
    {items::interfa::kFichier, "interfa.h", items::interfa::kNommes},
    {items::liquidit::kFichier, "liquidit.h", items::liquidit::kNommes},
    {items::madelin::kFichier, "madelin.h", items::madelin::kNommes},
    {items::messages::kFichier, "messages.h", items::messages::kNommes},
    {items::paramdta::kFichier, "paramdta.h", items::paramdta::kNommes},
    {items::paramir::kFichier, "paramir.h", items::paramir::kNommes},
    {items::particip::kFichier, "particip.h", items::particip::kNommes},
    {items::periocli::kFichier, "periocli.h", items::periocli::kNommes},
    {items::plafsecu::kFichier, "plafsecu.h", items::plafsecu::kNommes},
    {items::prevpers::kFichier, "prevpers.h", items::prevpers::kNommes},
    {items::primeuni::kFichier, "primeuni.h", items::primeuni::kNommes},
    {items::produits::kFichier, "produits.h", items::produits::kNommes},
    {items::profcli::kFichier, "profcli.h", items::profcli::kNommes},
    {items::profes::kFichier, "profes.h", items::profes::kNommes},
    {items::rachpart::kFichier, "rachpart.h", items::rachpart::kNommes},
    {items::retcosal::kFichier, "retcosal.h", items::retcosal::kNommes},
    {items::retraite::kFichier, "retraite.h", items::retraite::kNommes},
    {items::retrpers::kFichier, "retrpers.h", items::retrpers::kNommes},
    {items::retrsouh::kFichier, "retrsouh.h", items::retrsouh::kNommes},
    {items::revenus::kFichier, "revenus.h", items::revenus::kNommes},
    {items::rfoncier::kFichier, "rfoncier.h", items::rfoncier::kNommes},
    {items::rubrique::kFichier, "rubrique.h", items::rubrique::kNommes},
    {items::salcli::kFichier, "salcli.h", items::salcli::kNommes},
    {items::simulpat::kFichier, "simulpat.h", items::simulpat::kNommes},
    {items::societe::kFichier, "societe.h", items::societe::kNommes},
    {items::succrese::kFichier, "succrese.h", items::succrese::kNommes},
    {items::tarif::kFichier, "tarif.h", items::tarif::kNommes},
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

// The files said to share the head hold its items where the head says: the
// readers that walk them alike take each file's bytes by those numbers.
TEST(ItemsNommes, SharedHeadMatchesEachFileThatHasIt) {
  const auto verifie = [](const char* nom, std::span<const items::Item> tete) {
    const FichierHF* fichier = TrouveFichierHF(nom);
    ASSERT_NE(fichier, nullptr) << nom;
    for (const items::Item& item : tete) {
      const ItemHF& decrit = fichier->items[static_cast<size_t>(item.numero - 1)];
      EXPECT_EQ(item.symbole, decrit.symbole) << nom << " item " << item.numero;
      EXPECT_EQ(item.taille, decrit.taille) << nom << " item " << item.numero;
    }
  };
  const std::span<const items::Item> tout = items::poste::kNommes;
  for (const char* nom : items::poste::kFichiersTete) verifie(nom, tout.first(5));
  for (const char* nom : items::poste::kFichiersTeteLongue) verifie(nom, tout);
}

// The walkers that take an item of whichever file they are given rely on
// every file they may be given holding it in the same place.
TEST(ItemsNommes, CommonItemsMatchEachFileThatHasThem) {
  namespace c = items::communs;
  struct Cas {
    std::span<const char* const> fichiers;
    std::span<const items::Item> nommes;
  };
  const items::Item code[] = {c::Utilisateur, c::Numero, c::Personne};
  const items::Item codeClient[] = {c::CodeClient};
  const items::Item annee[] = {c::Annee};
  const Cas cas[] = {
      {c::kFichiersCodeDecoupe, code},
      {c::kFichiersCodeClient, codeClient},
      {c::kFichiersAnnuels, annee},
  };
  for (const Cas& k : cas) {
    for (const char* nom : k.fichiers) {
      const FichierHF* fichier = TrouveFichierHF(nom);
      ASSERT_NE(fichier, nullptr) << nom;
      for (const items::Item& item : k.nommes) {
        const ItemHF& decrit = fichier->items[static_cast<size_t>(item.numero - 1)];
        EXPECT_EQ(item.symbole, decrit.symbole) << nom << " item " << item.numero;
        EXPECT_EQ(item.taille, decrit.taille) << nom << " item " << item.numero;
      }
    }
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
      {"IMMOBUSA", items::immobusa::FichiersLies, 3, 8},
      {"IMMOBUSA", items::immobusa::ClesLiees, 3, 17},
      {"IMMOBUSA", items::immobusa::PremiereVente, 2, 1},
      {"IMMOBUSA", items::immobusa::AnneesTravaux, 5, 4},
      {"IMMORAPP", items::immorapp::AnneesTravaux, 5, 4},
  };
  for (const Cas& c : cas) {
    const FichierHF* f = TrouveFichierHF(c.fichier);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->items[static_cast<size_t>(c.item - 1)].octets, c.textes * (c.largeur + 1))
        << c.fichier << " item " << c.item;
  }
}

// The loan record: other families fill its buffer by offset before asking
// for a schedule, and the stored record keeps its 3302 bytes; both views
// must agree with the items the loan screens name.
TEST(ItemsNommes, LoanRecordOffsetsAreThoseTheLoanCallersWrite) {
  const FichierHF* f = TrouveFichierHF("EMPRUNTS");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->tailleMemoire, items::emprunts::kTailleMemoire);
  EXPECT_EQ(f->tailleDeclaree, 3302);
  namespace e = items::emprunts;
  struct Cas {
    int item;
    int offset;
  };
  const Cas cas[] = {
      {e::Detenteur, 0},       {e::Rubrique, 10},    {e::Numero, 16},
      {e::Montant, 20},        {e::Libelle, 24},     {e::Montant2, 55},
      {e::Origine, 59},        {e::DateDebut, 67},   {e::Montant3, 80},
      {e::Montant4, 84},       {e::Montant5, 88},    {e::Coeff, 92},
      {e::Duree, 96},          {e::TypeRemb, 98},    {e::FichierLie, 104},
      {e::CleLiee, 113},       {e::TauxAssures, 131}, {e::EmpruntSociete, 139},
      {e::Etablissement, 141}, {e::CleCommentaire, 182}, {e::ExonIsf, 208},
      {e::DureeConvertie, 210}, {e::Montant5As, 212}, {e::Marqueur, 2136},
      {e::DatesDeblocage, 2274}, {e::TauxDeblocage, 2364}, {e::Differe, 2404},
      {e::Franchise, 2406},    {e::CoeffAs, 2408},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(f->items[static_cast<size_t>(c.item - 1)].offset, c.offset) << "item " << c.item;
  // Ten release dates of 8 characters, each with its length byte.
  EXPECT_EQ(f->items[e::DatesDeblocage - 1].octets, 10 * 9);
}

}  // namespace
}  // namespace velmora
