#include "calc/actuarial/life_table.h"

#include <charconv>
#include <optional>

#include "foundation/text/conversions.h"

namespace velmora {

// resources/life_table.txt, built into the program.
extern const char DonneesTableMortaliteIntegrees[];

TTableMortalite TableMortalite{};
int AgeMaximumTable = 0;

namespace {

constexpr int AgeMaximum = 120;

// The data the table is filled from, read once.
std::optional<TTableMortalite>& Donnees() {
  static std::optional<TTableMortalite> donnees;
  return donnees;
}

bool& DonneesIllustratives() {
  static bool illustratives = false;
  return illustratives;
}

// An illustrative table says so on a line of its own.
bool TexteIllustratif(std::string_view texte) {
  constexpr std::string_view marque = "# ILLUSTRATIVE";
  for (size_t p = texte.find(marque); p != std::string_view::npos; p = texte.find(marque, p + 1))
    if (p == 0 || texte[p - 1] == '\n') return true;
  return false;
}

const TTableMortalite& DonneesChargees() {
  auto& d = Donnees();
  if (!d) {
    d.emplace();
    (*d) = TTableMortalite{};
    LitTableMortalite(DonneesTableMortaliteIntegrees, *d, nullptr);
    DonneesIllustratives() = TexteIllustratif(DonneesTableMortaliteIntegrees);
  }
  return *d;
}

int Generation(int annee) {
  if (annee <= PremiereGenerationTable) annee = PremiereGenerationTable;
  if (annee >= DerniereGenerationTable) annee = DerniereGenerationTable;
  return annee - PremiereGenerationTable;
}

int32_t Survivants(int annee, int age) {
  return TableMortalite[Generation(annee)][age - 1];
}

bool LitEntier(std::string_view s, int& valeur) {
  if (s.empty()) return false;
  auto [fin, ec] = std::from_chars(s.data(), s.data() + s.size(), valeur);
  return ec == std::errc() && fin == s.data() + s.size();
}

std::vector<std::string_view> Mots(std::string_view ligne) {
  std::vector<std::string_view> mots;
  size_t i = 0;
  while (i < ligne.size()) {
    while (i < ligne.size() && (ligne[i] == ' ' || ligne[i] == '\t' || ligne[i] == '\r')) ++i;
    size_t j = i;
    while (j < ligne.size() && ligne[j] != ' ' && ligne[j] != '\t' && ligne[j] != '\r') ++j;
    if (j > i) mots.push_back(ligne.substr(i, j - i));
    i = j;
  }
  return mots;
}

// Survivors stored at every age from `age` to the generation's last one.
bool AgesStockes(int annee, int age) {
  if (age < 1) age = 1;
  if (age > AgeMaximum) return false;
  const int a = annee < PremiereGenerationTable   ? PremiereGenerationTable
                : annee > DerniereGenerationTable ? DerniereGenerationTable
                                                  : annee;
  for (int c = age; c <= DernierAgeGeneration(a); ++c)
    if (Survivants(a, c) == 0) return false;
  return true;
}

}  // namespace

bool LitTableMortalite(std::string_view texte, TTableMortalite& table,
                       std::string* erreur) {
  int numero = 0;
  while (!texte.empty()) {
    const size_t fin = texte.find('\n');
    std::string_view ligne = texte.substr(0, fin);
    texte = fin == std::string_view::npos ? std::string_view() : texte.substr(fin + 1);
    ++numero;
    if (const size_t diese = ligne.find('#'); diese != std::string_view::npos)
      ligne = ligne.substr(0, diese);
    const auto mots = Mots(ligne);
    if (mots.empty()) continue;
    auto refuse = [&](const std::string& pourquoi) {
      if (erreur) *erreur = "ligne " + std::to_string(numero) + " : " + pourquoi;
      return false;
    };
    int annee = 0;
    if (!LitEntier(mots[0], annee) || annee < PremiereGenerationTable ||
        annee > DerniereGenerationTable)
      return refuse("année de naissance invalide");
    for (size_t i = 1; i < mots.size(); ++i) {
      const size_t deux = mots[i].find(':');
      int age = 0, nombre = 0;
      if (deux == std::string_view::npos || !LitEntier(mots[i].substr(0, deux), age) ||
          !LitEntier(mots[i].substr(deux + 1), nombre))
        return refuse("couple âge:survivants attendu");
      if (age < 1 || age > AgeMaximum || nombre < 0 || nombre > 100000)
        return refuse("âge ou nombre de survivants hors limites");
      table[annee - PremiereGenerationTable][age - 1] = nombre;
    }
  }
  return true;
}

bool DefinitDonneesTableMortalite(std::string_view texte) {
  TTableMortalite lue{};
  if (!LitTableMortalite(texte, lue, nullptr)) return false;
  Donnees() = lue;
  DonneesIllustratives() = TexteIllustratif(texte);
  return true;
}

bool TableMortaliteIllustrative() {
  DonneesChargees();
  return DonneesIllustratives();
}

void ReinitialiseTableMortalite() {
  Donnees().reset();
  TableMortalite = TTableMortalite{};
  AgeMaximumTable = 0;
}

void ChargeTableMortalite() {
  TableMortalite = DonneesChargees();
  AgeMaximumTable = AgeMaximum;
}

int DernierAgeGeneration(int annee) {
  if (annee <= 1918) return 117;
  if (annee <= 1925) return 118;
  if (annee <= 1932) return 119;
  return 120;
}

std::vector<int> GenerationsIncompletes() {
  const TTableMortalite& d = DonneesChargees();
  std::vector<int> manquantes;
  for (int annee = PremiereGenerationTable; annee <= DerniereGenerationTable; ++annee) {
    const int premier = annee <= 1995 ? 1996 - annee : 1;
    const auto& ligne = d[annee - PremiereGenerationTable];
    for (int age = premier; age <= DernierAgeGeneration(annee); ++age) {
      if (ligne[age - 1] == 0) {
        manquantes.push_back(annee);
        break;
      }
    }
  }
  return manquantes;
}

double RapportSurvie(int annee, int k, int x) {
  int t = x + k;
  if (x < 1) x = 1;
  if (t < 1) t = 1;
  if (t > AgeMaximumTable) return 0;
  if (x > NbAgesTable) return 0;
  const int32_t base = Survivants(annee, x);
  // Below the generation's first stored age there is nothing to divide by.
  if (base == 0) return 0;
  return static_cast<double>(Survivants(annee, t)) / base;
}

double SommeRenteUneTete(int annee, int age, int tauxPointsBase) {
  const double v = 1 + tauxPointsBase / 10000.0;
  double somme = 0;
  for (int k = 1; k <= AgeMaximumTable; ++k)
    somme += RapportSurvie(annee, k, age) * ElevePuissance(v, -k, 1);
  return somme;
}

double SommeRenteDeuxTetes(int annee1, int age1, int annee2, int age2,
                           int tauxPointsBase) {
  const double v = 1 + tauxPointsBase / 10000.0;
  double somme = 0;
  for (int k = 1; k <= AgeMaximumTable; ++k)
    somme += RapportSurvie(annee1, k, age1) * RapportSurvie(annee2, k, age2) *
             ElevePuissance(v, -k, 1);
  return somme;
}

double CoefConversionRente(int reversion, int codeFrequence, int codeTaux,
                           int age, int anneeNaissance, int ecartAge) {
  ChargeTableMortalite();
  const int m = codeFrequence == 2 ? 4 : codeFrequence == 3 ? 12 : 1;
  const int b = codeTaux >= 2 && codeTaux <= 8 ? (codeTaux - 1) * 50 : 0;
  const double g = (m - 1) / (2.0 * m);

  // No annuity is priced on a generation whose survivors are not all stored
  // from the age on: below its first stored age, or a row with gaps.
  const int annee2 = anneeNaissance + ecartAge;
  const int age2 = age - ecartAge;
  if (!AgesStockes(anneeNaissance, age)) return 0;
  if (reversion != 0 && !AgesStockes(annee2, age2)) return 0;
  const double a = SommeRenteUneTete(anneeNaissance, age, b);
  double facteur = 0;
  if (reversion == 0) {
    facteur = (g + a) * 1.03;
  } else if (reversion == 60 || reversion == 100) {
    const double bb = SommeRenteUneTete(annee2, age2, b);
    const double j = SommeRenteDeuxTetes(anneeNaissance, age, annee2, age2, b);
    const double part = reversion == 60 ? 0.6 : 1.0;
    facteur = (g + a + part * (bb - j)) * 1.03;
  }
  return facteur == 0 ? 0 : 1 / facteur;
}

int ConvertitCodeTauxTechnique(int code, int dejaConverti) {
  if (code <= 0 || dejaConverti != 0) return code;
  switch (code) {
    case 2: case 3: case 4: return 6;
    case 6: return 4;
    case 7: return 3;
    case 8: return 2;
    default: return code;  // 1, 5, above 8
  }
}

}  // namespace velmora
