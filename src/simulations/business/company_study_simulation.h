// The two sides of a loaded practice-to-company study (a BNC practice moved
// into a SELARL), year by year: the practice kept as a sole business and the
// company, with the company's repayments and dividends written back into
// the study.
#pragma once

#include <string>
#include <vector>

#include "simulations/business/company_results.h"
#include "simulations/business/company_study_loader.h"
#include "simulations/business/practice_results.h"

namespace velmora {

// Rows handed to the yearly computations.
inline constexpr int kLignesResultatsSel = 61;

struct MoteursEtudeSel {
  MoteursResultatsEI Individuel;
  MoteursResultatsSociete Societe;
};
MoteursEtudeSel MoteursEtudeSelStandard();

struct ResultatsEtudeSel {
  int Annees = 0;
  std::vector<RResultatAnnuelEI> Individuel;
  std::vector<RResultatAnnuelSociete> Societe;
  std::string Avertissement;  // the company's last warning
};

// A total over the study's years as every table prints it: summed unrounded,
// then rounded once to the euro, so that no two pages show it a euro apart.
double TotalEnEuros(double somme);
// The contributor's option to have the long-term gain of his depreciable
// items taxed at once instead of spread in the company (CGI art. 151 octies
// I b) exists for contributions from 1 January 1995 (loi 94-1163 of 29
// December 1994, art. 24): whether the study's contribution date opens it,
// and whether it is taken.
bool ImpositionImmediateOuverte(const RSimSelApport& s);
bool ImpositionImmediateRetenue(const RSimSelApport& s);
// The sentence of the contribution's page on that option.
std::string OptionImpositionImmediate(const RSimSelApport& s);
// The cumulated available income of the study's years, the company
// manager's or the practice kept's, as a total.
double CumulDisponible(const ResultatsEtudeSel& r, bool societe);
// The company's undistributed reserves at the end of the study.
double ReservesFinales(const ResultatsEtudeSel& r);

// The social-charges record of a study's first year: its dossier, profession,
// scheme, classes and options, the option flag and the two income bases.
RChargesSociales ChargesSocialesEtude(const EnteteEtudeSel& t, uint8_t option, float baseN1,
                                      float baseN2);

// Who runs the practice: a liberal practitioner (BNC, moved into a SELARL)
// or a trader or craftsman (BIC, moved into a SARL).
enum class RegimeEtudeSel { Liberal, Commercant };

// The registration duties the company pays on buying the business, charged
// in its first year: those of the whole price at the move's date, the
// clientele or goodwill with the equipment used in it (CGI art. 719).
float DroitsEnregistrementVente(const RSimSel& s);

// The share of the clientele's gain exempt under CGI art. 151 septies, from
// 0 to 1: a business run five years or more at the move whose receipts (the
// study's first year) stay under the thresholds of services for a liberal
// practice, of sales for a trader; none before the article's thresholds
// (2006).
double PartExonereePlusValueVente(const RSimSel& s, const RSimSelDetail& d, RegimeEtudeSel regime);

// How the company pays for the business it buys: its needs (the price, the
// duties, the set-up cost and the working capital) against its resources
// (the capital, the loan and the vendor credit). The seller leaves owing, as
// vendor credit, the part of the price the capital and the loan do not pay
// once the other needs are met, so that both sides balance; only needs
// beyond the capital and the loan themselves stay to finance.
struct FinancementVenteSel {
  double Prix = 0, Droits = 0, Frais = 0, Bfr = 0;
  double Capital = 0, Emprunt = 0, CreditVendeur = 0;
  double Besoins = 0;         // duties + set-up + working capital
  double Disponible = 0;      // capital + loan - those needs: what is left for the price
  double Manque = 0;          // the price beyond that
  double Paye = 0;            // what the seller receives at once
  double AFinancer = 0;       // the needs beyond the capital and the loan
  double Excedent = 0;        // the resources beyond every need
  double TotalEmplois() const { return Prix + Besoins + Excedent; }
  double TotalFinancement() const { return Capital + Emprunt + CreditVendeur + AFinancer; }
};
FinancementVenteSel CalculeFinancementVente(const EtudeVenteSel& etude);

// Sale study: the sale price bears the registration duties of its date in
// the company's first year; the detail receives the repayments of the
// vendor credit and the dividends paid.
// A trader's company's contributions start from the manager's first pay.
ResultatsEtudeSel SimuleResultatsSelVente(EtudeVenteSel& etude, const MoteursEtudeSel& moteurs,
                                          RegimeEtudeSel regime = RegimeEtudeSel::Liberal);
// Contribution study: the depreciable items' gains of the contribution join
// the company's result by fifths, or, long term, are taxed at once; the
// study receives the dividends.
ResultatsEtudeSel SimuleResultatsSelApport(EtudeApportSel& etude, const MoteursEtudeSel& moteurs,
                                           RegimeEtudeSel regime = RegimeEtudeSel::Liberal);

}  // namespace velmora
