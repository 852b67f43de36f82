#include "db/table_registry.h"

#include <gtest/gtest.h>

#include <set>

#include "db/table_class_registry.h"
#include "db/table_ids.h"

namespace brennic {
namespace {

TEST(TableRegistry, RowsKeepTheirInvariants) {
  auto rows = TableRegistry();
  ASSERT_EQ(rows.size(), 1010u);
  std::set<int32_t> ids;
  std::set<std::u16string_view> names;
  std::multiset<std::u16string_view> files;
  int withClass = 0;
  for (const auto& row : rows) {
    EXPECT_TRUE(ids.insert(row.id).second) << row.id;
    EXPECT_TRUE(names.insert(row.idName).second) << row.id;
    files.insert(row.fileName);
    EXPECT_GE(row.fileName.size(), 4u) << row.id;
    EXPECT_LE(row.fileName.size(), 13u) << row.id;
    withClass += row.hasClass;
  }
  EXPECT_EQ(withClass, 780);
  EXPECT_EQ(files.count(u"ARCUST"), 4u);
  EXPECT_EQ(files.count(u"DOFUNDS"), 2u);
  EXPECT_EQ(files.size() - std::set<std::u16string_view>(files.begin(), files.end()).size(), 4u);
  EXPECT_EQ(IDTABLEARCUSTOMERS, 8448);
}

TEST(TableRegistry, MapsIdsToNames) {
  EXPECT_EQ(IdTableConsToFileName(8448, u".DAT"), u"ARCUST.DAT");
  EXPECT_EQ(IdTableConsToFileName(21767, u""), u"RECMLUSE");
  EXPECT_EQ(IdTableConsToFileName(1, u".DAT"), u"IdTableConsToFileName:1");
  EXPECT_EQ(IdTableConsToIdTableString(12035), u"IDTABLEUSERS");
  EXPECT_EQ(IdTableConsToIdTableString(1),
            u"IdTableConsToIdTableString - IdTableCons: 1 not found.");
}

TEST(TableRegistry, MapsFileNamesToIds) {
  struct Case {
    const char16_t* name;
    int32_t id;
  } cases[] = {
      {u"ARCUST", 8448},  // first stored row of the shared file
      {u"/data/Company/ACME/arcust.dat", 8448},
      {u"C:\\vq\\Company\\ACME\\ArCust.Dat", 8448},
      {u"D:ARCUST.DAT", 8448},
      {u"DOFUNDS.DAT", 10244},
      {u"GEDIM3.DAT", 10244},
      {u"gedim3", 10244},
      {u"GECOMP.DAT", 10240},
      {u"my.folder/GLACCNTS.old.DAT", 0},  // the extension is only what follows the last dot
      {u"NOSUCHFL.DAT", 0},
      {u"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FileNameToTableId(c.name), c.id) << ToUtf8(c.name);
}

TEST(TableRegistry, DefinitionAliases) {
  EXPECT_EQ(TableDefIdForTableId(8983), u"SOHEAD");
  EXPECT_EQ(TableDefIdForTableId(8192), u"GLACCNTS");
  EXPECT_EQ(TableDefIdForTableId(10244), u"DOFUNDS");
  EXPECT_EQ(TableDefIdForTableId(12125), u"GEDEFREC");
  EXPECT_EQ(TableDefIdForTableId(1), u"IdTableConsToFileName:1");
}

TEST(TableRegistry, Sets) {
  EXPECT_TRUE(IsChangeLogTable(8448));
  EXPECT_TRUE(IsOwnedTable(8448));
  EXPECT_FALSE(IsChangeLogTable(8205));
  EXPECT_TRUE(IsOwnedTable(8205));
  EXPECT_TRUE(IsChangeLogTable(12092));
  EXPECT_FALSE(IsOwnedTable(12092));
  EXPECT_FALSE(IsOwnedTable(0));
}

class RegisteredClasses : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTableClass({u"_TTableARCustomer", 8448, nullptr});
    RegisterTableClass({u"_TTableDoFund", 11012, nullptr});
    RegisterTableClass({u"_TTableOrFund", 0, nullptr});
    RegisterTableClass({u"_TTableGLAccount", 8192, nullptr});
  }
  void TearDown() override {
    for (auto n : {u"_TTableARCustomer", u"_TTableDoFund", u"_TTableOrFund", u"_TTableGLAccount"})
      UnregisterTableClass(n);
  }
};

TEST_F(RegisteredClasses, ResolvesTheClassOfARow) {
  auto name = [](const TableClassInfo* info) { return info ? info->name : String(u"(none)"); };
  EXPECT_EQ(name(TableClassForTableId(8448)), u"_TTableARCustomer");
  EXPECT_EQ(name(TableClassForTableId(10569)), u"_TTableARCustomer");
  EXPECT_EQ(name(TableClassForTableId(10832)), u"_TTableARCustomer");
  EXPECT_EQ(name(TableClassForTableId(8192)), u"_TTableGLAccount");
  // The third dimension uses the donation fund class, the fund table a second class.
  EXPECT_EQ(name(TableClassForName(u"DOFUNDS.DAT")), u"_TTableDoFund");
  EXPECT_EQ(name(TableClassForName(u"GEDIM3.DAT")), u"_TTableDoFund");
  EXPECT_EQ(name(TableClassForTableId(11012)), u"_TTableOrFund");
  EXPECT_EQ(name(TableClassForTableIdExt(10649)), u"_TTableARCustomer");
  EXPECT_EQ(name(TableClassForNameExt(u"arcust")), u"_TTableARCustomer");
  // A row without a class, an unlisted id or file, a class not registered yet.
  EXPECT_EQ(TableClassForTableId(8200), nullptr);
  EXPECT_EQ(TableClassForTableId(1), nullptr);
  EXPECT_EQ(TableClassForName(u"NOSUCHFL.DAT"), nullptr);
  EXPECT_EQ(TableClassForTableId(8193), nullptr);
}

TEST_F(RegisteredClasses, ARowWithoutAClassIgnoresAClassRegisteredForItsId) {
  RegisterTableClass({u"_TTableStray", 8200, nullptr});
  EXPECT_EQ(TableClassForTableId(8200), nullptr);
  UnregisterTableClass(u"_TTableStray");
  EXPECT_EQ(FindTableClassById(8200), nullptr);
}

}  // namespace
}  // namespace brennic
