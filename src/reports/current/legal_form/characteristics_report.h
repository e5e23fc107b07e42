// The first chapter of the four change-of-legal-form studies of both layouts:
// the practitioner's situation at the move into the company (remunerations,
// installation, AGA membership, profession and contribution classes) and, in
// the sale studies, the terms of the sale. One design; a variants row per
// class says what differs.
#pragma once

#include <string>

#include "reports/common/layout_frame.h"

namespace velmora {

// Which of the profession's class rows a class prints.
enum class LignesDeClasse {
  Toutes,           // "Conventionné" included
  SaufConventionne,
  RetraiteSeule,    // the pension class row only
};

// The sale conditions table and its closing note.
struct ConditionsCession {
  const char* titre = "";
  const char* prix = "";
  const char* vendus = "";
  const char* duree = "";
  const char* origine = "";
  const char* cessation = "";  // the note's first piece, before " de facto"
  bool etalement = false;      // the closing sentence on article 1663 bis
};

struct VarianteCaracteristiques {
  const char* classe = "";
  const char* titre = "";  // the chapter title element
  const char* introduction = "";
  const char* datePassage = "";
  const char* adherent = "";  // put before "est" / "n'est pas"
  bool coutMiseEnPlace = false;
  LignesDeClasse classes = LignesDeClasse::Toutes;
  const char* anciennete = "";  // the seniority text of code 97
  const ConditionsCession* cession = nullptr;
};

// The row of a class; null for a class without this chapter.
const VarianteCaracteristiques* VarianteCaracteristiquesDeClasse(const std::string& classe);

void ImprimeCaracteristiques(LayoutReport& r, const VarianteCaracteristiques& v);
// The chapter of the named class (a class without its row is logged).
void ImprimeCaracteristiquesDeClasse(LayoutReport& r, const char* classe);

// The character a class cell stands for: its code's character from 32 to
// 255, nothing for any other code (a class left blank is 0).
std::string SymboleDeClasse(const std::string& cellule);

}  // namespace velmora
