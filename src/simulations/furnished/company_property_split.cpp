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

std::string EurosMis(float x) { return SepareMilliers(FormateReel(1, 0, x)) + " €"; }
std::string PourcentageMis(float x) { return FormateReel(1, 2, x * 100.0) + " %"; }
std::string EntierMis(float x) { return FormateReel(1, 0, x); }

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

void CalculeSimMIS() {
  RSimMIS& m = SimMIS;
  const float s = m.ValeurCession.Get();
  const float v = m.ValeurNetteComptable.Get();
  const float n = m.DureeUsufruit.Get();
  // The yield factor is raised in double, as the power routine takes it.
  const float c =
      static_cast<float>(ElevePuissance(1 + static_cast<double>(m.LoyerAnnuel.Get()) / s, n, 1));
  const float np = s / c;
  const float p = np / s;
  const float gain = np - p * v;
  // The gains are taxed at the normal rates of the work year.
  const std::string annee = CopyFrom(DonneDateDuJour(0), 1, 4);
  const float impot = static_cast<float>(CalculeImpotSocietesSCI("1", annee, gain));
  const float impotPP = static_cast<float>(CalculeImpotSocietesSCI("1", annee, s - v));
  m.ValeurNuePropriete.Set(np);
  m.PartNuePropriete.Set(p);
  m.ValeurComptableReportee.Set(p * v);
  m.ValeurUsufruit.Set(s - np);
  m.PartUsufruit.Set(1 - p);
  m.PlusValue.Set(gain);
  m.ImpotPlusValue.Set(impot);
  m.TresorerieNette.Set(np - impot);
  m.AnneesSansLoyer.Set(n);
  m.ImpotPleinePropriete.Set(impotPP);
  m.TresoreriePleinePropriete.Set(s - impotPP);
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
  CalculeSimMIS();
  EcritLibellesMis(cleTravail, 2, 0,
                {"Calcul de valeur économique de la nue-propriété",
                 "Pourcentage représenté par la nue-propriété",
                 "Report sur la valeur nette comptable", "Calcul de la valeur de l'usufruit",
                 "Pourcentage de l'US sur la valeur nette comptable",
                 "Plus-value sur la nue-propriété", "Impôt sur la PV",
                 "Trésorerie nette pour la société", "Pas de loyer à payer pendant"});
  EcritLigneInterfa(
      cleTravail, kLigneValeursMis, 2, 0,
      CellulesMis({EurosMis(m.ValeurNuePropriete.Get()), PourcentageMis(m.PartNuePropriete.Get()),
                EurosMis(m.ValeurComptableReportee.Get()), EurosMis(m.ValeurUsufruit.Get()),
                PourcentageMis(m.PartUsufruit.Get()), EurosMis(m.PlusValue.Get()),
                EurosMis(m.ImpotPlusValue.Get()), EurosMis(m.TresorerieNette.Get()),
                EntierMis(m.AnneesSansLoyer.Get()) + " ans"}));
  EcritLibellesMis(cleTravail, 3, 9,
                {"Impôt sur la PV", "Trésorerie en pleine propriété",
                 "Mais il faudra payer un loyer"});
  EcritLigneInterfa(cleTravail, kLigneValeursMis, 3, 0,
                    CellulesMis({EurosMis(m.ImpotPleinePropriete.Get()),
                              EurosMis(m.TresoreriePleinePropriete.Get())}));
}

}  // namespace velmora
