#include "simulations/furnished/company_property_split.h"

#include <cstring>

#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/print_jobs/rows/job_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/furnished/property_company_depreciation.h"

namespace velmora {

RSimMIS SimMIS;

namespace {

constexpr const char* kLigneValeursMis = "IW_IMPIMMISV";
constexpr const char* kLigneLibellesMis = "IW_IMPIMMISL";

// Whether the last header loaded a study that the rows may print.
bool EtudeChargeeMis = false;

std::string EurosMis(double x) { return SepareMilliers(FormateReel(1, 0, x)) + " €"; }
std::string PourcentageMis(double x) { return FormateReel(1, 2, x * 100.0) + " %"; }
std::string EntierMis(double x) { return FormateReel(1, 0, x); }

void EcritLibellesMis(const std::string& cle, int groupe, int premier,
                   std::initializer_list<const char*> libelles) {
  int n = premier;
  for (const char* l : libelles) EcritLigneInterfa(cle, kLigneLibellesMis, groupe, n++, l);
}

std::string CellulesMis(std::initializer_list<std::string> cellules) {
  std::string texte;
  for (const std::string& c : cellules) texte += (texte.empty() ? "" : ",") + c;
  return texte;
}

// The stored study matches its key: its kind (in capitals) and the first
// eight characters of its dossier.
bool EtudeDeLaCleMis(const std::string& cle) {
  if (!LitEnregistrementExact("PRODUITS", "CLEFPROD", cle)) return false;
  return MetEnMajuscules(RProduits.Type.Get()) == CopyFrom(cle, 1, 8) &&
         CopyFrom(RProduits.Dossier.Get(), 1, 8) == CopyFrom(cle, 17, 8);
}

}  // namespace

void ReinitialiseSimMIS() {
  std::memset(&SimMIS, 0, sizeof SimMIS);
  EtudeChargeeMis = false;
}

void EcritEnteteImpSimMIS(const std::string& cleSimulation, const std::string& cleTravail) {
  ReinitialiseSimMIS();
  const std::string cle = AjusteLongueur(cleSimulation, 28);
  if (!EtudeDeLaCleMis(cle)) {
    EnvoieCommandeWD("ERREUR,L'étude de sortie d'immeuble " +
                     TexteSurPourCommande(SupprimeBlancs(cle, 3)) + " est introuvable.");
    return;
  }
  RSimMIS lue;
  std::memcpy(&lue, &RProduits, sizeof lue);
  // The split is measured against the sale value: without one there is no
  // study to print.
  const float s = lue.ValeurCession.Get();
  if (!(s > 0) || !(1 + lue.LoyerAnnuel.Get() / s > 0)) {
    EnvoieCommandeWD("ERREUR,L'étude de sortie d'immeuble " +
                     TexteSurPourCommande(TexteCelluleInterfa(SupprimeBlancs(lue.Libelle.Get(), 3))) +
                     " n'a pas de valeur de cession : elle n'est pas imprimée.");
    return;
  }
  SimMIS = lue;
  EtudeChargeeMis = true;
  EcritLigneInterfa(cleTravail, kLigneOptions, 0, 0, "IMPSIMMIS,1,O,O,O");
}

ResultatsSortieImmeuble CalculeSimMIS() {
  RSimMIS& m = SimMIS;
  // In double throughout: a single-precision bare ownership is half a euro
  // off (541 471.5 where the value is 541 471.49).
  const double s = m.ValeurCession.Get();
  const double v = m.ValeurNetteComptable.Get();
  const double n = m.DureeUsufruit.Get();
  ResultatsSortieImmeuble r;
  r.ValeurNuePropriete = s / ElevePuissance(1 + m.LoyerAnnuel.Get() / s, n, 1);
  r.PartNuePropriete = r.ValeurNuePropriete / s;
  r.ValeurComptableReportee = r.PartNuePropriete * v;
  r.ValeurUsufruit = s - r.ValeurNuePropriete;
  r.PartUsufruit = 1 - r.PartNuePropriete;
  r.PlusValue = r.ValeurNuePropriete - r.ValeurComptableReportee;
  // The gains are taxed at the normal rates of the work year.
  const std::string annee = CopyFrom(DonneDateDuJour(0), 1, 4);
  r.ImpotPlusValue = static_cast<double>(CalculeImpotSocietesSCI("1", annee, r.PlusValue));
  r.TresorerieNette = r.ValeurNuePropriete - r.ImpotPlusValue;
  r.AnneesSansLoyer = n;
  r.ImpotPleinePropriete = static_cast<double>(CalculeImpotSocietesSCI("1", annee, s - v));
  r.TresoreriePleinePropriete = s - r.ImpotPleinePropriete;
  const auto simple = [](double x) { return static_cast<float>(x); };
  m.ValeurNuePropriete.Set(simple(r.ValeurNuePropriete));
  m.PartNuePropriete.Set(simple(r.PartNuePropriete));
  m.ValeurComptableReportee.Set(simple(r.ValeurComptableReportee));
  m.ValeurUsufruit.Set(simple(r.ValeurUsufruit));
  m.PartUsufruit.Set(simple(r.PartUsufruit));
  m.PlusValue.Set(simple(r.PlusValue));
  m.ImpotPlusValue.Set(simple(r.ImpotPlusValue));
  m.TresorerieNette.Set(simple(r.TresorerieNette));
  m.AnneesSansLoyer.Set(simple(n));
  m.ImpotPleinePropriete.Set(simple(r.ImpotPleinePropriete));
  m.TresoreriePleinePropriete.Set(simple(r.TresoreriePleinePropriete));
  return r;
}

void EcritEtudeSimMIS(const std::string& /*cleSimulation*/, const std::string& cleTravail) {
  if (!EtudeChargeeMis) return;
  EtudeChargeeMis = false;
  const RSimMIS& m = SimMIS;
  EcritLigneInterfa(cleTravail, kLigneValeursMis, 1, 0,
                    CellulesMis({TexteCelluleInterfa(m.Libelle.Get()),
                              EurosMis(m.ValeurAcquisition.Get()),
                              EurosMis(m.ValeurNetteComptable.Get()), EurosMis(m.ValeurCession.Get()),
                              EntierMis(m.DureeUsufruit.Get()), EurosMis(m.LoyerAnnuel.Get())}));
  EcritLibellesMis(cleTravail, 1, 0,
                {"Libellé", "Valeur d'acquisition", "Valeur net comptable", "Valeur de cession",
                 "Durée de conservation de l'usufruit (ans)", "Montant du loyer annuel"});
  const ResultatsSortieImmeuble r = CalculeSimMIS();
  EcritLibellesMis(cleTravail, 2, 0,
                {"Calcul de valeur économique de la nue-propriété",
                 "Pourcentage représenté par la nue-propriété",
                 "Report sur la valeur nette comptable", "Calcul de la valeur de l'usufruit",
                 "Pourcentage de l'US sur la valeur nette comptable",
                 "Plus-value sur la nue-propriété", "Impôt sur la PV",
                 "Trésorerie nette pour la société", "Pas de loyer à payer pendant"});
  EcritLigneInterfa(
      cleTravail, kLigneValeursMis, 2, 0,
      CellulesMis({EurosMis(r.ValeurNuePropriete), PourcentageMis(r.PartNuePropriete),
                EurosMis(r.ValeurComptableReportee), EurosMis(r.ValeurUsufruit),
                PourcentageMis(r.PartUsufruit), EurosMis(r.PlusValue),
                EurosMis(r.ImpotPlusValue), EurosMis(r.TresorerieNette),
                EntierMis(r.AnneesSansLoyer) + " ans"}));
  EcritLibellesMis(cleTravail, 3, 9,
                {"Impôt sur la PV", "Trésorerie en pleine propriété",
                 "Mais il faudra payer un loyer"});
  EcritLigneInterfa(cleTravail, kLigneValeursMis, 3, 0,
                    CellulesMis({EurosMis(r.ImpotPleinePropriete), EurosMis(r.TresoreriePleinePropriete)}));
}

}  // namespace velmora
