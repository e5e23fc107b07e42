#include "simulations/wealth_review/dossier_print.h"

#include <set>

#include "foundation/database/current_dossier.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/items/clipart_chapters.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/settings/edition.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/succession/work_areas.h"
#include "simulations/wealth_review/assets_flows_chapters.h"
#include "simulations/wealth_review/evolution_chapter.h"
#include "simulations/wealth_review/ifi_chapters.h"
#include "simulations/wealth_review/income_tax_chapter.h"
#include "simulations/wealth_review/mintlex_chapters.h"
#include "simulations/wealth_review/provident_chapters.h"
#include "simulations/wealth_review/retirement_chapter.h"
#include "simulations/wealth_review/succession_chapters.h"
#include "simulations/wealth_review/tax_synthesis_chapter.h"
#include "simulations/wealth_review/yield_chapter.h"
#include "wizard/collect/producer_list.h"
#include "wizard/collect/simulation_list.h"

namespace velmora {
namespace {

namespace octet = items::clipart_chapitres;

ProducteursDossier& ProducteursDossierStatiques() {
  static ProducteursDossier producteurs;
  return producteurs;
}

// The dossier's CLIPART read again: a chapter run before may have moved the
// buffer. Empty texts when the dossier has no record.
void RelitClipartDossier(const std::string& dossier) {
  HLitRecherche("CLIPART", "CODCLI", dossier);
  if (HEnDehors() || TexteItemHF("CLIPART", items::clipart::Code) != dossier) HRaz("CLIPART");
}

std::string DrapeauxDossier(const std::string& dossier, int position) {
  RelitClipartDossier(dossier);
  return octet::TexteOctet(position);
}

bool UnDrapeauCoche(const std::string& drapeaux) {
  return drapeaux.find('O') != std::string::npos;
}

bool EditionBravel() { return MetEnMajuscules(SupprimeBlancs(CodeEdition, 3)) == "BRAVEL"; }

// The option row and the person row of a header-only chapter.
std::string OuvreChapitreDossier(const char* codeImpression, const std::string& dossier,
                                 int exemplaires, const std::string& drapeaux) {
  const std::string cle = CleTravail(codeImpression, "");
  OuvreTravail(cle, codeImpression, exemplaires, drapeaux);
  RelitClipartDossier(dossier);
  EcritLigneInterfa(cle, kLigneNumeroClient, 0, 0,
                    CopyFrom(dossier + "," + octet::TexteOctet(octet::DateSituation), 1, 18));
  return cle;
}

// One run of the driver: the chapters this build lacks are reported once.
class ExecutionDossier {
 public:
  explicit ExecutionDossier(const std::string& dossier)
      : dossier_(CopyFrom(dossier, 1, 9)), code8_(CopyFrom(dossier, 1, 8)) {}

  void Execute();

 private:
  template <typename F, typename... A>
  void Appelle(const F& producteur, const char* nom, A&&... arguments) {
    if (producteur) {
      producteur(std::forward<A>(arguments)...);
      return;
    }
    Signale(nom);
  }
  void Signale(const std::string& nom) {
    if (signales_.insert(nom).second) SignaleIndisponible("Le chapitre " + nom);
  }
  void ComplementRevenu(char personne) {
    const Producteur* p = TrouveProducteur(producteur::ImprimeComplementRevenu);
    if (!p) {
      Signale(producteur::ImprimeComplementRevenu);
      return;
    }
    AppelProducteur a;
    a.cle = code8_ + personne;
    a.exemplaires = 1;
    (*p)(a);
  }
  std::string Drapeaux(int position) const { return DrapeauxDossier(dossier_, position); }

  std::string dossier_;
  std::string code8_;
  std::set<std::string> signales_;
};

void ExecutionDossier::Execute() {
  const ProducteursDossier& p = ProducteursDossierInstalles();
  const std::string& d = dossier_;
  auto multitache = [] { EnvoieCommandeWD("MULTITACHE,5"); };
  EnvoieCommandeWD("OUVRE,ATTENTE3.WDW");

  // The summary and the tax analysis test their own characters of one text,
  // whatever its length.
  if (UnDrapeauCoche(CopyFrom(Drapeaux(octet::Sommaire), 1, 20))) {
    Appelle(p.PrepareImpSommaire, "PrepareImpSommaire", d, 1, std::string("O"));
    multitache();
  }
  const bool mintlex = SupprimeBlancs(ApplicationHote, 3) == "MINTLEX";
  if (const std::string f = Drapeaux(octet::Generalites); UnDrapeauCoche(f)) {
    if (mintlex)
      Appelle(p.PrepareImpGeneralite, "PrepareImpGeneralite", d, f);
    else
      Appelle(p.PrepareImpGene, "PrepareImpGene", d, 1, f);
    multitache();
  }
  if (const std::string f = Drapeaux(octet::Biens); UnDrapeauCoche(f)) {
    if (mintlex) Appelle(p.PrepareImpBilan, "PrepareImpBilan", d, f);
    Appelle(p.PrepareImpPat, "PrepareImpPat", d, 1, f);
    multitache();
  }
  if (const std::string f = Drapeaux(octet::Rendement); UnDrapeauCoche(f)) {
    Appelle(p.PrepareImpRend, "PrepareImpRend", d, 1, f);
    multitache();
  }
  if (const std::string f = Drapeaux(octet::Flux); UnDrapeauCoche(f)) {
    Appelle(p.PrepareImpFlux, "PrepareImpFlux", d, 1, f);
    multitache();
  }
  if (const std::string f = CopyFrom(Drapeaux(octet::Sommaire), 21, 10); UnDrapeauCoche(f)) {
    Appelle(p.PrepareImpFisc, "PrepareImpFisc", d, 1, f);
    multitache();
  }
  if (const std::string f = Drapeaux(octet::ImpotRevenu); UnDrapeauCoche(f)) {
    Appelle(p.PrepareImpIrpp, "PrepareImpIrpp", d, 1, f);
    multitache();
  }
  if (const std::string f = Drapeaux(octet::Ifi); UnDrapeauCoche(f)) {
    if (CharAt(f, 1) == 'O') Appelle(p.PrepareImpIsf, "PrepareImpIsf", d, 1, std::string("OO"));
    if (CharAt(f, 3) == 'O') {
      if (p.AlloueSimulationIFI && p.PrepareImpSimisf && p.LibereSimulationIFI) {
        // The work record lives only around its chapter, whatever the chapter does.
        p.AlloueSimulationIFI();
        struct Liberation {
          const ProducteursDossier& p;
          ~Liberation() { p.LibereSimulationIFI(); }
        } liberation{p};
        p.PrepareImpSimisf(d, 1, "OOO");
      } else {
        Signale("PrepareImpSimisf");
      }
    }
    multitache();
  }
  if (const std::string f = Drapeaux(octet::Retraite); UnDrapeauCoche(f)) {
    Appelle(p.PrepareImpRetra, "PrepareImpRetra", d, 1, f);
    multitache();
  }
  if (const std::string f = Drapeaux(octet::ComplementRevenu); UnDrapeauCoche(f)) {
    if (CharAt(f, 1) == 'O') ComplementRevenu('1');
    multitache();
    if (CharAt(f, 2) == 'O' && SituationCouple != 0) ComplementRevenu('2');
    multitache();
  }
  if (const std::string f = Drapeaux(octet::Prevoyance); UnDrapeauCoche(f)) {
    Appelle(p.PrepareImpPrevo, "PrepareImpPrevo", d, 1, f);
    multitache();
  }
  if (const std::string f = Drapeaux(octet::Besoins); UnDrapeauCoche(f)) {
    Appelle(p.PrepareImpPreco, "PrepareImpPreco", d, 1, f);
    multitache();
  }
  EnvoieCommandeWD("FERME");

  struct Deces {
    int octet;
    bool second;
    char personne;
  };
  constexpr Deces kDeces[] = {{octet::DecesClientPremier, false, '1'},
                              {octet::DecesConjointPremier, false, '2'},
                              {octet::DecesClientSecond, true, '1'},
                              {octet::DecesConjointSecond, true, '2'}};
  {
    // Later succession computations of the session are first deaths again.
    struct RetourPremierDeces {
      ~RetourPremierDeces() { CalculSecondDeces = false; }
    } retour;
    for (const Deces& deces : kDeces) {
      if (!UnDrapeauCoche(Drapeaux(deces.octet))) continue;
      CalculSecondDeces = deces.second;
      const std::string personne = code8_ + deces.personne;
      if (deces.second)
        Appelle(p.PrepareImpSucc2, "PrepareImpSucc2", personne, 1);
      else
        Appelle(p.PrepareImpSucc, "PrepareImpSucc", personne, 1);
    }
  }

  if (!SupprimeBlancs(SimulationRestructurationChoisie, 3).empty()) {
    if (const std::string f = Drapeaux(octet::Evolution); UnDrapeauCoche(f)) {
      Appelle(p.PrepareImpEvol, "PrepareImpEvol", CodeDossierOrigine,
              SimulationRestructurationChoisie, 1, f);
      RelitClipartDossier(d);
      multitache();
    }
  }
  if (UnDrapeauCoche(Drapeaux(octet::SyntheseFiscale))) {
    Appelle(p.PrepareImpSyfi, "PrepareImpSyfi", d, 1);
  }
}

}  // namespace

ProducteursDossier& ProducteursDossierInstalles() { return ProducteursDossierStatiques(); }

void InstalleProducteursDossier() {
  ProducteursDossier p;
  p.PrepareImpSommaire = PrepareImpSommaire;
  p.PrepareImpFisc = PrepareImpFisc;
  p.PrepareImpGene = PrepareImpGene;
  p.PrepareImpGeneralite = PrepareImpGeneralite;
  p.PrepareImpBilan = PrepareImpBilan;
  p.PrepareImpPat = PrepareImpPat;
  p.PrepareImpFlux = PrepareImpFlux;
  p.PrepareImpRend = PrepareImpRend;
  p.PrepareImpIrpp = [](const std::string& d, int n, const std::string& f) {
    PrepareImpIrpp(d, n, f, "");
  };
  p.PrepareImpIsf = PrepareImpIsf;
  p.AlloueSimulationIFI = AlloueSimulationIFI;
  p.PrepareImpSimisf = [](const std::string& d, int n, const std::string& f) {
    PrepareImpSimisf(d, n, f, "");
  };
  p.LibereSimulationIFI = LibereSimulationIFI;
  p.PrepareImpRetra = [](const std::string& d, int n, const std::string& f) {
    PrepareImpRetra(d, n, f, "");
  };
  p.PrepareImpSucc = [](const std::string& personne, int n) { PrepareImpSucc(personne, n); };
  p.PrepareImpSucc2 = [](const std::string& personne, int n) { PrepareImpSucc2(personne, n); };
  // Their last argument, the job key, is left to its default.
  p.PrepareImpPrevo = [](const std::string& d, int n, const std::string& f) {
    PrepareImpPrevo(d, n, f);
  };
  p.PrepareImpPreco = [](const std::string& d, int n, const std::string& f) {
    PrepareImpPreco(d, n, f);
  };
  p.PrepareImpEvol = [](const std::string& o, const std::string& s, int n, const std::string& f) {
    PrepareImpEvol(o, s, n, f);
  };
  p.PrepareImpSyfi = [](const std::string& d, int n) { PrepareImpSyfi(d, n); };
  ProducteursDossierStatiques() = std::move(p);
}

void PrepareImpDossier(const std::string& dossier) { ExecutionDossier(dossier).Execute(); }

void PrepareImpSommaire(const std::string& dossier, int exemplaires, const std::string& drapeaux) {
  if (!EditionBravel()) return;
  AfficheChamp("MESSAGE1,1", "PATIENTEZ S.V.P.");
  AfficheChamp("MESSAGE1,2", "SOMMAIRE");
  AfficheChamp("MESSAGE1,3", "");
  const std::string cle = OuvreChapitreDossier("IMPSOMM", dossier, exemplaires, drapeaux);
  RelitClipartDossier(dossier);
  EcritLigneInterfa(cle, "IWSOMMAI", 0, 0, CopyFrom(octet::TexteOctet(octet::Sommaire), 1, 20));
}

void PrepareImpFisc(const std::string& dossier, int exemplaires, const std::string& drapeaux) {
  if (!EditionBravel()) return;
  AfficheChamp("MESSAGE1,1", "PATIENTEZ S.V.P.");
  AfficheChamp("MESSAGE1,2", "ANALYSE FISCALE : ");
  AfficheChamp("MESSAGE1,3", "");
  // The job key carries no chapter code: date and time only.
  const std::string cle = CleTravail("", "");
  OuvreTravail(cle, "IMPFISC", exemplaires, drapeaux);
  RelitClipartDossier(dossier);
  EcritLigneInterfa(cle, kLigneNumeroClient, 0, 0,
                    CopyFrom(dossier + "," + octet::TexteOctet(octet::DateSituation), 1, 18));
}

void PrepareImpGene(const std::string& dossier, int exemplaires, const std::string& drapeaux) {
  AfficheChamp("MESSAGE1,1", "PATIENTEZ S.V.P.");
  AfficheChamp("MESSAGE1,2", "DOSSIER PATRIMONIAL : ");
  AfficheChamp("MESSAGE1,3", "INFORMATIONS GENERALES");
  OuvreChapitreDossier("IMPGENE", dossier, exemplaires, drapeaux);
}

}  // namespace velmora
