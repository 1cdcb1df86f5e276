/*
 * Finds pictures by name in SVG sheets and draws them into bitmaps of a requested size. Find reads
 * a picture's view and borders from its symbol and remembers the result, failures included. Render
 * has Composer write that symbol out as a small SVG document with the pieces it refers to, and
 * hands it to librsvg; a photo added from bytes skips this and is stretched. Rasterise adds
 * nine-slice scaling for pictures with borders. Sheets are loaded on first use and kept.
 */
#include "engine/draw/art.h"

#include <SDL_image.h>
#include <librsvg/rsvg.h>

#include <array>
#include <sstream>

#include "engine/draw/pen.h"
#include "engine/internal/xml.h"
#include "engine/values.h"

namespace engine {
namespace {

/// "ui/icons/key" is the picture "key" of the sheet "ui/icons", which is the sheet "icons" of the folder "ui".
std::string Above(const std::string& path) {
  // "ui/icons" gives "ui", and a path without a slash gives the empty string, which ends the walk
  // upward in Import.
  return path.substr(0, path.rfind('/') == path.npos ? 0 : path.rfind('/'));
}
std::string Last(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool IsPicture(pugi::xml_node node) { return std::string_view(node.name()) == "symbol"; }

// The rectangle is just two pairs here: `max` holds the view's width and height or the right and
// bottom borders, not a corner.
std::optional<Rect> FourNumbers(std::string_view text) {
  std::vector<float> n;
  if (!Parse(text, n) || n.size() != 4) return {};
  return Rect{{n[0], n[1]}, {n[2], n[3]}};
}

}  // namespace

/// One SVG file and whatever has an id in it. A file that does not exist is an empty sheet.
class Sheet {
 public:
  // A missing file becomes an empty root element, so only a malformed one leaves the sheet without
  // a root, which InMalformedSheet relies on.
  explicit Sheet(const std::string& path)
      : path(path), xml(ReadAsset("art/" + path + ".svg").value_or("<svg/>"), "assets/art/" + path + ".svg") {
    Index(xml.root());
  }

  pugi::xml_node Find(const std::string& id) const { return ids.contains(id) ? ids.at(id) : pugi::xml_node(); }

  std::string path;
  XmlFile xml;
  std::map<std::string, pugi::xml_node> ids;

 private:
  void Index(pugi::xml_node node) {
    const pugi::xml_attribute id = node.attribute("id");
    if (id && !ids.emplace(id.value(), node).second) {
      ReportProblem(xml.Where(node), fmt::format("the id \"{}\" is used twice", id.value()));
    }
    for (pugi::xml_node child : node.children()) Index(child);
  }
};

/// Writes a picture out as an SVG document of its own, with the house style and only the pieces that it uses.
class Art::Composer {
 public:
  explicit Composer(Art& art) : art_(art) {}

  std::string Compose(const Picture& picture) {
    const auto [origin, size] = std::pair(picture.view.min, picture.view.Size());
    pugi::xml_node svg = document_.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("viewBox") = fmt::format("{} {} {} {}", origin.x, origin.y, size.x, size.y).c_str();
    // Lets the picture stretch to a bitmap of another shape instead of being fitted inside it.
    svg.append_attribute("preserveAspectRatio") = "none";
    svg.append_child("style").text() = ReadAsset("art/style.css").value_or("").c_str();
    definitions_ = svg.append_child("defs");
    const Sheet& sheet = art_.SheetAt(Above(picture.name));
    Copy(sheet.Find(Last(picture.name)), sheet, svg);
    std::ostringstream text;
    document_.save(text, "", pugi::format_raw);
    return std::move(text).str();
  }

 private:
  pugi::xml_node Copy(pugi::xml_node original, const Sheet& sheet, pugi::xml_node parent) {
    // SVG does not draw a symbol by itself, so it is written as a group.
    pugi::xml_node copy = parent.append_child(IsPicture(original) ? "g" : original.name());
    for (pugi::xml_attribute attribute : original.attributes()) {
      const std::string_view name = attribute.name();
      std::string value = attribute.value();
      if (name.ends_with("href")) {
        // Covers both href and xlink:href, and writes the plain form.
        copy.append_attribute("href") = Import(value, sheet, original).c_str();
      } else if (name != "id") {
        // Each url() is rewritten in place: "url(#shade)" becomes "url(#p0)" if that piece is the
        // first import. Ids themselves are not copied, since pieces from different sheets could
        // share one.
        for (auto at = value.find("url("); at != value.npos; at = value.find("url(", at)) {
          at += std::size("url(") - 1;
          const std::size_t length = value.find(')', at) - at;
          value.replace(at, length, Import(value.substr(at, length), sheet, original));
        }
        copy.append_attribute(attribute.name()) = value.c_str();
      }
    }
    for (pugi::xml_node child : original.children()) {
      if (child.type() == pugi::node_element) Copy(child, sheet, copy);
    }
    return copy;
  }

  /// Copies what a reference means into the definitions, once, and returns the reference to that copy.
  std::string Import(const std::string& reference, const Sheet& from, pugi::xml_node user) {
    const bool absolute = reference.starts_with('/');
    const std::string name = reference.substr(reference.empty() ? 0 : 1);
    const std::string id = Last(name);
    const Sheet* sheet = absolute ? &art_.SheetAt(Above(name)) : &from;
    // A "#shade" used in the sheet "ui/icons" is sought there, then in "ui/defs", then in "defs".
    // An absolute "/ui/icons/key" is looked for in "ui/icons" alone.
    for (std::string folder = from.path; !absolute && !sheet->Find(id) && !folder.empty();) {
      folder = Above(folder);
      sheet = &art_.SheetAt(folder.empty() ? "defs" : folder + "/defs");
    }
    const pugi::xml_node piece = sheet->Find(id);
    if (!piece) {
      ReportProblem(from.xml.Where(user), fmt::format("there is nothing named \"{}\"", reference));
      return "#missing";
    }
    // The new id is recorded before the piece is copied, so pieces that refer to each other find
    // it instead of recursing without end.
    const auto [entry, is_new] = imported_.emplace(piece, fmt::format("p{}", imported_.size()));
    if (is_new) Copy(piece, *sheet, definitions_).append_attribute("id") = entry->second.c_str();
    return "#" + entry->second;
  }

  Art& art_;
  pugi::xml_document document_;
  pugi::xml_node definitions_;
  std::map<pugi::xml_node, std::string> imported_;
};

Art::Art() = default;
Art::~Art() = default;

const Sheet& Art::SheetAt(const std::string& path) {
  std::unique_ptr<Sheet>& sheet = sheets_[path];
  if (!sheet) sheet = std::make_unique<Sheet>(path);
  return *sheet;
}

const Picture* Art::Find(const std::string& name) {
  const auto [entry, is_new] = pictures_.try_emplace(name);
  std::optional<Picture>& picture = entry->second;
  // An earlier failure is stored as an empty entry, so its fault is reported once.
  if (!is_new) return picture ? &*picture : nullptr;

  const Sheet& sheet = SheetAt(Above(name));
  const pugi::xml_node symbol = sheet.Find(Last(name));
  if (!IsPicture(symbol)) return nullptr;
  const std::optional<Rect> view = FourNumbers(symbol.attribute("viewBox").value());
  const std::optional<Rect> borders = FourNumbers(symbol.attribute("data-slice").value());
  if (!view || view->max.x <= 0 || view->max.y <= 0 || (symbol.attribute("data-slice") && !borders)) {
    ReportProblem(sheet.xml.Where(symbol), "viewBox and data-slice are four numbers each, and the view has a size");
    return nullptr;
  }
  // Turns origin and size into corners: a viewBox of "10 5 64 32" runs from (10, 5) to (74, 37).
  return &picture.emplace(Picture{name, {view->min, view->min + view->max}, borders});
}

bool Art::InMalformedSheet(const std::string& name) { return !SheetAt(Above(name)).xml.root(); }

std::vector<std::string> Art::AllNames() {
  std::vector<std::string> names;
  for (const std::string& file : ListAssets("art", ".svg")) {
    // "art/ui/icons.svg" is cut to the sheet path "ui/icons".
    const std::size_t start = file.find('/') + 1;
    const Sheet& sheet = SheetAt(file.substr(start, file.rfind('.') - start));
    for (const auto& [id, node] : sheet.ids) {
      if (IsPicture(node)) names.push_back(sheet.path + "/" + id);
    }
  }
  return names;
}

bool Art::AddPhoto(const std::string& name, std::string_view bytes) {
  // The `true` makes SDL_image close the stream, even when decoding fails.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> decoded(
      IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), true), SDL_FreeSurface);
  if (!decoded || std::max(decoded->w, decoded->h) > Bitmap::kLongestSide) return false;
  const decltype(decoded) argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
  if (!argb) return false;
  Bitmap photo({static_cast<float>(argb->w), static_cast<float>(argb->h)});
  SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch, SDL_PIXELFORMAT_ARGB8888,
                       photo.pixels.data(), photo.width * sizeof(std::uint32_t));
  std::optional<Picture>& picture = pictures_[name];
  // Overwrites whatever Find stored, even a failure. Adding the same name again counts the version
  // up from 0.
  picture = Picture{name, {{}, photo.Size()}, std::nullopt, photo, picture ? picture->version + 1 : 0};
  return true;
}

Bitmap Art::Render(const Picture& picture, Vec2 size) {
  Bitmap bitmap(size);
  const Pen pen(bitmap);
  if (picture.photo) {
    pen.Stretch(*picture.photo, picture.view, {{}, bitmap.Size()});
    return bitmap;
  }
  const std::string svg = Composer(*this).Compose(picture);
  const RsvgRectangle viewport{0, 0, bitmap.Size().x, bitmap.Size().y};
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  // A failure is reported at the symbol, and the bitmap is returned with whatever was drawn.
  if (!handle || !rsvg_handle_render_document(handle.get(), pen, &viewport, &error)) {
    const Sheet& sheet = SheetAt(Above(picture.name));
    ReportProblem(sheet.xml.Where(sheet.Find(Last(picture.name))), error ? error->message : "cannot be drawn");
    g_clear_error(&error);
  }
  return bitmap;
}

Bitmap Art::Rasterise(const Picture& picture, Vec2 size, float density) {
  if (!picture.borders) return Render(picture, size);

  // Where the borders would not fit, the whole picture shrinks, so that its corners keep their shape.
  const auto& [near, far] = *picture.borders;
  // Borders of 12 and 12 at density 2 need 48 pixels; in a width of 36 the density drops to 1.5,
  // and they take 18 each. The sum is checked first to avoid dividing by zero.
  if (near.x + far.x > 0) density = std::min(density, size.x / (near.x + far.x));
  if (near.y + far.y > 0) density = std::min(density, size.y / (near.y + far.y));
  Bitmap source = Render(picture, picture.view.Size() * density);
  Bitmap target(size);
  // Cuts both bitmaps at the same whole-pixel border widths, so that corners are copied at their
  // own size while the edges and the middle stretch. A border of 7 at density 1.5 is 10.5, cut to
  // 10.
  const auto cuts = [&, near = near, far = far](const Bitmap& bitmap) {
    const auto whole = [density](Vec2 border) {
      return Vec2{std::floor(border.x * density), std::floor(border.y * density)};
    };
    return std::array{Vec2{}, whole(near), bitmap.Size() - whole(far), bitmap.Size()};
  };
  const auto from = cuts(source), to = cuts(target);
  const Pen pen(target);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto patch = [=](const auto& at) {
        return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
      };
      pen.Stretch(source, patch(from), patch(to));
    }
  }
  return target;
}

}  // namespace engine
