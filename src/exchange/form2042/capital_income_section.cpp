/*
 * Gathers household totals of dividends, other income, interest, fees and tax credits in one
 * Capitaux, then writes them to the section's boxes. Savings accounts (LIQUIDIT) and securities
 * (VALMOBIL) are read through ParcourtClient, while company holdings (PARTICIP) have a walk of
 * their own because the partner's share is looked up in the same file midway. The income year
 * decides whether amounts are grossed up and credited. Both declarants are added together, so the
 * column settings play no part.
 */
#include "exchange/form2042/capital_income_section.h"

#include "calc/social/social_ceiling.h"
#include "exchange/form2042/declaration_filling.h"
#include "exchange/form2042/record_items.h"
#include "exchange/outside/box_codes.h"
#include "exchange/outside/declaration_2042.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/settings/rates.h"

namespace velmora {

using namespace remplissage2042;
namespace it = items2042;

namespace {

struct Capitaux {
  double Dividendes = 0, Autres = 0, Interets = 0, Frais = 0;
  double Credits = 0;
};

// The partner's share of the same company: the record of the same key with
// the other owner digit. The walk goes on from the record it left.
float PartConjoint(const std::string& cle, char proprietaire) {
  // The key must be longer than 8 characters, since its ninth is overwritten; the caller checks
  // this.
  std::string autre = cle;
  autre[8] = proprietaire == '1' ? '2' : '1';
  float part = 0;
  HLitRecherche("PARTICIP", "CODCLEF", autre);
  // The search can stop on a different key when the partner holds nothing, so the key found is
  // compared before its share is read. Otherwise the share is 0.
  if (!HEnDehors() && TexteCleHF("PARTICIP", "CODCLEF") == autre)
    part = Reel("PARTICIP", it::particip::PartDetenue);
  // Without this second search the caller's HLitSuivant would go on from the partner's record.
  HLitRecherche("PARTICIP", "CODCLEF", cle);
  return part;
}

// Adds the client's holdings to c: dividends under rubric 60002, interest under 60003 and 60004.
// Sold or struck-out holdings are passed over as in ParcourtClient.
void Participations(const std::string& client, bool recent, Capitaux& c) {
  const std::string code = Code8(client);
  if (code.empty()) return;
  std::string precedente;
  HLitRecherche("PARTICIP", "CODCLEF", code);
  while (!HEnDehors() && Texte("PARTICIP", it::kCode).substr(0, 8) == code) {
    const std::string cle = TexteCleHF("PARTICIP", "CODCLEF");
    // A key read twice means the re-search put the walk back: stop there.
    if (cle == precedente) break;
    precedente = cle;
    const std::string etat = Texte("PARTICIP", it::kEtat);
    const std::string rubrique = Texte("PARTICIP", it::kRubrique);
    if (etat != "V" && etat != "S") {
      if (rubrique == "60002") {
        // Dividend, share and owner are copied before PartConjoint is called, because that call
        // replaces the record in the buffer.
        const double d = Reel("PARTICIP", it::particip::Dividende);
        double s = Reel("PARTICIP", it::particip::PartDetenue);
        const char p = Proprietaire("PARTICIP");
        // A jointly owned holding (owner "3") has no partner record to look for, so its own share
        // is tested against the 35 % limit as it stands.
        if (SituationCouple >= 1 && SituationCouple <= 3 && (p == '1' || p == '2') && cle.size() > 8)
          s += PartConjoint(cle, p);
        if (recent) {
          c.Dividendes += d;
        } else if (s <= 0.35) {
          c.Dividendes += 1.5 * d;
          c.Credits += d;
        } else {
          c.Autres += 1.5 * d;
          c.Credits += 0.5 * d;
        }
      } else if (rubrique == "60003" || rubrique == "60004") {
        c.Interets += static_cast<double>(Reel("PARTICIP", it::kMontant)) *
                      Reel("PARTICIP", it::particip::PartDetenue);
      }
    }
    HLitSuivant("PARTICIP", "CODCLEF");
  }
}

}  // namespace

void RemplitRevenusCapitaux2042(const std::string& client, const std::string& annee, int mode,
                                Ovd2042* objet) {
  ChargeParametresIR(annee);
  HLit("PARAM", 1);
  // A comparison of texts, which orders four-digit years correctly: "2004" is not recent, "2005"
  // is.
  const bool recent = annee > "2004";
  const std::string code = Code8(client);
  Capitaux c;

  ParcourtClient("LIQUIDIT", client, [&] {
    const int sous = SousNumero(Texte("LIQUIDIT", it::kRubrique));
    if (sous == 3 || sous == 6 || sous == 7 || sous == 16 || sous == 17)
      c.Interets += Reel("LIQUIDIT", it::liquidit::Revenu);
  });

  ParcourtClient("VALMOBIL", client, [&] {
    // The option is read from person 1's record whoever owns the security, so it leaves out the
    // partner's securities as well. The return also skips their fees.
    const bool optionForfaitaire =
        LitEnregistrementExact("CLIPART", "CODCLI", code + "1") &&
        Texte("CLIPART", it::clipart::OptionFiscale) == "2";
    if (optionForfaitaire) return;
    const std::string rubrique = Texte("VALMOBIL", it::kRubrique);
    const int sous = SousNumero(rubrique);
    const double a = Reel("VALMOBIL", it::valmobil::Revenu);
    const double r = Reel("VALMOBIL", it::valmobil::TauxAvoirFiscal);
    if (sous == 1 || sous == 2 || sous == 4) {
      // Up to 2004 the credit is added to the income and also recorded apart: 200 at a rate of 0.5
      // gives 300 of other income and 100 of credit.
      c.Autres += recent ? a : a * (1 + r);
      if (!recent) c.Credits += a * r;
    } else if (sous == 3 || sous == 5 || sous == 6 || rubrique.substr(2, 3) == "999") {
      // Here the rate is fixed at one half and the record's own rate is not used: 200 gives 300 of
      // dividends and 100 of credit.
      c.Dividendes += recent ? a : 1.5 * a;
      if (!recent) c.Credits += 0.5 * a;
    }
    // Fees count for securities of every sub-number, even one that added no income above.
    c.Frais += Reel("VALMOBIL", it::valmobil::Frais);
  });

  Participations(client, recent, c);

  SortCase(DR_2DC, c.Dividendes, mode, objet);
  // The same dividend total is entered a second time, in the box that the fiscal option selects.
  SortCase(OptionFiscale == 2 ? DR_2CG : DR_2BH, c.Dividendes, mode, objet);
  SortCase(DR_2CK, DonneTauxPrelevementDividendesCourant() * c.Dividendes, mode, objet);
  SortCase(DR_2TS, c.Autres, mode, objet);
  SortCase(DR_2TR, c.Interets, mode, objet);
  SortCase(DR_2CA, c.Frais, mode, objet);
  SortCase(DR_2AB, c.Credits, mode, objet);
  SortCase(DR_2DH, 0, mode, objet);
  SortCase(DR_2EE, 0, mode, objet);
}

}  // namespace velmora
