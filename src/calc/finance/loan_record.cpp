#include "calc/finance/loan_schedule.h"

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/items/emprunts.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {
namespace {

constexpr const char* Fichier = "EMPRUNTS";

int16_t EntierItem(const FichierHF& f, int item) {
  int16_t v = 0;
  std::memcpy(&v, f.tampon + f.items[item - 1].offset, 2);
  return v;
}

// A key is the dates, then the loan record (some 3 000 bytes) beginning with
// the loan's own key: its head tells loans apart, and two versions of one
// loan meet in a bucket where the whole keys are compared.
struct HacheTete {
  size_t operator()(const std::string& s) const noexcept {
    return std::hash<std::string_view>()(std::string_view(s).substr(0, 96));
  }
};

void EnvoieMessages(const PositionEmprunt& p) {
  for (const std::string& m : p.Messages) EnvoieCommandeWD(m);
}

}  // namespace

LoanTerms LitEmpruntTampon() {
  LoanTerms e;
  const FichierHF* f = TrouveFichierHF(Fichier);
  if (!f || !f->tampon) return e;
  e.TypeEmprunt = TexteItemHF(Fichier, items::emprunts::Rubrique);
  e.EcheanceSaisie = ReelItemHF(Fichier, items::emprunts::Montant);
  e.Libelle = TexteItemHF(Fichier, items::emprunts::Libelle);
  e.InteretsSaisis = ReelItemHF(Fichier, items::emprunts::Montant2);
  e.DateDebut = TexteItemHF(Fichier, items::emprunts::DateDebut);
  e.CapitalRestantSaisi = ReelItemHF(Fichier, items::emprunts::Montant3);
  e.Montant = ReelItemHF(Fichier, items::emprunts::Montant4);
  e.Taux = ReelItemHF(Fichier, items::emprunts::Coeff);
  e.Duree = EntierItem(*f, 16);
  e.Periodicite = TexteItemHF(Fichier, items::emprunts::TypeRemb);
  e.DureeEnEcheances = EntierItem(*f, 26);
  e.AssuranceEcheance = ReelItemHF(Fichier, items::emprunts::Montant5As);
  // Ten dates of 8 characters, each with its length byte.
  const uint8_t* dates = f->tampon + f->items[39 - 1].offset;
  for (int k = 0; k < 10; ++k) {
    e.DatesDeblocage[k] = ReadRecordText(dates + 9 * k, 8);
    e.PartsDeblocage[k] = ReelItemHF(Fichier, items::emprunts::TauxDeblocage, k);
  }
  e.Differe = EntierItem(*f, 41);
  e.Franchise = EntierItem(*f, 42);
  e.TauxAssurance = ReelItemHF(Fichier, items::emprunts::CoeffAs);
  return e;
}

void CalculeTableauAmortissement(const std::string& dateReference, double& annuite,
                                 double& capitalRestant, double& interets,
                                 double& assurance) {
  const PositionEmprunt p = CalculeEcheancier(LitEmpruntTampon(), dateReference);
  EnvoieMessages(p);
  annuite = p.AnnuiteAnnuelle;
  capitalRestant = p.CapitalRestant;
  interets = p.InteretsPayes;
  assurance = p.AssurancePayee;
}

void CalculeEmpruntDate(const std::string& dateReference, double& annuite,
                        double& capitalRestant, double& interets) {
  double assurance = 0;
  CalculeTableauAmortissement(dateReference, annuite, capitalRestant, interets, assurance);
}

double CapitalRestantEmpruntTampon(const std::string& dateReference) {
  const FichierHF* f = TrouveFichierHF(Fichier);
  // The work date stands in for a reference date or start date missing.
  std::string cle = DonneDateDuJour(0) + "|" + dateReference + "|";
  if (f && f->tampon) cle.append(reinterpret_cast<const char*>(f->tampon), f->tailleMemoire);
  struct Position {
    double capital;
    std::vector<std::string> messages;
  };
  static std::unordered_map<std::string, Position, HacheTete> positions;
  auto it = positions.find(cle);
  if (it == positions.end()) {
    if (positions.size() >= 4096) positions.clear();
    PositionEmprunt p = CalculeEcheancier(LitEmpruntTampon(), dateReference);
    it = positions.emplace(std::move(cle), Position{p.CapitalRestant, std::move(p.Messages)}).first;
  }
  LibereTableauAmortissement();
  for (const std::string& m : it->second.messages) EnvoieCommandeWD(m);
  return it->second.capital;
}

void AfficheTableauAmortissement(const std::string& rubrique, const std::string& periodicite,
                                 const std::string& /*dateDebut*/, std::string& reponse) {
  AfficheEcheancier(LitEmpruntTampon(), rubrique, periodicite, reponse);
}

}  // namespace velmora
