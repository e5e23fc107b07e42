// The two companies of the SCI study, year by year: the SCI itself where it
// is taxed as a company (kind "4") or where the operating company holds the
// usufruct of its shares (kind "3"), and the client's operating company in
// every kind. For each, one table of the yearly taxable result and one of the
// yearly cash. Row y holds study year y (row 0 is unused); the tables have
// as many rows as the study has years, plus one. Negative values are
// expenses or outflows.
//
// They read the study in memory, the flows and the loan schedules, and each
// other: the kind-3 SCI tables come before the usufruct valuation, which
// comes before the operating company's result, which comes before its cash;
// the kind-4 result comes before the kind-4 cash.
#pragma once

#include <array>
#include <vector>

namespace velmora {

template <int N>
using TableSocieteSCI = std::vector<std::array<double, N + 1>>;  // values 1 to N

// Kind "3": income, owner's charges, depreciation, interest, result.
extern TableSocieteSCI<5> TabResultatSCIParts;
// Kind "3": rent, owner's charges, loan payments, cash flow.
extern TableSocieteSCI<4> TabTresorerieSCIParts;
// Kind "4": rent, charges, depreciation, interest, loss carried, result, tax.
extern TableSocieteSCI<7> TabResultatSCIIS;
// Kind "4": rent, charges, loan payments, tax, cash flow, cash retained.
extern TableSocieteSCI<6> TabTresorerieSCIIS;
// Operating company: income, expenses, amortisation, interest, result, tax effect.
extern TableSocieteSCI<6> TabResultatSE;
// Operating company: receipts, outlays, loan payments, tax effect, cash flow.
extern TableSocieteSCI<5> TabTresorerieSE;

void CalculeResultatSCIParts();
void CalculeTresorerieSCIParts();
void CalculeResultatSCIIS();
void CalculeTresorerieSCIIS();
// Kind "4": the part of year y's cash shortfall that the cash the SCI kept
// (with its interest) cannot cover, for the whole company: what its
// associates must put in. 0 in a year without shortfall.
double ApportManquantSCIIS(int y);
void CalculeResultatSESCI();
void CalculeTresorerieSESCI();

// The six tables emptied (tests).
void EffaceTablesSocietesSCI();

}  // namespace velmora
