#include "exchange/ifi_selections.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

std::array<RSelectionIFI, kNbCategoriesIFI> SelectionsIFI{};

namespace {

constexpr int kType = 0;
constexpr int kSousCode = 9;
constexpr int kDossier = 18;
constexpr int kNumeroSelection = 28;
constexpr int kCodesSelection = 36;
constexpr int kValeurs = 945;
constexpr int kVus = 1349;

// Items at the same place in every asset record.
constexpr int kActifCode = 0;
constexpr int kActifRubrique = 10;
constexpr int kActifOrdre = 16;
constexpr int kActifMontant = 20;
constexpr int kActifExonere = 80;
constexpr int kNatureParticipation = 1469;

enum class Defaut { MontantSaufExonere, MontantSiNonExonere, Zero };
enum class Creation { CommeDefaut, ZeroEtExonere, Zero, Participations };
enum class Portee { Tout, HorsPatrimonial, Patrimonial };

struct Categorie {
  const char* type;
  const char* fichier;
  Defaut defaut;
  Creation creation;
  Portee portee;
  char personne;  // 0 for the household
};

const Categorie kCategories[kNbCategoriesIFI] = {
    {"IFIIMUSA", "IMMOBUSA", Defaut::MontantSaufExonere, Creation::CommeDefaut, Portee::Tout, 0},
    {"IFIIMRAP", "IMMORAPP", Defaut::MontantSaufExonere, Creation::CommeDefaut, Portee::Tout, 0},
    {"IFIFONCI", "FONCIER", Defaut::MontantSaufExonere, Creation::CommeDefaut, Portee::Tout, 0},
    {"IFIVALMO", "VALMOBIL", Defaut::MontantSiNonExonere, Creation::ZeroEtExonere, Portee::Tout, 0},
    {"IFIPRIME", "PRIMEUNI", Defaut::MontantSiNonExonere, Creation::ZeroEtExonere, Portee::Tout, 0},
    {"IFILIQUI", "LIQUIDIT", Defaut::Zero, Creation::Zero, Portee::Tout, 0},
    {"IFIPARTI", "PARTICIP", Defaut::MontantSiNonExonere, Creation::Participations,
     Portee::HorsPatrimonial, 0},
    {"IFIPART1", "PARTICIP", Defaut::MontantSiNonExonere, Creation::Participations,
     Portee::Patrimonial, '1'},
    {"IFIPART2", "PARTICIP", Defaut::MontantSiNonExonere, Creation::Participations,
     Portee::Patrimonial, '2'},
    {"IFIAUTRE", "AUTREVAL", Defaut::MontantSiNonExonere, Creation::ZeroEtExonere, Portee::Tout, 0},
};

constexpr const char* kRubriquePatrimoniale = "60002";
constexpr const char* kNatureOperationnelle = "01007";

std::string Texte(const uint8_t* p, int n) { return ReadRecordText(p, n); }

float Reel(const uint8_t* p) {
  float f;
  std::memcpy(&f, p, 4);
  return f;
}

bool Blanc(const std::string& code) { return SupprimeEspaces(code).empty(); }

std::string Client8(const std::string& client) { return CopyFrom(client, 1, 8); }

// An entry's code where it lies: every asset of a walk looks through them all.
std::string_view CodeEnPlace(const RSelectionIFI& selection, int indice) {
  const uint8_t* p = selection.data() + kCodesSelection + 9 * indice;
  return {reinterpret_cast<const char*>(p + 1), std::min<size_t>(p[0], 8)};
}

// The stored selection of the category, read into the PRODUITS buffer.
bool LitSelectionStockee(const Categorie& c, const std::string& client) {
  HLitRecherche("PRODUITS", "CLIPROD", AjusteLongueur(client + "1", 9) + c.type);
  if (HEnDehors()) return false;
  const uint8_t* b = TamponHF("PRODUITS");
  return Texte(b + kType, 8) == c.type &&
         CopyFrom(Texte(b + kDossier, 9), 1, 8) == client;
}

}  // namespace

void ReinitialiseSelectionsIFI() {
  for (auto& s : SelectionsIFI) s.fill(0);
}

std::string CodeSelectionIFI(const RSelectionIFI& selection, int indice) {
  if (indice < 0 || indice > kNbEntreesSelectionIFI) return {};
  return std::string(CodeEnPlace(selection, indice));
}

float ValeurSelectionIFI(const RSelectionIFI& selection, int indice) {
  if (indice < 0 || indice > kNbEntreesSelectionIFI) return 0;
  return Reel(selection.data() + kValeurs + 4 * indice);
}

int IndiceSelectionIFI(const RSelectionIFI& selection, const std::string& code) {
  const std::string c = CopyFrom(code, 1, 8);
  if (Blanc(c)) return 0;
  for (int i = 1; i <= kNbEntreesSelectionIFI; ++i) {
    const std::string_view e = CodeEnPlace(selection, i);
    if (e.size() == c.size() && e[0] == c[0] && e == c) return i;
  }
  return 0;
}

int AffecteValeurSelectionIFI(RSelectionIFI& selection, const std::string& code, float valeur) {
  const std::string c = CopyFrom(code, 1, 8);
  if (Blanc(c)) return 0;
  int i = IndiceSelectionIFI(selection, c);
  if (i == 0) {
    for (int j = 1; j <= kNbEntreesSelectionIFI && i == 0; ++j)
      if (Blanc(CodeSelectionIFI(selection, j))) i = j;
    if (i == 0) return 0;
    WriteRecordText(selection.data() + kCodesSelection + 9 * i, 8, c);
  }
  std::memcpy(selection.data() + kValeurs + 4 * i, &valeur, 4);
  return i;
}

void SynchroniseSelectionIFI(CategorieIFI categorie, const std::string& clientIn) {
  const Categorie& c = kCategories[categorie];
  const std::string client = Client8(clientIn);
  RSelectionIFI& s = SelectionsIFI[categorie];
  s.fill(0);
  const bool existe = LitSelectionStockee(c, client);
  if (existe) {
    std::memcpy(s.data(), TamponHF("PRODUITS"), kTailleSelectionIFI);
    std::memset(s.data() + kVus, 0, kNbEntreesSelectionIFI + 1);
  } else {
    WriteRecordText(s.data() + kType, 8, c.type);
    WriteRecordText(s.data() + kSousCode, 8, "        ");
    WriteRecordText(s.data() + kDossier, 9, client + "1");
    WriteRecordText(s.data() + kNumeroSelection, 3, "001");
  }

  const std::string debut = c.personne ? client + c.personne : client;
  HLitRecherche(c.fichier, "CODCLEF", debut);
  while (!HEnDehors()) {
    uint8_t* a = TamponHF(c.fichier);
    if (CopyFrom(Texte(a + kActifCode, 9), 1, static_cast<int>(debut.size())) != debut) break;
    const std::string rubrique = Texte(a + kActifRubrique, 5);
    const std::string code = AjusteLongueur(rubrique, 5) + AjusteLongueur(Texte(a + kActifOrdre, 3), 3);
    const std::string exonere = Texte(a + kActifExonere, 1);
    const float montant = Reel(a + kActifMontant);
    const bool patrimonial = rubrique == kRubriquePatrimoniale;
    const bool dansPortee = c.portee == Portee::Tout ||
                            (c.portee == Portee::HorsPatrimonial && !patrimonial) ||
                            (c.portee == Portee::Patrimonial && patrimonial);
    int indice = 0;
    if (existe) {
      if (dansPortee) {
        indice = IndiceSelectionIFI(s, code);
        if (indice == 0) {
          float v = 0;
          if (c.defaut == Defaut::MontantSaufExonere) v = exonere == "O" ? 0 : montant;
          if (c.defaut == Defaut::MontantSiNonExonere) v = exonere == "N" ? montant : 0;
          indice = AffecteValeurSelectionIFI(s, code, v);
        }
      }
    } else {
      bool reecrit = false;
      float v = 0;
      switch (c.creation) {
        case Creation::CommeDefaut:
          v = exonere == "O" ? 0 : montant;
          break;
        case Creation::Zero:
          break;
        case Creation::ZeroEtExonere:
          WriteRecordText(a + kActifExonere, 1, "O");
          reecrit = true;
          break;
        case Creation::Participations:
          // Every participation of the scope's persons, whatever its rubric.
          if (exonere != "O") {
            if (Texte(a + kNatureParticipation, 5) != kNatureOperationnelle)
              WriteRecordText(a + kActifExonere, 1, "O");
            else
              v = montant;
          }
          reecrit = true;
          break;
      }
      indice = AffecteValeurSelectionIFI(s, code, v);
      if (reecrit) HModifie(c.fichier);
    }
    if (indice != 0) s[static_cast<size_t>(kVus + indice)] = 1;
    HLitSuivant(c.fichier, "CODCLEF");
  }
  // Entries keep their places: a vanished asset leaves a hole.
  for (int i = 0; i <= kNbEntreesSelectionIFI; ++i) {
    if (s[static_cast<size_t>(kVus + i)] != 0) continue;
    WriteRecordText(s.data() + kCodesSelection + 9 * i, 8, "");
    std::memset(s.data() + kValeurs + 4 * i, 0, 4);
  }
}

void EnregistreSelectionIFI(CategorieIFI categorie, const std::string& clientIn) {
  const Categorie& c = kCategories[categorie];
  const std::string client = Client8(clientIn);
  // A consulted dossier is not written: the store would skip the deletions.
  if (ModeConsultation) return;
  // Duplicates of the category go too; a deletion that fails stops the loop.
  for (int garde = 0; garde < 1000 && LitSelectionStockee(c, client); ++garde) {
    const int64_t numero = HNumEnr();
    HSupprime("PRODUITS");
    if (LitSelectionStockee(c, client) && HNumEnr() == numero) return;
  }
  HRaz("PRODUITS");
  std::memcpy(TamponHF("PRODUITS"), SelectionsIFI[categorie].data(), kTailleSelectionIFI);
  HAjoute("PRODUITS");
}

void SynchroniseSelectionIFIImmoUsage(const std::string& c) { SynchroniseSelectionIFI(kIFIImmoUsage, c); }
void SynchroniseSelectionIFIImmoRapport(const std::string& c) { SynchroniseSelectionIFI(kIFIImmoRapport, c); }
void SynchroniseSelectionIFIFoncier(const std::string& c) { SynchroniseSelectionIFI(kIFIFoncier, c); }
void SynchroniseSelectionIFIValMob(const std::string& c) { SynchroniseSelectionIFI(kIFIValMob, c); }
void SynchroniseSelectionIFIPrimeUnique(const std::string& c) { SynchroniseSelectionIFI(kIFIPrimeUnique, c); }
void SynchroniseSelectionIFILiquidites(const std::string& c) { SynchroniseSelectionIFI(kIFILiquidites, c); }
void SynchroniseSelectionIFIParticip(const std::string& c) { SynchroniseSelectionIFI(kIFIParticip, c); }
void SynchroniseSelectionIFIParticip1(const std::string& c) { SynchroniseSelectionIFI(kIFIParticip1, c); }
void SynchroniseSelectionIFIParticip2(const std::string& c) { SynchroniseSelectionIFI(kIFIParticip2, c); }
void SynchroniseSelectionIFIAutres(const std::string& c) { SynchroniseSelectionIFI(kIFIAutres, c); }
void EnregistreSelectionIFIImmoUsage(const std::string& c) { EnregistreSelectionIFI(kIFIImmoUsage, c); }
void EnregistreSelectionIFIImmoRapport(const std::string& c) { EnregistreSelectionIFI(kIFIImmoRapport, c); }
void EnregistreSelectionIFIFoncier(const std::string& c) { EnregistreSelectionIFI(kIFIFoncier, c); }
void EnregistreSelectionIFIValMob(const std::string& c) { EnregistreSelectionIFI(kIFIValMob, c); }
void EnregistreSelectionIFIPrimeUnique(const std::string& c) { EnregistreSelectionIFI(kIFIPrimeUnique, c); }
void EnregistreSelectionIFILiquidites(const std::string& c) { EnregistreSelectionIFI(kIFILiquidites, c); }
void EnregistreSelectionIFIParticip(const std::string& c) { EnregistreSelectionIFI(kIFIParticip, c); }
void EnregistreSelectionIFIParticip1(const std::string& c) { EnregistreSelectionIFI(kIFIParticip1, c); }
void EnregistreSelectionIFIParticip2(const std::string& c) { EnregistreSelectionIFI(kIFIParticip2, c); }
void EnregistreSelectionIFIAutres(const std::string& c) { EnregistreSelectionIFI(kIFIAutres, c); }

void MetAJourSelectionsIFI(const std::string& client) {
  // A read of a missing file would count as a failed write of the group.
  HCreationSiInexistant("PRODUITS");
  for (const Categorie& c : kCategories) HCreationSiInexistant(c.fichier);
  TransactionHF transaction;
  for (int i = 0; i < kNbCategoriesIFI; ++i)
    SynchroniseSelectionIFI(static_cast<CategorieIFI>(i), client);
  for (int i = 0; i < kNbCategoriesIFI; ++i)
    EnregistreSelectionIFI(static_cast<CategorieIFI>(i), client);
  if (!transaction.Valide())
    EnvoieCommandeWD("ERREUR,Les sélections IFI du dossier n'ont pu être enregistrées.");
}

}  // namespace velmora
