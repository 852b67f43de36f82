// Puts the menus' caption lookup behind the foundation's MenuCaptionById. Call once at start-up,
// before other threads run.
#pragma once

namespace brennic {

void InstallMenus();

}  // namespace brennic
