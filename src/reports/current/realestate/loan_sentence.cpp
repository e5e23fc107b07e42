// The sentence that describes a loan of a real-estate study and the
// contract that backs it, and the lines of its releases.
#include "reports/current/realestate/realestate_frame.h"

#include <cmath>

#include "foundation/print_jobs/rows/realestate_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/wording.h"

namespace velmora {

std::string PhraseEmpruntEtude(const ChampsOptions& e) { return PhraseEmpruntEtude(e, "sera souscrit"); }

std::string PhraseEmpruntEtude(const ChampsOptions& e, const char* verbe) {
  namespace c = cellules_etude;
  const auto texte = [](const std::string& x) { return SupprimeBlancs(x, 3); };
  const auto reel = [&](int n) { return static_cast<double>(ConvertitEnReel(texte(e[static_cast<size_t>(n)]))); };
  std::string p = "Un " + SupprimeBlancs(e[c::NatureEmprunt], 2) + " d'un montant de " +
                  FormateMontantTexte(texte(e[c::MontantEmprunt]), true) + " " + verbe + " le " +
                  FormateDate(texte(e[c::DateEmprunt]), false) + ", pour une durée de " +
                  texte(e[c::DureeMois]) + " mois, " + "au taux annuel de " +
                  FormatePourcentageTexte(texte(e[c::TauxAnnuel]), true, 2);
  if (reel(c::Differe) == 0 && reel(c::Franchise) == 0) {
    p += ".";
  } else {
    if (reel(c::Differe) != 0)
      p += ", avec un différé d'amortissement de " + texte(e[c::Differe]) + " mois.";
    if (reel(c::Franchise) != 0)
      p += ", avec une franchise de remboursement de " + texte(e[c::Franchise]) + " mois.";
  }
  if (std::nearbyint(reel(c::VersementInitial)) > 100 || std::nearbyint(reel(c::VersementPeriodique)) > 10) {
    p += " De plus, un adossement est prévu sous la forme d'un contrat à " + texte(e[c::ContratAdosse]);
    p += MetEnMajuscules(texte(e[c::UniteCompte])) == "O"
             ? std::string(", en unité de compte")
             : ", libellé en " + DonneLibelleDevise(false);
    p += std::nearbyint(reel(c::TypeVersements)) == 3
             ? ", nécessitant des versements mixtes (libres et programmés)."
             : ".";
    p += " L'hypothèse de rendement annuel retenue est de " + VirguleDecimale(texte(e[c::RendementAdosse])) + " %.";
  }
  return p;
}

std::vector<std::string> LignesDeblocage(const std::vector<std::pair<std::string, std::string>>& deblocages,
                                         double montant) {
  if (deblocages.size() == 1) return {"L'emprunt est débloqué en totalité le " + FormateDate(deblocages[0].first, false)};
  std::vector<std::string> r = {"", "L'emprunt est débloqué de la manière suivante :"};
  for (size_t i = 0; i < deblocages.size(); ++i)
    r.push_back(LigneDeblocage(i + 1, deblocages[i].first, deblocages[i].second, montant));
  return r;
}

std::string LigneDeblocage(size_t numero, const std::string& date, const std::string& part, double montant) {
  const double taux = static_cast<double>(ConvertitEnReel(part));
  return "         - déblocage n° " + std::to_string(numero) + "  le " + FormateDate(date, false) + " pour " +
         FormateMontant(taux / 100 * montant, true) + "  (" + part + " %)";
}

std::string PhraseEmpruntEtudeAncienne(const ChampsOptions& e) {
  namespace c = cellules_etude;
  const auto texte = [&e](int n) { return SupprimeBlancs(e[static_cast<size_t>(n)], 3); };
  const auto reel = [&](int n) { return static_cast<double>(ConvertitEnReel(texte(n))); };
  const auto montant = [&](int n) {
    return FormateMontantTexte(texte(n), false) + " " + DonneLibelleDevise(true);
  };
  std::string p = "Un " + texte(c::NatureEmprunt) + " d'un montant de " +
                  SepareMilliers(texte(c::MontantEmprunt)) + " " + DonneLibelleDevise(true) +
                  " sera souscrit le" + RedigeDate(texte(c::DateEmprunt), false, false, 2) +
                  ", pour une durée de " + e[c::DureeMois] + " ans, " + "au taux annuel de " +
                  FormatePourcentageTexte(texte(c::TauxAnnuel), true, 2);
  p += reel(c::Differe) != 0 ? ", avec un différé d'amortissement de " + e[c::Differe] + " mois." : ".";
  const double initial = std::nearbyint(reel(c::VersementInitial));
  const double annuel = std::nearbyint(reel(c::VersementPeriodique));
  if (initial == 0 && annuel == 0) return p;
  p += " De plus, un adossement est prévu sous la forme d'un contrat à " + e[c::ContratAdosse];
  if (initial != 0 && annuel != 0)
    p += " nécessitant un premier versement de " + montant(c::VersementInitial) + ", puis " +
         FormateEntier(ConvertitEnEntier(texte(c::DureeMois)) - 1, 0) + " versements annuels de " +
         montant(c::VersementPeriodique) + ".";
  else if (initial != 0)
    p += " de " + montant(c::VersementInitial) + ".";
  else
    p += " annuels de " + montant(c::VersementPeriodique) + ".";
  return p + " L'hypothèse de rendement annuel retenue est de " + VirguleDecimale(e[c::RendementAdosse]) + " %.";
}

std::string PhraseEmpruntMeuble(const ChampsOptions& c) {
  const auto pourcentage = [](const std::string& x) {
    return FormatePourcentageTexte(SupprimeBlancs(x, 3), true, 2);
  };
  std::string t = "Un " + SupprimeBlancs(c[1], 2) + " d'un montant de " +
                  FormateMontantTexte(SupprimeBlancs(c[3], 3), true) + " sera souscrit le " +
                  FormateDateCompacte(SupprimeBlancs(c[2], 3), "-", false) + ", pour une durée de " +
                  c[4] + " ans, " + "au taux annuel de " + pourcentage(c[5]);
  const double differe = static_cast<double>(ConvertitEnReel(SupprimeBlancs(c[11], 3)));
  const double franchise = static_cast<double>(ConvertitEnReel(SupprimeBlancs(c[12], 3)));
  if (differe == 0 && franchise == 0) {
    t += ". ";
  } else {
    if (differe != 0) t += ", avec un différé d'amortissement de " + c[11] + " mois.";
    if (franchise != 0) t += ", avec une franchise de remboursement de " + c[12] + " mois.";
  }
  const double premier = std::nearbyint(static_cast<double>(ConvertitEnReel(SupprimeBlancs(c[9], 3))));
  const double annuel = std::nearbyint(static_cast<double>(ConvertitEnReel(SupprimeBlancs(c[10], 3))));
  if (premier == 0 && annuel == 0) return t;
  t += "De plus, un adossement est prévu sous la forme d'un contrat à " + c[6] + ".";
  t += " En prenant comme hypothèse " + pourcentage(c[7]) + " de frais d'entrée, et";
  t += " " + pourcentage(c[8]) + " de rendement annuel, il sera nécessaire d'effectuer";
  const std::string montantPremier = FormateMontantTexte(SupprimeBlancs(c[9], 3), true);
  const std::string montantAnnuel = FormateMontantTexte(SupprimeBlancs(c[10], 3), true);
  if (premier != 0 && annuel != 0)
    t += " un premier versement de " + montantPremier + "," + " puis " +
         FormateReel(0, 0, static_cast<double>(ConvertitEnReel(SupprimeBlancs(c[4], 3))) - 1) +
         " versements annuels de " + montantAnnuel + ".";
  else if (premier != 0)
    t += " un versement initial de " + montantPremier + ".";
  else
    t += " " + c[4] + " versements annuels de " + montantAnnuel + ".";
  return t;
}

}  // namespace velmora
