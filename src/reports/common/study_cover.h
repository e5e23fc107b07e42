// The cover page of a study: its text of ";"-separated fields (title, whom
// the study is for, the adviser's block, the logo, the dates), the fields
// listed as data, and the page that prints it. The studies of several
// families print their covers through it.
#pragma once

#include <string>
#include <vector>

#include "document/style/style_printing.h"
#include "reports/common/layout_frame.h"

namespace velmora {

// The logo of a cover: the last "LOGO=" line of the program's
// ..\FIC01\PARAM.DTA, up to the comma after it (no comma: no logo). A web
// address, a network share or a file that is not there gives the default.
// Paths are the program folder's; the process's folder is never changed.
// `sansRepli`: a file that cannot be read and a logo that is not a picture
// of the installation give no logo instead of the default.
std::string LogoPageGarde(bool sansRepli = false);
inline constexpr const char kLogoParDefaut[] = "..\\images\\logo.bmp";

// The adviser's lines of a cover, from the user who owns the open dossier;
// all empty when there is none. `dateJour` goes into the first.
struct ConseillerPageGarde {
  std::string auteur;     // "Etude réalisée le <date>, par <firm>"
  std::string lignes[3];  // the address lines, those not blank
  std::string ville;      // postcode and town
  std::string telephone, telecopie, email;
  std::string nomEdition; // the firm's name
};
// A user without a firm name signs with his own name and address: built
// here, never written into the shared UTILISAT buffer.
ConseillerPageGarde LitConseillerPageGarde(const std::string& dateJour);

// The cover's telephone and e-mail lines, each label with its number or
// address: one the firm does not store is left out, an empty line when none.
std::string LigneTelephoneFax(const ConseillerPageGarde& c);
std::string LigneEmail(const ConseillerPageGarde& c);

// A user's text put into a field of a page element: its ";" (the fields'
// separator) become blanks and its control characters go.
std::string ChampElement(const std::string& texte);

// What a field of the cover text holds.
enum class ChampGarde {
  Titre,
  Destinataire,
  Realisation,       // "Etude réalisée le <today>, par <adviser>"
  Adresse1,
  Adresse2,          // line 2, then " - " and line 3 when it holds anything
  Localite,
  TelephoneFax,      // "Tél : <tel> - Fax : <fax>", what is stored of it
  Email,             // "E-Mail : <e-mail>" when stored
  DonneesChiffrees,  // "Données chiffrées au <work date>"
  Vide,
  Bandeau,           // "DIVUVA"
  Logo,
  CodeClient,
  TailleTitre,       // "20"
  TailleTitreRtf,    // "40"
  LargeurCadre,      // "10000"
  HauteurCadre,      // "850"
  DateTravail,
  DateSituation,     // DateSimulation, empty when none
  NomConseiller,
};

// The 19 fields of a study's cover in their order.
const std::vector<ChampGarde>& ChampsGardeEtude();

// Where the cover element finds the title, the addressee, the dates and the
// study line among these fields; those not listed are -1.
DispositionGarde DispositionGardeEtude(const std::vector<ChampGarde>& champs);

struct PageGardeEtude {
  std::string element = "GARDE";
  std::string titre;
  std::string destinataire;
  std::vector<ChampGarde> champs = ChampsGardeEtude();
  bool nouvellePage = true;  // the cover opens its own portrait page
  bool logoSansRepli = false;  // see LogoPageGarde
};

// The element's text, each field followed by ";". Today is the clock's, the
// work date DateSimulation when it is set; a 1 January date is its year.
std::string TexteGardeEtude(const PageGardeEtude& p, const std::string& codeClient);
// The cover page: header and footer "1,2", the element between two empty
// lines; the next section opens a new page.
void ImprimePageGardeEtude(LayoutReport& r, const PageGardeEtude& p);

}  // namespace velmora
