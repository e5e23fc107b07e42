// The small list windows of the dossier screens and simulations: a rubric or
// an annex code of a family, the holder of an asset, a marginal tax rate.
#pragma once

#include <string>

namespace velmora {

// The rubric codes the next rubric or annex chooser does not offer, kept in
// the exclusion work area (5 characters each) with its count.
void VideRubriquesExclues();
void AjouteRubriqueExclue(const std::string& rubrique);
bool EstRubriqueExclue(const std::string& rubrique);

// The rubric of the current one's family; unchanged on "ESC".
void ChoisitRubrique(const std::string& cleClient, const std::string& rubriqueCourante,
                     std::string& reponse, std::string& rubrique);
// An annex code of the current one's family; the current code on "ESC".
void ChoisitCodeAnnexe(const std::string& cleClient, const std::string& codeCourant,
                       std::string& reponse, std::string& code);
// An annex code of family "33" with the variant's exclusions; empty on "ESC".
void ChoisitCodeAnnexe33(const std::string& cleClient, const std::string& codeCourant,
                         int variante, std::string& code);
// The holder of an asset: person 1, person 2 or both (2 to 4 lines); the
// asset key's holder digit is rewritten and the chosen line returned.
void ChoisitDetenteur(const std::string& cleClient, std::string& cleActif, int nbLignes,
                      std::string& libelle);
void ChoisitDetenteurPersonne(const std::string& cleClient, const std::string& personne,
                              std::string& detenteur, std::string& libelle);
// A bracket's rate of the year's scale (the last scale when the year has
// none); 0 without a scale.
float ChoisitTMI(const std::string& cleClient, const std::string& annee, float tauxCourant);

}  // namespace velmora
