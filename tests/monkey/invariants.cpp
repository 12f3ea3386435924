/*
 * Reads a running game from outside and returns one line of text for each thing found broken. The
 * strip check walks the display tree under the current room, the clock check reads the main clip's
 * published counts, and the store check reads the files on disk; all three append to the same
 * list. Strips and store are judged afresh on each call, but the clock check compares with what
 * earlier calls saw, so the first call only sets its baseline. While there is no main clip, only
 * the store is checked.
 */
#include "tests/monkey/invariants.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "runtime/clip.h"
#include "runtime/names.h"
#include "runtime/runtime.h"

namespace monkey {

namespace {

// Levels are numbered from 1 and index `clocks_` directly, so its 20 entries hold 1 to 19 with
// entry 0 idle. Raising this number needs a larger array.
constexpr int kLevels = 19;
constexpr rt::TimeUs kSecond = 1000 * 1000;
// Counts further back than this are forgotten; two clocks show long before.
constexpr int kCountsKept = 64;

// The cast to unsigned char matters: `tolower` is undefined for a negative char.
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A var by any of its spellings: rooms name the slot's item `objId` or
// `objectId` and the item's slot `refid` or `refId`.
std::optional<int> varLike(const rt::DisplayObject& o, std::initializer_list<const char*> names) {
  // Only the key is lowered, so callers must pass their names in lower case. If an object carries
  // two spellings, the first one met in `vars` wins.
  for (auto& [key, value] : o.vars)
    for (const char* n : names)
      if (lower(key) == n) return static_cast<int>(value);
  return std::nullopt;
}

std::optional<int> slotNumber(const rt::DisplayObject& o) { return rt::numberAfter("pos", o.name); }

// Items are the strip's other numbered children that have been given a slot
// (`obj1`.. in most rooms, `stobj1`.. in room 7): the name before their number.
std::string itemPrefixOf(const rt::Clip& strip) {
  // Counts the candidates for each prefix. For "obj12" the last non-digit is at index 2, so
  // `digits` is 3 and the prefix is "obj"; a name without a trailing number is passed over.
  std::map<std::string, int> seen;
  for (auto& c : strip.children()) {
    if (slotNumber(*c) || !varLike(*c, {"refid"})) continue;
    const std::size_t digits = c->name.find_last_not_of("0123456789") + 1;
    if (digits < c->name.size()) ++seen[c->name.substr(0, digits)];
  }
  // The commonest prefix wins, and a tie goes to the first in alphabetical order. With no item in
  // a slot yet, "obj" is assumed.
  std::string best;
  for (auto& [prefix, n] : seen)
    if (best.empty() || n > seen[best]) best = prefix;
  return best.empty() ? "obj" : best;
}

// Unlike `varLike`, this matches the exact spelling. A missing var reads as 0, so a slot without
// `free` counts as not taken.
int var(const rt::DisplayObject& o, const std::string& name) {
  auto it = o.vars.find(name);
  return it == o.vars.end() ? 0 : static_cast<int>(it->second);
}

// An object's own flag is not enough: one hidden ancestor hides everything below it.
bool shown(const rt::DisplayObject& o) {
  if (!o.onStage()) return false;
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible) return false;
  return true;
}

// The search goes on inside a strip it has found, so nested strips are listed too. A null start,
// as when no room is set, simply finds none.
void findStrips(const std::shared_ptr<rt::DisplayObject>& o, std::vector<std::shared_ptr<rt::Clip>>& out) {
  if (!o || !o->isClip()) return;
  auto clip = std::static_pointer_cast<rt::Clip>(o);
  if (clip->child("pos1")) out.push_back(clip);
  for (auto& c : clip->children()) findStrips(c, out);
}

// A place to a hundredth, as the harness compares positions.
using Place = std::pair<long long, long long>;
// Whole numbers make the place an exact map key: x = 10.004 gives 1000 and 10.006 gives 1001.
// Coordinates are relative to the parent, so compare only children of the same strip.
Place placeOf(const rt::DisplayObject& o) { return {std::llround(o.x * 100), std::llround(o.y * 100)}; }

std::string describe(Place p) {
  std::ostringstream s;
  s << "(" << p.first / 100.0 << ", " << p.second / 100.0 << ")";
  return s.str();
}

std::string slotName(int k) { return "pos" + std::to_string(k); }

// Works in two passes. The slots come first, to fill `slotsOfItem` and `slotsAtPlace`; the items
// are then held against the finished count of slots at each place.
void checkStrip(const rt::Clip& strip, const rt::DisplayObject* dragged, std::vector<std::string>& out) {
  const std::string where = "strip " + strip.name + ": ";
  const std::string prefix = itemPrefixOf(strip);
  auto itemName = [&prefix](int k) { return prefix + std::to_string(k); };
  std::map<int, std::vector<int>> slotsOfItem;
  std::map<Place, int> slotsAtPlace;
  for (auto& c : strip.children()) {
    auto k = slotNumber(*c);
    if (!k) continue;
    // Counted before the `free` test, because empty slots matter as well when deciding whether a
    // place belongs to one slot.
    ++slotsAtPlace[placeOf(*c)];
    if (var(*c, "free") != 1) continue;
    const int m = varLike(*c, {"objid", "objectid"}).value_or(0);
    if (m == 0) {
      out.push_back(where + slotName(*k) + " is taken but names no item");
      continue;
    }
    // Noted before the item is looked up, so an item named by two slots is reported as such even
    // if the strip lacks it.
    slotsOfItem[m].push_back(*k);
    auto item = strip.child(itemName(m));
    if (!item) {
      out.push_back(where + slotName(*k) + " names " + itemName(m) + ", which the strip lacks");
      continue;
    }
    // An item without the var reads as slot 0. If pos1 names obj1 and obj1's refid is 2, the line
    // reads "pos1 names obj1, but obj1 names slot 2".
    const int back = varLike(*item, {"refid"}).value_or(0);
    if (back != *k)
      out.push_back(where + slotName(*k) + " names " + itemName(m) + ", but " + itemName(m) + " names slot " +
                    std::to_string(back));
  }
  for (auto& [m, slots] : slotsOfItem)
    if (slots.size() > 1) {
      std::string list;
      for (int k : slots) list += " " + slotName(k);
      out.push_back(where + itemName(m) + " sits in several slots:" + list);
    }
  // A place that several slots share is the parking spot of a page not shown;
  // an item being dragged sits under the finger, wherever that is.
  std::map<Place, std::vector<std::string>> itemsAtPlace;
  for (auto& c : strip.children())
    if (rt::numberAfter(prefix, c->name) && shown(*c) && c.get() != dragged) {
      const Place p = placeOf(*c);
      // Items standing away from every slot are ignored here, as are those on a place shared by
      // several slots.
      if (auto it = slotsAtPlace.find(p); it != slotsAtPlace.end() && it->second == 1)
        itemsAtPlace[p].push_back(c->name);
    }
  for (auto& [p, items] : itemsAtPlace)
    if (items.size() > 1) {
      std::string list;
      for (auto& n : items) list += " " + n;
      out.push_back(where + "shown items share the slot place " + describe(p) + ":" + list);
    }
}

}  // namespace

std::vector<std::string> Invariants::check() {
  std::vector<std::string> out;
  checkStrips(out);
  checkClocks(out);
  checkStore(out);
  return out;
}

void Invariants::checkStrips(std::vector<std::string>& out) const {
  if (!h_.main()) return;
  std::vector<std::shared_ptr<rt::Clip>> strips;
  findStrips(h_.main()->members().getRef("bgClip"), strips);
  // Used only to compare identity, never dereferenced.
  const rt::DisplayObject* dragged = h_.runtime().stage->dragged().get();
  for (auto& s : strips) checkStrip(*s, dragged, out);
}

void Invariants::checkClocks(std::vector<std::string>& out) {
  if (!h_.main()) return;
  auto& m = h_.main()->members();
  const rt::TimeUs now = h_.runtime().scheduler.now();
  const std::string page = h_.main()->currentLabel();
  // Without `lev` this is 0, which matches no level, so any clock that counts then is reported.
  const int played = static_cast<int>(m.get("lev").value_or(0));
  for (int n = 1; n <= kLevels; ++n) {
    auto count = m.get("timeCount" + std::to_string(n));
    if (!count) continue;
    const int c = static_cast<int>(*count);
    ClockSeen& seen = clocks_[static_cast<std::size_t>(n)];
    const std::string level = "level " + std::to_string(n) + "'s clock ";
    // Times noted for the old run of counts would give false spans once the count has gone back.
    if (seen.seen && c < seen.count) seen.lastAt.clear();  // the store was read again
    if (seen.seen && c > seen.count) {
      if (n != played)
        out.push_back(level + "counted while level " + std::to_string(played) + " is played");
      // Both pages are tested because the count may have risen just before the page changed
      // between two calls.
      if (pageBefore_ != "addlevel" && page != "addlevel")
        out.push_back(level + "counted on page " + page + ", where no level is played");
      // Older counts are needed to catch two clocks half a second apart: a rise of 1 in 500 ms is
      // allowed, but a rise of 2 in 1000 ms is not.
      for (auto& [before, at] : seen.lastAt) {
        // One clock ticks at most once in every second: ceil(span / 1 s) times.
        const rt::TimeUs span = now - at;
        // Rounds up in whole microseconds: a span of 5.5 s allows 6 counts, and exactly 5 s allows
        // 5.
        const int most = static_cast<int>((span + kSecond - 1) / kSecond);
        if (c - before > most) {
          std::ostringstream s;
          s << level << "went from " << before << " to " << c << " in " << span / 1000.0
            << " ms: faster than once a second (two clocks?)";
          out.push_back(s.str());
          break;
        }
      }
    }
    seen.seen = true;
    seen.count = c;
    // Overwriting keeps the latest time at this count. Any later rise happened after it, which
    // makes the span as tight as the calls permit.
    seen.lastAt[c] = now;
    while (!seen.lastAt.empty() && seen.lastAt.begin()->first < c - kCountsKept) seen.lastAt.erase(seen.lastAt.begin());
  }
  // Set after the loop, so that every clock is judged against the same earlier page.
  pageBefore_ = page;
}

void Invariants::checkStore(std::vector<std::string>& out) const {
  namespace fs = std::filesystem;
  // With an error code these calls report trouble without throwing. A folder that does not exist
  // yet is no fault.
  std::error_code ec;
  if (!fs::exists(h_.storeFolder(), ec)) return;
  for (auto& entry : fs::directory_iterator(h_.storeFolder(), ec)) {
    const std::string name = entry.path().filename().string();
    // Only the last extension counts, so "Wendrel.json.tmp" is seen as ".tmp" and reported.
    if (entry.path().extension() != ".json") {
      out.push_back("store: " + name + " lies beside the store (a temporary or set-aside file)");
      continue;
    }
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Without exceptions a bad text comes back as a discarded value. An empty file ends up there
    // too.
    auto doc = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded())
      out.push_back("store: " + name + " does not parse");
    else if (!doc.is_object())
      out.push_back("store: " + name + " does not hold an object");
  }
}

}  // namespace monkey
