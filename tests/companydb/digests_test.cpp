// Digests by kind and table change times over real table files.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/numbering_fixture.h"
#include "db/table/table.h"

namespace brennic {
namespace {

using Kind = TComboBox_vqMD5Type;

struct DigestCompany {
  // The change times keep a default record.
  DigestCompany() : company({}, {u"GEMD5HAS", u"GERECCHA", u"GEDEFREC"}) { company.Connect(db); }
  // Members are destroyed in reverse order, so the registry shuts down last, after the database
  // and the company's files have gone.
  test::RegistryShutdown shutdown;
  test::NumberingCompany company;
  TvqDefaultDatabase db;
};

TEST(Digests, ATextIsKeptAsItsDigestAndFoundEitherWay) {
  DigestCompany alfa;
  // The last argument tells whether the first is plain text (false) or a digest already (true).
  // The digest stored for "abc" is the 32 hex digits expected below.
  const int32_t id = alfa.db.InsertMD5Hash(u"abc", Kind::_cbvqMD5FileLink, u"skjal", 12, false);
  EXPECT_GT(id, 0);
  EXPECT_EQ(alfa.db.GetMD5Hash(Kind::_cbvqMD5FileLink, 12), u"900150983cd24fb0d6963f7d28e17f72");
  EXPECT_TRUE(alfa.db.MD5HashExists(u"abc", Kind::_cbvqMD5FileLink, false));
  EXPECT_TRUE(
      alfa.db.MD5HashExists(u"900150983cd24fb0d6963f7d28e17f72", Kind::_cbvqMD5FileLink, true));
  EXPECT_FALSE(alfa.db.MD5HashExists(u"abc", Kind::_cbvqMD5SAL, false));
  EXPECT_GT(alfa.db.MD5CreatedDate(u"abc", Kind::_cbvqMD5FileLink, false), 0);
  // Zero stands for no date: "abd" was never stored, so its digest finds no row.
  EXPECT_EQ(alfa.db.MD5CreatedDate(u"abd", Kind::_cbvqMD5FileLink, false), 0);
  EXPECT_EQ(alfa.db.GetMD5Hash(Kind::_cbvqMD5SAL, 12), u"");

  // The row moves from kind and link 12 to another kind and link 13 with its digest unchanged, so
  // the old pair answers an empty text.
  alfa.db.UpdateMD5HashLinkID(Kind::_cbvqMD5FileLink, 12, Kind::_cbvqMD5SAL, 13);
  EXPECT_EQ(alfa.db.GetMD5Hash(Kind::_cbvqMD5FileLink, 12), u"");
  EXPECT_EQ(alfa.db.GetMD5Hash(Kind::_cbvqMD5SAL, 13), u"900150983cd24fb0d6963f7d28e17f72");
  alfa.db.DeleteMD5Hash(Kind::_cbvqMD5SAL, 13);
  EXPECT_FALSE(alfa.db.MD5HashExists(u"abc", Kind::_cbvqMD5SAL, false));

  const int32_t other = alfa.db.InsertMD5Hash(u"x", Kind::_cbvqMD5SAL, u"", 1, false);
  alfa.db.DeleteMD5Hash(other);
  alfa.db.DeleteMD5Hash(other);  // gone already: nothing
  // Both rows are gone, the first deleted by kind and link, the second by the id its insert
  // answered.
  EXPECT_EQ(tables::GeMD5HashTable(alfa.db).GetRealRecordCount(), 0);
}

TEST(Digests, ATablesLastChangeIsKeptPerCompany) {
  DigestCompany alfa;
  EXPECT_EQ(alfa.db.GetTableLastModified(u"ARCUST", u"ALFA"), 0);
  alfa.db.UpdateTableLastModified(u"ARCUST", u"ALFA", 46000.5);
  // A second change for the same table and company overwrites the first, so three updates leave
  // two rows, one for ALFA and one for BETA.
  alfa.db.UpdateTableLastModified(u"ARCUST", u"ALFA", 46001.25);
  alfa.db.UpdateTableLastModified(u"ARCUST", u"BETA", 45000);
  EXPECT_DOUBLE_EQ(alfa.db.GetTableLastModified(u"ARCUST", u"ALFA"), 46001.25);
  EXPECT_DOUBLE_EQ(alfa.db.GetTableLastModified(u"ARCUST", u"BETA"), 45000);
  EXPECT_EQ(tables::GeRecordsChangeInfoTable(alfa.db).GetRealRecordCount(), 2);
}

}  // namespace
}  // namespace brennic
