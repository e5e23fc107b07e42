#include "simulations/business/dismembered_shares.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "calc/donations/donations.h"
#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/legal_form_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"

namespace velmora {

namespace {

constexpr size_t kLongueurCleSimulation = 28;

bool EtudeExiste(const std::string& cle) {
  return LitEnregistrementExact("PRODUITS", "CLEFPROD", cle) && RProduits.CLEFPROD.Get() == cle;
}

struct PersonneDemembrement {
  std::string civilite;  // "Madame", "Monsieur"...
  int age = 0;           // at the work date
};

// A missing person reads as an empty civility and the age of an empty birth
// date, as the dossier's readers leave them.
PersonneDemembrement LitPersonne(const std::string& code) {
  SavedBuffer garde("CLIENT", "CODCLI");
  PersonneDemembrement p;
  std::string naissance;
  if (LitEnregistrementExact("CLIENT", "CODCLI", code)) {
    p.civilite = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Designation.numero), 2);
    naissance = TexteItemHF("CLIENT", items::client::DateNaissance.numero);
  }
  p.age = CalculeAge(naissance, DonneDateDuJour(0), 0);
  return p;
}

std::string CelluleTaux(double pourcent) { return FormateReel(-5, 2, pourcent) + " %"; }
std::string CellulePart(double pourcent) { return FormateReel(1, 2, pourcent); }

}  // namespace

RSimDemembrement ChargeEtudeDemembrement(const std::string& cleSimulation) {
  RSimDemembrement e;
  std::memset(&e, 0, sizeof e);
  if (EtudeExiste(cleSimulation)) std::memcpy(&e, &RProduits, sizeof e);
  return e;
}

double CapitaliseValeur(int annees, double tauxPourcent, double valeur) {
  if (annees <= 0) return valeur;
  return valeur * std::pow(1 + tauxPourcent / 100, annees);
}

double ActualiseValeur(int annees, double tauxPourcent, double valeur) {
  if (annees <= 0) return valeur;
  return valeur / std::pow(1 + tauxPourcent / 100, annees);
}

std::string TexteEtudeDemembrement(const RSimDemembrement& e) {
  const std::string dossier = e.Dossier.Get();
  const std::string titulaire = CopyFrom(dossier, 9, 1);
  const bool temporaire = e.Temporaire.Get() == 2;
  const bool nuProprietaire = e.NuProprietaire.Get() == 2;
  const int duree = e.Duree.Get();
  const double valeur = e.Valeur.Get();
  const std::string aujourdhui = DonneDateDuJour(0);

  std::vector<std::string> c;
  c.push_back(TexteCelluleInterfa(ConvertitOemEnAnsi(e.Designation.Get())));
  double usufruit = 0;
  if (temporaire) {
    c.insert(c.end(), {"T", "", FormateEntier(duree, 1), ""});
    usufruit = CoefUsufruitTemporaire(static_cast<int16_t>(duree)) * valeur;
  } else {
    const PersonneDemembrement p = LitPersonne(dossier);
    c.push_back(titulaire == "3" ? "Commun" : TexteCelluleInterfa(p.civilite));
    c.push_back(nuProprietaire           ? "nu-propriétaire"
                : p.civilite == "Madame" ? "usufruitière"
                                         : "usufruitier");
    c.push_back(FormateEntier(duree, 1));
    if (nuProprietaire) {
      const int age = e.AgeUsufruitier.Get();
      if (age != 0) usufruit = CoefUsufruitBareme(static_cast<int16_t>(age), aujourdhui) * valeur;
      c.push_back(FormateEntier(age, 1));
    } else if (titulaire == "1" || titulaire == "2") {
      usufruit = CoefUsufruitBareme(static_cast<int16_t>(p.age), aujourdhui) * valeur;
      c.push_back(FormateEntier(p.age, 1));
    } else if (titulaire == "3") {
      const std::string foyer = CopyFrom(dossier, 1, 8);
      for (const char* personne : {"1", "2"})
        usufruit += CoefUsufruitBareme(static_cast<int16_t>(LitPersonne(foyer + personne).age),
                                       aujourdhui) *
                    valeur / 2;
      c.push_back("");
    } else {
      // Nobody to take an age from: the cell stays, empty, so that the
      // later cells keep their places.
      c.push_back("");
    }
  }
  const double rendement = e.Rendement.Get();
  const double revalorisation = e.TauxRevalorisation.Get();
  c.push_back(FormateReel(1, 0, valeur));
  c.push_back(CelluleTaux(rendement * 100));
  c.push_back(FormateMontantEuros(valeur * rendement));
  c.push_back(CelluleTaux(revalorisation * 100));
  c.push_back(CelluleTaux(e.TauxInflation.Get() * 100.0));
  if (valeur > 0) {
    const double finale = CapitaliseValeur(duree, revalorisation * 100, valeur);
    const double nuePropriete = ActualiseValeur(duree, rendement * 100, finale);
    c.push_back(FormateMontantEuros(nuePropriete));
    // The usufruct is what the bare ownership leaves of today's value: the
    // two add up to the value and match their shares below.
    c.push_back(FormateMontantEuros(valeur - nuePropriete));
    if (usufruit > 0) {
      c.push_back(FormateMontantEuros(valeur - usufruit));
      c.push_back(FormateMontantEuros(usufruit));
      c.push_back(CellulePart(100 - usufruit / valeur * 100));
      c.push_back(CellulePart(usufruit / valeur * 100));
    } else {
      c.insert(c.end(), 4, "0");
    }
    c.push_back(CellulePart(nuePropriete / valeur * 100));
    c.push_back(CellulePart(100 - nuePropriete / valeur * 100));
  } else {
    c.insert(c.end(), 8, "0");
  }
  std::string texte;
  for (const std::string& cellule : c) texte += cellule + ",";
  return texte;
}

void EcritEnteteImpSelDembr(const std::string&, const std::string& cleImpression) {
  EcritLigneOptions(cleImpression, std::string(kCodeImpressionDemembrement) + ",1,O");
}

void EcritEtudeSelDembr(const std::string& cleSimulation, const std::string& cleImpression) {
  const RSimDemembrement e = ChargeEtudeDemembrement(cleSimulation.substr(0, kLongueurCleSimulation));
  EcritLigneInterfa(cleImpression, kLigneDemembrement, 0, 0, TexteEtudeDemembrement(e));
}

void PrepareImpSelDembr(const std::string& cleSimulation, const std::string& cleImpression) {
  const std::string cle = cleSimulation.substr(0, kLongueurCleSimulation);
  if (!EtudeExiste(cle)) return;
  const std::string travail = CleTravail("", cleImpression);
  SupprimeLignesInterfa(travail);
  EcritEnteteImpSelDembr(cle, travail);
  EcritEtudeSelDembr(cle, travail);
}

}  // namespace velmora
