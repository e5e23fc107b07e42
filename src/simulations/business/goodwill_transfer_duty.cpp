#include "simulations/business/goodwill_transfer_duty.h"

#include <algorithm>
#include <limits>

#include "foundation/text/dates.h"

namespace velmora {

namespace {

constexpr double kFranchise = 23000;

struct TrancheDroitsFonds {
  double Plafond;      // upper bound of the bracket
  double Etat;         // CGI art. 719
  double Departement;  // art. 1595
  double Commune;      // art. 1584
};

// Scale of the law of 4 August 2008 (art. 64): 3 % up to 200 000, 5 % above.
constexpr TrancheDroitsFonds kBaremeDepuis2008[] = {
    {kFranchise, 0, 0, 0},
    {107000, 0.02, 0.006, 0.004},
    {200000, 0.006, 0.014, 0.01},
    {std::numeric_limits<double>::infinity(), 0.026, 0.014, 0.01},
};
constexpr char kDebutBaremeDepuis2008[] = "20080806";

constexpr double kTauxAvant2008 = 0.05;

constexpr double kAbattementProche = 300000;
constexpr char kDebutAbattementProche[] = "20080806";

std::string MotifRefus(const ConditionsCessionProche& c) {
  if (c.date < kDebutAbattementProche) return "cession antérieure au 6 août 2008";
  if (c.lien == LienAcquereur::Aucun)
    return "acquéreur ni proche du cédant ni salarié depuis deux ans";
  if (!c.acquisitionFonds.empty()) {
    std::string deuxAns;
    AjouteAnnees(c.acquisitionFonds, 2, deuxAns);
    if (deuxAns.empty() || c.date <= deuxAns) return "fonds acheté depuis deux ans au plus";
  }
  if (!c.engagementCinqAns) return "sans engagement de poursuivre l'exploitation cinq ans";
  return {};
}

const char* LibelleLien(LienAcquereur l) {
  switch (l) {
    case LienAcquereur::Conjoint: return "conjoint ou partenaire du cédant";
    case LienAcquereur::Descendant: return "descendant du cédant";
    case LienAcquereur::FrereSoeur: return "frère ou sœur du cédant";
    case LienAcquereur::Salarie: return "salarié de l'entreprise";
    case LienAcquereur::Aucun: break;
  }
  return "";
}

}  // namespace

double GoodwillTransferDuty(const std::string& date, double prix) {
  if (date < kDebutBaremeDepuis2008) return prix > kFranchise ? kTauxAvant2008 * (prix - kFranchise) : 0;
  double droits = 0;
  double bas = 0;
  for (const TrancheDroitsFonds& t : kBaremeDepuis2008) {
    if (prix <= bas) break;
    droits += (std::min(prix, t.Plafond) - bas) * (t.Etat + t.Departement + t.Commune);
    bas = t.Plafond;
  }
  return droits;
}

DroitsCessionProche DroitsCessionFondsProche(const ConditionsCessionProche& c) {
  DroitsCessionProche r;
  const std::string motif = MotifRefus(c);
  if (!motif.empty()) {
    r.droits = GoodwillTransferDuty(c.date, c.prix);
    r.mention = "Abattement de 300 000 € non appliqué (CGI art. 732 ter) : " + motif;
    return r;
  }
  r.abattement = true;
  r.droits = GoodwillTransferDuty(c.date, std::max(0.0, c.prix - kAbattementProche));
  r.mention = std::string("Abattement de 300 000 € appliqué (CGI art. 732 ter) : acquéreur ") +
              LibelleLien(c.lien) + " qui s'engage à poursuivre l'exploitation cinq ans";
  return r;
}

}  // namespace velmora
