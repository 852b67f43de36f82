// The system journals, the transactions of accounts and bank accounts, and the main bank account.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/gl/bank_transaction_tables.h"

namespace brennic {
namespace {

using lookups::FieldInteger;
using lookups::FieldText;

// PERSISTENT: the indexes walked here.
constexpr int32_t kPeriodsById = 1;
// The period leads this index, so an account can only be ranged within one period at a time;
// GLAccountHasTransactions therefore walks the periods.
constexpr int32_t kPostingsByPeriodAndAccount = 2;  // GLTRANS (PeriodId, Account, ...)
constexpr int32_t kBankTransactionsOfAccount = 0;   // GLBTRANS (HeadId, ...)
constexpr int32_t kSettlementLinesOfAccount = 0;    // BASELINE (HeadId, ...)

// One reserved journal, known by its code and description together.
struct SystemJournal {
  const char16_t* code;
  const char16_t* description;
  int32_t messageId;  // 0: the description is no catalogue message
};

constexpr SystemJournal kSystemJournals[] = {
    {u"SS", u"Samanburðarstöður", 3018821},      {u"OS", u"Opnunarstöður", 3018822},
    {u"AS", u"Aðalbókarstöður", 3018823},        {u"LF", u"Lokafærslur framtals", 0},
    {u"LB", u"Lokafærslur búnaðargjalds", 0},    {u"LE", u"Lokafærslur eigna", 0},
};

bool SameText(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }

}  // namespace

// Code and description must both match the same entry: a journal with code SS and a description of
// its own is not a system journal. Descriptions with a message id are compared with the
// catalogue's text, the others with the text in the table.
bool TvqDefaultDatabase::GLJournalIsSystemJournal(const GLJournalHeadObject& obj) {
  const String code = obj.Code()->GetAsString();
  const String description = obj.Description()->GetAsString();
  for (const SystemJournal& journal : kSystemJournals) {
    const String text = journal.messageId == 0
                            ? String(journal.description)
                            : FormatCatalogMessage(journal.description, {}, journal.messageId);
    if (SameText(code, journal.code) && SameText(description, text)) return true;
  }
  return false;
}

// Ranges the postings once for each accounting period and stops at the first hit. With three
// periods and a posting in the second, the third is not read; an account without postings costs a
// pass over all periods.
bool TvqDefaultDatabase::GLAccountHasTransactions(const String& account) {
  TvqTable& periods = tables::GeAccountPeriodTable(*this);
  TvqTable& postings = tables::GlTransTable(*this);
  periods.SetIndexNumber(kPeriodsById);
  postings.SetIndexNumber(kPostingsByPeriodAndAccount);
  const RangeWalk range(postings);
  for (periods.First(); !periods.Eof(); periods.Next()) {
    const std::vector<Variant> key{Variant::Str(FieldText(periods, u"PeriodId")),
                                   Variant::Str(account)};
    // The same key as lower and upper bound keeps exactly the rows of this period and account.
    postings.SetRange(key, key);
    postings.First();
    // Standing at the end right after First means that the range is empty.
    if (!postings.Eof()) return true;
  }
  return false;
}

bool TvqDefaultDatabase::GLBankAccountHasTransactionsInGLBankTransactionsTable(
    int32_t theRecordId) {
  return TableHasTransactions(&NewTable<TTableGlBankTrans>, kBankTransactionsOfAccount,
                              {Variant::Integer(theRecordId)});
}

// A settlement line names its account in HeadId: an account with lines only is in use too.
bool TvqDefaultDatabase::GLBankAccountHasTransactionsInGLBankSettleLineTable(int32_t theRecordId) {
  return TableHasTransactions(&NewTable<TTableGLBankSettlementLine>, kSettlementLinesOfAccount,
                              {Variant::Integer(theRecordId)});
}

// The settlement lines are searched only when no bank transaction was found.
bool TvqDefaultDatabase::GLBankAccountHasTransactions(int32_t theRecordId) {
  return GLBankAccountHasTransactionsInGLBankTransactionsTable(theRecordId) ||
         GLBankAccountHasTransactionsInGLBankSettleLineTable(theRecordId);
}

int32_t TvqDefaultDatabase::GLMainBankAccountId() {
  TvqTable& accounts = tables::GLBankAccountTable(*this);
  accounts.SetIndexNumber(0);
  // The table is shared, so a range left on it by another reader would hide accounts and could
  // make one of several look like the only one.
  accounts.CancelRange();
  accounts.First();
  if (accounts.Eof()) return 0;
  // Read before Next, because the table then leaves this row.
  const int32_t firstId = FieldInteger(accounts, u"RecordId");
  accounts.Next();
  // A single account is the main one even if it is not marked IsMainAccount.
  if (accounts.Eof()) return firstId;
  // Starts over from the first row, since the test above has moved on to the second. With several
  // accounts and none marked, the result is 0.
  for (accounts.First(); !accounts.Eof(); accounts.Next()) {
    if (accounts.vqFieldByName(u"IsMainAccount")->GetAsBoolean()) {
      return FieldInteger(accounts, u"RecordId");
    }
  }
  return 0;
}

bool TvqDefaultDatabase::PostableAccount(const String& number) {
  // The order matters: AccountType is read from the row that AccountExists has found, so the type
  // may not be tested first.
  return AccountExists(number, false) &&
         FieldInteger(tables::GLAccountTable(*this), u"AccountType") == 0;
}

}  // namespace brennic
