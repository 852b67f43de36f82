#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "tables/ge/crm_code_rows.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// The message id of the blank-code refusal; the reasons share the types' id.
int32_t BlankNumberMessageId(TCrmCodeKind kind) {
  switch (kind) {
    case TCrmCodeKind::kActivityType:
      return 3039956;
    case TCrmCodeKind::kActivityStatus:
      return 3039957;
    case TCrmCodeKind::kCommunicationType:
    case TCrmCodeKind::kCommunicationReason:
      return 3044204;
    case TCrmCodeKind::kCommunicationProp:
      return 3044209;
    case TCrmCodeKind::kCommunicationResult:
      return 3044217;
    case TCrmCodeKind::kCommunicationStatus:
      return 3044226;
  }
  return 0;
}

void InsertSystemRows(TvqTable& table, TCrmCodeKind kind) {
  TvqField* completed = table.vqFindField(u"Completed");
  for (const TCrmCodeSystemRow& row : CrmCodeSystemRows(kind)) {
    table.Insert();
    table.vqFieldByName(u"Number")->SetAsString(row.number);
    table.vqFieldByName(u"Name")->SetAsString(FormatCatalogMessage(row.name, {}, row.messageId));
    table.vqFieldByName(u"SystemStatus")->SetAsBoolean(true);
    if (completed != nullptr) completed->SetAsBoolean(row.completed);
    table.Post();
  }
}

}  // namespace

void ValidateCrmCodeNumber(TvqTable& table, TCrmCodeKind kind) {
  TValidationMessages messages(table);
  TvqField* number = table.vqFieldByName(u"Number");
  if (RemoveChar(number->GetAsString(), u' ').empty()) {
    messages.Fail(u"Slá verður inn númer.", BlankNumberMessageId(kind), number);
  }
  messages.RaiseIfAny();
}

void FillCrmCodeSystemRows(TvqTable& table, TCrmCodeKind kind) {
  // A read-only open (the read test's) cannot write; the rows come with the next open for writing.
  if (table.OpenMode() == omREADONLY || !table.IsEmpty()) return;
  auto* company = dynamic_cast<TvqDefaultDatabase*>(table.Database());
  const TvqTableBookmark lock =
      company ? company->LockPostingGeneral(u"SYSROWS-" + IntToStr(table.TableID()), true) : 0;
  try {
    RunInTransaction(*table.Database(), [&] {
      // Another process may have filled the table while this one waited for the lock.
      table.First();
      if (!table.Eof()) return;
      try {
        InsertSystemRows(table, kind);
      } catch (...) {
        table.Cancel();
        throw;
      }
    });
  } catch (...) {
    if (company) {
      try {
        company->UnLockPosting(lock);
      } catch (...) {
        // The fill's own failure is the one to raise.
      }
    }
    throw;
  }
  if (company) company->UnLockPosting(lock);
  table.First();
}

}  // namespace brennic
