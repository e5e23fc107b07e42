// The retirement income comparison of one person ("IMPPUPP"): its stored
// comparison (made with the default assumptions the first time), the four
// premiums computed again and stored, then the header and parameter rows.
#include <cstring>
#include <string>
#include <vector>

#include "calc/actuarial/life_table.h"
#include "calc/dossier/client_helpers.h"
#include "calc/social/savings_tax_rates.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/print_keys.h"
#include "simulations/products/producers.h"
#include "simulations/products/product_frame.h"
#include "simulations/products/retirement_comparison_computation.h"

namespace velmora {

namespace {

constexpr const char* kCodeComplementRevenu = "IMPPUPP";
constexpr const char* kTypeComplementRevenu = "RETRASIM";
constexpr int kItemOrigineProduit = 13;  // "E": made by the program

// Exactly eight blanks, because the sub-code fills positions 9 to 16 of the product key.
std::string SousCodeComplementRevenu() { return std::string(8, ' '); }

// The next sequence of a type for the dossier: the highest one stored, plus 1.
std::string ProchainNumeroComplement(const std::string& type, const std::string& dossier8) {
  // The product key is the type (8 characters), the sub-code (8), the person code (9) and the
  // sequence (3). The prefix stops at the eight characters of the dossier, before the person
  // digit, so one numbering runs for both persons.
  std::string prefixe = type;
  prefixe.resize(8, ' ');
  prefixe += SousCodeComplementRevenu() + CopyFrom(dossier8, 1, 8);
  int plusHaut = 0;
  HLitRecherche("PRODUITS", "CLEFPROD", prefixe);
  while (!HEnDehors() && TexteCleHF("PRODUITS", "CLEFPROD").rfind(prefixe, 0) == 0) {
    // The highest number has to be searched for because the person digit sorts before the
    // sequence: with number 5 for person 1 and number 2 for person 2, the last key read holds 2,
    // yet the next number is 6.
    const int n = ConvertitEnEntier(CopyFrom(TexteCleHF("PRODUITS", "CLEFPROD"), 26, 3));
    if (n > plusHaut) plusHaut = n;
    HLitSuivant("PRODUITS", "CLEFPROD");
  }
  return FormateEntier(plusHaut + 1, 3);
}

// The stored comparison of the key, its rate code converted; or, when there
// is none, a new one with the defaults of the person.
RSimComplementRevenu ChargeComplement(const std::string& cle, const ContexteProduit& contexte) {
  RSimComplementRevenu s;
  // Clears the reserved bytes and the results too, so that a new comparison stores zeros where no
  // default is given.
  std::memset(&s, 0, sizeof s);
  if (LitEnregistrementExact("PRODUITS", "CLEFPROD", cle)) {
    // The record just read sits in the file's buffer; its first 318 bytes are the comparison.
    std::memcpy(&s, TamponHF("PRODUITS"), sizeof s);
    s.CodeTauxTechnique = static_cast<uint8_t>(
        ConvertitCodeTauxTechnique(s.CodeTauxTechnique, s.CodeTauxConverti.Get()));
    // Marks the code as converted. Once saved with this mark, it tells the next load which
    // numbering the code follows.
    s.CodeTauxConverti.Set(1);
    return s;
  }
  // Cuts the key back into its four fields, at positions 1, 9, 17 and 26, so the saved record is
  // found again under the same key.
  s.Type.Set(CopyFrom(cle, 1, 8));
  s.SousCode.Set(CopyFrom(cle, 9, 8));
  s.CodeClient.Set(CopyFrom(cle, 17, 9));
  s.Numero.Set(CopyFrom(cle, 26, 3));
  // Called for this person before the shared replacement rate, income and pensions are read just
  // below.
  CalculeTauxRemplacement(s.CodeClient.Get() + "21000000");
  // The years of saving run from the present age to retirement. The complement is the wished share
  // of income less the pensions: 70 % of 40000 with pensions of 22000 gives 6000.
  ValeursDefautComplementRevenu(
      s, contexte.personne.ageRetraite - contexte.personne.age,
      TauxRemplacementSouhaite / 100 * RevenusActivite - PensionsEstimees);
  return s;
}

// Adds or rewrites the comparison; nothing in consultation.
void EnregistreComplement(const RSimComplementRevenu& s, bool nouveau) {
  if (ModeConsultation) return;
  const std::string cle = s.Type.Get() + s.SousCode.Get() + s.CodeClient.Get() + s.Numero.Get();
  // A rewrite applies to the current record, so the comparison is read again by its key first. If
  // it is no longer there, nothing is written.
  if (!nouveau && !LitEnregistrementExact("PRODUITS", "CLEFPROD", cle)) return;
  HRaz("PRODUITS");
  std::memcpy(TamponHF("PRODUITS"), &s, sizeof s);
  if (nouveau) {
    // Set after HRaz, which would clear it.
    EcritTexteItemHF("PRODUITS", kItemOrigineProduit, "E");
    HAjoute("PRODUITS");
  } else {
    HModifie("PRODUITS");
  }
}

// The search may stop on a later key when the rubric is absent, so the key found is compared with
// the prefix again. Moves the current position in REVENUS.
bool RubriqueRevenuPresente(const std::string& code, const char* rubrique) {
  const std::string prefixe = CopyFrom(code, 1, 9) + rubrique;
  HLitRecherche("REVENUS", "CODCLEF", prefixe);
  return !HEnDehors() && TexteCleHF("REVENUS", "CODCLEF").rfind(prefixe, 0) == 0;
}

void EcritParametresComplement(const RSimComplementRevenu& s, const ContexteProduit& contexte,
                               const std::string& cleImpression) {
  const std::string code = s.CodeClient.Get();
  // A blank counts as euros, like other values that are not "O".
  const bool euros = s.UnitesDeCompte.Get() != "O";
  const int duree = s.Duree.Get();
  const float indexation = s.TauxIndexationPrimes.Get();
  // A periodic premium is printed with its total over the saving years: 1000 without indexation
  // for 20 years gives 1000 and 20000. The single premiums further down are paid once, so their
  // amount is simply repeated as the total.
  const auto avecCumul = [&](float prime) {
    return CelluleProduit(prime, 0) + "," +
           FormateReel(-9, 0, CalculeCumulPrimes(duree, indexation, prime));
  };
  std::string rendement = CelluleProduit(s.TauxRendement.Get(), 5);
  std::string rendementTerme = CelluleProduit(s.TauxRendementTerme.Get(), 5);
  // Comparisons in euros get a second cell with the rate net of social levies; the others keep one
  // cell, so rows 10 and 12 vary in width.
  if (euros) {
    rendement += "," + CelluleProduit(MontantNetPrelevementsSociaux(contexte.anneeTravail,
                                                                    s.UnitesDeCompte.Get(),
                                                                    s.TauxRendement.Get()),
                                      7);
    // The payment phase starts after the saving years, so its levies are those of that later year:
    // a working year of 2020 with 20 years of saving takes 2040.
    rendementTerme += "," + CelluleProduit(MontantNetPrelevementsSociaux(
                                               contexte.anneeTravail + duree,
                                               s.UnitesDeCompte.Get(), s.TauxRendementTerme.Get()),
                                           7);
  }
  // Without a CLIENT record the three stay empty and row 23 is still written, with its three
  // cells.
  std::string civilite, nom, prenom;
  if (LitEnregistrementExact(items::client::kFichier, "CODCLI", code)) {
    civilite = TexteItemHF(items::client::kFichier, items::client::Civilite.numero);
    nom = SupprimeBlancs(TexteItemHF(items::client::kFichier, items::client::Nom.numero), 2);
    prenom = SupprimeBlancs(TexteItemHF(items::client::kFichier, items::client::Prenom.numero), 2);
  }
  // The number identifies the parameter in the print rows, not its place in this list: it goes
  // from 4 to 6 without a 5. Cells within a row are positional.
  const struct {
    int item;
    std::string cellules;
  } lignes[] = {
      {1, TexteProduit(s.Libelle.Get())},
      {2, FormateEntier(duree, 1)},
      {3, CelluleProduit(s.TauxInflation.Get(), 5)},
      {4, CelluleProduit(s.ComplementSouhaite.Get(), 0)},
      {6, FormateEntier(s.DureeRetraits.Get(), 1)},
      {7, CelluleProduit(s.TauxIndexationRetraits.Get(), 5)},
      {8, CelluleProduit(s.TauxFraisPrimesPeriodiques.Get(), 5)},
      {9, CelluleProduit(indexation, 5)},
      {10, rendement},
      {11, CelluleProduit(s.TauxFraisPrecomptes.Get(), 5)},
      {12, rendementTerme},
      {13, CelluleProduit(s.TauxFraisPrimeUnique.Get(), 5)},
      {14, SituationCouple == 0 ? "0" : "1"},
      {15, avecCumul(s.PrimeRetraitsPP.Get())},
      {16, avecCumul(s.PrimeRenteViagerePP.Get())},
      {17, CelluleProduit(s.PrimeRetraitsPU.Get(), 0) + "," +
               CelluleProduit(s.PrimeRetraitsPU.Get(), 0)},
      {18, CelluleProduit(s.PrimeRenteViagerePU.Get(), 0) + "," +
               CelluleProduit(s.PrimeRenteViagerePU.Get(), 0)},
      {19, CelluleProduit(s.FractionImposable.Get(), 5)},
      {20, TexteProduit(MetEnMajuscules(s.UnitesDeCompte.Get())) + "," +
               TexteProduit(MetEnMajuscules(s.ContratDSK.Get()))},
      {21, FormateEntier(s.CodeTauxTechnique, 1)},
      {22, avecCumul(s.PrimeRenteMadelin.Get())},
      {23, TexteProduit(civilite) + "," + TexteProduit(nom) + "," + TexteProduit(prenom)},
  };
  const std::string personne = CopyFrom(code, 1, 9);
  for (const auto& l : lignes)
    EcritParametreProduit(cleImpression, kLigneParametresComplementRevenu, l.item, personne,
                          l.cellules);
  // A self-employed person: once per rubric of such income found.
  for (const char* rubrique : {"40014", "40015", "40016", "40017"})
    if (RubriqueRevenuPresente(code, rubrique))
      EcritParametreProduit(cleImpression, kLigneParametresComplementRevenu, 24, personne, "TNS");
}

}  // namespace

// Finds or creates the person's comparison, computes its premiums again, saves them and prints
// from the record in memory. In consultation the saves do nothing, but the rows still show the new
// premiums.
void ImprimeComplementRevenu(const std::string& codePersonne, int exemplaires) {
  const std::string code = CopyFrom(codePersonne, 1, 9);
  const ContexteProduit contexte = ChargeContexteProduit(code);
  // A couple needs both records, even though the comparison is for one person. The check comes
  // before the first write, so a refusal leaves no product and no print row behind.
  if (!contexte.personne.trouvee || (contexte.couple && !contexte.conjoint.trouvee)) {
    const std::string absent = contexte.personne.trouvee ? contexte.conjoint.code : code;
    EnvoieCommandeWD("ERREUR,La personne " + TexteCelluleInterfa(absent) +
                     " est introuvable dans le dossier.");
    return;
  }
  std::string cle;
  // CLIPROD is searched by person code then type, 9 + 8 = 17 characters, the reverse of the order
  // in CLEFPROD.
  const std::string recherche = CopyFrom(code + kTypeComplementRevenu, 1, 17);
  HLitRecherche("PRODUITS", "CLIPROD", recherche);
  const bool existe = !HEnDehors() && TexteCleHF("PRODUITS", "CLIPROD").rfind(recherche, 0) == 0;
  // The full key is taken from the record just found, before another read of PRODUITS moves the
  // position. A new comparison takes the next free sequence of the dossier.
  if (existe)
    cle = TexteCleHF("PRODUITS", "CLEFPROD");
  else
    cle = kTypeComplementRevenu + SousCodeComplementRevenu() + code +
          ProchainNumeroComplement(kTypeComplementRevenu, code);
  const std::string codeJob =
      CopyFrom(CalculeCleImpression(kCodeComplementRevenu, false), 1, kLongueurCleImpression);
  EcritGroupeProduit(kCodeComplementRevenu, [&] {
    RSimComplementRevenu s = ChargeComplement(cle, contexte);
    if (!existe) {
      // Stored at once with its default code and the mark 0, so that the rewrite after the
      // computation finds a record to modify.
      EnregistreComplement(s, true);
      // The load that follows a new comparison puts its rate code in the
      // current numbering.
      s.CodeTauxTechnique =
          static_cast<uint8_t>(ConvertitCodeTauxTechnique(s.CodeTauxTechnique, 0));
      // Matches the code converted just above, so the rewrite below stores both in agreement and a
      // later load starts from the current numbering.
      s.CodeTauxConverti.Set(1);
    }
    // Runs for a stored comparison as well: saved premiums are not reused, since the person or the
    // tax context may have changed since.
    CalculeProduitsComplementRevenu(s, contexte, CoefConversionRente);
    EnregistreComplement(s, false);
    EnvoieCommandeWD("OUVRE,ATTENTE3.WDW");
    // Removes the rows of an earlier run under this job key before the header and parameters are
    // written.
    SupprimeLignesInterfa(codeJob);
    EcritEnteteProduit(codeJob, kCodeComplementRevenu, exemplaires, "O", code);
    AfficheAttenteProduit("", "IMPRESSION EN COURS");
    AfficheAttenteProduit("", "PARAMETRES DE L'ETUDE");
    EcritParametresComplement(s, contexte, codeJob);
    EnvoieCommandeWD("FERME");
  });
}

}  // namespace velmora
