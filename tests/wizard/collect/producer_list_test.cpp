// Each shape of the producer lists hands its routine the call's fields in the
// routine's own order: two fields of one type swapped would still build. And
// no two shapes take a routine of the same type, or a list entry naming the
// wrong one would build and swap the job key with the section flags.
#include "wizard/collect/producer_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

std::vector<std::string> recusParForme;

void RecoitSujet(const std::string& s) { recusParForme = {s}; }
void RecoitRien() { recusParForme = {"()"}; }
void RecoitDeuxTextes(const std::string& a, const std::string& b) { recusParForme = {a, b}; }
void RecoitTroisTextes(const std::string& a, const std::string& b, const std::string& c) {
  recusParForme = {a, b, c};
}
void RecoitTexteNombre(const std::string& a, int n) { recusParForme = {a, std::to_string(n)}; }
void RecoitTexteNombreTexte(const std::string& a, int n, const std::string& b) {
  recusParForme = {a, std::to_string(n), b};
}
void RecoitTexteNombreTexteDrapeaux(const std::string& a, int n, const std::string& b,
                                    const DrapeauxSections& d) {
  recusParForme = {a, std::to_string(n), b, d.texte()};
}
void RecoitTexteNombreDrapeauxTexte(const std::string& a, int n, const DrapeauxSections& d,
                                    const std::string& b) {
  recusParForme = {a, std::to_string(n), d.texte(), b};
}
void RecoitDeuxTextesDrapeaux(const std::string& a, const std::string& b,
                              const DrapeauxSections& d) {
  recusParForme = {a, b, d.texte()};
}
void RecoitDeuxTextesNombre(const std::string& a, const std::string& b, int n) {
  recusParForme = {a, b, std::to_string(n)};
}
void RecoitDeuxTextesJauge(const std::string& a, const std::string& b,
                           const std::function<void(int)>& jauge) {
  recusParForme = {a, b};
  jauge(40);
}
void RecoitAppel(AppelProducteur& a) { recusParForme = {a.cle2}; }

// Every shape, to count those that take a routine.
#define VELMORA_FORMES(X)                                                                  \
  X(SujetTravail) X(Sujet) X(Aucun) X(SujetCopies) X(SujetCopiesTravail)                   \
  X(SujetCopiesTravailDrapeaux) X(SujetCopiesDrapeauxTravail) X(SujetTravailCopies)        \
  X(SujetTravailDrapeaux) X(SujetTravailOption) X(SujetTravailJauge) X(Propre)

template <auto F>
constexpr int FormesQuiPrennent() {
  int n = 0;
#define VELMORA_COMPTE_FORME(forme) \
  if constexpr (requires { &forme_producteur::forme<F>; }) ++n;
  VELMORA_FORMES(VELMORA_COMPTE_FORME)
#undef VELMORA_COMPTE_FORME
  return n;
}

// A routine of each shape fits that shape alone.
template <auto... Routines>
constexpr bool ChacuneDUneSeuleForme() {
  return ((FormesQuiPrennent<Routines>() == 1) && ...);
}
static_assert(ChacuneDUneSeuleForme<
              &RecoitDeuxTextes, &RecoitSujet, &RecoitRien, &RecoitTexteNombre,
              &RecoitTexteNombreTexte, &RecoitTexteNombreTexteDrapeaux,
              &RecoitTexteNombreDrapeauxTexte, &RecoitDeuxTextesNombre, &RecoitDeuxTextesDrapeaux,
              &RecoitTroisTextes, &RecoitDeuxTextesJauge, &RecoitAppel>());

TEST(ProducerShapes, EachHandsItsRoutineTheFieldsInItsOrder) {
  namespace f = forme_producteur;
  const struct {
    const char* forme;
    void (*appel)(AppelProducteur&);
    std::vector<std::string> attendus;
  } cas[] = {
      {"SujetTravail", &f::SujetTravail<&RecoitDeuxTextes>, {"S", "J"}},
      {"Sujet", &f::Sujet<&RecoitSujet>, {"S"}},
      {"Aucun", &f::Aucun<&RecoitRien>, {"()"}},
      {"SujetCopies", &f::SujetCopies<&RecoitTexteNombre>, {"S", "3"}},
      {"SujetCopiesTravail", &f::SujetCopiesTravail<&RecoitTexteNombreTexte>, {"S", "3", "J"}},
      {"SujetCopiesTravailDrapeaux",
       &f::SujetCopiesTravailDrapeaux<&RecoitTexteNombreTexteDrapeaux>,
       {"S", "3", "J", "D"}},
      {"SujetCopiesDrapeauxTravail",
       &f::SujetCopiesDrapeauxTravail<&RecoitTexteNombreDrapeauxTexte>,
       {"S", "3", "D", "J"}},
      {"SujetTravailCopies", &f::SujetTravailCopies<&RecoitDeuxTextesNombre>, {"S", "J", "3"}},
      {"SujetTravailDrapeaux", &f::SujetTravailDrapeaux<&RecoitDeuxTextesDrapeaux>, {"S", "J", "D"}},
      {"SujetTravailOption", &f::SujetTravailOption<&RecoitTroisTextes>, {"S", "J", "O"}},
      {"SujetTravailJauge", &f::SujetTravailJauge<&RecoitDeuxTextesJauge>, {"S", "J", "jauge 40"}},
      {"Propre", &f::Propre<&RecoitAppel>, {"S2"}},
  };
  for (const auto& c : cas) {
    AppelProducteur a;
    a.cle = "S";
    a.cle2 = "S2";
    a.exemplaires = 3;
    a.cleImpression = "J";
    a.drapeaux = "D";
    a.option = "O";
    a.jauge = [](int position) { recusParForme.push_back("jauge " + std::to_string(position)); };
    recusParForme.clear();
    c.appel(a);
    EXPECT_EQ(recusParForme, c.attendus) << c.forme;
  }
}

}  // namespace
}  // namespace velmora
