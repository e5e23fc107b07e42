/*
 * Revalues the gift and inheritance rows of an asset from its present value, then adds them up to
 * tell what a holder still keeps in it. CalculeBienDonne and CalculeBienRecu each load one row,
 * scale its original values, work out the taxable parts and save the row.
 * CalculeValeurBienApresTransmissions only reads those saved figures, so rows must be revalued
 * before it runs. Its results go to the globals DetailTransmission, RecapTransmissions and
 * RepartitionValeurBien, which the next call overwrites. Records are reached through each file's
 * single current buffer, so the order of reads matters throughout.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "calc/donations/donations.h"
#include "calc/record_access.h"
#include "foundation/database/items/client.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

// Items of BIENSDON.
enum : int {
  kDonCodeDonataire = 1,
  kDonCleBien = 3,
  kDonCategorie = 5,
  kDonDate = 6,
  // Items read with an index hold three values: 0 usufruct, 1 bare ownership, 2 full ownership.
  kDonValeursActuelles = 7,
  kDonTaxablesActuelles = 8,
  kDonValeursDonnees = 9,
  kDonTaxablesDonation = 10,
  kDonExonerations = 11,
  // Value of the whole asset that the given shares are measured against; the ratios below divide
  // by it.
  kDonValeurBien = 13,
  kDonReserveUsufruit = 16,
  kDonValeurUsufruitReserve = 17,
  kDonDureeUsufruit = 21,
  kDonEngagement = 23,
  kDonNaissanceUsufruitier = 26,
  kDonAbattementPlafonne = 27,
  kDonValeurEligible = 28,
  kDonPassif = 29,
};

// Items of BIENRECU.
enum : int {
  kRecuCleBien = 1,
  kRecuCodeDonateur = 2,
  kRecuValeursActuelles = 4,
  kRecuValeursRecues = 5,
  kRecuTaxablesActuelles = 6,
  kRecuTaxablesReception = 7,
  kRecuDate = 8,
  kRecuValeurBien = 9,
  kRecuUsufruitTiers = 10,
  kRecuUsufruitierDecede = 11,
  kRecuAgeUsufruitier = 12,
  kRecuCategorie = 15,
  kRecuTaxablesSaisies = 16,
  kRecuDureeUsufruit = 17,
};

// The first three are items of DONATEUR (birth date, "O" once deceased, date of death), the fourth
// is the birth date in SUCCRESE.
constexpr int kDonateurNaissance = 5;
constexpr int kDonateurDecede = 6;
constexpr int kDonateurDeces = 7;
constexpr int kSuccreseNaissance = 6;
// Item 4 of the common head (texts of 9, 5 and 3, then the value).
constexpr int kValeurTeteCommune = 20;

// The first items shared by the asset files: item 4 the value today, item
// 11 a flag; FONCIER's item 15 marks land eligible for the exemption.
float AssetValue(const std::string& fichier, const uint8_t* actif) {
  // An unknown file, a null record or a file of fewer than four items counts as a value of 0. The
  // float is copied out bytewise because its offset in the record need not be aligned.
  const FichierHF* f = TrouveFichierHF(fichier);
  if (!f || !actif || f->items.size() < 4) return 0;
  float v;
  std::memcpy(&v, actif + f->items[3].offset, 4);
  return v;
}

// Items are numbered from 1. An unknown file or one with too few items gives an empty text, which
// no test against "O" accepts.
std::string AssetFlag(const std::string& fichier, const uint8_t* actif, int item) {
  const FichierHF* f = TrouveFichierHF(fichier);
  if (!f || !actif || static_cast<int>(f->items.size()) < item) return {};
  const ItemHF& i = f->items[static_cast<size_t>(item - 1)];
  return ReadRecordText(actif + i.offset, i.taille);
}

// True below half a unit either way: 0.4 gives true, 0.5 rounds to 1 and gives false. It guards
// the divisions by stored amounts.
bool RoundsToZero(double x) { return std::lround(x) == 0; }

// Indicator 2 of the person's CLIENT record to "N": the transmissions have
// changed since the last study.
void MarkClientChanged() {
  // CLIENT must already hold the person's record: the flag is written straight into the file's
  // buffer and HModifie saves what is there.
  const FichierHF* f = TrouveFichierHF("CLIENT");
  uint8_t* p = f->tampon + f->items[items::client::Indicateurs - 1].offset;
  WriteRecordText(p + 2, 1, "N");
  HModifie("CLIENT");
}

// The usufruct fraction of a person of that age at the date, or of the
// temporary usufruct's remaining years.
double UsufructFraction(int age, const std::string& date, int duree, int ecoulees) {
  // A duration wins over the age. With 15 years of which 12 have elapsed, 3 remain, one started
  // period, hence 0.23; with none elapsed it is 0.46. Once no year remains the fraction is 0.
  if (duree > 0) return CoefUsufruitTemporaire(static_cast<int16_t>(duree - ecoulees));
  return CoefUsufruitBareme(static_cast<int16_t>(age), date);
}

}  // namespace

// The key is cut by position: 1 to 17 the asset, with its category at 10 to 14, then 18 to 26 the
// donor and 18 to 30 the donee. Nothing is written when the row does not exist.
void CalculeBienDonne(char /*mode*/, const std::string& cle, const std::string& fichier,
                      const uint8_t* actif) {
  const SavedBuffer garde("BIENSDON", "CODBIEN");
  if (!LitEnregistrementExact("BIENSDON", "CODBIEN", cle)) return;

  const double valeurBien = ReelItemHF("BIENSDON", kDonValeurBien);
  const float valeurActif = AssetValue(fichier, actif);
  const std::string rubrique = CopyFrom(cle, 10, 5);
  // Growth since the gift: an asset of 200000 now worth 250000 gives 1.25, so a share of 100000
  // becomes 125000. Without a usable original value the given amounts are kept as they are.
  double q = RoundsToZero(valeurBien) ? 1 : valeurActif / valeurBien;
  // For this category a present value of zero keeps the given amounts instead of bringing them
  // down to zero.
  if (rubrique == "60002" && RoundsToZero(valeurActif)) q = 1;
  double donnee[3], actuelle[3], part[3], dette[3];
  const double passif = ReelItemHF("BIENSDON", kDonPassif);
  for (int k = 0; k < 3; ++k) {
    donnee[k] = ReelItemHF("BIENSDON", kDonValeursDonnees, k);
    actuelle[k] = donnee[k] * q;
    EcritReelItemHF("BIENSDON", kDonValeursActuelles, static_cast<float>(actuelle[k]), k);
    // The debt is split in proportion to the shares: 100000 given out of 200000 carries 20000 of a
    // debt of 40000. It is not scaled by q, so the same amount is deducted at the gift and today.
    part[k] = RoundsToZero(valeurBien) ? 1 : donnee[k] / valeurBien;
    dette[k] = passif * part[k];
  }

  // The tests run in order and a later match replaces an earlier one. The default 31999 falls
  // outside the exemption range tested further down.
  std::string categorie = "31999";
  if (rubrique == "03005") categorie = "31001";
  if (rubrique == "03006") categorie = "31002";
  if (rubrique == "03002" &&
      (MetEnMajuscules(SupprimeEspaces(fichier)) != "FONCIER" || AssetFlag(fichier, actif, 15) == "O"))
    categorie = "31003";
  if (rubrique == "03004") categorie = "31101";
  if (rubrique == "03003") categorie = "31102";
  // Placed last so that this flag prevails over the category drawn from the key.
  if (MetEnMajuscules(AssetFlag(fichier, actif, 11)) == "O") categorie = "31201";
  EcritTexteItemHF("BIENSDON", kDonCategorie, categorie);

  const std::string donateur = CopyFrom(cle, 18, 9);
  const std::string naissanceDonateur = LitEnregistrementExact("CLIENT", "CODCLI", donateur)
                                            ? TexteItemHF("CLIENT", items::client::DateNaissance)
                                            : std::string();
  const std::string naissanceDonataire =
      LitEnregistrementExact("SUCCRESE", "CODSUCC", CopyFrom(cle, 18, 13))
          ? TexteItemHF("SUCCRESE", kSuccreseNaissance)
          : std::string();
  const int duree = ItemInt16("BIENSDON", kDonDureeUsufruit);
  const std::string d = TexteItemHF("BIENSDON", kDonDate);
  // The gift date is treated as a birth date, so its age is the number of whole years elapsed
  // since the gift.
  const int ecoulees = CalculeAge(d, "", 0);

  double taxableDonation[3], taxableActuelle[3];
  // Usufruct given to the donee.
  const double uDonataireDonation = UsufructFraction(CalculeAge(naissanceDonataire, d, 0), d, duree, 0);
  // An empty date stands for today, for the age as for the scale, whereas the line above uses the
  // age and scale of the gift date.
  const double uDonataire = UsufructFraction(CalculeAge(naissanceDonataire, "", 0), "", duree, ecoulees);
  // The debt comes off before the fraction: 100000 less 20000, given in 2010 to a donee aged 45
  // (0.6), is taxable for 48000.
  taxableDonation[0] = (donnee[0] - dette[0]) * uDonataireDonation;
  taxableActuelle[0] = (actuelle[0] - dette[0]) * uDonataire;
  // Bare ownership: the usufruct stays with the donor or the person named.
  const std::string naissanceUsufruitier = TexteItemHF("BIENSDON", kDonNaissanceUsufruitier);
  // The person named counts only when the reserve item is "N" and a birth date is present;
  // otherwise the donor's own age sets the usufruct.
  const std::string usufruitier =
      TexteItemHF("BIENSDON", kDonReserveUsufruit) == "N" && !EstVide(naissanceUsufruitier)
          ? naissanceUsufruitier
          : naissanceDonateur;
  const double uDonation = UsufructFraction(CalculeAge(usufruitier, d, 0), d, duree, 0);
  const double uActuel = UsufructFraction(CalculeAge(usufruitier, "", 0), "", duree, ecoulees);
  // Bare ownership is worth what the usufruct leaves: with a usufructuary of 65 under the scale
  // since 2004 (0.4), a net 80000 is taxable for 48000.
  taxableDonation[1] = (1 - uDonation) * (donnee[1] - dette[1]);
  taxableActuelle[1] = (1 - uActuel) * (actuelle[1] - dette[1]);
  taxableDonation[2] = donnee[2] - dette[2];
  taxableActuelle[2] = actuelle[2] - dette[2];
  for (int k = 0; k < 3; ++k) {
    // A debt larger than the share would otherwise give a negative base, and a negative exemption
    // after it.
    taxableDonation[k] = std::max(0.0, taxableDonation[k]);
    taxableActuelle[k] = std::max(0.0, taxableActuelle[k]);
    EcritReelItemHF("BIENSDON", kDonTaxablesDonation, static_cast<float>(taxableDonation[k]), k);
    EcritReelItemHF("BIENSDON", kDonTaxablesActuelles, static_cast<float>(taxableActuelle[k]), k);
  }
  const bool reserve = MetEnMajuscules(TexteItemHF("BIENSDON", kDonReserveUsufruit)) == "O";
  EcritReelItemHF("BIENSDON", kDonValeurUsufruitReserve,
                  static_cast<float>(reserve ? actuelle[1] - taxableActuelle[1] : 0));

  double exoneration[3] = {0, 0, 0};
  // Codes have the same length, so comparing them as text follows their numeric order; both bounds
  // are excluded.
  if (categorie > "31000" && categorie < "31999") {
    const double s = taxableDonation[0] + taxableDonation[1] + taxableDonation[2];
    const std::string donataire = TexteItemHF("BIENSDON", kDonCodeDonataire);
    double e = 0;
    if (categorie == "31001" || categorie == "31002")
      e = CalculeExonerationDonation(donataire, d, "D", static_cast<float>(s));
    else if (categorie == "31003")
      e = CalculeExonerationDonationFonciere(donataire, d, "D", static_cast<float>(s));
    else if (categorie >= "31101" && categorie <= "31199")
      e = 0.75 * s;
    else if (categorie >= "31201" && categorie <= "31299")
      e = s;
    // The exemption is computed on the whole gift, then shared by taxable value: 75000 over 0,
    // 60000 and 40000 gives 0, 45000 and 30000. With no taxable value the three stay at zero.
    if (!RoundsToZero(s))
      for (int k = 0; k < 3; ++k) exoneration[k] = taxableDonation[k] / s * e;
  }
  const bool engagement = TexteItemHF("BIENSDON", kDonEngagement) == "O";
  const bool plafonne = TexteItemHF("BIENSDON", kDonAbattementPlafonne) == "O";
  // Replaces the category's exemption. From 3 August 2005 all three shares get 75 %; before that
  // only full ownership is replaced, at half, and the two others keep what the category gave.
  if (engagement && !plafonne) {
    if (d >= "20050803")
      for (int k = 0; k < 3; ++k) exoneration[k] = 0.75 * taxableDonation[k];
    else
      exoneration[2] = 0.5 * taxableDonation[2];
  }
  // Concerns full ownership only, and only its eligible part b. For b of 2000000 in 2022, the
  // commitment gives 1500000 plus 300000 (a quarter, capped), and without it the exemption stops
  // at 300000.
  if (plafonne && !RoundsToZero(valeurBien)) {
    const double b = ReelItemHF("BIENSDON", kDonValeurEligible) / valeurBien * taxableDonation[2];
    const double plafond = d >= "20240101" ? 500000 : 300000;
    exoneration[2] = engagement ? 0.75 * b + std::min(0.25 * b, plafond) : std::min(b, plafond);
  }
  for (int k = 0; k < 3; ++k)
    EcritReelItemHF("BIENSDON", kDonExonerations, static_cast<float>(exoneration[k]), k);
  HModifie("BIENSDON");

  // The donor is read again so that the flag lands in that record; a donor without a CLIENT record
  // is skipped.
  if (LitEnregistrementExact("CLIENT", "CODCLI", donateur)) MarkClientChanged();
}

// Mode "S" forces the taxable values to be computed whatever the category. Otherwise only 33101
// and 33103 are computed, and other categories start from the taxable values entered in the row.
void CalculeBienRecu(const std::string& mode, const std::string& cle, const std::string& /*texte*/,
                     const uint8_t* actif) {
  const SavedBuffer recu("BIENRECU", "CODRECU");
  const SavedBuffer client("CLIENT", "CODCLI");
  if (!LitEnregistrementExact("BIENRECU", "CODRECU", cle)) return;

  std::string categorie = TexteItemHF("BIENRECU", kRecuCategorie);
  if (EstVide(categorie)) {
    categorie = "33101";
    EcritTexteItemHF("BIENRECU", kRecuCategorie, categorie);
  }
  const double valeurBien = ReelItemHF("BIENRECU", kRecuValeurBien);
  // The asset's file is not named here: its common head gives item 4.
  float valeurActif = 0;
  // Without an asset record the value stays 0, which brings the current values to zero unless the
  // row has no original value either.
  if (actif) std::memcpy(&valeurActif, actif + kValeurTeteCommune, 4);
  const double q = RoundsToZero(valeurBien) ? 1 : valeurActif / valeurBien;
  const bool saisie = mode == "S";
  double recue[3], actuelle[3];
  for (int k = 0; k < 3; ++k) {
    recue[k] = ReelItemHF("BIENRECU", kRecuValeursRecues, k);
    actuelle[k] = recue[k] * q;
  }
  const std::string receveur = CopyFrom(cle, 18, 9);
  double taxableReception[3] = {0, 0, 0}, taxableActuelle[3] = {0, 0, 0};

  if (categorie == "33101" || categorie == "33103" || saisie) {
    const bool receveurTrouve = LitEnregistrementExact("CLIENT", "CODCLI", receveur);
    const std::string naissanceReceveur =
        receveurTrouve ? TexteItemHF("CLIENT", items::client::DateNaissance) : std::string();
    LitEnregistrementExact("DONATEUR", "CODDONAT", CopyFrom(cle, 18, 12));
    const int duree = ItemInt16("BIENRECU", kRecuDureeUsufruit);
    const int ageSaisi = ItemInt16("BIENRECU", kRecuAgeUsufruitier);
    const std::string reception = TexteItemHF("BIENRECU", kRecuDate);
    const int ecoulees = CalculeAge(reception, "", 0);
    const bool temporaireSansSaisie = categorie == "33103" && !saisie;

    // Starts from the receiver's age today, then lets the category replace it. Category 33102
    // reaches this point only in mode "S".
    double u = CoefUsufruitBareme(static_cast<int16_t>(CalculeAge(naissanceReceveur, "", 0)), "");
    if (categorie == "33102")
      u = duree != 0 ? CoefUsufruitTemporaire(static_cast<int16_t>(duree))
                     : CoefUsufruitBareme(static_cast<int16_t>(ageSaisi), "");
    if (temporaireSansSaisie) u = CoefUsufruitTemporaire(static_cast<int16_t>(duree - ecoulees));
    // Today's fraction serves for both the current value and the value at reception, unlike the
    // donated rows.
    taxableActuelle[0] = u * actuelle[0];
    taxableReception[0] = u * recue[0];

    double f = 1;
    // When skipped, u is still the fraction of the temporary usufruct, so the bare ownership below
    // is its exact complement: 0.46 leaves 0.54.
    if (!temporaireSansSaisie) {
      const bool tiers = TexteItemHF("BIENRECU", kRecuUsufruitTiers) == "O";
      const bool donateurDecede = MetEnMajuscules(TexteItemHF("DONATEUR", kDonateurDecede)) == "O";
      int age = CalculeAge(TexteItemHF("DONATEUR", kDonateurNaissance), "", 0);
      // The donor's age normally sets the usufruct. The age entered replaces it when a third party
      // holds the usufruct and the donor had already died by the reception date.
      if (tiers && ageSaisi > 0 && reception >= TexteItemHF("DONATEUR", kDonateurDeces) &&
          donateurDecede)
        age = ageSaisi;
      if (categorie == "33102") age = ageSaisi;
      u = UsufructFraction(age, "", duree, ecoulees);
      // The half applies to bare and full ownership only; the usufruct was computed above without
      // it.
      if (categorie == "33102" && saisie && CharAt(TexteItemHF("BIENRECU", kRecuCleBien), 9) == '3')
        f = 0.5;
    }
    taxableActuelle[1] = (1 - u) * actuelle[1] * f;
    taxableReception[1] = (1 - u) * recue[1] * f;
    taxableActuelle[2] = actuelle[2] * f;
    taxableReception[2] = recue[2] * f;

    const bool tiers = TexteItemHF("BIENRECU", kRecuUsufruitTiers) == "O";
    const bool tiersDecede = TexteItemHF("BIENRECU", kRecuUsufruitierDecede) == "O";
    const bool donateurDecede = TexteItemHF("DONATEUR", kDonateurDecede) == "O";
    // Either the donor has died and no third party holds the usufruct, or that third party has
    // died. A bare ownership of 100000 taxable for 60000 then counts as 100000 of full ownership
    // in both sets; the values at reception do not change.
    if ((donateurDecede && TexteItemHF("BIENRECU", kRecuUsufruitTiers) == "N") ||
        (taxableActuelle[1] != 0 && tiers && tiersDecede)) {
      // The usufruct has ended: the bare ownership is now full ownership.
      taxableActuelle[2] += actuelle[1];
      actuelle[2] += actuelle[1];
      // Cleared only after both additions, which need actuelle[1]; otherwise the value would be
      // counted twice or lost.
      taxableActuelle[1] = 0;
      actuelle[1] = 0;
    }
  } else {
    for (int k = 0; k < 3; ++k) {
      taxableReception[k] = ReelItemHF("BIENRECU", kRecuTaxablesSaisies, k);
      // The entered amount follows the asset: 80000 with a growth of 1.25 is taxable for 100000
      // today.
      taxableActuelle[k] = taxableReception[k] * q;
    }
  }
  for (int k = 0; k < 3; ++k) {
    EcritReelItemHF("BIENRECU", kRecuValeursActuelles, static_cast<float>(actuelle[k]), k);
    EcritReelItemHF("BIENRECU", kRecuTaxablesActuelles, static_cast<float>(taxableActuelle[k]), k);
    EcritReelItemHF("BIENRECU", kRecuTaxablesReception, static_cast<float>(taxableReception[k]), k);
  }
  HModifie("BIENRECU");
  if (LitEnregistrementExact("CLIENT", "CODCLI", receveur)) MarkClientChanged();
}

namespace {

// The asset held in full ownership at its value, before any gift or
// inheritance row is counted.
void DetailPleinePropriete(double valeur) {
  // Both structures are replaced whole, so nothing of the previously studied asset remains, dates
  // and ages included.
  RDetailTransmission& t = DetailTransmission;
  t = RDetailTransmission{};
  RecapTransmissions = RRecapTransmissions{};
  t.PleineProprieteDetenue = valeur;
  t.PleineProprieteTaxableDetenue = valeur;
}

// Index 0 is left alone. To be called once the detail is final, since the array is a copy and does
// not follow later changes.
void RepartitionDuDetail() {
  const RDetailTransmission& t = DetailTransmission;
  const double repartition[6] = {t.UsufruitDetenu, t.NueProprieteDetenue, t.PleineProprieteDetenue,
                                 t.UsufruitTaxableDetenu, t.NueProprieteTaxableDetenue,
                                 t.PleineProprieteTaxableDetenue};
  std::copy(repartition, repartition + 6, RepartitionValeurBien + 1);
}

}  // namespace

bool TransmissionsDuMenage(const std::string& menage) {
  for (const auto& [fichier, cle] : {std::pair<std::string, std::string>{"BIENSDON", "CODBIEN"},
                                     std::pair<std::string, std::string>{"BIENRECU", "CODRECU"}}) {
    // Restores the file's position on each way out, the early return included.
    const SavedBuffer garde(fichier, cle);
    HLitRecherche(fichier, cle, menage);
    // The household code opens both keys, so checking the first row the search lands on is enough.
    if (!HEnDehors() && TexteCleHF(fichier, cle).substr(0, menage.size()) == menage) return true;
  }
  return false;
}

double ValeurBienSansTransmission(double valeur) {
  DetailPleinePropriete(valeur);
  RepartitionDuDetail();
  return valeur;
}

// Receptions go first because they may replace the starting value, from which the donations are
// then deducted.
double CalculeValeurBienApresTransmissions(const std::string& cle, const std::string& filtre,
                                           double valeur) {
  RDetailTransmission& t = DetailTransmission;
  DetailPleinePropriete(valeur);
  const std::string bien = CopyFrom(cle, 1, 17);
  const bool tous = filtre == "3";
  int comptes = 0;

  HLitRecherche("BIENRECU", "CODCLEF", bien);
  while (!HEnDehors() && TexteItemHF("BIENRECU", kRecuCleBien) == bien) {
    const std::string donateur = TexteItemHF("BIENRECU", kRecuCodeDonateur);
    // The ninth character of the donor code names the holder. Rows of category 33102 count
    // whatever the filter.
    if (CopyFrom(donateur, 9, 1) == filtre || tous ||
        TexteItemHF("BIENRECU", kRecuCategorie) == "33102") {
      // From the first counted reception the asset is held only through its rows, so the value
      // passed in is dropped: rows taxable for 60000 and 40000 give 100000.
      if (++comptes == 1) valeur = t.PleineProprieteDetenue = t.PleineProprieteTaxableDetenue = 0;
      double* detenu[3] = {&t.UsufruitDetenu, &t.NueProprieteDetenue, &t.PleineProprieteDetenue};
      double* taxable[3] = {&t.UsufruitTaxableDetenu, &t.NueProprieteTaxableDetenue,
                            &t.PleineProprieteTaxableDetenue};
      RecapTransmissions.Totaux[3] += ReelItemHF("BIENRECU", kRecuTaxablesActuelles, 0);
      ++RecapTransmissions.Nombre;
      for (int k = 0; k < 3; ++k) {
        const double taxe = ReelItemHF("BIENRECU", kRecuTaxablesActuelles, k);
        valeur += taxe;
        *detenu[k] += ReelItemHF("BIENRECU", kRecuValeursActuelles, k);
        *taxable[k] += taxe;
      }
    }
    // Outside the filter test, so rows of the other holder also set these fields, and a later row
    // overwrites an earlier one. The age entered serves only when the donor has no record.
    if (!RoundsToZero(ReelItemHF("BIENRECU", kRecuValeursActuelles, 1))) {
      const int16_t duree = ItemInt16("BIENRECU", kRecuDureeUsufruit);
      if (duree != 0) {
        t.DureeUsufruitTemporaire = duree;
      } else {
        if (LitEnregistrementExact("DONATEUR", "CODDONAT", donateur))
          t.DateNaissanceUsufruitier = TexteItemHF("DONATEUR", kDonateurNaissance);
        else if (const int16_t age = ItemInt16("BIENRECU", kRecuAgeUsufruitier); age != 0)
          t.AgeUsufruitier = age;
      }
    }
    HLitSuivant("BIENRECU", "CODCLEF");
  }

  HLitRecherche("BIENSDON", "CODBIEN", bien);
  while (!HEnDehors() && TexteItemHF("BIENSDON", kDonCleBien) == bien) {
    // Character 26 of the key is the ninth of the donor code, the holder again.
    if (tous || CharAt(TexteCleHF("BIENSDON", "CODBIEN"), 26) == CharAt(filtre, 1)) {
      ++comptes;
      RecapTransmissions.Totaux[3] += ReelItemHF("BIENSDON", kDonValeursActuelles, 1) -
                                      ReelItemHF("BIENSDON", kDonTaxablesActuelles, 1);
      ++RecapTransmissions.Nombre;
      const double valeurBien = ReelItemHF("BIENSDON", kDonValeurBien);
      const double passif = ReelItemHF("BIENSDON", kDonPassif);
      double actuelle[3], taxable[3];
      for (int k = 0; k < 3; ++k) {
        actuelle[k] = ReelItemHF("BIENSDON", kDonValeursActuelles, k);
        taxable[k] = ReelItemHF("BIENSDON", kDonTaxablesActuelles, k);
        const double part =
            RoundsToZero(valeurBien) ? 1 : ReelItemHF("BIENSDON", kDonValeursDonnees, k) / valeurBien;
        valeur -= actuelle[k] + passif * part;
      }
      // The donor keeps the usufruct of what he gave in bare ownership, and
      // the reverse.
      t.UsufruitDetenu += actuelle[1];
      t.NueProprieteDetenue += actuelle[0];
      // Each share given breaks up full ownership. Giving 125000 in bare ownership removes 125000
      // here and adds as much to the usufruct held; if 75000 was taxable, the taxable usufruct
      // grows by 50000.
      t.PleineProprieteDetenue -= actuelle[0] + actuelle[1] + actuelle[2];
      t.UsufruitTaxableDetenu += actuelle[1] - taxable[1];
      t.NueProprieteTaxableDetenue += actuelle[0] - taxable[0];
      // Assigned, not added: after a donation the taxable full ownership equals the one held.
      t.PleineProprieteTaxableDetenue = t.PleineProprieteDetenue;
      // Once the usufruct is given away its end depends on a duration, else on the person named,
      // else on the donee, in that order.
      if (actuelle[0] != 0) {
        const int16_t duree = ItemInt16("BIENSDON", kDonDureeUsufruit);
        const std::string naissance = TexteItemHF("BIENSDON", kDonNaissanceUsufruitier);
        if (duree != 0) {
          t.DureeUsufruitTemporaire = duree;
        } else if (!EstVide(naissance)) {
          t.DateNaissanceUsufruitier = naissance;
        } else {
          if (LitEnregistrementExact("SUCCRESE", "CODSUCC",
                                     TexteItemHF("BIENSDON", kDonCodeDonataire)))
            t.DateNaissanceUsufruitier = TexteItemHF("SUCCRESE", kSuccreseNaissance);
        }
      }
    }
    HLitSuivant("BIENSDON", "CODBIEN");
  }
  // Gifts can exceed the value, which then stops at zero; the detail is not limited, and a
  // negative value with no counted row is returned unchanged.
  if (comptes > 0 && valeur < 0) valeur = 0;
  RepartitionDuDetail();
  return valeur;
}

}  // namespace velmora
