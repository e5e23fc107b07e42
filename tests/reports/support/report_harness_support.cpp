#include "reports/support/report_harness.h"

#include "reports/support/layout_check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "document/style/editions.h"
#include "foundation/print_jobs/job_reader.h"
#include "platform/canvas/canvas_render.h"
#include "wizard/dispatch_table.h"
#include "wizard/report_classes.h"
#include "document/base/print_constants.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/print_rows.h"
#include "foundation/household/client_detail.h"
#include "foundation/settings/edition.h"
#include "foundation/text/wording.h"
#include "platform/canvas/canvas_fonts.h"
#include "platform/clock.h"
#include "platform/text_encoding.h"

namespace velmora::testing {

namespace {

std::string Desechappe(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      r += s[i];
      continue;
    }
    const char c = s[++i];
    r += c == 'r' ? '\r' : c == 'n' ? '\n' : c;
  }
  return r;
}

std::string Rogne(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// "CODE|n1|n2|text": a code without blanks, numbers blank when zero.
bool EcritLigneDump(const std::string& ligne, std::string* erreur) {
  size_t barres[3];
  size_t depuis = 0;
  for (size_t& b : barres) {
    b = ligne.find('|', depuis);
    if (b == std::string::npos) {
      *erreur = "bad dump row: " + ligne;
      return false;
    }
    depuis = b + 1;
  }
  int nombres[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    const std::string t = Rogne(ligne.substr(barres[i] + 1, barres[i + 1] - barres[i] - 1));
    if (t.empty()) continue;
    size_t lu = 0;
    try {
      nombres[i] = std::stoi(t, &lu);
    } catch (const std::exception&) {
      lu = 0;
    }
    if (lu != t.size()) {
      *erreur = "bad dump row: " + ligne;
      return false;
    }
  }
  const std::string code = ligne.substr(0, barres[0]);
  if (code.empty() || code.find(' ') != std::string::npos) {
    *erreur = "bad dump row: " + ligne;
    return false;
  }
  EcritLigneInterfa(kCleRapport, code, nombres[0], nombres[1], ligne.substr(barres[2] + 1));
  return true;
}

bool EcritLigne(const std::string& ligne, std::string* erreur) {
  const size_t barre = ligne.find('|');
  if (barre != std::string::npos && barre > 0 && ligne.substr(0, barre).find(' ') == std::string::npos)
    return EcritLigneDump(ligne, erreur);
  std::istringstream tete(ligne.substr(0, barre));
  std::string code;
  int n1 = 0, n2 = 0;
  if (barre == std::string::npos || !(tete >> code >> n1 >> n2)) {
    *erreur = "bad row: " + ligne;
    return false;
  }
  std::string texte = ligne.substr(barre + 1);
  if (!texte.empty() && texte[0] == ' ') texte.erase(0, 1);
  EcritLigneInterfa(kCleRapport, code, n1, n2, Desechappe(texte));
  return true;
}

char Chiffre(unsigned v) { return "0123456789abcdef"[v & 15]; }

std::string Style(const CanvasFont& f) {
  char taille[16];
  std::snprintf(taille, sizeof taille, "%g", f.size);
  std::string s = f.face + " " + taille;
  if (f.bold) s += " B";
  if (f.italic) s += " I";
  if (f.underline) s += " U";
  if (f.colour != 0) {
    // 0x00BBGGRR to #rrggbb.
    s += " #";
    for (unsigned octet : {f.colour & 0xFF, (f.colour >> 8) & 0xFF, (f.colour >> 16) & 0xFF}) {
      s += Chiffre(octet >> 4);
      s += Chiffre(octet);
    }
  }
  return s;
}

}  // namespace

bool ChargeFixtureRapport(const std::string& texte, std::string* erreur) {
  std::istringstream in(texte);
  std::string ligne, fichier, bloc;
  bool lignes = false;
  auto finBloc = [&]() {
    if (fichier.empty()) return true;
    const bool ok = ChargeFixture(fichier, Cp1252ToUtf8(bloc), erreur);
    fichier.clear();
    bloc.clear();
    return ok;
  };
  while (std::getline(in, ligne)) {
    const std::string r = Rogne(ligne);
    if (r.empty() || r[0] == '#') continue;
    const bool enTete = ligne[0] != ' ' && ligne[0] != '\t';
    if (enTete) {
      if (!finBloc()) return false;
      lignes = r == "rows";
      if (r.rfind("records ", 0) == 0) fichier = Rogne(r.substr(8));
      if (!lignes && fichier.empty()) {
        *erreur = "expected \"rows\" or \"records FILE\": " + ligne;
        return false;
      }
    } else if (lignes) {
      if (!EcritLigne(r, erreur)) return false;
    } else {
      bloc += ligne + "\n";
    }
  }
  return finBloc();
}

bool ChargeLignesDump(const std::vector<std::string>& lignes, std::string* erreur) {
  for (const std::string& ligne : lignes)
    if (!EcritLigneDump(ligne, erreur)) return false;
  return true;
}

std::vector<TraceEnregistree::Rangee> TraceEnregistree::RangeesDeStyle(
    const std::string& style) const {
  std::vector<Rangee> r;
  for (const Rangee& x : rangees)
    if (x.descripteur == style || x.descripteur.rfind(style + "/", 0) == 0) r.push_back(x);
  return r;
}

std::vector<std::vector<std::string>> TraceEnregistree::CellulesDuChapitre(
    const std::string& debut, const std::string& chapitre) const {
  std::vector<std::vector<std::string>> r;
  for (const Rangee& x : rangees)
    if (x.descripteur.rfind(debut, 0) == 0 && x.chapitre.find(chapitre) != std::string::npos)
      r.push_back(x.cellules);
  return r;
}

std::string TraceEnregistree::Texte() const {
  std::string r;
  for (const std::string& l : lignes) r += Cp1252ToUtf8(l) + "\n";
  return r;
}

std::string PagesEnTexte(const ReportCanvas& canevas) {
  std::string r;
  char position[48];
  for (int p = 0; p < canevas.PageCount(); ++p) {
    r += "== page " + std::to_string(p + 1) + "\n";
    for (const CanvasItem& it : canevas.Pages().at(static_cast<size_t>(p)).items) {
      if (it.kind != CanvasItem::Kind::Text) continue;
      std::snprintf(position, sizeof position, "%d %.1f %.1f ", p + 1, it.x, it.y);
      r += position + Style(it.font) + " | " + DrawnText(it.font.face, it.text) + "\n";
    }
  }
  return r;
}

std::vector<std::string> CellulesHorsBandes(const TraceEnregistree& trace) {
  std::vector<std::string> r;
  for (const auto& x : trace.rangees) {
    if (x.descripteur.rfind("TBGC", 0) == 0 || x.descripteur.rfind("EFHC", 0) == 0) continue;
    std::string l;
    for (const std::string& c : x.cellules) l += c + "|";
    r.push_back(l);
  }
  return r;
}

void CompareAvecGolden(const std::string& golden, const std::string& obtenu) {
  const std::filesystem::path chemin = std::filesystem::path(VELMORA_SOURCE_DIR) / golden;
  const char* regenere = std::getenv("VELMORA_REGENERATE_GOLDEN");
  if (regenere && std::string(regenere) == "1") {
    std::filesystem::create_directories(chemin.parent_path());
    std::ofstream(chemin, std::ios::binary) << obtenu;
    ADD_FAILURE() << "golden rewritten, check it against the fixture's rows: " << chemin;
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(chemin))
      << "no golden " << chemin << " (VELMORA_REGENERATE_GOLDEN=1 writes it)";
  EXPECT_EQ(ScratchFolder::Read(chemin.string()), obtenu) << "golden " << chemin;
}

void ReportHarness::SetUp() {
  BaseHFTest::SetUp();
  ReinitialiseConstantesImpression();
  ReinitialiseEdition();
  SetTestClock({2024, 3, 7, 14, 5, 9, 0});
  CodeDossierCourant = "DU0000011";
  trace = {};
  FixeDevise("euros");
  traceRapport_.rangee = [this](const std::string& d, const std::vector<std::string>& c) {
    trace.rangees.push_back({d, c, titre_});
    std::string texte;
    for (size_t i = 0; i < c.size(); ++i) texte += (i ? "\\" : "") + c[i];
    trace.lignes.push_back("row " + d + " | " + texte);
  };
  traceRapport_.element = [this](const std::string& m, const std::string& t) {
    if (m == "Titre") titre_ = t;
    trace.elements.push_back(m + "|" + t);
    trace.lignes.push_back("element " + m + " | " + t);
  };
  traceRapport_.graphe = [this](const std::vector<std::string>& script) {
    trace.scripts.push_back(script);
    std::string texte;
    for (size_t i = 0; i < script.size(); ++i) texte += (i ? ";" : "") + script[i];
    trace.lignes.push_back("chart | " + texte);
  };
  traceRapport_.paragraphe = [this](const std::string& texte) { trace.paragraphes.push_back(texte); };
  traceRapport_.anomalie = [this](const std::string& message) {
    trace.anomalies.push_back(message);
    trace.lignes.push_back("anomaly | " + message);
  };
  TraceRapportCourante = &traceRapport_;
}

void ReportHarness::VerifieCanevas() {
  if (!verifieMiseEnPage || HasFatalFailure()) return;
  const std::vector<CanvasPage>& pages = canevas.Pages();
  if (pages.size() == 1 && pages[0].items.empty()) return;  // nothing printed
  const auto fautes = VerifieMiseEnPage(pages);
  if (fautes.empty()) return;
  // The faulty pages' texts, to see the fault in its place.
  std::string vues;
  std::istringstream texte(PagesEnTexte(canevas));
  int page = 0;
  for (std::string ligne; std::getline(texte, ligne);) {
    if (ligne.rfind("== page ", 0) == 0) page = std::atoi(ligne.c_str() + 8);
    for (const FauteMiseEnPage& f : fautes)
      if (f.page == page) {
        vues += ligne + "\n";
        break;
      }
  }
  ADD_FAILURE() << "layout faults:\n" << DecritFautes(fautes) << "on the pages:\n" << vues;
}

void ReportHarness::TearDown() {
  VerifieCanevas();
  TraceRapportCourante = nullptr;
  ReinitialiseDeviseCourante();
  DetailClientCourant.reset();
  ReinitialiseCodeDossierCourant();
  UseRealClock();
  ReinitialiseConstantesImpression();
  ReinitialiseEdition();
  BaseHFTest::TearDown();
}

void ReportHarness::Recommence() {
  VerifieCanevas();
  canevas = ReportCanvas();
  rtf = Trtf_parseur();
  signets.clear();
  trace = {};
  titre_.clear();
  SupprimeLignesInterfa(kCleRapport);
}

void ReportHarness::Charge(const std::string& fixture) {
  std::string erreur;
  ASSERT_TRUE(ChargeFixtureRapport(fixture, &erreur)) << erreur;
  DetailClientCourant = std::make_unique<TDetailClient>();
}

std::string ReportHarness::ImprimeParCode(const std::string& codeImpression,
                                          const std::string& flags, Famille famille) {
  struct GardeFamille {
    bool avant = ImpressionsActuelles;
    ~GardeFamille() { ImpressionsActuelles = avant; }
  } garde;
  ImpressionsActuelles = famille == Famille::Actuelle;
  const ChampsOptions options = LitOptions(kCleRapport, flags);
  const ChoixClasse choix =
      ChoisitClasseImpression(codeImpression, options[kOptionExemplaires],
                              famille == Famille::Actuelle, EstEditionOkapiWealthCo());
  if (!choix.trouve) {
    ADD_FAILURE() << "no class for the print code " << codeImpression;
    return "";
  }
  ArgumentsDocument a;
  a.codeDocument = choix.codeDocument;
  a.cleDossier = kCleRapport;
  a.codeClient = "DU000001";
  a.signets = &signets;
  a.rtf = &rtf;
  a.rich = &riche;
  a.canevas = &canevas;
  std::unique_ptr<Timp_rtf_document> rapport = CreeObjetImpression(choix.classe, a);
  if (!rapport) {
    ADD_FAILURE() << "class " << choix.classe << " not registered";
    return "";
  }
  rapport->Imprime(flags);
  return choix.classe;
}

std::string ReportHarness::EcritPdf(const std::string& nom) const {
  const std::string chemin = OutputDir("reports") + "/" + nom + ".pdf";
  EXPECT_TRUE(RenderPdf(canevas, chemin)) << chemin;
  return chemin;
}

std::string ReportHarness::Rtf() {
  std::string r;
  for (char c : rtf.Document())
    if (c != '\r') r += c;
  return r;
}

bool ReportHarness::ContientTexteJoint(const std::string& texte) const {
  return TexteJoint().find(Cp1252ToUtf8(texte)) != std::string::npos;
}

std::string ReportHarness::TexteJoint() const {
  std::string tout;
  const std::string pages = Pages();
  for (size_t debut = 0, fin; debut < pages.size(); debut = fin + 1) {
    fin = pages.find('\n', debut);
    if (fin == std::string::npos) fin = pages.size();
    const size_t barre = pages.find(" | ", debut);
    if (barre < fin) tout += pages.substr(barre + 3, fin - barre - 3);
  }
  return tout;
}

}  // namespace velmora::testing
