/*
 * Computes yearly amounts from the dossier's database records: net rental income, the part of an
 * amount that a retirement date leaves in a year, an asset's value after gifts, and pensions. The
 * work goes through each file's current record and buffer, so values are copied out before another
 * read can replace them. Assets are found by a 17-character key, whose tenth and eleventh
 * characters lead to the file holding the record. The rental income is left in the REVENUS buffer
 * for the caller, while the other calculations return their result. The simulation date is shared
 * global state, changed only under a guard that puts it back.
 */
#include "simulations/projection/projection_results.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "calc/donations/donations.h"
#include "calc/finance/loan_schedule.h"
#include "calc/pensions/pension_tiers.h"
#include "calc/pensions/profession_estimates.h"
#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/stored_values.h"
#include "foundation/database/items/emprunts.h"
#include "foundation/database/items/retraite.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {

const std::array<const char*, 12> kLibellesLignesISF = {"Immobilier d'usage",
                                                        "Immobilier de rapport",
                                                        "Foncier non bâti",
                                                        "Valeurs Mobilières",
                                                        "Liquidités",
                                                        "Valeurs diverses",
                                                        "Assurance-vie (prime unique)",
                                                        "Assurance-vie (primes périodiques)",
                                                        "Participations, droits sociaux",
                                                        "Impôts",
                                                        "Emprunts et dettes",
                                                        "Meubles Meublants"};

// In this table and the four below, index 0 is the undefined choice and the last index the
// personalised one. Their lengths differ, so a code is valid only for its own table: 5 is "Fonds
// euro" here but "Personnalisé" among the risks.
const std::array<const char*, 9> LibellesClasses = {"Non défini", "Monétaire",     "Immobilier",
                                                    "Obligation", "Action/Parts",  "Fonds euro",
                                                    "Foncier",    "Professionnel", "Personnalisé"};
const std::array<const char*, 5> LibellesUsages = {"Non défini", "Epargne", "Usage Indispensable",
                                                   "Usage facultatif", "Personnalisé"};
const std::array<const char*, 6> LibellesRisques = {"Non défini", "Sécuritaire", "Equilibre",
                                                    "Dynamique",  "Offensif",    "Personnalisé"};
const std::array<const char*, 6> LibellesLiquidites = {"Non défini",   "Pas liquide",
                                                       "Peu liquide",  "Moyennement liquide",
                                                       "Très liquide", "Personnalisé"};
const std::array<const char*, 5> LibellesHorizons = {"Non défini", "Placement à court terme",
                                                     "Placement à moyen terme",
                                                     "Placement à long terme", "Personnalisé"};

// Copied byte by byte because record offsets such as 637 are not aligned for a float.
double ReelEnregistrement(const uint8_t* b, int offset) {
  float f;
  std::memcpy(&f, b + offset, 4);
  // The dossier's amounts as every study counts them (left out, and said).
  return MontantCompte(f);
}

// Narrowing to a 4-byte float keeps about seven significant digits, so whole amounts above 16 777
// 216 may be rounded.
void EcritReelEnregistrement(uint8_t* b, int offset, long double valeur) {
  const float f = static_cast<float>(valeur);
  std::memcpy(b + offset, &f, 4);
}

void RresultatPatrimonial::Raz() {
  Entete = 0;
  Reserve = 0;
  Series = {};
  for (auto& l : LignesISF.v) l = RISF{};
  for (auto& s : Successions.v) s = RSuccession{};
}

namespace {

// IMMORAPP
constexpr int kImmorappAcquisition = 67;
constexpr int kImmorappRegime = 1561;
constexpr int kImmorappPropriete = 1591;
// RFONCIER: the declaration's yearly tables, from the acquisition year.
constexpr int kRfoncierLoyers = 637;
// One table takes 50 reals of 4 bytes, 200 in all, so the rents starting at 637 end just where
// this one begins. A column beyond 50 would read the next table.
constexpr int kRfoncierCharges = 837;
constexpr int kRfoncierTroisieme = 1237;
// EMPRUNTS
constexpr int kResultatsEmpruntBienLie = 113;
// REVENUS
constexpr int kRevenusMontant = 4;
// RETRAITE
constexpr int kRetraiteMontant = 4;

// Must be constructed before DateSimulation is changed. The destructor restores the saved date on
// every way out of the scope, an exception included.
class GardeDateSimulation {
 public:
  GardeDateSimulation() : date_(DateSimulation) {}
  ~GardeDateSimulation() { DateSimulation = date_; }
  GardeDateSimulation(const GardeDateSimulation&) = delete;
  GardeDateSimulation& operator=(const GardeDateSimulation&) = delete;

 private:
  std::string date_;
};

struct FamilleBien {
  int famille;
  const char* fichier;
};
// The numbers are the first two digits of the rubric read as an integer, so "07" matches 7.
// Families without a row, such as 51, have no asset file.
constexpr FamilleBien kFamillesBiens[] = {
    {1, "IMMOBUSA"}, {2, "IMMORAPP"},  {3, "FONCIER"},   {4, "VALMOBIL"},
    {5, "LIQUIDIT"}, {6, "AUTREVAL"},  {7, "PRIMEUNI"},  {22, "RETRPERS"},
    {50, "DETTES"},  {54, "EMPRUNTS"}, {60, "PARTICIP"},
};

// Interest and insurance of the loan in the EMPRUNTS buffer paid between the
// two dates.
long double CoutEmpruntEntre(const std::string& avant, const std::string& apres) {
  // The schedule gives totals up to a date, so the period's cost is a difference: 9 900 by the
  // later date less 7 700 by the earlier one leaves 2 200. The annuity and capital are only
  // required outputs and are not used.
  double annuite = 0, capital = 0, interets0 = 0, assurance0 = 0, interets1 = 0, assurance1 = 0;
  CalculeTableauAmortissement(apres, annuite, capital, interets1, assurance1);
  CalculeTableauAmortissement(avant, annuite, capital, interets0, assurance0);
  return (static_cast<long double>(interets1) + assurance1) -
         (static_cast<long double>(interets0) + assurance0);
}

// Collects all the keys before returning, so the caller may read the same file in its loop without
// losing its place. The keys must begin with the asset's 17 characters; the first that does not
// ends the scan.
std::vector<std::string> ClesLiees(const char* fichier, const char* cle, const std::string& bien) {
  std::vector<std::string> cles;
  HLitRecherche(fichier, cle, bien);
  while (!HEnDehors() && CopyFrom(TexteCleHF(fichier, cle), 1, 17) == bien) {
    cles.push_back(TexteCleHF(fichier, cle));
    HLitSuivant(fichier, cle);
  }
  return cles;
}

}  // namespace

// A missing property or declaration gives 0, which is still written so that no earlier amount
// stays in the buffer. Only the amount in the buffer is set here; storing the record is left to
// the caller.
void CalculeRevenuFoncierNet(const std::string& cleBien, int annee) {
  long double net = 0;
  std::string propriete;
  if (LitEnregistrementExact("IMMORAPP", "CODCLEF", cleBien)) {
    const uint8_t* bien = TamponHF("IMMORAPP");
    const int premiere =
        ConvertitEnEntier(CopyFrom(ReadRecordText(bien + kImmorappAcquisition, 8), 1, 4));
    const std::string regime = SupprimeEspaces(ReadRecordText(bien + kImmorappRegime, 5));
    propriete = ReadRecordText(bien + kImmorappPropriete, 1);
    if (LitEnregistrementExact("RFONCIER", "CODCLEF", cleBien)) {
      const uint8_t* d = TamponHF("RFONCIER");
      // Column 1 is the acquisition year: a property bought in 2020 uses column 5 for 2024, so its
      // rents are at 637 + 16 = 653. Years outside the 50 columns count as 0.
      const int c = annee - premiere + 1;
      long double loyers = 0, charges = 0, troisieme = 0;
      if (c >= 1 && c <= kAnneesProjection) {
        loyers = ReelEnregistrement(d, kRfoncierLoyers + 4 * (c - 1));
        charges = ReelEnregistrement(d, kRfoncierCharges + 4 * (c - 1));
        troisieme = ReelEnregistrement(d, kRfoncierTroisieme + 4 * (c - 1));
      }
      // Only regime "1" deducts anything; under the others the gross rents are the result.
      if (regime != "1") {
        net = loyers;
      } else {
        net = loyers - charges;
        // The loan period is the calendar year of DonneDateDuJour(0), from one 31 December to the
        // next; annee only chooses the table column.
        const int travail = ConvertitEnEntier(CopyFrom(DonneDateDuJour(0), 1, 4));
        const std::string fin = FormateEntier(travail, 4) + "1231";
        const std::string debut = FormateEntier(travail - 1, 4) + "1231";
        const std::string dossier = CopyFrom(cleBien, 1, 8);
        long double couts = 0;
        HLitRecherche("EMPRUNTS", "CODCLEF", dossier);
        while (!HEnDehors() &&
               CopyFrom(TexteItemHF("EMPRUNTS", items::emprunts::Detenteur), 1, 8) == dossier) {
          const std::string lien = ReadRecordText(TamponHF("EMPRUNTS") + kResultatsEmpruntBienLie, 17);
          // The loan may be the other spouse's: the person digit is ignored.
          if (CopyFrom(lien, 1, 8) == dossier && CopyFrom(lien, 10, 8) == CopyFrom(cleBien, 10, 8))
            couts += CoutEmpruntEntre(debut, fin);
          HLitSuivant("EMPRUNTS", "CODCLEF");
        }
        net -= couts;
        // Rents of 12 000 less charges of 3 000 and loan costs of 4 000 leave 5 000; a third
        // amount of 6 000 would give -1 000, brought back to 0. A loss is therefore never passed
        // on.
        if (net > 0) net -= troisieme;
        if (net < 0) net = 0;
      }
    }
  }
  if (propriete == "3") net /= 2;
  EcritReelItemHF("REVENUS", kRevenusMontant, static_cast<double>(net));
}

// Answers the part of montant counted in the twelve months ending at dateAnnee, for an amount that
// starts at retirement (apparait) or stops there.
double ProrataRetraite(const std::string& dateAnnee, const std::string& dateRetraite, bool apparait,
                      double montant) {
  std::string debutTexte;
  AjouteMois(dateAnnee, -12, debutTexte);
  // As year-month-day integers, dates compare in calendar order.
  const int debut = ConvertitEnEntier(debutTexte);
  const int fin = ConvertitEnEntier(dateAnnee);
  const int retraite = ConvertitEnEntier(dateRetraite);
  if (debut <= retraite && retraite <= fin) {
    // If three months remain after retirement, 12 000 gives 3 000 when it appears and 9 000 when
    // it disappears; the two parts always add up to the whole.
    const long double m = CalculeNbMois(dateRetraite, dateAnnee, 0);
    const long double part = m * montant / 12;
    return static_cast<double>(apparait ? part : montant - part);
  }
  // Retirement lies outside the period here. An appearing amount is full once retirement is past,
  // a disappearing one while it is still to come; otherwise nothing is counted.
  if (apparait ? debut > retraite : fin < retraite) return montant;
  return 0;
}

const char* FichierDuBien(const std::string& cleBien) {
  const int famille = ConvertitEnEntier(CopyFrom(cleBien, 10, 2));
  for (const auto& f : kFamillesBiens)
    if (f.famille == famille) return f.fichier;
  return nullptr;
}

// The pointer answered is the file's own buffer, so another read of that file can change what it
// shows. On null the user has already been told, and the caller has to cope without the record.
uint8_t* TrouveEnregistrementBien(const std::string& cleBien) {
  const char* fichier = FichierDuBien(cleBien);
  if (fichier && LitEnregistrementExact(fichier, "CODCLEF", cleBien)) return TamponHF(fichier);
  EnvoieCommandeWD(
      "info,Erreur. Le bien n'a pas pu être trouvé dans la base de données. Les informations "
      "qui seront affichées ne seront pas exactes.");
  return nullptr;
}

double ValeurApresTransmissionsAnnee(const std::string& cleBien, const std::string& dateAnnee,
                                    const uint8_t* enregistrement, double valeur) {
  const GardeDateSimulation garde;
  DateSimulation = dateAnnee;
  const char* fichier = FichierDuBien(cleBien);
  // The record passed must hold the file's full buffer size. Without it, or for an unknown family,
  // the gift calculations are skipped but the final valuation still runs.
  if (enregistrement && fichier) {
    // The donation routines read the asset's file again: they get a copy.
    const std::vector<uint8_t> actif(enregistrement, enregistrement + BufferSize(fichier));
    for (const std::string& k : ClesLiees("BIENSDON", "CODBIEN", cleBien))
      CalculeBienDonne('P', k, fichier, actif.data());
    for (const std::string& k : ClesLiees("BIENRECU", "CODRECU", cleBien))
      CalculeBienRecu("P", k, fichier, actif.data());
  }
  return static_cast<double>(CalculeValeurBienApresTransmissions(cleBien, "3", valeur));
}

double EstimePensionsRetraite(const std::string& cleClient) {
  const std::string personne = CopyFrom(cleClient, 1, 9);
  long double a[5] = {0, 0, 0, 0, 0};
  // Reads the person's keys in the 20 rubrics, up to and including the upper bound tested by the
  // loop.
  HLitRechercheOuSuivant("RETRAITE", "CODCLEF", personne + "20000000");
  while (!HEnDehors() && TexteCleHF("RETRAITE", "CODCLEF") <= personne + "20999999") {
    // The last three digits of the rubric choose the total: "20003" adds to a[3]. Several records
    // of one rubric are summed, and numbers outside 1 to 4 are ignored.
    const int k =
        ConvertitEnEntier(CopyFrom(TexteItemHF("RETRAITE", items::retraite::Rubrique), 3, 3));
    if (k >= 1 && k <= 4) a[k] += ReelItemHF("RETRAITE", kRetraiteMontant);
    HLitSuivant("RETRAITE", "CODCLEF");
  }
  // A stored amount wins over an estimate, which only fills the totals among 1 to 3 that are still
  // 0. The fourth has no estimate and keeps its stored sum, and when the first three are all
  // present the estimate is not computed.
  if (a[1] == 0 || a[2] == 0 || a[3] == 0) {
    const auto b = EstimeRetraitesParRegime(personne, CodeSocieteRetraite);
    for (int k = 1; k <= 3; ++k)
      if (a[k] == 0) a[k] = b[static_cast<size_t>(k)].pension;
  }
  return static_cast<double>(a[1] + a[2] + a[3] + a[4]);
}

}  // namespace velmora
