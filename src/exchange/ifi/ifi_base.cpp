#include "exchange/ifi/ifi_base.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "calc/donations/donations.h"
#include "calc/finance/loan_schedule.h"
#include "calc/record_access.h"
#include "exchange/ifi_selections.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/database/stored_values.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {

float ValeurResidencePrincipaleIFI = 0;
float DettesResidencePrincipaleIFI = 0;

namespace {

using Enreg = std::vector<uint8_t>;

// The head every asset and liability record shares (byte offsets).
constexpr int kCode = 0;          // text of 9: dossier code + owner digit
constexpr int kRubrique = 10;     // text of 5
constexpr int kNumero = 16;       // text of 3
constexpr int kMontant = 20;      // single
constexpr int kEtat = 59;         // text of 1, "V" sold
constexpr int kDate = 67;         // text of 8, AAAAMMJJ
constexpr int kExoneration = 80;  // text of 1, "O" exempt

constexpr int kParticipNature = 1469;
constexpr int kParticipImmobilier = 211;
constexpr int kParticipEngagements[] = {1618, 1620, 1622, 1624};
constexpr int kParticipQuantite = 55;
constexpr int kParticipQuantitesEngagees[] = {639, 645};
constexpr int kLiquiditGere = 312;
constexpr int kFoncierBailRural = 90;
constexpr int kDettesExclue = 125;
constexpr int kRevenusMontant = 122;
constexpr int kClipartMontantIFI = 1130;

constexpr int kEmpruntTableLiee = 104;  // text of 8
constexpr int kEmpruntCleLiee = 113;    // text of 17
constexpr int kEmpruntExclu = 139;
constexpr int kEmpruntSansCapital = 208;

// BIENRECU: the donor code (12) and the received value triples; BIENSDON:
// the given value triples; DONATEUR: the flag and the relationship code.
constexpr int kRecuDonateur = 18;
constexpr int kRecuPremierTriplet = 35;
constexpr int kRecuTroisiemeTriplet = 55;
constexpr int kDonnePremierTriplet = 57;
constexpr int kDonateurDrapeau = 65;
constexpr int kDonateurLien = 76;

constexpr const char* kLibelles[] = {"Immobilier d'usage",
                                     "Immobilier de rapport",
                                     "Foncier non bâti",
                                     "Valeurs Mobilières",
                                     "Liquidités",
                                     "Valeurs diverses",
                                     "Ass. Vie (prime unique)",
                                     "Ass. Vie (primes périodiques)",
                                     "Participations droits sociaux",
                                     "Impôts et taxes",
                                     "Emprunts & dettes"};
constexpr int kTailleLibelle = 30;

std::string Texte(const Enreg& r, int offset, int n) {
  if (offset + 1 + n > static_cast<int>(r.size())) return "";
  return ReadRecordText(r.data() + offset, n);
}
void FixeTexte(Enreg& r, int offset, int n, const std::string& t) {
  if (offset + 1 + n <= static_cast<int>(r.size())) WriteRecordText(r.data() + offset, n, t);
}
// An amount of the dossier's records: what the adviser is warned is left out
// (no number, or beyond any dossier's figure) counts for 0 here too.
float Simple(const Enreg& r, int offset) {
  float v = 0;
  if (offset + 4 <= static_cast<int>(r.size())) std::memcpy(&v, r.data() + offset, 4);
  return static_cast<float>(MontantCompte(v));
}
bool Oui(const Enreg& r, int offset) { return MetEnMajuscules(Texte(r, offset, 1)) == "O"; }

std::string CleActif(const Enreg& r) {
  return AjusteLongueur(Texte(r, kCode, 9), 9) + AjusteLongueur(Texte(r, kRubrique, 5), 5) +
         AjusteLongueur(Texte(r, kNumero, 3), 3);
}

float* Cellule(int ligne, int colonne) {
  if (!AssietteIFI || ligne < 1 || ligne > 13 || colonne < 1 || colonne > 4) return nullptr;
  return reinterpret_cast<float*>(AssietteIFI) + (ligne - 1) * 4 + (colonne - 1);
}
void Ajoute(int ligne, int colonne, double v) {
  if (float* c = Cellule(ligne, colonne)) *c = static_cast<float>(*c + v);
}
void Fixe(int ligne, int colonne, double v) {
  if (float* c = Cellule(ligne, colonne)) *c = static_cast<float>(v);
}

int DrapeauTransmission(const std::string& table) {
  if (table == "IMMOBUSA") return 477;
  if (table == "IMMORAPP") return 521;
  if (table == "VALMOBIL") return 356;
  if (table == "FONCIER") return 301;
  if (table == "LIQUIDIT") return 281;
  if (table == "PARTICIP") return 594;
  return -1;
}

// The selection that holds the asset's IFI value; null for a file without.
const RSelectionIFI* Selection(const std::string& table, const Enreg& r) {
  if (table == "IMMOBUSA") return &SelectionsIFI[kIFIImmoUsage];
  if (table == "IMMORAPP") return &SelectionsIFI[kIFIImmoRapport];
  if (table == "FONCIER") return &SelectionsIFI[kIFIFoncier];
  if (table == "VALMOBIL") return &SelectionsIFI[kIFIValMob];
  if (table == "PRIMEUNI") return &SelectionsIFI[kIFIPrimeUnique];
  if (table == "LIQUIDIT") return &SelectionsIFI[kIFILiquidites];
  if (table == "AUTREVAL") return &SelectionsIFI[kIFIAutres];
  if (table == "PARTICIP") {
    if (Texte(r, kRubrique, 5) != "60002") return &SelectionsIFI[kIFIParticip];
    return CopyFrom(Texte(r, kCode, 9), 9, 1) == "2" ? &SelectionsIFI[kIFIParticip2]
                                                     : &SelectionsIFI[kIFIParticip1];
  }
  return nullptr;
}

// The asset's entry in its selection, when it has one.
bool ValeurSelection(const std::string& table, const Enreg& r, float& valeur) {
  const RSelectionIFI* s = Selection(table, r);
  if (!s) return false;
  const int i = IndiceSelectionIFI(*s, Texte(r, kRubrique, 5) + Texte(r, kNumero, 3));
  if (i == 0) return false;
  valeur = static_cast<float>(MontantCompte(ValeurSelectionIFI(*s, i)));
  return true;
}

long long DateTravail() { return ConvertitEnEntier(DonneDateDuJour(0)); }

bool AvantLaLoiDe2008() { return DateTravail() < 20080101; }

// The household's records of a file, as copies, in key order.
std::vector<Enreg> Enregistrements(const std::string& table, const std::string& client) {
  std::vector<Enreg> liste;
  const std::string code = CopyFrom(client, 1, 8);
  const uint8_t* tampon = TamponHF(table);
  if (!tampon) return liste;
  const int taille = BufferSize(table);
  HLitRecherche(table, "CODCLEF", code);
  while (!HEnDehors() && CopyFrom(ReadRecordText(tampon, 9), 1, 8) == code) {
    liste.emplace_back(tampon, tampon + taille);
    HLitSuivant(table, "CODCLEF");
  }
  return liste;
}

// Keys of the rows of a transfer file whose key begins with the asset key.
std::vector<std::string> ClesTransferts(const char* fichier, const char* cle,
                                        const std::string& actif) {
  std::vector<std::string> cles;
  HLitRecherche(fichier, cle, actif);
  while (!HEnDehors() && CopyFrom(TexteCleHF(fichier, cle), 1, 17) == actif) {
    cles.push_back(TexteCleHF(fichier, cle));
    HLitSuivant(fichier, cle);
  }
  return cles;
}

double SommeTriplet(const char* fichier, int offset) {
  const uint8_t* b = TamponHF(fichier);
  float v[3];
  std::memcpy(v, b + offset, 12);
  return MontantCompte(v[0]) + MontantCompte(v[2]);
}

// A donor whose part received is counted from the third triple.
bool DonateurParticulier(const std::string& code) {
  if (!LitEnregistrementExact("DONATEUR", "CODDONAT", code)) return false;
  const uint8_t* d = TamponHF("DONATEUR");
  const std::string lien = ReadRecordText(d + kDonateurLien, 5);
  return ReadRecordText(d + kDonateurDrapeau, 1) == "O" &&
         (lien == "13000" || CopyFrom(lien, 1, 2) == "10");
}

// What the household still holds of the asset after what it gave and received.
double ValeurApresTransmissions(const std::string& table, const Enreg& r, double valeur,
                                bool regleDonateur) {
  const std::string cle = CleActif(r);
  const int drapeau = DrapeauTransmission(table);
  if (drapeau >= 0 && Texte(r, drapeau, 1) == "O")
    return CalculeValeurBienApresTransmissions(cle, "3", valeur);

  const std::vector<std::string> recus = ClesTransferts("BIENRECU", "CODRECU", cle);
  if (!recus.empty()) valeur = 0;
  for (const std::string& k : recus) {
    CalculeBienRecu("P", k, table, r.data());
    if (!LitEnregistrementExact("BIENRECU", "CODRECU", k)) continue;
    const std::string donateur = ReadRecordText(TamponHF("BIENRECU") + kRecuDonateur, 12);
    int triplet = kRecuPremierTriplet;
    if (regleDonateur && DonateurParticulier(donateur)) {
      LitEnregistrementExact("BIENRECU", "CODRECU", k);
      triplet = kRecuTroisiemeTriplet;
    }
    valeur += SommeTriplet("BIENRECU", triplet);
  }
  for (const std::string& k : ClesTransferts("BIENSDON", "CODBIEN", cle)) {
    CalculeBienDonne('P', k, table, r.data());
    if (LitEnregistrementExact("BIENSDON", "CODBIEN", k))
      valeur -= SommeTriplet("BIENSDON", kDonnePremierTriplet);
  }
  return valeur;
}

// The transfers of a walk's assets. When no gift or inheritance row names
// any asset of the household, only the walk's first asset is searched for in
// both files: that search leaves them as every later one would.
class Transmissions {
 public:
  explicit Transmissions(const std::string& client)
      : menage_(TransmissionsDuMenage(CopyFrom(client, 1, 8))) {}

  double Valeur(const std::string& table, const Enreg& r, double valeur, bool regleDonateur) {
    if (menage_ || !cherche_) {
      cherche_ = true;
      return ValeurApresTransmissions(table, r, valeur, regleDonateur);
    }
    const int drapeau = DrapeauTransmission(table);
    if (drapeau >= 0 && Texte(r, drapeau, 1) == "O") return ValeurBienSansTransmission(valeur);
    return valeur;
  }

 private:
  bool menage_;
  bool cherche_ = false;
};

// The work date is read once per walk, not once per asset.
bool HorsAssiette(const Enreg& r, bool testeDate, long long dateTravail = 0) {
  if (Texte(r, kEtat, 1) == "V") return true;
  return testeDate && ConvertitEnEntier(Texte(r, kDate, 8)) > dateTravail;
}

bool ParticipationImmobiliere(const std::string& table, const Enreg& r) {
  return table == "PARTICIP" && Texte(r, kParticipNature, 5) == "01007" &&
         Texte(r, kParticipImmobilier, 1) != "O";
}

// An asset its selection does not hold was left out by the adviser, except
// real estate, which the tax always takes at its own value.
bool HorsSelection(const std::string& table, const Enreg& r) {
  if (!Selection(table, r)) return false;
  if (table == "IMMOBUSA" || table == "IMMORAPP" || table == "FONCIER") return false;
  return !ParticipationImmobiliere(table, r);
}

// Real estate exempt as the owner's professional property (CGI art. 975):
// its selection holds nothing, yet the table shows it, its value exempted.
bool ImmobilierProfessionnelExonere(const std::string& table, const Enreg& r) {
  return (table == "IMMOBUSA" || table == "IMMORAPP") && Oui(r, kExoneration);
}

bool ResidencePrincipale(const std::string& table, const Enreg& r) {
  return table == "IMMOBUSA" && Texte(r, kRubrique, 5) == "01001";
}

// The day whose end the loans are owed at: the one given, else 1 January of
// the work year, the IFI's taxable event.
std::string DateDettes(const std::string& date) {
  return date.empty() ? CopyFrom(DonneDateDuJour(0), 1, 4) + "0101" : date;
}

// Full years from a loan's start to the end of the day (AAAAMMJJ); 0 when the
// start is not a date or comes later.
int AnneesEcoulees(const std::string& debut, const std::string& date) {
  std::string lendemain;
  AjouteJours(date, 1, lendemain);
  const int d = ConvertitEnEntier(debut);
  const int l = ConvertitEnEntier(lendemain);
  if (debut.size() != 8 || d <= 0 || l <= 0) return 0;
  const int n = l / 10000 - d / 10000 - (l % 10000 < d % 10000 ? 1 : 0);
  return n > 0 ? n : 0;
}

// Capital still owed at the end of the day. An in-fine loan counts for its
// amount less one part of it per full year elapsed since it was paid out, the
// year begun not counted (CGI art. 974 II), not for the capital it still owes.
double CapitalRestantEmprunt(const Enreg& r, const std::string& date) {
  // The schedule reads the loan from the file's buffer: lend it the record.
  uint8_t* tampon = TamponHF("EMPRUNTS");
  const Enreg garde(tampon, tampon + r.size());
  std::memcpy(tampon, r.data(), r.size());
  double capital = 0;
  if (Texte(r, kRubrique, 5) == "54002") {
    const LoanTerms e = LitEmpruntTampon();
    const int parAn = EcheancesParAn(e.Periodicite);
    const double annees = static_cast<double>(NombreEcheances(e, parAn)) / parAn;
    const int ecoulees = AnneesEcoulees(SupprimeEspaces(e.DateDebut), date);
    capital = annees > ecoulees ? e.Montant * (1 - ecoulees / annees) : 0;
  } else {
    capital = CapitalRestantEmpruntTampon(date);
  }
  std::memcpy(tampon, garde.data(), garde.size());
  return capital;
}

bool EmpruntCompte(const Enreg& r) {
  if (Texte(r, kEmpruntExclu, 1) != "O") return true;
  if (Texte(r, kEmpruntTableLiee, 8) != "PARTICIP") return false;
  const std::string cle = Texte(r, kEmpruntCleLiee, 17);
  if (!LitEnregistrementExact("PARTICIP", "CODCLEF", cle)) return false;
  return ReadRecordText(TamponHF("PARTICIP") + kParticipNature, 5) == "01006";
}

}  // namespace

float CelluleAssietteIFI(int ligne, int colonne) {
  const float* c = Cellule(ligne, colonne);
  return c ? *c : 0.0f;
}

std::string LibelleAssietteIFI(int ligne) {
  if (!LibellesIFI || ligne < 1 || ligne > 12) return "";
  return ReadRecordText(LibellesIFI + (ligne - 1) * (kTailleLibelle + 1), kTailleLibelle);
}

namespace {

// The walks of a file, on its records as read (lus) or as they read them.
void CumuleValeurs(const std::string& table, const std::string& client, int ligne, int colonne,
                   std::vector<Enreg>* lus, const std::string& dateDettes = "") {
  if (table == "EMPRUNTS") DettesResidencePrincipaleIFI = 0;
  if (table == "IMMOBUSA") ValeurResidencePrincipaleIFI = 0;
  Transmissions transmissions(client);
  const long long date = DateTravail();
  std::vector<Enreg> enregistrements = lus ? *lus : Enregistrements(table, client);
  for (Enreg& r : enregistrements) {
    if (HorsAssiette(r, true, date)) continue;
    int l = ligne;
    const float enregistre = Simple(r, kMontant);
    double ratio = 1;
    float selection = 0;
    if (ValeurSelection(table, r, selection))
      ratio = std::nearbyint(enregistre) == 0 ? 0 : selection / static_cast<double>(enregistre);
    else if (HorsSelection(table, r))
      ratio = 0;
    if (ImmobilierProfessionnelExonere(table, r)) ratio = 1;
    double valeur = transmissions.Valeur(table, r, enregistre, true);
    if (ParticipationImmobiliere(table, r)) l = kLigneIFIImmobilierRapport;
    valeur *= ratio;
    if (ResidencePrincipale(table, r)) {
      ValeurResidencePrincipaleIFI = static_cast<float>(valeur);
      valeur *= AvantLaLoiDe2008() ? 0.8 : 0.7;
    }
    if (table == "IMPOTS" && Texte(r, kRubrique, 5) != "51003") valeur = 0;
    if (table == "EMPRUNTS") {
      valeur = 0;
      if (EmpruntCompte(r) && MetEnMajuscules(Texte(r, kEmpruntSansCapital, 1)) != "O")
        valeur = CapitalRestantEmprunt(r, DateDettes(dateDettes));
      const std::string liee = Texte(r, kEmpruntCleLiee, 17);
      if (Texte(r, kEmpruntTableLiee, 8) == "IMMOBUSA" && CopyFrom(liee, 10, 5) == "01001") {
        DettesResidencePrincipaleIFI = static_cast<float>(DettesResidencePrincipaleIFI + valeur);
        valeur = 0;
      }
    }
    if (table == "DETTES" && Oui(r, kDettesExclue)) valeur = 0;
    if (table == "REVENUS")
      valeur = Texte(r, kRubrique, 5) == "40007" ? Simple(r, kRevenusMontant) : 0;
    Ajoute(l, colonne, valeur);
  }
  if (table == "EMPRUNTS") {
    if (DettesResidencePrincipaleIFI > 0.7 * ValeurResidencePrincipaleIFI)
      DettesResidencePrincipaleIFI = static_cast<float>(0.7 * ValeurResidencePrincipaleIFI);
    Ajoute(ligne, colonne, DettesResidencePrincipaleIFI);
  }
}

void CumuleExonerations(const std::string& table, const std::string& client, int ligne,
                        int colonne, std::vector<Enreg>* lus) {
  Transmissions transmissions(client);
  const long long date = DateTravail();
  std::vector<Enreg> enregistrements = lus ? std::move(*lus) : Enregistrements(table, client);
  for (Enreg& r : enregistrements) {
    if (HorsAssiette(r, true, date)) continue;
    int l = ligne;
    float montant = Simple(r, kMontant);
    if (!ValeurSelection(table, r, montant) && HorsSelection(table, r)) montant = 0;
    if (ImmobilierProfessionnelExonere(table, r)) montant = Simple(r, kMontant);
    double valeur = transmissions.Valeur(table, r, montant, true);
    if (ResidencePrincipale(table, r)) valeur *= AvantLaLoiDe2008() ? 0.8 : 0.7;
    if (table == "PARTICIP") {
      if (ParticipationImmobiliere(table, r)) l = kLigneIFIImmobilierRapport;
      bool engage = Oui(r, kExoneration);
      for (int o : kParticipEngagements) engage = engage || Oui(r, o);
      const double quantite = Simple(r, kParticipQuantite);
      if (!engage && std::nearbyint(quantite * 10000) > 0) {
        for (int o : kParticipQuantitesEngagees)
          Ajoute(l, colonne, Simple(r, o) / quantite * valeur * 0.75);
      }
      if (engage) FixeTexte(r, kExoneration, 1, "O");
    }
    if (table == "LIQUIDIT") {
      if (Texte(r, kRubrique, 5) == "05018") {
        double gere = Simple(r, kLiquiditGere);
        if (gere > valeur) gere = valeur;
        Ajoute(l, colonne, gere * 0.75);
      }
      FixeTexte(r, kExoneration, 1, "N");
    }
    if (Oui(r, kExoneration)) Ajoute(l, colonne, valeur);
  }
}

}  // namespace

void CumuleValeursTableIFI(const std::string& table, const std::string& client, int ligne,
                           int colonne) {
  CumuleValeurs(table, client, ligne, colonne, nullptr);
}

void CumuleExonerationsTableIFI(const std::string& table, const std::string& client, int ligne,
                                int colonne) {
  CumuleExonerations(table, client, ligne, colonne, nullptr);
}

void CumuleTableIFI(const std::string& table, const std::string& client, int ligne, int colonne,
                    double facteur) {
  double a = 0, b = 0;
  Transmissions transmissions(client);
  for (Enreg& r : Enregistrements(table, client)) {
    if (HorsAssiette(r, false)) continue;
    const double valeur = transmissions.Valeur(table, r, Simple(r, kMontant), false);
    if (table != "FONCIER") continue;
    if (!Oui(r, kFoncierBailRural) || Oui(r, kExoneration)) continue;
    const int n = ConvertitEnEntier(CopyFrom(Texte(r, kRubrique, 5), 3, 3));
    if (n == 2 || n == 5 || n == 6) a += valeur;
    if (n == 3 || n == 4) b += valeur;
  }
  a *= facteur;
  b *= facteur;
  const double plafond = PlafondExonerationDonation(DonneDateDuJour(0));
  a = a <= plafond ? 0.75 * a : 0.75 * plafond + 0.5 * (a - plafond);
  b *= 0.75;
  Ajoute(ligne, colonne, a + b);
}

void CalculeAssietteIFI(const std::string& client, double /*extra*/,
                        const std::string& dateDettes) {
  if (!AssietteIFI || !LibellesIFI) return;
  std::memset(AssietteIFI, 0, kTailleAssietteIFI);
  std::memset(LibellesIFI, 0, kTailleLibellesIFI);
  for (int i = 0; i < 11; ++i)
    WriteRecordText(LibellesIFI + i * (kTailleLibelle + 1), kTailleLibelle, kLibelles[i]);

  struct Categorie {
    const char* table;
    int ligne;
  };
  const Categorie actifs[] = {
      {"IMMOBUSA", kLigneIFIImmobilierUsage}, {"IMMORAPP", kLigneIFIImmobilierRapport},
      {"FONCIER", kLigneIFIFoncier},          {"VALMOBIL", kLigneIFIValeursMobilieres},
      {"LIQUIDIT", kLigneIFILiquidites},      {"AUTREVAL", kLigneIFIValeursDiverses},
      {"PRIMEUNI", kLigneIFIPrimeUnique},     {"PARTICIP", kLigneIFIParticipations}};
  // Without gift or inheritance rows, nothing between a file's two walks
  // touches it (a transfer's update may read the asset again): one read
  // serves both.
  const bool transmissions = TransmissionsDuMenage(CopyFrom(client, 1, 8));
  for (const Categorie& c : actifs) {
    std::vector<Enreg> lus;
    if (!transmissions) lus = Enregistrements(c.table, client);
    std::vector<Enreg>* partage = transmissions ? nullptr : &lus;
    CumuleValeurs(c.table, client, c.ligne, kColonneIFIBrut, partage);
    if (c.ligne == kLigneIFIFoncier)
      CumuleTableIFI(c.table, client, c.ligne, kColonneIFIExonere, 1.0);
    CumuleExonerations(c.table, client, c.ligne, kColonneIFIExonere, partage);
  }
  CumuleValeursTableIFI("IMPOTS", client, kLigneIFIImpots, kColonneIFIPassif);
  CumuleValeurs("EMPRUNTS", client, kLigneIFIEmprunts, kColonneIFIPassif, nullptr, dateDettes);
  CumuleValeursTableIFI("DETTES", client, kLigneIFIEmprunts, kColonneIFIPassif);
  CumuleValeursTableIFI("REVENUS", client, kLigneIFIValeursMobilieres, kColonneIFIBrut);

  double actifNet = 0;
  for (int l = kLigneIFIImmobilierUsage; l <= kLigneIFIParticipations; ++l)
    actifNet += static_cast<double>(CelluleAssietteIFI(l, 1)) - CelluleAssietteIFI(l, 2) -
                CelluleAssietteIFI(l, 3);
  const double passif = static_cast<double>(CelluleAssietteIFI(kLigneIFIEmprunts, 2)) +
                        CelluleAssietteIFI(kLigneIFIEmprunts, 3) -
                        CelluleAssietteIFI(kLigneIFIEmprunts, 1);
  if (actifNet > 5000000 && passif > 0.6 * actifNet) {
    WriteRecordText(LibellesIFI + 11 * (kTailleLibelle + 1), kTailleLibelle, "Plafonnement passif");
    Fixe(kLigneIFIPlafonnementPassif, kColonneIFIBrut, (passif - 0.6 * actifNet) * 0.5);
  }

  if (LitEnregistrementExact("CLIPART", "CODCLI", client)) {
    float montant = 0;
    std::memcpy(&montant, TamponHF("CLIPART") + kClipartMontantIFI, 4);
    montant = static_cast<float>(MontantCompte(montant));
    if (montant > 1) Ajoute(kLigneIFIValeursDiverses, kColonneIFIPassif, montant);
  }

  for (int c = 1; c <= 3; ++c) {
    double total = 0;
    for (int l = 1; l <= 12; ++l) total += CelluleAssietteIFI(l, c);
    Fixe(kLigneIFITotal, c, total);
  }
  for (int l = 1; l <= 13; ++l)
    Fixe(l, kColonneIFINet,
         static_cast<double>(CelluleAssietteIFI(l, 1)) - CelluleAssietteIFI(l, 2) -
             CelluleAssietteIFI(l, 3));
}

double TauxForfaitMobilierFortune(int annee) { return annee <= 2017 ? 0.05 : 0; }

}  // namespace velmora
