// Donation rules and transmitted assets: usufruct scales, the exemption of
// some asset categories with the recall of earlier donations, the yearly
// revaluation of donated and received assets, the value a client still holds
// in an asset, and the numbering of donors, donations and asset rows.
// Three-value items hold usufruct, bare ownership and full ownership.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// What a client holds in one asset after what was given and received; filled
// by CalculeValeurBienApresTransmissions.
struct RDetailTransmission {
  double UsufruitDetenu = 0;
  double NueProprieteDetenue = 0;
  double PleineProprieteDetenue = 0;
  double UsufruitTaxableDetenu = 0;
  double NueProprieteTaxableDetenue = 0;
  double PleineProprieteTaxableDetenue = 0;
  int16_t DureeUsufruitTemporaire = 0;
  std::string DateNaissanceUsufruitier;  // AAAAMMJJ
  int16_t AgeUsufruitier = 0;
};
extern RDetailTransmission DetailTransmission;
void ReinitialiseDetailTransmission();

// Ceiling of the first exemption tranche in force at a date (AAAAMMJJ).
float PlafondExonerationDonation(const std::string& date);

// Exempt amount of a new donation of the donee key (13) at the date (work
// date when empty); flag "S" also recalls the donations of the same day.
// Categories 31001 and 31002, and 31003 for the land variant.
float CalculeExonerationDonation(const std::string& cle, const std::string& date,
                                 const std::string& indicateur, float montant);
float CalculeExonerationDonationFonciere(const std::string& cle, const std::string& date,
                                         const std::string& indicateur, float montant);

// Usufruct fraction of the scale in force at the date (work date when blank).
double CoefUsufruitBareme(int16_t age, const std::string& date);

// Usufruct fraction of a temporary usufruct of n whole years.
double CoefUsufruitTemporaire(int16_t duree);

// Revalues the donated asset row of the CODBIEN key (33) from the asset's own
// record (the caller's buffer of the asset file named).
void CalculeBienDonne(char mode, const std::string& cle, const std::string& fichier,
                      const uint8_t* actif);

// Revalues the received asset row of the CODRECU key (32).
void CalculeBienRecu(const std::string& mode, const std::string& cle, const std::string& texte,
                     const uint8_t* actif);

// Brings the donated and received shares of the asset (key of 17) up to date
// from the asset's record in the file's buffer, which is left as it was;
// both services save the rows they recompute.
void RecalculeTransmissionsActif(const std::string& fichier, const std::string& cle);

// Value the holder ("1", "2", or "3" for both) keeps in the asset of the key
// (17) after donations and receptions; fills DetailTransmission.
double CalculeValeurBienApresTransmissions(const std::string& cle, const std::string& filtre,
                                           double valeur);
// Whether a gift or an inheritance row names an asset of the household (its
// code of 8): most households have none, and their assets need not be looked
// up in either file. Both files are left where they were.
bool TransmissionsDuMenage(const std::string& menage);
// What it gives for an asset that no gift or inheritance row names, once
// both files have been searched: the value whole, in full ownership. The
// search left both files out of range; a caller that has seen it once for
// the household need not search again.
double ValeurBienSansTransmission(double valeur);

// What the last CalculeValeurBienApresTransmissions left: the six values of
// DetailTransmission in its order, read from index 1.
extern double RepartitionValeurBien[7];
// Its summary of the matching rows. Totaux[3] (the fourth) is the received
// usufruct still taxable plus the bare ownership given less its taxable part.
struct RRecapTransmissions {
  double Totaux[5] = {};
  int16_t Nombre = 0;
  std::string Date;
  std::string Reference;
};
extern RRecapTransmissions RecapTransmissions;

// Next free codes.
std::string NouveauCodeDonateur(const std::string& codeClient);
std::string NouveauCodeDonation(const std::string& cleDonataire);
std::string NouveauCodeBienDonne(const std::string& cle);
std::string NouveauCodeBienRecu(const std::string& cle);
std::string NouveauNumeroCodClef(const std::string& cle, const uint8_t* enreg,
                                 const std::string& fichier);

// The exemption computation on a list of donations of one pair: the earlier
// ones in any order and the new one last. Holds at most the new donation and
// kMaxEarlierDonations earlier ones; a longer list gives no result.
struct DonationEntry {
  std::string date;  // AAAAMMJJ
  double montant = 0;
};
inline constexpr int kMaxEarlierDonations = 18;
std::optional<double> ExemptionOfLastDonation(std::vector<DonationEntry> entries);

}  // namespace velmora
