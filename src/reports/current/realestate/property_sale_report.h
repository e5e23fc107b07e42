// The written property-sale study ("IMPCEIMM1" to "IMPCEIMM3"): the property
// sold, its capital gain in three chained tables, then by print code the
// reinvestment of the proceeds or their placement on a single-premium
// life-insurance contract compared with keeping the property.
#pragma once

#include <string>
#include <vector>

#include "reports/current/realestate/realestate_frame.h"

namespace velmora {

class Timp_SimCessImmo_V2 : public RapportImmobilier {
 public:
  using RapportImmobilier::RapportImmobilier;

  void ImprimeChapitres(const std::string& flags) override { ImprimeEtude(flags); }

  void ImprimeDefinitionBien();
  void ImprimeCalculPlusValue();
  void ImprimeReinvestissements();
  void ImprimeComparatifAssuranceVie();
  void ImprimeGraphiqueAssuranceVie();
  void ImprimeComparaisonFlux();

  // The life-insurance chart's script as drawn (tests compare it whole).
  std::vector<std::string> ScriptGraphiqueAssuranceVie(Tsimpression& s) const;
  // Whether the client of the study is 70 or older on the work date.
  bool ClientSeptanteAnsOuPlus() const;

 protected:
  void ImprimeChapitreImmobilier(const ChapitreImmobilier& chapitre) override;
  const char* Classe() const override { return "Timp_SimCessImmo_V2"; }

 private:
  // A chapter's opening: its "Titre" text, page-break limit, outline entry
  // (label and number), then style "TEXTE2" and that many empty lines.
  void OuvreChapitreCession(Tsimpression& s, const std::string& chapitre, float limite,
                            const std::string& signet, int numero, int lignes);
  // The single-column heading the sale's tables open with.
  void EnteteColonneUnique(Tsimpression& s, const std::string& descripteur, const std::string& titre);
  // The kind of property: 2 let, 1 own use.
  int TypeBien() const;
  // The whole text of a numbered assumption row, trimmed.
  std::string Hypothese(int numero) const;
  // The contract option of the study's property ("O": units of account).
  std::string OptionUnitesCompte() const;
};

}  // namespace velmora
