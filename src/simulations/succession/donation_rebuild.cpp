#include "simulations/succession/donation_rebuild.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "calc/donations/donations.h"
#include "calc/record_access.h"
#include "foundation/database/current_dossier.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/succession/succession_items.h"
#include "simulations/succession/work_areas.h"

namespace velmora {

using namespace succession;

namespace {

struct Don {
  std::string heritier;
  std::string date;
  double triples[5][3] = {};
  double deduction = 0;
  std::string categorieExoneration;
  std::string reserveUsufruit;
  std::string engagement;
  std::string dateUsufruitier;
  std::string abattementPlafonne;
  double montantEligible = 0;
  double valeurBien = 0;
  bool partage = false;
};


bool NulACinqDecimales(double x) { return std::round(x * 100000) == 0; }

std::vector<Don> RegroupeBiensDonnes(const std::string& code) {
  std::vector<Don> dons;
  HLitRecherche("BIENSDON", "CODDAT", code);
  while (!HEnDehors() && TexteItemHF("BIENSDON", kBdoHeritier).substr(0, code.size()) == code) {
    const std::string heritier = TexteItemHF("BIENSDON", kBdoHeritier);
    const std::string date = TexteItemHF("BIENSDON", kBdoDate);
    if (dons.empty() || dons.back().heritier != heritier || dons.back().date != date) {
      dons.emplace_back();
      dons.back().heritier = heritier;
      dons.back().date = date;
    }
    Don& d = dons.back();
    double t[5][3];
    for (int i = 0; i < 5; ++i)
      for (int k = 0; k < 3; ++k) t[i][k] = ReelItemHF("BIENSDON", kBdoPremierTriple + i, k);
    const double deduction = ReelItemHF("BIENSDON", kBdoDeduction);
    const double valeur = ReelItemHF("BIENSDON", kBdoValeurBien);
    if (deduction > 1) {
      // The share given is valued on the asset net of its deduction.
      for (int k = 0; k < 3; ++k) {
        const double ancien = t[2][k];
        t[2][k] = (valeur - deduction) * (std::round(valeur) == 0 ? 1 : ancien / valeur);
        t[0][k] = t[2][k] * (std::round(ancien) == 0 ? 1 : t[0][k] / ancien);
      }
    }
    for (int i = 0; i < 5; ++i)
      for (int k = 0; k < 3; ++k) d.triples[i][k] += t[i][k];
    d.deduction += deduction;
    d.categorieExoneration = TexteItemHF("BIENSDON", kBdoCategorieExoneration);
    d.reserveUsufruit = TexteItemHF("BIENSDON", kBdoReserveUsufruit);
    d.engagement = TexteItemHF("BIENSDON", kBdoEngagement);
    d.dateUsufruitier = TexteItemHF("BIENSDON", kBdoDateUsufruitier);
    d.abattementPlafonne = TexteItemHF("BIENSDON", kBdoAbattementPlafonne);
    d.montantEligible = ReelItemHF("BIENSDON", kBdoMontantEligible);
    d.valeurBien = valeur;
    d.partage = d.partage || EstO(TexteItemHF("BIENSDON", kBdoPartage));
    HLitSuivant("BIENSDON", "CODDAT");
  }
  return dons;
}

void EcritDon(const Don& d) {
  const bool existe = LitEnregistrementExact("DONATION", "CODDAT", d.heritier + d.date);
  std::vector<uint8_t> avant;
  std::string numero;
  if (existe) {
    avant.assign(TamponHF("DONATION"), TamponHF("DONATION") + BufferSize("DONATION"));
    numero = TexteItemHF("DONATION", kDonNumero);
  } else {
    numero = CopyFrom(NouveauCodeDonation(d.heritier), 14, 3);
    HRaz("DONATION");
  }
  EcritTexteItemHF("DONATION", kDonHeritier, d.heritier);
  EcritTexteItemHF("DONATION", kDonNumero, numero);
  EcritTexteItemHF("DONATION", kDonCategorieExoneration, d.categorieExoneration);
  EcritTexteItemHF("DONATION", kDonDate, d.date);
  EcritTexteItemHF("DONATION", kDonEntreprise, d.engagement);
  EcritTexteItemHF("DONATION", kDonAbattementPlafonne, d.abattementPlafonne);
  EcritReelItemHF("DONATION", kDonMontantEligible, static_cast<float>(d.montantEligible));
  EcritReelItemHF("DONATION", kDonValeurPlafonnee,
                  EstO(d.abattementPlafonne) ? static_cast<float>(std::round(d.valeurBien)) : 0.0f);
  for (int i = 0; i < 5; ++i)
    for (int k = 0; k < 3; ++k)
      EcritReelItemHF("DONATION", kDonPremierTriple + i, static_cast<float>(d.triples[i][k]), k);
  EcritTexteItemHF("DONATION", kDonReserveUsufruit, EstO(d.reserveUsufruit) ? "O" : "N");
  if (!EstVide(d.dateUsufruitier)) EcritTexteItemHF("DONATION", kDonDateUsufruitier, d.dateUsufruitier);
  EcritReelItemHF("DONATION", kDonDeduction, static_cast<float>(d.deduction));
  EcritTexteItemHF("DONATION", kDonOrigine, "BIENSDON");
  EcritTexteItemHF("DONATION", kDonSaisie, "E");
  if (d.partage) EcritTexteItemHF("DONATION", kDonCategorie, "20003");
  if (CharAt(d.heritier, 10) == '4' &&
      CopyFrom(TexteItemHF("DONATION", kDonCategorie), 3, 3) <= "100") {
    const uint8_t* b = TamponHF("DONATION");
    if (!existe || std::memcmp(avant.data(), b, avant.size()) != 0) {
      EcritReelItemHF("DONATION", kDonDeduction, 0);
      EcritTexteItemHF("DONATION", kDonDateUsufruitier, "");
    }
  }
  if (existe) HModifie("DONATION");
  else HAjoute("DONATION");
}

// CODDON keys of the DONATION rows whose `cle` key begins with the prefix
// and that the test keeps.
template <typename F>
std::vector<std::string> ClesDonations(const std::string& cle, const std::string& prefixe, F garde) {
  std::vector<std::string> cles;
  HLitRecherche("DONATION", cle, prefixe);
  while (!HEnDehors() && TexteCleHF("DONATION", cle).substr(0, prefixe.size()) == prefixe) {
    if (garde()) cles.push_back(TexteCleHF("DONATION", "CODDON"));
    HLitSuivant("DONATION", cle);
  }
  return cles;
}

void SupprimeDonations(const std::vector<std::string>& cles) {
  for (const std::string& c : cles)
    if (LitEnregistrementExact("DONATION", "CODDON", c)) HSupprime("DONATION");
}

const char* FichierDeFamille(const std::string& famille) {
  static const char* const kFichiers[][2] = {{"01", "IMMOBUSA"}, {"02", "IMMORAPP"},
                                             {"03", "FONCIER"},  {"04", "VALMOBIL"},
                                             {"05", "LIQUIDIT"}, {"06", "AUTREVAL"}};
  for (const auto& f : kFichiers)
    if (famille == f[0]) return f[1];
  return nullptr;
}

// What the deceased's estate holds of the asset.
double ValeurBienLegue(const std::string& cleBien, char chiffrePersonne) {
  const std::string famille = CopyFrom(cleBien, 10, 2);
  if (famille == "60") {
    for (int i = 1; i <= ListePactesEntreprise.Nb(); ++i)
      if (ListePactesEntreprise[i].Cle == cleBien) return ListePactesEntreprise[i].Valeur;
    return 0;
  }
  const char* fichier = FichierDeFamille(famille);
  if (!fichier || !LitEnregistrementExact(fichier, "CODCLEF", cleBien)) return 0;
  double valeur = ReelItemHF(fichier, kActValeur);
  const bool commun = CharAt(cleBien, 9) == '3' ||
                      (AcquetsCommuns && TexteItemHF(fichier, kActAcquisition) >= DateMariageCourante &&
                       TexteItemHF(fichier, kActOrigine) < "33100");
  if (commun) valeur /= 2;
  valeur = CalculeValeurBienApresTransmissions(cleBien, std::string(1, chiffrePersonne), valeur);
  return valeur - RecapTransmissions.Totaux[3];
}

std::string LienHeritier(const std::string& cle) {
  SavedBuffer garde("SUCCRESE", "CODSUCC");
  return LitEnregistrementExact("SUCCRESE", "CODSUCC", cle) ? TexteItemHF("SUCCRESE", kSucLien) : "";
}

void EcritLegs(const std::string& heritier, const std::string& cleBien, double montant) {
  std::string trouve;
  HLitRecherche("DONATION", "CODDON", heritier);
  while (!HEnDehors() && TexteCleHF("DONATION", "CODDON").substr(0, 13) == heritier) {
    const std::string bien = TexteItemHF("DONATION", kDonBienLegue);
    if (TexteItemHF("DONATION", kDonCategorie) >= "26" && CopyFrom(bien, 1, 8) == CopyFrom(cleBien, 1, 8) &&
        CopyFrom(bien, 10, 8) == CopyFrom(cleBien, 10, 8)) {
      trouve = TexteCleHF("DONATION", "CODDON");
      break;
    }
    HLitSuivant("DONATION", "CODDON");
  }
  if (!trouve.empty() && LitEnregistrementExact("DONATION", "CODDON", trouve)) {
    EcritReelItemHF("DONATION", kDonPremierTriple, static_cast<float>(montant), 1);
    EcritReelItemHF("DONATION", kDonSecondTriple, static_cast<float>(montant), 2);
    HModifie("DONATION");
    return;
  }
  const std::string lien = LienHeritier(heritier);
  const std::string numero = CopyFrom(NouveauCodeDonation(heritier), 14, 3);
  HRaz("DONATION");
  EcritTexteItemHF("DONATION", kDonHeritier, heritier);
  EcritTexteItemHF("DONATION", kDonNumero, numero);
  EcritReelItemHF("DONATION", kDonPremierTriple, static_cast<float>(montant), 1);
  EcritReelItemHF("DONATION", kDonSecondTriple, static_cast<float>(montant), 2);
  EcritTexteItemHF("DONATION", kDonBienLegue, cleBien);
  EcritTexteItemHF("DONATION", kDonSaisie, "E");
  EcritTexteItemHF("DONATION", kDonCategorie,
                   CopyFrom(lien, 1, 2) == "10" || EstHeritierDeRang(heritier) ? "26002" : "27001");
  HAjoute("DONATION");
}

void Legs(const std::string& code) {
  struct Designation {
    std::string bien;
    std::string heritier;
    double quotePart;
  };
  std::vector<Designation> designations;
  // Common assets carry the household's code with holder '3', so the walk
  // covers every asset of the household.
  const std::string menage = CopyFrom(code, 1, 8);
  HLitRecherche("BENEFIPU", "CODCLEF", menage);
  while (!HEnDehors() && TexteItemHF("BENEFIPU", kBenBien).substr(0, 8) == menage) {
    const std::string bien = TexteItemHF("BENEFIPU", kBenBien);
    const std::string heritier = TexteItemHF("BENEFIPU", kBenHeritier);
    const std::string famille = CopyFrom(bien, 10, 2);
    const double quotePart = ReelItemHF("BENEFIPU", kBenQuotePart);
    if (heritier.substr(0, code.size()) == code && famille != "07" && famille != "22" &&
        famille != "32" && CopyFrom(bien, 10, 5) != "05011" && !NulACinqDecimales(quotePart))
      designations.push_back({bien, heritier, quotePart});
    HLitSuivant("BENEFIPU", "CODCLEF");
  }
  for (const Designation& d : designations)
    EcritLegs(d.heritier, d.bien, d.quotePart * ValeurBienLegue(d.bien, CharAt(code, 9)));
}

void ValoriseLegs(const std::string& code) {
  const std::vector<std::string> cles = ClesDonations("CODDON", code, [] {
    return TexteItemHF("DONATION", kDonCategorie) >= "26";
  });
  const std::string dateTravail = DonneDateDuJour(0);
  std::string naissanceDefunt;
  {
    SavedBuffer garde("CLIENT", "");
    if (LitEnregistrementExact("CLIENT", "CODCLI", code))
      naissanceDefunt = TexteItemHF("CLIENT", kCliNaissance);
  }
  const int ageDefunt = CalculeAge(naissanceDefunt, dateTravail, 0);
  for (const std::string& c : cles) {
    const std::string heritier = CopyFrom(c, 1, 13);
    std::string naissance;
    bool trouve;
    {
      SavedBuffer garde("SUCCRESE", "CODSUCC");
      trouve = LitEnregistrementExact("SUCCRESE", "CODSUCC", heritier);
      if (trouve) naissance = TexteItemHF("SUCCRESE", kSucNaissance);
    }
    if (!LitEnregistrementExact("DONATION", "CODDON", c)) continue;
    if (trouve) {
      const int age = CalculeAge(naissance, dateTravail, 0);
      EcritReelItemHF("DONATION", kDonSecondTriple,
                      static_cast<float>(CoefUsufruitBareme(static_cast<int16_t>(age), "") *
                                         ReelItemHF("DONATION", kDonPremierTriple, 0)),
                      0);
      EcritReelItemHF("DONATION", kDonSecondTriple,
                      static_cast<float>((1 - CoefUsufruitBareme(static_cast<int16_t>(ageDefunt), "")) *
                                         ReelItemHF("DONATION", kDonPremierTriple, 1)),
                      1);
      HModifie("DONATION");
    }
    const std::string bien = TexteItemHF("DONATION", kDonBienLegue);
    if (EstVide(bien)) continue;
    bool designe = LitEnregistrementExact("BENEFIPU", "CODBENEF", heritier + bien) &&
                   !NulACinqDecimales(ReelItemHF("BENEFIPU", kBenQuotePart));
    if (!designe && LitEnregistrementExact("DONATION", "CODDON", c)) HSupprime("DONATION");
  }
}

}  // namespace

void ReconstruitDonations(const std::string& code) {
  TransactionHF transaction;
  for (const Don& d : RegroupeBiensDonnes(code)) EcritDon(d);

  SupprimeDonations(ClesDonations("CODDAT", code, [] {
    return EstO(TexteItemHF("DONATION", kDonASupprimer));
  }));
  SupprimeDonations(ClesDonations("CODDAT", code, [] {
    if (TexteItemHF("DONATION", kDonOrigine) != "BIENSDON") return false;
    const std::string don = TexteCleHF("DONATION", "CODDAT");
    double quatrieme = 0;
    bool trouve = false;
    SavedBuffer garde("BIENSDON", "");
    HLitRecherche("BIENSDON", "CODDAT", don);
    while (!HEnDehors() && TexteCleHF("BIENSDON", "CODDAT") == don) {
      trouve = true;
      for (int k = 0; k < 3; ++k) quatrieme += ReelItemHF("BIENSDON", kBdoQuatriemeTriple, k);
      HLitSuivant("BIENSDON", "CODDAT");
    }
    return !trouve || std::round(quatrieme) == 0;
  }));

  Legs(code);
  ValoriseLegs(code);
  transaction.Valide();
}

bool EstHeritierDeRang(const std::string& cle) {
  std::string personne = CopyFrom(cle, 1, 9);
  if (CharAt(personne, 9) == '3') personne[8] = '1';
  int n = 0;
  {
    SavedBuffer garde("CLIENT", "");
    if (LitEnregistrementExact("CLIENT", "CODCLI", personne))
      n = ConvertitEnEntier(TexteItemHF("CLIENT", kCliOrdreHeritiers));
  }
  SavedBuffer garde("SUCCRESE", "CODSUCC");
  if (!LitEnregistrementExact("SUCCRESE", "CODSUCC", cle)) return false;
  const int r = ConvertitEnEntier(TexteItemHF("SUCCRESE", kSucLien));
  return (r > 10000 && r <= 10009 && n > 0) || (r > 11000 && r <= 11002 && n > 1) ||
         (r > 12000 && r <= 12999 && n > 2);
}

}  // namespace velmora
