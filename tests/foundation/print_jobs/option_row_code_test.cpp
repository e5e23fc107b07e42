// Only the job writer spells the option row's code. A producer that writes
// the row by hand escapes the writer (and the readers that find a job by that
// code): with many producers still to come, this keeps them from drifting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/scratch_folder.h"
#include "foundation/print_jobs/rows/job_rows.h"

namespace velmora {
namespace {

// The source text with its comments blanked out (line breaks kept, so that
// line numbers hold); string and character literals stay, "//" in one
// included.
std::string TexteSansCommentaires(std::string_view s) {
  std::string out(s);
  size_t i = 0;
  const auto blanc = [&](size_t from, size_t to) {
    for (size_t k = from; k < to && k < out.size(); ++k)
      if (out[k] != '\n') out[k] = ' ';
  };
  while (i < s.size()) {
    const char c = s[i];
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
      const size_t fin = s.find('\n', i);
      blanc(i, fin == std::string_view::npos ? s.size() : fin);
      i = fin == std::string_view::npos ? s.size() : fin;
    } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      const size_t fin = s.find("*/", i + 2);
      const size_t apres = fin == std::string_view::npos ? s.size() : fin + 2;
      blanc(i, apres);
      i = apres;
    } else if (c == '"' && i > 0 && s[i - 1] == 'R') {
      // A raw string: R"delim( ... )delim"
      const size_t ouvre = s.find('(', i);
      if (ouvre == std::string_view::npos) break;
      const std::string ferme = ")" + std::string(s.substr(i + 1, ouvre - i - 1)) + "\"";
      const size_t fin = s.find(ferme, ouvre);
      i = fin == std::string_view::npos ? s.size() : fin + ferme.size();
    } else if (c == '"' || c == '\'') {
      for (++i; i < s.size() && s[i] != c && s[i] != '\n'; ++i)
        if (s[i] == '\\') ++i;
      ++i;
    } else {
      ++i;
    }
  }
  return out;
}

// The numbers (from 1) of the lines that spell `code` outside a comment.
std::vector<int> LignesEpelantCode(std::string_view source, std::string_view code) {
  const std::string texte = TexteSansCommentaires(source);
  std::vector<int> lignes;
  for (size_t p = texte.find(code); p != std::string::npos; p = texte.find(code, p + 1)) {
    const int ligne = 1 + static_cast<int>(std::count(texte.begin(), texte.begin() + p, '\n'));
    if (lignes.empty() || lignes.back() != ligne) lignes.push_back(ligne);
  }
  return lignes;
}

// "path:line" for each such line in the sources under `racine`, the job
// writer's own folder aside.
std::vector<std::string> EpellationsHorsEcrivain(const std::string& racine, std::string_view code) {
  std::vector<std::string> trouvees;
  for (const auto& e : std::filesystem::recursive_directory_iterator(racine)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    const std::string rel = e.path().lexically_relative(racine).generic_string();
    if (rel.rfind("foundation/print_jobs/", 0) == 0) continue;
    // Read whole and searched with the C library: a character-by-character
    // pass over every source, at -O0 under the sanitizers, took seconds.
    std::ifstream in(e.path(), std::ios::binary | std::ios::ate);
    std::string texte(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(texte.data(), static_cast<std::streamsize>(texte.size()));
    if (memmem(texte.data(), texte.size(), code.data(), code.size()) == nullptr) continue;
    for (int ligne : LignesEpelantCode(texte, code)) trouvees.push_back(rel + ":" + std::to_string(ligne));
  }
  std::sort(trouvees.begin(), trouvees.end());
  return trouvees;
}

TEST(OptionRowCode, IsFoundInCodeAndNotInComments) {
  struct Cas {
    const char* source;
    std::vector<int> lignes;
  } cas[] = {
      {"EcritLigneInterfa(cle, \"IWTYPIMP\", 0, 0, texte);", {1}},
      {"f();\n  ecrit(\"IWTYPIMP\"\n        \",\");", {2}},
      {"const char* k = \"JOB1IWTYPIMP\";", {1}},
      {"// writes \"IWTYPIMP\"\nf();", {}},
      {"f(); /* the \"IWTYPIMP\"\n   row, \"IWTYPIMP\" */ g();", {}},
      {"/* x */ f(\"IWTYPIMP\");", {1}},
      // Comment marks inside literals open no comment.
      {"f(\"http://a\", \"IWTYPIMP\");", {1}},
      {"f(\"/*\"); g(\"IWTYPIMP\"); // */", {1}},
      {"f(\"a \\\" // b\", \"IWTYPIMP\");", {1}},
      {"c == '\"' ? \"IWTYPIMP\" : \"\";", {1}},
      {"auto t = R\"x(a \" // )\" b)x\"; f(\"IWTYPIMP\");", {1}},
      {"auto t = R\"(\nIWTYPIMP)\";", {2}},
  };
  for (const Cas& c : cas) EXPECT_EQ(LignesEpelantCode(c.source, "IWTYPIMP"), c.lignes) << c.source;
}

// A planted producer is found; the writer's folder and comments are not.
TEST(OptionRowCode, APlantedProducerIsFoundOutsideTheWriter) {
  testing::ScratchFolder src;
  src.Write("simulations/plant/plant_rows.cpp",
            "// The plant's rows.\n#include \"x.h\"\nvoid EcritEntete(const std::string& cle) {\n"
            "  EcritLigneInterfa(cle, \"IWTYPIMP\", 0, 0, \"IMPPLANT,1\");\n}\n");
  src.Write("simulations/plant/plant_rows.h", "// Writes \"IWTYPIMP\" through the writer.\n");
  src.Write("foundation/print_jobs/rows/job_rows.h", "inline constexpr const char* k = \"IWTYPIMP\";\n");
  src.Write("foundation/print_jobs_old/copy.cpp", "f(\"IWTYPIMP\");\n");
  src.Write("simulations/plant/notes.txt", "\"IWTYPIMP\"\n");
  EXPECT_EQ(EpellationsHorsEcrivain(src.path(), "IWTYPIMP"),
            (std::vector<std::string>{"foundation/print_jobs_old/copy.cpp:1",
                                      "simulations/plant/plant_rows.cpp:4"}));
}

TEST(OptionRowCode, OnlyTheJobWriterSpellsIt) {
  EXPECT_EQ(EpellationsHorsEcrivain(std::string(VELMORA_SOURCE_DIR) + "/src", kLigneOptions),
            std::vector<std::string>{})
      << "write the option row with EcritOptions, OuvreTravail or EcritLigneOptions "
         "(foundation/print_jobs/job_writer.h)";
}

}  // namespace
}  // namespace velmora
