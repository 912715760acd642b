/*
 * Builds the error's message, leaving out the line number unless it is above 0, and marks it as
 * located.
 */
#include "platform/base/errors.h"

#include <fmt/core.h>

namespace fm {

ContentError::ContentError(Location where, const std::string& problem)
    : std::runtime_error(where.line > 0 ? fmt::format("{}:{}: {}", where.file, where.line, problem)
                                        : fmt::format("{}: {}", where.file, problem)),
      hasLocation_(true) {}

}  // namespace fm
