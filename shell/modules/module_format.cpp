/*
 * Turns the bytes of a level module into a ModuleDef: its class definitions, its root class and
 * the steps to run on given frames. The order in parseModule matters: size and nesting are bounded
 * on the raw bytes before the JSON parser runs, classes are read and measured before the root is
 * looked up among them, and scripts come last because their frame numbers are checked against the
 * root. Helpers refuse input by throwing ModuleError with the path of the offending entry, which
 * parseModule turns into false and a message.
 */
#include "shell/modules/module_format.h"

#include <cctype>
#include <optional>

#include "runtime/json_read.h"
#include "runtime/names.h"
#include "shell/modules/step_parser.h"

namespace modules {

namespace {

using nlohmann::json;

// Deepest nesting of arrays and objects, read before parsing so a hostile
// document cannot make the parser or the tree's destructor dig too deep.
int jsonDepth(const rt::Bytes& bytes) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (uint8_t c : bytes) {
    // Brackets inside a string are text, not nesting, and an escaped quote does not end the
    // string: {"a":"[["} counts as 1, not 3.
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      // Unbalanced text can take the count below zero; the peak already noted stays, and the
      // parser refuses such text afterwards.
      --depth;
    }
  }
  return deepest;
}

bool legalClassName(const std::string& n) {
  if (n.empty() || n.size() > 64 || std::isdigit(static_cast<unsigned char>(n[0]))) return false;
  // Unsigned, because the character tests are undefined for negative values other than EOF, which
  // a plain char can hold for bytes above 127.
  for (unsigned char c : n)
    if (!std::isalnum(c) && c != '_') return false;
  return true;
}

// Objects that building `cls` can make, every frame's placements counted, and
// how deep clips sit inside clips; refuses a class that places itself.
struct Size {
  long instances = 0;
  int depth = 0;
};

Size sizeOf(const std::string& cls, const std::map<std::string, rt::ClipDef>& classes,
            std::map<std::string, std::optional<Size>>& memo, const Bounds& b) {
  auto it = memo.find(cls);
  // An entry without a value is a class still being sized further up the recursion, so meeting it
  // again means a cycle, as when A places B and B places A. A finished entry is reused, so a class
  // placed many times is walked once.
  if (it != memo.end()) {
    if (!it->second) throw ModuleError("/classes/" + cls, "class places itself, through its children");
    return *it->second;
  }
  memo[cls] = std::nullopt;  // being sized
  Size s;
  for (auto& p : classes.at(cls).placements) {
    Size child;
    if (!p.cls.empty()) child = sizeOf(p.cls, classes, memo, b);
    // One for the placed object plus all it holds; the class itself is not counted. If B has three
    // placements without a class and A places B twice, B comes to 3 and A to (1 + 3) + (1 + 3) =
    // 8, with depths 1 and 2.
    s.instances += 1 + child.instances;
    s.depth = std::max(s.depth, 1 + child.depth);
    // Tested after each placement, and each child has already passed the same test, so classes
    // that double the count at every level are stopped at the first one over the bound.
    if (s.instances > b.maxInstances)
      throw ModuleError("/classes/" + cls, "more than " + std::to_string(b.maxInstances) + " instances");
    if (s.depth > b.maxClassDepth)
      throw ModuleError("/classes/" + cls, "clips nested deeper than " + std::to_string(b.maxClassDepth));
  }
  memo[cls] = s;
  return s;
}

void readClasses(const json& doc, const std::function<bool(const std::string&)>& isAppClass, ModuleDef& out,
                 const Bounds& b) {
  if (!doc.contains("classes") || !doc["classes"].is_object())
    throw ModuleError("/classes", "expected an object of class definitions");
  auto& classes = doc["classes"];
  if (classes.size() > static_cast<std::size_t>(b.maxClasses))
    throw ModuleError("/classes", "more than " + std::to_string(b.maxClasses) + " classes");
  for (auto& [name, def] : classes.items()) {
    if (!legalClassName(name)) throw ModuleError("/classes/" + name, "a class name is letters, digits and _");
    if (isAppClass(name)) throw ModuleError("/classes/" + name, "the app already has a class of this name");
  }
  rt::Layout parsed;  // the same checks as the app's own layout files
  try {
    // Only the classes are handed over, wrapped in a document of their own, and a layout error is
    // rethrown as ModuleError so that parseModule's one handler gets it.
    parsed.loadText(json{{"classes", classes}}.dump(), "module");
  } catch (const rt::LayoutError& e) {
    throw ModuleError("/classes", e.what());
  }
  for (auto& [name, def] : classes.items()) {
    const rt::ClipDef& d = *parsed.find(name);
    if (d.frames > b.maxFrames)
      throw ModuleError("/classes/" + name + "/frames", "more than " + std::to_string(b.maxFrames) + " frames");
    for (std::size_t i = 0; i < d.placements.size(); ++i) {
      auto& p = d.placements[i];
      // sizeOf looks placed classes up with at(), so unknown names have to be refused here, for
      // all classes, before any is sized.
      if (!p.cls.empty() && !classes.contains(p.cls))
        throw ModuleError("/classes/" + name + "/children/" + std::to_string(i),
                          "places \"" + p.cls + "\", which is not a class of this module");
    }
    out.classes[name] = d;
  }
  try {
    parsed.checkClasses([](const std::string&) { return false; });  // start frames within their class
  } catch (const rt::LayoutError& e) {
    throw ModuleError("/classes", e.what());
  }
  std::map<std::string, std::optional<Size>> memo;
  // Classes the root never places are sized too, so a cycle or an excess among them also refuses
  // the module.
  for (auto& [name, def] : out.classes) sizeOf(name, out.classes, memo, b);
}

void readScripts(const json& doc, ModuleDef& out, const Bounds& b) {
  if (!doc.contains("scripts")) return;
  auto& scripts = doc["scripts"];
  if (!scripts.is_object()) throw ModuleError("/scripts", "expected an object of frame: [steps]");
  const int frames = out.classes.at(out.root).frames;
  StepContext ctx{out.classes, out.root, b};
  for (auto& [key, steps] : scripts.items()) {
    const auto frame = rt::numberAfter("", key);
    // The number must print back as its key: "07" is refused even if it reads as 7, so two keys
    // cannot name the same frame.
    if (!frame || *frame < 1 || *frame > frames || std::to_string(*frame) != key)
      throw ModuleError("/scripts/" + key, "expected a frame of " + out.root + ", 1.." + std::to_string(frames));
    out.program.frames[*frame] = parseSteps(steps, ctx, "/scripts/" + key, 1);
  }
}

}  // namespace

bool parseModule(const rt::Bytes& bytes, const std::function<bool(const std::string&)>& isAppClass, ModuleDef& out,
                 std::string& error, const Bounds& b) {
  out = ModuleDef{};
  try {
    if (bytes.size() > b.maxBytes)
      throw ModuleError("/", std::to_string(bytes.size()) + " bytes, more than " + std::to_string(b.maxBytes));
    if (jsonDepth(bytes) > b.maxJsonDepth)
      throw ModuleError("/", "nested deeper than " + std::to_string(b.maxJsonDepth));
    json doc = json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
      // The parser gives only a discarded value on bad text, so the text is read a second time to
      // find the place and reason.
      auto fault = rt::jsonFault(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
      throw ModuleError(fault ? fault->at : "/", fault ? fault->what : "not valid JSON");
    }
    if (!doc.is_object()) throw ModuleError("/", "expected a module object");
    for (auto& [k, v] : doc.items())
      if (k != "format" && k != "root" && k != "classes" && k != "scripts")
        throw ModuleError("/", "unknown key \"" + k + "\"");
    if (!doc.contains("format") || doc["format"] != 1) throw ModuleError("/format", "expected format 1");
    readClasses(doc, isAppClass, out, b);
    if (!doc.contains("root") || !doc["root"].is_string() || !out.classes.count(doc["root"].get<std::string>()))
      throw ModuleError("/root", "expected the name of one of the module's classes");
    out.root = doc["root"].get<std::string>();
    readScripts(doc, out, b);
  } catch (const ModuleError& e) {
    error = e.what();
    // Classes may have been stored before the throw; the caller gets an empty definition rather
    // than part of one.
    out = ModuleDef{};
    return false;
  }
  return true;
}

}  // namespace modules
