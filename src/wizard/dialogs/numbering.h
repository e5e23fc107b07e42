// Page numbering of the printed dossier and the order of its chapters: the
// numbering dialog ("Modification des options de numérotation...") and the
// chapter order dialog ("Ordre des impressions"), as models a front end
// draws and drives.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace velmora {

// The chapter order file, in the installation's program folder beside
// sys.qor: the current folder moves while the program runs.
std::string CheminOrdreImpression();

struct ReglagesNumerotation {
  int type = 0;     // 0 none; bits 1 folder name, 2 chapter name, 4 page number
  std::string nom;  // folder name printed for the dossier, up to 50 characters
};

// ChargeNumerotation: loads the chapter order, reads "Numerotation"/"Type"
// and "Numerotation"/"<dossier code>Dossier" (default `prenomNom`) from
// sys.qor. True when numbering is on.
bool ChargeNumerotation(const std::string& codeDossier, const std::string& prenomNom,
                        ReglagesNumerotation& reglages);

// ChargeNumerotation, then the type and folder name into the footers'
// settings (ReglageNumerotation). True when numbering is on.
bool AppliqueNumerotation(const std::string& codeDossier, const std::string& prenomNom);

// "Numérotation des impressions active." / "... inactive."
std::string TexteEtatNumerotation(bool active);

class TFRM_numerotation {
 public:
  enum Choix { ParChapitre, Aucune, Globale };

  TFRM_numerotation(std::string codeDossier, std::string prenomNom);

  // Opening: settings read, controls set from the type.
  void FormShow();
  void ChoisitNumerotation(Choix choix);       // the three radio buttons
  void CBX_nomDossierChange(int item);         // "Vide", "Nom du dossier", "Autre"
  void cbx_chapitreChange(int item);           // "Vide", "Nom du chapitre"
  void CBX_numerotationChange(int item);       // without / with page numbers
  void EDT_nomDossierChange(const std::string& texte);
  // "Valider": options applied and saved; the dialog closes.
  void BT1Click();

  // What the front end shows.
  int type = 0;
  Choix choix = Aucune;
  bool optionsVisibles = false;
  int dossier = 0;
  int chapitre = 0;
  int numerotation = 0;
  bool numerotationActive = false;
  std::string nomDossier;
  bool nomDossierActif = false;
  std::string exemple;

 private:
  void AppliqueOptions();
  void SuitLesBits();
  void SuitLeChapitre();
  std::string codeDossier_;
  std::string prenomNom_;
  std::string nomEnregistre_;
};

class TFRM_OrdreImpression {
 public:
  // Loads the order file; each entry shows its chapter's title and keeps its code.
  TFRM_OrdreImpression();

  struct Entree {
    std::string titre;
    std::string code;
  };
  const std::vector<Entree>& ListeNumerotation() const { return entrees_; }
  int selection = -1;

  // "+" and "-", buttons or keys: the selected entry one place up or down.
  void Monte();
  void Descend();
  // Drag and drop of entry `depart` onto entry `arrivee` (-1 past the end).
  void Deplace(int depart, int arrivee);
  // "Valider": the codes in their new order written to the order file.
  bool Valider();

 private:
  std::vector<Entree> entrees_;
};

}  // namespace velmora
