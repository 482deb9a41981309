#pragma once

namespace hostkit {

// Shows again every host function that HostState::Lack hid.
void ShowEveryFunction();

}  // namespace hostkit
