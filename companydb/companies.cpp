// The installation's companies (the Company table of SYSTEM) and the open company's address.
// Everything here reads.
#include <algorithm>

#include "companydb/company_rows.h"
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/ge_comp_table.h"

namespace brennic {
namespace {

constexpr int32_t kMsgCompany = 3019345;
constexpr int32_t kMsgCompanyExtra = 3040589;

bool FindText(TvqTable& table, int32_t index, const String& value) {
  if (value.empty()) return false;
  table.SetIndexNumber(index);
  return table.Findkey({Variant::Str(value)});
}

}  // namespace

bool TvqDefaultDatabase::CompanyExists(const String& number, bool raiseIfNot) {
  return ExistsAnswer(FindText(tables::CompanyTable(*this), 1, number), raiseIfNot, u"Fyrirtæki",
                      kMsgCompany, number);
}

bool TvqDefaultDatabase::CompanyExists(int32_t recordId) {
  TvqTable& table = tables::CompanyTable(*this);
  table.SetIndexNumber(0);
  return table.Findkey({Variant::Integer(recordId)});
}

bool TvqDefaultDatabase::CompanyBySSNumberExists(const String& ssNumber, bool raiseIfNot) {
  return ExistsAnswer(FindText(tables::CompanyTable(*this), 4, ssNumber), raiseIfNot,
                      u"Fyrirtæki", kMsgCompany, ssNumber);
}

String TvqDefaultDatabase::CompanyName(const String& number) {
  return CompanyExists(number, false) ? RowText(tables::CompanyTable(*this), u"Name") : String();
}

int32_t TvqDefaultDatabase::GetCompanySystemTableRecordId(const String& companyId) {
  TvqTable& table = tables::CompanyTable(*this);
  if (!FindText(table, 1, companyId)) return -1;
  return table.vqFieldByName(u"RecordId")->GetAsInteger();
}

std::unique_ptr<TvqDefaultDatabase> TvqDefaultDatabase::OtherCompanyDatabase(
    const String& company) {
  // The id comes from data: refused before the new database reads anything of its folder.
  DataCompanyPath(company, false);
  return Factory(company, true);
}

bool TvqDefaultDatabase::CompanyRecord(const String& number, GeCompanyRec& rec) {
  rec.fill(0);
  if (!FindText(tables::CompanyTable(*this), 1, number)) return false;
  const String company = RowText(tables::CompanyTable(*this), u"CompanyId");
  std::unique_ptr<TvqDefaultDatabase> other = OtherCompanyDatabase(company);
  if (!other->GeCompanyExists(company, false)) return false;
  TvqTable& table = tables::GeCompTable(*other);
  std::vector<uint8_t> record(std::max<size_t>(table.RecFixedSize(), rec.size()), 0);
  table.GetCurrentRecord(record.data());
  std::copy_n(record.begin(), rec.size(), rec.begin());
  return true;
}

bool TvqDefaultDatabase::GeCompanyExtraExists(const String& number, bool raiseIfNot) {
  return ExistsAnswer(FindText(tables::GeCompanyExtraTable(*this), 1, number), raiseIfNot,
                      u"Fyrirtæki-aukaupplýsingar", kMsgCompanyExtra, number);
}

TCompanyRecord TvqDefaultDatabase::CompanyRecordData() {
  TCompanyRecord rec;
  // Each field asks again: the row may have been read anew in between.
  rec.Name = CurrentGeCompanyObject().Name()->GetAsString();
  rec.Address1 = CurrentGeCompanyObject().Address1()->GetAsString();
  rec.Address2 = CurrentGeCompanyObject().Address2()->GetAsString();
  rec.Address3 = CurrentGeCompanyObject().Address3()->GetAsString();
  rec.Address4 = CurrentGeCompanyObject().Address4()->GetAsString();
  rec.ZipCode = CurrentGeCompanyObject().ZipCode()->GetAsString();
  rec.City = ZipCodeName(rec.ZipCode);
  rec.Email = CurrentGeCompanyObject().Email()->GetAsString();
  rec.URL = CurrentGeCompanyObject().URL()->GetAsString();
  rec.Phone = CurrentGeCompanyObject().Phone()->GetAsString();
  rec.SSNumber = CurrentGeCompanyObject().SSNumber()->GetAsString();
  rec.VSKNumber = CurrentGeCompanyObject().VSKNumber()->GetAsString();
  return rec;
}

}  // namespace brennic
