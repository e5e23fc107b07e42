#include "simulations/succession/scales_computation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/record_access.h"
#include "foundation/database/current_dossier.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/succession/succession_items.h"
#include "simulations/succession/work_areas.h"

namespace velmora {

using namespace succession;

namespace {

// The TEPA reform: spouses exempt, partners on the spouses' scale.
constexpr const char* kReformeConjoints = "20070822";

}  // namespace

void DonneCodesBareme(const std::string& date, const std::string& lien,
                      const std::string& indicateur, std::string& codeAbattement,
                      std::string& codeBareme) {
  const int r = ConvertitEnEntier(lien);
  const bool avant = date < kReformeConjoints;
  const bool donation = indicateur == "D";
  codeAbattement = "5";
  codeBareme = "5";
  auto codes = [&](const char* abattement, const char* bareme) {
    codeAbattement = abattement;
    codeBareme = bareme;
  };
  if (r >= 10000 && r <= 10004) codes("1", "1");
  else if (r >= 10010 && r <= 10999) codes(donation ? "A" : "5", "1");
  else if (r == 11001 || r == 11002) codes("1", "1");
  else if (r >= 11003 && r <= 11009) codes("3", "3");
  else if (r >= 11010 && r <= 11999) codes(avant ? "4" : "D", "4");
  else if (r >= 12000 && r <= 12999) codes("1", "1");
  else if (r == 13000 || r == 13001) codes(avant || donation ? "2" : "C", "2");
  else if (r == 13002) codes(avant || donation ? "B" : "C", avant ? "B" : "2");
  else if (r >= 14000 && r <= 14999) codes("4", "4");
  else if (r >= 16000 && r <= 16999) codes("6", "6");
}

double LitAbattement(const std::string& code, const std::string& variante,
                     const std::string& date) {
  HLitRechercheOuSuivant("ABATTEME", "CODABAT", code + variante + date);
  if (HEnDehors()) return 0;
  // A date past the code's last row lands on the next code's rows.
  if (TexteItemHF("ABATTEME", 2) != code || TexteItemHF("ABATTEME", 3) != variante) return 0;
  return ReelItemHF("ABATTEME", kAbaMontant);
}

bool LitTranchesBareme(const std::string& code, const std::string& date, TranchesDroits& tranches) {
  for (int k = 1; k < 8; ++k) tranches[k] = {};
  const std::string prefixe = " " + code;
  int n = 0;
  HLitRechercheOuSuivant("DROITSUC", "CODDROIT", prefixe + "1");
  while (!HEnDehors() && TexteCleHF("DROITSUC", "CODDROIT").substr(0, 2) == prefixe) {
    if (date >= TexteItemHF("DROITSUC", kDroDebut) && date <= TexteItemHF("DROITSUC", kDroFin)) {
      if (++n > 7) {
        for (int k = 1; k < 8; ++k) tranches[k] = {};
        EnvoieCommandeWD("ERREUR,Le barème " + code + " compte plus de 7 tranches au " +
                         FormateDateSeparateur(date, "/") + ".");
        ++ErreursCalculDroits;
        return false;
      }
      tranches[n].Largeur = static_cast<float>(static_cast<double>(ReelItemHF("DROITSUC", kDroBorneHaute)) -
                                               ReelItemHF("DROITSUC", kDroBorneBasse));
      tranches[n].Taux = static_cast<float>(ReelItemHF("DROITSUC", kDroTaux) / 100.0);
    }
    HLitSuivant("DROITSUC", "CODDROIT");
  }
  return true;
}

double ReductionFamille(int nbEnfants, char classe, const std::string& date) {
  if (nbEnfants <= 2 || date >= "20170101") return 0;
  return (nbEnfants - 2) * ((classe == '1' || classe == '4') ? 610.0 : 305.0);
}

double CoefReductionDonation(const std::string& cleHeritier, const std::string& date,
                             const std::string& categorie, bool entreprise,
                             const std::string& demembrement) {
  const bool pp = demembrement == "PP";
  const bool us = demembrement == "US";
  if (date >= "20110730") {
    if (!entreprise || !pp) return 1;
  }
  // The donor's age and order of heirs, from the deceased's record.
  SavedBuffer client("CLIENT", "");
  if (!LitEnregistrementExact("CLIENT", "CODCLI", CopyFrom(cleHeritier, 1, 9))) return 1;
  const int age = CalculeAge(TexteItemHF("CLIENT", kCliNaissance), date, 0);
  const bool groupeA = categorie == "20003" ||
                       (CopyFrom(categorie, 1, 2) == "20" && ItemInt16("CLIENT", kCliNbHeritiersRang) == 1);
  if (date >= "20110730") return age < 70 ? 0.5 : 1;
  if (date < "19960401") {
    if (categorie != "20003") return 1;
    return age < 65 ? 0.75 : age < 75 ? 0.85 : 1;
  }
  if (date <= "19980831") return age < 75 ? (groupeA ? 0.65 : 0.75) : 1;
  if (date <= "19981231") {
    if (age < 65) return 0.5;
    if (age < 75) return groupeA ? 0.65 : 0.7;
    return date >= "19981125" ? 0.7 : 1;
  }
  if (date <= "20010630") return age < 65 ? 0.5 : 0.7;
  if (date <= "20030924") return age < 65 ? 0.5 : age < 75 ? 0.7 : 1;
  if (date <= "20031231") {
    if (age < 65) return 0.5;
    if (age < 75) return pp ? 0.5 : 0.7;
    return pp ? 0.5 : 1;
  }
  if (date <= "20051231") {
    if (age < 65) return pp || us ? 0.5 : 0.65;
    if (age < 75) return pp ? 0.5 : us ? 0.7 : 0.9;
    return pp ? 0.5 : 1;
  }
  if (age < 70) return pp || us ? 0.5 : 0.65;
  if (age < 80) return pp || us ? 0.7 : 0.9;
  return 1;
}

void RepartitAbattementGlobal(const std::string& code) {
  struct Entree {
    std::string cle;
    double part = 0;
    double abattement = 0;
    double attribution = 0;
  };
  std::vector<Entree> entrees;
  double total = 0;
  HLitRecherche("SUCCRESE", "CODSUCC", code);
  while (!HEnDehors() && TexteCleHF("SUCCRESE", "CODSUCC").substr(0, code.size()) == code) {
    const std::string lien = TexteItemHF("SUCCRESE", kSucLien);
    const bool conjoint = TexteItemHF("SUCCRESE", kSucClasse) == "4" && SituationCouple == 1 &&
                          !AttributionIntegrale && !CalculSecondDeces;
    if ((lien >= "10001" && lien < "10010") || lien == "11001" || lien == "11002" || conjoint) {
      Entree e;
      e.cle = TexteCleHF("SUCCRESE", "CODSUCC");
      for (int k = 0; k < 3; ++k)
        e.part += ReelItemHF("SUCCRESE", kSucPart, k) + ReelItemHF("SUCCRESE", kSucPartAjoutee, k) -
                  ReelItemHF("SUCCRESE", kSucPartRetiree, k);
      e.part += ReelItemHF("SUCCRESE", kSucAjoute) - ReelItemHF("SUCCRESE", kSucRetire) -
                ReelItemHF("SUCCRESE", kSucExoneration);
      if (e.part >= 0) {
        e.abattement = ReelItemHF("SUCCRESE", kSucAbattementRestant);
        total += e.part;
      }
      entrees.push_back(e);
    }
    HLitSuivant("SUCCRESE", "CODSUCC");
  }
  std::stable_sort(entrees.begin(), entrees.end(), [](const Entree& a, const Entree& b) {
    return a.part - a.abattement < b.part - b.abattement;
  });

  const int n = static_cast<int>(entrees.size());
  if (total > 0) {
    double reserve = DonneDateDuJour(0) >= kReformeConjoints ? 0 : 50000;
    int debut = 0;
    while (debut < n && std::round(reserve) != 0 && std::round(total) != 0) {
      for (int i = debut; i < n; ++i) entrees[i].attribution += entrees[i].part / total * reserve;
      reserve = 0;
      total = 0;
      int dernier = debut;
      for (int i = debut; i < n; ++i) {
        Entree& e = entrees[i];
        if (e.part - e.abattement - e.attribution >= 0) {
          total += e.part;
        } else {
          dernier = i + 1;
          if (e.part - e.abattement > 0) {
            const double exces = std::fabs(e.part - e.abattement - e.attribution);
            reserve += exces;
            e.attribution -= exces;
          } else {
            reserve += e.attribution;
            e.attribution = 0;
          }
        }
      }
      debut = dernier;
    }
  }
  for (const Entree& e : entrees) {
    // A heir in manual mode keeps what was entered.
    if (!LitEnregistrementExact("SUCCRESE", "CODSUCC", e.cle) ||
        MetEnMajuscules(TexteItemHF("SUCCRESE", kSucManuel)) == "N")
      continue;
    EcritReelItemHF("SUCCRESE", kSucPartAbattementGlobal, static_cast<float>(e.attribution));
    HModifie("SUCCRESE");
  }
}

}  // namespace velmora
