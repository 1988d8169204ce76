#pragma once

#include <stdexcept>

namespace Replay {

/// The game did not do what the script says: a failed `expect`, or it is stuck. Exit status 1.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The script or an argument makes no sense. Exit status 2.
struct BadScript : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace Replay
