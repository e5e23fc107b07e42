#include "simulations/realestate/dossier_loan_screens.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "calc/dossier/choosers.h"
#include "calc/dossier/client_codes.h"
#include "calc/dossier/client_helpers.h"
#include "calc/dossier/comments.h"
#include "calc/dossier/dossier_codes.h"
#include "calc/finance/loan_schedule.h"
#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/emprunts.h"
#include "foundation/database/operations.h"
#include "foundation/database/stored_values.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/screens/entry_checks.h"
#include "foundation/screens/help_window.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/realestate/dossier_loan_record.h"
#include "simulations/realestate/dossier_loan_rows.h"

namespace velmora {
namespace {

namespace e = items::emprunts;

// The record as loaded: a change is detected against it, ESC puts it back.
std::vector<uint8_t> copieChargementEmprunt;
// Set by ModifieEmpruntBienLie: every save also points the asset at the loan.
bool lierBienEmprunt = false;

std::vector<uint8_t> OctetsEmprunt() {
  const uint8_t* p = TamponHF(kFichierEmprunts);
  return std::vector<uint8_t>(p, p + BufferSize(kFichierEmprunts));
}
void RemetOctetsEmprunt(const std::vector<uint8_t>& octets) {
  if (octets.empty()) return;
  std::memcpy(TamponHF(kFichierEmprunts), octets.data(), octets.size());
}

void EcritTexteEmprunt(int item, const std::string& t) { EcritTexteItemHF(kFichierEmprunts, item, t); }
void EcritReelEmprunt(int item, float v, int indice = 0) { EcritReelItemHF(kFichierEmprunts, item, v, indice); }
void EcritEntierEmprunt(int item, int v) { SetItemInt16(kFichierEmprunts, item, static_cast<int16_t>(v)); }

Deblocages LitDeblocagesEmprunt() {
  Deblocages d;
  for (int k = 0; k < 10; ++k) {
    d.dates[k] = ItemSubText(kFichierEmprunts, e::DatesDeblocage, 9 * k, 8);
    d.taux[k] = ReelEmprunt(e::TauxDeblocage, k);
  }
  return d;
}
void EcritDeblocagesEmprunt(const Deblocages& d) {
  for (int k = 0; k < 10; ++k) {
    SetItemSubText(kFichierEmprunts, e::DatesDeblocage, 9 * k, 8, d.dates[k]);
    EcritReelEmprunt(e::TauxDeblocage, d.taux[k], k);
  }
}

std::string ChampEmprunt(const char* nom) {
  std::string r;
  RecupereChamp(nom, 0, r);
  return r;
}
float ChampReelEmprunt(const char* nom) {
  return static_cast<float>(ConvertitEnReel(SupprimeEspaces(ChampEmprunt(nom))));
}
int ChampEntierEmprunt(const char* nom) { return ConvertitEnEntier(SupprimeEspaces(ChampEmprunt(nom))); }

// Amounts on screen: no decimals, blank when 0.
std::string MontantEcranEmprunt(double x) { return SupprimeBlancs(FormateReel(-1, 0, x), 3); }
std::string TauxEcranEmprunt(double x) { return SupprimeBlancs(FormateReel(-1, 3, x), 3); }

// Every field the loan is read from, by its caption on the window.
std::vector<ZoneSaisie> ZonesNumeriquesEmprunt() {
  using G = ZoneSaisie::Genre;
  std::vector<ZoneSaisie> zones = {{"MONTANT4", "Capital emprunté"},
                                   {"DUREE", "Durée (échéances)", G::Entier},
                                   {"COEFF", "Taux annuel"},
                                   {"COEFF_AS", "Taux d'assurance"},
                                   {"MONTANT5", "Échéance hors assurance"},
                                   {"MONTANT2", "Intérêts de l'année"},
                                   {"MONTANT3", "Capital restant dû"},
                                   {"TX1", "Couverture personne 1"},
                                   {"TX2", "Couverture personne 2"},
                                   {"MUSEL", "Assuré (1 oui, 2 non)", G::Entier},
                                   {"DIFFEMP", "Différé (mois)", G::Entier},
                                   {"FRANEMP", "Franchise (mois)", G::Entier}};
  for (int k = 1; k <= 10; ++k) {
    const std::string n = FormateEntier(k, 1);
    const std::string d = " (déblocage " + n + ")";
    zones.push_back({"DATEBL," + n, "Date de déblocage" + d, G::Date});
    zones.push_back({"TAUXBL," + n, "Part débloquée (%)" + d});
  }
  return zones;
}

// Each field typed within the bounds every reader of the stored loan holds
// it to; the first one outside them is told, the cursor put on it.
bool ZonesEmpruntDansLeursBornes() {
  const std::string rubrique = TexteEmprunt(e::Rubrique);
  for (const ZoneSaisie& z : ZonesNumeriquesEmprunt()) {
    const std::string saisie = SupprimeEspaces(ChampEmprunt(z.champ.c_str()));
    if (saisie.empty() || z.genre == ZoneSaisie::Genre::Date) continue;
    const std::string refus = RefusZoneDossier(e::kFichier, rubrique, z.champ, saisie, z.libelle,
                                               static_cast<double>(ConvertitEnReel(saisie)));
    if (refus.empty()) continue;
    EnvoieCommandeWD(refus);
    EnvoieCommandeWD("ECRAN,PREMIER," + z.champ);
    return false;
  }
  return true;
}

void SelectionEmprunt(char etat, const char* champ) {
  EnvoieCommandeWD(std::string("ECRAN,SELECTION,") + etat + "," + champ);
}

std::string MessageEcranEmprunt(const std::string& suite) {
  return "Erreur,Erreur détectée sur l'emprunt \"" +
         TexteSurPourCommande(SupprimeBlancs(TexteEmprunt(e::Libelle), 3)) + "\"" + suite;
}


std::string PeriodiciteEmprunt() {
  const std::string p = TexteEmprunt(e::TypeRemb);
  return EstVide(p) ? "32001" : p;
}

// The instalments the loan counts, its stored years converted.
int EcheancesDuPret() {
  const int m = EcheancesParAn(PeriodiciteEmprunt());
  const int duree = EntierEmprunt(e::Duree);
  return EntierEmprunt(e::DureeConvertie) == 1 || m == 1 ? duree : duree * m;
}

std::string NomClientEmprunt(const std::string& code) {
  const SavedBuffer client("CLIENT", "CODCLI");
  if (!LitEnregistrementExact("CLIENT", "CODCLI", code)) return {};
  return SupprimeBlancs(TexteItemHF("CLIENT", items::client::Nom), 3);
}

// The insurance is a yes/no switch for a company's loan and a rental
// property of rubric "02101".
bool AssuranceParInterrupteur() {
  const std::string fichier = SupprimeBlancs(TexteEmprunt(e::FichierLie), 3);
  return fichier == "PARTICIP" ||
         (fichier == "IMMORAPP" && CopyFrom(TexteEmprunt(e::CleLiee), 10, 5) == "02101");
}

void DeblocagesAEcran(const Deblocages& d) {
  EnvoieCommandeWD("TABLE,SUPPRIME,DEBLOQ,*");
  for (int k = 0; k < 10; ++k)
    EnvoieCommandeWD("TABLE,AJOUTE,DEBLOQ=" + CelluleSurePourCommande(d.dates[k]) + "\t" +
                     (d.dates[k].empty() ? "" : FormateReel(1, 2, d.taux[k])));
}

Deblocages DeblocagesDeLEcran() {
  Deblocages d;
  for (int k = 0; k < 10; ++k) {
    const std::string n = std::to_string(k + 1);
    RecupereChamp("DATEBL," + n, 0, d.dates[k]);
    d.dates[k] = SupprimeEspaces(d.dates[k]);
    std::string t;
    RecupereChamp("TAUXBL," + n, 0, t);
    d.taux[k] = static_cast<float>(ConvertitEnEntier(SupprimeEspaces(t)));
    if (d.taux[k] == 0) d.taux[k] = static_cast<float>(ConvertitEnReel(SupprimeEspaces(t)));
    d.taux[k] = static_cast<float>(static_cast<int>(d.taux[k]));
  }
  return d;
}

// Months from the start to the latest release, as the deferral must cover.
int MoisJusquAuDernierDeblocage(const std::string& debut, const Deblocages& d) {
  std::string l = debut;
  for (const std::string& date : d.dates)
    if (!EstVide(date)) l = std::max(l, date);
  return l > debut ? CalculeNbMois(debut, l, 0) : 0;
}

void AlongeDiffere(int m, int16_t& differe, int16_t& franchise) {
  if (m <= 0) return;
  if (differe == 0 && franchise == 0)
    differe = static_cast<int16_t>(m);
  else if (differe != 0)
    differe = static_cast<int16_t>(std::max<int>(differe, m));
  else
    franchise = static_cast<int16_t>(std::max<int>(franchise, m));
}

// The release rule applied to the screen when the user leaves a deferral or
// release field.
void RegleDeblocagesEcran() {
  const std::string debut = SupprimeEspaces(ChampEmprunt("DATEDEB"));
  int16_t differe = static_cast<int16_t>(ChampEntierEmprunt("DIFFEMP"));
  int16_t franchise = static_cast<int16_t>(ChampEntierEmprunt("FRANEMP"));
  const int16_t d0 = differe, f0 = franchise;
  AlongeDiffere(MoisJusquAuDernierDeblocage(debut, DeblocagesDeLEcran()), differe, franchise);
  if (differe != d0) AfficheChamp("DIFFEMP", std::to_string(differe));
  if (franchise != f0) AfficheChamp("FRANEMP", std::to_string(franchise));
}

void LitDiffereEtDeblocages() {
  EcritEntierEmprunt(e::Differe, ChampEntierEmprunt("DIFFEMP"));
  EcritEntierEmprunt(e::Franchise, ChampEntierEmprunt("FRANEMP"));
  EcritDeblocagesEmprunt(DeblocagesDeLEcran());
}

void ConvertitDureeEcran() {
  if (EntierEmprunt(e::DureeConvertie) == 1) return;
  ConvertitDureeEmprunt();
}

// Points the asset the loan finances at the loan. The asset is read by its
// exact key; a loan without one links nothing.
struct LienBien {
  const char* fichier;
  int fichiersLies;  // item of the names of the linked files, 8 characters each
  int clesLiees;     // item of their keys, 17 characters each
  int drapeau;       // item "O" when loans are attached
};
constexpr LienBien kLiensBienEmprunt[] = {
    {"IMMOBUSA", 18, 19, 20},
    {"FONCIER", 17, 18, 19},
};

bool LieBien() {
  const std::string fichier = SupprimeBlancs(TexteEmprunt(e::FichierLie), 3);
  const std::string cleBien = SupprimeBlancs(TexteEmprunt(e::CleLiee), 3);
  if (cleBien.empty()) return true;
  const std::string cleEmprunt = TexteCleHF(kFichierEmprunts, "CODCLEF");
  for (const LienBien& l : kLiensBienEmprunt) {
    if (fichier != l.fichier) continue;
    const SavedBuffer garde(l.fichier, "");
    if (!LitEnregistrementExact(l.fichier, "CODCLEF", cleBien)) return true;
    SetItemSubText(l.fichier, l.fichiersLies, 2 * 9, 8, "EMPRUNTS");
    SetItemSubText(l.fichier, l.clesLiees, 2 * 18, 17, cleEmprunt);
    EcritTexteItemHF(l.fichier, l.drapeau, "O");
    HModifie(l.fichier);
    return HErreur() == 0;
  }
  return true;
}

}  // namespace

bool DureeEmpruntAdmise(int echeances, int differe, int franchise) {
  return echeances <= DureeMaximumEmprunt &&
         echeances + differe + franchise <= kPeriodesMaximumEmprunt;
}

void OrdonneDeblocages(Deblocages& d, int16_t& differe, int16_t& franchise) {
  auto estDate = [](const std::string& s) {
    return s.size() == 8 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  for (int k = 0; k < 10; ++k)
    if (!estDate(d.dates[k])) {
      d.dates[k].clear();
      d.taux[k] = 0;
    }
  for (int passe = 0; passe < 10; ++passe)
    for (int k = 0; k < 9; ++k)
      if (!d.dates[k + 1].empty() && (d.dates[k].empty() || d.dates[k] > d.dates[k + 1])) {
        std::swap(d.dates[k], d.dates[k + 1]);
        std::swap(d.taux[k], d.taux[k + 1]);
      }
  for (int k = 0; k < 9; ++k)
    if (!d.dates[k].empty() && !d.dates[k + 1].empty() &&
        d.dates[k].substr(0, 6) == d.dates[k + 1].substr(0, 6)) {
      d.taux[k] += d.taux[k + 1];
      d.dates[k + 1].clear();
      d.taux[k + 1] = 0;
    }
  int libre = 0;
  for (int k = 0; k < 10; ++k) {
    if (d.dates[k].empty()) continue;
    if (k != libre) {
      d.dates[libre] = d.dates[k];
      d.taux[libre] = d.taux[k];
      d.dates[k].clear();
      d.taux[k] = 0;
    }
    ++libre;
  }
  if (libre < 2) return;
  int plusLong = 0;
  for (int k = 1; k < libre; ++k)
    plusLong = std::max(plusLong, CalculeNbMois(d.dates[0], d.dates[k], 0));
  if (franchise == 0) differe = static_cast<int16_t>(std::max<int>(differe, plusLong));
  if (differe == 0) franchise = static_cast<int16_t>(std::max<int>(franchise, plusLong));
}

void CalculeDiffereDeblocages() {
  int16_t differe = static_cast<int16_t>(EntierEmprunt(e::Differe));
  int16_t franchise = static_cast<int16_t>(EntierEmprunt(e::Franchise));
  AlongeDiffere(MoisJusquAuDernierDeblocage(TexteEmprunt(e::DateDebut), LitDeblocagesEmprunt()), differe,
                franchise);
  EcritEntierEmprunt(e::Differe, differe);
  EcritEntierEmprunt(e::Franchise, franchise);
}

bool ChargeEmprunt(const std::string& cle) {
  const std::vector<uint8_t> prepare = OctetsEmprunt();
  const bool trouve = !EstVide(cle) && LitEnregistrementExact(kFichierEmprunts, "CODCLEF", cle);
  if (!trouve) {
    RemetOctetsEmprunt(prepare);
    EcritReelEmprunt(e::TauxAssures, 100, 0);
    EcritReelEmprunt(e::TauxAssures, 100, 1);
  }
  Deblocages d = LitDeblocagesEmprunt();
  for (int k = 0; k < 10; ++k) {
    if (EstVide(d.dates[k]) || VerifieDate(d.dates[k])) continue;
    EnvoieCommandeWD("Erreur,La date de blocage : \"" + TexteSurPourCommande(d.dates[k]) +
                     "\" est invalide.\r\nElle sera réinitialisée");
    d.dates[k].clear();
  }
  EcritDeblocagesEmprunt(d);
  CalculeDiffereDeblocages();
  // A stored loan too long for the schedule is shown as it is: the user is
  // told once and corrects it; nothing is written on opening.
  if (!DureeEmpruntAdmise(EcheancesDuPret(), EntierEmprunt(e::Differe), EntierEmprunt(e::Franchise)))
    EnvoieCommandeWD(MessageEcranEmprunt(
        ". La durée de l'emprunt dépasse 500 échéances, ou 600 avec son différé et sa "
        "franchise : corrigez-la avant d'enregistrer."));
  copieChargementEmprunt = OctetsEmprunt();
  return trouve;
}

void AfficheAssuranceEmprunt(const std::string& cle) {
  const std::string detenteur = CopyFrom(cle, 1, 9);
  const char chiffre = CharAt(cle, 9);
  AfficheChamp("PROPRI", chiffre == '3' ? LibelleDetentionCommune(detenteur) : NomClientEmprunt(detenteur));
  SelectionEmprunt('+', "TX1");
  SelectionEmprunt('+', "TX2");
  float tx1 = ReelEmprunt(e::TauxAssures, 0), tx2 = ReelEmprunt(e::TauxAssures, 1);
  if (AssuranceParInterrupteur()) {
    SelectionEmprunt('+', "BANQUELIB");
    SelectionEmprunt('+', "MUSEL");
    SelectionEmprunt('I', "TX2");
    SelectionEmprunt('I', "TX1");
    AfficheChamp("TX1", MontantEcranEmprunt(tx1));
    AfficheChamp("TX2", MontantEcranEmprunt(tx2));
    for (const char* c : {"LIB1", "ASSUR1", "ASSUR2", "LIB2"}) AfficheChamp(c, "");
    const bool assure = tx1 + tx2 > 0;
    AfficheChamp("MUSEL", assure ? "1" : "2");
    EcritReelEmprunt(e::TauxAssures, assure ? 100.0f : 0.0f, 0);
    EcritReelEmprunt(e::TauxAssures, assure ? 100.0f : 0.0f, 1);
    return;
  }
  SelectionEmprunt('I', "BANQUELIB");
  SelectionEmprunt('I', "MUSEL");
  const std::string dossier = CopyFrom(cle, 1, 8);
  float montres = 0;
  if (chiffre == '2') {
    AfficheChamp("ASSUR2", "Assurance " + NomClientEmprunt(detenteur));
    SelectionEmprunt('I', "TX1");
    SelectionEmprunt('+', "TX2");
    AfficheChamp("TX2", MontantEcranEmprunt(tx2));
    AfficheChamp("LIB2", "%");
    for (const char* c : {"TX1", "ASSUR1", "LIB1"}) AfficheChamp(c, "");
    montres = tx2;
  } else if (chiffre == '3') {
    AfficheChamp("TX1", MontantEcranEmprunt(tx1));
    AfficheChamp("TX2", MontantEcranEmprunt(tx2));
    AfficheChamp("ASSUR1", "Assurance " + NomClientEmprunt(dossier + "1"));
    AfficheChamp("ASSUR2", "Assurance " + NomClientEmprunt(dossier + "2"));
    AfficheChamp("LIB1", "%");
    AfficheChamp("LIB2", "%");
    montres = tx1 + tx2;
  } else {
    AfficheChamp("ASSUR1", "Assurance " + NomClientEmprunt(detenteur));
    SelectionEmprunt('+', "TX1");
    SelectionEmprunt('I', "TX2");
    AfficheChamp("TX1", MontantEcranEmprunt(tx1));
    AfficheChamp("LIB1", "%");
    for (const char* c : {"TX2", "ASSUR2", "LIB2"}) AfficheChamp(c, "");
    montres = tx1;
  }
  AfficheChamp("MUSEL", montres > 0 ? "1" : "2");
}

void AfficheEmprunt(const std::string& cle) {
  const std::string rubrique = CopyFrom(cle, 10, 5);
  SelectionEmprunt('-', "MONTANT");
  SelectionEmprunt('I', "SAISIEMANUELLE");
  if (rubrique == "54999") {
    SelectionEmprunt('+', "SAISIEMANUELLE");
    SelectionEmprunt('+', "MONTANT3");
    SelectionEmprunt('+', "MONTANT5");
  }
  AfficheChamp("ETABLISSEM", TexteEmprunt(e::Etablissement));
  AfficheChamp("LIBELLE", TexteEmprunt(e::Libelle));
  if (rubrique == "54001" || rubrique == "54002") {
    SelectionEmprunt('+', "grp_debloc");
    Deblocages d = LitDeblocagesEmprunt();
    int16_t differe = static_cast<int16_t>(EntierEmprunt(e::Differe));
    int16_t franchise = static_cast<int16_t>(EntierEmprunt(e::Franchise));
    OrdonneDeblocages(d, differe, franchise);
    EcritDeblocagesEmprunt(d);
    EcritEntierEmprunt(e::Differe, differe);
    EcritEntierEmprunt(e::Franchise, franchise);
    AfficheChamp("DIFFEMP", std::to_string(differe));
    AfficheChamp("FRANEMP", std::to_string(franchise));
    DeblocagesAEcran(d);
  }
  AfficheChamp("gsTypRemb", rubrique);
  if (EstVide(TexteEmprunt(e::TypeRemb))) EcritTexteEmprunt(e::TypeRemb, "32001");
  ConvertitDureeEcran();
  const int m = EcheancesParAn(PeriodiciteEmprunt());
  AlloueTableauAmortissement();
  LoanTerms t = LitEmpruntTampon();
  CalculeEcheancier(t, "");
  const float assurance = (*TableauAmortissement)[1].Assurance;
  AfficheChamp("MONTANT", MontantEcranEmprunt((ReelEmprunt(e::Montant5) + assurance) * m));
  AfficheChamp("MONTANT2", MontantEcranEmprunt(ReelEmprunt(e::Montant2)));
  AfficheChamp("MONTANT3", MontantEcranEmprunt(ReelEmprunt(e::Montant3)));
  AfficheChamp("MONTANT4", MontantEcranEmprunt(ReelEmprunt(e::Montant4)));
  AfficheChamp("MONTANT5", MontantEcranEmprunt(ReelEmprunt(e::Montant5)));
  AfficheChamp("LIBDELAI", m == 12 ? "Rembours. mensuel"
                           : m == 4 ? "Rembours. trimestriel"
                                    : "Rembours. annuel");
  AfficheChamp("LIBDELAI2", "\x80");
  SelectionEmprunt(m == 1 ? 'I' : '-', "MONTANT");
  SelectionEmprunt(m == 1 ? 'I' : '+', "HS5LIB15");
  if (SupprimeBlancs(TexteEmprunt(e::FichierLie), 3) == "PARTICIP") {
    EcritTexteEmprunt(e::EmpruntSociete, "O");
    SelectionEmprunt('-', "HS5LIB6");
  } else {
    EcritTexteEmprunt(e::EmpruntSociete, "");
  }
  AfficheChamp("COEFF", TauxEcranEmprunt(ReelEmprunt(e::Coeff)));
  AfficheChamp("COEFF_AS", TauxEcranEmprunt(ReelEmprunt(e::CoeffAs)));
  AfficheChamp("DATEDEB", TexteEmprunt(e::DateDebut));
  AfficheChamp("DUREE", FormateEntier(EntierEmprunt(e::Duree), 2));
  AfficheChamp("LIBRUB", LibelleCodeDossier("RUBRIQUE", rubrique));
  AfficheChamp("TYPEREMB", LibelleCodeDossier("ANNEXE", "32" + CopyFrom(PeriodiciteEmprunt(), 3, 3)));
  const std::string exon = TexteEmprunt(e::ExonIsf);
  if (exon != "O" && exon != "N") EcritTexteEmprunt(e::ExonIsf, "N");
  AfficheChamp("EXONISF", TexteEmprunt(e::ExonIsf));
  AfficheAssuranceEmprunt(cle);
}

void RecalculeEcranEmprunt(const std::string& cle) {
  EcritTexteEmprunt(e::DateDebut, SupprimeEspaces(ChampEmprunt("DATEDEB")));
  ConvertitDureeEcran();
  EcritEntierEmprunt(e::Duree, ChampEntierEmprunt("DUREE"));
  EcritReelEmprunt(e::Montant4, ChampReelEmprunt("MONTANT4"));
  EcritReelEmprunt(e::Coeff, ChampReelEmprunt("COEFF"));
  EcritReelEmprunt(e::Montant5, ChampReelEmprunt("MONTANT5"));
  EcritReelEmprunt(e::Montant, ChampReelEmprunt("MONTANT"));
  EcritReelEmprunt(e::Montant3, ChampReelEmprunt("MONTANT3"));
  EcritReelEmprunt(e::CoeffAs, ChampReelEmprunt("COEFF_AS"));
  const std::string rubrique = CopyFrom(cle, 10, 5);
  EcritTexteEmprunt(e::Rubrique, rubrique);
  const int m = EcheancesParAn(PeriodiciteEmprunt());
  double r = ReelEmprunt(e::CoeffAs) / 100.0 * ReelEmprunt(e::Montant4);
  if (m != 1) r /= m;
  EcritReelEmprunt(e::Montant5As, static_cast<float>(r));
  AfficheChamp("MONTANT5_AS", SupprimeBlancs(FormateReel(-1, -2, r), 3));
  LitDiffereEtDeblocages();
  const int duree = EntierEmprunt(e::Duree);
  const bool court = m != 1 && duree < m;
  // A loan beyond the schedule's room was named at loading: no schedule.
  const bool admis =
      DureeEmpruntAdmise(duree, EntierEmprunt(e::Differe), EntierEmprunt(e::Franchise));
  if (rubrique == "54999") {
    const double q = ReelEmprunt(e::Montant5);
    AfficheChamp("TOT_REMB", FormateReel(1, 2, q + r));
    AfficheChamp("MONTANT", MontantEcranEmprunt(m == 1 ? q + r : (q + r) * (court ? duree : m)));
  } else if (admis) {
    double annuite = 0, restant = 0, interets = 0;
    CalculeEmpruntDate("", annuite, restant, interets);
    EcritReelEmprunt(e::Montant, static_cast<float>(annuite));
    EcritReelEmprunt(e::Montant3, static_cast<float>(restant));
    const double q = annuite / m;
    AfficheChamp("LIBDELAI", m == 12 ? "Rembours. mensuel"
                             : m == 4 ? "Rembours. trimestriel"
                                      : "Rembours. annuel");
    AfficheChamp("MONTANT", MontantEcranEmprunt((q + r) * (court ? duree : m)));
    AfficheChamp("MONTANT3", MontantEcranEmprunt(restant));
    AfficheChamp("MONTANT5", MontantEcranEmprunt(q));
    EcritReelEmprunt(e::Montant5, static_cast<float>(q));
    AfficheChamp("TOT_REMB", FormateReel(1, 2, q + r));
    const char etat = m == 1 ? 'I' : '-';
    SelectionEmprunt(etat, "MONTANT");
    SelectionEmprunt(m == 1 ? 'I' : '+', "HS5LIB15");
    SelectionEmprunt(m == 1 ? 'I' : '+', "LIBDELAI2_2");
  }
}

bool EnregistreEmprunt(const std::string& cle, const std::string& mode) {
  if (ModeConsultation) {
    EnvoieCommandeWD(
        "ERREUR,Le dossier est ouvert en consultation : l'emprunt n'est pas enregistré.");
    return false;
  }
  LitDiffereEtDeblocages();
  if (AssuranceParInterrupteur()) {
    const std::string fichier = SupprimeBlancs(TexteEmprunt(e::FichierLie), 3);
    EcritTexteEmprunt(e::EmpruntSociete, fichier == "PARTICIP" ? "O" : "N");
    const char* valeur = ChampEmprunt("MUSEL") == "1" ? "100" : "0";
    AfficheChamp("TX1", valeur);
    AfficheChamp("TX2", valeur);
  } else {
    EcritTexteEmprunt(e::EmpruntSociete, "");
  }
  EcritReelEmprunt(e::TauxAssures, ChampReelEmprunt("TX1"), 0);
  EcritReelEmprunt(e::TauxAssures, ChampReelEmprunt("TX2"), 1);
  EcritTexteEmprunt(e::Etablissement, ChampEmprunt("ETABLISSEM"));
  EcritTexteEmprunt(e::Libelle, ChampEmprunt("LIBELLE"));
  EcritReelEmprunt(e::Montant, ChampReelEmprunt("MONTANT"));
  EcritReelEmprunt(e::Montant2, ChampReelEmprunt("MONTANT2"));
  EcritReelEmprunt(e::Montant3, ChampReelEmprunt("MONTANT3"));
  EcritReelEmprunt(e::Montant4, ChampReelEmprunt("MONTANT4"));
  EcritReelEmprunt(e::Montant5, ChampReelEmprunt("MONTANT5"));
  EcritReelEmprunt(e::Coeff, ChampReelEmprunt("COEFF"));
  EcritReelEmprunt(e::CoeffAs, ChampReelEmprunt("COEFF_AS"));
  EcritReelEmprunt(e::Montant5As, ChampReelEmprunt("MONTANT5_AS"));
  EcritTexteEmprunt(e::DateDebut, SupprimeEspaces(ChampEmprunt("DATEDEB")));
  const std::string exon = MetEnMajuscules(SupprimeEspaces(ChampEmprunt("EXONISF")));
  EcritTexteEmprunt(e::ExonIsf, exon == "O" || exon == "N" ? exon : "N");
  EcritEntierEmprunt(e::Duree, ChampEntierEmprunt("DUREE"));
  DecoupeCodClef(TamponHF(kFichierEmprunts), cle);
  EcritTexteEmprunt(e::Marqueur, "E");
  CalculeDiffereDeblocages();
  if (!DureeEmpruntAdmise(EntierEmprunt(e::Duree), EntierEmprunt(e::Differe), EntierEmprunt(e::Franchise))) {
    EnvoieCommandeWD(
        "ERREUR,La durée de l'emprunt dépasse 500 échéances, ou 600 avec son différé et sa "
        "franchise : l'emprunt n'est pas enregistré.");
    EnvoieCommandeWD("ECRAN,PREMIER,DUREE");
    return false;
  }
  bool ok;
  {
    TransactionHF transaction;
    if (mode == "NEW")
      HAjoute(kFichierEmprunts);
    else
      HModifie(kFichierEmprunts);
    ok = HErreur() == 0 && (!lierBienEmprunt || LieBien());
    ok = transaction.Valide() && ok;
  }
  if (!ok) {
    EnvoieCommandeWD("ERREUR,L'emprunt n'a pas pu être enregistré.");
    return false;
  }
  if (OctetsEmprunt() != copieChargementEmprunt) MarqueDateModifClient(CopyFrom(cle, 1, 8), DonneDateReelle());
  return true;
}

void SaisitEmprunt(const std::string& cleDemandee, const std::string& modeDemande,
                   std::string& reponse) {
  std::string mode = modeDemande;
  // The holder's choice rewrites the key's holder digit.
  std::string cle = cleDemandee;
  const bool trouve = ChargeEmprunt(cle);
  const bool admis =
      DureeEmpruntAdmise(EcheancesDuPret(), EntierEmprunt(e::Differe), EntierEmprunt(e::Franchise));
  EnvoieCommandeWD("OUVRE,SAIEMPRU.WDW");
  AlloueTableauAmortissement();
  AfficheEmprunt(cle);
  // An existing loan is stored back in its normalised form, unless it is
  // too long to be saved as it stands or the dossier is read-only.
  if (mode != "NEW") {
    RecalculeEcranEmprunt(cle);
    if (admis && !ModeConsultation && trouve) EnregistreEmprunt(cle, mode);
  }
  const std::string rubrique = CopyFrom(cle, 10, 5);
  bool fini = false;
  while (!fini) {
    SelectionEmprunt('-', "LIBRUB");
    if (mode == "DST") {
      SelectionEmprunt('-', "*");
      reponse = ConfirmeSuppression("");
      break;
    }
    EnvoieCommandeWD("ECRAN,PREMIER,ETABLISSEM");
    for (;;) {
      AfficheIndicateurCommentaire(TexteEmprunt(e::CleCommentaire));
      EnvoieCommandeWD("ECRAN,SAISIE");
      reponse = CopyFrom(ReponseWD, 1, 3);
      if (reponse == "ESC" || reponse == "TF0" || reponse == "TF5" || reponse.empty()) break;
      if (reponse == "PGU") {
        EnvoieCommandeWD("ECRAN,PREMIER,ETABLISSEM");
      } else if (reponse == "PGD") {
        EnvoieCommandeWD("ECRAN,PREMIER,DUREE");
      } else if (reponse == "TF1") {
        AfficheAide(rubrique == "54002"   ? "Emprunt in fine;Emprunts"
                    : rubrique == "54999" ? "LES EMPRUNTS;LES EMPRUNTS"
                                          : "les emprunts;Emprunts");
      } else if (reponse == "NOT") {
        std::string commentaire = "EMPRUNTS" + CopyFrom(cle, 1, 8) + "1" +
                                  CopyFrom(TexteEmprunt(e::CleCommentaire), 18, 8);
        SaisieCommentaire(commentaire, "DARVOLE");
        EcritTexteEmprunt(e::CleCommentaire, commentaire);
      } else if (reponse == "REM") {
        std::string r, code;
        ChoisitCodeAnnexe(cle, "32" + CopyFrom(PeriodiciteEmprunt(), 3, 3), r, code);
        EcritTexteEmprunt(e::TypeRemb, code);
        const std::string libelle = LibelleCodeDossier("ANNEXE", code);
        AfficheChamp("TYPEREMB", libelle);
        AfficheChamp("TypRemb", libelle.empty() ? "" : code);
        RecalculeEcranEmprunt(cle);
      } else if (reponse == "PRO") {
        const std::string client = cle;
        std::string libelle;
        ChoisitDetenteur(client, cle, 3, libelle);
        AfficheChamp("PROPRI", libelle);
        RecalculeEcranEmprunt(cle);
        AfficheAssuranceEmprunt(cle);
      } else if (reponse == "*P*") {
        RecalculeEcranEmprunt(cle);
      }
      EnvoieCommandeWD("ECRAN,COURANT");
      const std::string champ = CopyFrom(SupprimeBlancs(ChampCourantWD, 3), 1, 10);
      const std::string nom = champ.substr(0, champ.find(','));
      if (nom == "MONTANT" || nom == "MONTANT4" || nom == "MONTANT5" || nom == "ASSURANCE" ||
          nom == "COEFF" || nom == "COEFF_AS" || nom == "DATEDEB" || nom == "DUREE") {
        RecalculeEcranEmprunt(cle);
      } else if (nom == "DIFFEMP" || nom == "FRANEMP" || nom == "DATEBL") {
        RegleDeblocagesEcran();
        RecalculeEcranEmprunt(cle);
      }
    }
    if (reponse == "TF0" || reponse == "TF5") {
      if (!ZonesLisibles(ZonesNumeriquesEmprunt()) || !ZonesEmpruntDansLeursBornes()) continue;
      const bool dateBonne =
          EstVide(SupprimeEspaces(ChampEmprunt("DATEDEB"))) || ControleChampDate("DATEDEB");
      if (!dateBonne) {
        EnvoieCommandeWD("ECRAN,PREMIER,DATEDEB");
        continue;
      }
      RecalculeEcranEmprunt(cle);
      if (!EnregistreEmprunt(cle, mode)) continue;
      if (reponse == "TF0") break;
      mode.clear();
      AfficheTableauAmortissement(rubrique, PeriodiciteEmprunt(), TexteEmprunt(e::DateDebut), reponse);
      if (reponse == "ESC") continue;
      break;
    }
    fini = true;  // ESC or a host that answers nothing
  }
  LibereTableauAmortissement();
  EnvoieCommandeWD("FERME");
  if (modeDemande == "DST") return;
  if (reponse != "ESC") {
    EcritIndicateurClient(CopyFrom(cle, 1, 8), "N");
    return;
  }
  if (ModeConsultation) return;
  // Undo or delete by what the file held when the screen opened.
  if (trouve && modeDemande != "NEW") {
    RemetOctetsEmprunt(copieChargementEmprunt);
    HModifie(kFichierEmprunts);
  } else if (LitEnregistrementExact(kFichierEmprunts, "CODCLEF", cle)) {
    HSupprime(kFichierEmprunts);
  }
}

void ModifieEmpruntBienLie(const std::string& cle) {
  lierBienEmprunt = true;
  std::string reponse;
  SaisitEmprunt(cle, "UPD", reponse);
  lierBienEmprunt = false;
}

}  // namespace velmora
