// Pension points that one year of contributions earns in the liberal
// professions' funds, from the year's professional income: the basic scheme
// of one career period, the complementary points of eight professions, of
// craftsmen and of traders, and the lawyers' contribution by brackets.
// The income of the year is the override income when one is given, else the
// person's professional incomes, plus the extra income of the year.
#pragma once

#include <span>
#include <string>

namespace velmora {

struct RProfilRetraite;

// codePersonne: the person code (9). Result: the points of a year.
float PointsComplMedecins(const std::string& codePersonne, float revenuSupplementaire,
                          float revenuForce);
float PointsComplArchitectes(const std::string& codePersonne, float revenuSupplementaire,
                             float revenuForce);
float PointsComplAuxiliairesMedicaux(const std::string& codePersonne,
                                     float revenuSupplementaire, float revenuForce);
float PointsComplDentistes(const std::string& codePersonne, float revenuSupplementaire,
                           float revenuForce);
float PointsComplExpertsComptables(const std::string& codePersonne,
                                   float revenuSupplementaire, float revenuForce);
float PointsComplOfficiersMinisteriels(const std::string& codePersonne,
                                       float revenuSupplementaire, float revenuForce);
float PointsComplVeterinaires(const std::string& codePersonne, float revenuSupplementaire,
                              float revenuForce);
// Reads the contribution class of the PROFCLI record in the buffer.
float PointsComplAvocats(const std::string& codePersonne, float revenuSupplementaire,
                         float revenuForce);
float PointsComplArtisans(const std::string& codePersonne, float revenuSupplementaire,
                          float revenuForce);
float PointsComplIndustriels(const std::string& codePersonne, float revenuSupplementaire,
                             float revenuForce);

// cle: the PERIOCLI key of the career period (person 9 + company 8 +
// profession 5 + start date 8). 0 when the period does not exist.
float PointsBaseProfLiberales(const std::string& cle, float revenuSupplementaire,
                              float revenuForce);
// The same for a period given (dates AAAAMMJJ) rather than stored; a
// running period ends today.
float PointsBasePeriodeLiberale(const std::string& codePersonne, const std::string& debut,
                                const std::string& fin, bool enCours,
                                float revenuSupplementaire, float revenuForce);

// The reference income of a year: the override income when not 0, else the
// person's REVENUS rows of those rubrics ("40014"...) not left out ("V"), or,
// given a company partner's profile, its income fields of champsProfil; plus
// the extra income. The points routines above read the person's rows.
double RevenuReferencePoints(const std::string& codePersonne,
                             std::span<const char* const> rubriques,
                             std::span<const char* const> champsProfil,
                             float revenuSupplementaire, float revenuForce,
                             const RProfilRetraite* profil = nullptr);

// The annual ceiling of the last PLAFSECU record, whatever the year.
double DernierPlafondAnnuel();

// The lawyers' contribution of class "1" to "6" on an income.
float CotisationParTranches(const std::string& classe, float revenu);

// The formulas on the reference income r of the year and the annual
// social-security ceiling p.
double DoctorsPoints(double r);
double MedicalAuxiliariesPoints(double r);
double DentistsPoints(double r, double p);
double MinisterialOfficersPoints(double r);
double CraftsmenPoints(double r, double p);
// Complementary points of traders and craftsmen that a year's contribution
// buys, at the purchase price of a point of that year (the last published
// for a later year).
double CraftsmenPointsOfContribution(double cotisation, int annee);
// What a complementary point of that scheme pays a year, for a pension
// starting in that year (the last value published for a later year).
double CraftsmenPointValue(int annee);
// The year whose published value CraftsmenPointValue serves for the year:
// the year itself when its value is known.
int CraftsmenPointValueYear(int annee);

// Funds that grant a number of points by income class.
struct ClassePoints {
  double borneInferieure;
  float points;
};
std::span<const ClassePoints> ArchitectsClasses();
std::span<const ClassePoints> AccountantsClasses();
std::span<const ClassePoints> VeterinariansClasses();
// Points of the class that holds r (lower bound included); 0 below the first
// class or from 100 000 000.
float PointsOfClass(std::span<const ClassePoints> classes, double r);

// Basic points of a period from debut to fin (AAAAMMJJ), by the rules of
// each era: quarters before 2004, then yearly points on the ceiling, a part
// year (the last) earning its months' share.
double LiberalBasicPoints(const std::string& debut, const std::string& fin, double r, double p);

}  // namespace velmora
