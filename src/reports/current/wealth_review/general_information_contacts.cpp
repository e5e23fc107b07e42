// The contact details of the general information: the mobile numbers, the
// personal and professional addresses, the accountants and the legal
// advisers (a lawyer on person 1's record, a notary on person 2's).
#include <array>
#include <string>

#include "document/style/editions.h"
#include "reports/current/wealth_review/general_information_records.h"
#include "reports/current/wealth_review/general_information_report.h"

namespace velmora {

namespace {

using RoleCoordonnees = infos_generales::RoleStyle;

struct StylesCoordonnees {
  RoleCoordonnees nom, apresNom, portable, titreBloc, lignesBloc;
};

const StylesCoordonnees kStylesCoordonneesOkapiWealthCo{
    {"S::GRAS,POLICE:01,TAILLE:12", ""},
    {"S::POLICE:01,TAILLE:12", ""},
    {"S::POLICE:02,TAILLE:12", ""},
    {"S::GRAS,CENTRE,POLICE:01,TAILLE:12", ""},
    {"S::CENTRE,POLICE:02,TAILLE:12", ""}};
const StylesCoordonnees kStylesCoordonneesAutres{{"TEXTE1", "S::GRAS"},
                                                 {"S::", ""},
                                                 {"TEXTE2", ""},
                                                 {"TEXTE1", "S::GRAS,CENTRE"},
                                                 {"TEXTE2", "S::CENTRE"}};

// ADRESSES items.
constexpr int kAdresseLignes = 4, kAdresseCodePostal = 5, kAdresseVille = 6,
              kAdresseTelephone = 7, kAdresseTelecopie = 8, kAdressePersonne = 10,
              kAdresseEmail = 12;
// CLIPART items.
constexpr int kClipartCode = 1, kClipartComptableNom = 32, kClipartComptableTelephone = 33,
              kClipartComptableTelecopie = 34, kClipartComptableEmail = 35, kClipartConseil = 36,
              kClipartConseilTelephone = 37, kClipartConseilTelecopie = 38,
              kClipartConseilEmail = 39, kClipartComptable = 41;

constexpr float kCoordonneesColonneDroite = 95;
constexpr float kCoordonneesEcart = 10;
constexpr float kCoordonneesHautAdresses = 85;

struct AdresseCoordonnees {
  std::string lignes[3], codePostal, ville, telephone, telecopie, email;
  bool Remplie() const {
    for (const std::string& l : lignes)
      if (!infos_generales::Blanc(l)) return true;
    return !infos_generales::Blanc(codePostal) || !infos_generales::Blanc(ville) ||
           !infos_generales::Blanc(telephone) || !infos_generales::Blanc(telecopie) ||
           !infos_generales::Blanc(email);
  }
};

// The address of that number ("001".."004") into the buffer; false when absent.
bool LitAdresseCoordonnees(const std::string& numero, AdresseCoordonnees& a) {
  a = {};
  if (!infos_generales::LitPresent("ADRESSES", "CODADR", infos_generales::Foyer() + numero))
    return false;
  for (int i = 0; i < 3; ++i) a.lignes[i] = LigneTexteTriple("ADRESSES", kAdresseLignes, i + 1);
  a.codePostal = TexteItemHF("ADRESSES", kAdresseCodePostal);
  a.ville = TexteItemHF("ADRESSES", kAdresseVille);
  a.telephone = TexteItemHF("ADRESSES", kAdresseTelephone);
  a.telecopie = TexteItemHF("ADRESSES", kAdresseTelecopie);
  a.email = TexteItemHF("ADRESSES", kAdresseEmail);
  return true;
}

int CompteAdressesCoordonnees(const char* premier, const char* second) {
  int n = 0;
  AdresseCoordonnees a;
  for (const char* numero : {premier, second})
    if (LitAdresseCoordonnees(numero, a) && a.Remplie()) ++n;
  return n;
}

bool LitClipartCoordonnees(int personne) {
  return infos_generales::LitPresent("CLIPART", "CODCLI",
                                     infos_generales::Foyer() + std::to_string(personne),
                                     kClipartCode);
}

}  // namespace

void PagesGenerales::ImprimeCoordonnees() {
  using namespace infos_generales;
  const StylesCoordonnees& st =
      EstEditionOkapiWealthCo() ? kStylesCoordonneesOkapiWealthCo : kStylesCoordonneesAutres;
  Tsimpression s(&r_);
  bool imprime = false;
  auto ligne = [&](const std::string& t) {
    s.EcritTexte(t, 0, "", 0);
    r_.NouvelleLigne();
    imprime = true;
  };
  auto lignes = [&](int n) {
    for (int i = 0; i < n; ++i) r_.NouvelleLigne();
  };
  auto ligneSiRemplie = [&](const std::string& libelle, const std::string& valeur) {
    if (!Blanc(valeur)) ligne(libelle + Rogne(valeur));
  };
  auto titreBloc = [&](const std::string& titre) {
    AppliqueRole(s, st.titreBloc);
    ligne(titre);
    AppliqueRole(s, st.lignesBloc);
    lignes(2);
  };
  // Lines, then the town, then the numbers with or without their labels.
  auto bloc = [&](const AdresseCoordonnees& a, bool libelles) {
    for (const std::string& l : a.lignes)
      if (!Blanc(l)) ligne(Rogne(l));
    if (!Blanc(a.codePostal)) ligne(Rogne(a.codePostal) + " " + Rogne(a.ville));
    ligneSiRemplie(libelles ? "Téléphone : " : "", a.telephone);
    ligneSiRemplie(libelles ? "Télécopie : " : "", a.telecopie);
    ligneSiRemplie(libelles ? "Email : " : "", a.email);
  };

  s.EcritEntetePied("1,1");
  ImprimeMentionOkapiWealthCo(&r_, r_.NomDossierOuvert());
  r_.AjouteSignet("Les coordonnées;" + r_.CodeDocument + ";" + std::to_string(NumeroChapitre));
  s.AppliqueStyle("TEXTE1");
  ImprimeElementTrace(s, "TITRE", "Informations générales ;Les coordonnées;DIVUVA");
  s.AppliqueStyle("TEXTE1");
  lignes(3);

  // 1. Mobile numbers.
  auto portable = [&] {
    AppliqueRole(s, st.nom);
    s.EcritTexte(Rogne(Client(kPrenom)) + " " + NomPropre(), 0, "", 0);
    AppliqueRole(s, st.apresNom);
    r_.NouvelleLigne();
    AppliqueRole(s, st.portable);
    s.EcritTexte("Portable : " + Rogne(Client(kPortable)), 0, "", 0);
    imprime = true;
  };
  LitPersonne("1");
  if (!Blanc(Client(kPortable))) portable();
  // The letter as stored: this page alone does not fold its case.
  const std::string lettre = Client(kSituation).substr(0, 1);
  if (EnCoupleExact(lettre)) {
    LitPersonne("2");
    if (!Blanc(Client(kPortable))) {
      lignes(2);
      portable();
    }
  }

  // 2. Personal addresses.
  const int personnelles = CompteAdressesCoordonnees("001", "002");
  if (personnelles > 0) {
    const bool colonnes = personnelles != 1;
    for (int garde = 0; garde < 200 && r_.PositionY() < kCoordonneesHautAdresses; ++garde)
      r_.NouvelleLigne();
    titreBloc(personnelles == 1 ? "Adresse personnelle" : "Adresses personnelles");
    AdresseCoordonnees a;
    if (!LitAdresseCoordonnees("001", a)) {
      // The client record's address (the person last read).
      a.lignes[0] = Client(kAdresse1);
      a.lignes[1] = Client(kAdresse2);
      a.codePostal = Client(kCodePostal);
      a.ville = Client(kVille);
    }
    if (colonnes) r_.DebutDeuxColonnes(kCoordonneesColonneDroite, kCoordonneesEcart);
    if (!Rogne(a.lignes[0] + a.lignes[1] + a.lignes[2] + a.codePostal + a.ville + a.telephone)
             .empty()) {
      AppliqueRole(s, st.lignesBloc);
      bloc(a, false);
    }
    if (colonnes) r_.ColonneSuivante();
    if (LitAdresseCoordonnees("002", a)) bloc(a, true);
    if (colonnes) r_.FinDeuxColonnes();
    lignes(2);
  }

  // 3. Professional addresses.
  const int professionnelles = CompteAdressesCoordonnees("003", "004");
  if (professionnelles > 0) {
    const bool colonnes = professionnelles != 1;
    for (const char* numero : {"003", "004"}) {
      const bool premier = std::string(numero) == "003";
      if (colonnes && premier) r_.DebutDeuxColonnes(kCoordonneesColonneDroite, kCoordonneesEcart);
      AdresseCoordonnees a;
      if (LitAdresseCoordonnees(numero, a)) {
        const std::string chiffre = TexteItemHF("ADRESSES", kAdressePersonne);
        std::string titre = "Adresse professionnelle";
        if (chiffre == "3") {
          titre += " commune";
        } else {
          LitPersonne(chiffre);
          titre += " de " + CiviliteLongue(Client(kCivilite));
          if (LettreMajuscule(Client(kSituation)) == "P") titre += " " + NomPropre();
        }
        titreBloc(titre);
        bloc(a, true);
      }
      if (colonnes) {
        if (premier)
          r_.ColonneSuivante();
        else
          r_.FinDeuxColonnes();
      }
    }
  }

  // 4. Accountants.
  auto comptable = [&] {
    if (Rogne(TexteItemHF("CLIPART", kClipartComptableNom) + TexteItemHF("CLIPART", kClipartComptable))
            .empty())
      return;
    ligneSiRemplie("", TexteItemHF("CLIPART", kClipartComptable));
    ligneSiRemplie("", TexteItemHF("CLIPART", kClipartComptableNom));
    ligneSiRemplie("Téléphone : ", TexteItemHF("CLIPART", kClipartComptableTelephone));
    ligneSiRemplie("Télécopie : ", TexteItemHF("CLIPART", kClipartComptableTelecopie));
    ligneSiRemplie("Email : ", TexteItemHF("CLIPART", kClipartComptableEmail));
  };
  int comptables = 0, dernierComptable = 0;
  for (int p = 1; p <= 2; ++p)
    if (LitClipartCoordonnees(p) && !Blanc(TexteItemHF("CLIPART", kClipartComptableNom))) {
      ++comptables;
      dernierComptable = p;
    }
  if (comptables == 1) {
    const bool present = LitClipartCoordonnees(dernierComptable);
    lignes(2);
    titreBloc("Expert comptable");
    if (present) comptable();
    lignes(2);
  } else if (comptables == 2) {
    for (int p = 1; p <= 2; ++p) {
      if (p == 1) r_.DebutDeuxColonnes(kCoordonneesColonneDroite, kCoordonneesEcart);
      LitPersonne(std::to_string(p));
      const bool present = LitClipartCoordonnees(p);
      lignes(2);
      std::string titre = "Expert comptable de " + CiviliteLongue(Client(kCivilite));
      if (LettreMajuscule(Client(kSituation)) == "P") titre += " " + NomPropre();
      titreBloc(titre);
      if (present) comptable();
      lignes(2);
      if (p == 1)
        r_.ColonneSuivante();
      else
        r_.FinDeuxColonnes();
    }
  }

  // 5. Legal advisers.
  auto conseil = [&] {
    if (Blanc(TexteItemHF("CLIPART", kClipartConseil))) return;
    ligne(Rogne(TexteItemHF("CLIPART", kClipartConseil)));
    ligneSiRemplie("Téléphone : ", TexteItemHF("CLIPART", kClipartConseilTelephone));
    ligneSiRemplie("Télécopie : ", TexteItemHF("CLIPART", kClipartConseilTelecopie));
    ligneSiRemplie("Email : ", TexteItemHF("CLIPART", kClipartConseilEmail));
  };
  std::array<bool, 3> aConseil{};
  int conseils = 0, dernierConseil = 0;
  for (int p = 1; p <= 2; ++p)
    if (LitClipartCoordonnees(p) && !Blanc(TexteItemHF("CLIPART", kClipartConseil))) {
      ++conseils;
      dernierConseil = p;
      aConseil[static_cast<size_t>(p)] = true;
    }
  if (conseils == 1) {
    const bool present = LitClipartCoordonnees(dernierConseil);
    r_.NouvelleLigne();
    titreBloc(aConseil[2] && !aConseil[1] ? "Notaire" : "Avocat");
    if (present) conseil();
  } else if (conseils == 2) {
    for (int p = 1; p <= 2; ++p) {
      if (p == 1) r_.DebutDeuxColonnes(kCoordonneesColonneDroite, kCoordonneesEcart);
      const bool present = LitClipartCoordonnees(p);
      lignes(2);
      titreBloc(p == 1 ? "Avocat" : "Notaire");
      if (present) conseil();
      lignes(2);
      if (p == 1)
        r_.ColonneSuivante();
      else
        r_.FinDeuxColonnes();
    }
  }

  // A dossier without any contact says so rather than leave the page blank.
  if (!imprime) {
    AppliqueRole(s, st.lignesBloc);
    ligne("Aucune coordonnée n'est enregistrée dans le dossier.");
  }
  r_.FermeChapitre();
}

}  // namespace velmora
