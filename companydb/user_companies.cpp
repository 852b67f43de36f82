// Each user's settings row per company in the installation's user companies. The deletions take
// no transaction of their own: rows deleted before an error stay deleted.
#include "companydb/company_rows.h"
#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// Persistent: the bits of CheckUserCompanyRec's doUpdate.
constexpr uint8_t kUpdateDefaultPeriod = 0x01;
// The two bits combine: doUpdate 0x03 writes both defaults, 0x01 only the period, and 0 leaves
// both fields as they are.
constexpr uint8_t kUpdateDefaultInvoiceDate = 0x02;

// Narrows the index to the rows whose leading key field equals the value. Index 1 leads with the
// user and index 2 with the company, so the index number decides which of the two the value is
// matched against.
void DeleteRange(TvqTable& table, int32_t index, const String& value) {
  table.SetIndexNumber(index);
  WithinRange(table, {Variant::Str(value)}, [&table] {
    // There is no Next because the loop relies on Delete leaving the cursor on the following row.
    // With a Next as well, rows a, b, c would lose a and c and keep b.
    for (table.First(); !table.Eof();) table.Delete();
  });
}

}  // namespace

void TvqDefaultDatabase::RemoveUserFromUserCompanyTable(const String& userId) {
  if (!UserExists(userId, false)) return;
  DeleteRange(tables::UserCompanyTable(*this), 1, userId);
}

void TvqDefaultDatabase::RemoveCompanyFromUserCompanyTable(const String& companyId) {
  DeleteRange(tables::UserCompanyTable(*this), 2, companyId);
}

void TvqDefaultDatabase::CheckUserCompanyRec(const String& userId, const String& companyId,
                                             uint8_t doUpdate, const String& defaultPeriod,
                                             uint32_t defaultInvoiceDate) {
  TvqTable& table = tables::UserCompanyTable(*this);
  table.SetIndexNumber(1);
  if (table.Findkey({Variant::Str(userId), Variant::Str(companyId)})) {
    table.Edit();
    // An existing row changes only in the fields whose bit is set; the passed value of a clear bit
    // is ignored.
    if (doUpdate & kUpdateDefaultPeriod) {
      table.vqFieldByName(u"DefaultAccountPeriod")->SetAsString(defaultPeriod);
    }
    if (doUpdate & kUpdateDefaultInvoiceDate) {
      table.vqFieldByName(u"DefaultInvoiceDate")->SetAsInteger(static_cast<int32_t>(defaultInvoiceDate));
    }
    table.Post();
    return;
  }
  const int32_t lastPeriod = LastAccountPeriodId();
  table.Insert();
  table.vqFieldByName(u"UserId")->SetAsString(userId);
  table.vqFieldByName(u"Company")->SetAsString(companyId);
  // 0 stands for no account period; the field then stays unset instead of holding the text "0".
  if (lastPeriod != 0) table.vqFieldByName(u"DefaultAccountPeriod")->SetAsString(IntToStr(lastPeriod));
  table.Post();
}

}  // namespace brennic
