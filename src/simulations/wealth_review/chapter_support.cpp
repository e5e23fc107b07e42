#include "simulations/wealth_review/chapter_support.h"

#include <cstring>

#include "calc/donations/donations.h"
#include "calc/record_access.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/impots.h"
#include "foundation/database/stored_values.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "platform/output_file.h"

namespace velmora {

bool MenageEnCouple() { return SituationCouple >= 1 && SituationCouple <= 3; }

std::string CodePersonneMenage(const std::string& codeDossier, char personne) {
  return CopyFrom(codeDossier, 1, 8) + personne;
}

std::string CodeFiscalMenage(const std::string& codeDossier) {
  return MenageEnCouple() ? CodePersonneMenage(codeDossier, '3') : CopyFrom(codeDossier, 1, 9);
}

std::string DesignationPartenaire() {
  switch (SituationCouple) {
    case 2:
      return "PARTENAIRE";
    case 3:
      return "CONCUBIN";
    default:
      return "CONJOINT";
  }
}

std::vector<Enregistrement> EnregistrementsMenage(const std::string& fichier,
                                                  const std::string& code) {
  std::vector<Enregistrement> lus;
  const std::string code8 = CopyFrom(code, 1, 8);
  const uint8_t* tampon = TamponHF(fichier);
  if (!tampon) return lus;
  const int taille = BufferSize(fichier);
  HLitRecherche(fichier, "CODCLEF", code8);
  while (!HEnDehors() && CopyFrom(TexteCleHF(fichier, "CODCLEF"), 1, 8) == code8) {
    lus.emplace_back(tampon, tampon + taille);
    HLitSuivant(fichier, "CODCLEF");
  }
  return lus;
}

void ChargeTampon(const std::string& fichier, const Enregistrement& e) {
  std::memcpy(TamponHF(fichier), e.data(), e.size());
}

double PrelevementsSociauxImpot() {
  namespace im = items::impots;
  if (TexteItemHF(im::kFichier, im::Rubrique) != "51001") return 0;
  return MontantCompte(ReelItemHF(im::kFichier, im::Montants, im::kPrelevementsSociaux));
}

std::string TexteCellulePointVirgule(const std::string& texte) {
  std::string r;
  for (char c : texte) {
    if (static_cast<unsigned char>(c) < 32 || c == 127) continue;
    r += c == ';' ? ' ' : c;
  }
  return r;
}

GardeDateSimulation::GardeDateSimulation() : garde_(DateSimulation) {}
GardeDateSimulation::~GardeDateSimulation() { DateSimulation = garde_; }

void ValideTravail(TransactionHF& lot, const std::string& codeImpression) {
  if (!lot.Valide()) SignaleImpressionIncomplete(codeImpression);
}

}  // namespace velmora
