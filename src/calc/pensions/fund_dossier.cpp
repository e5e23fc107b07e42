#include "calc/pensions/fund_dossier.h"

#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/auxilmed.h"
#include "foundation/database/items/periocli.h"
#include "foundation/database/items/profcli.h"
#include "foundation/database/operations.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

constexpr int kProfesCodesRegimes = 5;  // six scheme codes of 5, each with its length byte

bool CommencePar(const std::string& texte, const std::string& debut) {
  return texte.compare(0, debut.size(), debut) == 0;
}

}  // namespace

bool LitProfessionClient(const ProfessionKey& cle) {
  return LitEnregistrementExact("PROFCLI", "CODCLISOCPROF", cle.texte);
}

PensionSituation SituationProfession(const RProfilRetraite& profil) {
  PensionSituation s;
  s.age = CalculeAge(profil.DateNaissance, "", 0);
  s.ageDepart = profil.AgeDepart;
  s.anneeCourante = ConvertitEnEntier(CopyFrom(DonneDateDuJour(0), 1, 4));
  s.anneeRetraite = s.anneeCourante + s.ageDepart - s.age;
  s.enActivite = MetEnMajuscules(TexteItemHF("PROFCLI", items::profcli::EnActivite)) == "O";
  s.pointsAnnuels[0] = ReelItemHF("PROFCLI", items::profcli::PointsAnnuels, 0);
  s.pointsAnnuels[1] = ReelItemHF("PROFCLI", items::profcli::PointsAnnuels, 1);
  s.pointsAnnuelsSupp = ReelItemHF("PROFCLI", items::profcli::PointsAnnuelsSupp);
  s.pointsAnnuelsBase = ReelItemHF("PROFCLI", items::profcli::PointsAnnuelsBase);
  s.clientHomme = profil.Civilite == "1";
  s.conjointHomme = profil.CiviliteConjoint == "1";
  s.conjointInvalide = profil.IndicateurConjoint == "O";
  s.couple = ProfilMarie(profil);
  if (s.couple) {
    s.ageConjoint = CalculeAge(profil.DateNaissanceConjoint, "", 0);
    DureesMariage(profil.DateMariage, s.anneeRetraite, s.dureeMariage, s.dureeMariageRetraite);
    PartageReversion(s.dureeMariage, s.dureeMariageRetraite, profil.DureeAutresUnions, s.partage);
  }
  return s;
}

std::vector<FundRights> DroitsCaisse(const ProfessionKey& cle, const std::string& caisse,
                                     const std::string& depart) {
  std::vector<FundRights> droits;
  const std::string tete = cle.client + AjusteLongueur(cle.societe, 8);
  const std::string prefixe = tete + caisse;
  if (depart.empty()) HLitRecherche("AUXILMED", "CODCLISOCAUX", prefixe);
  else HLitRechercheOuSuivant("AUXILMED", "CODCLISOCAUX", tete + depart);
  while (!HEnDehors() && CommencePar(TexteCleHF("AUXILMED", "CODCLISOCAUX"), prefixe)) {
    FundRights d;
    d.classe = ConvertitEnEntier(TexteItemHF("AUXILMED", items::auxilmed::Classe));
    d.nbAnnees = ItemInt16("AUXILMED", items::auxilmed::NbAnnees);
    d.points = ReelItemHF("AUXILMED", items::auxilmed::Points);
    droits.push_back(d);
    HLitSuivant("AUXILMED", "CODCLISOCAUX");
  }
  return droits;
}

int EnfantsDuFoyer(const std::string& codeClient) {
  const std::string dossier = CopyFrom(codeClient, 1, 8);
  const std::string personne = CopyFrom(codeClient, 9, 1);
  int n = 0;
  HLitRecherche("ENFANT", "CODENF", dossier);
  while (!HEnDehors()) {
    const std::string k = TexteCleHF("ENFANT", "CODENF");
    if (!CommencePar(k, dossier)) break;
    const std::string parent = CopyFrom(k, 9, 1);
    if (parent == personne || parent == "3") ++n;
    HLitSuivant("ENFANT", "CODENF");
  }
  return n;
}

std::vector<PeriodeLue> PeriodesProfession(const ProfessionKey& cle) {
  std::vector<PeriodeLue> periodes;
  const std::string prefixe =
      cle.client + AjusteLongueur(cle.societe, 8) + AjusteLongueur(cle.profession, 5);
  HLitRecherche("PERIOCLI", "CODCLISOCPER", prefixe);
  while (!HEnDehors() && CommencePar(TexteCleHF("PERIOCLI", "CODCLISOCPER"), prefixe)) {
    PeriodeLue p;
    p.profession = TexteItemHF("PERIOCLI", items::periocli::Profession);
    p.debut = TexteItemHF("PERIOCLI", items::periocli::Debut);
    p.fin = TexteItemHF("PERIOCLI", items::periocli::Fin);
    p.enCours = MetEnMajuscules(TexteItemHF("PERIOCLI", items::periocli::EnCours)) == "O";
    periodes.push_back(p);
    HLitSuivant("PERIOCLI", "CODCLISOCPER");
  }
  return periodes;
}

int CodeRegimeProfession(const std::string& codeProfession, int slot) {
  if (EstVide(codeProfession)) return -1;
  if (!LitEnregistrementExact("PROFES", "CODPROF", codeProfession)) return -1;
  return ConvertitEnEntier(ItemSubText("PROFES", kProfesCodesRegimes, (slot - 1) * 6, 5));
}

void EcritPaireProfcli(int item, float premier, float second) {
  EcritReelItemHF("PROFCLI", item, premier, 0);
  EcritReelItemHF("PROFCLI", item, second, 1);
}

void EcritAgeRegime(int age) { SetItemInt16("PROFCLI", items::profcli::AgeRegime, static_cast<int16_t>(age)); }

}  // namespace velmora
