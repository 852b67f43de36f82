// Menu files (".Mnu") turned into stored menu templates: template id 1000, no user id, the
// menus-table row's MenuId, and a sequence number that tells the menus apart (0 for "vqMain").
// A node record before any module record has no group to hang under: it is passed over with a
// line to the error log. Folder n becomes tab 0x10010 + n, as in the built-in menu's build.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/text.h"

namespace brennic {

class TActionTemplate;
class TGeActionManager;

// The template of the file at menuFileName, or nullptr when there is no such file; raises
// EInOutError when it cannot be read.
std::unique_ptr<TActionTemplate> MenuFileToActionTemplate(const String& menuFileName,
                                                          const String& menuId,
                                                          const String& menuName,
                                                          int32_t sequenceNumber);
// Every row of the menus table whose file is in the menu folder (MenuFileExists: a name with a
// folder delimiter, ".." or a wildcard counts as missing), in key-0 order: "vqMain" (any letter
// case) sequence 0, the others 1, 2, ... (a row without its file takes no number). Each replaces
// the stored template of its sequence number; one transaction.
void ImportsAllVqMenus(TGeActionManager& manager);
// The menus-table row of menuId, from the file at menuFileName: the sequence number it is stored
// under, else one past the last stored menu's (1 when none is). Nothing without the row.
void ImportVqMenuToActionTemplate(TGeActionManager& manager, const String& menuFileName,
                                  const String& menuId);

}  // namespace brennic
