#pragma once

#include "drive/Driver.h"

#include <stdexcept>

namespace drive {

/// A line that is no step, or a step that failed. The text names the line.
struct ScriptError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The steps that a script may use, one a line.
std::string describeSteps();

/// Performs each line as it is read. Empty lines and those that begin with # are skipped. `controls` writes to `out`.
void runScript(Driver& driver, std::istream& script, std::ostream& out);

} // namespace drive
