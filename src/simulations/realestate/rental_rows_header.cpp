// The job header and the chapter "PARAMETRES DE L'ETUDE" of a printed study.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/realestate_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/realestate/incentive_regimes.h"
#include "simulations/realestate/rental_print_job.h"
#include "simulations/realestate/rental_rows.h"
#include "simulations/realestate/rental_rows_support.h"
#include "simulations/realestate/rental_study_store.h"

namespace velmora {

namespace {

constexpr size_t kLongueurDrapeaux = 20;

std::string Entier(int n) { return std::to_string(n); }

const char* EngagementPinel(const std::string& duree) {
  if (duree == "1") return " avec engagement de location de 6 ans";
  if (duree == "2") return " avec engagement de location de 9 ans";
  if (duree == "3") return " avec engagement de location de 12 ans";
  return "";
}

std::string LibelleLocAvantages(const std::string& intermediation, const std::string& type) {
  if (intermediation == "1" && type == "1") return "Sans intermédiation locative - Loc'Avantages 1 - 15%";
  if (intermediation == "1" && type == "2") return "Sans intermédiation locative - Loc'Avantages 2 - 35%";
  if (intermediation == "2" && type == "1") return "Avec intermédiation locative - Loc'Avantages 1 - 20%";
  if (intermediation == "2" && type == "2") return "Avec intermédiation locative - Loc'Avantages 2 - 40%";
  if (intermediation == "2" && type == "3") return "Avec intermédiation locative - Loc'Avantages 3 - 65%";
  return "";
}

std::string LibelleDispositifFiscalNv(const std::string& code) {
  if (TabDispositifsFiscauxNv[0].empty()) InitTabDispositifsFiscauxNv();
  return TabDispositifsFiscauxNv[static_cast<size_t>(ChercheDispositifFiscalNv(code))];
}

void AfficheAttente(const char* chapitre) {
  AfficheChamp("MESSAGE1,1", "PATIENTEZ S.V.P.");
  AfficheChamp("MESSAGE1,2", "IMPRESSION SIMULATION");
  AfficheChamp("MESSAGE1,3", chapitre);
}

// The G53 module writes rows 1 to 23, the G52 module rows 1 to 19.
void EcritParametresEtude(LignesEtude& l, const CalculImpressionEtude& c, bool g52) {
  const RSimAcquisImmoNv& e = c.Etude;
  const RSimAcquisImmoNv& r = c.Calcul.Etude;  // the computed results
  const std::string regime = e.TYPETUDE.Get();
  std::string libelle = TexteCelluleInterfa(g52 ? LibelleDispositifFiscalNv(regime)
                                                : LibelleDispositifFiscal("VELMOR", regime));
  if (regime == "U") libelle += EngagementPinel(e.DUREELOCATION.Get());
  const std::vector<std::string> lignes = {
      TexteCelluleInterfa(e.LIBELLE.Get()),
      regime + "," + libelle,
      e.INTERM.Get(),
      e.TYPEFISCA.Get(),
      Entier(e.DUREE.Get()),
      e.DATEACQ.Get(),
      e.DATEACHEV.Get(),
      FormateReel(1, 4, static_cast<double>(e.EVOLBIEN.Get()) / 100),
      FormateReel(1, 4, static_cast<double>(e.EVOLREV.Get()) / 100),
      Entiere(e.VALACQ.Get()),
      Entiere(e.FRAISACQ.Get()),
      Entiere(e.ACQTRAV.Get()),
      Entiere(e.VALFIN.Get()),
      e.ENERGIESOLAIRE.Get(),
      e.ZONEURBAINE.Get(),
      Entiere(e.FRAISDOSSIER.Get()),
      // To the cent: the cash chapter adds them to its table's total.
      Centimes(r.APPORTSACQ.Get()),
      Centimes(r.APPORTSCAV.Get()),
      Centimes(r.CRDEMPRUNTS.Get()),
      Entier(e.DUREEDEMEMBREMENT),
      Entiere(e.ASSIETTEISF.Get())};
  const int derniere = g52 ? 19 : static_cast<int>(lignes.size());
  for (int numero = 1; numero <= derniere; ++numero)
    l.Ligne(kLignesEtudeLocative.Parametres, numero, 0, lignes[static_cast<size_t>(numero - 1)]);
  if (g52) return;
  if (regime == "B")
    l.Ligne(kLignesEtudeLocative.Parametres, 22, 0, Centimes(c.Tresorerie.EconomieIFICumulee));
  if (regime == "Z")
    EcritLigneInterfa(l.Cle(), kLignesEtudeLocative.Parametres, 23, 0,
                      LibelleLocAvantages(e.INTERMLOC().Get(), e.TYPELOCAVANTAGE.Get()));
}

// The entered yearly arrays of a study of any generation (30 entries, 25 in
// the oldest study); `fiscalComplete`: the nine tax amounts of the earlier
// generations instead of the current module's five.
template <class R>
void EcritAnneesEtude(LignesEtude& l, const CodesLignesEtudeLocative& codes, const R& e,
                      bool fiscalComplete) {
  constexpr int N = sizeof(e.MTTTRAV) / sizeof(e.MTTTRAV[0]);
  constexpr int D = sizeof(e.DEFICIT) / sizeof(e.DEFICIT[0]);
  const int annees = std::clamp<int>(e.DUREE.Get(), 0, kAnneesEtude) + 1;
  const int anneeAcq = ConvertitEnEntier(CopyFrom(e.DATEACQ.Get(), 1, 4));
  if (ColonnesNonNulles<N>({&e.MTTTRAV}))
    for (int y = 1; y <= annees; ++y) l.Ligne(codes.Travaux, y, 0, Entiere(ValeurAnnee(e.MTTTRAV, y)));
  if (ColonnesNonNulles<N>({&e.REVENUS, &e.AGENCE, &e.FONCIER, &e.CHARGES}))
    for (int y = 1; y <= annees; ++y)
      l.Ligne(codes.Flux, y, 0,
              Cellules({ValeurAnnee(e.REVENUS, y), ValeurAnnee(e.AGENCE, y), ValeurAnnee(e.FONCIER, y),
                        ValeurAnnee(e.CHARGES, y)}));
  if (ColonnesNonNulles<D>({&e.DEFICIT}, 10))
    for (int y = 1; y <= 10; ++y) l.Ligne(codes.Deficits, y, 0, Entiere(ValeurAnnee(e.DEFICIT, y)));
  if (ColonnesNonNulles<N>({&e.REVFONCPU, &e.INTFONCPU, &e.FRAFONCPU, &e.REVFONCSS, &e.INTFONCSS,
                            &e.FRAFONCSS, &e.REVFONCMH}))
    for (int y = 1; y <= annees; ++y) {
      const PlafondsDeficit p = PlafondsDeficitFoncier(anneeAcq + y - 1);
      const bool majore = y <= N && e.PLAFONCPU[y - 1].Get() == "2";
      l.Ligne(codes.Fonciers, y, 0,
              Cellules({ValeurAnnee(e.REVFONCPU, y), ValeurAnnee(e.INTFONCPU, y),
                        ValeurAnnee(e.FRAFONCPU, y), majore ? p.Majore : p.Ordinaire,
                        ValeurAnnee(e.REVFONCSS, y), ValeurAnnee(e.INTFONCSS, y),
                        ValeurAnnee(e.FRAFONCSS, y), ValeurAnnee(e.REVFONCMH, y)}));
    }
  if (!ColonnesNonNulles<N>({&e.RNI, &e.IMPSIMPLE, &e.IMPFORF, &e.REDUCTION, &e.AVOIRFISC, &e.IMPOTNET,
                             &e.PRELSOC, &e.TOTALIMP}))
    return;
  for (int y = 1; y <= annees; ++y) {
    const std::string parts = FormateReel(1, 2, ValeurAnnee(e.PARTS, y)) + ",";
    if (fiscalComplete)
      l.Ligne(codes.Fiscalite, y, 0,
              parts + Cellules({ValeurAnnee(e.RNI, y), ValeurAnnee(e.IMPSIMPLE, y), ValeurAnnee(e.IMPFORF, y),
                                ValeurAnnee(e.REDUCTION, y), ValeurAnnee(e.AVOIRFISC, y),
                                ValeurAnnee(e.IMPOTNET, y), ValeurAnnee(e.PRELSOC, y),
                                ValeurAnnee(e.TOTALIMP, y)}));
    else
      l.Ligne(codes.Fiscalite, y, 0,
              parts + Cellules({ValeurAnnee(e.RNI, y), ValeurAnnee(e.IMPFORF, y), ValeurAnnee(e.REDUCTION, y),
                                ValeurAnnee(e.AVOIRFISC, y)}));
  }
}

const char* NatureEmprunt(int type) {
  switch (type) {
    case 2: return "emprunt amortissable";
    case 3: return "emprunt in fine";
    default: return "emprunt personnalisé";
  }
}

const char* VehiculeRemboursement(const std::string& code) {
  if (code == "1") return "versement unique";
  if (code == "2") return "versements successifs";
  if (code == "3") return "versements combinés";
  return " ";
}

// The G52 module's yearly loan rows end with the net surrender value.
void EcritEmprunts(LignesEtude& l, const CalculImpressionEtude& c, bool g52) {
  const bool aucun = std::all_of(c.Emprunts.begin(), c.Emprunts.end(),
                                 [](const REmpruntEtude& e) { return e.TYPEEMP.Get() == "1"; });
  if (aucun) return;
  for (int k = 1; k <= kEmpruntsEtude; ++k) {
    const REmpruntEtude& e = c.Emprunts[static_cast<size_t>(k - 1)];
    const int type = ConvertitEnEntier(e.TYPEEMP.Get());
    if (type < 2 || type > 4) continue;
    const double primeUnique = type == 3 ? e.MTTPU.Get() : 0.0f;
    const double primePeriodique = type == 3 ? e.MTTPP.Get() : 0.0f;
    l.Ligne(kLignesEtudeLocative.Emprunts, k, 0,
            std::string(NatureEmprunt(type)) + "," + e.DATEEMP.Get() + "," + Entiere(e.MTTEMP.Get()) + "," +
                Entier(e.NBECHEMP.Get()) + "," + FormateReel(1, -3, e.TAUXEMP.Get()) + "," +
                VehiculeRemboursement(e.SELTYPREMB.Get()) + "," + FormateReel(1, -2, e.FRAISCOT.Get()) +
                "," + FormateReel(1, -2, e.RENDTNET.Get()) + "," +
                Cellules({primeUnique, primePeriodique, static_cast<double>(e.DIFFEMP.Get()),
                          static_cast<double>(e.FRANEMP.Get())}) +
                "," + e.COMBINE.Get() + "," + e.UNITCPTE.Get() + "," + e.SELTYPREMB.Get());
    for (int j = 1; j <= 5; ++j) {
      const std::string date = e.DATEBL[j - 1].Get();
      if (SupprimeBlancs(date, 3).empty()) continue;
      l.Ligne(kLignesEtudeLocative.Deblocages, k, j, date + "," + Entiere(e.TAUXBL[j - 1].Get()));
    }
    // Yearly sums of the schedule, a row at each December and at the last month.
    const TabEcheancesEmprunt& pret = c.Buffers->Echeances[static_cast<size_t>(k - 1)];
    const TabEpargneAdossee& contrat = c.Buffers->Epargne[static_cast<size_t>(k - 1)];
    const int n = std::min(kMoisEmprunt, std::max(0, e.NBECHEMP.Get() + e.DIFFEMP.Get() + e.FRANEMP.Get()));
    double interets = 0, capital = 0, assurance = 0, versements = 0;
    double restant = 0, valeur = 0, rachat = 0;
    int r = 0;
    for (int p = 0; p < n; ++p) {
      const std::string mois = pret.Mois[p].Get();
      const std::string m = CopyFrom(mois, 5, 2);
      if (m == "01") interets = capital = assurance = versements = 0;
      interets += pret.Interets[p];
      capital += pret.CapitalRembourse[p];
      assurance += pret.Assurance[p];
      versements += contrat.Versement[p];
      restant = pret.CapitalRestant[p];
      valeur = contrat.ValeurContrat[p];
      rachat = contrat.ValeurRachatNette[p];
      if (m == "12" || p == n - 1) {
        std::string texte = CopyFrom(mois, 1, 4) + "," +
                            Cellules({interets, capital, restant, versements, valeur, rachat});
        if (!g52) texte += "," + Entiere(assurance);
        l.Ligne(kLignesEtudeLocative.Emprunts, k, ++r, texte);
        interets = capital = versements = 0;
      }
    }
  }
}

}  // namespace

std::string TexteEnteteEtudeLocative(const std::string& codeImpression, int exemplaires,
                                     const std::string& drapeaux) {
  std::string liste;
  for (char ch : drapeaux) {
    if (!liste.empty()) liste += ',';
    liste += ch;
  }
  return codeImpression + "," + std::to_string(exemplaires) + "," + liste.substr(0, std::min(liste.size(), kLongueurDrapeaux));
}

namespace {

void GenereEnteteEtude(const char* codeImpression, const std::string& cleEtude, int exemplaires,
                       const std::string& cleImpression, const std::string& drapeaux) {
  if (!ClesImpressionEtudeValides(cleEtude, cleImpression)) return;
  if (!EtudeStockee(cleEtude)) {
    EnvoieCommandeWD("ERREUR,La simulation " + cleEtude + " est introuvable.");
    return;
  }
  if (exemplaires <= 0) return;
  EcritLigneOptions(cleImpression, TexteEnteteEtudeLocative(codeImpression, exemplaires, drapeaux));
  EcritNumeroClient(cleImpression, DossierEtude(cleEtude));
}

void GenereParametresEtude(const std::string& cleEtude, const std::string& cleImpression, bool g52) {
  const CalculImpressionEtude* c = CalculEtudeDuTravail(cleEtude, cleImpression, g52);
  if (c == nullptr) return;
  AfficheAttente("PARAMETRES DE L'ETUDE");
  LignesEtude l(cleImpression, DossierEtude(cleEtude));
  EcritParametresEtude(l, *c, g52);
  EcritAnneesEtude(l, kLignesEtudeLocative, c->Etude, g52);
  EcritEmprunts(l, *c, g52);
}

// A new job recomputes the study: nothing is kept from an earlier one.
void OuvreTravailEtude(const char* codeImpression, bool g52, const std::string& cleEtude,
                       int exemplaires, const std::string& cleImpression, const std::string& drapeaux) {
  OublieCalculEtude(cleEtude, cleImpression);
  GenereEnteteEtude(codeImpression, cleEtude, exemplaires, cleImpression, drapeaux);
  CalculEtudeDuTravail(cleEtude, cleImpression, g52);
}

}  // namespace

void GenereEnteteSimAcquisImmoRF(const std::string& cleEtude, int exemplaires,
                                 const std::string& cleImpression, const std::string& drapeaux) {
  GenereEnteteEtude(kCodeImpressionEtudeLocativeRF, cleEtude, exemplaires, cleImpression, drapeaux);
}

void GenereParametresSimAcquisImmoRF(const std::string& cleEtude, const std::string& cleImpression) {
  GenereParametresEtude(cleEtude, cleImpression, false);
}

void EcritEnteteImpSimAcquisImmoRF(const std::string& cleEtude, int exemplaires,
                                   const std::string& cleImpression, const DrapeauxSections& drapeaux) {
  OuvreTravailEtude(kCodeImpressionEtudeLocativeRF, false, cleEtude, exemplaires, cleImpression, drapeaux);
}

void EcritParametresSimAcquisImmoRF(const std::string& cleEtude, const std::string& cleImpression) {
  GenereParametresSimAcquisImmoRF(cleEtude, cleImpression);
}

void GenereEnteteSimAcquisImmoNv(const std::string& cleEtude, int exemplaires,
                                 const std::string& cleImpression, const std::string& drapeaux) {
  GenereEnteteEtude(kCodeImpressionEtudeLocativeNv, cleEtude, exemplaires, cleImpression, drapeaux);
}

void GenereParametresSimAcquisImmoNv(const std::string& cleEtude, const std::string& cleImpression) {
  GenereParametresEtude(cleEtude, cleImpression, true);
}

void EcritEnteteImpSimAcquisImmoNv(const std::string& cleEtude, int exemplaires,
                                   const std::string& cleImpression, const DrapeauxSections& drapeaux) {
  OuvreTravailEtude(kCodeImpressionEtudeLocativeNv, true, cleEtude, exemplaires, cleImpression, drapeaux);
}

void EcritParametresSimAcquisImmoNv(const std::string& cleEtude, const std::string& cleImpression) {
  GenereParametresSimAcquisImmoNv(cleEtude, cleImpression);
}

void GenereEnteteSimAcquisImmo(const std::string& cleEtude, int exemplaires,
                               const std::string& cleImpression, const std::string& drapeaux) {
  GenereEnteteEtude(kCodeImpressionEtudeLocativeAncienne, cleEtude, exemplaires, cleImpression, drapeaux);
}

void GenereParametresSimAcquisImmo(const std::string& cleEtude, const std::string& cleImpression) {
  if (!ClesImpressionEtudeValides(cleEtude, cleImpression)) return;
  auto etude = std::make_unique<RSimAcquisImmo>();
  auto emprunts = std::make_unique<std::array<REmpruntEtudeAncien, kEmpruntsEtudeAncienne>>();
  if (!ChargeSimAcquisImmo(cleEtude, *etude, *emprunts)) return;
  AfficheAttente("PARAMETRES DE L'ETUDE");
  const RSimAcquisImmo& e = *etude;
  const CodesLignesEtudeLocative& codes = kLignesEtudeLocativeAncienne;
  LignesEtude l(cleImpression, DossierEtude(cleEtude));
  const std::string regime = e.TYPETUDE.Get();
  const std::vector<std::string> lignes = {
      TexteCelluleInterfa(e.LIBELLE.Get()),
      regime + "," + TexteCelluleInterfa(LibelleDispositifFiscal("VELMIR", regime)),
      e.INTERM.Get(),
      e.TYPEFISCA.Get(),
      Entier(e.DUREE.Get()),
      e.DATEACQ.Get(),
      e.DATEACHEV.Get(),
      FormateReel(1, 4, static_cast<double>(e.EVOLBIEN.Get()) / 100),
      FormateReel(1, 4, static_cast<double>(e.EVOLREV.Get()) / 100),
      Entiere(e.VALACQ.Get()),
      Entiere(e.FRAISACQ.Get()),
      Entiere(e.ACQTRAV.Get()),
      Entiere(e.VALFIN.Get())};
  int numero = 0;
  for (const std::string& texte : lignes) l.Ligne(codes.Parametres, ++numero, 0, texte);
  EcritAnneesEtude(l, codes, e, true);

  const bool aucun = std::all_of(emprunts->begin(), emprunts->end(),
                                 [](const REmpruntEtudeAncien& p) { return p.TYPEEMP.Get() == "1"; });
  if (aucun) return;
  for (int k = 1; k <= kEmpruntsEtudeAncienne; ++k) {
    const REmpruntEtudeAncien& p = (*emprunts)[static_cast<size_t>(k - 1)];
    const int type = ConvertitEnEntier(p.TYPEEMP.Get());
    if (type < 2 || type > 4) continue;
    // The chapter's sentence reads the duration in years ("pour une durée de
    // N ans", then N - 1 yearly payments): the record counts monthly
    // instalments.
    l.Ligne(codes.Emprunts, k, 0,
            std::string(NatureEmprunt(type)) + "," + p.DATEEMP.Get() + "," + Entiere(p.MTTEMP.Get()) + "," +
                FormateReel(1, -2, p.NBECHEMP.Get() / 12.0) + "," +
                FormateReel(1, -3, p.TAUXEMP.Get()) + "," +
                VehiculeRemboursement(p.Remboursement.Get()) + "," +
                FormateReel(1, -2, p.TauxFrais.Get()) + "," + FormateReel(1, -2, p.RendementNet.Get()) +
                "," +
                Cellules({p.PrimeUnique.Get(), p.PrimePeriodique.Get(),
                          static_cast<double>(p.DerniereCellule.Get())}));
  }
}

}  // namespace velmora
