#include "shell/dossiers/dossier_deletion.h"

#include <set>
#include <string>
#include <vector>

#include "exchange/declaration_files.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/simulpat.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/wait_window.h"
#include "foundation/print_jobs/rows/job_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "shell/dossiers/dossier_records.h"

namespace velmora {

namespace {

// A walked file and the key it is walked by. The social files hold records
// of the persons' companies under the person's key too: those are kept.
struct Parcours {
  const char* fichier;
  const char* cle;
  bool sansSocieteSeulement = false;
};

constexpr Parcours kFichesAvantImpressions[] = {
    {"SIMULPAT", "SIMULE"},  // the record that makes the code a simulation
    {"CLIENT", "CODCLI"},     {"ENFANT", "CODENF"},     {"IMMOBUSA", "CODCLEF"},
    {"IMMORAPP", "CODCLEF"},  {"FONCIER", "CODCLEF"},   {"LIQUIDIT", "CODCLEF"},
    {"AUTREVAL", "CODCLEF"},  {"VALMOBIL", "CODCLEF"},  {"PRIMEUNI", "CODCLEF"},
    {"REVENUS", "CODCLEF"},   {"IMPOTS", "CODCLEF"},    {"EMPRUNTS", "CODCLEF"},
    {"DETTES", "CODCLEF"},    {"DEPENSES", "CODCLEF"},  {"CAUTIONS", "CODCLEF"},
    {"PARTICIP", "CODCLEF"},  {"ADRESSES", "CODADR"},   {"COMMENTE", "CODCLI"},
    {"PREVBASE", "CODCLEF"},  {"PREVCOMP", "CODCLEF"},  {"PREVPERS", "CODCLEF"},
    {"PREVSOUH", "CODCLEF"},  {"RETRAITE", "CODCLEF"},  {"RETRPERS", "CODCLEF"},
    {"RETRSOUH", "CODCLEF"},  {"SUCCRESE", "CODSUCC"},  {"DONATION", "CODDON"},
    {"BIENSDON", "CODBIEN"},  {"DONATEUR", "CODDONAT"}, {"BIENRECU", "CODRECU"},
    {"BENEFIPU", "CODBENEF"},
    {"PERIOCLI", "CODCLISOCPER", true},
    {"PROFCLI", "CODCLISOCPROF", true},
    {"SALCLI", "CODCLISOCSAL", true},
    {"AUXILMED", "CODCLISOCAUX", true},
    {"RETCOSAL", "CODCLISOCRET", true},
    {"RACHPART", "CODPROD"},  {"MADELIN", "CODCLI"},    {"IMPOTREV", "CODCLI"},
    {"RFONCIER", "CODCLEF"},
};

constexpr Parcours kFichesApresImpressions[] = {
    {"INTERFA", "CODINT"},    // rows keyed by the dossier code itself
    {"CLIPART", "CODCLI"},    {"ACTIFPRE", "CODCLEF"},  {"PRODUITS", "CLIPROD"},
    {"CPTRENDU", "CODCPT"},   {"SACTIF", "CLEACTIF"},   {"SPASSIF", "CLEACTIF"},
    {"SRECETTE", "CLEACTIF"}, {"SDEPENSE", "CLEACTIF"}, {"DETAIL", "CLEACTIF"},
};

// A write that failed stops the walk: the transaction undoes everything.
bool Echoue() { return HErreur() != 0; }

bool Parcourt(const Parcours& p, const std::string& code) {
  // A file the folder lacks holds nothing of the dossier; reading it would
  // count as a failed operation of the transaction.
  if (!FichierHFExiste(p.fichier)) return true;
  HLitRecherche(p.fichier, p.cle, code);
  while (!HEnDehors() && CopyFrom(ValeurCleEnregistrement(p.fichier, p.cle), 1, 8) == code) {
    if (!p.sansSocieteSeulement || EstFicheSansSociete(p.fichier, p.cle)) {
      HSupprime(p.fichier);
      if (Echoue()) return false;
    }
    HLitSuivant(p.fichier, p.cle);
  }
  return !Echoue();
}

// The print jobs of the dossier: each job's person row names the dossier
// it was printed for; every row of such a job goes.
bool SupprimeImpressions(const std::string& code) {
  if (!FichierHFExiste("INTERFA")) return true;
  HLitRecherche("INTERFA", "MOTCLEF", kLigneNumeroClient);
  while (!HEnDehors() && SupprimeBlancs(RInterfa.CODMOT.Get(), 3) == kLigneNumeroClient) {
    if (SupprimeBlancs(CopyFrom(RInterfa.TexteComplet.Get(), 1, 8), 3) != code) {
      HLitSuivant("INTERFA", "MOTCLEF");
      continue;
    }
    // The job's rows lead their key with the job key, blank-padded: one
    // statement takes them all, however many the job has.
    std::string travail = RInterfa.CleImpression.Get();
    travail.resize(sizeof RInterfa.CleImpression.car, ' ');
    if (!SupprimeParPrefixe("INTERFA", "CODINT", travail)) return false;
    HLitRecherche("INTERFA", "MOTCLEF", kLigneNumeroClient);
  }
  return !Echoue();
}

// The walk of one code, inside the caller's transaction.
bool EffaceFiches(const std::string& code, bool avecFenetre) {
  if (avecFenetre) {
    OuvreFenetreAttente("Veuillez patienter S.V.P.", "Suppression des fiches du patrimoine",
                        "en cours.");
    EnvoieCommandeWD("MULTITACHE,-1");
  }
  bool ok = true;
  for (const auto& p : kFichesAvantImpressions)
    if (ok) ok = Parcourt(p, code);
  ok = ok && SupprimeImpressions(code);
  for (const auto& p : kFichesApresImpressions)
    if (ok) ok = Parcourt(p, code);
  if (avecFenetre) EnvoieCommandeWD("FERME");
  return ok;
}

bool RefuseEnConsultation() {
  if (!ModeConsultation) return false;
  EnvoieCommandeWD(
      "ERREUR,Le dossier est ouvert en consultation : il ne peut pas être supprimé.");
  return true;
}

void SignaleEchec(const std::string& code) {
  EnvoieCommandeWD("ERREUR,La suppression du dossier " + code +
                   " n'a pas pu aboutir : aucune de ses fiches n'a été supprimée.");
}

std::string CleClient(std::string_view code) { return CopyFrom(code, 1, 8) + "1"; }

}  // namespace

bool SupprimeFichesDossier(std::string_view code, bool avecFenetre) {
  if (RefuseEnConsultation()) return false;
  const std::string dossier = CopyFrom(code, 1, 8);
  // No file is closed here: closing every file would undo the transaction of
  // a caller that deletes a dossier among other writes (an import).
  bool ok;
  {
    TransactionHF transaction;
    ok = EffaceFiches(dossier, avecFenetre) && transaction.Valide();
  }
  if (!ok) SignaleEchec(dossier);
  return ok;
}

int SupprimeSimulationPatrimoine(std::string_view code, bool avecFenetre) {
  if (RefuseEnConsultation()) return kSuppressionConsultation;
  const std::string cle = CleClient(code);
  const std::string dossier = CopyFrom(code, 1, 8);

  std::set<std::string> simulations;
  std::vector<std::string> ordre;
  bool ok = true;
  {
    TransactionHF transaction;
    // A folder without SIMULPAT holds no simulation (and reading it would
    // count as a failed operation of the transaction).
    const bool avecSimulations = FichierHFExiste("SIMULPAT");
    const bool estSimulation =
        avecSimulations && LitEnregistrementExact("SIMULPAT", "SIMULE", cle);
    if (avecSimulations && !estSimulation) {
      for (;;) {
        HLitRecherche("SIMULPAT", "CODSIM", cle);
        if (HEnDehors() || TexteItemHF("SIMULPAT", items::simulpat::Dossier) != cle) break;
        const std::string simulation = TexteItemHF("SIMULPAT", items::simulpat::Copie);
        // A pass that leaves its SIMULPAT record in place would find it again
        // for ever.
        if (!simulations.insert(simulation).second ||
            !EffaceFiches(CopyFrom(simulation, 1, 8), avecFenetre)) {
          ok = false;
          break;
        }
        ordre.push_back(simulation);
      }
    }
    ok = ok && EffaceFiches(dossier, avecFenetre) && transaction.Valide();
  }
  if (!ok) {
    SignaleEchec(dossier);
    return kSuppressionEchouee;
  }
  // The exchange files go once the records are gone for good.
  for (const std::string& simulation : ordre) SupprimeDeclarationsClient(simulation);
  return SupprimeDeclarationsClient(cle);
}

}  // namespace velmora
