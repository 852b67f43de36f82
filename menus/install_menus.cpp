/*
 * Assigns MenuCaptionWithRules to the MenuCaptionProvider hook without locking or other work.
 */
#include "menus/install_menus.h"

#include "foundation/module_names.h"
#include "menus/menu_captions.h"

namespace brennic {

void InstallMenus() { MenuCaptionProvider = MenuCaptionWithRules; }

}  // namespace brennic
