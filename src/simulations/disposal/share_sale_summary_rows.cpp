#include <array>
#include <cmath>
#include <string>

#include "calc/finance/aligned_amounts.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/rubrique.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/print_jobs/rows/share_sale_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "simulations/disposal/share_sale_loader.h"
#include "simulations/disposal/share_sale_print.h"
#include "simulations/disposal/shareholding_record.h"

namespace velmora {

// Named, not anonymous: the unity build puts this file with others whose
// helpers bear the same names.
namespace synthese_vente_titres {

namespace f = sim_cession;
namespace t = table_reinvestissement;

constexpr int kLignesListe1 = 8;

const char* const kNoteCategoriesCompletes =
    "Catégories de réinvestissement complètes : les rubriques suivantes ne sont pas reprises.";

float Simple(const RSimCession& s, size_t o) { return s.Nombre<float>(o); }
double Double(const RSimCession& s, size_t o) { return s.Nombre<double>(o); }
std::string Entier(double x) { return FormateReel(1, 0, x); }
std::string Chiffre(int p) { return std::string(1, static_cast<char>('0' + p)); }

std::string MontantAligne(bool zero, int largeur, int mode, double x) {
  std::string r;
  FormateMontantAligne(zero, largeur, mode, x, r);
  return r;
}
std::string MontantAligneDecimales(bool zero, int largeur, int mode, double x) {
  std::string r;
  FormateMontantAligneDecimales(zero, largeur, mode, x, r);
  return r;
}
// A cell keeps its decimal point: commas part the cells.
std::string Taux(double r) { return RemplaceCaractere(FormateTaux(r / 100, true, 2), ",", "."); }

// The label of a rubric code; empty for an empty code or one not found.
std::string LibelleRubrique(const std::string& code) {
  if (EstVide(code)) return "";
  HLitRecherche("RUBRIQUE", "CODRUBR", code);
  if (HEnDehors()) return "";
  return SupprimeBlancs(TexteItemHF("RUBRIQUE", items::rubrique::Libelle), 2);
}

// A line's holder when it is one the report knows, else empty.
std::string Detenteur(const std::string& texte) {
  const std::string d = SupprimeBlancs(texte, 3);
  if (d == "Client" || d == "Couple" || d == MotConjointCession(SituationCouple)) return d;
  return "";
}

struct Synthese {
  LignesCession& l;
  const RSimCession& s;
  std::string seq;
  int personnes = 1;  // N: two only for a couple holding separately
};

void EcritLigneSynthese(LignesCession& l, int n, const std::string& libelle, double v1, double v2) {
  l.EcritParPersonne("IWSIMCESPV1", n, libelle, Entier(v1), Entier(v2));
}

// The tax row's parts, under it in its own number: the tax on the gain, the
// levies and the high-income contribution, each person's parts adding up to
// the person's whole tax.
void EcritPartsImpot(LignesCession& l, const RSimCession& s, int n) {
  struct Parts {
    double ir = 0, ps = 0, cehr = 0;
  };
  auto parts = [&](int p) {
    Parts r;
    double ir = 0, ps = 0;
    for (size_t o : {f::IRCessionOnereuse(p), f::IRCessionDirecte(p), f::IRDonation(p)})
      ir += Simple(s, o);
    for (size_t o : {f::PSCessionOnereuse(p), f::PSCessionDirecte(p), f::PSDonation(p)})
      ps += Simple(s, o);
    const double impots = std::nearbyint(ir + ps);
    r.ps = std::nearbyint(ps);
    r.ir = impots - r.ps;
    r.cehr = std::nearbyint(Simple(s, f::ImpotTotal(p))) - impots;
    return r;
  };
  const Parts a = parts(1), b = parts(2);
  if (std::nearbyint(Simple(s, f::ImpotTotal(1))) == 0 &&
      std::nearbyint(Simple(s, f::ImpotTotal(2))) == 0)
    return;
  // A part nobody pays is left out; the others keep their numbers.
  auto ecrit = [&](int numero, const char* libelle, double v1, double v2) {
    if (v1 != 0 || v2 != 0)
      l.EcritParPersonne("IWSIMCESPV1", n, libelle, Entier(v1), Entier(v2), numero);
  };
  ecrit(1, "dont impôt sur la plus-value", a.ir, b.ir);
  ecrit(2, "dont prélèvements sociaux", a.ps, b.ps);
  ecrit(3, "dont contribution hauts revenus", a.cehr, b.cehr);
  const std::string& note = l.etude().noteContribution;
  if (!note.empty() && (a.cehr != 0 || b.cehr != 0))
    l.EcritCellules(kLigneCessionNoteContribution, 1, "," + TexteCelluleInterfa(note));
}

void EcritSyntheseVente(const Synthese& y) {
  const RSimCession& s = y.s;
  const float detenus[] = {Simple(s, f::PctDroitsDetenus(1)), Simple(s, f::PctDroitsDetenus(2))};
  int n = EcritDebutSyntheseCession(y.l, s, "Cédant", y.personnes, detenus);
  auto deux = [&](size_t (*champ)(int)) {
    return std::array<double, 2>{Simple(s, champ(1)), Simple(s, champ(2))};
  };
  const double frais[] = {Double(s, f::FraisCession(1)), Double(s, f::FraisCession(2))};
  // The stored net amount is the price less the gift duties only: the row
  // says net of the fees printed just above it, so they come off here.
  const auto cede = deux(f::MontantCessionNet);
  const double net[] = {cede[0] - frais[0], cede[1] - frais[1]};
  EcritLigneSynthese(y.l, n++, "Cession nette de frais déductibles", net[0], net[1]);
  const auto pv = deux(f::PlusValueCession);
  EcritLigneSynthese(y.l, n++, "Plus-value de cession", pv[0], pv[1]);
  if (s.octets[f::CasDonationUsufruit] != 0) {
    auto taxable = [&](int p) {
      return Simple(s, f::PVImposableOnereuse(p)) + Simple(s, f::PVImposableDirecte(p)) +
             Simple(s, f::PVImposableDonation(p));
    };
    EcritLigneSynthese(y.l, n, "Plus-value taxable", taxable(1), taxable(2));
  } else if (s.octets[f::CasCessionFamiliale] != 0) {
    const auto bareme = deux(f::PVImposableBareme);
    EcritLigneSynthese(y.l, n, "Plus-Value taxable", bareme[0], bareme[1]);
  }
  ++n;
  const auto impot = deux(f::ImpotTotal);
  EcritLigneSynthese(y.l, n, "Impôt PV + PS + CEHR", impot[0], impot[1]);
  EcritPartsImpot(y.l, s, n++);
  EcritLigneSynthese(y.l, n, "Produit de cession net d'impôt", net[0] - impot[0],
                     net[1] - impot[1]);
}

// The share sale's own columns: what the seller and the holders of the
// dismembered rights receive, and the tax on the deferred gains on a row of
// its own.
constexpr PartiesPersonneCession kPartiesVenteTitres{
    f::MontantRecu(1, 1),         f::ImpotColonne(1, 1),
    f::AutresFrais(1, 1),         f::AReinvestir(1, 1),
    f::TotalAReinvestirCedant(1), f::TotalAReinvestirDemembre(1),
    "Autres frais",               true};

void EcritReinvestissements(const Synthese& y, const RTableReinvestissement& r) {
  LignesCession& l = y.l;
  for (int k = 1; k <= kLignesListe1; ++k) {
    const std::string famille = r.Texte(t::FamilleRubriqueListe1(k), 5);
    const std::string code = r.Texte(t::CodeRubriqueListe1(k), 5);
    const std::string detenteur = Detenteur(r.Texte(t::DetenteurListe1(k), 12));
    const float montant = r.Nombre<float>(t::MontantListe1(k));
    if (EstVide(famille) || EstVide(code) || detenteur.empty() || !(montant > 0)) continue;
    l.EcritCellules("IWSIMCESASS", k,
                    "," + TexteCelluleInterfa(LibelleRubrique(famille)) + "," +
                        TexteCelluleInterfa(LibelleRubrique(code)) + "," + detenteur + "," +
                        Entier(montant));
  }
  l.EcritCellules("IWSIMCESASS2", 1,
                  "," + Entier(std::nearbyint(Simple(y.s, f::ResteAReinvestirCedant(1)) +
                                              Simple(y.s, f::ResteAReinvestirCedant(2)))));
  bool assuranceVie = false;
  for (int k = 1; k <= kLignesReinvestissement; ++k) {
    const std::string libelle = LibelleRubrique(r.Texte(t::CodeRubrique(k), 5));
    if (libelle == "Assurance-Vie") assuranceVie = true;
    const std::string detenteur = Detenteur(r.Texte(t::Detenteur(k), 12));
    const float montant = r.Nombre<float>(t::MontantReinvestissement(k));
    if (EstVide(r.Texte(t::FamilleRubrique(k), 5)) || EstVide(r.Texte(t::CodeRubrique(k), 5)) ||
        detenteur.empty() || !(montant > 0))
      continue;
    l.EcritCellules("IWSIMCESASS3", k,
                    "," + TexteCelluleInterfa(libelle) + "," + detenteur + "," + Entier(montant));
  }
  l.EcritCellules("IWSIMCESREIT", 1, assuranceVie ? ",1" : ",0");
}

// A seller's allocation that gives no share to any category takes the
// amounts the seller's own reinvestment lines put into each, by the
// rubric's label; their yield is not known.
void AffectationDesReinvestissements(TableAffectation& t, const RTableReinvestissement& r,
                                     const std::string& detenteur,
                                     const LibellesReinvestissement& libelles) {
  for (int i = 1; i <= kCategoriesReinvestissement; ++i)
    if (t.categories[i].pA != 0) return;
  if (!(t.cedant > 0)) return;
  for (int k = 1; k <= kLignesListe1; ++k) {
    const float montant = r.Nombre<float>(t::MontantListe1(k));
    if (!(montant > 0) || Detenteur(r.Texte(t::DetenteurListe1(k), 12)) != detenteur) continue;
    const std::string libelle = LibelleRubrique(r.Texte(t::CodeRubriqueListe1(k), 5));
    for (int i = 1; i <= kCategoriesReinvestissement; ++i)
      if (!libelle.empty() && libelles[i] == libelle) {
        t.categories[i].pA += montant / t.cedant * 100;
        break;
      }
  }
}

void EcritAffectation(const Synthese& y, ShareSaleStudy& e) {
  const RSimCession& s = y.s;
  const auto libelles = LibellesCategoriesReinvestissement(e);
  const std::string personne = PersonneCession(s);
  const bool conjoint = personne == MotConjointCession(SituationCouple);
  for (int m = 1; m <= y.personnes; ++m) {
    float a = 0, b = 0;
    auto ajoute = [&](int p) {
      a += Simple(s, f::TotalAReinvestirCedant(p));
      b += Simple(s, f::TotalAReinvestirDemembre(p));
    };
    if (personne == "Couple" && y.personnes == 1) {
      ajoute(1);
      ajoute(2);
    } else if (personne == "Couple") {
      ajoute(m);
    } else if (personne == "Client") {
      ajoute(1);
    } else if (conjoint) {
      ajoute(2);
    }
    const int tp = (m == 1 && !(y.personnes == 1 && conjoint)) ? 1 : 2;
    // The person whose tables are read also tells whether the sale ends
    // the activity.
    TableAffectation t = LitTableAffectation(s, f::PctAffectationPP(tp, 1), f::RendementPP(tp, 1),
                                             f::PctAffectationUS(tp, 1), f::RendementUS(tp, 1));
    t.cedant = a;
    t.demembre = b;
    t.option = s.Texte(f::CessationActivite(tp), 1);
    const std::string detenteur = personne == "Couple" && y.personnes == 1
                                      ? std::string("Couple")
                                      : tp == 1 ? std::string("Client")
                                                : MotConjointCession(SituationCouple);
    AffectationDesReinvestissements(t, e.reinvestissement, detenteur, libelles);
    EcritTableAffectation(y.l, m, s, t, libelles);
  }
}

}  // namespace synthese_vente_titres

void EcritSyntheseImpSimCes(LignesCession& l) {
  using namespace synthese_vente_titres;
  ShareSaleStudy& e = l.etude();
  const RSimCession& s = e.simulation;
  RParticip part;
  LitParticipationCession(s.Texte(sim_cession::CleParticipation, 17), part);
  Synthese y{l, s, s.Texte(sim_cession::NumeroSimulation, 3), 1};
  if (PersonneCession(s) == "Couple" && part.NUMFAM.Get() != "3") y.personnes = 2;

  EcritSyntheseVente(y);
  TotauxCession tot;
  const PlageCedants plage = PlagePersonnesImpression(s);
  for (int p = plage.premier; p <= plage.dernier; ++p)
    EcritPartiesPersonneCession(l, s, p, kPartiesVenteTitres,
                                Simple(s, sim_cession::ImpotTotal(p)), tot);
  EcritTotauxCession(l, s, tot);
  EcritReinvestissements(y, e.reinvestissement);
  EcritAffectation(y, e);
}

int EcritDebutSyntheseCession(LignesCession& l, const RSimCession& s, const char* libellePersonnes,
                              int personnes, const float detenus[2],
                              const double* valeursAcquisition) {
  using namespace synthese_vente_titres;
  auto nom = [&](int p) { return TexteCelluleInterfa(s.Texte(f::NomCedant(p), 20)); };
  l.Ecrit("IWSIMCESPV1", 1,
          l.dossier() + "," + libellePersonnes + "," + nom(1) + "," + nom(2) + "," +
              TexteCelluleInterfa(PersonneCession(s)) + "," + s.Texte(f::NumeroSimulation, 3) +
              "," + FormateEntier(personnes, 1));
  const float montant[] = {Simple(s, f::MontantCession(1)), Simple(s, f::MontantCession(2))};
  EcritLigneSynthese(l, 2, "Montant de la cession", montant[0], montant[1]);

  const float cede[] = {Simple(s, f::PctCedeTotal(1)), Simple(s, f::PctCedeTotal(2))};
  const double va[] = {
      valeursAcquisition ? valeursAcquisition[0] : Double(s, f::ValeurAcquisition(1)),
      valeursAcquisition ? valeursAcquisition[1] : Double(s, f::ValeurAcquisition(2))};
  // A business sold whole has no parts' cost in its gain: the line names
  // the book value it is worked from.
  const std::string libelle = valeursAcquisition ? "Valeur comptable de la quote-part du fonds"
                                                 : "Valeur d'acquisition (frais compris)";
  const std::string partiel =
      libelle + " (" + Entier(static_cast<double>(cede[0]) + cede[1]) + " %)";
  if (cede[0] == detenus[0] && cede[1] == detenus[1])
    EcritLigneSynthese(l, 3, libelle, va[0], va[1]);
  else if (detenus[0] == 0 && detenus[1] == 0)
    EcritLigneSynthese(l, 3, partiel, 0, 0);
  else if (detenus[0] == 0)
    EcritLigneSynthese(l, 3, partiel, 0, va[1]);
  else if (detenus[1] == 0)
    EcritLigneSynthese(l, 3, partiel, va[0], 0);
  EcritLigneSynthese(l, 4, "Frais de cession (honoraires d'experts...)",
                     Double(s, f::FraisCession(1)), Double(s, f::FraisCession(2)));

  int n = 5;
  if (s.octets[f::CasDonationUsufruit] != 0) {
    EcritLigneSynthese(l, n, "Droits de donation", Double(s, f::DroitsDonation(1)),
                       Double(s, f::DroitsDonation(2)));
    float pleinePropriete = 0;
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= kDonatairesCession; ++k)
        pleinePropriete += static_cast<float>(Double(s, f::PctDonnePP(p, k)));
    if (pleinePropriete > 0)
      EcritLigneSynthese(l, ++n, "Droits de donation (pour la seule NP)",
                         Simple(s, f::DroitsDonationNP(1)), Simple(s, f::DroitsDonationNP(2)));
    ++n;
  }
  return n;
}

void EcritPartiesPersonneCession(LignesCession& l, const RSimCession& s, int p,
                                 const PartiesPersonneCession& d, float impot, TotauxCession& tot) {
  using namespace synthese_vente_titres;
  // Column c of person p.
  auto colonnes = [&](size_t premiere) {
    std::string r;
    for (int c = 1; c <= 4; ++c)
      r += (c > 1 ? "," : "") + Entier(Simple(s, premiere + 8 * (c - 1) + 4 * (p - 1)));
    return r;
  };
  const std::string code = "IWSIMCESPV" + Chiffre(p) + "2";
  l.EcritCellules(code, 1, ",Montant reçu à la suite de la cession," + colonnes(d.recu));
  l.EcritCellules(code, 2, ",Impôt de plus-value / prélèvements sociaux," + colonnes(d.impot));
  const double droits = Double(s, f::DroitsDonation(p));
  if (std::nearbyint(Double(s, f::PctDonne(p))) > 0) {
    float pleinePropriete = 0;
    for (int k = 1; k <= kDonatairesCession; ++k)
      pleinePropriete += static_cast<float>(Double(s, f::PctDonnePP(p, k)));
    // Duties of a gift with any full-ownership part go to that column.
    l.EcritCellules(code, 3,
                    ",Droits de donation," + (pleinePropriete > 0 ? "0,0,0," + Entier(droits)
                                                                  : "0,0," + Entier(droits) + ",0"));
  }
  const double frais = Double(s, f::FraisCession(p));
  l.EcritCellules(code, 4, ",Frais de cession (honoraires...)," + Entier(frais) + ",0,0,0");
  int n = 5;
  l.EcritCellules(code, n++, "," + std::string(d.libelleAutres) + "," + colonnes(d.autres));
  const float report = d.ligneReport ? Simple(s, f::ImpotPVReport(p)) : 0.0f;
  if (d.ligneReport)
    l.EcritCellules(code, n++, ",impôt sur plus-value en report," + Entier(report) + ",,,");
  l.EcritCellules(code, n++, ",A réinvestir," + colonnes(d.reinvestir));
  l.EcritCellules(code, n, ",Total à réinvestir," +
                               Entier(Simple(s, d.totalCedant + 4 * (p - 1)) +
                                      Simple(s, d.totalDemembre + 4 * (p - 1))));
  // The person is told by number 2: the code has no room for the digit.
  l.Ecrit("IWSIMCESREPF", 1,
          l.dossier() + "," + s.Texte(f::ReinvestissementObligatoireA(p), 1) + "," +
              s.Texte(f::ReinvestissementObligatoireB(p), 1) + "," +
              s.Texte(f::NumeroSimulation, 3),
          p);

  for (int c = 1; c <= 4; ++c) tot.cout += Simple(s, d.autres + 8 * (c - 1) + 4 * (p - 1));
  tot.cout += static_cast<float>(frais) + static_cast<float>(droits) + impot + report;
  tot.net += Simple(s, f::MontantCessionNet(p));
  tot.pourcentage += static_cast<float>(Double(s, f::PctCedeDirect(p)) + Double(s, f::PctDonne(p)) +
                                        Double(s, f::PctCedeOnereux(p)));
}

void EcritTotauxCession(LignesCession& l, const RSimCession& s, const TotauxCession& tot) {
  using namespace synthese_vente_titres;
  l.EcritCellules("IWSIMCESTXT", 1,
                  ",Le coût global de la cession s'élève à : " +
                      FormateMontantTexte(Entier(tot.cout), true));
  l.EcritCellules("IWSIMCESDR", 1, "," + s.Texte(f::CleParticipation, 17));
  l.EcritCellules("IWSIMCESDR", 2, "," + Entier(tot.net));
  l.EcritCellules("IWSIMCESDR", 3, "," + FormateReel(1, 2, tot.pourcentage));
}

LibellesReinvestissement LibellesCategoriesReinvestissement(ShareSaleStudy& e) {
  return LibellesCategoriesReinvestissement(e.notes);
}

LibellesReinvestissement LibellesCategoriesReinvestissement(std::vector<std::string>& notes) {
  LibellesReinvestissement libelles;
  int n = 0;
  bool complet = false;
  auto parcourt = [&](const std::string& depart, auto garde) {
    HLitRecherche("RUBRIQUE", "CODRUBR", depart);
    while (!HEnDehors() && garde(TexteItemHF("RUBRIQUE", items::rubrique::Famille),
                                 TexteItemHF("RUBRIQUE", items::rubrique::Numero))) {
      if (n == kCategoriesReinvestissement) {
        complet = true;
        return;
      }
      libelles[++n] = SupprimeBlancs(TexteItemHF("RUBRIQUE", items::rubrique::Libelle), 2);
      HLitSuivant("RUBRIQUE", "CODRUBR");
    }
  };
  parcourt("07001", [](const std::string& fam, const std::string&) { return fam < "08"; });
  for (const char* famille : {"01", "02", "03"})
    parcourt(famille, [](const std::string&, const std::string& num) { return num == "000"; });
  parcourt("04001", [](const std::string&, const std::string& num) { return num < "007"; });
  parcourt("05016", [](const std::string&, const std::string& num) { return num < "018"; });
  if (complet) notes.push_back(synthese_vente_titres::kNoteCategoriesCompletes);
  return libelles;
}

TableAffectation LitTableAffectation(const RSimCession& s, size_t a, size_t b, size_t c, size_t d) {
  TableAffectation t;
  auto lit = [&](size_t o) { return static_cast<float>(ConvertitEnReel(s.Texte(o, 8))); };
  for (int i = 1; i <= kCategoriesReinvestissement; ++i) {
    const size_t decalage = 9 * static_cast<size_t>(i - 1);
    t.categories[i] = {lit(a + decalage), lit(b + decalage), lit(c + decalage), lit(d + decalage)};
  }
  return t;
}

void EcritTableAffectation(LignesCession& l, int h, const RSimCession& s, const TableAffectation& t,
                           const LibellesReinvestissement& libelles) {
  using namespace synthese_vente_titres;
  const bool cession = s.octets[f::CasCessionFamiliale] != 0 || s.octets[f::CasCessionTiers] != 0;
  const bool donation =
      s.octets[f::CasDonationUsufruit] != 0 || s.octets[f::CasDonationQuasiUsufruit] != 0;
  struct Montants {
    float aA, iA, aB, iB;
  };
  Montants cat[kCategoriesReinvestissement + 1] = {};
  float taA = 0, tiA = 0, taB = 0, tiB = 0, tpA = 0, tpB = 0;
  for (int i = 1; i <= kCategoriesReinvestissement; ++i) {
    const TableAffectation::Categorie& p = t.categories[i];
    Montants& c = cat[i];
    c.aA = p.pA / 100 * t.cedant;
    c.iA = p.rA / 100 * c.aA;
    c.aB = p.pB / 100 * t.demembre;
    c.iB = p.rB / 100 * c.aB;
    taA += c.aA;
    tiA += c.iA;
    taB += c.aB;
    tiB += c.iB;
    tpA += p.pA;
    tpB += p.pB;
  }
  auto cellules = [](std::initializer_list<std::string> c) {
    std::string r;
    for (const std::string& x : c) r += x + ",";
    return r;
  };
  auto resteA = t.cedant - static_cast<float>(ArrondiEntier(taA));
  auto resteB = t.demembre - static_cast<float>(ArrondiEntier(taB));
  if (cession && donation) {
    l.Ecrit("IWSIMCESREI2", h,
            cellules({MontantAligne(true, 8, 1, taA), MontantAligne(true, 8, 1, tiA),
                      MontantAligne(true, 8, 2, resteA), MontantAligne(false, 6, 1, taB),
                      MontantAligne(false, 8, 1, tiB), MontantAligne(true, 8, 2, resteB), t.option,
                      MontantAligneDecimales(false, 3, 1, tpA),
                      MontantAligneDecimales(false, 3, 1, tpB)}));
    for (int i = 1; i <= kCategoriesReinvestissement; ++i) {
      const Montants& c = cat[i];
      const TableAffectation::Categorie& p = t.categories[i];
      l.Ecrit("IWSIMCESREI2", h,
              cellules({TexteCelluleInterfa(libelles[i]), MontantAligne(false, 6, 1, c.aA),
                        MontantAligne(false, 6, 1, c.aB), MontantAligne(false, 6, 1, c.iA),
                        MontantAligne(false, 6, 1, c.iB), MontantAligneDecimales(false, 3, 1, p.pA),
                        Taux(p.rA), MontantAligneDecimales(false, 3, 1, p.pB), Taux(p.rB)}),
              i);
    }
    return;
  }
  // One amount only: the seller's when he sells, else the dismembered one.
  const bool pp = cession;
  CategorieAffectation categories[kCategoriesReinvestissement + 1];
  for (int i = 1; i <= kCategoriesReinvestissement; ++i) {
    const TableAffectation::Categorie& p = t.categories[i];
    categories[i] = {pp ? p.pA : p.pB, pp ? p.rA : p.rB};
  }
  const LignesAffectationSimple lignes = ConstruitAffectationSimple(
      pp ? t.cedant : t.demembre, categories, t.option, false, pp, "", libelles);
  l.Ecrit("IWSIMCESREI1", h, lignes.entete);
  for (int i = 1; i <= kCategoriesReinvestissement; ++i)
    l.Ecrit("IWSIMCESREI1", h, lignes.categories[i], i);
}

LignesAffectationSimple ConstruitAffectationSimple(
    float montant, const CategorieAffectation (&categories)[kCategoriesReinvestissement + 1],
    const std::string& option, bool zeros, bool zeroReste, const std::string& suite,
    const LibellesReinvestissement& libelles) {
  using namespace synthese_vente_titres;
  LignesAffectationSimple lignes;
  float place = 0, revenu = 0, pourcentage = 0;
  for (int i = 1; i <= kCategoriesReinvestissement; ++i) {
    const CategorieAffectation& c = categories[i];
    const float a = c.pourcentage / 100 * montant;
    const float r = c.rendement / 100 * a;
    place += a;
    revenu += r;
    pourcentage += c.pourcentage;
    lignes.categories[i] = TexteCelluleInterfa(libelles[i]) + "," + MontantAligne(false, 6, 1, a) +
                           "," + MontantAligne(false, 6, 1, r) + "," +
                           MontantAligneDecimales(false, 3, 1, c.pourcentage) + "," +
                           Taux(c.rendement) + ",";
  }
  const float reste = montant - static_cast<float>(ArrondiEntier(place));
  lignes.entete = MontantAligne(zeros, 8, 1, place) + "," + MontantAligne(zeros, 8, 1, revenu) +
                  "," + MontantAligne(zeroReste, 8, 2, reste) + "," + option + "," +
                  MontantAligneDecimales(false, 3, 1, pourcentage) + suite + ",";
  return lignes;
}

}  // namespace velmora
