// Form 2042 filled from the dossier: the household's records turned into the
// computation library's input boxes (as whole numbers) and, with an exchange
// object and a mode above 0, into the object's lines (as texts). Callers
// fill, then run CalculeImpotOvd, then read CalculImpot; what they rely on is
// the library's boxes and the household globals the fill leaves behind.
//
// Every filler takes (client code, income year, mode, object or none); only
// the first 8 characters of the client code select the records. Ages are
// taken on 31 December of the income year.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace velmora {

class Ovd2042;

// Which column of the form (1 first declarant, 2 second) receives the
// amounts of person 1 and of person 2: swapped for a married couple whose
// person 1 is not "Monsieur".
extern int ColonnePersonne1;
extern int ColonnePersonne2;

// The whole form in the fixed order of its sections. Mode 1 reads the
// exchange file first and stops, telling the user, when it cannot be made.
// With skip true only the object's household lines are finalised. Loads the
// computation library when none is loaded yet, so that no box is lost.
void RemplitDeclaration2042(const std::string& client, const std::string& annee, Ovd2042* objet,
                            bool saute, int mode);

// Declarant columns, the year's parameters and the disability and
// adult-child globals of the household.
void PrepareFoyerFiscal(const std::string& client, const std::string& annee, int mode,
                        Ovd2042* objet);
// The situation, then the dependants.
void RemplitFoyer2042(const std::string& client, const std::string& annee, int mode,
                      Ovd2042* objet);

// Shared by the section fillers.
namespace remplissage2042 {

// The dossier part of a client code (at most 8 characters).
std::string Code8(const std::string& client);
// Runs `traite` on each of the client's records of an asset or income file
// (key CODCLEF, first item beginning with the dossier code), the record in
// the file's buffer. Sold or struck-out records ("V", "S") are skipped.
void ParcourtClient(std::string_view fichier, const std::string& client,
                    const std::function<void()>& traite, int itemEtat = 7);
// The whole number of characters 3 to 5 of a rubric ("40002" gives 2).
int SousNumero(const std::string& rubrique);
// The owner digit of the record in the buffer (character 9 of item 1).
char Proprietaire(std::string_view fichier);
// Owner "1" to ColonnePersonne1, "2" to ColonnePersonne2, "3" half to each;
// colonnes[0] is column 1.
void Repartit(char proprietaire, double montant, double colonnes[2]);
void Repartit(char proprietaire, float montant, float colonnes[2]);
bool AvecObjet(int mode, const Ovd2042* objet);
// One box: the amount to the library and, with the object, as a text.
void SortCase(int16_t box, double montant, int mode, Ovd2042* objet);
// The same with the object's text given.
void SortCaseTexte(int16_t box, double montant, const std::string& texte, int mode,
                   Ovd2042* objet);
// The year when it is a whole number, else the work year.
std::string AnneeOuCourante(const std::string& annee);
// A record's texts and singles.
std::string Texte(std::string_view fichier, int item);
float Reel(std::string_view fichier, int item, int indice = 0);

}  // namespace remplissage2042
}  // namespace velmora
