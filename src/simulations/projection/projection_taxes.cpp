#include "simulations/projection/projection_taxes.h"

#include <array>
#include <cmath>
#include <string>

#include "calc/donations/donations.h"
#include "exchange/form2042/declaration_filling.h"
#include "exchange/form2042/property_income_section.h"
#include "exchange/ifi/ifi_base.h"
#include "exchange/ifi/ifi_tax.h"
#include "exchange/ifi_selections.h"
#include "exchange/outside/household_incomes.h"
#include "exchange/outside/outside_tax.h"
#include "exchange/tax/income_tax_engine.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/impots.h"
#include "foundation/database/items/revenus.h"
#include "foundation/database/operations.h"
#include "foundation/database/stored_values.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "simulations/projection/projection_engine.h"
#include "simulations/projection/projection_write_back.h"

namespace velmora {

namespace {

// IMPOTS, by byte offset.
constexpr int kImpotsPassMontant = 20;
constexpr int kImpotsPassIndicateur = 121;
constexpr int kImpotsPassValeur125 = 125;
constexpr int kImpotsPassBruts = 129;
constexpr int kImpotsPassNetCalcule = 165;
constexpr int kImpotsPassDeductions = 187;
constexpr int kImpotsPassNets = 235;
constexpr int kImpotsPassItemMarqueur = 26;

// The stored tables X1 to X8 and the element's tables they are exchanged with.
constexpr int kTableDeStockee[8] = {1, 2, 6, 10, 7, 5, 12, 13};

double TableStockee(const XProjection& p, int x, int annee) {
  return p.Stockee.TablesIR[x - 1][annee - 1].Get();
}
void EcritTableStockee(XProjection& p, int x, int annee, double v) {
  p.Stockee.TablesIR[x - 1][annee - 1].Set(v);
}

int AnneeDeTravail() { return ConvertitEnEntier(CopyFrom(DateSimulation, 1, 4)); }

void OuvreAttenteImpots(const std::string& titre) {
  EnvoieCommandeWD("OUVRE,ATTENTE3.WDW");
  AfficheChamp("MESSAGE1_1", "Veuillez patienter S.V.P.");
  AfficheChamp("MESSAGE1_2", titre);
  AfficheChamp("MESSAGE1_3", "en cours.");
  EnvoieCommandeWD("MULTITACHE,-1");
}

void AfficheAnneeImpots(const std::string& titre, int annee) {
  AfficheChamp("MESSAGE1_1", "Veuillez patienter S.V.P.");
  AfficheChamp("MESSAGE1_2", titre);
  AfficheChamp("MESSAGE1_3", "Année " + std::to_string(annee));
}

// The key of the household's last IMPOTS row of the rubric; a row of amount
// 0 is added when it has none.
std::string LigneImpotFoyer(const std::string& foyer, const std::string& rubrique) {
  const std::string dossier = CopyFrom(foyer, 1, 8);
  std::string cle;
  HLitRecherche("IMPOTS", "CODCLEF", dossier);
  while (!HEnDehors() && CopyFrom(TexteCleHF("IMPOTS", "CODCLEF"), 1, 8) == dossier) {
    if (TexteItemHF("IMPOTS", items::impots::Rubrique) == rubrique)
      cle = CopyFrom(TexteCleHF("IMPOTS", "CODCLEF"), 1, 17);
    HLitSuivant("IMPOTS", "CODCLEF");
  }
  if (cle.empty()) {
    cle = NouveauNumeroCodClef(AjusteLongueur(foyer, 9) + rubrique, TamponHF("IMPOTS"), "IMPOTS");
    HRaz("IMPOTS");
    EcritTexteItemHF("IMPOTS", items::impots::CodeClient, CopyFrom(cle, 1, 9));
    EcritTexteItemHF("IMPOTS", items::impots::Rubrique, CopyFrom(cle, 10, 5));
    EcritTexteItemHF("IMPOTS", items::impots::Numero, CopyFrom(cle, 15, 3));
    uint8_t* b = TamponHF("IMPOTS");
    WriteRecordText(b + kImpotsPassIndicateur, 1, "O");
    EcritReelEnregistrement(b, kImpotsPassValeur125, 0);
    EcritTexteItemHF("IMPOTS", kImpotsPassItemMarqueur, "E");
    HAjoute("IMPOTS");
  }
  return cle;
}

bool RelitLigneImpot(const std::string& cle) {
  return LitEnregistrementExact("IMPOTS", "CODCLEF", cle);
}

// Net income tax of the household's "51001" rows and the amount of its
// "51100" rows.
double ImpotRevenuDuFoyer(const std::string& foyer) {
  const std::string dossier = CopyFrom(foyer, 1, 8);
  double total = 0;
  HLitRecherche("IMPOTS", "CODCLEF", dossier);
  while (!HEnDehors() && CopyFrom(TexteCleHF("IMPOTS", "CODCLEF"), 1, 8) == dossier) {
    const std::string rubrique = TexteItemHF("IMPOTS", items::impots::Rubrique);
    const uint8_t* b = TamponHF("IMPOTS");
    if (rubrique == "51001") total += ReelEnregistrement(b, kImpotsPassNetCalcule);
    else if (rubrique == "51100") total += ReelEnregistrement(b, kImpotsPassMontant);
    HLitSuivant("IMPOTS", "CODCLEF");
  }
  return total;
}

// REVENUS: the file of the asset a row's income comes from.
constexpr int kRevenusFichierSource = 80;

// Whether the row in the REVENUS buffer is carried each year into a security
// or holding of the dossier, where the return reads it.
bool RevenuPorteParSonBien() {
  const uint8_t* b = TamponHF("REVENUS");
  const std::string fichier =
      MetEnMajuscules(SupprimeEspaces(ReadRecordText(b + kRevenusFichierSource, 8)));
  if (fichier != "VALMOBIL" && fichier != "PARTICIP") return false;
  return LitEnregistrementExact(fichier, "CODCLEF", TexteItemHF("REVENUS", items::revenus::CleLiee));
}

// The household's dividends of the rows that stand alone: the return reads
// dividends from the securities and holdings that pay them, so these rows
// reach no return. Their amount is the gross dividend.
double DividendesIsolesDuFoyer(const std::string& foyer) {
  const std::string dossier = CopyFrom(foyer, 1, 8);
  double total = 0;
  HLitRecherche("REVENUS", "CODCLEF", dossier);
  while (!HEnDehors() && CopyFrom(TexteCleHF("REVENUS", "CODCLEF"), 1, 8) == dossier) {
    if (TexteItemHF("REVENUS", items::revenus::Rubrique) == "40005" && !RevenuPorteParSonBien())
      total += MontantCompte(ReelItemHF("REVENUS", items::revenus::Montant));
    HLitSuivant("REVENUS", "CODCLEF");
  }
  return total;
}

// Adds to the work record the single flat levy and the social levies on
// those dividends, at the rates of the year they are received (CGI 200 A,
// CSS L136-7).
void TaxeDividendesIsoles(const std::string& foyer, int anneeRevenus) {
  const double d = DividendesIsolesDuFoyer(foyer);
  if (d <= 0) return;
  const std::string a = std::to_string(anneeRevenus);
  RCalculImpot& c = CalculImpot;
  c.ImpotProportionnel += d * ValeurBareme(DonneTauxPFU(a));
  c.PartCSG += d * ValeurBareme(DonneTauxCSGCapital(a, NatureRevenuCapital::Dividendes));
  c.PartCRDS += d * ValeurBareme(DonneTauxCRDS(a));
  c.PartPrelevementSolidarite += d * ValeurBareme(DonneTauxPrelevementSolidarite(a));
}

// Year 1 as the dossier's own return left it, when the builder seeded it.
void RestaureCalculAnnee1(XProjection& p, ElementFlux& F) {
  // A projection printed for the first time has no stored year yet: the
  // dossier's own return, which the builder put in the element, stands for it.
  bool stockee = false;
  for (int x = 1; x <= 8; ++x) stockee = stockee || TableStockee(p, x, 1) != 0;
  if (!stockee)
    for (int x = 1; x <= 8; ++x) EcritTableStockee(p, x, 1, F.Tables[kTableDeStockee[x - 1]][1]);
  RCalculImpot& c = CalculImpot;
  c.NombreParts = TableStockee(p, 1, 1);
  c.RevenuImposable = TableStockee(p, 2, 1);
  c.Decote = TableStockee(p, 6, 1);
  c.Reductions = TableStockee(p, 3, 1);
  c.ImpotProportionnel = TableStockee(p, 5, 1);
  c.ReprisesImpot = F.Tables[8][1];
  c.ImpotComplementaire = F.Tables[9][1];
  c.Imputations = TableStockee(p, 4, 1);
  const PartsPrelevements parts =
      RepartitPrelevements(TableStockee(p, 7, 1),
                           DonneTauxCSGCapitalCourant(NatureRevenuCapital::TauxHistorique),
                           DonneTauxCRDSCourant(), DonneTauxPrelevementSolidariteCourant());
  c.PartCSG = parts.CSG;
  c.PartCRDS = parts.CRDS;
  c.PartPrelevementSolidarite = parts.Solidarite;
  F.Montants[1] = F.Montant;
  if (ArrondiEntier(F.Montants[1]) == 0) F.ZeroImpose[1] = 1;
}

// Amounts 1 to 7 of the work record, in the order that leads from the gross
// to the net tax; the element keeps amount k in table k + 3.
double& MontantCalculImpot(int k) {
  RCalculImpot& c = CalculImpot;
  switch (k) {
    case 1: return c.ImpotQuotient;
    case 2: return c.Decote;
    case 3: return c.Reductions;
    case 4: return c.ImpotProportionnel;
    case 5: return c.ReprisesImpot;
    case 6: return c.ImpotComplementaire;
    default: return c.Imputations;
  }
}

// campagneBareme: the campaign whose scale taxes the incomes the copy holds.
void CalculeImpotAnnee(XProjection& p, ElementFlux& F, const std::string& foyer, int annee,
                       int campagneBareme) {
  for (int x = 1; x <= 8; ++x) F.Tables[kTableDeStockee[x - 1]][annee] = TableStockee(p, x, annee);
  RCalculImpot& c = CalculImpot;
  F.Tables[1][annee] = c.NombreParts;
  F.Tables[2][annee] = static_cast<double>(c.RevenuImposable);
  // A flat-rate tax given for the year stands; where none is, the one the
  // return and the dividends put in the work record does, not 0. The other
  // amounts stay the stored ones: the flat levy withheld when dividends are
  // paid is not credited, so that their flat-rate tax counts once, in the
  // year of their return.
  for (int k = 2; k <= 7; ++k)
    if (k != 4 || ArrondiEntier(F.Tables[k + 3][annee]) != 0)
      MontantCalculImpot(k) = F.Tables[k + 3][annee];
  const std::string campagne = std::to_string(campagneBareme);
  CalculeImpotBrutIR(foyer, campagne);
  CalculeImpotNetIR(foyer, campagne);
  const double prelevements = c.PartCSG + c.PartCRDS + c.PartPrelevementSolidarite;
  F.Montants[annee] = static_cast<double>(ArrondiEntier(c.ImpotNet + prelevements));
  F.Tables[11][annee] = static_cast<double>(c.ImpotNet);
  F.Tables[12][annee] = static_cast<double>(prelevements);
  F.Tables[13][annee] = c.TauxMarginal * 100;
  F.Tables[3][annee] = static_cast<double>(c.DroitsSimples);
  F.Tables[4][annee] = static_cast<double>(c.ImpotQuotient);
  if (ArrondiEntier(F.Montants[annee]) == 0) F.ZeroImpose[annee] = 1;
  for (int x = 1; x <= 8; ++x) EcritTableStockee(p, x, annee, F.Tables[kTableDeStockee[x - 1]][annee]);
}

// The adviser's IFI selections value each asset of today: a projected year
// takes the part of its grown value that the selection takes of today's, or
// the base would stay at today's values whatever the assets become. The
// dossier's selections are put back afterwards.
class SelectionsIFIProjetees {
 public:
  SelectionsIFIProjetees() : origine_(SelectionsIFI) {}
  ~SelectionsIFIProjetees() { SelectionsIFI = origine_; }
  SelectionsIFIProjetees(const SelectionsIFIProjetees&) = delete;
  SelectionsIFIProjetees& operator=(const SelectionsIFIProjetees&) = delete;

  void Annee(const XProjection& projection, int annee) {
    SelectionsIFI = origine_;
    if (annee < 1 || annee > kAnneesProjection) return;
    for (const auto& e : projection.Elements) {
      const ElementPatrimoine& b = e->Bien;
      if (b.TypeActif == 0 || std::nearbyint(b.Valeur) == 0) continue;
      const std::string code = CopyFrom(b.Cle, 10, 8);
      const double facteur = static_cast<double>(b.Resultats[annee].Valeur1) / b.Valeur;
      for (size_t c = 0; c < SelectionsIFI.size(); ++c) {
        const int i = IndiceSelectionIFI(origine_[c], code);
        if (i == 0) continue;
        AffecteValeurSelectionIFI(SelectionsIFI[c], code,
                                  static_cast<double>(ValeurSelectionIFI(origine_[c], i) * facteur));
      }
    }
  }

 private:
  std::array<RSelectionIFI, kNbCategoriesIFI> origine_;
};

}  // namespace

std::string CodeFoyerProjection(const XProjection& projection) {
  return CopyFrom(projection.CodeCopie, 1, 8) +
         (SituationCouple == 1 || SituationCouple == 2 ? "3" : "1");
}

void CalculeIRProjection(XProjection& projection, int /*option*/) {
  if (projection.Stockee.CalculIR == 0) return;
  const std::string titre = "Calcul de L'I.R";
  const std::string foyer = CodeFoyerProjection(projection);
  OuvreAttenteImpots(titre);
  LigneImpotFoyer(foyer, "51001");
  RazZoneCalcul();
  RDataProjection* e = projection.ElementImpotRevenu;
  if (e) e->Flux[1].ZeroImpose = {};
  for (int p = 1; p <= projection.Duree(); ++p) {
    AfficheAnneeImpots(titre, p);
    PrepareAnneeProjection(projection, p - 1);
    if (!e) continue;
    ElementFlux& F = e->Flux[1];
    const int Y = AnneeDeTravail();
    const std::string annee = std::to_string(Y);
    const std::string anneeRevenus = std::to_string(Y - 1);
    // The copy holds the incomes of the year Y, taxed on the next campaign's
    // scale; the dossier's own return restored for year 1 keeps the campaign
    // it was made on.
    int campagne = Y + 1;
    if (p == 1) {
      if (ArrondiEntier(F.Tables[11][1]) > 0) {
        RestaureCalculAnnee1(projection, F);
        campagne = Y;
      } else {
        CalculeImpotOvd(foyer, annee, 2);
        TaxeDividendesIsoles(foyer, Y);
      }
    } else {
      if (p == 2) CalculeImpotOvd(foyer, annee, 2);
      RemplitDeclaration2042(foyer, anneeRevenus, nullptr, false, 0);
      // The rents the copy holds are those of Y: the loans' interest they
      // bear is the interest paid in Y, not in the year before (an in-fine
      // loan's last interest, paid in January of its term, counts then).
      RemplitRevenusFonciers2042(foyer, annee, 0, nullptr);
      CalculeImpotOvd(foyer, annee, 0);
      TaxeDividendesIsoles(foyer, Y);
      GereDeficitsReportables(projection, 1, p);
    }
    CalculeImpotAnnee(projection, F, foyer, p, campagne);
  }
  if (e) CalculeEvolutionElement(projection, *e, true);
  EnvoieCommandeWD("FERME");
  PrepareAnneeProjection(projection, 1);
}

bool CalculeIFIProjection(XProjection& projection, RresultatPatrimonial& resultat) {
  if (projection.Stockee.CalculIFI == 0) return true;
  const std::string titre = "Calcul de L'I.F.I";
  const std::string foyer = CodeFoyerProjection(projection);
  OuvreAttenteImpots(titre);
  const std::string cleIFI = LigneImpotFoyer(foyer, "51005");
  RazZoneCalcul();
  SelectionsIFIProjetees selections;
  for (int s = 1; s <= projection.Duree(); ++s) {
    AfficheAnneeImpots(titre, s);
    PrepareAnneeProjection(projection, s);
    const int Y = AnneeDeTravail();
    const std::string anneeRevenus = std::to_string(Y - 1);
    if (s == 1) CalculeImpotOvd(foyer, anneeRevenus, 2);
    RemplitDeclaration2042(foyer, anneeRevenus, nullptr, false, 0);
    AlloueZonesAssietteIFI();
    selections.Annee(projection, s);
    // The loans of the row's own date, as its assets: one date a row.
    CalculeAssietteIFI(foyer, 0, DonneDateDuJour(0));
    if (!RelitLigneImpot(cleIFI)) {
      // Later years keep what they held; the window and the work state must
      // not stay as the failed year left them.
      LibereZonesAssietteIFI();
      EnvoieCommandeWD("FERME");
      PrepareAnneeProjection(projection, 1);
      EnvoieCommandeWD("Erreur, L'I.F.I. de l'année " + std::to_string(s) +
                       " de la projection n'a pas pu être calculé : la ligne d'impôt du foyer est "
                       "illisible.");
      return false;
    }
    RemplitImpotsDepuisCalculOvd(foyer, std::to_string(Y), 2);
    uint8_t* b = TamponHF("IMPOTS");
    for (int v : {1, 2, 4, 11}) {
      const int o = 4 * (v - 1);
      EcritReelEnregistrement(b, kImpotsPassNets + o,
                              static_cast<long double>(ReelEnregistrement(b, kImpotsPassBruts + o)) -
                                  ReelEnregistrement(b, kImpotsPassDeductions + o));
    }
    double revenus = 0;
    for (int v = 0; v < 12; ++v) revenus += ReelEnregistrement(b, kImpotsPassNets + 4 * v);
    HModifie("IMPOTS");
    const double impot = ImpotRevenuDuFoyer(foyer);
    RISF& total = resultat.LigneISF(s, kLignesISFParAnnee);
    total = RISF{};
    for (int t = 1; t <= 12; ++t) {
      RISF& l = resultat.LigneISF(s, t);
      l.Libelle = kLibellesLignesISF[t - 1];
      l.Valeur = CelluleAssietteIFI(t, kColonneIFIBrut);
      l.Passif = CelluleAssietteIFI(t, kColonneIFIPassif);
      l.Exonere = CelluleAssietteIFI(t, kColonneIFIExonere);
      l.Taxable = CelluleAssietteIFI(t, kColonneIFINet);
      total.Valeur += l.Valeur;
      total.Passif += l.Passif;
      total.Exonere += l.Exonere;
      total.Taxable += l.Taxable;
    }
    const double ifi = static_cast<double>(CalculeIFIClient(
        foyer, std::to_string(Y), CelluleAssietteIFI(kLigneIFITotal, kColonneIFINet), revenus, impot));
    resultat.Series[kSerieIFIAnnuel][s] = ifi;
    // Half a euro counts for one (CGI 1724), as the IFI column prints it: the
    // budget's taxes add the same figure.
    if (projection.ElementIFI)
      projection.ElementIFI->Flux[1].Montants[s] = static_cast<double>(std::round(ifi));
    LibereZonesAssietteIFI();
  }
  if (projection.ElementIFI) CalculeEvolutionElement(projection, *projection.ElementIFI, true);
  EnvoieCommandeWD("FERME");
  PrepareAnneeProjection(projection, 1);
  return true;
}

}  // namespace velmora
