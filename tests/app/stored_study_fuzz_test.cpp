// Every study the sample stores, damaged one field at a time as a damaged
// disk or a hand-made archive leaves it, and collected for its print as the
// wizard's batch collects it: each case is refused with the study and the
// field named, or writes rows that hold no NaN, no infinite, wrapped or
// absurd figure; none crashes (the sanitizers watch). The cases are chosen
// by kind of field, not every field with every value: the first amount, the
// first rate, the first whole number and the first date of each study's
// rules, each set to one hostile value of its kind in turn, and the
// dossier's situation date garbled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/registry.h"
#include "document/base/rtf_writer.h"
#include "platform/canvas/report_canvas.h"
#include "common/scripted_host_support.h"
#include "exchange/ifi_selections.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/record_images.h"
#include "foundation/database/stored_values.h"
#include "foundation/database/work_areas.h"
#include "foundation/settings/session.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "platform/output_file.h"
#include "simulations/print_rows_support.h"
#include "simulations/projection/projection_services.h"
#include "wizard/collect/data_collection.h"
#include "wizard/collect/producer_table.h"
#include "wizard/collect/simulation_list.h"
#include "wizard/report_classes.h"
#include "wizard/wizard_form.h"

namespace velmora {
namespace {

class VueFuzz : public VueCollecte {
 public:
  void PrepareAttente(bool) override {}
  void PositionJauge(int) override {}
  void CliqueVisualiser() override {}
};

struct Etude {
  std::string nature, cle, dossier;
};

class EtudesAbimees : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    std::string erreur;
    ASSERT_TRUE(ChargeFixturesDossier(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures",
                                      dossier.chemin(), &erreur))
        << erreur;
    DateSimulation = "20250101";
    NumeroUtilisateur = "01";
    AlloueZonesGlobales();
    ReinitialiseProducteurs();
    RegisterAll();
  }
  void TearDown() override {
    ReinitialiseProducteurs();
    ReinitialiseServicesProjection();
    LibereZonesGlobales();
    ReinitialiseCodeDossierCourant();
    ReinitialiseEtatMenage();
    NumeroUtilisateur.clear();
    ReinitialiseDateSimulation();
    ForgetFailedOutputs();
    BaseHFTest::TearDown();
  }

  // The sample's stored studies of every dossier, as the wizard lists them,
  // then those printed by their code alone.
  static std::vector<Etude> Etudes() {
    // The kinds the wizard's list leaves to the print by code.
    const std::map<std::string, std::string> parCode = {
        {"SIMSCI00", "IMPSIMSCI"}, {"NEWPER", "IMPNEWPER"}, {"PERP", "IMPPERP"}};
    std::set<std::string> dossiers;
    std::vector<Etude> etudes;
    for (HLitPremier("PRODUITS", "CLEFPROD"); !HEnDehors(); HLitSuivant("PRODUITS", "CLEFPROD")) {
      const std::string cle = CopyFrom(TexteCleHF("PRODUITS", "CLEFPROD"), 1, 28);
      dossiers.insert(CopyFrom(cle, 17, 9));
      if (const auto it = parCode.find(SupprimeBlancs(CopyFrom(cle, 1, 8), 3)); it != parCode.end())
        etudes.push_back({it->second, cle, CopyFrom(cle, 17, 9)});
    }
    for (const std::string& d : dossiers) {
      CodeDossierCourant = d;
      for (const LigneSimulation& l : RemplitListeSimulations().lignes)
        if (l.param) etudes.push_back({l.param->Nature, l.param->Cle, d});
    }
    return etudes;
  }

  static void EcritOctets(const std::string& cle, size_t offset, const void* octets, size_t n) {
    ASSERT_TRUE(LitEnregistrementExact("PRODUITS", "CLEFPROD", cle)) << cle;
    std::memcpy(TamponHF("PRODUITS") + offset, octets, n);
    HModifie("PRODUITS");
    ASSERT_EQ(HErreur(), 0);
  }
};

// A figure no study prints: not a number, infinite, an integer wrapped
// below zero, or 13 digits and more before any decimal point.
// Keys of records (digits from a 0) are no figures.
// ("inférieure" is no infinite: a word is followed by a blank or a stop).
const std::regex kAbsurde(
    R"(\b(nan|NAN|NaN|inf|INF|Inf)(?=$|[ ,;:.|)/%-])|-2 ?147 ?483 ?64[78]|\b[1-9]\d{12})");

struct Resultat {
  bool refuse = false;
  std::vector<std::string> erreurs;
  std::vector<std::string> absurdes;
  // The pages laid out from the rows, when asked for: their count and the
  // text of each, page after page.
  int pages = 0;
  std::string texte;
  std::vector<std::string> lignes;  // the rows written, when not refused
};

// The text of every page, line after line, and the lines holding a figure
// no study prints.
void LitPages(const ReportCanvas& canevas, Resultat& r) {
  r.pages = canevas.PageCount();
  r.texte.clear();
  for (const CanvasPage& page : canevas.Pages()) {
    for (const CanvasItem& it : page.items) {
      if (it.kind != CanvasItem::Kind::Text) continue;
      r.texte += it.text + "\n";
      if (std::regex_search(it.text, kAbsurde)) r.absurdes.push_back(it.text);
    }
    r.texte += "\f";
  }
}

// The open dossier's jobs laid out by the wizard's report classes, as its
// preview and its files have them.
void ImprimePages(Resultat& r) {
  TForm1 forme;
  FormeImpression = &forme;
  std::vector<std::unique_ptr<Timp_rtf_document>> documents;
  ReportCanvas canevas;
  forme.CreeDocuments(documents, &canevas, TexteWord::Sans);
  forme.GenereDocuments(documents);
  FormeImpression = nullptr;
  LitPages(canevas, r);
}

// The wizard's batch branch of the study, else the one its print by code
// takes.
const BrancheCollecte* BrancheDe(const Etude& e) {
  if (const BrancheCollecte* b = TrouveBranche(BranchesLot(), e.nature)) return b;
  return TrouveBranche(BranchesCollecte(), e.nature);
}

Resultat Collecte(const Etude& e, bool pages = false) {
  Resultat r;
  const BrancheCollecte* branche = BrancheDe(e);
  if (branche == nullptr) return r;
  CodeDossierCourant = e.dossier;
  testing::ScriptedHostForTest hote("");
  std::string cle = "20250101140000";
  SupprimeLignesInterfa(cle);
  std::vector<std::string> cles;
  VueFuzz vue;
  r.refuse = !ExecuteBranche(*branche, e.cle, "", cle, nullptr, cles, vue);
  for (const std::string& c : hote.Commands())
    if (c.rfind("ERREUR,", 0) == 0) r.erreurs.push_back(c);
  if (!r.refuse) r.lignes = testing::LignesInterfa(cle);
  for (const std::string& l : r.lignes)
    if (std::regex_search(l, kAbsurde)) r.absurdes.push_back(l);
  if (!r.refuse && pages) ImprimePages(r);
  SupprimeLignesInterfa(cle);
  ForgetFailedOutputs();
  OublieImpressionIncomplete();
  return r;
}

// The whole review of the open dossier as the wizard prints it, every
// chapter ticked: refused before any row is written, or laid out.
Resultat Revue(const std::string& dossier) {
  Resultat r;
  CodeDossierCourant = dossier;
  testing::ScriptedHostForTest hote("");
  {
    TForm1 forme;
    FormeImpression = &forme;
    forme.outslectionner2Click();
    forme.NettoieInterfa();
    forme.PrepareChapitresDossier();
    r.refuse = !ImpressionIncomplete().empty();
    if (!r.refuse) {
      forme.GenereSortie();
      LitPages(forme.CanevasSortie, r);
    }
    forme.NettoieInterfa();
    FormeImpression = nullptr;
  }
  for (const std::string& c : hote.Commands())
    if (c.rfind("ERREUR,", 0) == 0) r.erreurs.push_back(c);
  ForgetFailedOutputs();
  OublieImpressionIncomplete();
  return r;
}

// "SIMSCI00 010000021001": the study as the refusal names it.
std::string CleAffichee(const std::string& cle) {
  return SupprimeBlancs(CopyFrom(cle, 1, 8), 3) + " " + SupprimeBlancs(CopyFrom(cle, 17, 12), 3);
}

// The bytes of a value as its item holds it: a single, a double, or a
// whole number of 16 or 32 bits (cut as a store would: 32 767 stays).
std::vector<uint8_t> Octets(const ValeurStockee& v, double x) {
  std::vector<uint8_t> o(static_cast<size_t>(v.octets));
  if (v.date) {
    // Any value garbles a date the same way: letters O for zeros.
    const std::string garbled = "2O25O1O1";
    o[0] = static_cast<uint8_t>(garbled.size());
    std::memcpy(o.data() + 1, garbled.data(), std::min(garbled.size(), o.size() - 1));
  } else if (v.reel && v.octets == 4) {
    const float f = static_cast<float>(x);
    std::memcpy(o.data(), &f, 4);
  } else if (v.reel) {
    std::memcpy(o.data(), &x, 8);
  } else if (v.octets == 2) {
    const int16_t n = static_cast<int16_t>(std::clamp(x, -32768.0, 32767.0));
    std::memcpy(o.data(), &n, 2);
  } else {
    const int32_t n = static_cast<int32_t>(std::clamp(x, -2147483648.0, 2147483647.0));
    std::memcpy(o.data(), &n, 4);
  }
  return o;
}

TEST_F(EtudesAbimees, EachDamagedFieldIsRefusedByNameOrPrintsNoAbsurdFigure) {
  const std::vector<Etude> etudes = Etudes();
  ASSERT_GT(etudes.size(), 20u);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // By kind of field, what each is set to.
  const std::vector<double> montants = {nan, inf, -inf, -1e6, 0, 2147483648.0, 1e13};
  const std::vector<double> taux = {nan, -inf, 0, 1e13};
  const std::vector<double> entiers = {32767, 0, -7, 2147483648.0};
  int refuses = 0, imprimes = 0, rang = 0;
  std::set<std::string> vues;
  for (const Etude& e : etudes) {
    if (!vues.insert(e.cle).second) continue;
    std::vector<uint8_t> image;
    if (!LitImageExacte("PRODUITS", "CLEFPROD", CopyFrom(e.cle, 1, 28), image)) continue;
    SCOPED_TRACE(e.nature + " " + e.cle);
    ++rang;
    // The first amount, rate and whole number of its rules; a duration
    // before any other whole number.
    const std::vector<ValeurStockee> valeurs = ValeursEtudeStockee(image.data(), image.size());
    const ValeurStockee* montant = nullptr;
    const ValeurStockee* rate = nullptr;
    const ValeurStockee* entier = nullptr;
    const ValeurStockee* date = nullptr;
    for (const ValeurStockee& v : valeurs) {
      if (v.date) {
        if (!date) date = &v;
        continue;
      }
      if (v.reel && v.limite == kLimiteMontant && !montant) montant = &v;
      if (v.reel && v.limite == kLimiteTaux && !rate) rate = &v;
      const bool duree = v.champ.find("dur\xE9" "e") != std::string::npos;
      if (!v.reel && (!entier || (duree && entier->champ.find("dur\xE9" "e") == std::string::npos)))
        entier = &v;
    }
    const std::vector<double> garbled = {0};
    const std::pair<const ValeurStockee*, const std::vector<double>*> genres[] = {
        {montant, &montants}, {rate, &taux}, {entier, &entiers}, {date, &garbled}};
    for (const auto& [v, xs] : genres) {
      if (v == nullptr) continue;
      // One value of each kind a study, in turn: across the sample, every
      // value meets every kind of field.
      for (double x : {(*xs)[static_cast<size_t>(rang) % xs->size()]}) {
        SCOPED_TRACE(v->champ + " = " + std::to_string(x));
        const std::vector<uint8_t> octets = Octets(*v, x);
        EcritOctets(e.cle, v->offset, octets.data(), octets.size());
        const Resultat r = Collecte(e);
        EcritOctets(e.cle, v->offset, image.data() + v->offset, octets.size());
        // A garbled date prints as no figure shows: it is always refused.
        if (v->date) {
          EXPECT_TRUE(r.refuse);
        }
        if (r.refuse) {
          ++refuses;
          ASSERT_FALSE(r.erreurs.empty()) << "refused without a word";
          // The study and the field its value lies in.
          EXPECT_NE(r.erreurs.front().find(CleAffichee(e.cle)), std::string::npos) << r.erreurs.front();
          EXPECT_NE(r.erreurs.front().find("\xAB " + v->champ + " \xBB"), std::string::npos)
              << r.erreurs.front();
        } else {
          ++imprimes;
          EXPECT_TRUE(r.absurdes.empty()) << r.absurdes.front();
        }
      }
    }
  }
  // Both outcomes are met.
  EXPECT_GT(refuses, 0);
  EXPECT_GT(imprimes, 0);
}

// Values no entry screen admits though they are numbers of a plausible
// size: a negative price or contribution, a rate of 360 % stored as a
// fraction, a loan of 2 730 years, a PER paid out in 2^31 instalments, a
// garbled date.
// Each refuses its study, naming the study and the field, whichever study
// kind holds it.
TEST_F(EtudesAbimees, AValueOutsideWhatItsScreenAdmitsRefusesTheStudy) {
  struct Cas {
    const char* type;
    const char* dossier;  // the dossier and the sequence
    const char* champ;
    double valeur;
  };
  const Cas cas[] = {
      {"SIMSCI00", "010000021001", "valeur de l'immeuble", -150000},
      {"SIMSCI00", "010000021001", "taux de l'emprunt", 3.6},
      {"SIMSCI00", "010000021002", "durée de l'emprunt", 32767},
      {"SIMSCI00", "010000021001", "part du composant 1", 40},
      {"SIMSCI00", "010000021001", "date d'acquisition", 0},  // garbled
      {"SIMCES00", "010000021001", "valeur de l'entreprise", -400000},
      {"SIMCES00", "010000021001", "droits dans la société (personne 1)", 250},
      {"SIMCES00", "010000021001", "date d'acquisition (personne 1)", 0},
      {"SIMCEEI", "010000051001", "valeur économique des actifs", -300000},
      {"SIMCEEI", "010000051001", "taux marginal du cédant", 3000},
      {"NEWPER", "010000011001", "nombre de fractions", 2147483647},
      {"NEWPER", "010000011001", "cotisations (année 1)", -3000},
      {"PERP", "010000012001", "versement", -3000},
      {"PERP", "010000012001", "taux de frais", 3},
  };
  const std::vector<Etude> etudes = Etudes();
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.type) + " " + c.dossier + " " + c.champ);
    const Etude* etude = nullptr;
    for (const Etude& e : etudes)
      if (SupprimeBlancs(CopyFrom(e.cle, 1, 8), 3) == c.type && CopyFrom(e.cle, 17, 12) == c.dossier &&
          BrancheDe(e) != nullptr)
        etude = &e;
    ASSERT_NE(etude, nullptr);
    std::vector<uint8_t> image;
    ASSERT_TRUE(LitImageExacte("PRODUITS", "CLEFPROD", CopyFrom(etude->cle, 1, 28), image));
    const std::vector<ValeurStockee> valeurs = ValeursEtudeStockee(image.data(), image.size());
    const auto v = std::find_if(valeurs.begin(), valeurs.end(),
                                [&](const ValeurStockee& x) { return x.champ == c.champ; });
    ASSERT_NE(v, valeurs.end());
    const std::vector<uint8_t> octets = Octets(*v, c.valeur);
    EcritOctets(etude->cle, v->offset, octets.data(), octets.size());
    const Resultat r = Collecte(*etude);
    EcritOctets(etude->cle, v->offset, image.data() + v->offset, octets.size());
    EXPECT_TRUE(r.refuse);
    ASSERT_FALSE(r.erreurs.empty());
    EXPECT_NE(r.erreurs.front().find(CleAffichee(etude->cle)), std::string::npos) << r.erreurs.front();
    EXPECT_NE(r.erreurs.front().find("\xAB " + std::string(c.champ) + " \xBB"), std::string::npos)
        << r.erreurs.front();
  }
}

// A garbled situation date of the open dossier refuses each of its
// studies, naming the record and what it holds.
TEST_F(EtudesAbimees, AGarbledSituationDateRefusesEveryStudyOfTheDossier) {
  std::map<std::string, Etude> uneParDossier;
  for (const Etude& e : Etudes())
    if (TrouveBranche(BranchesLot(), e.nature) != nullptr) uneParDossier.emplace(e.dossier, e);
  ASSERT_GE(uneParDossier.size(), 2u);
  for (const auto& [dossier, e] : uneParDossier) {
    SCOPED_TRACE(e.cle);
    const std::string code = CopyFrom(dossier, 1, 8) + "1";
    ASSERT_TRUE(LitEnregistrementExact("CLIPART", "CODCLI", code));
    const std::string avant = TexteItemHF("CLIPART", items::clipart::DateSituation);
    EcritTexteItemHF("CLIPART", items::clipart::DateSituation, "2O25O1O1");
    HModifie("CLIPART");
    const Resultat r = Collecte(e);
    ASSERT_TRUE(LitEnregistrementExact("CLIPART", "CODCLI", code));
    EcritTexteItemHF("CLIPART", items::clipart::DateSituation, avant);
    HModifie("CLIPART");
    EXPECT_TRUE(r.refuse);
    ASSERT_FALSE(r.erreurs.empty());
    EXPECT_NE(r.erreurs.front().find("CLIPART " + code), std::string::npos) << r.erreurs.front();
    EXPECT_NE(r.erreurs.front().find("2O25O1O1"), std::string::npos) << r.erreurs.front();
  }
}

// Every field the tables hold, as the golden file records it: a kind of
// stored study (its type), a study file, or a record of the dossier, where
// the record holds the field and the bounds its window admits. The cases
// are made from these lines, so that a rule taken out of a table (or its
// bound moved) leaves its cases still run, and failing.
struct Champ {
  std::string genre;  // "ETUDE", "FICHIER" or "DOSSIER"
  std::string sorte;  // the study's type, the study file or the dossier's file
  std::string rubrique;  // a dossier rule's rubric, "-" for every record
  std::string champ;
  size_t offset = 0;
  int octets = 0;
  char nature = 'R';  // R a single or a double, E a whole number, D a date
  double minimum = 0, maximum = 0;  // a date: the first year admitted

  std::string Ligne() const {
    char bornes[80];
    std::snprintf(bornes, sizeof bornes, "%.9g|%.9g", minimum, maximum);
    return genre + "|" + sorte + "|" + rubrique + "|" + champ + "|" + std::to_string(offset) + "|" +
           std::to_string(octets) + "|" + nature + "|" + bornes;
  }
  static Champ Lu(const std::string& ligne) {
    std::vector<std::string> p;
    std::stringstream flux(ligne);
    for (std::string x; std::getline(flux, x, '|');) p.push_back(x);
    Champ c;
    if (p.size() != 9) return c;
    c.genre = p[0], c.sorte = p[1], c.rubrique = p[2], c.champ = p[3];
    c.offset = std::stoul(p[4]), c.octets = std::stoi(p[5]), c.nature = p[6][0];
    c.minimum = std::stod(p[7]), c.maximum = std::stod(p[8]);
    return c;
  }
};

// "<name> (<word> <k>)": the name of the slot k of a run of slots alike.
bool Rang(const std::string& champ, std::string* base, int* k) {
  const size_t fin = champ.size();
  if (fin < 4 || champ.back() != ')') return false;
  const size_t blanc = champ.rfind(' ');
  if (blanc == std::string::npos || champ.find(" (") == std::string::npos) return false;
  const std::string nombre = champ.substr(blanc + 1, fin - blanc - 2);
  if (nombre.empty() || nombre.find_first_not_of("0123456789") != std::string::npos) return false;
  *base = champ.substr(0, blanc + 1);
  *k = std::stoi(nombre);
  return true;
}

// The golden file writes a run of slots alike (a value a year, a line of a
// table) as its first slot and their number.
std::vector<std::string> LignesEnSuites(const std::vector<Champ>& champs) {
  std::vector<std::string> lignes;
  for (size_t i = 0; i < champs.size();) {
    std::string base;
    int k = 0;
    size_t j = i + 1;
    if (Rang(champs[i].champ, &base, &k)) {
      for (; j < champs.size(); ++j) {
        const Champ& a = champs[j - 1];
        Champ b = champs[j];
        std::string baseB;
        int kB = 0;
        if (!Rang(b.champ, &baseB, &kB) || baseB != base || kB != k + static_cast<int>(j - i) ||
            b.offset != a.offset + static_cast<size_t>(a.octets))
          break;
        b.champ = a.champ, b.offset = a.offset;
        if (b.Ligne() != a.Ligne()) break;
      }
    }
    lignes.push_back(champs[i].Ligne() + "|" + std::to_string(j - i));
    i = j;
  }
  return lignes;
}

std::vector<Champ> ChampsDesLignes(const std::string& ligne) {
  const size_t barre = ligne.rfind('|');
  const Champ premier = Champ::Lu(ligne.substr(0, barre));
  const int n = std::stoi(ligne.substr(barre + 1));
  std::vector<Champ> champs{premier};
  std::string base;
  int k = 0;
  if (n > 1 && Rang(premier.champ, &base, &k))
    for (int i = 1; i < n; ++i) {
      Champ c = premier;
      c.champ = base + std::to_string(k + i) + ")";
      c.offset = premier.offset + static_cast<size_t>(i * premier.octets);
      champs.push_back(c);
    }
  return champs;
}

const std::string kGoldenRegles =
    std::string(VELMORA_SOURCE_DIR) + "/tests/app/golden/stored_value_rules.txt";

size_t TailleMemoire(const std::string& fichier) {
  const FichierHF* f = TrouveFichierHF(fichier);
  return f ? static_cast<size_t>(f->tailleMemoire) : 0;
}

// A record of each kind, zero but for its type.
std::vector<uint8_t> EnregistrementVide(const Champ& c) {
  if (c.genre != "ETUDE") return std::vector<uint8_t>(TailleMemoire(c.sorte), 0);
  std::vector<uint8_t> r(TailleMemoire("PRODUITS"), 0);
  const std::string type = SupprimeBlancs(c.sorte, 3);
  r[0] = static_cast<uint8_t>(type.size());
  std::memcpy(r.data() + 1, type.data(), type.size());
  return r;
}

Champ DeValeur(const std::string& genre, const std::string& sorte, const ValeurStockee& v) {
  Champ c{genre, sorte, "-", v.champ, v.offset, v.octets, v.date ? 'D' : v.reel ? 'R' : 'E',
          v.date ? 1900 : v.minimum.value_or(-v.limite), v.date ? 0 : v.limite};
  return c;
}

// The fields of the tables as they stand.
std::vector<Champ> ChampsDesTables() {
  std::vector<Champ> champs;
  for (const std::string& type : TypesEtudesReleves()) {
    Champ modele;
    modele.genre = "ETUDE", modele.sorte = type;
    const std::vector<uint8_t> r = EnregistrementVide(modele);
    for (const ValeurStockee& v : ValeursEtudeStockee(r.data(), r.size()))
      champs.push_back(DeValeur("ETUDE", type, v));
  }
  for (const std::string& fichier : FichiersEtudesReleves()) {
    const std::vector<uint8_t> r(TailleMemoire(fichier), 0);
    for (const ValeurStockee& v : ValeursFichierStocke(fichier, r.data(), r.size()))
      champs.push_back(DeValeur("FICHIER", fichier, v));
  }
  for (const RegleDossier& g : ReglesDossier()) {
    const FichierHF* f = TrouveFichierHF(g.fichier);
    const ItemHF& it = f->items[static_cast<size_t>(g.item - 1)];
    for (int k = g.premier; k < g.premier + g.nombre; ++k) {
      Champ c;
      c.genre = "DOSSIER", c.sorte = g.fichier, c.rubrique = g.rubrique ? g.rubrique : "-";
      c.champ = g.champ;
      c.offset = static_cast<size_t>(it.offset) + (it.symbole == 'R' ? 4u * static_cast<size_t>(k) : 0);
      if (g.genre == GenreRegleDossier::Nombre) {
        c.octets = it.symbole == 'R' ? 4 : 2;
        c.nature = it.symbole == 'R' ? 'R' : 'E';
        c.minimum = g.minimum, c.maximum = g.maximum;
      } else {
        c.octets = 9, c.nature = 'D';
        c.minimum = g.genre == GenreRegleDossier::Jour1980 ? 1980 : 1900;
      }
      champs.push_back(c);
    }
  }
  return champs;
}

double Lit(const Champ& c, const std::vector<uint8_t>& r) {
  if (c.offset + static_cast<size_t>(c.octets) > r.size()) return 0;
  const uint8_t* p = r.data() + c.offset;
  if (c.nature == 'R' && c.octets == 4) { float f; std::memcpy(&f, p, 4); return f; }
  if (c.nature == 'R') { double d; std::memcpy(&d, p, 8); return d; }
  if (c.octets == 2) { int16_t n; std::memcpy(&n, p, 2); return n; }
  int32_t n;
  std::memcpy(&n, p, 4);
  return n;
}

void Ecrit(const Champ& c, std::vector<uint8_t>& r, double x) {
  if (c.offset + static_cast<size_t>(c.octets) > r.size()) return;
  uint8_t* p = r.data() + c.offset;
  if (c.nature == 'R' && c.octets == 4) { const float f = static_cast<float>(x); std::memcpy(p, &f, 4); }
  else if (c.nature == 'R') std::memcpy(p, &x, 8);
  else if (c.octets == 2) { const int16_t n = static_cast<int16_t>(x); std::memcpy(p, &n, 2); }
  else { const int32_t n = static_cast<int32_t>(x); std::memcpy(p, &n, 4); }
}

void EcritDate(const Champ& c, std::vector<uint8_t>& r, const std::string& date) {
  if (c.offset + 9 > r.size()) return;
  std::memset(r.data() + c.offset, 0, 9);
  r[c.offset] = static_cast<uint8_t>(std::min<size_t>(date.size(), 8));
  std::memcpy(r.data() + c.offset + 1, date.data(), std::min<size_t>(date.size(), 8));
}

// Each field of the record set within its bounds (its least value, or 0),
// so that a damaged field is the only one the record holds.
void Repare(const std::vector<Champ>& champs, const Champ& modele, std::vector<uint8_t>& r) {
  for (const Champ& c : champs) {
    if (c.genre != modele.genre || c.sorte != modele.sorte) continue;
    if (c.nature == 'D') {
      EcritDate(c, r, "");
      continue;
    }
    const double x = Lit(c, r);
    if (!(x >= c.minimum && x <= c.maximum)) Ecrit(c, r, c.minimum > 0 ? c.minimum : 0);
  }
  if (modele.rubrique != "-") {
    const FichierHF* f = TrouveFichierHF(modele.sorte);
    WriteRecordText(r.data() + f->items[1].offset, f->items[1].taille, modele.rubrique);
  }
}

// One hostile value: a number, or a date's text.
struct Abime {
  std::string quoi;
  double x = 0;
  std::string date;
  bool texte = false;  // letters where the number goes, as its bytes read
};

std::vector<Abime> Abimes(const Champ& c) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<Abime> a;
  if (c.nature == 'D') {
    const std::string avant = std::to_string(static_cast<int>(c.minimum) - 1) + "1231";
    for (const char* d : {"2O25O1O1", "99999999", "1975O312"}) a.push_back({d, 0, d, false});
    a.push_back({avant, 0, avant, false});
    return a;
  }
  if (c.nature == 'R') {
    a.push_back({"nan", nan, {}, false});
    a.push_back({"+inf", inf, {}, false});
    a.push_back({"-inf", -inf, {}, false});
  }
  const double plafond = c.nature == 'E' ? (c.octets == 2 ? 32767 : 2147483647) : 1e13;
  const double au_dela = c.maximum >= kLimiteMontant ? 1e13 : c.maximum + std::max(1.0, std::fabs(c.maximum));
  if (au_dela <= plafond && c.maximum < plafond) a.push_back({"au-delà", std::min(au_dela, plafond), {}, false});
  if (c.minimum > -kLimiteMontant) {
    const double en_deca = c.minimum - std::max(1.0, std::fabs(c.minimum));
    if (c.nature != 'E' || en_deca >= -plafond) a.push_back({"en deçà", en_deca, {}, false});
    if (c.minimum >= 0 && en_deca != -7) a.push_back({"-7", -7, {}, false});
  }
  a.push_back({"texte", 0, {}, true});
  return a;
}

// The refusal of the in-memory record by the table of its kind: the field
// named, or "" when it passes.
std::string Refus(const Champ& c, const std::vector<uint8_t>& r) {
  if (c.genre == "ETUDE") {
    const auto e = ValeurEtudeImpossible(r.data(), r.size());
    return e ? e->valeur.champ + "@" + std::to_string(e->valeur.offset) : "";
  }
  if (c.genre == "FICHIER") {
    const auto e = ValeurEnregistrementImpossible(c.sorte, r.data(), r.size());
    return e ? e->valeur.champ + "@" + std::to_string(e->valeur.offset) : "";
  }
  return ValeurDossierImpossible(c.sorte, r.data(), r.size());
}

bool Nomme(const Champ& c, const std::string& refus) {
  if (c.genre == "DOSSIER")
    return refus.find("porte " + c.champ + " ") != std::string::npos ||
           refus.find("porte pour " + c.champ + " la valeur ") != std::string::npos;
  return refus == c.champ + "@" + std::to_string(c.offset);
}

std::vector<Champ> ChampsDuGolden() {
  std::vector<Champ> champs;
  std::ifstream golden(kGoldenRegles, std::ios::binary);
  for (std::string ligne; std::getline(golden, ligne);)
    if (!ligne.empty() && ligne[0] != '#')
      for (const Champ& c : ChampsDesLignes(ligne)) champs.push_back(c);
  return champs;
}

// Every field of every table meets the hostile values of its kind, its
// record otherwise sound: the table of its kind refuses it naming the
// field, or, for an amount of the dossier that is no number or beyond any
// figure, every reader counts it for 0 (the adviser is warned of it).
// Letters read as a number are refused unless they make one the window
// admits. The golden file keeps the fields as the tables held them: a rule
// taken out, or a bound moved, fails here; a rule added asks for the file
// to be made again (VELMORA_UPDATE_GOLDEN=1).
TEST_F(EtudesAbimees, EveryFieldOfTheTablesRefusesEachHostileValueOfItsKind) {
  const std::vector<Champ> tables = ChampsDesTables();
  ASSERT_GT(tables.size(), 500u);
  if (std::getenv("VELMORA_UPDATE_GOLDEN")) {
    std::ofstream golden(kGoldenRegles, std::ios::binary);
    golden << "# genre|kind|rubric|field|offset|bytes|R E D|least|most (a date: its first "
              "year)|slots alike from this one\n";
    for (const std::string& l : LignesEnSuites(tables)) golden << l << "\n";
  }
  const std::vector<Champ> champs = ChampsDuGolden();
  ASSERT_GT(champs.size(), 500u) << kGoldenRegles;
  std::set<std::string> lignes;
  for (const Champ& c : champs) lignes.insert(c.Ligne());
  for (const Champ& c : tables)
    EXPECT_TRUE(lignes.count(c.Ligne())) << "not in the golden file: " << c.Ligne();
  // The sound record of each kind (and rubric), made once.
  std::map<std::string, std::vector<Champ>> parSorte;
  for (const Champ& c : champs) parSorte[c.genre + "|" + c.sorte].push_back(c);
  std::map<std::string, std::vector<uint8_t>> sains;
  // Kinds read by the same rules (a study's loans, twin layouts).
  std::set<std::string> signatures, jumelles;
  for (const auto& [sorte, liste] : parSorte) {
    std::string signature = liste.front().genre;
    for (Champ c : liste) signature += "\n" + (c.sorte.clear(), c.Ligne());
    if (!signatures.insert(signature).second) jumelles.insert(sorte);
  }
  // The slots one rule holds (a value a year, a line of a table, wherever
  // the record puts them): the first meets every hostile value, the last
  // one of them (a rule's count of slots cut shows there); a twin's, its
  // first one of them.
  std::map<std::string, std::pair<size_t, size_t>> familles;
  const auto famille = [](const Champ& c) {
    std::string base;
    int k = 0;
    if (!Rang(c.champ, &base, &k)) base = c.champ;
    Champ f = c;
    f.champ = base, f.offset = 0;
    return f.Ligne();
  };
  for (size_t i = 0; i < champs.size(); ++i)
    familles.try_emplace(famille(champs[i]), i, i).first->second.second = i;
  int refuses = 0, omis = 0, admis = 0;
  for (size_t i = 0; i < champs.size(); ++i) {
    const Champ& c = champs[i];
    const auto [premier, dernier] = familles.at(famille(c));
    SCOPED_TRACE(c.Ligne());
    auto [it, nouveau] = sains.try_emplace(c.genre + "|" + c.sorte + "|" + c.rubrique);
    std::vector<uint8_t>& sain = it->second;
    if (nouveau) {
      sain = EnregistrementVide(c);
      Repare(parSorte[c.genre + "|" + c.sorte], c, sain);
    }
    ASSERT_FALSE(sain.empty());
    ASSERT_EQ(Refus(c, sain), "");
    const bool jumelle = jumelles.count(c.genre + "|" + c.sorte) > 0;
    if (i != premier && (jumelle || i != dernier)) continue;
    std::vector<Abime> abimes = Abimes(c);
    if (i != premier || jumelle) {
      // Never the letters, which may read as a value the window admits.
      const size_t n = abimes.size() - (c.nature == 'D' ? 0 : 1);
      abimes = {abimes[(i + c.offset) % n]};
    }
    for (const Abime& a : abimes) {
      SCOPED_TRACE(a.quoi);
      std::vector<uint8_t> r = sain;
      double x = a.x;
      if (c.nature == 'D') {
        EcritDate(c, r, a.date);
      } else if (a.texte) {
        static const char kLettres[] = "1O0,5 ab";
        std::memcpy(r.data() + c.offset, kLettres, static_cast<size_t>(c.octets));
        x = Lit(c, r);
      } else {
        Ecrit(c, r, x);
        x = Lit(c, r);
      }
      const std::string refus = Refus(c, r);
      const bool admise = c.nature != 'D' && x >= c.minimum && x <= c.maximum;
      if (admise) {
        EXPECT_EQ(refus, "") << x;
        ++admis;
      } else if (c.genre == "DOSSIER" && c.nature == 'R' && MontantCompte(x) != x) {
        // Left out, as the adviser is warned: every reader counts it for 0.
        EXPECT_EQ(refus, "");
        const FichierHF* f = TrouveFichierHF(c.sorte);
        std::memcpy(f->tampon, r.data(), r.size());
        int item = 0, k = 0;
        for (int i = 0; i < f->nbItems; ++i)
          if (static_cast<size_t>(f->items[static_cast<size_t>(i)].offset) <= c.offset) item = i + 1;
        k = static_cast<int>((c.offset - static_cast<size_t>(f->items[static_cast<size_t>(item - 1)].offset)) / 4);
        EXPECT_EQ(ReelItemHF(c.sorte, item, k), 0.0f);
        ++omis;
      } else {
        EXPECT_TRUE(Nomme(c, refus)) << "printed with " << x << ": refused as « " << refus << " »";
        ++refuses;
      }
    }
  }
  EXPECT_GT(refuses, 1000);
  EXPECT_GT(omis, 0);
  EXPECT_GT(admis, 0);
}

// The record of the dossier's file a rule holds, MARTIN's first one of its
// rubric, with its key.
std::optional<ImageCle> EnregistrementDeMartin(const Champ& c, std::string* cle) {
  const FichierHF* f = TrouveFichierHF(c.sorte);
  for (const RegleDossier& g : ReglesDossier())
    if (c.sorte == g.fichier) *cle = g.cle;
  std::vector<ImageCle> records = ImagesPrefixe(c.sorte, *cle, "01000001");
  std::erase_if(records, [&](const ImageCle& i) {
    return c.rubrique != "-" &&
           ReadRecordText(i.image.data() + f->items[1].offset, f->items[1].taille) != c.rubrique;
  });
  if (records.empty()) return std::nullopt;
  return records.front();
}

void EcritChampDossier(const Champ& c, const std::string& cle, const ImageCle& record,
                       const std::vector<uint8_t>& r) {
  ASSERT_TRUE(LitEnregistrementExact(c.sorte, cle, record.cle));
  std::memcpy(TamponHF(c.sorte) + c.offset, r.data() + c.offset, static_cast<size_t>(c.octets));
  HModifie(c.sorte);
  ASSERT_EQ(HErreur(), 0);
}

// A seeded share of the same cases, stored in the sample's dossiers and
// printed as the adviser prints them: a study by its print code (the
// wizard's collection, then its pages laid out), a record of the dossier
// by the projection of the dossier as a whole printed by its code and by
// the whole review, every chapter ticked. Each case is refused with the
// study or record and the field named, and no row and no page is made;
// or, for an amount of the dossier that is no figure at all, every page
// prints as if the amount were 0, which is what the adviser is told.
// Values its window admits (letters that read as one) print, with no
// absurd figure on any page.
TEST_F(EtudesAbimees, ASeededShareOfTheCasesIsRefusedOrPrintsTheSoundPagesByCodeAndInTheReview) {
  const std::vector<Champ> champs = ChampsDuGolden();
  ASSERT_FALSE(champs.empty());
  // A stored study of each kind the wizard or the print by code reaches.
  std::map<std::string, Etude> parType;
  for (const Etude& e : Etudes())
    if (BrancheDe(e) != nullptr) parType.emplace(CopyFrom(e.cle, 1, 8), e);
  std::mt19937 alea(20250101);
  std::vector<const Champ*> etudes, dossier;
  for (const Champ& c : champs) {
    if (c.genre == "ETUDE" && parType.count(c.sorte)) etudes.push_back(&c);
    if (c.genre == "DOSSIER") dossier.push_back(&c);
  }
  std::shuffle(etudes.begin(), etudes.end(), alea);
  std::shuffle(dossier.begin(), dossier.end(), alea);
  etudes.resize(std::min<size_t>(etudes.size(), 30));
  dossier.resize(std::min<size_t>(dossier.size(), 15));
  int refuses = 0, imprimes = 0;
  for (const Champ* c : etudes) {
    const Etude& e = parType.at(c->sorte);
    SCOPED_TRACE(c->Ligne());
    std::vector<uint8_t> image;
    ASSERT_TRUE(LitImageExacte("PRODUITS", "CLEFPROD", CopyFrom(e.cle, 1, 28), image));
    const std::vector<Abime> abimes = Abimes(*c);
    const Abime& a = abimes[alea() % abimes.size()];
    SCOPED_TRACE(a.quoi);
    std::vector<uint8_t> r = image;
    if (c->nature == 'D') EcritDate(*c, r, a.date);
    else if (a.texte) std::memcpy(r.data() + c->offset, "1O0,5 ab", static_cast<size_t>(c->octets));
    else Ecrit(*c, r, a.x);
    const double x = c->nature == 'D' ? 0 : Lit(*c, r);
    const bool admise = c->nature != 'D' && x >= c->minimum && x <= c->maximum;
    EcritOctets(e.cle, c->offset, r.data() + c->offset, static_cast<size_t>(c->octets));
    const Resultat res = Collecte(e, true);
    EcritOctets(e.cle, c->offset, image.data() + c->offset, static_cast<size_t>(c->octets));
    if (admise) {
      EXPECT_FALSE(res.refuse) << (res.erreurs.empty() ? "" : res.erreurs.front());
    } else if (res.refuse) {
      ASSERT_FALSE(res.erreurs.empty());
      // A field of another study the print reads may be the one refused
      // first; this one is sound in the sample.
      EXPECT_NE(res.erreurs.front().find("\xAB " + c->champ + " \xBB"), std::string::npos)
          << res.erreurs.front();
      ++refuses;
    } else {
      ADD_FAILURE() << "printed with " << x << " on " << res.pages << " pages"
                    << (res.absurdes.empty() ? "" : ": " + res.absurdes.front());
    }
    if (!res.refuse) {
      EXPECT_GT(res.pages, 0);
      EXPECT_TRUE(res.absurdes.empty()) << res.absurdes.front();
      ++imprimes;
    }
  }
  // The dossier's records, MARTIN's: the projection of the dossier printed
  // by its code, then the review. An amount that is no figure prints as 0
  // on both: the first such case lays their pages out twice, with the
  // amount and with 0.
  const Etude projection{"IMPPROJECT", "010000011", "010000011"};
  ASSERT_NE(BrancheDe(projection), nullptr);
  int omis = 0;
  for (const Champ* c : dossier) {
    SCOPED_TRACE(c->Ligne());
    std::string cle;
    const std::optional<ImageCle> record = EnregistrementDeMartin(*c, &cle);
    if (!record) continue;
    const std::vector<Abime> abimes = Abimes(*c);
    const Abime& a = abimes[alea() % abimes.size()];
    SCOPED_TRACE(a.quoi);
    std::vector<uint8_t> r = record->image;
    if (c->nature == 'D') EcritDate(*c, r, a.date);
    else if (!a.texte) Ecrit(*c, r, a.x);
    else continue;
    const double x = c->nature == 'D' ? 0 : Lit(*c, r);
    if (c->nature != 'D' && x >= c->minimum && x <= c->maximum) continue;
    const bool omise = c->nature != 'D' && MontantCompte(x) != x;
    // Past the first, such a case costs a whole projection and proves
    // nothing more.
    if (omise && omis++ > 0) continue;
    const bool pages = omise;
    EcritChampDossier(*c, cle, *record, r);
    const Resultat parCode = Collecte(projection, pages);
    const Resultat revue = Revue("010000011");
    Resultat sainParCode, sainRevue;
    if (pages) {
      std::vector<uint8_t> zero = r;
      Ecrit(*c, zero, 0);
      EcritChampDossier(*c, cle, *record, zero);
      sainParCode = Collecte(projection, true);
      sainRevue = Revue("010000011");
    }
    EcritChampDossier(*c, cle, *record, record->image);
    if (omise) {
      // Left out, as the adviser is warned: the sound pages.
      for (const auto& [res, sain] : {std::pair{&parCode, &sainParCode}, std::pair{&revue, &sainRevue}}) {
        EXPECT_FALSE(res->refuse) << (res->erreurs.empty() ? "" : res->erreurs.front());
        EXPECT_GT(res->pages, 5);
        EXPECT_EQ(res->texte, sain->texte);
        EXPECT_TRUE(res->absurdes.empty()) << res->absurdes.front();
        ++imprimes;
      }
      continue;
    }
    for (const Resultat* res : {&parCode, &revue}) {
      EXPECT_TRUE(res->refuse) << "printed with " << x << " on " << res->pages << " pages"
                               << (res->absurdes.empty() ? "" : ": " + res->absurdes.front());
      ASSERT_FALSE(res->erreurs.empty());
      EXPECT_NE(res->erreurs.front().find(c->sorte + " "), std::string::npos) << res->erreurs.front();
      EXPECT_TRUE(Nomme(*c, res->erreurs.front())) << res->erreurs.front();
      ++refuses;
    }
  }
  EXPECT_GT(refuses, 30);
  EXPECT_GT(imprimes, 0);
  EXPECT_GT(omis, 0);
}

// The hostile sweep, run by hand (--gtest_also_run_disabled_tests): every
// rule of the dossier's table, MARTIN's record damaged with each hostile
// value of its kind, then the whole review and each of MARTIN's prints by
// code (the projection of the dossier and one study of each kind). A
// damaged value prints silently when a path takes it without a word and
// writes other figures than the sound record's; an amount that is no
// figure at all is left out as the preview warns, and checked against the
// rows printed with 0. The counts go to the standard output.
TEST_F(EtudesAbimees, DISABLED_HostileSweepOfTheDossiersRules) {
  const std::vector<Champ> tables = ChampsDesTables();
  std::vector<Etude> parCode = {{"IMPPROJECT", "010000011", "010000011"}};
  std::set<std::string> genres;
  for (const Etude& e : Etudes())
    if (e.dossier.rfind("01000001", 0) == 0 && BrancheDe(e) != nullptr &&
        genres.insert(CopyFrom(e.cle, 1, 8)).second)
      parCode.push_back(e);
  std::map<std::string, std::vector<std::string>> sains;
  for (const Etude& e : parCode) sains[e.cle] = Collecte(e).lignes;
  const Resultat revueSaine = Revue("010000011");
  std::printf("paths: the review and %zu prints by code\n", parCode.size());
  int cas = 0, refuses = 0, omis = 0, omisFaux = 0, sansEnregistrement = 0, admis = 0;
  int silencieux = 0, inchanges = 0;
  std::set<std::string> vus;
  for (const Champ& c : tables) {
    if (c.genre != "DOSSIER") continue;
    std::string base;
    int k = 0;
    if (!vus.insert(Rang(c.champ, &base, &k) ? c.sorte + c.rubrique + base : c.Ligne()).second)
      continue;
    std::string cle;
    const std::optional<ImageCle> record = EnregistrementDeMartin(c, &cle);
    if (!record) {
      ++sansEnregistrement;
      std::printf("no record of MARTIN: %s\n", c.Ligne().c_str());
      continue;
    }
    bool omisVu = false;
    for (const Abime& a : Abimes(c)) {
      std::vector<uint8_t> r = record->image;
      if (c.nature == 'D') EcritDate(c, r, a.date);
      else if (a.texte) std::memcpy(r.data() + c.offset, "1O0,5 ab", static_cast<size_t>(c.octets));
      else Ecrit(c, r, a.x);
      const double x = c.nature == 'D' ? 0 : Lit(c, r);
      if (c.nature != 'D' && x >= c.minimum && x <= c.maximum) {
        ++admis;
        continue;
      }
      ++cas;
      const bool omise = c.nature != 'D' && MontantCompte(x) != x;
      if (omise) ++omis;
      // One such value of a field is checked: the others are left out alike.
      if (omise && std::exchange(omisVu, true)) continue;
      EcritChampDossier(c, cle, *record, r);
      if (omise) {
        // As the preview warns: the rows as with 0.
        std::vector<std::pair<std::string, Resultat>> res;
        for (const Etude& e : parCode) res.emplace_back(e.cle, Collecte(e));
        std::vector<uint8_t> zero = r;
        Ecrit(c, zero, 0);
        EcritChampDossier(c, cle, *record, zero);
        for (const auto& [cleEtude, rr] : res) {
          const Etude* e = nullptr;
          for (const Etude& x2 : parCode)
            if (x2.cle == cleEtude) e = &x2;
          const Resultat avecZero = Collecte(*e);
          if (rr.refuse || rr.lignes != avecZero.lignes) {
            ++omisFaux;
            std::printf("OMITTED NOT AS 0 %s = %s on %s\n", c.Ligne().c_str(), a.quoi.c_str(),
                        e->nature.c_str());
          }
        }
        EcritChampDossier(c, cle, *record, record->image);
        continue;
      }
      bool tous = true;
      const Resultat revue = Revue("010000011");
      const auto juge = [&](const std::string& chemin, const Resultat& res, bool changees) {
        if (res.refuse) {
          if (res.erreurs.empty() || !Nomme(c, res.erreurs.front()))
            std::printf("REFUSED WITHOUT NAMING %s = %s on %s: %s\n", c.Ligne().c_str(),
                        a.quoi.c_str(), chemin.c_str(),
                        res.erreurs.empty() ? "" : res.erreurs.front().c_str());
          return;
        }
        tous = false;
        if (!changees) {
          ++inchanges;
          return;
        }
        ++silencieux;
        std::printf("SILENT %s = %s on %s\n", c.Ligne().c_str(), a.quoi.c_str(), chemin.c_str());
        std::fflush(stdout);
      };
      juge("the review", revue, revue.texte != revueSaine.texte);
      for (const Etude& e : parCode) {
        const Resultat res = Collecte(e);
        juge(e.nature + " " + CleAffichee(e.cle), res, res.lignes != sains[e.cle]);
      }
      if (tous) ++refuses;
      std::printf("case %d: %s = %s\n", cas, c.Ligne().c_str(), a.quoi.c_str());
      std::fflush(stdout);
      EcritChampDossier(c, cle, *record, record->image);
    }
  }
  std::printf("rules without a record of MARTIN: %d; values its window admits: %d\n",
              sansEnregistrement, admis);
  std::printf("damaged values: %d; refused on every path: %d; left out as 0 (warned): %d, "
              "of which not as 0: %d\n",
              cas, refuses, omis, omisFaux);
  std::printf("path runs printing silently with changed figures: %d; printing the sound "
              "figures (the path reads no such value): %d\n",
              silencieux, inchanges);
}

}  // namespace
}  // namespace velmora
