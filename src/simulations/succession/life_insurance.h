// The partly exempt assets of a deceased and each beneficiary's share of the
// deceased's life-insurance contracts, by the tax rule of each contract.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Lists the rural assets of the person by rubric; a list whose total comes
// in as 0 is rebuilt, its total growing with each asset added.
void ListeFonciersExoneres(const std::string& code, double& totalA, double& totalB, double& totalC);

// Lists the residences and land a business under pact of the person uses.
void ListeBiensImmobiliersEntreprise(const std::string& code);

// Adds each contract of the deceased to its beneficiaries' rows of
// TableSuccessibles (rows 1 to n filled) and returns the number of rows
// filled after it. A spouse row that would not fit counts in
// ErreursCalculDroits.
int16_t RepartitAssurancesVie(const std::string& code, int16_t n);

}  // namespace velmora
