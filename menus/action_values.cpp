/*
 * Implements the action tree: a node owns a child list, the list owns its nodes, and each child
 * points back to its parent without owning it. The Add functions create or take over a node, set
 * that back link and return a raw pointer that lives as long as the node stays in the tree. Values
 * such as the system flag and the rights id are copied from the parent when a child is added, so
 * the parent must be set up first. Captions and images are resolved on reading, with the node's
 * own values before the defaults of its action id.
 */
#include "menus/action_values.h"

#include "foundation/module_names.h"
#include "foundation/text_helpers.h"
#include "menus/action_images.h"
#include "menus/menu_captions.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

using BarItem = TComboBox_GeActionBarItemType;
using LinkTo = TComboBox_GeActionTemplateLinkToType;

// The glyphs come from the small shared list.
constexpr int32_t kGlyphListSize = 16;

}  // namespace

// The loop fixes the order, which the vector's own destructor does not promise. Each pop frees a
// node with its whole subtree.
TActionValueObjectList::~TActionValueObjectList() {
  while (!fItems.empty()) fItems.pop_back();
}

// Does not set ParentAction; the node functions do that before they call it. The returned pointer
// survives later growth of the vector.
TActionValueObject* TActionValueObjectList::Add(std::unique_ptr<TActionValueObject> item) {
  fItems.push_back(std::move(item));
  return fItems.back().get();
}

// index must lie in 0 to Count(); Count() itself appends.
TActionValueObject* TActionValueObjectList::Insert(int32_t index,
                                                   std::unique_ptr<TActionValueObject> item) {
  return fItems.insert(fItems.begin() + index, std::move(item))->get();
}

// Erasing frees the node and its subtree, so pointers to them dangle afterwards. The loop ends at
// once because erase invalidates the iterator.
bool TActionValueObjectList::RemoveFirst(int32_t actionId) {
  for (auto it = fItems.begin(); it != fItems.end(); ++it) {
    if ((*it)->ActionId == actionId) {
      fItems.erase(it);
      return true;
    }
  }
  return false;
}

// A match deep under an early item wins over a match at the top level of a later one.
TActionValueObject* TActionValueObjectList::FindActionByActionId(int32_t actionId,
                                                                 bool searchRecursive) const {
  for (const auto& item : fItems) {
    if (item->ActionId == actionId) return item.get();
    if (searchRecursive && item->ActionChildList()) {
      if (auto* found = item->ActionChildList()->FindActionByActionId(actionId, true)) return found;
    }
  }
  return nullptr;
}

TActionValueObject::TActionValueObject() : fChildren(std::make_unique<TActionValueObjectList>()) {}

TActionValueObject::~TActionValueObject() = default;

// The copy starts detached, with an empty child list and SortOrder 0, so set SortOrder before a
// sorted insert if its place matters.
std::unique_ptr<TActionValueObject> TActionValueObject::CreateFrom(
    const TActionValueObject& source) {
  auto copy = std::make_unique<TActionValueObject>();
  copy->ActionId = source.ActionId;
  copy->Caption = source.Caption;
  copy->Hint = source.Hint;
  copy->ActionCustomCaption = source.ActionCustomCaption;
  copy->ActionCustomImageIndex = source.ActionCustomImageIndex;
  copy->ParentActionId = source.ParentActionId;
  copy->ActionBarItemType = source.ActionBarItemType;
  copy->KeyTip = source.KeyTip;
  copy->ActionLinkToType = source.ActionLinkToType;
  copy->LinkRecordId = source.LinkRecordId;
  copy->ActionDisabled = source.ActionDisabled;
  copy->ShowActionCaptionPostfix = source.ShowActionCaptionPostfix;
  return copy;
}

// The first non-empty text wins, in this order: ActionCustomCaption, Caption, command caption,
// ribbon caption. The postfix is added even when all four are empty, which then gives " (*)".
String TActionValueObject::GetCaption() const {
  String caption = ActionCustomCaption.empty() ? Caption : ActionCustomCaption;
  if (caption.empty()) caption = ActionMenuCaption(ActionId);
  if (caption.empty()) caption = RibbonMenuCaption(ActionId);
  return caption + GetCaptionPostfix();
}

String TActionValueObject::GetCaptionPostfix() const {
  return ShowActionCaptionPostfix ? u" (*)" : u"";
}

String TActionValueObject::GetDisplayCaption() const { return RemoveChar(GetCaption(), u'&'); }

// Only -1 asks for the default. Another negative value is returned as it is, and GetImageGlyph
// then gives no glyph.
int32_t TActionValueObject::GetImageIndex() const {
  return ActionCustomImageIndex == -1 ? ActionImageIndex(ActionId) : ActionCustomImageIndex;
}

std::unique_ptr<TActionGlyph> TActionValueObject::GetImageGlyph() const {
  const int32_t index = GetImageIndex();
  if (index < 0) return nullptr;
  return std::make_unique<TActionGlyph>(TActionGlyph{index, kGlyphListSize});
}

// Frees the old list with its nodes and leaves ParentAction of the new ones unchanged. A null list
// is allowed: readers treat it as no children, and Children creates a new one on the next add.
void TActionValueObject::SetActionChildList(std::unique_ptr<TActionValueObjectList> value) {
  fChildren = std::move(value);
}

TActionValueObjectList& TActionValueObject::Children() {
  if (!fChildren) fChildren = std::make_unique<TActionValueObjectList>();
  return *fChildren;
}

// The system flag is a snapshot: changing it on the parent later does not reach children already
// added.
TActionValueObject* TActionValueObject::AddChild(std::unique_ptr<TActionValueObject> child) {
  child->ParentAction = this;
  child->IsSystemAction = IsSystemAction;
  return Children().Add(std::move(child));
}

// Unlike AddAction, this leaves RightsActionId at 0, so ChildActionsRights does not pass to
// groups.
TActionValueObject* TActionValueObject::AddActionGroup(int32_t actionId, const String& caption) {
  auto child = std::make_unique<TActionValueObject>();
  child->ActionId = actionId;
  child->Caption = caption;
  child->ActionCustomImageIndex = ActionImageIndex(actionId);
  return AddChild(std::move(child));
}

TActionValueObject* TActionValueObject::AddActionGroup(int32_t actionId) {
  return AddActionGroup(actionId, RibbonMenuCaption(actionId));
}

// The rights id is taken now, so SetChildActionsRights affects only actions added after it.
TActionValueObject* TActionValueObject::AddAction(int32_t actionId, const String& customCaption,
                                                  BarItem barItemType, const String& keyTip,
                                                  LinkTo linkToType, int32_t linkRecordId) {
  auto child = std::make_unique<TActionValueObject>();
  child->ActionId = actionId;
  child->Caption = customCaption.empty() ? MenuCaptionById(actionId) : customCaption;
  child->ActionCustomImageIndex = ActionImageIndex(actionId);
  child->ActionBarItemType = barItemType;
  child->KeyTip = keyTip;
  child->ActionLinkToType = linkToType;
  child->LinkRecordId = linkRecordId;
  child->RightsActionId = ChildActionsRights;
  return AddChild(std::move(child));
}

TActionValueObject* TActionValueObject::AddAction(int32_t actionId) {
  return AddAction(actionId, String(), BarItem::_cbABTBarButton, String(),
                   LinkTo::_cbLTLinkToAction, 0);
}

// Takes values only: Action stays null, and the image index stays -1, so the default image is
// looked up on reading.
TActionValueObject* TActionValueObject::AddAction(const TvqAction& action) {
  auto child = std::make_unique<TActionValueObject>();
  child->ActionId = action.ID;
  child->Caption = action.Name;
  child->ActionModuleId = action.Module;
  child->ActionBarItemType = BarItem::_cbABTBarButton;
  child->RightsActionId = ChildActionsRights;
  return AddChild(std::move(child));
}

// Unlike the other overloads, this keeps the node's own system flag and rights id.
TActionValueObject* TActionValueObject::AddAction(std::unique_ptr<TActionValueObject> node,
                                                  bool sortBySortOrder) {
  node->ParentAction = this;
  TActionValueObjectList& children = Children();
  if (!sortBySortOrder) return children.Add(std::move(node));
  // Walks back from the end, which relies on the children already being in sort order. With orders
  // 10, 20, 20, 30 and a new 20, it passes only the 30 and inserts at index 3.
  int32_t at = children.Count();
  while (at > 0 && children.Items(at - 1)->SortOrder > node->SortOrder) --at;
  return children.Insert(at, std::move(node));
}

// Looks at direct children only, as does HasChildAction; a deeper node with the id is left alone.
bool TActionValueObject::RemoveAction(int32_t actionId) {
  return fChildren && fChildren->RemoveFirst(actionId);
}

bool TActionValueObject::HasChildAction(int32_t actionId) const {
  return fChildren && fChildren->FindActionByActionId(actionId, false) != nullptr;
}

// A sub-item is not an action even while its menu is empty, as with the help node 0x55011 when no
// manual is accepted.
bool TActionValueObject::IsAction() const {
  if (ChildActionCount() > 0 || ActionBarItemType == BarItem::_cbABTBarSubItem) return false;
  return ActionLinkToType == LinkTo::_cbLTLinkToAction ||
         ActionLinkToType == LinkTo::_cbLTLinkToTableActions;
}

}  // namespace brennic
