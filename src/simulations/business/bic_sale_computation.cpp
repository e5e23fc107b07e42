#include "simulations/business/bic_sale_computation.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "calc/actuarial/life_table.h"
#include "calc/finance/aligned_amounts.h"
#include "calc/pensions/fund_dossier.h"
#include "calc/pensions/liberal_points.h"
#include "calc/pensions/pension_records.h"
#include "calc/pensions/traders_pension.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "simulations/business/company_study_pensions.h"
#include "simulations/business/takeover_common.h"
#include "simulations/products/product_context.h"
#include "simulations/wealth_review/chapter_support.h"

namespace velmora {

EtudeVenteSel EtudeBicV;
EtudeApportSel EtudeBic;

void ReinitialiseEtudesBic() {
  EtudeBicV = EtudeVenteSel{};
  EtudeBic = EtudeApportSel{};
}

namespace {

int Annee(const std::string& date) { return ConvertitEnEntier(CopyFrom(date, 1, 4)); }

// The complementary scheme of the traders' fund; any other code is the
// craftsmen's.
constexpr int kRegimeComplIndustriels = 18;
// The basic scheme of the craftsmen's fund, as the installation's
// professions pair them (6 the traders', 7 the craftsmen's); any other code
// is the traders'.
constexpr int kRegimeBaseArtisans = 7;
constexpr double kValeurPointCompl = 1.28;

// The point calculators read the client's stored incomes when no income is
// forced: a year with nothing earned forces the least income there is.
float RevenuImpose(double revenu) {
  return revenu != 0 ? static_cast<float>(revenu) : std::numeric_limits<float>::denorm_min();
}

double PlafondSecuAnnee(int annee) {
  if (!LitEnregistrementExact("PLAFSECU", "ANNEE", FormateEntier(annee, 4)))
    HLitDernier("PLAFSECU", "ANNEE");
  return HEnDehors() ? 0 : ReelItemHF("PLAFSECU", kPlafsecuPlafondAnnuel);
}

ResultatRetraite DeMontants(const MontantsRetraite& m, double pointsEnPlus = 0) {
  ResultatRetraite r;
  r.Pension = static_cast<float>(pointsEnPlus + m.acquise + m.future);
  r.Decote = static_cast<float>(m.decote);
  r.Surcote = static_cast<float>(m.majoration);
  return r;
}

}  // namespace

std::string DrapeauxEtapeBicV(int etape) {
  switch (etape) {
    case 2: return "O,O,O,O,N,N,N,N,N,N,N,N,N,N,N,N";
    case 3: return "O,O,O,O,O,N,N,N,N,N,N,N,N,N,N,N";
    case 4: return "O,O,O,O,O,O,N,N,N,N,N,N,N,N,N,N";
    case 5: return "O,O,O,O,O,O,O,N,N,N,N,N,N,N,N,N";
    case 6: return "O,O,O,O,O,O,O,O,N,N,N,N,N,N,N,N";
    default:
      return etape > 6 ? "O,O,O,O,O,O,O,O,O,O,O,O,O,O" : "O,O,N,N,N,N,N,N,N,N,N,N,N,N,N,N";
  }
}

std::string DrapeauxEtapeBic(int etape) {
  if (etape > 6) return "O,O,O,O,O,O,O,O,O,O,O,O,O,O";
  std::string d = "O,O";
  for (int k = 2; k <= etape; ++k) d += ",O";
  return d;
}

std::string DrapeauContratBicV(const RSimSel& s) {
  if (s.Entete.Etape.Get() <= 7) return "True";
  for (const auto& r : s.Rubriques) {
    const std::string rubrique = r.Get();
    if (EstVide(rubrique)) break;
    if (rubrique == "07001" || rubrique == "07002") return "False";
  }
  return "True";
}

LoanTerms EmpruntSarlBicV(const RSimSel& s) {
  return EmpruntReprise(s.CapitalEmprunte.Get(), s.TauxEmprunt.Get(), s.TauxAssuranceEmprunt.Get(),
                        s.NombreEcheances.Get(), s.DateEmprunt.Get(),
                        CodePeriodiciteReprise(s.Periodicite.Get()));
}

std::string AnniversaireEmpruntBicV(const std::string& dateEmprunt, int annee) {
  return AnniversaireReprise(dateEmprunt, annee);
}

void CalculeEmpruntSarlBicV(EtudeVenteSel& etude) {
  const RSimSel& s = etude.Etude;
  const int n = std::max(etude.Annees, 0);
  const LoanTerms emprunt = EmpruntSarlBicV(s);
  const std::string date = s.DateEmprunt.Get();
  const int debut = Annee(s.Entete.DateDebut.Get());
  BlocEcheancierReprise bloc;
  const auto position = [&](int e) {
    return CalculeEcheancier(emprunt, AnniversaireEmpruntBicV(date, debut + e));
  };
  PositionEmprunt avant = position(0);

  // A monthly loan's first year: the instalments dated in the study's first
  // calendar year (instalment k falls k - 1 months after the subscription).
  double interetsPremiere = 0, assurancePremiere = 0;
  const bool mensuel = s.Periodicite.Get() == 1;
  if (mensuel) {
    const int mois = ConvertitEnEntier(CopyFrom(date, 5, 2));
    const int anneeEmprunt = Annee(date);
    for (int k = 1; k <= s.NombreEcheances.Get() && k <= DerniereLigneAmortissement; ++k) {
      const int m = mois - 1 + (k - 1);
      if (anneeEmprunt + m / 12 != debut) continue;
      const LigneAmortissement& l = (*TableauAmortissement)[static_cast<size_t>(k)];
      interetsPremiere += l.Interets;
      assurancePremiere += l.Assurance;
    }
  }
  for (int e = 0; e <= n + 1 && e < kAnneesEtudeSel; ++e) {
    const PositionEmprunt apres = position(e + 1);
    double interets = apres.InteretsPayes - avant.InteretsPayes;
    double assurance = apres.AssurancePayee - avant.AssurancePayee;
    if (e == 0 && mensuel) {
      interets = interetsPremiere;
      assurance = assurancePremiere;
    }
    AnneeSocieteSel& a = *etude.Detail.AnneeSociete(e);
    a.InteretsEmprunt.Set(static_cast<float>(interets));
    a.AssuranceEmprunt.Set(static_cast<float>(assurance));
    avant = apres;
  }
}

double TotalRetraitesBic(const ResultatRetraite (&cote)[3]) {
  double t = 0;
  for (const ResultatRetraite& r : cote) t += r.Total();
  return t;
}

std::string LibelleProfessionProfes(const std::string& code) {
  constexpr int kItemLibelleProfes = 3;
  if (EstVide(code)) return "";
  if (!LitEnregistrementExact("PROFES", "CODPROF", code)) return "";
  return RemplaceCaractere(TexteItemHF("PROFES", kItemLibelleProfes), ",", " ");
}

RetraitesBic EstimeRetraitesBic(const EnteteEtudeSel& t, const ResultatsEtudeSel& r) {
  RetraitesBic res;
  const std::string codeClient = AjusteLongueur(t.CodeClient.Get(), 17);
  const std::string client = CopyFrom(codeClient, 1, 9);
  const std::string codProf = AjusteLongueur(t.CodProf.Get(), 5);
  const std::string cle = codeClient + codProf;
  const int codeBase = CodeRegimeProfession(codProf, 1);
  if (codeBase < 0) return res;
  res.Calculee = true;
  const int debut = Annee(t.DateDebut.Get());
  const int n = std::min<int>(r.Annees, static_cast<int>(std::min(r.Individuel.size(), r.Societe.size())));
  res.Libelle = "Retraite à percevoir en " + std::to_string(debut + n - 1) + " (" +
                SupprimeBlancs(LibelleProfessionProfes(codProf), 3) + ")";
  const int codeCompl = CodeRegimeProfession(codProf, 2);
  const double plafond = PlafondSecuAnnee(Annee(DonneDateDuJour(0)));

  struct Cote {
    ResultatRetraite* sortie;
    bool societe;
  };
  for (const Cote& cote : {Cote{res.Individuel, false}, Cote{res.Societe, true}}) {
    std::vector<SalaireProjete> salaires;
    double points = 0;
    for (int e = 0; e < n; ++e) {
      const double disponible =
          cote.societe ? r.Societe[e].RevenuDisponible : r.Individuel[e].DisponibleNet;
      SalaireProjete s;
      s.annee = debut + e;
      s.auPlafond = !(plafond > disponible);
      s.salaire = s.auPlafond ? 0 : disponible;
      salaires.push_back(s);
      const double revenu = cote.societe ? r.Societe[e].Remuneration : r.Individuel[e].Resultat;
      const float madelin = r.Individuel[e].CotisationsMadelin;
      points += codeCompl == kRegimeComplIndustriels
                    ? PointsComplIndustriels(client, madelin, RevenuImpose(revenu))
                    : PointsComplArtisans(client, madelin, RevenuImpose(revenu));
    }
    const MontantsRetraite general = EstimeRetraiteRegimeGeneral(cle, salaires);
    const MontantsRetraite base = codeBase == kRegimeBaseArtisans
                                      ? EstimeRetraiteArtisans(cle, general)
                                      : EstimeRetraiteIndustriels(cle, general);
    cote.sortie[0] = DeMontants(base.calcule ? base : general);
    const MontantsRetraite complementaire = codeCompl == kRegimeComplIndustriels
                                       ? EstimeRetraiteComplIndustriels(cle)
                                       : EstimeRetraiteComplArtisans(cle);
    cote.sortie[1] = DeMontants(complementaire, points * kValeurPointCompl);
  }
  return res;
}

MoteursBic MoteursBicStandard() {
  MoteursBic m;
  m.etude = MoteursEtudeSelStandard();
  m.retraites = EstimeRetraitesBic;
  m.coef = CoefConversionRente;
  m.impot = CalculeImpotAnneeFoyer;
  m.contrat = [](const std::vector<RResultatAnnuelSociete>& societe, const RParametresCAV& p,
                 const std::vector<RResultatAnnuelEI>& individuel, EtudeVenteSel& etude) {
    return CalculeContratAssuranceVieSEL(societe, p, individuel, etude);
  };
  return m;
}

ResultatsEtudeSel SimuleResultatsBicV(EtudeVenteSel& etude, const MoteursBic& m) {
  return SimuleResultatsSelVente(etude, m.etude, RegimeEtudeSel::Commercant);
}

ResultatsEtudeSel SimuleResultatsBic(EtudeApportSel& etude, const MoteursBic& m) {
  return SimuleResultatsSelApport(etude, m.etude, RegimeEtudeSel::Commercant);
}

RetraitesBic CalculeRetraitesBicV(EtudeVenteSel etude, const MoteursBic& m) {
  const ResultatsEtudeSel r = SimuleResultatsBicV(etude, m);
  return m.retraites(etude.Etude.Entete, r);
}

RetraitesBic CalculeRetraitesBic(EtudeApportSel etude, const MoteursBic& m) {
  const ResultatsEtudeSel r = SimuleResultatsBic(etude, m);
  return m.retraites(etude.Etude.Entete, r);
}

RParametresCAV CalculeEcartRetraiteBicV(const EtudeVenteSel& etude, const MoteursBic& m) {
  RParametresCAV p;
  const RetraitesBic r = CalculeRetraitesBicV(etude, m);
  if (r.Calculee)
    p.PerteRetraite = static_cast<float>(TotalRetraitesBic(r.Individuel) - TotalRetraitesBic(r.Societe));
  p.AnneeRetraite = AnneeContratRetraiteSel(CopyFrom(etude.Etude.Entete.CodeClient.Get(), 1, 9));
  return p;
}

RentesCompensationBic PrepareRentesCompensationBicV(const EtudeVenteSel& etude, double ecart,
                                                    const MoteursBic& m) {
  RentesCompensationBic res;
  const RSimSel& s = etude.Etude;
  const RSimSelDetail& d = etude.Detail;
  const std::string client = CopyFrom(s.Entete.CodeClient.Get(), 1, 9);
  GardeDateSimulation garde;
  DateSimulation = s.Entete.DateDebut.Get();

  std::string naissance, situation;
  int ageRetraite = 0;
  {
    SavedBuffer tampon("CLIENT", "CODCLI");
    if (LitEnregistrementExact("CLIENT", "CODCLI", client)) {
      naissance = TexteItemHF("CLIENT", items::client::DateNaissance.numero);
      situation = TexteItemHF("CLIENT", items::client::SituationFamille.numero);
      ageRetraite = ItemInt16("CLIENT", items::client::AgeRetraite.numero);
    }
  }
  const std::string retraite =
      FormateEntier(Annee(naissance) + ageRetraite, 4) + CopyFrom(naissance, 5, 4);
  res.Annees = CalculeNbMois(s.Entete.DateDebut.Get(), retraite, 0) / 12 + 1;
  const bool tauxSaisis = d.TauxFraisRente.Get() > 0 && d.RendementRente.Get() > 0;

  // A married client's annuity reverts to the spouse, whatever the household
  // setting of the dossier open.
  ContexteProduit contexte = ChargeContexteProduit(client);
  bool reversion = false;
  if (MetEnMajuscules(situation) == "M") {
    const PersonneProduit conjoint = ChargeContexteProduit(CodeConjointProduit(client)).personne;
    if (conjoint.trouvee) {
      reversion = true;
      contexte.couple = true;
      contexte.conjoint = conjoint;
      contexte.ecartAge = contexte.personne.age - conjoint.age;
    }
  }
  const auto produit = [&](const VarianteRenteViagere& v) {
    RSimRenteViagere r{};
    r.Type.Set(v.type);
    r.Dossier.Set(client);
    r.ModeCalcul = 2;
    r.Duree.Set(static_cast<int16_t>(std::max(res.Annees, 0)));
    r.Rente.Set(static_cast<float>(std::fabs(ecart)));
    r.CodeReversion.Set(reversion ? 2 : 1);
    r.TauxFrais.Set(tauxSaisis ? d.TauxFraisRente.Get() / 100 : 0.02f);
    r.TauxRendement.Set(tauxSaisis ? d.RendementRente.Get() / 100 : 0.04f);
    r.CadrePEP.Set("N");
    r.CalculTauxMarginal.Set("N");
    r.UnitesDeCompte.Set("N");
    r.CodeTauxTechnique = 1;
    CalculePrimePourRenteViagere(v, r, contexte, m.coef);
    const TableAnnuelleProduit t = CalculeRenteViagere(v, r, contexte, m.coef);
    return std::make_pair(r, t);
  };
  const auto pp = produit(kRenteViagerePP);
  res.PrimePeriodique = pp.first.Prime.Get();
  const auto pu = produit(kRenteViagerePU);
  res.PrimeUnique = pu.first.Prime.Get();
  if (!pu.second.empty()) res.ValeurPrimeUnique = pu.second.back().c[2];
  return res;
}

namespace cellules_bic {
std::string M(double x) { return FormateMontant(x, true); }
std::string m(double x) { return FormateMontant(x, false); }
std::string R(double x, int largeur, int decimales) { return ReelEnChaine(x, largeur, decimales); }
std::string A(double x, int largeur, int mode) {
  std::string r;
  FormateMontantAligne(true, largeur, mode, x, r);
  return r;
}
std::string AD(double x, int largeur, int mode) {
  std::string r;
  FormateMontantAligneDecimales(true, largeur, mode, x, r);
  return r;
}
std::string D(const std::string& date) { return FormateDateSeparateur(date, "/"); }
std::string S(double x) { return SepareMilliers(ReelEnChaine(x, 1, 0)); }
}  // namespace cellules_bic

void EcritLigneBic(const std::string& cle, const std::string& code, int numero,
                   const std::vector<std::string>& cellules, bool virguleFinale) {
  std::string texte;
  for (size_t i = 0; i < cellules.size(); ++i) {
    texte += cellules[i];
    if (virguleFinale || i + 1 < cellules.size()) texte += ",";
  }
  if (texte.size() > static_cast<size_t>(kLongueurLigneBic)) {
    EnvoieCommandeWD("INFO,La ligne " + code + " " + std::to_string(numero) +
                     " de l'étude dépasse 255 caractères : elle n'est pas imprimée.");
    return;
  }
  EcritLigneInterfa(cle, code, numero, 0, texte);
}

}  // namespace velmora
