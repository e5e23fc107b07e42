// The pages of a report as the program's PDF draws them (its page records,
// the items its PDF draws, in their order), for the bare cairo program of
// bare_cairo_drawing.h to draw; and the bytes a PDF's pages write.
#pragma once

#include <zlib.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bare_cairo_drawing.h"
#include "platform/canvas/canvas_fonts.h"
#include "platform/canvas/canvas_render.h"
#include "platform/canvas/picture_data.h"
#include "platform/canvas/report_canvas.h"
#include "platform/text_encoding.h"

namespace velmora {

inline bool EstArialBlack(const std::string& face) {
  static constexpr char kNom[] = "ARIAL BLACK";
  if (face.size() != sizeof kNom - 1) return false;
  for (size_t i = 0; i < face.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(face[i])) != kNom[i]) return false;
  return true;
}

inline ElementBrut ElementDe(const CanvasItem& it, int pageCount) {
  ElementBrut e{};
  e.x = it.x, e.y = it.y, e.x2 = it.x2, e.y2 = it.y2;
  e.epaisseur = it.penWidth > 0 ? it.penWidth : 0.1;
  e.style = it.penStyle;
  e.couleurTrait = it.penColour;
  switch (it.kind) {
    case CanvasItem::Kind::Text:
      e.sorte = ElementBrut::Sorte::Texte;
      e.utf8 = DrawnText(it.font.face, ResolvePageCount(it.text, pageCount));
      e.famille = FontFamilyFor(it.font.face);
      // Arial Black is drawn with the bold of its family.
      e.gras = it.font.bold || EstArialBlack(it.font.face);
      e.italique = it.font.italic;
      e.souligne = it.font.underline;
      e.taille = it.font.size * 25.4 / 72.0;
      e.cadrage = it.justify == Justify::Right    ? ElementBrut::Cadrage::Droite
                  : it.justify == Justify::Center ? ElementBrut::Cadrage::Centre
                  : it.justify == Justify::Block  ? ElementBrut::Cadrage::Bloc
                                                  : ElementBrut::Cadrage::Gauche;
      e.largeur = it.width;
      e.y = it.baseline;
      e.couleur = it.font.colour;
      break;
    case CanvasItem::Kind::Line:
      e.sorte = ElementBrut::Sorte::Trait;
      break;
    case CanvasItem::Kind::Rectangle:
      e.sorte = ElementBrut::Sorte::Boite;
      e.remplie = it.fill;
      e.cadre = it.stroke && it.penStyle != 5;
      e.couleur = it.fillColour;
      break;
    case CanvasItem::Kind::Picture:
      e.sorte = ElementBrut::Sorte::Image;
      if (it.picture) {
        const PictureData& d = it.picture->Data();
        e.dessin = d.surface;
        e.dessinLargeur = d.width;
        e.dessinHauteur = d.height;
        e.vectoriel = d.vector;
        e.garde = it.picture;
      }
      break;
  }
  return e;
}

// The pages of a canvas as its PDF draws them.
inline std::vector<PageBrute> PagesBrutesDe(const ReportCanvas& canevas) {
  std::vector<PageBrute> pages;
  CanvasPage lue;
  for (int n = 1; n <= canevas.PageCount(); ++n) {
    const CanvasPage* p = canevas.PageForDrawing(n, &lue);
    if (!p) break;
    PageBrute& b = pages.emplace_back();
    b.largeur = p->Width();
    b.hauteur = p->Height();
    for (const CanvasItem* it : PdfPageItems(*p, canevas.PageCount()))
      b.elements.push_back(ElementDe(*it, canevas.PageCount()));
  }
  return pages;
}

// The bytes of a PDF's page content streams once inflated: what drawing its
// pages wrote, fonts and pictures apart; -1 when one cannot be read.
inline long OctetsDuContenu(const std::string& pdf) {
  std::ifstream in(pdf, std::ios::binary);
  const std::string f{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  long total = 0;
  for (size_t i = f.find("/Contents "); i != std::string::npos; i = f.find("/Contents ", i + 1)) {
    const std::string objet = "\n" + std::to_string(std::atol(f.c_str() + i + 10)) + " 0 obj";
    size_t debut = f.find(objet);
    if (debut != std::string::npos) debut = f.find("stream", debut);
    if (debut == std::string::npos) return -1;
    debut = f.find('\n', debut) + 1;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return -1;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(f.data() + debut));
    z.avail_in = static_cast<uInt>(f.size() - debut);
    char tampon[1 << 14];
    int etat = Z_OK;
    while (etat == Z_OK) {
      z.next_out = reinterpret_cast<Bytef*>(tampon);
      z.avail_out = sizeof tampon;
      etat = inflate(&z, Z_NO_FLUSH);
    }
    total += static_cast<long>(z.total_out);
    inflateEnd(&z);
    if (etat != Z_STREAM_END) return -1;
  }
  return total;
}

}  // namespace velmora
