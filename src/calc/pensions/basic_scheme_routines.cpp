// The basic-scheme routines: the profession's situation read from the
// dossier, computed by its scheme, and written back into its record.
#include <algorithm>

#include "calc/pensions/basic_schemes.h"
#include "calc/pensions/fund_dossier.h"
#include "calc/pensions/general_pension.h"
#include "calc/pensions/liberal_points.h"
#include "calc/pensions/pension_profile.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/profcli.h"
#include "foundation/database/items/salcli.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

enum class RegimeBase { ProfLib, Proratise, Exploitants, Fonctionnaires };

// The last salary entered for the profession.
float DernierSalaire(const ProfessionKey& cle) {
  const std::string prefixe =
      cle.client + AjusteLongueur(cle.societe, 8) + AjusteLongueur(cle.profession, 5);
  float salaire = 0;
  HLitRecherche("SALCLI", "CODCLISOCSAL", prefixe);
  while (!HEnDehors() &&
         TexteCleHF("SALCLI", "CODCLISOCSAL").compare(0, prefixe.size(), prefixe) == 0) {
    salaire = ReelItemHF("SALCLI", items::salcli::Salaire);
    HLitSuivant("SALCLI", "CODCLISOCSAL");
  }
  return salaire;
}

// A running liberal profession whose basic rights the dossier does not hold
// (no rights row, no period, no yearly points) while its funds' rows count
// the years of practice: the career is those years up to today, the points
// those the scheme gives the person's professional income each year, as the
// company studies reckon them from the practice's installation.
void ReconstitueCarriereLiberale(const ProfessionKey& cle, const std::string& dateRetraite,
                                 BasicSchemeInputs& e) {
  if (!e.s.droits.empty() || !e.periodes.empty() || e.s.pointsAnnuelsBase != 0 ||
      !e.s.enActivite)
    return;
  int annees = 0;
  for (const FundRights& d : DroitsCaisse(cle, "")) annees = std::max(annees, d.nbAnnees);
  if (annees <= 0) return;
  static constexpr const char* kRevenusProfessionnels[] = {"40014", "40015", "40016", "40017"};
  const double revenu =
      RevenuReferencePoints(cle.client, kRevenusProfessionnels, kRevenusProfessionnels, 0, 0);
  const double plafond = DernierPlafondAnnuel();
  const std::string aujourdhui = DonneDateDuJour(0);
  const int annee = ConvertitEnEntier(CopyFrom(aujourdhui, 1, 4));
  const std::string debut = FormateEntier(annee - annees, 4) + "0101";
  PeriodeActivite p;
  p.debut = debut;
  p.enCours = true;
  e.periodes = {p};
  e.s.droits = {FundRights{0, static_cast<float>(LiberalBasicPoints(debut, aujourdhui, revenu, plafond)),
                           annees}};
  e.s.pointsAnnuelsBase = static_cast<float>(LiberalBasicPoints(
      aujourdhui, FormateEntier(annee + 1, 4) + CopyFrom(aujourdhui, 5, 4), revenu, plafond));
  e.trimestresValides = std::max(0, CalculeNbMois(debut, dateRetraite, 0) / 3);
}

void CalculeRetraiteBase(RegimeBase regime, const std::string& texteCle) {
  const ProfessionKey cle = DecoupeCleProfession(texteCle);
  RProfilRetraite profil;
  LitProfilRetraite(profil, cle.client, cle.societe);
  LitProfessionClient(cle);

  BasicSchemeInputs e;
  e.s = SituationProfession(profil);
  e.enActiviteO = TexteItemHF("PROFCLI", items::profcli::EnActivite) == "O";
  e.dateNaissance = profil.DateNaissance;
  e.dateTravail = DonneDateDuJour(0);
  e.autresUnions = profil.DureeAutresUnions;
  e.autresUnionsConjoint = profil.DureeAutresUnionsConjoint;
  e.revenuSalaires = profil.RevenuSalaires;
  const std::string anneeNaissance = CopyFrom(profil.DateNaissance, 1, 4);
  e.ageTauxPlein = AgeTauxPlein(anneeNaissance);
  e.trimestresRequis =
      TrimestresRequis(profil.DateNaissance, DatePension(profil.DateNaissance, e.s.anneeRetraite));

  BasicPension b;
  if (ConditionDepart(e.s, regime == RegimeBase::Exploitants)) {
    const std::vector<PeriodeLue> periodes = PeriodesProfession(cle);
    const float salaire = regime == RegimeBase::Fonctionnaires ? DernierSalaire(cle) : 0;
    for (const auto& p : periodes) {
      PeriodeActivite a;
      a.debut = p.debut;
      a.fin = p.fin;
      a.enCours = p.enCours;
      a.salaire = salaire;
      if (regime != RegimeBase::Fonctionnaires)
        a.professionConnue = CodeRegimeProfession(p.profession, 1) >= 0;
      e.periodes.push_back(a);
    }
    e.trimestresValides = TrimestresValides(cle.client, cle.societe);
    if (regime != RegimeBase::Proratise) e.s.enfants = NombreEnfants(cle.client, false);
  }
  switch (regime) {
    case RegimeBase::ProfLib:
      e.s.droits = DroitsCaisse(cle, "PROFLIB");
      if (ConditionDepart(e.s, false))
        ReconstitueCarriereLiberale(
            cle, DatePension(profil.DateNaissance, e.s.anneeRetraite), e);
      b = CalculePensionProfLib(e);
      break;
    case RegimeBase::Proratise: b = CalculePensionProratisee(e); break;
    case RegimeBase::Exploitants:
      e.s.droits = DroitsCaisse(cle, "EXPLAGR1");
      b = CalculePensionExploitants(e);
      break;
    case RegimeBase::Fonctionnaires:
      e.s.droits = DroitsCaisse(cle, "FONCTION01");
      b = CalculePensionFonctionnaires(e);
      break;
  }

  if (!LitProfessionClient(cle)) return;
  EcritPaireProfcli(items::profcli::RetraiteBase, static_cast<float>(b.acquise),
                    static_cast<float>(b.future));
  EcritReelItemHF("PROFCLI", items::profcli::DecoteBase, b.decote);
  EcritReelItemHF("PROFCLI", items::profcli::MajorationBase, b.majoration);
  EcritPaireProfcli(items::profcli::ReversionBase, static_cast<float>(b.reversion[0]),
                    static_cast<float>(b.reversion[1]));
  EcritAgeRegime(b.ageRegime);
  HModifie("PROFCLI");
}

}  // namespace

void CalculeRetraiteBaseProfLib(const std::string& cle) {
  CalculeRetraiteBase(RegimeBase::ProfLib, cle);
}
void CalculeRetraiteBaseProratisee(const std::string& cle) {
  CalculeRetraiteBase(RegimeBase::Proratise, cle);
}
void CalculeRetraiteBaseExploitants(const std::string& cle) {
  CalculeRetraiteBase(RegimeBase::Exploitants, cle);
}
void CalculeRetraiteBaseFonctionnaires(const std::string& cle) {
  CalculeRetraiteBase(RegimeBase::Fonctionnaires, cle);
}

}  // namespace velmora
