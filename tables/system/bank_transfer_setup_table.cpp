/*
 * Stores bank transfers and closes the posted payment they belong to once every one of its
 * transfers is paid. The check follows each edited row's post in the same transaction and works on
 * two helper tables, opened on first use and owned by this object.
 */
#include "tables/system/bank_transfer_setup_table.h"

#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "records/base/scope_guards.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/system_records.h"
#include "tables/or/me_tables.h"

namespace brennic {
namespace {

constexpr int32_t kJournalStatusClosed = 3;

}  // namespace

TTableBATransSetup::~TTableBATransSetup() {
  delete fLookup;
  delete fPaymentHead;
}

// A second instance of this same table, so that ranging and stepping through the transfers does
// not move the cursor off the row being posted.
TTableBATransSetup* TTableBATransSetup::TableBATransSetupLookup() {
  return OpenTableForDatabase(Database(), fLookup, false);
}

TTableMEPostedPaymentHead* TTableBATransSetup::TableMEPostedPaymentHead() {
  return OpenTableForDatabase(Database(), fPaymentHead, false);
}

void TTableBATransSetup::DoCreateFields() {
  TBaseTableBATransSetup::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTableBATransSetup::InternalPost() {
  // An inserted row is stored without the payment check.
  if (State() != dsEdit) {
    TBaseTableBATransSetup::InternalPost();
    return;
  }
  TransactionScope transaction(*Database());
  TBaseTableBATransSetup::InternalPost();
  // Comes after the base post, so that the count sees the paid flag just saved.
  ClosePaymentWhenAllPaid(PaymentHeadRecordId()->GetAsInteger());
  transaction.Commit();
}

void TTableBATransSetup::ClosePaymentWhenAllPaid(int32_t paymentHeadRecordId) {
  TTableBATransSetup& transfers = *TableBATransSetupLookup();
  transfers.SetIndexNumber(1);
  transfers.SetRange(Variant::Integer(paymentHeadRecordId));
  transfers.First();
  int32_t unpaid = transfers.GetRecordCount();
  // With no transfers the count would already be 0 and the payment would be closed, hence the
  // early return.
  if (unpaid < 1) return;
  for (; !transfers.Eof(); transfers.Next()) {
    // Example: of three transfers two are paid, so the count drops from 3 to 1 and the payment
    // stays open; with the third paid it reaches 0.
    if (transfers.RecordPaid()->GetAsBoolean()) --unpaid;
  }
  if (unpaid > 0) return;
  TTableMEPostedPaymentHead& heads = *TableMEPostedPaymentHead();
  heads.SetIndexNumber(0);
  if (!heads.Findkey({Variant::Integer(paymentHeadRecordId)})) return;
  heads.Edit();
  heads.vqFieldByName(u"JournalStatus")->SetAsInteger(kJournalStatusClosed);
  heads.Post();
}

}  // namespace brennic
