#include "simulations/wealth_review/ifi_chapters.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "calc/record_access.h"
#include "exchange/ifi/ifi_base.h"
#include "exchange/ifi/ifi_tax.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/produits.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/wait_window.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/wealth_review/chapter_support.h"
#include "simulations/wealth_review/ifi_analysis_stored_values.h"

namespace velmora {

RSimulationIFI* SimulationIFI = nullptr;

namespace {

constexpr int kPremiereLigne = 32;
constexpr int kPasLigne = 69;
constexpr int kLongueurLibelle = 60;
constexpr int kDecalageMontant = 61;
constexpr int kEnfants = 2179;
constexpr int kTeteProduit = 32;  // type, sub-code, person, sequence
constexpr int kTranchesIFI = 21;

std::unique_ptr<RSimulationIFI> simulationIFI;

std::string AnneeTravail() { return CopyFrom(DonneDateDuJour(0), 1, 4); }

// The tax of the household on a base, in the owner's order: incomes (the
// stored "51005" amounts), then the income tax stored in the dossier.
double IFISur(const std::string& personne, const std::string& annee, Rec_ResultISF& r,
              double base) {
  return CalculeIFI(personne, annee, r, base, TotaliseImpot51005(personne),
                    TotaliseImpots51001Et51100(personne));
}

std::string Resultat(double x) { return ReelEnChaine(x, 0, 0); }

}  // namespace

void EcritAssietteIFI(const std::string& cle, const std::string& personne, const char* codeCategorie,
                      const char* codeTotal, const std::string& titre, const std::string& etape) {
  AfficheLignesAttente("PATIENTEZ S.V.P.", titre, etape);
  EnvoieCommandeWD("MULTITACHE,5");
  CalculeAssietteIFI(personne, 0);
  const auto montants = [](int ligne) {
    std::string t;
    for (int c = 1; c <= 4; ++c) t += "," + CelluleMontantBlancSiNul(CelluleAssietteIFI(ligne, c), 1);
    return t;
  };
  for (int i = 1; i <= 12; ++i) {
    const double somme = std::fabs(CelluleAssietteIFI(i, 1)) + std::fabs(CelluleAssietteIFI(i, 2)) +
                         std::fabs(CelluleAssietteIFI(i, 3));
    if (somme != 0)
      EcritLigneInterfa(cle, codeCategorie, i, 0, TexteCelluleInterfa(LibelleAssietteIFI(i)) + montants(i));
  }
  EcritLigneInterfa(cle, codeTotal, 13, 0, "TOTAL" + montants(13));
}

std::string RSimulationIFI::Libelle(int ligne) const {
  if (ligne < 0 || ligne > kLignesSimulationIFI) return {};
  return ReadRecordText(octets + kPremiereLigne + kPasLigne * ligne, kLongueurLibelle);
}

double RSimulationIFI::Montant(int ligne) const {
  if (ligne < 0 || ligne > kLignesSimulationIFI) return 0;
  return Reel(kPremiereLigne + kPasLigne * ligne + kDecalageMontant);
}

void RSimulationIFI::FixeLigne(int ligne, const std::string& libelle, double montant) {
  if (ligne < 0 || ligne > kLignesSimulationIFI) return;
  WriteRecordText(octets + kPremiereLigne + kPasLigne * ligne, kLongueurLibelle, libelle);
  FixeReel(kPremiereLigne + kPasLigne * ligne + kDecalageMontant, montant);
}

double RSimulationIFI::Reel(int octet) const {
  double v = 0;
  if (octet >= 0 && octet + 8 <= kTailleSimulationIFI) std::memcpy(&v, octets + octet, 8);
  return v;
}

void RSimulationIFI::FixeReel(int octet, double valeur) {
  if (octet >= 0 && octet + 8 <= kTailleSimulationIFI) std::memcpy(octets + octet, &valeur, 8);
}

int16_t RSimulationIFI::NombreEnfants() const {
  return static_cast<int16_t>(octets[kEnfants] | (octets[kEnfants + 1] << 8));
}

void RSimulationIFI::FixeNombreEnfants(int16_t n) {
  const auto v = static_cast<uint16_t>(n);
  octets[kEnfants] = static_cast<uint8_t>(v & 0xFF);
  octets[kEnfants + 1] = static_cast<uint8_t>(v >> 8);
}

void AlloueSimulationIFI() {
  simulationIFI = std::make_unique<RSimulationIFI>();
  std::memset(simulationIFI->octets, 0, kTailleSimulationIFI);
  SimulationIFI = simulationIFI.get();
}

void LibereSimulationIFI() {
  simulationIFI.reset();
  SimulationIFI = nullptr;
}

bool ChargeSimulationIFI(const std::string& cle) {
  if (!SimulationIFI) return false;
  uint8_t* tampon = TamponHF("PRODUITS");
  if (!tampon) return false;
  const int taille = BufferSize("PRODUITS");
  const std::vector<uint8_t> garde(tampon, tampon + taille);
  const std::string personne = CopyFrom(cle, 1, 9);
  const std::string recherche = personne + "SIMISF";
  bool lu = true;
  HLitRecherche("PRODUITS", "CLIPROD", recherche);
  if (HEnDehors() || TexteCleHF("PRODUITS", "CLIPROD").rfind(recherche, 0) != 0) {
    HRaz("PRODUITS");
    EcritTexteItemHF("PRODUITS", items::produits::Type, "SIMISF");
    EcritTexteItemHF("PRODUITS", items::produits::SousCode, "        ");
    EcritTexteItemHF("PRODUITS", items::produits::CodeClient, personne);
    EcritTexteItemHF("PRODUITS", items::produits::Numero, "001");
    HAjoute("PRODUITS");
    lu = HErreur() == 0;
    if (lu) {
      HLitRecherche("PRODUITS", "CLIPROD", recherche);
      lu = !HEnDehors();
    }
    std::memset(SimulationIFI->octets, 0, kTailleSimulationIFI);
    if (lu) std::memcpy(SimulationIFI->octets, tampon, kTeteProduit);
  } else {
    std::memcpy(SimulationIFI->octets, tampon, kTailleSimulationIFI);
  }
  std::memcpy(tampon, garde.data(), garde.size());
  return lu;
}

bool CalculeSimulationIFI(const std::string& cle, RSimulationIFI* s) {
  if (!s) return false;
  const std::string personne = CopyFrom(cle, 1, 9);
  const std::string annee = AnneeTravail();
  double total = 0;
  for (int i = 1; i <= kLignesSimulationIFI; ++i) total += s->Montant(i);
  s->FixeReel(kSimIFITotalLignes, total);

  AlloueZonesAssietteIFI();
  Rec_ResultISF r;
  CalculeAssietteIFI(personne, 0);
  const double actuel = IFISur(personne, annee, r, CelluleAssietteIFI(13, 4));
  s->FixeReel(kSimIFIAvantPlafonnement, r.IFIApresDecote);
  s->FixeReel(kSimIFIApresPlafonnement, r.IFIApresPlafonnement);
  s->FixeReel(kSimIFIReduction, r.Reduction);
  s->FixeReel(kSimIFIActuel, actuel);

  const double operation = s->Montant(0);
  CalculeAssietteIFI(personne, operation);
  const double avecOperation = IFISur(personne, annee, r, CelluleAssietteIFI(13, 4) + operation);
  s->FixeReel(kSimIFIAvecOperation, avecOperation);
  s->FixeReel(kSimIFIEcartOperation, avecOperation - actuel);

  CalculeAssietteIFI(personne, total);
  const double avecLignes = IFISur(personne, annee, r, CelluleAssietteIFI(13, 4) + total);
  s->FixeReel(kSimIFIAvecLignes, avecLignes);
  s->FixeReel(kSimIFIEcartLignes, avecLignes - actuel);
  s->FixeNombreEnfants(r.NombreEnfants);
  LibereZonesAssietteIFI();
  return true;
}

void PrepareImpIsf(const std::string& dossier, int exemplaires, const std::string& drapeaux) {
  // The chapter lays out the household's stored analysis too: one holding an
  // amount no entry could have made stops the print before any row.
  if (!AnalyseIfiImprimable(dossier)) {
    MarqueImpressionIncomplete("IMPISF");
    return;
  }
  const std::string personne = CodeFiscalMenage(dossier);
  const std::string titre = "IMPRESSION I.F.I. : ";
  AfficheLignesAttente("PATIENTEZ S.V.P.", titre, "");
  const std::string cle = CleTravail("IMPISF", "");
  TransactionHF lot;
  OuvreTravail(cle, "IMPISF", exemplaires, CopyFrom(drapeaux, 1, 10));

  AlloueZonesAssietteIFI();
  EcritAssietteIFI(cle, personne, kLigneIfiCategorie, kLigneIfiTotal, titre, "RECAPITULATIF ACTIF-PASSIF");
  Rec_ResultISF r;
  IFISur(personne, AnneeTravail(), r, CelluleAssietteIFI(13, 4));
  EcritLigneInterfa(cle, kLigneIfiAncienRegime, 0, 0, "N");
  for (int k = 0; k < kTranchesIFI; ++k) {
    const DetailTrancheIFI& d = r.Detail[k];
    EcritLigneInterfa(cle, kLigneIfiTranche, k + 1, 0,
                      FormateReel(-9, 0, d.MontantTaxe) + "," + FormateReel(-9, 0, d.BorneBasse) +
                          "," + FormateReel(-9, 0, d.BorneHaute) + "," +
                          FormateReel(-9, 2, d.TauxPourcent) + "," + FormateReel(-9, 0, d.Impot));
    if (k + 1 >= r.NombreTranches) break;
  }
  EcritLigneInterfa(cle, kLigneIfiReduction, 0, 0, CelluleMontant(r.Reduction));
  EcritLigneInterfa(cle, kLigneIfiPlafonnement, 0, 0, CelluleMontant(r.Plafonnement));
  EcritLigneInterfa(cle, kLigneIfiMontant, 0, 0, CelluleMontant(r.IFINet));
  EnvoieCommandeWD("MULTITACHE,5");
  LibereZonesAssietteIFI();
  ValideTravail(lot, "IMPISF");
}

void PrepareImpSimisf(const std::string& dossier, int exemplaires, const DrapeauxSections& drapeaux,
                      const std::string& cleImpression) {
  const std::string cle = CleTravail("IMPSIMISF", cleImpression);
  TransactionHF lot;
  SupprimeLignesInterfa(cle);
  const std::string personne = CodePersonneMenage(dossier, '3');
  const std::string cleSimulation = personne + "0000000";
  const std::string titre = "IMPRESSION SIMULATION I.F.I. : ";
  AfficheLignesAttente("PATIENTEZ S.V.P.", titre, "");
  EcritOptions(cle, "IMPSIMISF", exemplaires, CopyFrom(drapeaux.texte(), 1, 10));

  AlloueZonesAssietteIFI();
  EcritAssietteIFI(cle, personne, kLigneSimIfiCategorie, kLigneSimIfiTotal, titre,
                   "RECAPITULATIF ACTIF-PASSIF");
  LibereZonesAssietteIFI();
  if (ChargeSimulationIFI(cleSimulation) && CalculeSimulationIFI(cleSimulation, SimulationIFI)) {
    const RSimulationIFI& s = *SimulationIFI;
    // Every line with an amount, in order: all of them count in the total.
    int rang = 0;
    for (int i = 1; i <= kLignesSimulationIFI; ++i)
      if (s.Montant(i) != 0)
        EcritLigneInterfa(cle, kLigneSimIfiLigne, ++rang, 0,
                          TexteCelluleInterfa(s.Libelle(i)) + "," + FormateReel(0, 0, s.Montant(i)));
    const struct {
      const char* code;
      std::string texte;
    } lignes[] = {
        {kLigneSimIfiTotalLignes, FormateReel(0, 0, s.Reel(kSimIFITotalLignes))},
        {kLigneSimIfiOperation, CelluleMontant(s.Montant(0))},
        {kLigneIfiAncienRegime, "N"},
        {kLigneSimIfiReduction, Resultat(s.Reel(kSimIFIReduction))},
        {kLigneSimIfiAvantPlafonnement, Resultat(s.Reel(kSimIFIAvantPlafonnement))},
        {kLigneSimIfiApresPlafonnement, Resultat(s.Reel(kSimIFIApresPlafonnement))},
        {kLigneSimIfiActuel, Resultat(s.Reel(kSimIFIActuel))},
        {kLigneSimIfiAvecOperation, Resultat(s.Reel(kSimIFIAvecOperation))},
        {kLigneSimIfiEcartOperation, Resultat(s.Reel(kSimIFIEcartOperation))},
        {kLigneSimIfiAvecLignes, Resultat(s.Reel(kSimIFIAvecLignes))},
        {kLigneSimIfiEcartLignes, Resultat(s.Reel(kSimIFIEcartLignes))},
        {kLigneSimIfiEnfants, FormateEntier(s.NombreEnfants(), 1)},
    };
    for (const auto& l : lignes) EcritLigneInterfa(cle, l.code, 0, 0, l.texte);
  }
  EnvoieCommandeWD("MULTITACHE,5");
  ValideTravail(lot, "IMPSIMISF");
}

}  // namespace velmora
