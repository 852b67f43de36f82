/*
 * Checks the lines of a bank settlement and keeps the totals of their bank account in step when a
 * line is deleted. Validate gathers refusals for the sub-account and the dimensions and raises
 * them together at the end. InternalDelete first lowers the account's totals from the values of
 * the line and then removes the line, both in one transaction. The bank account table it uses is
 * created with the fields, kept for later deletes and replaced when it is no longer active.
 */
#include "companydb/default_database.h"
#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "platform/variant.h"
#include "tables/gl/bank_account_tables.h"
#include "tables/gl/bank_transaction_tables.h"
#include "tables/gl/gl_codes.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// Index of the bank account table whose key is the RecordId, the value a line holds in HeadId.
constexpr int32_t kAccountsByRecordId = 0;
// PERSISTENT: which side of the settlement a line counts on.
constexpr int32_t kLedgerSide = 0;
constexpr int32_t kBankSide = 7;

// Ties journal types to the register their sub-account must be found in. A type in no row is not
// checked here.
struct PostAccountCheck {
  // An initializer_list does not own its elements. They last as long as the static table below, so
  // a row must not be filled from a braced list in a function and kept.
  std::initializer_list<int32_t> journalTypes;
  bool (TvqDefaultDatabase::*exists)(const String&, bool);
  const char16_t* text;  // "%s" the sub-account
  int32_t id;
};

// Journal types 0 and 4 share the ledger account check. No type stands in two rows, so a
// sub-account gets at most one refusal from this table.
const PostAccountCheck kPostAccountChecks[] = {
    {{0, 4},
     &TvqDefaultDatabase::GLAccountExists,
     u"Bókhaldslykillinn \"%s\" er ekki til.",
     3041458},
    {{1}, &TvqDefaultDatabase::CustomerExists, u"Skuldunauturinn \"%s\" er ekki til.", 3041459},
    {{2}, &TvqDefaultDatabase::VendorExists, u"Lánardrottinn \"%s\" er ekki til.", 3041460},
    {{3}, &TvqDefaultDatabase::PjJobExists, u"Verkið \"%s\" er ekki til.", 3041461},
    {{5}, &TvqDefaultDatabase::FAAssetsExists, u"Eignin \"%s\" er ekki til.", 3041462},
};

}  // namespace

TTableGLBankSettlementLine::TTableGLBankSettlementLine()
    : TBoundTable(u"COMPANY", IDTABLEBANKACCSETTLELINES) {}

// Defined here because the header only declares TTableGLBankAccount, and unique_ptr needs the
// complete type to destroy it.
TTableGLBankSettlementLine::~TTableGLBankSettlementLine() = default;

void TTableGLBankSettlementLine::DoCreateFields() {
  TBoundTable::DoCreateFields();
  BankSettleLineObject& row = *Obj();
  const struct {
    TvqField* field;
    int32_t view;
  } views[] = {
      {row.TransactionKey(), IDTABLEBANKTRANSACTIONKEY},
      {row.PostDim1(), IDTABLEGEDIMENSION1},
      {row.PostDim2(), IDTABLEGEDIMENSION2},
      {row.PostDim3(), IDTABLEGEDIMENSION3},
      {row.CurrencyCode(), IDTABLECURRENCYHEADS},
      {row.PostSubAccount(), IDTABLEGLCHARTOFACCOUNTS},
      {row.CustomerLinkNumber(), IDTABLEARCUSTOMERS},
      {row.OffsetReference(), IDTABLEGEREFERENCE},
  };
  for (const auto& view : views) view.field->Viewid = view.view;
  row.Voucher()->StringRJust = true;
  row.PostVoucher()->StringRJust = true;
  for (TvqField* field :
       {row.Exchange(), row.PostVoucher(), row.BankLedgerCode(), row.SumLineIdFrom(),
        row.SumLineIdTo(), row.FixedFiller(), row.LineType()}) {
    HideField(field);
  }
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (!company.Dim1Visible()) HideField(row.PostDim1());
  if (!company.Dim2Visible()) HideField(row.PostDim2());
  if (!company.Dim3Visible()) HideField(row.PostDim3());
  if (!company.CurrencyVisible()) HideField(row.CurrencyCode());
  // Created once with the fields, so that deleting many lines does not open a new account table
  // for each.
  fBankAccounts = company.Factory<TTableGLBankAccount>();
}

void TTableGLBankSettlementLine::ValidateSubAccount(TValidationMessages& messages) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TvqField* field = Obj()->PostSubAccount();
  const String subAccount = field->GetAsString();
  // A line may be stored without a sub-account, whatever its journal type; the mapping rules are
  // stricter for most of theirs.
  if (subAccount.empty()) return;
  const int32_t type = Obj()->PostJournalType()->GetAsInteger();
  if (gl::IsLotteryTicket(type)) {
    // The ticket has to be found first, because the owner check reads Member from the row this
    // call leaves the ticket table on.
    if (!company.ORLotteryTicketExists(subAccount, false)) {
      messages.Fail(u"Miði %s er ekki til.", {subAccount}, 3054014, field);
    } else if (!company.CustomerExists(
                   tables::OrLotteryTicketsTable(company).vqFieldByName(u"Member")->GetAsString(),
                   false)) {
      messages.Fail(u"Miðaeigandi er ekki til fyrir miða %s.", {subAccount}, 3054015, field);
    }
    return;
  }
  for (const PostAccountCheck& check : kPostAccountChecks) {
    for (int32_t journalType : check.journalTypes) {
      if (journalType == type && !(company.*check.exists)(subAccount, false)) {
        messages.Fail(check.text, {subAccount}, check.id, field);
      }
    }
  }
}

void TTableGLBankSettlementLine::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  BankSettleLineObject& row = *Obj();
  TValidationMessages messages(*this);
  ValidateSubAccount(messages);
  const struct {
    bool switchedOn;
    TvqField* field;
    bool (TvqDefaultDatabase::*exists)(const String&, bool);
    const char16_t* text;
    int32_t id;
  } dimensions[] = {
      {company.Dim1Visible(), row.PostDim1(), &TvqDefaultDatabase::Dim1Exists,
       u"Innslegin deild er ekki til.", 3039889},
      {company.Dim2Visible(), row.PostDim2(), &TvqDefaultDatabase::Dim2Exists,
       u"Innslegið verkefni er ekki til.", 3039890},
      {company.Dim3Visible(), row.PostDim3(), &TvqDefaultDatabase::Dim3Exists,
       u"Innslegið viðfangsefni er ekki til.", 3041448},
  };
  for (const auto& dimension : dimensions) {
    const String value = dimension.field->GetAsString();
    // A dimension the company has switched off is not checked, so an old value in a hidden field
    // cannot block the line. A blank value passes too.
    if (dimension.switchedOn && !OnlySpaces(value) && !(company.*dimension.exists)(value, false)) {
      messages.Fail(dimension.text, dimension.id, dimension.field);
    }
  }
  messages.RaiseIfAny();
}

// Must run while this table still stands on the line, since the account, origin, amount and mark
// are all read from it.
void TTableGLBankSettlementLine::TakeOutOfAccountTotals() {
  if (!fBankAccounts || !fBankAccounts->Active()) {
    fBankAccounts = DefaultDatabase(*this).Factory<TTableGLBankAccount>();
  }
  TTableGLBankAccount& accounts = *fBankAccounts;
  accounts.SetIndexNumber(kAccountsByRecordId);
  // Without a bank account there are no totals to lower; the line is still deleted.
  if (!accounts.Findkey({Variant::Integer(Obj()->HeadId()->GetAsInteger())})) return;
  const int32_t origin = Obj()->Origin()->GetAsInteger();
  const double amount = Obj()->Amount()->GetAsFloat();
  const bool marked = Obj()->IsMarkt()->GetAsBoolean();
  GLBankAccountObject& account = *accounts.Obj();
  // The full total drops for each line, the settled total just for a marked one. With totals 1000
  // and 600, a marked line of 250 leaves 750 and 350, an unmarked one 750 and 600. A negative
  // amount raises them.
  auto lower = [&](TvqField* total, TvqField* settled) {
    total->SetAsFloat(total->GetAsFloat() - amount);
    if (marked) settled->SetAsFloat(settled->GetAsFloat() - amount);
  };
  // The account is edited and stored for a line of any origin; only the two sides move totals.
  accounts.Edit();
  if (origin == kLedgerSide) {
    lower(account.TotalLedger(), account.TotalLedgerSettled());
    // On an account settled without bank transactions a ledger line counts on the bank side as
    // well, so both pairs of totals drop by the same amount.
    if (account.SettlementWithoutBankTrans()->GetAsBoolean()) {
      lower(account.TotalBank(), account.TotalBankSettled());
    }
  } else if (origin == kBankSide) {
    lower(account.TotalBank(), account.TotalBankSettled());
  }
  accounts.Post();
}

void TTableGLBankSettlementLine::InternalDelete() {
  // The totals and the line change together: if the delete fails, the lowered totals must not
  // remain.
  RunInTransaction(*Database(), [&] {
    TakeOutOfAccountTotals();
    TBoundTable::InternalDelete();
  });
}

}  // namespace brennic
