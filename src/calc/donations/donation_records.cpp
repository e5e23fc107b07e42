#include "calc/donations/donations.h"

#include <algorithm>

#include "calc/record_access.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

// Items of DONATION.
constexpr int kDonationDonataire = 1;
constexpr int kDonationCategorie = 4;
constexpr int kDonationDate = 5;
constexpr int kDonationMontants = 9;

float ExemptionOfCategories(const std::string& cle, const std::string& date,
                            const std::string& indicateur, float montant,
                            bool (*categorie)(const std::string&)) {
  const std::string donataire = CopyFrom(cle, 1, 13);
  const std::string nouvelle = EstVide(date) ? DonneDateDuJour(0) : date;
  const bool memeJour = indicateur == "S";
  std::vector<DonationEntry> entrees;
  {
    const SavedBuffer donation("DONATION", "CODDON");
    HLitRecherche("DONATION", "CODDON", donataire);
    while (!HEnDehors() && TexteItemHF("DONATION", kDonationDonataire) == donataire) {
      const std::string d = TexteItemHF("DONATION", kDonationDate);
      if (categorie(TexteItemHF("DONATION", kDonationCategorie)) &&
          (d < nouvelle || (memeJour && d == nouvelle))) {
        double total = 0;
        for (int k = 0; k < 3; ++k) total += ReelItemHF("DONATION", kDonationMontants, k);
        entrees.push_back({d, total});
      }
      HLitSuivant("DONATION", "CODDON");
    }
  }
  entrees.push_back({nouvelle, montant});
  const auto exoneration = ExemptionOfLastDonation(std::move(entrees));
  if (!exoneration) {
    EnvoieCommandeWD(
        "ERREUR,Le calcul de l'exonération ne peut pas tenir compte de plus de 18 donations "
        "antérieures entre ce donateur et ce donataire : aucune exonération n'est calculée.");
    return 0;
  }
  return static_cast<float>(*exoneration);
}

bool CategorieMobiliere(const std::string& c) { return c == "31001" || c == "31002"; }
bool CategorieFonciere(const std::string& c) { return c == "31003"; }

// Next number of a key family: the highest number found at the position of
// every key of the dossier, plus one. Numbers from 500 on count less 500.
std::string NextCode(const char* fichier, const char* nomCle, const std::string& prefixe,
                     int position, int depart, bool replie) {
  const SavedBuffer garde(fichier, nomCle);
  const std::string dossier = CopyFrom(prefixe, 1, 8);
  int n = depart;
  HLitRecherche(fichier, nomCle, dossier);
  while (!HEnDehors()) {
    const std::string cle = TexteCleHF(fichier, nomCle);
    if (CopyFrom(cle, 1, 8) != dossier) break;
    int numero = ConvertitEnEntier(CopyFrom(cle, position, 3));
    if (replie && numero > 499) numero -= 500;
    n = std::max(n, numero);
    HLitSuivant(fichier, nomCle);
  }
  return prefixe + FormateEntier(n + 1, 3);
}

}  // namespace

float CalculeExonerationDonation(const std::string& cle, const std::string& date,
                                 const std::string& indicateur, float montant) {
  return ExemptionOfCategories(cle, date, indicateur, montant, CategorieMobiliere);
}

float CalculeExonerationDonationFonciere(const std::string& cle, const std::string& date,
                                         const std::string& indicateur, float montant) {
  return ExemptionOfCategories(cle, date, indicateur, montant, CategorieFonciere);
}

std::string NouveauCodeDonateur(const std::string& codeClient) {
  return CopyFrom(NextCode("DONATEUR", "CODDONAT", AjusteLongueur(codeClient, 9), 10, 100, false),
                  1, 12);
}

std::string NouveauCodeDonation(const std::string& cleDonataire) {
  return CopyFrom(NextCode("DONATION", "CODDON", AjusteLongueur(cleDonataire, 13), 14, 0, true),
                  1, 16);
}

std::string NouveauCodeBienDonne(const std::string& cle) {
  return CopyFrom(NextCode("BIENSDON", "CODBIEN", AjusteLongueur(cle, 30), 31, 0, true), 1, 33);
}

std::string NouveauCodeBienRecu(const std::string& cle) {
  return CopyFrom(NextCode("BIENRECU", "CODRECU", AjusteLongueur(cle, 29), 30, 0, true), 1, 32);
}

std::string NouveauNumeroCodClef(const std::string& cle, const uint8_t* enreg,
                                 const std::string& fichier) {
  std::string complete = cle;
  if (complete.size() < 17) complete.append(17 - complete.size(), '0');
  const std::string dossier = CopyFrom(complete, 1, 8);
  int n = MetEnMajuscules(SupprimeEspaces(fichier)) == "REVENUS" ? 500 : 0;
  const SavedBuffer garde(fichier, "CODCLEF");
  HLitRecherche(fichier, "CODCLEF", dossier);
  while (!HEnDehors()) {
    // The record's own key, from its common head.
    const std::string propre =
        AjusteLongueur(ReadRecordText(enreg, 9), 9) + AjusteLongueur(ReadRecordText(enreg + 10, 5), 5) +
        AjusteLongueur(ReadRecordText(enreg + 16, 3), 3);
    if (CopyFrom(propre, 1, 8) != dossier) break;
    n = std::max(n, ConvertitEnEntier(CopyFrom(propre, 15, 3)));
    HLitSuivant(fichier, "CODCLEF");
  }
  return CopyFrom(complete, 1, 14) + FormateEntier(n + 1, 3);
}

}  // namespace velmora
