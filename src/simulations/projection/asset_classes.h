// How the projections class the household's assets by the file that holds
// them: the growth-rate class of the projection's parameters and the one
// category of risk, liquidity, asset class and horizon each falls in whole.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace velmora {

// A category (1-based) of 100 % of the value; 0 = none.
struct ProfilActifProjection {
  int risque, liquidite, classe, terme;
};

struct ClasseActifProjection {
  const char* fichier;
  int classeTaux;  // the "CYCLEBIEN" or "CYCLEFLUX" class; 0: the record's own rate
  ProfilActifProjection profil;
};

// Real estate is balanced, illiquid and long; cash safe and liquid; shares
// dynamic; a business offensive and illiquid.
inline constexpr ClasseActifProjection kClassesActifsProjection[] = {
    {"IMMOBUSA", 1, {2, 1, 2, 3}}, {"IMMORAPP", 2, {2, 1, 2, 3}}, {"FONCIER", 3, {1, 1, 6, 3}},
    {"VALMOBIL", 4, {3, 4, 4, 2}}, {"LIQUIDIT", 5, {1, 4, 1, 1}}, {"AUTREVAL", 6, {2, 2, 3, 2}},
    {"PRIMEUNI", 0, {1, 3, 5, 3}}, {"PARTICIP", 7, {4, 1, 7, 3}},
};

// The class of the file's assets; nullptr for a file the table does not hold.
const ClasseActifProjection* ClasseActifProjectionFichier(const std::string& fichier);

// The "CYCLEFLUX" class of a flow row: a profession's income (salaries,
// profits) 1, a let property's 2, capital's 4, any other income 5, an
// expense 6; 0 for a row the projections grow by no class (taxes).
int ClasseFluxProjection(const std::string& fichier, const std::string& rubrique);

// The yearly growth (percent) of the rents of the let property `bien` (an
// IMMORAPP key, as an income's item 13 names it): the rate its record keeps
// for them, which its sale studies take; none for another asset or none.
std::optional<double> CroissanceLoyersBienProjection(const std::string& bien);

// The part of its rents that the let property `bien` pays out in deductible
// charges (its record's yearly charges, interest, insurance and property tax,
// over its yearly rents): what the real regime takes off them (CGI 28, 31);
// none for another asset, or a property with no rents.
std::optional<double> PartChargesLoyersBienProjection(const std::string& bien);
// The same, of the property whose rents the income `revenu` (a REVENUS key)
// holds.
std::optional<double> PartChargesLoyersRevenuProjection(const std::string& revenu);

// The dossier's growth rates (percent) by class 1 to 8 of the parameter rows
// of the code; a class without a row is 0.
std::array<double, 9> TauxParClasseProjection(const std::string& dossier, const char* code);

}  // namespace velmora
