#include "shell/archives/import_engine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/dossier_lock.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/societe.h"
#include "foundation/database/key_rules.h"
#include "foundation/database/operations.h"
#include "foundation/database/stored_values.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/system/files.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "shell/archives/archive_format.h"
#include "shell/archives/duplicate_checks.h"
#include "shell/archives/transfer_services.h"
#include "shell/startup/setup.h"

namespace velmora {
namespace {

using Table = std::vector<CorrespondanceCode>;
using Octets = std::vector<uint8_t>;

const ItemHF& Item(const FichierHF& f, int item) { return f.items[static_cast<size_t>(item - 1)]; }

std::string TexteDe(const FichierHF& f, const uint8_t* r, int item) {
  const ItemHF& it = Item(f, item);
  return ReadRecordText(r + it.offset, it.taille);
}

void EcritTexteDans(const FichierHF& f, uint8_t* r, int item, std::string_view texte) {
  const ItemHF& it = Item(f, item);
  WriteRecordText(r + it.offset, it.taille, texte);
}

// A text placed at a byte offset of the record: a length byte, then n bytes.
std::string TexteA(const uint8_t* r, int offset, int n) { return ReadRecordText(r + offset, n); }
void EcritTexteA(uint8_t* r, int offset, int n, std::string_view t) { WriteRecordText(r + offset, n, t); }

// A record of a table file copied into a record in memory, as the current
// layout has it: a longer stored record is cut, a shorter one ends in zeros.
Octets EnregistrementCourant(const FichierHF& f, const std::string& stocke, int longueurStockee) {
  uint8_t lecture[kTailleTamponLecture] = {};
  std::memcpy(lecture, stocke.data(), std::min<size_t>(stocke.size(), sizeof lecture));
  Octets r(static_cast<size_t>(f.tailleMemoire), 0);
  const int courante = f.longueurExportee;
  int n = courante;
  const std::string nom = f.nom;
  if (nom == "LIQUIDIT" && longueurStockee - 1 > courante) n = courante - 17;
  if (nom == "PRIMEUNI" && courante < longueurStockee - 1) n = 1288;
  if (nom == "PARTICIP" && courante < longueurStockee - 1) n = 1619;
  uint8_t indicateur[2] = {0, 0};
  const bool ancienProduit = nom == "PRODUITS" && longueurStockee == kLongueurProduitsAncienne;
  if (ancienProduit) {
    std::memcpy(indicateur, lecture + 3093, 2);
    std::memset(lecture + 3093, 0, 2);
  }
  n = std::min(n, static_cast<int>(sizeof lecture) - 1);
  std::memcpy(r.data(), lecture + 1, static_cast<size_t>(n));
  if (ancienProduit) std::memcpy(r.data() + Item(f, 13).offset, indicateur, 2);
  return r;
}

std::string Normalise30(std::string_view t) { return CopyFrom(TexteNormalise(t), 1, 30); }

// The first item of singles holding a value that is not a finite number (a
// NaN prints as nothing and drops out of every total); 0 when none.
std::string CodePersonne(const FichierHF& f, const uint8_t* r) {
  return TexteDe(f, r, 1) + TexteDe(f, r, 2) + TexteDe(f, r, 3);
}

// A 28-character link: characters 9-16 a company, 17-25 a dossier.
std::string ReecritLien28(std::string_view t, const Table& clients, const Table& societes) {
  const std::string s(t);
  if (s.size() < 25) return s;
  return CopyFrom(s, 1, 8) + RemplaceCodeSociete(CopyFrom(s, 9, 8), societes) +
         RemplaceCodeClient(CopyFrom(s, 17, 9), clients) + CopyFrom(s, 26, 3);
}

std::string ReecritDeuxCodes(std::string_view t, const Table& clients) {
  const std::string s(t);
  return RemplaceCodeClient(CopyFrom(s, 1, 9), clients) +
         RemplaceCodeClient(CopyFrom(s, 10, 9), clients);
}

struct TableLue {
  const TableArchive* table = nullptr;
  const FichierHF* fichier = nullptr;
  FichierTableLu lu;
};

// A print row the adviser's entry left under the dossier's own key (its code
// and five blanks): the older projection's hypotheses. Print jobs are made
// again by the next print.
bool HypothesesDuDossier(const FichierHF& f, const uint8_t* r) {
  const std::string cle = SupprimeBlancs(TexteDe(f, r, 1), 2);
  const std::string code = SupprimeBlancs(TexteDe(f, r, 2), 2);
  if (cle.size() != 9 || !EstCodeClientValide(cle)) return false;
  for (const char* hypothese : {kLigneProjectionDuree, kLigneProjectionInflation,
                                kLigneProjectionTauxBiens, kLigneProjectionTauxFlux})
    if (code == hypothese) return true;
  return false;
}

class Import {
 public:
  Import(std::string code, int mode) : code_(std::move(code)), mode_(mode) {}

  // Reads and checks every table file; false (message sent) when the archive
  // cannot be taken.
  bool LitArchive(const std::string& travailNatif) {
    std::vector<const TableArchive*> ordre;
    for (const TableArchive& t : TablesArchive())
      if (t.ordreImport > 0) ordre.push_back(&t);
    std::sort(ordre.begin(), ordre.end(), [](const TableArchive* a, const TableArchive* b) {
      return a->ordreImport < b->ordreImport;
    });
    for (const TableArchive* t : ordre) {
      TableLue tl;
      tl.table = t;
      tl.fichier = TrouveFichierHF(t->nom);
      const std::string nom = t->nom;
      const size_t max = nom == "CLIENT"    ? static_cast<size_t>(kMaxCodesImport)
                         : nom == "SOCIETE" ? static_cast<size_t>(kMaxSocietesArchive)
                                            : static_cast<size_t>(-1);
      std::string erreur;
      const LectureTable etat = LitFichierTable(travailNatif, nom, max, tl.lu, erreur);
      if (etat == LectureTable::Invalide) return Refuse(erreur);
      if (etat == LectureTable::Lue) tables_.push_back(std::move(tl));
    }
    return true;
  }

  bool ConstruitCodesClients() {
    const TableLue* clients = Cherche("CLIENT");
    // Without its clients nothing of the archive would take a local code.
    if (clients == nullptr) return Refuse("L'archive ne contient aucun dossier client.");
    const FichierHF& f = *clients->fichier;
    std::vector<Octets> recs;
    std::set<std::string> dossiers;
    for (const std::string& s : clients->lu.enregistrements) {
      recs.push_back(EnregistrementCourant(f, s, clients->lu.longueurStockee));
      const std::string ancien = CodePersonne(f, recs.back().data());
      if (!EstCodeClientValide(ancien))
        return Refuse("Le dossier " + TexteSurPourCommande(ancien) +
                      " de l'archive n'a pas un code valide.");
      dossiers.insert(CopyFrom(ancien, 1, 8));
    }
    if (static_cast<int>(dossiers.size()) > kMaxDossiersArchive)
      return Refuse("L'archive contient plus de " + std::to_string(kMaxDossiersArchive) +
                    " dossiers.");
    const auto& nouveauCode = RoutinesArchives().nouveauCodeClient;
    const std::string conseiller = CopyFrom(code_, 1, 2);
    auto codeNeuf = [&](std::string& resultat) {
      if (!nouveauCode) return false;
      resultat = nouveauCode(conseiller);
      return EstCodeClientValide(resultat);
    };

    // The first record: the client.
    const uint8_t* r = recs.front().data();
    const std::string nom = Normalise30(TexteDe(f, r, 4));
    const std::string prenom = Normalise30(TexteDe(f, r, 6));
    const std::string naissance = CopyFrom(MetEnMajuscules(SupprimeBlancs(TexteDe(f, r, 15), 3)), 1, 8);
    AfficheChamp("MESSAGE1_1", "Transfert de : " + prenom + " " + nom);
    CorrespondanceCode e1;
    e1.ancien = CodePersonne(f, r);
    e1.nouveau = CopyFrom(e1.ancien, 1, 8) != CopyFrom(code_, 1, 8)
                     ? CopyFrom(code_, 1, 8) + CopyFrom(e1.ancien, 9, 1)
                     : e1.ancien;
    EcritTraceImport("Client trouvé : " + nom + " " + prenom + " " + naissance + " " +
                     "Code client de l'import : " + e1.ancien + " Nouveau Code " + e1.nouveau);
    bool trouve = false;
    if (mode_ == 0) {
      EcritTraceImport("Mode d'import : 0");
      HLitRecherche("CLIENT", "NOM", nom);
      while (!HEnDehors() && Normalise30(TexteItemHF("CLIENT", items::client::Nom)) == nom) {
        if (Normalise30(TexteItemHF("CLIENT", items::client::Prenom)) == prenom &&
            TexteItemHF("CLIENT", items::client::DateNaissance) == naissance &&
            TexteItemHF("CLIENT", items::client::Utilisateur) ==
                EnvironnementArchives().numeroUtilisateur) {
          e1.nouveau = TexteCleHF("CLIENT", "CODCLI");
          EcritTraceImport(
              "Un client a déjà le même NOM+Prénom+Date naiss dans la base locale : " +
              e1.nouveau);
          trouve = true;
          break;
        }
        HLitSuivant("CLIENT", "NOM");
      }
    }
    if (!trouve) {
      if (ExisteEnregistrement("CLIENT", "CODCLI", e1.nouveau)) {
        std::string neuf;
        if (!codeNeuf(neuf)) return ServiceAbsent();
        e1.nouveau = CopyFrom(neuf, 1, 8) + CopyFrom(e1.ancien, 9, 1);
      }
      EcritTraceImport("Le client est inconnu dans la base locale : " + e1.nouveau);
    }
    const std::string situation = MetEnMajuscules(TexteDe(f, r, 13));
    situationCouple_ = situation == "M" ? 1 : situation == "P" ? 2 : situation == "N" ? 3 : 0;
    clients_.push_back(e1);

    for (size_t i = 0; i < recs.size(); ++i) {
      const uint8_t* ri = recs[i].data();
      if (TexteDe(f, ri, 65) != "E") ConversionMonnaieDemandee = true;
      if (i == 0) continue;
      CorrespondanceCode e;
      e.ancien = CodePersonne(f, ri);
      const auto meme = std::find_if(clients_.begin(), clients_.end(), [&](const auto& x) {
        return CopyFrom(x.ancien, 1, 8) == CopyFrom(e.ancien, 1, 8);
      });
      if (meme != clients_.end()) {
        e.nouveau = CopyFrom(meme->nouveau, 1, 8) + CopyFrom(e.ancien, 9, 1);
      } else {
        std::string neuf;
        if (!codeNeuf(neuf)) return ServiceAbsent();
        e.nouveau = CopyFrom(neuf, 1, 8) + CopyFrom(e.ancien, 9, 1);
        // Every further dossier of an archive is an asset simulation: it
        // keeps its mark, the third character, whatever the household
        // (persons of a dossier already met keep its eight characters above).
        e.nouveau[2] = e.ancien[2];
      }
      EcritTraceImport("Correspondance entre anciens et nouveaux codcli : " + e.ancien + " " +
                       e.nouveau);
      clients_.push_back(e);
    }
    return true;
  }

  bool ConstruitCodesSocietes() {
    const TableLue* societes = Cherche("SOCIETE");
    if (societes == nullptr) return true;
    const FichierHF& f = *societes->fichier;
    for (const std::string& s : societes->lu.enregistrements) {
      const Octets r = EnregistrementCourant(f, s, societes->lu.longueurStockee);
      CorrespondanceCode e;
      e.ancien = TexteDe(f, r.data(), items::societe::Utilisateur) +
                 TexteDe(f, r.data(), items::societe::Numero);
      if (!EstCodeSocieteValide(e.ancien))
        return Refuse("La société " + TexteSurPourCommande(e.ancien) +
                      " de l'archive n'a pas un code valide.");
      e.nouveau = e.ancien;
      const std::string nom = CopyFrom(
          SupprimePonctuation(TexteNormalise(TexteDe(f, r.data(), items::societe::Nom))), 1, 30);
      HLitRecherche("SOCIETE", "NOMSOCIETE", nom);
      if (!HEnDehors() &&
          CopyFrom(SupprimePonctuation(TexteNormalise(TexteItemHF("SOCIETE", items::societe::Nom))),
                   1, 30) == nom) {
        e.nouveau = CopyFrom(TexteCleHF("SOCIETE", "CODSOC"), 1, 8);
      } else {
        if (!RoutinesArchives().nouveauCodeSociete) return ServiceAbsent();
        e.nouveau = RoutinesArchives().nouveauCodeSociete(CopyFrom(code_, 1, 2));
        if (!EstCodeSocieteValide(e.nouveau)) return ServiceAbsent();
      }
      societes_.push_back(e);
    }
    return true;
  }

  // Everything written to the store; false when any write failed (the
  // caller's transaction then undoes it all).
  bool Ecrit(const std::string& remplace) {
    std::vector<std::string> anciens;
    if (!clients_.empty()) anciens.push_back(clients_.front().nouveau);
    if (EstCodeClientValide(remplace)) anciens.push_back(remplace);
    for (const std::string& ancien : anciens) {
      if (!ExisteEnregistrement("CLIENT", "CODCLI", CopyFrom(ancien, 1, 8))) continue;
      if (!RoutinesArchives().supprimeSimulationPatrimoine) return ServiceAbsent();
      RoutinesArchives().supprimeSimulationPatrimoine(ancien, true);
    }
    for (const TableLue& t : tables_) {
      for (const std::string& s : t.lu.enregistrements) {
        Octets r = EnregistrementCourant(*t.fichier, s, t.lu.longueurStockee);
        if (const int item = RubriqueNonFinie(*t.fichier, r.data(), r.size()); item > 0)
          return Refuse("L'enregistrement " + t.fichier->nom + " " +
                        (Item(*t.fichier, 1).symbole == 'T' ? TexteDe(*t.fichier, r.data(), 1) : "") +
                        " contient un montant qui n'est pas un nombre (rubrique " +
                        std::to_string(item) + ").");
        // The stored studies' own amounts lie inside one block of the
        // record: each kind's table of values knows where.
        const std::optional<EtudeImpossible> refus =
            ValeurEnregistrementImpossible(t.fichier->nom, r.data(), r.size());
        if (refus)
          return Refuse("Dans l'archive, la valeur enregistrée pour « " + refus->valeur.champ +
                        " » de l'étude " + refus->etude + " " + refus->valeur.CeQuElleVaut() + ".");
        // The dossier's own records meet the rules their windows apply.
        if (const std::string dossier = ValeurDossierImpossible(t.fichier->nom, r.data(), r.size());
            !dossier.empty())
          return Refuse("Dans l'archive, " + dossier);
        if (!EcritEnregistrement(t, r)) return false;
      }
    }
    for (const CorrespondanceCode& e : clients_) {
      if (!LitEnregistrementExact("CLIENT", "CODCLI", e.nouveau)) continue;
      const EnvironnementTransfert& env = EnvironnementArchives();
      const bool autre = env.consultationAutreConseiller && !env.estAdministrateur;
      EcritTexteItemHF("CLIENT", items::client::MarqueTransfert,
                       ImportDepuisListe ? (autre ? "4" : "3") : (autre ? "2" : "1"));
      HModifie("CLIENT");
      if (HErreur() != 0) return false;
    }
    return true;
  }

  const Table& clients() const { return clients_; }
  int situationCouple() const { return situationCouple_; }

 private:
  const TableLue* Cherche(std::string_view nom) const {
    for (const TableLue& t : tables_)
      if (nom == t.table->nom) return &t;
    return nullptr;
  }

  bool Refuse(const std::string& pourquoi) {
    EnvoieCommandeWD("ERREUR," + pourquoi + " Le dossier n'est pas importé.");
    resultat = kImportArchiveInvalide;
    return false;
  }

  bool ServiceAbsent() {
    EnvoieCommandeWD("ERREUR,Aucun nouveau code de dossier ou de société n'a pu être attribué : "
                     "le dossier n'est pas importé.");
    resultat = kImportServiceAbsent;
    return false;
  }

  void ReecritItems(const TableLue& t, uint8_t* r) {
    for (const ReecritureArchive& w : t.table->reecritures) {
      const ItemHF& it = Item(*t.fichier, w.item);
      const Table& table = w.genre == 'S' ? societes_ : clients_;
      auto remplace = [&](std::string_view v) {
        return w.genre == 'S' ? RemplaceCodeSociete(v, table) : RemplaceCodeClient(v, table);
      };
      if (w.nombre == 1) {
        WriteRecordText(r + it.offset, it.taille, remplace(ReadRecordText(r + it.offset, it.taille)));
      } else {
        for (int j = 0; j < w.nombre && 18 * (j + 1) <= it.octets; ++j)
          EcritTexteA(r, it.offset + 18 * j, 17, remplace(TexteA(r, it.offset + 18 * j, 17)));
      }
    }
  }

  // A record is added only under a dossier the archive carries: one whose
  // code the client table did not give would land in a local dossier.
  bool Ajoute(const TableLue& t, const Octets& r) {
    const FichierHF& f = *t.fichier;
    std::memcpy(f.tampon, r.data(), r.size());
    if (f.nom == "INTERFA") {
      // A print row's whole text is not exported: it is made again from its
      // pieces, as a read makes it, or the add would write it over them.
      std::memset(f.tampon + r.size(), 0, static_cast<size_t>(f.tailleMemoire) - r.size());
      AppliqueReglesClesLecture(f, false);
    }
    const CleHF* cle = f.Cle(t.table->cle);
    const std::string valeur = t.table->itemCompare > 0
                                   ? TexteItemHF(f.nom, t.table->itemCompare)
                                   : (cle != nullptr ? ValeurCleHF(f, *cle) : std::string());
    const std::string dossier = CopyFrom(valeur, 1, 8);
    const bool porte = std::any_of(clients_.begin(), clients_.end(), [&](const auto& e) {
      return CopyFrom(e.nouveau, 1, 8) == dossier;
    });
    if (!porte) {
      EcritTraceImport("Enregistrement " + f.nom + " " + valeur +
                       " ignoré : son dossier n'est pas dans l'archive");
      return true;
    }
    HAjoute(f.nom);
    return HErreur() == 0;
  }

  bool EcritEnregistrement(const TableLue& t, Octets& r) {
    const FichierHF& f = *t.fichier;
    const std::string nom = f.nom;
    uint8_t* p = r.data();
    if (nom == "INTERFA" && !HypothesesDuDossier(f, p)) return true;
    ReecritItems(t, p);
    if (nom == "CLIENT") return EcritClient(f, r);
    if (nom == "REVENUS") {
      const ItemHF& it = Item(f, 22);
      p[it.offset] = 49;
      p[it.offset + 1] = 0;
    } else if (nom == "SOCIETE") {
      const std::string code = RemplaceCodeSociete(TexteDe(f, p, 1) + TexteDe(f, p, 2), societes_);
      EcritTexteDans(f, p, 1, CopyFrom(code, 1, 2));
      EcritTexteDans(f, p, 2, CopyFrom(code, 3, 6));
      if (static_cast<int>(societesImportees_.size()) < kMaxSocietesArchive)
        societesImportees_.push_back(r);
      return true;
    } else if (nom == "ADRESSES") {
      const std::string code = RemplaceCodeClient(TexteDe(f, p, 1) + TexteDe(f, p, 2), clients_);
      EcritTexteDans(f, p, 1, CopyFrom(code, 1, 2));
      EcritTexteDans(f, p, 2, CopyFrom(code, 3, 6));
    } else if (nom == "PARTICIP") {
      EcritTexteDans(f, p, 87, ReecritLien28(TexteDe(f, p, 87), clients_, societes_));
      CopieSociete(f, p);
    } else if (nom == "PRODUITS") {
      ReecritProduit(p);
    }
    return Ajoute(t, r);
  }

  void CopieSociete(const FichierHF& f, uint8_t* p) {
    const int genre = ConvertitEnEntier(TexteDe(f, p, 74));
    if (genre > 1000 && genre < 2000) return;
    const FichierHF* fs = TrouveFichierHF("SOCIETE");
    const std::string societe = TexteDe(f, p, 16);
    for (const Octets& s : societesImportees_) {
      const uint8_t* q = s.data();
      if (TexteDe(*fs, q, 1) + TexteDe(*fs, q, 2) != societe) continue;
      auto copie = [&](int depuis, int vers) {
        const ItemHF& a = Item(*fs, depuis);
        const ItemHF& b = Item(f, vers);
        if (a.symbole == 'T' && b.symbole == 'T')
          WriteRecordText(p + b.offset, b.taille, ReadRecordText(q + a.offset, a.taille));
        else
          std::memcpy(p + b.offset, q + a.offset, static_cast<size_t>(std::min(a.octets, b.octets)));
      };
      if (TexteDe(f, p, 2) == "60002") {
        double d;
        std::memcpy(&d, q + Item(*fs, 34).offset, 8);
        const float v = static_cast<float>(d);
        std::memcpy(p + Item(f, 15).offset, &v, 4);
      }
      copie(4, 73);
      copie(11, 74);
      copie(12, 76);
      copie(13, 77);
      copie(32, 78);
      copie(72, 79);
      copie(73, 80);
      copie(83, 81);
      copie(3, 5);
      copie(3, 82);
      std::memcpy(p + Item(f, 75).offset, q + Item(*fs, 34).offset,
                  static_cast<size_t>(std::min(8, Item(f, 75).octets)));
      return;
    }
  }

  void ReecritProduit(uint8_t* p) {
    const std::string type = SupprimeEspaces(TexteA(p, 0, 8));
    auto client17 = [&](int o) { EcritTexteA(p, o, 17, RemplaceCodeClient(TexteA(p, o, 17), clients_)); };
    auto societe8 = [&](int o) { EcritTexteA(p, o, 8, RemplaceCodeSociete(TexteA(p, o, 8), societes_)); };
    auto deux18 = [&](int o) { EcritTexteA(p, o, 18, ReecritDeuxCodes(TexteA(p, o, 18), clients_)); };
    auto lien28 = [&](int o) {
      EcritTexteA(p, o, 28, ReecritLien28(TexteA(p, o, 28), clients_, societes_));
    };
    if (type == "SIM_SEL1" || type == "SIMBICV1") {
      societe8(118);
      client17(145);
      for (const int o : {958, 977, 996, 1015, 1034}) deux18(o);
    } else if (type == "SIM_SEL3" || type == "SIM_BIC") {
      societe8(118);
      client17(145);
    } else if (type == "SIMCES00") {
      client17(131);
      deux18(149);
      for (const int o : {1662, 1691, 1782}) lien28(o);
    } else if (type == "SIMCEEI") {
      client17(133);
      EcritTexteA(p, 236, 9, RemplaceCodeClient(TexteA(p, 236, 9), clients_));
      deux18(36);
    } else if (type == "SIMSCI00") {
      std::string cle = TexteA(p, 3404, 28);
      if (cle.size() < 28) cle.resize(28, ' ');
      cle.replace(16, 8, CopyFrom(code_, 1, 8));
      EcritTexteA(p, 3404, 28, cle);
      EcritTexteA(p, 3374, 28, cle);
    } else if (type == "KELPWO_1") {
      for (int j = 0; j < 25; ++j) client17(1733 + 18 * j);
    } else if (type == "BX4NRM01") {
      for (int j = 0; j < 20; ++j)
        for (const int base : {938, 1138}) {
          const int o = base + 10 * j;
          const std::string v = TexteA(p, o, 9);
          if (!v.empty()) EcritTexteA(p, o, 9, RemplaceCodeClient(v, clients_));
        }
    }
  }

  bool EcritClient(const FichierHF& f, Octets& r) {
    uint8_t* p = r.data();
    EcritTraceImport("Importation de la table client");
    const std::string ancien = CodePersonne(f, p);
    const std::string nouveau = RemplaceCodeClient(ancien, clients_);
    EcritTraceImport("Dossier " + ancien + " devient " + nouveau);
    EcritTexteDans(f, p, 1, CopyFrom(nouveau, 1, 2));
    EcritTexteDans(f, p, 2, CopyFrom(nouveau, 3, 6));
    EcritTexteDans(f, p, 3, CopyFrom(nouveau, 9, 1));
    EcritTexteDans(f, p, 62, mode_ == 0 ? "X" : "");
    HLitRecherche("CLIENT", "CODCLI", nouveau);
    const bool existe = !HEnDehors() && TexteCleHF("CLIENT", "CODCLI") == nouveau;
    std::string autre;
    if (!HEnDehors() && !existe) {
      const std::string code = TexteCleHF("CLIENT", "CODCLI");
      if (CopyFrom(code, 3, 1) != "1" &&
          CopyFrom(TexteItemHF("CLIENT", items::client::Nom), 1, 1) == "(")
        autre = "Le Dossier est introuvable dans la base locale mais " + code + " " +
                TexteItemHF("CLIENT", items::client::Nom) + " " +
                TexteItemHF("CLIENT", items::client::Prenom) +
                " : Problème d'incohérence. On force la création";
    }
    for (const int item : {63, 64}) {
      std::string d = TexteDe(f, p, item);
      d.erase(std::remove_if(d.begin(), d.end(), [](char c) { return c == ' ' || c == '\0'; }),
              d.end());
      if (d.empty()) EcritTexteDans(f, p, item, DonneDateReelle());
    }
    std::memcpy(f.tampon, p, r.size());
    const std::string noms = TexteDe(f, p, 4) + " " + TexteDe(f, p, 6);
    if (existe) {
      EcritTraceImport("Le Dossier " + nouveau + " existe déjà, on va faire un HModifie(CLIENT)" + noms);
      HModifie("CLIENT");
    } else {
      EcritTraceImport(!autre.empty() ? autre
                                      : "Le Dossier " + nouveau +
                                            " est inexistant dans la base, on va faire un "
                                            "HAJOUTE(CLIENT)" + noms);
      HAjoute("CLIENT");
    }
    return HErreur() == 0;
  }

 public:
  int resultat = 0;

 private:
  std::string code_;
  int mode_;
  int situationCouple_ = 0;
  std::vector<TableLue> tables_;
  Table clients_;
  Table societes_;
  std::vector<Octets> societesImportees_;
};

void NettoieImport(const std::string& travail, const Table& clients) {
  SupprimeFichiers(travail + "*.PXT");
  SupprimeFichiers(travail + "*.ZXT");
  if (RoutinesArchives().supprimeFichiersDeclarations)
    for (const CorrespondanceCode& e : clients) {
      RoutinesArchives().supprimeFichiersDeclarations(travail, e.ancien);
      RoutinesArchives().supprimeFichiersDeclarations(travail, e.nouveau);
    }
}

constexpr const char* kDocumentsImportes[] = {"*.DOC", "IMP_*.CSV", "D_*.CSV", "R_*.CSV",
                                              "Z_*.BZ2"};
constexpr const char* kMembresImportes = "*.PXT *.DOC IMP_*.CSV D_*.CSV R_*.CSV Z_*.BZ2";

// Files of the archive not read back: they must not linger into the next import.
void NettoieDocuments(const std::string& travail) {
  for (const char* masque : kDocumentsImportes) SupprimeFichiers(travail + masque);
}

}  // namespace

std::string TexteNormalise(std::string_view texte) {
  return MetEnMajuscules(SupprimeAccents(SupprimeBlancs(texte, 3)));
}

std::string RemplaceCodeClient(std::string_view texte, const std::vector<CorrespondanceCode>& table) {
  const std::string t = CopyFrom(texte, 1, 200);
  if (t.size() < 8) return t;
  for (const CorrespondanceCode& e : table)
    if (CopyFrom(e.ancien, 1, 8) == CopyFrom(t, 1, 8))
      return CopyFrom(CopyFrom(e.nouveau, 1, 8) + CopyFrom(t, 9), 1, 200);
  return t;
}

std::string RemplaceCodeSociete(std::string_view texte, const std::vector<CorrespondanceCode>& table) {
  const std::string t = CopyFrom(texte, 1, 200);
  if (t.size() < 8) return t;
  for (const CorrespondanceCode& e : table)
    if (e.ancien == CopyFrom(t, 1, 8)) return CopyFrom(CopyFrom(e.nouveau, 1, 8) + CopyFrom(t, 9), 1, 200);
  return t;
}

void EcritTraceImport(std::string_view ligne) {
  if (FichierTrace.IsOpen()) {
    FichierTrace.Write(std::string(ligne) + "\r\n");
    return;
  }
  const std::string& fichier = EnvironnementArchives().fichierTrace;
  if (fichier.empty()) return;
  WriteFileNoFollow(NativePath(fichier), std::string(ligne) + "\r\n", WriteMode::Append);
}

namespace {

// Another session may have imported the same archive since this one looked
// for a duplicate: the check is made again under the store's write lock, so
// that the second import sees the first.
bool ImporteeEntreTemps(const std::string& travailNatif, int mode, std::string_view remplace,
                        int& resultat) {
  if (mode == 0) return false;
  IdentiteClient identite;
  if (!IdentiteClientArchive(travailNatif, identite)) return false;
  std::string doublon;
  if (!DoublonApparuDepuisAnalyse(identite, doublon) ||
      CopyFrom(doublon, 1, 8) == CopyFrom(remplace, 1, 8))
    return false;
  EnvoieCommandeWD("ERREUR,Le dossier de " + TexteSurPourCommande(identite.prenom) + " " +
                   TexteSurPourCommande(identite.nom) +
                   " vient d'être importé par une autre session : il n'est pas importé une "
                   "seconde fois.");
  resultat = kImportDejaPresent;
  return true;
}

}  // namespace

int ImporteDossier(std::string_view sourceVue, std::string_view codeVue, int mode,
                   std::string_view remplace) {
  const std::string source(sourceVue);
  const std::string code(codeVue);
  if (!RepertoireTravailDisponible()) return kImportEchecStockage;
  const std::string travail = RepertoireTemporaire;
  if (code.empty()) {
    NettoieImport(travail, {});
    AfficheChamp("MESSAGE1_3", "Vérification de la monnaie utilisée");
    return 0;
  }
  if (!EstCodeClientValide(code)) {
    EnvoieCommandeWD("ERREUR,Le code de dossier " + TexteSurPourCommande(code) +
                     " n'est pas valide : le dossier n'est pas importé.");
    return kImportCodeInvalide;
  }
  const std::string code8 = CopyFrom(code, 1, 8);
  const std::string archive = travail + code8 + ".ZXT";
  int resultat;
  // The user's own archive, which messages name rather than its work copy.
  const std::string origine = mode == 0 ? source + CopyFrom(code, 1, 2) + "\\" + code8 + ".ZXT"
                                        : source;
  if (mode == 0) {
    const std::string& depuis = origine;
    resultat = CopieFichier(depuis, archive, false);
    EcritTraceImport("Résultat de la copie du fichier " + depuis + " vers " + archive + "--> " +
                     std::to_string(resultat));
  } else {
    resultat = CopieFichier(source, archive, false);
    EcritTraceImport("Résultat de la copie du fichier " + source + CopyFrom(code, 1, 2) + "\\" +
                     code8 + ".ZXT" + "--> " + std::to_string(resultat));
  }
  if (resultat != 0) {
    NettoieImport(travail, {});
    return resultat;
  }

  const bool consultation = ModeConsultation;
  ModeConsultation = false;
  struct Restaure {
    bool valeur;
    ~Restaure() { ModeConsultation = valeur; }
  } restaure{consultation};

  Import import(code, mode);
  // Nothing of an archive that does not extract whole is read.
  SupprimeFichiers(travail + "*.PXT");
  NettoieDocuments(travail);
  // Members the import never reads are not written at all: an archive may
  // carry hundreds of megabytes of them.
  resultat = DecompresseArchive(archive, travail, kMembresImportes, origine);
  const std::string travailNatif = [&] {
    std::string n = NativePath(travail);
    while (n.size() > 1 && n.back() == '/') n.pop_back();
    return n;
  }();
  bool ok = resultat == 0;
  // A print of the household replaced reads it while it computes its
  // chapters: the replacement waits for it, so that the print sees the old
  // household whole or the new one, never half of each.
  std::optional<CalculExclusifDossier> impressionFinie;
  if (ok && !EstVide(remplace))
    impressionFinie.emplace(std::string(remplace),
                            "Un autre poste imprime ou calcule ce dossier en ce moment : "
                            "l'importation reprendra dès qu'il aura fini.");
  if (ok) {
    // The numbers drawn for the archive's dossiers and companies are given
    // back with everything else when the import does not go through.
    TransactionHF transaction;
    if (BaseOccupee()) {
      EnvoieCommandeWD("ERREUR,La base de données est utilisée par un autre programme : "
                       "le dossier n'est pas importé, rien n'a été modifié.");
      import.resultat = kImportEchecStockage;
    }
    // A read of a file the folder lacks would fail the whole group; the
    // tables made go with the transaction when the import does not.
    for (const FichierHF& f : CatalogueHF()) HCreationSiInexistant(f.nom);
    ok = !BaseOccupee() && import.LitArchive(travailNatif) &&
         !ImporteeEntreTemps(travailNatif, mode, remplace, import.resultat) &&
         import.ConstruitCodesClients() && import.ConstruitCodesSocietes() &&
         import.Ecrit(std::string(remplace));
    if (ok) ok = transaction.Valide();
    if (!ok) {
      if (import.resultat == 0) {
        EnvoieCommandeWD("ERREUR,L'importation du dossier a échoué en écriture : "
                         "la base n'a pas été modifiée.");
        import.resultat = kImportEchecStockage;
      }
      resultat = import.resultat;
    }
  }
  if (ok) {
    // The household of the archive's first client, once it is in the store.
    SituationCouple = static_cast<uint8_t>(import.situationCouple());
    if (RoutinesArchives().importeDeclarationsClient)
      for (const CorrespondanceCode& e : import.clients()) {
        const int r = RoutinesArchives().importeDeclarationsClient(travail, e.ancien, e.nouveau);
        if (r != 0) resultat = r;
      }
    if (RoutinesArchives().supprimeFichiersDeclarations)
      for (const CorrespondanceCode& e : import.clients()) {
        RoutinesArchives().supprimeFichiersDeclarations(travail, e.ancien);
        RoutinesArchives().supprimeFichiersDeclarations(travail, e.nouveau);
      }
    std::string donnees = EnvironnementArchives().repertoireDonnees;
    if (!donnees.empty() && donnees.back() != '\\' && donnees.back() != '/') donnees += '\\';
    std::set<std::string> documents;
    for (const CorrespondanceCode& e : import.clients()) {
      const std::string doc = travail + CopyFrom(e.ancien, 1, 8) + ".DOC";
      // One document a dossier: a couple's two persons share it.
      if (!documents.insert(doc).second || !ExisteFichier(doc)) continue;
      const long long taille = FileSize(NativePath(doc));
      if (taille < 10000)
        EnvoieCommandeWD("ERREUR,Attention : Le Fichier Word " + CopyFrom(e.ancien, 1, 8) +
                         ".DOC ne contient " + "que " + std::to_string(taille) +
                         " octets. Ce fichier est peut être " +
                         "endommagé. Contactez le service technique.");
      CopieFichier(doc, donnees + CopyFrom(e.nouveau, 1, 8) + ".DOC", false);
    }
  }
  NettoieImport(travail, import.clients());
  NettoieDocuments(travail);
  AfficheChamp("MESSAGE1_3", "Vérification de la monnaie utilisée");
  return resultat;
}

}  // namespace velmora
