/*
 * Builds action templates from menu files and stores them in place of earlier ones. A file is read
 * whole and decoded into records, which are walked once in order: a folder record opens a tab, a
 * module record opens a group on it, and node records hang under the place the tree cursor gives.
 * The two import functions supply the menu's name and sequence number and do the replacing inside
 * a transaction.
 */
#include "menus/menu_import.h"

#include <string>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "foundation/logger_manager.h"
#include "foundation/paths_manager.h"
#include "menus/action_manager.h"
#include "menus/action_template.h"
#include "menus/menu_file.h"
#include "menus/menu_template_nodes.h"
#include "menus/menu_tree.h"
#include "platform/case_fold.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/format.h"
#include "platform/text_file.h"
#include "records/definitions/generated/system_records.h"
#include "tables/system/vq_menus_table.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// The sequence number picks the stored template to delete, so it must be settled before this call.
// Both callers run it inside their transaction, which keeps the delete and the save together.
void ReplaceStoredMenu(TGeActionManager& manager, const TActionTemplate& menu) {
  manager.DeleteActionTemplate(kMenuTemplateId, menu.SequenceNumber, String(), true);
  manager.SaveActionTemplate(menu, TComboBox_GeActionTemplateSystemType::_cbATTSystemType,
                             TComboBox_GeActionTemplateType::_cbATMainMenu, String(), true);
}

void LogPassedOver(const String& menuFileName, const char16_t* what, int32_t id) {
  GetLoggerManager().LogError(
      Format(u"TGeActionManager: %s %d of %s comes before its parent and is passed over",
             {String(what), id, ExtractFileName(menuFileName)}));
}

}  // namespace

std::unique_ptr<TActionTemplate> MenuFileToActionTemplate(const String& menuFileName,
                                                          const String& menuId,
                                                          const String& menuName,
                                                          int32_t sequenceNumber) {
  // A missing file is an ordinary result that callers test for, while a file that exists but fails
  // to read raises.
  if (!FileExists(menuFileName)) return nullptr;
  std::string content;
  if (const int error = ReadFileBytes(NativePath(menuFileName), content)) {
    throw EInOutError(FileErrorMessage(u"Cannot open file", menuFileName, error));
  }
  auto menu = std::make_unique<TActionTemplate>();
  menu->TemplateId = kMenuTemplateId;
  menu->MenuId = menuId;
  menu->TemplateName = menuName;
  menu->SequenceNumber = sequenceNumber;
  menu->SystemTableTemplate = true;
  TActionValueObject* tab = nullptr;
  TMenuTreeCursor<TActionValueObject> tree;
  for (const TvqMenuPropertyFileRec& record : ReadMenuRecords(content)) {
    switch (record.RecordType) {
      case TvqMenuRecordType::_tyMenuFolderNameId:
        tab = AddMenuFolderTab(*menu, record.MenuFolderNameId);
        // Clearing the module here keeps a node that follows the folder record directly from
        // landing in the previous folder's last module; it is logged and passed over instead.
        tree.StartModule(nullptr);
        break;
      case TvqMenuRecordType::_tyMenuFolderItemNameId:
        if (!tab) {
          LogPassedOver(menuFileName, u"menu module", record.MenuFolderItemNameId);
          break;
        }
        tree.StartModule(AddMenuModuleGroup(*tab, record.MenuFolderItemNameId));
        break;
      case TvqMenuRecordType::_tyMenuFolderItemTree: {
        // The system hung such a node under a missing group.
        TActionValueObject* parent = tree.ParentFor(record.NodeData.NodeLevel);
        if (!parent) {
          LogPassedOver(menuFileName, u"menu node", record.NodeData.ActionId);
          break;
        }
        TActionValueObject* added =
            AddMenuNode(*parent, record.NodeData, tree.ModuleGroup()->ActionId);
        // Only group nodes change the cursor. After a level-0 group G, a level-1 action goes under
        // G, but a level-2 action goes to the module group until a level-1 group has been placed.
        tree.AfterPlacing(added, record.NodeData);
        break;
      }
      default: break;
    }
  }
  return menu;
}

void ImportsAllVqMenus(TGeActionManager& manager) {
  TvqDefaultDatabase& database = manager.Database();
  RunInTransaction(database, [&] {
    const std::unique_ptr<TTableVqMenus> menus = database.Factory<TTableVqMenus>();
    const String folder = IncludeTrailingPathDelimiter(ThePathsManager().MenuPath);
    menus->SetIndexNumber(0);
    int32_t others = 0;
    for (menus->First(); !menus->Eof(); menus->Next()) {
      const String file = menus->Obj()->MenuFile()->GetAsString();
      // The test has to precede the numbering, so that rows without a file leave no gap.
      if (!MenuFileExists(file)) continue;
      const String menuId = menus->Obj()->MenuId()->GetAsString();
      // If rows A, vqMain and B all have files, they get 1, 0 and 2.
      const int32_t sequenceNumber = SameTextLatin1(menuId, u"vqMain") ? 0 : ++others;
      const std::unique_ptr<TActionTemplate> menu = MenuFileToActionTemplate(
          folder + file, menuId, menus->Obj()->Description()->GetAsString(), sequenceNumber);
      if (menu) ReplaceStoredMenu(manager, *menu);
    }
  });
}

void ImportVqMenuToActionTemplate(TGeActionManager& manager, const String& menuFileName,
                                  const String& menuId) {
  TvqDefaultDatabase& database = manager.Database();
  if (!database.VqMenuExists(menuId, false)) return;
  const String menuName = database.VqMenuDescription(menuId);
  // Looked up before anything is deleted, since the number depends on what is stored now.
  const int32_t sequenceNumber = manager.StoredMenuSequenceNumber(menuId);
  RunInTransaction(database, [&] {
    const std::unique_ptr<TActionTemplate> menu =
        MenuFileToActionTemplate(menuFileName, menuId, menuName, sequenceNumber);
    // Without a file there is no template, and the stored menu stays as it was.
    if (menu) ReplaceStoredMenu(manager, *menu);
  });
}

}  // namespace brennic
