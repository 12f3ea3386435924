/*
 * Sends each line to the one shared sink, or to stderr while no sink is set.
 */
#include "runtime/log.h"

#include <cstdio>

namespace rt {
namespace {
LogSink& sink() {
  static LogSink s;
  return s;
}
}  // namespace

void log(const std::string& line) {
  if (sink()) {
    sink()(line);
    return;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}

LogSink setLogSink(LogSink s) {
  LogSink old = std::move(sink());
  sink() = std::move(s);
  return old;
}

}  // namespace rt
