// The built-in menu of one kind, built from the fixed module order and node lists, stored as a
// ".Mnu" menu file or as the system action template "vqMain" (template id 1000).
//
// A build runs its steps without interruption: the version and name records (file), the name
// (template), folder 0 and its modules, folder 1 and its modules. A module the kind admits starts
// a module group; every node of every module list goes through the kind's node filter, whether
// or not its module was admitted. Nothing persists in the creator between builds.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "menus/menu_node_lists.h"
#include "menus/menu_tree.h"
#include "menus/menu_types.h"

namespace brennic {

class TActionTemplate;
class TActionValueObject;

// "vqMain.Mnu", "vqMenu-GL.Mnu", "vqMenu-PjJournal.Mnu", "vqMenu-CustomersAndSalesOrders.Mnu".
String MenuFileName(TvqMenuFileType kind);

class TvqMenuCreator {
 public:
  TvqMenuCreator();
  ~TvqMenuCreator();

  // File storage: the kind's file in the paths manager's menu folder (joined with a delimiter).
  // Database storage: the template replaces the stored "vqMain" (its actions table rows
  // refreshed) in one transaction of the thread's database; an error leaves the old one.
  void CreatevqMenu(TvqMenuFileType kind, TvqMenuStorageType storage);
  // The template a database build stores; the caller owns it.
  std::unique_ptr<TActionTemplate> BuildMenuTemplate(TvqMenuFileType kind);
  // Writes the kind's menu file at path: built in full beside it, then renamed over it, so an
  // error (raised as EInOutError) leaves an old file whole and no temporary file.
  void WriteMenuFile(TvqMenuFileType kind, const String& path);
  // CreatevqMenu(_vqStandardMenu, _vqMenuFile) and then (_vqStandardMenu, _vqDatabase), each on
  // request, by one creator.
  static void UpdateVqMenu(bool createMenuFile, bool createMenuInDatabase);

  // The builds go over these lists instead of the built-in ones (the lists must outlive them).
  void SetNodeLists(std::span<const TMenuNodeList> lists) { fNodeLists = lists; }

 private:
  void Build(TvqMenuFileType kind, TvqMenuStorageType storage);
  void AddFolder(int32_t folderNumber);
  void AddModule(int32_t moduleId);
  void AddNode(const TvqNodeDataRec& node);
  void AddTemplateNode(const TvqNodeDataRec& node);
  void WriteRecord(const TvqMenuPropertyFileRec& record);

  std::unique_ptr<TActionTemplate> FActionTemplate;
  TActionValueObject* FActionMasterGroup = nullptr;
  TActionValueObject* FActionGroup = nullptr;
  TActionValueObject* FLastMenuActionItemGroup = nullptr;
  // The module group (FLastRootActionGroup) and the last level-0 and level-1 groups.
  TMenuTreeCursor<TActionValueObject> fTree;
  TvqMenuFileType FvqMenuFileType = TvqMenuFileType::_vqStandardMenu;
  TvqMenuStorageType FMenuStorageType = TvqMenuStorageType::_vqMenuFile;
  TvqNodeLevel FLastNodeLevel = TvqNodeLevel::NodeLevel0;
  std::string fMenuFile;  // the records of a file build
  std::span<const TMenuNodeList> fNodeLists;
};

}  // namespace brennic
