#include "simulations/realestate/rental_editing.h"

#include <cmath>
#include <cstring>

#include "calc/dossier/client_helpers.h"
#include "foundation/screens/help_window.h"
#include "foundation/text/positions.h"
#include "simulations/realestate/rental_detail_screens.h"
#include "simulations/realestate/rental_loan_screens.h"
#include "simulations/realestate/rental_module.h"
#include "simulations/realestate/rental_screens.h"
#include "simulations/realestate/rental_screens_g52.h"
#include "simulations/realestate/rental_screens_support.h"
#include "simulations/realestate/rental_side_account.h"
#include "simulations/realestate/rental_study_store.h"
#include "simulations/realestate/rental_summary.h"

namespace velmora {

using namespace ecran_etude;

namespace {

bool UnDe(const std::string& code, std::initializer_list<const char*> codes) {
  for (const char* c : codes)
    if (code == c) return true;
  return false;
}

// The tab procedure of an answer "BT1".."BT9", "BTA": "ONGLET1.CLI".."ONGLET10.CLI".
std::string ProcedureOnglet(const std::string& reponse) {
  if (reponse.size() != 3 || reponse.compare(0, 2, "BT") != 0) return "";
  const char c = reponse[2];
  if (c >= '1' && c <= '9') return std::string("EXECUTE,ONGLET") + c + ".CLI";
  if (c == 'A') return "EXECUTE,ONGLET10.CLI";
  return "";
}

// False when a field holds no number: the window stays open on it.
bool LitFenetreRF(const std::string& cle, const std::string& mode) {
  bool illisible = false;
  EnregistreSaisieSimAcquisImmoRF(cle, mode, [] { LitSaisieEtude(PartieSaisie::Etude); }, &illisible);
  return !illisible;
}

}  // namespace

void ControleEmprunts::Verifie(const std::string& reponse) {
  const RSimAcquisImmoNv& e = SimAcquisImmoNv;
  double difference = static_cast<double>(e.VALACQ.Get()) + e.FRAISACQ.Get() + e.FRAISDOSSIER.Get() +
                      e.ACQTRAV.Get();
  for (const ReelSimple& t : e.MTTTRAV) difference += t.Get();
  for (const REmpruntEtude& l : EmpruntsEtude) difference -= l.MTTEMP.Get();
  if (std::nearbyint(difference) < -100 && (difference != precedent_ || reponse == "RET"))
    EnvoieCommandeWD(kMessageEmpruntSuperieur);
  precedent_ = difference;
}

std::string SujetAideRegime(char l, int fenetre) {
  const auto dans = [l](const char* lettres) { return l != 0 && std::strchr(lettres, l) != nullptr; };
  if (fenetre == 3) {
    if (l == 'A') return "IMMOBILIER LOCATIF;";
    if (dans("LMN")) return "IMMOBILIER DE RAPPORT;";
  }
  if (fenetre == 2 && dans("UV")) return "IMMOBILIER DE RAPPORT;";
  if (dans("ABZ")) return "IMMOBILIER DE RAPPORT;";
  if (dans("DEF")) return "LOI BESSON;";
  if (dans("GOY")) return "LOI MALRAUX;";
  if (l == 'H') return "MONUMENTS HISTORIQUES;";
  if (dans("IJ")) return "ZONE DE REVITALISATION RURALE;";
  if (l == 'K') return "LOI PAUL;";
  if (l == 'L') return "Loi GIRARDIN;";
  if (l == 'M') return "Loi ROBIEN recentré;";
  if (l == 'N') return "Loi BORLOO POPULAIRE;";
  if (dans("PQR")) return "Loi SCELLIER;";
  if (dans("ST")) return "Le dispositif DUFLOT;";
  if (dans("UV")) return "Loi PINEL;";
  if (l == 'W') return "Loi BORLOO (conventionnement ANAH);";
  if (l == 'X') return "Loi COSSE;";
  return "IMMOBILIER DE RAPPORT;";
}

void CalculeEtudeEcran(GenerationEtude g) {
  const bool nv = g == GenerationEtude::Nv;
  ModuleEtudesLocatives* module = ModuleEtudesOuvert();
  const auto prepare = [&](CalculEtudeLocative& k) {
    if (!nv || !module) return;
    k.RecalculImpotSans = module->recalculImpotSans;
    k.RecalculImpotAvec = module->recalculImpotAvec;
    // The tax columns a pass does not recompute are those it left last time.
    if (module->tablesNv.TabAnnuelleImpot.NbAnnees() == k.ImpotNv.NbAnnees())
      k.ImpotNv = module->tablesNv.TabAnnuelleImpot;
  };
  CalculEcranEtude = CalculeEtudeImprimee(SimAcquisImmoNv, EmpruntsEtude, nv, prepare);
  const CalculImpressionEtude& c = *CalculEcranEtude;
  RSimAcquisImmoNv& e = SimAcquisImmoNv;
  const RSimAcquisImmoNv& r = c.Calcul.Etude;
  e.TauxRendementInterne = r.TauxRendementInterne;
  e.EPARGNEMOYENNE = r.EPARGNEMOYENNE;
  e.APPORTSACQ = r.APPORTSACQ;
  e.APPORTSCAV = r.APPORTSCAV;
  e.CRDEMPRUNTS = r.CRDEMPRUNTS;
  if (nv) {
    TablesAnnuellesEtudeNv local;
    TablesAnnuellesEtudeNv& t = module ? module->tablesNv : local;
    t.TabAnnuelleFonciere = c.Calcul.FonciereNv;
    t.TabAnnuelleImpot = c.Calcul.ImpotNv;
    t.TabAnnuelleTresorerie = c.Calcul.Tables.TabAnnuelleTresorerie;
    t.TabAnnuelleEffort = c.Calcul.Tables.TabAnnuelleEffort;
    if (module) {
      module->recalculImpotSans = c.Calcul.RecalculImpotSans;
      module->recalculImpotAvec = c.Calcul.RecalculImpotAvec;
    }
    AfficheTablesAnnuellesNv(t);
    AfficheBilanOperationNv(c.Bilan);
    return;
  }
  if (module) module->tables = c.Calcul.Tables;
  const CouleursBilan couleurs = CouleursFenetreBilan();
  const BilanOperation b = DresseBilanOperation(c.Calcul, c.Emprunts, c.Buffers.get(),
                                                c.Tresorerie.EconomieIFICumulee, couleurs);
  AfficheBilanOperation(b, c.ImpotRevente, couleurs);
}

void EditeSimAcquisImmoRF(const std::string& cle, const std::string& mode, std::string& onglet) {
  ControleEmprunts controle;
  ChargeSimAcquisImmoRF(cle);
  EnvoieCommandeWD("OUVRE,VELMORARF.WDW");
  if (UnDe(onglet, {"BT1", "BT2", "BT3", "BT4", "BT5", "BT6", "BT7", "BT8", "BT9"}))
    EnvoieCommandeWD(ProcedureOnglet(onglet));
  AfficheSimAcquisImmoRF(cle);
  EnvoieCommandeWD("ECRAN,PREMIER,LIBELLE");
  std::string reponse;
  if (mode == "DST") {
    reponse = ConfirmeSuppression(CopyFrom(cle, 1, 17));
  } else {
    do {
      EnvoieCommandeWD("ECRAN,SAISIE");
      reponse = CopyFrom(ReponseWD, 1, 3);
      if (reponse.empty()) reponse = "ESC";  // a host that no longer answers
      if (reponse == "TF1") {
        AfficheAide(SujetAideRegime(SimAcquisImmoNv.TYPETUDE.Get().empty() ? 0 : SimAcquisImmoNv.TYPETUDE.Get()[0], 0));
      } else if (UnDe(reponse, {"UPD", "EMP", "BT1", "BT2", "BT3", "BT4", "BT5"})) {
        if (LitFenetreRF(cle, "")) AfficheSimAcquisImmoRF(cle);
      } else if (UnDe(reponse, {"BT6", "BT7", "BT8", "BT9", "BTA"})) {
        if (LitFenetreRF(cle, "")) {
          CalculeEtudeEcran(GenerationEtude::RF);
          AfficheSimAcquisImmoRF(cle);
        }
      } else if (reponse == "DE2") {
        int u = LitEntier("INDICE1");
        if (u < 1 || u > SimAcquisImmoNv.DUREE.Get() + 1) u = 1;
        GereDetailDeficits(u);
      } else if (reponse == "CVI") {
        GereCompteVersementsLibres();
      } else {
        GereReponseEmprunt(reponse);
      }
      controle.Verifie(reponse);
    } while (reponse != "ESC" && !(reponse == "RET" && LitFenetreRF(cle, "") &&
                                   EtudeNonVide("VALACQ") && LitFenetreRF(cle, "UPD")));
  }
  onglet = reponse;
  EnvoieCommandeWD("FERME");
}

void InstallePilotesEtudesLocatives() {
  ServicesEtudesLocatives& s = ServicesEtudesLocativesCourants();
  s.editeRF = [](ModuleEtudesLocatives&, const std::string& cle, const std::string& mode, std::string& reponse) {
    EditeSimAcquisImmoRF(cle, mode, reponse);
  };
  s.saisieNv1 = [](ModuleEtudesLocatives&, const std::string& cle, const std::string& mode, std::string& reponse) {
    GereSaisieImmoNv1(cle, mode, reponse);
  };
  s.saisieNv2 = [](ModuleEtudesLocatives&, const std::string& cle, const std::string& mode, std::string& reponse) {
    GereSaisieImmoNv2(cle, mode, reponse);
  };
  s.resultatsNv = [](ModuleEtudesLocatives&, const std::string&, const std::string&, std::string& reponse) {
    GereResultatsImmoNv(reponse);
  };
}

}  // namespace velmora
