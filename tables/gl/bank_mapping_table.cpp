// The mapping rules that turn a bank transaction into a journal line.
#include "companydb/default_database.h"
#include "companydb/generated/or_tables.h"
#include "companydb/generated/pj_tables.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/ar_records.h"
#include "tables/gl/bank_account_tables.h"
#include "tables/gl/gl_codes.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the journal types a mapping posts to.
enum MapJournalType : int32_t {
  // These numbers are stored in MapToJournalType, so an existing one must keep its meaning and a
  // new type needs a number of its own.
  kLedger = 0,
  kCustomer = 1,
  kVendor = 2,
  kJob = 3,
  // Fixed assets and supporters have an existence check in kSubAccountTexts but no case in
  // PostingAccountOf, so choosing one leaves MapToAccount as it is.
  kFixedAsset = 5,
  kSupporter = 8,
  kLotteryTicket = 10,
  kLotteryTicketReversal = 11,
};

// Reads from the row the table stands on, so the caller must first have found that row, here
// through the matching Exists call.
String FieldText(TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name)->GetAsString();
}

// The ledger account of a customer's ledger code; empty when there is none.
String CustomerLedgerAccount(TvqDefaultDatabase& company, const String& customer) {
  // The ledger code is looked up just for a customer that exists. An unknown customer and a
  // customer without a code both give an empty text, which callers take as no account.
  if (!company.CustomerExists(customer, false)) return String();
  const ARLedgerCodesObject* code = company.ArCustomerLedgerCode(customer);
  return code != nullptr ? code->LedgerAccount()->GetAsString() : String();
}

// The ledger account that the sub-account of the journal type posts to; empty when unknown.
String PostingAccountOf(TvqDefaultDatabase& company, int32_t type, const String& subAccount) {
  // Each case goes from the sub-account to a ledger account through the register of its type. A
  // job J1 with LedgerCode 10, where code 10 has LedgerAccount 2100, gives 2100. Any link that is
  // not found ends the walk with an empty text.
  switch (type) {
    case kLedger:
      // A ledger mapping posts straight to its sub-account, so the text is returned as it stands;
      // whether the account exists is left to ValidateSubAccount.
      return subAccount;
    case kCustomer:
      return CustomerLedgerAccount(company, subAccount);
    case kVendor: {
      if (!company.VendorExists(subAccount, false)) return String();
      const APLedgerCodesObject* code = company.ApLedgerCode(subAccount);
      return code != nullptr ? code->LedgerAccount()->GetAsString() : String();
    }
    case kJob: {
      if (!company.PjJobExists(subAccount, false)) return String();
      // PjJobExists has put the job table on this job, and PjLedgerCodeExists below does the same
      // for the codes table. Reading either field before its check would take it from some other
      // row.
      const String ledgerCode = FieldText(tables::PjJobTable(company), u"LedgerCode");
      if (!company.PjLedgerCodeExists(ledgerCode, false)) return String();
      return FieldText(tables::PjLedgerCodesTable(company), u"LedgerAccount");
    }
    case kLotteryTicket:
    case kLotteryTicketReversal:
      // A ticket has no ledger code of its own: its Member is the customer whose code decides the
      // account.
      if (!company.ORLotteryTicketExists(subAccount, false)) return String();
      return CustomerLedgerAccount(company,
                                   FieldText(tables::OrLotteryTicketsTable(company), u"Member"));
    default:
      return String();
  }
}

// The refusals and the existence check of one journal type. A null missing text means that the
// sub-account may be left empty.
struct SubAccountTexts {
  int32_t type;
  const char16_t* missing;
  int32_t missingId;
  const char16_t* unknown;  // "%s" the sub-account where the text has one
  int32_t unknownId;
  bool (TvqDefaultDatabase::*exists)(const String&, bool);
};

// Lottery tickets are not listed because they need two checks, the ticket and then its owner,
// which ValidateSubAccount makes itself. A type that is neither listed nor a lottery ticket passes
// without a check.
const SubAccountTexts kSubAccountTexts[] = {
    {kLedger, nullptr, 0, u"Bókhaldslykill er ekki til", 3050840,
     &TvqDefaultDatabase::GLAccountExists},
    {kCustomer, u"Skuldunaut vantar", 3000778, u"Skuldunautur er ekki til", 3000779,
     &TvqDefaultDatabase::CustomerExists},
    {kVendor, u"Lánardrottin má ekki vanta", 3000780, u"Lánardrottinn er ekki til", 3000781,
     &TvqDefaultDatabase::VendorExists},
    {kJob, u"Verknúmer má ekki vanta", 3000936, u"Verknúmer ekki til", 3000937,
     &TvqDefaultDatabase::PjJobExists},
    {kFixedAsset, u"Eignanúmer vantar", 3000978, u"Eign er ekki til", 3000979,
     &TvqDefaultDatabase::FAAssetsExists},
    {kSupporter, u"Supporter is missing", 3033206, u"Supporter %s does not exist", 3033207,
     &TvqDefaultDatabase::DoSupporterExists},
};

}  // namespace

void TTableGLBankTransMapping::DoCreateFields() {
  TBoundTable::DoCreateFields();
  GLBankTransMappingObject& row = *Obj();
  row.MapToAccount()->Viewid = IDTABLEGLCHARTOFACCOUNTS;
  row.MapToSubAccount()->Viewid = IDTABLEGLCHARTOFACCOUNTS;
  row.MapToDim1()->Viewid = IDTABLEGEDIMENSION1;
  row.MapToDim2()->Viewid = IDTABLEGEDIMENSION2;
  row.MapToDim3()->Viewid = IDTABLEGEDIMENSION3;
  row.MapFromTransactionKey()->Viewid = IDTABLEBANKTRANSACTIONKEY;
  row.MapFromBankCode()->Viewid = IDTABLEBANKS;
  row.MapToSubAccount()->SetDisplayLabel(FormatCatalogMessage(u"Varpa í reikning", {}, 3050656));
  HideField(row.UseReferenceAsSubAccount());
  HideField(row.MapFromBankCode());
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // A dimension that the company does not show is hidden, but its field stays in the row and
  // Validate still reads it.
  if (!company.Dim1Visible()) HideField(row.MapToDim1());
  if (!company.Dim2Visible()) HideField(row.MapToDim2());
  if (!company.Dim3Visible()) HideField(row.MapToDim3());
}

// Works out the posting account from the journal type and sub-account now in the row, so the
// journal type has to be set first.
void TTableGLBankTransMapping::FillAccountFromSubAccount() {
  GLBankTransMappingObject& row = *Obj();
  const String account =
      PostingAccountOf(DefaultDatabase(*this), row.MapToJournalType()->GetAsInteger(),
                       row.MapToSubAccount()->GetAsString());
  // An empty result means that no account could be derived. The present account is then kept, so
  // one entered by hand is not wiped out by a sub-account without a ledger code.
  if (!account.empty()) row.MapToAccount()->SetAsString(account);
}

void TTableGLBankTransMapping::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  GLBankTransMappingObject& row = *Obj();
  if (&field == row.MapToJournalType()) {
    // A sub-account belongs to the register of its journal type: customer 100 means nothing once
    // the type is vendor. Both fields are therefore cleared when the type changes.
    row.MapToAccount()->SetAsString(String());
    // Should this assignment raise a field change of its own, a ledger mapping derives an empty
    // account from the empty text, and MapToAccount stays cleared.
    row.MapToSubAccount()->SetAsString(String());
  } else if (&field == row.MapToSubAccount()) {
    FillAccountFromSubAccount();
  }
}

void TTableGLBankTransMapping::ValidateSubAccount(TValidationMessages& messages) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  GLBankTransMappingObject& row = *Obj();
  TvqField* field = row.MapToSubAccount();
  const String subAccount = field->GetAsString();
  const int32_t type = row.MapToJournalType()->GetAsInteger();
  // Lottery tickets are dealt with first and return, since the table of texts below has no row for
  // them. The three refusals exclude one another, so a ticket gets one message at most.
  if (gl::IsLotteryTicket(type)) {
    if (subAccount.empty()) {
      messages.Fail(u"Skrá þarf inn miða.", 3054016, field);
    } else if (!company.ORLotteryTicketExists(subAccount, false)) {
      // This check must come before the owner check, which reads Member from the ticket row found
      // here.
      messages.Fail(u"Miði %s er ekki til.", {subAccount}, 3054017, field);
    } else if (!company.CustomerExists(FieldText(tables::OrLotteryTicketsTable(company), u"Member"),
                                       false)) {
      messages.Fail(u"Miðaeigandi er ekki til fyrir miða %s.", {subAccount}, 3054018, field);
    }
    return;
  }
  for (const SubAccountTexts& texts : kSubAccountTexts) {
    if (texts.type != type) continue;
    if (subAccount.empty()) {
      // An empty ledger sub-account passes, as its row has no missing text; the other listed types
      // refuse it.
      if (texts.missing != nullptr) messages.Fail(texts.missing, texts.missingId, field);
    } else if (!(company.*texts.exists)(subAccount, false)) {
      messages.Fail(texts.unknown, {subAccount}, texts.unknownId, field);
    }
  }
}

void TTableGLBankTransMapping::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  GLBankTransMappingObject& row = *Obj();
  TValidationMessages messages(*this);
  const String key = row.MapFromTransactionKey()->GetAsString();
  // The transaction key is optional: an empty one passes, and one that is filled in must exist.
  if (!key.empty() && !company.BankTransactionKeyExists(key, false)) {
    messages.Fail(u"Textalykilinn %s er ekki til", {key}, 3049229, row.MapFromTransactionKey());
  }
  ValidateSubAccount(messages);
  const struct {
    TvqField* field;
    bool (TvqDefaultDatabase::*exists)(const String&, bool);
    const char16_t* text;
    int32_t id;
  } dimensions[] = {
      {row.MapToDim1(), &TvqDefaultDatabase::Dim1Exists, u"Deildin %s er ekki til.", 3037094},
      {row.MapToDim2(), &TvqDefaultDatabase::Dim2Exists, u"Verkefnið %s er ekki til.", 3037095},
      {row.MapToDim3(), &TvqDefaultDatabase::Dim3Exists, u"Viðfangsefnið %s er ekki til.", 3037096},
  };
  for (const auto& dimension : dimensions) {
    const String value = dimension.field->GetAsString();
    // A dimension of spaces counts as not filled in. Other values are checked whether or not the
    // company shows the dimension.
    if (!OnlySpaces(value) && !(company.*dimension.exists)(value, false)) {
      messages.Fail(dimension.text, {value}, dimension.id, dimension.field);
    }
  }
  // The checks above just collect their refusals, so the user gets them together. This call has to
  // stay last, or later findings would be lost.
  messages.RaiseIfAny();
}

}  // namespace brennic
