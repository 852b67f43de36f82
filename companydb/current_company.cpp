// The open company's own description row (GeComp).
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "platform/exception.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/ge_comp_table.h"

namespace brennic {
namespace {

// The cast turns a table of another class into an exception that names the property, so callers
// get a reference and need no null check.
TTableGeComp& GeComp(TvqDefaultDatabase& database) {
  auto* table = dynamic_cast<TTableGeComp*>(&tables::GeCompTable(database));
  if (table == nullptr) throw Exception(u"table property GeCompTable holds no _TTableGeComp");
  return *table;
}

}  // namespace

bool TvqDefaultDatabase::GeCompanyExists(const String& number, bool raiseIfNot) {
  TTableGeComp& table = GeComp(*this);
  bool found = false;
  // An empty number is not searched for: the table keeps its index and row, and the answer is the
  // one for a number not found.
  if (!number.empty()) {
    table.SetIndexNumber(1);
    found = table.Findkey({Variant::Str(number)});
  }
  return ExistsAnswer(found, raiseIfNot, u"Fyrirtæki", 3019345, number);
}

GeCompanyObject& TvqDefaultDatabase::CurrentGeCompanyObject() {
  TTableGeComp& table = GeComp(*this);
  // Always asked, so that the stored file information follows every call.
  const bool changed = table.NeedRefresh();
  const bool onCompany =
      CompareTextIcelandic(table.vqFieldByName(u"CompanyId")->GetAsString(), Company()) == 0;
  // GeCompanyExists moves this same table, so a call for another number leaves it on that
  // company's row. The row is searched again when the file changed or the table stands elsewhere;
  // with true, a missing row is asked to raise.
  if (changed || !onCompany) GeCompanyExists(Company(), true);
  return *table.Obj();
}

}  // namespace brennic
