/*
 * Holds the tools the section fillers share and the routine that runs them in order to fill form
 * 2042. Records are read one by one from the file buffers, amounts are split over the two
 * declarant columns, and SortCase sends each result to the computation library and, when wanted,
 * to the exchange object. The column choice and the household flags are globals:
 * PrepareFoyerFiscal resets them for each client, so it must come before the fillers that split
 * amounts.
 */
#include "exchange/form2042/declaration_filling.h"

#include <cstdlib>

#include "calc/record_access.h"
#include "calc/social/social_ceiling.h"
#include "exchange/form2042/business_profits_section.h"
#include "exchange/form2042/capital_income_section.h"
#include "exchange/form2042/education_expenses_section.h"
#include "exchange/form2042/household_section.h"
#include "exchange/form2042/property_income_section.h"
#include "exchange/form2042/record_items.h"
#include "exchange/form2042/rental_walk.h"
#include "exchange/form2042/salaries_section.h"
#include "exchange/outside/call_layer.h"
#include "exchange/outside/declaration_2042.h"
#include "exchange/outside/outside_tax.h"
#include "exchange/outside/tax_library.h"
#include "exchange/tax/income_tax_engine.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"

namespace velmora {

// Numbered from 1 as on the form; RepartitDans subtracts 1 to index its array.
int ColonnePersonne1 = 1;
int ColonnePersonne2 = 2;

namespace remplissage2042 {

std::string Code8(const std::string& client) { return client.substr(0, 8); }

std::string Texte(std::string_view fichier, int item) { return TexteItemHF(fichier, item); }
float Reel(std::string_view fichier, int item, int indice) {
  return ReelItemHF(fichier, item, indice);
}

// While it runs, traite may read other files but must leave this file on its current record,
// because the walk continues from there.
void ParcourtClient(std::string_view fichier, const std::string& client,
                    const std::function<void()>& traite, int itemEtat) {
  const std::string code = Code8(client);
  if (code.empty()) return;
  HLitRecherche(fichier, "CODCLEF", code);
  // Keys are in order, so the first record of another dossier ends the walk. The end-of-file test
  // comes first, before the buffer is read.
  while (!HEnDehors() && Texte(fichier, items2042::kCode).substr(0, 8) == code) {
    const std::string etat = Texte(fichier, itemEtat);
    if (etat != "V" && etat != "S") traite();
    HLitSuivant(fichier, "CODCLEF");
  }
}

// "2004" is returned as it is; an empty text or one with any character other than a digit gives
// the current year.
std::string AnneeOuCourante(const std::string& annee) {
  bool entier = !annee.empty();
  for (char c : annee)
    if (c < '0' || c > '9') entier = false;
  return entier ? annee : DonneDateDuJour(0).substr(0, 4);
}

// "40016" gives 16. A rubric of two characters or fewer, or without digits in that place, gives 0.
int SousNumero(const std::string& rubrique) {
  return rubrique.size() > 2 ? std::atoi(rubrique.substr(2, 3).c_str()) : 0;
}

char Proprietaire(std::string_view fichier) {
  const std::string code = Texte(fichier, items2042::kCode);
  // A code with no owner digit gives a space, which Repartit credits to nobody.
  return code.size() > 8 ? code[8] : ' ';
}

namespace {
// Adds to what the columns already hold, so the caller must start them at zero. With the columns
// swapped, 100 of person 1 goes to colonnes[1]. Any owner other than "1", "2" or "3" is ignored.
template <typename T>
void RepartitDans(char proprietaire, T montant, T colonnes[2]) {
  if (proprietaire == '1') {
    colonnes[ColonnePersonne1 - 1] += montant;
  } else if (proprietaire == '2') {
    colonnes[ColonnePersonne2 - 1] += montant;
  } else if (proprietaire == '3') {
    // Joint amounts are halved, so a swap of columns changes nothing here.
    colonnes[0] += montant / 2;
    colonnes[1] += montant / 2;
  }
}
}  // namespace

void Repartit(char proprietaire, double montant, double colonnes[2]) {
  RepartitDans(proprietaire, montant, colonnes);
}
void Repartit(char proprietaire, float montant, float colonnes[2]) {
  RepartitDans(proprietaire, montant, colonnes);
}

// The one test for writing to the object; callers may dereference objet once it is true.
bool AvecObjet(int mode, const Ovd2042* objet) { return mode > 0 && objet != nullptr; }

void SortCaseTexte(int16_t box, double montant, const std::string& texte, int mode,
                   Ovd2042* objet) {
  // The library receives the amount in every mode; only the object's text depends on the mode.
  AffecteCaseEntreeOvd(box, montant);
  if (AvecObjet(mode, objet)) objet->AffecteCase(box, texte);
}

void SortCase(int16_t box, double montant, int mode, Ovd2042* objet) {
  SortCaseTexte(box, montant, FormateReel(1, 0, montant), mode, objet);
}

}  // namespace remplissage2042

using namespace remplissage2042;
namespace it = items2042;

// Must run before any filler that calls Repartit. Mode and object are unused; the parameters are
// there so that it fits the table of sections.
void PrepareFoyerFiscal(const std::string& client, const std::string& annee, int /*mode*/,
                        Ovd2042* /*objet*/) {
  // These globals outlive a fill, so values left by the previous client are reset before anything
  // is read.
  ColonnePersonne1 = 1;
  ColonnePersonne2 = 2;
  ChargeParametresIR(annee);
  CaseP.clear();
  CaseF.clear();
  EnfantMajeurEleve.clear();
  DateNaissanceCadet.clear();
  const std::string code = Code8(client);
  const std::string personne1 = code + "1";
  if (LitEnregistrementExact("CLIENT", "CODCLI", personne1)) {
    if (Texte("CLIENT", it::client::Invalidite) == "O") CaseP = "O";
    const std::string situation = Texte("CLIENT", it::client::Situation);
    // Both conditions are needed: an unmarried person 1 keeps column 1 whatever the title.
    if (situation == "M" && Texte("CLIENT", it::client::Civilite) != "1") {
      ColonnePersonne1 = 2;
      ColonnePersonne2 = 1;
    }
    // Adult children are looked for only under these statuses, and only among those recorded under
    // person 1, since the whole code is compared.
    if (situation == "S" || situation == "D" || situation == "C" || situation == "V") {
      HLitRecherche("ENFANT", "CODENF", personne1);
      while (!HEnDehors() && Texte("ENFANT", it::kCode) == personne1) {
        const std::string naissance = Texte("ENFANT", it::enfant::DateNaissance);
        const int age = CalculeAge(naissance, annee + "1231", 0);
        // Both limits are strict: with an age limit of 21, a child of 21 does not count and one of
        // 22 does.
        if (age > ItemInt16("ENFANT", it::enfant::AgeLimite) && age > 18) {
          EnfantMajeurEleve = "O";
          // Dates are texts with the year first, so the greatest one belongs to the youngest
          // child.
          if (naissance > DateNaissanceCadet) DateNaissanceCadet = naissance;
        }
        HLitSuivant("ENFANT", "CODENF");
      }
    }
  }
  if ((SituationCouple == 1 || SituationCouple == 2) &&
      LitEnregistrementExact("CLIENT", "CODCLI", code + "2") &&
      Texte("CLIENT", it::client::Invalidite) == "O")
    CaseF = "O";
}

void RemplitFoyer2042(const std::string& client, const std::string& annee, int mode,
                      Ovd2042* objet) {
  RemplitSituationFoyer2042(client, annee, mode, objet);
  RemplitPersonnesACharge2042(client, annee, mode, objet);
}

void RemplitDeclaration2042(const std::string& client, const std::string& annee, Ovd2042* objet,
                            bool saute, int mode) {
  // Leaves before any box is written when the file cannot be made.
  if (mode == 1 && objet && !objet->LitFichier()) {
    EnvoieCommandeWD("INFO, Erreur : Impossible de créer le fichier 2042.csv");
    return;
  }
  if (!BibliothequeCalculChargee()) DebuteCalculOvd(AnneeCampagneOvd(), false);
  if (!saute) {
    using Remplisseur = void (*)(const std::string&, const std::string&, int, Ovd2042*);
    // PrepareFoyerFiscal stands first because the sections after it use the columns and flags it
    // sets. A new section must have the same signature.
    static constexpr Remplisseur kSections[] = {
        PrepareFoyerFiscal,           RemplitSituationFoyer2042,
        RemplitPersonnesACharge2042,  RemplitSalaires2042,
        RemplitPensions2042,          RemplitRevenusCapitaux2042,
        RemplitRevenusFonciers2042,   RemplitRegimesMicro2042,
        RemplitBeneficesAgricoles2042, RemplitBicProfessionnels2042,
        RemplitBicNonProfessionnels2042, RemplitBncProfessionnels2042,
        RemplitBncNonProfessionnels2042, RemplitEnfantsScolarises2042,
        RemplitDepenses2042,          CumuleReductionsImmoRapport};
    for (Remplisseur r : kSections) r(client, annee, mode, objet);
  }
  // Outside the saute test, so the household lines are finalised even when the sections are
  // skipped.
  if (mode > 0 && objet) objet->FinaliseCasesFoyer();
}

}  // namespace velmora
