#include "reports/common/layout_frame.h"

#include <algorithm>
#include <cstdio>

#include "document/base/print_constants.h"
#include "document/style/editions.h"
#include "foundation/household/client_detail.h"
#include "foundation/text/page_numbers.h"
#include "platform/canvas/canvas_fonts.h"
#include "platform/canvas/report_canvas.h"
#include "platform/text_encoding.h"

namespace velmora {

TraceRapport* TraceRapportCourante = nullptr;

void AjouteRangee(Tsimpression& s, const std::string& descripteur,
                  const std::vector<std::string>& cellules) {
  if (const auto* r = dynamic_cast<const LayoutReport*>(s.Document);
      r && r->BandesTalmoSeulement && !EstEditionTalmo()) {
    const std::string style = descripteur.substr(0, descripteur.find('/'));
    if (style == "TBGC" || style == "EFHC") return;
  }
  // The table layer splits the row's text on "\\": a name or label holding
  // one would push every later cell a column to the right.
  std::vector<std::string> propres = cellules;
  for (std::string& c : propres) std::replace(c.begin(), c.end(), '\\', '/');
  if (TraceRapportCourante && TraceRapportCourante->rangee)
    TraceRapportCourante->rangee(descripteur, propres);
  std::string textes;
  for (size_t i = 0; i < propres.size(); ++i) textes += (i ? "\\" : "") + propres[i];
  s.AjouteLigne(descripteur, textes);
}

void SignaleAnomalieRapport(const std::string& message) {
  std::fprintf(stderr, "report: %s\n", Cp1252ToUtf8(message).c_str());
  if (TraceRapportCourante && TraceRapportCourante->anomalie) TraceRapportCourante->anomalie(message);
}

std::string SectionDuTitre(const std::string& titre) {
  const size_t debut = titre.find(';');
  if (debut == std::string::npos) return {};
  const std::string section = titre.substr(debut + 1, titre.find(';', debut + 1) - debut - 1);
  const size_t a = section.find_first_not_of(' ');
  return a == std::string::npos ? "" : section.substr(a, section.find_last_not_of(' ') - a + 1);
}

std::string SansPointVirgule(std::string texte) {
  std::replace(texte.begin(), texte.end(), ';', ' ');
  std::erase_if(texte, [](char c) { return c == '\r' || c == '\n'; });
  return texte;
}

void ImprimeElementTrace(Tsimpression& s, const std::string& motCle, const std::string& texte) {
  if (TraceRapportCourante && TraceRapportCourante->element)
    TraceRapportCourante->element(motCle, texte);
  s.ImprimeElement(motCle, texte);
}

bool DrapeauPasse(const ChampsOptions& drapeaux, int champ, TestDrapeau test) {
  static const std::string kVide;
  const std::string& f =
      champ >= 0 && champ < kChampsOptions ? drapeaux[static_cast<size_t>(champ)] : kVide;
  switch (test) {
    case TestDrapeau::Oui: return f == "O";
    case TestDrapeau::SaufNon: return f != "N";
    case TestDrapeau::NonVide: return !f.empty();
    case TestDrapeau::Toujours: return true;
  }
  return false;
}

bool ChapitreChoisi(const ChampsOptions& drapeaux, const ChapitreRapport& chapitre) {
  if (chapitre.test == TestDrapeau::Toujours) return true;
  if (chapitre.champ < 0 || chapitre.champ >= kChampsOptions) return false;
  return DrapeauPasse(drapeaux, chapitre.champ, chapitre.test);
}

bool ChapitreImprime(const ChampsOptions& drapeaux, const ChapitreRapport& chapitre) {
  return chapitre.imprime && ChapitreChoisi(drapeaux, chapitre) && (!chapitre.aDire || chapitre.aDire());
}

bool UnDrapeauOui(const ChampsOptions& drapeaux, int premier, int dernier) {
  for (int champ = std::max(premier, 0); champ <= dernier && champ < kChampsOptions; ++champ)
    if (drapeaux[static_cast<size_t>(champ)] == "O") return true;
  return false;
}

void LayoutReport::ImprimeEntete(int) {
  Tsimpression s(this);
  s.AppliqueStyle("ENTETE1");
  EcritLigneEntete("", 1);
  EcritLigneEntete("", 2);
  s.AppliqueStyle("TEXTE1");
}

std::string LayoutReport::NomDossierOuvert() {
  return DetailClientCourant ? DetailClientCourant->PrenomNom() : "";
}

void LayoutReport::EcritMentionGauche(Tsimpression& s, const std::string& mention,
                                      const std::string& droite) {
  // The mention shares its line with a text at the right in "PIED2". Written
  // in a header style (14 points) it would run off the page over that text,
  // and the longer mention of one edition runs into a long dossier name even
  // at the footer's own size: it keeps its style but takes the largest size
  // that leaves the right-hand text its room.
  const std::string style = s.StyleCourant;
  s.AppliqueStyle("PIED2");
  const double largeurDroite =
      Canevas->TextWidth(ResolvePageCount(RemplaceChamps(droite, false), 999));
  s.AppliqueStyle(style);
  const double place = Canevas->PageWidth() - Canevas->MarginLeft() - Canevas->MarginRight() -
                       largeurDroite - kEcartPied;
  CanvasFont police = Canevas->Font();
  while (police.size > kTailleMinimalePied && TextWidthMm(police, mention) > place) --police.size;
  if (police.size != Canevas->Font().size) {
    FixeTaille(static_cast<int>(police.size));
    s.TailleAppliquee = static_cast<int>(police.size);
    Canevas->AdjustLineHeight();
  }
  EcritLignePied(mention, 1);
}

void LayoutReport::ImprimeMentionEtDroite(Tsimpression& s, const std::string& mention,
                                          const std::string& droite) {
  EcritMentionGauche(s, mention, droite);
  s.AppliqueStyle("PIED2");
  EcritLignePied(droite, 2);
}

void LayoutReport::ImprimePiedNumerote(Tsimpression& s, const std::string& mention,
                                       size_t longueurChapitre) {
  const double y = Canevas->Y();
  ImprimeMentionEtDroite(s, mention, ReglageNumerotation.Libelle);
  Canevas->SetY(y + 5);
  Rtf->NouveauParagraphe();
  const std::string numero =
      NumerotationGlobaleSuivante(ReglageNumerotation.Compteur, ReglageNumerotation.Type);
  EcritLignePied((ReglageNumerotation.Titre + " - <%page;").substr(0, longueurChapitre) + numero +
                     "%>",
                 2);
  Canevas->SetY(y);
}

void LayoutReport::NouvellePageChapitre(Tsimpression& s) { s.SautPage(false, false, 10, 15); }

void LayoutReport::ImprimeIntercalaireCadre(const Drapeaux& drapeaux,
                                                   const DescriptionIntercalaire& d,
                                                   const std::vector<std::string>& sections) {
  AjouteSignet("IMP_" + d.titreRapport);
  if (drapeaux[kOptionPremierDrapeau] != "O") return;
  AjouteSignet(d.libelleSignet + ";" + CodeDocument + ";1");
  Tsimpression s(this);
  NouvellePageChapitre(s);
  s.EcritEntetePied("1,2");
  std::string texte =
      d.bandeau + ";" + d.titreChapitre + ";" + SansPointVirgule(NomDossierOuvert()) + ";";
  for (const std::string& section : sections) texte += section + ";";
  ImprimeElementTrace(s, d.element, texte);
  NouvellePageRequise = true;
}

void LayoutReport::ImprimeIntercalaireCadre(const Drapeaux& drapeaux,
                                                   const std::string& titreRapport,
                                                   const std::string& titreChapitre,
                                                   const std::vector<std::string>& sections) {
  DescriptionIntercalaire d;
  d.titreRapport = titreRapport;
  d.titreChapitre = titreChapitre;
  ImprimeIntercalaireCadre(drapeaux, d, sections);
}

std::vector<std::string> LayoutReport::SectionsChoisies(
    const Drapeaux& drapeaux, const std::vector<ChapitreRapport>& chapitres) {
  std::vector<std::string> sections;
  for (const ChapitreRapport& c : chapitres)
    if (!c.section.empty() && ChapitreChoisi(drapeaux, c) && (!c.aDire || c.aDire()))
      sections.push_back(c.section);
  return sections;
}

void LayoutReport::ExecuteChapitres(const Drapeaux& drapeaux,
                                           const DescriptionIntercalaire& divider,
                                           const std::vector<ChapitreRapport>& chapitres,
                                           const std::function<bool(const Drapeaux&)>& intercalaire) {
  ExecuteChapitres(
      drapeaux,
      [&] {
        if (intercalaire && !intercalaire(drapeaux)) return;
        // A divider over chapters that all have nothing to say would be
        // followed at once by the next one.
        bool muets = false, parle = false;
        for (const ChapitreRapport& c : chapitres) {
          if (!c.imprime || !ChapitreChoisi(drapeaux, c)) continue;
          (c.aDire && !c.aDire() ? muets : parle) = true;
        }
        if (muets && !parle) return;
        ImprimeIntercalaireCadre(drapeaux, divider, SectionsChoisies(drapeaux, chapitres));
      },
      chapitres);
}

void LayoutReport::ExecuteChapitres(const Drapeaux& drapeaux,
                                    const std::function<void()>& intercalaire,
                                    const std::vector<ChapitreRapport>& chapitres) {
  Tsimpression s(this);
  s.ChargePolices();
  if (intercalaire) intercalaire();
  for (const ChapitreRapport& c : chapitres) {
    if (!ChapitreImprime(drapeaux, c)) continue;
    if (NouvellePageRequise) {
      if (c.nouvellePage)
        c.nouvellePage();
      else
        NouvellePageChapitre(s);
    }
    c.imprime();
  }
}

void LayoutReport::OuvreChapitre(Tsimpression& s, const std::string& titre) {
  s.EcritEntetePied("1,1");
  ImprimeMentionOkapiWealthCo(this, NomDossierOuvert());
  ImprimeElementTrace(s, "Titre", titre);
}

void LayoutReport::OuvreChapitre(Tsimpression& s, const OuvertureChapitre& o) {
  const std::string signet = o.signet + ";" + CodeDocument + ";" + std::to_string(o.numero);
  if (o.mentionEdition && o.mentionAvantEntete) ImprimeMentionOkapiWealthCo(this, NomDossierOuvert());
  s.EcritEntetePied("1,1");
  if (o.mentionEdition && !o.mentionAvantEntete)
    ImprimeMentionOkapiWealthCo(this, NomDossierOuvert());
  if (o.placeSignet == PlaceSignet::AvantTitre) AjouteSignet(signet);
  ImprimeElementTrace(s, "Titre", o.titre);
  s.LimiteBas = o.limiteBas;
  if (o.placeSignet == PlaceSignet::ApresLimite) AjouteSignet(signet);
  if (!o.style.empty()) s.AppliqueStyle(o.style);
  for (int i = 0; i < o.lignesVides; ++i) NouvelleLigne();
  if (o.placeSignet == PlaceSignet::ApresLignes) AjouteSignet(signet);
}

void LayoutReport::FermeChapitre() {
  MentionFinChapitre(this, 275);
  NouvellePageRequise = true;
}

bool LayoutReport::SautAvecTitreSiBesoin(Tsimpression& s, float seuil) {
  if (PositionY() <= seuil) return false;
  MentionFinChapitre(this, 275);
  s.SautPage(true, false, 10, 15);
  ImprimeMentionOkapiWealthCo(this, NomDossierOuvert());
  return true;
}

float LayoutReport::BasDesGraphes() const {
  // The footer's line sits just above the bottom margin; a chart keeps a few
  // millimetres from it.
  constexpr float kEcartPiedGraphes = 12;
  return static_cast<float>(HauteurPage) - MargeBas - kEcartPiedGraphes;
}

bool LayoutReport::SautAvantBloc(Tsimpression& s, float hauteur) {
  if (hauteur > BasDesGraphes() - MargeHaut) return false;
  return SautAvecTitreSiBesoin(s, BasDesGraphes() - hauteur);
}

void LayoutReport::ImprimePiedMode1SelonVariante(Tsimpression& s, const VariantePied& v,
                                                 const std::string& mention,
                                                 const std::string& nom) {
  if (v.testEditionMode1 && ImprimePiedOkapiWealthCo(this)) return;
  if (v.mentionMode1) {
    ImprimeMentionEtDroite(s, mention, nom);
  } else {
    EcritLignePied("", 1);
    s.AppliqueStyle("PIED2");
    EcritLignePied(nom, 2);
  }
}

void LayoutReport::ImprimePiedSelonVariante(int mode, const char* style, const VariantePied& v,
                                            const std::function<void(Tsimpression&)>& mode1,
                                            size_t longueurChapitre) {
  Tsimpression s(this);
  s.AppliqueStyle(style);
  if ((mode == 12 && !v.videMode12) || (mode == 22 && !v.videMode22) ||
      (mode == 11 && !v.numeroteMode11))
    mode = 0;
  switch (mode) {
    case 1:
      mode1(s);
      break;
    case 2:
    case 12:
      EcritLignePied("", 1);
      EcritLignePied("", 2);
      break;
    case 22:
      // Numbered throughout, a divider page carries its number too; the
      // cover does not.
      EcritLignePied("", 1);
      s.AppliqueStyle("PIED2");
      EcritLignePied(v.pageMode22 && Canevas->PageNumber() > 1 ? kPiedPages : "", 2);
      break;
    case 11:
      if (ImprimePiedOkapiWealthCo(this)) break;
      ImprimePiedNumerote(s, MentionPiedPage(), longueurChapitre);
      break;
    default:
      if (v.dernierStyle) {
        if (ImprimePiedOkapiWealthCo(this)) break;
        ImprimeMentionEtDroite(s, MentionPiedPage(), kPiedPages);
      } else {
        EcritMentionGauche(s, MentionPiedPage(), kPiedPages);
        EcritLignePied(kPiedPages, 2);
      }
      break;
  }
  s.AppliqueStyle("TEXTE1");
}

}  // namespace velmora
