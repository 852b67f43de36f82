#include "companydb/file_links_fixture.h"

#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "companydb/thread_databases.h"
#include "db/table/table.h"

namespace brennic::test {
namespace {

std::vector<String> WithFileLinkTables(const std::vector<String>& extraTables) {
  std::vector<String> tables{u"GEFILELI", u"GEFILEPA", u"GEFILEDA", u"GEMEMO", u"GEMD5HAS"};
  tables.insert(tables.end(), extraTables.begin(), extraTables.end());
  return tables;
}

}  // namespace

RegistryShutdown::~RegistryShutdown() { ShutdownDatabaseRegistry(); }

FileLinkCompany::FileLinkCompany(const std::function<void(sample::CompanyPlan&)>& adjust,
                                 const std::vector<String>& extraTables)
    : company(adjust, WithFileLinkTables(extraTables)) {
  company.Connect(db);
}

std::vector<String> FileLinkCompany::Column(TvqTable& table, const char16_t* field) {
  table.CancelRange();
  std::vector<String> values;
  for (table.First(); !table.Eof(); table.Next()) {
    values.push_back(table.vqFieldByName(field)->GetAsString());
  }
  return values;
}

std::vector<size_t> FileLinkCompany::PieceLengths(int32_t fileLinkId) {
  TvqTable& content = tables::GeFileDataTable(db);
  content.SetIndexNumber(0);
  content.SetRange({Variant::Integer(fileLinkId)});
  std::vector<size_t> lengths;
  for (content.First(); !content.Eof(); content.Next()) {
    lengths.push_back(content.MemoField()->GetAsString().size());
  }
  content.CancelRange();
  return lengths;
}

}  // namespace brennic::test
