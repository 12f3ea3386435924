/*
 * Turns the bytes of a module document into its root clip. The document is parsed and checked as a
 * whole first, so a refused one leaves the layout untouched. Then the classes are copied into the
 * layout under one fresh prefix, and the clip is built from the prefixed root.
 */
#include "shell/modules/module_loader.h"

#include "runtime/runtime.h"
#include "shell/modules/module_clip.h"

namespace modules {

namespace {

// A prefix no class of the runtime's layout carries yet.
std::string freshPrefix(const rt::Runtime& r, const ModuleDef& def) {
  for (int n = 1;; ++n) {
    const std::string prefix = "module" + std::to_string(n) + "/";
    bool free = true;
    // One taken name rules the number out for the whole module: if "module1/door" exists,
    // "module2/" is tried for all classes.
    for (auto& [name, d] : def.classes) free = free && !r.layout.find(prefix + name) && !r.registry.has(prefix + name);
    if (free) return prefix;
  }
}

}  // namespace

std::shared_ptr<rt::DisplayObject> LevelModuleLoader::load(const rt::Bytes& bytes, std::string* error) {
  rt::Runtime& r = rt::current();
  auto isAppClass = [&r](const std::string& name) { return r.layout.find(name) || r.registry.has(name); };
  ModuleDef def;
  std::string why;
  if (!parseModule(bytes, isAppClass, def, why, bounds_)) {
    rt::log("level module refused: " + why);
    if (error) *error = why;
    return nullptr;
  }
  const std::string prefix = freshPrefix(r, def);
  for (auto& [name, d] : def.classes) {
    rt::ClipDef named = d;
    named.cls = prefix + name;
    named.source = "level module";
    // Placements name classes by the module's own names, so they need the same prefix to be found;
    // an empty class stays empty.
    for (auto& p : named.placements)
      if (!p.cls.empty()) p.cls = prefix + p.cls;
    r.layout.add(std::move(named));
  }
  auto module = std::make_shared<ModuleClip>(prefix + def.root, std::make_shared<const Program>(std::move(def.program)));
  module->name = def.root;  // "cont_mc.lvl10_room.door" reads as the module's own names
  return module;
}

}  // namespace modules
