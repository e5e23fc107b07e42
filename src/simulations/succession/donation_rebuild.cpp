#include "simulations/succession/donation_rebuild.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "calc/donations/donations.h"
#include "calc/record_access.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/benefipu.h"
#include "foundation/database/items/biensdon.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/donation.h"
#include "foundation/database/items/poste.h"
#include "foundation/database/items/succrese.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/succession/work_areas.h"

namespace velmora {

namespace bdo = items::biensdon;
namespace ben = items::benefipu;
namespace dnt = items::donation;
namespace po = items::poste;
namespace su = items::succrese;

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

// A designation on company shares names an heir who commits to keep them
// (CGI art. 787 B): they pass by the devolution, and the share it may name
// bequeaths nothing.
bool EngagementConservation(const std::string& cleBien) { return CopyFrom(cleBien, 10, 2) == "60"; }

std::vector<Don> RegroupeBiensDonnes(const std::string& code) {
  std::vector<Don> dons;
  HLitRecherche("BIENSDON", "CODDAT", code);
  while (!HEnDehors() && TexteItemHF("BIENSDON", bdo::Heritier).substr(0, code.size()) == code) {
    const std::string heritier = TexteItemHF("BIENSDON", bdo::Heritier);
    const std::string date = TexteItemHF("BIENSDON", bdo::Date);
    if (dons.empty() || dons.back().heritier != heritier || dons.back().date != date) {
      dons.emplace_back();
      dons.back().heritier = heritier;
      dons.back().date = date;
    }
    Don& d = dons.back();
    double t[5][3];
    for (int i = 0; i < 5; ++i)
      for (int k = 0; k < 3; ++k) t[i][k] = ReelItemHF("BIENSDON", bdo::PremierTriple + i, k);
    const double deduction = ReelItemHF("BIENSDON", bdo::Deduction);
    const double valeur = ReelItemHF("BIENSDON", bdo::ValeurBien);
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
    d.categorieExoneration = TexteItemHF("BIENSDON", bdo::CategorieExoneration);
    d.reserveUsufruit = TexteItemHF("BIENSDON", bdo::ReserveUsufruit);
    d.engagement = TexteItemHF("BIENSDON", bdo::Engagement);
    d.dateUsufruitier = TexteItemHF("BIENSDON", bdo::DateUsufruitier);
    d.abattementPlafonne = TexteItemHF("BIENSDON", bdo::AbattementPlafonne);
    d.montantEligible = ReelItemHF("BIENSDON", bdo::MontantEligible);
    d.valeurBien = valeur;
    d.partage = d.partage || EstO(TexteItemHF("BIENSDON", bdo::Partage));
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
    numero = TexteItemHF("DONATION", dnt::Numero);
  } else {
    numero = CopyFrom(NouveauCodeDonation(d.heritier), 14, 3);
    HRaz("DONATION");
  }
  EcritTexteItemHF("DONATION", dnt::Heritier, d.heritier);
  EcritTexteItemHF("DONATION", dnt::Numero, numero);
  EcritTexteItemHF("DONATION", dnt::CategorieExoneration, d.categorieExoneration);
  EcritTexteItemHF("DONATION", dnt::Date, d.date);
  EcritTexteItemHF("DONATION", dnt::Entreprise, d.engagement);
  EcritTexteItemHF("DONATION", dnt::AbattementPlafonne, d.abattementPlafonne);
  EcritReelItemHF("DONATION", dnt::MontantEligible, static_cast<float>(d.montantEligible));
  EcritReelItemHF("DONATION", dnt::ValeurPlafonnee,
                  EstO(d.abattementPlafonne) ? static_cast<float>(std::round(d.valeurBien)) : 0.0f);
  for (int i = 0; i < 5; ++i)
    for (int k = 0; k < 3; ++k)
      EcritReelItemHF("DONATION", dnt::PremierTriple + i, static_cast<float>(d.triples[i][k]), k);
  EcritTexteItemHF("DONATION", dnt::ReserveUsufruit, EstO(d.reserveUsufruit) ? "O" : "N");
  if (!EstVide(d.dateUsufruitier)) EcritTexteItemHF("DONATION", dnt::DateUsufruitier, d.dateUsufruitier);
  EcritReelItemHF("DONATION", dnt::Deduction, static_cast<float>(d.deduction));
  EcritTexteItemHF("DONATION", dnt::Origine, "BIENSDON");
  EcritTexteItemHF("DONATION", dnt::Saisie, "E");
  if (d.partage) EcritTexteItemHF("DONATION", dnt::Categorie, "20003");
  if (CharAt(d.heritier, 10) == '4' &&
      CopyFrom(TexteItemHF("DONATION", dnt::Categorie), 3, 3) <= "100") {
    const uint8_t* b = TamponHF("DONATION");
    if (!existe || std::memcmp(avant.data(), b, avant.size()) != 0) {
      EcritReelItemHF("DONATION", dnt::Deduction, 0);
      EcritTexteItemHF("DONATION", dnt::DateUsufruitier, "");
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
  double valeur = ReelItemHF(fichier, po::Montant);
  const bool commun = CharAt(cleBien, 9) == '3' ||
                      (AcquetsCommuns && TexteItemHF(fichier, po::DateDebut) >= DateMariageCourante &&
                       TexteItemHF(fichier, po::TypeAcquisition) < "33100");
  if (commun) valeur /= 2;
  valeur = CalculeValeurBienApresTransmissions(cleBien, std::string(1, chiffrePersonne), valeur);
  return valeur - RecapTransmissions.Totaux[3];
}

std::string LienHeritier(const std::string& cle) {
  SavedBuffer garde("SUCCRESE", "CODSUCC");
  return LitEnregistrementExact("SUCCRESE", "CODSUCC", cle) ? TexteItemHF("SUCCRESE", su::Lien) : "";
}

void EcritLegs(const std::string& heritier, const std::string& cleBien, double montant) {
  std::string trouve;
  HLitRecherche("DONATION", "CODDON", heritier);
  while (!HEnDehors() && TexteCleHF("DONATION", "CODDON").substr(0, 13) == heritier) {
    const std::string bien = TexteItemHF("DONATION", dnt::BienLegue);
    if (TexteItemHF("DONATION", dnt::Categorie) >= "26" && CopyFrom(bien, 1, 8) == CopyFrom(cleBien, 1, 8) &&
        CopyFrom(bien, 10, 8) == CopyFrom(cleBien, 10, 8)) {
      trouve = TexteCleHF("DONATION", "CODDON");
      break;
    }
    HLitSuivant("DONATION", "CODDON");
  }
  if (!trouve.empty() && LitEnregistrementExact("DONATION", "CODDON", trouve)) {
    EcritReelItemHF("DONATION", dnt::PremierTriple, static_cast<float>(montant), 1);
    EcritReelItemHF("DONATION", dnt::SecondTriple, static_cast<float>(montant), 2);
    HModifie("DONATION");
    return;
  }
  const std::string lien = LienHeritier(heritier);
  const std::string numero = CopyFrom(NouveauCodeDonation(heritier), 14, 3);
  HRaz("DONATION");
  EcritTexteItemHF("DONATION", dnt::Heritier, heritier);
  EcritTexteItemHF("DONATION", dnt::Numero, numero);
  EcritReelItemHF("DONATION", dnt::PremierTriple, static_cast<float>(montant), 1);
  EcritReelItemHF("DONATION", dnt::SecondTriple, static_cast<float>(montant), 2);
  EcritTexteItemHF("DONATION", dnt::BienLegue, cleBien);
  EcritTexteItemHF("DONATION", dnt::Saisie, "E");
  EcritTexteItemHF("DONATION", dnt::Categorie,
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
  while (!HEnDehors() && TexteItemHF("BENEFIPU", ben::Bien).substr(0, 8) == menage) {
    const std::string bien = TexteItemHF("BENEFIPU", ben::Bien);
    const std::string heritier = TexteItemHF("BENEFIPU", ben::Heritier);
    const std::string famille = CopyFrom(bien, 10, 2);
    const double quotePart = ReelItemHF("BENEFIPU", ben::QuotePart);
    if (heritier.substr(0, code.size()) == code && famille != "07" && famille != "22" &&
        famille != "32" && CopyFrom(bien, 10, 5) != "05011" && !EngagementConservation(bien) &&
        !NulACinqDecimales(quotePart))
      designations.push_back({bien, heritier, quotePart});
    HLitSuivant("BENEFIPU", "CODCLEF");
  }
  for (const Designation& d : designations)
    EcritLegs(d.heritier, d.bien, d.quotePart * ValeurBienLegue(d.bien, CharAt(code, 9)));
}

void ValoriseLegs(const std::string& code) {
  const std::vector<std::string> cles = ClesDonations("CODDON", code, [] {
    return TexteItemHF("DONATION", dnt::Categorie) >= "26";
  });
  const std::string dateTravail = DonneDateDuJour(0);
  std::string naissanceDefunt;
  {
    SavedBuffer garde("CLIENT", "");
    if (LitEnregistrementExact("CLIENT", "CODCLI", code))
      naissanceDefunt = TexteItemHF("CLIENT", items::client::DateNaissance);
  }
  const int ageDefunt = CalculeAge(naissanceDefunt, dateTravail, 0);
  for (const std::string& c : cles) {
    const std::string heritier = CopyFrom(c, 1, 13);
    std::string naissance;
    bool trouve;
    {
      SavedBuffer garde("SUCCRESE", "CODSUCC");
      trouve = LitEnregistrementExact("SUCCRESE", "CODSUCC", heritier);
      if (trouve) naissance = TexteItemHF("SUCCRESE", su::DateNaissance);
    }
    if (!LitEnregistrementExact("DONATION", "CODDON", c)) continue;
    if (trouve) {
      const int age = CalculeAge(naissance, dateTravail, 0);
      EcritReelItemHF("DONATION", dnt::SecondTriple,
                      static_cast<float>(CoefUsufruitBareme(static_cast<int16_t>(age), "") *
                                         ReelItemHF("DONATION", dnt::PremierTriple, 0)),
                      0);
      EcritReelItemHF("DONATION", dnt::SecondTriple,
                      static_cast<float>((1 - CoefUsufruitBareme(static_cast<int16_t>(ageDefunt), "")) *
                                         ReelItemHF("DONATION", dnt::PremierTriple, 1)),
                      1);
      HModifie("DONATION");
    }
    const std::string bien = TexteItemHF("DONATION", dnt::BienLegue);
    if (EstVide(bien)) continue;
    bool designe = !EngagementConservation(bien) &&
                   LitEnregistrementExact("BENEFIPU", "CODBENEF", heritier + bien) &&
                   !NulACinqDecimales(ReelItemHF("BENEFIPU", ben::QuotePart));
    if (!designe && LitEnregistrementExact("DONATION", "CODDON", c)) HSupprime("DONATION");
  }
}

}  // namespace

void ReconstruitDonations(const std::string& code) {
  TransactionHF transaction;
  for (const Don& d : RegroupeBiensDonnes(code)) EcritDon(d);

  SupprimeDonations(ClesDonations("CODDAT", code, [] {
    return EstO(TexteItemHF("DONATION", dnt::ASupprimer));
  }));
  SupprimeDonations(ClesDonations("CODDAT", code, [] {
    if (TexteItemHF("DONATION", dnt::Origine) != "BIENSDON") return false;
    const std::string don = TexteCleHF("DONATION", "CODDAT");
    double quatrieme = 0;
    bool trouve = false;
    SavedBuffer garde("BIENSDON", "");
    HLitRecherche("BIENSDON", "CODDAT", don);
    while (!HEnDehors() && TexteCleHF("BIENSDON", "CODDAT") == don) {
      trouve = true;
      for (int k = 0; k < 3; ++k) quatrieme += ReelItemHF("BIENSDON", bdo::QuatriemeTriple, k);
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
      n = ConvertitEnEntier(TexteItemHF("CLIENT", items::client::OrdreHeritiers));
  }
  SavedBuffer garde("SUCCRESE", "CODSUCC");
  if (!LitEnregistrementExact("SUCCRESE", "CODSUCC", cle)) return false;
  const int r = ConvertitEnEntier(TexteItemHF("SUCCRESE", su::Lien));
  return (r > 10000 && r <= 10009 && n > 0) || (r > 11000 && r <= 11002 && n > 1) ||
         (r > 12000 && r <= 12999 && n > 2);
}

}  // namespace velmora
