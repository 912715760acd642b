#pragma once

#include <stdexcept>

namespace fm {

class Component;

void ReportFailedStep(const Component* component, const std::exception& failure);

/// Runs one step of game code. An empty reference or an index out of range ends that step with an error in the log,
/// and the frame goes on. Bad content is not caught: it ends the program.
template <class Step>
void Guarded(const Component* component, Step&& step) {
  try {
    step();
  } catch (const std::logic_error& failure) {
    ReportFailedStep(component, failure);
  }
}

}  // namespace fm
