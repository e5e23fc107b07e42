#include "simulations/business/bic_sale_store.h"

#include <algorithm>
#include <vector>

#include "calc/actuarial/life_table.h"
#include "calc/pensions/fund_dossier.h"
#include "calc/pensions/liberal_points.h"
#include "calc/pensions/traders_pension.h"
#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/business/company_study_pensions.h"
#include "simulations/products/product_context.h"
#include "simulations/wealth_review/chapter_support.h"

namespace velmora {

namespace {

int AnneeDateBic(const std::string& date) { return ConvertitEnEntier(CopyFrom(date, 1, 4)); }

// The complementary scheme of the traders' fund; any other code is the
// craftsmen's.
constexpr int kRegimeComplIndustriels = 18;
// The basic scheme of the craftsmen's fund, as the installation's
// professions pair them (6 the traders', 7 the craftsmen's); any other code
// is the traders'.
constexpr int kRegimeBaseArtisans = 7;

// pointsEnPlus: the pension of points the study buys, reduced by the
// scheme's rate as the stored ones are.
ResultatRetraite DeMontants(const MontantsRetraite& m, double pointsEnPlus = 0) {
  ResultatRetraite r;
  r.Pension = static_cast<float>(pointsEnPlus + m.acquise + m.future);
  r.Decote = static_cast<float>(m.decote + pointsEnPlus * m.tauxDecote);
  r.Surcote = static_cast<float>(m.majoration);
  return r;
}

// The person's rights the dossier stores before the study: a career period
// or a fund's row of points.
bool DroitsAnterieursEnregistres(const std::string& codeClient) {
  const std::string personne = AjusteLongueur(codeClient, 17);
  HLitRecherche("PERIOCLI", "CODCLISOCPER", personne);
  if (!HEnDehors() && CopyFrom(TexteCleHF("PERIOCLI", "CODCLISOCPER"), 1, 17) == personne)
    return true;
  HLitRecherche("AUXILMED", "CODCLISOCAUX", personne);
  return !HEnDehors() && CopyFrom(TexteCleHF("AUXILMED", "CODCLISOCAUX"), 1, 17) == personne;
}

std::vector<std::string> NotesRetraitesBic(const std::string& codeClient, int premiere,
                                           int derniere) {
  std::vector<std::string> notes;
  const std::string annees =
      " (" + std::to_string(premiere) + " à " + std::to_string(derniere) + ")";
  if (DroitsAnterieursEnregistres(codeClient))
    notes.push_back("Les pensions sont calculées sur les revenus des années de l'étude" + annees +
                    " et sur les droits antérieurs enregistrés dans le dossier.");
  else
    notes.push_back("Les pensions ne comptent que les revenus des années de l'étude" + annees +
                    " : aucun droit acquis auparavant n'est enregistré dans le dossier.");
  const int servie = CraftsmenPointValueYear(derniere);
  if (servie != derniere)
    notes.push_back("Le point de retraite complémentaire des indépendants y est compté à sa "
                    "valeur de " + std::to_string(servie) + " : celle de " +
                    std::to_string(derniere) + " n'est pas publiée.");
  return notes;
}

}  // namespace

std::string LibelleProfessionProfes(const std::string& code) {
  constexpr int kItemLibelleProfes = 3;
  if (EstVide(code)) return "";
  if (!LitEnregistrementExact("PROFES", "CODPROF", code)) return "";
  return RemplaceCaractere(TexteItemHF("PROFES", kItemLibelleProfes), ",", " ");
}

RetraitesBic EstimeRetraitesBic(const EnteteEtudeSel& t, const ResultatsEtudeSel& r) {
  RetraitesBic res;
  const std::string codeClient = AjusteLongueur(t.CodeClient.Get(), 17);
  const std::string codProf = AjusteLongueur(t.CodProf.Get(), 5);
  const std::string cle = codeClient + codProf;
  const int codeBase = CodeRegimeProfession(codProf, 1);
  if (codeBase < 0) return res;
  res.Calculee = true;
  const int debut = AnneeDateBic(t.DateDebut.Get());
  const int n = std::min<int>(r.Annees, static_cast<int>(std::min(r.Individuel.size(), r.Societe.size())));
  res.Libelle = "Retraite à percevoir en " + std::to_string(debut + n - 1) + " (" +
                SupprimeBlancs(LibelleProfessionProfes(codProf), 3) + ")";
  const int codeCompl = CodeRegimeProfession(codProf, 2);
  res.Notes = NotesRetraitesBic(codeClient, debut, debut + n - 1);

  struct Cote {
    ResultatRetraite* sortie;
    bool societe;
  };
  for (const Cote& cote : {Cote{res.Individuel, false}, Cote{res.Societe, true}}) {
    std::vector<SalaireProjete> salaires;
    double points = 0;
    for (int e = 0; e < n; ++e) {
      const double revenu = cote.societe ? r.Societe[e].Remuneration : r.Individuel[e].Resultat;
      const float madelin = r.Individuel[e].CotisationsMadelin;
      // The basic pension is bought by the income contributions are paid on
      // (the Madelin premium added back), not by what is left after tax: one
      // pay gives one pension whatever the company does with its cash.
      const double cotise = revenu + madelin;
      // Each year's income counts up to that year's ceiling.
      SalaireProjete s;
      s.annee = debut + e;
      s.salaire = cotise;
      salaires.push_back(s);
      // The points are bought by the year's complementary contribution, at
      // the rates and on the base of that year.
      points += CraftsmenPointsOfContribution(
          cote.societe ? r.Societe[e].CotisationsComplementaire
                       : r.Individuel[e].CotisationsComplementaire,
          debut + e);
    }
    const MontantsRetraite general = EstimeRetraiteRegimeGeneral(cle, salaires);
    const MontantsRetraite base = codeBase == kRegimeBaseArtisans
                                      ? EstimeRetraiteArtisans(cle, general)
                                      : EstimeRetraiteIndustriels(cle, general);
    cote.sortie[0] = DeMontants(base.calcule ? base : general);
    MontantsRetraite complementaire = codeCompl == kRegimeComplIndustriels
                                          ? EstimeRetraiteComplIndustriels(cle)
                                          : EstimeRetraiteComplArtisans(cle);
    // Without the scheme's own record the career the basic pension stands on
    // tells how far from the full rate the points are paid.
    if (!complementaire.calcule)
      complementaire.tauxDecote =
          codeCompl == kRegimeComplIndustriels
              ? TraderComplementaryReduction(general.anneesManquantes, general.trimestresManquants)
              : CraftsmanComplementaryReduction(general.anneesManquantes,
                                                general.trimestresManquants);
    cote.sortie[1] = DeMontants(complementaire, points * CraftsmenPointValue(debut + n - 1));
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

FoyerRentesBic LitFoyerRentesBic(const std::string& client) {
  FoyerRentesBic f;
  std::string situation;
  {
    SavedBuffer tampon("CLIENT", "CODCLI");
    if (LitEnregistrementExact("CLIENT", "CODCLI", client)) {
      f.naissance = TexteItemHF("CLIENT", items::client::DateNaissance.numero);
      situation = TexteItemHF("CLIENT", items::client::SituationFamille.numero);
      f.ageRetraite = ItemInt16("CLIENT", items::client::AgeRetraite.numero);
    }
  }
  // A married client's annuity reverts to the spouse, whatever the household
  // setting of the dossier open.
  f.contexte = ChargeContexteProduit(client);
  if (MetEnMajuscules(situation) == "M") {
    const PersonneProduit conjoint = ChargeContexteProduit(CodeConjointProduit(client)).personne;
    if (conjoint.trouvee) {
      f.reversion = true;
      f.contexte.couple = true;
      f.contexte.conjoint = conjoint;
      f.contexte.ecartAge = f.contexte.personne.age - conjoint.age;
    }
  }
  return f;
}

RParametresCAV CalculeEcartRetraiteBicV(const EtudeVenteSel& etude, const MoteursBic& m) {
  return CalculeEcartRetraiteBicV(
      etude, m, AnneeContratRetraiteSel(CopyFrom(etude.Etude.Entete.CodeClient.Get(), 1, 9)));
}

RentesCompensationBic PrepareRentesCompensationBicV(const EtudeVenteSel& etude, double ecart,
                                                    const MoteursBic& m) {
  GardeDateSimulation garde;
  DateSimulation = etude.Etude.Entete.DateDebut.Get();
  const FoyerRentesBic foyer =
      LitFoyerRentesBic(CopyFrom(etude.Etude.Entete.CodeClient.Get(), 1, 9));
  return CalculeRentesCompensationBicV(etude, ecart, foyer, m);
}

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
