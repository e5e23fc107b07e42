// The family page of the general information: the household named as a
// letter names it, its address, each person, the union and the children.
#include <algorithm>
#include <array>
#include <vector>

#include "calc/dossier/client_helpers.h"
#include "document/style/editions.h"
#include "foundation/database/items/adresses.h"
#include "foundation/database/items/annexe.h"
#include "reports/current/wealth_review/general_information_records.h"
#include "reports/current/wealth_review/general_information_report.h"

namespace velmora {

namespace {

using RoleFamille = infos_generales::RoleStyle;

struct StylesFamille {
  RoleFamille destinataire, corps, gras, retourCorps, dateFinale;
};

const StylesFamille kStylesFamilleOkapiWealthCo{
    {"S::GRAS,POLICE:01,TAILLE:12", ""},
    {"S::POLICE:02,TAILLE:12", ""},
    {"S::GRAS,POLICE:02,TAILLE:12", ""},
    {"S::POLICE:02,TAILLE:12", ""},
    {"S::ITALIC,POLICE:02,TAILLE:12,DROITE", ""}};
const StylesFamille kStylesFamilleAutres{
    {"TEXTE1", "S::GRAS"}, {"TEXTE2", ""}, {"S::GRAS", ""}, {"S::", ""},
    {"TEXTE2", "S::ITALIC,DROITE"}};

struct EnfantFamille {
  int parent;  // 1, 2, or 3 for a child of both
  std::string prenom, nom, civilite, naissance, predecede, deces;
};

constexpr int kEnfantCodeParent = 1, kEnfantPrenom = 3, kEnfantNom = 4, kEnfantCivilite = 7,
              kEnfantNaissance = 8, kEnfantPredecede = 14, kEnfantDeces = 15;

std::string DateEnMotsFamille(const std::string& date, bool prefixe) {
  return RedigeDate(date, false, prefixe, 1);
}

std::string AgeFamille(const std::string& date) {
  return FormateEntier(CalculeAge(date, DonneDateDuJour(0), 0), 0);
}

std::string LigneEnfantFamille(const EnfantFamille& e) {
  std::string t = "            -  " + infos_generales::Rogne(e.prenom) + " " +
                  infos_generales::Rogne(e.nom) + ", n" + AccordGenre(e.civilite, "é") + " " +
                  DateEnMotsFamille(e.naissance, true);
  if (e.predecede != "O")
    t += "   (" + AgeFamille(e.naissance) + " ans).";
  else
    t += "   (décéd" + AccordGenre(e.civilite, "é") + " " + DateEnMotsFamille(e.deces, true) + ").";
  return t;
}

// The regime's label inside a sentence: accented capitals lowered too, so
// that a label beginning with "É" does not keep it mid-sentence.
std::string MinusculesRegimeFamille(const std::string& texte) {
  std::string r = MetEnMinuscules(texte);
  for (char& c : r) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) c = static_cast<char>(u + 0x20);
  }
  return r;
}

}  // namespace

void PagesGenerales::ImprimeFamille() {
  using namespace infos_generales;
  const StylesFamille& st = EstEditionOkapiWealthCo() ? kStylesFamilleOkapiWealthCo : kStylesFamilleAutres;
  const TDetailClient vide;
  const TDetailClient& d = DetailClientCourant ? *DetailClientCourant : vide;
  Tsimpression s(&r_);
  auto ecrit = [&s](const std::string& t) { s.EcritTexte(t, 0, "", 0); };

  s.EcritEntetePied("1,1");
  ImprimeMentionOkapiWealthCo(&r_, r_.NomDossierOuvert());
  r_.AjouteSignet("Famille;" + r_.CodeDocument + ";" + std::to_string(NumeroChapitre));
  ImprimeElementTrace(s, "TITRE", "Informations générales ;La famille;DIVUVA");
  r_.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  r_.NouvelleLigne();
  r_.NouvelleLigne();

  // 1. The addressee.
  AppliqueRole(s, st.destinataire);
  LitPersonne("1");
  const std::string situation1 = LettreMajuscule(Client(kSituation));
  const std::string civilite1 = Client(kCivilite);
  std::string civilite2;
  if (EnCoupleExact(situation1)) {
    LitPersonne("2");
    civilite2 = Client(kCivilite);
    LitPersonne("1");
  }
  // A married couple of two civilities is one household; of equal
  // civilities it is named as the other couples are.
  if (situation1 == "M" && civilite1 != civilite2)
    ecrit("Monsieur et Madame " + d.PrenomNom());
  else if (EnCoupleExact(situation1))
    ecrit(d.Civilite + " " + d.PrenomNom() + " et " + d.CiviliteConjoint + " " +
          d.PrenomNomConjoint());
  else
    ecrit(CiviliteLongue(civilite1) + " " + d.PrenomNom());
  s.AppliqueStyle("S::");
  r_.NouvelleLigne();

  // 2. The address.
  std::string lignes[3], codePostal, ville, telephone, telecopie;
  if (LitPresent("ADRESSES", "CODADR", Foyer() + "001")) {
    for (int i = 0; i < 3; ++i) lignes[i] = LigneTexteTriple("ADRESSES", 4, i + 1);
    codePostal = TexteItemHF("ADRESSES", items::adresses::CodePostal);
    ville = TexteItemHF("ADRESSES", items::adresses::Ville);
    telephone = TexteItemHF("ADRESSES", items::adresses::Telephone);
    telecopie = TexteItemHF("ADRESSES", items::adresses::Telecopie);
  } else {
    lignes[0] = Client(kAdresse1);
    lignes[1] = Client(kAdresse2);
    codePostal = Client(kCodePostal);
    ville = Client(kVille);
  }
  AppliqueRole(s, st.corps);
  for (const std::string& l : lignes) {
    if (Blanc(l)) continue;
    ecrit(Rogne(l));
    r_.NouvelleLigne();
  }
  ecrit(SupprimeEspaces(codePostal) + " " + Rogne(ville));
  r_.NouvelleLigne();
  if (!Blanc(telephone)) {
    ecrit("Téléphone : " + Rogne(telephone));
    r_.NouvelleLigne();
  }
  if (!Blanc(telecopie)) {
    ecrit("Télécopie : " + Rogne(telecopie));
    r_.NouvelleLigne();
  }
  for (int i = 0; i < 15; ++i) r_.NouvelleLigne();

  // 3. A person; the CLIENT buffer holds it.
  auto personne = [&](const std::string& nom) {
    const std::string civilite = Client(kCivilite);
    ecrit(CiviliteLongue(civilite) + " ");
    AppliqueRole(s, st.gras);
    ecrit(nom);
    AppliqueRole(s, st.retourCorps);
    ecrit(", vous êtes n" + AccordGenre(civilite, "é") + " " +
          DateEnMotsFamille(Client(kNaissance), true) + " (" + AgeFamille(Client(kNaissance)) +
          " ans).");
    r_.NouvelleLigne();
    if (LettreMajuscule(Client(kHandicape)) == "O") {
      ecrit(" Vous êtes handicap" + AccordGenre(civilite, "é") + " depuis " +
            DateEnMotsFamille(Client(kDateHandicap), true) + ".");
      r_.NouvelleLigne();
    }
    if (Blanc(Client(kProfession)) &&
        LitPresent("PROFES", "CODPROF", SansBlancsFinaux(Client(kCodeProfession))) &&
        !Blanc(Client(kCodeProfession))) {
      const std::string libelle = TexteItemHF("PROFES", civilite == "1" ? 8 : 9);
      EcritTexteItemHF("CLIENT", kProfession, Gauche(Rogne(libelle), 79));
    }
    if (!Blanc(Client(kProfession))) {
      ecrit("Vous êtes actuellement " + SansBlancsFinaux(Client(kProfession)));
      r_.NouvelleLigne();
    }
  };

  // 4, 5. The persons.
  personne(d.PrenomNom());
  if (EnCoupleExact(situation1)) {
    LitPersonne("2");
    r_.NouvelleLigne();
    r_.NouvelleLigne();
    personne(d.PrenomNomConjoint());
    r_.NouvelleLigne();
    r_.NouvelleLigne();

    // 6. The union, worded by person 2's letter; a letter of no couple there
    // while person 1 has one follows person 1's.
    std::string lettre = LettreMajuscule(Client(kSituation));
    if (!EnCoupleExact(lettre)) lettre = situation1;
    std::array<std::string, 2> courts;
    LitNomsConjoints(Foyer(), courts);
    const std::string regime = SupprimeEspaces(Client(kRegime));
    if (!regime.empty()) {
      const std::string libelle = LitPresent("ANNEXE", "CODRUBR", regime)
                                      ? TexteItemHF("ANNEXE", items::annexe::Libelle)
                                      : std::string();
      const std::string couple = Rogne(courts[0]) + " et " + Rogne(courts[1]);
      AppliqueRole(s, st.corps);
      if (lettre == "M") {
        ecrit(couple + " vous êtes mariés depuis " + DateEnMotsFamille(Client(kDateUnion), true) +
              ".");
        r_.NouvelleLigne();
        ecrit("Votre régime matrimonial actuel est ");
        AppliqueRole(s, st.gras);
        const std::string bas = SansBlancsFinaux(MinusculesRegimeFamille(libelle));
        const std::string initiale = MetEnMajuscules(libelle.substr(0, 1));
        const bool voyelle = initiale == "A" || initiale == "E" || initiale == "I" ||
                             initiale == "O" || initiale == "U";
        ecrit((voyelle ? "l'" : "la ") + bas);
        AppliqueRole(s, st.retourCorps);
      } else {
        const bool pacs = lettre == "P";
        ecrit(couple + (pacs ? " vous êtes pacs" : " vous êtes concubi") +
              AccordGenrePluriel(civilite1, civilite2, pacs ? "é" : "n") + " depuis " +
              DateEnMotsFamille(Client(kDateUnion), false) + ".");
      }
      AppliqueRole(s, st.corps);
      const std::string partage = SansBlancsFinaux(Client(kClausePartage));
      if (regime == "30002" && Client(kClauseDernierVivant) == "O")
        ecrit(" avec clause d'attribution au dernier vivant.");
      else if (regime == "30004" && partage == "34001")
        ecrit(" sans clause de partage inégal.");
      else if (regime == "30004" && partage == "34002")
        ecrit(" avec clause de partage inégal.");
      else if (regime == "30004" && partage == "34003")
        ecrit(" avec clause de partage inégal intégral.");
      if (regime != "30002" && regime != "30004" && Client(kDonation) == "O") {
        ecrit("Vous bénéficiez d'une ");
        AppliqueRole(s, st.gras);
        ecrit(lettre == "M"   ? "donation entre époux."
              : lettre == "P" ? "donation entre partenaires."
                              : "donation entre concubins.");
        AppliqueRole(s, st.retourCorps);
      }
      r_.NouvelleLigne();
      r_.NouvelleLigne();
    }
  }

  // 7. The children, in the key order of their records.
  std::vector<EnfantFamille> enfants;
  std::array<int, 4> nombres{};
  HLitRecherche("ENFANT", "CODENF", Foyer());
  while (!HEnDehors() && TexteItemHF("ENFANT", kEnfantCodeParent).substr(0, 8) == Foyer()) {
    EnfantFamille e;
    e.parent = ConvertitEnEntier(TexteItemHF("ENFANT", kEnfantCodeParent).substr(8, 1));
    e.prenom = TexteItemHF("ENFANT", kEnfantPrenom);
    e.nom = TexteItemHF("ENFANT", kEnfantNom);
    e.civilite = TexteItemHF("ENFANT", kEnfantCivilite);
    e.naissance = TexteItemHF("ENFANT", kEnfantNaissance);
    e.predecede = TexteItemHF("ENFANT", kEnfantPredecede);
    e.deces = TexteItemHF("ENFANT", kEnfantDeces);
    if (e.parent >= 1 && e.parent <= 3) {
      ++nombres[static_cast<size_t>(e.parent)];
      enfants.push_back(e);
    }
    HLitSuivant("ENFANT", "CODENF");
  }
  auto ligneEnfant = [&](const EnfantFamille& e) {
    AppliqueRole(s, st.corps);
    ecrit(LigneEnfantFamille(e));
    r_.NouvelleLigne();
  };
  if (nombres[1] == 0 && nombres[2] == 0 && nombres[3] > 0) {
    AppliqueRole(s, st.corps);
    ecrit("Vous avez ");
    AppliqueRole(s, st.gras);
    ecrit(EntierEnTexte(nombres[3]) + (nombres[3] > 1 ? " enfants : " : " enfant :"));
    AppliqueRole(s, st.retourCorps);
    r_.NouvelleLigne();
    r_.NouvelleLigne();
    for (const EnfantFamille& e : enfants) ligneEnfant(e);
  } else if (nombres[1] + nombres[2] > 0) {
    for (int p = 1; p <= 2; ++p) {
      const int n = nombres[static_cast<size_t>(p)] + nombres[3];
      if (n == 0) continue;
      LitPersonne(std::to_string(p));
      AppliqueRole(s, st.corps);
      ecrit(CiviliteLongue(Client(kCivilite)) + " " + Rogne(Client(kPrenom)) + " " + NomPropre() +
            ", vous avez " + EntierEnTexte(n) + (n > 1 ? " enfants : " : " enfant : "));
      r_.NouvelleLigne();
      r_.NouvelleLigne();
      for (const EnfantFamille& e : enfants)
        if (e.parent == p || e.parent == 3) ligneEnfant(e);
      r_.NouvelleLigne();
    }
  }

  // 8. The date at the bottom right.
  for (int garde = 0; garde < 200 && r_.PositionY() < 265; ++garde) r_.NouvelleLigne();
  std::string date = RedigeDate(DonneDateDuJour(0), true, true, 1, true);
  if (date.size() > 1) {
    date = MajusculeInitiale(date.substr(1));
    date = date.substr(0, 41);
  }
  AppliqueRole(s, st.dateFinale);
  ecrit(date);

  r_.FermeChapitre();
}

}  // namespace velmora
