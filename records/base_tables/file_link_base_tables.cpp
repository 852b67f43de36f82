/*
 * Sets up the company tables for file links, paths, stored content and image links, and attaches a
 * record definition to each. The link table also shows three calculated texts that are fetched
 * from the company database row by row, and only for the fields that are active. Its delete takes
 * the dependent content, memos and digest along with the row. The calculated fields must exist by
 * the time DoCreateFields looks them up by name, because DoOnCalcFields uses those pointers
 * unchecked.
 */
#include "records/base_tables/file_link_base_tables.h"

#include "companydb/default_database.h"
#include "companydb/file_link_rows.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "records/base_tables/bind_record_object.h"
#include "records/base_tables/company_table_file.h"
#include "records/definitions/generated/gebase_records.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

constexpr int32_t kTextDataSize = 10000;
constexpr int32_t kCustomTextMemo = 101;
constexpr int32_t kRawTextMemo = 102;
constexpr int32_t kWebLink = 3;  // FileLinkType
constexpr int32_t kOriginList = 1112, kDestinationTypeList = 1093, kStatusList = 1114;

// Never yields null: a table without a database, or with one of another kind, ends in the
// exception, so callers can use the result directly.
TvqDefaultDatabase& FileLinkCompanyDatabase(const TvqTable& table) {
  auto* company = dynamic_cast<TvqDefaultDatabase*>(table.Database());
  if (company == nullptr) throw Exception(u"The file links need a company database");
  return *company;
}

TvqTable* MakeFileData() { return new TBaseTableGeFileData(); }

}  // namespace

TBaseTableGeFileLink::TBaseTableGeFileLink() {
  SetUpCompanyTable(*this, u"GEFILELI.DAT", IDTABLEGEFILELINKS);
}

void TBaseTableGeFileLink::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddLookupField(u"Url", FormatCatalogMessage(u"Vefslóð", {}, 3049132), ftString, kTextDataSize,
                 nullptr, false, 0, 0);
  AddLookupField(u"FileCustomTextData", FormatCatalogMessage(u"Custom text data", {}, 3051941),
                 ftString, kTextDataSize, nullptr, false, 0, 0);
  AddLookupField(u"FileRawTextData", FormatCatalogMessage(u"Raw text data", {}, 3051942),
                 ftString, kTextDataSize, nullptr, false, 0, 0);
}

void TBaseTableGeFileLink::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fUrl = vqFieldByName(u"Url", true);
  fFileCustomTextData = vqFieldByName(u"FileCustomTextData", true);
  fFileRawTextData = vqFieldByName(u"FileRawTextData", true);
  // The combo keys are set through fObj, so these lines must follow BindRecordObject.
  fObj->Origin()->SetComboKey(kOriginList);
  fObj->FileDestinationType()->SetComboKey(kDestinationTypeList);
  fObj->Status()->SetComboKey(kStatusList);
}

void TBaseTableGeFileLink::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  // Leaving here first means that a table with none of the three fields active needs no company
  // database and makes no extra reads.
  if (!fUrl->Active() && !fFileCustomTextData->Active() && !fFileRawTextData->Active()) return;
  TvqDefaultDatabase& company = FileLinkCompanyDatabase(*this);
  const int32_t id = RecordId()->GetAsInteger();
  // For any other link type the Url field is not assigned here, even when it is active.
  if (fUrl->Active() && fObj->FileLinkType()->GetAsInteger() == kWebLink) {
    fUrl->SetAsString(company.LoadFileLinkData(id));
  }
  if (fFileCustomTextData->Active()) {
    fFileCustomTextData->SetAsString(company.LoadGeMemo(TableID(), id, kCustomTextMemo));
  }
  if (fFileRawTextData->Active()) {
    fFileRawTextData->SetAsString(company.LoadGeMemo(TableID(), id, kRawTextMemo));
  }
}

// Must run while link id is still the current row, since FileDataLink is read from it. Example:
// link 7 points at link 5. Deleting 5 returns nothing, because 7 still reads its content. Deleting
// 7 afterwards returns 7 and also 5, whose own row is gone and which has no other reader.
std::vector<int32_t> TBaseTableGeFileLink::ContentLeftToNoOne(int32_t id) {
  // A second instance does the scan, so the current row of this table stays where it is;
  // calculated fields are off to spare loading texts for each row.
  TBaseTableGeFileLink others;
  others.SetDatabase(Database());
  others.SetBoolProp(tbpDoNotCalcFields, true);
  others.Open();
  const file_links::DataLinks dataLinks = file_links::DataLinksOf(others);
  std::vector<int32_t> holders;
  if (!file_links::ContentReachedByOthers(dataLinks, id, {id})) holders.push_back(id);
  const int32_t dataLink = vqFieldByName(u"FileDataLink")->GetAsInteger();
  // Zero means that the link points at no other. A holder that still has its own row keeps its
  // content, whether or not copies remain.
  if (dataLink != 0 && dataLinks.count(dataLink) == 0 &&
      !file_links::ContentReachedByOthers(dataLinks, dataLink, {id})) {
    holders.push_back(dataLink);
  }
  return holders;
}

// The base delete comes last because the steps before it depend on the row still being there. A
// failure in any step leaves through the transaction scope, so the parts belong together.
void TBaseTableGeFileLink::InternalDelete() {
  TvqDefaultDatabase& company = FileLinkCompanyDatabase(*this);
  const int32_t id = RecordId()->GetAsInteger();
  RunInTransaction(company, [&] {
    for (const int32_t holder : ContentLeftToNoOne(id)) {
      // The key gives only the HeadId part of the index (HeadId, SequenceNumber), so it covers the
      // holder's content rows whatever their number.
      company.TableDeleteTransactions(&MakeFileData, 0, {Variant::Integer(holder)});
    }
    company.DeleteGeMemo(TableID(), id, &company, kCustomTextMemo, -1);
    company.DeleteGeMemo(TableID(), id, &company, kRawTextMemo, -1);
    company.DeleteMD5Hash(TComboBox_vqMD5Type::_cbvqMD5FileLink, id);
    TvqTable::InternalDelete();
  });
}

TBaseTableGeFilePath::TBaseTableGeFilePath() {
  SetUpCompanyTable(*this, u"GEFILEPA.DAT", IDTABLEGEFILEPATHS);
}

void TBaseTableGeFilePath::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TBaseTableGeFileData::TBaseTableGeFileData() {
  SetUpCompanyTable(*this, u"GEFILEDA.DAT", IDTABLEGEFILEDATA);
  SetSeqNumberIndexNumber(0);
  SetMemoFieldType(ftBlob);
}

void TBaseTableGeFileData::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TBaseTableGeImageLink::TBaseTableGeImageLink() {
  SetUpCompanyTable(*this, u"GEIMLINK.DAT", IDTABLEGEIMAGELINKS);
}

void TBaseTableGeImageLink::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
