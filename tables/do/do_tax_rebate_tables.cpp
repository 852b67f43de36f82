#include "tables/do/do_tax_rebate_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/variant.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/me_records.h"
#include "tables/company_table_setup.h"
#include "tables/do/companion_tables.h"
#include "tables/do/do_transaction_table.h"

namespace brennic {
namespace {

// PERSISTENT: the lines' index on HeadId, the transactions' on RecordId, the lookup fields.
constexpr int32_t kLinesByHead = 0;
constexpr int32_t kTransactionsById = 0;
constexpr int32_t kSupporterNameSize = 51;
constexpr int32_t kFundNameSize = 61;

}  // namespace

// --- heads ---

TTableDoTaxRebateHead::TTableDoTaxRebateHead() { SetUpCompanyTable(*this, IDTABLEDOTAXREBATEHEAD); }

void TTableDoTaxRebateHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTableDoTaxRebateHead::InternalDelete() {
  RunInTransaction(*Database(), [this] {
    if (!DetailActive()) {
      const TableClassInfo* lines = FindTableClassByName(u"_TTableDoTaxRebateLine");
      if (lines == nullptr) throw Exception(u"table class _TTableDoTaxRebateLine is not registered");
      // Each line's own delete runs, so that each releases its transaction.
      DefaultDatabase(*this).TableDeleteTransactions(
          lines->create, kLinesByHead, {Variant::Integer(RecordId()->GetAsInteger())}, this);
    }
    BaseHeadTable::InternalDelete();
  });
}

// --- lines ---

TTableDoTaxRebateLine::TTableDoTaxRebateLine() {
  SetUpCompanyTable(*this, IDTABLEDOTAXREBATELINE);
  SetSeqNumberIndexNumber(0);
}

TTableDoTaxRebateLine::~TTableDoTaxRebateLine() {
  if (Database() != nullptr && Database()->Destroying()) return;
  delete fTransactions;
}

TTableDoTransaction& TTableDoTaxRebateLine::TransactionTable() {
  return CompanionTable(fTransactions, Database());
}

void TTableDoTaxRebateLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  AddLookupField(u"SupporterName", FormatCatalogMessage(u"SupporterName", {}, 3025600), ftString,
                 kSupporterNameSize, nullptr, false, 0, 0);
  AddLookupField(u"FundName", FormatCatalogMessage(u"FundName", {}, 3025602), ftString,
                 kFundNameSize, nullptr, false, 0, 0);
}

void TTableDoTaxRebateLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fSupporterName = vqFieldByName(u"SupporterName", true);
  fFundName = vqFieldByName(u"FundName", true);
}

void TTableDoTaxRebateLine::DoLookupFields() {
  BaseLineTable::DoLookupFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (fSupporterName->Active()) {
    fSupporterName->SetAsString(company.DoSupporterName(fObj->SupporterId()->GetAsString()));
  }
  if (fFundName->Active()) {
    fFundName->SetAsString(company.DoFundName(fObj->TransactionFund()->GetAsString()));
  }
}

void TTableDoTaxRebateLine::InternalDelete() {
  try {
    RunInTransaction(*Database(), [this] {
      const int32_t transactionId = fObj->TransactionRecordId()->GetAsInteger();
      TTableDoTransaction& transactions = TransactionTable();
      transactions.SetIndexNumber(kTransactionsById);
      // A missing transaction is no failure: the line goes alone.
      if (transactionId != 0 && transactions.Findkey({Variant::Integer(transactionId)})) {
        DoTransObject& claimed = *transactions.Obj();
        transactions.Edit();
        claimed.TaxRebateHeadId()->SetAsInteger(0);
        claimed.TaxRebateSequenceNumber()->SetAsInteger(0);
        claimed.TaxRebateClaimed()->SetAsBoolean(false);
        claimed.TaxRebateAmount()->SetAsFloat(0);
        transactions.Post();
      }
      BaseLineTable::InternalDelete();
    });
  } catch (...) {
    EndDeleteProcess();
    throw;
  }
}

}  // namespace brennic
