// Two databases (this installation's and another one's), a private work
// folder, a scripted host and recording stand-ins for the routines other
// units own: the ground of the archive tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "common/scripted_host_support.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/key_rules.h"
#include "foundation/database/operations.h"
#include "foundation/settings/session.h"
#include "foundation/system/files.h"
#include "foundation/text/conversions.h"
#include "platform/clock.h"
#include "platform/zip.h"
#include "shell/archives/archive_format.h"
#include "shell/archives/transfer_services.h"

namespace velmora::testing {

// A dossier's records gone from every archived table (the deletion of a
// dossier, as far as these tests need it).
inline int SupprimeDossierPourTest(const std::string& code, bool) {
  const std::string code8 = code.substr(0, 8);
  for (const TableArchive& t : TablesArchive()) {
    if (std::string(t.nom) == "SOCIETE" || std::string(t.nom) == "INTERFA") continue;
    const FichierHF* f = TrouveFichierHF(t.nom);
    const CleHF* cle = f->Cle(t.cle);
    HLitRecherche(t.nom, t.cle, code8);
    while (!HEnDehors()) {
      const std::string v = t.itemCompare > 0 ? TexteItemHF(t.nom, t.itemCompare)
                                              : ValeurCleHF(*f, *cle);
      if (v.substr(0, 8) != code8) break;
      HSupprime(t.nom);
      HLitSuivant(t.nom, t.cle);
    }
  }
  return 0;
}

class ArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReinitialiseHF();
    ReinitialiseServicesArchives();
    SetTestClock({2026, 3, 5, 10, 30, 0, 0});
    std::filesystem::create_directories(dossiers / "local");
    std::filesystem::create_directories(dossiers / "autre");
    std::filesystem::create_directories(dossiers / "travail");
    std::filesystem::create_directories(dossiers / "sortie");
    local = dossiers / "local/";
    autre = dossiers / "autre/";
    RepertoireTemporaire = dossiers / "travail/";
    EnvironnementTransfert& env = EnvironnementArchives();
    env.numeroUtilisateur = "AB";
    env.identifiantPoste = "POSTE1";
    env.repertoireDonnees = local;
    RepertoireDonnees = local;
    env.fichierTrace = dossiers / "PATDEBUG.TXT";
    RoutinesTransfert& r = RoutinesArchives();
    r.nouveauCodeClient = [this](const std::string& conseiller) {
      codesDonnes.push_back(conseiller);
      return conseiller + FormateEntier(prochainNumero++, 6) + "1";
    };
    r.nouveauCodeSociete = [this](const std::string& conseiller) {
      return conseiller + FormateEntier(prochaineSociete++, 6);
    };
    HSubstRep("D:\\KORVAN", local);
    // An installation's database holds every file.
    for (const FichierHF& f : CatalogueHF()) HCreationSiInexistant(f.nom);
  }
  void TearDown() override {
    ReinitialiseHF();
    ReinitialiseServicesArchives();
    RepertoireTemporaire.clear();
    RepertoireDonnees.clear();
    UseRealClock();
  }

  // Works on the other installation's database (and its exchange folder)
  // until the next call.
  void VersAutre() {
    HFerme("");
    HSubstRep("D:\\KORVAN", autre);
    RepertoireDonnees = autre;
  }
  void VersLocal() {
    HFerme("");
    HSubstRep("D:\\KORVAN", local);
    RepertoireDonnees = local;
  }

  ScratchFolder dossiers;
  std::string local;
  std::string autre;
  int prochainNumero = 500;
  int prochaineSociete = 700;
  std::vector<std::string> codesDonnes;
};

struct Client {
  std::string code;
  std::string nom;
  std::string prenom;
  std::string naissance = "19600412";
  std::string situation = "M";
  std::string marque = "";
  std::string monnaie = "E";
};

inline void AjouteClient(const Client& c) {
  HRaz("CLIENT");
  EcritTexteItemHF("CLIENT", 1, c.code.substr(0, 2));
  EcritTexteItemHF("CLIENT", 2, c.code.substr(2, 6));
  EcritTexteItemHF("CLIENT", 3, c.code.substr(8, 1));
  EcritTexteItemHF("CLIENT", 4, c.nom);
  EcritTexteItemHF("CLIENT", 6, c.prenom);
  EcritTexteItemHF("CLIENT", 13, c.situation);
  EcritTexteItemHF("CLIENT", 15, c.naissance);
  EcritTexteItemHF("CLIENT", 62, c.marque);
  EcritTexteItemHF("CLIENT", 63, "20200101");
  EcritTexteItemHF("CLIENT", 64, "20250301");
  EcritTexteItemHF("CLIENT", 65, c.monnaie);
  HAjoute("CLIENT");
}

inline void AjouteSimulation(const std::string& client, const std::string& simulation) {
  HRaz("SIMULPAT");
  EcritTexteItemHF("SIMULPAT", 1, client);
  EcritTexteItemHF("SIMULPAT", 2, simulation);
  EcritTexteItemHF("SIMULPAT", 3, "Simulation " + simulation);
  HAjoute("SIMULPAT");
}

// A row of a file whose item 1 is the 9-character code, with an amount.
inline void AjouteLigne(const char* fichier, const std::string& code, const std::string& rubrique,
                        const std::string& numero, int itemMontant = 4, float montant = 0) {
  HRaz(fichier);
  EcritTexteItemHF(fichier, 1, code);
  EcritTexteItemHF(fichier, 2, rubrique);
  EcritTexteItemHF(fichier, 3, numero);
  if (itemMontant > 0) EcritReelItemHF(fichier, itemMontant, montant);
  HAjoute(fichier);
}

inline int64_t NombreEnregistrements(const char* fichier) {
  HInfoGene(fichier);
  return HNbEnr();
}

// A copy of an archive written as `cible`, with the bytes of one member
// changed by `change`.
inline void ArchiveModifiee(const std::string& source, const std::string& cible,
                            const std::string& membre,
                            const std::function<void(std::string&)>& change) {
  ScratchFolder membres;
  std::vector<std::string> noms;
  ASSERT_EQ(ZipExtract(source, membres.path(), [](const std::string&) { return true; }, {}, {},
                       &noms, nullptr),
            ZipExtractStatus::Ok);
  std::string octets = ScratchFolder::Read(membres / membre);
  change(octets);
  membres.Write(membre, octets);
  std::vector<ZipMember> liste;
  for (const std::string& n : noms) liste.push_back({membres / n, n});
  ASSERT_EQ(ZipCreate(cible, liste, {}, nullptr), 0);
}

// Every record of every archived table, as bytes, in key order: what "the
// store as it was" means to these tests.
inline std::map<std::string, std::vector<std::string>> InstantaneBase() {
  std::map<std::string, std::vector<std::string>> base;
  for (const TableArchive& t : TablesArchive()) {
    const FichierHF* f = TrouveFichierHF(t.nom);
    HLitPremier(t.nom, t.cle);
    while (!HEnDehors()) {
      base[t.nom].emplace_back(reinterpret_cast<const char*>(f->tampon),
                               static_cast<size_t>(f->octetsStockes));
      HLitSuivant(t.nom, t.cle);
    }
  }
  return base;
}

}  // namespace velmora::testing
