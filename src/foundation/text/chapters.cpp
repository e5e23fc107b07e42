/*
 * Keeps the print order of the report chapters in one program-wide list, and answers from fixed
 * tables what title a code has and which cell formats an amount table takes. ChargeOrdreImpression
 * fills the list from its text file, adds two required codes and writes the file back; while the
 * list is empty, position queries use the built-in default order. Codes are put in upper case
 * through MetEnMajuscules before they are compared. The list is a plain global without a lock, so
 * a load and a query must not run at the same time in two threads.
 */
#include "foundation/text/chapters.h"

#include <fstream>
#include <iterator>
#include <string_view>

#include "foundation/text/conversions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/paths.h"

namespace velmora {

// An empty list stands for "not loaded": after ReinitialiseOrdreImpression,
// PositionOrdreImpression answers from the default order again instead of finding no chapter.
std::vector<std::string> ListeOrdreImpression;

void ReinitialiseOrdreImpression() { ListeOrdreImpression.clear(); }

namespace {

// The print-order file is the only file read or written here.
// Lines end with CR LF, LF or CR; a final line break adds no empty line.
bool LitLignes(const std::string& chemin, std::vector<std::string>& lignes) {
  if (!RegularFileExists(chemin)) return false;
  // Binary mode keeps CR LF as two bytes on Windows, where text mode would change it; the loop
  // below splits the lines itself.
  std::ifstream in(chemin, std::ios::binary);
  if (!in) return false;
  // The extra parentheses around the first argument make this a variable; without them it would
  // parse as a function declaration.
  const std::string texte((std::istreambuf_iterator<char>(in)),
                          std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  // Cleared only once the whole file has been read, so a failed read leaves the caller's list as
  // it was.
  lignes.clear();
  std::string ligne;
  for (size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c == '\r' || c == '\n') {
      // A blank line becomes an empty entry and takes a position: "A", CR LF, CR LF, "B" gives
      // "A", "", "B".
      lignes.push_back(ligne);
      ligne.clear();
      // Steps over the LF of a CR LF pair, which would otherwise add an empty entry after each
      // line.
      if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
    } else {
      ligne += c;
    }
  }
  if (!ligne.empty()) lignes.push_back(ligne);
  return true;
}

// CR LF, as the Windows program writes it, so that an installation copied
// between machines keeps its order.
bool EcritLignes(const std::string& chemin, const std::vector<std::string>& lignes) {
  // The last entry gets a line break too, and LitLignes adds no entry for it, so a list written
  // here reads back unchanged as long as its entries contain no CR or LF.
  std::string texte;
  for (const auto& l : lignes) texte += l + "\r\n";
  return WriteFileDurably(chemin, texte);
}

// Both sides are folded, so "imppat" and "IMPPAT" match whether the lower-case form comes from the
// file or from the caller.
bool MemeCode(const std::string& a, const std::string& b) {
  return MetEnMajuscules(a) == MetEnMajuscules(b);
}

// When a file repeats a code, its first position wins. ChargeOrdreImpression relies on -1 for an
// absent code, since adding 1 to it gives a valid index.
int Position(const std::vector<std::string>& liste, const std::string& code) {
  for (size_t i = 0; i < liste.size(); ++i)
    if (MemeCode(liste[i], code)) return static_cast<int>(i);
  return -1;
}

// The views point at string literals, so the table owns nothing. DonneTitreChapitre upper-cases
// only the code it is asked for: a code added to the table must be in upper case or it will not be
// found.
struct Titre {
  std::string_view code;
  std::string_view titre;
};

// Codes with no title are listed with an empty one, as known codes.
constexpr Titre kTitres[] = {
    {"SIMULATION", "Les Simulations"},
    {"IMPSOMM", "Page de garde"},
    {"IMPPAT", "Les biens"},
    {"IMPFLUX", "Les flux"},
    {"IMPGENE", "Les informations générales"},
    {"IMPREND", "Le rendement des biens"},
    {"IMPIRPP", "I.R."},
    {"IMPRETRA", "La retraite"},
    {"IMPPUPP", "Complément de revenu"},
    {"IMPISF", "I.F.I."},
    {"IMPPREVO", "La prévoyance"},
    {"IMPPRECO", "Etat des besoins"},
    {"IMPPLUVAIR", ""},
    {"IMPPLUVAIM", ""},
    {"IMPEMPR", "Emprunt"},
    {"IMPEMPR1", "Emprunt"},
    {"IMPRACH", ""},
    {"IMPSUCC", "Les successions 1er décès"},
    {"IMPSUCC1", "Les successions"},
    {"IMPSUCC2", "Les successions 2nd décès"},
    {"IMPSUCC11", "Les successions"},
    {"IMPSUCC21", "Les successions"},
    {"IMPEVOL", "Synthèse des transformations du patrimoine"},
    {"IMPPPRV", "Assurance-vie primes périodiques sortie rente viagère"},
    {"IMPPURV", "Assurance-vie primes uniques sortie rente viagère"},
    {"IMPPPRP", "Assurance-vie primes périodiques sortie retraits partiels"},
    {"IMPPURP", "Assurance-vie primes uniques sortie retraits partiels"},
    {"IMPPPCT", "Assurance-vie primes périodiques sortie capital"},
    {"IMPPUCT", "Assurance-vie primes uniques sortie capital"},
    {"IMPVLIBRV", "Assurance-vie versements libres sortie rente viagère"},
    {"IMPMADEL", "Simulation Madelin"},
    {"IMPPERP", "PERP"},
    {"IMPPPVE", ""},
    {"IMPPUVE", ""},
    {"IMPPUVU", ""},
    {"IMPPROJ", "Projection"},
    {"IMPPROJP", "Projection"},
    {"IMPVELMOR", "Simulation immobilière"},
    {"IMPVELMIR", "Simulation immobilière"},
    {"IMPSIMLMP", "Simulation LMP"},
    {"IMPSIMNLMP", "Simulation LMNP"},
    {"IMPKDECES", "Capital Décès"},
    {"IMPREVTMP", ""},
    {"IMPREVIAG", ""},
    {"IMPNOTES", "Les notes"},
    {"IMPPDIFF", ""},
    {"IMPDOCU", ""},
    {"IMPSIMCES", "Simulation de cessions des droits sociaux à titre onéreux"},
    {"IMPSIMFAM", "Simulat° de reprise d'une société à l'IS"},
    {"IMPSIMPP", "Simulat° de reprise d'une société à l'IS"},
    {"IMPSIMH1", "Simulat° de reprise d'une société à l'IS"},
    {"IMPSIMH2", "Simulat° de reprise d'une société à l'IS"},
    {"IMPSYNCE", "Simulation de cessions des droits sociaux (synthèse)"},
    {"IMPSIMEI", "Simulation de reprise d'entreprise individuelle"},
    {"IMPSELARL", "Simulat° de transformat° BNC/SELARL (vente du fonds libéral)"},
    {"IMPSELARL2", "Simulat° de transformat° BNC/SELARL (apport en société)"},
    {"IMPSELARL3", "Simulat° de transformat° BNC/SELARL (synthèse)"},
    {"IMPBIC", "Simulat° de transformat° BIC/SARL (apport en société)"},
    {"IMPBICV", "Simulat° de transformat° BIC/SARL (vente du fonds de commerce)"},
    {"IMPBICS", "Simulat° de transformat° BIC/SARL (synthèse)"},
    {"IMPSELDEMBR", "Simulation de démembrement éco. de propriété"},
    {"IMPSIMREPR", ""},
    {"IMPCEIMM1", "Simulation de cessions de biens immobiliers (usage)"},
    {"IMPCEIMM2", "Simulation de cessions de biens immobiliers (réinvestissements)"},
    {"IMPCEIMM3", "Simulation de cessions de biens immobiliers (rapport)"},
    {"IMPCESSEI", "Simulation de cessions d'entreprise individuelle à titre onéreux"},
    {"IMPCESSEIG", "Simulation de cessions d'entreprise individuelle à titre gratuit"},
    {"IMPSYFI", "Synthèse de la fiscalité"},
    {"IMPSIMMIS", "Sortie de l'immeuble d'une société à l'IS en PP ou en NP"},
    {"IWPEE", "PEE"},
    {"IWPERCO", "PERCO"},
    {"IW831", "Article 83"},
    {"IW832", "Article 83"},
    {"IW833", "Article 83"},
    {"IW834", "Article 83"},
    {"IWETATC", "Etat des charges"},
    {"IWETATCS", "Etat des charges"},
    {"IWPPGARDE", "Page de garde"},
    {"IWPSOCIAL", "Page de garde social"},
    {"IWPIMPSOC", "L'entreprise"},
    {"IWPIMPHOM", "Les hommes"},
    {"IWPIMRETG", "Etat des charges"},
    {"IWPIMPREMU", "Rémunération et charges"},
    {"IWPIFC", "Le passif social"},
    {"IWPIFC2", "Les indemnités de fin de carrière"},
    {"IWPIMPCCA", "Compte courant d'associé"},
    {"IWPIMRETP", "Retraite estimée"},
    {"IWPIMPPERT", "Perte d'exploitation"},
    {"IWPIMPFIN", "Les finances"},
    {"IWPIMPEVA", "Evaluation de l'entreprise"},
    {"IWPMRGDISPO", "Anciennes marges disponibles"},
    {"IWIMPMRGDISP", "Marges disponibles"},
    {"IWPIMPMRGN", "Marges disponibles"},
    {"IWIMPPREVG", "Prévoyance des salariés"},
    {"IWIMPPREVP", "Dossier prévoyance"},
    {"IWIMPTURN", "Pourcentages de Turn-over"},
    {"IWIMPPREVP0", "Dossier prévoyance"},
    {"IWIMPMORT", "Table de mortalité"},
    {"IWIMPCOMPLE", "Complément IFC"},
    {"IWIMPDADS", "Complément dads"},
    {"IWIMPIFCP", "IFC"},
    {"IWPETATREM", "Etat de rémunération"},
    {"IWPMARGETNS", "Marges disponibles"},
    {"IWPGSC", "GSC"},
    {"IWIMPPRPA", "Pacte de rachat de parts"},
    {"IWIMPPRPAD", "Pacte de rachat de parts"},
    {"IWIMPPERE", "PERE"},
    {"IWIMPMED", "Médailles du travail"},
    {"IWIMPRECMED", "Récapitulatif du passif des médailles du travail"},
    {"IWIMPIFCMED", "Récapitulatif du passif (IFC + Médailles)"},
    {"IWIMPDIVSAL", "Répartition salaire / dividendes"},
    {"IWIMPGDIVSAL", "Répartition rémunération / dividendes"},
    {"IWIMPSALTNS", "Transformation du salarié en TNS"},
    {"IWIMPSIMMAD", "Madelin"},
};

}  // namespace

const std::vector<std::string>& OrdreImpressionParDefaut() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. It holds both "IMPSIMISF" and "SIMULATION", so a file created from it needs no
  // completion when it is read back.
  static const std::vector<std::string> ordre = {
      "IMPGENE",  "IMPPAT",   "IMPFLUX", "IMPREND",  "IMPIRPP", "IMPISF",
      "IMPSIMISF", "IMPRETRA", "IMPPUPP", "IMPPREVO", "IMPPRECO", "IMPSUCC",
      "IMPSUCC2", "IMPEVOL",  "IMPSYFI", "SIMULATION"};
  return ordre;
}

bool ChargeOrdreImpression(const std::string& fichier) {
  const std::string chemin = NativePath(fichier);
  if (chemin.empty()) return false;
  if (!PathExists(chemin)) {
    if (!EcritLignes(chemin, OrdreImpressionParDefaut())) return false;
    // Set before the file is read back: should that read fail, the list still holds the order just
    // written.
    ListeOrdreImpression = OrdreImpressionParDefaut();
  }
  std::vector<std::string> lignes;
  if (!LitLignes(chemin, lignes)) return false;
  ListeOrdreImpression = std::move(lignes);

  auto& liste = ListeOrdreImpression;
  // From an empty file the list ends up as "IMPSIMISF", "SIMULATION": this line appends to the
  // empty list, and the next step inserts at the front.
  if (Position(liste, "SIMULATION") < 0) liste.push_back("SIMULATION");
  // The new code goes right after "IMPISF": with that one at position 5, it is inserted at 6.
  // Without "IMPISF", Position gives -1 and the insertion lands at 0, still a valid place.
  if (Position(liste, "IMPSIMISF") < 0)
    liste.insert(liste.begin() + (Position(liste, "IMPISF") + 1), "IMPSIMISF");
  // Written even when nothing was added, which also brings lines that ended in LF or CR to CR LF.
  // If this write fails the result is false although the list is loaded and complete.
  return EcritLignes(chemin, liste);
}

int PositionOrdreImpression(const std::string& code) {
  if (ListeOrdreImpression.empty()) return Position(OrdreImpressionParDefaut(), code);
  return Position(ListeOrdreImpression, code);
}

std::string DonneTitreChapitre(const std::string& code) {
  const std::string cherche = MetEnMajuscules(code);
  // A known code without a title and an unknown code both come out as "", so a caller cannot tell
  // them apart from the result.
  for (const auto& t : kTitres)
    if (t.code == cherche) return std::string(t.titre);
  return "";
}

void FormatColonnesMontant(int disposition, int variante, const std::string& edition,
                           bool familleActuelle, std::string& format) {
  // Both numbers are checked even though the current family does not use variante, so variante 3
  // leaves format unchanged there too. The check also keeps the array indexes below within bounds.
  if (disposition < 1 || disposition > 3 || variante < 1 || variante > 2) return;
  static const char* const kActuelle[] = {
      "(L)(B0)(RNNN9)()(RTF_COULEUR),(L)(B0)(RNNN9)()(RTF_COULEUR),"
      "(L)(B0)(RNNN9)()(RTF_COULEUR),(L)(B0)(RNNN9)()(RTF_COULEUR)",
      "(L)(B0)(RN9)()(RTF_COULEUR)",
      "(L)(B0)(R9)()(RTF_COULEUR)",
  };
  // The older report family; variante 2 has "G94" in place of "G90".
  static const char* const kAncienne[2][3] = {
      {"(L)(G90)(TNNN8)()(RTF_COULEUR),(L)(G90)(TNNN8)()(RTF_COULEUR),"
       "(L)(G90)(TNNN8)(D)(RTF_COULEUR),(L)(G90)(TNNN8)()(RTF_COULEUR)",
       "(L)(G90)(TN8)()(RTF_COULEUR)",
       "(L)(G90)(T8)()(RTF_COULEUR)"},
      {"(L)(G94)(TNNN8)()(RTF_COULEUR),(L)(G94)(TNNN8)()(RTF_COULEUR),"
       "(L)(G94)(TNNN8)(D)(RTF_COULEUR),(L)(G94)(TNNN8)()(RTF_COULEUR)",
       "(L)(G94)(TN8)()(RTF_COULEUR)",
       "(L)(G94)(T8)()(RTF_COULEUR)"},
  };
  // The edition is compared exactly, case included, and selects the current formats even when
  // familleActuelle is false. Otherwise disposition 2 with variante 2 reads kAncienne[1][1],
  // "(L)(G94)(TN8)()(RTF_COULEUR)"; in the current family the same numbers give
  // "(L)(B0)(RN9)()(RTF_COULEUR)".
  if (familleActuelle || edition == "TALMO")
    format = kActuelle[disposition - 1];
  else
    format = kAncienne[variante - 1][disposition - 1];
}

}  // namespace velmora
