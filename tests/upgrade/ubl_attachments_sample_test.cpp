// The sample's UBL 2.1 invoice through the upgrade: step 436 gives the open and the posted head
// that came from it a stored file with the PDF's bytes and a web link holding the address.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/zip_master.h"
#include "tools/sample/sample_ubl.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

struct TLinkContent {
  int32_t type;
  String name;
  AnsiStr content;  // the address, or the unzipped bytes
  bool operator==(const TLinkContent&) const = default;
};

std::vector<TLinkContent> LinksOf(TvqDefaultDatabase& database, int32_t tableId, int32_t recordId) {
  TvqTable& links = tables::GeFileLinkTable(database);
  links.SetIndexNumber(1);
  links.CancelRange();
  std::vector<std::pair<TLinkContent, int32_t>> rows;
  for (links.First(); !links.Eof(); links.Next()) {
    if (links.vqFieldByName(u"TableId")->GetAsInteger() != tableId ||
        links.vqFieldByName(u"TableRecordId")->GetAsInteger() != recordId) {
      continue;
    }
    rows.push_back({{links.vqFieldByName(u"FileLinkType")->GetAsInteger(),
                     links.vqFieldByName(u"Filename")->GetAsString(), AnsiStr()},
                    links.vqFieldByName(u"RecordId")->GetAsInteger()});
  }
  std::vector<TLinkContent> contents;
  for (auto& [link, id] : rows) {
    const AnsiStr stored = ToAnsi(database.LoadFileLinkData(id));
    link.content = link.type == 1 ? TvqZipMaster().UnzipString(stored) : stored;
    contents.push_back(link);
  }
  return contents;
}

TEST(UblAttachmentsSample, BothHeadsOfTheInvoiceGetItsFileAndItsAddress) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase after;
  ConnectToCompany(after, copy, u"FORN");
  const std::vector<TLinkContent> expected = {
      {1, u"INV-1.pdf", sample::kSampleInvoicePdf},
      {3, u"Vefskjal", sample::kSampleInvoiceUri},
  };
  EXPECT_EQ(LinksOf(after, IDTABLEAPINVOICEHEAD, 7206), expected);
  EXPECT_EQ(LinksOf(after, IDTABLEAPPOSTEDINVOICEHEAD, 7304), expected);
}

}  // namespace
}  // namespace brennic::test
