// The nodes and templates of action templates: captions and their fallbacks, images, insertion
// by sort order, searches, and the lookups of template captions, module templates and images.
#include <gtest/gtest.h>

#include <vector>

#include "menus/action_children.h"
#include "menus/action_images.h"
#include "menus/action_template.h"
#include "menus/action_values.h"
#include "menus/install_menus.h"
#include "platform/variant.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

using BarItem = TComboBox_GeActionBarItemType;
using LinkTo = TComboBox_GeActionTemplateLinkToType;

using test::ChildIds;

// The tests of this fixture look up captions and images by action id, so the menus are installed
// afresh before each of them.
class ActionValues : public ::testing::Test {
 protected:
  void SetUp() override { InstallMenus(); }
};

// A node's caption comes from ActionCustomCaption first, then Caption, then the caption registered
// for its id. The rows cover each step, with ids from the menu, ribbon and command captions.
TEST_F(ActionValues, CaptionsFallBackAndCarryTheirPostfix) {
  TActionValueObject root;
  // The text passed here lands in Caption and not in ActionCustomCaption, which the check after
  // the loop confirms by finding the latter empty.
  TActionValueObject* custom = root.AddAction(0x11001, u"Eigin texti", BarItem::_cbABTBarButton,
                                              u"D", LinkTo::_cbLTLinkToAction, 7);
  TActionValueObject* plain = root.AddAction(0x11001);
  TActionValueObject* ribbon = root.AddActionGroup(0x52012, u"");
  TActionValueObject* command = root.AddActionGroup(0x21F00, u"");
  TActionValueObject* overridden = root.AddAction(0x11000);
  // This id has a caption of its own, so the row shows that ActionCustomCaption wins over it and
  // not merely over an empty text.
  overridden->ActionCustomCaption = u"Annað";
  struct Case {
    const char* what;
    TActionValueObject* node;
    bool postfix;
    const char16_t* caption;
    const char16_t* display;
  } const cases[] = {
      {"custom caption goes into Caption", custom, false, u"Eigin texti", u"Eigin texti"},
      {"menu caption", plain, false, u"Dagbók", u"Dagbók"},
      {"ribbon caption when empty", ribbon, false, u"Kerfisuppsetning", u"Kerfisuppsetning"},
      {"with postfix", ribbon, true, u"Kerfisuppsetning (*)", u"Kerfisuppsetning (*)"},
      {"command caption when empty", command, false, u"Flytja dagbók", u"Flytja dagbók"},
      {"custom caption wins", overridden, false, u"Annað", u"Annað"},
      {"ampersand", root.AddAction(0x3B000), false, u"Féla&gar", u"Félagar"},
  };
  // The ribbon node appears in two rows, so the postfix flag is set on every pass, to false as
  // well as to true. The last row shows the difference between the two getters: GetCaption keeps
  // the ampersand of "Féla&gar" and GetDisplayCaption drops it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.node->ShowActionCaptionPostfix = c.postfix;
    EXPECT_EQ(c.node->GetCaption(), c.caption);
    EXPECT_EQ(c.node->GetDisplayCaption(), c.display);
  }
  EXPECT_EQ(custom->ActionCustomCaption, u"");
  EXPECT_EQ(custom->KeyTip, u"D");
  EXPECT_EQ(custom->LinkRecordId, 7);
  EXPECT_EQ(custom->ParentAction, &root);
}

// A custom index of zero or more replaces the default of the id, while -1 means no custom image.
// So 0x11000 gives 5 with custom 5 but falls back to 0 with custom -1, and 0x20001, which has no
// default, stays at -1.
TEST_F(ActionValues, ImagesComeFromTheNodeOrTheIdsDefault) {
  TActionValueObject root;
  struct Case {
    int32_t id;
    int32_t custom;  // -2: as AddAction left it
    int32_t index;
  } const cases[] = {
      {0x11000, -2, 0}, {0x1D006, -2, 22}, {0x1D008, -2, 22}, {0x1D009, -2, -1},
      {0x5999B, -2, 146}, {0x11000, 5, 5}, {0x11000, -1, 0}, {0x20001, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    TActionValueObject* node = root.AddAction(c.id);
    // Rows with -2 skip the assignment, so they also test the value AddAction itself leaves in the
    // field. It has to let the default through.
    if (c.custom != -2) node->ActionCustomImageIndex = c.custom;
    EXPECT_EQ(node->GetImageIndex(), c.index);
    const auto glyph = node->GetImageGlyph();
    // Index 0 is a real image, so only a negative index may go with a null glyph.
    if (c.index < 0) {
      EXPECT_EQ(glyph, nullptr);
    } else {
      // This must be an ASSERT, because the next lines dereference the glyph.
      ASSERT_NE(glyph, nullptr);
      EXPECT_EQ(glyph->imageIndex, c.index);
      EXPECT_EQ(glyph->imageSize, 16);
    }
  }
}

TEST_F(ActionValues, SortedInsertionKeepsTheArrivalOrderOfEqualSortOrders) {
  TActionValueObject group;
  int32_t id = 1;
  // The ids follow arrival: order 5 gets id 1, order 3 id 2, the second 5 id 3 and order 1 id 4.
  // Sorted insertion puts a node behind those of equal order, so id 1 stays ahead of id 3.
  for (int32_t order : {5, 3, 5, 1}) {
    auto node = std::make_unique<TActionValueObject>();
    node->ActionId = id++;
    node->SortOrder = order;
    group.AddAction(std::move(node), true);
  }
  EXPECT_EQ(ChildIds(group), (std::vector<int32_t>{4, 2, 1, 3}));
  auto last = std::make_unique<TActionValueObject>();
  last->ActionId = 9;
  // Zero is below every order in the group, so a sorted insert would put this node first. Passing
  // false appends it whatever its order, and it ends up last.
  last->SortOrder = 0;
  group.AddAction(std::move(last), false);
  EXPECT_EQ(ChildIds(group), (std::vector<int32_t>{4, 2, 1, 3, 9}));
  // The argument is an action id and not a position: removing position 1 would have taken id 2.
  // The second call finds no such id and reports false.
  EXPECT_TRUE(group.RemoveAction(1));
  EXPECT_FALSE(group.RemoveAction(1));
  EXPECT_EQ(ChildIds(group), (std::vector<int32_t>{4, 2, 3, 9}));
}

// The tree holds id 7 twice: as grandchild under 1 and 2, and as the second top-level node. That
// makes the search order visible in which pointer comes back.
TEST_F(ActionValues, SearchesGoDepthFirstAndTheFirstMatchWins) {
  TActionValueObjectList list;
  EXPECT_EQ(list.FindActionByActionId(1, true), nullptr);
  auto first = std::make_unique<TActionValueObject>();
  first->ActionId = 1;
  TActionValueObject* child = first->AddActionGroup(2, u"b");
  TActionValueObject* grandchild = child->AddAction(7);
  // The list takes over the node, and the child pointers taken earlier stay valid because the move
  // hands over the pointer and leaves the node where it is.
  list.Add(std::move(first));
  auto second = std::make_unique<TActionValueObject>();
  second->ActionId = 7;
  TActionValueObject* sibling = list.Add(std::move(second));
  // The recursive search goes down through the first node before it looks at the second, so it
  // meets the grandchild first. Without recursion only the top level is seen, which gives the
  // sibling for 7 and nothing for 2.
  EXPECT_EQ(list.FindActionByActionId(7, true), grandchild);
  EXPECT_EQ(list.FindActionByActionId(7, false), sibling);
  EXPECT_EQ(list.FindActionByActionId(2, false), nullptr);
  EXPECT_TRUE(list.Items(0)->HasChildAction(2));
  // HasChildAction looks at direct children only, so the grandchild 7 does not count.
  EXPECT_FALSE(list.Items(0)->HasChildAction(7));
}

// Each failing row differs from the first, passing row in one respect: the link, the bar item type
// or the presence of a child. Linking to table actions counts as linking to an action.
TEST_F(ActionValues, OnlyALeafThatLinksToAnActionIsAnAction) {
  struct Case {
    BarItem bar;
    LinkTo link;
    bool withChild, isAction;
  } const cases[] = {
      {BarItem::_cbABTBarButton, LinkTo::_cbLTLinkToAction, false, true},
      {BarItem::_cbABTBarButton, LinkTo::_cbLTLinkToTableActions, false, true},
      {BarItem::_cbABTBarButton, LinkTo::_cbLTLinkToActionGroup, false, false},
      {BarItem::_cbABTBarSubItem, LinkTo::_cbLTLinkToAction, false, false},
      {BarItem::_cbABTBarButton, LinkTo::_cbLTLinkToAction, true, false},
  };
  for (const Case& c : cases) {
    TActionValueObject node;
    node.ActionBarItemType = c.bar;
    node.ActionLinkToType = c.link;
    if (c.withChild) node.AddAction(1);
    EXPECT_EQ(node.IsAction(), c.isAction) << static_cast<int>(c.bar) << static_cast<int>(c.link);
  }
}

// Every field of the source gets a value other than the one expected of an uncopied field, so a
// copied field cannot be mistaken for an untouched one.
TEST_F(ActionValues, ACopyTakesTheListedFieldsOnly) {
  TActionValueObject source;
  source.ActionId = 0x11001;
  source.Caption = u"c";
  source.Hint = u"h";
  source.ActionCustomCaption = u"cc";
  source.ActionCustomImageIndex = 3;
  source.ParentActionId = 9;
  source.KeyTip = u"K";
  source.LinkRecordId = 4;
  source.ActionDisabled = source.ShowActionCaptionPostfix = true;
  source.ActionModuleId = 0x11000;
  source.SortOrder = 8;
  source.RightsActionId = 5;
  source.IsSystemAction = true;
  source.NodeType = TvqNodeType::MenuGroup;
  source.AddAction(2);
  const auto copy = TActionValueObject::CreateFrom(source);
  EXPECT_EQ(copy->ActionId, 0x11001);
  // The four texts are joined into one check: "c", "h", "cc" and "K" give "chccK", and a text lost
  // or swapped would change the result.
  EXPECT_EQ(copy->Caption + copy->Hint + copy->ActionCustomCaption + copy->KeyTip, u"chccK");
  EXPECT_EQ(copy->ActionCustomImageIndex, 3);
  EXPECT_EQ(copy->ParentActionId, 9);
  EXPECT_EQ(copy->LinkRecordId, 4);
  EXPECT_TRUE(copy->ActionDisabled && copy->ShowActionCaptionPostfix);
  // From here on the fields are not copied: the new node keeps its defaults and has no children.
  // Code that needs the module, the sort order, the rights or the system flag must set them on the
  // copy itself.
  EXPECT_EQ(copy->ActionModuleId, 0);
  EXPECT_EQ(copy->SortOrder, 0);
  EXPECT_EQ(copy->RightsActionId, 0);
  EXPECT_FALSE(copy->IsSystemAction);
  EXPECT_EQ(copy->NodeType, TvqNodeType::MenuAction);
  EXPECT_EQ(copy->ChildActionCount(), 0);
}

TEST_F(ActionValues, ChildrenTakeTheRightsAndSystemFlagOfTheirParent) {
  TActionValueObject group;
  group.IsSystemAction = true;
  // The rights are set before the children exist, so the checks below show that AddAction hands
  // them to nodes added later.
  group.SetChildActionsRights(0x11005);
  TvqAction action;
  action.ID = 0x11002;
  action.Name = u"Lyklar";
  action.Module = 0x11000;
  // Both overloads of AddAction are covered. A braced list is evaluated from left to right, so the
  // child made from the TvqAction is the second one, at index 1 below.
  for (TActionValueObject* child : {group.AddAction(0x11001), group.AddAction(action)}) {
    EXPECT_EQ(child->RightsActionId, 0x11005);
    EXPECT_TRUE(child->IsSystemAction);
    EXPECT_EQ(child->ParentAction, &group);
    EXPECT_EQ(child->ActionBarItemType, BarItem::_cbABTBarButton);
  }
  const TActionValueObject* fromAction = group.ActionChildList()->Items(1);
  EXPECT_EQ(fromAction->ActionId, 0x11002);
  EXPECT_EQ(fromAction->Caption, u"Lyklar");
  EXPECT_EQ(fromAction->Hint, u"");
  EXPECT_EQ(fromAction->ActionModuleId, 0x11000);
  // A group added under the same parent does not take the rights, unlike an action.
  EXPECT_EQ(group.AddActionGroup(0x11010)->RightsActionId, 0);
}

TEST_F(ActionValues, TheHeadFieldsAreTheActionRowsByName) {
  TActionValueObject node;
  // Starting at -1 lets the ASSERTs below tell a name that was not found from index 0, and keeps
  // -1 from being passed to SetProperty.
  int caption = -1, id = -1;
  for (int i = 0; i < node.PropertyCount(); ++i) {
    if (node.PropertyName(i) == u"Caption") caption = i;
    if (node.PropertyName(i) == u"ActionId") id = i;
  }
  ASSERT_GE(caption, 0);
  ASSERT_GE(id, 0);
  // Writing by index must reach the typed members, which are read back directly.
  node.SetProperty(caption, Variant::Str(u"Dagbók"));
  node.SetProperty(id, Variant::Integer(0x11001));
  EXPECT_EQ(node.Caption, u"Dagbók");
  EXPECT_EQ(node.ActionId, 0x11001);
  EXPECT_EQ(node.ClassName(), u"ActionValueObject");
}

TEST(ActionTemplates, TemplateCaptionsModuleTemplatesAndTypeImages) {
  // The last two ids have no caption and must give an empty text.
  const std::pair<int32_t, const char16_t*> captions[] = {
      {1, u"Grunnur"}, {2, u"Aðgerðir"}, {3, u"Verkfæri"}, {4, u"Skýrslur"},
      {5, u"Mínar aðgerðir"}, {6, u"Hjálp"}, {7, u"Gluggar"}, {8, u"Framtal"},
      {50, u"Flýtileiðir"}, {51, u"Flýti-tækjastika"}, {52, u"Upplýsingar"}, {53, u"Færslur"},
      {9, u""}, {1000, u""}};
  for (const auto& [id, caption] : captions) EXPECT_EQ(ActionTemplateCaption(id), caption) << id;
  // Several modules may share a template: 0x1A000, 0x3B000 and 0x3F000 all give 20. A module
  // without one gives -1, as does 0, and a match is on the whole id: 0x18500 has template 22
  // although 0x18400 has none.
  const std::pair<int32_t, int32_t> modules[] = {
      {0x11000, 11}, {0x12000, 12}, {0x13000, 13}, {0x14000, 14}, {0x15000, 15}, {0x16000, 16},
      {0x17000, 17}, {0x18000, 18}, {0x19000, 19}, {0x1A000, 20}, {0x3B000, 20}, {0x3F000, 20},
      {0x1D000, 21}, {0x18500, 22}, {0x3A000, 23}, {0x1F000, 24}, {0x3D000, 25}, {0x1B000, -1},
      {0x18400, -1}, {0, -1}};
  for (const auto& [module, id] : modules) EXPECT_EQ(ModuleActionTemplateId(module), id) << module;
  // The index depends on the type and both flags. A group gives 140 when alternate and large, 141
  // when only large and 64 when only alternate.
  struct TypeImage {
    TvqActionType type;
    bool alternate, large;
    int32_t index;
  } const images[] = {
      {TvqActionType::Report, false, false, 67}, {TvqActionType::Group, true, true, 140},
      {TvqActionType::Group, false, true, 141},  {TvqActionType::Group, true, false, 64},
      {TvqActionType::FileView, true, true, 142}, {TvqActionType::Journal, false, true, 149},
      {TvqActionType::Inquiry, false, true, 147}, {TvqActionType::Run, false, true, 146},
      {TvqActionType::Setup, false, true, 144},  {TvqActionType::Analysis, false, true, 148},
      {TvqActionType::Calendar, false, false, 69},
  };
  for (const TypeImage& c : images) {
    EXPECT_EQ(ActionTypeImageIndex(static_cast<int32_t>(c.type), c.alternate, c.large), c.index)
        << static_cast<int>(c.type);
  }
  // Type numbers without an image give -1, negative ones included.
  EXPECT_EQ(ActionTypeImageIndex(9, false, true), -1);
  EXPECT_EQ(ActionTypeImageIndex(-1, false, false), -1);
}

TEST(ActionTemplates, TabsGroupsAndTheirLookups) {
  // This suite has no fixture, so the menus are installed here. The name of the linked template
  // below is the menu caption of 0x3B000.
  InstallMenus();
  TActionTemplate linked(20, 0x3B000, 1);
  EXPECT_EQ(linked.TemplateName, u"Féla&gar");
  // Without a linked action the name comes from the template id, as in ActionTemplateCaption.
  TActionTemplate named(1);
  EXPECT_EQ(named.TemplateName, u"Grunnur");
  const auto mine = TActionTemplate::NewActionTemplate(5, TComboBox_GeActionTemplateType::_cbATTopMenu,
                                                       true);
  EXPECT_TRUE(mine->IsMyActionTemplate());
  EXPECT_EQ(mine->TemplateName, u"Mínar aðgerðir");
  EXPECT_EQ(mine->TemplateType, 2);
  // A template without tabs answers 0 and null, so callers need no check for an empty one.
  EXPECT_EQ(mine->FirstTabActionId(), 0);
  EXPECT_EQ(mine->GetFirstActionGroupOnFirstActionTab(), nullptr);
  // A tab added this way is a root: it has no ParentAction, though it is marked as a system
  // action.
  TActionValueObject* tab = mine->AddActionMasterGroup(0x54000);
  EXPECT_TRUE(tab->IsSystemAction);
  EXPECT_EQ(tab->ParentAction, nullptr);
  EXPECT_EQ(tab->ActionCustomImageIndex, 150);
  TActionValueObject* group = tab->AddActionGroup(0x54010);
  TActionValueObject* action = group->AddAction(0x11001);
  // The second tab repeats the id of the first on purpose, with its own group 0x54011, to show
  // which of the two the lookups use.
  TActionValueObject* later = mine->AddActionMasterGroup(0x54000, u"Aftur", u"A");
  later->AddActionGroup(0x54011);
  EXPECT_EQ(later->Caption, u"Aftur");
  EXPECT_EQ(mine->ActionCount(), 2);
  EXPECT_EQ(mine->GetActionMasterGroup(0x54000), tab);
  EXPECT_EQ(mine->GetActionGroup(0x54000, 0x54010), group);
  EXPECT_EQ(mine->GetActionGroup(0x54000, 0x54011), nullptr);  // only the first such tab
  EXPECT_EQ(mine->GetActionInActionGroup(0x54000, 0x54010, 0x11001), action);
  EXPECT_EQ(mine->GetActionGroupOnFirstActionTab(0x54010), group);
  EXPECT_EQ(mine->GetFirstActionGroupOnFirstActionTab(), group);
  // The second argument means enabled, so false sets ActionDisabled; the third sets the postfix
  // flag. The action is found by id, two levels below its tab.
  mine->SetActionInfo(0x11001, false, true);
  EXPECT_TRUE(action->ActionDisabled);
  EXPECT_TRUE(action->ShowActionCaptionPostfix);
  // Passing true would have enabled the action if the id had matched, so the flag still being set
  // proves that nothing was touched.
  mine->SetActionInfo(0x11002, true, false);  // no such action: nothing happens
  EXPECT_TRUE(action->ActionDisabled);
  // Only the first tab gets the main menu alias; the second keeps 0 although it has the same id.
  mine->PrepareMyActionTemplateForMainMenu();
  EXPECT_EQ(tab->MainMenuAliasActionId, 0x10010);
  EXPECT_EQ(later->MainMenuAliasActionId, 0);
  mine->MenuId = u"m";
  mine->SequenceNumber = 3;
  mine->TemplateUserId = u"jon";
  // The copy takes the id, name, type and user, but not the menu id, the sequence number or the
  // tabs. A caller that wants the content must add it.
  const auto copy = TActionTemplate::CreateFrom(*mine);
  EXPECT_EQ(copy->TemplateId, 5);
  EXPECT_EQ(copy->TemplateName, u"Mínar aðgerðir");
  EXPECT_EQ(copy->TemplateType, 2);
  EXPECT_EQ(copy->TemplateUserId, u"jon");
  EXPECT_EQ(copy->MenuId, u"");
  EXPECT_EQ(copy->SequenceNumber, 0);
  EXPECT_EQ(copy->ActionCount(), 0);
}

}  // namespace
}  // namespace brennic
