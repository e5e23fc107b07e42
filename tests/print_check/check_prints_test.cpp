// The print check's command line and scripts/check-prints' ledger step, run
// as CI runs them on made-up folders: a failure they find must fail the run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class Folder {
 public:
  Folder() {
    char name[] = "/tmp/velmora-check-prints-test.XXXXXX";
    path_ = mkdtemp(name);
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }
  void Write(const std::string& name, const std::string& content) const {
    fs::create_directories(fs::path(path_ + "/" + name).parent_path());
    std::ofstream(path_ + "/" + name, std::ios::binary) << content;
  }

 private:
  std::string path_;
};

struct Outcome {
  int status = -1;
  std::string output;
};

Outcome Shell(const std::string& command, const Folder& folder) {
  const std::string out = folder.path() + "/output.txt";
  Outcome run;
  const int raw = std::system((command + " >" + out + " 2>&1").c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(out);
  run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

// A one-page PDF printing `line`, as pdftotext reads it.
std::string OnePagePdf(const std::string& line) {
  const std::string stream = "BT /F1 12 Tf 72 760 Td (" + line + ") Tj ET";
  const std::string objects[] = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
      "/Resources << /Font << /F1 5 0 R >> >> >>",
      "<< /Length " + std::to_string(stream.size()) + " >>\nstream\n" + stream + "\nendstream",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
  };
  std::string pdf = "%PDF-1.4\n";
  std::string xref = "xref\n0 6\n0000000000 65535 f \n";
  for (int i = 0; i < 5; ++i) {
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", pdf.size());
    xref += entry;
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const size_t start = pdf.size();
  return pdf + xref + "trailer\n<< /Size 6 /Root 1 0 R >>\nstartxref\n" + std::to_string(start) + "\n%%EOF\n";
}

TEST(CheckPrints, FailsWhenTheLedgerStepFails) {
  Folder work;
  work.Write("prints/studies.txt", "IMPTEST current etude.pdf 1\n");
  work.Write("prints/etude.pdf", OnePagePdf("Total des loyers      572 000"));
  const std::string ledger = "family furnished\nset loyer = 26 * 10 * 100 | arithmetic\n";
  work.Write("right/etude.ledger", ledger + "fig etude.pdf p1 | Total des loyers | 572 000 | loyer * 22 | arithmetic\n");
  work.Write("wrong/etude.ledger", ledger + "fig etude.pdf p1 | Total des loyers | 572 000 | loyer * 21 | arithmetic\n");
  work.Write("refused/etude.ledger", ledger + "fig etude.pdf p1 | Total des loyers | 572 000 | 572000 | arithmetic\n");
  const auto checkPrints = [&](const std::string& ledgers) {
    return Shell("CHECK_PRINTS='" VELMORA_CHECK_PRINTS "' LEDGERS_DIR='" + work.path() + "/" + ledgers +
                     "' bash '" VELMORA_SOURCE_DIR "/scripts/check-prints' --ledgers '" + work.path() + "/prints'",
                 work);
  };
  const Outcome right = checkPrints("right");
  EXPECT_EQ(right.status, 0) << right.output;
  EXPECT_NE(right.output.find("figures 1, failing 0"), std::string::npos) << right.output;
  const Outcome wrong = checkPrints("wrong");
  EXPECT_EQ(wrong.status, 1) << wrong.output;
  EXPECT_NE(wrong.output.find("etude.ledger:3: \"572 000\" written, the derivation gives 546000"), std::string::npos)
      << wrong.output;
  const Outcome refused = checkPrints("refused");
  EXPECT_EQ(refused.status, 1) << refused.output;
  EXPECT_NE(refused.output.find("etude.ledger:3: restated: 572000 is no count"), std::string::npos) << refused.output;
  // Listed as still being reworked, the refusal is set apart; the entry is
  // stale once the ledger derives.
  work.Write("refused/not-yet-derived.txt", "etude.ledger | the total typed from the print\n");
  const Outcome listed = checkPrints("refused");
  EXPECT_EQ(listed.status, 0) << listed.output;
  EXPECT_NE(listed.output.find("Not yet derived"), std::string::npos) << listed.output;
  work.Write("right/not-yet-derived.txt", "etude.ledger | the total typed from the print\n");
  const Outcome stale = checkPrints("right");
  EXPECT_EQ(stale.status, 1) << stale.output;
  EXPECT_NE(stale.output.find("nothing restated any more"), std::string::npos) << stale.output;
}

TEST(CheckPrints, FailsOnAFilePrintedAndNotRead) {
  Folder work;
  work.Write("studies.txt", "IMPTEST current etude.pdf 2\nIMPTEST older etude-ancienne.pdf 2\n");
  work.Write("texts/etude.pdf.txt", "Bilan\n");
  work.Write("texts/etude-ancienne.pdf.txt", "Bilan\n");
  work.Write("texts/autre.pdf.txt", "Bilan\n");
  const auto check = [&](const std::string& texts) {
    return Shell("'" VELMORA_CHECK_PRINTS "' check --studies '" + work.path() + "/studies.txt' " + texts, work);
  };
  const std::string texts = work.path() + "/texts/";
  const Outcome all = check(texts + "etude.pdf.txt " + texts + "etude-ancienne.pdf.txt");
  EXPECT_EQ(all.status, 0) << all.output;
  const Outcome unread = check(texts + "etude.pdf.txt");
  EXPECT_EQ(unread.status, 1) << unread.output;
  EXPECT_NE(unread.output.find("Files printed and not read:\netude-ancienne.pdf\n"), std::string::npos)
      << unread.output;
  EXPECT_NE(unread.output.find("1 files not read as listed"), std::string::npos) << unread.output;
  const Outcome unlisted = check(texts + "etude.pdf.txt " + texts + "etude-ancienne.pdf.txt " + texts + "autre.pdf.txt");
  EXPECT_EQ(unlisted.status, 1) << unlisted.output;
  EXPECT_NE(unlisted.output.find("does not list:\nautre.pdf\n"), std::string::npos) << unlisted.output;
}

// The check's own guards: a finding nobody listed fails the run, and so
// does an entry of either list that no print shows any more.
TEST(CheckPrints, FailsOnAnOpenFindingAndOnAStaleEntry) {
  Folder work;
  work.Write("texts/etude.pdf.txt", "Abattement :      \xE2\x82\xAC\nTotal des loyers   1 200\n");
  const std::string allowed = "hole | etude.pdf | Abattement : \xE2\x82\xAC | the allowance is shown blank on purpose\n";
  const std::string stale = "hole | etude.pdf | Loyers : \xE2\x82\xAC | a line since mended\n";
  work.Write("none.txt", "# nothing listed\n");
  work.Write("allowed.txt", allowed);
  work.Write("allowed-stale.txt", allowed + stale);
  work.Write("pending-stale.txt", stale);
  const auto check = [&](const std::string& allowedList, const std::string& pendingList) {
    return Shell("'" VELMORA_CHECK_PRINTS "' check --allowed '" + work.path() + "/" + allowedList + "' --pending '" +
                     work.path() + "/" + pendingList + "' '" + work.path() + "/texts/etude.pdf.txt'",
                 work);
  };
  const struct {
    const char* what;
    const char* allowed;
    const char* pending;
    int status;
    const char* says;
  } cases[] = {
      {"a finding open", "none.txt", "none.txt", 1, "1 findings open"},
      {"the finding allowed", "allowed.txt", "none.txt", 0, "0 findings open, 0 pending, 0 stale entries"},
      {"the finding pending", "none.txt", "allowed.txt", 0, "0 findings open, 1 pending, 0 stale entries"},
      {"a stale entry allowed", "allowed-stale.txt", "none.txt", 1, "Loyers : \xE2\x82\xAC"},
      {"a stale entry pending", "allowed.txt", "pending-stale.txt", 1, "1 stale entries"},
  };
  for (const auto& c : cases) {
    const Outcome run = check(c.allowed, c.pending);
    EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.what << "\n" << run.output;
  }
}

// A Word file's section holding only its titles is a finding of its own,
// as the page it starts would be in the PDF.
TEST(CheckPrints, FailsOnAWordSectionHoldingOnlyItsTitles) {
  Folder work;
  const std::string pied = "Le pr\xC3\xA9sent document.  Page 2/3\n";
  work.Write("texts/vide.doc.txt", "Couverture\n\f" + pied + "LE PATRIMOINE\nComposition du passif\n\f" + pied +
                                       "Le passif est nul.\n");
  work.Write("texts/plein.doc.txt", "Couverture\n\f" + pied + "LE PATRIMOINE\nComposition du passif\n[image]\n");
  const auto check = [&](const std::string& text) {
    return Shell("'" VELMORA_CHECK_PRINTS "' check '" + work.path() + "/texts/" + text + "'", work);
  };
  const Outcome vide = check("vide.doc.txt");
  EXPECT_EQ(vide.status, 1) << vide.output;
  EXPECT_NE(vide.output.find("vide.doc:2:2: empty-page: LE PATRIMOINE"), std::string::npos) << vide.output;
  const Outcome plein = check("plein.doc.txt");
  EXPECT_EQ(plein.status, 0) << plein.output;
}

// A title that lost an accent the other studies print it with: the
// speller knows both spellings, the prints tell which one is the slip.
TEST(CheckPrints, FindsAWordPrintedWithoutTheAccentItHasElsewhere) {
  Folder work;
  work.Write("unknown.txt", "");
  work.Write("texts/etude.pdf.txt", "Versements p\xC3\xA9riodiques\n");
  work.Write("texts/autre.pdf.txt", "Versements periodiques\n");
  work.Write("texts/seule.pdf.txt", "Versements periodiques\n");
  const auto check = [&](const std::string& texts) {
    return Shell("'" VELMORA_CHECK_PRINTS "' check --unknown '" + work.path() + "/unknown.txt' " + texts, work);
  };
  const std::string texts = work.path() + "/texts/";
  const Outcome both = check(texts + "etude.pdf.txt " + texts + "autre.pdf.txt");
  EXPECT_EQ(both.status, 1) << both.output;
  EXPECT_NE(both.output.find("autre.pdf:1:1: accent: periodiques"), std::string::npos) << both.output;
  const Outcome alone = check(texts + "seule.pdf.txt");
  EXPECT_EQ(alone.status, 0) << alone.output;
}

}  // namespace
