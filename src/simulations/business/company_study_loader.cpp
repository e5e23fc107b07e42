/*
 * Reads stored sale and contribution studies from PRODUITS and completes them with the client's
 * years to retirement and the household's tax of each year. A loader cuts the key to its stored
 * length, copies the record over a zeroed struct, then passes the shared head to ChargeAnnees,
 * which adds messages and tax runs. The tax computation is a parameter, so a caller can supply
 * another one. Apart from that, a process-wide map keeps sale details by print job, from the
 * moment a job stores one until it is forgotten.
 */
#include "simulations/business/company_study_loader.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "calc/record_access.h"
#include "exchange/form2042/declaration_filling.h"
#include "exchange/form2042/record_items.h"
#include "exchange/outside/outside_tax.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

// Type 8, sub-code 8, dossier 9 and sequence 3: 28 characters.
constexpr size_t kLongueurCle = 28;

template <class R>
bool LitEtude(const std::string& cle, R& r) {
  // The record is copied from the PRODUITS buffer byte for byte, so a study struct may not be
  // larger than that buffer.
  static_assert(sizeof(R) <= sizeof(EnregProduits));
  // Cleared before the search, so a failed read leaves zeros and the loaders can ignore the
  // result.
  std::memset(&r, 0, sizeof r);
  // The key in the buffer is compared again, so a record found under any other key counts as
  // missing.
  if (!LitEnregistrementExact("PRODUITS", "CLEFPROD", cle) || RProduits.CLEFPROD.Get() != cle)
    return false;
  std::memcpy(&r, &RProduits, sizeof r);
  return true;
}

// The years, the messages and the tax table common to both studies; the tax
// runs for the years 0..Annees + anneesEnPlus.
template <class E>
void ChargeAnnees(const EnteteEtudeSel& entete, int anneesEnPlus, const CalculImpotAnneeSel& impot,
                  E& etude) {
  const std::string codeClient = CopyFrom(entete.CodeClient.Get(), 1, 9);
  const ClientEtudeSel client = LitClientEtudeSel(codeClient);
  // Without a client the year count stays 0 and no tax is run; the message is the only trace.
  if (!client.Trouve) {
    etude.Messages.push_back("Le client " + codeClient + " est introuvable.");
    return;
  }
  const int debut = ConvertitEnEntier(CopyFrom(entete.DateDebut.Get(), 1, 4));
  const AnneesEtudeSel annees = NombreAnneesEtudeSel(client.AnneeNaissance, client.AgeRetraite, debut);
  etude.Annees = annees.Annees;
  if (annees.Annees == 0)
    etude.Messages.push_back(
        "Le client a dépassé l'âge de la retraite. Hors cette simulation est adaptée aux actifs.");
  if (annees.Limitee) etude.Messages.push_back("Étude limitée à 40 ans");
  // The years and messages are already set here; only the tax table stays empty.
  if (entete.Etape.Get() <= 1) return;
  // The tax is run under person 1 of the dossier, while the profits removed below are those of the
  // study's own person, who may be another.
  const std::string cleClient = CopyFrom(codeClient, 1, 8) + "1";
  // The study replaces the practitioner's profits: the household's return
  // keeps only its other incomes.
  const double pratique = BeneficesDuPraticien(codeClient);
  // The bound is inclusive: 16 years give 17 entries for a sale and 18 for a contribution, and 0
  // years still give entry 0.
  for (int i = 0; i <= annees.Annees + anneesEnPlus; ++i) {
    RCalculImpot r = impot(cleClient, debut + i);
    // The same recorded profit comes off every year. The floor keeps a practice larger than the
    // taxable income from making it negative.
    r.RevenuImposable = std::max(0.0, r.RevenuImposable - pratique);
    etude.ImpotsAnnuels.push_back(r);
  }
}

}  // namespace

ClientEtudeSel LitClientEtudeSel(const std::string& code) {
  SavedBuffer garde("CLIENT", "CODCLI");
  ClientEtudeSel c;
  // Callers must test Trouve: a missing client comes back with a birth year and retirement age of
  // 0.
  if (code.empty() || !LitEnregistrementExact("CLIENT", "CODCLI", code)) return c;
  c.Trouve = true;
  c.AnneeNaissance = ConvertitEnEntier(CopyFrom(TexteItemHF("CLIENT", items::client::DateNaissance.numero), 1, 4));
  c.AgeRetraite = ItemInt16("CLIENT", items::client::AgeRetraite.numero);
  return c;
}

AnneesEtudeSel NombreAnneesEtudeSel(int anneeNaissance, int ageRetraite, int anneeDebut) {
  // Born in 1960, retiring at 65, starting in 2010: 1960 + 65 + 1 - 2010 = 16, the years 2010 to
  // 2025.
  const int annees = anneeNaissance + ageRetraite + 1 - anneeDebut;
  AnneesEtudeSel r;
  r.Annees = std::clamp(annees, 0, kAnneesMaxEtudeSel);
  // Tested on the uncut count: 43 years become 40 with the flag set, while exactly 40 leave it
  // unset.
  r.Limitee = annees > kAnneesMaxEtudeSel;
  return r;
}

RCalculImpot CalculeImpotAnneeFoyer(const std::string& client, int annee) {
  // The incomes of the year, assessed in the campaign of the next.
  RemplitDeclaration2042(client, std::to_string(annee), nullptr, false, 0);
  // Must follow the filling of the return. Incomes of 2010 are computed under "2011".
  CalculeImpotOvd(client, std::to_string(annee + 1), 0);
  return CalculImpot;
}

double BeneficesDuPraticien(const std::string& codeClient) {
  const std::string code = CopyFrom(codeClient, 1, 9);
  // The ninth character names the person, so a shorter code cannot be matched to an owner.
  if (code.size() < 9) return 0;
  SavedBuffer garde("REVENUS", "CODCLEF");
  double total = 0;
  remplissage2042::ParcourtClient("REVENUS", code, [&] {
    const std::string rubrique = remplissage2042::Texte("REVENUS", items2042::kRubrique);
    // The dossier's lines that belong to another person are left out of the total.
    if (remplissage2042::Proprietaire("REVENUS") != code[8]) return;
    if (rubrique == "40014" || rubrique == "40015" || rubrique == "40016")
      total += remplissage2042::Reel("REVENUS", items2042::kMontant);
  });
  return total;
}

EtudeVenteSel ChargeEtudeBicV(const std::string& cle, const CalculImpotAnneeSel& impot) {
  EtudeVenteSel e;
  const std::string cleEtude = cle.substr(0, kLongueurCle);
  LitEtude(cleEtude, e.Etude);
  if (cleEtude.size() >= 8) {
    std::string cleDetail = cleEtude;
    // The detail differs from its study in the eighth character only: "SIMBICV1" leads to
    // "SIMBICV2", "SIM_SEL1" to "SIM_SEL2".
    cleDetail[7] = '2';
    LitEtude(cleDetail, e.Detail);
  }
  ChargeAnnees(e.Etude.Entete, 0, impot, e);
  return e;
}

EtudeApportSel ChargeEtudeBic(const std::string& cle, const CalculImpotAnneeSel& impot) {
  EtudeApportSel e;
  LitEtude(cle.substr(0, kLongueurCle), e.Etude);
  // One tax year more than the sale study.
  ChargeAnnees(e.Etude.Entete, 1, impot, e);
  return e;
}

std::string CleEtudeApportDeVente(const std::string& cleVente, const std::string& typeApport) {
  constexpr size_t kType = 16;
  // The key must reach the end of the dossier: 16 characters of type and sub-code, then 9.
  if (cleVente.size() < kType + 9) return "";
  // Padded with blanks to 16, so the prefix test below cannot accept a longer type that begins
  // alike.
  const std::string type = (typeApport + std::string(kType, ' ')).substr(0, kType);
  const auto stockee = [](const std::string& cle) {
    return LitEnregistrementExact("PRODUITS", "CLEFPROD", cle) && RProduits.CLEFPROD.Get() == cle;
  };
  const std::string meme = type + cleVente.substr(kType);
  if (stockee(meme)) return meme;
  std::vector<std::string> trouvees;
  HLitRecherche("PRODUITS", "CLEFPROD", typeApport);
  // Keys are read in order from the type onwards; the first one with another prefix ends the walk.
  while (!HEnDehors() && RProduits.CLEFPROD.Get().rfind(type, 0) == 0) {
    const std::string cle = RProduits.CLEFPROD.Get();
    if (cle.compare(kType, 9, cleVente, kType, 9) == 0) trouvees.push_back(cle);
    HLitSuivant("PRODUITS", "CLEFPROD");
  }
  // With none or several in the dossier there is no clear choice, so the key with the sale's own
  // sequence is returned although it is not stored.
  return trouvees.size() == 1 ? trouvees.front() : meme;
}

namespace {

std::map<std::string, RSimSelDetail>& DetailsConserves() {
  static std::map<std::string, RSimSelDetail> d;
  return d;
}

}  // namespace

void ConserveDetailEtudeVente(const std::string& cleTravail, const RSimSelDetail& detail) {
  DetailsConserves()[cleTravail] = detail;
}

const RSimSelDetail* DetailEtudeVenteDuTravail(const std::string& cleTravail) {
  // The pointer returned stays valid while other jobs are added, until this job is forgotten or
  // the map is cleared.
  const auto it = DetailsConserves().find(cleTravail);
  return it == DetailsConserves().end() ? nullptr : &it->second;
}

void OublieDetailEtudeVente(const std::string& cleTravail) { DetailsConserves().erase(cleTravail); }

void ReinitialiseDetailsEtudeVente() { DetailsConserves().clear(); }

}  // namespace velmora
