// The print rows of the transfer of a sole proprietorship: the sale for
// value ("IMPCESSEI") and the donation ("IMPCESSEIG"). Both studies run the
// same evaluation of the small businesses' and the retiring owner's
// exemptions and the same computation of the gains' bases and taxes, in
// memory only; they write the same rows, the sale with its reinvestment, the
// donation with the cost of the gift.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "simulations/disposal/sole_proprietorship_record.h"

namespace velmora {

// The entries. An empty job key asks for a new one; a key that names no
// study of the open dossier writes and deletes nothing.
void PrepareImpCessEI(const std::string& cleSimulation, const std::string& cleImpression);
void PrepareImpCessEIG(const std::string& cleSimulation, const std::string& cleImpression);

// The donation's computation into RSimCessionEIGratuite and its last
// section, the cost of the gift (the options, the taxes, each counted
// beneficiary's duties and the total).
void CalculeImpotsCessEIG();
void EcritCoutDonationCessEIG(const std::string& cleImpression);

// The sale's loader and section writers, in the order the batch of ticked
// simulations calls them after deleting the job's rows. The header reloads
// the study and computes it, so every later section prints computed figures.
void ChargeSimulationCessionEI(const std::string& cleSimulation);

// A stored sale (PRODUITS bytes) with its bases, taxes and balance written
// by the sale's computation at the work date; false for a donation, which
// the sale's computation does not compute. Registered with the stored
// studies' computations.
bool RecalculeVenteEI(std::vector<uint8_t>& octets);
void EnregistreRecalculsEntrepriseIndividuelle();
void EcritEnteteImpCessEI(const std::string& cleSimulation, const std::string& cleImpression);
void EcritPlusValuesProCessEI(const std::string& cleSimulation, const std::string& cleImpression);
void EcritElementsActifCessEI(const std::string& cleSimulation, const std::string& cleImpression);
void EcritLocationGeranceCessEI(const std::string& cleSimulation, const std::string& cleImpression);
void EcritPlusValuesAmortissablesCessEI(const std::string& cleSimulation,
                                        const std::string& cleImpression);
void EcritReinvestissementCessEI(const std::string& cleSimulation,
                                 const std::string& cleImpression);
void EcritImmeublesCessEI(const std::string& cleSimulation, const std::string& cleImpression);
void EcritDetailCalculCessEI(const std::string& cleSimulation, const std::string& cleImpression);

// The sale's buildings: the table of the holding's buildings loaded and
// refreshed, their gains, allowance and taxes recomputed into the record;
// the current value of those kept in private wealth, matched by asset key.
void CalculePlusValuesImmeublesCessEI();
double ValeurImmeublesConservesCessEI();

// What both studies share, on the fields common to their records.
struct EtudeCessionEI {
  EnteteCessionEI& s;
  ReelSimple& PSCourtTerme;
  ReelSimple& PSLongTerme;
  ReelSimple& MVImputableRevenuGlobal;
  bool gratuite;
};
EtudeCessionEI EtudeVenteEI();
EtudeCessionEI EtudeDonationEI();

// Loads the holding's buildings into TabBiensImmobiliersEntreprise and
// recomputes the study's buildings fields.
void CalculeImmeublesEI(EtudeCessionEI& e);
// The current value of the buildings whose sort is or is not "2", by key.
double ValeurImmeublesParSortEI(const EnteteCessionEI& s, bool cedes);

// The evaluation of the exemptions into ResultatExonerationCessEI and the
// gains' bases and taxes into the record: `date` the transfer's, `personne`
// the transferor's digit, `stocksCreances` added to the business's value.
void CalculeExonerationsEtImpotsEI(EtudeCessionEI& e, const std::string& date, char personne,
                                   bool option151SeptiesA, bool exclusion151Septies,
                                   double stocksCreances);

// The section writers both studies run on their own record.
void EcritGeneralitesEI(EtudeCessionEI& e, const std::string& cle);
void EcritElementsEI(const EtudeCessionEI& e, const std::string& cle);
void EcritLocationGeranceEI(const EtudeCessionEI& e, const std::string& cle);
void EcritPlusValuesParNatureEI(const EtudeCessionEI& e, const std::string& cle);
void EcritImmeublesEI(EtudeCessionEI& e, const std::string& cle);
// The 33 detail rows; the sale writes none without its holding.
void EcritDetailEI(const EtudeCessionEI& e, const std::string& cle);
// Fills DetailCalculCessEI; empty lines without the holding.
void ConstruitDetailCalculEI(const EtudeCessionEI& e);
std::string ResumeExonerationEI(bool gratuite);

}  // namespace velmora
