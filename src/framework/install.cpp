#include "framework/install.h"

namespace Klemo {

void Install(Application&) {}

}  // namespace Klemo
