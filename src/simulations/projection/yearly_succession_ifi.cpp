#include "simulations/projection/yearly_succession_ifi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <exception>
#include <vector>

#include "calc/donations/donations.h"
#include "calc/record_access.h"
#include "calc/dossier/client_codes.h"
#include "calc/dossier/dossier_codes.h"
#include "exchange/ifi/ifi_base.h"
#include "exchange/ifi_selections.h"
#include "exchange/ifi/ifi_tax.h"
#include "exchange/outside/household_incomes.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/simulpat.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/household/client_detail.h"
#include "foundation/settings/session.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/projection/projection_results.h"
#include "simulations/projection/projection_work_area.h"
#include "simulations/succession/succession_driver.h"

namespace velmora {

namespace {

// IMPOTS, by byte offset.
constexpr int kAnnuelImpotMontant = 20;
constexpr int kAnnuelImpotIndicateur = 121;
constexpr int kAnnuelImpotValeur125 = 125;
constexpr int kAnnuelImpotNetCalcule = 165;
constexpr int kAnnuelImpotMarqueur = 314;
constexpr int kAnnuelImpotNets = 235;
// The four nets made from gross less deduction (offsets of the nets).
constexpr int kAnnuelNetsRecalcules[4] = {235, 239, 247, 275};
constexpr int kAnnuelEcartBrutNet = 235 - 129;
constexpr int kAnnuelEcartDeductionNet = 235 - 187;
// CLIPART: the one-character field the copy clears.
constexpr int kAnnuelClipartDrapeau = 794;
constexpr int kAnnuelValeurActif = 20;
constexpr int kAnnuelDetteRemboursement = 6;  // DETTES item: the yearly repayment
// SIMULPAT item 3: lines of 70 characters; line 1 the title.
constexpr int kAnnuelItemLignesSimulpat = 3;
constexpr int kAnnuelLargeurLigneSimulpat = 70;
constexpr const char* kAnnuelTitreCopie = "Duplication automatique pour la projection";
// Fresh codes tried before a year is given up.
constexpr int kAnnuelEssaisCode = 20;

// The file of the assets the copy revalues, by class number.
std::string AnnuelFichierClasse(int classe) {
  switch (classe) {
    case 1: return "IMMOBUSA";
    case 2: return "IMMORAPP";
    case 3: return "FONCIER";
    case 4: return "VALMOBIL";
    case 5: return "LIQUIDIT";
    case 6: return "AUTREVAL";
    case 7: return "PRIMEUNI";
    case 22: return "RETRPERS";
    case 60: return "PARTICIP";
    default: return "";
  }
}

bool AnnuelDossierExiste(const std::string& dossier8) {
  HLitRecherche("CLIENT", "CODCLI", dossier8);
  return !HEnDehors() && CopyFrom(TexteCleHF("CLIENT", "CODCLI"), 1, 8) == dossier8;
}

// A fresh client code that no dossier uses; empty when none was found.
std::string AnnuelCodeCopie() {
  for (int i = 0; i < kAnnuelEssaisCode; ++i) {
    const std::string code = AjusteLongueur(NouveauCodeClient(NumeroUtilisateur), 9);
    if (!AnnuelDossierExiste(CopyFrom(code, 1, 8))) return code;
  }
  return "";
}

void AnnuelLanceSuccession(const std::string& code, bool fenetres) {
  const int impression = ImpressionEnCours;
  const int assistant = AssistantImpressionOuvert;
  if (fenetres) ImpressionEnCours = AssistantImpressionOuvert = 1;
  int16_t erreurs = 0;
  try {
    ServicesProjectionCourants().CalculeSuccession(code, "JBQ", erreurs, false);
  } catch (...) {
    ImpressionEnCours = impression;
    AssistantImpressionOuvert = assistant;
    throw;
  }
  ImpressionEnCours = impression;
  AssistantImpressionOuvert = assistant;
}

// The duties of a projected year are worked in that year's euros and kept
// in today's, as every amount of the study prints.
void AnnuelDroitsAnnee(const std::string& code, SuccessionProjectionZone& z, int annee,
                       double deflateur) {
  const std::vector<HeritierProjection> h = LitHeritiersProjection(code, kHeritiersProjection);
  for (size_t k = 0; k < h.size(); ++k)
    z.DroitsHeritier[k + 1][annee] = h[k].droits / deflateur;
}

// The temporary copy of one year: its SIMULPAT row and dossier go when the
// year ends, however it ends.
class CopieAnnuelleProjection {
 public:
  CopieAnnuelleProjection() = default;
  CopieAnnuelleProjection(const CopieAnnuelleProjection&) = delete;
  CopieAnnuelleProjection& operator=(const CopieAnnuelleProjection&) = delete;
  ~CopieAnnuelleProjection() {
    try {
      Supprime();
    } catch (...) {
    }
  }
  // Makes the copy of the client's dossier; false when it could not be made.
  bool Cree(const std::string& client) {
    const std::string code = AnnuelCodeCopie();
    if (code.empty()) return false;
    const std::string cle = AjusteLongueur(client, 9) + code;
    HRaz("SIMULPAT");
    EcritTexteItemHF("SIMULPAT", items::simulpat::Dossier, CopyFrom(cle, 1, 8) + "1");
    EcritTexteItemHF("SIMULPAT", items::simulpat::Copie, CopyFrom(cle, 10, 8) + "1");
    const FichierHF* f = TrouveFichierHF("SIMULPAT");
    WriteRecordText(f->tampon + f->items[kAnnuelItemLignesSimulpat - 1].offset,
                    kAnnuelLargeurLigneSimulpat, kAnnuelTitreCopie);
    EcritTexteItemHF("SIMULPAT", items::simulpat::Date, DateSimulation);
    EcritTexteItemHF("SIMULPAT", items::simulpat::Heure, CopyFrom(DonneHeure(0, false), 1, 4));
    EcritTexteItemHF("SIMULPAT", items::simulpat::Marqueur, "E");
    cleSimulation_ = TexteItemHF("SIMULPAT", items::simulpat::Dossier) +
                     TexteItemHF("SIMULPAT", items::simulpat::Copie);
    ParametresProjection->CleSimulationTemporaire = cleSimulation_;
    HAjoute("SIMULPAT");
    dossier_ = CopyFrom(cle, 10, 8);
    const auto& duplique = ServicesProjectionCourants().DupliquePatrimoine;
    return duplique && duplique(cle, "", false, "");
  }
  const std::string& Dossier() const { return dossier_; }
  void Supprime() {
    if (cleSimulation_.empty()) return;
    const std::string cle = cleSimulation_;
    cleSimulation_.clear();
    if (LitEnregistrementExact("SIMULPAT", "CODSIM", cle)) HSupprime("SIMULPAT");
    const auto& supprime = ServicesProjectionCourants().SupprimeSimulationPatrimoine;
    if (supprime) supprime(CopyFrom(cle, 10, 9), false);
  }

 private:
  std::string cleSimulation_;
  std::string dossier_;
};

// The copy holds the year's values in that year's euros: the IFI's scale and
// the duties' allowance and bands are the law's figures of the year, never
// raised with the prices, so they apply to nominal values only.
void AnnuelEcritValeursCopie(const std::string& dossier, int nombreEntrees,
                             const std::vector<ValeursAnnuellesActif>& valeurs, int annee,
                             double deflateur) {
  HLitRecherche("CLIPART", "CODCLI", dossier);
  while (!HEnDehors() && CopyFrom(TexteCleHF("CLIPART", "CODCLI"), 1, 8) == dossier) {
    WriteRecordText(TamponHF("CLIPART") + kAnnuelClipartDrapeau, 1, "N");
    HModifie("CLIPART");
    HLitSuivant("CLIPART", "CODCLI");
  }
  for (int e = 1; e <= nombreEntrees; ++e) {
    const EntreeActifProjection& a = ActifsProjection->Entrees[e];
    if (!a.EstActif()) continue;
    const std::string fichier = AnnuelFichierClasse(a.NumeroClasse());
    if (fichier.empty()) continue;
    const std::string cle = dossier + CopyFrom(AjusteLongueur(a.CleBien, 17), 9, 9);
    if (!LitEnregistrementExact(fichier, "CODCLEF", cle)) continue;
    EcritReelEnregistrement(TamponHF(fichier), kAnnuelValeurActif,
                            static_cast<float>(valeurs[e].v[annee] * deflateur));
    HModifie(fichier);
  }
  // A debt owes, on the day of the year's death, what its yearly repayments
  // leave: one repaid before that day is no debt of the estate.
  std::vector<std::string> dettes;
  HLitRecherche("DETTES", "CODCLEF", dossier);
  while (!HEnDehors() && CopyFrom(TexteCleHF("DETTES", "CODCLEF"), 1, 8) == dossier) {
    dettes.push_back(CopyFrom(TexteCleHF("DETTES", "CODCLEF"), 1, 17));
    HLitSuivant("DETTES", "CODCLEF");
  }
  for (const std::string& cle : dettes) {
    if (!LitEnregistrementExact("DETTES", "CODCLEF", cle)) continue;
    uint8_t* b = TamponHF("DETTES");
    const double du = ReelEnregistrement(b, kAnnuelValeurActif);
    const double rembourse = std::fabs(ReelItemHF("DETTES", kAnnuelDetteRemboursement));
    if (du <= 0 || rembourse <= 0) continue;
    EcritReelEnregistrement(b, kAnnuelValeurActif,
                            static_cast<float>(std::max(0.0, du - annee * rembourse)));
    HModifie("DETTES");
  }
}

// The adviser's IFI selections value each asset of today: a projected year
// takes the part of the asset's projected value that the selection takes of
// today's, or the base would stay at today's values whatever the assets become.
void AnnuelSelectionsIFI(const std::array<RSelectionIFI, kNbCategoriesIFI>& origine,
                         int nombreEntrees, const std::vector<ValeursAnnuellesActif>& valeurs,
                         int annee, double deflateur) {
  SelectionsIFI = origine;
  for (int e = 1; e <= nombreEntrees; ++e) {
    const EntreeActifProjection& a = ActifsProjection->Entrees[e];
    if (!a.EstActif() || std::nearbyint(a.ValeurActuelle) == 0) continue;
    const std::string code = CopyFrom(AjusteLongueur(a.CleBien, 17), 10, 8);
    const double facteur = valeurs[e].v[annee] * deflateur / a.ValeurActuelle;
    for (size_t c = 0; c < origine.size(); ++c) {
      const int i = IndiceSelectionIFI(origine[c], code);
      if (i == 0) continue;
      AffecteValeurSelectionIFI(SelectionsIFI[c], code,
                                static_cast<float>(ValeurSelectionIFI(origine[c], i) * facteur));
    }
  }
}

// A death of a year owes that year's IFI (CGI 768), not the one the dossier
// stores: the copy's row carries it in the year's euros, to the euro, half a
// euro counted as one (CGI 1724). The household's last row is the one the IFI
// is worked on; any other owes nothing more.
void AnnuelEcritIFICopie(const std::string& dossier, double ifi) {
  std::vector<std::string> cles;
  HLitRecherche("IMPOTS", "CODCLEF", dossier);
  while (!HEnDehors() && CopyFrom(TexteCleHF("IMPOTS", "CODCLEF"), 1, 8) == dossier) {
    if (CopyFrom(TexteCleHF("IMPOTS", "CODCLEF"), 10, 5) == "51005")
      cles.push_back(CopyFrom(TexteCleHF("IMPOTS", "CODCLEF"), 1, 17));
    HLitSuivant("IMPOTS", "CODCLEF");
  }
  for (size_t k = 0; k < cles.size(); ++k) {
    if (!LitEnregistrementExact("IMPOTS", "CODCLEF", cles[k])) continue;
    EcritReelEnregistrement(TamponHF("IMPOTS"), kAnnuelImpotMontant,
                            k + 1 == cles.size() ? static_cast<float>(std::round(ifi)) : 0.0f);
    HModifie("IMPOTS");
  }
}

class GardeDateAnnuelle {
 public:
  GardeDateAnnuelle() : date_(DateSimulation) {}
  ~GardeDateAnnuelle() { DateSimulation = date_; }
  const std::string& Date() const { return date_; }

 private:
  std::string date_;
};

}  // namespace

ValeursAnnuellesActif ProjetteActifAnnuel(int entree, int anneeCourante, double inflation) {
  ValeursAnnuellesActif r;
  const EntreeActifProjection& a = ActifsProjection->Entrees[entree];
  const int debut = a.AnneeDebut();
  double v = anneeCourante + 1 < debut ? 0.0 : a.ValeurActuelle;
  const int n = std::min<int>(static_cast<int>(a.TauxAnnuels.size()), kAnneesZoneProjection);
  for (int p = 0; p < n; ++p) {
    if (debut == anneeCourante + p + 1) v = a.ValeurActuelle;
    const double f = static_cast<double>(a.ApportsAnnuels[p + 1]) - a.RetraitsAnnuels[p + 1];
    const double t = a.TauxAnnuels[p] / 100.0;
    v = v >= 0 ? (v + f) * (1 + t) / (1 + inflation / 100.0)
               : (v + f) * (1 - t) / (1 + inflation / 100.0);
    r.v[p + 1] = v;
  }
  return r;
}

float CalculeIFIAnneeProjection(const std::string& personne) {
  const std::string code = AjusteLongueur(personne, 9);
  const std::string foyer = CopyFrom(code, 1, 8);
  std::string cle;
  HLitRecherche("IMPOTS", "CODCLEF", foyer);
  while (!HEnDehors() && CopyFrom(TexteCleHF("IMPOTS", "CODCLEF"), 1, 8) == foyer) {
    if (CopyFrom(TexteCleHF("IMPOTS", "CODCLEF"), 10, 5) == "51005")
      cle = CopyFrom(TexteCleHF("IMPOTS", "CODCLEF"), 1, 17);
    HLitSuivant("IMPOTS", "CODCLEF");
  }
  if (cle.empty()) cle = NouveauNumeroCodClef(code + "51005", TamponHF("IMPOTS"), "IMPOTS");

  const FichierHF* f = TrouveFichierHF("IMPOTS");
  const bool existe = LitEnregistrementExact("IMPOTS", "CODCLEF", cle);
  if (!existe) HRaz("IMPOTS");
  const std::vector<uint8_t> lu(f->tampon, f->tampon + f->tailleMemoire);
  DecoupeCodClef(f->tampon, cle);
  if (existe) {
    HModifie("IMPOTS");
  } else {
    WriteRecordText(f->tampon + kAnnuelImpotIndicateur, 1, "O");
    EcritReelEnregistrement(f->tampon, kAnnuelImpotValeur125, 0);
    WriteRecordText(f->tampon + kAnnuelImpotMarqueur, 1, "E");
    HAjoute("IMPOTS");
  }
  if (std::memcmp(lu.data(), f->tampon, lu.size()) != 0)
    MarqueDateModifClient(foyer, DonneDateReelle());

  AlloueZonesAssietteIFI();
  struct Liberation {
    ~Liberation() { LibereZonesAssietteIFI(); }
  } liberation;
  CalculeAssietteIFI(code, 0);

  // The household's row found above, whatever its holder digit: a couple's
  // is kept under the couple's key, not the person's.
  if (!LitEnregistrementExact("IMPOTS", "CODCLEF", cle)) return 0;
  const std::string annee = CopyFrom(DonneDateDuJour(0), 1, 4);
  RemplitImpotsDepuisCalculOvd(code, annee, 1);
  uint8_t* b = TamponHF("IMPOTS");
  for (int net : kAnnuelNetsRecalcules)
    EcritReelEnregistrement(b, net,
                            static_cast<long double>(ReelEnregistrement(b, net - kAnnuelEcartBrutNet)) -
                                ReelEnregistrement(b, net - kAnnuelEcartDeductionNet));
  double revenus = 0;
  for (int i = 0; i < 12; ++i) revenus += ReelEnregistrement(b, kAnnuelImpotNets + 4 * i);
  HModifie("IMPOTS");

  double impot = 0;
  HLitRecherche("IMPOTS", "CODCLEF", foyer);
  while (!HEnDehors() && CopyFrom(TexteCleHF("IMPOTS", "CODCLEF"), 1, 8) == foyer) {
    const std::string rubrique = CopyFrom(TexteCleHF("IMPOTS", "CODCLEF"), 10, 5);
    if (rubrique == "51001") impot += ReelEnregistrement(TamponHF("IMPOTS"), kAnnuelImpotNetCalcule);
    if (rubrique == "51100") impot += ReelEnregistrement(TamponHF("IMPOTS"), kAnnuelImpotMontant);
    HLitSuivant("IMPOTS", "CODCLEF");
  }
  return static_cast<float>(CalculeIFIClient(
      code, annee, CelluleAssietteIFI(kLigneIFITotal, kColonneIFINet), revenus, impot));
}

bool SimuleSuccessionsProjection(const std::string& clientDonne, int nombreEntrees) {
  ParametresProjectionZone& P = *ParametresProjection;
  auto& S = *SuccessionsProjection;
  const std::string client = AjusteLongueur(clientDonne, 9);
  P.IFIAnnees.fill(0);
  P.TauxEvolutionIFI.fill(0);
  for (auto& l : P.LibellesAnnees) l.clear();
  for (int k = 0; k <= kHeritiersProjection; ++k) {
    P.PrenomsHeritiers[k].clear();
    P.NomsHeritiers[k].clear();
    P.PrenomsHeritiersConjoint[k].clear();
    P.NomsHeritiersConjoint[k].clear();
  }
  S = {};

  const int y0 = ConvertitEnEntier(CopyFrom(DonneDateDuJour(0), 1, 4));
  const int duree = std::clamp<int>(P.DureeProjection, 0, kAnneesZoneProjection - 1);
  nombreEntrees = std::clamp(nombreEntrees, 0, kEntreesActifsProjection);
  std::vector<ValeursAnnuellesActif> valeurs(static_cast<size_t>(nombreEntrees) + 1);
  for (int e = 1; e <= nombreEntrees; ++e)
    if (ActifsProjection->Entrees[e].EstActif())
      valeurs[e] = ProjetteActifAnnuel(e, y0, P.Inflation);

  bool complet = true;
  {
    GardeDateAnnuelle garde;
    const std::array<RSelectionIFI, kNbCategoriesIFI> selections = SelectionsIFI;
    struct RemiseSelections {
      const std::array<RSelectionIFI, kNbCategoriesIFI>& s;
      ~RemiseSelections() { SelectionsIFI = s; }
    } remise{selections};
    const std::string moisJour = CopyFrom(garde.Date(), 5, 4);
    // The detail opens the dossier it reads; the open one stays open.
    const std::string ouvert = CodeDossierCourant;
    const bool couple = TDetailClient(client).EnCouple();
    CodeDossierCourant = ouvert;
    for (int p = 1; p <= duree; ++p) {
      DateSimulation = std::to_string(y0 + p) + moisJour;
      CopieAnnuelleProjection copie;
      if (!copie.Cree(client)) {
        complet = false;
        break;
      }
      const std::string D = copie.Dossier();
      const double deflateur = DeflateurProjection(P.Inflation, p);
      AnnuelEcritValeursCopie(D, nombreEntrees, valeurs, p, deflateur);
      AnnuelSelectionsIFI(selections, nombreEntrees, valeurs, p, deflateur);
      const double ifi = CalculeIFIAnneeProjection(D + "1");
      P.IFIAnnees[p + 1] = ifi / deflateur;
      AnnuelEcritIFICopie(D, ifi);
      SelectionsIFI = selections;
      AnnuelLanceSuccession(D + "1", true);
      AnnuelDroitsAnnee(D + "1", S[0], p, deflateur);
      if (couple) {
        AnnuelLanceSuccession(D + "2", true);
        AnnuelDroitsAnnee(D + "2", S[1], p, deflateur);
      }
    }
  }

  // The dossier's IFI now and its yearly evolution; the dossier's own rates
  // are the user's and stay as entered.
  const std::string foyer = CopyFrom(client, 1, 8);
  HLitRecherche("IMPOTS", "CODCLEF", foyer);
  while (!HEnDehors() && CopyFrom(TexteCleHF("IMPOTS", "CODCLEF"), 1, 8) == foyer) {
    if (CopyFrom(TexteCleHF("IMPOTS", "CODCLEF"), 10, 5) == "51005")
      P.IFIAnnees[1] = std::nearbyint(ReelEnregistrement(TamponHF("IMPOTS"), kAnnuelImpotMontant));
    HLitSuivant("IMPOTS", "CODCLEF");
  }
  for (int p = 1; p <= duree; ++p) {
    P.IFIAnnees[p + 1] = std::nearbyint(P.IFIAnnees[p + 1]);
    P.TauxEvolutionIFI[p] =
        P.IFIAnnees[p] != 0 ? (P.IFIAnnees[p + 1] / P.IFIAnnees[p] - 1) * 100 : 0.0f;
  }
  for (int y = 0; y <= duree; ++y) P.LibellesAnnees[y] = std::to_string(y0 + y);

  const auto courante = [&](const std::string& code, SuccessionProjectionZone& z,
                            std::array<std::string, kHeritiersProjection + 1>& prenoms,
                            std::array<std::string, kHeritiersProjection + 1>& noms) {
    AnnuelLanceSuccession(code, false);
    const std::vector<HeritierProjection> h = LitHeritiersProjection(code, kHeritiersProjection);
    for (size_t k = 0; k < h.size(); ++k) {
      prenoms[k + 1] = h[k].prenom;
      noms[k + 1] = h[k].nom;
      z.DroitsHeritier[k + 1][0] = h[k].droits;
    }
    z.NombreHeritiers = static_cast<int16_t>(h.size());
  };
  courante(client, S[0], P.PrenomsHeritiers, P.NomsHeritiers);
  if (LitEnregistrementExact("CLIENT", "CODCLI", foyer + "2"))
    courante(foyer + "2", S[1], P.PrenomsHeritiersConjoint, P.NomsHeritiersConjoint);
  return complet;
}

}  // namespace velmora
