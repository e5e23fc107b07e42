// The SCI study's valuation of a temporary usufruct: the net present value
// of the yearly flows, its formula, its rate and its yearly table.
#include "document/style/style_printing.h"
#include "document/style/style_tables.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/print_jobs/rows/property_company_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/wording.h"
#include "platform/canvas/picture.h"
#include "platform/paths.h"
#include "reports/common/layout_frame.h"
#include "reports/current/tax_projection/sci_acquisition_variants.h"
#include "reports/current/tax_projection/sci_tables.h"

namespace velmora {

namespace {

constexpr OuvertureSCI kOuvertureUsufruit{"Détail de l'évaluation de l'usufruit économique",
                                          "Détail de l'évaluation de l'usufruit économique", 4};
// The net-present-value formula beside the explanation, a picture of the
// program folder in the current layout.
const char kFormuleVAN[] = "FormuleVAN.jpg";
// In the older layout the formula is written out when its picture is missing.
const char kFormuleVANTexte[] = "VAN = somme des Fi / (1 + t)^i, pour i de 1 à n";

}  // namespace

void EtudeAcquisitionSCI::ImprimeEvaluationUsufruit() {
  Tsimpression s(&r);
  OuvreChapitreSCI(s, kOuvertureUsufruit);
  const bool parts = TypeSimulationSCI == kSCIUsufruitParts;
  s.GereColonnes("DEBUT", "125,2");
  r.Canevas->NewLine();
  s.EcritTexte(parts ? "L'usufruit économique des parts de la SCI est déterminé par la Valeur Nette "
                       "Actualisée (VAN) du flux de trésorerie net d'IS, remontant à la société "
                       "d'exploitation chaque année. "
                     : "L'usufruit économique de l'immeuble est déterminé par la Valeur Nette "
                       "Actualisée (VAN) des flux annuels de trésorerie \"théoriquement\" générés "
                       "par la location de l'immeuble.",
               0, "", 0);
  r.NouvelleLigne();
  s.GereColonnes("CHANGE", "");
  const PicturePtr formule = variante.imageFormuleVAN
                                 ? ChargeImageInstallation(variante.imageFormuleVAN)
                                 : LoadPicture(NativePathInside(ReportProgramFolder(), kFormuleVAN));
  if (!formule && variante.formuleSansImage)
    s.EcritTexte(kFormuleVANTexte, 0, "", 0);
  else
    r.InsereImage(formule, 1, 34, 9, 2);
  r.NouvelleLigne();
  s.GereColonnes("FIN", "");
  r.NouvelleLigne();
  if (TypeSimulationSCI == kSCIUsufruitBatiment || variante.indexationTousTypes)
    s.EcritTexte(std::string(IndexationValeurLocativeSCI && TypeSimulationSCI == kSCIUsufruitBatiment
                                 ? "On a pris en compte de"
                                 : "On a exclu") +
                     " l'indexation de la valeur locative pour le calcul de l'usufruit "
                     "temporaire du bâtiment.",
                 0, "", 0);
  r.NouvelleLigne();
  r.NouvelleLigne();
  std::string taux;
  for (const LigneTravail& l : LignesTravail(r.CleInterfa, kLigneTauxActualisationSCI)) {
    taux = CellulesSCI(l.texte)[0];
    break;
  }
  r.NouvelleLigne();
  s.EcritTexte("Taux d'actualisation : " +
                   VirguleDecimale(FormateReel(-1, 2, static_cast<double>(ConvertitEnReel(taux)) * 100)) + " %",
               0, "", 0);
  r.NouvelleLigne();
  r.Rtf->NouveauParagraphe();

  const std::string d = parts ? "18,20,20,20,20,20,20,20/c,c,c,c,c,c,c,c"
                              : "18,25,25,25,25,25/c,c,c,c,c,c";
  s.NouveauTableau();
  s.Placement = 3;
  if (parts) {
    AjouteRangee(s, "THG/" + d, {"Année", "Valeur", "Charges", "Emprunt", "IS", "Trésorerie", "Taux", "Valeur"});
    AjouteRangee(s, "TMG/" + d, {" ", "locative", "usufructuaire", "", "", "nette", "d'actualisation", "actualisée"});
  } else {
    AjouteRangee(s, "THG/" + d, {"Année", "Valeur", "Charges", "Trésorerie", "Taux", "Valeur"});
    AjouteRangee(s, "TMG/" + d, {" ", "locative", "usufructuaire", "nette", "d'actualisation", "actualisée"});
  }
  AjouteRangee(s, "TBG", {" "});
  // The older layout draws this table's bands in the Talmo edition only.
  const bool bandes = Bandes();
  if (bandes) {
    AjouteRangee(s, "TBGC", std::vector<std::string>(8, " "));
    AjouteRangee(s, "TBAN6", {" "});
  }
  // Year, amounts, the rate as written, the discounted value.
  const int montants = parts ? 5 : 3;
  RangeesRayees rangees;
  for (const LigneTravail& l : LignesTravail(r.CleInterfa, kLigneDetailUsufruitSCI)) {
    const CellulesBloc c = CellulesSCI(l.texte);
    std::vector<std::string> cellules = {c[0]};
    for (int i = 1; i <= montants; ++i) cellules.push_back(MontantSCI(c[static_cast<size_t>(i)]));
    cellules.push_back(VirguleDecimale(c[static_cast<size_t>(montants + 1)]) + " %");
    cellules.push_back(MontantSCI(c[static_cast<size_t>(montants + 2)]));
    rangees.Ajoute(s, d, cellules);
  }
  std::string total;
  for (const LigneTravail& l : LignesTravail(r.CleInterfa, kLigneValeurUsufruitSCI)) {
    total = FormateMontant(static_cast<double>(ConvertitEnReel(CellulesSCI(l.texte)[0])));
    break;
  }
  std::vector<std::string> totaux(static_cast<size_t>(montants + 3), "");
  totaux[0] = " ";
  totaux[static_cast<size_t>(montants + 1)] = "Montant total :";
  totaux[static_cast<size_t>(montants + 2)] = total;
  if (bandes) {
    FermeTableauSCI(s, d, totaux);
  } else {
    AjouteRangee(s, "FHG/" + d, {" "});
    AjouteRangee(s, "FMG/" + d, totaux);
    AjouteRangee(s, "FBG/" + d, {});
  }
  EcritMentionMontants(s, 142);
  s.AppliqueStyle("TEXTE2");
  FermeChapitreSCI();
}

}  // namespace velmora
