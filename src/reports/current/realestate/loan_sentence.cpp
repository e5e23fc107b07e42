// The sentence that describes a loan of a real-estate study and the
// contract that backs it, and the lines of its releases.
#include "reports/current/realestate/realestate_frame.h"

#include <cmath>

#include "foundation/print_jobs/rows/realestate_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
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
    p += " De plus, un adossement est prévu sous le forme d'un contrat à " + texte(e[c::ContratAdosse]);
    p += MetEnMajuscules(texte(e[c::UniteCompte])) == "O"
             ? std::string(", en unité de compte")
             : ", libellé en " + DonneLibelleDevise(false);
    p += std::nearbyint(reel(c::TypeVersements)) == 3
             ? ", nécessitant des versements mixtes (libres et programmés)."
             : ".";
    p += " L'hypothèse de rendement annuel retenue est de " + texte(e[c::RendementAdosse]) + " %.";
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
         FormateMontant(taux / 100 * montant, true) + "  (" + part + "%)";
}

}  // namespace velmora
