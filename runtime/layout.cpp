/*
 * Turns JSON text into clip definitions, checking each value before it is stored. loadDir() feeds
 * loadFile(), which feeds loadText(); that parses the document and hands each class to clipDef(),
 * which builds its placements and looks through the small readers above it. The source name and a
 * growing JSON place travel down through the readers, so a failed check can say exactly where it
 * happened. Links between classes can only be checked once everything is loaded, so checkClasses()
 * has to run after the last load.
 */
#include "runtime/layout.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "runtime/json_read.h"
#include "runtime/names.h"

namespace rt {

namespace {

using nlohmann::json;

// Never returns, so code after a failed check can rely on the value being good.
[[noreturn]] void fail(const std::string& source, const std::string& where, const std::string& what) {
  throw LayoutError(source + ": " + where + ": " + what);
}

// Refusing unknown keys catches misspelled optional ones: "scalex" would otherwise be ignored and
// the scale would quietly stay 1.
void onlyKeys(const json& j, std::initializer_list<const char*> keys, const std::string& src, const std::string& at) {
  std::set<std::string> allowed(keys.begin(), keys.end());
  for (auto& [k, v] : j.items())
    if (!allowed.count(k)) fail(src, at, "unknown key \"" + k + "\"");
}

// What a number in a layout may be. Past these a number is not a place, a size
// or a count of this game, and a frame count past it would be a wrapped one.
constexpr int kMaxFrames = 10000;
constexpr double kMaxCoordinate = 1e6;  // stage units; the stage is 1100 x 650
constexpr double kMaxScale = 1e4;
constexpr double kMaxDegrees = 1e6;

// Stream output keeps the limits short: 1e6 prints as 1e+06, where std::to_string would give
// 1000000.000000.
std::string range(double lo, double hi) {
  auto text = [](double v) {
    std::ostringstream o;
    o << v;
    return o.str();
  };
  return text(lo) + " to " + text(hi);
}

// Only a key that is present is checked; the default is returned as it stands. A null counts as
// present and is refused.
double num(const json& j, const char* key, double dflt, double lo, double hi, const std::string& src,
           const std::string& at) {
  if (!j.contains(key)) return dflt;
  auto v = finiteIn(j[key], lo, hi);
  if (!v) fail(src, at + "/" + key, "expected a number from " + range(lo, hi));
  return *v;
}

int whole(const json& v, int lo, int hi, const std::string& src, const std::string& at) {
  auto n = wholeIn(v, lo, hi);
  if (!n) fail(src, at, "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
  return *n;
}

int integer(const json& j, const char* key, int dflt, int lo, int hi, const std::string& src, const std::string& at) {
  if (!j.contains(key)) return dflt;
  return whole(j[key], lo, hi, src, at + "/" + key);
}

bool boolean(const json& j, const char* key, bool dflt, const std::string& src, const std::string& at) {
  if (!j.contains(key)) return dflt;
  if (!j[key].is_boolean()) fail(src, at + "/" + key, "expected true or false");
  return j[key].get<bool>();
}

// A missing key and an empty string both give "", so a caller that must tell them apart has to
// test for the key itself.
std::string str(const json& j, const char* key, const std::string& src, const std::string& at) {
  if (!j.contains(key)) return "";
  if (!j[key].is_string()) fail(src, at + "/" + key, "expected a string");
  return j[key].get<std::string>();
}

// Element `i` of a list of numbers, in lo..hi.
double element(const json& j, std::size_t i, double lo, double hi, const std::string& src, const std::string& at) {
  auto n = finiteIn(j[i], lo, hi);
  if (!n) fail(src, at + "/" + std::to_string(i), "expected a number from " + range(lo, hi));
  return *n;
}

Rect rect(const json& j, const std::string& src, const std::string& at) {
  if (!j.is_array() || j.size() != 4) fail(src, at, "expected [x, y, width, height]");
  auto e = [&](std::size_t i, double lo) { return element(j, i, lo, kMaxCoordinate, src, at); };
  return Rect{e(0, -kMaxCoordinate), e(1, -kMaxCoordinate), e(2, 0), e(3, 0)};  // a width or height is never negative
}

Point point(const json& j, const std::string& src, const std::string& at) {
  if (!j.is_array() || j.size() != 2) fail(src, at, "expected [x, y]");
  return Point{element(j, 0, -kMaxCoordinate, kMaxCoordinate, src, at),
               element(j, 1, -kMaxCoordinate, kMaxCoordinate, src, at)};
}

uint32_t colour(const json& j, const std::string& src, const std::string& at) {
  if (!j.is_string()) fail(src, at, "expected a colour \"#rrggbb\"");
  auto s = j.get<std::string>();
  // The length is tested first, so s[0] exists and exactly six digits reach stoul, which then
  // cannot overflow: "#ff8000" gives 0xff8000.
  if (s.size() != 7 || s[0] != '#' || !std::all_of(s.begin() + 1, s.end(), ::isxdigit))
    fail(src, at, "expected a colour \"#rrggbb\"");
  return static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16));
}

// A per-frame table (a look's "captions" and "fills", a placement's "at"):
// frame number keys.
template <typename Read>
void perFrame(const json& j, const char* key, const std::string& src, const std::string& at, Read read) {
  if (!j.contains(key)) return;
  const std::string place = at + "/" + key;
  auto& c = j[key];
  if (!c.is_object()) fail(src, place, "expected an object of frame: value");
  // Keys come in text order, "10" before "2", so `read` must not count on rising frame numbers.
  for (auto& [k, v] : c.items()) {
    const auto f = numberAfter("", k);  // digits only: "3abc" is no frame 3
    if (!f || *f < 1 || *f > kMaxFrames)
      fail(src, place + "/" + k, "expected a frame number from 1 to " + std::to_string(kMaxFrames));
    read(*f, v, place + "/" + k);
  }
}

Look look(const json& j, const std::string& src, const std::string& at) {
  Look l;
  if (!j.is_object()) fail(src, at, "expected an object");
  onlyKeys(j, {"fill", "fills", "caption", "captions"}, src, at);
  if (j.contains("fill")) l.fill = colour(j["fill"], src, at + "/fill");
  l.caption = str(j, "caption", src, at);
  perFrame(j, "captions", src, at, [&](int f, const json& v, const std::string& place) {
    if (!v.is_string()) fail(src, place, "expected a string");
    l.captions[f] = v.get<std::string>();
  });
  perFrame(j, "fills", src, at, [&](int f, const json& v, const std::string& place) { l.fills[f] = colour(v, src, place); });
  return l;
}

Placement placement(const json& j, int frames, const std::string& src, const std::string& at) {
  if (!j.is_object()) fail(src, at, "expected an object");
  onlyKeys(j,
           {"name", "class", "span", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "bounds", "start",
            "plays", "text", "input", "childInput", "hand", "look", "at"},
           src, at);
  Placement p;
  p.name = str(j, "name", src, at);
  p.cls = str(j, "class", src, at);
  // Without a "span" the placement stands on every frame of its clip.
  p.from = 1;
  p.to = frames;
  if (j.contains("span")) {
    auto& s = j["span"];
    if (s.is_number()) {
      // A single number is a span of one frame: 5 gives from 5 and to 5. A fraction gets this far
      // too, and whole() refuses it.
      p.from = p.to = whole(s, 1, frames, src, at + "/span");
    } else if (s.is_array() && s.size() == 2) {
      p.from = whole(s[0], 1, frames, src, at + "/span/0");
      // The first frame is the lower limit for the last, so a reversed span such as [5, 3] fails
      // at "/span/1".
      p.to = whole(s[1], p.from, frames, src, at + "/span/1");
    } else {
      fail(src, at + "/span", "expected a frame or [from, to]");
    }
  }
  p.x = num(j, "x", 0, -kMaxCoordinate, kMaxCoordinate, src, at);
  p.y = num(j, "y", 0, -kMaxCoordinate, kMaxCoordinate, src, at);
  p.scaleX = num(j, "scaleX", 1, -kMaxScale, kMaxScale, src, at);
  p.scaleY = num(j, "scaleY", 1, -kMaxScale, kMaxScale, src, at);
  p.rotation = num(j, "rotation", 0, -kMaxDegrees, kMaxDegrees, src, at);
  p.alpha = num(j, "alpha", 1, 0, 1, src, at);
  p.visible = boolean(j, "visible", true, src, at);
  if (j.contains("bounds")) p.bounds = rect(j["bounds"], src, at + "/bounds");
  // The placed class may come later in this file or from another file, so its frame count is not
  // known yet.
  p.startFrame = integer(j, "start", 1, 1, kMaxFrames, src, at);  // within its class: checkClasses()
  p.plays = boolean(j, "plays", false, src, at);
  if (j.contains("text")) {
    if (!j["text"].is_string()) fail(src, at + "/text", "expected a string");
    // The key alone makes this a text field, even when its string is empty.
    p.text = true;
    p.initialText = j["text"].get<std::string>();
    if (!p.cls.empty()) fail(src, at, "a text field takes no class");
  }
  // These three stay unset when the key is absent, which keeps "not given" distinct from an
  // explicit true or false.
  if (j.contains("input")) p.input = boolean(j, "input", true, src, at);
  if (j.contains("childInput")) p.childInput = boolean(j, "childInput", true, src, at);
  if (j.contains("hand")) p.hand = boolean(j, "hand", false, src, at);
  if (j.contains("look")) p.look = look(j["look"], src, at + "/look");
  // Must come after the span is read, since spans() tests against it: with span [2, 4], an entry
  // for frame 5 is refused.
  perFrame(j, "at", src, at, [&](int f, const json& v, const std::string& place) {
    if (!p.spans(f))
      fail(src, place, "frame " + std::to_string(f) + " lies outside the span " + std::to_string(p.from) + " to " +
                           std::to_string(p.to));
    p.at[f] = point(v, src, place);
  });
  return p;
}

ClipDef clipDef(const std::string& cls, const json& j, const std::string& src, const std::string& at) {
  if (!j.is_object()) fail(src, at, "expected an object");
  onlyKeys(j, {"frames", "labels", "bounds", "look", "plays", "children"}, src, at);
  ClipDef d;
  d.cls = cls;
  d.source = src;
  // Read before labels and children, because the frame count is the upper limit for label frames
  // and for the children's spans.
  d.frames = integer(j, "frames", 1, 1, kMaxFrames, src, at);
  if (j.contains("labels")) {
    auto& l = j["labels"];
    if (!l.is_object()) fail(src, at + "/labels", "expected an object of label: frame");
    for (auto& [name, f] : l.items()) d.labels[name] = whole(f, 1, d.frames, src, at + "/labels/" + name);
  }
  if (j.contains("bounds")) d.bounds = rect(j["bounds"], src, at + "/bounds");
  if (j.contains("look")) d.look = look(j["look"], src, at + "/look");
  d.plays = boolean(j, "plays", false, src, at);
  if (j.contains("children")) {
    auto& c = j["children"];
    if (!c.is_array()) fail(src, at + "/children", "expected a list");
    for (std::size_t i = 0; i < c.size(); ++i)
      d.placements.push_back(placement(c[i], d.frames, src, at + "/children/" + std::to_string(i)));
  }
  return d;
}

}  // namespace

void Layout::loadText(const std::string& text, const std::string& source) {
  // With exceptions off, bad text gives a discarded value. Only then is the text parsed a second
  // time, by jsonFault(), to find the place.
  json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    auto fault = jsonFault(text);
    fail(source, fault ? fault->at : "/", fault ? fault->what : "not valid JSON");
  }
  if (!doc.is_object() || !doc.contains("classes") || !doc["classes"].is_object())
    fail(source, "/", "expected {\"classes\": {...}}");
  for (auto& [cls, j] : doc["classes"].items()) {
    // Tested here because add() would silently replace the earlier class. Loading the same file
    // twice therefore fails as well. Classes added before a fault stay in the table.
    if (defs_.count(cls)) fail(source, "/classes/" + cls, "class defined twice (also in " + defs_[cls]->source + ")");
    add(clipDef(cls, j, source, "/classes/" + cls));
  }
}

void Layout::loadFile(const std::string& path) {
  // Binary mode leaves line ends untouched, so the byte number in a fault message matches the file
  // on disk.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LayoutError(path + ": cannot be read");
  std::stringstream ss;
  ss << in.rdbuf();
  loadText(ss.str(), path);
}

void Layout::loadDir(const std::string& dir) {
  std::vector<std::string> files;
  std::error_code ec;
  // If the folder cannot be opened, the iterator starts at its end and the loop does nothing; the
  // error code is looked at afterwards.
  for (auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.path().extension() == ".json") files.push_back(e.path().string());
  if (ec) throw LayoutError(dir + ": cannot be listed");
  // The folder is listed in no fixed order. Sorting makes the load order, and so the first fault
  // reported, the same on each run.
  std::sort(files.begin(), files.end());
  for (auto& f : files) loadFile(f);
}

void Layout::checkClasses(const std::function<bool(const std::string&)>& isRegistered) const {
  for (auto& [cls, d] : defs_) {
    for (std::size_t i = 0; i < d->placements.size(); ++i) {
      auto& p = d->placements[i];
      if (p.cls.empty()) continue;
      auto* child = find(p.cls);
      if (!child && !isRegistered(p.cls))
        fail(d->source, "/classes/" + cls + "/children/" + std::to_string(i), "unknown class \"" + p.cls + "\"");
      // A class that is registered but has no definition has no known frame count, so its start
      // frame is not checked.
      int frames = child ? child->frames : 1;
      if (p.startFrame > frames && child)
        fail(d->source, "/classes/" + cls + "/children/" + std::to_string(i) + "/start",
             "class \"" + p.cls + "\" has only " + std::to_string(frames) + " frames");
    }
  }
}

// The pointer stays valid for as long as the Layout keeps its definitions, even after add()
// replaces the class. Null when the class has no definition.
const ClipDef* Layout::find(const std::string& cls) const {
  auto it = defs_.find(cls);
  return it == defs_.end() ? nullptr : it->second.get();
}

void Layout::add(ClipDef def) {
  auto& slot = defs_[def.cls];
  // The old definition changes owner before the slot is filled again. Assigning straight over it
  // would delete an object that clips still point to.
  if (slot) replaced_.push_back(std::move(slot));
  slot = std::make_unique<ClipDef>(std::move(def));
}

}  // namespace rt
