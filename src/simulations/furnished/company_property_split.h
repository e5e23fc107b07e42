// The short study of a company under corporate tax that sells the bare
// ownership of its building and keeps the usufruct for some years (paying no
// rent meanwhile), against selling the full ownership (and then paying a
// rent). Its five inputs are stored by the suite; this program computes the
// split and writes the print rows of "IMPSIMMIS".
#pragma once

#include <cstddef>
#include <string>

#include "foundation/database/records.h"

namespace velmora {

// The first 257 bytes of the stored study.
struct RSimMIS {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;
  TexteCourt<3> Sequence;
  uint8_t Reserve32[2];
  TexteCourt<122> Libelle;
  ReelSimple ValeurAcquisition;
  ReelSimple ValeurNetteComptable;
  ReelSimple ValeurCession;  // of the full ownership
  ReelSimple DureeUsufruit;  // years
  ReelSimple LoyerAnnuel;
  // Computed.
  ReelSimple ValeurNuePropriete;
  ReelSimple PartNuePropriete;  // a fraction
  ReelSimple ValeurComptableReportee;
  ReelSimple ValeurUsufruit;
  ReelSimple PartUsufruit;
  ReelSimple PlusValue;
  ReelSimple ImpotPlusValue;
  ReelSimple TresorerieNette;
  ReelSimple AnneesSansLoyer;
  ReelSimple ImpotPleinePropriete;
  ReelSimple TresoreriePleinePropriete;
  uint8_t Reserve221[36];
};
static_assert(sizeof(RSimMIS) == 257);
static_assert(offsetof(RSimMIS, Libelle) == 34);
static_assert(offsetof(RSimMIS, ValeurAcquisition) == 157);
static_assert(offsetof(RSimMIS, ValeurCession) == 165);
static_assert(offsetof(RSimMIS, LoyerAnnuel) == 173);
static_assert(offsetof(RSimMIS, ValeurNuePropriete) == 177);
static_assert(offsetof(RSimMIS, TresorerieNette) == 205);
static_assert(offsetof(RSimMIS, TresoreriePleinePropriete) == 217);

// The study loaded by the last header, zero when it found none.
extern RSimMIS SimMIS;
void ReinitialiseSimMIS();

// Loads the study of the key (string[28]) and writes the option row of the
// job. A study that is missing, of another dossier or kind than its key
// says, or without a sale value, gives no row: the user is told, and the
// study rows that follow write nothing either.
void EcritEnteteImpSimMIS(const std::string& cleSimulation, const std::string& cleTravail);

// The label and value rows of the study the header loaded.
void EcritEtudeSimMIS(const std::string& cleSimulation, const std::string& cleTravail);

// The computed figures, in double: the record keeps them in single precision.
struct ResultatsSortieImmeuble {
  double ValeurNuePropriete = 0, PartNuePropriete = 0, ValeurComptableReportee = 0;
  double ValeurUsufruit = 0, PartUsufruit = 0, PlusValue = 0, ImpotPlusValue = 0;
  double TresorerieNette = 0, AnneesSansLoyer = 0, ImpotPleinePropriete = 0;
  double TresoreriePleinePropriete = 0;
};

// Fills the computed fields of SimMIS from its inputs, taxing the gains at
// the normal corporate-tax rates of the work year, and gives them unrounded.
ResultatsSortieImmeuble CalculeSimMIS();

}  // namespace velmora
