#include "foundation/text/wording.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/positions.h"
#include "foundation/text/print_keys.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/paths.h"

namespace velmora {

std::string DeviseCourante;

void ReinitialiseDeviseCourante() { DeviseCourante.clear(); }

namespace {

constexpr double kFrancsParEuro = 6.55957;

char MajusculeCar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

bool EnEuros() { return MajusculeCar(CharAt(DeviseCourante, 1)) == 'E'; }

double EnDevise(double montantEuros) {
  return EnEuros() ? montantEuros : montantEuros * kFrancsParEuro;
}

// Puts the currency setting back whatever happens in between.
class DeviseForcee {
 public:
  explicit DeviseForcee(std::string_view devise) : ancienne_(DeviseCourante) {
    DeviseCourante = devise;
  }
  ~DeviseForcee() { DeviseCourante = ancienne_; }
  DeviseForcee(const DeviseForcee&) = delete;
  DeviseForcee& operator=(const DeviseForcee&) = delete;

 private:
  std::string ancienne_;
};

double LitNombreTexte(std::string_view texte) {
  return static_cast<double>(ConvertitEnReel(SupprimeBlancs(texte, 3)));
}

std::string AvecPourcent(std::string s, bool avecPourcent) {
  s = VirguleDecimale(s);
  if (avecPourcent) s += " %";
  return s;
}

bool EstChiffreDecimal(char c) { return c >= '0' && c <= '9'; }

bool EstZeroA4Decimales(double x) { return FormateReel(0, 4, x) == "0.0000"; }

int CodeCivilite(std::string_view code) { return ConvertitEnEntier(SupprimeEspaces(code)); }

// French writes its months in small letters, inside a sentence or not.
const char* const kMois[12] = {
    "janvier", "février", "mars",      "avril",   "mai",      "juin",
    "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
const char* const kJoursSemaine[7] = {"lundi",    "mardi",  "mercredi", "jeudi",
                                      "vendredi", "samedi", "dimanche"};

// The day of an AAAAMMJJ date without its leading zero.
std::string JourSansZero(std::string_view date) {
  return CharAt(date, 7) == '0' ? CopyFrom(date, 8, 1) : CopyFrom(date, 7, 2);
}

// A part of a date that begins with a separating blank takes none after a
// text that already ends with one (" le " then "15 Mars 2024").
void AjouteApresBlanc(std::string& r, std::string_view partie) {
  if (!r.empty() && r.back() == ' ' && !partie.empty() && partie.front() == ' ')
    partie.remove_prefix(1);
  r += partie;
}

bool QueDesChiffresCode(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// ---- Currency --------------------------------------------------------------

void FixeDevise(std::string_view nom) {
  DeviseCourante = MajusculeCar(CharAt(nom, 1)) == 'E' ? "euros" : "francs";
}

std::string DonneLibelleDevise(bool formeLongue) {
  if (EnEuros()) return formeLongue ? "euros" : "€";
  return formeLongue ? "francs" : "Frs";
}

std::string FormateMontantDevise(int largeur, int decimales, float montant) {
  return FormateReel(largeur, decimales, EnDevise(montant));
}

std::string MontantTexteEnDevise(std::string_view texte, int largeur, int decimales) {
  if (EnEuros()) return std::string(texte);
  return FormateReel(largeur, decimales,
                     static_cast<double>(ConvertitEnReel(texte) * kFrancsParEuro));
}

// ---- Amounts -----------------------------------------------------------------

std::string FormateMontant(double montant, bool avecDevise) {
  // Under half a unit the amount rounds to 0 and prints nothing (the same
  // test as its whole-unit form being "0", without writing it).
  if (std::fabs(montant) < 0.5) return {};
  // The double itself, not a single: large amounts print to the unit.
  std::string r = SepareMilliers(FormateReel(-1, 0, EnDevise(montant)));
  if (avecDevise) {
    r += ' ';
    r += DonneLibelleDevise(false);
  }
  return r;
}

std::string FormateMontantTexte(std::string_view texte, bool avecDevise) {
  return FormateMontant(LitNombreTexte(texte), avecDevise);
}

std::string FormateMontantEuros(double montant) {
  const DeviseForcee euros("euros");
  return FormateMontant(montant, true);
}

std::string FormateMontantTexteEuros(std::string_view texte) {
  const DeviseForcee euros("euros");
  return FormateMontantTexte(texte, true);
}

std::string VirguleDecimale(std::string_view nombre) {
  std::string r(nombre);
  for (size_t i = 0; i + 1 < r.size(); ++i)
    if (r[i] == '.' && EstChiffreDecimal(r[i + 1]) &&
        (i == 0 || EstChiffreDecimal(r[i - 1]) || r[i - 1] == ' ' || r[i - 1] == '-'))
      r[i] = ',';
  return r;
}

// ---- Rates and percentages -------------------------------------------------

std::string FormateTauxTexte(std::string_view texte, bool avecPourcent, int decimales) {
  const long double taux = ConvertitEnReel(SupprimeBlancs(texte, 3));
  if (EstZeroA4Decimales(static_cast<double>(taux))) return {};
  return AvecPourcent(FormateReel(0, decimales, static_cast<double>(taux * 100)), avecPourcent);
}

std::string FormateTaux(double taux, bool avecPourcent, int decimales) {
  if (static_cast<long double>(taux) * 1000 == 0) return {};
  return AvecPourcent(
      FormateReel(1, decimales, static_cast<double>(static_cast<long double>(taux) * 100)),
      avecPourcent);
}

std::string FormatePourcentageTexte(std::string_view texte, bool avecPourcent, int decimales) {
  return FormatePourcentage(LitNombreTexte(texte), avecPourcent, decimales);
}

std::string FormatePourcentage(double valeur, bool avecPourcent, int decimales) {
  if (EstZeroA4Decimales(valeur)) return {};
  return AvecPourcent(FormateReel(0, decimales, valeur), avecPourcent);
}

// ---- Dates --------------------------------------------------------------------

std::string RedigeDate(std::string_view date, bool avecJour, bool avecPrefixe, int style,
                       bool force) {
  const bool anneeSeule = CopyFrom(date, 5, 4) == "0101" && !force;
  const std::string annee = CopyFrom(date, 1, 4);
  std::string r;
  if (avecPrefixe) r = anneeSeule ? " en " : " le ";
  // A bare year has no weekday.
  if (avecJour && style == 1 && !anneeSeule) {
    int jourSemaine = WeekdayOf(CopyFrom(date, 1, 8));
    if (jourSemaine < 0) {
      int a, m, j;
      DecomposeDateDuJour(a, m, j, jourSemaine);
    }
    r += kJoursSemaine[jourSemaine];
  }
  switch (style) {
    case 0:
      r += anneeSeule ? annee : FormateDate(date, false);
      break;
    case 1:
      if (anneeSeule) {
        r += annee;
      } else {
        const int mois = ConvertitEnEntier(CopyFrom(date, 5, 2));
        std::string mots(1, ' ');
        mots += JourSansZero(date);
        // The first of the month is an ordinal: "1er mars".
        if (JourSansZero(date) == "1") mots += "er";
        mots += ' ';
        if (QueDesChiffresCode(CopyFrom(date, 5, 2)) && mois >= 1 && mois <= 12)
          mots += kMois[mois - 1];
        mots += ' ';
        mots += annee;
        AjouteApresBlanc(r, mots);
      }
      break;
    case 2:
      if (anneeSeule)
        r += annee;
      else
        AjouteApresBlanc(r, ' ' + JourSansZero(date) + '-' + CopyFrom(date, 5, 2) + '-' + annee);
      break;
    case 3:
      r += annee;
      break;
    default:
      break;
  }
  return r;
}

std::string FormateDateCompacte(std::string_view date, std::string_view separateur,
                                bool anneeCourte) {
  if (SupprimeEspaces(date).empty()) return {};
  std::string r = CopyFrom(date, 7, 2);
  r += separateur;
  r += CopyFrom(date, 5, 2);
  r += separateur;
  r += anneeCourte ? CopyFrom(date, 3, 2) : CopyFrom(date, 1, 4);
  return r;
}

std::string FormateDateBarre(std::string_view date) {
  // A 6-character date is AAMMJJ.
  if (date.size() == 6 && !SupprimeEspaces(date).empty())
    return CopyFrom(date, 5, 2) + "/" + CopyFrom(date, 3, 2) + "/" + CopyFrom(date, 1, 2);
  return FormateDateCompacte(date, "/", false);
}

// ---- Civilities and agreement ---------------------------------------------

std::string DonneCivilite(std::string_view code, bool court, bool inverse) {
  int n = CodeCivilite(code);
  if (inverse && (n == 1 || n == 2)) n = 3 - n;
  switch (n) {
    case 1: return court ? "Mr" : "Monsieur";
    case 2: return court ? "Mme" : "Madame";
    case 3: return court ? "Melle" : "Mademoiselle";
    default: return {};
  }
}

std::string AccordGenre(std::string_view code, std::string_view terminaison) {
  const bool masculin = CodeCivilite(code) == 1;
  if (terminaison == "é") return masculin ? "é" : "ée";
  if (terminaison == "f") return masculin ? "f" : "ve";
  if (terminaison == "s") return masculin ? "s" : "se";
  if (terminaison == "i") return masculin ? "i" : "ie";
  if (terminaison == "e") return "e";
  return {};
}

std::string AccordGenrePluriel(std::string_view code1, std::string_view code2,
                               std::string_view terminaison) {
  const auto femme = [](std::string_view code) {
    const int n = CodeCivilite(code);
    return n == 2 || n == 3;
  };
  const bool feminin = femme(code1) && femme(code2);
  if (terminaison == "é") return feminin ? "ées" : "és";
  if (terminaison == "f") return feminin ? "ves" : "fs";
  if (terminaison == "s") return "s";
  if (terminaison == "i") return feminin ? "ies" : "is";
  if (terminaison == "e") return feminin ? "ees" : "es";
  if (terminaison == "n") return feminin ? "nes" : "ns";
  return {};
}

std::string DonneSituationFamiliale(std::string_view lettre, std::string_view code) {
  const std::string l = MetEnMajuscules(SupprimeBlancs(lettre, 3));
  std::string mot;
  if (l == "M")
    mot = "marié";
  else if (l == "V")
    mot = "veuf";
  else if (l == "P")
    mot = "pacsé";
  else if (l == "D")
    mot = "divorcé";
  else if (l == "U")
    mot = "en union libre";
  else
    mot = "célibataire";
  const std::string fin = AccordGenre(code, mot.substr(mot.size() - 1));
  mot.pop_back();
  return mot + fin;
}

// ---- Small helpers -------------------------------------------------------------

bool EstVoyelle(std::string_view lettre) {
  if (lettre.size() != 1) return false;
  const char c = MajusculeCar(lettre[0]);
  return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U' || c == 'Y';
}

std::string Gauche(std::string_view texte, int n) { return CopyFrom(texte, 1, n); }

std::string FinDeTexte(std::string_view texte, int debut) { return CopyFrom(texte, debut); }

std::string SousTexte(std::string_view texte, int debut, int n) {
  return CopyFrom(texte, debut, n);
}

int PartieEntiere(std::string_view texte) {
  const int point = FindPos(".", texte);
  return ConvertitEnEntier(point == 0 ? texte : texte.substr(0, static_cast<size_t>(point - 1)));
}

std::string EntierEnTexte(int n) { return FormateEntier(n, 0); }

std::string ReelEnTexte(double x) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  if (x == 0) return "0";
  // 15 significant digits, then fixed or scientific by the magnitude.
  char buf[40];
  *std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x), std::chars_format::scientific, 14)
       .ptr = '\0';
  std::string chiffres;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') chiffres += *p;
  const int exposant = *p == 'e' ? std::atoi(p + 1) : 0;
  while (chiffres.size() > 1 && chiffres.back() == '0') chiffres.pop_back();

  std::string r = x < 0 ? "-" : "";
  if (exposant >= -5 && exposant < 15) {
    if (exposant >= 0) {
      const size_t entiers = static_cast<size_t>(exposant) + 1;
      if (chiffres.size() < entiers) chiffres.append(entiers - chiffres.size(), '0');
      r += chiffres.substr(0, entiers);
      if (chiffres.size() > entiers) {
        r += ',';
        r.append(chiffres, entiers);
      }
    } else {
      r += "0,";
      r.append(static_cast<size_t>(-exposant - 1), '0');
      r += chiffres;
    }
  } else {
    r += chiffres[0];
    if (chiffres.size() > 1) {
      r += ',';
      r.append(chiffres, 1);
    }
    r += 'E';
    r += std::to_string(exposant);
  }
  return r;
}

int64_t ArrondiEntier(double x) {
  if (!std::isfinite(x)) return 0;
  const double r = std::nearbyint(x);  // the default rounding: halves to even
  if (r >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
  if (r <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(r);
}

std::string TexteEnPChar(std::string_view texte) {
  std::string r(texte.substr(0, std::min<size_t>(texte.size(), 255)));
  const size_t nul = r.find('\0');
  if (nul != std::string::npos) r.resize(nul);
  return r;
}

std::string MajusculeInitiale(std::string_view texte) {
  std::string r(texte);
  if (r.empty()) return r;
  const size_t i = r.find_first_not_of(' ');
  char& c = r[i == std::string::npos ? r.size() - 1 : i];
  c = MajusculeCar(c);
  return r;
}

void DecoupeListeCaractere(std::string_view texte, std::span<std::string> tableau, int n,
                           char separateur) {
  const size_t nombre = n < 0 ? tableau.size() : std::min(static_cast<size_t>(n), tableau.size());
  std::string_view reste = texte;
  bool fini = false;
  for (size_t i = 0; i < nombre; ++i) {
    if (fini) {
      tableau[i].clear();
      continue;
    }
    const size_t at = reste.find(separateur);
    if (at == std::string_view::npos) {
      tableau[i] = reste;
      fini = true;
    } else {
      tableau[i] = reste.substr(0, at);
      reste.remove_prefix(at + 1);
    }
  }
}

void DecoupeListeTableau(std::string_view texte, std::span<std::string, 16> tableau) {
  std::string_view reste = texte;
  int dernier = 0;
  for (int i = 1; i <= 15; ++i) {
    const size_t at = reste.find(',');
    const std::string_view item = reste.substr(0, at);
    tableau[static_cast<size_t>(i)] = item.substr(0, std::min<size_t>(item.size(), 30));
    if (!item.empty()) dernier = i;
    if (at == std::string_view::npos) break;
    reste.remove_prefix(at + 1);
  }
  tableau[0] = FormateEntier(dernier, 2);
}

float SommeTableau(std::span<const float> tableau, int debut, int fin) {
  const int dernier = static_cast<int>(tableau.size()) - 1;
  if (debut == -1) debut = 0;
  if (fin == -1) fin = dernier;
  debut = std::max(debut, 0);
  fin = std::min(fin, dernier);
  float somme = 0;
  for (int i = debut; i <= fin; ++i) somme += tableau[static_cast<size_t>(i)];
  return somme;
}

std::string NumeroSuivant(int& compteur, int chiffres, int pas) {
  std::string r = FormateEntier(compteur, chiffres);
  compteur += pas;
  return r;
}

std::string AvanceCodeLigne(std::string& code, int n) {
  const std::string numero = CopyFrom(code, 10, 5);
  if (code.size() == 14 && QueDesChiffresCode(numero)) {
    // A number another run took is passed over: the order of this run's
    // chapters holds, and no two runs share a job.
    for (long long suivant = ConvertitEnEntier(numero) + static_cast<long long>(n);
         suivant >= 0 && suivant <= 99999; ++suivant) {
      const std::string candidat = CopyFrom(code, 1, 9) + FormateEntier(static_cast<int>(suivant), 5);
      if (n <= 0 || !CleImpressionPrise(candidat)) {
        code = candidat;
        return code;
      }
    }
  }
  return CalculeCleImpression("", false);
}

bool LitCleIni(std::string_view fichier, std::string_view section, std::string_view cle,
               std::string& valeur) {
  valeur.clear();
  const std::string chemin = NativePath(fichier);
  if (!RegularFileExists(chemin)) return false;
  valeur = IniReadString(chemin, section, cle);
  return true;
}

std::string DonneRepertoireTemp() {
  std::error_code erreur;
  std::string r = std::filesystem::temp_directory_path(erreur).string();
  if (erreur || r.empty()) return {};
  if (r.back() != '/') r += '/';
  return r.size() > 260 ? std::string() : r;
}

std::string DeDevant(std::string_view nom) {
  // Windows-1252 vowels, accented ones included, either case.
  static constexpr std::string_view kVoyelles = "aeiouyAEIOUYàâäéèêëîïôöùûüÀÂÄÉÈÊËÎÏÔÖÙÛÜ";
  const bool elide = !nom.empty() && kVoyelles.find(nom.front()) != std::string_view::npos;
  return (elide ? "d'" : "de ") + std::string(nom);
}

std::string AccentueCapitales(std::string_view texte) {
  // Whole words only: "Etats-Unis" or "Eté" are not among them.
  static constexpr std::pair<std::string_view, std::string_view> kMots[] = {
      {"Evolution", "Évolution"}, {"Evolutions", "Évolutions"}, {"Eléments", "Éléments"},
      {"Elément", "Élément"},     {"Etat", "État"},             {"Etats", "États"},
      {"Etude", "Étude"},         {"Etudes", "Études"},         {"EVOLUTION", "ÉVOLUTION"},
      {"EVOLUTIONS", "ÉVOLUTIONS"}, {"ELEMENTS", "ÉLÉMENTS"},   {"ELEMENT", "ÉLÉMENT"},
      {"ETAT", "ÉTAT"},           {"ETATS", "ÉTATS"},           {"ETUDE", "ÉTUDE"},
      {"ETUDES", "ÉTUDES"}};
  auto lettre = [](char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return std::isalpha(u) || u >= 0xC0 || c == '-';
  };
  if (texte.find('E') == std::string_view::npos) return std::string(texte);
  std::string r;
  r.reserve(texte.size() + 2);
  for (size_t debut = 0; debut < texte.size();) {
    size_t fin = debut;
    while (fin < texte.size() && lettre(texte[fin])) ++fin;
    if (fin == debut) {
      r += texte[debut++];
      continue;
    }
    const std::string_view mot = texte.substr(debut, fin - debut);
    std::string_view ecrit = mot;
    if (mot.front() == 'E')
      for (const auto& [nu, accentue] : kMots)
        if (mot == nu) ecrit = accentue;
    r += ecrit;
    debut = fin;
  }
  return r;
}

}  // namespace velmora
