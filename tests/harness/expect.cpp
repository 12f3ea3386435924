// The checks of `expect`: each says what it expected and what it saw.
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>

#include "tests/harness/harness.h"

namespace harness {

namespace {

// Numbers of display properties match to this much.
constexpr double kTolerance = 0.01 + 1e-9;

// Ten significant digits print 3 as "3" and the sum 0.1 + 0.2 as "0.3", so a message shows a value
// the way a script would write it.
std::string number(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

// Flags and numbers share one comparison: "true" reads as 1 and "false" as 0. Words that are not a
// whole number give nullopt, which the callers turn into a usage message rather than a mismatch.
std::optional<double> parseNumber(const std::string& s) {
  if (s == "true") return 1;
  if (s == "false") return 0;
  // strtod reads nothing from an empty string and leaves `end` at its start, which is also its
  // end, so without this line "" would pass as 0.
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // The whole word must be used up, so "3px" is refused; the finite test refuses "nan", "inf" and
  // an overflow such as "1e999".
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// With the words door, frame, 3 and `from` 1 this gives "frame 3". A `from` past the end gives an
// empty string.
std::string joined(const std::vector<std::string>& words, std::size_t from) {
  std::string out;
  for (std::size_t i = from; i < words.size(); ++i) out += (i > from ? " " : "") + words[i];
  return out;
}

Outcome usage(const std::string& form) { return Outcome::fail("usage: expect " + form); }

// Whether a player sees the object: placed, and it and every parent shown.
std::string seenVisibility(const rt::DisplayObject& o) {
  // Asked first, because an object taken off the stage may still have every `visible` flag set on
  // its way up.
  if (!o.onStage()) return "not on the stage";
  // The walk starts at the object itself and stops at the nearest hidden one, which the message
  // names. Alpha plays no part: an object with alpha 0 still counts as visible.
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible) return p == &o ? "hidden" : "hidden (its parent " + p->name + " is hidden)";
  return "visible";
}

// The words that `expect PATH NAME V` takes as numbers. A new row is enough to add one, but
// expectObject looks here last, so a name that an earlier check uses would never be reached.
const std::map<std::string, std::function<double(const rt::DisplayObject&)>>& numericProps() {
  static const std::map<std::string, std::function<double(const rt::DisplayObject&)>> props = {
      {"x", [](const rt::DisplayObject& o) { return o.x; }},
      {"y", [](const rt::DisplayObject& o) { return o.y; }},
      {"alpha", [](const rt::DisplayObject& o) { return o.alpha; }},
      {"rotation", [](const rt::DisplayObject& o) { return o.rotation(); }},
      {"scaleX", [](const rt::DisplayObject& o) { return o.scaleX; }},
      {"scaleY", [](const rt::DisplayObject& o) { return o.scaleY; }},
  };
  return props;
}

}  // namespace

// The first word picks the check. "page", "shell", "store", "opened" and "ads" are taken here, and
// any other word is read as an object path, so an object directly in the main clip with one of
// these names cannot be checked by that bare name. An empty Outcome means success. Nothing here
// runs the scheduler, so a check sees the state as the last command left it.
Outcome Harness::expect(const std::vector<std::string>& w) {
  if (w.empty()) return usage("PATH visible|hidden|absent|frame N|label L|text \"T\"|x V|glow|prop NAME V ...");
  const std::string& what = w[0];
  if (what == "page") {
    if (w.size() != 2) return usage("page LABEL");
    if (!main_) return Outcome::fail("nothing has been started");
    const std::string seen = main_->currentLabel();
    if (seen == w[1]) return {};
    return Outcome::fail("expected page " + w[1] + ", saw page " + (seen.empty() ? "(no label)" : seen) +
                         " (frame " + std::to_string(main_->currentFrame()) + ")");
  }
  if (what == "shell") {
    if (w.size() != 3) return usage("shell FIELD VALUE");
    auto want = parseNumber(w[2]);
    if (!want) return usage("shell FIELD VALUE (a number, true or false)");
    auto seen = main_ ? main_->members().get(w[1]) : std::nullopt;
    if (!seen) return Outcome::fail("the shell has no field " + w[1]);
    // Much tighter than kTolerance: 1e-9 only absorbs rounding, so a field at 2.005 is not 2.
    if (std::fabs(*seen - *want) <= 1e-9) return {};
    return Outcome::fail("expected shell " + w[1] + " " + w[2] + ", saw " + number(*seen));
  }
  if (what == "store") {
    if (w.size() != 3) return usage("store KEY VALUE|present|absent");
    // A missing key and a stored 0 stay apart: "store KEY 0" fails with "saw absent" when the key
    // was never written.
    auto seen = store().get(w[1]);
    const std::string seenText = seen ? number(*seen) : "absent";
    // Both words come before parseNumber, which would refuse them as no number.
    if (w[2] == "present") {
      if (seen) return {};
      return Outcome::fail("expected store " + w[1] + " present, saw it absent");
    }
    if (w[2] == "absent") {
      if (!seen) return {};
      return Outcome::fail("expected store " + w[1] + " absent, saw " + seenText);
    }
    auto want = parseNumber(w[2]);
    if (!want) return usage("store KEY VALUE|present|absent");
    if (seen && std::fabs(*seen - *want) <= 1e-9) return {};
    return Outcome::fail("expected store " + w[1] + " " + w[2] + ", saw " + seenText);
  }
  if (what == "opened") {
    if (w.size() != 2) return usage("opened NAME");
    // A script gives the name of a setting and the comparison uses its address, so two settings
    // with the same address cannot be told apart.
    auto setting = linkSettings.find(w[1]);
    if (setting == linkSettings.end()) {
      std::string known;
      for (auto& [name, address] : linkSettings) known += " " + name;
      return Outcome::fail("there is no link setting named " + w[1] + (known.empty() ? "" : "; known:" + known));
    }
    auto& opened = browser().opened;
    if (opened.empty()) return Outcome::fail("expected opened " + w[1] + ", but nothing was opened");
    // Just the latest address counts: a link opened earlier and followed by another one fails the
    // check.
    if (opened.back() == setting->second) return {};
    return Outcome::fail("expected opened " + w[1] + " (" + setting->second + "), saw " + opened.back() +
                         " opened last");
  }
  if (what == "ads") {
    static const std::set<std::string> kinds = {"banner", "interstitial-load", "interstitial-show", "video-load",
                                                "video-show"};
    // A misspelt kind is refused before anything is counted, so "ads baner 0" cannot pass as a
    // kind that was never seen.
    if (w.size() != 3 || !kinds.count(w[1]))
      return usage("ads banner|interstitial-load|interstitial-show|video-load|video-show N");
    auto want = parseNumber(w[2]);
    if (!want) return usage("ads KIND N");
    const int seen = ads().count(w[1]);
    if (seen == *want) return {};
    return Outcome::fail("expected ads " + w[1] + " " + w[2] + ", saw " + std::to_string(seen));
  }
  // expectObject reads w[1] without asking, so a path with no check after it must stop here.
  if (w.size() < 2) return usage(what + " visible|hidden|absent|frame N|label L|text \"T\"|x V|glow|prop NAME V");
  return expectObject(what, w);
}

// `w` still starts with the path, so the word counts below include it: "lamp x 20" is three words.
// The object is looked up before the check word is judged, and "absent" is the one check that can
// pass without it.
Outcome Harness::expectObject(const std::string& path, const std::vector<std::string>& w) {
  const std::string& check = w[1];
  const std::string asked = "expected " + path + " " + joined(w, 1);
  std::string why;
  auto obj = find(path, &why);
  if (check == "absent") {
    if (w.size() != 2) return usage(path + " absent");
    // Any reason `find` gives counts as absent, a missing parent as well. A hidden object is still
    // there, so it fails.
    if (!obj) return {};
    return Outcome::fail(asked + ", but it is there (" + seenVisibility(*obj) + ")");
  }
  // From here on `obj` is set, and the checks below use it without asking again.
  if (!obj) return Outcome::fail(asked + ", but " + why);

  auto argCount = [&](std::size_t n, const std::string& form) -> Outcome {
    if (w.size() != n) return usage(path + " " + form);
    return {};
  };
  if (check == "visible" || check == "hidden") {
    if (auto o = argCount(2, check); !o) return o;
    const std::string seen = seenVisibility(*obj);
    const bool shown = seen == "visible";
    // An object that is off the stage, or under a hidden parent, passes as "hidden" just like one
    // hidden itself.
    if (shown == (check == "visible")) return {};
    return Outcome::fail(asked + ", saw it " + seen);
  }
  if (check == "glow" || check == "noglow") {
    if (auto o = argCount(2, check); !o) return o;
    if (obj->glow.has_value() == (check == "glow")) return {};
    return Outcome::fail(asked + ", saw " + (obj->glow ? "a glow" : "no glow"));
  }
  if (check == "frame" || check == "label") {
    if (auto o = argCount(3, check + (check == "frame" ? " N" : " L")); !o) return o;
    // This guards the static_cast below, which does not check the type.
    if (!obj->isClip()) return Outcome::fail(asked + ", but it is not a clip");
    auto& clip = static_cast<const rt::Clip&>(*obj);
    if (check == "label") {
      if (clip.currentLabel() == w[2]) return {};
      return Outcome::fail(asked + ", saw label " + (clip.currentLabel().empty() ? "(none)" : clip.currentLabel()) +
                           " (frame " + std::to_string(clip.currentFrame()) + ")");
    }
    auto want = parseNumber(w[2]);
    if (!want) return usage(path + " frame N");
    if (clip.currentFrame() == *want) return {};
    return Outcome::fail(asked + ", saw frame " + std::to_string(clip.currentFrame()));
  }
  if (check == "text") {
    if (auto o = argCount(3, "text \"T\""); !o) return o;
    auto* field = dynamic_cast<const rt::TextField*>(obj.get());
    if (!field) return Outcome::fail(asked + ", but it is not a text field");
    if (field->text == w[2]) return {};
    return Outcome::fail(asked + ", saw \"" + field->text + "\"");
  }
  if (check == "prop") {
    if (auto o = argCount(4, "prop NAME V"); !o) return o;
    auto want = parseNumber(w[3]);
    if (!want) return usage(path + " prop NAME V");
    // A dynamic property ("free", "objId"), else a field the object publishes
    // by name (a room's flags: "ph9", "opennumber").
    std::optional<double> seen;
    // A dynamic property wins over a published field of the same name.
    if (auto it = obj->vars.find(w[2]); it != obj->vars.end()) seen = it->second;
    if (!seen) seen = obj->members().get(w[2]);
    if (!seen) return Outcome::fail(asked + ", but it has no " + w[2]);
    if (std::fabs(*seen - *want) <= kTolerance) return {};
    return Outcome::fail(asked + ", saw " + number(*seen));
  }
  auto prop = numericProps().find(check);
  if (prop != numericProps().end()) {
    if (auto o = argCount(3, check + " V"); !o) return o;
    auto want = parseNumber(w[2]);
    if (!want) return usage(path + " " + check + " V");
    const double seen = prop->second(*obj);
    // With kTolerance, an object at 19.995 passes for 20 and one at 19.98 does not.
    if (std::fabs(seen - *want) <= kTolerance) return {};
    return Outcome::fail(asked + ", saw " + number(seen));
  }
  return Outcome::fail("expect: unknown check \"" + check + "\"");
}

}  // namespace harness
