#include "integrations/install.h"

namespace integrations {

void Install([[maybe_unused]] platform::Application& app) {}

}  // namespace integrations
