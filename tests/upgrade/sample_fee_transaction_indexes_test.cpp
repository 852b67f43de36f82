// The member fee transactions of the sample through the upgrade: ALFA's file holds the index by
// campaign and member that an older open added, every other company's the template's 22, and the
// run leaves each of them with the template's indexes, so that nothing opened the table's class
// after the synchronisation.
#include <gtest/gtest.h>

#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/table_ids.h"
#include "platform/text.h"
#include "tools/sample/sample_definitions.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

using IndexFields = std::vector<std::vector<String>>;

IndexFields IndexesOf(const TestInstallation& installation, const String& company) {
  TvqDefaultDatabase database;
  ConnectToCompany(database, installation, company);
  // A plain table of the file: the class would add its index on open.
  const auto file = database.Factory(IDTABLEORMEMBERFEETRANS, u"COMPANY");
  IndexFields indexes;
  for (int i = 0; i < file->IndexCount(); ++i) {
    std::vector<String>& names = indexes.emplace_back();
    const TvqFieldList& fields = file->IndexFieldsList(i);
    for (int f = 0; f < fields.Count(); ++f) names.push_back(fields.Fields(f)->FieldName());
  }
  return indexes;
}

TEST(SampleFeeTransactionIndexes, EveryCompanyEndsWithTheTemplatesIndexes) {
  const UpgradedSample& run = SharedUpgradedSample();
  ASSERT_EQ(run.exitCode, 0) << run.output;
  IndexFields templateIndexes;
  for (const sample::SampleIndexDef& index : sample::SampleTable(u"ORMEMFTR").indexes) {
    templateIndexes.push_back(index.fields);
  }
  ASSERT_EQ(templateIndexes.size(), 22u);
  IndexFields alfaBefore = templateIndexes;
  alfaBefore.push_back({u"CampaignId", u"Member"});

  const TestInstallation before = TestInstallation::CopyOf(run.before);
  EXPECT_EQ(IndexesOf(before, u"ALFA"), alfaBefore);
  EXPECT_EQ(IndexesOf(before, u"BETA"), templateIndexes);
  const TestInstallation after = TestInstallation::CopyOf(run.after);
  for (const char16_t* company : {u"ALFA", u"BETA", u"FORN"}) {
    SCOPED_TRACE(ToUtf8(company));
    EXPECT_EQ(IndexesOf(after, company), templateIndexes);
  }
}

}  // namespace
}  // namespace brennic::test
