/*
 * Moves the player's progress between memory and a key-value store. Reads go through storedReal,
 * with storedInt on top for whole numbers, so an unusable value is logged and counts as absent.
 * Loading fills the fields from the keys that are there, while an update writes them and flushes
 * once at the end. A null store is logged and leaves the fields alone.
 */
#include "shell/progress.h"

#include <cmath>
#include <limits>

#include "runtime/log.h"

namespace shell {

namespace {

std::string scoreKey(int n) { return "gameScore" + std::to_string(n); }
std::string timeKey(int n) { return "timeCount" + std::to_string(n); }

void ignored(const std::string& key, double v, const char* why) {
  rt::log("progress store: \"" + key + "\" holds " + std::to_string(v) + ", " + why + "; read as absent");
}

// Copies a stored 32-bit value into `field` when the key holds one.
void reload(const rt::ProgressStore& store, const std::string& key, int& field) {
  if (auto v = storedInt(store, key)) field = *v;
}

// For a value above 0 in memory: the stored value wins when there is one, and
// the result is stored again.
void keepFirst(rt::ProgressStore& store, const std::string& key, int& field) {
  // With 50 stored and 80 in memory, the field goes back to 50 and 50 is stored; with nothing
  // stored, 80 is kept. A field at 0 is neither read nor written.
  if (field <= 0) return;
  reload(store, key, field);
  store.set(key, field);
}

}  // namespace

std::optional<double> storedReal(const rt::ProgressStore& store, const std::string& key) {
  auto v = store.get(key);
  if (!v) return std::nullopt;
  if (!std::isfinite(*v)) {
    ignored(key, *v, "not a finite number");
    return std::nullopt;
  }
  return v;
}

std::optional<int> storedInt(const rt::ProgressStore& store, const std::string& key) {
  auto v = storedReal(store, key);
  if (!v) return std::nullopt;
  if (*v != std::trunc(*v)) {
    ignored(key, *v, "not a whole number");
    return std::nullopt;
  }
  // Only values above 0 are ever stored; a negative count or score is not ours.
  if (*v < 0 || *v > std::numeric_limits<int>::max()) {
    ignored(key, *v, "out of range");
    return std::nullopt;
  }
  // The checks above make this cast exact; converting a double outside int's range is undefined
  // behaviour.
  return static_cast<int>(*v);
}

void loadProgress(const rt::ProgressStore* store, ProgressFields f) {
  if (!store) {
    rt::log("progress store: none; starting as on a fresh install");
    return;
  }
  if (auto v = storedReal(*store, "selectCnt")) f.selectCnt = *v;
  reloadScoresAndTimes(store, f.clocks);
}

void reloadScoresAndTimes(const rt::ProgressStore* store, LevelClocks& clocks) {
  if (!store) {
    rt::log("progress store: none; nothing reloaded");
    return;
  }
  for (int n = 1; n <= kLevels; ++n) reload(*store, scoreKey(n), clocks[n].gameScore);
  for (int n = 1; n <= kLevels; ++n) reload(*store, timeKey(n), clocks[n].timeCount);
}

void progressUpdate(rt::ProgressStore* store, int lev, ProgressFields f) {
  if (!store) {
    rt::log("progress store: none; progress not kept");
    return;
  }
  // The stored count replaces the one in memory and is then raised to lev + 1 if lower: with 7
  // stored, ending level 4 leaves 7 and ending level 9 gives 10. From 20 on the key is left alone.
  if (f.selectCnt < 20) {
    if (auto v = storedReal(*store, "selectCnt")) f.selectCnt = *v;
    if (f.selectCnt < lev + 1.0) f.selectCnt = lev + 1.0;
    store->set("selectCnt", f.selectCnt);
  }
  for (int n = 1; n <= kLevels; ++n) keepFirst(*store, scoreKey(n), f.clocks[n].gameScore);
  for (int n = 1; n <= kLevels; ++n) keepFirst(*store, timeKey(n), f.clocks[n].timeCount);
  if (!store->flush()) rt::log("progress store: write failed; progress kept in memory only");
}

}  // namespace shell
