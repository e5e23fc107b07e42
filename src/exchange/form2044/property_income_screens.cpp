/*
 * Runs the windows where the property income amounts of form 2044 are typed, computed and stored.
 * One loop, SaisitRevFoncFenetre, serves five windows, each described by a FenetreRevFonc. Amounts
 * live both in the host's fields and in the RFONCIER record in memory: the compute functions go
 * from fields to lines and totals, the display functions from lines back to fields. Inputs are
 * always taken from the fields, so an amount changed in the record must be displayed before the
 * next compute. The deficits window works the same way on CLIPART, and the schedule window changes
 * only the record in memory.
 */
#include "exchange/form2044/property_income_screens.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

#include "calc/dossier/client_helpers.h"
#include "exchange/form2044/property_income_record.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/annexe.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/screens/entry_checks.h"
#include "foundation/screens/help_window.h"
#include "foundation/screens/message_lists.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"

namespace velmora {

namespace {

namespace rf = rfoncier2044;
constexpr const char* kRfRevFonc = "RFONCIER";
constexpr const char* kAideRevFonc =
    "IMMOBILIER DE RAPPORT;SAISIE DE LA DECLARATION DES REVENUS FONCIERS";
constexpr const char* kConsultationRevFonc =
    "INFO,Le dossier est ouvert en consultation : les modifications ne sont pas enregistrées.";

// CLIPART: the ten earlier deficits, and ten more the window clears.
constexpr int kClipartDeficitsRevFonc = 10;
constexpr int kClipartDeficitsSuiteRevFonc = 11;
// The first four characters of this IMMORAPP item, and of the PARTICIP item below, are read as a
// year, the one a schedule starts from.
constexpr int kImmorappAchevementRevFonc = 35;
constexpr int kParticipAnneeRevFonc = 9;

double L(int n) { return LigneRevenusFonciers(n); }
// Lines are written as float while sums are made in double, so an amount is narrowed only when it
// is put in its line.
void FixeL(int n, double v) { FixeLigneRevenusFonciers(n, static_cast<float>(v)); }
double ProvisionsRevFonc() { return ReelItemHF(kRfRevFonc, rf::Provisions); }
double RegulProvisionsRevFonc() { return ReelItemHF(kRfRevFonc, rf::RegulProvisions); }

double ChampRevFonc(const std::string& nom) {
  std::string v;
  RecupereChamp(nom, 0, v);
  return static_cast<double>(ConvertitEnReel(v));
}

void MontreRevFonc(const std::string& nom, double v) { AfficheChamp(nom, FormateReel(-9, 0, v)); }

// Fields read into lines: every line up to L21 not named is 0, L22 to L24
// keep their values unless named.
void LitChampsRevFonc(std::initializer_list<std::pair<const char*, int>> champs, bool provisions) {
  // All fields are read before any line changes, and the reset to 0 comes before the named lines
  // are set, since the reverse order would wipe them. Without the reset, a line up to L21 that has
  // no field in this window would keep an old amount and slip into a total.
  std::vector<std::pair<int, double>> lus;
  for (const auto& [champ, ligne] : champs) lus.emplace_back(ligne, ChampRevFonc(champ));
  const double prov = provisions ? ChampRevFonc("PROVISIONS") : 0;
  const double regul = provisions ? ChampRevFonc("REGULPROVISIONS") : 0;
  for (int n = 0; n <= 21; ++n) FixeL(n, 0);
  for (const auto& [ligne, v] : lus) FixeL(ligne, v);
  if (provisions) {
    EcritReelItemHF(kRfRevFonc, rf::Provisions, static_cast<float>(prov));
    EcritReelItemHF(kRfRevFonc, rf::RegulProvisions, static_cast<float>(regul));
  }
}

void MontreLignesRevFonc(std::initializer_list<std::pair<int, const char*>> lignes) {
  for (const auto& [ligne, champ] : lignes) MontreRevFonc(champ, L(ligne));
}

double SommeLignesRevFonc(std::initializer_list<int> lignes) {
  double s = 0;
  for (int n : lignes) s += L(n);
  return s;
}

// L6, L10 and L20 from the lines; L18 is the window's own.
void TotauxRevFonc(double l18) {
  // L6 must be set first, as L10 and L20 use it. L10 stops at 0, but L20 may go negative, which is
  // a deficit. L20 starts from L6 and not from L10 because L18 can already hold L7 to L9, which
  // would then count twice. With L6 = 12000, L7 + L8 + L9 = 800, other charges of 3200 and L19 =
  // 1500, L18 is 4000, L10 is 11200 and L20 is 6500.
  FixeL(6, SommeLignesRevFonc({0, 1, 2, 3, 4, 5}));
  FixeL(10, std::max(0.0, L(6) - L(7) - L(8) - L(9)));
  FixeL(18, l18);
  FixeL(20, L(6) - L(18) - L(19));
}

// Gives L18 for windows 2, 4 and 6. The provisions are record items outside the numbered lines, so
// they are added here and their adjustment subtracted: lines of 3000, provisions of 500 and an
// adjustment of 200 give 3300. Only window 2 asks for L22 to be included.
double ChargesRevFonc(bool avecAmortissement) {
  return SommeLignesRevFonc({7, 8, 9, 11, 12, 13, 14, 15, 16, 17}) + (avecAmortissement ? L(22) : 0) +
         ProvisionsRevFonc() - RegulProvisionsRevFonc();
}

void TitreRevFonc() {
  // The caption is looked up in ANNEXE by the line group held in the record. With an empty or
  // unknown group the title keeps only its fixed ending.
  const std::string groupe = TexteItemHF(kRfRevFonc, rf::GroupeLignes);
  std::string libelle;
  if (!EstVide(groupe) && LitEnregistrementExact("ANNEXE", "CODRUBR", groupe))
    libelle = SupprimeBlancs(TexteItemHF("ANNEXE", items::annexe::Libelle), 3);
  const std::string titre = libelle + "  -  (déclaration 2044)";
  AfficheChamp("TITRE", titre);
  EnvoieCommandeWD("WINDOWS,TCOURANT," + TexteSurPourCommande(titre));
}

// Lines L4 + L5 shown in one field, and L7 shown as 0: both are kept only
// as the fields read them back.
void RegroupeRecettesRevFonc(const char* champ5, const char* champ7) {
  // L4 has no field of its own in windows 2, 4 and 6, so its amount is moved rather than dropped:
  // L4 = 300 and L5 = 200 become 0 and 500, and L6 keeps the same sum. L4 must be cleared after
  // the addition; a second display then adds 0 and changes nothing.
  FixeL(5, L(4) + L(5));
  FixeL(4, 0);
  MontreRevFonc(champ5, L(5));
  FixeL(7, 0);
  MontreRevFonc(champ7, 0);
}

void MontreProvisionsRevFonc() {
  MontreRevFonc("PROVISIONS", ProvisionsRevFonc());
  MontreRevFonc("REGULPROVISIONS", RegulProvisionsRevFonc());
}

// True for the five property categories whose depreciation fields window 2 leaves open.
bool AmortissableRevFonc(const std::string& cle) {
  const std::string r = RubriqueBien2044(cle);
  return r == "02013" || r == "02014" || r == "02021" || r == "02022" || r == "02023";
}

// The open window's save, told once per window when the dossier is only
// consulted.
bool gConsultationDiteRevFonc = false;

bool EcritRevFonc(const std::string& cle, const std::string& action) {
  // Tested before the record or the store is touched. The message goes out at the first refused
  // save only, because TF6 and TF7 also save and would repeat it; SaisitRevFoncFenetre resets the
  // flag for each window.
  if (ModeConsultation) {
    if (!gConsultationDiteRevFonc) EnvoieCommandeWD(kConsultationRevFonc);
    gConsultationDiteRevFonc = true;
    return false;
  }
  // The record takes its key from cle: the first 17 characters are the property, the last three
  // the record number, as in the "001" that ends a 20-character key.
  EcritTexteItemHF(kRfRevFonc, rf::CleBien, cle.substr(0, 17));
  EcritTexteItemHF(kRfRevFonc, rf::NumeroEnr, cle.size() >= 3 ? cle.substr(cle.size() - 3) : cle);
  EcritTexteItemHF(kRfRevFonc, rf::Saisi, "E");
  TransactionHF transaction;
  // The lookup below reads into the same buffer that holds the typed amounts. They are copied out
  // first and put back afterwards; otherwise the stored record would overwrite them and be written
  // back unchanged.
  const uint8_t* tampon = TamponHF(kRfRevFonc);
  const std::vector<uint8_t> image(tampon, tampon + TrouveFichierHF(kRfRevFonc)->tailleMemoire);
  const std::string codfoncier = cle.substr(0, 17) + (cle.size() >= 3 ? cle.substr(cle.size() - 3) : "");
  // The lookup also makes the stored record the current one, which HModifie then rewrites. An
  // action other than "NEW" that finds no record falls through to an add.
  const bool existe = action != "NEW" && LitEnregistrementExact(kRfRevFonc, "CODFONCIER", codfoncier);
  std::copy(image.begin(), image.end(), TamponHF(kRfRevFonc));
  if (existe)
    HModifie(kRfRevFonc);
  else
    HAjoute(kRfRevFonc);
  // Success is known only once the transaction is confirmed, so the result of this function rests
  // on that call and not on the write above.
  if (transaction.Valide()) return true;
  EnvoieCommandeWD("ERREUR,La déclaration 2044 n'a pas pu être enregistrée : rien n'est modifié.");
  return false;
}

// ---- The five windows ------------------------------------------------------

void LitEntreesRevFonc2() {
  // Only inputs are read here. MTT6, MTT10, MTT16 and MTT18 show totals, which TotauxRevFonc works
  // out again from the lines. Field and line numbers do not run in step: MTT14 is L17 and MTT15 is
  // L22.
  LitChampsRevFonc({{"MTT1", 0}, {"MTT3", 3}, {"MTT5", 5}, {"MTT7", 7}, {"MTT8", 8}, {"MTT9", 9},
                    {"MTT11", 11}, {"MTT12", 12}, {"MTT13", 13}, {"PRIMESASSURANCE", 16}, {"MTT14", 17},
                    {"MTT15", 22}, {"MTT17", 19}, {"MTT19", 21}},
                   true);
}

void LitEntreesRevFonc3() {
  // This window shows one overall charges amount, MTT2, which includes MTT3 and MTT4. L12 takes
  // what those two leave: MTT2 = 1000, MTT3 = 200 and MTT4 = 100 give L12 = 700. L0 and L12 are
  // set after LitChampsRevFonc because it resets them to 0.
  const double recettes = ChampRevFonc("MTT1"), charges = ChampRevFonc("MTT2");
  LitChampsRevFonc({{"MTT3", 8}, {"MTT4", 13}, {"MTT6", 22}, {"MTT5", 19}}, false);
  FixeL(0, recettes);
  FixeL(12, charges - L(8) - L(13));
}

void LitEntreesRevFonc46(bool six) {
  // MTT7 and MTT11 are totals and are left out. From the taxes on, window 6 numbers its fields one
  // higher than window 4: L17 is MTT17 against MTT16, and L19 is MTT19 against MTT18.
  LitChampsRevFonc({{"MTT1", 0}, {"MTT4", 3}, {"MTT6", 5}, {"MTT8", 7}, {"MTT9", 8}, {"MTT10", 9},
                    {"MTT12", 11}, {"MTT13", 12}, {"MTT14", 13}, {"MTT15", 14},
                    {"PRIMESASSURANCE", 16}, {six ? "MTT17" : "MTT16", 17},
                    {six ? "MTT19" : "MTT18", 19}},
                   true);
}

void LitEntreesRevFonc5() {
  // No receipts are read, so L0 to L9 stay 0 and L20 comes out as minus the sum of L18 and L19.
  LitChampsRevFonc({{"MTT1", 12}, {"MTT2", 13}, {"MTT3", 14}, {"MTT4", 15}, {"PRIMESASSURANCE", 16},
                    {"MTT6", 19}},
                   false);
}

// L12 already excludes L8 and L13, so adding the three gives MTT2 back, and L22 comes on top: 700
// + 200 + 100 + 50 = 1050.
void TotauxRevFonc3() { TotauxRevFonc(SommeLignesRevFonc({8, 12, 13, 22})); }
void TotauxRevFonc5() { TotauxRevFonc(SommeLignesRevFonc({12, 13, 14, 15, 16})); }

void AfficheLignesRevFonc46(bool six) {
  TitreRevFonc();
  MontreLignesRevFonc({{0, "MTT1"}, {3, "MTT4"}});
  // Must run before L6 and the lines after it are shown, as it rewrites L4, L5 and L7 and shows
  // the last two itself.
  RegroupeRecettesRevFonc("MTT6", "MTT8");
  MontreLignesRevFonc({{6, "MTT7"}, {8, "MTT9"}, {9, "MTT10"}, {10, "MTT11"}, {11, "MTT12"},
                       {12, "MTT13"}, {13, "MTT14"}, {14, "MTT15"}, {16, "PRIMESASSURANCE"}});
  if (six)
    MontreLignesRevFonc({{17, "MTT17"}, {18, "MTT18"}, {19, "MTT19"}, {20, "MTT20"}});
  else
    MontreLignesRevFonc({{17, "MTT16"}, {18, "MTT17"}, {19, "MTT18"}, {20, "MTT19"}});
  MontreProvisionsRevFonc();
  AfficheChamp("COEFF", TexteItemHF(kRfRevFonc, rf::Coefficient));
}

bool EnregistreRevFonc46(const std::string& cle, const std::string& action, bool six) {
  // The lines are read and totalled first, then the four totals are replaced by what their fields
  // hold, so the stored totals are those on screen. Setting them earlier would be useless, since
  // TotauxRevFonc would overwrite them.
  LitEntreesRevFonc46(six);
  TotauxRevFonc(ChargesRevFonc(false));
  FixeL(6, ChampRevFonc("MTT7"));
  FixeL(10, ChampRevFonc("MTT11"));
  FixeL(18, ChampRevFonc(six ? "MTT18" : "MTT17"));
  FixeL(20, ChampRevFonc(six ? "MTT20" : "MTT19"));
  return EcritRevFonc(cle, action);
}

// ---- The entry loop ----------------------------------------------------------

struct FenetreRevFonc {
  // One descriptor per window lets a single loop drive all five. Beyond the names, the loop needs
  // to know which keys apply and which functions to call.
  const char* nom;
  const char* basPage;       // the field PGD goes to
  const char* champInterets;  // where TF5 puts the year's loan interest
  bool amortissements;       // TF7 opens the schedule
  bool coefficient;          // a COEFF field
  // calcule reads the fields into the lines and totals them, affiche writes the lines to the
  // fields, and enregistre reads the fields again before it writes the record.
  void (*calcule)();
  void (*affiche)(const std::string&);
  bool (*enregistre)(const std::string&, const std::string&);
  // Totals are listed as well as inputs when the save reads them back from their fields.
  std::vector<ZoneSaisie> (*zones)();  // the amounts it reads, by their captions
};

std::vector<ZoneSaisie> Zones(std::initializer_list<std::pair<const char*, const char*>> champs) {
  std::vector<ZoneSaisie> z;
  for (const auto& [champ, libelle] : champs) z.push_back({champ, libelle});
  return z;
}
// Shared by the windows of the full form (2, 4 and 6).
constexpr std::pair<const char*, const char*> kProvisionsRevFonc[] = {
    {"PRIMESASSURANCE", "Primes d'assurance"},
    {"PROVISIONS", "Provisions pour charges de copropriété"},
    {"REGULPROVISIONS", "Régularisation des provisions"},
    {"COEFF", "Coefficient"}};
// Takes the list by value and returns it longer, so each window gives only its own MTT fields and
// gets the four common ones at the end.
std::vector<ZoneSaisie> AvecProvisions(std::vector<ZoneSaisie> z) {
  for (const auto& [champ, libelle] : kProvisionsRevFonc) z.push_back({champ, libelle});
  return z;
}
std::vector<ZoneSaisie> ZonesRevFonc2() {
  return AvecProvisions(Zones({{"MTT1", "Loyers bruts encaissés"},
                               {"MTT3", "Recettes brutes diverses"},
                               {"MTT5", "Subventions et indemnités d'assurance"},
                               {"MTT6", "Total des recettes"},
                               {"MTT7", "Dépenses incombant au locataire"},
                               {"MTT8", "Frais d'administration et de gestion"},
                               {"MTT9", "Autres frais de gestion"},
                               {"MTT10", "Recettes nettes"},
                               {"MTT11", "Dépenses de réparation et d'entretien"},
                               {"MTT12", "Charges récupérables non récupérées"},
                               {"MTT13", "Indemnités d'éviction et frais de relogement"},
                               {"MTT14", "Taxes foncières"},
                               {"MTT15", "Déduction au titre de l'amortissement"},
                               {"MTT16", "Total des frais et charges"},
                               {"MTT17", "Intérêts d'emprunt"},
                               {"MTT18", "Revenu ou déficit foncier"},
                               {"MTT19", "Micro-foncier"}}));
}
std::vector<ZoneSaisie> ZonesRevFonc3() {
  // MTT10 is a computed result, but EnregistreRevFonc3 stores what its field holds, so it needs
  // the same check as the inputs.
  return Zones({{"MTT1", "Recettes brutes"},
                {"MTT2", "Frais et charges"},
                {"MTT3", "Frais d'administration et de gestion"},
                {"MTT4", "Indemnités d'éviction et frais de relogement"},
                {"MTT5", "Intérêts d'emprunt"},
                {"MTT6", "Déduction spécifique"},
                {"MTT10", "Revenu ou déficit foncier"}});
}
// Windows 4 and 6 differ from the taxes on: 6 has no line 16.
std::vector<ZoneSaisie> ZonesRevFonc46(bool six) {
  std::vector<ZoneSaisie> z = Zones({{"MTT1", "Loyers bruts encaissés"},
                                     {"MTT4", "Recettes brutes diverses"},
                                     {"MTT6", "Subventions et indemnités d'assurance"},
                                     {"MTT7", "Total des recettes"},
                                     {"MTT8", "Dépenses incombant au locataire"},
                                     {"MTT9", "Frais d'administration et de gestion"},
                                     {"MTT10", "Autres frais de gestion"},
                                     {"MTT11", "Recettes nettes"},
                                     {"MTT12", "Dépenses de réparation et d'entretien"},
                                     {"MTT13", "Charges récupérables non récupérées"},
                                     {"MTT14", "Indemnités d'éviction et frais de relogement"},
                                     {"MTT15", "Travaux de restauration et d'amélioration"}});
  // The same four captions sit one field number higher in window 6, matching the shift in
  // LitEntreesRevFonc46 and AfficheLignesRevFonc46. The three must change together.
  const std::vector<ZoneSaisie> fin =
      six ? Zones({{"MTT17", "Taxes foncières"},
                   {"MTT18", "Total des frais et charges"},
                   {"MTT19", "Intérêts d'emprunt"},
                   {"MTT20", "Revenu ou déficit foncier"}})
          : Zones({{"MTT16", "Taxes foncières"},
                   {"MTT17", "Total des frais et charges"},
                   {"MTT18", "Intérêts d'emprunt"},
                   {"MTT19", "Revenu ou déficit foncier"}});
  z.insert(z.end(), fin.begin(), fin.end());
  return AvecProvisions(std::move(z));
}
std::vector<ZoneSaisie> ZonesRevFonc4() { return ZonesRevFonc46(false); }
std::vector<ZoneSaisie> ZonesRevFonc6() { return ZonesRevFonc46(true); }
std::vector<ZoneSaisie> ZonesRevFonc5() {
  return Zones({{"MTT1", "Charges récupérables non récupérées"},
                {"MTT2", "Indemnités d'éviction et frais de relogement"},
                {"MTT3", "Travaux de restauration et d'amélioration"},
                {"MTT4", "Travaux des monuments historiques"},
                {"PRIMESASSURANCE", "Primes d'assurance"},
                {"MTT5", "Total des frais et charges"},
                {"MTT6", "Intérêts d'emprunt"},
                {"MTT7", "Revenu ou déficit foncier"}});
}

// The entry loop recognises this window by the address of this object, so the descriptor has to be
// passed by reference; a copy would skip the completion date check on TF7.
const FenetreRevFonc kRevFonc2 = {"REVFONC2", "MTT18", "MTT17", true, true,
                                  CalculeLignesRevFonc2, AfficheLignesRevFonc2, EnregistreRevFonc2,
                                  ZonesRevFonc2};
const FenetreRevFonc kRevFonc3 = {"REVFONC3", "MTT19", "MTT5", true, false,
                                  CalculeLignesRevFonc3, AfficheLignesRevFonc3, EnregistreRevFonc3,
                                  ZonesRevFonc3};
const FenetreRevFonc kRevFonc4 = {"REVFONC4", "MTT19", "MTT18", false, true,
                                  CalculeLignesRevFonc4, AfficheLignesRevFonc4, EnregistreRevFonc4,
                                  ZonesRevFonc4};
const FenetreRevFonc kRevFonc5 = {"REVFONC5", "MTT19", "MTT6", false, false,
                                  CalculeLignesRevFonc5, AfficheLignesRevFonc5, EnregistreRevFonc5,
                                  ZonesRevFonc5};
const FenetreRevFonc kRevFonc6 = {"REVFONC6", "MTT19", "MTT19", false, true,
                                  CalculeLignesRevFonc6, AfficheLignesRevFonc6, EnregistreRevFonc6,
                                  ZonesRevFonc6};

std::string CodeReponseRevFonc() {
  // The key codes tested by the loops are three characters long, and anything the host sends after
  // them is dropped.
  const std::string code = ReponseWD.substr(0, 3);
  // A host that stopped answering ends the entry.
  return code.empty() ? "ESC" : code;
}

void InteretsDeLAnneeRevFonc(const FenetreRevFonc& f, const std::string& cle) {
  // The year is the first four characters of today's date, so the interest follows the day of
  // entry.
  const int annee = std::atoi(DonneDateDuJour(0).substr(0, 4).c_str());
  int rattaches = 0;
  const double interets = InteretsEmpruntsBien2044(cle.substr(0, 8), cle, annee, &rattaches);
  // The interest goes to its field first because the compute takes L19 from that field; the
  // display then shows the new L18 and L20. An amount typed there before is replaced, even when no
  // loan is attached and message 5510 follows.
  MontreRevFonc(f.champInterets, interets);
  f.calcule();
  f.affiche(cle);
  if (rattaches == 0) {
    RazMessagesInfo();
    AjouteMessageInfo("5510");
    std::string r;
    AfficheMessagesInfo(r);
  }
}

bool DateAchevementSaisieRevFonc(const std::string& cle) {
  if (!LitEnregistrementExact("IMMORAPP", "CODCLEF", cle.substr(0, 17))) return false;
  // Four digits that are not all zero count as a year: "2019" passes, while "0000", a blank or a
  // partly filled date does not.
  const std::string annee = TexteItemHF("IMMORAPP", kImmorappAchevementRevFonc).substr(0, 4);
  return annee.size() == 4 && std::all_of(annee.begin(), annee.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
         std::atoi(annee.c_str()) != 0;
}

void SaisitRevFoncFenetre(const FenetreRevFonc& f, const std::string& cle, const std::string& action,
                          const std::string& groupe, std::string& reponse) {
  // A new window may give the consultation message once more.
  gConsultationDiteRevFonc = false;
  LitRevenusFonciers(cle);
  // A new record takes the line group it is opened for.
  if (!groupe.empty() && EstVide(TexteItemHF(kRfRevFonc, rf::GroupeLignes)))
    EcritTexteItemHF(kRfRevFonc, rf::GroupeLignes, groupe);
  EnvoieCommandeWD(std::string("OUVRE,") + f.nom + ".WDW");
  // The first display fills the fields from the record, the compute reads them back and redoes the
  // totals, and the second display shows those totals. Computing first would read fields that do
  // not yet hold this record.
  f.affiche(cle);
  f.calcule();
  f.affiche(cle);

  // Deletion only displays the record and asks for confirmation; the entry loop is not run, and
  // the caller gets the answer.
  if (action == "DST") {
    EnvoieCommandeWD("ECRAN,SELECTION,-,*");
    reponse = ConfirmeSuppression(cle);
  } else {
    for (;;) {
      std::string code;
      // The inner loop handles the keys that leave the user on the same entry: moves, help and
      // recalculation. The five codes tested at its end go out to the outer loop, which checks the
      // fields before acting on any of them except ESC.
      for (;;) {
        EnvoieCommandeWD("ECRAN,SAISIE/CR/CONTROLE");
        code = CodeReponseRevFonc();
        reponse = code;
        if (code == "PGU") {
          EnvoieCommandeWD("ECRAN,PREMIER,MTT1");
        } else if (code == "PGD") {
          EnvoieCommandeWD(std::string("ECRAN,PREMIER,") + f.basPage);
        } else if (code == "TF1") {
          AfficheAide(kAideRevFonc);
        } else if (code == "*P*" && ZonesLisibles(f.zones())) {
          // The coefficient is no numbered line and the compute functions do not read it. It is
          // put in the record here, before the display that shows it from there. One digit is
          // kept: 7 gives "7", while 12 or -1 gives an empty text.
          if (f.coefficient) {
            std::string coeff;
            RecupereChamp("COEFF", 0, coeff);
            const int c = ConvertitEnEntier(coeff);
            EcritTexteItemHF(kRfRevFonc, rf::Coefficient,
                             c >= 0 && c <= 9 ? std::string(1, static_cast<char>('0' + c)) : "");
          }
          f.calcule();
          f.affiche(cle);
        }
        if (code == "ESC" || code == "TF0" || code == "TF5" || code == "TF6" || code == "TF7") break;
      }
      // ESC skips the check of the fields, so a text that is no number cannot keep the user in the
      // window.
      if (code == "ESC") break;
      // A text that is no number would be computed and stored as 0.
      if (!ZonesLisibles(f.zones())) continue;
      if (code == "TF0") {
        f.enregistre(cle, action);
        break;
      }
      if (code == "TF5") {
        InteretsDeLAnneeRevFonc(f, cle);
      } else if (code == "TF6") {
        f.enregistre(cle, action);
        std::string r;
        SaisitDeficitsFonciers(cle.substr(0, 9), r);
      } else if (code == "TF7" && f.amortissements) {
        // The entries are written first because SaisitAmortissementsFiscaux starts by loading the
        // record of this same key.
        f.enregistre(cle, action);
        // Only window 2 requires a completion year before its schedule opens; window 3 goes
        // straight to it.
        if (&f == &kRevFonc2 && !DateAchevementSaisieRevFonc(cle)) {
          EnvoieCommandeWD(
              "ERREUR,Vous n'avez pas saisi la date d'achèvement des travaux lors de la saisie du bien.");
        } else {
          std::string r;
          SaisitAmortissementsFiscaux(cle, r);
        }
        // The schedule window sets L22 in the record, while the compute reads L22 from its field.
        // Displaying first carries the new amount to the field; without that the compute would
        // bring the old one back.
        f.affiche(cle);
        f.calcule();
        f.affiche(cle);
      }
    }
  }
  // The client's indicator is keyed by the first eight characters of the key and is left alone
  // after ESC or in consultation.
  if (reponse != "ESC" && !ModeConsultation) EcritIndicateurClient(cle.substr(0, 8), "N");
  EnvoieCommandeWD("FERME");
}

// ---- Schedule window ---------------------------------------------------------

int PremiereAnneeRevFonc(const std::string& cle) {
  const std::string rubrique = RubriqueBien2044(cle);
  std::string date;
  if (rubrique == "60002") {
    if (LitEnregistrementExact("PARTICIP", "CODCLEF", cle.substr(0, 17)))
      date = TexteItemHF("PARTICIP", kParticipAnneeRevFonc);
  } else if (LitEnregistrementExact("IMMORAPP", "CODCLEF", cle.substr(0, 17))) {
    date = TexteItemHF("IMMORAPP", kImmorappAchevementRevFonc);
  }
  // A missing record leaves the date empty, which reads as year 0. For categories 60002 and 02005
  // the year is raised to at least 1995, so both 1990 and 0 give 1995; for the others 0 stays 0.
  int annee = std::atoi(date.substr(0, 4).c_str());
  if (rubrique == "60002" || rubrique == "02005") annee = std::max(annee, 1995);
  return annee;
}

void MontreEcheancierRevFonc(const std::string& cle) {
  EnvoieCommandeWD("LISTE,SUPPRIME,TABLE1,*");
  // The number of rows comes from the property's category, and the same count is used for checking
  // and reading the table, so the three loops cover the same rows.
  const int n = DureeAmortissement2044(RubriqueBien2044(cle));
  const int premiere = PremiereAnneeRevFonc(cle);
  for (int i = 0; i < n; ++i) {
    std::string annee = AnneeAmortissement2044(i);
    // A year missing from the record is counted from the first one: a start in 2015 gives 2018 for
    // i = 3. It is only shown here and enters the record when the table is read back.
    if (EstVide(annee)) annee = std::to_string(premiere + i);
    EnvoieCommandeWD("LISTE,AJOUTE,TABLE1=" + CelluleSurePourCommande(annee) + "\t" +
                     FormateReel(-9, 0, MontantAmortissement2044(i)));
  }
}

std::vector<ZoneSaisie> ZonesEcheancierRevFonc(const std::string& cle) {
  std::vector<ZoneSaisie> z;
  const int n = DureeAmortissement2044(RubriqueBien2044(cle));
  // Table rows are numbered from 1, for the field name as for the caption the user sees.
  for (int i = 1; i <= n; ++i)
    z.push_back({"MONTANT," + std::to_string(i), "Amortissement (ligne " + std::to_string(i) + ")"});
  return z;
}

void LitEcheancierRevFonc(const std::string& cle) {
  const int n = DureeAmortissement2044(RubriqueBien2044(cle));
  for (int i = 0; i < n; ++i) {
    std::string annee, montant;
    // Row i + 1 of the table feeds entry i of the schedule. Entries past the category's duration
    // are not touched.
    RecupereChamp("ANNEE," + std::to_string(i + 1), 0, annee);
    RecupereChamp("MONTANT," + std::to_string(i + 1), 0, montant);
    FixeAmortissement2044(i, SupprimeBlancs(annee, 3), static_cast<float>(ConvertitEnReel(montant)));
  }
}

// ---- Deficits window ---------------------------------------------------------

void AfficheDeficitsRevFonc() {
  double total = 0;
  for (int i = 0; i < 10; ++i) {
    // This clears the second series in memory only; the save repeats it on each record it reads.
    EcritReelItemHF("CLIPART", kClipartDeficitsSuiteRevFonc, 0.0f, i);
    const double v = ReelItemHF("CLIPART", kClipartDeficitsRevFonc, i);
    MontreRevFonc("MTT" + std::to_string(i + 1), v);
    // The years run backwards from 2022, so MTT1 is 2022 and MTT10 is 2013. ZonesDeficitsRevFonc
    // builds its captions with the same formula and must stay in step.
    AfficheChamp("ANNEE" + std::to_string(i + 1), std::to_string(2022 - i));
    total += v;
  }
  MontreRevFonc("TOTAL", total);
}

std::vector<ZoneSaisie> ZonesDeficitsRevFonc() {
  std::vector<ZoneSaisie> z;
  // Each field is paired with the CLIPART item and index it feeds, i being the same index that
  // LitDeficitsRevFonc writes.
  for (int i = 0; i < 10; ++i)
    z.push_back({"MTT" + std::to_string(i + 1),
                 "Déficit restant à reporter (" + std::to_string(2022 - i) + ")",
                 ZoneSaisie::Genre::Reel, kClipartDeficitsRevFonc, i});
  return z;
}

std::array<float, 10> LitDeficitsRevFonc() {
  // The amounts go both to the record, for the next display, and to an array. The save needs the
  // array, because each CLIPART record it reads replaces the buffer.
  std::array<float, 10> d{};
  for (int i = 0; i < 10; ++i) {
    d[static_cast<size_t>(i)] = static_cast<float>(ChampRevFonc("MTT" + std::to_string(i + 1)));
    EcritReelItemHF("CLIPART", kClipartDeficitsRevFonc, d[static_cast<size_t>(i)], i);
  }
  return d;
}

bool EnregistreDeficitsRevFonc(const std::string& client, const std::array<float, 10>& deficits) {
  if (ModeConsultation) {
    EnvoieCommandeWD(kConsultationRevFonc);
    return false;
  }
  const std::string code = client.substr(0, 8);
  TransactionHF transaction;
  // The search starts at the household's first possible key, the eight-character code followed by
  // "1", and walks on in key order until that code changes. Every person's record found on the way
  // receives the same ten amounts.
  HLitRecherche("CLIPART", "CODCLI", code + "1");
  while (!HEnDehors() && TexteItemHF("CLIPART", items::clipart::Code).substr(0, 8) == code) {
    for (int i = 0; i < 10; ++i) {
      EcritReelItemHF("CLIPART", kClipartDeficitsRevFonc, deficits[static_cast<size_t>(i)], i);
      EcritReelItemHF("CLIPART", kClipartDeficitsSuiteRevFonc, 0.0f, i);
    }
    HModifie("CLIPART");
    HLitSuivant("CLIPART", "CODCLI");
  }
  // All the records are written under one transaction, so the household's copies are confirmed
  // together.
  if (transaction.Valide()) return true;
  EnvoieCommandeWD("ERREUR,Les déficits antérieurs n'ont pas pu être enregistrés : rien n'est modifié.");
  return false;
}

}  // namespace

// ---- Compute, display and save of each window -----------------------------------

void CalculeLignesRevFonc2() {
  LitEntreesRevFonc2();
  // The charges are an argument, so they are summed from the lines just read, before TotauxRevFonc
  // sets any total.
  TotauxRevFonc(ChargesRevFonc(true));
}
void CalculeLignesRevFonc3() {
  LitEntreesRevFonc3();
  TotauxRevFonc3();
}
void CalculeLignesRevFonc4() {
  LitEntreesRevFonc46(false);
  TotauxRevFonc(ChargesRevFonc(false));
}
void CalculeLignesRevFonc5() {
  LitEntreesRevFonc5();
  TotauxRevFonc5();
}
void CalculeLignesRevFonc6() {
  LitEntreesRevFonc46(true);
  TotauxRevFonc(ChargesRevFonc(false));
}

void AfficheLignesRevFonc2(const std::string& cle) {
  TitreRevFonc();
  MontreLignesRevFonc({{0, "MTT1"}, {3, "MTT3"}});
  // Shows MTT5 and MTT7 itself after merging L4 into L5, which is why neither appears in the lists
  // around it.
  RegroupeRecettesRevFonc("MTT5", "MTT7");
  MontreLignesRevFonc({{6, "MTT6"}, {8, "MTT8"}, {9, "MTT9"}, {10, "MTT10"}, {11, "MTT11"},
                       {12, "MTT12"}, {13, "MTT13"}, {17, "MTT14"}, {22, "MTT15"}, {18, "MTT16"},
                       {19, "MTT17"}, {20, "MTT18"}, {21, "MTT19"}, {16, "PRIMESASSURANCE"}});
  MontreProvisionsRevFonc();
  AfficheChamp("COEFF", TexteItemHF(kRfRevFonc, rf::Coefficient));
  // The three depreciation controls get their state again at each display, as it depends on the
  // property's category and not on the record.
  const bool amortissable = AmortissableRevFonc(cle);
  for (const char* champ : {"DETAMORT", "MTT15", "LIBAMORT"})
    EnvoieCommandeWD(std::string("ECRAN,SELECTION,") + (amortissable ? "+," : "I,") + champ);
  // Has to follow the display of the lines, which has just put L22 in this field.
  if (!amortissable) AfficheChamp("MTT15", "");
}

void AfficheLignesRevFonc3(const std::string& /*cle*/) {
  TitreRevFonc();
  // Only group 35202 has the two detail fields. For the others L8 and L13 are cleared, and the
  // next compute then puts the whole of MTT2 in L12.
  if (TexteItemHF(kRfRevFonc, rf::GroupeLignes) != "35202") {
    FixeL(8, 0);
    FixeL(13, 0);
    for (const char* champ : {"MTT3", "MTT4"}) {
      EnvoieCommandeWD(std::string("ECRAN,SELECTION,-,") + champ);
      AfficheChamp(champ, "");
    }
  }
  MontreRevFonc("MTT1", L(0));
  // L22 has its own field, MTT6, so it is taken out of the charges shown: L18 = 1050 and L22 = 50
  // show 1000. The save adds the two fields again.
  MontreRevFonc("MTT2", L(18) - L(22));
  MontreLignesRevFonc({{8, "MTT3"}, {13, "MTT4"}, {19, "MTT5"}, {22, "MTT6"}, {20, "MTT10"}});
}

void AfficheLignesRevFonc4(const std::string& /*cle*/) { AfficheLignesRevFonc46(false); }
void AfficheLignesRevFonc6(const std::string& /*cle*/) { AfficheLignesRevFonc46(true); }

void AfficheLignesRevFonc5(const std::string& /*cle*/) {
  TitreRevFonc();
  MontreLignesRevFonc({{12, "MTT1"}, {13, "MTT2"}, {14, "MTT3"}, {15, "MTT4"}, {16, "PRIMESASSURANCE"},
                       {18, "MTT5"}, {19, "MTT6"}, {20, "MTT7"}});
}

bool EnregistreRevFonc2(const std::string& cle, const std::string& action) {
  CalculeLignesRevFonc2();
  // The fields' totals replace the computed ones, which is why these lines come after the compute.
  FixeL(6, ChampRevFonc("MTT6"));
  FixeL(10, ChampRevFonc("MTT10"));
  FixeL(18, ChampRevFonc("MTT16"));
  FixeL(20, ChampRevFonc("MTT18"));
  return EcritRevFonc(cle, action);
}

bool EnregistreRevFonc3(const std::string& cle, const std::string& action) {
  CalculeLignesRevFonc3();
  // This window has no net receipts field, so the L10 that TotauxRevFonc computed is not kept.
  FixeL(10, 0);
  FixeL(18, ChampRevFonc("MTT6") + ChampRevFonc("MTT2"));
  FixeL(20, ChampRevFonc("MTT10"));
  return EcritRevFonc(cle, action);
}

bool EnregistreRevFonc4(const std::string& cle, const std::string& action) {
  return EnregistreRevFonc46(cle, action, false);
}
bool EnregistreRevFonc6(const std::string& cle, const std::string& action) {
  return EnregistreRevFonc46(cle, action, true);
}

bool EnregistreRevFonc5(const std::string& cle, const std::string& action) {
  CalculeLignesRevFonc5();
  // L6 and L10 have no field here and keep the 0 computed from the absent receipts.
  FixeL(18, ChampRevFonc("MTT5"));
  FixeL(20, ChampRevFonc("MTT7"));
  return EcritRevFonc(cle, action);
}

// ---- Entry points ---------------------------------------------------------------

void SaisitRevFonc2(const std::string& cle, const std::string& action, std::string& reponse) {
  SaisitRevFoncFenetre(kRevFonc2, cle, action, "", reponse);
}
void SaisitRevFonc3(const std::string& cle, const std::string& action, std::string& reponse) {
  SaisitRevFoncFenetre(kRevFonc3, cle, action, "", reponse);
}
void SaisitRevFonc4(const std::string& cle, const std::string& action, std::string& reponse) {
  SaisitRevFoncFenetre(kRevFonc4, cle, action, "", reponse);
}
void SaisitRevFonc5(const std::string& cle, const std::string& action, std::string& reponse) {
  SaisitRevFoncFenetre(kRevFonc5, cle, action, "", reponse);
}
void SaisitRevFonc6(const std::string& cle, const std::string& action, std::string& reponse) {
  SaisitRevFoncFenetre(kRevFonc6, cle, action, "", reponse);
}

bool SaisitRevFoncGroupe(const std::string& groupe, const std::string& cle, const std::string& action,
                         std::string& reponse) {
  // Strings compare character by character, so "351" and "350015" both fall inside the first
  // range; the length test below turns them away. A code between the groups, such as "35300",
  // leaves f null, and the function returns false without opening a window or touching reponse.
  const FenetreRevFonc* f = nullptr;
  if (groupe >= "35001" && groupe <= "35199")
    f = &kRevFonc2;
  else if (groupe >= "35200" && groupe <= "35299")
    f = &kRevFonc3;
  else if (groupe == "35301" || groupe == "35302")
    f = &kRevFonc4;
  else if (groupe == "35303" || groupe == "35305")
    f = &kRevFonc5;
  else if (groupe == "35304")
    f = &kRevFonc6;
  if (!f || groupe.size() != 5) return false;
  SaisitRevFoncFenetre(*f, cle, action, groupe, reponse);
  return true;
}

void SaisitDeficitsFonciers(const std::string& client, std::string& reponse) {
  const std::string code = client.substr(0, 9);
  // Without a record the buffer is reset, so that the window does not show amounts left by another
  // client.
  if (!LitEnregistrementExact("CLIPART", "CODCLI", code)) HRaz("CLIPART");
  EnvoieCommandeWD("OUVRE,DEFFONC1.WDW");
  AfficheDeficitsRevFonc();
  // Reading the fields back and displaying again makes the record and the total agree with the
  // amounts as the fields hold them.
  LitDeficitsRevFonc();
  AfficheDeficitsRevFonc();
  for (;;) {
    EnvoieCommandeWD("ECRAN,SAISIE/CR/CONTROLE");
    reponse = CodeReponseRevFonc();
    // TF0 leaves only when every amount is readable; otherwise the next line asks again and the
    // typed texts stay on screen.
    if (reponse == "ESC" || (reponse == "TF0" && ZonesDossierLisibles("CLIPART", "", ZonesDeficitsRevFonc()))) break;
    if (reponse == "TF0") continue;
    if (reponse == "PGU") EnvoieCommandeWD("ECRAN,PREMIER,MTT1");
    if (reponse == "PGD") EnvoieCommandeWD("ECRAN,PREMIER,MTT5");
    if (reponse == "TF1") AfficheAide(kAideRevFonc);
    EnvoieCommandeWD("ECRAN,COURANT");
    // The host is asked which field is current, and the total is redone only when that is one of
    // the MTT amounts and all of them can be read, so that a display does not overwrite a faulty
    // text.
    if (SupprimeBlancs(ChampCourantWD, 3).rfind("MTT", 0) == 0 && ZonesDossierLisibles("CLIPART", "", ZonesDeficitsRevFonc())) {
      LitDeficitsRevFonc();
      AfficheDeficitsRevFonc();
    }
  }
  // The fields are read one last time as the argument, before the save starts moving through the
  // records. In consultation the save only gives its message.
  if (reponse == "TF0") EnregistreDeficitsRevFonc(code, LitDeficitsRevFonc());
  if (reponse != "ESC" && !ModeConsultation) EcritIndicateurClient(code.substr(0, 8), "N");
  EnvoieCommandeWD("FERME");
}

void SaisitAmortissementsFiscaux(const std::string& cle, std::string& reponse) {
  LitRevenusFonciers(cle);
  EnvoieCommandeWD("OUVRE,SAIAMORT.WDW");
  MontreEcheancierRevFonc(cle);
  for (;;) {
    EnvoieCommandeWD("ECRAN,SAISIE/CR/CONTROLE");
    reponse = CodeReponseRevFonc();
    if (reponse == "TF1") AfficheAide(kAideRevFonc);
    if (reponse == "ESC") break;
    // Both keys read the table into the record, where a text that is no number would become 0, so
    // they are refused until each amount is readable.
    if ((reponse == "TF0" || reponse == "TF5") && !ZonesLisibles(ZonesEcheancierRevFonc(cle))) continue;
    if (reponse == "TF0") {
      LitEcheancierRevFonc(cle);
      // L22 takes the amount for the current year, after the table has been read so that the
      // record holds the typed schedule. Nothing is stored here: the window that called this one
      // still has to save.
      FixeL(22, MontantAnnuelBienRapport(cle, DonneDateDuJour(0).substr(0, 4)));
      break;
    }
    if (reponse == "TF5") {
      // The typed rows enter the record before the calculation, and the table is then rebuilt from
      // the record to show the result.
      LitEcheancierRevFonc(cle);
      CalculeAmortissementsFiscaux(cle);
      MontreEcheancierRevFonc(cle);
    }
  }
  if (reponse != "ESC" && !ModeConsultation) EcritIndicateurClient(cle.substr(0, 8), "N");
  EnvoieCommandeWD("FERME");
}

}  // namespace velmora
