// The wealth projection's result record (yearly series, IFI lines and
// succession scenarios), its classification label tables, and the support
// routines the engine and the year write-back share: the net land income of
// a rental property, the share of a year around a retirement date, the
// record of an asset, the value kept after donations, the pension estimate.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "simulations/projection/projection_records.h"

namespace velmora {

// One category row of a year's IFI base.
struct RISF {
  std::string Libelle;
  double Valeur = 0;
  double Passif = 0;
  double Exonere = 0;
  double Taxable = 0;
};

// One succession scenario of one year: up to 20 heirs.
struct RSuccession {
  int32_t NbHeritiers = 0;
  int32_t NbLignes = 0;
  double TotalDroits = 0;
  double TotalDroitsOption = 0;
  Tableau1<double, 20> Droits{};
  Tableau1<std::string, 20> Prenoms;
  Tableau1<std::string, 20> Noms;  // " (DCD)" after a deceased heir
  Tableau1<double, 20> DroitsOption{};
};

// Series numbers of the result record.
inline constexpr int kSeriesResultat = 83;
inline constexpr int kSerieRepartitionRisque = 0;      // + category 1 to 10
inline constexpr int kSerieRepartitionLiquidite = 11;  // + category
inline constexpr int kSerieRepartitionClasse = 22;     // + category
inline constexpr int kSerieRepartitionHorizon = 33;    // + category
inline constexpr int kSerieRepartitionUsage = 43;      // + category 1 to 10
inline constexpr int kSerieTotalActif = 54;
inline constexpr int kSerieTotalPassif = 55;
inline constexpr int kSerieSoldeNet = 56;
inline constexpr int kSerieValeurParClasse = 57;   // + element class 0 to 10
inline constexpr int kSerieFluxParCategorie = 68;  // + flow category 0 to 7
inline constexpr int kSerieBudgetRevenus = 76;
inline constexpr int kSerieBudgetDepenses = 77;
inline constexpr int kSerieBudgetEmprunts = 78;
inline constexpr int kSerieBudgetImpots = 79;
inline constexpr int kSerieBudgetDisponible = 80;
inline constexpr int kSerieIFIAnnuel = 82;

inline constexpr int kLignesISFParAnnee = 13;

struct RresultatPatrimonial {
  int16_t Entete = 0;
  double Reserve = 0;
  std::array<ParAnnee<double>, kSeriesResultat> Series{};
  Tableau1<RISF, kLignesISFParAnnee * kAnneesProjection> LignesISF;
  Tableau1<RSuccession, 2 * kAnneesProjection> Successions;

  // Line t (1 to 13) of year y; scenario s (1 client first, 2 partner first) of year y.
  RISF& LigneISF(int annee, int ligne) {
    return LignesISF[kLignesISFParAnnee * (annee - 1) + ligne];
  }
  RSuccession& Succession(int scenario, int annee) {
    return Successions[kAnneesProjection * (scenario - 1) + annee];
  }
  // Everything back to zero and empty texts.
  void Raz();
};

// Labels of lines 1 to 12 of a year's IFI lines.
extern const std::array<const char*, 12> kLibellesLignesISF;

// Classification labels: index 0 "Non défini", the last "Personnalisé".
extern const std::array<const char*, 9> LibellesClasses;
extern const std::array<const char*, 5> LibellesUsages;
extern const std::array<const char*, 6> LibellesRisques;
extern const std::array<const char*, 6> LibellesLiquidites;
extern const std::array<const char*, 5> LibellesHorizons;

// A single of a record at a byte offset; written from an extended value.
double ReelEnregistrement(const uint8_t* b, int offset);
void EcritReelEnregistrement(uint8_t* b, int offset, long double valeur);

// Net land income of the rental property cleBien (17) for the calendar year
// annee, into the amount of the REVENUS buffer; 0 without the property or
// its declaration.
void CalculeRevenuFoncierNet(const std::string& cleBien, int annee);

// The part of montant that falls, in the twelve months ending at dateAnnee,
// after (apparait) or before the retirement date.
double ProrataRetraite(const std::string& dateAnnee, const std::string& dateRetraite, bool apparait,
                      double montant);

// The file of an asset key by the rubric family of its characters 10-11;
// null for a family that is no asset's.
const char* FichierDuBien(const std::string& cleBien);

// Reads the asset's record into its file's buffer and answers the buffer;
// null (and the user told) when no record has that key.
uint8_t* TrouveEnregistrementBien(const std::string& cleBien);

// The household's value of the asset at dateAnnee after the donations made
// from it and the shares received in it, the donation rows recomputed at
// that date from the asset's record.
double ValeurApresTransmissionsAnnee(const std::string& cleBien, const std::string& dateAnnee,
                                    const uint8_t* enregistrement, double valeur);

// The yearly retirement pension of one person (9): the stored pension rows,
// and the estimates by profession for each of the three schemes without one.
double EstimePensionsRetraite(const std::string& cleClient);

}  // namespace velmora
