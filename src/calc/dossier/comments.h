// The free comments attached to a screen, stored as lines of 70 characters
// in COMMENTE, and the host list of the marginal tax brackets of a year.
#pragma once

#include <string>

namespace velmora {

// A comment key is laid out like CODCOM (25 characters): dossier code (8),
// the commented object (8) and "1", the comment number (5), the line (3).
// Shows the full-note or the empty-note button of the window.
void AfficheIndicateurCommentaire(const std::string& cle);
// The comment window of the context ("DARVOLE" or "ENTREPRISE"); the comment
// is stored when validated.
void SaisieCommentaire(std::string& cle, const std::string& contexte);
void RemplitTableCommentaire(const std::string& cle);
// Replaces the comment's rows by the screen's text; an empty text leaves
// the key empty.
void EnregistreCommentaire(std::string& cle);
// Gives the key the next free comment number of its object.
void NouveauNumeroCommentaire(std::string& cle);

// Fills the list LSTTMI with the year's brackets and selects one, by number
// (parTaux false) or by rate; the bracket number on 2 digits.
std::string RemplitListeTMI(const std::string& annee, bool parTaux, float valeur);

}  // namespace velmora
