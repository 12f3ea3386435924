/*
 * Reads the steps of a module's scripts from JSON into Step records and throws ModuleError for
 * whatever does not fit. A list reads its steps one by one, and a wait or wire step reads its
 * nested list the same way, one level deeper. The context handed down holds the module's classes,
 * the bounds and a step count that keeps growing across nested lists. Instance paths are walked
 * through the class definitions, so a wrong path, frame or label is found without building a clip.
 */
#include "shell/modules/steps.h"

#include <set>

#include "runtime/json_read.h"
#include "runtime/names.h"
#include "shell/modules/step_parser.h"

namespace modules {

namespace {

using nlohmann::json;

// The length check pins the form to exactly two digits: "scoreFunc10" has 9 + 2 characters and can
// pass, while "scoreFunc010" has 12 and fails whatever number is read from it.
bool numberedFrom10To19(const std::string& prefix, const std::string& name) {
  const auto n = rt::numberAfter(prefix, name);
  return n && *n >= 10 && *n <= 19 && name.size() == prefix.size() + 2;  // "scoreFunc010" is no name
}

// What an instance path names.
struct Resolved {
  bool text = false;
  const rt::ClipDef* def = nullptr;  // none for a plain shape or a text field
};

// Walks a dotted path from the root class, one instance name per segment: for "panel.lid" it finds
// panel among the root's placements, moves to the class placed there and looks for lid in it. The
// empty path is the root itself. The root and every placed class on the way must be in
// ctx.classes, since at() throws a plain std::out_of_range rather than a ModuleError.
Resolved resolve(const StepContext& ctx, const std::string& path, const std::string& at) {
  Resolved r{false, &ctx.classes.at(ctx.root)};
  if (path.empty()) return r;
  std::string walked;
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = path.find('.', start);
    const std::string seg = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    // A plain shape or text field has left def null, so a path that goes on below it must stop
    // here, before def is used.
    if (!r.def) throw ModuleError(at, "\"" + walked + "\" holds no instances");
    const rt::Placement* found = nullptr;
    for (auto& p : r.def->placements) {
      // An empty segment, as in "a..b", matches nothing, so placements without a name cannot be
      // reached by a path.
      if (seg.empty() || p.name != seg) continue;
      // The same name may be placed more than once, but with the same class and text setting each
      // time; otherwise the path would have no single meaning to check the rest against.
      if (found && (found->cls != p.cls || found->text != p.text))
        throw ModuleError(at, "instance \"" + seg + "\" of " + r.def->cls + " is placed as two different things");
      found = &p;
    }
    if (!found) throw ModuleError(at, "unknown instance \"" + path + "\"");
    r.text = found->text;
    r.def = found->cls.empty() ? nullptr : &ctx.classes.at(found->cls);
    walked += (walked.empty() ? "" : ".") + seg;
    if (dot == std::string::npos) return r;
    start = dot + 1;
  }
}

std::string text(const json& j, const char* key, const std::string& at) {
  if (!j.contains(key) || !j[key].is_string()) throw ModuleError(at + "/" + key, "expected a string");
  return j[key].get<std::string>();
}

void onlyKeys(const json& j, std::initializer_list<const char*> keys, const std::string& at) {
  std::set<std::string> allowed(keys.begin(), keys.end());
  for (auto& [k, v] : j.items())
    if (!allowed.count(k)) throw ModuleError(at, "unknown key \"" + k + "\" in this step");
}

// Expects kind and target to be set already, and fills in either frame or label, so the other
// keeps its default.
void readGoto(const json& j, Step& s, StepContext& ctx, const std::string& at) {
  onlyKeys(j, {s.kind == StepKind::GotoAndStop ? "gotoAndStop" : "gotoAndPlay", "frame"}, at);
  auto target = resolve(ctx, s.target, at);
  if (target.text) throw ModuleError(at, "\"" + s.target + "\" is a text field, it has no frames");
  // A plain shape has no definition and counts as a single frame: frame 1 is accepted, frame 2 and
  // every label are refused.
  const int frames = target.def ? target.def->frames : 1;
  if (!j.contains("frame")) throw ModuleError(at, "expected \"frame\": a number or a label");
  auto& f = j["frame"];
  if (f.is_number()) {
    auto n = rt::wholeIn(f, 1, frames);  // 4294967298 is no frame 2
    if (!n) throw ModuleError(at + "/frame", "expected a whole frame number in 1.." + std::to_string(frames));
    s.frame = *n;
  } else if (f.is_string()) {
    s.label = f.get<std::string>();
    if (!target.def || !target.def->labels.count(s.label))
      throw ModuleError(at + "/frame", "unknown label \"" + s.label + "\"");
  } else {
    throw ModuleError(at + "/frame", "expected a number or a label");
  }
}

Step readStep(const json& j, StepContext& ctx, const std::string& at, int depth) {
  if (!j.is_object()) throw ModuleError(at, "expected a step object");
  // Counted before the step is read, nested steps included, so the bound holds for all lists read
  // with this context together: with maxSteps at 2000 the 2001st step is refused.
  if (++ctx.steps > ctx.bounds.maxSteps)
    throw ModuleError(at, "more than " + std::to_string(ctx.bounds.maxSteps) + " steps");
  Step s;
  // The first verb found in this chain decides the kind. A second verb in the same object is then
  // an unknown key, and onlyKeys refuses the step.
  if (j.contains("gotoAndStop") || j.contains("gotoAndPlay")) {
    s.kind = j.contains("gotoAndStop") ? StepKind::GotoAndStop : StepKind::GotoAndPlay;
    s.target = text(j, s.kind == StepKind::GotoAndStop ? "gotoAndStop" : "gotoAndPlay", at);
    readGoto(j, s, ctx, at);
  } else if (j.contains("show") || j.contains("hide")) {
    s.kind = j.contains("show") ? StepKind::Show : StepKind::Hide;
    onlyKeys(j, {s.kind == StepKind::Show ? "show" : "hide"}, at);
    s.target = text(j, s.kind == StepKind::Show ? "show" : "hide", at);
    // Called for its check alone: it throws on a bad path, and the step keeps the path as text.
    resolve(ctx, s.target, at);
  } else if (j.contains("wait")) {
    s.kind = StepKind::Wait;
    onlyKeys(j, {"wait", "then"}, at);
    auto ms = rt::finiteIn(j["wait"], 1, ctx.bounds.maxWaitMs);
    if (!ms) throw ModuleError(at + "/wait", "expected 1 to " + std::to_string(int(ctx.bounds.maxWaitMs)) + " ms");
    s.ms = *ms;
    // A missing "then" is read as an empty list, so such a wait is valid and has no steps to run.
    s.then = parseSteps(j.contains("then") ? j["then"] : json::array(), ctx, at + "/then", depth + 1);
  } else if (j.contains("on")) {
    s.kind = StepKind::Wire;
    onlyKeys(j, {"on", "of", "do"}, at);
    const std::string ev = text(j, "on", at);
    if (ev != "press" && ev != "click") throw ModuleError(at + "/on", "expected \"press\" or \"click\"");
    s.event = ev == "press" ? rt::EventType::Press : rt::EventType::Click;
    s.target = text(j, "of", at);
    resolve(ctx, s.target, at);
    s.key = "module" + at;  // one handler per wiring step: entering its frame again wires nothing new
    s.then = parseSteps(j.contains("do") ? j["do"] : json::array(), ctx, at + "/do", depth + 1);
  } else if (j.contains("call")) {
    s.kind = StepKind::Call;
    onlyKeys(j, {"call"}, at);
    s.target = text(j, "call", at);
    if (!offeredMember(s.target)) throw ModuleError(at + "/call", "\"" + s.target + "\" is not offered to modules");
  } else if (j.contains("page")) {
    s.kind = StepKind::Page;
    onlyKeys(j, {"page"}, at);
    s.target = text(j, "page", at);
    if (!offeredPage(s.target)) throw ModuleError(at + "/page", "\"" + s.target + "\" is not a page for modules");
  } else if (j.contains("showShell") || j.contains("hideShell")) {
    s.kind = j.contains("showShell") ? StepKind::ShowShell : StepKind::HideShell;
    const char* verb = s.kind == StepKind::ShowShell ? "showShell" : "hideShell";
    onlyKeys(j, {verb}, at);
    s.target = text(j, verb, at);
    if (!offeredShellClip(s.target)) throw ModuleError(at + "/" + verb, "\"" + s.target + "\" is not offered to modules");
  } else {
    throw ModuleError(at, "unknown step " + j.dump().substr(0, 60));
  }
  return s;
}

}  // namespace

// A call step with a name outside this list is refused while parsing, so a shell member has to be
// added here before a module can use it.
bool offeredMember(const std::string& name) {
  return numberedFrom10To19("scoreFunc", name) || numberedFrom10To19("timerFunc", name) || name == "incFunc" ||
         name == "interAdFun";
}

bool offeredPage(const std::string& label) {
  return label == "levelpage" || label == "scorepage" || label == "escapepage" || label == "playPage";
}

bool offeredShellClip(const std::string& name) { return name == "options" || name == "ophide"; }

// Depth is checked before the list is looked at, which ends the recursion through readStep: with
// maxStepDepth at 8, a list at depth 9 is refused. Each step's index is added to its place, so the
// second step of a wait reports ".../then/1".
std::shared_ptr<const Steps> parseSteps(const json& j, StepContext& ctx, const std::string& at, int depth) {
  if (depth > ctx.bounds.maxStepDepth)
    throw ModuleError(at, "steps nested deeper than " + std::to_string(ctx.bounds.maxStepDepth));
  if (!j.is_array()) throw ModuleError(at, "expected a list of steps");
  auto out = std::make_shared<Steps>();
  for (std::size_t i = 0; i < j.size(); ++i) out->push_back(readStep(j[i], ctx, at + "/" + std::to_string(i), depth));
  return out;
}

}  // namespace modules
