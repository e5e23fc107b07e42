/*
 * Holds the colours, fonts and shared settings that the report code reads, and puts the changeable
 * ones back on demand. The starting values of the theme colours and of the RTF colour table sit in
 * private constants, and the public variables are copies of them, so that a theme can overwrite
 * the copies and ReinitialiseConstantesImpression can restore them. The band fills and the footer
 * message are set through InitialiseValeursImpression instead, which the reset also calls.
 */
#include "document/base/print_constants.h"

namespace velmora {
namespace {

// These come before the variables that copy them: objects of one source file are initialised in
// the order they are written, so moving them below RTF_G would copy strings not yet constructed.
const Rcouleur kG{CouleurRvb(86, 93, 103), "10", ";\\red86\\green93\\blue103"};
const Rcouleur kFushia{CouleurRvb(185, 0, 87), "11", ";\\red155\\green0\\blue87"};
const Rcouleur kOr{CouleurRvb(138, 121, 86), "12", ";\\red138\\green121\\blue103"};
const Rcouleur kCadre{CouleurRvb(86, 93, 103), "13", ";\\red86\\green93\\blue103"};

// Entry n is at index n - 1: colour "11" is element 10 and has the same text as kFushia.EntreeRtf,
// so the two must be changed together.
const std::array<std::string, 13> kTableCouleurs = {
    ";\\red0\\green0\\blue0",      ";\\red255\\green255\\blue0",
    ";\\red0\\green255\\blue0",    ";\\red0\\green0\\blue255",
    ";\\red255\\green0\\blue255",  ";\\red255\\green102\\blue0",
    ";\\red255\\green255\\blue255", ";\\red79\\green52\\blue104",
    ";\\red255\\green102\\blue0",  ";\\red86\\green93\\blue103",
    ";\\red155\\green0\\blue87",   ";\\red138\\green121\\blue103",
    ";\\red86\\green93\\blue103"};

}  // namespace

const Rcouleur RTF_NOIR{CouleurRvb(0, 0, 0), "1", "{;\\red000\\green000\\blue000}"};
const Rcouleur RTF_JAUNE{CouleurRvb(255, 255, 0), "2", ";\\red255\\green213\\blue043"};
const Rcouleur RTF_VERT{CouleurRvb(0, 128, 0), "3", ";\\red000\\green111\\blue036"};
const Rcouleur RTF_BLEU{CouleurRvb(0, 0, 255), "4", ";\\red000\\green000\\blue128"};
const Rcouleur RTF_ROSE{CouleurRvb(128, 0, 128), "5", ";\\red116\\green000\\blue013"};
const Rcouleur RTF_DIVUVA{CouleurRvb(255, 102, 0), "6", ";\\red255\\green102\\blue0"};
const Rcouleur RTF_BLANC{CouleurRvb(255, 255, 255), "7", ";\\red255\\green255\\blue255"};
const Rcouleur RTF_BLEUNUIT{CouleurRvb(79, 52, 104), "8", ";\\red000\\green000\\blue128"};
const Rcouleur RTF_JAUNEDIVUVA{CouleurRvb(255, 102, 0), "9", ";\\red255\\green102\\blue0"};
const Rcouleur RTF_COULEURDEFAUT{CouleurRvb(255, 102, 0), "9", ";\\red255\\green102\\blue0"};

Rcouleur RTF_G = kG;
Rcouleur RTF_FUSHIA = kFushia;
Rcouleur RTF_OR = kOr;
Rcouleur RTF_CADRE = kCadre;

std::array<std::string, 13> TableCouleursRtf = kTableCouleurs;

// "\fprq2" (variable pitch) on every entry: readers then know the pitch and,
// with the header's code page, the characters.
const Rpolice POLICE_ARIAL{"Arial", "\\f1", "{\\f1\\fswiss\\fprq2\\fcharset0 Arial;}"};
const Rpolice POLICE_TIMES{"Times New Roman", "\\f0",
                           "{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}"};
const Rpolice POLICE_ARIALNARROW{"Arial Narrow", "\\f2",
                                 "{\\f2\\fswiss\\fprq2\\fcharset0 Arial Narrow;}"};
const Rpolice POLICE_WINGDINGS{
    "Wingdings", "\\f14",
    "{\\f14\\fnil\\fcharset2\\fprq2{\\*\\panose 05000000000000000000}Wingdings;}"};
const Rpolice POLICE_CALIBRI{"Calibri", "\\f7", "{\\f7\\fnil\\fcharset0 Calibri;}"};

Rcouleur CouleurBande1 = RTF_NOIR;
Rcouleur CouleurBande2 = RTF_NOIR;
std::string MessagePied;

void InitialiseValeursImpression(const std::string& codeEdition) {
  CouleurBande1 = RTF_NOIR;
  CouleurBande2 = RTF_NOIR;
  // Trailing blanks are dropped so that a padded "TALMO  " still gets the notice; leading blanks
  // or lower case do not match.
  std::string edition = codeEdition;
  while (!edition.empty() && edition.back() == ' ') edition.pop_back();
  MessagePied = edition == "TALMO"
                    ? "Le présent document reprend l'ensemble des informations que vous "
                      "nous avez communiquées, il est non contractuel et ne saurait avoir "
                      "valeur d'expertise."
                    : "";
}

bool ImpressionsActuelles = true;
TThemeCouleur2015 ThemeCourant;
TReglageNumerotation ReglageNumerotation;
bool AvecCoordonneesConseiller = false;

void ReinitialiseConstantesImpression() {
  ImpressionsActuelles = true;
  ThemeCourant = TThemeCouleur2015{};
  ReglageNumerotation = TReglageNumerotation{};
  AvecCoordonneesConseiller = false;
  RTF_G = kG;
  RTF_FUSHIA = kFushia;
  RTF_OR = kOr;
  RTF_CADRE = kCadre;
  TableCouleursRtf = kTableCouleurs;
  // The band fills and the footer message are restored only by this call.
  InitialiseValeursImpression("");
}

std::string EchappeTexteRtf(const std::string& texte) {
  std::string out;
  // Room for a quarter more than the text saves reallocations; the string still grows if needed,
  // since a byte E9 alone becomes four characters, \'e9.
  out.reserve(texte.size() + texte.size() / 4);
  AjouteTexteRtf(out, texte);
  return out;
}

}  // namespace velmora
