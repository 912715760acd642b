/*
 * Registers a component that notes what its object is told, under the object's name, for tests to
 * check.
 */
#include "probe.h"

namespace fm {

REGISTER_COMPONENT(Probe);

void Probe::Describe(Type<Probe>& type) {
  type.Field("target", &Probe::target);
  type.Field("others", &Probe::others);
  type.Field("amount", &Probe::amount).AtLeast(0);
  type.Field("onPoke", &Probe::onPoke);
  type.Action("Note", &Probe::Note);
}

void Probe::Note(const std::string& what) {
  // Noted before onHook runs, because the hook may destroy this very object.
  heard.push_back(Object().Name() + ":" + what);
  if (onHook) onHook(what);
}

}  // namespace fm
