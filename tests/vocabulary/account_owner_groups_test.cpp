// The account-owner groups: their names by table id, and the list of them with ids as objects.
#include "vocabulary/account_owner_groups.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "platform/string_list.h"

namespace brennic {
namespace {

TEST(AccountOwnerGroups, TextOfTableId) {
  struct Case {
    int32_t tableId;
    String text;
  };
  const Case cases[] = {{8448, u"Skuldunautar"}, {10251, u"Sölumenn"}, {0, u""}, {8449, u""}};
  for (const Case& c : cases) {
    // Starts with a text in place, so the cases for 0 and 8449 prove that an unknown id clears it.
    // 8449 is next to the known 8448, so only an exact match counts.
    String text = u"left over";
    AccountOwnerGroupText(c.tableId, text);
    EXPECT_EQ(text, c.text) << c.tableId;
  }
}

TEST(AccountOwnerGroups, FillMakesOrClearsTheList) {
  // The order is part of what is tested; it follows neither the names nor the ids.
  const std::pair<String, intptr_t> expected[] = {
      {u"Viðskiptamenn", 11264}, {u"Skuldunautar", 8448}, {u"Starfsmenn", 10250},
      {u"Lánardrottnar", 8704},  {u"Félagar", 10496},     {u"Birgðir", 9216},
      {u"Sölumenn", 10251}};
  // An empty pointer makes the function create the list; an existing list is emptied and filled
  // again.
  std::unique_ptr<StringList> made;
  FillAccountOwnerGroupList(made);
  auto existing = std::make_unique<StringList>();
  existing->AddObject(u"other", 5);
  existing->Add(u"another");
  const StringList* const before = existing.get();
  FillAccountOwnerGroupList(existing);
  // The list object must be the same one, so that pointers to it held elsewhere stay valid.
  EXPECT_EQ(existing.get(), before);
  for (const StringList* list : {made.get(), existing.get()}) {
    ASSERT_NE(list, nullptr);
    // Stops before the loop reads seven entries from a list of another length.
    ASSERT_EQ(list->Count(), 7);
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ((*list)[i], expected[i].first) << i;
      EXPECT_EQ(list->Objects(i), expected[i].second) << i;
    }
  }
}

}  // namespace
}  // namespace brennic
