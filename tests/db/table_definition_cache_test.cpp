// A ".TAB" layout read once and shared by later opens: every change of its files is read again.
#include "db/table/table_definition_cache.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "db/database_error.h"
#include "db/table_tab_filer.h"
#include "platform/filesystem.h"
#include "support/dictionary_fixture.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

using test::TabRecord;
using test::ViewRecord;

// "NAME:label" for each field.
std::vector<String> Fields(const TTableTabFiler& layout) {
  // Both texts come from the loaded layout, so a wrong name and a wrong label each show up in the
  // comparison.
  std::vector<String> fields;
  for (int i = 0; i < layout.FieldCount(); ++i) {
    fields.push_back(layout.Items(i).FieldName + u":" + layout.Items(i).DisplayLabel);
  }
  return fields;
}

// The cases run in order on one pair of files, and each starts from what the one before left. "a
// view file beside it" expects HEITI only because the case above it wrote that name, so moving or
// removing a case changes what later ones must expect.
TEST(TableDefinitionCache, EveryChangeOfTheFilesIsReadByTheNextOpen) {
  const test::TempDir dir;
  const String tab = dir.File(u"ARCUST.TAB"), vie = dir.File(u"ARCUST.VIE");
  // Only the name varies: the second field keeps offset 4 and length 41, so going from NAME to
  // HEITI adds no record and moves nothing.
  const auto twoFields = [&tab](const char16_t* second) {
    test::WriteTabFile(tab, {TabRecord(u"RECORDID", 1004, 0, 4), TabRecord(second, 1018, 4, 41)});
  };
  twoFields(u"NAME");
  struct Case {
    const char* change;
    std::function<void()> make;
    std::vector<String> fields;
  } cases[] = {
      {"none", [] {}, {u"RECORDID:Recordid", u"NAME:Name"}},
      {"a field more",
       [&tab] {
         // KT begins at 45, right behind NAME: 4 + 41.
         test::WriteTabFile(tab, {TabRecord(u"RECORDID", 1004, 0, 4),
                                  TabRecord(u"NAME", 1018, 4, 41), TabRecord(u"KT", 1018, 45, 11)});
       },
       {u"RECORDID:Recordid", u"NAME:Name", u"KT:Kt"}},
      {"another name, the same size", [&] { twoFields(u"HEITI"); },
       {u"RECORDID:Recordid", u"HEITI:Heiti"}},
      {"a view file beside it",
       [&vie] { test::WriteVieFile(vie, {ViewRecord(u"Nafn", 4, 41, 30, 5)}); },
       {u"RECORDID:Recordid", u"HEITI:Nafn"}},
      {"the view file gone", [&vie] { DeleteFileAt(vie); }, {u"RECORDID:Recordid", u"HEITI:Heiti"}},
      {"replaced by a rename",
       [&] {
         // The new layout is written under another name and moved over the old file, so the path
         // stays the same while the file behind it is a different one.
         test::WriteTabFile(dir.File(u"NEW.TAB"), {TabRecord(u"RECORDID", 1004, 0, 4),
                                                   TabRecord(u"NAFN", 1018, 4, 41)});
         ASSERT_EQ(std::rename(ToUtf8(dir.File(u"NEW.TAB")).c_str(), ToUtf8(tab).c_str()), 0);
       },
       {u"RECORDID:Recordid", u"NAFN:Nafn"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    c.make();
    // The first load must notice the change; the second, with nothing changed in between, must
    // give the same fields.
    EXPECT_EQ(Fields(*LoadTableDefinition(tab, false, 0, nullptr)), c.fields);
    EXPECT_EQ(Fields(*LoadTableDefinition(tab, false, 0, nullptr)), c.fields);  // kept
  }
  // A layout for this path was loaded just before, and it must not be handed out once the file is
  // gone.
  DeleteFileAt(tab);
  EXPECT_THROW(LoadTableDefinition(tab, false, 0, nullptr), EvqDatabaseError);
}

}  // namespace
}  // namespace brennic
