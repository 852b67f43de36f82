/*
 * Walks two folders, their modules and the node lists, and sends what the menu kind admits either
 * to a buffer of encoded records or to a tree under a TActionTemplate. Build sets the kind and
 * storage that AddFolder, AddModule and AddNode branch on, so those steps depend on a running
 * build. In a template, order matters: a module group hangs under the current folder tab, and a
 * node under a parent chosen by the tree cursor. File builds end by replacing the target file,
 * database builds in one transaction.
 */
#include "menus/menu_creator.h"

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/transaction_scope.h"
#include "foundation/logger_manager.h"
#include "foundation/paths_manager.h"
#include "menus/action_manager.h"
#include "menus/action_template.h"
#include "menus/menu_captions.h"
#include "menus/menu_file.h"
#include "menus/menu_ids.h"
#include "menus/menu_membership.h"
#include "menus/menu_template_nodes.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/format.h"
#include "platform/text_file.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

using Kind = TvqMenuFileType;

constexpr const char16_t* kMenuId = u"vqMain";

// Decides only whether a module starts its own group or record; its nodes are tested separately by
// NodeAdmitted. A kind outside the enumeration admits nothing.
bool ModuleAdmitted(Kind kind, int32_t moduleId) {
  switch (kind) {
    case Kind::_vqStandardMenu: return true;
    case Kind::_vqStandardMenuExceptGL: return moduleId != GeneralLedgerModuleId;
    case Kind::_vqJustJournalInProjectsMenu: return moduleId == ProjectsModuleId;
    case Kind::_vqARCustomersAndSOSalesOrder:
      return moduleId == AccountsReceivableModuleId || moduleId == SalesOrdersModuleId;
  }
  return false;
}

bool NodeAdmitted(Kind kind, int32_t actionId) {
  switch (kind) {
    case Kind::_vqStandardMenu: return true;
    case Kind::_vqStandardMenuExceptGL:
      return !MenuIdBelongsToModule(GeneralLedgerModuleId, actionId);
    case Kind::_vqJustJournalInProjectsMenu: return actionId == 0x17001;
    case Kind::_vqARCustomersAndSOSalesOrder: return actionId == 0x12001 || actionId == 0x14001;
  }
  return false;
}

}  // namespace

String MenuFileName(TvqMenuFileType kind) {
  switch (kind) {
    case Kind::_vqStandardMenu: return u"vqMain.Mnu";
    case Kind::_vqStandardMenuExceptGL: return u"vqMenu-GL.Mnu";
    case Kind::_vqJustJournalInProjectsMenu: return u"vqMenu-PjJournal.Mnu";
    case Kind::_vqARCustomersAndSOSalesOrder: return u"vqMenu-CustomersAndSalesOrders.Mnu";
  }
  return String();
}

TvqMenuCreator::TvqMenuCreator() : fNodeLists(BuiltInMenuNodeLists()) {}

TvqMenuCreator::~TvqMenuCreator() = default;

void TvqMenuCreator::CreatevqMenu(TvqMenuFileType kind, TvqMenuStorageType storage) {
  // The system put the file name right after the menu path, so a path without its closing
  // delimiter put the file beside the folder; joined as the import joins them. An empty menu
  // path keeps the bare file name, as before, rather than a file in the root folder.
  const String& folder = ThePathsManager().MenuPath;
  const String path =
      (folder.empty() ? String() : IncludeTrailingPathDelimiter(folder)) + MenuFileName(kind);
  if (storage == TvqMenuStorageType::_vqMenuFile) {
    WriteMenuFile(kind, path);
    return;
  }
  // Built before the transaction opens, so an error while building is thrown before the delete or
  // save is reached.
  const std::unique_ptr<TActionTemplate> menu = BuildMenuTemplate(kind);
  TvqDefaultDatabase& database = ThreadDatabase();
  RunInTransaction(database, [&] {
    TGeActionManager manager(database);
    manager.RefreshActionTable(*menu);
    // The delete comes before the save because the old and the new template share the id
    // kMenuTemplateId.
    manager.DeleteActionTemplate(kMenuTemplateId, menu->SequenceNumber, String(), true);
    manager.SaveActionTemplate(*menu, TComboBox_GeActionTemplateSystemType::_cbATTSystemType,
                               TComboBox_GeActionTemplateType::_cbATMainMenu, String(), true);
  });
}

// FActionTemplate holds the template only while the build runs: an error frees it and is rethrown,
// success hands it to the caller and leaves the member null.
std::unique_ptr<TActionTemplate> TvqMenuCreator::BuildMenuTemplate(TvqMenuFileType kind) {
  FActionTemplate = std::make_unique<TActionTemplate>();
  FActionTemplate->TemplateId = kMenuTemplateId;
  FActionTemplate->MenuId = kMenuId;
  try {
    Build(kind, TvqMenuStorageType::_vqDatabase);
  } catch (...) {
    FActionTemplate.reset();
    throw;
  }
  // These pointers lead into the template that now passes to the caller, so they are cleared
  // rather than left to outlive it.
  FActionMasterGroup = FActionGroup = FLastMenuActionItemGroup = nullptr;
  fTree = {};
  // The move is required: a member is not moved implicitly on return, and a unique_ptr cannot be
  // copied.
  return std::move(FActionTemplate);
}

// All records are gathered in memory first, so an exception from Build leaves the target
// untouched. Records left over from such a build are dropped by the clear at the next start. The
// reserve is only a capacity hint; a larger menu still fits.
void TvqMenuCreator::WriteMenuFile(TvqMenuFileType kind, const String& path) {
  fMenuFile.clear();
  fMenuFile.reserve(2100 * kMenuRecordSize);
  Build(kind, TvqMenuStorageType::_vqMenuFile);
  std::string content = std::move(fMenuFile);
  fMenuFile.clear();
  // The system wrote the records straight into the target, so a failed build left an
  // incomplete file that a later import would read as a menu.
  if (const int error = ReplaceFileBytes(NativePath(path), content)) {
    throw EInOutError(FileErrorMessage(u"Cannot create file", path, error));
  }
}

void TvqMenuCreator::UpdateVqMenu(bool createMenuFile, bool createMenuInDatabase) {
  TvqMenuCreator creator;
  if (createMenuFile) {
    creator.CreatevqMenu(Kind::_vqStandardMenu, TvqMenuStorageType::_vqMenuFile);
  }
  if (createMenuInDatabase) {
    creator.CreatevqMenu(Kind::_vqStandardMenu, TvqMenuStorageType::_vqDatabase);
  }
}

// Resets the state of an earlier build first, which lets UpdateVqMenu run a file build and a
// database build on one creator. For database storage FActionTemplate must already exist, as
// BuildMenuTemplate ensures.
void TvqMenuCreator::Build(TvqMenuFileType kind, TvqMenuStorageType storage) {
  FvqMenuFileType = kind;
  FMenuStorageType = storage;
  FActionMasterGroup = FActionGroup = FLastMenuActionItemGroup = nullptr;
  fTree = {};
  FLastNodeLevel = TvqNodeLevel::NodeLevel0;
  if (storage == TvqMenuStorageType::_vqMenuFile) {
    WriteRecord(MenuVersionRecord());
    // The standard kind stores an empty name in its file, while the other kinds store the main
    // menu caption; a template gets the caption whatever its kind.
    WriteRecord(MenuNameRecord(kind == Kind::_vqStandardMenu ? String() : MainMenuCaption()));
  } else {
    FActionTemplate->TemplateName = MainMenuCaption();
  }
  for (int32_t folder : {0, 1}) {
    AddFolder(folder);
    for (const TMenuModule& module : MenuFolderModules(folder)) AddModule(module.id);
  }
}

void TvqMenuCreator::AddFolder(int32_t folderNumber) {
  if (FMenuStorageType == TvqMenuStorageType::_vqMenuFile) {
    WriteRecord(MenuFolderRecord(folderNumber));
    return;
  }
  FActionMasterGroup = AddMenuFolderTab(*FActionTemplate, folderNumber);
}

void TvqMenuCreator::AddModule(int32_t moduleId) {
  if (ModuleAdmitted(FvqMenuFileType, moduleId)) {
    if (FMenuStorageType == TvqMenuStorageType::_vqMenuFile) {
      WriteRecord(MenuModuleRecord(moduleId));
    } else {
      FActionGroup = AddMenuModuleGroup(*FActionMasterGroup, moduleId);
      FLastMenuActionItemGroup = FActionGroup;
      fTree.StartModule(FActionGroup);
      FLastNodeLevel = TvqNodeLevel::NodeLevel0;
    }
  }
  // Runs for a module that was turned away too. With _vqJustJournalInProjectsMenu, a module other
  // than ProjectsModuleId gets no record, yet a node 0x17001 in its list is still added, after
  // whatever was written last.
  for (const TMenuNodeList& list : fNodeLists) {
    if (list.moduleId != moduleId) continue;
    for (const TvqNodeDataRec& node : list.nodes) AddNode(node);
  }
}

void TvqMenuCreator::AddNode(const TvqNodeDataRec& node) {
  if (!NodeAdmitted(FvqMenuFileType, node.ActionId)) return;
  // Checked after the kind's filter and before the storage is chosen, so both storages apply the
  // same rule and left-out nodes are not checked.
  CheckMenuNodeGroupRule(node);
  if (FMenuStorageType == TvqMenuStorageType::_vqMenuFile) {
    // Works on a copy because the lists are shared and read-only. The file gets zero in both
    // fields, whereas the template path receives the node with its values intact.
    TvqNodeDataRec stored = node;
    stored.MiscInt = stored.SubMiscInt = 0;
    WriteRecord(MenuNodeRecord(stored));
    return;
  }
  AddTemplateNode(node);
}

void TvqMenuCreator::AddTemplateNode(const TvqNodeDataRec& node) {
  TActionValueObject* parent = fTree.ParentFor(node.NodeLevel);
  if (!parent) {
    // Before any admitted module there is no group to hang the node under; the system added it
    // to a missing parent.
    GetLoggerManager().LogError(Format(
        u"TvqMenuCreator: menu node %d (%s) comes before any module group and is passed over",
        {node.ActionId, MenuFileName(FvqMenuFileType)}));
    return;
  }
  FLastMenuActionItemGroup = parent;
  TActionValueObject* added =
      AddMenuNode(*parent, node, FActionGroup ? FActionGroup->ActionId : 0);
  // Must follow AddMenuNode, since the cursor needs the placed item to find parents for later,
  // deeper nodes. A node passed over above never reaches it.
  fTree.AfterPlacing(added, node);
  FLastNodeLevel = node.NodeLevel;
}

// Records are appended with no separator, so the order of calls is the order in the file. The
// explicit size keeps zero bytes inside a record.
void TvqMenuCreator::WriteRecord(const TvqMenuPropertyFileRec& record) {
  const TMenuRecordBytes bytes = EncodeMenuRecord(record);
  fMenuFile.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace brennic
