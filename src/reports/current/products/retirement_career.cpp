// The career reconstitution of the retirement chapter: for each person, the
// pension rights acquired in each profession exercised, as the pension engine
// stored them, with the total of all schemes.
#include <cmath>
#include <string>
#include <vector>

#include "document/style/editions.h"
#include "document/style/style_printing.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/periocli.h"
#include "foundation/database/items/profcli.h"
#include "foundation/database/items/profes.h"
#include "foundation/database/operations.h"
#include "foundation/household/client_detail.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "reports/current/products/product_report_tables.h"
#include "reports/current/products/retirement_report.h"

namespace velmora {

namespace {

const char kPeriodesCarriere[] = "PERIOCLI";
const char kDroitsCarriere[] = "PROFCLI";
const char kProfessionsCarriere[] = "PROFES";
const std::string kSocieteCarriere(8, ' ');  // the person's own activities
constexpr float kLibelleCarriere = 25;
constexpr float kDetailCarriere = 30;
constexpr float kMontantCarriere = 125;
constexpr float kBasPageCarriere = 240;

// The rights of one profession, from the PROFCLI record in the buffer.
struct DroitsProfession {
  double acquis = 0;
  double previsible = 0;
  double minorations = 0;  // negative
  double majorations = 0;
  double Total() const { return acquis + previsible + minorations + majorations; }
};

DroitsProfession DroitsCarriereLus() {
  DroitsProfession d;
  namespace p = items::profcli;
  for (int item : {p::RetraiteBase, p::RetraiteCompl1, p::RetraiteCompl2, p::RetraiteSupp}) {
    d.acquis += ReelItemHF(kDroitsCarriere, item, 0);
    d.previsible += ReelItemHF(kDroitsCarriere, item, 1);
  }
  for (int item : {p::DecoteBase, p::DecoteCompl1, p::DecoteCompl2, p::DecoteSupp})
    d.minorations -= ReelItemHF(kDroitsCarriere, item);
  for (int item : {p::MajorationBase, p::MajorationCompl1, p::MajorationCompl2, p::MajorationSupp})
    d.majorations += ReelItemHF(kDroitsCarriere, item);
  return d;
}

std::string MontantCarriere(double montant) {
  return SepareMilliers(FormateMontantDevise(1, 0, static_cast<float>(montant))) + " " +
         DonneLibelleDevise(false);
}

}  // namespace

void ChapitresRetraite::ContinueCarriere(Tsimpression& s) {
  if (r_.PositionY() <= kBasPageCarriere) return;
  MentionFinChapitre(&r_, 275);
  s.SautPage(true, false, 10, 15);
  ImprimeMentionOkapiWealthCo(&r_, LayoutReport::NomDossierOuvert());
  s.AppliqueStyle("TEXTE2");
  LignesVides(r_, 3);
}

bool ChapitresRetraite::CarrierePersonne(Tsimpression& s, int personne) {
  const std::string code = CopyFrom(CodeDossierCourant, 1, 8) + std::to_string(personne);
  const std::string debut = code + kSocieteCarriere;
  r_.NouvelleLigne();
  ContinueCarriere(s);
  if (personne != 1 && !CoupleRepond(ConditionCouple::MariePacseStatutN)) return false;

  // Every profession once, at the place of its first period; a long career
  // lists them all. Without a period stored, the professions whose rights
  // the dossier holds, in their own order.
  std::vector<std::string> professions;
  auto ajoute = [&](const std::string& p) {
    bool vue = false;
    for (const std::string& q : professions) vue = vue || q == p;
    if (!vue && (v_.professionsMax == 0 || professions.size() < v_.professionsMax))
      professions.push_back(p);
  };
  HLitRecherche(kPeriodesCarriere, "CODCLISOCPERDAT", debut);
  while (!HEnDehors() && TexteItemHF(kPeriodesCarriere, items::periocli::Client) == code &&
         CopyFrom(TexteCleHF(kPeriodesCarriere, "CODCLISOCPERDAT"), 1, 17) == debut) {
    ajoute(TexteItemHF(kPeriodesCarriere, items::periocli::Profession));
    HLitSuivant(kPeriodesCarriere, "CODCLISOCPERDAT");
  }
  if (professions.empty()) {
    HLitRecherche(kDroitsCarriere, "CODCLISOCPROF", debut);
    while (!HEnDehors() && CopyFrom(TexteCleHF(kDroitsCarriere, "CODCLISOCPROF"), 1, 17) == debut) {
      ajoute(TexteItemHF(kDroitsCarriere, items::profcli::Profession));
      HLitSuivant(kDroitsCarriere, "CODCLISOCPROF");
    }
  }

  // A career whose professions have no rights stored announces none.
  bool droits = false;
  for (const std::string& profession : professions)
    droits = droits || LitEnregistrementExact(kDroitsCarriere, "CODCLISOCPROF",
                                              debut + AjusteLongueur(profession, 5));
  if (!droits) return false;
  const TDetailClient* detail = DetailClientCourant.get();
  std::string designation;
  if (detail)
    designation = personne == 1 ? detail->CivilitePrenomNom() : detail->CivilitePrenomNomConjoint();
  LignesVides(r_, personne == 1 ? 1 : 3);
  s.AppliqueStyle("TITRE GRAPHE");
  s.EcritTexte(designation, 0, "", 0);
  r_.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  LignesVides(r_, 2);
  s.EcritTexte("Au cours de vos différentes activités, vous avez acquis les droits suivants : ", 1,
               "", 15);
  LignesVides(r_, 3);

  double total = 0, acquis = 0, previsible = 0;
  auto ligne = [&](const std::string& libelle, float x, const std::string& montant) {
    s.EcritTexte(libelle, x, "", 1);
    s.EcritTexte(montant, kMontantCarriere, "", 2);
  };
  auto suite = [&] {
    r_.NouvelleLigne();
    r_.ReinitParagraphe();
  };
  for (const std::string& profession : professions) {
    ContinueCarriere(s);
    if (!LitEnregistrementExact(kDroitsCarriere, "CODCLISOCPROF",
                                debut + AjusteLongueur(profession, 5)))
      continue;
    DroitsProfession d = DroitsCarriereLus();
    if (!v_.lignesMinorationsMajorations) {
      d.previsible += d.minorations + d.majorations;
      d.minorations = d.majorations = 0;
    }
    const bool active = MetEnMajuscules(TexteItemHF(kDroitsCarriere, items::profcli::EnActivite)) == "O";
    HLitRecherche(kProfessionsCarriere, "CODPROF", profession);
    const std::string libelle =
        SupprimeBlancs(TexteItemHF(kProfessionsCarriere, items::profes::Libelle), 3);
    if (!active) {
      r_.NouvelleLigne();
      r_.ReinitParagraphe();
      ligne("-   " + libelle, kLibelleCarriere, MontantCarriere(d.Total()));
      total += d.Total();
      acquis += d.Total();
      continue;
    }
    r_.ReinitParagraphe();
    r_.NouvelleLigne();
    s.EcritTexte("-   " + libelle, kLibelleCarriere, "", 1);
    suite();
    ligne("-  Retraite acquise", kDetailCarriere, MontantCarriere(d.acquis));
    total += d.acquis;
    acquis += d.acquis;
    suite();
    ligne("-  Retraite prévisible", kDetailCarriere, MontantCarriere(d.previsible));
    total += d.previsible;
    previsible += d.previsible;
    suite();
    if (std::lround(d.minorations) != 0) {
      ligne("-  Minorations", kDetailCarriere, MontantCarriere(d.minorations));
      total += d.minorations;
      suite();
    }
    if (std::lround(d.majorations) != 0) {
      ligne("-  Majorations", kDetailCarriere, MontantCarriere(d.majorations));
      total += d.majorations;
      suite();
    }
  }
  if (total <= 0) return true;
  suite();
  ligne("", kLibelleCarriere, " ________");
  suite();
  ligne("-   Cumul des régimes", kLibelleCarriere, MontantCarriere(total));
  r_.NouvelleLigne();
  if (previsible >= 0.4 * (acquis + previsible)) {
    LignesVides(r_, 2);
    s.EcritTexte("Une part importante de votre retraite reste encore à constituer et dépend donc "
                 "de votre capacité physique à exercer votre activité.",
                 0, "", 0);
    r_.NouvelleLigne();
  }
  return true;
}

void ChapitresRetraite::ImprimeReconstitutionCarriere() {
  Tsimpression s(&r_);
  s.EcritEntetePied("1,1");
  ImprimeMentionOkapiWealthCo(&r_, LayoutReport::NomDossierOuvert());
  r_.AjouteSignet("Reconstitution de carrière;" + r_.CodeDocument + ";2");
  ImprimeElementTrace(s, "Titre", "RETRAITE;Reconstitution de carrière;DIVUVA");
  s.AppliqueStyle("TEXTE2");
  LignesVides(r_, 4);
  s.AppliqueStyle("TITRE GRAPHE");
  s.EcritTexte("Préambule", 0, "", 0);
  r_.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  LignesVides(r_, 2);
  s.EcritTexte("Tous les calculs sont réalisés sur la base des revenus professionnels actuels.", 0,
               "", 0);
  LignesVides(r_, 2);
  s.ComposeStyle("TEXTE2", "S::ITALIC");
  s.EcritTexte("Ces calculs ne peuvent prendre en compte, ni les disparités possibles entre "
               "salaires de référence et valeurs de points, ni toutes autres difficultés liées aux "
               "problèmes démographiques, etc... En règle générale, les estimations sont "
               "résolument optimistes.",
               0, "", 0);
  r_.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  LignesVides(r_, 2);

  const std::string dossier = CopyFrom(CodeDossierCourant, 1, 8);
  bool carriere = false;
  if (!dossier.empty())
    for (int personne = 1; personne <= 2; ++personne) carriere = CarrierePersonne(s, personne) || carriere;
  // A preamble over no career would leave the reader looking for one.
  if (!carriere) {
    s.AppliqueStyle("TEXTE2");
    s.EcritTexte("Aucun droit acquis par activité n'est enregistré dans le dossier : la carrière ne peut pas être reconstituée.",
                 0, "", 0);
    r_.NouvelleLigne();
  }
  r_.FermeChapitre();
}

}  // namespace velmora
