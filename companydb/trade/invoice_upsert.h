// An invoice held in memory written into the open sales tables: the head inserted or edited,
// its memos, lines and register payments replaced. A null object makes an upsert do nothing;
// the forms that run in a transaction still start and commit it. Transactions nest, so the
// inner steps called by UpsertInvoice count into its one transaction.
#pragma once

#include <cstdint>

namespace brennic {

struct SOHeadValueObject;
struct SOLineValueObject;
struct SORUPaymentValueObject;
class TvqDefaultDatabase;
class TvqInvoice;
class TvqInvoiceLine;
class TvqInvoicePayment;

// Head amounts recalculated, then head, memos, lines and payments in one transaction; any error
// rolls all of it back and is raised again. The head's health-insurance recalculation stays off
// until the end.
void UpsertInvoice(TvqDefaultDatabase& database, TvqInvoice* invoice);
void UpsertInvoiceMemos(TvqDefaultDatabase& database, TvqInvoice* invoice);
void UpsertInvoiceLines(TvqDefaultDatabase& database, TvqInvoice* invoice);
void UpsertInvoicePayments(TvqDefaultDatabase& database, TvqInvoice* invoice);
// The line row, its text memo and its extension, in a transaction of its own.
void UpsertInvoiceLine(TvqDefaultDatabase& database, TvqInvoiceLine* line);
void UpsertInvoiceLineMemos(TvqDefaultDatabase& database, TvqInvoiceLine* line);
void UpsertVariationTransactions(TvqDefaultDatabase& database, TvqInvoiceLine* line);
void UpsertInvoicePayment(TvqDefaultDatabase& database, TvqInvoicePayment* payment);

// The single rows: edited when they exist, else inserted; the number the table reports back
// (record id, or the line's sequence number) goes into the object. An inserted line is numbered
// by the line table, whatever sequence number the object holds.
void UpsertInvoice(TvqDefaultDatabase& database, SOHeadValueObject* head);
void UpsertInvoiceLine(TvqDefaultDatabase& database, SOLineValueObject* line);
void UpsertInvoicePayment(TvqDefaultDatabase& database, SORUPaymentValueObject* payment);

bool InvoiceLineExists(TvqDefaultDatabase& database, int32_t headId, int32_t seqNo);
void DeleteInvoiceLines(TvqDefaultDatabase& database, int32_t headId);
// No transaction of its own.
void DeleteInvoiceLine(TvqDefaultDatabase& database, int32_t headId, int32_t seqNo);
bool InvoicePaymentExists(TvqDefaultDatabase& database, int32_t headId, int32_t paymentTypeId);
void DeleteInvoicePayments(TvqDefaultDatabase& database, int32_t headId);

// Whether the head's total equals its lines' NetCurAmount + CurTaxAmount (to 0.0001 posted, 0.01
// open); difference is the total less the sum. Raises 3028946 / 3028947 for a missing head.
bool DoSOInvoiceLinesMatch(TvqDefaultDatabase& database, int32_t invoiceRecordId, bool posted,
                           double& difference);

}  // namespace brennic
