#include "runtime/layout.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace rt {

namespace {

using nlohmann::json;

[[noreturn]] void fail(const std::string& source, const std::string& where, const std::string& what) {
  throw LayoutError(source + ": " + where + ": " + what);
}

void onlyKeys(const json& j, std::initializer_list<const char*> keys, const std::string& src, const std::string& at) {
  std::set<std::string> allowed(keys.begin(), keys.end());
  for (auto& [k, v] : j.items())
    if (!allowed.count(k)) fail(src, at, "unknown key \"" + k + "\"");
}

double num(const json& j, const char* key, double dflt, const std::string& src, const std::string& at) {
  if (!j.contains(key)) return dflt;
  if (!j[key].is_number()) fail(src, at + "/" + key, "expected a number");
  return j[key].get<double>();
}

int integer(const json& j, const char* key, int dflt, const std::string& src, const std::string& at) {
  if (!j.contains(key)) return dflt;
  if (!j[key].is_number_integer()) fail(src, at + "/" + key, "expected a whole number");
  return j[key].get<int>();
}

bool boolean(const json& j, const char* key, bool dflt, const std::string& src, const std::string& at) {
  if (!j.contains(key)) return dflt;
  if (!j[key].is_boolean()) fail(src, at + "/" + key, "expected true or false");
  return j[key].get<bool>();
}

std::string str(const json& j, const char* key, const std::string& src, const std::string& at) {
  if (!j.contains(key)) return "";
  if (!j[key].is_string()) fail(src, at + "/" + key, "expected a string");
  return j[key].get<std::string>();
}

Rect rect(const json& j, const std::string& src, const std::string& at) {
  if (!j.is_array() || j.size() != 4) fail(src, at, "expected [x, y, width, height]");
  for (auto& v : j)
    if (!v.is_number()) fail(src, at, "expected numbers");
  Rect r{j[0].get<double>(), j[1].get<double>(), j[2].get<double>(), j[3].get<double>()};
  if (r.w < 0 || r.h < 0) fail(src, at, "negative size");
  return r;
}

uint32_t colour(const json& j, const std::string& src, const std::string& at) {
  if (!j.is_string()) fail(src, at, "expected a colour \"#rrggbb\"");
  auto s = j.get<std::string>();
  if (s.size() != 7 || s[0] != '#' || !std::all_of(s.begin() + 1, s.end(), ::isxdigit))
    fail(src, at, "expected a colour \"#rrggbb\"");
  return static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16));
}

// A look's per-frame table ("captions", "fills"): frame number keys.
template <typename Read>
void perFrame(const json& j, const char* key, const std::string& src, const std::string& at, Read read) {
  if (!j.contains(key)) return;
  const std::string place = at + "/" + key;
  auto& c = j[key];
  if (!c.is_object()) fail(src, place, "expected an object of frame: value");
  for (auto& [k, v] : c.items()) {
    int f = 0;
    try {
      f = std::stoi(k);
    } catch (...) {
      fail(src, place + "/" + k, "expected a frame number");
    }
    read(f, v, place + "/" + k);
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
            "plays", "text", "input", "childInput", "hand", "look"},
           src, at);
  Placement p;
  p.name = str(j, "name", src, at);
  p.cls = str(j, "class", src, at);
  p.from = 1;
  p.to = frames;
  if (j.contains("span")) {
    auto& s = j["span"];
    if (s.is_number_integer()) {
      p.from = p.to = s.get<int>();
    } else if (s.is_array() && s.size() == 2 && s[0].is_number_integer() && s[1].is_number_integer()) {
      p.from = s[0].get<int>();
      p.to = s[1].get<int>();
    } else {
      fail(src, at + "/span", "expected a frame or [from, to]");
    }
    if (p.from < 1 || p.to > frames || p.from > p.to)
      fail(src, at + "/span", "frames " + std::to_string(p.from) + ".." + std::to_string(p.to) + " outside 1.." +
                                  std::to_string(frames));
  }
  p.x = num(j, "x", 0, src, at);
  p.y = num(j, "y", 0, src, at);
  p.scaleX = num(j, "scaleX", 1, src, at);
  p.scaleY = num(j, "scaleY", 1, src, at);
  p.rotation = num(j, "rotation", 0, src, at);
  p.alpha = num(j, "alpha", 1, src, at);
  p.visible = boolean(j, "visible", true, src, at);
  if (j.contains("bounds")) p.bounds = rect(j["bounds"], src, at + "/bounds");
  p.startFrame = integer(j, "start", 1, src, at);
  if (p.startFrame < 1) fail(src, at + "/start", "frames start at 1");
  p.plays = boolean(j, "plays", false, src, at);
  if (j.contains("text")) {
    if (!j["text"].is_string()) fail(src, at + "/text", "expected a string");
    p.text = true;
    p.initialText = j["text"].get<std::string>();
    if (!p.cls.empty()) fail(src, at, "a text field takes no class");
  }
  if (j.contains("input")) p.input = boolean(j, "input", true, src, at);
  if (j.contains("childInput")) p.childInput = boolean(j, "childInput", true, src, at);
  if (j.contains("hand")) p.hand = boolean(j, "hand", false, src, at);
  if (j.contains("look")) p.look = look(j["look"], src, at + "/look");
  return p;
}

ClipDef clipDef(const std::string& cls, const json& j, const std::string& src, const std::string& at) {
  if (!j.is_object()) fail(src, at, "expected an object");
  onlyKeys(j, {"frames", "labels", "bounds", "look", "plays", "children"}, src, at);
  ClipDef d;
  d.cls = cls;
  d.source = src;
  d.frames = integer(j, "frames", 1, src, at);
  if (d.frames < 1 || d.frames > 10000) fail(src, at + "/frames", "expected 1 to 10000 frames");
  if (j.contains("labels")) {
    auto& l = j["labels"];
    if (!l.is_object()) fail(src, at + "/labels", "expected an object of label: frame");
    for (auto& [name, f] : l.items()) {
      if (!f.is_number_integer() || f.get<int>() < 1 || f.get<int>() > d.frames)
        fail(src, at + "/labels/" + name, "frame outside 1.." + std::to_string(d.frames));
      d.labels[name] = f.get<int>();
    }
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
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    fail(source, "byte " + std::to_string(e.byte), "not valid JSON");
  }
  if (!doc.is_object() || !doc.contains("classes") || !doc["classes"].is_object())
    fail(source, "/", "expected {\"classes\": {...}}");
  for (auto& [cls, j] : doc["classes"].items()) {
    if (defs_.count(cls)) fail(source, "/classes/" + cls, "class defined twice (also in " + defs_[cls]->source + ")");
    add(clipDef(cls, j, source, "/classes/" + cls));
  }
}

void Layout::loadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LayoutError(path + ": cannot be read");
  std::stringstream ss;
  ss << in.rdbuf();
  loadText(ss.str(), path);
}

void Layout::loadDir(const std::string& dir) {
  std::vector<std::string> files;
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.path().extension() == ".json") files.push_back(e.path().string());
  if (ec) throw LayoutError(dir + ": cannot be listed");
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
      int frames = child ? child->frames : 1;
      if (p.startFrame > frames && child)
        fail(d->source, "/classes/" + cls + "/children/" + std::to_string(i) + "/start",
             "class \"" + p.cls + "\" has only " + std::to_string(frames) + " frames");
    }
  }
}

const ClipDef* Layout::find(const std::string& cls) const {
  auto it = defs_.find(cls);
  return it == defs_.end() ? nullptr : it->second.get();
}

void Layout::add(ClipDef def) {
  auto& slot = defs_[def.cls];
  if (slot) replaced_.push_back(std::move(slot));
  slot = std::make_unique<ClipDef>(std::move(def));
}

}  // namespace rt
