#include "simulations/furnished/property_company_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/database/print_rows.h"
#include "foundation/database/stored_values.h"
#include "foundation/print_jobs/rows/property_company_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/furnished/property_company_associate.h"
#include "simulations/furnished/property_company_depreciation.h"
#include "simulations/furnished/property_company_flows.h"
#include "simulations/furnished/property_company_household_tax.h"
#include "simulations/furnished/property_company_resale.h"
#include "simulations/furnished/property_company_store.h"
#include "simulations/furnished/property_company_tables.h"
#include "simulations/furnished/property_company_usufruct.h"
#include "simulations/products/product_frame.h"
#include "simulations/realestate/rental_rows_support.h"

namespace velmora {

namespace lignes_sci {

namespace {
std::string CleEnCoursSci;
}  // namespace

void RelitEtudeSCI() { LitSimSCI(CleEnCoursSci, ""); }

bool PrepareImpressionSCI(const std::string& cleSimulation, const char* titre,
                          std::initializer_list<EtapeSCI> etapes) {
  const std::string cle = AjusteLongueur(cleSimulation, 28);
  if (!EtudeStockee(cle)) return false;
  CleEnCoursSci = cle;
  LitSimSCI(cle, "");
  // Every yearly table of the study has rows for its years only: a
  // duration no entry makes is refused before any of them is read.
  const struct {
    const char* champ;
    int valeur, minimum;
  } durees[] = {{"durée de l'étude", SimSCI.DureeEtude.Get(), 1},
                {"durée du démembrement", SimSCI.DureeDemembrement.Get(), 0}};
  for (const auto& d : durees)
    if (d.valeur < d.minimum || d.valeur > kDureeMaximaleSCI) {
      RefuseEtudeStockee("de SCI " + SupprimeBlancs(CopyFrom(cle, 1, 8), 3) + " " +
                             SupprimeBlancs(CopyFrom(cle, 17, 12), 3),
                         d.champ, d.valeur, d.minimum, kDureeMaximaleSCI);
      return false;
    }
  EffaceTablesFoyerSCI();
  for (auto& l : TabTresorerie) l.fill(0);
  TabResultatSE.clear();
  TabTresorerieSE.clear();
  for (EtapeSCI e : etapes) e();
  AfficheAttenteProduit("IMPRESSION SIMULATION", titre);
  return true;
}

void CessionEtudeSCI() { CalculeCessionSCI(SimSCI.DureeEtude.Get()); }

int NombreAnneesImpressionSCI() {
  return std::min({NombreAnneesEtudeSCI(), std::max<int>(0, SimSCI.DureeEtude.Get()), kLignesTablesFoyerSCI});
}

std::string AvecDossierSCI(const std::string& texte) { return SimSCI.Dossier.Get() + "," + texte; }

std::string GroupeSCI(double montant) {
  const std::string chiffres = FormateReel(1, 0, montant);
  if (!chiffres.empty() && chiffres[0] == '-') return "-" + SepareMilliers(chiffres.substr(1));
  return SepareMilliers(chiffres);
}

void EcritAnneesEmpruntSCI(const std::string& cleTravail, const char* code, int mois,
                           bool premierEcheancier) {
  const TEcheancierSCI& echeancier = premierEcheancier ? TabEcheancesEmprunt1 : TabEcheancesEmprunt2;
  double interets = 0, capital = 0;
  int rang = 0;
  const int fin = std::clamp(mois, 0, kMoisEcheancierSCI);
  for (int p = 0; p < fin; ++p) {
    const EcheanceSCI& e = echeancier[static_cast<size_t>(p)];
    if (e.Mois % 100 == 1) interets = capital = 0;
    interets += e.Interets;
    capital += e.CapitalRembourse;
    if (e.Mois % 100 == 12 || p == fin - 1) {
      EcritLigneInterfa(cleTravail, code, 1, ++rang,
                        AvecDossierSCI(FormateEntier(e.Mois / 100, 4) + "," + Cellules({interets, capital}) +
                                       "," + Entiere(e.CapitalRestant) + ",0,0,0"));
    }
  }
}

std::string LibelleTypeAcquisitionSCI(const std::string& type, bool optionMajuscule) {
  if (type <= "1") return "Acquisition par la SCI en pleine propriété";
  if (type == "2") return "Acquisition de l'usufruit temporaire du bâtiment";
  if (type == "3") return "Acquisition de l'usufruit temporaire des parts de la SCI";
  if (type == "4")
    return optionMajuscule ? "Acquisition par la SCI (Option IS) en pleine propriété"
                           : "Acquisition par la SCI (option IS) en pleine propriété";
  if (type == "5") return "Acquisition par la société d'exploitation (inscription à l'actif du bilan)";
  return "";
}

}  // namespace lignes_sci

using namespace lignes_sci;

namespace {

std::string EurosSci(double x) { return GroupeSCI(x) + " €"; }

double AnneeRowsSci(const ReelSimple (&tableau)[kAnneesTableauxSCI], int v) {
  return v >= 1 && v <= kAnneesTableauxSCI ? tableau[v - 1].Get() : 0.0;
}


class RangeesSci {
 public:
  explicit RangeesSci(std::string cle) : cle_(std::move(cle)) {}
  // With the dossier cell.
  void D(const char* code, int n1, const std::string& texte, int n2 = 0) const {
    EcritLigneInterfa(cle_, code, n1, n2, AvecDossierSCI(texte));
  }
  // Without it.
  void S(const std::string& code, int n1, const std::string& texte, int n2 = 0) const {
    EcritLigneInterfa(cle_, code, n1, n2, texte);
  }
  const std::string& Cle() const { return cle_; }

 private:
  std::string cle_;
};

int PlusLongEmpruntSci() {
  int duree = 0;
  for (const EmpruntComplementSCI& e : SimSCIComplement.Emprunts) duree = std::max<int>(duree, e.Duree.Get());
  return duree;
}

bool EmpruntComplementCompteSci(const EmpruntComplementSCI& e) {
  return e.Montant.Get() > 0 && e.Duree.Get() != 0;
}

void EcritEmpruntsSci(const RangeesSci& r) {
  const RSimSCI& s = SimSCI;
  const RSimSCIComplement& c = SimSCIComplement;
  const bool multiples = c.EmpruntsMultiples == 2;
  if (multiples) {
    double total = 0;
    for (const EmpruntComplementSCI& e : c.Emprunts) total += e.Montant.Get();
    r.S(kLigneEmpruntsSommesSCI, 0, GroupeSCI(total), 0);
    for (int b = 1; b <= kEmpruntsComplementSCI; ++b) {
      const EmpruntComplementSCI& e = c.Emprunts[b - 1];
      r.S(kLigneEmpruntsSommesSCI, b, GroupeSCI(e.Montant.Get()), 0);
      r.S(kLigneEmpruntsSommesSCI, b, FormateReel(1, 2, e.Taux.Get() * 100.0), 1);
      r.S(kLigneEmpruntsSommesSCI, b, GroupeSCI(e.Duree.Get()), 2);
    }
    r.S(kLigneEmpruntsSommesSCI, 0, GroupeSCI(PlusLongEmpruntSci()), 1);
  }
  const bool imprime = multiples ? PlusLongEmpruntSci() > 1 : s.MontantEmprunt.Get() > 1;
  if (!imprime) return;
  r.D(kLigneEmpruntSCI, 0,
      "emprunt amortissable," + s.DateEmprunt.Get() + "," + Entiere(s.MontantEmprunt.Get()) + "," +
          FormateEntier(s.DureeEmprunt.Get(), 1) + "," + FormateReel(1, -4, s.TauxEmprunt.Get() * 100.0));
  EcritAnneesEmpruntSCI(r.Cle(), kLigneEmpruntSCI, multiples ? PlusLongEmpruntSci() : s.DureeEmprunt.Get(),
                        true);
}

void EcritComposantsSci(const RangeesSci& r) {
  const RSimSCI& s = SimSCI;
  const RSimSCIComplement& c = SimSCIComplement;
  if (!s.AmortissementComposants) return;
  r.S(kLigneComposantsSCI, 0, "AmortPerso");
  if (c.ModeAmortissement != 2) {
    int rang = 0;
    for (int k = 1; k <= kComposantsSCI; ++k) {
      const ComposantSCI& co = s.Composants[k - 1];
      const double part = co.Part.Get();
      const int duree = co.Duree.Get();
      if (part == 0 || duree == 0) continue;
      const double valeur = static_cast<double>(s.ValeurImmeuble.Get()) * part;
      r.S(kLigneComposantSCI, k,
          "Composant n°" + FormateEntier(++rang, 1) + " : " + GroupeSCI(valeur) + " euros, soit annuellement " +
              GroupeSCI(valeur / duree) + " euros sur une durée de " + FormateEntier(duree, 1) + " ans.");
    }
  }
  if (c.ModeAmortissement == 0) return;
  r.S(kLigneModeAmortissementSCI, 0, FormateEntier(c.ModeAmortissement, 1));
  const int p = NombreAnneesImpressionSCI();
  for (int y = 1; y <= p; ++y) {
    double montant = 0;
    if (c.ModeAmortissement == 2)
      montant = y <= kAnneesAmortissementsSaisisSCI ? c.AmortissementsSaisis[y - 1].Get() : 0;
    else if (c.ModeAmortissement == 1)
      montant = static_cast<double>(CalculeAmortissementSCI(0, y, s.DureeEtude.Get(), s.Composants,
                                                            s.DateAcquisition.Get(), s.ValeurImmeuble.Get()));
    else
      continue;
    r.S(kLigneAmortissementsSCI, y, Entiere(montant));
  }
}

void EcritUsufruitSci(const RangeesSci& r, const std::string& type) {
  const RSimSCI& s = SimSCI;
  r.S(kLigneOrigineBienSCI, 0, s.OrigineBien.Get());
  r.S(kLigneValeurUsufruitCalculeeSCI, 0, Entiere(s.ValeurUsufruitCalculee.Get()));
  r.S(kLigneImpotCessionUsufruitSCI, 0,
      Entiere(static_cast<double>(
          CalculeImpotCessionUsufruitSCI(type, s.OrigineBien.Get(), s.ValeurUsufruitCalculee.Get()))));
  if (type == "2") r.S(kLigneNueProprieteSCI, 0, Entiere(s.ValeurNuePropriete.Get()));
  if (type != "2" && type != "3") return;
  r.S(kLigneDureeUsufruitSCI, 0, Entiere(s.DureeEtude.Get()));
  r.S(kLigneValeurUsufruitSCI, 0, Entiere(s.ValeurUsufruit.Get()));
  r.S(kLigneTauxActualisationSCI, 0, FormateReel(-1, 6, s.TauxActualisation.Get()));
  // The valuation's own years, which its total sums.
  const int p = NombreAnneesEtudeSCI();
  for (int y = 1; y <= p && y <= kAnneesValorisationUsufruit; ++y) {
    const LigneValorisationUsufruit& l = TabValorisationUsufruit[y];
    // The cumulative discount in per cent, for both kinds.
    const std::string actualisation = FormateReel(-1, 2, l.Facteur * 100);
    std::string texte = l.Annee + ",";
    if (type == "2")
      texte += Cellules({l.A, l.B, l.A - l.B}) + "," + actualisation + "," + Entiere(l.Valeur);
    else
      texte += Cellules({l.A, l.B, l.C, l.D, l.A + l.B + l.C + l.D}) + "," + actualisation + "," +
               Entiere(l.Valeur);
    r.S(kLigneDetailUsufruitSCI, y, texte);
  }
}

void EcritFoyerSci(const RangeesSci& r) {
  const RSimSCI& s = SimSCI;
  const int p = NombreAnneesImpressionSCI();
  bool deficits = false;
  for (int k = 0; k < 10; ++k) deficits = deficits || std::nearbyint(s.DeficitsAnterieurs[k].Get()) != 0;
  if (deficits)
    for (int k = 1; k <= 10; ++k) r.D(kLigneDeficitsSCI, k, Entiere(s.DeficitsAnterieurs[k - 1].Get()));
  if (ColonnesNonNulles<kAnneesTableauxSCI>(
          {&s.RevenusBrutsOrdinaires, &s.InteretsOrdinaires, &s.ChargesOrdinaires,
           &s.RevenusBrutsSecteurSauvegarde, &s.InteretsSecteurSauvegarde, &s.ChargesSecteurSauvegarde,
           &s.ResultatMonumentsHistoriques},
          30))
    for (int y = 1; y <= p; ++y)
      r.D(kLigneFonciersSCI, y,
          Cellules({AnneeRowsSci(s.RevenusBrutsOrdinaires, y), AnneeRowsSci(s.InteretsOrdinaires, y),
                    AnneeRowsSci(s.ChargesOrdinaires, y), AnneeRowsSci(s.RevenusBrutsSecteurSauvegarde, y),
                    AnneeRowsSci(s.InteretsSecteurSauvegarde, y), AnneeRowsSci(s.ChargesSecteurSauvegarde, y),
                    AnneeRowsSci(s.ResultatMonumentsHistoriques, y)}));
  if (ColonnesNonNulles<kAnneesTableauxSCI>({&s.RevenuImposable, &s.ImpotBareme, &s.Reductions,
                                             &s.TableauAnnuel15, &s.PrelevementsSociaux, &s.TotalImpots},
                                            30))
    for (int y = 1; y <= p; ++y)
      r.D(kLigneFiscaliteSCI, y,
          FormateReel(1, 2, AnneeRowsSci(s.NombreParts, y)) + "," +
              Cellules({AnneeRowsSci(s.RevenuImposable, y), AnneeRowsSci(s.ImpotBareme, y),
                        AnneeRowsSci(s.PrelevementsSociaux, y), AnneeRowsSci(s.TotalImpots, y)}));
}

void EcritCessionSci(const RangeesSci& r, const std::string& type) {
  const RSimSCI& s = SimSCI;
  const RSimSCIComplement& c = SimSCIComplement;
  const auto joint = [](std::initializer_list<std::string> cellules) {
    std::string t;
    for (const std::string& x : cellules) t += (t.empty() ? "" : ",") + x;
    return t;
  };
  const double prix = s.PrixCession.Get();
  if (type > "3") {
    r.S(kLigneLibelleImpotBoniSCI, 0,
        BoniAuPrelevementLiberatoire ? "Prélèvement libératoire" : "Impôt sur le revenu");
    const double prixNet = s.PrixNetIS.Get(), tresorerie = s.TresorerieAccumulee.Get(),
                 mise = s.MiseDeFonds.Get(), boni = s.BoniLiquidation.Get();
    r.S(kLigneCessionSCI, 1,
        joint({EurosSci(prix), EurosSci(s.ValeurNetteComptable.Get()), EurosSci(s.PlusValueSociete.Get()),
               EurosSci(s.ISPlusValue.Get()), EurosSci(prixNet), EurosSci(prixNet), EurosSci(tresorerie),
               EurosSci(-mise), EurosSci(-s.CapitalRestantDu.Get()),
               EurosSci(prixNet + tresorerie - mise - s.CapitalRestantDu.Get()),
               EurosSci(boni), EurosSci(s.ImpotBoni.Get()), EurosSci(s.PrelevementsBoni.Get()),
               EurosSci(boni - s.ImpotBoni.Get() - s.PrelevementsBoni.Get()),
               EurosSci((mise - s.ApportSE.Get()) * s.TauxDetention.Get()),
               EurosSci(s.ProduitNetCession.Get())}));
    return;
  }
  r.S(kLigneMethodePlusValueSCI, 0, s.MethodePlusValue.Get());
  r.S(kLigneInflationSCI, 0, FormateReel(1, 2, s.TauxInflation.Get()));
  r.S(kLigneTravauxSaisisSCI, 0, FormateEntier(c.TravauxSaisis, 1));
  r.S(kLigneFraisSaisisSCI, 0, FormateEntier(c.FraisSaisis, 1));
  double frais = static_cast<double>(s.FraisAcquisition.Get()) + s.DroitsEnregistrement.Get();
  if (c.FraisSaisis == 2)
    frais = c.FraisCession.Get();
  else if (std::nearbyint(s.FraisForfaitaires.Get()) > 1)
    frais = s.FraisForfaitaires.Get();
  const double b0 = static_cast<double>(s.ValeurTerrain.Get()) + s.ValeurImmeuble.Get();
  const double imposable = s.PlusValueImposable.Get();
  if (s.MethodePlusValue.Get() == "2") {
    r.S(kLigneCessionSCI, 1,
        joint({EurosSci(prix), EurosSci(b0), EurosSci(frais), EurosSci(s.ErosionMonetaire.Get()),
               EurosSci(s.PlusValueBrute.Get()), EurosSci(imposable),
               FormateReel(1, 0, s.TauxAbattementIR.Get() * 100.0) + " %",
               EurosSci(imposable - s.AbattementIR.Get()), EurosSci(s.ImpositionPlusValue.Get()),
               EurosSci(-s.CapitalRestantDu.Get()), EurosSci(s.ProduitNetCession.Get())}));
    return;
  }
  r.S(kLigneCessionSCI, 1,
      joint({EurosSci(prix), EurosSci(b0), EurosSci(frais), EurosSci(s.TravauxForfaitaires.Get()),
             EurosSci(s.PlusValueBrute.Get()), EurosSci(imposable),
             FormateReel(1, 2, s.TauxAbattementIR.Get() * 100.0) + " %",
             FormateReel(1, 2, c.TauxAbattementPS.Get() * 100.0) + " %",
             EurosSci(imposable - s.AbattementIR.Get()), EurosSci(imposable - c.AbattementPS.Get()),
             EurosSci(s.ImpositionPlusValue.Get()), EurosSci(-s.CapitalRestantDu.Get()),
             EurosSci(s.ProduitNetCession.Get())}));
}

}  // namespace

void EcritEnteteImpSimSCI(const std::string& cleSimulation, int exemplaires,
                          const std::string& cleTravail, const DrapeauxSections& choix) {
  TabEcheancesEmprunt1 = {};
  EcritLignesEnteteSimSCI(cleSimulation, exemplaires, cleTravail, choix);
}

void EcritParametresSimSCI(const std::string& cleSimulation, const std::string& cleTravail) {
  if (!PrepareImpressionSCI(cleSimulation, "PARAMETRES DE L'ETUDE",
                            {CalculeFluxSCI, CalculeEcheanciersEmpruntsSCI, CalculeEcheancierEmpruntSE,
                             CalculeResultatSCIParts, CalculeTresorerieSCIParts, CalculeResultatSCIIS,
                             CalculeTresorerieSCIIS, CalculeTauxActualisationSCI, RelitEtudeSCI,
                             ValoriseUsufruitSCI, CessionEtudeSCI}))
    return;
  const RSimSCI& s = SimSCI;
  const RSimSCIComplement& c = SimSCIComplement;
  const RangeesSci r(cleTravail);
  const std::string type = s.TypeAcquisition.Get();
  r.D(kLigneParametresSCI, 1, TexteCelluleInterfa(s.Libelle.Get()));
  r.D(kLigneParametresSCI, 2, LibelleTypeAcquisitionSCI(type, false));
  if (type == "4") r.D(kLignePlacementSCI, 0, FormateReel(1, 2, s.TauxPlacement.Get()));
  r.D(kLigneParametresSCI, 3, TexteCelluleInterfa(s.ModeFiscalite.Get()));
  r.D(kLigneParametresSCI, 4, FormateEntier(s.DureeEtude.Get(), 1));
  r.D(kLigneParametresSCI, 5, TexteCelluleInterfa(s.DateAcquisition.Get()));
  r.D(kLigneParametresSCI, 6, TexteCelluleInterfa(s.DateExploitation.Get()));
  r.D(kLigneParametresSCI, 7, Entiere(s.ValeurParts.Get()));
  r.D(kLigneParametresSCI, 8, FormateReel(1, 2, s.TauxDetention.Get()));
  r.D(kLigneParametresSCI, 9, Entiere(s.ValeurTerrain.Get()));
  r.D(kLigneParametresSCI, 10, Entiere(s.ValeurImmeuble.Get()));
  r.D(kLigneParametresSCI, 11, Entiere(s.FraisAcquisition.Get()));
  if (s.DureeAmortissement.Get() > 0)
    r.D(kLigneParametresSCI, 12,
        Cellules({static_cast<double>(s.DureeAmortissement.Get()),
                  static_cast<double>(s.ValeurImmeuble.Get()) / s.DureeAmortissement.Get()}));
  r.D(kLigneParametresSCI, 13, FormateReel(1, 4, s.TauxEvolution.Get()));
  r.D(kLigneParametresSCI, 14, Entiere(s.DroitsEnregistrement.Get()));
  if (type == "2") {
    r.D(kLigneIndexationUsufruitSCI, 0, s.IndexationUsufruit ? "1" : "0");
    r.D(kLigneParametresSCI, 20, Entiere(s.ValeurUsufruit.Get()));
    r.D(kLigneParametresSCI, 21, Entiere(s.DureeDemembrement.Get()));
    r.D(kLigneParametresSCI, 30, "0");
    r.D(kLigneParametresSCI, 31, "0");
  } else if (type == "3") {
    r.D(kLigneParametresSCI, 20, "0");
    r.D(kLigneParametresSCI, 21, "0");
    r.D(kLigneParametresSCI, 30, Entiere(s.ValeurUsufruit.Get()));
    r.D(kLigneParametresSCI, 31, Entiere(s.DureeDemembrement.Get()));
  }
  if (type != "5") r.D(kLigneParametresSCI, 32, Entiere(s.ApportSE.Get()));
  r.S(kLigneAutresLocatairesSCI, 0, s.AutresLocataires ? "True" : "False");
  if (s.AutresLocataires) {
    r.S(kLignePartLoyersSCI, 0, FormateReel(1, 2, s.PartLoyersSE.Get() * 100.0) + "% ");
    r.S(kLignePartChargesSCI, 0, FormateReel(1, 2, s.PartChargesSE.Get() * 100.0) + " %");
  }
  if (c.EmpruntsMultiples == 2) {
    r.S(kLigneEmpruntsMultiplesSCI, 0, "OK");
    int rang = 0;
    for (int b = 1; b <= kEmpruntsComplementSCI; ++b) {
      const EmpruntComplementSCI& e = c.Emprunts[b - 1];
      if (!EmpruntComplementCompteSci(e)) continue;
      r.S(std::string(kLignePhraseEmpruntSCI) + FormateEntier(++rang, 1), 0,
          "Un emprunt amortissable d'un montant de " + GroupeSCI(e.Montant.Get()) + " € est souscrit le " +
              FormateDate(c.DatesEmprunts[b - 1].Get(), false) + ", pour une durée de " +
              FormateEntier(e.Duree.Get(), 1) + " mois, au taux annuel de " +
              FormateReel(1, 2, e.Taux.Get() * 100.0) + " %.");
    }
  }
  EcritComposantsSci(r);
  EcritUsufruitSci(r, type);
  const int p = NombreAnneesImpressionSCI();
  for (int y = 1; y <= p; ++y) {
    const LigneFluxSCI f = FluxSCI(y);
    r.D(kLigneFluxSCI, y, Cellules({f.Loyer, f.ChargesLocatives, f.ChargesProprietaire}));
  }
  EcritEmpruntsSci(r);
  EcritFoyerSci(r);
  EcritCessionSci(r, type);
}

}  // namespace velmora
