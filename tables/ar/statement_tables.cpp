#include "tables/ar/statement_tables.h"

#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "tables/ar/ar_codes.h"
#include "tables/ar/ar_trans_table.h"

namespace brennic {
namespace {

// PERSISTENT: index 0 of the lines is (HeadId, SequenceNumber); index 1 of the heads starts with
// Customer, of the totals with the head's RecordId.
constexpr int32_t kStatementLinesByHead = 0;
constexpr int32_t kHeadsByCustomer = 1;
constexpr int32_t kTotalsByHead = 1;
constexpr int32_t kEMailSize = 101;

template <class T>
std::unique_ptr<T> OpenOwn(TvqDatabase* database) {
  auto table = std::make_unique<T>();
  table->SetDatabase(database);
  table->Open();
  return table;
}

void DeleteRange(TvqTable& table, int32_t indexNumber, const Variant& key) {
  table.SetIndexNumber(indexNumber);
  table.SetRange(key);
  table.First();
  while (!table.Eof()) table.Delete();
}

void PostOrCancel(TvqTable& table) {
  try {
    table.Post();
  } catch (...) {
    table.Cancel();
    throw;
  }
}

}  // namespace

TTableARStatementHead::TTableARStatementHead()
    : TBoundTable(u"COMPANY", IDTABLEARSTATEMENTHEAD) {}

void TTableARStatementHead::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"EMail", FormatCatalogMessage(u"Netfang", {}, 3046292), ftString, kEMailSize,
                 nullptr, false, 0, 0);
}

void TTableARStatementHead::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Customer()->StringRJust = true;
  fEMail = vqFieldByName(u"EMail", true);
}

void TTableARStatementHead::DoLookupFields() {
  TBoundTable::DoLookupFields();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr || fEMail == nullptr || !fEMail->Active()) return;
  const String customer = Obj()->Customer()->GetAsString();
  fEMail->SetAsString(company->CustomerExists(customer, false)
                          ? tables::ARCustomerTable(*company).vqFieldByName(u"Email")->GetAsString()
                          : String());
}

// A printed statement goes only while no later statement of its customer exists.
bool TTableARStatementHead::CanDelete(String& errorText) {
  if (!TBoundTable::CanDelete(errorText)) return false;
  if (Obj()->PrintedDate()->GetAsInteger() == 0) return true;
  auto heads = OpenOwn<TTableARStatementHead>(Database());
  const Variant customer = Variant::Str(Obj()->Customer()->GetAsString());
  heads->SetIndexNumber(kHeadsByCustomer);
  heads->SetRange(customer);
  heads->Last();
  if (!heads->IsEmpty() && heads->RecordId()->GetAsInteger() != RecordId()->GetAsInteger()) {
    errorText = FormatCatalogMessage(
        u"Þegar fella þarf reikningsyfirlit sem eru prentuð, verður að fella fyrst%snýjasta "
        u"reikningsyfirlitið fyrir viðkomandi skuldunaut.",
        {String(u"\n")}, 3006201);
    return false;
  }
  return true;
}

// A transaction that a later statement has claimed since keeps that statement's number.
void TTableARStatementHead::InternalDelete() {
  const int32_t headId = RecordId()->GetAsInteger();
  // Compared as texts: the transactions keep the number as a text.
  const String statementNumber = Trim(Obj()->StatementNumber()->GetAsString());
  auto lines = OpenOwn<TTableARStatementLine>(Database());
  auto transactions = OpenOwn<TTableARTrans>(Database());
  auto totals = OpenOwn<TTableARStatementHeadExtra>(Database());
  RunInTransaction(*Database(), [&] {
    lines->SetIndexNumber(kStatementLinesByHead);
    lines->SetRange(Variant::Integer(headId));
    transactions->SetIndexNumber(ar::kTransactionsById);
    TvqField* number = transactions->vqFieldByName(u"StatementNumber");
    for (lines->First(); !lines->Eof();) {
      const int32_t transactionId = lines->Obj()->ARTransactionRecordId()->GetAsInteger();
      if (transactions->Findkey({Variant::Integer(transactionId)}) &&
          Trim(number->GetAsString()) == statementNumber) {
        transactions->Edit();
        number->SetAsInteger(0);
        PostOrCancel(*transactions);
      }
      lines->Delete();
    }
    DeleteRange(*totals, kTotalsByHead, Variant::Integer(headId));
    TBoundTable::InternalDelete();
  });
}

TTableARStatementLine::TTableARStatementLine() : TBoundTable(u"COMPANY", IDTABLEARSTATEMENTLINE) {}

void TTableARStatementLine::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Customer()->StringRJust = true;
}

TTableARStatementHeadExtra::TTableARStatementHeadExtra()
    : TBoundTable(u"COMPANY", IDTABLEARSTATEMENTHEADEXTRA) {}

}  // namespace brennic
