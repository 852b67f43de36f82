// The in-memory nodes of an action template: a tree of actions that ribbons and menus show. A
// node owns its children (freed last to first); its parent link, the bound user-interface action
// and the handler are not owned. The head fields are those of the Actions table row.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/vq_action.h"
#include "menus/menu_types.h"
#include "records/values/generated/value_objects.h"

namespace brennic {

enum class TComboBox_GeActionBarItemType : uint8_t;
enum class TComboBox_GeActionTemplateLinkToType : uint8_t;
class TActionValueObject;

// A stand-in for the picture of an image index: no image is loaded or drawn here.
struct TActionGlyph {
  int32_t imageIndex;
  int32_t imageSize;  // the size of the shared list the picture would come from
};

class TActionValueObjectList {
 public:
  TActionValueObjectList() = default;
  TActionValueObjectList(const TActionValueObjectList&) = delete;
  TActionValueObjectList& operator=(const TActionValueObjectList&) = delete;
  ~TActionValueObjectList();  // frees the items from the last to the first

  int32_t Count() const { return static_cast<int32_t>(fItems.size()); }
  TActionValueObject* Items(int32_t index) const { return fItems.at(index).get(); }
  TActionValueObject* Add(std::unique_ptr<TActionValueObject> item);
  TActionValueObject* Insert(int32_t index, std::unique_ptr<TActionValueObject> item);
  // Frees and removes the first item with the id; false when there is none.
  bool RemoveFirst(int32_t actionId);
  // Without recursion the first item with the id; with it a depth-first search in list order,
  // each item before its children. nullptr when none has it.
  TActionValueObject* FindActionByActionId(int32_t actionId, bool searchRecursive) const;

 private:
  std::vector<std::unique_ptr<TActionValueObject>> fItems;
};

class TActionValueObject : public ActionValueObject {
 public:
  TActionValueObject();
  TActionValueObject(const TActionValueObject&) = delete;
  TActionValueObject& operator=(const TActionValueObject&) = delete;
  ~TActionValueObject();
  // A copy of source's id, caption, hint, custom caption and image, parent id, bar item type,
  // key tip, link type and record, disabled flag and postfix flag; nothing else (no children,
  // module, type, sort order, node type, rights or system flag).
  static std::unique_ptr<TActionValueObject> CreateFrom(const TActionValueObject& source);

  // Caption, else the custom caption when set, else the command or ribbon caption of the id;
  // then the postfix.
  String GetCaption() const;
  String GetCaptionPostfix() const;  // " (*)" when ShowActionCaptionPostfix
  String GetDisplayCaption() const;  // GetCaption without "&"
  // ActionCustomImageIndex, or the id's default image when it is -1.
  int32_t GetImageIndex() const;
  // nullptr when GetImageIndex is negative; the caller owns the glyph.
  std::unique_ptr<TActionGlyph> GetImageGlyph() const;
  TvqActionType GetActionType() const { return static_cast<TvqActionType>(ActionType); }
  int32_t ChildActionCount() const { return fChildren ? fChildren->Count() : 0; }
  TActionValueObjectList* ActionChildList() const { return fChildren.get(); }
  void SetActionChildList(std::unique_ptr<TActionValueObjectList> value);

  // A child group with the id and caption (the ribbon caption of the id when none is given),
  // the id's default image and this node's system flag.
  TActionValueObject* AddActionGroup(int32_t actionId, const String& caption);
  TActionValueObject* AddActionGroup(int32_t actionId);
  // A child with MenuCaptionById of the id as Caption (customCaption instead when not empty;
  // ActionCustomCaption stays empty), the id's default image, the given bar item type, key tip
  // and link, this node's ChildActionsRights as RightsActionId and its system flag.
  TActionValueObject* AddAction(int32_t actionId, const String& customCaption,
                                TComboBox_GeActionBarItemType barItemType, const String& keyTip,
                                TComboBox_GeActionTemplateLinkToType linkToType,
                                int32_t linkRecordId);
  TActionValueObject* AddAction(int32_t actionId);
  // A child from a user-interface action: its tag, name and module; a bar button.
  TActionValueObject* AddAction(const TvqAction& action);
  // Takes node over: appended, or with sortBySortOrder inserted after the last child whose
  // SortOrder is not greater than its own, so equal sort orders keep their arrival order.
  TActionValueObject* AddAction(std::unique_ptr<TActionValueObject> node, bool sortBySortOrder);
  bool RemoveAction(int32_t actionId);
  bool HasChildAction(int32_t actionId) const;
  // False with children or as a sub-item; else whether it links to an action or table actions.
  bool IsAction() const;
  void SetChildActionsRights(int32_t actionId) { ChildActionsRights = actionId; }

  String ActionCustomCaption;
  int32_t ActionCustomImageIndex = -1;
  int32_t ParentActionId = 0;
  TComboBox_GeActionBarItemType ActionBarItemType{};
  String KeyTip;
  int32_t SortOrder = 0;
  TNotifyEvent OnActionExecute;
  TvqAction* Action = nullptr;
  TComboBox_GeActionTemplateLinkToType ActionLinkToType{};
  TActionValueObject* ParentAction = nullptr;
  int32_t LinkRecordId = 0;
  bool ActionDisabled = false;
  bool ShowActionCaptionPostfix = false;
  bool HideChildActions = false;
  TvqNodeType NodeType = TvqNodeType::MenuAction;
  int32_t MainMenuAliasActionId = 0;
  int32_t RightsActionId = 0;
  int32_t ChildActionsRights = 0;
  bool IsSystemAction = false;

 private:
  TActionValueObject* AddChild(std::unique_ptr<TActionValueObject> child);
  TActionValueObjectList& Children();

  std::unique_ptr<TActionValueObjectList> fChildren;
};

}  // namespace brennic
