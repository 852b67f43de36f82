// The item's memo texts: each calculated field and the memo kind it is stored under.
#pragma once

#include <cstdint>

namespace brennic {

struct ItemMemoField {
  const char16_t* name;
  int32_t kind;
};

inline constexpr ItemMemoField kItemMemoFields[] = {{u"Memo", 100},
                                                    {u"ExtraDesc1", 200},
                                                    {u"ExtraDesc2", 201},
                                                    {u"OldISBN", 300},
                                                    {u"OldISBNDesc", 301}};

}  // namespace brennic
