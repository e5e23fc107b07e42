#include "foundation/database/operations.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/dossier_lock.h"
#include "foundation/database/key_rules.h"
#include "foundation/database/name_compare.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/record_images.h"
#include "foundation/database/stored_values.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/print_keys.h"
#include "platform/clock.h"
#include "platform/hf/store.h"
#include "platform/output_file.h"
#include "platform/paths.h"
#include "platform/user_actions.h"

namespace velmora {

bool ModeConsultation = false;

namespace {

// A refused lock waits this long before answering, so that callers that read
// again while the record is locked do not spin.
constexpr int kPauseVerrouMs = 20;

// Where the file stands in the order of one store column (the catalogue's
// string naming it).
struct Place {
  const std::string* colonne = nullptr;
  hf::Position position;
  bool De(const std::string& c) const { return colonne == &c || *colonne == c; }
};

struct EtatFichier {
  int64_t courant = 0;  // record last read or written
  // The first nbPlaces, one per column; those after keep their room for
  // the next walks' keys.
  std::vector<Place> places;
  size_t nbPlaces = 0;
  int64_t verrou = 0;  // record this process locked

  hf::Position* PlaceSur(const std::string& colonne) {
    for (size_t i = 0; i < nbPlaces; ++i)
      if (places[i].De(colonne)) return &places[i].position;
    return nullptr;
  }
  hf::Position& NouvellePlace(const std::string& colonne) {
    if (places.size() == nbPlaces) places.emplace_back();
    Place& p = places[nbPlaces++];
    p.colonne = &colonne;
    return p.position;
  }
};

struct Etat {
  std::unique_ptr<hf::Database> base;
  std::string repertoire;
  // By the file's place in the catalogue: a read finds its file's state and
  // whether its table is ready without comparing names.
  std::vector<std::optional<EtatFichier>> fichiers;
  std::vector<char> tablesPretes;
  bool horsFichier = true;
  bool dejaBloque = false;
  int erreur = 0;
  int64_t nbEnr = 0;
  int64_t numEnr = 0;
  int nbEssais = 10;
  int profondeurTransaction = 0;
  bool echecTransaction = false;
  bool baseOccupee = false;  // the open group could not take the write lock
  // 1 + the user action during which another program kept the write lock
  // beyond the wait: the rest of that action fails at once instead of
  // waiting again at each write. 0: none.
  uint64_t actionOccupee = 0;
  // The user's operation in which the full disk was last said (0: never).
  std::vector<std::string> disquesPleinsSignales;  // folders already said full
  bool attenteCoupee = false;  // the open database no longer waits
  uint64_t actionLue = 0;      // the user action the reads' snapshot belongs to
  // Where the last read found its record, by the key it read by (null: it
  // found none, or read by number); valid until the next operation.
  const hf::Position* placeLue = nullptr;
  hf::Failure echecOuverture = hf::Failure::None;  // why the database did not open
};

// What VersionDonnees() says, and what moves it. Never reset: a number given
// before a reset must not come back after it.
uint64_t gVersionDonnees = 1;
int gEcrituresDeCalcul = 0;
int64_t gVersionAutres = -1;  // the open database's, when last read

// What VersionFichier() says: a count of events that never goes back, the
// last one each file was written at, and the last opening of a database or
// commit of another process seen.
uint64_t gEvenements = 0;
std::map<std::string, uint64_t, std::less<>> gEcritureParFichier;
uint64_t gEvenementBase = 0;

void NoteEcriture(std::string_view fichier) {
  if (gEcrituresDeCalcul == 0 && fichier != "INTERFA") ++gVersionDonnees;
  const auto it = gEcritureParFichier.find(fichier);
  if (it != gEcritureParFichier.end()) it->second = ++gEvenements;
  else gEcritureParFichier.emplace(std::string(fichier), ++gEvenements);
}

// Made before any code runs (nothing to construct) and gone after all, so
// that every read reaches it without a guard.
constinit Etat gEtatHF;

Etat& E() { return gEtatHF; }

size_t PlaceDe(const FichierHF& f) { return f.place; }

EtatFichier& EtatDe(const FichierHF& f) {
  Etat& e = E();
  if (e.fichiers.empty()) e.fichiers.resize(CatalogueHF().size());
  std::optional<EtatFichier>& ef = e.fichiers[PlaceDe(f)];
  if (!ef) ef.emplace();
  return *ef;
}

// The file's state when it has one (null: never read nor written since it
// was closed).
EtatFichier* EtatExistant(const FichierHF& f) {
  Etat& e = E();
  if (e.fichiers.empty()) return nullptr;
  std::optional<EtatFichier>& ef = e.fichiers[PlaceDe(f)];
  return ef ? &*ef : nullptr;
}

bool TablePrete(const FichierHF& f) {
  const Etat& e = E();
  return !e.tablesPretes.empty() && e.tablesPretes[PlaceDe(f)];
}

void MarqueTablePrete(const FichierHF& f) {
  Etat& e = E();
  if (e.tablesPretes.empty()) e.tablesPretes.resize(CatalogueHF().size(), 0);
  e.tablesPretes[PlaceDe(f)] = 1;
}

// The host received at most 254 characters of each text.
std::string_view Hote(std::string_view s) { return {s.data(), std::min<size_t>(s.size(), 254)}; }

// A full disk is said where the store fails, whatever was being written:
// the message of the operation that follows cannot know why. Once a run for
// each folder: every later write there fails alike.
void SignaleDisquePlein() {
  Etat& e = E();
  const bool plein = e.base ? e.base->LastFailure() == hf::Failure::DiskFull
                            : e.echecOuverture == hf::Failure::DiskFull;
  std::vector<std::string>& dits = e.disquesPleinsSignales;
  if (!plein || std::find(dits.begin(), dits.end(), e.repertoire) != dits.end()) return;
  dits.push_back(e.repertoire);
  RecordLostOutput("la base de données du répertoire " + ShownPath(e.repertoire) +
                   " n'a pas pu être écrite : le disque est plein.");
  EnvoieCommandeWD("ERREUR,La base de données du répertoire " +
                   TexteSurPourCommande(ShownPath(e.repertoire)) +
                   " ne peut plus être écrite : le disque est plein. Ce qui devait y être "
                   "enregistré ne l'a pas été ; libérez de la place sur ce disque, puis "
                   "recommencez.");
}

void Echec(int code) {
  Etat& e = E();
  if (code == kErreurStockage || code == kErreurRepertoire) SignaleDisquePlein();
  e.erreur = code;
  if (e.profondeurTransaction > 0) e.echecTransaction = true;
  if (code == kErreurBaseOccupee ||
      (code == kErreurStockage && e.base && e.base->LastFailure() == hf::Failure::Busy))
    e.actionOccupee = UserActions() + 1;
}

// The file's table as the store knows it, made once: every write gives it.
const hf::TableSpec& Spec(const FichierHF& f) {
  static std::vector<std::optional<hf::TableSpec>> specs(CatalogueHF().size());
  std::optional<hf::TableSpec>& spec = specs[PlaceDe(f)];
  if (!spec) {
    spec.emplace();
    spec->name = f.nom;
    for (const auto& c : f.cles)
      if (c.colonnePropre) spec->keys.push_back(c.colonne);
  }
  return *spec;
}

hf::Database* Base() {
  Etat& e = E();
  if (!e.base && !e.repertoire.empty()) {
    std::string erreur;
    e.base = hf::OpenDatabase(e.repertoire, &erreur, &e.echecOuverture);
    e.attenteCoupee = false;
    // Another folder, or the same after others may have written to it.
    ++gVersionDonnees;
    gEvenementBase = ++gEvenements;
    gVersionAutres = e.base ? e.base->OthersVersion() : -1;
    // Print rows are made again by the next print: a crash may lose them.
    // A claim on a job key matters only while its run lives, and a crash of
    // the machine ends every run (the next sweep frees what survives). Any
    // later synced commit still takes both to the disk, in order.
    if (e.base) {
      e.base->SetUnsynced("INTERFA");
      e.base->SetUnsynced(kTableClesImpression);
    }
  }
  if (!e.base) {
    Echec(kErreurRepertoire);
    return nullptr;
  }
  // A new operation of the user's reads what the other processes wrote since.
  const uint64_t action = UserActions();
  if (action != e.actionLue) {
    e.base->EndReads();
    e.actionLue = action;
  }
  const bool couper = e.actionOccupee == action + 1;
  if (couper != e.attenteCoupee) {
    e.base->SetBusyWait(!couper);
    e.attenteCoupee = couper;
  }
  return e.base.get();
}

void Charge(const FichierHF& f, const hf::Row& row);
std::string_view Rec(const FichierHF& f);
std::string_view Suite(const FichierHF& f);
const std::vector<std::string>& Cles(const FichierHF& f);

// A table made before the catalogue knew some of its keys: every row gets the
// values of its keys, the record buffer being kept as it was.
bool RemplitNouvellesCles(hf::Database& db, const FichierHF& f) {
  const std::vector<uint8_t> garde(f.tampon, f.tampon + f.tailleMemoire);
  const bool transaction = !db.InTransaction();
  if (transaction && db.Begin() != hf::Status::Ok) return false;
  const hf::TableSpec spec = Spec(f);
  bool ok = true;
  hf::Row row;
  int64_t id = 0;
  hf::Status st;
  while (ok && (st = db.NextId(f.nom, id, &row)) == hf::Status::Ok) {
    id = row.id;
    Charge(f, row);
    AppliqueReglesCles(f.nom, "HLIT", false);
    NoteEcriture(f.nom);
    ok = db.Update(spec, id, Rec(f), Suite(f), Cles(f)) == hf::Status::Ok;
  }
  ok = ok && st == hf::Status::NotFound;
  if (transaction) {
    if (ok)
      ok = db.Commit() == hf::Status::Ok;
    else
      db.Rollback();
  }
  std::memcpy(f.tampon, garde.data(), garde.size());
  return ok;
}

// The store holding the file's table; creer makes a missing table.
hf::Database* Table(const FichierHF& f, bool creer) {
  Etat& e = E();
  hf::Database* db = Base();
  if (!db) return nullptr;
  if (TablePrete(f)) return db;
  // Each table made would wait for the other program again.
  if (e.baseOccupee && e.profondeurTransaction > 0) {
    Echec(kErreurBaseOccupee);
    return nullptr;
  }
  if (!db->HasTable(f.nom) && !creer) {
    // A read of a file never written finds nothing: no write of a group
    // failed, so the group is not undone for it.
    e.erreur = kErreurFichierInexistant;
    return nullptr;
  }
  bool colonnesAjoutees = false;
  if (db->CreateTable(Spec(f), &colonnesAjoutees) != hf::Status::Ok) {
    Echec(kErreurStockage);
    return nullptr;
  }
  if (colonnesAjoutees && !RemplitNouvellesCles(*db, f)) {
    Echec(kErreurStockage);
    return nullptr;
  }
  MarqueTablePrete(f);
  return db;
}

// A stored part into its place in the buffer, zeros after it.
void ChargePartie(uint8_t* place, size_t taille, std::string_view stocke) {
  const size_t copie = std::min(taille, stocke.size());
  std::memcpy(place, stocke.data(), copie);
  std::memset(place + copie, 0, taille - copie);
}

void ChargeParties(const FichierHF& f, std::string_view rec, std::string_view suite) {
  ChargePartie(f.tampon, static_cast<size_t>(f.octetsStockes), rec);
  if (f.tailleSuite > 0)
    ChargePartie(f.tampon + f.debutSuite, static_cast<size_t>(f.tailleSuite), suite);
}

void Charge(const FichierHF& f, const hf::Row& row) { ChargeParties(f, row.rec, row.tail); }

// A read's record goes from the store straight into the file's buffer.
void ChargeDansTampon(const void* f, std::string_view rec, std::string_view suite) {
  ChargeParties(*static_cast<const FichierHF*>(f), rec, suite);
}

std::string_view Rec(const FichierHF& f) {
  return {reinterpret_cast<const char*>(f.tampon), static_cast<size_t>(f.octetsStockes)};
}

std::string_view Suite(const FichierHF& f) {
  return {reinterpret_cast<const char*>(f.tampon + f.debutSuite),
          static_cast<size_t>(f.tailleSuite)};
}

// The values of the file's key columns for the record in the buffer, valid
// until the next call: one write after another reuses their room.
const std::vector<std::string>& Cles(const FichierHF& f) {
  static std::vector<std::string> valeurs;
  size_t n = 0;
  for (const auto& c : f.cles)
    if (c.colonnePropre) {
      if (valeurs.size() <= n) valeurs.emplace_back();
      std::string& v = valeurs[n++];
      if (c.texte >= 0) {
        const uint8_t* p = f.tampon + c.texte;
        v.assign(reinterpret_cast<const char*>(p + 1), std::min<size_t>(p[0], 64));
      } else {
        v = ValeurCleHF(f, c);
      }
    }
  valeurs.resize(n);
  return valeurs;
}

void LibereVerrou(const FichierHF& f, EtatFichier& ef) {
  Etat& e = E();
  if (ef.verrou && e.base) e.base->Unlock(f.nom, ef.verrou);
  ef.verrou = 0;
}

// Where the file stands on a key: the last read by that key, else the
// current record's place in that key's order. Null: nowhere.
const hf::Position* PositionDe(hf::Database& db, const FichierHF& f, EtatFichier& ef,
                               const std::string& colonne) {
  if (hf::Position* p = ef.PlaceSur(colonne)) return p;
  if (!ef.courant) return nullptr;
  hf::Row row;
  if (db.ReadId(f.nom, ef.courant, colonne, &row) != hf::Status::Ok) return nullptr;
  return &(ef.NouvellePlace(colonne) = {row.key, row.id});
}

// The text without its trailing blanks, as SupprimeBlancs(texte, 2) gives
// it, without a string made: every exact read compares two.
std::string_view SansBlancsFinaux(std::string_view t) {
  size_t n = t.size();
  while (n > 0 && (t[n - 1] == ' ' || t[n - 1] == '\xFF')) --n;
  return t.substr(0, n);
}

using Lecteur = hf::Status (*)(hf::Database&, const FichierHF&, const CleHF&, EtatFichier&,
                               std::string_view, hf::Row*);

// One row for every read: its strings keep their room from read to read.
// The record found goes straight into the buffer.
hf::Row& LigneLue(const FichierHF& f) {
  static hf::Row row;
  row.take = ChargeDansTampon;
  row.to = &f;
  return row;
}

void TermineLecture(const FichierHF* f, EtatFichier& ef, hf::Status st, hf::Row& row,
                    const CleHF* parCle);

// One read: the file's lock is released, the store read, the buffer filled
// and the cursor set (on the key read by, when there is one), then the rule.
template <typename Lecture>
void LitDans(const FichierHF* f, Lecture lire) {
  Etat& e = E();
  e.erreur = 0;
  e.dejaBloque = false;
  e.placeLue = nullptr;
  if (!f) {
    e.horsFichier = true;
    e.erreur = kErreurFichierInconnu;
    return;
  }
  EtatFichier& ef = EtatDe(*f);
  LibereVerrou(*f, ef);
  hf::Row& row = LigneLue(*f);
  const CleHF* parCle = nullptr;
  const hf::Status st = lire(*f, ef, &row, &parCle);
  TermineLecture(f, ef, st, row, parCle);
}

// What every read does once the store answered: the error, the current
// record, the cursor on the key read by, then the rule.
void TermineLecture(const FichierHF* f, EtatFichier& ef, hf::Status st, hf::Row& row,
                    const CleHF* parCle) {
  Etat& e = E();
  if (st != hf::Status::Ok && st != hf::Status::NotFound && st != hf::Status::Locked &&
      e.erreur == 0)
    Echec(kErreurStockage);
  e.horsFichier = st != hf::Status::Ok;
  if (!e.horsFichier) {
    ef.courant = row.id;
    hf::Position* p = nullptr;
    if (parCle && ef.nbPlaces == 1 && ef.places[0].De(parCle->colonne)) {
      p = &ef.places[0].position;  // a walk on the same key
    } else {
      ef.nbPlaces = 0;
      if (parCle) p = &ef.NouvellePlace(parCle->colonne);
    }
    if (p) {
      p->key.swap(row.key);  // the next read fills row.key again
      p->id = row.id;
      p->mark = row.mark;
    }
    e.placeLue = p;
    e.numEnr = row.id;
  }
  AppliqueReglesClesLecture(*f, e.horsFichier);
}

template <typename Lecture>
void LitAvec(std::string_view fichier, Lecture lire) {
  LitDans(TrouveFichierHF(Hote(fichier)), lire);
}

// The file and key the last read by key found by their names: a walk names
// the same two at every step. Compared by text, as the memory of a name may
// hold another one since.
struct NomsLus {
  const FichierHF* fichier = nullptr;
  const CleHF* cle = nullptr;
};
NomsLus gNomsLus;

// The next or previous read of a walk that stands where its last read left
// it: the file has its state, no lock, one cursor only, on this key, and its
// table is known. The store goes on from that cursor; anything else takes the
// general way. False, having done nothing: not such a read.
bool PasDeMarche(const FichierHF& f, const CleHF& c, hf::Direction sens) {
  Etat& e = E();
  if (!e.base || e.fichiers.empty() || !TablePrete(f)) return false;
  std::optional<EtatFichier>& etat = e.fichiers[PlaceDe(f)];
  if (!etat) return false;
  EtatFichier& ef = *etat;
  if (ef.verrou || ef.nbPlaces != 1 || ef.places[0].colonne != &c.colonne) return false;
  e.erreur = 0;
  e.dejaBloque = false;
  e.placeLue = nullptr;
  hf::Database* db = Base();  // never null with a base open
  hf::Row& row = LigneLue(f);
  hf::Position& p = ef.places[0].position;
  const hf::Status st = db->Step(f.nom, c.colonne, p, sens, &row);
  if (st != hf::Status::Ok) {
    TermineLecture(&f, ef, st, row, &c);
    return true;
  }
  e.horsFichier = false;
  ef.courant = row.id;
  p.key.swap(row.key);
  p.id = row.id;
  p.mark = row.mark;
  e.placeLue = &p;
  e.numEnr = row.id;
  AppliqueReglesClesLecture(f, false);
  return true;
}

void Lit(std::string_view fichier, std::string_view cle, std::string_view valeur,
         Lecteur lire);

// A step of a walk: on from where the last read left it when it can, else
// as any read.
void Pas(std::string_view fichier, std::string_view cle, hf::Direction sens, Lecteur lire) {
  NomsLus noms = gNomsLus;
  if (!noms.fichier || !MemeNom(noms.fichier->nom, fichier) || !MemeNom(noms.cle->nom, cle)) {
    // Another read came between two steps (a look-up by key, as reports
    // make at each row): the names are resolved as the read would.
    const FichierHF* f = TrouveFichierHF(Hote(fichier));
    const CleHF* c = f ? f->Cle(Hote(cle)) : nullptr;
    noms = {f, c};
    if (c) gNomsLus = noms;
  }
  if (noms.cle && PasDeMarche(*noms.fichier, *noms.cle, sens)) return;
  Lit(fichier, cle, {}, lire);
}

void Lit(std::string_view fichier, std::string_view cle, std::string_view valeur,
         Lecteur lire) {
  const NomsLus dernier = gNomsLus;
  const bool memes = dernier.fichier && MemeNom(dernier.fichier->nom, fichier) &&
                     MemeNom(dernier.cle->nom, cle);
  LitDans(memes ? dernier.fichier : TrouveFichierHF(Hote(fichier)),
          [&](const FichierHF& f, EtatFichier& ef, hf::Row* row, const CleHF** parCle) {
            const CleHF* c = memes ? dernier.cle : f.Cle(Hote(cle));
            if (c && !memes) gNomsLus = {&f, c};
            if (!c) {
              E().erreur = kErreurCleInconnue;
              return hf::Status::NotFound;
            }
            hf::Database* db = Table(f, false);
            if (!db) return hf::Status::NoTable;
            *parCle = c;
            return lire(*db, f, *c, ef, Hote(valeur), row);
          });
}

hf::Status Recherche(hf::Database& db, const FichierHF& f, const CleHF& c, EtatFichier&,
                     std::string_view v, hf::Row* row) {
  return db.Find(f.nom, c.colonne, v, hf::Seek::Prefix, row);
}

hf::Status RechercheOuSuivant(hf::Database& db, const FichierHF& f, const CleHF& c,
                              EtatFichier&, std::string_view v, hf::Row* row) {
  return db.Find(f.nom, c.colonne, v, hf::Seek::AtOrAfter, row);
}

hf::Status RechercheBloque(hf::Database& db, const FichierHF& f, const CleHF& c,
                           EtatFichier& ef, std::string_view v, hf::Row* row) {
  // A record locked elsewhere must not reach the buffer: it is taken only
  // once locked here.
  const auto take = row->take;
  row->take = nullptr;
  const hf::Status st = db.Find(f.nom, c.colonne, v, hf::Seek::Prefix, row);
  row->take = take;
  if (st != hf::Status::Ok) return st;
  const hf::Status verrou = db.Lock(f.nom, row->id);
  if (verrou == hf::Status::Locked) {
    E().dejaBloque = true;
    ClockPause(kPauseVerrouMs);
    return hf::Status::Locked;
  }
  if (verrou != hf::Status::Ok) return verrou;
  ef.verrou = row->id;
  if (take) take(row->to, row->rec, row->tail);
  return hf::Status::Ok;
}

hf::Status Premier(hf::Database& db, const FichierHF& f, const CleHF& c, EtatFichier&,
                   std::string_view, hf::Row* row) {
  return db.First(f.nom, c.colonne, row);
}

hf::Status Dernier(hf::Database& db, const FichierHF& f, const CleHF& c, EtatFichier&,
                   std::string_view, hf::Row* row) {
  return db.Last(f.nom, c.colonne, row);
}

hf::Status Suivant(hf::Database& db, const FichierHF& f, const CleHF& c, EtatFichier& ef,
                   std::string_view, hf::Row* row) {
  const hf::Position* p = PositionDe(db, f, ef, c.colonne);
  if (!p) return db.First(f.nom, c.colonne, row);
  return db.Step(f.nom, c.colonne, *p, hf::Direction::Next, row);
}

hf::Status Precedent(hf::Database& db, const FichierHF& f, const CleHF& c, EtatFichier& ef,
                     std::string_view, hf::Row* row) {
  const hf::Position* p = PositionDe(db, f, ef, c.colonne);
  if (!p) return db.Last(f.nom, c.colonne, row);
  return db.Step(f.nom, c.colonne, *p, hf::Direction::Previous, row);
}

// Undoes the open transaction; the tables it made are gone with it.
void Annule() {
  Etat& e = E();
  if (e.base) e.base->Rollback();
  e.tablesPretes.clear();
}

// The key rule of an add or a change, run once before the write: the write
// leaves the buffer as it is, so running it again after would change nothing
// (the catalogue builds no key from the pieces the rule cuts a long text into).
// f is the file of the name cut as the host cuts it.
void RegleAvantEcriture(std::string_view fichier, const FichierHF* f) {
  const FichierHF* regle = fichier.size() == Hote(fichier).size() ? f : TrouveFichierHF(fichier);
  if (regle) AppliqueReglesClesEcriture(*regle);
}

// Writes are skipped while consulting, except on these files.
// Writes the store still accepts before it refuses them all (tests); -1: no
// limit.
int gEcrituresAvantRefus = -1;

// A write the store refuses as a failing disk would.
bool EcritureRefusee() {
  if (gEcrituresAvantRefus < 0) return false;
  if (gEcrituresAvantRefus == 0) {
    Echec(kErreurStockage);
    return true;
  }
  --gEcrituresAvantRefus;
  return false;
}

bool Ignore(std::string_view fichier) {
  if (!ModeConsultation) return false;
  const std::string n = NomFichierNormalise(Hote(fichier));
  return n != "INTERFA" && n != "CLIPART" && n != "DOSSIER" && n != "DOSENT";
}

}  // namespace

void HLitRecherche(std::string_view fichier, std::string_view cle, std::string_view valeur) {
  Lit(fichier, cle, valeur, Recherche);
}

void HLitRechercheBloque(std::string_view fichier, std::string_view cle,
                         std::string_view valeur) {
  Lit(fichier, cle, valeur, RechercheBloque);
}

void HLitRechercheOuSuivant(std::string_view fichier, std::string_view cle,
                            std::string_view valeur) {
  Lit(fichier, cle, valeur, RechercheOuSuivant);
}

void HLitPremier(std::string_view fichier, std::string_view cle) {
  Lit(fichier, cle, {}, Premier);
}

void HLitDernier(std::string_view fichier, std::string_view cle) {
  Lit(fichier, cle, {}, Dernier);
}

void HLitSuivant(std::string_view fichier, std::string_view cle) {
  Pas(fichier, cle, hf::Direction::Next, Suivant);
}

void HLitPrecedent(std::string_view fichier, std::string_view cle) {
  Pas(fichier, cle, hf::Direction::Previous, Precedent);
}

void HLit(std::string_view fichier, int64_t numero) {
  LitAvec(fichier,
          [&](const FichierHF& f, EtatFichier&, hf::Row* row, const CleHF**) {
            hf::Database* db = Table(f, false);
            return db ? db->ReadId(f.nom, numero, "", row) : hf::Status::NoTable;
          });
}

bool LitEnregistrementExact(std::string_view fichier, std::string_view cle,
                            std::string_view valeur) {
  const std::string_view voulu = SansBlancsFinaux(valeur);
  Etat& e = E();
  if (!voulu.empty()) {
    HLitRecherche(fichier, cle, voulu);
    if (e.horsFichier) return false;  // the failed read cleared the buffer
    if (e.placeLue && SansBlancsFinaux(e.placeLue->key) == voulu) return true;
  }
  e.horsFichier = true;
  AppliqueReglesCles(fichier, "HLITRECHERCHE", true);
  return false;
}

bool ExisteEnregistrement(std::string_view fichier, std::string_view cle,
                          std::string_view valeur) {
  const FichierHF* f = TrouveFichierHF(Hote(fichier));
  if (!f) return false;
  const CleHF* c = f->Cle(Hote(cle));
  if (!c || E().repertoire.empty()) return false;
  hf::Database* db = Base();
  if (!db || !db->HasTable(f->nom)) return false;
  return db->Find(f->nom, c->colonne, Hote(valeur), hf::Seek::Prefix, nullptr) == hf::Status::Ok;
}

void HAjoute(std::string_view fichier) {
  Etat& e = E();
  e.erreur = 0;
  const FichierHF* f = TrouveFichierHF(Hote(fichier));
  RegleAvantEcriture(fichier, f);
  if (!Ignore(fichier)) {
    if (!f) {
      Echec(kErreurFichierInconnu);
    } else if (EcritureRefusee()) {
    } else if (hf::Database* db = Table(*f, true)) {
      int64_t id = 0;
      NoteEcriture(f->nom);
      if (db->Insert(Spec(*f), Rec(*f), Suite(*f), Cles(*f), &id) == hf::Status::Ok) {
        EtatFichier& ef = EtatDe(*f);
        ef.courant = id;
        ef.nbPlaces = 0;
        e.numEnr = id;
      } else {
        Echec(kErreurStockage);
      }
    }
  }
}

void HModifie(std::string_view fichier) {
  Etat& e = E();
  e.erreur = 0;
  const FichierHF* f = TrouveFichierHF(Hote(fichier));
  RegleAvantEcriture(fichier, f);
  if (!Ignore(fichier)) {
    if (!f) {
      Echec(kErreurFichierInconnu);
    } else if (EcritureRefusee()) {
    } else if (hf::Database* db = Table(*f, true)) {
      EtatFichier& ef = EtatDe(*f);
      NoteEcriture(f->nom);
      const hf::Status st =
          ef.courant ? db->Update(Spec(*f), ef.courant, Rec(*f), Suite(*f), Cles(*f))
                     : hf::Status::NotFound;
      if (st == hf::Status::Ok) {
        ef.nbPlaces = 0;
      } else {
        Echec(st == hf::Status::NotFound ? kErreurPasDEnregistrement : kErreurStockage);
      }
      LibereVerrou(*f, ef);
    }
  }
}

void HSupprime(std::string_view fichier) {
  Etat& e = E();
  e.erreur = 0;
  if (!Ignore(fichier)) {
    const FichierHF* f = TrouveFichierHF(Hote(fichier));
    if (!f) {
      Echec(kErreurFichierInconnu);
    } else if (EcritureRefusee()) {
    } else if (hf::Database* db = Table(*f, true)) {
      EtatFichier& ef = EtatDe(*f);
      // Keep the record's place on every key, so that a walk by any of them
      // continues with the record that followed it.
      for (const auto& c : f->cles)
        if (c.colonnePropre) PositionDe(*db, *f, ef, c.colonne);
      NoteEcriture(f->nom);
      const hf::Status st = ef.courant ? db->Delete(f->nom, ef.courant) : hf::Status::NotFound;
      if (st != hf::Status::Ok)
        Echec(st == hf::Status::NotFound ? kErreurPasDEnregistrement : kErreurStockage);
      LibereVerrou(*f, ef);
    }
  }
  AppliqueReglesCles(fichier, "HSUPPRIME", e.horsFichier);
}

bool SupprimeParPrefixe(std::string_view fichier, std::string_view cle,
                        std::string_view valeur) {
  Etat& e = E();
  e.erreur = 0;
  if (Ignore(fichier) || valeur.empty()) return true;
  const FichierHF* f = TrouveFichierHF(Hote(fichier));
  if (!f) {
    Echec(kErreurFichierInconnu);
    return false;
  }
  const CleHF* c = f->Cle(Hote(cle));
  if (!c) {
    Echec(kErreurCleInconnue);
    return false;
  }
  hf::Database* db = Table(*f, false);
  // A file never written has nothing to delete.
  if (!db) return e.erreur == kErreurFichierInexistant;
  NoteEcriture(f->nom);
  if (db->DeletePrefix(f->nom, c->colonne, Hote(valeur), nullptr) != hf::Status::Ok) {
    Echec(kErreurStockage);
    return false;
  }
  return true;
}

void HRaz(std::string_view fichier) {
  const FichierHF* f = TrouveFichierHF(Hote(fichier));
  if (f) std::memset(f->tampon, 0, static_cast<size_t>(f->tailleMemoire));
}

void HReplace(std::string_view fichier, std::string_view cle, std::string_view valeur,
              int64_t numero, std::string_view) {
  Etat& e = E();
  e.erreur = 0;
  const FichierHF* f = TrouveFichierHF(Hote(fichier));
  if (!f) {
    e.erreur = kErreurFichierInconnu;
    return;
  }
  const CleHF* c = f->Cle(Hote(cle));
  if (!c) {
    e.erreur = kErreurCleInconnue;
    return;
  }
  EtatFichier& ef = EtatDe(*f);
  ef.courant = numero;
  ef.nbPlaces = 0;
  ef.NouvellePlace(c->colonne) = {std::string(Hote(valeur)), numero};
}

void HFerme(std::string_view fichier) {
  Etat& e = E();
  if (fichier.empty()) {
    if (e.base && e.base->InTransaction()) {
      e.base->Rollback();
      e.echecTransaction = true;
    }
    e.base.reset();  // releases every lock of this process
    e.fichiers.clear();
    e.tablesPretes.clear();
    return;
  }
  const FichierHF* f = TrouveFichierHF(Hote(fichier));
  if (!f) return;
  EtatFichier* ef = EtatExistant(*f);
  if (!ef) return;
  LibereVerrou(*f, *ef);
  e.fichiers[PlaceDe(*f)].reset();
}

void HLibere(std::string_view fichier) {
  const FichierHF* f = TrouveFichierHF(Hote(fichier));
  if (!f) return;
  if (EtatFichier* ef = EtatExistant(*f)) LibereVerrou(*f, *ef);
}

int HInfoGene(std::string_view fichier) {
  Etat& e = E();
  e.erreur = 0;
  e.nbEnr = 0;
  const FichierHF* f = TrouveFichierHF(Hote(fichier));
  if (!f) {
    e.erreur = kErreurFichierInconnu;
    return 0;
  }
  hf::Database* db = Table(*f, false);
  if (!db) return 0;
  if (db->Count(f->nom, &e.nbEnr) != hf::Status::Ok) {
    Echec(kErreurStockage);
    return 0;
  }
  return 1;
}

void HCreationSiInexistant(std::string_view fichier) {
  E().erreur = 0;
  const FichierHF* f = TrouveFichierHF(Hote(fichier));
  if (!f) {
    E().erreur = kErreurFichierInconnu;
    return;
  }
  Table(*f, true);
}

bool FichierHFExiste(std::string_view fichier) {
  const FichierHF* f = TrouveFichierHF(Hote(fichier));
  if (!f) return false;
  hf::Database* db = Base();
  return db && db->HasTable(f->nom);
}

bool FichierHFExisteDans(std::string_view dossier, std::string_view fichier) {
  const FichierHF* f = TrouveFichierHF(Hote(fichier));
  const std::string natif = NativePath(Hote(dossier));
  if (!f || natif.empty()) return false;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(std::filesystem::path(natif) / hf::kDatabaseFileName, ec))
    return false;
  std::string erreur;
  const std::unique_ptr<hf::Database> db = hf::OpenDatabase(natif, &erreur);
  return db && db->HasTable(f->nom);
}

void HSubstRep(std::string_view, std::string_view nouveau) {
  HFerme("");
  E().repertoire = NativePath(Hote(nouveau));
  // From now on a new print job key is never one the store already holds.
  SetPrintKeyInUseTest(CleImpressionUtilisee);
}

const std::string& RepertoireHF() { return E().repertoire; }

int HOuvreAnalyse(int, std::string_view, std::string_view, std::string_view,
                  std::string_view, std::string_view) {
  // The analysis is the catalogue compiled into the program.
  return 1;
}

int HSecurite(int) { return 1; }

bool HEnDehors() { return E().horsFichier; }
bool HDejaBloque() { return E().dejaBloque; }
int HErreur() { return E().erreur; }

std::string CauseErreurBase() {
  const Etat& e = E();
  hf::Failure cause = hf::Failure::Other;
  switch (e.erreur) {
    case 0:
    case kErreurFichierInexistant: return "est absente";
    case kErreurBaseOccupee: cause = hf::Failure::Busy; break;
    case kErreurRepertoire: cause = e.echecOuverture; break;
    case kErreurStockage:
      if (e.base) cause = e.base->LastFailure();
      break;
    default: return "est absente";
  }
  switch (cause) {
    case hf::Failure::Corrupt: return "est endommagée : son fichier n'est plus lisible";
    case hf::Failure::ReadOnly: return "est en lecture seule : elle ne peut pas être modifiée";
    case hf::Failure::DiskFull: return "ne peut plus être écrite : le disque est plein";
    case hf::Failure::Busy: return "est utilisée par un autre programme";
    case hf::Failure::CannotOpen:
      return "ne peut pas être ouverte : le dossier des données est absent ou ses droits "
             "l'interdisent";
    default: return "a refusé la lecture ou l'écriture";
  }
}
int64_t HNbEnr() { return E().nbEnr; }
int64_t HNumEnr() { return E().numEnr; }

int HNbEssais() { return E().nbEssais; }
int HSetNbEssais(int n) {
  E().nbEssais = n;
  return 1;
}
int HSetNbEssaisMessage(int) { return 1; }
int HSetErrIgnore(int) { return 1; }
int HGereJnlNon() { return 1; }
int HGereTrsNon() { return 1; }
int HGereRepNon() { return 1; }
int HGereDoublonNon() { return 1; }

bool BaseHFOuverte() { return E().base != nullptr; }

int HFTermineCTX() {
  HFerme("");
  ContexteHF = 0;
  return 1;
}

int64_t IdVerrouNomme(std::string_view nom) {
  uint64_t h = 1469598103934665603ull;
  for (char c : nom) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return static_cast<int64_t>(h & 0xFFFFFFFFFFull);
}

EtatVerrouNomme PrendVerrouNomme(std::string_view nom, bool attendre) {
  hf::Database* db = Base();
  if (!db) return EtatVerrouNomme::Impossible;
  const hf::Status s = attendre ? db->LockWaiting(kTableVerrousNommes, IdVerrouNomme(nom))
                                : db->Lock(kTableVerrousNommes, IdVerrouNomme(nom));
  if (s == hf::Status::Ok) return EtatVerrouNomme::Pris;
  return s == hf::Status::Locked ? EtatVerrouNomme::Ailleurs : EtatVerrouNomme::Impossible;
}

void RendVerrouNomme(std::string_view nom) {
  if (hf::Database* db = Base()) db->Unlock(kTableVerrousNommes, IdVerrouNomme(nom));
}

TransactionHF::TransactionHF() {
  Etat& e = E();
  if (e.profondeurTransaction++ > 0) return;
  e.echecTransaction = false;
  e.baseOccupee = false;
  hf::Database* db = Base();
  const hf::Status debut = db ? db->Begin() : hf::Status::Error;
  if (debut != hf::Status::Ok) e.echecTransaction = true;
  if (debut == hf::Status::Locked) {
    e.baseOccupee = true;
    e.erreur = kErreurBaseOccupee;
    e.actionOccupee = UserActions() + 1;
  }
}

TransactionHF::TransactionHF(Detachable) : TransactionHF() {
  Etat& e = E();
  if (e.profondeurTransaction == 1 || !e.base || !e.base->InTransaction()) return;
  echecAvant_ = e.echecTransaction;
  point_ = e.base->SetPoint() == hf::Status::Ok;
}

bool BaseOccupee() { return E().baseOccupee; }

bool TransactionHFOuverte() { return E().profondeurTransaction > 0; }

TransactionHF::~TransactionHF() { Delaisse(); }

void TransactionHF::Delaisse() {
  if (termine_) return;
  termine_ = true;
  Etat& e = E();
  e.echecTransaction = true;
  if (--e.profondeurTransaction > 0) {
    if (point_ && e.base && e.base->InTransaction()) e.base->ReleasePoint();
    return;
  }
  Annule();
  e.echecTransaction = false;
}

void TransactionHF::Abandonne() {
  if (termine_) return;
  if (!point_) return Delaisse();
  termine_ = true;
  --E().profondeurTransaction;
  RevientAuPoint();
}

void TransactionHF::RevientAuPoint() {
  Etat& e = E();
  // Tables made since the point are gone.
  e.tablesPretes.clear();
  const bool annule =
      e.base && e.base->InTransaction() && e.base->RollbackToPoint() == hf::Status::Ok;
  e.echecTransaction = annule ? echecAvant_ : true;
}

bool TransactionHF::Valide() {
  if (termine_) return false;
  termine_ = true;
  Etat& e = E();
  if (--e.profondeurTransaction > 0) {
    if (!point_) return !e.echecTransaction;
    if (!e.echecTransaction && e.base && e.base->InTransaction() &&
        e.base->ReleasePoint() == hf::Status::Ok)
      return true;
    // A detachable scope that failed takes its writes with it alone.
    RevientAuPoint();
    return false;
  }
  const bool echec = e.echecTransaction;
  e.echecTransaction = false;
  if (!e.base || !e.base->InTransaction()) return false;
  if (echec) {
    Annule();
    return false;
  }
  if (e.base->Commit() != hf::Status::Ok) {
    e.tablesPretes.clear();
    e.erreur = kErreurStockage;
    SignaleDisquePlein();
    return false;
  }
  return true;
}

namespace {

const hf::TableSpec& SpecPrivee(std::string_view table) {
  static hf::TableSpec spec;
  spec.name = std::string(table);
  spec.keys = {"CLE"};
  return spec;
}

// The row of exactly that key, the table made when asked.
hf::Status TrouvePrivee(std::string_view table, std::string_view cle, bool creer,
                        hf::Row* row) {
  hf::Database* db = Base();
  if (!db) return hf::Status::Error;
  if (!db->HasTable(table)) {
    if (!creer) return hf::Status::NotFound;
    if (db->CreateTable(SpecPrivee(table)) != hf::Status::Ok) return hf::Status::Error;
  }
  hf::Status s = db->Find(table, "CLE", cle, hf::Seek::Prefix, row);
  while (s == hf::Status::Ok && row->key != cle) {
    if (row->key.compare(0, cle.size(), cle) != 0) return hf::Status::NotFound;
    s = db->Step(table, "CLE", hf::PlaceOf(*row), hf::Direction::Next, row);
  }
  return s;
}

}  // namespace

bool LitValeurPrivee(std::string_view table, std::string_view cle, std::string& valeur) {
  hf::Row row;
  if (cle.empty() || TrouvePrivee(table, cle, false, &row) != hf::Status::Ok) return false;
  valeur = row.rec;
  return true;
}

bool EcritValeurPrivee(std::string_view table, std::string_view cle, std::string_view valeur) {
  if (cle.empty()) return false;
  hf::Row row;
  const hf::Status s = TrouvePrivee(table, cle, true, &row);
  hf::Database* db = Base();
  if (!db) return false;
  const std::vector<std::string> cles = {std::string(cle)};
  NoteEcriture(table);
  hf::Status ecrit;
  if (s == hf::Status::Ok) {
    ecrit = db->Update(SpecPrivee(table), row.id, valeur, {}, cles);
  } else if (s == hf::Status::NotFound) {
    int64_t id = 0;
    ecrit = db->Insert(SpecPrivee(table), valeur, {}, cles, &id);
  } else {
    ecrit = s;
  }
  if (ecrit != hf::Status::Ok) Echec(kErreurStockage);
  return ecrit == hf::Status::Ok;
}

bool SupprimeValeurPrivee(std::string_view table, std::string_view cle) {
  hf::Row row;
  if (cle.empty() || TrouvePrivee(table, cle, false, &row) != hf::Status::Ok) return false;
  hf::Database* db = Base();
  NoteEcriture(table);
  return db && db->Delete(table, row.id) == hf::Status::Ok;
}

namespace {

// The record as it lies in memory, built aside from the file's buffer.
void ImageEnMemoire(const FichierHF& f, const hf::Row& row, std::vector<uint8_t>& image) {
  image.assign(static_cast<size_t>(f.tailleMemoire), 0);
  std::memcpy(image.data(), row.rec.data(),
              std::min(row.rec.size(), static_cast<size_t>(f.octetsStockes)));
  if (f.tailleSuite > 0)
    std::memcpy(image.data() + f.debutSuite, row.tail.data(),
                std::min(row.tail.size(), static_cast<size_t>(f.tailleSuite)));
}

}  // namespace

namespace {

// The file, the column of its key and the store, read aside from the file's
// buffer: none when one of them is missing.
struct LectureAPart {
  const FichierHF* f = nullptr;
  const CleHF* c = nullptr;
  hf::Database* db = nullptr;
};
std::optional<LectureAPart> OuvreLectureAPart(std::string_view fichier, std::string_view cle) {
  LectureAPart l;
  l.f = TrouveFichierHF(Hote(fichier));
  if (!l.f) return std::nullopt;
  l.c = l.f->Cle(Hote(cle));
  l.db = Base();
  if (!l.c || !l.db || !l.db->HasTable(l.f->nom)) return std::nullopt;
  return l;
}

// The first record at or after valeur by that key, when it is the one asked
// for: its key exactly valeur (trailing blanks aside), or beginning with it.
bool LitImage(std::string_view fichier, std::string_view cle, const std::string& valeur,
              bool exacte, std::vector<uint8_t>& image) {
  const std::optional<LectureAPart> l =
      valeur.empty() ? std::nullopt : OuvreLectureAPart(fichier, cle);
  if (!l) return false;
  const FichierHF* f = l->f;
  hf::Row row;
  if (l->db->Find(f->nom, l->c->colonne, valeur, hf::Seek::Prefix, &row) != hf::Status::Ok)
    return false;
  if (exacte ? SupprimeBlancs(row.key, 2) != valeur : row.key.compare(0, valeur.size(), valeur) != 0)
    return false;
  ImageEnMemoire(*f, row, image);
  return true;
}

}  // namespace

bool LitImageExacte(std::string_view fichier, std::string_view cle, std::string_view valeur,
                    std::vector<uint8_t>& image) {
  return LitImage(fichier, cle, SupprimeBlancs(valeur, 2), true, image);
}

bool LitImagePrefixe(std::string_view fichier, std::string_view cle, std::string_view prefixe,
                     std::vector<uint8_t>& image) {
  return LitImage(fichier, cle, std::string(prefixe), false, image);
}

std::vector<ImageCle> ImagesPrefixe(std::string_view fichier, std::string_view cle,
                                    std::string_view prefixe) {
  std::vector<ImageCle> images;
  const std::optional<LectureAPart> l =
      prefixe.empty() ? std::nullopt : OuvreLectureAPart(fichier, cle);
  if (!l) return images;
  const std::string& table = l->f->nom;
  hf::Row row;
  for (hf::Status s = l->db->Find(table, l->c->colonne, prefixe, hf::Seek::Prefix, &row);
       s == hf::Status::Ok && row.key.compare(0, prefixe.size(), prefixe) == 0;
       s = l->db->Step(table, l->c->colonne, hf::PlaceOf(row), hf::Direction::Next, &row)) {
    images.push_back({row.key, {}});
    ImageEnMemoire(*l->f, row, images.back().image);
  }
  return images;
}

namespace {

// The first amount item of a record that holds no number, or one beyond any
// dossier's figure: a garbled single still reads as a number.
int RubriqueIllisible(const FichierHF& f, const std::vector<uint8_t>& image) {
  if (const int n = RubriqueNonFinie(f, image.data(), image.size())) return n;
  for (int n = 1; n <= f.nbItems; ++n) {
    const ItemHF& it = f.items[static_cast<size_t>(n - 1)];
    for (int j = 0; it.symbole == 'R' && j < it.taille; ++j) {
      const size_t o = static_cast<size_t>(it.offset) + 4u * static_cast<size_t>(j);
      float v = 0;
      if (o + 4 <= image.size()) std::memcpy(&v, image.data() + o, 4);
      if (std::fabs(v) > kLimiteMontant) return n;
    }
  }
  return 0;
}

}  // namespace

std::vector<std::string> MontantsNonFinisDuDossier(std::string_view code8) {
  std::vector<std::string> lignes;
  hf::Database* db = Base();
  if (!db || code8.empty()) return lignes;
  std::vector<uint8_t> image;
  for (const FichierHF& f : CatalogueHF()) {
    // The gifts and the children are found by the dossier code too.
    const char* cle = f.Cle("CODCLEF")  ? "CODCLEF"
                      : f.Cle("CODCLI") ? "CODCLI"
                      : f.Cle("CODDON") ? "CODDON"
                      : f.Cle("CODENF") ? "CODENF"
                                        : nullptr;
    if (cle == nullptr || !db->HasTable(f.nom)) continue;
    hf::Row row;
    for (hf::Status s = db->Find(f.nom, cle, code8, hf::Seek::Prefix, &row);
         s == hf::Status::Ok && row.key.compare(0, code8.size(), code8) == 0;
         s = db->Step(f.nom, cle, hf::PlaceOf(row), hf::Direction::Next, &row)) {
      ImageEnMemoire(f, row, image);
      if (const int item = RubriqueIllisible(f, image))
        lignes.push_back("L'enregistrement " + f.nom + " " + SupprimeBlancs(row.key, 2) +
                         " contient un montant qui n'est pas un nombre valable (rubrique " +
                         std::to_string(item) + ")");
    }
  }
  return lignes;
}

std::vector<std::pair<std::string, std::string>> ValeursPrivees(std::string_view table) {
  std::vector<std::pair<std::string, std::string>> valeurs;
  hf::Database* db = Base();
  if (!db || !db->HasTable(table)) return valeurs;
  hf::Row row;
  for (hf::Status s = db->First(table, "CLE", &row); s == hf::Status::Ok;
       s = db->Step(table, "CLE", hf::PlaceOf(row), hf::Direction::Next, &row))
    valeurs.emplace_back(row.key, row.rec);
  return valeurs;
}

void RefuseEcrituresApres(int nombre) { gEcrituresAvantRefus = nombre; }

uint64_t VersionDonnees() {
  // Through Base(), so that others' writes are seen when a read would see them.
  if (hf::Database* db = E().base ? Base() : nullptr) {
    const int64_t autres = db->OthersVersion();
    if (autres < 0 || autres != gVersionAutres) {
      ++gVersionDonnees;
      gEvenementBase = ++gEvenements;
      gVersionAutres = autres;
    }
  }
  return gVersionDonnees;
}

uint64_t VersionFichier(std::string_view fichier) {
  VersionDonnees();
  const auto it = gEcritureParFichier.find(fichier);
  return std::max(gEvenementBase, it == gEcritureParFichier.end() ? 0 : it->second);
}

EcrituresDeCalcul::EcrituresDeCalcul() { ++gEcrituresDeCalcul; }
EcrituresDeCalcul::~EcrituresDeCalcul() { --gEcrituresDeCalcul; }

void ReinitialiseHF() {
  HFerme("");
  gEcrituresAvantRefus = -1;
  Etat& e = E();
  e.repertoire.clear();
  e.horsFichier = true;
  e.dejaBloque = false;
  e.erreur = 0;
  e.nbEnr = 0;
  e.numEnr = 0;
  e.nbEssais = 10;
  e.profondeurTransaction = 0;
  e.echecTransaction = false;
  e.baseOccupee = false;
  e.actionOccupee = 0;
  e.disquesPleinsSignales.clear();
  ModeConsultation = false;
  ReinitialiseTamponsHF();
  ReinitialiseClesImpressionDonnees();
}

}  // namespace velmora
