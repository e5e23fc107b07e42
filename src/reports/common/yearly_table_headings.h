// What the yearly tables of the business takeovers and of the legal-form
// annexes share in their headings: a row of cells placed by number, and the
// mark-up's heading line of a year; and a table row's descriptor cut into
// its columns, for the tables that leave out a block of columns the study
// has nothing to put in.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

// The social charges' overall total holds the training contribution, which
// has no column of its own: the notes under the table say so.
inline constexpr const char* kNoteFormationSociales =
    "Le total général comprend aussi la contribution à la formation professionnelle, qui n'a "
    "pas de colonne propre.";

// A row of `nombre` cells, empty but those given (numbered from 1).
std::vector<std::string> CellulesPlacees(int nombre,
                                         const std::vector<std::pair<int, std::string>>& placees);

// The second line over the increase of non-members' profits: "125%" up to
// 2019, then "120%", "115%", "110%", and nothing from 2023.
std::string EnteteMajorationAnnexe(int annee);

// A row descriptor's columns: "groups/widths/alignments" or
// "widths/alignments".
class ColonnesDescripteur {
 public:
  explicit ColonnesDescripteur(const std::string& descripteur);
  // Leaves out the columns `premiere` to `derniere` (from 0).
  ColonnesDescripteur& Retire(size_t premiere, size_t derniere);
  // The column's border group (a group's fourth parenthesis), e.g. "1DG".
  ColonnesDescripteur& Bord(size_t colonne, const std::string& bord);
  std::string BordDe(size_t colonne) const;
  ColonnesDescripteur& Largeur(size_t colonne, int largeur);
  int LargeurDe(size_t colonne) const;
  size_t NombreColonnes() const;
  std::string Texte() const;

 private:
  // One list per part of the descriptor; the groups' may end with an empty
  // entry (a descriptor whose groups end with a comma).
  std::vector<std::vector<std::string>> parties_;
};

// A block of a yearly table's columns left out, the year's column being 0:
// the data columns `premiere` to `derniere`, the group heading `groupe`
// over them (in the heading rows of fewer columns), the year's column
// widened to `largeurAnnee` and taking the border of the block's last one.
struct BlocOmis {
  size_t premiere = 0, derniere = 0, groupe = 0;
  int largeurAnnee = 0;
  // What the table narrows by.
  int Retrait(const std::string& largeurs) const;
};

// Whether the block is there and no row prints a figure in it:
// `figure(ligne, n)` tells whether a row's data column n does.
template <class Lignes, class Figure>
bool BlocSansFigure(const Lignes& lignes, const BlocOmis& b, Figure figure) {
  if (b.derniere == 0) return false;
  for (const auto& ligne : lignes)
    for (size_t n = b.premiere; n <= b.derniere; ++n)
      if (figure(ligne, n)) return false;
  return true;
}

// A row of the table without the block: `colonnes` tells the data rows'
// column count from that of a group row.
std::string DescripteurSansBloc(const std::string& descripteur, size_t colonnes, const BlocOmis& b);
std::vector<std::string> CellulesSansBloc(std::vector<std::string> cellules, const std::string& descripteur,
                                          size_t colonnes, const BlocOmis& b);

}  // namespace velmora
