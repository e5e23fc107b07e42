#include "document/tables/table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "platform/canvas/canvas_fonts.h"

namespace velmora {

namespace {

std::vector<std::string> DecoupeTout(const std::string& texte, char separateur) {
  std::vector<std::string> morceaux(1);
  for (char c : texte) {
    if (c == separateur)
      morceaux.emplace_back();
    else
      morceaux.back() += c;
  }
  return morceaux;
}

int CompteVirgules(const std::string& texte) {
  return static_cast<int>(std::count(texte.begin(), texte.end(), ','));
}

// The next piece of a text cut at each separator; empty ones past the last.
std::string_view MorceauSuivant(std::string_view& reste, bool& fini, char separateur) {
  if (fini) return {};
  const size_t p = reste.find(separateur);
  if (p == std::string_view::npos) {
    fini = true;
    return reste;
  }
  const std::string_view morceau = reste.substr(0, p);
  reste.remove_prefix(p + 1);
  return morceau;
}

const Rcouleur& CouleurTexteNommee(std::string_view nom, bool talmo);

const std::string& Morceau(const std::vector<std::string>& morceaux, size_t i) {
  static const std::string vide;
  return i < morceaux.size() ? morceaux[i] : vide;
}

// A row's own part of its cells (TLigne::Propres), numbers as 7-bit groups.
void EcritNombrePropre(std::string& p, size_t n) {
  do {
    const unsigned char octet = static_cast<unsigned char>(n & 0x7F);
    n >>= 7;
    p += static_cast<char>(n ? octet | 0x80 : octet);
  } while (n);
}

size_t LitNombrePropre(std::string_view p, size_t& pos) {
  size_t n = 0;
  for (int decalage = 0; pos < p.size(); decalage += 7) {
    const unsigned char octet = static_cast<unsigned char>(p[pos++]);
    n |= static_cast<size_t>(octet & 0x7F) << decalage;
    if (!(octet & 0x80)) break;
  }
  return n;
}

void AjoutePropre(std::string& p, int fond, std::string_view texte) {
  EcritNombrePropre(p, static_cast<size_t>(fond));
  EcritNombrePropre(p, texte.size());
  p += texte;
}

struct Propre {
  size_t fond = 0;
  std::string_view texte;
};

// The own parts of a row's cells, read one after the other; past the last,
// an empty text on the first background.
class LecteurPropres {
 public:
  explicit LecteurPropres(std::string_view p) : p_(p) {}
  Propre Suivante() {
    if (pos_ >= p_.size()) return {};
    Propre r;
    r.fond = LitNombrePropre(p_, pos_);
    const size_t longueur = std::min(LitNombrePropre(p_, pos_), p_.size() - pos_);
    r.texte = p_.substr(pos_, longueur);
    pos_ += longueur;
    return r;
  }

 private:
  std::string_view p_;
  size_t pos_ = 0;
};

// Cell i's own part.
Propre LitPropre(std::string_view p, size_t i) {
  LecteurPropres lecteur(p);
  for (size_t c = 0; c < i; ++c) lecteur.Suivante();
  return lecteur.Suivante();
}

// A row's cells' backgrounds and texts, cell after cell from the first:
// a row that shares its cells reads them from its own part in one pass.
class CellulesDeLigne {
 public:
  CellulesDeLigne(const TLigne& l, const std::vector<Rcouleur>& fonds)
      : l_(l), fonds_(fonds), lecteur_(l.Propres) {}
  // Moves to cell i, the one after the cell before.
  void Va(size_t i) {
    i_ = i;
    if (l_.Modele) propre_ = lecteur_.Suivante();
  }
  const Rcouleur& Fond() const { return l_.Modele ? fonds_[propre_.fond] : l_.Cellules[i_].Fond; }
  std::string_view Texte() const {
    return l_.Modele ? propre_.texte : std::string_view(l_.Cellules[i_].Texte);
  }

 private:
  const TLigne& l_;
  const std::vector<Rcouleur>& fonds_;
  LecteurPropres lecteur_;
  Propre propre_;
  size_t i_ = 0;
};

// What a cell's word says, worked out again only when the word differs from
// the cell before's: a row's cells mostly repeat theirs.
template <typename T, typename Lit>
class ParMot {
 public:
  explicit ParMot(Lit lit) : lit_(lit) {}
  T operator()(const std::string& mot) {
    if (!mot_ || *mot_ != mot) {
      valeur_ = lit_(mot);
      mot_ = &mot;
    }
    return valeur_;
  }

 private:
  Lit lit_;
  const std::string* mot_ = nullptr;
  T valeur_{};
};

template <typename T, typename Lit>
ParMot<T, Lit> Memorise(Lit lit) {
  return ParMot<T, Lit>(lit);
}

// What the descriptors and row codes say, kept for the thread by all it
// depends on: tables come and go with each report while these repeat.
// Forgotten all at once past a bound no report reaches.
template <class V>
class Connus {
 public:
  // Looks for the value of these parts, each kept apart by its length.
  V* Trouve(std::initializer_list<std::string_view> parties) {
    cle_.clear();
    for (const std::string_view partie : parties) {
      cle_ += std::to_string(partie.size());
      cle_ += ':';
      cle_ += partie;
    }
    const auto i = valeurs_.find(cle_);
    return i == valeurs_.end() ? nullptr : &i->second;
  }
  // Keeps the value of the parts last looked for.
  V& Garde(V valeur) {
    constexpr size_t kMax = 4096;
    if (valeurs_.size() >= kMax) valeurs_.clear();
    return valeurs_.emplace(cle_, std::move(valeur)).first->second;
  }

 private:
  std::unordered_map<std::string, V> valeurs_;
  std::string cle_;
};

// A cell's font size: a run of stray digits in a descriptor must not reach
// the fonts.
int TaillePolice(const std::string& taille) {
  return std::clamp(ConvertitEnEntier(taille), 0, TTableau::kTailleMaximale);
}

void AjouteMot(std::string& style, const char* mot) {
  if (!style.empty()) style += '+';
  style += mot;
}

bool Commence(const std::string& texte, char c) { return !texte.empty() && texte[0] == c; }

const char* MotBordureParSomme(int somme) {
  switch (somme) {
    case 2: return "BOXLINETOP";
    case 4: return "BOXLINEBOTTOM";
    case 6: return "BOXLINETOPBOTTOM";
    case 8: return "BOXLINERIGHT";
    case 10: return "HAUTDROITE";
    case 12: return "DROITEBAS";
    case 14: return "BOXLINENOLEFT";
    case 16: return "BOXLINELEFT";
    case 18: return "HAUTGAUCHE";
    case 20: return "BOXLINELEFTBOTTOM";
    case 22: return "BOXLINENORIGHT";
    case 24: return "BOXLINELEFTRIGHT";
    case 26: return "BOXLINENOBOTTOM";
    case 28: return "BOXLINENOTOP";
    case 30: return "BOXLINEALL";
    default: return "BOXLINENONE";
  }
}

}  // namespace

TTableau::TTableau(Timp_rtf_document* document, int placement)
    : Document(document), Placement(placement) {}

std::vector<std::string> TTableau::DecoupeTexte(const std::string& texte, int n,
                                                const std::string& separateur) {
  std::vector<std::string> morceaux(static_cast<size_t>(std::max(n, 0)));
  if (n <= 0) return morceaux;
  if (separateur.empty()) {
    morceaux[0] = texte;
    return morceaux;
  }
  size_t debut = 0;
  for (int i = 0; i < n - 1; ++i) {
    const size_t p = texte.find(separateur, debut);
    if (p == std::string::npos) {
      morceaux[static_cast<size_t>(i)] = texte.substr(debut);
      return morceaux;
    }
    morceaux[static_cast<size_t>(i)] = texte.substr(debut, p - debut);
    debut = p + separateur.size();
  }
  morceaux[static_cast<size_t>(n - 1)] = texte.substr(std::min(debut, texte.size()));
  return morceaux;
}

std::string_view TTableau::GardePropres(const std::string& propres) {
  constexpr size_t kBloc = size_t{64} << 10;
  if (propres_.empty() ||
      propres_.back().capacity() - propres_.back().size() < propres.size()) {
    propres_.emplace_back().reserve(std::max(kBloc, propres.size()));
  }
  std::string& bloc = propres_.back();
  const size_t debut = bloc.size();
  bloc += propres;  // within its capacity: the block does not move
  return std::string_view(bloc).substr(debut);
}

void TTableau::Vide() {
  ++versionLignes_;
  NombreLignes = 1;
  Lignes.resize(1);
  Lignes[0] = TLigne{};
  propres_.clear();
  modeles_.clear();
  fonds_.clear();
  DescripteurCourant.clear();
  ModelePolice.clear();
  ListeBordures.clear();
  Epaisseur = 0;
  FondDefaut = RTF_NOIR;
  OmbrageDefaut = 0;
  CelluleDefaut.Fond = RTF_NOIR;
  CelluleDefaut.Ombrage = 0;
  MaxCellules = 0;
  LigneMaxCellules = 0;
  IndexTitre = 0;
  DernierSousTitre = 0;
  PremierSousTitre = 0;
  PremierPied = 0;
}

void TTableau::NouvelleLigneOuverte() {
  ++versionLignes_;
  ++NombreLignes;
  if (Lignes.size() < static_cast<size_t>(NombreLignes))
    Lignes.emplace_back();
  else
    Ouverte() = TLigne{};
}

void TTableau::RegleTypeLigne(int ligne, const std::string& type) {
  TLigne& l = Lignes[static_cast<size_t>(ligne)];
  l.Type = type;
  if (type == "T1") {
    if (TitreVu)
      l.Type = "L1";
    else
      TitreVu = true;
    IndexTitre = ligne;
    EntreSousTitres = true;
  }
  if (Commence(l.Type, 'F') && PremierPied == 0) PremierPied = ligne;
}

// ---- Adding rows ----------------------------------------------------------------

const TTableau::AttributsLigne* TTableau::AttributsVusPour(const std::string& brut) const {
  for (const AttributsVus& a : attributsVus_)
    if (a.brut == brut && a.edition == Edition && a.actuelles == ImpressionsActuelles) return a.lus.get();
  return nullptr;
}

const TTableau::AttributsLigne& TTableau::GardeAttributs(const std::string& brut,
                                                        AttributsPartages lus) {
  AttributsVus* a = nullptr;
  if (attributsVus_.size() < kAttributsGardes) {
    a = &attributsVus_.emplace_back();
  } else {
    a = &attributsVus_[prochainRemplace_];
    prochainRemplace_ = (prochainRemplace_ + 1) % kAttributsGardes;
    // Rows made from the entry let go may still point to its cells.
    modeles_.push_back(std::move(a->lus));
  }
  a->brut = brut;
  a->edition = Edition;
  a->actuelles = ImpressionsActuelles;
  a->lus = std::move(lus);
  return *a->lus;
}

TTableau::AttributsPartages TTableau::AttributsDe(const std::string& descripteur,
                                                 const std::string& edition) {
  thread_local Connus<AttributsPartages> connus;
  if (const AttributsPartages* lus =
          connus.Trouve({descripteur, ImpressionsActuelles ? "1" : "0", edition}))
    return *lus;
  return connus.Garde(LitAttributs(descripteur, edition));
}

void TTableau::AjouteLigneTableau(const std::string& descripteur, const std::string& textes) {
  // A descriptor already seen as given is not put in capitals again.
  if (const AttributsLigne* lus = AttributsVusPour(descripteur)) {
    AjouteLigneAttributs(*lus, textes);
    TermineSiFin(DescripteurCourant);
    return;
  }
  const std::string d = MetEnMajuscules(descripteur);
  if (FindPos(")(", d) > 0) {
    AjouteLigneAttributs(GardeAttributs(descripteur, AttributsDe(d, Edition)), textes);
  } else {
    const int p = FindPos("\\", d);
    std::string code;
    std::string partie;
    bool parDefaut = false;
    if (p <= 1) {
      code = p == 0 ? d : std::string();
      const int q = FindPos("\\", DescripteurCourant);
      if (q > 0) {
        partie = CopyFrom(DescripteurCourant, q);
      } else {
        partie = "\\25\\C";
        parDefaut = true;
      }
    } else {
      code = CopyFrom(d, 1, p - 1);
      partie = CopyFrom(d, p);
    }
    LitCodeLigne(code, partie);
    if (!parDefaut) {
      AjouteLigneCodee(DescripteurCourant, ModelePolice, textes, ListeBordures);
    } else {
      const std::vector<std::string> t = DecoupeTout(textes, '\\');
      AjouteLigneCodee(DescripteurCourant, ModelePolice, t[0], ListeBordures);
      for (size_t i = 1; i < t.size(); ++i) AjouteCellule(t[i]);
    }
  }
  TermineSiFin(DescripteurCourant);
}

void TTableau::TermineSiFin(const std::string& descripteur) {
  if (descripteur.rfind("F1", 0) == 0) ImprimeTableau(0, 0);
}

TTableau::AttributsPartages TTableau::LitAttributs(const std::string& descripteur,
                                                  const std::string& edition) {
  auto lu = std::make_shared<AttributsLigne>();
  AttributsLigne& lus = *lu;
  const std::vector<std::string> d = DecoupeTexte(descripteur, 3, "\\");
  const std::vector<std::string> groupes = DecoupeTout(d[0], ',');
  const std::vector<std::string> largeurs = DecoupeTout(d[1], ',');
  const std::vector<std::string> alignements = DecoupeTout(d[2], ',');
  const int n = std::min(1 + CompteVirgules(d[1]), kMaxCellules);
  lus.suite = "\\" + d[1] + "\\" + d[2];
  std::vector<TColonne>& cellules = lus.cellules;
  cellules.resize(static_cast<size_t>(n));
  lus.fonds.assign(static_cast<size_t>(n), nullptr);

  std::vector<std::string> parties(5);
  std::string type;
  std::string nomFond;
  int ombrage = 0;
  std::string nomPolice;
  int chiffreTrait = 0;
  const bool talmo = edition == "TALMO";
  for (int i = 0; i < n; ++i) {
    const std::string& g = Morceau(groupes, static_cast<size_t>(i));
    const std::string interieur =
        g.size() > 2 ? g.substr(1, g.size() - 2) : std::string();
    if (!interieur.empty()) parties = DecoupeTexte(interieur, 5, ")(");

    switch (CharAt(parties[0], 1)) {
      case 'A': type = "F2"; break;
      case 'B': type = "B1"; break;
      case 'F': type = "F1"; break;
      case 'L': type = "L1"; break;
      case 'S': type = "S1"; break;
      case 'T': type = "T1"; break;
      default: break;
    }

    const std::string& fond = parties[1];
    const char lettreFond = CharAt(fond, 1);
    const char* nom = nullptr;
    switch (lettreFond) {
      case 'B': nom = "RTF_BLANC"; break;
      case 'G':
      case 'T': nom = ImpressionsActuelles || talmo ? "RTF_G" : "RTF_NOIR"; break;
      case 'K': nom = ImpressionsActuelles ? "RTF_CADRE" : "RTF_G"; break;
      case 'O': nom = "RTF_OR"; break;
      case 'U': nom = "RTF_FUSHIA"; break;
      default: break;
    }
    if (nom != nullptr) {
      nomFond = nom;
      ombrage = ConvertitEnEntier(CopyFrom(fond, 2));
    }

    const std::string& police = parties[2];
    switch (CharAt(police, 1)) {
      case 'A': nomPolice = !ImpressionsActuelles && talmo ? "Calibri" : "Arial"; break;
      case 'R': nomPolice = "Calibri"; break;
      case 'T':
        nomPolice = !ImpressionsActuelles && talmo ? "Calibri" : "Times New Roman";
        break;
      default: break;
    }
    int taille = 0;
    std::string style;
    std::string couleur = "RTF_NOIR";
    for (size_t k = 0; k < police.size(); ++k) {
      const char c = police[k];
      if (c == 'C' && k + 1 < police.size() && police[k + 1] == '#') {
        const size_t fin = police.find('#', k + 2);
        if (fin == std::string::npos) {
          couleur = police.substr(k + 2);
          break;
        }
        couleur = police.substr(k + 2, fin - (k + 2));
        k = fin;
      } else if (c == 'G') {
        AjouteMot(style, "GRAS");
      } else if (c == 'I') {
        AjouteMot(style, "ITALIQUE");
      } else if (c == 'S') {
        AjouteMot(style, "SOULIGNE");
      } else if (c == 'N') {
        style.clear();
      } else {
        // A run of stray digits must not overflow the size.
        const int chiffre = c >= '0' && c <= '9' ? c - '0' : 0;
        taille = taille > 9999 ? taille : taille * 10 + chiffre;
      }
    }

    int somme = 0;
    bool vu[4] = {false, false, false, false};
    for (char c : parties[3]) {
      const int index = c == 'H' ? 0 : c == 'B' ? 1 : c == 'D' ? 2 : c == 'G' ? 3 : -1;
      if (index >= 0) {
        if (!vu[index]) somme += 2 << index;
        vu[index] = true;
      } else {
        chiffreTrait = c >= '0' && c <= '9' ? c - '0' : 0;
      }
    }

    TColonne& cellule = cellules[static_cast<size_t>(i)];
    cellule.Largeur = ConvertitEnEntier(Morceau(largeurs, static_cast<size_t>(i)));
    cellule.Alignement = Morceau(alignements, static_cast<size_t>(i));
    lus.fonds[static_cast<size_t>(i)] = &CouleurTexteNommee(nomFond, talmo);
    cellule.Ombrage = ombrage;
    cellule.Bordures = MotBordureParSomme(somme);
    cellule.CouleurTrait = parties[4];
    cellule.Epaisseur = -std::abs(chiffreTrait);
    cellule.Police = TLaPolice{nomPolice, style, std::to_string(taille), couleur};
  }
  lus.type = type;
  return lu;
}

void TTableau::AjouteLigneAttributs(const AttributsLigne& lus, const std::string& textes) {
  const std::vector<TColonne>& cellules = lus.cellules;
  const int n = static_cast<int>(cellules.size());
  const int r = NombreLignes - 1;
  TLigne& ligne = Ouverte();
  ligne.NombreCellules = n;
  ligne.Type.clear();
  std::vector<TColonne>().swap(ligne.Cellules);
  ligne.Modele = &cellules;
  if (n > MaxCellules) {
    MaxCellules = n;
    LigneMaxCellules = r;
  }
  propresLus_.clear();
  std::string_view reste = textes;
  bool fini = false;
  // Cells mostly name the background of the cell before them.
  const Rcouleur* fondPrecedent = nullptr;
  int indexFond = 0;
  for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
    if (lus.fonds[i] != fondPrecedent) {
      fondPrecedent = lus.fonds[i];
      indexFond = IndexFond(*fondPrecedent);
    }
    AjoutePropre(propresLus_, indexFond, MorceauSuivant(reste, fini, '\\'));
  }
  ligne.Propres = GardePropres(propresLus_);
  RegleTypeLigne(r, lus.type);
  DescripteurCourant.assign(ligne.Type);
  DescripteurCourant += lus.suite;
  NouvelleLigneOuverte();
}

const TTableau::CodeLu& TTableau::LitCode(const std::string& codes, const std::string& partie) {
  // A code says the same each time.
  thread_local Connus<CodeLu> connus;
  if (const CodeLu* lu = connus.Trouve({codes, partie})) return *lu;
  CodeLu lu;
  const Rcouleur* fond = &RTF_BLANC;
  std::string police;
  std::string mot;
  std::string couleurTrait;
  for (const std::string& code : DecoupeTout(codes, ',')) {
    std::string type;
    switch (CharAt(code, 1)) {
      case 'A': type = "F2"; break;
      case 'B': type = "B1"; break;
      case 'F': type = "F1"; break;
      case 'L': type = "L1"; break;
      case 'S': type = "S1"; break;
      case 'T': type = "T1"; break;
      default: break;
    }
    switch (CharAt(code, 2)) {
      case 'B': fond = &RTF_BLANC; lu.ombrage = 0; break;
      case 'G': fond = &RTF_NOIR; lu.ombrage = 90; break;
      case 'T': fond = &RTF_NOIR; lu.ombrage = 85; break;
      case 'K': fond = &RTF_CADRE; lu.ombrage = 100; break;
      case 'U': fond = &RTF_FUSHIA; lu.ombrage = 50; break;
      case 'O': fond = &RTF_OR; lu.ombrage = 100; break;
      default: break;
    }
    switch (CharAt(code, 3)) {
      case 'A': police = "Arial"; break;
      case 'R': police = "Calibri"; break;
      case 'T': police = "Times New Roman"; break;
      default: break;
    }
    std::string style;
    switch (CharAt(code, 4)) {
      case 'G': style = "GRAS"; break;
      case 'I': style = "ITALIQUE"; break;
      case 'N': style = "NONGRAS"; break;
      default: break;
    }
    // The size is read at position 5 of the whole code text.
    const char taille = CharAt(codes, 5);
    if (CharAt(code, 6) == 'S') {
      lu.epaisseur = -2;
      couleurTrait = "RTF_DIVUVA";
      switch (CharAt(code, 7)) {
        case '+':
        case 'H': mot = "BOXLINETOP"; break;
        case '-':
        case 'B': mot = "BOXLINEBOTTOM"; break;
        case 'D': mot = "BOXLINERIGHT"; break;
        case 'G': mot = "BOXLINELEFT"; break;
        default: mot.clear(); break;
      }
      const std::string suite = CopyFrom(code, 7, 4);
      if (suite == "HB" || suite == "BH") mot = "HAUTBAS";
      else if (suite == "HD") mot = "HAUTDROITE";
      else if (suite == "HG") mot = "HAUTGAUCHE";
      else if (suite == "BG") mot = "GAUCHEBAS";
      else if (suite == "BD") mot = "DROITEBAS";
      else if (suite == "DG") mot = "GAUCHEDROITE";
      else if (suite == "BDG" || suite == "HHD") mot = "PASHAUT";
    } else {
      lu.epaisseur = -1;
      couleurTrait = "RTF_NOIR";
      mot = "BOXLINENONE";
    }
    lu.descripteur = type + partie;
    lu.police = police + "\\" + (style.empty() ? std::string() : style + "\\") +
                   (taille == '\0' ? std::string() : std::string(1, taille)) + "\\NOIR";
    if (!lu.bordures.empty()) lu.bordures += ',';
    lu.bordures += mot;
  }
  for (int i = 0; i < 10; ++i) lu.bordures += "," + mot;
  lu.bordures += "\\" + couleurTrait + "\\" + std::to_string(lu.epaisseur);
  lu.fond = fond;
  return connus.Garde(std::move(lu));
}

void TTableau::LitCodeLigne(const std::string& codes, const std::string& partie) {
  const CodeLu& lu = LitCode(codes, partie);
  DescripteurCourant = lu.descripteur;
  ModelePolice = lu.police;
  ListeBordures = lu.bordures;
  Epaisseur = lu.epaisseur;
  // The colour as it is now: the theme's colours may change.
  FondDefaut = *lu.fond;
  OmbrageDefaut = lu.ombrage;
  CelluleDefaut.Fond = FondDefaut;
  CelluleDefaut.Ombrage = OmbrageDefaut;
}

TTableau::AttributsPartages TTableau::CellulesCodees(const std::string& descripteur,
                                                    const std::string& modele,
                                                    const std::string& bordures, int ombrage,
                                                    int taille) {
  thread_local Connus<AttributsPartages> connues;
  if (const AttributsPartages* lu = connues.Trouve(
          {descripteur, modele, bordures, std::to_string(ombrage), std::to_string(taille)}))
    return *lu;

  auto lu = std::make_shared<AttributsLigne>();
  const std::vector<std::string> d = DecoupeTexte(descripteur, 3, "\\");
  const std::vector<std::string> largeurs = DecoupeTout(d[1], ',');
  const std::vector<std::string> alignements = DecoupeTout(d[2], ',');
  const std::vector<std::string> p = DecoupeTexte(modele, 4, "\\");
  const TLaPolice police{p[0], p[1], p[2], p[3]};
  const std::vector<std::string> b = DecoupeTexte(bordures, 3, "\\");
  const std::vector<std::string> mots = DecoupeTout(b[0], ',');
  lu->cellules.assign(static_cast<size_t>(taille), TColonne{});
  for (size_t i = 0; i < lu->cellules.size(); ++i) {
    TColonne& c = lu->cellules[i];
    c.Largeur = ConvertitEnEntier(Morceau(largeurs, i));
    c.Alignement = Morceau(alignements, i);
    c.Ombrage = ombrage;
    c.Police = police;
    c.CouleurTrait = b[1];
    c.Epaisseur = ConvertitEnEntier(b[2]);
    // The list's last keyword repeated is meant for every cell after it: a
    // cell past the list left with all four borders frames an empty box.
    c.Bordures =
        b[0].empty() || mots.empty() ? std::string() : Morceau(mots, std::min(i, mots.size() - 1));
  }
  return connues.Garde(std::move(lu));
}

void TTableau::AjouteLigneCodee(const std::string& descripteur, const std::string& modele,
                                const std::string& textes, const std::string& bordures) {
  DescripteurCourant = descripteur;
  const std::vector<std::string> d = DecoupeTexte(descripteur, 3, "\\");
  const int r = NombreLignes - 1;
  const int n = std::min(1 + CompteVirgules(d[1]), kMaxCellules);
  if (n > MaxCellules) {
    MaxCellules = n;
    LigneMaxCellules = r;
  }
  // Every row of the table as wide as the widest so far; the cells alike
  // for the rows of one code, shared, each row with its own background and
  // texts. Texts beyond the row's cells are dropped: kept in the last cell
  // they would print their separators.
  AttributsPartages lu =
      CellulesCodees(descripteur, modele, bordures, CelluleDefaut.Ombrage, MaxCellules);
  TLigne& ligne = Ouverte();
  ligne.NombreCellules = n;
  std::vector<TColonne>().swap(ligne.Cellules);
  ligne.Modele = &lu->cellules;
  const int fond = IndexFond(CelluleDefaut.Fond);
  propresLus_.clear();
  std::string_view reste = textes;
  bool fini = false;
  for (size_t i = 0; i < lu->cellules.size(); ++i)
    AjoutePropre(propresLus_, fond, MorceauSuivant(reste, fini, '\\'));
  ligne.Propres = GardePropres(propresLus_);
  if (modeles_.empty() || modeles_.back() != lu) modeles_.push_back(std::move(lu));
  RegleTypeLigne(r, d[0]);
  NouvelleLigneOuverte();
}

void TTableau::EcritCellule(int n, const std::string& texte) {
  const int r = NombreLignes - 2;
  if (n < 1 || r < 0) return;
  TLigne& ligne = Modifiable(r);
  if (n > ligne.NombreCellules) {
    AjouteCellule(texte);
    return;
  }
  ligne.Cellules[static_cast<size_t>(n - 1)].Texte = texte;
}

void TTableau::AjouteCellule(const std::string& texte) {
  const int r = NombreLignes - 2;
  if (r < 0) return;
  TLigne& ligne = Modifiable(r);
  const int n = ligne.NombreCellules;
  if (n >= kMaxCellules || n < 1) return;
  const TColonne precedente = ligne.Cellules[static_cast<size_t>(n - 1)];
  TColonne c;
  c.Largeur = precedente.Largeur;
  c.Alignement = precedente.Alignement;
  c.Fond = precedente.Fond;
  c.Ombrage = precedente.Ombrage;
  c.Bordures = precedente.Bordures;
  c.Epaisseur = precedente.Epaisseur;
  c.CouleurTrait = precedente.CouleurTrait;
  c.Texte = texte;
  if (ligne.Cellules.size() > static_cast<size_t>(n))
    ligne.Cellules[static_cast<size_t>(n)] = c;
  else
    ligne.Cellules.push_back(c);
  ligne.NombreCellules = n + 1;
  if (n + 1 > MaxCellules) {
    MaxCellules = n + 1;
    LigneMaxCellules = r;
  }
}

// ---- Cell queries ----------------------------------------------------------------

const TColonne* TTableau::Cellule(int ligne, int cellule) const {
  if (ligne < 0 || ligne >= NombreLignes || cellule < 0) return nullptr;
  const TLigne& l = Lignes[static_cast<size_t>(ligne)];
  const std::vector<TColonne>& cellules = l.Modele ? *l.Modele : l.Cellules;
  if (cellule >= static_cast<int>(cellules.size())) return nullptr;
  return &cellules[static_cast<size_t>(cellule)];
}

const Rcouleur& TTableau::FondCellule(const TLigne& l, size_t i) const {
  return l.Modele ? fonds_[LitPropre(l.Propres, i).fond] : l.Cellules[i].Fond;
}

int TTableau::IndexFond(const Rcouleur& fond) {
  for (size_t i = 0; i < fonds_.size(); ++i) {
    const Rcouleur& f = fonds_[i];
    if (f.Couleur == fond.Couleur && f.NumeroRtf == fond.NumeroRtf && f.EntreeRtf == fond.EntreeRtf)
      return static_cast<int>(i);
  }
  fonds_.push_back(fond);
  return static_cast<int>(fonds_.size() - 1);
}

std::string_view TTableau::TexteDeCellule(const TLigne& l, size_t i) const {
  return l.Modele ? LitPropre(l.Propres, i).texte : std::string_view(l.Cellules[i].Texte);
}

TLigne& TTableau::Modifiable(int r) {
  ++versionLignes_;
  TLigne& l = Lignes[static_cast<size_t>(r)];
  if (l.Modele) {
    l.Cellules = *l.Modele;
    for (size_t i = 0; i < l.Cellules.size(); ++i) {
      const Propre p = LitPropre(l.Propres, i);
      l.Cellules[i].Fond = fonds_[p.fond];
      l.Cellules[i].Texte = p.texte;
    }
    l.Modele = nullptr;
    l.Propres = {};
  }
  return l;
}

TLigne TTableau::Ligne(int i) const {
  TLigne l = Lignes[static_cast<size_t>(i)];
  if (l.Modele) {
    l.Cellules = *l.Modele;
    for (size_t c = 0; c < l.Cellules.size(); ++c) {
      const Propre p = LitPropre(l.Propres, c);
      l.Cellules[c].Fond = fonds_[p.fond];
      l.Cellules[c].Texte = p.texte;
    }
    l.Modele = nullptr;
    l.Propres = {};
  }
  return l;
}

int TTableau::NombreCellules(int ligne) const {
  if (ligne < 0 || ligne >= NombreLignes) return 0;
  const TLigne& l = Lignes[static_cast<size_t>(ligne)];
  const size_t cellules = l.Modele ? l.Modele->size() : l.Cellules.size();
  return std::min(l.NombreCellules, static_cast<int>(cellules));
}

std::string TTableau::TexteCellule(int ligne, int cellule) const {
  const TColonne* c = Cellule(ligne, cellule);
  return c ? std::string(TexteDeCellule(Lignes[static_cast<size_t>(ligne)],
                                        static_cast<size_t>(cellule)))
           : std::string();
}
int TTableau::LargeurCellule(int ligne, int cellule) const {
  const TColonne* c = Cellule(ligne, cellule);
  return c ? c->Largeur : 0;
}
std::string TTableau::PoliceCellule(int ligne, int cellule) const {
  const TColonne* c = Cellule(ligne, cellule);
  return c ? c->Police.Nom : std::string();
}
int TTableau::TailleCellule(int ligne, int cellule) const {
  const TColonne* c = Cellule(ligne, cellule);
  return c ? TaillePolice(c->Police.Taille) : 0;
}
int TTableau::StyleCellule(int ligne, int cellule) const {
  const TColonne* c = Cellule(ligne, cellule);
  return c ? StyleParMots(c->Police.Style) : 0;
}
Rcouleur TTableau::CouleurTexteCellule(int ligne, int cellule) const {
  const TColonne* c = Cellule(ligne, cellule);
  return c ? CouleurParNom(c->Police.Couleur) : Rcouleur{};
}
Rcouleur TTableau::CouleurFondCellule(int ligne, int cellule) const {
  const TColonne* c = Cellule(ligne, cellule);
  return c ? FondCellule(Lignes[static_cast<size_t>(ligne)], static_cast<size_t>(cellule))
           : Rcouleur{};
}
int TTableau::OmbrageCellule(int ligne, int cellule) const {
  const TColonne* c = Cellule(ligne, cellule);
  return c ? c->Ombrage : 0;
}
int TTableau::EpaisseurCellule(int ligne, int cellule) const {
  const TColonne* c = Cellule(ligne, cellule);
  return c ? c->Epaisseur : 0;
}
int TTableau::BorduresCellule(int ligne, int cellule) const {
  const TColonne* c = Cellule(ligne, cellule);
  return BorduresParMot(c ? c->Bordures : std::string());
}
int TTableau::AlignementCellule(int ligne, int cellule) const {
  const TColonne* c = Cellule(ligne, cellule);
  return AlignementParTexte(c ? c->Alignement : std::string());
}
Rcouleur TTableau::CouleurTraitCellule(int ligne, int cellule) const {
  const TColonne* c = Cellule(ligne, cellule);
  return CouleurTrait(c ? c->CouleurTrait : std::string());
}

int TTableau::LargeurMaximale() const {
  int plus = 0;
  for (int r = 0; r < NombreLignes - 1; ++r) {
    int somme = 0;
    for (int i = 0; i < NombreCellules(r); ++i) somme += LargeurCellule(r, i);
    plus = std::max(plus, somme);
  }
  return plus;
}

int TTableau::StyleParMots(const std::string& style) {
  int bits = 0;
  const std::string_view texte = style;
  size_t debut = 0;
  while (true) {
    const size_t plus = texte.find('+', debut);
    const std::string_view mot =
        texte.substr(debut, plus == std::string_view::npos ? std::string_view::npos : plus - debut);
    if (mot.empty()) break;
    if (MemesMajuscules(mot, "GRAS")) bits += 1;
    else if (MemesMajuscules(mot, "ITALIQUE")) bits += 2;
    else if (MemesMajuscules(mot, "SOULIGNE")) bits += 4;
    else if (MemesMajuscules(mot, "NONGRAS")) bits += 8;
    else if (MemesMajuscules(mot, "NONITALIQUE")) bits += 16;
    else if (MemesMajuscules(mot, "NONSOULIGNE")) bits += 32;
    if (plus == std::string_view::npos) break;
    debut = plus + 1;
  }
  return bits;
}

int TTableau::AlignementParTexte(const std::string& texte) {
  if (MemesMajuscules(texte, "GAUCHE") || MemesMajuscules(texte, "G")) return 1;
  if (MemesMajuscules(texte, "DROITE") || MemesMajuscules(texte, "D")) return 2;
  if (MemesMajuscules(texte, "CENTRE") || MemesMajuscules(texte, "C")) return 3;
  return 0;
}

int TTableau::BorduresParMot(const std::string& texte) {
  struct Mot {
    const char* mot;
    int bits;
  };
  static const Mot kMots[] = {
      {"BOXLINEALL", 15},        {"BOXLINENONE", 0},        {"BOXLINELEFT", 1},
      {"BOXLINERIGHT", 2},       {"BOXLINETOP", 4},         {"BOXLINEBOTTOM", 8},
      {"BOXLINETOPBOTTOM", 12},  {"BOXLINELEFTRIGHT", 3},   {"BOXLINELEFTRIGTH", 3},
      {"BOXLINENOLEFT", 14},     {"BOXLINENORIGHT", 13},    {"BOXLINENOTOP", 11},
      {"BOXLINENOBOTTOM", 7},    {"BOXLINELEFTBOTTOM", 9},  {"BOXLINERIGHTBOTTOM", 10},
      {"BOXLINELEFTTOP", 5},     {"BOXLINERIGHTTOP", 6},    {"HAUT", 4},
      {"BAS", 8},                {"GAUCHE", 1},             {"DROITE", 2},
      {"HAUTBAS", 12},           {"DROITEGAUCHE", 3},       {"GAUCHEDROITE", 3},
      {"PASHAUT", 11},           {"PASBAS", 7},             {"PAS", 0},
      {"GAUCHEBAS", 9},          {"DROITEBAS", 10},         {"HAUTGAUCHE", 5},
      {"HAUTDROITE", 6},
  };
  for (const Mot& k : kMots)
    if (MemesMajuscules(texte, k.mot)) return k.bits;
  return 15;
}

namespace {

// `nom` is `mot` or "RTF_" + `mot`, case and accents aside.
bool NomDeCouleur(std::string_view nom, std::string_view mot) {
  return MemesMajuscules(nom, mot) ||
         (nom.size() == mot.size() + 4 && MemesMajuscules(nom.substr(0, 4), "RTF_") &&
          MemesMajuscules(nom.substr(4), mot));
}

const Rcouleur& CouleurSansNom() {
  static const Rcouleur vide{};
  return vide;
}

// The fixed colours that text and lines both name, "RTF_" or not.
const Rcouleur* CouleurFixeNommee(std::string_view nom) {
  if (NomDeCouleur(nom, "JAUNE")) return &RTF_JAUNE;
  if (NomDeCouleur(nom, "VERT")) return &RTF_VERT;
  if (NomDeCouleur(nom, "BLEU")) return &RTF_BLEU;
  if (NomDeCouleur(nom, "ROSE")) return &RTF_ROSE;
  if (NomDeCouleur(nom, "DIVUVA")) return &RTF_DIVUVA;
  if (NomDeCouleur(nom, "BLANC")) return &RTF_BLANC;
  if (NomDeCouleur(nom, "BLEUNUIT")) return &RTF_BLEUNUIT;
  if (NomDeCouleur(nom, "JAUNEDIVUVA")) return &RTF_JAUNEDIVUVA;
  return nullptr;
}

// The colours by name, as references: a row's cells read them many times.
const Rcouleur& CouleurTexteNommee(std::string_view nom, bool talmo) {
  if (NomDeCouleur(nom, "NOIR")) return ImpressionsActuelles || talmo ? RTF_G : RTF_NOIR;
  if (const Rcouleur* fixe = CouleurFixeNommee(nom)) return *fixe;
  if (MemesMajuscules(nom, "RTF_G")) return RTF_G;
  if (MemesMajuscules(nom, "RTF_CADRE") && ImpressionsActuelles) return RTF_CADRE;
  if (MemesMajuscules(nom, "RTF_FUSHIA")) return RTF_FUSHIA;
  if (MemesMajuscules(nom, "RTF_OR")) return RTF_OR;
  return CouleurSansNom();
}

const Rcouleur& CouleurTraitNommee(std::string_view nom) {
  if (const Rcouleur* fixe = CouleurFixeNommee(nom)) return *fixe;
  if (MemesMajuscules(nom, "RTF_FUSHIA")) return RTF_FUSHIA;
  if (MemesMajuscules(nom, "RTF_COULEUR")) return ThemeCourant.Couleur;
  return RTF_NOIR;
}

}  // namespace

Rcouleur TTableau::CouleurParNom(const std::string& texte) const {
  return CouleurTexteNommee(texte, Edition == "TALMO");
}

Rcouleur TTableau::CouleurTrait(const std::string& texte) { return CouleurTraitNommee(texte); }

// ---- Printing --------------------------------------------------------------------

void TTableau::SautPage(bool, bool, float, float) {}

float TTableau::Limite() const {
  // A limit never set means the bottom of the writing area.
  return LimiteBas > 0 ? LimiteBas : Document->ZoneBas;
}

void TTableau::EgaliseLignes() {
  const int w = LargeurMaximale();
  for (int r = 0; r < NombreLignes - 1; ++r) {
    const int n = NombreCellules(r);
    if (n < 1 || n >= kMaxCellules) continue;
    int somme = 0;
    for (int i = 0; i < n; ++i) somme += LargeurCellule(r, i);
    if (somme >= w) continue;
    TLigne& ligne = Modifiable(r);
    const TColonne derniere = ligne.Cellules[static_cast<size_t>(n - 1)];
    TColonne c;
    c.Largeur = w - somme;
    c.Alignement = derniere.Alignement;
    c.Fond = derniere.Fond;
    c.Ombrage = derniere.Ombrage;
    c.Bordures = derniere.Bordures;
    c.CouleurTrait = derniere.CouleurTrait;
    c.Epaisseur = derniere.Epaisseur;
    if (ligne.Cellules.size() > static_cast<size_t>(n))
      ligne.Cellules[static_cast<size_t>(n)] = c;
    else
      ligne.Cellules.push_back(c);
    ligne.NombreCellules = n + 1;
  }
}

int TTableau::LignesRangee(int r) const {
  const int n = NombreCellules(r);
  if (n < 1 || SansTexte) return 1;
  // Measured from the row, the fonts registered and the current font's face,
  // size and weights: the same for all of them, the same count.
  const CanvasFont& courante = Document->Canevas->Font();
  LignesMesurees& m = lignesMesurees_;
  if (m.ligne == r && m.version == versionLignes_ && m.document == Document &&
      m.canevas == Document->Canevas && m.polices == Document->Polices.size() &&
      m.taille == courante.size && m.gras == courante.bold && m.italique == courante.italic &&
      m.face == courante.face)
    return m.lignes;
  const TLigne& ligne = Lignes[static_cast<size_t>(r)];
  // Each cell's font as the printing of the row chooses it: a cell without
  // a font name keeps the one before it.
  CanvasFont police = courante;
  auto nommee =
      Memorise<const CanvasFont*>([this](const std::string& nom) { return Document->PoliceNommee(nom); });
  auto taille = Memorise<int>([](const std::string& t) { return TaillePolice(t); });
  auto style = Memorise<int>([](const std::string& mots) { return StyleParMots(mots); });
  int lignes = 1;
  CellulesDeLigne cellules(ligne, fonds_);
  for (int i = 0; i < n; ++i) {
    const TColonne* c = Cellule(r, i);
    if (!c) break;
    cellules.Va(static_cast<size_t>(i));
    const std::string_view texte = cellules.Texte();
    if (!c->Police.Nom.empty())
      if (const CanvasFont* f = nommee(c->Police.Nom)) police = *f;
    if (const int t = taille(c->Police.Taille); t > 0) police.size = t;
    AppliqueStyle(police, 56);
    AppliqueStyle(police, style(c->Police.Style));
    if (texte.empty()) continue;
    const double place = Timp_rtf_document::PlaceDansCellule(c->Largeur);
    lignes = std::max(lignes, WrappedLineCount(police, texte, place, kLignesMaxRangee));
  }
  m.ligne = r;
  m.version = versionLignes_;
  m.document = Document;
  m.canevas = Document->Canevas;
  m.polices = Document->Polices.size();
  m.face = courante.face;
  m.taille = courante.size;
  m.gras = courante.bold;
  m.italique = courante.italic;
  m.lignes = lignes;
  return lignes;
}

float TTableau::HauteurUneLigne(int r) const {
  int taille = 0;
  for (int i = 0; i < NombreCellules(r); ++i) taille = std::max(taille, TailleCellule(r, i));
  CanvasFont police = Document->Canevas->Font();
  police.size = taille + 1;
  return static_cast<float>(LineHeightMm(police));
}

float TTableau::HauteurRangee(int r) const {
  return HauteurUneLigne(r) * static_cast<float>(LignesRangee(r));
}

namespace {

// Where the heading rows from `debut` to `fin` and the first row under them
// would end, were they printed now.
float BasTeteEtPremiereLigne(const TTableau& t, int debut, int fin) {
  const ReportCanvas& c = *t.Document->Canevas;
  auto bas = static_cast<float>(c.Y() + c.LineHeight());
  for (int k = debut; k <= fin + 1 && k < t.NombreLignes - 1; ++k) bas += t.HauteurRangee(k);
  return bas;
}

}  // namespace

void TTableau::SautDansTableau(bool repeteSousTitres) {
  ImprimeBloc(NombreLignes - 2, false, DebutCadreFinal());
  const bool avant = reimpression_;
  reimpression_ = true;
  SautPage(true, Paysage, 10, 15);
  const int premier = PremierSousTitre;
  const int dernier = DernierSousTitre;
  if (IndexTitre > 0) ImprimeTableau(0, IndexTitre);
  if (repeteSousTitres && dernier >= premier && premier > 0) ImprimeTableau(premier, dernier);
  reimpression_ = avant;
}

namespace {

bool Blanc(std::string_view t) { return t.find_first_not_of(' ') == std::string_view::npos; }

// A total of nothing: "0", "0,00", "0 €", "-".
bool ZeroOuBlanc(std::string_view t) {
  for (char c : t) {
    if (c != '0' && c != ' ' && c != '\xA0' && c != ',' && c != '.' && c != '\x80' && c != '%' && c != '-')
      return false;
  }
  return true;
}

bool AChiffre(std::string_view t) {
  return std::any_of(t.begin(), t.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// A cell as the rules over a whole table read it: where it starts and ends
// across its row, mm, and its text, in the table's own store.
struct Case {
  int a, b;
  std::string_view texte;
};

// Row r's cells. A long table is read one row at a time: its rows are
// never all written out at once.
void LitCases(const TTableau& t, int r, std::vector<Case>& cases) {
  cases.clear();
  const TLigne& l = t.Lignes[static_cast<size_t>(r)];
  const std::vector<TColonne>& cellules = l.Modele ? *l.Modele : l.Cellules;
  LecteurPropres propres(l.Propres);
  const int n = t.NombreCellules(r);
  int x = 0;
  for (int i = 0; i < n; ++i) {
    const TColonne& c = cellules[static_cast<size_t>(i)];
    const std::string_view texte = l.Modele ? propres.Suivante().texte : std::string_view(c.Texte);
    cases.push_back({x, x + c.Largeur, texte});
    x += c.Largeur;
  }
}

// The first row under the headings: heading rows come first, and a band
// drawn as a heading between the rows (a heading row seen after the first
// one is kept as a row) or a row with a figure ends them.
int PremierCorps(const TTableau& t) {
  const int derniere = t.NombreLignes - 2;
  bool entete = false;
  for (int r = 0; r <= derniere; ++r) entete = entete || t.Lignes[static_cast<size_t>(r)].Type == "T1";
  if (!entete) return 0;
  std::vector<Case> cases;
  for (int r = 0; r <= derniere; ++r) {
    if (r > t.IndexTitre || Commence(t.Lignes[static_cast<size_t>(r)].Type, 'F')) return r;
    LitCases(t, r, cases);
    for (size_t i = 1; i < cases.size(); ++i)
      if (AChiffre(cases[i].texte)) return r;
  }
  return derniere + 1;
}

}  // namespace

bool TTableau::NeDitRien() const {
  const int derniere = NombreLignes - 2;
  const int corps = PremierCorps(*this);
  bool colonnes = false;
  bool ligne = false;
  std::vector<Case> cases;
  for (int r = 0; r <= derniere; ++r) {
    const std::string& type = Lignes[static_cast<size_t>(r)].Type;
    LitCases(*this, r, cases);
    const size_t n = cases.size();
    int textes = 0;
    for (const Case& c : cases) textes += Blanc(c.texte) ? 0 : 1;
    if (Commence(type, 'F')) {
      for (size_t i = 1; i < n; ++i)
        if (!ZeroOuBlanc(cases[i].texte)) return false;
    } else if (r < corps || type == "S1") {
      colonnes = colonnes || textes >= 2;
    } else {
      if (n == 1 && textes == 1) return false;
      for (size_t i = 1; i < n; ++i)
        if (!Blanc(cases[i].texte)) return false;
      ligne = ligne || (n >= 2 && textes == 1);
    }
  }
  return colonnes || ligne;
}

void TTableau::EnleveColonnesVides() {
  const int derniere = NombreLignes - 2;
  const int premierCorps = PremierCorps(*this);
  if (premierCorps == 0) return;
  const auto type = [&](int r) -> const std::string& { return Lignes[static_cast<size_t>(r)].Type; };
  std::vector<Case> cases;  // the row being read
  // The headings: those over the first row (the rows given as headings up
  // to the first with a figure other than a year heading its columns),
  // sub-headings, and a heading repeated between the rows, which prints as
  // a row.
  const auto annee = [](std::string_view t) {
    const size_t d = t.find_first_not_of(' ');
    if (d == std::string_view::npos) return false;
    t = t.substr(d, t.find_last_not_of(' ') + 1 - d);
    return t.size() == 4 && std::all_of(t.begin(), t.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
  };
  int tete = 0;
  for (; tete <= std::min(IndexTitre, derniere) && !Commence(type(tete), 'F'); ++tete) {
    LitCases(*this, tete, cases);
    bool chiffre = false;
    for (size_t i = 1; i < cases.size(); ++i) chiffre = chiffre || (AChiffre(cases[i].texte) && !annee(cases[i].texte));
    if (chiffre) break;
  }
  // The heading rows with their cells, in their order: a table has few,
  // while its other rows are only ever read one at a time.
  struct Tete {
    int ligne;
    std::vector<Case> cases;
  };
  std::vector<Tete> tetes;
  std::vector<bool> entetes(static_cast<size_t>(derniere + 1));
  {
    // The headings' cells seen so far: a row made of them alone repeats the
    // headings.
    std::vector<Case> vues;
    const auto vue = [&](const Case& c) {
      return std::any_of(vues.begin(), vues.end(),
                         [&](const Case& t) { return t.a == c.a && t.b == c.b && t.texte == c.texte; });
    };
    for (int r = 0; r <= derniere; ++r) {
      if (Commence(type(r), 'F')) continue;
      const bool donnee = r < std::max(premierCorps, tete) || type(r) == "S1";
      LitCases(*this, r, cases);
      bool entete = donnee;
      if (!entete) {
        bool texte = false, toutes = true;
        for (const Case& c : cases) {
          if (Blanc(c.texte)) continue;
          texte = true;
          if (!vue(c)) {
            toutes = false;
            break;
          }
        }
        entete = texte && toutes;
      }
      if (!entete) continue;
      entetes[static_cast<size_t>(r)] = true;
      if (donnee)
        for (const Case& c : cases)
          if (!Blanc(c.texte) && !vue(c)) vues.push_back(c);
      tetes.push_back({r, cases});
    }
  }
  const auto estEntete = [&](int r) { return static_cast<bool>(entetes[static_cast<size_t>(r)]); };
  // Rows drawn with their own widths may miss the headings' edges by a
  // millimetre or two: a cell within that of a column is under it.
  constexpr int kJeu = 2;
  const auto dans = [](const Case& c, int a, int b) { return c.a >= a - kJeu && c.b <= b + kJeu && c.b > c.a; };
  const auto couvre = [](const Case& c, int a, int b) { return c.a <= a + kJeu && c.b >= b - kJeu; };
  const auto chevauche = [](const Case& c, int a, int b) { return std::min(c.b, b) - std::max(c.a, a) > kJeu; };

  // A total drawn as a row ("Total actif") adds up nothing in a column of
  // blanks: its "0" or "0,0 %" there is no figure.
  const auto total = [](const std::vector<Case>& e) {
    if (e.empty()) return false;
    std::string_view t = e[0].texte;
    t.remove_prefix(std::min(t.size(), t.find_first_not_of(' ')));
    return MetEnMajuscules(t.substr(0, 5)) == "TOTAL" || MetEnMajuscules(t.substr(0, 10)) == "SOUS-TOTAL";
  };
  // Each column a heading names, from the table's second on.
  std::vector<std::pair<int, int>> titres;
  for (const Tete& t : tetes)
    for (const Case& c : t.cases)
      if (c.a >= kJeu && c.b > c.a && !Blanc(c.texte)) titres.emplace_back(c.a, c.b);
  std::sort(titres.begin(), titres.end());
  titres.erase(std::unique(titres.begin(), titres.end()), titres.end());

  // The rows read once for all the columns: a column is kept by the first
  // cell that fills it, and the reading ends once every column is kept.
  std::vector<char> gardes(titres.size()), lignesDessous(titres.size());
  size_t restent = titres.size();
  for (int r = 0; r <= derniere && restent > 0; ++r) {
    LitCases(*this, r, cases);
    const bool entete = estEntete(r), pied = Commence(type(r), 'F') || (!entete && total(cases));
    // A heading row found among the rows by its figure is none.
    const bool teteSure = r < premierCorps;
    for (size_t k = 0; k < titres.size(); ++k) {
      if (gardes[k]) continue;
      const auto [a, b] = titres[k];
      bool garde = false;
      for (const Case& c : cases) {
        if (!chevauche(c, a, b)) continue;
        if (entete) {
          // A heading over this column and others shrinks; one across its
          // edge leaves no column to take out.
          if (!Blanc(c.texte) && !dans(c, a, b) && !couvre(c, a, b)) garde = true;
          if (!teteSure && AChiffre(c.texte) && dans(c, a, b)) garde = true;
        } else if (dans(c, a, b)) {
          lignesDessous[k] = lignesDessous[k] || !pied;
          garde = garde || (pied ? !ZeroOuBlanc(c.texte) : !Blanc(c.texte));
        } else if (!Blanc(c.texte)) {
          // A text across the column's edge, or over it and others but a
          // band from the table's left, may be read under it.
          garde = garde || !couvre(c, a, b) || c.a >= kJeu;
        }
      }
      if (garde) {
        gardes[k] = true;
        --restent;
      }
    }
  }
  std::vector<std::pair<int, int>> vides;
  for (size_t k = 0; k < titres.size(); ++k)
    if (!gardes[k] && lignesDessous[k]) vides.push_back(titres[k]);
  if (vides.empty()) return;
  // A heading over several columns keeps, of those that go, the widest
  // until its longest word holds on what is left of it.
  for (const Tete& h : tetes) {
    const int r = h.ligne;
    for (size_t i = 0; i < h.cases.size(); ++i) {
      const Case& g = h.cases[i];
      if (Blanc(g.texte) || g.b <= g.a) continue;
      const auto sous = [&](const std::pair<int, int>& t) {
        return t.first >= g.a - kJeu && t.second <= g.b + kJeu && (t.first > g.a + kJeu || t.second < g.b - kJeu);
      };
      const auto vide = [&](const std::pair<int, int>& t) {
        for (const auto& v : vides)
          if (v.first <= t.first + kJeu && v.second >= t.second - kJeu) return true;
        return false;
      };
      if (vide({g.a, g.b})) continue;
      CanvasFont police;
      if (!PoliceCellule(r, static_cast<int>(i)).empty()) police.face = PoliceCellule(r, static_cast<int>(i));
      police.size = TailleCellule(r, static_cast<int>(i)) > 0 ? TailleCellule(r, static_cast<int>(i)) : 9;
      police.bold = true;
      double mot = 0;
      for (size_t d = 0, f; d < g.texte.size(); d = f + 1) {
        f = g.texte.find(' ', d);
        if (f == std::string::npos) f = g.texte.size();
        mot = std::max(mot, TextWidthMm(police, std::string_view(g.texte).substr(d, f - d)));
      }
      for (;;) {
        // What the heading keeps: its width but for the columns under it
        // that go.
        std::vector<std::pair<int, int>> dessous;
        for (const auto& v : vides)
          if (v.first >= g.a - kJeu && v.second <= g.b + kJeu) dessous.push_back(v);
        std::sort(dessous.begin(), dessous.end());
        int reste = g.b - g.a, fin = g.a - kJeu - 1;
        for (const auto& [a, b] : dessous) {
          reste -= std::max(0, b - std::max(a, fin));
          fin = std::max(fin, b);
        }
        // and the share it takes of the room they leave.
        std::vector<std::pair<int, int>> toutes = vides;
        std::sort(toutes.begin(), toutes.end());
        const int largeur = h.cases.back().b;
        int enleve = 0;
        fin = 0;
        for (const auto& [a, b] : toutes) {
          enleve += std::max(0, std::min(b, largeur) - std::max(a, fin));
          fin = std::max(fin, b);
        }
        const double tient =
            enleve < largeur ? static_cast<double>(reste) * largeur / (largeur - enleve) : 0;
        if (dessous.empty() || Timp_rtf_document::PlaceDansCellule(tient) >= mot) break;
        const std::pair<int, int>* large = nullptr;
        for (const auto& t : titres)
          if (sous(t) && vide(t) && (!large || t.second - t.first > large->second - large->first)) large = &t;
        if (!large) break;
        const std::pair<int, int> garde = *large;
        vides.erase(std::remove_if(vides.begin(), vides.end(),
                                   [&](const std::pair<int, int>& v) {
                                     return v.first >= garde.first - kJeu && v.second <= garde.second + kJeu;
                                   }),
                    vides.end());
      }
    }
  }
  std::sort(vides.begin(), vides.end());
  std::vector<std::pair<int, int>> fusionnes;
  for (const auto& v : vides) {
    if (!fusionnes.empty() && v.first < fusionnes.back().second)
      fusionnes.back().second = std::max(fusionnes.back().second, v.second);
    else
      fusionnes.push_back(v);
  }
  vides = std::move(fusionnes);
  if (vides.empty()) return;

  // What a row loses: its cells under the columns left out, or the columns'
  // own place where a cell runs over them; and how wide that is.
  std::vector<std::pair<int, int>> v, enleves;
  const auto perd = [&](const std::vector<Case>& e) {
    v.clear();
    enleves.clear();
    for (const auto& [a, b] : vides) {
      int de = b, jusqua = a;
      for (const Case& c : e)
        if (dans(c, a, b)) de = std::min(de, c.a), jusqua = std::max(jusqua, c.b);
      if (de < jusqua)
        v.emplace_back(de, jusqua);
      else
        v.emplace_back(a, b);
    }
    std::sort(v.begin(), v.end());
    for (const auto& x : v) {
      if (!enleves.empty() && x.first <= enleves.back().second)
        enleves.back().second = std::max(enleves.back().second, x.second);
      else
        enleves.push_back(x);
    }
    int enleve = 0;
    const int w = e.back().b;
    for (const auto& [a, b] : enleves) enleve += std::max(0, std::min(b, w) - std::min(a, w));
    return enleve;
  };
  // A row that would lose all its width keeps the table as it is.
  for (int r = 0; r <= derniere; ++r) {
    LitCases(*this, r, cases);
    if (cases.empty()) continue;
    const int enleve = perd(cases);
    if (enleve > 0 && enleve >= cases.back().b) return;
  }
  std::vector<std::pair<int, int>> bords;
  for (int r = 0; r <= derniere; ++r) {
    LitCases(*this, r, cases);
    if (cases.empty()) continue;
    const int enleve = perd(cases);
    if (enleve == 0) continue;
    const int w = cases.back().b;
    // An edge's place once the columns are gone and the rest spread over
    // the row's width.
    const auto place = [&](int x) {
      int avant = 0;
      for (const auto& [a, b] : enleves) avant += x >= b ? b - a : x > a ? x - a : 0;
      return static_cast<int>(std::lround(static_cast<double>(x - avant) * w / (w - enleve)));
    };
    // The cells' texts point into the row about to change.
    bords.clear();
    for (const Case& c : cases) bords.emplace_back(c.a, c.b);
    TLigne& l = Modifiable(r);
    std::vector<TColonne> gardees;
    for (size_t i = 0; i < bords.size(); ++i) {
      const auto [a, b] = bords[i];
      const int largeurCase = place(b) - place(a);
      if (largeurCase <= 0 && b > a) continue;
      TColonne c = l.Cellules[i];
      c.Largeur = largeurCase;
      gardees.push_back(std::move(c));
    }
    if (gardees.empty()) continue;
    l.NombreCellules = static_cast<int>(gardees.size());
    l.Cellules = std::move(gardees);
  }
}

void TTableau::ImprimeTableau(int debut, int fin) {
  if (ImpressionsActuelles && LimiteBas > 260) LimiteBas = 260;
  if (debut == 0 && fin == 0 && !reimpression_) {
    if (NeDitRien()) {
      TitreVu = false;
      return;
    }
    EnleveColonnesVides();
  }
  if (debut == 0 && fin == 0) EgaliseLignes();
  const int derniere = NombreLignes - 2;
  if (fin == 0 || fin > derniere) fin = derniere;
  debut = std::max(debut, 0);
  if (fin < debut) return;
  // Kept for the nested prints of a page break, let go when the outer one ends.
  const int largeurAvant = largeurImpression_;
  const int lignesAvant = lignesLargeurImpression_;
  if (largeurAvant < 0 || lignesAvant != NombreLignes) largeurImpression_ = LargeurMaximale();
  lignesLargeurImpression_ = NombreLignes;
  struct RetablitLargeurTableau {
    TTableau* t;
    int largeur;
    int lignes;
    ~RetablitLargeurTableau() {
      t->largeurImpression_ = largeur;
      t->lignesLargeurImpression_ = lignes;
    }
  } retablit{this, largeurAvant, lignesAvant};
  bool precedentS = false;
  // Footer rows wait for the closing row; when body rows follow them they
  // are a band inside the table and print in their place.
  int piedEnAttente = -1;
  for (int r = debut; r <= fin; ++r) {
    if (ImpressionsActuelles && Paysage && LimiteBas > 170) LimiteBas = 170;
    const std::string type = Lignes[static_cast<size_t>(r)].Type;
    if (Commence(type, 'F') && type != "F1") {
      if (piedEnAttente < 0) piedEnAttente = r;
      EntreSousTitres = true;
      precedentS = false;
      continue;
    }
    if (piedEnAttente >= 0 && type != "F1") {
      ImprimeRangees(piedEnAttente, r - 1, true);
      piedEnAttente = -1;
    }
    if (!reimpression_) {
      // A row whose cells wrap breaks the page as its last line would, and
      // never runs into the footer.
      const int lignes = LignesRangee(r);
      const float surplus = lignes > 1 ? HauteurUneLigne(r) * static_cast<float>(lignes - 1) : 0;
      auto y = [&] { return Document->PositionY() + surplus; };
      auto deborde = [&] { return surplus > 0 && BasLigne(r) > Document->ZoneBas; };
      if (type == "S1" && (y() >= Limite() - 9 || deborde())) SautDansTableau(precedentS);
      // A heading that would end the page without a row under it goes over
      // with its first row.
      const float limite = std::min(Limite(), Document->ZoneBas);
      const float basTete =
          type == "T1" ? BasTeteEtPremiereLigne(*this, r, std::max(r, IndexTitre)) : 0;
      // (never for a heading that a fresh page would not hold either)
      const bool teteSeule = type == "T1" && basTete > limite &&
                             basTete - Document->PositionY() < (limite - Document->ZoneHaut) / 2;
      if ((y() >= Limite() || teteSeule || deborde()) && !Commence(type, 'F')) {
        if (type == "T1")
          SautPage(true, Paysage, 10, 15);
        else if (type != "B1")
          SautDansTableau(true);
      }
    }
    if (type == "T1") {
      EntreSousTitres = true;
      DebutTableau(r);
    } else if (type == "S1") {
      if (EntreSousTitres) PremierSousTitre = 0;
      if (PremierSousTitre == 0) PremierSousTitre = r;
      DernierSousTitre = r;
      EntreSousTitres = false;
      ImprimeLigne(r);
    } else {
      EntreSousTitres = true;
      if (type == "L1" || type == "B1")
        ImprimeLigne(r);
      else if (type == "F1") {
        ImprimeRangees(piedEnAttente >= 0 ? piedEnAttente : r, r, true);
        piedEnAttente = -1;
        TermineBloc();
      }
    }
    precedentS = type == "S1";
  }
}

void TTableau::ImprimeBloc(int jusqua, bool avecTextes, int depuis) {
  ImprimeRangees(depuis == 0 ? jusqua : depuis, jusqua, avecTextes);
  TermineBloc();
}

void TTableau::TermineBloc() {
  Document->QuitteTableau();
  TitreVu = false;
}

void TTableau::ImprimeRangees(int de, int jusqua, bool avecTextes) {
  bool sautUtile = !reimpression_;
  for (int r = std::max(de, 0); r <= jusqua && r < NombreLignes - 1; ++r) {
    // Empty closing rows only frame the page being left: the ones that
    // would reach the page footer, drawn higher than the writing area's
    // bottom or not, are dropped.
    if (!avecTextes && !reimpression_ &&
        BasLigne(r) > std::min(Document->ZoneBas, static_cast<float>(Document->Canevas->FooterTop())))
      break;
    if (sautUtile && BasLigne(r) > Document->ZoneBas) {
      if (!avecTextes) break;
      SautDansPied();
      // A page that did not move down (no page body) is not broken again.
      sautUtile = BasLigne(r) <= Document->ZoneBas;
    }
    SansTexte = !avecTextes;
    ImprimeLigne(r);
  }
  SansTexte = false;
}

void TTableau::SautDansPied() {
  // The rows being printed belong to the table's end: the page breaks with
  // the headings repeated, the sub-heading run not.
  Document->QuitteTableau();
  const bool avant = reimpression_;
  reimpression_ = true;
  SautPage(true, Paysage, 10, 15);
  if (IndexTitre > 0) ImprimeTableau(0, IndexTitre);
  reimpression_ = avant;
}

float TTableau::BasLigne(int r) const {
  const ReportCanvas& c = *Document->Canevas;
  return static_cast<float>(c.Y() + c.LineHeight()) + HauteurRangee(r);
}

int TTableau::DebutPiedFinal() const {
  int d = NombreLignes - 2;
  if (d < 0 || !Commence(Lignes[static_cast<size_t>(d)].Type, 'F')) return PremierPied;
  while (d > 0 && Commence(Lignes[static_cast<size_t>(d - 1)].Type, 'F')) --d;
  return d;
}

int TTableau::DebutCadreFinal() const {
  const int fin = NombreLignes - 2;
  int d = DebutPiedFinal();
  if (fin < 0 || !Commence(Lignes[static_cast<size_t>(fin)].Type, 'F')) return d;
  // A total's band printed without its figures says nothing on the page
  // being left: only the rows under the last one that holds text frame it.
  for (int r = std::max(d, 0); r <= fin; ++r) {
    CellulesDeLigne cellules(Lignes[static_cast<size_t>(r)], fonds_);
    for (int i = 0; i < NombreCellules(r); ++i) {
      cellules.Va(static_cast<size_t>(i));
      if (cellules.Texte().find_first_not_of(' ') != std::string::npos) {
        d = r + 1;
        break;
      }
    }
  }
  return d;
}

void TTableau::DebutTableau(int ligne) {
  Document->DebutTableau();
  ImprimeLigne(ligne);
}

void TTableau::ImprimeLigne(int r) {
  const int n = NombreCellules(r);
  // Each cell's size read once: the descriptors keep it as a text.
  taillesLigne_.resize(static_cast<size_t>(std::max(n, 0)));
  int taille = 0;
  for (int i = 0; i < n; ++i) {
    taillesLigne_[static_cast<size_t>(i)] = TailleCellule(r, i);
    taille = std::max(taille, taillesLigne_[static_cast<size_t>(i)]);
  }
  const int disponible =
      static_cast<int>(std::lround(Document->ZoneDroite - Document->ZoneGauche));
  const int large = largeurImpression_ >= 0 && lignesLargeurImpression_ == NombreLignes
                        ? largeurImpression_
                        : LargeurMaximale();
  Document->PrepareLigneTableau(taille + 1, LignesRangee(r));
  // Heading rows are marked, so that a page never ends on one unseen.
  ReportCanvas& canevas = *Document->Canevas;
  const ItemRole roleAvant = canevas.Role();
  const std::string& typeLigne = Lignes[static_cast<size_t>(r)].Type;
  if (roleAvant == ItemRole::Body && (typeLigne == "T1" || (IndexTitre > 0 && r <= IndexTitre)))
    canevas.SetRole(ItemRole::TableHeading);
  int espace = 0;
  if (Placement == 2)
    espace = disponible - large;
  else if (Placement == 3)
    espace = (disponible - large) / 2;
  else if (Placement >= 4)
    espace = large + Placement > disponible ? disponible - large : Placement;
  // A table wider than the writing area starts at its left edge.
  if (espace < 0) espace = 0;
  if (espace != 0)
    Document->DefinitColonne(false, RTF_NOIR, 1, 100, static_cast<float>(espace), 0, 0, 0,
                             RTF_NOIR);
  // Cells 0..n-1 exist: n never exceeds the row's cells.
  const TLigne& ligne = Lignes[static_cast<size_t>(r)];
  const TColonne* cellules =
      n > 0 ? (ligne.Modele ? ligne.Modele->data() : ligne.Cellules.data()) : nullptr;
  const bool talmo = Edition == "TALMO";
  auto alignement = Memorise<int>([](const std::string& m) { return AlignementParTexte(m); });
  auto bordures = Memorise<int>([](const std::string& m) { return BorduresParMot(m); });
  auto trait =
      Memorise<const Rcouleur*>([](const std::string& m) { return &CouleurTraitNommee(m); });
  CellulesDeLigne fonds(ligne, fonds_);
  for (int i = 0; i < n; ++i) {
    const TColonne& c = cellules[i];
    fonds.Va(static_cast<size_t>(i));
    Document->DefinitColonne(false, fonds.Fond(), alignement(c.Alignement), c.Ombrage,
                             static_cast<float>(c.Largeur), static_cast<float>(c.Epaisseur),
                             bordures(c.Bordures), 0, *trait(c.CouleurTrait));
  }
  Document->MarquePremiereColonne();
  Document->DebutCellule();
  if (espace != 0) {
    if (!PoliceCellule(r, 0).empty()) Document->ChoisitPolice(PoliceCellule(r, 0));
    if (taille > 0) Document->FixeTaille(taille);
    Document->FixeStyle(StyleCellule(r, 0));
    Document->FixeCouleur(CouleurTexteCellule(r, 0));
    Document->EcritTexte("");
  }
  static const std::string sansTexte;
  auto style = Memorise<int>([](const std::string& m) { return StyleParMots(m); });
  auto couleur = Memorise<const Rcouleur*>(
      [talmo](const std::string& m) { return &CouleurTexteNommee(m, talmo); });
  CellulesDeLigne textes(ligne, fonds_);
  for (int i = 0; i < n; ++i) {
    const TColonne& c = cellules[i];
    textes.Va(static_cast<size_t>(i));
    if (!c.Police.Nom.empty()) Document->ChoisitPolice(c.Police.Nom);
    // Size 0 (a template without a size) keeps the current size.
    if (taillesLigne_[static_cast<size_t>(i)] > 0)
      Document->FixeTaille(taillesLigne_[static_cast<size_t>(i)]);
    Document->FixeStyle(56);
    Document->FixeStyle(style(c.Police.Style));
    Document->FixeCouleur(*couleur(c.Police.Couleur));
    if (SansTexte) {
      Document->EcritTexte(sansTexte);
    } else {
      texteLu_.assign(textes.Texte());
      Document->EcritTexte(texteLu_);
    }
  }
  Document->FinLigneTableau();
  canevas.SetRole(roleAvant);
}

}  // namespace velmora
