/*
 * Describes the household: its situation, declarants, address and dependants. Each of the two
 * fillers reads the dossier, gives the library its situation or its counts and birth years, and
 * then, if there is an object, replaces the matching lines in it with names, dates and places. The
 * situation filler copies both declarants into Declarant values before writing, whereas the
 * dependants filler works from the ENFANT record in the buffer. Counts and birth years stay in
 * globals after the fill.
 */
#include "exchange/form2042/household_section.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "calc/record_access.h"
#include "calc/social/social_ceiling.h"
#include "exchange/form2042/declaration_filling.h"
#include "exchange/form2042/record_items.h"
#include "exchange/outside/box_codes.h"
#include "exchange/outside/call_layer.h"
#include "exchange/outside/declaration_2042.h"
#include "exchange/outside_program.h"
#include "exchange/tax/income_tax_engine.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"

namespace velmora {

// Birth years by rank, 0 where there is no child. The counts may exceed the array sizes, so they
// must not be used as loop bounds on these arrays.
std::array<int16_t, 6> AnneesNaissanceF{};
std::array<int16_t, 3> AnneesNaissanceG{};
std::array<int16_t, 6> AnneesNaissanceH{};
std::array<int16_t, 6> AnneesNaissanceI{};

using namespace remplissage2042;
namespace it = items2042;

namespace {

// A declarant as the form names it.
struct Declarant {
  // Fields stay empty when a record is absent. Dates are kept as the file holds them and are
  // formatted only on writing.
  std::string Nom, NomNaissance, Prenom, Naissance, Sexe, Mariage;
  std::string Departement, Commune, Residence;
};

std::string Propre(const std::string& texte) { return MetEnMajuscules(SupprimeBlancs(texte, 3)); }

// Returns false and leaves d untouched when the person has no CLIENT record. A missing CLIPART
// record is no failure: it only leaves place of birth and residence empty.
bool LitDeclarant(const std::string& cle, Declarant& d, std::string* statut) {
  if (!LitEnregistrementExact("CLIENT", "CODCLI", cle)) return false;
  d.Nom = Propre(Texte("CLIENT", it::client::Nom));
  const std::string naissance = SupprimeBlancs(Texte("CLIENT", it::client::NomNaissance), 3);
  // With no birth name entered, the current name stands in for it.
  d.NomNaissance = naissance.empty() ? d.Nom : MetEnMajuscules(naissance);
  d.Prenom = Propre(Texte("CLIENT", it::client::Prenom));
  d.Naissance = Texte("CLIENT", it::client::DateNaissance);
  d.Mariage = Texte("CLIENT", it::client::DateMariage);
  const std::string civilite = Texte("CLIENT", it::client::Civilite);
  // The form's digit is one below the title's. Any other title leaves Sexe empty, and
  // EcritDeclarant then writes no such field.
  if (civilite == "1") d.Sexe = "0";
  if (civilite == "2") d.Sexe = "1";
  if (civilite == "3") d.Sexe = "2";
  if (statut) *statut = Texte("CLIENT", it::client::Situation);
  if (LitEnregistrementExact("CLIPART", "CODCLI", cle)) {
    d.Departement = Texte("CLIPART", it::clipart::DepartementNaissance);
    d.Commune = Texte("CLIPART", it::clipart::CommuneNaissance);
    d.Residence = Texte("CLIPART", it::clipart::Residence);
  }
  return true;
}

// A field of an exchange record by its file name ("_" is kept as "$").
void AffecteChampNomme(TEnregistrementOvd& r, std::string nom, const std::string& valeur) {
  std::replace(nom.begin(), nom.end(), '_', '$');
  // Writes the first field of that name. A name the record does not have is ignored without
  // notice, so a misspelt one shows no error.
  for (size_t i = 0; i < r.Champs.size(); ++i)
    if (r.Champs[i].Nom == nom) return r.AffecteChamp(static_cast<int>(i), valeur);
}

// The suffix completes the field names: "v" for the first declarant, "c" for the second.
void EcritDeclarant(Ovd2042& o, const Declarant& d, const char* suffixe, int16_t caseDate,
                    int16_t caseDateP, const char* champSexe) {
  TEnregistrementOvd& r = o.Declaration;
  const std::string s = suffixe;
  // A blank first name is written as a dash, so the field is not left empty.
  AffecteChampNomme(r, "DECL_Prenom_" + s, SupprimeBlancs(d.Prenom, 3).empty() ? "-" : d.Prenom);
  o.AffecteCase(caseDate, FormateDate(d.Naissance, false));
  o.AffecteCase(caseDateP, FormateDate(d.Naissance, false));
  if (!d.Sexe.empty()) AffecteChampNomme(r, champSexe, d.Sexe);
  AffecteChampNomme(r, "DECL_Nom_" + s, d.Nom);
  AffecteChampNomme(r, "DECL_Dept_Naissance_" + s, SupprimeEspaces(d.Departement));
  AffecteChampNomme(r, "DECL_Commune_Naissance_" + s, Propre(d.Commune));
  AffecteChampNomme(r, "DECL_Nom_Naissance_" + s, d.NomNaissance);
}

void EcritAdresse(Ovd2042& o, const std::string& code) {
  if (!LitEnregistrementExact("ADRESSES", "CODADR", code + "001")) return;
  TEnregistrementOvd& r = o.Declaration;
  AffecteChampNomme(r, "DECL_Adr2HabFr", "1");
  AffecteChampNomme(r, "DECL_Adr1HabFr", "1");
  // The address holds three lines of 70 characters with one character between them, so they start
  // at 0, 71 and 142. Non-empty second and third lines are joined to the first with a dash.
  std::string rue = SupprimeBlancs(ItemSubText("ADRESSES", it::adresses::Lignes, 0, 70), 3);
  for (int k = 1; k < 3; ++k) {
    const std::string ligne = SupprimeBlancs(ItemSubText("ADRESSES", it::adresses::Lignes, 71 * k, 70), 3);
    if (!ligne.empty()) rue += " - " + ligne;
  }
  AffecteChampNomme(r, "DECL_AdrNm1Rue", rue);
  AffecteChampNomme(r, "DECL_AdrNm1CP", Texte("ADRESSES", it::adresses::CodePostal));
  AffecteChampNomme(r, "DECL_AdrNm1Ville", SupprimeBlancs(Texte("ADRESSES", it::adresses::Ville), 3));
}

// The places of birth of the children of ranks 1 to 20, from the births
// record when the dossier holds one.
struct LieuNaissance {
  std::string Pays, Commune, Departement;
};
std::vector<LieuNaissance> LitNaissances(const std::string& code) {
  std::vector<LieuNaissance> lieux;
  // A fixed-width key: the eight spaces fill a part of their own before the dossier code, so their
  // number matters.
  const std::string cle = "NAISSENF" + std::string(8, ' ') + code + "1" + "001";
  if (!LitEnregistrementExact("PRODUITS", "CLEFPROD", cle)) return lieux;
  const uint8_t* b = TamponHF("PRODUITS");
  // Three tables of 20 entries follow one another: countries from 36 and communes from 856 in
  // steps of 41, departments from 1676 in steps of 4. For rank 2 (n = 1) the offsets are 77, 897
  // and 1680.
  for (int n = 0; n < 20; ++n)
    lieux.push_back({ReadRecordText(b + 36 + 41 * n, 40), ReadRecordText(b + 856 + 41 * n, 40),
                     ReadRecordText(b + 1676 + 4 * n, 3)});
  return lieux;
}

}  // namespace

// Turns the dossier's status into the form's letter: "U" joins "C", and "P" becomes "O". An
// unknown or empty status gives an empty text, for which no situation box is chosen.
std::string LettreSituation(const std::string& statut) {
  if (statut == "M") return "M";
  if (statut == "C" || statut == "U") return "C";
  if (statut == "D") return "D";
  if (statut == "V") return "V";
  if (statut == "P") return "O";
  if (statut == "S") return "S";
  return "";
}

// Sets the situation box in the library in every mode. Everything after the AvecObjet test
// concerns only the object.
void RemplitSituationFoyer2042(const std::string& client, const std::string& annee, int mode,
                               Ovd2042* objet) {
  const std::string code = Code8(client);
  Declarant d1, d2;
  std::string statut;
  {
    // The inner block limits the life of garde to the reading of the two declarants; what is
    // needed later has been copied to d1, d2 and statut.
    const SavedBuffer garde("CLIENT", "CODCLI");
    ChargeParametresIR(annee);
    CaseT = "N";
    LitDeclarant(code + "1", d1, &statut);
    if (SituationCouple >= 1 && SituationCouple <= 3) LitDeclarant(code + "2", d2, nullptr);
  }
  const std::string lettre = LettreSituation(statut);
  struct Lettre {
    const char* lettre;
    int16_t box;
    int16_t evenement;
  };
  // "S" has no box of its own here and shares that of "D".
  static constexpr Lettre kLettres[] = {{"M", DR_M, DR_MEvt}, {"C", DR_C, DR_CEvt},
                                        {"D", DR_D, DR_DEvt}, {"S", DR_D, DR_DEvt},
                                        {"V", DR_V, DR_VEvt}, {"O", DR_O, DR_OEvt}};
  const Lettre* choisie = nullptr;
  for (const Lettre& l : kLettres)
    if (lettre == l.lettre) choisie = &l;
  if (choisie) AffecteCaseEntreeOvd(choisie->box, 1);
  if (!AvecObjet(mode, objet)) return;

  // The object may already hold a situation, for instance from the file read in mode 1, so all of
  // these boxes are removed before the chosen one is set.
  for (int16_t box : {DR_M, DR_C, DR_D, DR_S, DR_V, DR_O, DR_MEvt, DR_CEvt, DR_DEvt, DR_VEvt,
                      DR_OEvt})
    objet->SupprimeCase(box);
  if (choisie) {
    objet->AffecteCase(choisie->evenement, "O");
    objet->AffecteCase(choisie->box, "O");
  }
  // Only events from 1 January of the year before the campaign are declared.
  const long long depuis =
      (std::atoll(AnneeVersionOvd("05.05.02.01").c_str()) - 1) * 10000LL + 101;
  // Dates are compared as numbers: for a campaign of 2005 depuis is 20040101, and a marriage of
  // 20040612 is declared.
  if (ConvertitEnEntier(d1.Mariage) > depuis) objet->AffecteCase(DR_Xm, FormateDate(d1.Mariage, false));
  // An empty residence also sets this box, as only the two listed codes prevent it.
  if (d1.Residence != "37002" && d1.Residence != "37003") objet->AffecteCase(DR_MTP, "O");
  EcritDeclarant(*objet, d1, "v", DR_AAF1, DR_AAF1P, "DECL_Sexe");
  // Narrower than the test used for reading: in situation 3 the second declarant is read but not
  // written.
  if (SituationCouple == 1 || SituationCouple == 2)
    EcritDeclarant(*objet, d2, "c", DR_AAF2, DR_AAF2P, "DECL_SexeConjoint");
  EcritAdresse(*objet, code);
}

// Walks the children twice, first those in ordinary custody, then those in alternating custody,
// and counts them by group. Only children of the first walk are entered in the object as persons;
// the second adds to counts and birth years alone.
void RemplitPersonnesACharge2042(const std::string& client, const std::string& annee, int mode,
                                 Ovd2042* objet) {
  const std::string code = Code8(client);
  ChargeParametresIR(annee);
  // Counts and years are globals, so a second fill would add to the first without this reset.
  NbEnfantsF = NbEnfantsG = NbEnfantsH = NbEnfantsI = NbEnfantsJ = NbEnfantsN = 0;
  AnneesNaissanceF.fill(0);
  AnneesNaissanceG.fill(0);
  AnneesNaissanceH.fill(0);
  AnneesNaissanceI.fill(0);
  const bool avecObjet = AvecObjet(mode, objet);
  std::vector<LieuNaissance> lieux;
  if (avecObjet) {
    while (objet->NombrePersACharge() > 0) objet->SupprimePersACharge(0);
    // Read only for an object. Otherwise, or without a births record, lieux stays empty and no
    // place is written.
    lieux = LitNaissances(code);
  }

  const std::string fin = annee + "1231";
  // Adds the place of birth to a person. The child's number counts from 1 and serves as the rank
  // in lieux; a number out of range, or a country other than "FRANCE", leaves the place fields
  // unset.
  const auto place = [&](TDPERSACHARGE2042& p) {
    const int rang = ConvertitEnEntier(Texte("ENFANT", it::enfant::Numero));
    if (rang < 1 || rang > static_cast<int>(lieux.size())) return;
    const LieuNaissance& l = lieux[static_cast<size_t>(rang - 1)];
    if (l.Pays != "FRANCE") return;
    AffecteChampNomme(p, "PAC_PaysNaissance", "76");
    AffecteChampNomme(p, "PAC_DeptNaissance", FormateEntier(ConvertitEnEntier(l.Departement), 2));
    AffecteChampNomme(p, "PAC_LieuNaissance", l.Commune);
  };
  // Adds a person filled from the ENFANT record in the buffer, so it must be called during the
  // walk. It needs an object, which callers check first.
  const auto nouvelle = [&](const char* type) -> TDPERSACHARGE2042& {
    TDPERSACHARGE2042& p = objet->PersACharge(objet->AjoutePersACharge());
    const std::string prenom = SupprimeBlancs(Texte("ENFANT", it::enfant::Prenom), 3);
    AffecteChampNomme(p, "PAC_Prenom", prenom.empty() ? "-" : prenom);
    AffecteChampNomme(p, "PAC_Nom", SupprimeBlancs(Texte("ENFANT", it::enfant::Nom), 3));
    place(p);
    AffecteChampNomme(p, "PAC_DATENaissance",
                      SupprimeBlancs(FormateDate(Texte("ENFANT", it::enfant::DateNaissance), false), 3));
    AffecteChampNomme(p, "PAC_TypePers", type);
    return p;
  };
  // Runs traite on the children of one kind of custody who are below their own age limit: with a
  // limit of 21, a child of 20 counts and one of 21 does not.
  const auto parcourt = [&](bool alternee, const std::function<void(int, bool)>& traite) {
    HLitRecherche("ENFANT", "CODENF", code);
    while (!HEnDehors() && Texte("ENFANT", it::kCode).substr(0, 8) == code) {
      if ((Texte("ENFANT", it::enfant::GardeAlternee) == "O") == alternee) {
        const int age = CalculeAge(Texte("ENFANT", it::enfant::DateNaissance), fin, 0);
        if (age < ItemInt16("ENFANT", it::enfant::AgeLimite))
          traite(age, Texte("ENFANT", it::enfant::Handicape) == "O");
      }
      HLitSuivant("ENFANT", "CODENF");
    }
  };
  const auto anneeNaissance = [] {
    return static_cast<int16_t>(std::atoi(Texte("ENFANT", it::enfant::DateNaissance).substr(0, 4).c_str()));
  };

  int adultesInscrits = 0;
  // Ordinary custody: minors, and disabled children of any age below their limit, count in F; the
  // others are attached adults.
  parcourt(false, [&](int age, bool handicape) {
    if (age <= 18 || handicape) {
      ++NbEnfantsF;
      // The count goes on past the array: an eighth child makes NbEnfantsF 8 but adds neither a
      // birth year nor a person to the object.
      if (NbEnfantsF <= 6) AnneesNaissanceF[static_cast<size_t>(NbEnfantsF - 1)] = anneeNaissance();
      if (handicape) {
        // A disabled child is counted in G as well as in F, so the two must not be added to get
        // the number of children.
        ++NbEnfantsG;
        if (NbEnfantsG <= 3) AnneesNaissanceG[static_cast<size_t>(NbEnfantsG - 1)] = anneeNaissance();
      }
      if (avecObjet && NbEnfantsF <= 7) nouvelle("0");
      return;
    }
    // Only a married or partnered child comes with a household of his own;
    // a child with no status entered is single, as most attached children are.
    const std::string statut = SupprimeBlancs(Texte("ENFANT", it::enfant::Statut), 3);
    // A child with a partner counts as two persons in N, any other adult as one in J.
    if (statut == "M" || statut == "P")
      NbEnfantsN += 2;
    else
      NbEnfantsJ += 1;
    // The counter moves only when there is an object, and three adults at most are entered. J and
    // N above still count them all.
    if (avecObjet && ++adultesInscrits <= 3) {
      TDPERSACHARGE2042& p = nouvelle("3");
      AffecteChampNomme(p, "PAC_FoyerDe", "0");
      const std::string civilite = Texte("ENFANT", it::enfant::Civilite);
      // The form numbers titles from 0, so "1" becomes "0" and "3" becomes "2". Other titles leave
      // the field unset.
      if (civilite == "1" || civilite == "2" || civilite == "3")
        AffecteChampNomme(p, "PAC_Civilite", std::string(1, static_cast<char>(civilite[0] - 1)));
    }
  });
  // In alternating custody an adult who is not disabled is not counted at all, unlike in the first
  // walk.
  parcourt(true, [&](int age, bool handicape) {
    if (age > 18 && !handicape) return;
    ++NbEnfantsH;
    if (NbEnfantsH <= 6) AnneesNaissanceH[static_cast<size_t>(NbEnfantsH - 1)] = anneeNaissance();
    if (handicape) {
      ++NbEnfantsI;
      if (NbEnfantsI <= 4) AnneesNaissanceI[static_cast<size_t>(NbEnfantsI - 1)] = anneeNaissance();
    }
  });

  struct Groupe {
    const char* lettre;
    int16_t compte;
    const int16_t* annees;
    size_t n;
  };
  // Built after both walks because the counts are copied here, while the years are reached through
  // pointers to the global arrays.
  const Groupe groupes[] = {{"F", NbEnfantsF, AnneesNaissanceF.data(), 6},
                            {"G", NbEnfantsG, AnneesNaissanceG.data(), 3},
                            {"H", NbEnfantsH, AnneesNaissanceH.data(), 6},
                            {"I", NbEnfantsI, AnneesNaissanceI.data(), 6}};
  for (const Groupe& g : groupes) {
    // Box names are made from the group letter: "Fm" for the count, "F1" to "F6" for the years.
    AffecteCaseEntreeOvd(IndiceCaseDR(std::string(g.lettre) + "m"), g.compte);
    // Zero years are sent too, which clears years left in the library by a larger household. The
    // object below receives only the years that exist.
    for (size_t k = 0; k < g.n; ++k)
      AffecteCaseEntreeOvd(IndiceCaseDR(g.lettre + std::to_string(k + 1)), g.annees[k]);
  }
  AffecteCaseEntreeOvd(DR_Jm, NbEnfantsJ);
  AffecteCaseEntreeOvd(DR_Nm, NbEnfantsN);
  if (!avecObjet) return;
  for (const Groupe& g : groupes) {
    objet->AffecteCase(IndiceCaseDR(std::string(g.lettre) + "m"), FormateEntier(g.compte, 1));
    for (size_t k = 0; k < g.n; ++k)
      if (g.annees[k] != 0)
        objet->AffecteCase(IndiceCaseDR(g.lettre + std::to_string(k + 1)),
                           FormateEntier(g.annees[k], 1));
    if (g.lettre[0] == 'G') objet->AffecteCase(DR_Rm, "0");
  }
  objet->AffecteCase(DR_Jm, FormateEntier(NbEnfantsJ, 1));
  objet->AffecteCase(DR_Nm, FormateEntier(NbEnfantsN, 1));
}

}  // namespace velmora
