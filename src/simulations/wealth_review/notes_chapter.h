// The notes chapter: every note of the open dossier, group by group, as the
// print rows of "IMPNOTES".
#pragma once

#include <string>

namespace velmora {

// The item holding a file's note key: its first text item of 25 characters
// (0 for a file outside the catalogue).
int ItemCleNote(const std::string& fichier);

// Writes the chapter under the job key (a new key when empty).
void PrepareImpNotes(const std::string& codePersonne, const std::string& cleImpression);

// Writes the rows of one note: its title when its first line is not blank,
// then every line. An empty title takes the label of the rubric.
void EcritNotesRubrique(const std::string& cleImpression, const std::string& cleNote,
                        const std::string& titre, int numero, const std::string& rubrique);

}  // namespace velmora
