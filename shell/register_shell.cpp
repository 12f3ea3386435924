/*
 * Fills the caller's registry with three shell classes, each add pairing a type with its name.
 */
#include "shell/register_shell.h"

#include "shell/link_button.h"
#include "shell/main.h"
#include "shell/preloader.h"

void registerShell(rt::Registry& registry) {
  registry.add<shell::Main>("Main");
  registry.add<shell::PreloaderClass>("PreloaderClass");
  registry.add<shell::fjyfj_1888>("fjyfj_1888");
}
