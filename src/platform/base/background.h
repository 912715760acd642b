#pragma once

#include <chrono>
#include <future>

namespace fm {

/// Whether work on another thread has ended, so that asking for its result will not wait.
template <class Future>
bool IsReady(const Future& future) {
  return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace fm
