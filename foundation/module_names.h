// Names and captions of modules and menu entries by id. The captions belong to the menus, which
// install their provider here; without one every caption is empty.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/text.h"

namespace brennic {

// The English name of a module ("GeneralLedger" for 0x11000); empty for any other id.
String ModuleNameById(int32_t moduleId);

// Set by the menus at start-up, before other threads run; empty until then.
extern std::function<String(int32_t id)> MenuCaptionProvider;
// The Icelandic caption of a menu entry, command or module; empty when the id is unknown or no
// provider is installed.
String MenuCaptionById(int32_t id);

}  // namespace brennic
